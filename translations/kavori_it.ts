<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Offline — uso della copia salvata</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Inserisci un nome valido.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Sessione salvata nel tuo account</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Attivo ora</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2 ore fa</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Sei stato disconnesso. Ciò che non aveva raggiunto il tuo account resta su questo computer e verrà inviato quando accederai di nuovo.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>Impossibile raggiungere Kavori in questo momento. Le modifiche sono salvate in locale.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Attività con accesso oggi</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Utenti attivi oggi</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Sessioni di oggi</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Cicli di focus completati</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Feedback aperti</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Posta in arrivo vuota</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>In attesa di revisione</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Errori aperti</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>Nessun errore irrisolto</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n attivo</numerusform>
            <numerusform>%n attivi</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrato</numerusform>
            <numerusform>%n mostrati</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>Il controllo di stato admin ha rilevato un problema.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>Controlli di API, sincronizzazione e archiviazione superati.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>Impossibile leggere i controlli di stato.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tutti i sistemi operativi</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Funzionante</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Pioggia leggera</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Ronzio caldo</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Vento leggero</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Sequenza del giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Sequenza del giorno</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1m pianificati · %2h %3m liberi (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Scadenza %1 %2 (non pianificata)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n attività</numerusform>
            <numerusform>%n attività</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Richiesta Kavori non valida.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Impossibile raggiungere Kavori.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>Impossibile leggere l’accesso salvato: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Il servizio Kavori ha inviato una risposta troppo grande.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Il servizio Kavori ha impiegato troppo tempo a rispondere.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>Il servizio Kavori su questo computer appartiene a un altro account (%1) e serve solo quell’account.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Il servizio Kavori ha inviato una risposta non decodificabile.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Si è verificato un problema. Riprova.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Controlla i dati di accesso e riprova.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Inserisci il codice dell’app di autenticazione.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>Il codice di autenticazione non corrisponde. Prova con il codice attuale.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Verifica la tua email prima di accedere.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Troppi tentativi. Attendi prima di riprovare.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>Il codice email non è valido o è scaduto. Richiedine uno nuovo.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>Impossibile salvare l’accesso: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Inserisci un nome valido.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Scegli un dispositivo da rimuovere.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>Impossibile esportare i dati dell’account in questo momento.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Timer della pausa</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Timer di focus in pausa</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Timer di focus in corso</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1m rimanenti · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Scrittura nel quaderno</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>Nessuna risposta di studio ricevuta.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Impossibile avviare l’accesso con Discord.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Impossibile verificare l’accesso con Discord. Ricomincia.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>L’accesso con Discord non è stato completato. Ricomincia.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Completa l’accesso con Discord nel browser, poi riprova.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Salvato da %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Versione salvata</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Questo non è un link di condivisione Kavori.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori non ha indicato quale quaderno è stato condiviso.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>Impossibile avviare l’accesso. Riprova.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>permesso negato o spazio esaurito</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>Impossibile leggere</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>Impossibile scrivere</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>Impossibile leggere un’attività. La copia salvata è al sicuro.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>Impossibile leggere una sessione di focus. La copia salvata è al sicuro.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>In pausa · clicca per riprendere</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Clicca o premi Spazio per iniziare</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Pausa · alzati, distogli lo sguardo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 di %2 min oggi</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Clicca per mettere in pausa · Esc per chiudere</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Clicca per riprendere · Esc per chiudere</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Clicca per iniziare · Esc per chiudere</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>Il file è troppo grande. Scegli un file più piccolo di %1 MB.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>Scegli un file PDF, Markdown (.md) o di testo semplice (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>Impossibile leggere il file. Potrebbe essere vuoto, danneggiato o protetto da password.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>Impossibile aprire la libreria locale dei documenti. I file esistenti non sono stati toccati.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Pagina %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>Nota serale</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Prenditi un minuto per chiudere la giornata e lasciare una nota per domani.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · In corso</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · In pausa</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Pronto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Inizia pausa</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Consigliato: %1 min · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n minuto su %1</numerusform>
            <numerusform>%n minuti su %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori è già aperto e non ha potuto ricevere questo link.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori è già aperto per questo spazio di lavoro ma non risponde. Chiudilo, poi riprova.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Quel link è troppo lungo perché Kavori lo apra.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Rintocco</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Campana tibetana</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Crescendo dolce</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Blocco di legno</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Uccelli del mattino</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzioso</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1h %2m</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Avvia focus</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a date, then its time of day</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>NotebookPDFExporter</name>
    <message>
        <source>The PDF could not be created.</source>
        <translation>Impossibile creare il PDF.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>Impossibile creare il PDF, quindi non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>Impossibile salvare il PDF in «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>«%1» non può ancora essere esportato: le sue pagine sono ancora in arrivo.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (mia copia)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Le tue modifiche sono state conservate in «%1».</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>QUESTA SETTIMANA</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>SESSIONE DI FOCUS</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>OGGI</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Autenticati con la password del computer per continuare.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Password del computer</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>L’autenticazione con password non è disponibile su questo computer.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>Autenticazione non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Sblocca Kavori con la password del computer per controllare il timer.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Blocco con password del computer</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Richiedi la password del computer all’apertura di Kavori</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Sblocca il portachiavi del computer per accedere al tuo account Kavori.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Installa Kavori con scripts/install.sh per aggiornarlo automaticamente.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>File audio non trovato su questo computer.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Termina tutte le sessioni attive, compresa quella di questo computer.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Cancella la sessione salvata su questo computer</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Questa attività è stata modificata su un altro dispositivo mentre la modificavi su questo computer. Scegli quale versione conservare.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Display da scrivania (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Spazio per avviare o mettere in pausa · %1 display da scrivania</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Tieni un conto alla rovescia discreto nell’area di notifica.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Avvia un ciclo da 15, 25 o 50 minuti da Oggi, Focus o dal pannello nell’area di notifica. Premi %1 per il display da scrivania o %2 per avviare/mettere in pausa da qualsiasi punto.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>Serie di %n giorno</numerusform>
            <numerusform>Serie di %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>congelamento</numerusform>
            <numerusform>congelamenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Verrà usato il tuo unico congelamento disponibile per proteggere la serie attuale di %1 giorni.</numerusform>
            <numerusform>Verrà usato 1 dei tuoi %n congelamenti disponibili per proteggere la serie attuale di %1 giorni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Congelamento applicato. La tua serie è protetta.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>Impossibile applicare il congelamento in questo momento.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ciclo di focus</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1% dell’obiettivo settimanale · %2 di focus</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1m rispetto alla settimana precedente</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1m rispetto alla settimana precedente</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Come la settimana scorsa</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 min di focus · %2% dell’obiettivo giornaliero di %3m</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>Nessuna sessione di focus registrata in questo giorno.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Minuti di focus sincronizzati dal tuo account per questo giorno.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Minuti di focus da cicli interrotti in anticipo in questo giorno.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Focus totale</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Giorni attivi</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>su %n giorno</numerusform>
            <numerusform>su %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Giorno migliore</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Ancora nessuna sessione</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Congelamenti della serie</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n congelamento disponibile</numerusform>
            <numerusform>%n congelamenti disponibili</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Obiettivo giornaliero: %1 min</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a subject&apos;s focus time · its share</comment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updated %1</source>
        <translation>Aggiornato alle %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Questo sistema non può scrivere audio AAC in file MPEG-4.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usa congelamento</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Applicazione del congelamento</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Attività completata</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>Impossibile salvare l’accesso in modo sicuro.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>Impossibile rimuovere l’accesso salvato.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Streaming live connesso · ultimo aggiornamento %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Sincronizzato · ultimo aggiornamento %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizzazione con Kavori Cloud…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>50 GB Plus</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>5 GB Free</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tutti i sistemi operativi</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Servizio parzialmente degradato</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Interruzione del servizio</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>Controlla %1 automaticamente in background</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>Hai già la versione più recente (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>Download di v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 è stata scaricata ed è pronta per l’installazione</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Focus e suoni</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Sincronizzazione e dati</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>App desktop</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Quaderno condiviso</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>Collaboratore</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 e %2 non hanno ancora raggiunto il tuo account.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modifica</numerusform>
            <numerusform>%n modifiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n quaderno</numerusform>
            <numerusform>%n quaderni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n quaderno non ha ancora raggiunto il tuo account.</numerusform>
            <numerusform>%n quaderni non hanno ancora raggiunto il tuo account.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n modifica non ha ancora raggiunto il tuo account.</numerusform>
            <numerusform>%n modifiche non hanno ancora raggiunto il tuo account.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Se esci ora, verranno rimossi da questo computer. Resta connesso per lasciare che raggiungano prima il tuo account.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Resta connesso</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Accedi a un altro account</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Appartengono all’account a cui eri connesso prima, e accedere a un altro account li rimuove da questo computer. Accedi di nuovo a quell’account per inviarli.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Accedi comunque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Serie di %n giorno</numerusform>
            <numerusform>Serie di %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>Tra %n g</numerusform>
            <numerusform>Tra %n g</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Esame oggi</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Esame tra %n g</numerusform>
            <numerusform>Esame tra %n g</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>Migliore: %1 · %2m</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
</context>
<context>
    <name>TodayCardKind</name>
    <message>
        <source>Up next</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Conto alla rovescia esami</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Nota per me</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Quaderno recente</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Materie</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Svuota la mente</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Revisione settimanale</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 non è riuscito ad avviarsi, quindi è stata mantenuta la v%2.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Mancano i file dell’aggiornamento. Controlla di nuovo.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>Impossibile avviare l’aggiornamento.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>Impossibile preparare l’aggiornamento: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>Impossibile cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>Il server degli aggiornamenti ha restituito HTTP %1.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>Il server degli aggiornamenti ha restituito una risposta inattesa.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>Il manifesto dell’aggiornamento non è leggibile.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>Il numero di versione dell’aggiornamento non è valido.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>All’aggiornamento manca un checksum SHA-256 valido.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>L’URL di download dell’aggiornamento deve usare HTTPS.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>L’aggiornamento scaricato non ha superato la verifica SHA-256.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>Impossibile aprire l’archivio dell’aggiornamento scaricato.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>Kavori non è stato trovato nell’archivio dell’aggiornamento.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>Impossibile decomprimere l’aggiornamento scaricato.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Tempo di focus</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Cicli</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Attività fatte</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Giorni attivi</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>Migliore: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>Non hai attività scadute.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n attività è scaduta.</numerusform>
            <numerusform>%n attività sono scadute.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · Scadenza </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivi connessi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Sincronizzato con Kavori Cloud (streaming live attivo, ultimo aggiornamento %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Sincronizzato con Kavori Cloud (ultimo aggiornamento %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizzazione con Kavori Cloud…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Vedi tutti i piani</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Account Kavori</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>Foto del profilo</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Sincronizzato dal tuo account Kavori</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copia email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Attività illimitate, timer e 3 quaderni</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Quaderni illimitati, sincronizzazione del calendario e altri extra</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Dove hai effettuato l’accesso</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Esci da tutti i dispositivi</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Caricamento dei dispositivi connessi…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>Nessuna sessione attiva restituita.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revoca</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Cancella la sessione salvata su questo computer</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Scegli un’attività</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Caricamento della telemetria admin…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Utenti recenti</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrato</numerusform>
            <numerusform>%n mostrati</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>Nessuna attività recente degli utenti.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Attività live</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Timer di focus attivi e utenti che scrivono nei quaderni — nessun titolo privato né contenuto delle note.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>Nessun timer attivo né utente che scrive nei quaderni al momento.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tutti i sistemi operativi</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>Nessun controllo dei singoli servizi restituito.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidenti attivi</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Suono d’ambiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori è bloccato</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Sblocco…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Sblocca Kavori</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>Ciò che ha raggiunto il tuo account resta lì. Abitudini, esami e impostazioni restano su questo computer.</translation>
    </message>
</context>
<context>
    <name>kavori::AppMenus</name>
    <message>
        <source>&amp;Kavori</source>
        <translation>&amp;Kavori</translation>
    </message>
    <message>
        <source>Quit Kavori</source>
        <translation>Esci da Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Vai</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Cerca ovunque</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Display da scrivania</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Avvia focus</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Download dell’aggiornamento…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Metti in pausa il focus</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Riavvia per aggiornare (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Termina sessione</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>Matcha</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Foresta</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sabbia</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Segui automaticamente il desktop o resta su Chiaro caldo / Scuro</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Usato per l’anello del timer, i pulsanti e le evidenziazioni attive</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Scegli la lingua delle guide e delle etichette</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizza Oggi</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Riordina, nascondi o aggiungi schede nella colonna di Oggi.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Visibili</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Nascondi scheda</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Aggiungi schede</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Svuota la mente</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Parcheggia un pensiero per dopo…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n parcheggiato</numerusform>
            <numerusform>%n parcheggiati</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Sposta nelle attività di Oggi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Svuota la mente</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Scrivi tutto ciò che hai in mente — un pensiero per riga — poi smista tra Oggi e Più tardi.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Prepara lo smistamento</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Pensieri da smistare</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Accedi con %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>In attesa di %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Completa l’accesso nel browser. Kavori proseguirà da solo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>Impossibile aprire l’accesso con %1. Riprova.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Modalità calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Attività non pianificate</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>Nessun impegno in questo giorno.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Attività del giorno</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Prossime %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>Nessuna attività pianificata dopo oggi.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Focus su %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Cerca attività, quaderni o vai a una vista…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Quaderni</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>Inviami invece un codice via email</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>Conferma che sei tu</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Codice dell’app di autenticazione</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Codice dell’email appena inviata</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>Nessun nuovo codice inviato: il codice dell’email inviata prima è ancora valido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Invia un altro codice</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Conto alla rovescia esami</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>Nessun esame in programma.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Minuti al giorno</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Chiudi i dettagli del giorno</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>Rimuovi dalla sequenza</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Sequenza del giorno</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Pianifica qui</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Elimina il mio account</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Eliminare il tuo account Kavori?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Digita «delete my account» per confermare</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminazione…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Timer del display da scrivania</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Timer del display da scrivania %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Prossimo · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Esci dal display da scrivania (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ciclo %1 di %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori per Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Build scaricata direttamente</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Apri la guida…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Guida e tutorial</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Consigli su focus, sincronizzazione, note e scorciatoie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Cerca ovunque</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Avvia o metti in pausa il focus</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Display da scrivania</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Cambia vista</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>Impossibile copiare il file nella libreria dei documenti: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>non è stato possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>Torna alla libreria (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>Trova nel PDF…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Risultato precedente</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Risultato successivo</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Documenti nel cloud</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Importa file PDF, Markdown (.md) o di testo semplice (.txt) da leggere in locale in Kavori, oppure visualizza i PDF sincronizzati dagli altri dispositivi.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importa file…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Aggiungi esame</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Salva esame</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Titolo dell’esame</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>es. Parziale di chimica organica</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>es. Chimica</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Data dell’esame</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Torna al quaderno</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Nuova scheda</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Flashcard</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Nuova flashcard</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Domanda (fronte)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Risposta (retro)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Salva scheda</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Mostra risposta</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Ancora nessuna flashcard in questo quaderno.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>Aggiungi la prima scheda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Scheda %1 di %2 · Intervallo %n g</numerusform>
            <numerusform>Scheda %1 di %2 · Intervallo %n g</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Focus per materia</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Ancora nessuna ripartizione per materia.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Assegna una materia o un progetto alle attività e completa un ciclo di focus per vedere il tempo per materia.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Timer di focus %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Trascina per impostare</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Punteggio focus %1 su 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Punteggio focus</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>Timer e obiettivi</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Durata del focus</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Durata predefinita del Pomodoro</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Breve riposo tra i cicli di focus</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Obiettivo di focus settimanale</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>Minuti obiettivo per il grafico a barre di 7 giorni</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Controllo delle distrazioni</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Silenzia gli avvisi di Kavori durante il focus</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Disattiva i suoni di fine ciclo, le notifiche del desktop e gli avvisi di aggiornamento mentre è in corso un ciclo di focus.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Suono di fine ciclo</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Suona al termine di un ciclo di focus o di una pausa</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Parcheggio</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Display da scrivania</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Avvia focus</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Elimina abitudine</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>Aggiungi abitudini giornaliere in Attività → Abitudini per spuntarle qui.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Abitudini giornaliere</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Aggiungi un’abitudine giornaliera…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>Avvia %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Ultima settimana</numerusform>
            <numerusform>Ultime %n settimane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Guida di Kavori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Cerca negli argomenti della guida…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come da fare</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Segna come fatta</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Chiudi la barra audio</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Registrazione lezione…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Audio della lezione</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Registra lezione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Registra di nuovo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>L’accesso al microfono è disattivato nelle impostazioni di sistema.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>Per registrare le lezioni serve l’autorizzazione al microfono.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Registrazione non riuscita: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>La registrazione si è interrotta inaspettatamente.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>Impossibile avviare la registrazione dal microfono.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Riproduzione non riuscita: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>Impossibile riprodurre l’audio della lezione.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Ciclo di focus in corso</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>È attivo un ciclo di focus. Riavviare Kavori per installare l’aggiornamento interromperà il timer attuale.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Continua il focus</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Anelli di focus giornalieri</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Seleziona un giorno per vederne i minuti e le sessioni di focus.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Riepilogo mensile</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Anelli di focus giornalieri</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Livello principale</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Nuova sottocartella</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>In «%1»</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Nuovo quaderno</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Titolo del quaderno</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Modello di pagina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Nota per me</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Annota un promemoria o un’intenzione per oggi…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>Sposta nella cartella</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel Cestino</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Scrivi una nota da inserire in questa pagina…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Sposta pagina indietro</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Sposta pagina avanti</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Opzioni pagina (riordina o elimina)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Reimposta zoom (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Aggiungi tabella</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Aggiungi pagina dinamica</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Istantanea di oggi</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Istantanea della settimana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessione di focus</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Registra l’audio della lezione</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Vista affiancata</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Aiuto allo studio e Matematica in LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Condividi quaderno</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Flashcard</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Presenta pagina</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Casella di testo</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Questo quaderno è condiviso con te in sola lettura. Le modifiche non possono essere salvate.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>Le pagine sono ancora in arrivo…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>Esportazione, presentazione e aiuto allo studio si aprono quando le pagine sono arrivate.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Nessun quaderno corrispondente.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Sottocartella</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Tutti i quaderni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Nuova sottocartella…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Elimina cartella (mantieni i quaderni)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Apertura del quaderno…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Torna alla libreria</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Documenti (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Cerca quaderni</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Cerca documenti</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Cerca condivisi</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>Nessun documento importato.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>Nessun documento corrisponde a «%1».</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Nessun quaderno condiviso.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>Nessun quaderno condiviso corrisponde a «%1».</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Pagine in arrivo…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Notifiche di focus</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Consenti notifiche</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Invia una notifica di prova; le impostazioni del desktop decidono quali banner mostrare.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Consenti i banner al termine di un ciclo di focus o di una pausa</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Il desktop ha mostrato la notifica di prova.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Il desktop non ha mostrato la notifica di prova. Verifica che le notifiche per Kavori siano attive nelle impostazioni del desktop.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifiche del desktop</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Promemoria serale per le note</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Promemoria giornaliero per chiudere la giornata e lasciare una breve nota per domani</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Ora del promemoria</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Programmabile ogni giorno tra le 17:00 e le 23:00</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Notifiche dell’account</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Segna tutto come letto</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Caricamento delle notifiche…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Sei in pari — nessuna notifica dell’account al momento.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Non è stato possibile modificare il promemoria, quindi resta quello precedente. Controlla che sul disco ci sia spazio libero, poi riprova.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>Attiva il blocco dell’app</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Inserisci la password del computer. Kavori la verifica ora, così il blocco potrà aprirsi di nuovo in seguito.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Audio della lezione allegato</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Caricamento delle versioni salvate…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Ancora nessuna versione salvata</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Le istantanee compaiono qui automaticamente man mano che il quaderno si sincronizza con Kavori Cloud.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>Impossibile caricare la cronologia versioni (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
</context>
<context>
    <name>kavori::PageJumpPopover</name>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Vai alla pagina</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>su %1 min di obiettivo</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Elimina tabella</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>Modifica testo…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>Elimina casella di testo</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Parcheggio</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Annota qui una distrazione per restare concentrato sul ciclo.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Parcheggia un pensiero…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Crea attività</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Esci dalla presentazione (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>Usare un congelamento della serie?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usa congelamento</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Quaderno recente</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Crea un quaderno in Note per riprendere da qui.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>Sessioni recenti</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Ancora nessun ciclo completato.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Completa un ciclo di focus e comparirà qui insieme alla tua serie.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n in totale</numerusform>
            <numerusform>%n in totale</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Ciclo completato.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Nota facoltativa su questo ciclo…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Salva e inizia la pausa</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Salva e termina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori non è riuscito a salvare le modifiche: %1. Restano aperte qui; la prossima modifica riproverà.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Scostamento d’inizio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Scegli un’attività non pianificata</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Attività non pianificate</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Pianifica blocco di focus</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Tutte le attività aperte sono già pianificate. Aggiungi un’attività rapida qui sotto.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>Oppure crea e pianifica una nuova attività…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>Blocco dell’app</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>Accesso in due passaggi (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>Avvia configurazione</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>App di autenticazione</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Proteggi il tuo account Kavori con un codice a 6 cifre generato da un’app di autenticazione</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Aggiungi questa chiave all’app di autenticazione, poi inserisci il codice a 6 cifre per completare.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Chiave segreta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>URI otpauth</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>Copia URI</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>Verifica e attiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Generazione…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Rigenera codici</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Codici di backup</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Genera codici di recupero monouso nel caso perdessi l’accesso all’app di autenticazione</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Conferma e genera</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Disattiva…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>Disattiva l’accesso in due passaggi</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>Inserisci un codice di autenticazione a 6 cifre valido per disattivare TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Disattivazione…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>Disattiva TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Codici di backup (conservali in un luogo sicuro)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Tutti copiati</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutti</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>IA e privacy</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>Consenso all’aiuto IA</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Consenti l’invio del testo di attività o note a Kavori AI solo quando clicchi Suggerisci passaggi o Aiuto allo studio</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona pericolosa</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Elimina account…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Rimuovi definitivamente il tuo account Kavori, le attività, la cronologia di focus e i quaderni</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Chiudi le impostazioni (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Chiudi le impostazioni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Cerca nelle impostazioni</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Le notifiche di Kavori sono attive</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Banner come questo compaiono al termine di un ciclo di focus o di una pausa.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Uscire da tutti i dispositivi?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Termina tutte le sessioni attive, compresa quella di questo computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Esci da tutti</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Ciclo di focus in corso</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>È attivo un ciclo di focus. Riavviare Kavori per installare l’aggiornamento interromperà il timer attuale.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Continua il focus</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>Attiva il blocco dell’app</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Conferma che sei tu per continuare.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>Impossibile aggiornare il nome.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>Impossibile revocare il dispositivo.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>Impossibile aggiornare i dispositivi.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>Impossibile caricare l’uso dello spazio: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>Impossibile verificare lo stato dell’accesso in due passaggi: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>Impossibile avviare la configurazione TOTP: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>L’accesso in due passaggi è ora attivo.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Verifica non riuscita: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>Nessun codice di backup restituito.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>Generato %n nuovo codice di backup.</numerusform>
            <numerusform>Generati %n nuovi codici di backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>Impossibile rigenerare i codici di backup: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>Accesso in due passaggi disattivato.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>Impossibile disattivare l’accesso in due passaggi: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>Impossibile eliminare l’account: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>Impossibile caricare lo stato del sistema: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>Il blocco resta disattivato: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>Quaderno condiviso</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Questo non è un link di condivisione Kavori.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Accedi a Kavori, poi apri di nuovo il link di condivisione per aggiungere il quaderno allo scaffale Condivisi.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Sblocca Kavori, poi apri di nuovo il link di condivisione.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>Impossibile aprire il quaderno condiviso (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>«%1» è un tuo quaderno: si trova nello scaffale Quaderni.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>Aggiungere “%1” di %2 allo scaffale Condivisi?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Condividi quaderno</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Creazione del link di condivisione…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Chiunque abbia questo link può visualizzare il quaderno in Kavori.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>Impossibile creare il link di condivisione (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>Solo il proprietario di questo quaderno può condividerlo.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Caricamento dei quaderni condivisi…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>Impossibile caricare i quaderni condivisi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>I quaderni condivisi con il tuo account Kavori compaiono qui.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Sono mostrati i quaderni condivisi salvati su questo computer. L’elenco potrebbe non essere aggiornato.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Quaderni</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condivisi</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Nuovo quaderno</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importa file…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Quaderni</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Codice di accesso</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Inserisci il tuo indirizzo email per continuare.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>Inserisci il codice a 6 cifre ricevuto via email.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>Nuovo codice inviato a %1.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>Nessun nuovo codice inviato: il codice inviato prima a %1 è ancora valido.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Inserisci il tuo nome per continuare.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>Abbiamo inviato un codice di accesso a %1.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>Inserisci il codice di autenticazione a 6 cifre.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Avvia l’accesso con Discord da Kavori per completare il collegamento.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>Codice di autenticazione o di backup</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Invio del codice…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continua con Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Usi Google sul web o su Android? Inserisci quell’email qui sopra per ricevere un codice a 6 cifre.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Usa invece la password</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Invia di nuovo il codice</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Usa invece il codice via email</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Creazione dell’account…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Completa l’accesso con Discord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Crea un account</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Ti diamo il benvenuto in Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Controlla la tua email</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Crea il tuo account</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Collega il tuo account</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>Accesso in due passaggi</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Accedi con la tua email o con Discord per sincronizzare focus, attività e quaderni.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>Abbiamo inviato un codice a 6 cifre a </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Accesso come </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>Nessuna password necessaria. Ti invieremo un codice di accesso.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Abbiamo trovato un account esistente per </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Conferma per collegare Discord.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Inserisci il codice di autenticazione per completare l’accesso con Discord.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Collega Discord e accedi</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>Invia di nuovo tra %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivi connessi</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Gestisci computer, telefoni e browser collegati al tuo account.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Esci da tutti i dispositivi</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>Impossibile rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Uscire da tutti i dispositivi?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Esci ovunque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>Impossibile disconnettere i dispositivi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>Nessuna sessione attiva restituita.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Avvia focus</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Chiudi la vista affiancata</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>Stato del sistema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Verifica dei servizi Kavori Cloud…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>Nessun dettaglio sui servizi.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidenti attivi</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>Nessun incidente attivo al momento.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Spazio nel cloud</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Calcolo dello spazio nel cloud…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>Il tuo account admin ha spazio illimitato su Kavori Cloud.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>Sul tuo account è attivo lo spazio illimitato su Kavori Cloud.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Quaderni</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Pagine, tratti a penna e contenuti multimediali incorporati</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>File e allegati</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>PDF importati e documenti di studio</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>Quaderni più grandi</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Ancora nessun quaderno salvato su Kavori Cloud.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Aiuto allo studio</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Matematica in LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Strumenti di studio</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>Attiva gli strumenti di studio IA facoltativi</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>Aiuto allo studio e Matematica in LaTeX sono disattivati per impostazione predefinita. Attivali per fare domande sulla pagina corrente o convertire espressioni matematiche in LaTeX pulito.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Consenti Aiuto allo studio e Matematica in LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Riassumi pagina</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Fammi un quiz</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Termini chiave</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Fai una domanda su questa pagina…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Aggiungi alla pagina</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Riconosci la matematica scritta a mano nella pagina corrente e convertila in LaTeX pulito.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>es. integrale da 0 a pi di sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copia LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Aiuto allo studio non riuscito: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>Impossibile elaborare l’inchiostro della pagina corrente.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>Impossibile preparare l’immagine dell’espressione.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>Conversione in LaTeX non riuscita: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Conversione dell’inchiostro…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Converti l’inchiostro della pagina in LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>Oppure scrivi un’espressione qui sotto per convertirla in LaTeX.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>Scrivi a mano la matematica su una pagina o digita un’espressione qui sotto per convertirla in LaTeX.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX copiato</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>Aggiungi esame per %1</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Elimina esame</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Tutto in pari.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>Materie</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Aggiungi #Materia a un’attività per vedere qui le tue materie attive.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aperta</numerusform>
            <numerusform>%n aperte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Materie ed esami</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Aggiungi esame…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>Qui compaiono le attività con una #Materia e gli esami in arrivo.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Conflitto di sincronizzazione su un’attività</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n attività ha un conflitto di sincronizzazione</numerusform>
            <numerusform>%n attività hanno conflitti di sincronizzazione</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Tieni la loro</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Tieni la mia</translation>
    </message>
</context>
<context>
    <name>kavori::SyncDataPane</name>
    <message>
        <source>Kavori Cloud</source>
        <translation>Kavori Cloud</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>Coda di scrittura offline</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Modifiche locali in attesa di sincronizzazione</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Esporta JSON…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>Esporta i dati dell’account</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Scarica attività, cronologia di focus, abitudini, esami e quaderni in formato JSON</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Importa attività</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Incolla un’attività per riga. Supporta «tomorrow», «30m», «#Materia» e «!high».</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>Attività da importare</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>Scegli file CSV…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Supporta esportazioni di Todoist o CSV generici</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Anteprima importazione</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>Scegli file CSV</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>Incolla elenco</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n nuova</numerusform>
            <numerusform>%n nuove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n duplicato saltato</numerusform>
            <numerusform>%n duplicati saltati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>Importa %n attività</numerusform>
            <numerusform>Importa %n attività</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>Impossibile decodificare il CSV come testo.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Dettagli attività</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Chiudi il pannello dettagli</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Titolo dell’attività</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>Suggerisci passaggi con IA</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>Attivare l’aiuto IA?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI può suddividere questa attività in piccoli passaggi. Quando lo chiedi viene inviato solo il titolo dell’attività.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>Attiva aiuto IA</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Aggiungi un passaggio…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Materia / progetto</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Settimana prossima</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>Tra 30 min</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>Tra 1 h</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Domani alle 9</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Non è stato possibile modificare il promemoria, quindi resta quello precedente. Controlla che sul disco ci sia spazio libero, poi riprova.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Pagina del quaderno</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>Scollega pagina</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>Apri pagina collegata</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>Crea un quaderno in Note per collegare qui una pagina.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Stima più breve</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Stima più lunga</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Avvia focus</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Stima: %1 min</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Nessuna scadenza</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Cambia pagina collegata…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Collega a una pagina del quaderno…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Elimina passaggio</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>Nessun passaggio suggerito al momento.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Promemoria attività</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
In ritardo: scadeva %2, mentre Kavori era chiuso.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>Nuova attività, prova %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>Niente da mostrare per ora.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Eliminare l’attività?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Importa attività</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Aggiungi esame</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatte</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Abitudini</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Materie</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Svuota la mente</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Elimina «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n g fa</numerusform>
            <numerusform>%n g fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n g</numerusform>
            <numerusform>%n g</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Nessun promemoria</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Domani, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Quaderno collegato</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Elimina casella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Modifica casella di testo</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Inserisci elemento puntato</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Inserisci elemento numerato</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Invio va a capo · %1 salva · %2 annulla</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Filtra nel documento…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>Nessun paragrafo corrisponde a «%1».</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>Nessun testo corrisponde a «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizza Oggi</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min oggi</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 fatte</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Aggiungi un’attività per oggi… (prova: tomorrow 30m #Materia)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n rimanente</numerusform>
            <numerusform>%n rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>Tutto fatto per oggi.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>La tua giornata è libera.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Hai completato l’unica attività nella lista di Oggi.</numerusform>
            <numerusform>Hai completato tutte le %n attività nella lista di Oggi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Aggiungi un’attività qui sopra o avvia un ciclo di focus tranquillo.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>Mostra barra laterale</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Apri Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori è bloccato</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Accedi a Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Apri Kavori ed effettua l’accesso per avviare un ciclo di focus.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Apri Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min oggi</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Nessuna attività selezionata</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Avvia focus · %1 min</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Scrivania libera</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Avvia un ciclo di focus libero quando sei pronto.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>Avvia focus di %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Impossibile aggiornare Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 è pronto per l’installazione</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Riavvia Kavori per completare l’installazione dell’aggiornamento.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori è aggiornato</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Stai usando Kavori v%1, la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>È in corso un ciclo di focus</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>Riavviare Kavori ora per installare v%1?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>Aggiornato · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Aggiornamento a v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Riavvia Kavori per installare v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Completa prima l’accesso in corso.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>Settimana precedente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Settimana successiva</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>Clicca sulla barra di un giorno per vederne le sessioni.</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>Revisione settimanale</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Revisione settimanale</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>I tuoi ultimi 7 giorni di focus e lavoro completato.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Pulizia delle scadute</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Sposta le scadute in Oggi</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Attività scadute</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>non è stato possibile spostare da parte il file di lavoro danneggiato</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Quaderno senza titolo</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Pagina 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>Intestazione %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Istantanea di oggi</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Istantanea della settimana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessione di focus</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Priorità alta per oggi</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Prossima attività aperta nella lista di Oggi</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Ciclo di focus standard da 25 minuti</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Pausa terminata</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ciclo di focus</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Ciclo completato — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Salvato in locale — sincronizzazione con l’account</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Obiettivo giornaliero raggiunto</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Ottima giornata finora</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 è oggi</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1 tra %n g</numerusform>
            <numerusform>%1 tra %n g</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Serie di %n giorno</numerusform>
            <numerusform>Serie di %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Mantieni viva la serie</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Sessione tranquilla a tarda ora</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Fino a notte fonda</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Weekend rilassato</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Focus sereno nel weekend</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Settimana nuova</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>Buon lunedì</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Buongiorno</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buon pomeriggio</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buonasera</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

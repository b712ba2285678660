<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Offline – gespeicherte Kopie wird verwendet</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Bitte gib einen gültigen Namen ein.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Sitzung in deinem Konto gespeichert</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Gerade aktiv</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>vor 2 Stunden</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Du wurdest abgemeldet. Was dein Konto noch nicht erreicht hat, bleibt auf diesem Computer und wird gesendet, sobald du dich wieder anmeldest.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>Kavori ist gerade nicht erreichbar. Deine Änderungen sind lokal gespeichert.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Angemeldete Aktivität heute</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Aktive Nutzer heute</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Sitzungen heute</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Abgeschlossene Fokusrunden</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Offenes Feedback</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Posteingang leer</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Offene Fehler</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>Keine ungelösten Fehler</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n aktiv</numerusform>
            <numerusform>%n aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Nutzer</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n angezeigt</numerusform>
            <numerusform>%n angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>Die Admin-Statusprüfung hat ein Problem gemeldet.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API-, Sync- und Speicherprüfungen bestanden.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>Statusprüfungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Alle Systeme funktionieren</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Sanfter Regen</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Warmes Summen</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Leiser Wind</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Tageszeitleiste</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Tageszeitleiste</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 Min. geplant · %2 Std. %3 Min. frei (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Fällig %1 %2. (nicht eingeplant)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Ungültige Kavori-Anfrage.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Kavori ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>Die gespeicherte Anmeldung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Der Kavori-Dienst hat eine zu große Antwort gesendet.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Der Kavori-Dienst hat zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>Der Kavori-Dienst auf diesem Computer gehört einem anderen Konto (%1) und bedient nur dieses Konto.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Der Kavori-Dienst hat eine Antwort gesendet, die nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Prüfe deine Anmeldedaten und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Gib den Code aus deiner Authenticator-App ein.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>Dieser Authenticator-Code stimmt nicht. Versuch es mit dem aktuellen Code.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Bestätige deine E-Mail-Adresse, bevor du dich anmeldest.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Zu viele Versuche. Bitte warte kurz, bevor du es erneut versuchst.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>Dieser E-Mail-Code ist ungültig oder abgelaufen. Fordere einen neuen Code an.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>Die Anmeldung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Bitte gib einen gültigen Namen ein.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Angemeldetes Gerät</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Wähle ein Gerät zum Entfernen aus.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>Deine Kontodaten konnten gerade nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Pausentimer</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Fokustimer pausiert</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Fokustimer läuft</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>Noch %1 Min. · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Nutzer</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Schreibt im Notizbuch</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>Keine Lernantwort erhalten.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Die Discord-Anmeldung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Die Discord-Anmeldung konnte nicht bestätigt werden. Starte sie erneut.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Die Discord-Anmeldung wurde nicht abgeschlossen. Starte sie erneut.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Schließe die Anmeldung mit Discord in deinem Browser ab und versuch es dann noch einmal.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Gespeichert von %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Gespeicherte Version</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Das ist kein Kavori-Freigabelink.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori hat nicht angegeben, welches Notizbuch geteilt wurde.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>Die Anmeldung konnte nicht gestartet werden. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>Der Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>keine Berechtigung oder kein Speicherplatz</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>Eine Aufgabe konnte nicht gelesen werden. Deine gespeicherte Kopie ist sicher.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>Eine Fokussitzung konnte nicht gelesen werden. Deine gespeicherte Kopie ist sicher.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>Pausiert · zum Fortsetzen klicken</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Klicke oder drücke die Leertaste zum Starten</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Pause · steh auf, schau in die Ferne</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 von %2 Min. heute</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Klicken zum Pausieren · Esc zum Schließen</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Klicken zum Fortsetzen · Esc zum Schließen</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Klicken zum Starten · Esc zum Schließen</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Diese Datei ist zu groß. Wähle eine Datei unter %1 MB.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>Wähle eine PDF-, Markdown- (.md) oder Textdatei (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>Diese Datei konnte nicht gelesen werden. Sie ist vielleicht leer, beschädigt oder passwortgeschützt.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>Deine lokale Dokumentbibliothek konnte nicht geöffnet werden. Vorhandene Dateien bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>Abendnotiz</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Nimm dir eine Minute, um den Tag abzuschließen und eine Notiz für morgen zu hinterlassen.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · Läuft</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · Pausiert</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Bereit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Pause starten</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Vorschlag: %1 Min. · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n Minute für %1</numerusform>
            <numerusform>%n Minuten für %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori ist bereits geöffnet und konnte diesen Link nicht annehmen.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori ist für diesen Arbeitsbereich bereits geöffnet, antwortet aber nicht. Schließe es und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Dieser Link ist zu lang, um ihn in Kavori zu öffnen.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Klangspiel</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Klangschale</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harfe</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Sanfter Anstieg</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Morgenvögel</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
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
        <translation>Die PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren …</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>Die PDF konnte nicht erstellt werden, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>Die PDF konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>„%1“ kann noch nicht exportiert werden: Die Seiten sind noch unterwegs.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (meine Kopie)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Deine Änderungen wurden in „%1“ behalten.</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>DIESE WOCHE</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>FOKUSSITZUNG</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Authentifiziere dich mit deinem Computerpasswort, um fortzufahren.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Dein Computerpasswort</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>Die Passwortauthentifizierung ist auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>Die Authentifizierung ist fehlgeschlagen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Entsperre Kavori mit deinem Computerpasswort, um deinen Timer zu steuern.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Sperre mit Computerpasswort</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Beim Öffnen von Kavori das Computerpasswort verlangen</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Entsperre den Schlüsselbund deines Computers, um auf dein Kavori-Konto zuzugreifen.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Installiere Kavori mit scripts/install.sh, um es automatisch zu aktualisieren.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>Audiodatei auf diesem Computer nicht gefunden.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Damit werden alle aktiven Sitzungen beendet, auch auf diesem Computer.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Deine gespeicherte Sitzung auf diesem Computer löschen</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Diese Aufgabe wurde auf einem anderen Gerät geändert, während du sie auf diesem Computer bearbeitet hast. Wähle, welche Version du behalten willst.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Schreibtischanzeige (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Leertaste zum Starten oder Pausieren · %1 Schreibtischanzeige</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Behalte einen ruhigen Countdown in deiner Systemleiste.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Starte eine Runde mit 15, 25 oder 50 Minuten unter Heute, Fokus oder im Menü der Systemleiste. Drücke %1 für die Schreibtischanzeige oder %2, um von überall zu starten oder zu pausieren.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>Serie: %n Tag</numerusform>
            <numerusform>Serie: %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>Serien-Joker</numerusform>
            <numerusform>Serien-Joker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Dafür wird dein %n verfügbarer Serien-Joker eingesetzt, um deine aktuelle Serie von %1 Tagen zu schützen.</numerusform>
            <numerusform>Dafür wird 1 deiner %n verfügbaren Serien-Joker eingesetzt, um deine aktuelle Serie von %1 Tagen zu schützen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Serien-Joker eingesetzt. Deine Serie ist geschützt.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>Der Serien-Joker konnte gerade nicht eingesetzt werden.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Fokusrunde</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1&#xa0;% des Wochenziels · %2 fokussiert</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1 Min. ggü. Vorwoche</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1 Min. ggü. Vorwoche</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Wie letzte Woche</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 Min. fokussiert · %2&#xa0;% von %3 Min. Tagesziel</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>An diesem Tag wurden keine Fokussitzungen erfasst.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Fokusminuten dieses Tages, aus deinem Konto synchronisiert.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Fokusminuten aus vorzeitig beendeten Runden an diesem Tag.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Fokus gesamt</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>von %n Tag</numerusform>
            <numerusform>von %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Bester Tag</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Noch keine Sitzungen</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Serien-Joker</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n Serien-Joker verfügbar</numerusform>
            <numerusform>%n Serien-Joker verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Tagesziel: %1 Min.</translation>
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
        <translation>Aktualisiert um %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Dieses System kann kein AAC-Audio in MPEG-4-Dateien schreiben.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Joker einsetzen</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Serien-Joker wird eingesetzt</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Aufgabe erledigt</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>Deine Anmeldung konnte nicht sicher gespeichert werden.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>Die gespeicherte Anmeldung konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisiere …</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Live-Verbindung aktiv · zuletzt aktualisiert %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Synchronisiert · zuletzt aktualisiert %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Synchronisiere mit Kavori Cloud …</translation>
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
        <translation>Alle Systeme funktionieren</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Dienst teilweise eingeschränkt</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Dienststörung</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>Prüft %1 automatisch im Hintergrund</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>Du hast die neueste Version (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>v%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 ist heruntergeladen und bereit zur Installation</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Fokus &amp; Ton</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Sync &amp; Daten</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>Desktop-App</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Geteiltes Notizbuch</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>Mitbearbeiter</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 und %2 haben dein Konto noch nicht erreicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n Notizbuch</numerusform>
            <numerusform>%n Notizbücher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n Notizbuch hat dein Konto noch nicht erreicht.</numerusform>
            <numerusform>%n Notizbücher haben dein Konto noch nicht erreicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n Änderung hat dein Konto noch nicht erreicht.</numerusform>
            <numerusform>%n Änderungen haben dein Konto noch nicht erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Wenn du dich jetzt abmeldest, werden sie von diesem Computer entfernt. Bleib angemeldet, damit sie zuerst dein Konto erreichen.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Trotzdem abmelden</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Bei einem anderen Konto anmelden</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Sie gehören zu dem Konto, bei dem du zuvor angemeldet warst, und die Anmeldung bei einem anderen Konto entfernt sie von diesem Computer. Melde dich wieder bei diesem Konto an, um sie zu senden.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Trotzdem anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-Tage-Serie</numerusform>
            <numerusform>%n-Tage-Serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>In %n T.</numerusform>
            <numerusform>In %n T.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Prüfung heute</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Prüfung in %n T.</numerusform>
            <numerusform>Prüfung in %n T.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>Bestwert: %1 · %2 Min.</translation>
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
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Prüfungs-Countdown</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Notiz an mich</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Zuletzt geöffnetes Notizbuch</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Gedankenablage</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Wochenrückblick</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 konnte nicht starten, daher wurde v%2 beibehalten.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Die Updatedateien fehlen. Prüf noch einmal.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>Das Update-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>Das Update konnte nicht vorbereitet werden: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>Nach Updates suchen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>Der Updateserver ist nicht erreichbar. Prüfe deine Verbindung.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>Der Updateserver hat HTTP %1 zurückgegeben.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>Der Updateserver hat eine unerwartete Antwort gesendet.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>Das Update-Manifest war nicht lesbar.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>Die Versionsnummer des Updates war ungültig.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>Dem Update fehlt eine gültige SHA-256-Prüfsumme.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>Die Download-URL des Updates muss HTTPS verwenden.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>Das heruntergeladene Update hat die SHA-256-Prüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>Das heruntergeladene Update-Archiv konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>Kavori wurde im Update-Archiv nicht gefunden.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>Das heruntergeladene Update konnte nicht entpackt werden.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>Bestwert: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>Du hast keine überfälligen Aufgaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n Aufgabe ist überfällig.</numerusform>
            <numerusform>%n Aufgaben sind überfällig.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · Fällig </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Angemeldete Geräte</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Mit Kavori Cloud synchronisiert (Live-Verbindung aktiv, zuletzt aktualisiert %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Mit Kavori Cloud synchronisiert (zuletzt aktualisiert %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Synchronisiere mit Kavori Cloud …</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Alle Tarife ansehen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori-Konto</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>Profilfoto</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Aus deinem Kavori-Konto synchronisiert</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-Mail kopieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Unbegrenzte Aufgaben, Timer und 3 Notizbücher</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Unbegrenzte Notizbücher, Kalender-Sync und Extras</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Wo du angemeldet bist</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Von allen Geräten abmelden</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Angemeldete Geräte werden geladen …</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>Keine aktiven Gerätesitzungen erhalten.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Zuletzt aktiv</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Deine gespeicherte Sitzung auf diesem Computer löschen</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Aufgabe wählen</translation>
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
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Admin-Telemetrie wird geladen …</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Neueste Nutzer</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n angezeigt</numerusform>
            <numerusform>%n angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>Keine aktuelle Nutzeraktivität erhalten.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Nutzer</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Live-Aktivität</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Aktive Fokustimer und Notizbuch-Schreibende – keine privaten Titel oder Notizinhalte.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>Gerade keine aktiven Timer oder Notizbuch-Schreibenden.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Alle Systeme funktionieren</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>Keine einzelnen Dienstprüfungen erhalten.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Aktive Vorfälle</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Umgebungsgeräusch</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori ist gesperrt</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Wird entsperrt …</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Kavori entsperren</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>Was dein Konto erreicht hat, bleibt dort. Gewohnheiten, Prüfungen und Einstellungen bleiben auf diesem Computer.</translation>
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
        <translation>Kavori beenden</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Alles durchsuchen</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Schreibtischanzeige</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Update wird geladen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Fokus pausieren</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Neu starten und aktualisieren (v%1) …</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Sitzung beenden</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>Matcha</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Automatisch dem Desktop folgen oder bei Warmes Hell / Dunkel bleiben</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Für Timerring, Schaltflächen und aktive Markierungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Wähle die Sprache für Hilfe und Beschriftungen</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Heute anordnen</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Karten in deiner Heute-Leiste umsortieren, ausblenden oder hinzufügen.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Karte ausblenden</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Karten hinzufügen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Gedankenablage</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Gedanken für später ablegen …</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Ablegen</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n abgelegt</numerusform>
            <numerusform>%n abgelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Zu den heutigen Aufgaben</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Gedankenablage</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Schreib alles auf, was dir durch den Kopf geht – ein Gedanke pro Zeile – und sortiere es dann in Heute oder Später.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Zum Sortieren vorbereiten</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Zu sortierende Gedanken</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Mit %1 anmelden</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warte auf %1 …</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Schließe die Anmeldung in deinem Browser ab. Kavori macht dann von selbst weiter.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>Die Anmeldung bei %1 konnte nicht geöffnet werden. Versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Kalendermodus</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Aufgabe einplanen</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Nicht eingeplante Aufgaben</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>An diesem Tag ist dein Plan leer.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Aufgaben des Tages</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Nächste %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>Keine anstehenden Aufgaben nach heute eingeplant.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Fokus auf %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Aufgaben, Notizbücher suchen oder zu einer Ansicht springen …</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Notizbücher</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Sitzung beenden</translation>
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
        <translation>Stattdessen Code per E-Mail senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>Bestätige, dass du es bist</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Code aus deiner Authenticator-App</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Code aus der E-Mail, die wir gerade gesendet haben</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>Kein neuer Code gesendet: Der Code aus der zuvor gesendeten E-Mail gilt weiterhin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Neuen Code senden</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Prüfungs-Countdown</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>Keine anstehenden Prüfungen geplant.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Minuten pro Tag</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Tagesdetails schließen</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Einplanen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>Aus der Zeitleiste entfernen</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Tageszeitleiste</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Hier einplanen</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Dein Kavori-Konto löschen?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Gib zur Bestätigung „delete my account“ ein</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Wird gelöscht …</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Timer der Schreibtischanzeige</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Timer der Schreibtischanzeige %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Als Nächstes · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Schreibtischanzeige beenden (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori für Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Build zum direkten Download</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Softwareupdates</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Hilfe öffnen …</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Hilfe &amp; Anleitungen</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Tipps zu Fokus, Sync, Notizen und Tastenkürzeln</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Alles durchsuchen</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Fokus starten oder pausieren</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Schreibtischanzeige</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Ansicht wechseln</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>Diese Datei konnte nicht in deine Dokumentbibliothek kopiert werden: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>ihr Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>Zurück zur Bibliothek (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>In PDF suchen …</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Aus Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Geteilt</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Cloud-Dokumente</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Importiere PDFs, Markdown- (.md) oder Textdateien (.txt), um sie direkt in Kavori zu lesen, oder sieh dir PDFs an, die von deinen anderen Geräten synchronisiert wurden.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Datei importieren …</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Prüfung hinzufügen</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Prüfung speichern</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Titel der Prüfung</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>z. B. Zwischenprüfung Organische Chemie</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>z. B. Chemie</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Prüfungsdatum</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Zurück zum Notizbuch</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Neue Karte</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Karteikarten</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Neue Karteikarte</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Frage (Vorderseite)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Antwort (Rückseite)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Noch keine Karteikarten in diesem Notizbuch.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>Erste Karte hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Karte %1 von %2 · Intervall %n T.</numerusform>
            <numerusform>Karte %1 von %2 · Intervall %n T.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Fokus nach Fach</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Noch keine Aufteilung nach Fach.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Versieh deine Aufgaben mit einem Fach oder Projekt und schließe eine Fokusrunde ab, um deine Zeit pro Fach zu sehen.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Fokustimer %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Zum Einstellen ziehen</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Fokuswert %1 von 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Fokuswert</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>Timer &amp; Ziele</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Fokusdauer</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Standarddauer einer Pomodoro-Runde</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Kurze Erholung zwischen Fokusrunden</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Wöchentliches Fokusziel</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>Minutenziel für dein 7-Tage-Balkendiagramm</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Ablenkungskontrolle</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Kavori-Hinweise während des Fokus stummschalten</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Schaltet Rundenend-Signale, Desktop-Benachrichtigungen und Update-Hinweise stumm, solange eine Fokusrunde läuft.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Signal am Rundenende</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Ertönt, wenn eine Fokus- oder Pausenrunde endet</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Schreibtischanzeige</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Gewohnheit löschen</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>Füge unter Aufgaben → Gewohnheiten tägliche Gewohnheiten hinzu, um sie hier abzuhaken.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Tägliche Gewohnheiten</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Tägliche Gewohnheit hinzufügen …</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>%1 Min. starten</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Letzte %n Woche</numerusform>
            <numerusform>Letzte %n Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori-Hilfe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Hilfethemen durchsuchen …</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Audioleiste schließen</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Vorlesung wird aufgenommen …</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Vorlesungsaudio</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Vorlesung aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>Der Mikrofonzugriff ist in den Systemeinstellungen deaktiviert.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>Zum Aufnehmen von Vorlesungen ist die Mikrofonberechtigung nötig.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Aufnahme fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>Die Aufnahme wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>Die Mikrofonaufnahme konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Wiedergabe fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>Das Vorlesungsaudio konnte nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Fokusrunde läuft</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Eine Fokusrunde ist aktiv. Wenn du Kavori für das Update neu startest, wird dein aktueller Timer gestoppt.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Weiter fokussieren</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Tägliche Fokusringe</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Wähle einen Tag, um seine Fokusminuten und Sitzungen zu sehen.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Monatsübersicht</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Tägliche Fokusringe</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Neuer Unterordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>In „%1“</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Neues Notizbuch</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Titel des Notizbuchs</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Seitenvorlage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Notiz an mich</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Notiere eine stille Erinnerung oder einen Vorsatz für heute …</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren …</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Notiz eingeben, um sie auf dieser Seite zu platzieren …</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platzieren</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Seite nach vorne</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Seite nach hinten</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Seitenoptionen (umsortieren oder löschen)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Zoom zurücksetzen (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Live-Seite hinzufügen</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Heute im Überblick</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Diese Woche im Überblick</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Vorlesungsaudio aufnehmen</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Lernhilfe &amp; Mathe zu LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Notizbuch teilen</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Karteikarten</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren …</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Seite präsentieren</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Dieses Notizbuch ist mit dir zum Lesen geteilt. Änderungen daran können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>Die Seiten sind noch unterwegs …</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>Export, Präsentation und Lernhilfe stehen bereit, sobald sie angekommen sind.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Keine passenden Notizbücher.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Alle Notizbücher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Neuer Unterordner …</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Ordner löschen (Notizbücher behalten)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Notizbuch wird geöffnet …</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Zurück zur Bibliothek</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Dokumente (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Notizbücher durchsuchen</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Dokumente durchsuchen</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Geteilte durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>Noch keine Dokumente importiert.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>Keine Dokumente passen zu „%1“.</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Noch keine geteilten Notizbücher.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>Keine geteilten Notizbücher passen zu „%1“.</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Seiten unterwegs …</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Fokus-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Sendet eine Testbenachrichtigung; die Einstellungen deines Desktops bestimmen, welche Banner erscheinen.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Banner erlauben, wenn eine Fokusrunde oder Pause endet</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Dein Desktop hat die Testbenachrichtigung angezeigt.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Dein Desktop hat die Testbenachrichtigung nicht angezeigt. Prüfe, ob Benachrichtigungen für Kavori in den Einstellungen deines Desktops aktiviert sind.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Abendliche Notiz-Erinnerung</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Tägliche Erinnerung, den Tag abzuschließen und eine kurze Notiz für morgen zu hinterlassen</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Erinnerungszeit</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Täglich zwischen 17:00 und 23:00 geplant</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Konto-Posteingang</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Benachrichtigungen werden geladen …</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Alles erledigt – gerade keine Kontobenachrichtigungen.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Die Erinnerung konnte nicht geändert werden, daher bleibt die bisherige bestehen. Prüfe, ob auf dem Datenträger noch Platz frei ist, und versuche es dann erneut.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>App-Sperre einschalten</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Gib dein Computerpasswort ein. Kavori prüft es jetzt, damit sich die Sperre später wieder öffnen lässt.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Vorlesungsaudio angehängt</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Gespeicherte Versionen werden geladen …</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Noch keine gespeicherten Versionen</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Schnappschüsse erscheinen hier automatisch, während dieses Notizbuch mit Kavori Cloud synchronisiert wird.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>Versionsverlauf konnte nicht geladen werden (</translation>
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
        <translation>Los</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Gehe zu Seite</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>von %1 Min. Ziel</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Tabelle löschen</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>Text bearbeiten …</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>Textfeld löschen</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Notiere hier eine Ablenkung, damit du in der Runde bleiben kannst.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Gedanken ablegen …</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Als Aufgabe</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Präsentation beenden (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>Serien-Joker einsetzen?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Joker einsetzen</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Zuletzt geöffnetes Notizbuch</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Erstelle unter Notizen ein Notizbuch, um hier direkt weiterzumachen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>Letzte Sitzungen</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Noch keine abgeschlossenen Runden.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Schließe eine Fokusrunde ab, dann erscheint sie hier zusammen mit deiner Serie.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n insgesamt</numerusform>
            <numerusform>%n insgesamt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Runde geschafft.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Optionale Notiz zu dieser Runde …</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Speichern &amp; Pause starten</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Speichern &amp; beenden</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori konnte deine Änderungen nicht speichern: %1. Sie bleiben hier offen; bei der nächsten Änderung wird es erneut versucht.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Startversatz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Nicht eingeplante Aufgabe wählen</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Nicht eingeplante Aufgaben</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Einplanen</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Fokusblock einplanen</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Alle offenen Aufgaben sind bereits eingeplant. Füge unten schnell eine Aufgabe hinzu.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>Oder neue Aufgabe erstellen &amp; einplanen …</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>App-Sperre</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>Zwei-Schritt-Anmeldung (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>Einrichtung starten</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>Authenticator-App</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Schütze dein Kavori-Konto mit einem 6-stelligen Code aus einer Authenticator-App</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Füge diesen Schlüssel deiner Authenticator-App hinzu und gib dann den 6-stelligen Code ein, um die Einrichtung abzuschließen.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Geheimer Schlüssel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth-URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>URI kopieren</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird bestätigt …</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>Bestätigen &amp; aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Wird erzeugt …</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Codes neu erzeugen</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Backup-Codes</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Erzeuge einmalige Wiederherstellungscodes für den Fall, dass du keinen Zugriff mehr auf deinen Authenticator hast</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Bestätigen &amp; erzeugen</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Deaktivieren …</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>Zwei-Schritt-Anmeldung deaktivieren</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>Gib einen aktuellen 6-stelligen Authenticator-Code ein, um TOTP auszuschalten</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Wird deaktiviert …</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>TOTP deaktivieren</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Backup-Codes (bewahre sie an einem sicheren Ort auf)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Alle kopiert</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>KI &amp; Datenschutz</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>KI-Hilfe zulassen</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Erlaubt, Aufgaben- oder Notiztext nur dann an Kavori AI zu senden, wenn du auf Schritte vorschlagen oder Lernhilfe klickst</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Gefahrenzone</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Konto löschen …</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Dein Kavori-Konto, deine Aufgaben, deinen Fokusverlauf und deine Notizbücher endgültig entfernen</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Einstellungen schließen (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Einstellungen schließen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori-Benachrichtigungen sind aktiviert</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Banner wie dieses erscheinen, wenn eine Fokusrunde oder Pause endet.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Auf allen Geräten abmelden?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Damit werden alle aktiven Sitzungen beendet, auch auf diesem Computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Überall abmelden</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Fokusrunde läuft</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Eine Fokusrunde ist aktiv. Wenn du Kavori für das Update neu startest, wird dein aktueller Timer gestoppt.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Weiter fokussieren</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>App-Sperre einschalten</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Bestätige, dass du es bist, um fortzufahren.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>Der Name konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>Das Gerät konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>Die Geräte konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>Speichernutzung konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>Status der Zwei-Schritt-Anmeldung konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>TOTP-Einrichtung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>Die Zwei-Schritt-Anmeldung ist jetzt aktiviert.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Bestätigung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>Keine Backup-Codes erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>%n neuer Backup-Code erzeugt.</numerusform>
            <numerusform>%n neue Backup-Codes erzeugt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>Backup-Codes konnten nicht neu erzeugt werden: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>Zwei-Schritt-Anmeldung deaktiviert.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>Zwei-Schritt-Anmeldung konnte nicht deaktiviert werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>Konto konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>Systemstatus konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>Die Sperre bleibt aus: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>Geteiltes Notizbuch</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Das ist kein Kavori-Freigabelink.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Melde dich bei Kavori an und öffne den Freigabelink dann erneut, um das Notizbuch zu deinem Regal „Geteilt“ hinzuzufügen.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Entsperre Kavori und öffne den Freigabelink dann erneut.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>Das geteilte Notizbuch konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>„%1“ ist dein eigenes Notizbuch: Es steht in deinem Regal „Notizbücher“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>„%1“ von %2 zu deinem Regal „Geteilt“ hinzufügen?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Notizbuch teilen</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Freigabelink wird erstellt …</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Alle mit diesem Link können dieses Notizbuch in Kavori ansehen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>Freigabelink konnte nicht erstellt werden (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>Nur der Eigentümer dieses Notizbuchs kann es teilen.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Geteilte Notizbücher werden geladen …</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>Geteilte Notizbücher konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Notizbücher, die mit deinem Kavori-Konto geteilt wurden, erscheinen hier.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Es werden die geteilten Notizbücher auf diesem Computer angezeigt. Die Liste ist eventuell nicht aktuell.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Notizbücher</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Neues Notizbuch</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Datei importieren …</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Notizbücher</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Anmeldecode</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Gib deine E-Mail-Adresse ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>Gib den 6-stelligen Code aus deiner E-Mail ein.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>Neuer Code an %1 gesendet.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>Es wurde kein neuer Code gesendet: Der zuvor an %1 gesendete Code gilt weiterhin.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Gib dein Passwort ein.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Gib deinen Namen ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>Wir haben einen Anmeldecode an %1 gesendet.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>Gib deinen 6-stelligen Authenticator-Code ein.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Starte die Discord-Anmeldung in Kavori, um die Verbindung abzuschließen.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>Authenticator- oder Backup-Code</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Code wird gesendet …</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Weiter mit Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Du nutzt Google im Web oder unter Android? Gib diese E-Mail-Adresse oben ein, um einen 6-stelligen Code zu erhalten.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft …</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Stattdessen Passwort verwenden</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Code erneut senden</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Gib dein Passwort ein</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Stattdessen E-Mail-Code verwenden</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Konto wird erstellt …</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Discord-Anmeldung abschließen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Ein Konto erstellen</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Willkommen bei Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Prüfe deine E-Mails</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Erstelle dein Konto</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Konto verknüpfen</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>Zwei-Schritt-Anmeldung</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Melde dich mit deiner E-Mail-Adresse oder mit Discord an, um Fokus, Aufgaben und Notizbücher zu synchronisieren.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>Wir haben einen 6-stelligen Code gesendet an </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Anmelden als </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>Kein Passwort nötig. Wir senden dir einen Anmeldecode.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Wir haben ein bestehendes Konto gefunden für </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Bestätige, um Discord zu verknüpfen.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Gib deinen Authenticator-Code ein, um die Anmeldung mit Discord abzuschließen.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Discord verknüpfen &amp; anmelden</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>Erneut senden in %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Angemeldete Geräte</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Verwalte Computer, Smartphones und Browser, die mit deinem Konto verbunden sind.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Auf allen Geräten abmelden</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>Dieses Gerät konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Auf allen Geräten abmelden?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Überall abmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>Deine Geräte konnten nicht abgemeldet werden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Geräte werden geladen …</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>Es wurden keine aktiven Gerätesitzungen zurückgegeben.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Geteilte Ansicht schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>Systemstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Kavori-Cloud-Dienste werden geprüft …</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>Keine Dienstdetails gemeldet.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Aktive Vorfälle</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>Gerade keine aktiven Vorfälle.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Cloud-Speicher wird berechnet …</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>Dein Admin-Konto hat unbegrenzten Kavori-Cloud-Speicher.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>Unbegrenzter Kavori-Cloud-Speicher ist für dein Konto aktiv.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Aufschlüsselung</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Notizbücher</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Seiten, Tintenstriche und eingebettete Medien</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>Dateien &amp; Anhänge</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>Importierte PDFs und Lerndokumente</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>Größte Notizbücher</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Noch keine Notizbücher in Kavori Cloud gespeichert.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Lernhilfe</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Mathe zu LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Lernwerkzeuge</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>Optionale KI-Lernwerkzeuge aktivieren</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>Lernhilfe und Mathe zu LaTeX sind standardmäßig aus. Schalte sie ein, um Fragen zur aktuellen Seite zu stellen oder mathematische Ausdrücke in sauberes LaTeX umzuwandeln.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Lernhilfe &amp; Mathe zu LaTeX erlauben</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Seite zusammenfassen</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Frag mich ab</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Schlüsselbegriffe</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Stell eine Frage zu dieser Seite …</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Erkennt handschriftliche Mathematik auf der aktuellen Seite und wandelt sie in sauberes LaTeX um.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>z. B. Integral von 0 bis pi von sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX kopieren</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Lernhilfe fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>Die Tinte der aktuellen Seite konnte nicht gerendert werden.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>Das Bild des Ausdrucks konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX-Umwandlung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Tinte wird umgewandelt …</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Seitentinte in LaTeX umwandeln</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>Oder gib unten einen Ausdruck ein, um ihn in LaTeX umzuwandeln.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>Schreib Mathematik von Hand auf eine Seite oder gib unten einen Ausdruck ein, um ihn in LaTeX umzuwandeln.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX kopiert</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>Prüfung für %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Prüfung löschen</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Alles erledigt.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Versieh eine Aufgabe mit #Fach, um deine aktiven Fächer hier zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Fächer &amp; Prüfungen</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Prüfung hinzufügen …</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>Aufgaben mit #Fach oder anstehende Prüfungen erscheinen hier.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Sync-Konflikt bei einer Aufgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n Aufgabe hat einen Sync-Konflikt</numerusform>
            <numerusform>%n Aufgaben haben Sync-Konflikte</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Andere behalten</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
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
        <translation>Sync-Status</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>Offline-Schreibwarteschlange</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Lokale Änderungen, die auf die Synchronisierung warten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON exportieren …</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>Kontodaten exportieren</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Aufgaben, Fokusverlauf, Gewohnheiten, Prüfungen und Notizbücher als JSON herunterladen</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Füge eine Aufgabe pro Zeile ein. Unterstützt „tomorrow“, „30m“, „#Fach“ und „!high“.</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>Zu importierende Aufgaben</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>CSV-Datei wählen …</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Unterstützt Todoist-Exporte und allgemeine CSV-Dateien</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Importvorschau</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>CSV-Datei wählen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>Liste einfügen</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n Duplikat übersprungen</numerusform>
            <numerusform>%n Duplikate übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>%n Aufgabe importieren</numerusform>
            <numerusform>%n Aufgaben importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>Diese CSV-Datei konnte nicht als Text gelesen werden.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Details schließen</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Aufgabentitel</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>KI: Schritte vorschlagen</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>KI-Hilfe einschalten?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI kann diese Aufgabe in kleine Schritte zerlegen. Gesendet wird nur der Titel dieser Aufgabe, wenn du fragst.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>KI-Hilfe aktivieren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Schritt hinzufügen …</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Fach / Projekt</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>In 30 Min.</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>In 1 Std.</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Morgen 9 Uhr</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Die Erinnerung konnte nicht geändert werden, daher bleibt die bisherige bestehen. Prüfe, ob auf dem Datenträger noch Platz frei ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Notizbuchseite</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>Verknüpfte Seite öffnen</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>Erstelle unter Notizen ein Notizbuch, um hier eine Seite zu verknüpfen.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Kürzer schätzen</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Länger schätzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Schätzung: %1 Min.</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Kein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Verknüpfte Seite ändern …</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Mit Notizbuchseite verknüpfen …</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Schritt löschen</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denke nach …</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>Gerade keine Schritte vorgeschlagen.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Aufgabenerinnerung</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
Verspätet: fällig war sie %2, als Kavori geschlossen war.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>Neue Aufgabe, z. B. %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>Hier ist gerade nichts.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Aufgabe löschen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Prüfung hinzufügen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Gedankenablage</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>vor %n T.</numerusform>
            <numerusform>vor %n T.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n T.</numerusform>
            <numerusform>%n T.</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Morgen, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2. %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Verknüpftes Notizbuch</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Feld löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Textfeld bearbeiten</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Aufzählungspunkt einfügen</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Nummerierten Punkt einfügen</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return beginnt eine neue Zeile · %1 speichert · %2 bricht ab</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Im Dokument filtern …</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>Keine Absätze passen zu „%1“.</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>Kein Text passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Heute anordnen</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 Min. heute</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 erledigt</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Aufgabe für heute hinzufügen … (z. B. tomorrow 30m #Fach)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n übrig</numerusform>
            <numerusform>%n übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>Für heute alles erledigt.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>Dein Tag ist noch frei.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Du hast die %n Aufgabe auf deiner Heute-Liste erledigt.</numerusform>
            <numerusform>Du hast alle %n Aufgaben auf deiner Heute-Liste erledigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Füge oben eine Aufgabe hinzu oder starte eine ruhige Fokusrunde.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori ist gesperrt</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Bei Kavori anmelden</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Öffne Kavori und melde dich an, um eine Fokusrunde zu starten.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 Min. heute</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Keine Aufgabe ausgewählt</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Fokus starten · %1 Min.</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Freier Schreibtisch</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Starte eine offene Fokusrunde, wann immer du bereit bist.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>%1 Min. Fokus starten</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Kavori konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 ist bereit zur Installation</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Starte Kavori neu, um die Installation des Updates abzuschließen.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Du verwendest Kavori v%1, die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>Gerade läuft eine Fokusrunde</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>Kavori jetzt neu starten, um v%1 zu installieren?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>Aktuell · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Aktualisiere auf v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Neustart zur Installation von v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Schließe zuerst die laufende Anmeldung ab.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 Min.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>Klicke auf einen Tagesbalken, um die Sitzungen dieses Tages anzusehen.</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 Min.</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>Wochenrückblick</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Wochenrückblick</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>Deine letzten 7 Tage mit Fokus und erledigter Arbeit.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Überfälliges aufräumen</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Überfälliges nach Heute verschieben</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Überfällige Aufgaben</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>die beschädigte Arbeitsbereichsdatei konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Unbenanntes Notizbuch</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>Überschrift %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Heute im Überblick</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Diese Woche im Überblick</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Hohe Priorität für heute</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Nächste offene Aufgabe auf deiner Heute-Liste</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Standard-Fokusrunde mit 25 Minuten</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Pause beendet</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Fokusrunde</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Runde geschafft – %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Lokal gespeichert – wird mit dem Konto synchronisiert</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Tagesziel erreicht</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Starker Tag bisher</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 ist heute</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>Noch %n T. bis %1</numerusform>
            <numerusform>Noch %n T. bis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-Tage-Serie</numerusform>
            <numerusform>%n-Tage-Serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Halte deine Serie am Leben</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Ruhige Spätschicht</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Nachtschicht</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Entspanntes Wochenende</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Ruhiger Fokus am Wochenende</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Neue Woche</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>Guten Start in die Woche</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Hors ligne — copie enregistrée utilisée</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Veuillez saisir un nom valide.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Séance enregistrée dans votre compte</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Actif maintenant</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>il y a 2 heures</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Vous avez été déconnecté. Ce qui n’avait pas atteint votre compte est conservé sur cet ordinateur et y sera envoyé lorsque vous vous reconnecterez.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>Impossible de joindre Kavori pour le moment. Vos modifications sont enregistrées localement.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Activité connectée aujourd’hui</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Utilisateurs actifs aujourd’hui</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Séances aujourd’hui</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Cycles de focus terminés</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Retours ouverts</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Boîte de réception vide</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>En attente de vérification</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Erreurs ouvertes</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>Aucune erreur non résolue</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiert votre attention</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n actif</numerusform>
            <numerusform>%n actifs</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n affiché</numerusform>
            <numerusform>%n affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>Le contrôle d’état admin a signalé un problème.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>Contrôles de l’API, de la synchronisation et du stockage réussis.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>Impossible de lire les contrôles d’état.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tous les systèmes fonctionnent</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Opérationnel</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Pluie douce</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Bourdonnement doux</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Vent calme</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Chronologie du jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Chronologie du jour</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 min planifiées · %2 h %3 min libres (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Échéance %1&#xa0;%2 (non planifiée)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Requête Kavori non valide.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Impossible de joindre Kavori.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>Impossible de lire la connexion enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Le service Kavori a envoyé une réponse trop volumineuse.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Le service Kavori a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>Le service Kavori de cet ordinateur appartient à un autre compte (%1) et ne sert que ce compte.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Le service Kavori a envoyé une réponse illisible.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s’est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Vérifiez vos identifiants et réessayez.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Saisissez le code de votre application d’authentification.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>Ce code d’authentification ne correspond pas. Essayez le code actuel.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Vérifiez votre adresse e-mail avant de vous connecter.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Trop de tentatives. Veuillez patienter avant de réessayer.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>Ce code reçu par e-mail est non valide ou expiré. Demandez un nouveau code.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>Impossible d’enregistrer la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Veuillez saisir un nom valide.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Choisissez un appareil à retirer.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>Impossible d’exporter les données de votre compte pour le moment.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Minuteur de pause</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Minuteur de focus en pause</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Minuteur de focus en cours</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1 min restantes · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Écrit dans un carnet</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>Aucune réponse d’étude reçue.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Impossible de lancer la connexion avec Discord.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>La connexion avec Discord n’a pas pu être vérifiée. Recommencez.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>La connexion avec Discord n’a pas abouti. Recommencez.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Terminez la connexion avec Discord dans votre navigateur, puis réessayez.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Enregistré par %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Version enregistrée</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Ce n’est pas un lien de partage Kavori.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori n’a pas indiqué quel carnet a été partagé.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>Impossible de lancer la connexion. Réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>autorisation refusée ou espace insuffisant</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>Lecture impossible</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>Écriture impossible</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>Une tâche n’a pas pu être lue. Votre copie enregistrée est intacte.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>Une séance de focus n’a pas pu être lue. Votre copie enregistrée est intacte.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>En pause · cliquez pour reprendre</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Cliquez ou appuyez sur Espace pour démarrer</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Pause · levez-vous, regardez au loin</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 sur %2 min aujourd’hui</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Cliquez pour mettre en pause · Échap pour fermer</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Cliquez pour reprendre · Échap pour fermer</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Cliquez pour démarrer · Échap pour fermer</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>Ce fichier est trop volumineux. Choisissez un fichier de moins de %1 Mo.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>Choisissez un fichier PDF, Markdown (.md) ou texte brut (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>Ce fichier n’a pas pu être lu. Il est peut-être vide, endommagé ou protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>Impossible d’ouvrir votre bibliothèque de documents locale. Les fichiers existants n’ont pas été modifiés.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>Note du soir</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Prenez une minute pour conclure la journée et laisser une note pour demain.</translation>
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
        <translation>Focus</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · En cours</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · En pause</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Prêt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Démarrer la pause</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Suggestion&#xa0;: %1 min · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n minute sur %1</numerusform>
            <numerusform>%n minutes sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori est déjà ouvert et n’a pas pu recevoir ce lien.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori est déjà ouvert pour cet espace de travail mais ne répond pas. Fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Ce lien est trop long pour que Kavori l’ouvre.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Bol chantant</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Montée douce</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloc de bois</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Oiseaux du matin</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Lancer le focus</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a date, then its time of day</comment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>NotebookPDFExporter</name>
    <message>
        <source>The PDF could not be created.</source>
        <translation>Le PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>Le PDF n’a pas pu être créé, rien n’a donc été enregistré.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>Impossible d’enregistrer le PDF dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>« %1 » ne peut pas encore être exporté&#xa0;: ses pages sont encore en chemin.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (ma copie)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Vos modifications ont été conservées dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>CETTE SEMAINE</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>SÉANCE DE FOCUS</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD’HUI</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Authentifiez-vous avec le mot de passe de votre ordinateur pour continuer.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Mot de passe de l’ordinateur</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>L’authentification par mot de passe n’est pas disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>L’authentification a échoué. Réessayez.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Déverrouillez Kavori avec le mot de passe de votre ordinateur pour contrôler votre minuteur.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Verrouillage par mot de passe</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Demander le mot de passe de l’ordinateur à l’ouverture de Kavori</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Déverrouillez le trousseau de votre ordinateur pour accéder à votre compte Kavori.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Installez Kavori avec scripts/install.sh pour qu’il se mette à jour automatiquement.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>Fichier audio introuvable sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Toutes les sessions actives seront fermées, y compris sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Effacer la session enregistrée sur cet ordinateur</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Cette tâche a été modifiée sur un autre appareil pendant que vous la modifiiez sur cet ordinateur. Choisissez la version à conserver.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Affichage de bureau (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Espace pour démarrer ou mettre en pause · %1 affichage de bureau</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Gardez un compte à rebours discret dans votre zone de notification.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Lancez un cycle de 15, 25 ou 50 minutes depuis Aujourd’hui, Focus ou le panneau de notification. Appuyez sur %1 pour l’affichage de bureau ou sur %2 pour démarrer ou mettre en pause où que vous soyez.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>Série de %n jour</numerusform>
            <numerusform>Série de %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>gel</numerusform>
            <numerusform>gels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Cela utilise votre seul gel de série disponible (%n) pour protéger votre série actuelle de %1 jours.</numerusform>
            <numerusform>Cela utilise 1 de vos %n gels de série disponibles pour protéger votre série actuelle de %1 jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Gel de série appliqué. Votre série est protégée.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>Impossible d’appliquer le gel de série pour le moment.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Cycle de focus</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1&#xa0;% de l’objectif hebdo · %2 de focus</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1 min par rapport à la semaine précédente</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1 min par rapport à la semaine précédente</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Comme la semaine dernière</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 min de focus · %2&#xa0;% de l’objectif quotidien de %3 min</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>Aucune séance de focus enregistrée ce jour-là.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Minutes de focus de ce jour synchronisées depuis votre compte.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Minutes de focus de cycles arrêtés plus tôt ce jour-là.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Focus total</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Jours actifs</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>sur %n jour</numerusform>
            <numerusform>sur %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Meilleur jour</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Aucune séance pour l’instant</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Gels de série</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n gel disponible</numerusform>
            <numerusform>%n gels disponibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Objectif quotidien&#xa0;: %1 min</translation>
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
        <translation>Mis à jour à %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Ce système ne peut pas écrire d’audio AAC dans des fichiers MPEG-4.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Utiliser un gel</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Application du gel de série</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Tâche terminée</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>Impossible d’enregistrer votre connexion de façon sécurisée.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>Impossible de supprimer la connexion enregistrée.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Flux en direct connecté · dernière mise à jour %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Synchronisé · dernière mise à jour %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Synchronisation avec Kavori Cloud…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>50 Go Plus</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>5 Go Gratuit</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tous les systèmes fonctionnent</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Service partiellement dégradé</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Interruption de service</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>Vérifie %1 automatiquement en arrière-plan</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>Vous avez la dernière version (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>Téléchargement de la v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>La v%1 est téléchargée et prête à être installée</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Focus et son</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Synchro et données</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>Application de bureau</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Carnet partagé</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>Collaborateur</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 et %2 n’ont pas encore atteint votre compte.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n carnet</numerusform>
            <numerusform>%n carnets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n carnet n’a pas encore atteint votre compte.</numerusform>
            <numerusform>%n carnets n’ont pas encore atteint votre compte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n modification n’a pas encore atteint votre compte.</numerusform>
            <numerusform>%n modifications n’ont pas encore atteint votre compte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Vous déconnecter maintenant les supprimerait de cet ordinateur. Restez connecté pour leur laisser le temps d’atteindre d’abord votre compte.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Se déconnecter quand même</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Se connecter à un autre compte</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Ils appartiennent au compte auquel vous étiez connecté auparavant, et se connecter à un autre compte les supprime de cet ordinateur. Reconnectez-vous à ce compte pour les envoyer.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Se connecter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Série de %n j</numerusform>
            <numerusform>Série de %n j</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>Dans %n j</numerusform>
            <numerusform>Dans %n j</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Examen aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Examen dans %n j</numerusform>
            <numerusform>Examen dans %n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>Record&#xa0;: %1 · %2 min</translation>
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
        <translation>À suivre</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Compte à rebours des examens</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Note pour moi</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Carnet récent</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Matières</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Vide-tête</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Bilan hebdomadaire</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 n’a pas pu démarrer, la v%2 a donc été conservée.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Les fichiers de mise à jour sont introuvables. Vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>Impossible de lancer la mise à jour.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>Impossible de préparer la mise à jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>Le serveur de mises à jour a renvoyé HTTP %1.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>Le serveur de mises à jour a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>Le manifeste de mise à jour est illisible.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>Le numéro de version de la mise à jour n’est pas valide.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>La mise à jour n’a pas de somme de contrôle SHA-256 valide.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>L’URL de téléchargement de la mise à jour doit utiliser HTTPS.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>La mise à jour téléchargée n’a pas passé la vérification SHA-256.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>Impossible d’ouvrir l’archive de la mise à jour téléchargée.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>Kavori est introuvable dans l’archive de la mise à jour.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>Impossible de décompresser la mise à jour téléchargée.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Temps de focus</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tâches terminées</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Jours actifs</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>Record&#xa0;: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>Vous n’avez aucune tâche en retard.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n tâche est en retard.</numerusform>
            <numerusform>%n tâches sont en retard.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · Échéance </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Synchronisé avec Kavori Cloud (flux en direct actif, dernière mise à jour %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Synchronisé avec Kavori Cloud (dernière mise à jour %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Synchronisation avec Kavori Cloud…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtenir de l’aide</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Voir toutes les formules</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Compte Kavori</translation>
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
        <translation>Photo de profil</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Synchronisé depuis votre compte Kavori</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copier l’e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Tâches illimitées, minuteur et 3 carnets</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Carnets illimités, synchro du calendrier et bonus</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Où vous êtes connecté</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Se déconnecter de tous les appareils</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Chargement des appareils connectés…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>Aucune session d’appareil active renvoyée.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Effacer la session enregistrée sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Choisir une tâche</translation>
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
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Chargement de la télémétrie admin…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Utilisateurs récents</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n affiché</numerusform>
            <numerusform>%n affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>Aucune activité utilisateur récente renvoyée.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Activité en direct</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Minuteurs de focus actifs et carnets en cours d’écriture — ni titres privés ni contenu des notes.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>Aucun minuteur actif ni carnet en cours d’écriture pour le moment.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tous les systèmes fonctionnent</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>Aucun contrôle de service individuel renvoyé.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidents en cours</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Son d’ambiance</translation>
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
        <translation>Kavori est verrouillé</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Déverrouillage…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Déverrouiller Kavori</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>Ce qui a atteint votre compte y reste. Les habitudes, les examens et les réglages restent sur cet ordinateur.</translation>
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
        <translation>Quitter Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Affichage de bureau</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Lancer le focus</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Mettre le focus en pause</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Redémarrer pour mettre à jour (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Terminer la séance</translation>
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
        <translation>Océan</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Suivre automatiquement votre bureau ou rester en Clair chaud / Sombre</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Utilisée pour l’anneau du minuteur, les boutons et les éléments actifs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Choisissez la langue des guides d’aide et des libellés</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organiser Aujourd’hui</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Réorganisez, masquez ou ajoutez des cartes dans votre colonne Aujourd’hui.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Affichées</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Masquer la carte</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Ajouter des cartes</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Vide-tête</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Mettez une idée de côté pour plus tard…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Noter</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n de côté</numerusform>
            <numerusform>%n de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Déplacer vers les tâches du jour</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Vide-tête</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Écrivez tout ce qui vous passe par la tête — une idée par ligne — puis triez entre Aujourd’hui et Plus tard.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Préparer le tri</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Idées à trier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Se connecter avec %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Terminez la connexion dans votre navigateur. Kavori continuera tout seul.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>Impossible d’ouvrir la connexion avec %1. Réessayez.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Mode calendrier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Planifier la tâche</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tâches non planifiées</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>Votre planning est libre ce jour-là.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Tâches du jour</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>%1 à venir</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>Aucune tâche planifiée après aujourd’hui.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Focus sur %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Rechercher des tâches, des carnets ou aller à une vue…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Carnets</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Terminer la séance</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>Recevoir plutôt un code par e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>Confirmez votre identité</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Code de votre application d’authentification</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Code de l’e-mail que nous venons d’envoyer</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>Aucun nouveau code n’a été envoyé&#xa0;: le code de l’e-mail envoyé auparavant reste valable</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Envoyer un autre code</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Compte à rebours des examens</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>Aucun examen à venir.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Minutes par jour</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Fermer les détails du jour</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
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
        <translation>Retirer de la chronologie</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Chronologie du jour</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Planifier ici</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Supprimer votre compte Kavori&#xa0;?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Saisissez «&#xa0;delete my account&#xa0;» pour confirmer</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Suppression…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Minuteur de l’affichage de bureau</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Minuteur de l’affichage de bureau %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Ensuite · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Quitter l’affichage de bureau (Échap)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Cycle %1 sur %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori pour Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Version en téléchargement direct</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour du logiciel</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Ouvrir l’aide…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Aide et guides</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Conseils sur le focus, la synchro, les notes et les raccourcis</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Lancer ou mettre en pause le focus</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Affichage de bureau</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Changer de vue</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>Ce fichier n’a pas pu être copié dans votre bibliothèque de documents&#xa0;: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>son dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>Retour à la bibliothèque (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>Rechercher dans le PDF…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Documents dans le cloud</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Importez des PDF, des fichiers Markdown (.md) ou texte brut (.txt) pour les lire directement dans Kavori, ou consultez les PDF synchronisés depuis vos autres appareils.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importer un fichier…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Ajouter un examen</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Enregistrer l’examen</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Titre de l’examen</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>p. ex. Partiel de chimie organique</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>p. ex. Chimie</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Date de l’examen</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Retour au carnet</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Nouvelle fiche</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Fiches</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Question (recto)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Réponse (verso)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Afficher la réponse</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Aucune fiche dans ce carnet pour l’instant.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>Ajouter votre première fiche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Fiche %1 sur %2 · Intervalle %n j</numerusform>
            <numerusform>Fiche %1 sur %2 · Intervalle %n j</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Focus par matière</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Aucune répartition par matière pour l’instant.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Associez vos tâches à une matière ou un projet et terminez un cycle de focus pour voir votre temps par matière.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Minuteur de focus %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Faites glisser pour régler</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Score de focus %1 sur 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Score de focus</translation>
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
        <translation>Minuteur et objectifs</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Durée du focus</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Durée Pomodoro par défaut</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Court repos entre les cycles de focus</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Objectif de focus hebdomadaire</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>Objectif en minutes pour votre graphique sur 7 jours</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Contrôle des distractions</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Couper les alertes Kavori pendant le focus</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Coupe les carillons de fin de cycle, les notifications et les alertes de mise à jour pendant un cycle de focus.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Carillon de fin de cycle</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Retentit à la fin d’un cycle de focus ou d’une pause</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Terminer la séance</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Parking à idées</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Affichage de bureau</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Lancer le focus</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Supprimer l’habitude</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>Ajoutez des habitudes quotidiennes dans Tâches → Habitudes pour les cocher ici.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Habitudes quotidiennes</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Ajouter une habitude quotidienne…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>Lancer %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Sur %n semaine</numerusform>
            <numerusform>Sur les %n dernières semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Aide de Kavori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Rechercher dans l’aide…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marquer comme terminée</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Fermer la barre audio</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Enregistrement du cours…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Audio du cours</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Enregistrer le cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>L’accès au micro est désactivé dans les réglages du système.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>L’autorisation du micro est nécessaire pour enregistrer les cours.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Échec de l’enregistrement&#xa0;: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>L’enregistrement s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>Impossible de démarrer l’enregistrement du micro.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Échec de la lecture&#xa0;: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>Impossible de lire l’audio du cours.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Cycle de focus en cours</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Un cycle de focus est actif. Redémarrer Kavori pour installer la mise à jour arrêtera votre minuteur.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Rester concentré</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Anneaux de focus quotidiens</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Sélectionnez un jour pour voir ses minutes de focus et ses séances.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Bilan du mois</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Anneaux de focus quotidiens</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Nouveau sous-dossier</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>Dans «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Nouveau carnet</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Titre du carnet</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Modèle de page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Note pour moi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Notez un rappel discret ou une intention pour aujourd’hui…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Saisissez une note à placer sur cette page…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Avancer la page</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Reculer la page</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Options de page (réorganiser ou supprimer)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Réinitialiser le zoom (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Ajouter un tableau</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Ajouter une page vivante</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Aperçu du jour</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Aperçu de la semaine</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Séance de focus</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Enregistrer l’audio du cours</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Vue partagée côte à côte</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Aide à l’étude et maths en LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Partager le carnet</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Présenter la page</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Plus d’outils</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Ce carnet est partagé avec vous en lecture. Les modifications ne peuvent pas y être enregistrées.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>Les pages sont encore en chemin…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>L’export, la présentation et l’aide à l’étude seront disponibles dès leur arrivée.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Aucun carnet ne correspond.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Sous-dossier</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Tous les carnets</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Nouveau sous-dossier…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Supprimer le dossier (garder les carnets)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Ouverture du carnet…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Retour à la bibliothèque</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Documents (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Rechercher dans les carnets</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Rechercher dans les documents</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Rechercher dans les partages</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>Aucun document importé pour l’instant.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>Aucun document ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Aucun carnet partagé pour l’instant.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>Aucun carnet partagé ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Pages en chemin…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Notifications de focus</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Envoie une notification de test&#xa0;; les réglages de votre bureau déterminent les bannières affichées.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Autoriser les bannières à la fin d’un cycle de focus ou d’une pause</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Votre bureau a affiché la notification de test.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Votre bureau n’a pas affiché la notification de test. Vérifiez que les notifications de Kavori sont activées dans les réglages de votre bureau.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifications du bureau</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Rappel de note du soir</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Rappel quotidien pour conclure la journée et laisser une petite note pour demain</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Heure du rappel</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Programmé chaque jour entre 17:00 et 23:00</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Boîte de réception du compte</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Chargement des notifications…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Vous êtes à jour — aucune notification de compte pour le moment.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Le rappel n’a pas pu être modifié : le précédent est conservé. Vérifiez qu’il reste de l’espace libre sur le disque, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>Activer le verrouillage de l’app</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Saisissez le mot de passe de votre ordinateur. Kavori le vérifie maintenant, pour que le verrouillage puisse s’ouvrir ensuite.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Audio du cours joint</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Chargement des versions enregistrées…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Aucune version enregistrée pour l’instant</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Les instantanés apparaissent ici automatiquement à mesure que ce carnet se synchronise avec Kavori Cloud.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>Impossible de charger l’historique des versions (</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Aller à la page</translation>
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
        <translation>sur un objectif de %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Supprimer le tableau</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>Modifier le texte…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>Supprimer la zone de texte</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Parking à idées</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Notez ici une distraction pour rester dans votre cycle.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Mettre une idée de côté…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Créer une tâche</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Quitter la présentation (Échap)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>Utiliser un gel de série&#xa0;?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Utiliser un gel</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Carnet récent</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Créez un carnet dans Notes pour le retrouver ici.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>Séances récentes</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Aucun cycle terminé pour l’instant.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Terminez un cycle de focus&#xa0;: il apparaîtra ici avec votre série.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n au total</numerusform>
            <numerusform>%n au total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Cycle terminé.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Note facultative sur ce cycle…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Enregistrer et faire une pause</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Enregistrer et terminer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori n’a pas pu enregistrer vos modifications&#xa0;: %1. Elles restent ouvertes ici&#xa0;; la prochaine modification réessaiera.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Décalage de début</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Choisir une tâche non planifiée</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tâches non planifiées</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Planifier un bloc de focus</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Toutes les tâches ouvertes sont déjà planifiées. Ajoutez une tâche rapide ci-dessous.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>Ou créer et planifier une nouvelle tâche…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>Verrouillage de l’app</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>Connexion en deux étapes (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>Commencer la configuration</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>Application d’authentification</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Protégez votre compte Kavori avec un code à 6 chiffres généré par une application d’authentification</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Ajoutez cette clé à votre application d’authentification, puis saisissez le code à 6 chiffres pour terminer.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Clé secrète</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>URI otpauth</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>Copier l’URI</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>Vérifier et activer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Génération…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Régénérer les codes</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Codes de secours</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Générez des codes de récupération à usage unique au cas où vous perdriez l’accès à votre application d’authentification</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Confirmer et générer</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Désactiver…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>Désactiver la connexion en deux étapes</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>Saisissez un code d’authentification actuel à 6 chiffres pour désactiver TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Désactivation…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>Désactiver TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Codes de secours (conservez-les en lieu sûr)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Tout copié</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>IA et confidentialité</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>Activer l’aide IA</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Autoriser l’envoi du texte d’une tâche ou d’une note à Kavori AI uniquement lorsque vous cliquez sur Suggérer des étapes ou Aide à l’étude</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Supprimer le compte…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Supprimer définitivement votre compte Kavori, vos tâches, votre historique de focus et vos carnets</translation>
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
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Fermer les réglages (Échap)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fermer les réglages</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Rechercher dans les réglages</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Les notifications Kavori sont activées</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Des bannières comme celle-ci apparaissent à la fin d’un cycle de focus ou d’une pause.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Se déconnecter de tous les appareils&#xa0;?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Toutes les sessions actives seront fermées, y compris sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Cycle de focus en cours</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Un cycle de focus est actif. Redémarrer Kavori pour installer la mise à jour arrêtera votre minuteur.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Rester concentré</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>Activer le verrouillage de l’app</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Confirmez votre identité pour continuer.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>Impossible de modifier le nom.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>Impossible de révoquer l’appareil.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>Impossible de mettre à jour les appareils.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>Impossible de charger l’utilisation du stockage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>Impossible de vérifier l’état de la connexion en deux étapes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>Impossible de lancer la configuration TOTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>La connexion en deux étapes est maintenant activée.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Échec de la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>Aucun code de secours renvoyé.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>%n nouveau code de secours généré.</numerusform>
            <numerusform>%n nouveaux codes de secours générés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>Impossible de régénérer les codes de secours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>Connexion en deux étapes désactivée.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>Impossible de désactiver la connexion en deux étapes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>Impossible de supprimer le compte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>Impossible de charger l’état du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>Le verrouillage reste désactivé : %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>Carnet partagé</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Ce n’est pas un lien de partage Kavori.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Connectez-vous à Kavori, puis ouvrez à nouveau le lien de partage pour ajouter le carnet à votre étagère Partagés.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Déverrouillez Kavori, puis ouvrez à nouveau le lien de partage.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>Impossible d’ouvrir le carnet partagé (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>«&#xa0;%1&#xa0;» est votre propre carnet&#xa0;: il se trouve sur votre étagère Carnets.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>Ajouter « %1 » de %2 à votre étagère Partagés ?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Partager le carnet</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Création du lien de partage…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Toute personne disposant de ce lien peut consulter ce carnet dans Kavori.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>Impossible de créer le lien de partage (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>Seul le propriétaire de ce carnet peut le partager.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Chargement des carnets partagés…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>Impossible de charger les carnets partagés</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Les carnets partagés avec votre compte Kavori apparaissent ici.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Affichage des carnets partagés conservés sur cet ordinateur. La liste n’est peut-être pas à jour.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Carnets</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagés</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Nouveau carnet</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importer un fichier…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Carnets</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Code de connexion</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Saisissez votre adresse e-mail pour continuer.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>Saisissez le code à 6 chiffres reçu par e-mail.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>Nouveau code envoyé à %1.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>Aucun nouveau code n’a été envoyé&#xa0;: le code envoyé à %1 auparavant reste valable.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Saisissez votre nom pour continuer.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>Nous avons envoyé un code de connexion à %1.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>Saisissez votre code d’authentification à 6 chiffres.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Lancez la connexion avec Discord depuis Kavori pour terminer l’association.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>Code d’authentification ou de secours</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Envoi du code…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continuer avec Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Vous utilisez Google sur le web ou Android&#xa0;? Saisissez cette adresse e-mail ci-dessus pour recevoir un code à 6 chiffres.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Utiliser plutôt un mot de passe</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Renvoyer le code</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Utiliser plutôt un code par e-mail</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Création du compte…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Terminer la connexion avec Discord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Bienvenue dans Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Consultez vos e-mails</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Créez votre compte</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Associer votre compte</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>Connexion en deux étapes</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Connectez-vous avec votre e-mail ou Discord pour synchroniser focus, tâches et carnets.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>Nous avons envoyé un code à 6 chiffres à </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Connexion en tant que </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>Pas besoin de mot de passe. Nous vous enverrons un code de connexion.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Nous avons trouvé un compte existant pour </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Confirmez pour associer Discord.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Saisissez votre code d’authentification pour terminer la connexion avec Discord.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Associer Discord et se connecter</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>Renvoyer dans %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Gérez les ordinateurs, téléphones et navigateurs connectés à votre compte.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Se déconnecter de tous les appareils</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>Impossible de retirer cet appareil.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Se déconnecter de tous les appareils&#xa0;?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Se déconnecter partout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>Impossible de déconnecter vos appareils.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Chargement des appareils…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>Aucune session d’appareil active n’a été renvoyée.</translation>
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
        <translation>Focus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Lancer le focus</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Fermer la vue partagée</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Vérification des services Kavori Cloud…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>Aucun détail de service signalé.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidents en cours</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>Aucun incident en cours pour le moment.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Stockage cloud</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Calcul du stockage cloud…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>Votre compte admin dispose d’un stockage Kavori Cloud illimité.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>Le stockage Kavori Cloud illimité est actif sur votre compte.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Carnets</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Pages, traits d’encre et médias intégrés</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>Fichiers et pièces jointes</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>PDF importés et documents d’étude</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>Carnets les plus volumineux</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Aucun carnet stocké dans Kavori Cloud pour l’instant.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Aide à l’étude</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Maths en LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Outils d’étude</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>Activer les outils d’étude IA facultatifs</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>L’aide à l’étude et les maths en LaTeX sont désactivées par défaut. Activez-les pour poser des questions sur la page actuelle ou convertir des expressions mathématiques en LaTeX propre.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Autoriser l’aide à l’étude et les maths en LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Résumer la page</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Interroge-moi</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Termes clés</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Posez une question sur cette page…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Ajouter à la page</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Reconnaît les maths manuscrites de la page actuelle et les convertit en LaTeX propre.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>p. ex. intégrale de 0 à pi de sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copier le LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Échec de l’aide à l’étude&#xa0;: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>Impossible d’afficher l’encre de la page actuelle.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>Impossible de préparer l’image de l’expression.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>Échec de la conversion LaTeX&#xa0;: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Conversion de l’encre…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Convertir l’encre de la page en LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>Ou saisissez une expression ci-dessous pour la convertir en LaTeX.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>Écrivez des maths à la main sur une page ou saisissez une expression ci-dessous pour la convertir en LaTeX.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX copié</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n ouverte</numerusform>
            <numerusform>%n ouvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>Ajouter un examen pour %1</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Supprimer l’examen</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Tout est à jour.</translation>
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
        <translation>Matières</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Ajoutez #Matière à une tâche pour voir vos matières actives ici.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n ouverte</numerusform>
            <numerusform>%n ouvertes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Matières et examens</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Ajouter un examen…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>Les tâches avec une #Matière et les examens à venir apparaissent ici.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Conflit de synchronisation sur une tâche</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n tâche a un conflit de synchronisation</numerusform>
            <numerusform>%n tâches ont des conflits de synchronisation</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Garder l’autre</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder la mienne</translation>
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
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>File d’écriture hors ligne</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Modifications locales en attente de synchronisation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exporter en JSON…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>Exporter les données du compte</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Téléchargez tâches, historique de focus, habitudes, examens et carnets au format JSON</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Importer des tâches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Collez une tâche par ligne. Prend en charge «&#xa0;tomorrow&#xa0;», «&#xa0;30m&#xa0;», «&#xa0;#Matière&#xa0;» et «&#xa0;!high&#xa0;».</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>Tâches à importer</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>Choisir un fichier CSV…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Prend en charge les exports Todoist et les CSV génériques</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Aperçu de l’import</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>Choisir un fichier CSV</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>Coller une liste</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n nouvelle</numerusform>
            <numerusform>%n nouvelles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n doublon ignoré</numerusform>
            <numerusform>%n doublons ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>Importer %n tâche</numerusform>
            <numerusform>Importer %n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>Impossible de décoder ce CSV en texte.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Fermer l’inspecteur</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Titre de la tâche</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>Suggérer des étapes (IA)</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>Activer l’aide IA&#xa0;?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI peut découper cette tâche en petites étapes. Seul le titre de cette tâche est envoyé quand vous le demandez.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>Activer l’aide IA</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Ajouter une étape…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Matière / projet</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>Dans 30 min</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>Dans 1 h</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Demain 9 h</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Le rappel n’a pas pu être modifié : le précédent est conservé. Vérifiez qu’il reste de l’espace libre sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Page du carnet</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>Délier la page</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>Ouvrir la page liée</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>Créez un carnet dans Notes pour lier une page ici.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Estimation plus courte</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Estimation plus longue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Lancer le focus</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Estimation&#xa0;: %1 min</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Aucune échéance</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Changer de page liée…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Lier à une page du carnet…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Supprimer l’étape</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>Aucune étape suggérée pour le moment.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Rappel de tâche</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
En retard&#xa0;: elle était due %2, pendant que Kavori était fermé.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>Nouvelle tâche, essayez %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>Rien ici pour le moment.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Supprimer la tâche&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Importer des tâches</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Ajouter un examen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Matières</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Vide-tête</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>il y a %n j</numerusform>
            <numerusform>il y a %n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n j</numerusform>
            <numerusform>%n j</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Demain, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2&#xa0;%1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Carnet lié</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Modifier la zone de texte</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Insérer une puce</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Insérer un élément numéroté</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Entrée crée une nouvelle ligne · %1 enregistre · %2 annule</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Filtrer dans le document…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>Aucun paragraphe ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>Aucun texte ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organiser Aujourd’hui</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min aujourd’hui</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 terminées</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Ajouter une tâche pour aujourd’hui… (essayez&#xa0;: tomorrow 30m #Matière)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n restante</numerusform>
            <numerusform>%n restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>Tout est fait pour aujourd’hui.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>Votre journée est libre.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Vous avez terminé la seule tâche de votre liste Aujourd’hui (%n).</numerusform>
            <numerusform>Vous avez terminé les %n tâches de votre liste Aujourd’hui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Ajoutez une tâche ci-dessus ou lancez un cycle de focus au calme.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Ouvrir Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori est verrouillé</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Se connecter à Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Ouvrez Kavori et connectez-vous pour lancer un cycle de focus.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Terminer la séance</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Ouvrir Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min aujourd’hui</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Aucune tâche sélectionnée</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Lancer le focus · %1 min</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Bureau dégagé</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Lancez un cycle de focus libre quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>Lancer %1 min de focus</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Impossible de mettre à jour Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 est prêt à être installé</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Redémarrez Kavori pour terminer l’installation de la mise à jour.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori est à jour</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Vous utilisez Kavori v%1, la dernière version disponible.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>Un cycle de focus est en cours</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>Redémarrer Kavori maintenant pour installer la v%1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>À jour · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Mise à jour vers la v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Redémarrer Kavori pour installer la v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Terminez d’abord la connexion en cours.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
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
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>Cliquez sur la barre d’un jour pour voir ses séances.</translation>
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
        <translation>Bilan hebdomadaire</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Bilan hebdomadaire</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>Vos 7 derniers jours de focus et de travail accompli.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Rattrapage des retards</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Déplacer les retards vers Aujourd’hui</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Tâches en retard</translation>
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
        <translation>le fichier d’espace de travail endommagé n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Carnet sans titre</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>En-tête %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Aperçu du jour</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Aperçu de la semaine</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Séance de focus</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Priorité haute pour aujourd’hui</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Prochaine tâche ouverte de votre liste Aujourd’hui</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Cycle de focus standard de 25 minutes</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Pause terminée</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Cycle de focus</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Cycle terminé — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Enregistré localement — synchronisation avec le compte</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Objectif quotidien atteint</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Belle journée jusqu’ici</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1, c’est aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%n j avant %1</numerusform>
            <numerusform>%n j avant %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Série de %n j</numerusform>
            <numerusform>Série de %n j</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Gardez votre série en vie</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Séance tardive au calme</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Travail de nuit</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Week-end tranquille</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Focus serein du week-end</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Nouvelle semaine</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>Bon lundi</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Bon après-midi</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Bonsoir</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Sin conexión: usando la copia guardada</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Introduce un nombre válido.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Sesión guardada en tu cuenta</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Activo ahora</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>hace 2 horas</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Se ha cerrado tu sesión. Lo que no había llegado a tu cuenta se conserva en este ordenador y se enviará cuando vuelvas a iniciar sesión.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>No se pudo conectar con Kavori en este momento. Tus cambios están guardados localmente.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Actividad con sesión iniciada hoy</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Usuarios activos hoy</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Sesiones hoy</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Rondas de enfoque completadas</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Comentarios abiertos</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Bandeja de entrada vacía</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>Pendiente de revisión</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Errores abiertos</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>No hay errores sin resolver</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n activo</numerusform>
            <numerusform>%n activos</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrado</numerusform>
            <numerusform>%n mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>La comprobación de estado de administración detectó un problema.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>Las comprobaciones de API, sincronización y almacenamiento son correctas.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>No se pudieron leer las comprobaciones de estado.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Todos los sistemas funcionan</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Lluvia suave</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Zumbido cálido</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Viento suave</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Cronología del día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Cronología del día</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 min programados · %2 h %3 min libres (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Vence %1 %2 (sin programar)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tarea</numerusform>
            <numerusform>%n tareas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Solicitud de Kavori no válida.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>No se pudo conectar con Kavori.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>No se pudo leer el inicio de sesión guardado: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>El servicio de Kavori envió una respuesta demasiado grande.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>El servicio de Kavori tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>El servicio de Kavori de este ordenador pertenece a otra cuenta (%1) y solo atiende a esa cuenta.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>El servicio de Kavori envió una respuesta que no se pudo descodificar.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Revisa tus datos de inicio de sesión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Introduce el código de tu app de autenticación.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>Ese código de autenticación no coincide. Prueba con el código actual.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Verifica tu correo antes de iniciar sesión.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Demasiados intentos. Espera un poco antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>Ese código de correo no es válido o ha caducado. Solicita uno nuevo.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>No se pudo guardar el inicio de sesión: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Introduce un nombre válido.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Dispositivo con sesión iniciada</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Elige un dispositivo para quitarlo.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>No se pudieron exportar los datos de tu cuenta en este momento.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Temporizador de descanso</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Temporizador de enfoque en pausa</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Temporizador de enfoque en marcha</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>Quedan %1 min · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Escribiendo en un cuaderno</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>No se recibió ninguna respuesta de estudio.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>No se pudo iniciar la sesión con Discord.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>No se pudo verificar el inicio de sesión con Discord. Vuelve a empezar.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>El inicio de sesión con Discord no terminó. Vuelve a empezar.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Termina de iniciar sesión con Discord en tu navegador y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Guardado por %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Versión guardada</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Ese no es un enlace para compartir de Kavori.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori no indicó qué cuaderno se compartió.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>permiso denegado o sin espacio</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>No se pudo leer</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>No se pudo escribir</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>No se pudo leer una tarea. Tu copia guardada está a salvo.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>No se pudo leer una sesión de enfoque. Tu copia guardada está a salvo.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>En pausa · haz clic para reanudar</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Haz clic o pulsa Espacio para empezar</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Descanso · levántate y mira a lo lejos</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 de %2 min hoy</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Clic para pausar · Esc para cerrar</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Clic para reanudar · Esc para cerrar</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Clic para empezar · Esc para cerrar</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>Este archivo es demasiado grande. Elige un archivo de menos de %1 MB.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>Elige un archivo PDF, Markdown (.md) o de texto sin formato (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>No se pudo leer este archivo. Puede que esté vacío, dañado o protegido con contraseña.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>No se pudo abrir tu biblioteca local de documentos. Los archivos existentes no se han modificado.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>Nota nocturna</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Tómate un minuto para cerrar el día y dejar una nota para mañana.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · En marcha</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · En pausa</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Listo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Empezar descanso</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Sugerencia: %1 min · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n minuto en %1</numerusform>
            <numerusform>%n minutos en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori ya está abierto y no pudo recibir este enlace.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori ya está abierto para este espacio de trabajo, pero no responde. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Ese enlace es demasiado largo para que Kavori lo abra.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Cuenco tibetano</translation>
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
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Subida suave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloque de madera</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Pájaros al amanecer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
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
        <translation>Empezar enfoque</translation>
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
        <translation>No se pudo crear el PDF.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>No se pudo crear el PDF, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>No se pudo guardar el PDF en «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>«%1» aún no se puede exportar: sus páginas todavía están en camino.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (mi copia)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Tus cambios se conservaron en «%1».</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>ESTA SEMANA</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>SESIÓN DE ENFOQUE</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HOY</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Autentícate con la contraseña de tu ordenador para continuar.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Contraseña de tu ordenador</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>La autenticación con contraseña no está disponible en este ordenador.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>La autenticación no se completó. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Desbloquea Kavori con la contraseña de tu ordenador para controlar el temporizador.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Bloqueo con contraseña del ordenador</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Pedir la contraseña del ordenador al abrir Kavori</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Desbloquea el llavero de tu ordenador para acceder a tu cuenta de Kavori.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Instala Kavori con scripts/install.sh para que se actualice automáticamente.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>No se encontró el archivo de audio en este ordenador.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Se cerrarán todas las sesiones activas, incluida la de este ordenador.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Borrar la sesión guardada en este ordenador</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Esta tarea cambió en otro dispositivo mientras la editabas en este ordenador. Elige qué versión conservar.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Pantalla de mesa (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Espacio para empezar o pausar · %1 pantalla de mesa</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Ten una cuenta atrás tranquila en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Empieza una ronda de 15, 25 o 50 minutos desde Hoy, Enfoque o el panel de la bandeja. Pulsa %1 para la pantalla de mesa o %2 para empezar o pausar desde cualquier lugar.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>Racha de %n día</numerusform>
            <numerusform>Racha de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>protector</numerusform>
            <numerusform>protectores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Se usará tu único protector de racha disponible (%n) para proteger tu racha actual de %1 días.</numerusform>
            <numerusform>Se usará 1 de tus %n protectores de racha disponibles para proteger tu racha actual de %1 días.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Protector de racha aplicado. Tu racha está protegida.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>No se pudo aplicar el protector de racha en este momento.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ronda de enfoque</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1&#xa0;% del objetivo semanal · %2 de enfoque</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1 min respecto a la semana anterior</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1 min respecto a la semana anterior</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Igual que la semana pasada</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 min de enfoque · %2&#xa0;% del objetivo diario de %3 min</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>No hay sesiones de enfoque registradas este día.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Minutos de enfoque de este día sincronizados desde tu cuenta.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Minutos de enfoque de rondas detenidas antes de tiempo este día.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Enfoque total</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Días activos</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>de %n día</numerusform>
            <numerusform>de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Mejor día</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Aún no hay sesiones</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Protectores de racha</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n protector disponible</numerusform>
            <numerusform>%n protectores disponibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Objetivo diario: %1 min</translation>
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
        <translation>Actualizado a las %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Este sistema no puede escribir audio AAC en archivos MPEG-4.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usar protector</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Aplicando protector de racha</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Tarea completada</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>No se pudo guardar tu inicio de sesión de forma segura.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>No se pudo quitar el inicio de sesión guardado.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Conexión en directo activa · última actualización %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Sincronizado · última actualización %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizando con Kavori Cloud…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>50 GB Plus</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>5 GB Gratis</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Todos los sistemas funcionan</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Servicio parcialmente degradado</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Interrupción del servicio</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>Comprueba %1 automáticamente en segundo plano</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>Tienes la última versión (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>Descargando v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 está descargada y lista para instalar</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Enfoque y sonido</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Sincronización y datos</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>App de escritorio</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Cuaderno compartido</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>Colaborador</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 y %2 aún no han llegado a tu cuenta.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n cuaderno</numerusform>
            <numerusform>%n cuadernos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n cuaderno aún no ha llegado a tu cuenta.</numerusform>
            <numerusform>%n cuadernos aún no han llegado a tu cuenta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n cambio aún no ha llegado a tu cuenta.</numerusform>
            <numerusform>%n cambios aún no han llegado a tu cuenta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Si cierras sesión ahora, se eliminarán de este ordenador. Mantén la sesión iniciada para que lleguen antes a tu cuenta.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Cerrar sesión de todos modos</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Iniciar sesión en otra cuenta</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Pertenecen a la cuenta en la que tenías la sesión iniciada antes, e iniciar sesión en otra cuenta los elimina de este ordenador. Vuelve a iniciar sesión en esa cuenta para enviarlos.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Iniciar sesión de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Racha de %n d</numerusform>
            <numerusform>Racha de %n d</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>En %n d</numerusform>
            <numerusform>En %n d</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Examen hoy</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Examen en %n d</numerusform>
            <numerusform>Examen en %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>Mejor: %1 · %2 min</translation>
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
        <translation>A continuación</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Cuenta atrás de exámenes</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Nota para mí</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Cuaderno reciente</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Vaciado mental</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Revisión semanal</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 no pudo iniciarse, así que se mantuvo la v%2.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Faltan los archivos de la actualización. Vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>No se pudo iniciar el actualizador.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>No se pudo preparar la actualización: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones. Revisa tu conexión.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>El servidor de actualizaciones devolvió HTTP %1.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>El servidor de actualizaciones devolvió una respuesta inesperada.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>No se pudo leer el manifiesto de la actualización.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>El número de versión de la actualización no es válido.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>A la actualización le falta una suma de comprobación SHA-256 válida.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>La URL de descarga de la actualización debe usar HTTPS.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>La actualización descargada no superó la verificación SHA-256.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>No se pudo abrir el archivo comprimido de la actualización descargada.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>No se encontró Kavori en el archivo comprimido de la actualización.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>No se pudo descomprimir la actualización descargada.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Tiempo de enfoque</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tareas hechas</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Días activos</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>Mejor: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>No tienes tareas vencidas.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n tarea está vencida.</numerusform>
            <numerusform>%n tareas están vencidas.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · Vence </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivos con sesión iniciada</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Sincronizado con Kavori Cloud (conexión en directo activa, última actualización %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Sincronizado con Kavori Cloud (última actualización %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizando con Kavori Cloud…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Ver todos los planes</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Cuenta de Kavori</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Sincronizado desde tu cuenta de Kavori</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar correo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Tareas ilimitadas, temporizador y 3 cuadernos</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Cuadernos ilimitados, sincronización de calendario y extras</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Dónde tienes la sesión iniciada</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Cerrar sesión en todos los dispositivos</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Cargando dispositivos con sesión iniciada…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>No se recibió ninguna sesión de dispositivo activa.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revocar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Borrar la sesión guardada en este ordenador</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Elige una tarea</translation>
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
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Cargando telemetría de administración…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Usuarios recientes</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n mostrado</numerusform>
            <numerusform>%n mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>No se recibió actividad reciente de usuarios.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Actividad en directo</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Temporizadores de enfoque activos y personas escribiendo en cuadernos: sin títulos privados ni contenido de notas.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>No hay temporizadores activos ni nadie escribiendo en cuadernos ahora mismo.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Todos los sistemas funcionan</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>No se recibieron comprobaciones de servicios individuales.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidencias activas</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Sonido ambiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori está bloqueado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Desbloqueando…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Desbloquear Kavori</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>Lo que ya ha llegado a tu cuenta se queda allí. Los hábitos, los exámenes y los ajustes se quedan en este ordenador.</translation>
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
        <translation>Salir de Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navegar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Buscar en todo</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Pantalla de mesa</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Empezar enfoque</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Descargando actualización…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Pausar enfoque</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Reiniciar para actualizar (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Terminar sesión</translation>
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
        <translation>Océano</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Seguir automáticamente al escritorio o mantener Claro cálido / Oscuro</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Se usa en el anillo del temporizador, los botones y los elementos activos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Elige el idioma de las guías de ayuda y las etiquetas</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizar Hoy</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Reordena, oculta o añade tarjetas en tu columna de Hoy.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Visibles</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Ocultar tarjeta</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Añadir tarjetas</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Vaciado mental</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Aparca una idea para más tarde…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Aparcar</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n aparcada</numerusform>
            <numerusform>%n aparcadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Mover a las tareas de hoy</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Vaciado mental</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Escribe todo lo que tienes en mente (una idea por línea) y luego clasifícalo en Hoy o Más tarde.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Preparar para clasificar</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Ideas por clasificar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Iniciar sesión con %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Esperando a %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Termina de iniciar sesión en tu navegador. Kavori continuará por sí solo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>No se pudo abrir el inicio de sesión con %1. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Modo calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tareas sin programar</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>No tienes nada programado este día.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Tareas del día</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Próximas %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>No hay tareas programadas después de hoy.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Enfoque en %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Busca tareas o cuadernos, o salta a una vista…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cuadernos</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Terminar sesión</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>Enviarme un código por correo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>Confirma que eres tú</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Código de tu app de autenticación</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Código del correo que acabamos de enviar</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>No se envió ningún código nuevo: el código del correo que enviamos antes sigue siendo válido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Enviar otro código</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Cuenta atrás de exámenes</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>No hay exámenes programados.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Minutos por día</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Cerrar detalles del día</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>Quitar de la cronología</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Cronología del día</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Programar aquí</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar mi cuenta</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>¿Eliminar tu cuenta de Kavori?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Escribe «delete my account» para confirmar</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminando…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Temporizador de la pantalla de mesa</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Temporizador de la pantalla de mesa %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Siguiente · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Salir de la pantalla de mesa (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori para Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Versión de descarga directa</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Abrir la ayuda…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Ayuda y guías</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Consejos sobre enfoque, sincronización, notas y atajos</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Buscar en todo</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Empezar o pausar el enfoque</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Pantalla de mesa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Cambiar de vista</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>No se pudo copiar este archivo en tu biblioteca de documentos: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>Volver a la biblioteca (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>Buscar en el PDF…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Documentos en la nube</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Importa archivos PDF, Markdown (.md) o de texto sin formato (.txt) para leerlos dentro de Kavori, o consulta los PDF sincronizados desde tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importar archivo…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Añadir examen</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Guardar examen</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Título del examen</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>p. ej., Parcial de Química Orgánica</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asignatura</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>p. ej., Química</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Fecha del examen</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Volver al cuaderno</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Nueva tarjeta</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Tarjetas</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Nueva tarjeta</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Pregunta (anverso)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Respuesta (reverso)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Guardar tarjeta</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Mostrar respuesta</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Aún no hay tarjetas en este cuaderno.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>Añade tu primera tarjeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Tarjeta %1 de %2 · Intervalo %n d</numerusform>
            <numerusform>Tarjeta %1 de %2 · Intervalo %n d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Enfoque por asignatura</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Aún no hay desglose por asignatura.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Etiqueta tus tareas con una asignatura o proyecto y completa una ronda de enfoque para ver el tiempo por asignatura.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Temporizador de enfoque %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Arrastra para ajustar</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Puntuación de enfoque: %1 de 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Puntuación de enfoque</translation>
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
        <translation>Temporizador y objetivos</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Duración del enfoque</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Duración Pomodoro predeterminada</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Duración del descanso</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Descanso corto entre rondas de enfoque</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Objetivo semanal de enfoque</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>Objetivo en minutos para tu gráfico de 7 días</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Control de distracciones</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Silenciar avisos de Kavori durante el enfoque</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Silencia los sonidos de fin de ronda, las notificaciones de escritorio y los avisos de actualización mientras hay una ronda de enfoque en marcha.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Sonido de fin de ronda</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Suena al terminar una ronda de enfoque o un descanso</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Terminar sesión</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Ideas aparcadas</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Pantalla de mesa</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Empezar enfoque</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Eliminar hábito</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>Añade hábitos diarios en Tareas → Hábitos para marcarlos aquí.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Hábitos diarios</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Añadir un hábito diario…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>Empezar %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>La última semana</numerusform>
            <numerusform>Últimas %n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Ayuda de Kavori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Buscar temas de ayuda…</translation>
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
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no hecha</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marcar como hecha</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Cerrar barra de audio</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Grabando la clase…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Audio de la clase</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Grabar clase</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Volver a grabar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>El acceso al micrófono está desactivado en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>Se necesita permiso para el micrófono para grabar clases.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Error de grabación: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>La grabación terminó de forma inesperada.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>No se pudo iniciar la grabación con el micrófono.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Error de reproducción: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>No se pudo reproducir el audio de la clase.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Ronda de enfoque en curso</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Hay una ronda de enfoque activa. Si reinicias Kavori para instalar la actualización, se detendrá el temporizador actual.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Seguir enfocado</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Anillos de enfoque diarios</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Selecciona un día para ver sus minutos de enfoque y sesiones.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Resumen mensual</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Anillos de enfoque diarios</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nivel superior</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Nueva subcarpeta</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>Dentro de «%1»</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Nuevo cuaderno</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Título del cuaderno</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Plantilla de página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Nota para mí</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Anota un recordatorio o una intención para hoy…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Escribe una nota para colocarla en esta página…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Mover página antes</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Mover página después</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Opciones de página (reordenar o eliminar)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Restablecer zoom (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Añadir tabla</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Añadir página viva</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Resumen de hoy</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Resumen de la semana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de enfoque</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Grabar audio de la clase</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Vista dividida</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Ayuda de estudio y Mates a LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Compartir cuaderno</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Presentar página</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Este cuaderno se ha compartido contigo para leerlo. Los cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>Las páginas aún están en camino…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>La exportación, la presentación y la ayuda de estudio se abrirán cuando hayan llegado.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Ningún cuaderno coincide.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Subcarpeta</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Todos los cuadernos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Nueva subcarpeta…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Eliminar carpeta (conservar cuadernos)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Abriendo cuaderno…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Volver a la biblioteca</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Documentos (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Buscar cuadernos</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Buscar documentos</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Buscar compartidos</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>Aún no has importado documentos.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>Ningún documento coincide con «%1».</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Aún no hay cuadernos compartidos.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>Ningún cuaderno compartido coincide con «%1».</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Páginas en camino…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Notificaciones de enfoque</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificaciones</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Envía una notificación de prueba; los ajustes de tu escritorio deciden qué avisos se muestran.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Permitir avisos al terminar una ronda de enfoque o un descanso</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Tu escritorio mostró la notificación de prueba.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Tu escritorio no mostró la notificación de prueba. Comprueba que las notificaciones de Kavori estén activadas en los ajustes de tu escritorio.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificaciones de escritorio</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Recordatorio de nota nocturna</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Recordatorio diario para cerrar el día y dejar una nota breve para mañana</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Hora del recordatorio</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Programado cada día entre las 17:00 y las 23:00</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Bandeja de entrada de la cuenta</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Cargando notificaciones…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Estás al día: no hay notificaciones de la cuenta ahora mismo.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>No se pudo cambiar el recordatorio, así que se mantiene el anterior. Comprueba que el disco tenga espacio libre y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>Activar el bloqueo de la app</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Escribe la contraseña de tu ordenador. Kavori la comprueba ahora para que el bloqueo pueda abrirse más tarde.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Audio de la clase adjunto</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Cargando versiones guardadas…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Aún no hay versiones guardadas</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Las instantáneas aparecen aquí automáticamente a medida que este cuaderno se sincroniza con Kavori Cloud.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>No se pudo cargar el historial de versiones (</translation>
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
        <translation>Ir</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Ir a la página</translation>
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
        <translation>de un objetivo de %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Eliminar tabla</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>Editar texto…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>Eliminar cuadro de texto</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Ideas aparcadas</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Anota aquí una distracción para no salir de la ronda.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Aparca una idea…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Aparcar</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Crear tarea</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Salir de la presentación (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>¿Usar un protector de racha?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usar protector</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Cuaderno reciente</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Crea un cuaderno en Notas para retomarlo desde aquí.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>Sesiones recientes</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Aún no has completado ninguna ronda.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Termina una ronda de enfoque y aparecerá aquí junto con tu racha.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n en total</numerusform>
            <numerusform>%n en total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Ronda completada.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Nota opcional sobre esta ronda…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Guardar y descansar</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Guardar y terminar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori no pudo guardar tus cambios: %1. Siguen abiertos aquí; se volverá a intentar con el próximo cambio.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Desfase de inicio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Elige una tarea sin programar</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tareas sin programar</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Programar bloque de enfoque</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Todas las tareas abiertas ya están programadas. Añade una tarea rápida abajo.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>O crea y programa una tarea nueva…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>Bloqueo de la app</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>Inicio de sesión en dos pasos (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>Empezar configuración</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>App de autenticación</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Protege tu cuenta de Kavori con un código de 6 dígitos de una app de autenticación</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Añade esta clave a tu app de autenticación e introduce el código de 6 dígitos para terminar.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Clave secreta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>URI de otpauth</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>Copiar URI</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>Verificar y activar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Regenerar códigos</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Códigos de respaldo</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Genera códigos de recuperación de un solo uso por si pierdes el acceso a tu app de autenticación</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Confirmar y generar</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Desactivar…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>Desactivar el inicio de sesión en dos pasos</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>Introduce un código de autenticación actual de 6 dígitos para desactivar TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Desactivando…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>Desactivar TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Códigos de respaldo (guárdalos en un lugar seguro)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Todo copiado</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>IA y privacidad</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>Permitir ayuda de IA</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Permite enviar el texto de una tarea o nota a Kavori AI solo cuando haces clic en Sugerir pasos o Ayuda de estudio</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Eliminar cuenta…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Elimina para siempre tu cuenta de Kavori, tus tareas, tu historial de enfoque y tus cuadernos</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Cerrar Ajustes (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Cerrar Ajustes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Buscar en Ajustes</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Las notificaciones de Kavori están activadas</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Avisos como este aparecen cuando termina una ronda de enfoque o un descanso.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>¿Cerrar sesión en todos los dispositivos?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Se cerrarán todas las sesiones activas, incluida la de este ordenador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Cerrar todas</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Ronda de enfoque en curso</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Hay una ronda de enfoque activa. Si reinicias Kavori para instalar la actualización, se detendrá el temporizador actual.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Seguir enfocado</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>Activar el bloqueo de la app</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Confirma que eres tú para continuar.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>No se pudo actualizar el nombre.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>No se pudo revocar el dispositivo.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>No se pudieron actualizar los dispositivos.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>No se pudo cargar el uso del almacenamiento: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>No se pudo comprobar el estado del inicio de sesión en dos pasos: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>No se pudo iniciar la configuración de TOTP: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>El inicio de sesión en dos pasos ya está activado.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Error de verificación: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>No se recibió ningún código de respaldo.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>Se generó %n código de respaldo nuevo.</numerusform>
            <numerusform>Se generaron %n códigos de respaldo nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>No se pudieron regenerar los códigos de respaldo: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>Inicio de sesión en dos pasos desactivado.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>No se pudo desactivar el inicio de sesión en dos pasos: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>No se pudo eliminar la cuenta: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>No se pudo cargar el estado del sistema: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>El bloqueo sigue desactivado: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>Cuaderno compartido</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Ese no es un enlace para compartir de Kavori.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Inicia sesión en Kavori y vuelve a abrir el enlace para añadir el cuaderno a tu estante Compartidos.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Desbloquea Kavori y vuelve a abrir el enlace.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>No se pudo abrir el cuaderno compartido (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>«%1» es tu propio cuaderno: está en tu estante Cuadernos.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>¿Añadir «%1» de %2 a tu estante Compartidos?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Compartir cuaderno</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Creando enlace para compartir…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Cualquiera con este enlace puede ver este cuaderno en Kavori.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>No se pudo crear el enlace para compartir (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>Solo el propietario de este cuaderno puede compartirlo.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Cargando cuadernos compartidos…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>No se pudieron cargar los cuadernos compartidos</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Los cuadernos compartidos con tu cuenta de Kavori aparecen aquí.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Se muestran los cuadernos compartidos guardados en este ordenador. Puede que la lista no esté al día.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Cuadernos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartidos</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Nuevo cuaderno</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importar archivo…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cuadernos</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Código de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Introduce tu correo electrónico para continuar.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>Introduce el código de 6 dígitos de tu correo.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>Se envió un código nuevo a %1.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>No se envió ningún código nuevo: el código que se envió antes a %1 sigue siendo válido.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Introduce tu nombre para continuar.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>Enviamos un código de inicio de sesión a %1.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>Introduce tu código de autenticación de 6 dígitos.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Inicia la sesión con Discord desde Kavori para terminar la conexión.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>Código de autenticación o de respaldo</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Enviando código…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continuar con Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>¿Usas Google en la web o en Android? Introduce ese correo arriba para recibir un código de 6 dígitos.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Usar contraseña</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Usar código por correo</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Creando cuenta…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Completar inicio con Discord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Te damos la bienvenida a Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Revisa tu correo</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Crea tu cuenta</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Vincula tu cuenta</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>Inicio de sesión en dos pasos</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Inicia sesión con tu correo o con Discord para sincronizar enfoque, tareas y cuadernos.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>Enviamos un código de 6 dígitos a </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Iniciando sesión como </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>No necesitas contraseña. Te enviaremos un código de inicio de sesión.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Encontramos una cuenta existente para </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Confirma para vincular Discord.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Introduce tu código de autenticación para terminar de iniciar sesión con Discord.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Vincular Discord e iniciar sesión</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>Reenviar en %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivos con sesión iniciada</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Gestiona los ordenadores, teléfonos y navegadores conectados a tu cuenta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Cerrar sesión en todos los dispositivos</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>No se pudo quitar ese dispositivo.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>¿Cerrar sesión en todos los dispositivos?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Cerrar sesión en todas partes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>No se pudo cerrar la sesión en tus dispositivos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Cargando dispositivos…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>No se recibió ninguna sesión de dispositivo activa.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Empezar enfoque</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Cerrar vista dividida</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Comprobando los servicios de Kavori Cloud…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>No se recibieron detalles de los servicios.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidencias activas</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>No hay incidencias activas ahora mismo.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Almacenamiento en la nube</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Calculando el almacenamiento en la nube…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>Tu cuenta de administración tiene almacenamiento ilimitado en Kavori Cloud.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>Tu cuenta tiene activo el almacenamiento ilimitado en Kavori Cloud.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Desglose</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cuadernos</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Páginas, trazos de tinta y contenido multimedia insertado</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>Archivos y adjuntos</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>PDF importados y documentos de estudio</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>Cuadernos más grandes</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Aún no hay cuadernos guardados en Kavori Cloud.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Ayuda de estudio</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Mates a LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Herramientas de estudio</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>Activar herramientas de estudio con IA opcionales</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>Ayuda de estudio y Mates a LaTeX están desactivadas por defecto. Actívalas para hacer preguntas sobre la página actual o convertir expresiones matemáticas en LaTeX limpio.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Permitir Ayuda de estudio y Mates a LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Resumir página</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Ponme a prueba</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Términos clave</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Haz una pregunta sobre esta página…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Añadir a la página</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Reconoce las matemáticas manuscritas de la página actual y las convierte en LaTeX limpio.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>p. ej., integral de 0 a pi de sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copiar LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Error de la ayuda de estudio: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>No se pudo renderizar la tinta de la página actual.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>No se pudo preparar la imagen de la expresión.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>Error al convertir a LaTeX: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Convirtiendo tinta…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Convertir la tinta de la página a LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>O escribe una expresión abajo para convertirla a LaTeX.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>Escribe matemáticas a mano en una página o teclea una expresión abajo para convertirla a LaTeX.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX copiado</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n abierta</numerusform>
            <numerusform>%n abiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>Añadir examen de %1</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Eliminar examen</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Todo al día.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Etiqueta una tarea con #Asignatura para ver aquí tus asignaturas activas.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n abierta</numerusform>
            <numerusform>%n abiertas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Asignaturas y exámenes</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Añadir examen…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>Aquí aparecen las tareas con una #Asignatura y los próximos exámenes.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Conflicto de sincronización en una tarea</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n tarea tiene un conflicto de sincronización</numerusform>
            <numerusform>%n tareas tienen conflictos de sincronización</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Conservar la otra</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Conservar la mía</translation>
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
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>Cola de escritura sin conexión</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Cambios locales pendientes de sincronizar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exportar JSON…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>Exportar datos de la cuenta</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Descarga tareas, historial de enfoque, hábitos, exámenes y cuadernos en JSON</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Importar tareas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Pega una tarea por línea. Admite «tomorrow», «30m», «#Asignatura» y «!high».</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>Tareas para importar</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>Elegir archivo CSV…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Admite exportaciones de Todoist o archivos CSV genéricos</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Vista previa de la importación</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>Elegir archivo CSV</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicada</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>Pegar lista</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n nueva</numerusform>
            <numerusform>%n nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n duplicada omitida</numerusform>
            <numerusform>%n duplicadas omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>Importar %n tarea</numerusform>
            <numerusform>Importar %n tareas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>No se pudo descodificar ese CSV como texto.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Detalles de la tarea</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Cerrar inspector</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Título de la tarea</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>Sugerir pasos con IA</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>¿Activar la ayuda de IA?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI puede dividir esta tarea en pasos pequeños. Solo se envía el título de esta tarea cuando lo pides.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>Activar ayuda de IA</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Añadir un paso…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Asignatura / proyecto</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>La próxima semana</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>En 30 min</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>En 1 h</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Mañana a las 9:00</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>No se pudo cambiar el recordatorio, así que se mantiene el anterior. Comprueba que el disco tenga espacio libre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Página del cuaderno</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>Desvincular página</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>Abrir página vinculada</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>Crea un cuaderno en Notas para vincular aquí una página.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Estimación más corta</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Estimación más larga</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Empezar enfoque</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Estimación: %1 min</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sin fecha de vencimiento</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Cambiar página vinculada…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Vincular a una página del cuaderno…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Eliminar paso</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>No hay pasos sugeridos por ahora.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Recordatorio de tarea</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
Con retraso: vencía %2, mientras Kavori estaba cerrado.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>Nueva tarea, prueba %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>No hay nada aquí por ahora.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>¿Eliminar la tarea?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Importar tareas</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Añadir examen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hechas</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Vaciado mental</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>hace %n d</numerusform>
            <numerusform>hace %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n d</numerusform>
            <numerusform>%n d</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sin recordatorio</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Mañana, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Cuaderno vinculado</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Eliminar cuadro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Editar cuadro de texto</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Insertar viñeta</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Insertar elemento numerado</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return inicia una línea nueva · %1 guarda · %2 cancela</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Filtrar en el documento…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>Ningún párrafo coincide con «%1».</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>Ningún texto coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizar Hoy</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min hoy</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 hechas</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Añade una tarea para hoy… (prueba: tomorrow 30m #Asignatura)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>Queda %n</numerusform>
            <numerusform>Quedan %n</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>Todo hecho por hoy.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>Tu día está libre.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Has terminado la única tarea de tu lista de Hoy (%n).</numerusform>
            <numerusform>Has terminado las %n tareas de tu lista de Hoy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Añade una tarea arriba o empieza una ronda de enfoque tranquila.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Abrir Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori está bloqueado</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Iniciar sesión en Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Abre Kavori e inicia sesión para empezar una ronda de enfoque.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Terminar sesión</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Abrir Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min hoy</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Ninguna tarea seleccionada</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Empezar enfoque · %1 min</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Mesa despejada</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Empieza una ronda de enfoque libre cuando quieras.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>Empezar %1 min de enfoque</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>No se pudo actualizar Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 está listo para instalarse</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Reinicia Kavori para terminar de instalar la actualización.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori está actualizado</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Estás usando Kavori v%1, la última versión disponible.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>Hay una ronda de enfoque en marcha</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>¿Reiniciar Kavori ahora para instalar la v%1?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>Actualizado · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Actualizando a v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Reinicia Kavori para instalar la v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Termina primero el inicio de sesión en curso.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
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
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>Haz clic en la barra de un día para ver sus sesiones.</translation>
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
        <translation>Revisión semanal</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Revisión semanal</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>Tus últimos 7 días de enfoque y trabajo terminado.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Limpieza de vencidas</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Mover vencidas a Hoy</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Tareas vencidas</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>no se pudo apartar el archivo dañado del espacio de trabajo</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Cuaderno sin título</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Página 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>Encabezado %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Resumen de hoy</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Resumen de la semana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de enfoque</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Prioridad alta para hoy</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Siguiente tarea abierta de tu lista de Hoy</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Ronda de enfoque estándar de 25 minutos</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Descanso terminado</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ronda de enfoque</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Ronda completada: %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Guardado localmente; sincronizando con la cuenta</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Objetivo diario alcanzado</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Buen día hasta ahora</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 es hoy</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%n d para %1</numerusform>
            <numerusform>%n d para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Racha de %n d</numerusform>
            <numerusform>Racha de %n d</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Mantén viva la racha</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Sesión tranquila a deshoras</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Quemando las pestañas</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Fin de semana tranquilo</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Enfoque sereno de fin de semana</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Semana nueva</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>Feliz lunes</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buenas noches</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

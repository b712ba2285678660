<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Offline — usando a cópia salva</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Digite um nome válido.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Sessão salva na sua conta</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Ativo agora</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>há 2 horas</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Você foi desconectado. O que não tinha chegado à sua conta fica guardado neste computador e será enviado quando você entrar novamente.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>Não foi possível conectar ao Kavori agora. Suas alterações estão salvas localmente.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Atividade com login hoje</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Usuários ativos hoje</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Sessões de hoje</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Ciclos de foco concluídos</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Feedback em aberto</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Caixa de entrada vazia</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>Aguardando revisão</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Erros em aberto</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>Nenhum erro pendente</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n ativo</numerusform>
            <numerusform>%n ativos</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n exibido</numerusform>
            <numerusform>%n exibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>A verificação de integridade do admin encontrou um problema.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>Verificações de API, sincronização e armazenamento aprovadas.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>Não foi possível ler as verificações de integridade.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Todos os sistemas operacionais</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Saudável</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Chuva suave</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Zumbido quente</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Vento calmo</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Linha do tempo do dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Linha do tempo do dia</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1min agendados · %2h %3min livres (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Vence %1 %2 (não agendada)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n tarefa</numerusform>
            <numerusform>%n tarefas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Solicitação inválida ao Kavori.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Não foi possível conectar ao Kavori.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>Não foi possível ler o login salvo: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>O serviço Kavori enviou uma resposta grande demais.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>O serviço Kavori demorou demais para responder.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>O serviço do Kavori neste computador pertence a outra conta (%1) e atende somente essa conta.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>O serviço Kavori enviou uma resposta que não pôde ser decodificada.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Confira seus dados de login e tente novamente.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Digite o código do seu app autenticador.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>O código do autenticador não confere. Tente o código atual.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Confirme seu e-mail antes de entrar.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Muitas tentativas. Aguarde antes de tentar novamente.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>O código enviado por e-mail é inválido ou expirou. Solicite um novo código.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>Não foi possível salvar o login: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Digite um nome válido.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Escolha um dispositivo para remover.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>Não foi possível exportar os dados da sua conta agora.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Timer da pausa</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Timer de foco pausado</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Timer de foco em andamento</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1min restantes · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Escrevendo no caderno</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>Nenhuma resposta de estudo recebida.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Não foi possível iniciar o login com Discord.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Não foi possível verificar o login com Discord. Comece de novo.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>O login com Discord não foi concluído. Comece de novo.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Conclua o login com Discord no navegador e tente novamente.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Salvo por %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Versão salva</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Este não é um link de compartilhamento do Kavori.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>O Kavori não informou qual caderno foi compartilhado.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>Não foi possível iniciar o login. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>permissão negada ou sem espaço</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>Não foi possível ler</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>Não foi possível gravar</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>Não foi possível ler uma tarefa. Sua cópia salva está segura.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>Não foi possível ler uma sessão de foco. Sua cópia salva está segura.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>Pausado · clique para retomar</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Clique ou pressione Espaço para iniciar</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Pausa · levante-se, olhe para longe</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 de %2 min hoje</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Clique para pausar · Esc para fechar</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Clique para retomar · Esc para fechar</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Clique para iniciar · Esc para fechar</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>Este arquivo é grande demais. Escolha um arquivo menor que %1 MB.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>Escolha um arquivo PDF, Markdown (.md) ou de texto simples (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>Não foi possível ler este arquivo. Ele pode estar vazio, corrompido ou protegido por senha.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>Não foi possível abrir sua biblioteca local de documentos. Os arquivos existentes não foram alterados.</translation>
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
        <translation>Nenhum resultado</translation>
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
        <translation>Nota da noite</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Reserve um minuto para encerrar o dia e deixar uma nota para amanhã.</translation>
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
        <translation>Foco</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · Em andamento</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · Pausado</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Pronto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Iniciar pausa</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Sugerido: %1 min · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%n minuto em %1</numerusform>
            <numerusform>%n minutos em %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>O Kavori já está aberto e não conseguiu receber este link.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>O Kavori já está aberto para este espaço de trabalho, mas não está respondendo. Feche-o e tente de novo.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Esse link é longo demais para o Kavori abrir.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Carrilhão</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Tigela tibetana</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harpa</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Caixinha de música</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Subida suave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloco de madeira</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Pássaros da manhã</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1h %2min</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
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
        <translation>Não foi possível criar o PDF.</translation>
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
        <translation>Não foi possível criar o PDF, então nada foi salvo.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>Não foi possível salvar o PDF em “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>“%1” ainda não pode ser exportado: as páginas ainda estão a caminho.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (minha cópia)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Suas alterações foram mantidas em “%1”.</translation>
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
        <translation>SESSÃO DE FOCO</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HOJE</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Autentique-se com a senha do computador para continuar.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Senha do computador</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>A autenticação por senha não está disponível neste computador.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>A autenticação falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Desbloqueie o Kavori com a senha do computador para controlar o timer.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Bloqueio com senha do computador</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Exigir a senha do computador ao abrir o Kavori</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Desbloqueie o chaveiro do computador para acessar sua conta Kavori.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Instale o Kavori com scripts/install.sh para atualizá-lo automaticamente.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>Arquivo de áudio não encontrado neste computador.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Isso encerra todas as sessões ativas, inclusive a deste computador.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Apagar a sessão salva neste computador</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Esta tarefa foi alterada em outro dispositivo enquanto você a editava neste computador. Escolha qual versão manter.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Tela de mesa (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Espaço para iniciar ou pausar · %1 tela de mesa</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Mantenha uma contagem regressiva discreta na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Inicie um ciclo de 15, 25 ou 50 minutos em Hoje, Foco ou no painel da bandeja. Pressione %1 para a tela de mesa ou %2 para iniciar/pausar de qualquer lugar.</translation>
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
        <translation>Semana passada</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>Há %n semana</numerusform>
            <numerusform>Há %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>Sequência de %n dia</numerusform>
            <numerusform>Sequência de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>congelamento</numerusform>
            <numerusform>congelamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Isso usa o seu único congelamento disponível (%n) para proteger sua sequência atual de %1 dias.</numerusform>
            <numerusform>Isso usa 1 dos seus %n congelamentos disponíveis para proteger sua sequência atual de %1 dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Congelamento aplicado. Sua sequência está protegida.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>Não foi possível aplicar o congelamento agora.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ciclo de foco</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1% da meta semanal · %2 de foco</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1min em relação à semana anterior</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1min em relação à semana anterior</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Igual à semana passada</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 min de foco · %2% da meta diária de %3min</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>Nenhuma sessão de foco registrada neste dia.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Minutos de foco sincronizados da sua conta para este dia.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Minutos de foco de ciclos interrompidos antes do fim neste dia.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Foco total</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Dias ativos</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>de %n dia</numerusform>
            <numerusform>de %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Melhor dia</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Nenhuma sessão ainda</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Congelamentos de sequência</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n congelamento disponível</numerusform>
            <numerusform>%n congelamentos disponíveis</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Meta diária: %1 min</translation>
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
        <translation>Atualizado às %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Este sistema não consegue gravar áudio AAC em arquivos MPEG-4.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usar congelamento</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Aplicando congelamento</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Tarefa concluída</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>Não foi possível salvar seu login com segurança.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>Não foi possível remover o login salvo.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Transmissão ao vivo conectada · última atualização %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Sincronizado · última atualização %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizando com o Kavori Cloud…</translation>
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
        <translation>Todos os sistemas operacionais</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Degradação parcial do serviço</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Interrupção do serviço</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>Verifica %1 automaticamente em segundo plano</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>Você está na versão mais recente (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>Baixando v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>A v%1 foi baixada e está pronta para instalar</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Foco e som</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Sincronização e dados</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>App para desktop</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Caderno compartilhado</translation>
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
        <translation>%1 e %2 ainda não chegaram à sua conta.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n alteração</numerusform>
            <numerusform>%n alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n caderno</numerusform>
            <numerusform>%n cadernos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n caderno ainda não chegou à sua conta.</numerusform>
            <numerusform>%n cadernos ainda não chegaram à sua conta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n alteração ainda não chegou à sua conta.</numerusform>
            <numerusform>%n alterações ainda não chegaram à sua conta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Sair agora vai removê-los deste computador. Continue conectado para que eles cheguem primeiro à sua conta.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Continuar conectado</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Entrar em outra conta</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Eles pertencem à conta em que você estava conectado antes, e entrar em outra conta os remove deste computador. Entre novamente nessa conta para enviá-los.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Entrar mesmo assim</translation>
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
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Sequência de %n dia</numerusform>
            <numerusform>Sequência de %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>Em %nd</numerusform>
            <numerusform>Em %nd</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Prova hoje</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Prova em %nd</numerusform>
            <numerusform>Prova em %nd</numerusform>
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
        <translation>Melhor: %1 · %2min</translation>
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
        <translation>A seguir</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Contagem regressiva de provas</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Nota para mim</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Caderno recente</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Matérias</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Esvaziar a mente</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Revisão semanal</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>O Kavori v%1 não pôde ser iniciado, então a v%2 foi mantida.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Os arquivos da atualização não foram encontrados. Verifique novamente.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>Não foi possível iniciar o atualizador.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>Não foi possível preparar a atualização: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>Não foi possível procurar atualizações.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>Não foi possível acessar o servidor de atualizações. Verifique sua conexão.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>O servidor de atualizações retornou HTTP %1.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>O servidor de atualizações retornou uma resposta inesperada.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>O manifesto da atualização não pôde ser lido.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>O número de versão da atualização é inválido.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>A atualização não tem um checksum SHA-256 válido.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>A URL de download da atualização deve usar HTTPS.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>A atualização baixada falhou na verificação SHA-256.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>Não foi possível abrir o arquivo compactado da atualização baixada.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>O Kavori não foi encontrado no arquivo compactado da atualização.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>Não foi possível descompactar a atualização baixada.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tarefas feitas</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Dias ativos</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>Melhor: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>Você não tem tarefas atrasadas.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n tarefa está atrasada.</numerusform>
            <numerusform>%n tarefas estão atrasadas.</numerusform>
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
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Sincronizado com o Kavori Cloud (transmissão ao vivo ativa, última atualização %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Sincronizado com o Kavori Cloud (última atualização %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Sincronizando com o Kavori Cloud…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obter ajuda</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Ver todos os planos</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Conta Kavori</translation>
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
        <translation>Foto do perfil</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Sincronizado da sua conta Kavori</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerenciar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Tarefas ilimitadas, timer e 3 cadernos</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Cadernos ilimitados, sincronização de calendário e extras</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Onde você está conectado</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Sair de todos os dispositivos</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Carregando dispositivos conectados…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>Nenhuma sessão ativa de dispositivo retornada.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revogar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Apagar a sessão salva neste computador</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Escolha uma tarefa</translation>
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
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Carregando telemetria do admin…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Usuários recentes</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n exibido</numerusform>
            <numerusform>%n exibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>Nenhuma atividade recente de usuários retornada.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Atividade ao vivo</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Timers de foco ativos e pessoas escrevendo em cadernos — sem títulos privados nem conteúdo de notas.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>Nenhum timer ativo nem pessoa escrevendo em cadernos agora.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Todos os sistemas operacionais</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>Nenhuma verificação individual de serviço retornada.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidentes ativos</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Som ambiente</translation>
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
        <translation>O Kavori está bloqueado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Desbloqueando…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Desbloquear o Kavori</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>O que chegou à sua conta fica lá. Hábitos, provas e configurações ficam neste computador.</translation>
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
        <translation>Sair do Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navegar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Pesquisar tudo</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Tela de mesa</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Baixando atualização…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Pausar foco</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Reiniciar para atualizar (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Encerrar sessão</translation>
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
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Seguir o desktop automaticamente ou manter Claro quente / Escuro</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Usada no anel do timer, nos botões e nos destaques ativos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Escolha o idioma dos guias de ajuda e dos rótulos</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizar Hoje</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Reordene, oculte ou adicione cartões na coluna Hoje.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Exibindo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Ocultar cartão</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Adicionar cartões</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Esvaziar a mente</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Guarde um pensamento para depois…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n guardado</numerusform>
            <numerusform>%n guardados</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Mover para as tarefas de Hoje</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Esvaziar a mente</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Escreva tudo o que está na sua cabeça — um pensamento por linha — e depois separe entre Hoje e Depois.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Preparar para separar</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Pensamentos para separar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Entrar com %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Aguardando %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Conclua o login no navegador. O Kavori continua sozinho.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>Não foi possível abrir o login com %1. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Modo calendário</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Agendar tarefa</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tarefas não agendadas</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>Sua agenda está livre neste dia.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Tarefas do dia</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Próximas %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>Nenhuma tarefa agendada depois de hoje.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Focar em %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Pesquise tarefas, cadernos ou vá para uma tela…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cadernos</translation>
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
        <translation>Encerrar sessão</translation>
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
        <translation>Enviar um código por e-mail</translation>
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
        <translation>Confirme que é você</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Código do seu app autenticador</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Código do e-mail que acabamos de enviar</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>Nenhum código novo foi enviado: o código do e-mail que enviamos antes continua válido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Enviar outro código</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Contagem regressiva de provas</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>Nenhuma prova agendada.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Minutos por dia</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Fechar detalhes do dia</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Agendar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>Remover da linha do tempo</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Linha do tempo do dia</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Agendar aqui</translation>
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
        <translation>Excluir minha conta</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Excluir sua conta Kavori?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Digite “delete my account” para confirmar</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Excluindo…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Timer da tela de mesa</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Timer da tela de mesa %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Próxima · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Sair da tela de mesa (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ciclo %1 de %2</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Versão de download direto</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Abrir ajuda…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Ajuda e guias</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Dicas sobre foco, sincronização, notas e atalhos</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Pesquisar tudo</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Iniciar ou pausar o foco</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Tela de mesa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Alternar visualizações</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>Não foi possível copiar este arquivo para sua biblioteca de documentos: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>não foi possível criar a pasta dele</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>Não foi possível criar a pasta “%1”.</translation>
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
        <translation>Voltar à biblioteca (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>Localizar no PDF…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Resultado anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Próximo resultado</translation>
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
        <translation>Remover da biblioteca</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhado</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Documentos na nuvem</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Importe arquivos PDF, Markdown (.md) ou de texto simples (.txt) para ler localmente no Kavori, ou veja PDFs sincronizados dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importar arquivo…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Adicionar prova</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Salvar prova</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Título da prova</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>ex.: Prova parcial de Química Orgânica</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matéria</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>ex.: Química</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Data da prova</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Voltar ao caderno</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Novo cartão</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Flashcards</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Novo flashcard</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Pergunta (frente)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Resposta (verso)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Salvar cartão</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Mostrar resposta</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Ainda não há flashcards neste caderno.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>Adicione seu primeiro cartão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Cartão %1 de %2 · Intervalo %nd</numerusform>
            <numerusform>Cartão %1 de %2 · Intervalo %nd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Foco por matéria</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Ainda não há divisão por matéria.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Marque suas tarefas com uma matéria ou projeto e conclua um ciclo de foco para ver o tempo por matéria.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Timer de foco %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Arraste para ajustar</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Pontuação de foco %1 de 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Pontuação de foco</translation>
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
        <translation>Timer e metas</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Duração do foco</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Duração padrão do Pomodoro</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Descanso curto entre ciclos de foco</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Meta semanal de foco</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>Meta em minutos para o gráfico de barras de 7 dias</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Controle de distrações</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Silenciar alertas do Kavori durante o foco</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Silencia os sons de fim de ciclo, as notificações do desktop e os alertas de atualização enquanto um ciclo de foco está em andamento.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Som de fim de ciclo</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Toca quando um ciclo de foco ou uma pausa termina</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Para depois</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Tela de mesa</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Excluir hábito</translation>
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
        <translation>Adicione hábitos diários em Tarefas → Hábitos para marcá-los aqui.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Hábitos diários</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Adicionar um hábito diário…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>Iniciar %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Última %n semana</numerusform>
            <numerusform>Últimas %n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Ajuda do Kavori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Pesquisar tópicos de ajuda…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marcar como concluída</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Fechar barra de áudio</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Gravando aula…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Áudio da aula</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Gravar aula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Regravar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>O acesso ao microfone está desativado nas Configurações do Sistema.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>É necessária permissão para o microfone para gravar aulas.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Falha na gravação: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>A gravação terminou inesperadamente.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>Não foi possível iniciar a gravação do microfone.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Falha na reprodução: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>Não foi possível reproduzir o áudio da aula.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Ciclo de foco em andamento</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Há um ciclo de foco ativo. Reiniciar o Kavori para instalar a atualização vai parar o timer atual.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Continuar focando</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Anéis de foco diários</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Selecione um dia para ver os minutos e as sessões de foco.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Resumo mensal</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Anéis de foco diários</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nível principal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Nova subpasta</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>Dentro de “%1”</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Novo caderno</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Título do caderno</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Modelo de página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Nota para mim</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Anote um lembrete ou uma intenção para hoje…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>Mover para pasta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Digite uma nota para colocar nesta página…</translation>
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
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Mover página para trás</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Mover página para frente</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Opções da página (reordenar ou excluir)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Redefinir zoom (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Adicionar tabela</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Adicionar página dinâmica</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Resumo de hoje</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Resumo da semana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Gravar áudio da aula</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Dividir lado a lado</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Ajuda nos estudos e Matemática para LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Histórico de versões</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Compartilhar caderno</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Flashcards</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Apresentar página</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Caixa de texto</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Este caderno foi compartilhado com você para leitura. As alterações não podem ser salvas.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>As páginas ainda estão a caminho…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>Exportação, apresentação e ajuda nos estudos ficam disponíveis assim que as páginas chegarem.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Nenhum caderno corresponde.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Subpasta</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Todos os cadernos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Nova subpasta…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Excluir pasta (manter cadernos)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Abrindo caderno…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Voltar à biblioteca</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Documentos (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Pesquisar cadernos</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Pesquisar documentos</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Pesquisar compartilhados</translation>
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
        <translation>Nenhum documento importado ainda.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>Nenhum documento corresponde a “%1”.</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Nenhum caderno compartilhado ainda.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>Nenhum caderno compartilhado corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Páginas a caminho…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Notificações de foco</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificações</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Envia uma notificação de teste; as configurações do seu desktop decidem quais banners aparecem.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Permitir banners quando um ciclo de foco ou pausa terminar</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Seu desktop exibiu a notificação de teste.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Seu desktop não exibiu a notificação de teste. Verifique se as notificações do Kavori estão ativadas nas configurações do desktop.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificações do desktop</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Lembrete de nota à noite</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Lembrete diário para encerrar o dia e deixar uma nota rápida para amanhã</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Horário do lembrete</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Agendado todos os dias entre 17:00 e 23:00</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Caixa de entrada da conta</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Carregando notificações…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Tudo em dia — nenhuma notificação da conta agora.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Não foi possível alterar o lembrete, então o anterior continua valendo. Verifique se há espaço livre no disco e tente novamente.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>Ativar o bloqueio do app</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Digite a senha do computador. O Kavori a verifica agora para que o bloqueio possa ser aberto depois.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Áudio da aula anexado</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Histórico de versões</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Carregando versões salvas…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Nenhuma versão salva ainda</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Os instantâneos aparecem aqui automaticamente conforme este caderno sincroniza com o Kavori Cloud.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>Não foi possível carregar o histórico de versões (</translation>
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
        <translation>Ir para a página</translation>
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
        <translation>de uma meta de %1 min</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Excluir tabela</translation>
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
        <translation>Excluir caixa de texto</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Para depois</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Anote aqui uma distração para continuar no ciclo.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Guarde um pensamento…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Criar tarefa</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Sair da apresentação (Esc)</translation>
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
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>Usar um congelamento de sequência?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Usar congelamento</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Caderno recente</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Crie um caderno em Notas para voltar a ele por aqui.</translation>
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
        <translation>Sessões recentes</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Nenhum ciclo concluído ainda.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Conclua um ciclo de foco e ele aparecerá aqui junto com sua sequência.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>%n no total</numerusform>
            <numerusform>%n no total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Ciclo concluído.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Nota opcional sobre este ciclo…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Salvar e iniciar pausa</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Salvar e encerrar</translation>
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
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>O Kavori não conseguiu salvar suas alterações: %1. Elas continuam abertas aqui; a próxima alteração tentará de novo.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Deslocamento do início</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Escolha uma tarefa não agendada</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Tarefas não agendadas</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendar</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Agendar bloco de foco</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Todas as tarefas abertas já estão agendadas. Adicione uma tarefa rápida abaixo.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>Ou crie e agende uma nova tarefa…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>Bloqueio do app</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>Login em duas etapas (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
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
        <translation>Iniciar configuração</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>App autenticador</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Proteja sua conta Kavori com um código de 6 dígitos de um app autenticador</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Adicione esta chave ao seu app autenticador e digite o código de 6 dígitos para concluir.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Chave secreta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>URI otpauth</translation>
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
        <translation>Verificar e ativar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Gerando…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Gerar novos códigos</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Códigos de backup</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Gere códigos de recuperação de uso único caso você perca o acesso ao seu autenticador</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Confirmar e gerar</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Desativar…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>Desativar login em duas etapas</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>Digite um código atual de 6 dígitos do autenticador para desativar o TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Desativando…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>Desativar TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Códigos de backup (guarde-os em um lugar seguro)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Tudo copiado</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>IA e privacidade</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>Consentimento para ajuda de IA</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Permitir o envio do texto de tarefas ou notas ao Kavori AI somente quando você clicar em Sugerir etapas ou Ajuda nos estudos</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona de perigo</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Excluir conta…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Remova permanentemente sua conta Kavori, tarefas, histórico de foco e cadernos</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Fechar configurações (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fechar configurações</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Pesquisar configurações</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>As notificações do Kavori estão ativadas</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Banners como este aparecem quando um ciclo de foco ou uma pausa termina.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Sair de todos os dispositivos?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Isso encerra todas as sessões ativas, inclusive a deste computador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Sair de todos</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Ciclo de foco em andamento</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Há um ciclo de foco ativo. Reiniciar o Kavori para instalar a atualização vai parar o timer atual.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Continuar focando</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>Ativar o bloqueio do app</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Confirme que é você para continuar.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>Não foi possível atualizar o nome.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>Não foi possível revogar o dispositivo.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>Não foi possível atualizar os dispositivos.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>Não foi possível carregar o uso do armazenamento: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>Não foi possível verificar o status do login em duas etapas: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>Não foi possível iniciar a configuração do TOTP: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>O login em duas etapas agora está ativado.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Falha na verificação: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>Nenhum código de backup retornado.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>%n novo código de backup gerado.</numerusform>
            <numerusform>%n novos códigos de backup gerados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>Não foi possível gerar novos códigos de backup: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>Login em duas etapas desativado.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>Não foi possível desativar o login em duas etapas: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>Não foi possível excluir a conta: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>Não foi possível carregar o status do sistema: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>O bloqueio continua desativado: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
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
        <translation>Caderno compartilhado</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Este não é um link de compartilhamento do Kavori.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Entre no Kavori e abra o link de compartilhamento de novo para adicionar o caderno à sua estante Compartilhados.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Desbloqueie o Kavori e abra o link de compartilhamento de novo.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>Não foi possível abrir o caderno compartilhado (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>“%1” é um caderno seu: ele está na sua estante Cadernos.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>Adicionar “%1” de %2 à sua estante Compartilhados?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Compartilhar caderno</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Criando link de compartilhamento…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Qualquer pessoa com este link pode ver este caderno no Kavori.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>Não foi possível criar o link de compartilhamento (</translation>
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
        <translation>Só o dono deste caderno pode compartilhá-lo.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Carregando cadernos compartilhados…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>Não foi possível carregar os cadernos compartilhados</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Os cadernos compartilhados com sua conta Kavori aparecem aqui.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Mostrando os cadernos compartilhados guardados neste computador. A lista pode estar desatualizada.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Cadernos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartilhados</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Novo caderno</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Importar arquivo…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cadernos</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Código de login</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Digite seu endereço de e-mail para continuar.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>Digite o código de 6 dígitos enviado para seu e-mail.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>Enviamos um novo código para %1.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>Nenhum código novo foi enviado: o código enviado antes para %1 continua válido.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Digite seu nome para continuar.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>Enviamos um código de login para %1.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>Digite o código de 6 dígitos do seu autenticador.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Inicie o login com Discord pelo Kavori para concluir a conexão.</translation>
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
        <translation>Código do autenticador ou de backup</translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Enviando código…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continuar com Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Usa Google na web ou no Android? Digite esse e-mail acima para receber um código de 6 dígitos.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Entrando…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Usar senha</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Usar código por e-mail</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Criando conta…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Concluir login com Discord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Criar uma conta</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Boas-vindas ao Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Confira seu e-mail</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Crie sua conta</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Vincule sua conta</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>Login em duas etapas</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Entre com seu e-mail ou Discord para sincronizar foco, tarefas e cadernos.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>Enviamos um código de 6 dígitos para </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Entrando como </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>Não precisa de senha. Vamos enviar um código de login para você.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Encontramos uma conta existente para </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Confirme para vincular o Discord.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Digite o código do autenticador para concluir o login com Discord.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Vincular Discord e entrar</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>Reenviar em %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Gerencie computadores, celulares e navegadores conectados à sua conta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Sair em todos os dispositivos</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>Não foi possível remover esse dispositivo.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Sair em todos os dispositivos?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Sair de todos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>Não foi possível desconectar seus dispositivos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Carregando dispositivos…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>Nenhuma sessão ativa de dispositivo foi retornada.</translation>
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
        <translation>Foco</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Fechar tela dividida</translation>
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
        <translation>Status do sistema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Verificando os serviços do Kavori Cloud…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>Nenhum detalhe de serviço informado.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Incidentes ativos</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>Nenhum incidente ativo no momento.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Armazenamento na nuvem</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Calculando armazenamento na nuvem…</translation>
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
        <translation>Sua conta de admin tem armazenamento ilimitado no Kavori Cloud.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>O armazenamento ilimitado no Kavori Cloud está ativo na sua conta.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Detalhamento</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Cadernos</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Páginas, traços de tinta e mídia incorporada</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>Arquivos e anexos</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>PDFs importados e documentos de estudo</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>Maiores cadernos</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Nenhum caderno armazenado no Kavori Cloud ainda.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Ajuda nos estudos</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Matemática para LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Ferramentas de estudo</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>Ativar ferramentas de estudo opcionais com IA</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>Ajuda nos estudos e Matemática para LaTeX vêm desativadas por padrão. Ative-as para fazer perguntas sobre a página atual ou converter expressões matemáticas em LaTeX limpo.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Permitir Ajuda nos estudos e Matemática para LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Resumir página</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Faça um quiz</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Termos-chave</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Faça uma pergunta sobre esta página…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Adicionar à página</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Reconheça a matemática escrita à mão na página atual e converta-a em LaTeX limpo.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>ex.: integral de 0 a pi de sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copiar LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Falha na ajuda nos estudos: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>Não foi possível renderizar a tinta da página atual.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>Não foi possível preparar a imagem da expressão.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>Falha na conversão para LaTeX: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Convertendo tinta…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Converter a tinta da página em LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>Ou digite uma expressão abaixo para convertê-la em LaTeX.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>Escreva matemática à mão em uma página ou digite uma expressão abaixo para convertê-la em LaTeX.</translation>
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
            <numerusform>%n aberta</numerusform>
            <numerusform>%n abertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>Adicionar prova de %1</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Excluir prova</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Tudo em dia.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>Matérias</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Marque uma tarefa com #Matéria para ver suas matérias ativas aqui.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aberta</numerusform>
            <numerusform>%n abertas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Matérias e provas</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Adicionar prova…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>Tarefas com uma #Matéria ou provas próximas aparecem aqui.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Conflito de sincronização em uma tarefa</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n tarefa tem conflito de sincronização</numerusform>
            <numerusform>%n tarefas têm conflitos de sincronização</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Manter a deles</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Manter a minha</translation>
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
        <translation>Status da sincronização</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>Fila de gravação offline</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Edições locais aguardando sincronização</translation>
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
        <translation>Exportar dados da conta</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Baixe tarefas, histórico de foco, hábitos, provas e cadernos em JSON</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Importar tarefas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Cole uma tarefa por linha. Aceita “tomorrow”, “30m”, “#Matéria” e “!high”.</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>Tarefas para importar</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>Escolher arquivo CSV…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Aceita exportações do Todoist ou CSVs genéricos</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Prévia da importação</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>Escolher arquivo CSV</translation>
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
        <translation>Colar lista</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n nova</numerusform>
            <numerusform>%n novas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n duplicada ignorada</numerusform>
            <numerusform>%n duplicadas ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>Importar %n tarefa</numerusform>
            <numerusform>Importar %n tarefas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n etapa</numerusform>
            <numerusform>%n etapas</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>Não foi possível decodificar esse CSV como texto.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Detalhes da tarefa</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Fechar painel de detalhes</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Título da tarefa</translation>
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
        <translation>Etapas</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>Sugerir etapas com IA</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>Ativar a ajuda de IA?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>O Kavori AI pode dividir esta tarefa em pequenas etapas. Só o título desta tarefa é enviado quando você pede.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>Ativar ajuda de IA</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Adicionar uma etapa…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Matéria / projeto</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>Em 30min</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>Em 1h</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Amanhã às 9h</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Não foi possível alterar o lembrete, então o anterior continua valendo. Verifique se há espaço livre no disco e tente novamente.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Página do caderno</translation>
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
        <translation>Crie um caderno em Notas para vincular uma página aqui.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Estimativa menor</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Estimativa maior</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Estimativa: %1 min</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sem prazo</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Alterar página vinculada…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Vincular a uma página do caderno…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Excluir etapa</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>Nenhuma etapa sugerida no momento.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Lembrete de tarefa</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
Atrasada: vencia %2, enquanto o Kavori estava fechado.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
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
        <translation>Nova tarefa, experimente %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>Nada por aqui agora.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Excluir tarefa?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Importar tarefas</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Adicionar prova</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Feitas</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Hábitos</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Matérias</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Esvaziar a mente</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Excluir “%1”</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>há %nd</numerusform>
            <numerusform>há %nd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%nd</numerusform>
            <numerusform>%nd</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sem lembrete</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Amanhã, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 de %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Caderno vinculado</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Excluir caixa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Editar caixa de texto</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Inserir item com marcador</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Inserir item numerado</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Enter inicia nova linha · %1 salva · %2 cancela</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Filtrar no documento…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>Nenhum parágrafo corresponde a “%1”.</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>Nenhum texto corresponde a “%1”.</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Organizar Hoje</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min hoje</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 feitas</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Adicione uma tarefa para hoje… (experimente: tomorrow 30m #Matéria)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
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
        <translation>Tudo em dia por hoje.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>Seu dia está livre.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Você concluiu %n tarefa da sua lista de Hoje.</numerusform>
            <numerusform>Você concluiu todas as %n tarefas da sua lista de Hoje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Adicione uma tarefa acima ou inicie um ciclo de foco tranquilo.</translation>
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
        <translation>Lixeira</translation>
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
        <translation>Abrir o Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>O Kavori está bloqueado</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Entrar no Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Abra o Kavori e entre para iniciar um ciclo de foco.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Abrir o Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 min hoje</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Nenhuma tarefa selecionada</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Iniciar foco · %1 min</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Mesa livre</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Inicie um ciclo de foco livre quando estiver pronto.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>Iniciar %1 min de foco</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Não foi possível atualizar o Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>O Kavori v%1 está pronto para instalar</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Reinicie o Kavori para concluir a instalação da atualização.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>O Kavori está atualizado</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Você está usando o Kavori v%1, a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>Há um ciclo de foco em andamento</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>Reiniciar o Kavori agora para instalar a v%1?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>Atualizado · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Atualizando para v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Reinicie o Kavori para instalar a v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Conclua primeiro o login atual.</translation>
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
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>Clique na barra de um dia para ver as sessões dele.</translation>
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
        <translation>Revisão semanal</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Revisão semanal</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>Seus últimos 7 dias de foco e trabalho concluído.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Limpeza de atrasadas</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Mover atrasadas para Hoje</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Tarefas atrasadas</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>não foi possível mover para o lado o arquivo do espaço de trabalho danificado</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Caderno sem título</translation>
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
        <translation>Cabeçalho %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Resumo de hoje</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Resumo da semana</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Alta prioridade para hoje</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Próxima tarefa aberta na sua lista de Hoje</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Ciclo de foco padrão de 25 minutos</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Pausa encerrada</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Ciclo de foco</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Ciclo concluído — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Salvo localmente — sincronizando com a conta</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Meta diária alcançada</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Dia produtivo até agora</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 é hoje</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1 em %nd</numerusform>
            <numerusform>%1 em %nd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Sequência de %n dia</numerusform>
            <numerusform>Sequência de %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Mantenha a sequência viva</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Sessão tranquila tarde da noite</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Varando a madrugada</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Fim de semana leve</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Foco tranquilo no fim de semana</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Semana nova</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>Boa segunda-feira</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Bom dia</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Boa tarde</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Boa noite</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

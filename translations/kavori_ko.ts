<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>오프라인 — 저장된 사본 사용 중</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>올바른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>세션이 계정에 저장되었습니다</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>지금 활동 중</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2시간 전</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>로그아웃되었습니다. 계정에 전달되지 않은 내용은 이 컴퓨터에 보관되며 다시 로그인하면 계정으로 전송됩니다.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>지금은 Kavori에 연결할 수 없습니다. 변경 사항은 로컬에 저장되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>오늘 로그인 활동</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>오늘 활성 사용자</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>오늘 세션</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>완료된 집중 라운드</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>미처리 피드백</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>받은편지함 비어 있음</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>검토 대기 중</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>미해결 오류</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>미해결 오류 없음</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>확인 필요</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n명 활성</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n개 표시</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>관리자 상태 점검에서 문제가 발견되었습니다.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API, 동기화, 저장소 상태 점검을 모두 통과했습니다.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>상태 점검 결과를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>모든 시스템 정상 작동 중</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>잔잔한 비</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>따뜻한 웅웅거림</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>고요한 바람</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>하루 타임라인</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · 하루 타임라인</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1분 예정 · %2시간 %3분 비어 있음 (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>마감 %1 %2 (일정 없음)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>할 일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>잘못된 Kavori 요청입니다.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Kavori에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>저장된 로그인 정보를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Kavori 서비스의 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Kavori 서비스의 응답 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>이 컴퓨터의 Kavori 서비스는 다른 계정(%1)의 것이며 그 계정만 지원합니다.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Kavori 서비스의 응답을 해석할 수 없습니다.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>로그인 정보를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>인증 앱의 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>인증 코드가 일치하지 않습니다. 현재 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>로그인하기 전에 이메일을 인증하세요.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>시도 횟수가 너무 많습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>이메일 코드가 잘못되었거나 만료되었습니다. 새 코드를 요청하세요.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>로그인 정보를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>올바른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>로그인된 기기</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>제거할 기기를 선택하세요.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>지금은 계정 데이터를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>휴식 타이머</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>집중 타이머 일시정지됨</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>집중 타이머 실행 중</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1분 남음 · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>노트북 작성 중</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>학습 답변이 반환되지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Discord 로그인을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Discord 로그인을 확인할 수 없습니다. 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Discord 로그인이 완료되지 않았습니다. 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>브라우저에서 Discord 로그인을 완료한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>%1 님이 저장함</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>저장된 버전</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Kavori 공유 링크가 아닙니다.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori가 공유된 노트북을 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>로그인을 시작할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>권한이 없거나 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>쓸 수 없습니다</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>할 일을 읽을 수 없습니다. 저장된 사본은 안전합니다.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>집중 세션을 읽을 수 없습니다. 저장된 사본은 안전합니다.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>일시정지됨 · 클릭하여 재개</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>클릭하거나 Space 키를 눌러 시작</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>휴식 · 일어나서 먼 곳을 보세요</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>오늘 %1 / %2분</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>클릭하여 일시정지 · Esc로 닫기</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>클릭하여 재개 · Esc로 닫기</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>클릭하여 시작 · Esc로 닫기</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>파일이 너무 큽니다. %1MB보다 작은 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>PDF, Markdown(.md) 또는 일반 텍스트(.txt) 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>이 파일을 읽을 수 없습니다. 비어 있거나, 손상되었거나, 암호로 보호되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>로컬 문서 라이브러리를 열 수 없습니다. 기존 파일은 그대로 유지되었습니다.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>페이지 %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>저녁 메모</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>1분만 내어 오늘을 마무리하고 내일을 위한 메모를 남겨 보세요.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · 실행 중</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · 일시정지됨</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · 준비됨</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>휴식 시작</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>추천: %1분 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%1에 %n분</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori가 이미 열려 있지만 이 링크를 받을 수 없었습니다.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>이 작업 공간의 Kavori가 이미 열려 있지만 응답하지 않습니다. 닫은 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>링크가 너무 길어서 Kavori에서 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>차임</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>벨</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>싱잉볼</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>하프</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>칼림바</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>오르골</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>부드러운 상승</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>우드 블록</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>아침 새소리</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>집중 시작</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a date, then its time of day</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>NotebookPDFExporter</name>
    <message>
        <source>The PDF could not be created.</source>
        <translation>PDF를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>PDF를 만들 수 없어 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>PDF를 “%1”에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>“%1”은(는) 아직 내보낼 수 없습니다: 페이지가 아직 오는 중입니다.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (내 사본)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>변경 사항은 “%1”에 보관되었습니다.</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>계속하려면 컴퓨터 암호로 인증하세요.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>컴퓨터 암호</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>이 컴퓨터에서는 암호 인증을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>인증에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>타이머를 조작하려면 컴퓨터 암호로 Kavori 잠금을 해제하세요.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>컴퓨터 암호 잠금</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Kavori를 열 때 컴퓨터 암호 요구</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Kavori 계정에 접근하려면 컴퓨터의 키링 잠금을 해제하세요.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>자동으로 업데이트하려면 scripts/install.sh로 Kavori를 설치하세요.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터에 있음</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>이 컴퓨터에서 오디오 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>이 컴퓨터를 포함한 모든 활성 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>이 컴퓨터에 저장된 세션 지우기</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>이 컴퓨터에서 편집하는 동안 다른 기기에서 이 할 일이 변경되었습니다. 유지할 버전을 선택하세요.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>데스크 디스플레이 (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Space로 시작 또는 일시정지 · %1 데스크 디스플레이</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>시스템 트레이에 차분한 카운트다운을 표시합니다.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>오늘, 집중 또는 트레이 패널에서 15분, 25분, 50분 라운드를 시작하세요. %1을(를) 누르면 데스크 디스플레이, %2을(를) 누르면 어디서든 시작/일시정지합니다.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>프리즈</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>사용 가능한 연속 기록 프리즈 %n개 중 1개를 사용해 현재 %1일 연속 기록을 보호합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>연속 기록 프리즈를 적용했습니다. 연속 기록이 보호됩니다.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>지금은 연속 기록 프리즈를 적용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>집중 라운드</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>주간 목표의 %1% · %2 집중</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>지난주 대비 +%1분</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>지난주 대비 %1분</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>지난주와 같음</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1분 집중 · 일일 목표 %3분의 %2%</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>이날 기록된 집중 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>이날 계정에서 동기화된 집중 시간입니다.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>이날 일찍 중지한 라운드의 집중 시간입니다.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>총 집중</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>활동한 날</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>/ %n일</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>최고의 날</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>아직 세션 없음</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>연속 기록 프리즈</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>프리즈 %n개 사용 가능</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>일일 목표: %1분</translation>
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
        <translation>%1 업데이트됨</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>이 시스템에서는 MPEG-4 파일에 AAC 오디오를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>적음</translation>
    </message>
    <message>
        <source>More</source>
        <translation>많음</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>프리즈 사용</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>연속 기록 프리즈 적용 중</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>할 일 완료</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>로그인 정보를 안전하게 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>저장된 로그인 정보를 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>실시간 연결됨 · 마지막 업데이트 %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>동기화됨 · 마지막 업데이트 %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud와 동기화 중…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>50GB Plus</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>5GB Free</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>모든 시스템 정상 작동 중</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>일부 서비스 성능 저하</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>서비스 장애</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>백그라운드에서 %1 자동으로 확인합니다</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>최신 버전을 사용 중입니다 (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>v%1 다운로드 중…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 다운로드 완료, 설치 준비됨</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>집중 및 사운드</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>동기화 및 데이터</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>데스크톱 앱</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>공유 노트북</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>공동 작업자</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1와 %2가 아직 계정에 도착하지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>변경 사항 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>노트북 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>노트북 %n개가 아직 계정에 도착하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>변경 사항 %n개가 아직 계정에 도착하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>지금 로그아웃하면 이 컴퓨터에서 삭제됩니다. 먼저 계정에 도착할 수 있도록 로그인 상태를 유지하세요.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>그래도 로그아웃</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>다른 계정으로 로그인</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>이전에 로그인했던 계정의 항목이며, 다른 계정으로 로그인하면 이 컴퓨터에서 삭제됩니다. 전송하려면 그 계정으로 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>그래도 로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>오늘 시험</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>시험 D-%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>최고: %1 · %2분</translation>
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
        <translation>다음 할 일</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>다가오는 일정</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>습관</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>시험 카운트다운</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>나에게 쓰는 메모</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>최근 노트북</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>브레인 덤프</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>주간 회고</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1을(를) 시작할 수 없어 v%2을(를) 유지했습니다.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>업데이트 파일이 없습니다. 다시 확인하세요.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>업데이트 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>업데이트를 준비할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>업데이트 서버에 연결할 수 없습니다. 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>업데이트 서버가 HTTP %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>업데이트 서버가 예기치 않은 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>업데이트 매니페스트를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>업데이트 버전 번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>업데이트에 유효한 SHA-256 체크섬이 없습니다.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>업데이트 다운로드 URL은 HTTPS를 사용해야 합니다.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>다운로드한 업데이트의 SHA-256 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>다운로드한 업데이트 아카이브를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>업데이트 아카이브에서 Kavori를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>다운로드한 업데이트의 압축을 풀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>라운드</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>완료한 할 일</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>활동한 날</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>최고: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>기한이 지난 할 일이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>기한이 지난 할 일이 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · 마감 </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>로그인된 기기</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Kavori Cloud와 동기화됨 (실시간 연결 활성, 마지막 업데이트 %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Kavori Cloud와 동기화됨 (마지막 업데이트 %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud와 동기화 중…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>로그아웃됨</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>모든 요금제 보기</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori 계정</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>프로필 사진</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Kavori 계정에서 동기화됨</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>이메일 복사</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>무제한 할 일, 타이머, 노트북 3권</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>무제한 노트북, 캘린더 동기화 및 추가 기능</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>로그인된 위치</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>모든 기기에서 로그아웃</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>로그인된 기기 불러오는 중…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>활성 기기 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>마지막 활동</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>이 컴퓨터에 저장된 세션 지우기</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>할 일 선택</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>관리자 원격 분석 불러오는 중…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>최근 사용자</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n개 표시</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>최근 사용자 활동이 없습니다.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>실시간 활동</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>실행 중인 집중 타이머와 노트북 작성자 — 비공개 제목이나 노트 내용은 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>지금 실행 중인 타이머나 노트북 작성자가 없습니다.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>모든 시스템 정상 작동 중</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>개별 서비스 점검 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>진행 중인 장애</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>배경음</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori가 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>잠금 해제 중…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Kavori 잠금 해제</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>계정에 도착한 항목은 그대로 남습니다. 습관, 시험, 설정은 이 컴퓨터에 남습니다.</translation>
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
        <translation>Kavori 종료</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>이동(&amp;N)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>전체 검색</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>데스크 디스플레이</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>집중 일시정지</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>재시작하여 업데이트 (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>세션 종료</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>토마토</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>말차</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>오션</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>선셋</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>플럼</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>포레스트</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>샌드</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>로즈</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>데스크톱 설정을 자동으로 따르거나 웜 라이트 / 다크로 고정합니다</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>강조 색상</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>타이머 링, 버튼, 활성 강조 표시에 사용됩니다</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>도움말 가이드와 레이블의 언어를 선택합니다</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>오늘 정리</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>오늘 레일의 카드를 재정렬, 숨기기 또는 추가합니다.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>표시 중</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>카드 숨기기</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>카드 추가</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>브레인 덤프</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>생각을 나중을 위해 보관…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>보관</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n개 보관됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>오늘 할 일로 이동</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>브레인 덤프</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>머릿속에 있는 모든 것을 한 줄에 하나씩 적은 다음 오늘 또는 나중에로 분류하세요.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>분류 준비</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>분류할 생각</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>%1(으)로 로그인</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 기다리는 중…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>브라우저에서 로그인을 완료하세요. Kavori가 자동으로 계속 진행합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>%1 로그인을 열 수 없습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>캘린더 모드</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>할 일 예약</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>예약되지 않은 할 일</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>이날은 일정이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>이날의 할 일</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>다가오는 일정</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>다음 %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>오늘 이후 예정된 할 일이 없습니다.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>%1에 집중</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>할 일, 노트북 검색 또는 보기로 이동…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>노트북</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>대신 이메일로 코드 받기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>본인 확인</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>인증 앱의 코드</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>방금 보낸 이메일의 코드</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>새 코드를 보내지 않았습니다. 이전에 보낸 이메일의 코드를 계속 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>코드 다시 보내기</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>시험 카운트다운</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>예정된 시험이 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>일별 시간(분)</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>일 상세 정보 닫기</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>타임라인에서 제거</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>하루 타임라인</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ 여기에 예약</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Kavori 계정을 삭제할까요?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>확인하려면 “delete my account”를 입력하세요</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인 문구</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>삭제 중…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>데스크 디스플레이 타이머</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>데스크 디스플레이 타이머 %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>다음 · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>데스크 디스플레이 나가기 (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>라운드 %1 / %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Linux용 Kavori</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>직접 다운로드 빌드</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>재시작하여 업데이트</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>도움말 열기…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>도움말 및 가이드</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>집중, 동기화, 노트, 단축키에 관한 팁</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>전체 검색</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>집중 시작 또는 일시정지</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>데스크 디스플레이</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>보기 전환</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>이 파일을 문서 라이브러리에 복사할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>“%1” 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>라이브러리로 돌아가기 (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>PDF에서 찾기…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>이전 일치 항목</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>다음 일치 항목</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>라이브러리에서 제거</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유됨</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>클라우드 문서</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터에 있음</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>PDF, Markdown(.md), 일반 텍스트(.txt) 파일을 가져와 Kavori에서 로컬로 읽거나, 다른 기기에서 동기화된 PDF를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>파일 가져오기…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>시험 추가</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>시험 저장</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>시험 이름</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>예: 유기화학 중간고사</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>예: 화학</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>시험 날짜</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← 노트북으로 돌아가기</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ 새 카드</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · 플래시카드</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>새 플래시카드</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>질문 (앞면)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>답 (뒷면)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>카드 저장</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>답 보기</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>이 노트북에 아직 플래시카드가 없습니다.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>첫 카드 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>카드 %1 / %2 · 간격 %n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>과목별 집중</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>아직 과목별 분석이 없습니다.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>할 일에 과목이나 프로젝트 태그를 달고 집중 라운드를 완료하면 과목별 시간을 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>집중 타이머 %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>드래그하여 설정</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>집중 점수 %1 / 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>집중 점수</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>타이머 및 목표</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>기본 뽀모도로 시간</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>휴식 시간</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>집중 라운드 사이의 짧은 휴식</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>주간 집중 목표</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>7일 막대 차트의 목표 시간(분)</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>방해 요소 관리</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>집중하는 동안 Kavori 알림 끄기</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>집중 라운드가 진행되는 동안 라운드 종료 알림음, 데스크톱 알림, 업데이트 알림을 끕니다.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>알림음</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 듣기</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>라운드 종료 알림음</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>집중 또는 휴식 라운드가 끝나면 재생됩니다</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>생각 보관함</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>데스크 디스플레이</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>습관 삭제</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>습관</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>할 일 → 습관에서 매일 습관을 추가하면 여기서 체크할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>매일 습관</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>매일 습관 추가…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>%1분 시작</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>최근 %n주</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori 도움말</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>도움말 주제 검색…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>완료 취소</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>완료로 표시</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>오디오 막대 닫기</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>강의 녹음 중…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>강의 오디오</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>강의 녹음</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>다시 녹음</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>시스템 설정에서 마이크 접근이 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>강의를 녹음하려면 마이크 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>녹음 실패: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>녹음이 예기치 않게 종료되었습니다.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>마이크 녹음을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>재생 실패: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>강의 오디오를 재생할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>집중 라운드 진행 중</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>집중 라운드가 진행 중입니다. 업데이트를 설치하기 위해 Kavori를 재시작하면 현재 타이머가 중지됩니다.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>계속 집중하기</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>재시작하여 업데이트</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>일별 집중 링</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>날짜를 선택하면 그날의 집중 시간과 세션을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>월간 요약</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>일별 집중 링</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>최상위</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>새 하위 폴더</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>“%1” 안</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>새 노트북</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>노트북 제목</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>표지</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>페이지 템플릿</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>나에게 쓰는 메모</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>오늘의 작은 다짐이나 메모를 적어 보세요…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>폴더로 이동</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>이 페이지에 배치할 메모를 입력…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>페이지를 앞으로 이동</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>페이지를 뒤로 이동</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>페이지 옵션 (재정렬 또는 삭제)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>확대/축소 초기화 (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>표 추가</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>리빙 페이지 추가</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>오늘 스냅샷</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>이번 주 스냅샷</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>강의 오디오 녹음</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>좌우 분할</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>학습 도우미 및 수식 LaTeX 변환</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>버전 기록</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>노트북 공유</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>플래시카드</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>페이지 발표</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>추가 도구</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>텍스트 상자</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2페이지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>이 노트는 읽기용으로 공유되었습니다. 변경 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>페이지가 아직 오는 중입니다…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>페이지가 도착하면 내보내기, 발표, 학습 도우미를 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>일치하는 노트북이 없습니다.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>하위 폴더</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>모든 노트북</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>새 하위 폴더…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>폴더 삭제 (노트북은 유지)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>노트북 여는 중…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>라이브러리로 돌아가기</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>문서 (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>노트북 검색</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>문서 검색</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>공유 항목 검색</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2페이지</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>아직 가져온 문서가 없습니다.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>“%1”와(과) 일치하는 문서가 없습니다.</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>아직 공유된 노트북이 없습니다.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>“%1”와(과) 일치하는 공유 노트북이 없습니다.</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>페이지 오는 중…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>집중 알림</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>알림 허용</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>테스트 알림을 보냅니다. 어떤 배너를 표시할지는 데스크톱 설정에 따라 결정됩니다.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>집중 라운드나 휴식이 끝나면 배너 표시</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>데스크톱에 테스트 알림이 표시되었습니다.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>데스크톱에 테스트 알림이 표시되지 않았습니다. 데스크톱 설정에서 Kavori 알림이 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>데스크톱 알림</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>저녁 메모 알림</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>하루를 마무리하고 내일을 위한 짧은 메모를 남기도록 매일 알려 줍니다</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>알림 시간</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>매일 17:00~23:00 사이로 예약됩니다</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>계정 받은편지함</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>알림 불러오는 중…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>모두 확인했습니다 — 지금은 계정 알림이 없습니다.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>알림을 변경할 수 없어 이전 알림이 그대로 유지됩니다. 디스크에 여유 공간이 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>앱 잠금 켜기</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>컴퓨터 암호를 입력하세요. 나중에 잠금을 다시 열 수 있도록 Kavori가 지금 확인합니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>강의 오디오 첨부됨</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>버전 기록</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>저장된 버전 불러오는 중…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>아직 저장된 버전이 없습니다</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>이 노트북이 Kavori Cloud와 동기화되면 스냅샷이 여기에 자동으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>버전 기록을 불러올 수 없습니다 (</translation>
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
        <translation>이동</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>페이지로 이동</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>/ 목표 %1분</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>표 삭제</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>텍스트 편집…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>텍스트 상자 삭제</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>생각 보관함</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>떠오르는 잡생각은 여기에 적어 두고 라운드에 집중하세요.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>생각 보관…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>할 일로 만들기</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>발표 종료 (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2페이지</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>연속 기록 프리즈를 사용할까요?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>프리즈 사용</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>최근 노트북</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>노트에서 노트북을 만들면 여기서 바로 이어서 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>최근 세션</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>아직 완료한 라운드가 없습니다.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>집중 라운드를 완료하면 연속 기록과 함께 여기에 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>총 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>라운드 완료.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>이 라운드에 대한 메모 (선택 사항)…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>저장하고 휴식 시작</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>저장하고 종료</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori가 변경 사항을 저장하지 못했습니다: %1. 변경 사항은 여기 그대로 있으며 다음 변경 시 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>시작 오프셋</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>예약되지 않은 할 일 선택</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>예약되지 않은 할 일</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>집중 블록 예약</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>미완료 할 일이 모두 예약되어 있습니다. 아래에서 빠르게 할 일을 추가하세요.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>또는 새 할 일을 만들어 예약…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>앱 잠금</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>2단계 로그인 (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6자리 코드</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>시작하는 중…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>설정 시작</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>인증 앱</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>인증 앱의 6자리 코드로 Kavori 계정을 보호합니다</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>이 키를 인증 앱에 추가한 다음 6자리 코드를 입력하여 완료하세요.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>비밀 키</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>URI 복사</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>확인 및 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>생성 중…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>코드 다시 생성</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>백업 코드</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>인증 앱을 사용할 수 없게 될 경우에 대비해 일회용 복구 코드를 생성합니다</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>확인 및 생성</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>사용 중지…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>2단계 로그인 사용 중지</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>TOTP를 끄려면 현재 6자리 인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>사용 중지하는 중…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>TOTP 사용 중지</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>백업 코드 (안전한 곳에 보관하세요)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>모두 복사됨</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>모두 복사</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>AI 및 개인정보</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>AI 도움 사용 동의</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>단계 제안 또는 학습 도우미를 클릭할 때만 할 일이나 노트 텍스트를 Kavori AI로 보내도록 허용합니다</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>위험 구역</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>계정 삭제…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Kavori 계정, 할 일, 집중 기록, 노트북을 영구적으로 삭제합니다</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>설정 닫기 (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>설정 닫기</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>설정 검색</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori 알림이 켜져 있습니다</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>집중 라운드나 휴식이 끝나면 이와 같은 배너가 표시됩니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>모든 기기에서 로그아웃할까요?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>이 컴퓨터를 포함한 모든 활성 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>모두 로그아웃</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>집중 라운드 진행 중</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>집중 라운드가 진행 중입니다. 업데이트를 설치하기 위해 Kavori를 재시작하면 현재 타이머가 중지됩니다.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>계속 집중하기</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>재시작하여 업데이트</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>앱 잠금 켜기</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>계속하려면 본인 확인을 하세요.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>이름을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>저장되었습니다.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>기기를 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>기기 목록을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>저장 공간 사용량을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>2단계 로그인 상태를 확인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>TOTP 설정을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>2단계 로그인이 사용 설정되었습니다.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>확인 실패: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>반환된 백업 코드가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>새 백업 코드 %n개를 생성했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>백업 코드를 다시 생성할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>2단계 로그인이 사용 중지되었습니다.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>2단계 로그인을 사용 중지할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>계정을 삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>시스템 상태를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>잠금이 꺼진 상태로 유지됩니다: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>공유 노트북</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Kavori 공유 링크가 아닙니다.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Kavori에 로그인한 다음 공유 링크를 다시 열면 노트북이 공유 책장에 추가됩니다.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Kavori 잠금을 해제한 다음 공유 링크를 다시 여세요.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>공유 노트북을 열 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>“%1”은(는) 내 노트북이며 노트북 책장에 있습니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>%2 님의 “%1”을(를) 공유 책장에 추가할까요?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>노트북 공유</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>공유 링크 만드는 중…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>이 링크가 있는 사람은 누구나 Kavori에서 이 노트북을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>공유 링크를 만들 수 없습니다 (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>이 노트북은 소유자만 공유할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>공유 노트북 불러오는 중…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>공유 노트북을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Kavori 계정과 공유된 노트북이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>이 컴퓨터에 보관된 공유 노트를 표시하고 있습니다. 목록이 최신이 아닐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>노트북</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유됨</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>새 노트북</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>파일 가져오기…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>노트북</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>로그인 코드</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>계속하려면 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>이메일로 받은 6자리 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>%1(으)로 새 코드를 보냈습니다.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>새 코드를 보내지 않았습니다. 이전에 %1(으)로 보낸 코드를 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>계속하려면 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>%1(으)로 로그인 코드를 보냈습니다.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>6자리 인증 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>연결을 완료하려면 Kavori에서 Discord 로그인을 시작하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6자리 코드</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>인증 코드 또는 백업 코드</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>코드 보내는 중…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Discord로 계속하기</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>웹이나 Android에서 Google을 사용하시나요? 위에 해당 이메일을 입력하면 6자리 코드를 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>로그인 중…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>대신 암호 사용</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>코드 다시 보내기</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>암호를 입력하세요</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>대신 이메일 코드 사용</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>계정 만드는 중…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Discord 로그인 완료</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Kavori에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>이메일을 확인하세요</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>계정을 만드세요</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>계정 연결</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>2단계 로그인</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>이메일이나 Discord로 로그인하여 집중, 할 일, 노트북을 동기화하세요.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>6자리 코드를 보냈습니다 — </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>로그인 계정 — </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>암호가 필요 없습니다. 로그인 코드를 보내 드립니다.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>기존 계정을 찾았습니다 — </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. 확인하면 Discord가 연결됩니다.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Discord 로그인을 완료하려면 인증 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Discord 연결 및 로그인</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>%1 후 다시 보내기</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>로그인된 기기</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>계정에 연결된 컴퓨터, 휴대전화, 브라우저를 관리합니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>모든 기기에서 로그아웃</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>해당 기기를 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>모든 기기에서 로그아웃할까요?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>모든 곳에서 로그아웃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>기기를 로그아웃할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>기기 불러오는 중…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>활성 기기 세션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>집중 시작</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>분할 보기 닫기</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2페이지</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>시스템 상태</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Kavori Cloud 서비스 확인 중…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>보고된 서비스 세부 정보가 없습니다.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>진행 중인 장애</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>현재 진행 중인 장애가 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>클라우드 저장 공간</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>클라우드 저장 공간 계산 중…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>관리자 계정에는 Kavori Cloud 저장 공간이 무제한으로 제공됩니다.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>이 계정에서 무제한 Kavori Cloud 저장 공간이 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>세부 내역</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>노트북</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>페이지, 필기 획, 삽입된 미디어</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>파일 및 첨부 파일</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>가져온 PDF 및 학습 문서</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>용량이 큰 노트북</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>아직 Kavori Cloud에 저장된 노트북이 없습니다.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>학습 도우미</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>수식을 LaTeX로</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>학습 도구</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>선택형 AI 학습 도구 사용</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>학습 도우미와 수식 LaTeX 변환은 기본적으로 꺼져 있습니다. 켜면 현재 페이지에 대해 질문하거나 수식을 깔끔한 LaTeX로 변환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>학습 도우미 및 수식 LaTeX 변환 허용</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>페이지 요약</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>퀴즈 내기</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>핵심 용어</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>이 페이지에 대해 질문하기…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>페이지에 추가</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>현재 페이지의 손글씨 수식을 인식해 깔끔한 LaTeX로 변환합니다.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>예: integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX 복사</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>학습 도우미 실패: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>현재 페이지의 필기를 렌더링할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>수식 이미지를 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX 변환 실패: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>필기 변환 중…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>페이지 필기를 LaTeX로 변환</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>또는 아래에 수식을 입력해 LaTeX로 변환하세요.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>페이지에 수식을 손으로 쓰거나 아래에 수식을 입력해 LaTeX로 변환하세요.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX 복사됨</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n개 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>%1 시험 추가</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>시험 삭제</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>모두 완료했습니다.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>할 일에 #과목 태그를 달면 활성 과목이 여기에 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n개 남음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>과목 및 시험</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>시험 추가…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>#과목이 있는 할 일이나 다가오는 시험이 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>할 일 동기화 충돌</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>할 일 %n개에 동기화 충돌이 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>상대 버전 유지</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>내 버전 유지</translation>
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
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>오프라인 쓰기 대기열</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>동기화를 기다리는 로컬 편집</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON 내보내기…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>계정 데이터 내보내기</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>할 일, 집중 기록, 습관, 시험, 노트북을 JSON으로 다운로드합니다</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>할 일 가져오기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>한 줄에 할 일 하나씩 붙여넣으세요. “tomorrow”, “30m”, “#Subject”, “!high”를 지원합니다.</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>가져올 할 일</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>CSV 파일 선택…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Todoist 내보내기 파일 또는 일반 CSV 지원</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>가져오기 미리 보기</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>CSV 파일 선택</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>중복</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>목록 붙여넣기</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>새 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>중복 %n개 건너뜀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>할 일 %n개 가져오기</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n단계</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>CSV를 텍스트로 해석할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>할 일 세부 정보</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>세부 정보 패널 닫기</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>할 일 제목</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>AI 단계 제안</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>AI 도움을 켤까요?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI가 이 할 일을 작은 단계로 나눠 줄 수 있습니다. 요청할 때 이 할 일의 제목만 전송됩니다.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>AI 도움 켜기</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>다음에</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>단계 추가…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>받은편지함</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>과목 / 프로젝트</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>마감일</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>30분 후</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>내일 오전 9시</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>알림을 변경할 수 없어 이전 알림이 그대로 유지됩니다. 디스크에 여유 공간이 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>노트북 페이지</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>페이지 연결 해제</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>연결된 페이지 열기</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>노트에서 노트북을 만들면 여기에 페이지를 연결할 수 있습니다.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>예상 시간 줄이기</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>예상 시간 늘리기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>할 일 삭제</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>예상 시간: %1분</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>마감일 없음</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>연결된 페이지 변경…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>노트북 페이지에 연결…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>단계 삭제</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>생각 중…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>지금은 추천 단계가 없습니다.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>할 일 알림</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
지연됨: 마감이 %2였지만 Kavori가 닫혀 있었습니다.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>새 할 일, 예: %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>지금은 여기에 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>할 일을 삭제할까요?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>할 일 가져오기</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>시험 추가</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>회고</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>습관</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>브레인 덤프</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>“%1” 삭제</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>오늘, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>내일, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>연결된 노트북</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>상자 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>텍스트 상자 편집</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>글머리 기호 항목 삽입</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>번호 매기기 항목 삽입</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return으로 줄 바꿈 · %1 저장 · %2 취소</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>문서 내 필터…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>“%1”와(과) 일치하는 단락이 없습니다.</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>“%1”와(과) 일치하는 텍스트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>오늘 정리</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>오늘 %1분</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 완료</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>오늘 할 일 추가… (예: tomorrow 30m #Subject)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n개 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>오늘 할 일을 모두 마쳤습니다.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>오늘은 일정이 비어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>오늘 목록의 할 일 %n개를 모두 완료했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>위에서 할 일을 추가하거나 조용한 집중 라운드를 시작하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>사이드바 표시</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori 열기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori가 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Kavori에 로그인</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>집중 라운드를 시작하려면 Kavori를 열고 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori 열기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시정지됨</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>오늘 %1분</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>선택한 할 일 없음</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>다음 할 일</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>집중 시작 · %1분</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>책상 정리</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>준비되면 언제든 자유 집중 라운드를 시작하세요.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>%1분 집중 시작</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Kavori를 업데이트할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 설치 준비 완료</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>업데이트 설치를 완료하려면 Kavori를 재시작하세요.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>재시작하여 업데이트</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori가 최신 상태입니다</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>사용 가능한 최신 버전인 Kavori v%1을(를) 사용 중입니다.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>집중 라운드가 진행 중입니다</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>지금 Kavori를 재시작하여 v%1을(를) 설치할까요?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>최신 상태 · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>업데이트 중 · v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>재시작하여 업데이트</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>재시작하여 설치 · v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>먼저 현재 로그인을 완료하세요.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2분</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>이전 주</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>요일 막대를 클릭하면 그날의 세션을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1분</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>주간 회고</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>주간 회고</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>지난 7일간의 집중과 완료한 작업입니다.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>기한 지난 항목 정리</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>기한 지난 항목을 오늘로 이동</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>기한이 지난 할 일</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>손상된 작업 공간 파일을 옮겨 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>제목 없는 노트북</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>1페이지</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>머리글 %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>오늘 스냅샷</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>이번 주 스냅샷</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>오늘의 높은 우선순위</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>오늘 목록의 다음 미완료 할 일</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>기본 25분 집중 라운드</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>휴식 종료</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>집중 라운드</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>라운드 완료 — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>로컬에 저장됨 — 계정과 동기화 중</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>일일 목표 달성</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>오늘 순조롭게 진행 중</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1은(는) 오늘입니다</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1까지 %n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>연속 기록을 이어가세요</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>조용한 늦은 밤 세션</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>밤늦게까지 열공 중</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>여유로운 주말</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>차분한 주말 집중</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>새로운 한 주</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>힘찬 월요일</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>좋은 아침입니다</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>좋은 오후입니다</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>좋은 저녁입니다</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2님</translation>
    </message>
</context>
</TS>

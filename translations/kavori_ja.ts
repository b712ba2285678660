<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>オフライン — 保存済みのコピーを使用中</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>有効な名前を入力してください。</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>セッションをアカウントに保存しました</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>現在アクティブ</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2時間前</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>サインアウトされました。アカウントに届いていなかった内容はこのコンピュータに保存されており、再びサインインすると送信されます。</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>現在 Kavori に接続できません。変更はこのコンピューターに保存されています。</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>今日のサインイン中のアクティビティ</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>今日のアクティブユーザー</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>今日のセッション</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>完了したフォーカスラウンド</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>未対応のフィードバック</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>受信トレイは空です</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>レビュー待ち</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>未解決のエラー</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>未解決のエラーはありません</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要対応</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n 人がアクティブ</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n 件を表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>管理者ヘルスチェックで問題が検出されました。</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API、同期、ストレージのヘルスチェックはすべて正常です。</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>ヘルスチェックを読み取れませんでした。</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>すべてのシステムが正常に稼働中</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>要注意</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>People</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>やさしい雨</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>あたたかなハム音</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>静かな風</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>1日のタイムライン</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · 1日のタイムライン</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1分予定済み · 空き %2時間%3分 (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>期限 %1 %2（未スケジュール）</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n 件のタスク</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>無効な Kavori リクエストです。</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Kavori に接続できませんでした。</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>保存済みのサインイン情報を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Kavori サービスからの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Kavori サービスの応答がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>このコンピュータの Kavori サービスは別のアカウント（%1）のもので、そのアカウントにしか応答しません。</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Kavori サービスからの応答を解読できませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>サインイン情報を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>認証アプリのコードを入力してください。</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>認証コードが一致しません。現在のコードを入力してください。</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>サインインする前にメールアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>試行回数が多すぎます。しばらく待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>メールのコードが無効か、期限切れです。新しいコードをリクエストしてください。</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>サインイン情報を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>有効な名前を入力してください。</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>サインイン中のデバイス</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>削除するデバイスを選択してください。</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>現在アカウントデータをエクスポートできません。</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>休憩タイマー</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>フォーカスタイマー一時停止中</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>フォーカスタイマー実行中</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>残り %1分 · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>ノートブックに書き込み中</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>学習の回答が返されませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Discord サインインを開始できませんでした。</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Discord サインインを確認できませんでした。最初からやり直してください。</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Discord サインインが完了しませんでした。最初からやり直してください。</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>ブラウザーで Discord のサインインを完了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>%1 が保存</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>保存済みのバージョン</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>これは Kavori の共有リンクではありません。</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>共有されたノートブックが Kavori から通知されませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>サインインを開始できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>アクセスが拒否されたか、空き容量がありません</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>読み取れませんでした</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>書き込めませんでした</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>タスクを読み取れませんでした。保存済みのコピーは無事です。</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>フォーカスセッションを読み取れませんでした。保存済みのコピーは無事です。</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>一時停止中 · クリックで再開</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>クリックまたは Space キーで開始</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>休憩 · 立ち上がって遠くを見ましょう</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>今日 %1 / %2分</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>クリックで一時停止 · Esc で閉じる</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>クリックで再開 · Esc で閉じる</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>クリックで開始 · Esc で閉じる</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>ファイルが大きすぎます。%1 MB 未満のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>PDF、Markdown (.md)、またはプレーンテキスト (.txt) ファイルを選択してください。</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>このファイルを読み取れませんでした。空か、破損しているか、パスワードで保護されている可能性があります。</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>ローカルのドキュメントライブラリを開けませんでした。既存のファイルはそのまま残っています。</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>ページ %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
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
        <translation>夜のメモ</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>1分だけ時間をとって今日を振り返り、明日へのメモを残しましょう。</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · 実行中</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · 一時停止中</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · 準備完了</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>おすすめ: %1分 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%1 に %n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori はすでに開いていますが、このリンクを受け取れませんでした。</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>このワークスペースの Kavori はすでに開いていますが、応答していません。閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>このリンクは長すぎるため、Kavori で開けません。</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>チャイム</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>ベル</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>シンギングボウル</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>ハープ</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>カリンバ</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>オルゴール</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>やわらかな高まり</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>ウッドブロック</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>朝の鳥</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>サイレント</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>フォーカス開始</translation>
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
        <translation>PDF を作成できませんでした。</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF を書き出す…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF ドキュメント (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF を書き出す</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>PDF を作成できなかったため、何も保存されていません。</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>PDF を「%1」に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>「%1」はまだエクスポートできません: ページがまだ届いていません。</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1（自分のコピー）</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>変更内容は「%1」に保存されています。</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>フォーカスセッション</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>続行するにはコンピューターのパスワードで認証してください。</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>コンピューターのパスワード</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>このコンピューターではパスワード認証を利用できません。</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>認証に失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>タイマーを操作するには、コンピューターのパスワードで Kavori のロックを解除してください。</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>コンピューターのパスワードでロック</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Kavori を開くときにコンピューターのパスワードを要求する</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Kavori アカウントにアクセスするには、コンピューターのキーリングのロックを解除してください。</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>自動更新するには、scripts/install.sh で Kavori をインストールしてください。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>このコンピューターに音声ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>このコンピューターを含む、すべてのアクティブなセッションが終了します。</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>このコンピューターに保存されたセッションを消去します</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>このコンピューターで編集中に、別のデバイスでこのタスクが変更されました。残すバージョンを選択してください。</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>デスク表示 (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Space で開始/一時停止 · %1 でデスク表示</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>システムトレイに落ち着いたカウントダウンを表示します。</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>今日、フォーカス、またはトレイパネルから 15、25、50分のラウンドを開始できます。%1 でデスク表示、%2 でどこからでも開始/一時停止できます。</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n日連続</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>フリーズ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>利用可能な %n 個の連続記録フリーズのうち 1 個を使って、現在の %1日間の連続記録を守ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>連続記録フリーズを適用しました。連続記録は守られています。</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>現在、連続記録フリーズを適用できません。</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>フォーカスラウンド</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>週間目標の %1% · フォーカス %2</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>前週比 +%1分</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>前週比 %1分</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>先週と同じ</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>フォーカス %1分 · 1日の目標 %3分の %2%</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>この日に記録されたフォーカスセッションはありません。</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>この日のフォーカス時間（アカウントから同期）。</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>この日に途中で終了したラウンドのフォーカス時間。</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>合計フォーカス</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>アクティブな日</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>/ %n日</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>ベストな日</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>まだセッションはありません</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>連続記録フリーズ</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>フリーズ %n 個利用可能</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>1日の目標: %1分</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a subject&apos;s focus time · its share</comment>
        <translation>%1・%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>このシステムでは MPEG-4 ファイルに AAC 音声を書き込めません。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>少</translation>
    </message>
    <message>
        <source>More</source>
        <translation>多</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>フリーズを使う</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>連続記録フリーズを適用中</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>タスク完了</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>サインイン情報を安全に保存できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>保存済みのサインイン情報を削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>サインアウト済み</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>ライブ接続中 · 最終更新 %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>同期済み · 最終更新 %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud と同期中…</translation>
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
        <translation>すべてのシステムが正常に稼働中</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>一部サービスの低下</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>サービス障害</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>バックグラウンドで %1 自動的に確認します</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>最新バージョンです (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>v%1 をダウンロード中…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 のダウンロードが完了し、インストールの準備ができました</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>フォーカスとサウンド</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>同期とデータ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>デスクトップアプリ</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>共有ノートブック</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>共同編集者</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 と %2 がまだアカウントに届いていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n 件の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n 冊のノートブック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n 冊のノートブックがまだアカウントに届いていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n 件の変更がまだアカウントに届いていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>今サインアウトすると、これらはこのコンピューターから削除されます。先にアカウントへ届くよう、サインインしたままにしてください。</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>それでもサインアウト</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>サインインしたままにする</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>別のアカウントにサインイン</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>これらは以前サインインしていたアカウントのもので、別のアカウントにサインインするとこのコンピュータから削除されます。送信するには、そのアカウントに再びサインインしてください。</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>サインインする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n日連続</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>%n日後</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>今日が試験</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>試験まで %n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>ベスト: %1 · %2分</translation>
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
        <translation>次はこちら</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>習慣</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>試験カウントダウン</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>自分へのメモ</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>最近のノートブック</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>ブレインダンプ</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>週間レビュー</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 を起動できなかったため、v%2 のままにしました。</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>アップデートのファイルが見つかりません。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>アップデーターを起動できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>アップデートを準備できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>アップデートを確認できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>アップデートサーバーに接続できませんでした。接続を確認してください。</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>アップデートサーバーが HTTP %1 を返しました。</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>アップデートサーバーから予期しない応答がありました。</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>アップデートのマニフェストを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>アップデートのバージョン番号が無効です。</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>アップデートに有効な SHA-256 チェックサムがありません。</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>アップデートのダウンロード URL は HTTPS である必要があります。</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>ダウンロードしたアップデートの SHA-256 検証に失敗しました。</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>ダウンロードしたアップデートのアーカイブを開けませんでした。</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>アップデートのアーカイブに Kavori が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>ダウンロードしたアップデートを展開できませんでした。</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>完了したタスク</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>アクティブな日</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>ベスト: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>期限切れのタスクはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n 件のタスクが期限切れです。</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · 期限 </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>サインイン中のデバイス</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Kavori Cloud と同期済み（ライブ接続中、最終更新 %1）</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Kavori Cloud と同期済み（最終更新 %1）</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud と同期中…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>サインアウト済み</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>すべてのプランを見る</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori アカウント</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>プロフィール写真</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Kavori アカウントから同期</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>メールアドレスをコピー</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>タスクとタイマーが無制限、ノートブック 3 冊</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>ノートブック無制限、カレンダー同期、その他の特典</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>ログイン中の場所</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>すべてのデバイスからログアウト</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>サインイン中のデバイスを読み込み中…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>アクティブなデバイスセッションはありません。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>最終アクティブ</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>このコンピューターに保存されたセッションを消去します</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>タスクを選択</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>オーナー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>管理者テレメトリを読み込み中…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>最近のユーザー</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n 件を表示</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>最近のユーザーアクティビティはありません。</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>ライブアクティビティ</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>実行中のフォーカスタイマーとノートブックの書き込み — 非公開のタイトルやノートの内容は含みません。</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>現在、実行中のタイマーやノートブックの書き込みはありません。</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>すべてのシステムが正常に稼働中</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>個別のサービスチェック結果はありません。</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>発生中のインシデント</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>環境音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori はロックされています</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>ロック解除中…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Kavori のロックを解除</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>アカウントに届いたものはそのまま残ります。習慣、試験、設定はこのコンピューターに残ります。</translation>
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
        <translation>Kavori を終了</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>移動(&amp;N)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>すべてを検索</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>デスク表示</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>フォーカス開始</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>アップデートをダウンロード中…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>フォーカスを一時停止</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>再起動してアップデート (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>セッションを終了</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>抹茶</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>サンセット</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>フォレスト</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>サンド</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>デスクトップの設定に自動で合わせるか、ウォームライト／ダークに固定します</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>タイマーのリング、ボタン、選択中の強調表示に使われます</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>ヘルプガイドと表示の言語を選択します</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>今日を並べ替え</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>今日のレールのカードを並べ替え、非表示、追加できます。</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>表示中</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>カードを非表示</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>カードを追加</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 を追加</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>ブレインダンプ</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>考えをあとに回す…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>保留</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n 件保留中</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>今日のタスクに移動</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>ブレインダンプ</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>頭の中にあることを 1 行に 1 つずつすべて書き出し、今日とあとでに振り分けましょう。</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>振り分けの準備</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>振り分ける考え</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>%1 でサインイン</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 を待っています…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>ブラウザーでサインインを完了してください。Kavori は自動的に続行します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>%1 のサインインを開けませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>カレンダーモード</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>タスクを予定に入れる</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>未スケジュールのタスク</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>この日の予定は空いています。</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>この日のタスク</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>次: %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>今日以降に予定されたタスクはありません。</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>%1 にフォーカス</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>タスクやノートブックを検索、またはビューに移動…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>ノートブック</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>代わりにメールでコードを受け取る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>本人確認</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>認証アプリのコード</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>送信したメールに記載のコード</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>新しいコードは送信されていません。以前送信したメールのコードは引き続き使えます</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>コードを再送信</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>試験カウントダウン</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>予定されている試験はありません。</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>1日あたりの分数</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>日の詳細を閉じる</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>予定に入れる</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>タイムラインから削除</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>1日のタイムライン</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ ここに予定を入れる</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>アカウントを削除する</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Kavori アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>確認のため「delete my account」と入力してください</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>削除中…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>デスク表示タイマー</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>デスク表示タイマー %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>次 · %1、%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>デスク表示を終了 (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>ラウンド %1 / %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori for Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>直接ダウンロード版</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>再起動してアップデート</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>ヘルプを開く…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>ヘルプとガイド</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>フォーカス、同期、ノート、ショートカットのヒント</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>すべてを検索</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>フォーカスを開始/一時停止</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>デスク表示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>表示を切り替え</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>このファイルをドキュメントライブラリにコピーできませんでした: %1。</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>ライブラリに戻る (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>PDF 内を検索…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>前の一致</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>次の一致</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>ライブラリから削除</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>クラウドのドキュメント</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>PDF、Markdown (.md)、プレーンテキスト (.txt) ファイルをインポートして Kavori 内でローカルに読んだり、ほかのデバイスから同期された PDF を表示したりできます。</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>ファイルをインポート…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>試験を追加</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>試験を保存</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>試験名</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>例: 有機化学 中間試験</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>例: 化学</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>試験日</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← ノートブックに戻る</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ 新しいカード</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · フラッシュカード</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>新しいフラッシュカード</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>問題（表）</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>答え（裏）</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>カードを保存</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>答えを表示</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>このノートブックにはまだフラッシュカードがありません。</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>最初のカードを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>カード %1 / %2 · 間隔 %n日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>科目別フォーカス</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30日間</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>科目別の内訳はまだありません。</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>タスクに科目やプロジェクトのタグを付けてフォーカスラウンドを完了すると、科目ごとの時間が表示されます。</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>フォーカスタイマー %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>ドラッグして設定</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>フォーカススコア %1 / 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>フォーカススコア</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>タイマーと目標</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>フォーカスの長さ</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>デフォルトのポモドーロの長さ</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>休憩の長さ</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>フォーカスラウンド間の短い休憩</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>週間フォーカス目標</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>7日間の棒グラフの目標分数</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>集中の妨げを防ぐ</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>フォーカス中は Kavori の通知をミュート</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>フォーカスラウンドの実行中は、ラウンド終了のチャイム、デスクトップ通知、アップデートの通知をミュートします。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>チャイム</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>ラウンド終了のチャイム</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>フォーカスまたは休憩のラウンドが終わったときに鳴ります</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>メモ置き場</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>デスク表示</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>フォーカス開始</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>習慣を削除</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>習慣</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>タスク → 習慣で毎日の習慣を追加すると、ここでチェックできます。</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>毎日の習慣</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>毎日の習慣を追加…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>%1分開始</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>過去 %n 週間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori ヘルプ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>ヘルプトピックを検索…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>未完了に戻す</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>完了にする</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>音声バーを閉じる</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>講義を録音中…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>講義の音声</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>講義を録音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>録り直す</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>マイクへのアクセスがシステム設定で無効になっています。</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>講義を録音するにはマイクへのアクセス許可が必要です。</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>録音に失敗しました: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>録音が予期せず終了しました。</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>マイクの録音を開始できませんでした。</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>再生に失敗しました: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>講義の音声を再生できませんでした。</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>フォーカスラウンド実行中</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>フォーカスラウンドが実行中です。アップデートをインストールするために Kavori を再起動すると、現在のタイマーは停止します。</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>フォーカスを続ける</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>再起動してアップデート</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>毎日のフォーカスリング</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>日を選択すると、その日のフォーカス時間とセッションを表示します。</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>月間サマリー</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>毎日のフォーカスリング</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>最上位</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>新しいサブフォルダー</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>「%1」の中</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>新しいノートブック</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>ノートブックのタイトル</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>ページテンプレート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>自分へのメモ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>今日のささやかなリマインダーや目標を書き留めましょう…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>フォルダーへ移動</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF を書き出す…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>このページに配置するメモを入力…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>ページを前へ移動</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>ページを後ろへ移動</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>ページオプション（並べ替え・削除）</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>ズームをリセット (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>表を追加</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>リビングページを追加</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>今日のスナップショット</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>今週のスナップショット</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>フォーカスセッション</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>講義の音声を録音</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>左右分割</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>学習ヘルプと数式の LaTeX 変換</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>バージョン履歴</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>ノートブックを共有</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>フラッシュカード</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF を書き出す…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>ページを発表</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>テキストボックス</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>閲覧のみ</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>このノートは閲覧用に共有されています。変更は保存できません。</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>ページの到着を待っています…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>エクスポート、発表、学習ヘルプはページが届いてから利用できます。</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>一致するノートブックはありません。</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>サブフォルダー</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>すべてのノートブック</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>新しいサブフォルダー…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>フォルダーを削除（ノートブックは残す）</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>ノートブックを開いています…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>ライブラリに戻る</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>ドキュメント (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>ノートブックを検索</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>ドキュメントを検索</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>共有を検索</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>まだドキュメントがインポートされていません。</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>「%1」に一致するドキュメントはありません。</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>共有ノートブックはまだありません。</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>「%1」に一致する共有ノートブックはありません。</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>ページの到着待ち…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>フォーカスの通知</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>通知を許可</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>テスト通知を送信します。どのバナーを表示するかはデスクトップの設定で決まります。</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>フォーカスラウンドや休憩が終わったときにバナーを表示する</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>デスクトップにテスト通知が表示されました。</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>デスクトップにテスト通知が表示されませんでした。デスクトップの設定で Kavori の通知がオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>デスクトップ通知</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>夜のメモのリマインダー</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>1日を締めくくり、明日へのメモを残すための毎日のリマインダー</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>リマインダーの時刻</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>毎日 17:00〜23:00 の間に設定できます</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>アカウントの受信トレイ</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>通知を読み込み中…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>すべて確認済みです — 現在アカウントの通知はありません。</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>リマインダーを変更できなかったため、以前のリマインダーがそのまま残ります。ディスクに空き容量があることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>アプリのロックをオンにする</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>コンピューターのパスワードを入力してください。後でロックを解除できるよう、Kavori が今確認します。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>講義の音声が添付されています</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>バージョン履歴</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>保存済みのバージョンを読み込み中…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>保存済みのバージョンはまだありません</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>このノートブックが Kavori Cloud と同期されると、スナップショットが自動的にここに表示されます。</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>バージョン履歴を読み込めませんでした（</translation>
    </message>
    <message>
        <source>).</source>
        <translation>）。</translation>
    </message>
</context>
<context>
    <name>kavori::PageJumpPopover</name>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>ページへ移動</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>/ 目標 %1分</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>表を削除</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>テキストを編集…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>テキストボックスを削除</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>メモ置き場</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>気が散ることはここに書き留めて、ラウンドに集中しましょう。</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>考えを書き留める…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>タスクにする</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>発表を終了 (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>連続記録フリーズを使いますか？</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>フリーズを使う</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>最近のノートブック</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>ノートでノートブックを作成すると、ここからすぐに再開できます。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>最近のセッション</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>完了したラウンドはまだありません。</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>フォーカスラウンドを完了すると、連続記録とともにここに表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>合計 %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>ラウンド完了。</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>このラウンドについてのメモ（任意）…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>保存して休憩を開始</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>保存して終了</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori は変更を保存できませんでした: %1。変更はここに残っており、次の変更時に再試行します。</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>開始オフセット</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>未スケジュールのタスクを選択</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>未スケジュールのタスク</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>予定に入れる</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>フォーカスブロックを予定に入れる</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>未完了のタスクはすべて予定済みです。下でタスクを追加してください。</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>または新しいタスクを作成して予定に入れる…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>アプリのロック</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>2段階サインイン (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 桁のコード</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始中…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>設定を開始</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>認証アプリ</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>認証アプリの 6 桁のコードで Kavori アカウントを保護します</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>このキーを認証アプリに追加し、6 桁のコードを入力して完了します。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>シークレットキー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>URI をコピー</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>確認して有効にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>生成中…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>コードを再生成</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>バックアップコード</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>認証アプリにアクセスできなくなった場合に備えて、1 回限りの復旧コードを生成します</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>確認して生成</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>無効にする…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>2段階サインインを無効にする</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>TOTP をオフにするには、現在の 6 桁の認証コードを入力してください</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>無効にしています…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>TOTP を無効にする</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>バックアップコード（安全な場所に保管してください）</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>すべてコピーしました</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>AI とプライバシー</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>AI ヘルプの利用</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>「ステップを提案」または「学習ヘルプ」をクリックしたときだけ、タスクやノートのテキストを Kavori AI に送信することを許可します</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>アカウントを削除…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Kavori アカウント、タスク、フォーカス履歴、ノートブックを完全に削除します</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>設定を閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>設定を閉じる</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>設定を検索</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori の通知はオンです</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>フォーカスラウンドや休憩が終わると、このようなバナーが表示されます。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>すべてのデバイスでサインアウトしますか？</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>このコンピューターを含む、すべてのアクティブなセッションが終了します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>すべてログアウト</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>フォーカスラウンド実行中</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>フォーカスラウンドが実行中です。アップデートをインストールするために Kavori を再起動すると、現在のタイマーは停止します。</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>フォーカスを続ける</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>再起動してアップデート</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>アプリのロックをオンにする</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>続行するには本人確認を行ってください。</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>名前を更新できませんでした。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>デバイスを取り消せませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>デバイスを更新できませんでした。</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>ストレージ使用量を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>2段階サインインの状態を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>TOTP の設定を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>2段階サインインが有効になりました。</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>確認に失敗しました: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>バックアップコードが返されませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>新しいバックアップコードを %n 個生成しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>バックアップコードを再生成できませんでした: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>2段階サインインを無効にしました。</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>2段階サインインを無効にできませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>アカウントを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>システムステータスを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>ロックはオフのままです: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>共有ノートブック</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>これは Kavori の共有リンクではありません。</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Kavori にサインインしてから共有リンクをもう一度開くと、ノートブックが共有の棚に追加されます。</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Kavori のロックを解除してから、共有リンクをもう一度開いてください。</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>共有ノートブックを開けませんでした (%1)。</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>「%1」はあなた自身のノートブックです。ノートブックの棚にあります。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>%2 さんの「%1」を共有の棚に追加しますか？</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>ノートブックを共有</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>共有リンクを作成中…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>このリンクを知っている人は誰でも、Kavori でこのノートブックを閲覧できます。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>共有リンクを作成できませんでした（</translation>
    </message>
    <message>
        <source>).</source>
        <translation>）。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>このノートブックを共有できるのは所有者だけです。</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>共有ノートブックを読み込み中…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>共有ノートブックを読み込めませんでした</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Kavori アカウントと共有されたノートブックがここに表示されます。</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>このコンピューターに保存されている共有ノートを表示しています。一覧は最新でない可能性があります。</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>ノートブック</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>新しいノートブック</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>ファイルをインポート…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>ノートブック</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>サインインコード</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>続行するにはメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>メールに記載された 6 桁のコードを入力してください。</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>新しいコードを %1 に送信しました。</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>新しいコードは送信されていません。以前 %1 に送信したコードは引き続き使えます。</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>続行するには名前を入力してください。</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>サインインコードを %1 に送信しました。</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>6 桁の認証コードを入力してください。</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>接続を完了するには、Kavori から Discord サインインを開始してください。</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6 桁のコード</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>認証コードまたはバックアップコード</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>コードを送信中…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Discord で続行</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Web や Android で Google を使っている場合は、上にそのメールアドレスを入力すると 6 桁のコードが届きます。</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>サインイン中…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>代わりにパスワードを使う</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>コードを再送信</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>代わりにメールのコードを使う</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>アカウントを作成中…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Discord サインインを完了</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Kavori へようこそ</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>メールを確認してください</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>アカウントを作成しましょう</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>アカウントを連携</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>2段階サインイン</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>メールアドレスまたは Discord でサインインすると、フォーカス、タスク、ノートブックを同期できます。</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>6 桁のコードを送信しました — </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>サインイン中 — </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>パスワードは不要です。サインインコードをお送りします。</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>既存のアカウントが見つかりました — </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>。確認すると Discord が連携されます。</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>認証コードを入力して、Discord でのサインインを完了してください。</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Discord を連携してサインイン</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>%1 後に再送信</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>サインイン中のデバイス</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>アカウントに接続しているコンピューター、スマートフォン、ブラウザーを管理します。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>すべてのデバイスでサインアウト</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>そのデバイスを削除できませんでした。</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>すべてのデバイスでサインアウトしますか？</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>すべてサインアウト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>デバイスをサインアウトできませんでした。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>デバイスを読み込み中…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>アクティブなデバイスセッションはありません。</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>フォーカス開始</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>分割表示を閉じる</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>システムステータス</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Kavori Cloud サービスを確認中…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>サービスの詳細は報告されていません。</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>発生中のインシデント</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>現在発生中のインシデントはありません。</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>クラウドストレージ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>クラウドストレージを計算中…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>管理者アカウントには Kavori Cloud ストレージが無制限に付与されています。</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>このアカウントでは Kavori Cloud ストレージが無制限で有効です。</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>内訳</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>ノートブック</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>ページ、手書きのストローク、埋め込みメディア</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>ファイルと添付ファイル</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>インポートした PDF と学習ドキュメント</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>容量の大きいノートブック</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Kavori Cloud に保存されたノートブックはまだありません。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>学習ヘルプ</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>数式を LaTeX に</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>学習ツール</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>AI 学習ツール（任意）を有効にする</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>学習ヘルプと数式の LaTeX 変換は、デフォルトでオフです。オンにすると、現在のページについて質問したり、数式をきれいな LaTeX に変換したりできます。</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>学習ヘルプと数式の LaTeX 変換を許可</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>ページを要約</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>クイズを出して</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>重要語句</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>このページについて質問…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>ページに追加</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>現在のページの手書き数式を認識して、きれいな LaTeX に変換します。</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>例: integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX をコピー</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>学習ヘルプに失敗しました: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>現在のページの手書きを描画できませんでした。</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>数式の画像を準備できませんでした。</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX 変換に失敗しました: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>手書きを変換中…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>ページの手書きを LaTeX に変換</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>または下に数式を入力して LaTeX に変換します。</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>ページに数式を手書きするか、下に数式を入力して LaTeX に変換します。</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX をコピーしました</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 件未完了</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>%1 の試験を追加</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>試験を削除</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>すべて完了しています。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>タスクに #科目 のタグを付けると、アクティブな科目がここに表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 件未完了</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>科目と試験</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>試験を追加…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>#科目 付きのタスクや今後の試験がここに表示されます。</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>タスクの同期の競合</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n 件のタスクで同期の競合があります</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>相手の変更を残す</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>自分の変更を残す</translation>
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
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>オフライン書き込みキュー</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>同期を待っているローカルの編集</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON をエクスポート…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>アカウントデータをエクスポート</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>タスク、フォーカス履歴、習慣、試験、ノートブックを JSON でダウンロードします</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>見出し</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>タスクをインポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>1 行に 1 つのタスクを貼り付けます。「tomorrow」「30m」「#Subject」「!high」に対応しています。</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>インポートするタスク</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>CSV ファイルを選択…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Todoist のエクスポートや一般的な CSV に対応</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>インポートのプレビュー</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>CSV ファイルを選択</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>リストを貼り付け</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n 件の新規</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n 件の重複をスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>%n 件のタスクをインポート</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n ステップ</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>%1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>その CSV をテキストとして解読できませんでした。</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>タスクの詳細</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>詳細パネルを閉じる</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>AI でステップを提案</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>AI ヘルプをオンにしますか？</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI はこのタスクを小さなステップに分割できます。依頼したときに送信されるのはこのタスクのタイトルだけです。</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>AI ヘルプを有効にする</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>ステップを追加…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>科目／プロジェクト</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>来週</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>30分後</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>1時間後</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>明日 9:00</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>リマインダーを変更できなかったため、以前のリマインダーがそのまま残ります。ディスクに空き容量があることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>ノートブックのページ</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>ページのリンクを解除</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>リンクされたページを開く</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>ノートでノートブックを作成すると、ここにページをリンクできます。</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>見積もりを短く</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>見積もりを長く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>フォーカス開始</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>見積もり: %1分</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>期限なし</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>リンクするページを変更…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>ノートブックのページにリンク…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>ステップを削除</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考え中…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>現在おすすめのステップはありません。</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>タスクのリマインダー</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
遅延: 期限は %2 でしたが、Kavori が閉じていました。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>新規タスク、例: %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>現在ここには何もありません。</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>タスクを削除しますか？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>タスクをインポート</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>試験を追加</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>習慣</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>ブレインダンプ</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>「%1」を削除</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>リマインダーなし</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>リンクされたノートブック</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>ボックスを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>テキストボックスを編集</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>箇条書きを挿入</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>番号付き項目を挿入</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return で改行 · %1 で保存 · %2 でキャンセル</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>ドキュメント内を絞り込み…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>「%1」に一致する段落はありません。</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>「%1」に一致するテキストはありません。</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>今日を並べ替え</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>今日 %1分</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 完了</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>今日のタスクを追加…（例: tomorrow 30m #Subject）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了済み</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>残り %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>今日のタスクはすべて完了です。</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>今日の予定は空いています。</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>今日のリストのタスク %n 件をすべて完了しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>上でタスクを追加するか、静かなフォーカスラウンドを始めましょう。</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori はロックされています</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Kavori にサインイン</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Kavori を開いてサインインすると、フォーカスラウンドを開始できます。</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>今日 %1分</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>タスク未選択</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>次はこちら</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>フォーカス開始 · %1分</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>デスクを片付ける</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>準備ができたら、時間を決めないフォーカスラウンドを始めましょう。</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>%1分のフォーカスを開始</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Kavori をアップデートできませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 をインストールする準備ができました</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>アップデートのインストールを完了するには Kavori を再起動してください。</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>再起動してアップデート</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori は最新です</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Kavori v%1 を使用中です。これが最新バージョンです。</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>フォーカスラウンドが実行中です</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>今すぐ Kavori を再起動して v%1 をインストールしますか？</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>最新 · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>アップデート中 · v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>再起動してアップデート</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>再起動してインストール · v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>まず現在のサインインを完了してください。</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2分</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>前の週</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>次の週</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>日ごとの棒をクリックすると、その日のセッションを確認できます。</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1分</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>週間レビュー</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>週間レビュー</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>過去 7日間のフォーカスと完了した作業。</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>期限切れの整理</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>期限切れを今日に移動</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>期限切れのタスク</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>破損したワークスペースファイルを退避できませんでした</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>無題のノートブック</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>1 ページ</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>見出し %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>今日のスナップショット</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>今週のスナップショット</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>フォーカスセッション</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>今日の優先度高</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>今日のリストの次の未完了タスク</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>標準の 25分フォーカスラウンド</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>休憩終了</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>フォーカスラウンド</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>ラウンド完了 — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>ローカルに保存済み — アカウントと同期中</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>1日の目標を達成</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>今日は好調です</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 は今日です</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1 まで %n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n日連続</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>連続記録を続けましょう</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>静かな夜のセッション</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>夜遅くまでお疲れさまです</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>ゆったりした週末</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>穏やかな週末フォーカス</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>新しい一週間</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>月曜日、がんばりましょう</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>おはようございます</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>こんばんは</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1、%2さん</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>离线 — 正在使用已保存的副本</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>请输入有效的名称。</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>会话已保存到你的账户</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>今日登录活动</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>今日活跃用户</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>今日会话</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>已完成的专注轮次</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>待处理反馈</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>收件箱已清空</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>等待审核</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>未解决错误</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>没有未解决的错误</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要关注</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n 人活跃</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>显示 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>管理员健康检查发现了问题。</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API、同步和存储健康检查均已通过。</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>无法读取健康检查结果。</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>所有系统运行正常</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>People</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
</context>
<context>
    <name>BrainDumpView</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>日程时间线</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · 日程时间线</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00ጡ:00)</source>
        <translation>已安排 %1 分钟 · 空闲 %2 小时 %3 分钟 (08:00ጡ:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>截止 %1 %2（未安排）</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n 个任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>无效的 Kavori 请求。</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>无法连接 Kavori。</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>无法读取已保存的登录信息：%1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Kavori 服务返回的响应过大。</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Kavori 服务响应超时。</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>无法解析 Kavori 服务返回的响应。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>请检查你的登录信息，然后重试。</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>请输入身份验证器应用中的验证码。</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>身份验证器验证码不匹配，请输入当前的验证码。</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>请先验证你的邮箱再登录。</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>尝试次数过多，请稍后再试。</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>邮箱验证码无效或已过期，请重新获取。</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>无法保存登录信息：%1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>请输入有效的名称。</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>已登录的设备</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>请选择要移除的设备。</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>目前无法导出你的账户数据。</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>休息计时器</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>专注计时器已暂停</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>专注计时器运行中</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>剩余 %1 分钟 · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>正在笔记本中书写</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>未返回学习解答。</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>无法开始 Discord 登录。</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>无法验证 Discord 登录，请重新开始。</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Discord 登录未完成，请重新开始。</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>请在浏览器中完成 Discord 登录，然后重试。</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>由 %1 保存</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>已保存的版本</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>这不是 Kavori 分享链接。</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori 未指明分享的是哪个笔记本。</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>无法开始登录，请重试。</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>权限被拒绝或空间不足</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>无法删除</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>无法读取某个任务。你保存的副本安然无恙。</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>无法读取某个专注会话。你保存的副本安然无恙。</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>已暂停 · 点击继续</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>点击或按 Space 键开始</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>休息 · 站起来，看看远处</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>今天 %1 / %2 分钟</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>点击暂停 · Esc 关闭</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>点击继续 · Esc 关闭</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>点击开始 · Esc 关闭</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>文件过大。请选择小于 %1 MB 的文件。</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>请选择 PDF、Markdown (.md) 或纯文本 (.txt) 文件。</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>无法读取此文件。文件可能为空、已损坏或受密码保护。</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>无法打开本地文档库。现有文件均保持原样。</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>第 %1/%2 页</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>FlashcardsView</name>
    <message>
        <source>Card %1 of %2 · Interval %3d</source>
        <translation>卡片 %1 / %2 · 间隔 %3 天</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · 运行中</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · 已暂停</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · 就绪</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>建议：%1 分钟 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>在 %1 上专注 %n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
</context>
<context>
    <name>KeychainSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>无法安全地保存你的登录信息。</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>无法移除已保存的登录信息。</translation>
    </message>
</context>
<context>
    <name>LectureAudioBar</name>
    <message>
        <source>Recording lecture…</source>
        <translation>正在录制课堂…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>课堂录音</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>录制课堂</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>NotebookPDFExporter</name>
    <message>
        <source>The PDF could not be created.</source>
        <translation>无法创建 PDF。</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>无法创建 PDF，因此未保存任何内容。</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>无法将 PDF 保存到“%1”：%2</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1（我的副本）</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>你的更改已保留在“%1”中。</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>文档 (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>搜索笔记本</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>搜索文档</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>搜索共享内容</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>· Page %1 of %2</source>
        <translation>· 第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>尚未导入任何文档。</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>没有与“%1”匹配的文档。</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>还没有共享的笔记本。</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>没有与“%1”匹配的共享笔记本。</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>专注会话</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>请使用电脑密码进行验证以继续。</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>你的电脑密码</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>此电脑上无法使用密码验证。</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>验证未成功，请重试。</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>请使用电脑密码解锁 Kavori 以控制计时器。</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>电脑密码锁</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>打开 Kavori 时要求输入电脑密码</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>请解锁电脑的密钥环以访问你的 Kavori 账户。</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>使用 scripts/install.sh 安装 Kavori 即可自动更新。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>此电脑</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在此电脑上</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>在此电脑上找不到音频文件。</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>这将结束所有活跃会话，包括此电脑。</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>清除此电脑上保存的会话</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>你在此电脑上编辑此任务时，它在另一台设备上被更改了。请选择要保留的版本。</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>桌面显示 (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Space 开始或暂停 · %1 桌面显示</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>在系统托盘中显示平静的倒计时。</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>可从今天、专注或托盘面板开始 15、25 或 50 分钟的轮次。按 %1 打开桌面显示，按 %2 可随时开始/暂停。</translation>
    </message>
</context>
<context>
    <name>PresentPageOverlay</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>冻结卡</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>将使用你可用的 %n 张连续记录冻结卡中的 1 张，以保护你当前连续 %1 天的记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>已使用连续记录冻结卡。你的连续记录已受保护。</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>目前无法使用连续记录冻结卡。</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>专注轮次</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>每周目标的 %1% · 已专注 %2</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>较上周 +%1 分钟</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>较上周 %1 分钟</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>与上周持平</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>已专注 %1 分钟 · 每日目标 %3 分钟的 %2%</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>这一天没有记录的专注会话。</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>这一天从你的账户同步的专注分钟数。</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>这一天提前停止的轮次中的专注分钟数。</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>专注总时长</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>活跃天数</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>/ %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>最佳一天</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>暂无会话</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>连续记录冻结卡</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>可用冻结卡 %n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>每日目标：%1 分钟</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>此系统无法在 MPEG-4 文件中写入 AAC 音频。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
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
        <translation>使用冻结卡</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>正在使用连续记录冻结卡</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>任务已完成</translation>
    </message>
</context>
<context>
    <name>SaveFailureBanner</name>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori 无法保存你的更改：%1。更改仍保留在此处，下次更改时会再次尝试。</translation>
    </message>
</context>
<context>
    <name>ScheduleSlotSheet</name>
    <message>
        <source>Schedule focus block</source>
        <translation>安排专注时段</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>所有未完成的任务都已安排。请在下方快速添加任务。</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>或创建并安排新任务…</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>已退出登录</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>实时连接已建立 · 上次更新 %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>已同步 · 上次更新 %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>正在与 Kavori Cloud 同步…</translation>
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
        <translation>所有系统运行正常</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>部分服务性能下降</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>服务中断</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>在后台%1自动检查</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>已是最新版本 (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>正在下载 v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 已下载，可以安装</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>专注与声音</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>同步与数据</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储空间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>桌面应用</translation>
    </message>
</context>
<context>
    <name>TaskImportSheet</name>
    <message>
        <source>Choose CSV file</source>
        <translation>选择 CSV 文件</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>粘贴列表</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n 个新任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>已跳过 %n 个重复项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>导入 %n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n 个步骤</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>无法将该 CSV 解码为文本。</translation>
    </message>
</context>
<context>
    <name>TaskInspectorView</name>
    <message>
        <source>No steps suggested right now.</source>
        <translation>目前没有建议的步骤。</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>任务提醒</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
已逾期：截止时间为 %2，当时 Kavori 未运行。</translation>
    </message>
</context>
<context>
    <name>TasksView</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>回顾</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>习惯</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>头脑清空</translation>
    </message>
    <message>
        <source>Delete "%1"</source>
        <translation>删除“%1”</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>无提醒</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>关联的笔记本</translation>
    </message>
</context>
<context>
    <name>TextDocumentPage</name>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>没有与“%1”匹配的段落。</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>没有与“%1”匹配的文本。</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message>
        <source>%1-day streak</source>
        <translation>连续 %1 天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>In %1d</source>
        <translation>%1 天后</translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>今天考试</translation>
    </message>
    <message>
        <source>Exam %1d</source>
        <translation>距考试 %1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>最佳：%1 · %2 分钟</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>无法连接更新服务器，请检查网络连接。</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>更新服务器返回了 HTTP %1。</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>更新服务器返回了意外的响应。</translation>
    </message>
    <message>
        <source>Kavori v%1 requires macOS %2 or newer.</source>
        <translation>Kavori v%1 需要 macOS %2 或更高版本。</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>无法读取更新清单。</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>更新版本号无效。</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>更新缺少有效的 SHA-256 校验和。</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>更新下载 URL 必须使用 HTTPS。</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>下载的更新未通过 SHA-256 校验。</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update disk image.</source>
        <translation>无法打开下载的更新磁盘映像。</translation>
    </message>
    <message>
        <source>Kavori.app wasn’t found in the update disk image.</source>
        <translation>在更新磁盘映像中找不到 Kavori.app。</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>无法解压下载的更新。</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>专注时长</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>轮次</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>已完成任务</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>活跃天数</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>最佳：</translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>你没有逾期的任务。</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n 个任务已逾期。</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · 截止 </translation>
    </message>
</context>
<context>
    <name>WeeklyReviewView</name>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Untitled notebook</source>
        <translation>未命名笔记本</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>第 1 页</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>标题 %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>今日概览</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>本周概览</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>专注会话</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>今天的高优先级</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>今天列表中的下一个未完成任务</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>标准 25 分钟专注轮次</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>休息结束</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>专注轮次</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>本轮完成 — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>已保存到本地 — 正在同步到账户</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>已达成每日目标</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>今天状态不错</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 就在今天</translation>
    </message>
    <message>
        <source>%1d to %2</source>
        <translation>距 %2 还有 %1 天</translation>
    </message>
    <message>
        <source>%1-day streak</source>
        <translation>连续 %1 天</translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>保持连续记录</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>安静的深夜时光</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>挑灯夜战</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>轻松的周末</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>平静的周末专注</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>崭新的一周</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>周一快乐</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>早上好</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>下午好</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>晚上好</translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>已登录的设备</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>已与 Kavori Cloud 同步（实时连接中，上次更新 %1）</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>已与 Kavori Cloud 同步（上次更新 %1）</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>正在与 Kavori Cloud 同步…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>已退出登录</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>获取帮助</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>查看所有方案</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori 账户</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>已从你的 Kavori 账户同步</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>复制邮箱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>无限任务、计时器和 3 个笔记本</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>无限笔记本、日历同步及更多功能</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>你的登录位置</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>从所有设备退出登录</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>正在加载已登录的设备…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>没有返回活跃的设备会话。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>上次活跃</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>清除此电脑上保存的会话</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>选择任务</translation>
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
        <translation>所有者</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>正在加载管理遥测数据…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>最近用户</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>显示 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>没有返回最近的用户活动。</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>实时活动</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>正在运行的专注计时器和笔记本编辑者 — 不含私密标题或笔记内容。</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>目前没有正在运行的计时器或笔记本编辑者。</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>所有系统运行正常</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>没有返回单项服务检查结果。</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>进行中的事件</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>环境音</translation>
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
        <translation>Kavori 已锁定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>正在解锁…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>解锁 Kavori</translation>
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
        <translation>退出 Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>导航(&amp;N)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>搜索全部</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>桌面显示</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>暂停专注</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>重启以更新 (v%1)…</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>番茄</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>抹茶</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>梅子</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>沙滩</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>自动跟随桌面设置，或固定为暖色浅色 / 深色</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>用于计时器圆环、按钮和活动高亮</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>选择帮助指南和界面标签的语言</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>整理今天</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>重新排序、隐藏或添加今天栏中的卡片。</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>显示中</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>隐藏卡片</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>添加卡片</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加%1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>头脑清空</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>暂存一个想法，稍后处理…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>暂存</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>已暂存 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>移到今天的任务</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>头脑清空</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>把脑海里的所有事情都写下来 — 每行一个想法 — 然后分到今天或稍后。</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>准备分类</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>待分类的想法</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>使用 %1 登录</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>正在等待 %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>请在浏览器中完成登录。Kavori 会自动继续。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>无法打开 %1 登录，请重试。</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>日历模式</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>安排任务</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>未安排的任务</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>这一天没有安排。</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>当天的任务</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>即将到来</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>接下来 %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>今天之后没有安排的任务。</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>专注于 %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>搜索任务、笔记本或跳转到视图…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>笔记本</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>改为通过邮件接收验证码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>确认是你本人</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>身份验证器应用中的验证码</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>我们刚发送的邮件中的验证码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>重新发送验证码</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>考试倒计时</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>没有即将到来的考试。</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>每日分钟数</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>关闭当日详情</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>安排</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>从时间线中移除</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>日程时间线</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ 安排在这里</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>删除我的账户</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>要删除你的 Kavori 账户吗？</translation>
    </message>
    <message>
        <source>Type "delete my account" to confirm</source>
        <translation>输入“delete my account”以确认</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>正在删除…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>桌面显示计时器</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>桌面显示计时器 %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>接下来 · %1，%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>退出桌面显示 (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>第 %1 轮，共 %2 轮</translation>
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
        <translation>版本</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>直接下载版本</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>重启以更新</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>打开帮助…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>帮助与指南</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>关于专注、同步、笔记和快捷键的提示</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>无法将此文件复制到你的文档库：%1。</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Back to the library (Ctrl+[)</source>
        <translation>返回资料库 (Ctrl+[)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>在 PDF 中查找…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>下一个匹配项</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>从资料库中移除</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>已共享</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>云端文档</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在此电脑上</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>导入 PDF、Markdown (.md) 或纯文本 (.txt) 文件，在 Kavori 中本地阅读，或查看从你其他设备同步的 PDF。</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>导入文件…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>添加考试</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>保存考试</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>考试名称</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>例如：有机化学期中考试</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>例如：化学</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>考试日期</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← 返回笔记本</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ 新卡片</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · 闪卡</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>新建闪卡</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>问题（正面）</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>答案（背面）</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>保存卡片</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>此笔记本中还没有闪卡。</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>添加第一张卡片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>按科目统计专注</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>暂无科目统计。</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>为任务标记科目或项目并完成一个专注轮次，即可查看各科目的时长。</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>专注计时器 %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>拖动设置</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>专注分数 %1 / 100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>专注分数</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>计时器与目标</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>专注时长</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>默认番茄钟时长</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>专注轮次之间的短暂休息</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>每周专注目标</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>7 天柱状图的目标分钟数</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>防干扰</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>专注期间静音 Kavori 提醒</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>专注轮次进行期间，静音轮次结束提示音、桌面通知和更新提醒。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>轮次结束提示音</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>专注或休息轮次结束时播放</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>暂存区</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>桌面显示</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>删除习惯</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>习惯</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>在“任务 → 习惯”中添加每日习惯，即可在这里打卡。</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>每日习惯</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>添加每日习惯…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>开始 %1 分钟</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>最近 %n 周</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori 帮助</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>搜索帮助主题…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>标记为已完成</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>处理中…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>关闭音频栏</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>麦克风访问已在系统设置中被禁用。</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>录制课堂需要麦克风权限。</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>录制失败：</translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>录制意外结束。</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>无法开始麦克风录制。</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>播放失败：</translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>无法播放课堂录音。</translation>
    </message>
</context>
<context>
    <name>kavori::LockedMenuBarView</name>
    <message>
        <source>Open Kavori</source>
        <translation>打开 Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori 已锁定</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>登录 Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>打开 Kavori 并登录，即可开始专注轮次。</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>专注轮次进行中</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>专注轮次正在进行。重启 Kavori 以安装更新会停止当前的计时器。</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>继续专注</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>重启以更新</translation>
    </message>
</context>
<context>
    <name>kavori::MenuBarTimerView</name>
    <message>
        <source>End session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>打开 Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>今天 %1 分钟</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>未选择任务</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>每日专注圆环</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>选择一天，查看当天的专注分钟数和会话。</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>月度总结</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>每日专注圆环</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New subfolder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notebook title</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export PDF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move page earlier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move page later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add table</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add living page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This week snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus session</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Share notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flashcards</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export PDF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Present page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>More tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text box</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subfolder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All notebooks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New subfolder…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back to Library</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow notifications</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reminder time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Account inbox</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageJumpPopover</name>
    <message>
        <source>Go</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to page</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete text box</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Park a thought…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Park</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Make task</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use freeze</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start offset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>6-digit code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authenticator app</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Secret key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>otpauth URI</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy URI</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verifying…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Generating…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backup codes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disabling…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copied all</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Danger zone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete account…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log out all</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keep focusing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart to update</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Creating share link…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open in browser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New notebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import file…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notebooks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>you@example.com</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sending code…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use password instead</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resend code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use email code instead</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Creating account…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create an account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check your email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create your account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Link your account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Signing in as </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No password needed. We'll send you a sign-in code.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading devices…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start focus</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No service details reported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Active incidents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Breakdown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notebooks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Study tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Summarize page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quiz me</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Key terms</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add to page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Study help failed: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Converting ink…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete exam</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All caught up.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add exam…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keep mine</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::SyncDataPane</name>
    <message>
        <source>Kavori Cloud</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sync status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline write queue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export JSON…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export account data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paste one task per line. Supports "tomorrow", "30m", "#Subject", and "!high".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tasks to import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import preview</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close inspector</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task title</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable AI help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add a step…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subject / project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In 30m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In 1h</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notebook page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlink page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open linked page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Longer estimate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start focus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No due date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change linked page…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete step</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thinking…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New task, try %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete task?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import tasks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add exam</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete box</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit text box</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 min today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your day is open.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear desk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart to Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to date · v</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Updating to v</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart to update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>/ %1 min</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>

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
    <message>
        <source>Active now</source>
        <translation>当前活跃</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2 小时前</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>你已退出登录。尚未到达你账户的内容保留在这台电脑上，再次登录后会发送到你的账户。</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>暂时无法连接 Kavori。你的更改已保存在本地。</translation>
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
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>轻柔雨声</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>温暖嗡鸣</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>轻风</translation>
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
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>已安排 %1 分钟 · 空闲 %2 小时 %3 分钟 (08:00–21:00)</translation>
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
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>此电脑上的 Kavori 服务属于另一个账户（%1），只为该账户提供服务。</translation>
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
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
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
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>晚间笔记</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>花一分钟总结今天，为明天留下一条笔记。</translation>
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
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori 已经打开，但无法接收此链接。</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>此工作区的 Kavori 已经打开，但没有响应。请关闭它，然后重试。</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>该链接太长，Kavori 无法打开。</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>风铃</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>颂钵</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>竖琴</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>八音盒</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>柔和渐强</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>木鱼</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>清晨鸟鸣</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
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
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>“%1”暂时无法导出：其页面仍在传送中。</translation>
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
    <name>SecretServiceSessionVault</name>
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
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>共享的笔记本</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>协作者</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1和%2尚未到达你的账户。</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n 项更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n 个笔记本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n 个笔记本尚未到达你的账户。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n 项更改尚未到达你的账户。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>现在退出登录会将它们从此电脑中移除。请保持登录，让它们先到达你的账户。</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>仍然退出登录</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>保持登录</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>登录其他账户</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>它们属于你之前登录的账户，登录其他账户会将它们从这台电脑上移除。请重新登录那个账户以发送它们。</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>仍然登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>今天考试</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>距考试 %n 天</numerusform>
        </translation>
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
    <name>TodayCardKind</name>
    <message>
        <source>Up next</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>即将到来</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>习惯</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>考试倒计时</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>写给自己</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>最近的笔记本</translation>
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
        <source>Weekly review</source>
        <translation>每周回顾</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 无法启动，因此保留了 v%2。</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>缺少更新文件，请重新检查。</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>无法启动更新程序。</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>无法准备更新：%1</translation>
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
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>无法打开下载的更新归档。</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>在更新归档中找不到 Kavori。</translation>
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
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>已到达你账户的内容会保留在那里。习惯、考试和设置保留在此电脑上。</translation>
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
    <message>
        <source>End round</source>
        <translation>结束会话</translation>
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
    <message>
        <source>End round</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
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
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>未发送新的验证码：之前发送的邮件中的验证码仍然有效</translation>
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
        <source>Type &quot;delete my account&quot; to confirm</source>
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
    <message>
        <source>Search everything</source>
        <translation>搜索全部</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>开始或暂停专注</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>桌面显示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>切换视图</translation>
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
        <source>Back to the library (%1)</source>
        <translation>返回资料库 (%1)</translation>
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
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>卡片 %1 / %2 · 间隔 %n 天</numerusform>
        </translation>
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
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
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
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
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
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>顶层</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>新建子文件夹</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>位于“%1”内</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>新建笔记本</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>笔记本标题</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>页面模板</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>写给自己</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>为今天记下一个小提醒或小目标…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>移到文件夹</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>无文件夹</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>输入要放在此页面上的便签…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>放置</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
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
        <source>Add page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>页面前移</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>页面后移</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>页面选项（排序或删除）</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>重置缩放 (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>添加动态页面</translation>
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
        <source>Record lecture audio</source>
        <translation>录制课堂音频</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>左右分屏</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>学习助手与数学转 LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>版本历史</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>分享笔记本</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>闪卡</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>演示页面</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>此笔记本以只读方式与你共享，无法保存对它的更改。</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>页面仍在传送中…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>页面到达后即可使用导出、演示和学习助手。</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>没有匹配的笔记本。</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>子文件夹</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>所有笔记本</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>新建子文件夹…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>删除文件夹（保留笔记本）</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>正在打开笔记本…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>返回资料库</translation>
    </message>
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
    <message>
        <source>Pages on their way…</source>
        <translation>页面传送中…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>专注通知</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>允许通知</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>发送一条测试通知；显示哪些横幅由你的桌面设置决定。</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>专注轮次或休息结束时允许显示横幅</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>你的桌面已显示测试通知。</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>你的桌面未显示测试通知。请在桌面设置中确认已开启 Kavori 的通知。</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>桌面通知</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>晚间笔记提醒</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>每天提醒你总结这一天，并为明天留下简短笔记</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>提醒时间</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>每天 17:00 至 23:00 之间安排</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>账户收件箱</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>正在加载通知…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>全部看完了 — 目前没有账户通知。</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>无法更改提醒，因此保留之前的提醒。请确认磁盘有可用空间，然后重试。</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>开启应用锁</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>请输入电脑密码。Kavori 现在会验证它，以便以后能再次解锁。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>已附加课堂录音</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>版本历史</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>正在加载已保存的版本…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>还没有已保存的版本</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>此笔记本与 Kavori Cloud 同步时，快照会自动显示在这里。</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>无法加载版本历史（</translation>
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
        <translation>前往</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>跳转到页面</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>/ 目标 %1 分钟</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>删除表格</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>编辑文本…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>删除文本框</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>暂存区</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>把分心的念头记在这里，好让你专注于本轮。</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>暂存一个想法…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>暂存</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>转为任务</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>退出演示 (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>要使用连续记录冻结卡吗？</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>使用冻结卡</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>最近的笔记本</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>在“笔记”中创建笔记本，即可从这里快速返回。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>最近的会话</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>还没有完成的轮次。</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>完成一个专注轮次后，它会和你的连续记录一起显示在这里。</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>共 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>本轮完成。</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>关于本轮的备注（可选）…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>保存并开始休息</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>保存并结束</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>保存失败</translation>
    </message>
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
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>开始偏移</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>选择一个未安排的任务</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>未安排的任务</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>安排</translation>
    </message>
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
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>应用锁</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>两步登录 (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 位验证码</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>开始设置</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>身份验证器应用</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>使用身份验证器应用中的 6 位验证码保护你的 Kavori 账户</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>将此密钥添加到你的身份验证器应用，然后输入 6 位验证码完成设置。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>复制 URI</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>正在验证…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>验证并启用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在生成…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>重新生成验证码</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>备用码</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>生成一次性恢复码，以防你无法使用身份验证器</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>确认并生成</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>停用…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>停用两步登录</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>输入当前的 6 位身份验证器验证码以关闭 TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>正在停用…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>停用 TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>备用码（请妥善保存）</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>已全部复制</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>AI 与隐私</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>启用 AI 助手</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>仅在你点击“建议步骤”或“学习助手”时，才允许将任务或笔记文本发送给 Kavori AI</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>危险操作</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>删除账户…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>永久删除你的 Kavori 账户、任务、专注记录和笔记本</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>关闭设置 (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>关闭设置</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>搜索设置</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开%1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori 通知已开启</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>专注轮次或休息结束时，会显示像这样的横幅。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>要在所有设备上退出登录吗？</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>这将结束所有活跃会话，包括此电脑。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>全部退出</translation>
    </message>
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
    <message>
        <source>Turn on the app lock</source>
        <translation>开启应用锁</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>请确认是你本人以继续。</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>无法更新名称。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>无法撤销设备。</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>无法更新设备。</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>无法加载存储用量：%1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>无法检查两步登录状态：%1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>无法开始 TOTP 设置：%1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>两步登录已启用。</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>验证失败：%1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>未返回备用码。</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>已生成 %n 个新备用码。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>无法重新生成备用码：%1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>两步登录已停用。</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>无法停用两步登录：%1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>无法删除账户：%1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>无法加载系统状态：%1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>锁仍处于关闭状态：%1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>共享的笔记本</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>这不是 Kavori 分享链接。</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>请先登录 Kavori，然后再次打开分享链接，即可将笔记本添加到你的“共享”书架。</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>请先解锁 Kavori，然后再次打开分享链接。</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>无法打开共享的笔记本（%1）。</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>“%1”是你自己的笔记本，位于你的“笔记本”书架上。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>要将 %2 的“%1”添加到你的“共享”书架吗？</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>分享笔记本</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>正在创建分享链接…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>任何拥有此链接的人都可以在 Kavori 中查看此笔记本。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>无法创建分享链接（</translation>
    </message>
    <message>
        <source>).</source>
        <translation>）。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>只有此笔记本的所有者可以分享它。</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>正在加载共享的笔记本…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>无法加载共享的笔记本</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>与你的 Kavori 账户共享的笔记本会显示在这里。</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>正在显示保存在此电脑上的共享笔记本。列表可能不是最新的。</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>笔记本</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>新建笔记本</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>导入文件…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>笔记本</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>登录验证码</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>请输入你的邮箱地址以继续。</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>请输入邮件中的 6 位验证码。</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>已向 %1 发送新的验证码。</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>未发送新的验证码：之前发送到 %1 的验证码仍然有效。</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>请输入你的密码。</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>请输入你的名字以继续。</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>我们已向 %1 发送登录验证码。</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>请输入 6 位身份验证器验证码。</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>请从 Kavori 中开始 Discord 登录以完成关联。</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6 位验证码</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>身份验证器验证码或备用码</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>正在发送验证码…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>使用 Discord 继续</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>在网页或 Android 上使用 Google？请在上方输入该邮箱以获取 6 位验证码。</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>改用密码</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>重新发送验证码</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>输入你的密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>改用邮箱验证码</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>正在创建账户…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>完成 Discord 登录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>欢迎使用 Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>请查收邮件</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>创建你的账户</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>关联你的账户</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>两步登录</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>使用邮箱或 Discord 登录，即可同步专注、任务和笔记本。</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>我们已将 6 位验证码发送至 </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>正在登录 </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>无需密码。我们会向你发送登录验证码。</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>我们找到了一个已有账户 </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>。确认后即可关联 Discord。</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>输入身份验证器验证码，以完成 Discord 登录。</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>关联 Discord 并登录</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>%1 后重新发送</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>已登录的设备</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>管理连接到你账户的电脑、手机和浏览器。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>在所有设备上退出登录</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>无法移除该设备。</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>要在所有设备上退出登录吗？</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>全部退出登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>无法让你的设备退出登录。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>正在加载设备…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>没有返回活跃的设备会话。</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>关闭分屏视图</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>系统状态</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>正在检查 Kavori Cloud 服务…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>未报告服务详情。</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>进行中的事件</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>目前没有进行中的事件。</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>云存储</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>正在计算云存储…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>你的管理员账户拥有无限的 Kavori Cloud 存储空间。</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>你的账户已启用无限 Kavori Cloud 存储空间。</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>明细</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>笔记本</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>页面、笔迹和嵌入的媒体</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>文件与附件</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>导入的 PDF 和学习文档</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>最大的笔记本</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Kavori Cloud 中还没有存储任何笔记本。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>学习助手</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>数学转 LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>学习工具</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>启用可选的 AI 学习工具</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>学习助手和数学转 LaTeX 默认关闭。开启后，你可以就当前页面提问，或将数学表达式转换为整洁的 LaTeX。</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>允许学习助手与数学转 LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>总结页面</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>考考我</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>关键术语</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>就此页面提问…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>添加到页面</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>识别当前页面上的手写数学内容，并将其转换为整洁的 LaTeX。</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>例如：integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>复制 LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>学习助手出错：</translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>无法渲染当前页面的笔迹。</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>无法准备表达式图像。</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX 转换失败：</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>正在转换笔迹…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>将页面笔迹转换为 LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>或在下方输入表达式，将其转换为 LaTeX。</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>在页面上手写数学内容，或在下方输入表达式，将其转换为 LaTeX。</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>已复制 LaTeX</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 项未完成</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>为%1添加考试</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>删除考试</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>全部完成了。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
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
        <translation>为任务加上 #科目 标签，即可在这里看到你的活跃科目。</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 项未完成</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>科目与考试</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>添加考试…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>带有 #科目 的任务或即将到来的考试会显示在这里。</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>处理中…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>任务同步冲突</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n 个任务存在同步冲突</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>保留对方版本</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>保留我的版本</translation>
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
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>离线写入队列</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>等待同步的本地编辑</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>导出 JSON…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>导出账户数据</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>以 JSON 格式下载任务、专注记录、习惯、考试和笔记本</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>每行粘贴一个任务。支持“tomorrow”“30m”“#Subject”和“!high”。</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>要导入的任务</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>选择 CSV 文件…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>支持 Todoist 导出文件或通用 CSV</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>导入预览</translation>
    </message>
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
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>任务详情</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>关闭详情面板</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>任务标题</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>AI 建议步骤</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>要开启 AI 助手吗？</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI 可以将此任务拆分为小步骤。只有在你请求时才会发送此任务的标题。</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>启用 AI 助手</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>添加步骤…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>科目 / 项目</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>截止日期</translation>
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
        <source>Next week</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>30 分钟后</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>明天上午 9 点</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>无法更改提醒，因此保留之前的提醒。请确认磁盘有可用空间，然后重试。</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>笔记本页面</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>取消关联页面</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>打开关联的页面</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>在“笔记”中创建笔记本，即可在这里关联页面。</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>缩短预估</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>延长预估</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>预估：%1 分钟</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>无截止日期</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>更改关联的页面…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>关联到笔记本页面…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>删除步骤</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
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
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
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
        <translation>撤销</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>新建任务，试试 %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>这里暂时没有内容。</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>要删除任务吗？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>添加考试</translation>
    </message>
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
        <source>Delete &quot;%1&quot;</source>
        <translation>删除“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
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
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>删除文本框</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>编辑文本框</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>插入项目符号</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>插入编号项</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return 换行 · %1 保存 · %2 取消</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>在文档中筛选…</translation>
    </message>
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
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>整理今天</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>今天 %1 分钟</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>已完成 %1/%2</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>添加今天的任务…（试试：tomorrow 30m #Subject）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>剩余 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>今天的任务都完成了。</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>今天没有安排。</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>你已完成今天列表中的全部 %n 个任务。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>在上方添加任务，或开始一个安静的专注轮次。</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>显示侧边栏</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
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
    <name>kavori::TrayTimerView</name>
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
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>开始专注 · %1 分钟</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>清空桌面</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>准备好后，随时开始一个不限时的专注轮次。</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>开始 %1 分钟专注</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>无法更新 Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 已可安装</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>重启 Kavori 以完成更新安装。</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>重启以更新</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori 已是最新版本</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>你正在使用 Kavori v%1，这是最新的可用版本。</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>专注轮次正在进行</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>现在重启 Kavori 以安装 v%1 吗？</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>已是最新 · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>正在更新到 v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>重启以更新</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>重启 Kavori 以安装 v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>请先完成当前的登录。</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 分钟</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>上一周</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>下一周</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>点击任意一天的柱形，查看当天的会话。</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 分钟</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>每周回顾</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>每周回顾</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>你过去 7 天的专注与完成的工作。</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>清理逾期任务</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>将逾期任务移到今天</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>逾期任务</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>无法将损坏的工作区文件移到一旁</translation>
    </message>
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
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>距 %1 还有 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>

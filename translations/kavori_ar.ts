<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>غير متصل — تُستخدم النسخة المحفوظة</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>يُرجى إدخال اسم صالح.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>حُفظت الجلسة في حسابك</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>نشط الآن</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>قبل ساعتين</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>تم تسجيل خروجك. ما لم يصل إلى حسابك محفوظ على هذا الكمبيوتر وسيُرسل إليه عند تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>تعذّر الوصول إلى Kavori الآن. تغييراتك محفوظة محليًا.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>نشاط المسجَّلين اليوم</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>المستخدمون النشطون اليوم</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>الجلسات اليوم</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>جولات التركيز المكتملة</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>ملاحظات مفتوحة</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>صندوق الوارد فارغ</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>بانتظار المراجعة</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>أخطاء مفتوحة</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>لا أخطاء غير محلولة</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>يحتاج إلى انتباه</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>لا أحد نشط</numerusform>
            <numerusform>واحد نشط</numerusform>
            <numerusform>اثنان نشطان</numerusform>
            <numerusform>%Ln نشطين</numerusform>
            <numerusform>%Ln نشطًا</numerusform>
            <numerusform>%Ln نشط</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>لا شيء معروض</numerusform>
            <numerusform>واحد معروض</numerusform>
            <numerusform>اثنان معروضان</numerusform>
            <numerusform>%Ln معروضة</numerusform>
            <numerusform>%Ln معروضًا</numerusform>
            <numerusform>%Ln معروض</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>كشف فحص سلامة الإدارة عن مشكلة.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>فحوص سلامة الواجهة البرمجية والمزامنة والتخزين ناجحة.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>تعذّرت قراءة فحوص السلامة.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>جميع الأنظمة تعمل</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>انتباه</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>People</source>
        <translation>الأشخاص</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>مطر خفيف</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>همهمة دافئة</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>رياح هادئة</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>الخط الزمني لليوم</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation>، الخط الزمني لليوم</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 د مجدولة، %2 س %3 د متاحة (٠٨:٠٠–٢١:٠٠)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>الاستحقاق %1 %2 (غير مجدولة)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>لا مهام</numerusform>
            <numerusform>مهمة واحدة</numerusform>
            <numerusform>مهمتان</numerusform>
            <numerusform>%Ln مهام</numerusform>
            <numerusform>%Ln مهمة</numerusform>
            <numerusform>%Ln مهمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>طلب Kavori غير صالح.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>تعذّر الوصول إلى Kavori.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>تعذّرت قراءة بيانات تسجيل الدخول المحفوظة: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>أرسلت خدمة Kavori ردًا كبيرًا جدًا.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>استغرقت خدمة Kavori وقتًا طويلًا للرد.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>خدمة Kavori على هذا الكمبيوتر تخص حسابًا آخر (%1) ولا تخدم إلا ذلك الحساب.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>أرسلت خدمة Kavori ردًا تعذّر فك ترميزه.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>تحقّق من بيانات تسجيل الدخول وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>أدخل الرمز من تطبيق المصادقة.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>رمز المصادقة غير مطابق. جرّب الرمز الحالي.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>تحقّق من بريدك الإلكتروني قبل تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>محاولات كثيرة جدًا. يُرجى الانتظار قبل المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>رمز البريد الإلكتروني غير صالح أو منتهي الصلاحية. اطلب رمزًا جديدًا.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>تعذّر حفظ تسجيل الدخول: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>يُرجى إدخال اسم صالح.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>جهاز مسجَّل الدخول</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>اختر جهازًا لإزالته.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>تعذّر تصدير بيانات حسابك الآن.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>مؤقّت الاستراحة</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>مؤقّت التركيز متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>مؤقّت التركيز يعمل</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>متبقٍ %1 د، %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>يكتب في دفتر</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>لم تُرجَع أي إجابة دراسية.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>تعذّر بدء تسجيل الدخول عبر Discord.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>تعذّر التحقق من تسجيل الدخول عبر Discord. ابدأ من جديد.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>لم يكتمل تسجيل الدخول عبر Discord. ابدأ من جديد.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>أكمِل تسجيل الدخول عبر Discord في متصفحك، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>حفظه %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>نسخة محفوظة</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>هذا ليس رابط مشاركة من Kavori.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>لم يحدّد Kavori الدفتر الذي تمت مشاركته.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>تعذّر بدء تسجيل الدخول. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>تم رفض الإذن أو لا توجد مساحة</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>تعذّرت القراءة</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>تعذّر الحذف</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>تعذّرت الكتابة</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>تعذّرت قراءة مهمة. نسختك المحفوظة آمنة.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>تعذّرت قراءة جلسة تركيز. نسختك المحفوظة آمنة.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>متوقف مؤقتًا، انقر للاستئناف</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>انقر أو اضغط Space للبدء</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>استراحة، قف وأبعد نظرك</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>%1 من %2 د اليوم</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>انقر للإيقاف المؤقت، Esc للإغلاق</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>انقر للاستئناف، Esc للإغلاق</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>انقر للبدء، Esc للإغلاق</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>الإدارة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>كمبيوتر</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>هذا الملف كبير جدًا. اختر ملفًا أصغر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>اختر ملف PDF أو Markdown (.md) أو نصًا عاديًا (.txt).</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>تعذّرت قراءة هذا الملف. قد يكون فارغًا أو تالفًا أو محميًا بكلمة مرور.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>تعذّر فتح مكتبة المستندات المحلية. بقيت الملفات الموجودة دون تغيير.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>الصفحة %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>الملاحظة المسائية</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>خصّص دقيقة لتختتم يومك وتترك ملاحظة للغد.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation>، قيد التشغيل</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation>، متوقف مؤقتًا</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation>، جاهز</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>بدء الاستراحة</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>مقترح: %1 د، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>لا دقائق على %1</numerusform>
            <numerusform>دقيقة واحدة على %1</numerusform>
            <numerusform>دقيقتان على %1</numerusform>
            <numerusform>%Ln دقائق على %1</numerusform>
            <numerusform>%Ln دقيقة على %1</numerusform>
            <numerusform>%Ln دقيقة على %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori مفتوح بالفعل ولم يتمكن من استقبال هذا الرابط.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori مفتوح بالفعل لمساحة العمل هذه لكنه لا يستجيب. أغلقه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>هذا الرابط أطول من أن يفتحه Kavori.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>رنين</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>جرس</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>وعاء غنائي</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>قيثارة</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>كاليمبا</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>صندوق موسيقى</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>تصاعد هادئ</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>قالب خشبي</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>طيور الصباح</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>صامت</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>بدء التركيز</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a date, then its time of day</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>NotebookPDFExporter</name>
    <message>
        <source>The PDF could not be created.</source>
        <translation>تعذّر إنشاء ملف PDF.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>تعذّر إنشاء ملف PDF، لذا لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>تعذّر حفظ ملف PDF في «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>لا يمكن تصدير «%1» بعد: صفحاته ما زالت في الطريق.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (نسختي)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>احتُفظ بتغييراتك في «%1».</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>جلسة تركيز</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>صادِق بكلمة مرور الكمبيوتر للمتابعة.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>كلمة مرور الكمبيوتر</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>المصادقة بكلمة المرور غير متاحة على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>لم تنجح المصادقة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>افتح قفل Kavori بكلمة مرور الكمبيوتر للتحكم في المؤقّت.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>القفل بكلمة مرور الكمبيوتر</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>طلب كلمة مرور الكمبيوتر عند فتح Kavori</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>افتح قفل حلقة المفاتيح في الكمبيوتر للوصول إلى حسابك في Kavori.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>ثبّت Kavori باستخدام scripts/install.sh لتحديثه تلقائيًا.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>لم يُعثر على الملف الصوتي على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>سيؤدي هذا إلى إنهاء كل الجلسات النشطة، بما فيها هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>امسح الجلسة المحفوظة على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>تغيّرت هذه المهمة على جهاز آخر أثناء تعديلها على هذا الكمبيوتر. اختر النسخة التي تريد الاحتفاظ بها.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>شاشة المكتب (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Space للبدء أو الإيقاف المؤقت، %1 شاشة المكتب</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>اعرض عدًّا تنازليًا هادئًا في علبة النظام.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>ابدأ جولة من ١٥ أو ٢٥ أو ٥٠ دقيقة من «اليوم» أو «التركيز» أو لوحة العلبة. اضغط %1 لشاشة المكتب أو %2 للبدء/الإيقاف المؤقت من أي مكان.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>هذا الأسبوع</numerusform>
            <numerusform>قبل أسبوع</numerusform>
            <numerusform>قبل أسبوعين</numerusform>
            <numerusform>قبل %Ln أسابيع</numerusform>
            <numerusform>قبل %Ln أسبوعًا</numerusform>
            <numerusform>قبل %Ln أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>سلسلة ٠ أيام</numerusform>
            <numerusform>سلسلة يوم واحد</numerusform>
            <numerusform>سلسلة يومين</numerusform>
            <numerusform>سلسلة %Ln أيام</numerusform>
            <numerusform>سلسلة %Ln يومًا</numerusform>
            <numerusform>سلسلة %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>تجميدات</numerusform>
            <numerusform>تجميد</numerusform>
            <numerusform>تجميدان</numerusform>
            <numerusform>تجميدات</numerusform>
            <numerusform>تجميدًا</numerusform>
            <numerusform>تجميد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>سيستخدم هذا ١ من تجميدات السلسلة المتاحة لديك (%Ln) لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
            <numerusform>سيستخدم هذا تجميد السلسلة الوحيد المتاح لديك لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
            <numerusform>سيستخدم هذا ١ من تجميدَي السلسلة المتاحين لديك لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
            <numerusform>سيستخدم هذا ١ من %Ln تجميدات سلسلة متاحة لديك لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
            <numerusform>سيستخدم هذا ١ من %Ln تجميدًا متاحًا لديك لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
            <numerusform>سيستخدم هذا ١ من %Ln تجميد متاح لديك لحماية سلسلتك الحالية البالغ عدد أيامها %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>تم تطبيق تجميد السلسلة. سلسلتك محمية.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>تعذّر تطبيق تجميد السلسلة الآن.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>جولة تركيز</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>%1٪ من الهدف الأسبوعي، %2 تركيز</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>+%1 د مقارنة بالأسبوع السابق</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>%1 د مقارنة بالأسبوع السابق</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>مثل الأسبوع الماضي</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 د تركيز، %2٪ من الهدف اليومي %3 د</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>لا توجد جلسات تركيز مسجّلة في هذا اليوم.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>دقائق تركيز مُزامَنة من حسابك لهذا اليوم.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>دقائق تركيز من جولات أُوقفت مبكرًا في هذا اليوم.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>إجمالي التركيز</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>الأيام النشطة</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>من ٠ أيام</numerusform>
            <numerusform>من يوم واحد</numerusform>
            <numerusform>من يومين</numerusform>
            <numerusform>من %Ln أيام</numerusform>
            <numerusform>من %Ln يومًا</numerusform>
            <numerusform>من %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>أفضل يوم</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>لا جلسات بعد</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>تجميدات السلسلة</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>لا تجميدات متاحة</numerusform>
            <numerusform>تجميد واحد متاح</numerusform>
            <numerusform>تجميدان متاحان</numerusform>
            <numerusform>%Ln تجميدات متاحة</numerusform>
            <numerusform>%Ln تجميدًا متاحًا</numerusform>
            <numerusform>%Ln تجميد متاح</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>الهدف اليومي: %1 د</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a subject&apos;s focus time · its share</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updated %1</source>
        <translation>تم التحديث %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>لا يستطيع هذا النظام كتابة صوت AAC في ملفات MPEG-4.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>أكثر</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>استخدام التجميد</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>جارٍ تطبيق تجميد السلسلة</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>اكتملت المهمة</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>تعذّر حفظ تسجيل الدخول بأمان.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>تعذّرت إزالة تسجيل الدخول المحفوظ.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>متزامن</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>جارٍ المزامنة…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>البث المباشر متصل، آخر تحديث %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>متزامن، آخر تحديث %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>جارٍ المزامنة مع Kavori Cloud…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>Plus بسعة ٥٠ غيغابايت</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>مجاني بسعة ٥ غيغابايت</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>جميع الأنظمة تعمل</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>تراجع جزئي في الخدمة</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>انقطاع في الخدمة</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>يتحقق من %1 تلقائيًا في الخلفية</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>لديك أحدث إصدار (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>جارٍ تنزيل v%1…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>تم تنزيل v%1 وهو جاهز للتثبيت</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>التركيز والصوت</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>المزامنة والبيانات</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>التخزين</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>تطبيق سطح المكتب</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>دفتر مشترَك</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>متعاون</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>لم تصل %1 و%2 إلى حسابك بعد.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>لا تغييرات</numerusform>
            <numerusform>تغيير واحد</numerusform>
            <numerusform>تغييران</numerusform>
            <numerusform>%Ln تغييرات</numerusform>
            <numerusform>%Ln تغييرًا</numerusform>
            <numerusform>%Ln تغيير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>لا دفاتر</numerusform>
            <numerusform>دفتر واحد</numerusform>
            <numerusform>دفتران</numerusform>
            <numerusform>%Ln دفاتر</numerusform>
            <numerusform>%Ln دفترًا</numerusform>
            <numerusform>%Ln دفتر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>لم يصل أي دفتر إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل دفتر واحد إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل دفتران إلى حسابك بعد.</numerusform>
            <numerusform>لم تصل %Ln دفاتر إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل %Ln دفترًا إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل %Ln دفتر إلى حسابك بعد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>لم يصل أي تغيير إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل تغيير واحد إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل تغييران إلى حسابك بعد.</numerusform>
            <numerusform>لم تصل %Ln تغييرات إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل %Ln تغييرًا إلى حسابك بعد.</numerusform>
            <numerusform>لم يصل %Ln تغيير إلى حسابك بعد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>تسجيل الخروج الآن يزيلها من هذا الكمبيوتر. ابقَ مسجّل الدخول حتى تصل إلى حسابك أولًا.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>تسجيل الخروج على أي حال</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>البقاء مسجّل الدخول</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>تسجيل الدخول إلى حساب آخر</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>إنها تخص الحساب الذي كنت مسجلاً الدخول إليه من قبل، وتسجيل الدخول إلى حساب آخر يزيلها من هذا الكمبيوتر. سجّل الدخول إلى ذلك الحساب مرة أخرى لإرسالها.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>تسجيل الدخول على أي حال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>سلسلة %Ln أيام</numerusform>
            <numerusform>سلسلة يوم واحد</numerusform>
            <numerusform>سلسلة يومين</numerusform>
            <numerusform>سلسلة %Ln أيام</numerusform>
            <numerusform>سلسلة %Ln يومًا</numerusform>
            <numerusform>سلسلة %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>خلال %Ln يوم</numerusform>
            <numerusform>خلال يوم واحد</numerusform>
            <numerusform>خلال يومين</numerusform>
            <numerusform>خلال %Ln أيام</numerusform>
            <numerusform>خلال %Ln يومًا</numerusform>
            <numerusform>خلال %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>امتحان اليوم</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>امتحان خلال %Ln يوم</numerusform>
            <numerusform>امتحان خلال يوم واحد</numerusform>
            <numerusform>امتحان خلال يومين</numerusform>
            <numerusform>امتحان خلال %Ln أيام</numerusform>
            <numerusform>امتحان خلال %Ln يومًا</numerusform>
            <numerusform>امتحان خلال %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>لا صفحات</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتان</numerusform>
            <numerusform>%Ln صفحات</numerusform>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>الأفضل: %1، %2 د</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TodayCardKind</name>
    <message>
        <source>Up next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>القادم</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>العادات</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>العد التنازلي للامتحان</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>ملاحظة لنفسي</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>دفتر حديث</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>تفريغ الأفكار</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>المراجعة الأسبوعية</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>تعذّر تشغيل Kavori v%1، لذا أُبقي على v%2.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>ملفات التحديث مفقودة. تحقّق مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>تعذّر تشغيل أداة التحديث.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>تعذّر تجهيز التحديث: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>تعذّر البحث عن تحديثات.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات. تحقّق من اتصالك.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>أعاد خادم التحديثات رمز HTTP %1.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>أعاد خادم التحديثات ردًا غير متوقع.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>تعذّرت قراءة بيان التحديث.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>رقم إصدار التحديث غير صالح.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>يفتقد التحديث إلى مجموع تحقق SHA-256 صالح.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>يجب أن يستخدم رابط تنزيل التحديث HTTPS.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>فشل التحقق من SHA-256 للتحديث المنزَّل.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>تعذّر فتح أرشيف التحديث المنزَّل.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>لم يُعثر على Kavori في أرشيف التحديث.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>تعذّر فك حزمة التحديث المنزَّل.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>الجولات</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>المهام المنجزة</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>الأيام النشطة</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>الأفضل: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>لا توجد لديك مهام متأخرة.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>لا مهام متأخرة.</numerusform>
            <numerusform>مهمة واحدة متأخرة.</numerusform>
            <numerusform>مهمتان متأخرتان.</numerusform>
            <numerusform>%Ln مهام متأخرة.</numerusform>
            <numerusform>%Ln مهمة متأخرة.</numerusform>
            <numerusform>%Ln مهمة متأخرة.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation>، الاستحقاق </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>الأجهزة المسجَّلة الدخول</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>متزامن مع Kavori Cloud (البث المباشر نشط، آخر تحديث %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>متزامن مع Kavori Cloud (آخر تحديث %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>جارٍ المزامنة مع Kavori Cloud…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>الحصول على مساعدة</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>عرض كل الخطط</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>حساب Kavori</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>مُزامَن من حسابك في Kavori</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>نسخ البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>إدارة</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>مهام غير محدودة ومؤقّت و٣ دفاتر</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>دفاتر غير محدودة ومزامنة التقويم وميزات إضافية</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>أين سجّلت الدخول</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>تسجيل الخروج من كل الأجهزة</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>جارٍ تحميل الأجهزة المسجَّلة الدخول…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>لم تُرجَع أي جلسات أجهزة نشطة.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>آخر نشاط</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>إلغاء الوصول</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>امسح الجلسة المحفوظة على هذا الكمبيوتر</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>اختر مهمة</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>الإدارة</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>جارٍ تحميل بيانات الإدارة…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>المستخدمون الأخيرون</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>لا شيء معروض</numerusform>
            <numerusform>واحد معروض</numerusform>
            <numerusform>اثنان معروضان</numerusform>
            <numerusform>%Ln معروضة</numerusform>
            <numerusform>%Ln معروضًا</numerusform>
            <numerusform>%Ln معروض</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>لم يُرجَع أي نشاط حديث للمستخدمين.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>النشاط المباشر</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>مؤقّتات التركيز النشطة ومن يكتبون في الدفاتر — دون عناوين خاصة أو محتوى ملاحظات.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>لا مؤقّتات نشطة ولا أحد يكتب في الدفاتر الآن.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>جميع الأنظمة تعمل</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>لم تُرجَع أي فحوص للخدمات الفردية.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>الأعطال النشطة</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>الصوت المحيط</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori مقفل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>جارٍ فتح القفل…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>فتح قفل Kavori</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>ما وصل إلى حسابك يبقى هناك. أما العادات والامتحانات والإعدادات فتبقى على هذا الكمبيوتر.</translation>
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
        <translation>إنهاء Kavori</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>التنقل (&amp;N)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>البحث في كل شيء</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>شاشة المكتب</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>بدء التركيز</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>جارٍ تنزيل التحديث…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>إيقاف التركيز مؤقتًا</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>إعادة التشغيل للتحديث (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>إنهاء الجلسة</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>طماطم</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>ماتشا</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>محيط</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>خزامى</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>غروب</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>برقوق</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>غابة</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>رمل</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>اتبع سطح المكتب تلقائيًا أو ابقَ على الفاتح الدافئ / الداكن</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>يُستخدم في حلقة المؤقّت والأزرار والعناصر النشطة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>اختر لغة أدلة المساعدة والتسميات</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>ترتيب «اليوم»</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>أعد ترتيب البطاقات في شريط «اليوم» أو أخفِها أو أضف بطاقات.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>المعروض</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>إخفاء البطاقة</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>إضافة بطاقات</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>إضافة %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>تفريغ الأفكار</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>احفظ فكرة لوقت لاحق…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>احفظ</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>لا أفكار محفوظة</numerusform>
            <numerusform>فكرة واحدة محفوظة</numerusform>
            <numerusform>فكرتان محفوظتان</numerusform>
            <numerusform>%Ln أفكار محفوظة</numerusform>
            <numerusform>%Ln فكرة محفوظة</numerusform>
            <numerusform>%Ln فكرة محفوظة</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>نقل إلى مهام اليوم</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>تفريغ الأفكار</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>اكتب كل ما يدور في ذهنك — فكرة في كل سطر — ثم وزّعها على «اليوم» أو «لاحقًا».</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>التحضير للفرز</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>أفكار للفرز</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>تسجيل الدخول عبر %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>بانتظار %1…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>أكمِل تسجيل الدخول في متصفحك. سيتابع Kavori تلقائيًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>تعذّر فتح تسجيل الدخول عبر %1. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>وضع التقويم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>جدولة مهمة</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>مهام غير مجدولة</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>جدولك فارغ في هذا اليوم.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>مهام اليوم</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>القادم</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>التالي %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>لا مهام قادمة مجدولة بعد اليوم.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>التركيز على %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>ابحث في المهام والدفاتر أو انتقل إلى عرض…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>الدفاتر</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>لا صفحات</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتان</numerusform>
            <numerusform>%Ln صفحات</numerusform>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>أرسل لي رمزًا بالبريد بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>أكّد هويتك</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>الرمز من تطبيق المصادقة</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>الرمز من البريد الذي أرسلناه للتو</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>لم يُرسَل رمز جديد: الرمز من البريد الذي أرسلناه سابقًا لا يزال صالحًا</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>إرسال رمز آخر</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>العد التنازلي للامتحان</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>لا امتحانات قادمة مجدولة.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>الدقائق في اليوم</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>إغلاق تفاصيل اليوم</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>الأيام</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>إزالة من الخط الزمني</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>الخط الزمني لليوم</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ الجدولة هنا</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>حذف حسابي</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>حذف حسابك في Kavori؟</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>اكتب «delete my account» للتأكيد</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>جارٍ الحذف…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>مؤقّت شاشة المكتب</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>مؤقّت شاشة المكتب %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>التالي: %1، %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>الخروج من شاشة المكتب (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>الجولة %1 من %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Kavori لنظام Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>إصدار التنزيل المباشر</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>تحديثات البرنامج</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>فتح المساعدة…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>المساعدة والأدلة</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>نصائح عن التركيز والمزامنة والملاحظات والاختصارات</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>البحث في كل شيء</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>بدء التركيز أو إيقافه مؤقتًا</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>شاشة المكتب</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>التبديل بين العروض</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>تعذّر نسخ هذا الملف إلى مكتبة المستندات: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>تعذّر إنشاء مجلده</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>العودة إلى المكتبة (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>البحث في PDF…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>النتيجة السابقة</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>النتيجة التالية</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>إزالة من المكتبة</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>مشترَك</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>مستندات السحابة</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>استورد ملفات PDF أو Markdown (.md) أو نصًا عاديًا (.txt) لقراءتها محليًا داخل Kavori، أو اعرض ملفات PDF المُزامَنة من أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>استيراد ملف…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>إضافة امتحان</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>حفظ الامتحان</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>عنوان الامتحان</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>مثال: امتحان منتصف الفصل في الكيمياء العضوية</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>المادة</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>مثال: الكيمياء</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>تاريخ الامتحان</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>→ العودة إلى الدفتر</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ بطاقة جديدة</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation>، البطاقات التعليمية</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>بطاقة تعليمية جديدة</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>السؤال (الوجه)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>الإجابة (الظهر)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>حفظ البطاقة</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>إظهار الإجابة</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>لا توجد بطاقات تعليمية في هذا الدفتر بعد.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>أضف بطاقتك الأولى</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>البطاقة %1 من %2، الفاصل %Ln أيام</numerusform>
            <numerusform>البطاقة %1 من %2، الفاصل يوم واحد</numerusform>
            <numerusform>البطاقة %1 من %2، الفاصل يومان</numerusform>
            <numerusform>البطاقة %1 من %2، الفاصل %Ln أيام</numerusform>
            <numerusform>البطاقة %1 من %2، الفاصل %Ln يومًا</numerusform>
            <numerusform>البطاقة %1 من %2، الفاصل %Ln يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>التركيز حسب المادة</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>آخر ٣٠ يومًا</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>لا يوجد توزيع حسب المادة بعد.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>صنّف مهامك بمادة أو مشروع وأكمل جولة تركيز لترى الوقت حسب المادة.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>مؤقّت التركيز %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>اسحب للضبط</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>درجة التركيز %1 من ١٠٠</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>درجة التركيز</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>المؤقّت والأهداف</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>مدة التركيز</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>مدة بومودورو الافتراضية</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>مدة الاستراحة</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>راحة قصيرة بين جولات التركيز</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>هدف التركيز الأسبوعي</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>هدف الدقائق لمخطط الأعمدة لسبعة أيام</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>التحكم في المشتتات</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>كتم تنبيهات Kavori أثناء التركيز</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>يكتم رنين نهاية الجولة وإشعارات سطح المكتب وتنبيهات التحديث أثناء جولة التركيز.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>الرنين</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>رنين نهاية الجولة</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>يُشغَّل عند انتهاء جولة تركيز أو استراحة</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>موقف الأفكار</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>شاشة المكتب</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>بدء التركيز</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>حذف العادة</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>العادات</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>أضف عادات يومية في المهام ← العادات لتحدّدها هنا.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>العادات اليومية</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>أضف عادة يومية…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>بدء %1 د</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>آخر ٠ أسابيع</numerusform>
            <numerusform>آخر أسبوع</numerusform>
            <numerusform>آخر أسبوعين</numerusform>
            <numerusform>آخر %Ln أسابيع</numerusform>
            <numerusform>آخر %Ln أسبوعًا</numerusform>
            <numerusform>آخر %Ln أسبوع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>مساعدة Kavori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>ابحث في مواضيع المساعدة…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>تعليم كغير منجزة</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>تعليم كمنجزة</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>جارٍ العمل…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>إغلاق شريط الصوت</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>جارٍ تسجيل المحاضرة…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>صوت المحاضرة</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>تسجيل المحاضرة</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>إعادة التسجيل</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>الوصول إلى الميكروفون معطّل في إعدادات النظام.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>يلزم إذن الميكروفون لتسجيل المحاضرات.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>فشل التسجيل: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>انتهى التسجيل بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>تعذّر بدء التسجيل من الميكروفون.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>فشل التشغيل: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>تعذّر تشغيل صوت المحاضرة.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>جولة تركيز قيد التقدم</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>هناك جولة تركيز نشطة. ستؤدي إعادة تشغيل Kavori لتثبيت التحديث إلى إيقاف المؤقّت الحالي.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>مواصلة التركيز</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>حلقات التركيز اليومية</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>اختر يومًا لعرض دقائق التركيز وجلساته.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>الملخص الشهري</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>حلقات التركيز اليومية</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>اسم المجلد</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>المستوى الأعلى</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>مجلد فرعي جديد</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>داخل «%1»</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>دفتر جديد</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>عنوان الدفتر</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>الغلاف</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>قالب الصفحة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>ملاحظة لنفسي</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>دوّن تذكيرًا هادئًا أو نيّة لليوم…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>نقل إلى مجلد</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>بلا مجلد</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى المهملات</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>اكتب ملاحظة لوضعها على هذه الصفحة…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>وضع</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>إضافة صفحة</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>نقل الصفحة للخلف</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>نقل الصفحة للأمام</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>خيارات الصفحة (الترتيب أو الحذف)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>إعادة ضبط التكبير (١٠٠٪)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>إضافة جدول</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>إضافة صفحة حية</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>لقطة اليوم</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>لقطة هذا الأسبوع</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>جلسة تركيز</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>تسجيل صوت المحاضرة</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>عرض جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>المساعدة الدراسية والرياضيات إلى LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>مشاركة الدفتر</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>عرض الصفحة</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>أدوات أخرى</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>مربع نص</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>هذا الدفتر مُشارك معك للقراءة. لا يمكن حفظ التغييرات عليه.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>الصفحات ما زالت في الطريق…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>يُتاح التصدير والعرض والمساعدة الدراسية بعد وصولها.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>لا دفاتر مطابقة.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>مجلد فرعي</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>كل الدفاتر</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>مجلد فرعي جديد…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>حذف المجلد (مع إبقاء الدفاتر)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>جارٍ فتح الدفتر…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>العودة إلى المكتبة</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>المستندات (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>البحث في الدفاتر</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>البحث في المستندات</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>البحث في المشترَك</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>لا صفحات</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتان</numerusform>
            <numerusform>%Ln صفحات</numerusform>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>لم تُستورد أي مستندات بعد.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>لا توجد مستندات تطابق «%1».</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>لا توجد دفاتر مشترَكة بعد.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>لا توجد دفاتر مشترَكة تطابق «%1».</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>الصفحات في الطريق…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>إشعارات التركيز</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>السماح بالإشعارات</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>يرسل إشعارًا تجريبيًا؛ وتحدّد إعدادات سطح المكتب اللافتات التي تظهر.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>السماح باللافتات عند انتهاء جولة تركيز أو استراحة</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>عرض سطح المكتب الإشعار التجريبي.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>لم يعرض سطح المكتب الإشعار التجريبي. تحقّق من تفعيل إشعارات Kavori في إعدادات سطح المكتب.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>إشعارات سطح المكتب</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>تذكير الملاحظة المسائية</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>تذكير يومي لختام اليوم وترك ملاحظة سريعة للغد</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>وقت التذكير</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>مجدول يوميًا بين ١٧:٠٠ و٢٣:٠٠</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>صندوق وارد الحساب</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>تعليم الكل كمقروء</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>جارٍ تحميل الإشعارات…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>لا جديد — لا توجد إشعارات للحساب الآن.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>تعذّر تغيير التذكير، لذا يبقى التذكير السابق. تحقّق من وجود مساحة فارغة على القرص، ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>تشغيل قفل التطبيق</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>أدخل كلمة مرور الكمبيوتر. يتحقق منها Kavori الآن حتى يمكن فتح القفل لاحقًا.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>صوت المحاضرة مرفق</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>جارٍ تحميل الإصدارات المحفوظة…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>لا إصدارات محفوظة بعد</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>تظهر اللقطات هنا تلقائيًا أثناء مزامنة هذا الدفتر مع Kavori Cloud.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>تعذّر تحميل سجل الإصدارات (</translation>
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
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>الانتقال إلى صفحة</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>من هدف %1 د</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>حذف الجدول</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>تحرير النص…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>حذف مربع النص</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>موقف الأفكار</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>دوّن ما يشتتك هنا لتبقى في الجولة.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>احفظ فكرة…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>تحويل إلى مهمة</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>الخروج من العرض (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>استخدام تجميد السلسلة؟</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>استخدام التجميد</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>دفتر حديث</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>أنشئ دفترًا في الملاحظات لتعود إليه من هنا.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>الجلسات الأخيرة</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>لا جولات مكتملة بعد.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>أكمل جولة تركيز وستظهر هنا مع سلسلتك.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>لا شيء</numerusform>
            <numerusform>واحدة إجمالًا</numerusform>
            <numerusform>اثنتان إجمالًا</numerusform>
            <numerusform>%Ln إجمالًا</numerusform>
            <numerusform>%Ln إجمالًا</numerusform>
            <numerusform>%Ln إجمالًا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>انتهت الجولة.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>ملاحظة اختيارية عن هذه الجولة…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>حفظ وبدء الاستراحة</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>حفظ وإنهاء</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>تعذّر على Kavori حفظ تغييراتك: %1. تبقى مفتوحة هنا؛ وسيُعاد الحفظ عند التغيير التالي.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>اختر مهمة غير مجدولة</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>مهام غير مجدولة</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>جدولة فترة تركيز</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>كل المهام المفتوحة مجدولة بالفعل. أضف مهمة سريعة أدناه.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>أو أنشئ مهمة جديدة وجدولها…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>قفل التطبيق</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>تسجيل الدخول بخطوتين (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>رمز من ٦ أرقام</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>بدء الإعداد</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>تطبيق المصادقة</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>احمِ حسابك في Kavori برمز من ٦ أرقام من تطبيق مصادقة</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>أضف هذا المفتاح إلى تطبيق المصادقة، ثم أدخل الرمز المكوّن من ٦ أرقام للإنهاء.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>المفتاح السري</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>رابط otpauth</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>نسخ URI</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>تحقّق وفعّل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>جارٍ الإنشاء…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>إعادة إنشاء الرموز</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>الرموز الاحتياطية</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>أنشئ رموز استرداد لمرة واحدة تحسّبًا لفقدان الوصول إلى تطبيق المصادقة</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>تأكيد وإنشاء</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>تعطيل…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>تعطيل تسجيل الدخول بخطوتين</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>أدخل رمز مصادقة حاليًا من ٦ أرقام لإيقاف TOTP</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>جارٍ التعطيل…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>تعطيل TOTP</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>الرموز الاحتياطية (احفظها في مكان آمن)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>تم نسخ الكل</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>الذكاء الاصطناعي والخصوصية</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>الموافقة على مساعدة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>السماح بإرسال نص المهمة أو الملاحظة إلى Kavori AI فقط عند النقر على «اقتراح خطوات» أو «المساعدة الدراسية»</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>منطقة الخطر</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>حذف الحساب…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>أزِل نهائيًا حسابك في Kavori ومهامك وسجل تركيزك ودفاترك</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>إغلاق الإعدادات (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>إغلاق الإعدادات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>البحث في الإعدادات</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>إشعارات Kavori مفعّلة</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>تظهر لافتات مثل هذه عند انتهاء جولة تركيز أو استراحة.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>تسجيل الخروج من كل الأجهزة؟</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>سيؤدي هذا إلى إنهاء كل الجلسات النشطة، بما فيها هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>تسجيل خروج الكل</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>جولة تركيز قيد التقدم</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>هناك جولة تركيز نشطة. ستؤدي إعادة تشغيل Kavori لتثبيت التحديث إلى إيقاف المؤقّت الحالي.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>مواصلة التركيز</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>تشغيل قفل التطبيق</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>أكّد هويتك للمتابعة.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>تعذّر تحديث الاسم.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>تعذّر إلغاء وصول الجهاز.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>تعذّر تحديث الأجهزة.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>تم التصدير إلى %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>تعذّر تحميل استخدام التخزين: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>تعذّر التحقق من حالة تسجيل الدخول بخطوتين: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>تعذّر بدء إعداد TOTP: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>تم تفعيل تسجيل الدخول بخطوتين.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>فشل التحقق: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>لم تُرجَع أي رموز احتياطية.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>لم يُنشأ أي رمز احتياطي جديد.</numerusform>
            <numerusform>تم إنشاء رمز احتياطي جديد واحد.</numerusform>
            <numerusform>تم إنشاء رمزين احتياطيين جديدين.</numerusform>
            <numerusform>تم إنشاء %Ln رموز احتياطية جديدة.</numerusform>
            <numerusform>تم إنشاء %Ln رمزًا احتياطيًا جديدًا.</numerusform>
            <numerusform>تم إنشاء %Ln رمز احتياطي جديد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>تعذّرت إعادة إنشاء الرموز الاحتياطية: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>تم تعطيل تسجيل الدخول بخطوتين.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>تعذّر تعطيل تسجيل الدخول بخطوتين: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>تعذّر حذف الحساب: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>تعذّر تحميل حالة النظام: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>يبقى القفل متوقفًا: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>إنقاص</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>زيادة</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>دفتر مشترَك</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>هذا ليس رابط مشاركة من Kavori.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>سجّل الدخول إلى Kavori، ثم افتح رابط المشاركة مرة أخرى لإضافة الدفتر إلى رف المشترَك.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>افتح قفل Kavori، ثم افتح رابط المشاركة مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>تعذّر فتح الدفتر المشترَك (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>«%1» دفترك أنت: إنه على رف الدفاتر.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>هل تريد إضافة “%1” من %2 إلى رف المشترَك؟</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>مشاركة الدفتر</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>جارٍ إنشاء رابط المشاركة…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>يمكن لأي شخص لديه هذا الرابط عرض هذا الدفتر في Kavori.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>تعذّر إنشاء رابط المشاركة (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>لا يشارك هذا الدفتر إلا مالكه.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>جارٍ تحميل الدفاتر المشترَكة…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>تعذّر تحميل الدفاتر المشترَكة</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>تظهر هنا الدفاتر المشترَكة مع حسابك في Kavori.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>تُعرض الدفاتر المشترَكة المحفوظة على هذا الكمبيوتر. قد تكون القائمة قديمة.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>الدفاتر</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>المشترَك</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>المهملات</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>دفتر جديد</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>استيراد ملف…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>إخفاء الشريط الجانبي</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>الدفاتر</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>رمز تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>أدخل عنوان بريدك الإلكتروني للمتابعة.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>أدخل الرمز المكوّن من ٦ أرقام من بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>أُرسل رمز جديد إلى %1.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>لم يُرسَل رمز جديد: الرمز الذي أُرسل سابقًا إلى %1 لا يزال صالحًا.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>أدخل كلمة المرور.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>أدخل اسمك للمتابعة.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>أدخل عنوان بريد إلكتروني صالحًا.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>أرسلنا رمز تسجيل دخول إلى %1.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>أدخل رمز المصادقة المكوّن من ٦ أرقام.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>ابدأ تسجيل الدخول عبر Discord من Kavori لإتمام الربط.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>رمز من ٦ أرقام</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>رمز المصادقة أو الرمز الاحتياطي</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>جارٍ إرسال الرمز…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>المتابعة عبر Discord</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>تستخدم Google على الويب أو Android؟ أدخل ذلك البريد أعلاه لتلقي رمز من ٦ أرقام.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>استخدام كلمة المرور بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>إعادة إرسال الرمز</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>استخدام رمز البريد بدلًا من ذلك</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>جارٍ إنشاء الحساب…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>إكمال تسجيل الدخول عبر Discord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>مرحبًا بك في Kavori</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>تحقّق من بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>أنشئ حسابك</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>ربط حسابك</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>تسجيل الدخول بخطوتين</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>سجّل الدخول ببريدك الإلكتروني أو Discord لمزامنة التركيز والمهام والدفاتر.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>أرسلنا رمزًا من ٦ أرقام إلى </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>تسجيل الدخول باسم </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>لا حاجة إلى كلمة مرور. سنرسل إليك رمز تسجيل دخول.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>وجدنا حسابًا موجودًا لـ </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. أكّد لربط Discord.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>أدخل رمز المصادقة لإكمال تسجيل الدخول عبر Discord.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>ربط Discord وتسجيل الدخول</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>إعادة الإرسال بعد %1</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>الأجهزة المسجَّلة الدخول</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>أدِر أجهزة الكمبيوتر والهواتف والمتصفحات المتصلة بحسابك.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>تسجيل الخروج من كل الأجهزة</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>تعذّرت إزالة ذلك الجهاز.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>تسجيل الخروج من كل الأجهزة؟</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>تسجيل الخروج من كل مكان</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>تعذّر تسجيل خروج أجهزتك.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>جارٍ تحميل الأجهزة…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>لم تُرجَع أي جلسات أجهزة نشطة.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>بدء التركيز</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>إغلاق العرض المقسوم</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>حالة النظام</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>جارٍ فحص خدمات Kavori Cloud…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>لم يُبلَّغ عن تفاصيل الخدمات.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>الأعطال النشطة</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>لا أعطال نشطة الآن.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>التخزين السحابي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>جارٍ حساب التخزين السحابي…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>لحساب الإدارة الخاص بك تخزين غير محدود في Kavori Cloud.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>التخزين غير المحدود في Kavori Cloud مفعّل على حسابك.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>التفصيل</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>الدفاتر</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>الصفحات وضربات الحبر والوسائط المضمّنة</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>الملفات والمرفقات</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>ملفات PDF المستوردة ومستندات الدراسة</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>أكبر الدفاتر</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>لا دفاتر مخزّنة في Kavori Cloud بعد.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>المساعدة الدراسية</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>الرياضيات إلى LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>أدوات الدراسة</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>تفعيل أدوات الدراسة الاختيارية بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>المساعدة الدراسية والرياضيات إلى LaTeX متوقفتان افتراضيًا. فعّلهما لطرح أسئلة عن الصفحة الحالية أو تحويل التعابير الرياضية إلى LaTeX نظيف.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>السماح بالمساعدة الدراسية والرياضيات إلى LaTeX</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>تلخيص الصفحة</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>اختبرني</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>المصطلحات الأساسية</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>اطرح سؤالًا عن هذه الصفحة…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>اسأل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>إضافة إلى الصفحة</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>تعرّف على الرياضيات المكتوبة بخط اليد في الصفحة الحالية وحوّلها إلى LaTeX نظيف.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>مثال: integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>نسخ LaTeX</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>فشلت المساعدة الدراسية: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>تعذّر عرض حبر الصفحة الحالية.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>تعذّر تجهيز صورة التعبير.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>فشل التحويل إلى LaTeX: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>جارٍ تحويل الحبر…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>تحويل حبر الصفحة إلى LaTeX</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>أو اكتب تعبيرًا أدناه لتحويله إلى LaTeX.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>ارسم رياضيات بخط اليد على صفحة أو اكتب تعبيرًا أدناه لتحويله إلى LaTeX.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>تم نسخ LaTeX</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>لا مفتوحة</numerusform>
            <numerusform>واحدة مفتوحة</numerusform>
            <numerusform>اثنتان مفتوحتان</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>إضافة امتحان لـ %1</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>حذف الامتحان</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>لا شيء متبقٍ.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>صنّف مهمة بـ #مادة لترى موادك النشطة هنا.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>لا مفتوحة</numerusform>
            <numerusform>واحدة مفتوحة</numerusform>
            <numerusform>اثنتان مفتوحتان</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
            <numerusform>%Ln مفتوحة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>المواد والامتحانات</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>إضافة امتحان…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>تظهر هنا المهام ذات #مادة أو الامتحانات القادمة.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>جارٍ العمل…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>تعارض مزامنة في مهمة</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>لا تعارضات مزامنة</numerusform>
            <numerusform>مهمة واحدة فيها تعارض مزامنة</numerusform>
            <numerusform>مهمتان فيهما تعارض مزامنة</numerusform>
            <numerusform>%Ln مهام فيها تعارضات مزامنة</numerusform>
            <numerusform>%Ln مهمة فيها تعارضات مزامنة</numerusform>
            <numerusform>%Ln مهمة فيها تعارضات مزامنة</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>إبقاء نسختهم</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>إبقاء نسختي</translation>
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
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>قائمة الكتابة دون اتصال</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>تعديلات محلية بانتظار المزامنة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>جارٍ التصدير…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>تصدير JSON…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>تصدير بيانات الحساب</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>نزّل المهام وسجل التركيز والعادات والامتحانات والدفاتر بصيغة JSON</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>استيراد المهام</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>الصق مهمة في كل سطر. يدعم «tomorrow» و«30m» و«#Subject» و«!high».</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>مهام للاستيراد</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>اختيار ملف CSV…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>يدعم ملفات تصدير Todoist أو ملفات CSV العامة</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>معاينة الاستيراد</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>اختيار ملف CSV</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>مكرر</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>لصق قائمة</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>لا جديد</numerusform>
            <numerusform>واحدة جديدة</numerusform>
            <numerusform>اثنتان جديدتان</numerusform>
            <numerusform>%Ln جديدة</numerusform>
            <numerusform>%Ln جديدة</numerusform>
            <numerusform>%Ln جديدة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>لم يُتخطَّ أي مكرر</numerusform>
            <numerusform>تم تخطي مكرر واحد</numerusform>
            <numerusform>تم تخطي مكررين</numerusform>
            <numerusform>تم تخطي %Ln مكررات</numerusform>
            <numerusform>تم تخطي %Ln مكررًا</numerusform>
            <numerusform>تم تخطي %Ln مكرر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>استيراد ٠ مهام</numerusform>
            <numerusform>استيراد مهمة واحدة</numerusform>
            <numerusform>استيراد مهمتين</numerusform>
            <numerusform>استيراد %Ln مهام</numerusform>
            <numerusform>استيراد %Ln مهمة</numerusform>
            <numerusform>استيراد %Ln مهمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>لا خطوات</numerusform>
            <numerusform>خطوة واحدة</numerusform>
            <numerusform>خطوتان</numerusform>
            <numerusform>%Ln خطوات</numerusform>
            <numerusform>%Ln خطوة</numerusform>
            <numerusform>%Ln خطوة</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>تعذّر فك ترميز ملف CSV هذا كنص.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>تفاصيل المهمة</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>إغلاق المفتش</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>عنوان المهمة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>اقتراح خطوات بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>تفعيل مساعدة الذكاء الاصطناعي؟</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>يستطيع Kavori AI تقسيم هذه المهمة إلى خطوات صغيرة. لا يُرسَل إلا عنوان هذه المهمة عند طلبك.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>تفعيل مساعدة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>أضف خطوة…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>الوارد</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>المادة / المشروع</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>الأسبوع القادم</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>التذكير</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>بعد ٣٠ د</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>بعد ساعة</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>غدًا ٩ ص</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>تعذّر تغيير التذكير، لذا يبقى التذكير السابق. تحقّق من وجود مساحة فارغة على القرص، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>صفحة الدفتر</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>إلغاء ربط الصفحة</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>فتح الصفحة المرتبطة</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>أنشئ دفترًا في الملاحظات لربط صفحة هنا.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>تقدير أقصر</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>تقدير أطول</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>بدء التركيز</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>التقدير: %1 د</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>بلا تاريخ استحقاق</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>تغيير الصفحة المرتبطة…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>ربط بصفحة دفتر…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>حذف الخطوة</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>جارٍ التفكير…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>لا توجد خطوات مقترحة الآن.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>تذكير بمهمة</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
متأخرة: كان موعدها %2 بينما كان Kavori مغلقًا.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>مهمة جديدة، جرّب %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>لا شيء هنا الآن.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>حذف المهمة؟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>استيراد المهام</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>إضافة امتحان</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>منجزة</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>المراجعة</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>العادات</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>تفريغ الأفكار</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>حذف «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>قبل %Ln أيام</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %Ln أيام</numerusform>
            <numerusform>قبل %Ln يومًا</numerusform>
            <numerusform>قبل %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>خلال %Ln يوم</numerusform>
            <numerusform>خلال يوم واحد</numerusform>
            <numerusform>خلال يومين</numerusform>
            <numerusform>خلال %Ln أيام</numerusform>
            <numerusform>خلال %Ln يومًا</numerusform>
            <numerusform>خلال %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>بلا تذكير</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>اليوم، %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>غدًا، %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 %1، %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>دفتر مرتبط</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>حذف المربع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>تحرير مربع النص</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>إدراج عنصر نقطي</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>إدراج عنصر مرقّم</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return يبدأ سطرًا جديدًا، %1 للحفظ، %2 للإلغاء</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>تصفية في المستند…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>لا فقرات تطابق «%1».</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>لا نص يطابق «%1».</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>ترتيب «اليوم»</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 د اليوم</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 منجزة</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>أضف مهمة لليوم… (جرّب: tomorrow 30m #Subject)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>المكتملة</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>لم يتبقَّ شيء</numerusform>
            <numerusform>واحدة متبقية</numerusform>
            <numerusform>اثنتان متبقيتان</numerusform>
            <numerusform>%Ln متبقية</numerusform>
            <numerusform>%Ln متبقية</numerusform>
            <numerusform>%Ln متبقية</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>أنجزت كل شيء لليوم.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>يومك متاح.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>لا مهام في قائمة اليوم.</numerusform>
            <numerusform>أنجزت المهمة الوحيدة في قائمة اليوم.</numerusform>
            <numerusform>أنجزت المهمتين في قائمة اليوم.</numerusform>
            <numerusform>أنجزت كل المهام الـ%Ln في قائمة اليوم.</numerusform>
            <numerusform>أنجزت كل المهام الـ%Ln في قائمة اليوم.</numerusform>
            <numerusform>أنجزت كل المهام الـ%Ln في قائمة اليوم.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>أضف مهمة أعلاه أو ابدأ جولة تركيز هادئة.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>إظهار الشريط الجانبي</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>المهملات</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>فتح Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori مقفل</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>سجّل الدخول إلى Kavori</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>افتح Kavori وسجّل الدخول لبدء جولة تركيز.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>فتح Kavori</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>%1 د اليوم</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>لم تُحدَّد مهمة</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>بدء التركيز، %1 د</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>المكتب فارغ</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>ابدأ جولة تركيز مفتوحة متى كنت مستعدًا.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>بدء تركيز %1 د</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>تعذّر تحديث Kavori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 جاهز للتثبيت</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>أعد تشغيل Kavori لإكمال تثبيت التحديث.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori محدَّث</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>أنت تستخدم Kavori v%1، أحدث إصدار متاح.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>هناك جولة تركيز قيد التشغيل</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>إعادة تشغيل Kavori الآن لتثبيت v%1؟</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>محدَّث، v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>جارٍ التحديث إلى v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>أعد تشغيل Kavori لتثبيت v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>أكمِل تسجيل الدخول الحالي أولًا.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 د</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>الأسبوع السابق</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>الأسبوع التالي</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>انقر على عمود أي يوم لفحص جلسات ذلك اليوم.</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 د</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>المراجعة الأسبوعية</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>المراجعة الأسبوعية</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>آخر ٧ أيام من التركيز والعمل المنجز.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>تنظيف المتأخرات</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>نقل المتأخرات إلى «اليوم»</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>المهام المتأخرة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>تعذّر نقل ملف مساحة العمل التالف جانبًا</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>دفتر بلا عنوان</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>الصفحة ١</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>العنوان %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>لقطة اليوم</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>لقطة هذا الأسبوع</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>جلسة تركيز</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>أولوية عالية لليوم</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>المهمة المفتوحة التالية في قائمة اليوم</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>جولة تركيز قياسية من ٢٥ دقيقة</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>انتهت الاستراحة</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>جولة تركيز</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>انتهت الجولة — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>حُفظ محليًا — جارٍ المزامنة مع الحساب</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>تم بلوغ الهدف اليومي</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>يوم قوي حتى الآن</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 اليوم</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%Ln أيام حتى %1</numerusform>
            <numerusform>يوم واحد حتى %1</numerusform>
            <numerusform>يومان حتى %1</numerusform>
            <numerusform>%Ln أيام حتى %1</numerusform>
            <numerusform>%Ln يومًا حتى %1</numerusform>
            <numerusform>%Ln يوم حتى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>سلسلة %Ln أيام</numerusform>
            <numerusform>سلسلة يوم واحد</numerusform>
            <numerusform>سلسلة يومين</numerusform>
            <numerusform>سلسلة %Ln أيام</numerusform>
            <numerusform>سلسلة %Ln يومًا</numerusform>
            <numerusform>سلسلة %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>حافظ على السلسلة</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>جلسة هادئة متأخرة</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>سهر على الدراسة</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>عطلة نهاية أسبوع هادئة</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>تركيز هادئ في العطلة</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>أسبوع جديد</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>اثنين سعيد</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>صباح الخير</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>نهارك سعيد</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>مساء الخير</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>ऑफ़लाइन — सहेजी गई कॉपी का उपयोग हो रहा है</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>कृपया मान्य नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>सत्र आपके खाते में सहेजा गया</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>अभी सक्रिय</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2 घंटे पहले</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>आपको साइन आउट कर दिया गया है। जो आपके खाते तक नहीं पहुँचा था, वह इस कंप्यूटर पर रखा गया है और दोबारा साइन इन करने पर आपके खाते में भेज दिया जाएगा।</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>अभी Kavori तक नहीं पहुँच सके। आपके बदलाव स्थानीय रूप से सहेजे गए हैं।</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>आज साइन-इन गतिविधि</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>आज सक्रिय उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>आज के सत्र</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>पूरे हुए फ़ोकस राउंड</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>खुले फ़ीडबैक</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>इनबॉक्स खाली है</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>समीक्षा की प्रतीक्षा में</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>खुली त्रुटियाँ</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>कोई अनसुलझी त्रुटि नहीं</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>ध्यान देने की ज़रूरत</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n सक्रिय</numerusform>
            <numerusform>%n सक्रिय</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n दिखाया गया</numerusform>
            <numerusform>%n दिखाए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>एडमिन स्वास्थ्य जाँच में एक समस्या मिली।</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API, सिंक और स्टोरेज की स्वास्थ्य जाँचें सफल हैं।</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>स्वास्थ्य जाँचें पढ़ी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>सभी सिस्टम चालू हैं</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>स्वस्थ</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>ध्यान दें</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>चल रहा है</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>हल्की बारिश</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>गर्म गुनगुनाहट</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>शांत हवा</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>दिन की टाइमलाइन</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · दिन की टाइमलाइन</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 मि. शेड्यूल · %2 घं. %3 मि. खाली (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>नियत %1 %2 (शेड्यूल नहीं)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n कार्य</numerusform>
            <numerusform>%n कार्य</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>अमान्य Kavori अनुरोध।</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Kavori तक नहीं पहुँच सके।</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>सहेजा गया साइन-इन पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Kavori सेवा ने बहुत बड़ा जवाब भेजा।</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Kavori सेवा ने जवाब देने में बहुत देर लगाई।</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>इस कंप्यूटर पर Kavori सेवा किसी दूसरे खाते (%1) की है और केवल उसी खाते को सेवा देती है।</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Kavori सेवा ने ऐसा जवाब भेजा जिसे डिकोड नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>कुछ गड़बड़ हो गई। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>अपने साइन-इन विवरण जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>अपने ऑथेंटिकेटर ऐप का कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>ऑथेंटिकेटर कोड मेल नहीं खाया। मौजूदा कोड आज़माएँ।</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>साइन इन करने से पहले अपना ईमेल सत्यापित करें।</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>बहुत अधिक प्रयास। कृपया फिर से कोशिश करने से पहले प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>ईमेल कोड अमान्य है या समाप्त हो गया है। नया कोड मँगाएँ।</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>साइन-इन सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>कृपया मान्य नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>साइन-इन किया हुआ डिवाइस</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>हटाने के लिए डिवाइस चुनें।</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>अभी आपके खाते का डेटा एक्सपोर्ट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>ब्रेक टाइमर</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>फ़ोकस टाइमर रुका हुआ है</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>फ़ोकस टाइमर चल रहा है</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1 मि. बाकी · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>नोटबुक में लिख रहे हैं</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>अध्ययन का कोई उत्तर नहीं मिला।</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Discord साइन-इन शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Discord साइन-इन सत्यापित नहीं हो सका। फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Discord साइन-इन पूरा नहीं हुआ। फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>अपने ब्राउज़र में Discord से साइन इन पूरा करें, फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>%1 द्वारा सहेजा गया</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>सहेजा गया संस्करण</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>यह Kavori शेयर लिंक नहीं है।</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori ने नहीं बताया कि कौन-सी नोटबुक शेयर की गई।</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>साइन-इन शुरू नहीं हो सका। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>अनुमति नहीं मिली या जगह नहीं है</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>हटाया नहीं जा सका</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>लिखा नहीं जा सका</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>एक कार्य पढ़ा नहीं जा सका। आपकी सहेजी गई कॉपी सुरक्षित है।</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>एक फ़ोकस सत्र पढ़ा नहीं जा सका। आपकी सहेजी गई कॉपी सुरक्षित है।</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>रुका हुआ · जारी रखने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>शुरू करने के लिए क्लिक करें या Space दबाएँ</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>ब्रेक · खड़े हों, दूर देखें</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>आज %2 में से %1 मि.</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>रोकने के लिए क्लिक करें · बंद करने के लिए Esc</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>जारी रखने के लिए क्लिक करें · बंद करने के लिए Esc</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>शुरू करने के लिए क्लिक करें · बंद करने के लिए Esc</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>एडमिन</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>यह फ़ाइल बहुत बड़ी है। %1 MB से छोटी फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>PDF, Markdown (.md) या सादा टेक्स्ट (.txt) फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>यह फ़ाइल पढ़ी नहीं जा सकी। हो सकता है यह खाली, खराब या पासवर्ड से सुरक्षित हो।</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>आपकी स्थानीय दस्तावेज़ लाइब्रेरी खोली नहीं जा सकी। मौजूदा फ़ाइलों को नहीं छुआ गया।</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>पेज %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>कोई मेल नहीं</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>शाम का नोट</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>एक मिनट निकालकर आज का दिन समेटें और कल के लिए एक नोट छोड़ें।</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>ब्रेक</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · चल रहा है</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · रुका हुआ</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · तैयार</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>ब्रेक शुरू करें</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>सुझाव: %1 मि. · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%1 पर %n मिनट</numerusform>
            <numerusform>%1 पर %n मिनट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori पहले से खुला है और यह लिंक नहीं ले सका।</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori इस वर्कस्पेस के लिए पहले से खुला है, लेकिन जवाब नहीं दे रहा। इसे बंद करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>यह लिंक Kavori में खोलने के लिए बहुत लंबा है।</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>झंकार</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>घंटी</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>सिंगिंग बाउल</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>हार्प</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>कलिम्बा</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>म्यूज़िक बॉक्स</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>कोमल उठान</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>लकड़ी का ब्लॉक</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>सुबह की चिड़ियाँ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>मौन</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 घं.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 घं. %2 मि.</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>फ़ोकस शुरू करें</translation>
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
        <translation>PDF नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF एक्सपोर्ट करें…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>PDF नहीं बनाया जा सका, इसलिए कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>PDF “%1” में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>“%1” को अभी एक्सपोर्ट नहीं किया जा सकता: उसके पेज अभी रास्ते में हैं।</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (मेरी कॉपी)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>आपके बदलाव “%1” में रखे गए।</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>फ़ोकस सत्र</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>आज</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>जारी रखने के लिए अपने कंप्यूटर पासवर्ड से प्रमाणित करें।</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>आपका कंप्यूटर पासवर्ड</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>इस कंप्यूटर पर पासवर्ड प्रमाणीकरण उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>प्रमाणीकरण सफल नहीं हुआ। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>अपना टाइमर नियंत्रित करने के लिए कंप्यूटर पासवर्ड से Kavori अनलॉक करें।</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>कंप्यूटर पासवर्ड लॉक</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Kavori खोलते समय कंप्यूटर पासवर्ड माँगें</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>अपने Kavori खाते तक पहुँचने के लिए कंप्यूटर का कीरिंग अनलॉक करें।</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>अपने-आप अपडेट पाने के लिए Kavori को scripts/install.sh से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>यह कंप्यूटर</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>इस कंप्यूटर पर</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>ऑडियो फ़ाइल इस कंप्यूटर पर नहीं मिली।</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>इससे इस कंप्यूटर सहित हर सक्रिय सत्र समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>इस कंप्यूटर पर सहेजा गया सत्र साफ़ करें</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>जब आप इस कंप्यूटर पर यह कार्य संपादित कर रहे थे, तब यह किसी दूसरे डिवाइस पर बदल गया। चुनें कि कौन-सा संस्करण रखना है।</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>डेस्क डिस्प्ले (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>शुरू करने या रोकने के लिए Space · %1 डेस्क डिस्प्ले</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>सिस्टम ट्रे में एक शांत काउंटडाउन रखें।</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>आज, फ़ोकस या ट्रे पैनल से 15, 25 या 50 मिनट का राउंड शुरू करें। डेस्क डिस्प्ले के लिए %1 या कहीं से भी शुरू/रोकने के लिए %2 दबाएँ।</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n सप्ताह पहले</numerusform>
            <numerusform>%n सप्ताह पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n दिन की स्ट्रीक</numerusform>
            <numerusform>%n दिन की स्ट्रीक</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>फ़्रीज़</numerusform>
            <numerusform>फ़्रीज़</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>यह आपकी मौजूदा %1-दिन की स्ट्रीक बचाने के लिए आपके %n उपलब्ध स्ट्रीक फ़्रीज़ में से 1 का उपयोग करेगा।</numerusform>
            <numerusform>यह आपकी मौजूदा %1-दिन की स्ट्रीक बचाने के लिए आपके %n उपलब्ध स्ट्रीक फ़्रीज़ में से 1 का उपयोग करेगा।</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>स्ट्रीक फ़्रीज़ लागू हुआ। आपकी स्ट्रीक सुरक्षित है।</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>अभी स्ट्रीक फ़्रीज़ लागू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>फ़ोकस राउंड</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>साप्ताहिक लक्ष्य का %1% · %2 फ़ोकस</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>पिछले सप्ताह से +%1 मि.</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>पिछले सप्ताह से %1 मि.</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>पिछले सप्ताह जितना</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 मि. फ़ोकस · %3 मि. के दैनिक लक्ष्य का %2%</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>इस दिन कोई फ़ोकस सत्र दर्ज नहीं है।</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>इस दिन के फ़ोकस मिनट आपके खाते से सिंक किए गए।</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>इस दिन जल्दी रोके गए राउंड के फ़ोकस मिनट।</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>कुल फ़ोकस</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>सक्रिय दिन</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>%n दिन में से</numerusform>
            <numerusform>%n दिनों में से</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>सबसे अच्छा दिन</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>अभी तक कोई सत्र नहीं</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>स्ट्रीक फ़्रीज़</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n फ़्रीज़ उपलब्ध</numerusform>
            <numerusform>%n फ़्रीज़ उपलब्ध</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>दैनिक लक्ष्य: %1 मि.</translation>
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
        <translation>%1 अपडेट हुआ</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>यह सिस्टम MPEG-4 फ़ाइलों में AAC ऑडियो नहीं लिख सकता।</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>More</source>
        <translation>ज़्यादा</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>फ़्रीज़ का उपयोग करें</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>स्ट्रीक फ़्रीज़ लागू हो रहा है</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>कार्य पूरा हुआ</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>आपका साइन-इन सुरक्षित रूप से सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>सहेजा गया साइन-इन हटाया नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>सिंक हो गया</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>साइन आउट है</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>लाइव स्ट्रीम जुड़ी है · पिछला अपडेट %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>सिंक हो गया · पिछला अपडेट %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud के साथ सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>50 GB Plus</source>
        <translation>50 GB Plus</translation>
    </message>
    <message>
        <source>5 GB Free</source>
        <translation>5 GB मुफ़्त</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>सभी सिस्टम चालू हैं</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>सेवा में आंशिक गिरावट</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>सेवा में रुकावट</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>बैकग्राउंड में %1 अपने-आप जाँचता है</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट की जाँच हो रही है…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>आपके पास नवीनतम संस्करण है (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>v%1 डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 डाउनलोड हो गया है और इंस्टॉल के लिए तैयार है</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>फ़ोकस और ध्वनि</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>सिंक और डेटा</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>स्टोरेज</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>डेस्कटॉप ऐप</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>शेयर की गई नोटबुक</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>सहयोगी</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 और %2 अभी तक आपके खाते तक नहीं पहुँचे हैं।</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n बदलाव</numerusform>
            <numerusform>%n बदलाव</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n नोटबुक</numerusform>
            <numerusform>%n नोटबुक</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n नोटबुक अभी तक आपके खाते तक नहीं पहुँची है।</numerusform>
            <numerusform>%n नोटबुक अभी तक आपके खाते तक नहीं पहुँची हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n बदलाव अभी तक आपके खाते तक नहीं पहुँचा है।</numerusform>
            <numerusform>%n बदलाव अभी तक आपके खाते तक नहीं पहुँचे हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>अभी साइन आउट करने पर वे इस कंप्यूटर से हट जाएँगे। पहले उन्हें अपने खाते तक पहुँचने देने के लिए साइन इन रहें।</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>फिर भी साइन आउट करें</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>साइन इन रहें</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>किसी दूसरे खाते में साइन इन करें</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>ये उस खाते के हैं जिसमें आप पहले साइन इन थे, और किसी दूसरे खाते में साइन इन करने से ये इस कंप्यूटर से हट जाएँगे। इन्हें भेजने के लिए उसी खाते में फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>फिर भी साइन इन करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-दिन की स्ट्रीक</numerusform>
            <numerusform>%n-दिन की स्ट्रीक</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>%n दि. में</numerusform>
            <numerusform>%n दि. में</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>आज परीक्षा</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>परीक्षा %n दि. में</numerusform>
            <numerusform>परीक्षा %n दि. में</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n पेज</numerusform>
            <numerusform>%n पेज</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>सबसे अच्छा: %1 · %2 मि.</translation>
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
        <translation>अगला</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>आगे आने वाला</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>आदतें</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>परीक्षा काउंटडाउन</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>खुद के लिए नोट</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>हाल की नोटबुक</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>ब्रेन डंप</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>साप्ताहिक समीक्षा</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 शुरू नहीं हो सका, इसलिए v%2 रखा गया।</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>अपडेट फ़ाइलें नहीं मिलीं। फिर से जाँचें।</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>अपडेटर शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>अपडेट तैयार नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>अपडेट की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>अपडेट सर्वर तक नहीं पहुँच सके। अपना कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>अपडेट सर्वर ने HTTP %1 लौटाया।</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>अपडेट सर्वर ने अनपेक्षित जवाब लौटाया।</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>अपडेट मैनिफ़ेस्ट पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>अपडेट संस्करण संख्या अमान्य थी।</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>अपडेट में मान्य SHA-256 चेकसम नहीं है।</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>अपडेट डाउनलोड URL में HTTPS होना चाहिए।</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>डाउनलोड किया गया अपडेट SHA-256 सत्यापन में विफल रहा।</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>डाउनलोड किया गया अपडेट आर्काइव खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>अपडेट आर्काइव में Kavori नहीं मिला।</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>डाउनलोड किया गया अपडेट अनपैक नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>फ़ोकस समय</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>राउंड</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>पूरे हुए कार्य</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>सक्रिय दिन</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>सबसे अच्छा: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>आपका कोई कार्य बकाया नहीं है।</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n कार्य की नियत तारीख निकल चुकी है।</numerusform>
            <numerusform>%n कार्यों की नियत तारीख निकल चुकी है।</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · नियत </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>साइन-इन किए हुए डिवाइस</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Kavori Cloud के साथ सिंक (लाइव स्ट्रीम सक्रिय, पिछला अपडेट %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Kavori Cloud के साथ सिंक (पिछला अपडेट %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud के साथ सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>साइन आउट है</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>मदद पाएँ</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>सभी प्लान देखें</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori खाता</translation>
    </message>
</context>
<context>
    <name>kavori::AccountPane</name>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation>प्रोफ़ाइल फ़ोटो</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>आपके Kavori खाते से सिंक किया गया</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>प्रदर्शित नाम</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>ईमेल कॉपी करें</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>प्रबंधित करें</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>प्लान</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>असीमित कार्य, टाइमर और 3 नोटबुक</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>असीमित नोटबुक, कैलेंडर सिंक और अतिरिक्त सुविधाएँ</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>आप कहाँ लॉग इन हैं</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>सभी डिवाइस से लॉग आउट करें</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>साइन-इन किए हुए डिवाइस लोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>कोई सक्रिय डिवाइस सत्र नहीं मिला।</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>पिछली सक्रियता</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>मौजूदा</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>पहुँच हटाएँ</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>इस कंप्यूटर पर सहेजा गया सत्र साफ़ करें</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>कार्य चुनें</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>एडमिन</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>मालिक</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>एडमिन टेलीमेट्री लोड हो रही है…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>हाल के उपयोगकर्ता</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n दिखाया गया</numerusform>
            <numerusform>%n दिखाए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>हाल की कोई उपयोगकर्ता गतिविधि नहीं मिली।</translation>
    </message>
    <message>
        <source>User</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>प्लान</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>लाइव गतिविधि</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>सक्रिय फ़ोकस टाइमर और नोटबुक लेखक — कोई निजी शीर्षक या नोट सामग्री नहीं।</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>अभी कोई सक्रिय टाइमर या नोटबुक लेखक नहीं।</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>सभी सिस्टम चालू हैं</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>सेवाएँ</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>किसी सेवा की अलग जाँच नहीं मिली।</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>सक्रिय घटनाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>परिवेश ध्वनि</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori लॉक है</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>अनलॉक हो रहा है…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Kavori अनलॉक करें</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>जो आपके खाते तक पहुँच चुका है, वह वहीं रहता है। आदतें, परीक्षाएँ और सेटिंग्स इस कंप्यूटर पर रहती हैं।</translation>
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
        <translation>Kavori बंद करें</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>नेविगेट (&amp;N)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>नया कार्य</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>सब कुछ खोजें</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>डेस्क डिस्प्ले</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>फ़ोकस शुरू करें</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>अपडेट की जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>अपडेट डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट की जाँच करें…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>फ़ोकस रोकें</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>अपडेट के लिए रीस्टार्ट करें (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>टमाटर</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>माचा</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>सागर</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>लैवेंडर</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>सूर्यास्त</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>आलूबुखारा</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>जंगल</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>रेत</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>गुलाब</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>अपने डेस्कटॉप का अपने-आप अनुसरण करें या Warm Light / Dark पर बने रहें</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>एक्सेंट रंग</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>टाइमर रिंग, बटन और सक्रिय हाइलाइट में उपयोग होता है</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>मदद गाइड और लेबल की भाषा चुनें</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>आज को व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>अपनी आज की पट्टी में कार्ड का क्रम बदलें, छिपाएँ या जोड़ें।</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>दिख रहे हैं</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>कार्ड छिपाएँ</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>कार्ड जोड़ें</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 जोड़ें</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>ब्रेन डंप</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>कोई विचार बाद के लिए रखें…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>रखें</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n रखा गया</numerusform>
            <numerusform>%n रखे गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>आज के कार्यों में ले जाएँ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>ब्रेन डंप</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>मन में जो कुछ है सब लिखें — हर पंक्ति में एक विचार — फिर उन्हें आज या बाद में छाँटें।</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>छाँटने की तैयारी करें</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>छाँटने के लिए विचार</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>%1 से साइन इन करें</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 की प्रतीक्षा…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>अपने ब्राउज़र में साइन इन पूरा करें। Kavori अपने-आप आगे बढ़ेगा।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>%1 साइन-इन खोला नहीं जा सका। फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>कैलेंडर मोड</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>कार्य शेड्यूल करें</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>बिना शेड्यूल के कार्य</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>इस दिन आपका शेड्यूल खाली है।</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>दिन के कार्य</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>आगे आने वाला</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>अगला %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>आज के बाद कोई आगामी कार्य शेड्यूल नहीं है।</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>%1 पर फ़ोकस</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>कार्य, नोटबुक खोजें या किसी व्यू पर जाएँ…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>नोटबुक</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n पेज</numerusform>
            <numerusform>%n पेज</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>टाइमर</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>इसके बजाय मुझे कोड ईमेल करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>पुष्टि करें कि यह आप हैं</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>आपके ऑथेंटिकेटर ऐप का कोड</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>अभी भेजे गए ईमेल का कोड</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>कोई नया कोड नहीं भेजा गया: पहले भेजे गए ईमेल का कोड अब भी काम करता है</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>दूसरा कोड भेजें</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>परीक्षा काउंटडाउन</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>कोई आगामी परीक्षा शेड्यूल नहीं है।</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>प्रति दिन मिनट</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>दिन का विवरण बंद करें</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>दिन</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल करें</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>टाइमलाइन से हटाएँ</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>दिन की टाइमलाइन</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ यहाँ शेड्यूल करें</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>मेरा खाता हटाएँ</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>अपना Kavori खाता हटाएँ?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>पुष्टि के लिए “delete my account” टाइप करें</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>पुष्टि</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>हटाया जा रहा है…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>डेस्क डिस्प्ले टाइमर</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>डेस्क डिस्प्ले टाइमर %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>अगला · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>डेस्क डिस्प्ले से बाहर निकलें (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>राउंड %1 / %2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Linux के लिए Kavori</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>सीधा डाउनलोड बिल्ड</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>अपडेट के लिए रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>मदद खोलें…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>मदद और गाइड</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>फ़ोकस, सिंक, नोट्स और शॉर्टकट के सुझाव</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>सब कुछ खोजें</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>नया कार्य</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>फ़ोकस शुरू करें या रोकें</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>डेस्क डिस्प्ले</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>व्यू बदलें</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>यह फ़ाइल आपकी दस्तावेज़ लाइब्रेरी में कॉपी नहीं हो सकी: %1।</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>इसका फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>फ़ोल्डर “%1” नहीं बनाया जा सका।</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>लाइब्रेरी</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>लाइब्रेरी पर वापस जाएँ (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>अगला पेज</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>PDF में खोजें…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>पिछला मेल</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>अगला मेल</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>लाइब्रेरी से हटाएँ</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>शेयर की गई</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>क्लाउड दस्तावेज़</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>इस कंप्यूटर पर</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>Kavori में स्थानीय रूप से पढ़ने के लिए PDF, Markdown (.md) या सादा टेक्स्ट (.txt) फ़ाइलें इंपोर्ट करें, या अपने दूसरे डिवाइस से सिंक हुई PDF देखें।</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>फ़ाइल इंपोर्ट करें…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>परीक्षा जोड़ें</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>परीक्षा सहेजें</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>परीक्षा का शीर्षक</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>जैसे कार्बनिक रसायन मिडटर्म</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>जैसे रसायन विज्ञान</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>परीक्षा की तारीख</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← नोटबुक पर वापस</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ नया कार्ड</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · फ़्लैशकार्ड</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>नया फ़्लैशकार्ड</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>प्रश्न (आगे)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>उत्तर (पीछे)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>कार्ड सहेजें</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>उत्तर दिखाएँ</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>इस नोटबुक में अभी तक कोई फ़्लैशकार्ड नहीं।</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>अपना पहला कार्ड जोड़ें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>प्रश्न</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>कार्ड %2 में से %1 · अंतराल %n दि.</numerusform>
            <numerusform>कार्ड %2 में से %1 · अंतराल %n दि.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>विषय के अनुसार फ़ोकस</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>पिछले 30 दिन</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>अभी तक विषय के अनुसार ब्योरा नहीं।</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>विषय के अनुसार समय देखने के लिए अपने कार्यों पर विषय या प्रोजेक्ट टैग लगाएँ और एक फ़ोकस राउंड पूरा करें।</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>फ़ोकस टाइमर %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>सेट करने के लिए खींचें</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>फ़ोकस स्कोर 100 में से %1</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>फ़ोकस स्कोर</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>टाइमर और लक्ष्य</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>फ़ोकस की अवधि</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>डिफ़ॉल्ट पोमोडोरो अवधि</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>ब्रेक की अवधि</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>फ़ोकस राउंड के बीच छोटा आराम</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>साप्ताहिक फ़ोकस लक्ष्य</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>आपके 7-दिन के बार चार्ट के लिए मिनट का लक्ष्य</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>ध्यान भटकाव नियंत्रण</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>फ़ोकस के दौरान Kavori अलर्ट शांत रखें</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>फ़ोकस राउंड चलने के दौरान राउंड-समाप्ति की घंटी, डेस्कटॉप सूचनाएँ और अपडेट अलर्ट म्यूट करता है।</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>घंटी</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>राउंड-समाप्ति की घंटी</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>फ़ोकस या ब्रेक राउंड खत्म होने पर बजती है</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>पार्किंग लॉट</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>डेस्क डिस्प्ले</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>फ़ोकस शुरू करें</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>आदत हटाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>आदतें</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>यहाँ टिक करने के लिए कार्य → आदतें में दैनिक आदतें जोड़ें।</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>दैनिक आदतें</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>दैनिक आदत जोड़ें…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>%1 मि. शुरू करें</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>पिछला %n सप्ताह</numerusform>
            <numerusform>पिछले %n सप्ताह</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori मदद</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>मदद विषय खोजें…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>अधूरा चिह्नित करें</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>पूरा चिह्नित करें</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>काम हो रहा है…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>ऑडियो बार बंद करें</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>लेक्चर रिकॉर्ड हो रहा है…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>लेक्चर ऑडियो</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>लेक्चर रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>फिर से रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>सिस्टम सेटिंग्स में माइक्रोफ़ोन एक्सेस बंद है।</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>लेक्चर रिकॉर्ड करने के लिए माइक्रोफ़ोन अनुमति ज़रूरी है।</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>रिकॉर्डिंग विफल: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>रिकॉर्डिंग अचानक बंद हो गई।</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>माइक्रोफ़ोन रिकॉर्डिंग शुरू नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>प्लेबैक विफल: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>लेक्चर ऑडियो नहीं चल सका।</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>फ़ोकस राउंड चल रहा है</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>एक फ़ोकस राउंड सक्रिय है। अपडेट इंस्टॉल करने के लिए Kavori रीस्टार्ट करने से आपका मौजूदा टाइमर रुक जाएगा।</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>फ़ोकस जारी रखें</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>अपडेट के लिए रीस्टार्ट करें</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>दैनिक फ़ोकस रिंग</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>फ़ोकस मिनट और सत्र देखने के लिए कोई दिन चुनें।</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>मासिक सारांश</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>दैनिक फ़ोकस रिंग</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>शीर्ष स्तर</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>नया सबफ़ोल्डर</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>“%1” के अंदर</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>नई नोटबुक</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>नोटबुक का शीर्षक</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>कवर</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>पेज टेम्पलेट</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>खुद के लिए नोट</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>आज के लिए कोई शांत रिमाइंडर या इरादा लिखें…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>फ़ोल्डर में ले जाएँ</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>कोई फ़ोल्डर नहीं</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF एक्सपोर्ट करें…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ट्रैश में ले जाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>इस पेज पर रखने के लिए नोट टाइप करें…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>लाइब्रेरी</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>अगला पेज</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>पेज जोड़ें</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>पेज पहले ले जाएँ</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>पेज बाद में ले जाएँ</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>पेज हटाएँ</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>पेज विकल्प (क्रम बदलें या हटाएँ)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>ज़ूम रीसेट करें (100%)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>टेबल जोड़ें</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>लाइव पेज जोड़ें</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>आज का स्नैपशॉट</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>इस सप्ताह का स्नैपशॉट</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>फ़ोकस सत्र</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>लेक्चर ऑडियो रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>साथ-साथ स्प्लिट</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>अध्ययन मदद और गणित से LaTeX</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>संस्करण इतिहास</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>नोटबुक शेयर करें</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>फ़्लैशकार्ड</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF एक्सपोर्ट करें…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>पेज प्रस्तुत करें</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>टेक्स्ट बॉक्स</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>केवल पढ़ने के लिए</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>यह नोटबुक आपके साथ पढ़ने के लिए साझा की गई है। इसमें किए गए बदलाव सहेजे नहीं जा सकते।</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>पेज अभी रास्ते में हैं…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>पेज आ जाने के बाद एक्सपोर्ट, प्रस्तुति और अध्ययन मदद खुलेंगे।</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>कोई नोटबुक मेल नहीं खाती।</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>सबफ़ोल्डर</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>सभी नोटबुक</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>नया सबफ़ोल्डर…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>फ़ोल्डर हटाएँ (नोटबुक रखें)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>नोटबुक खुल रही है…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>लाइब्रेरी पर वापस</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>दस्तावेज़ (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>नोटबुक खोजें</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>दस्तावेज़ खोजें</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>शेयर की गई खोजें</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n पेज</numerusform>
            <numerusform>%n पेज</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>अभी तक कोई दस्तावेज़ इंपोर्ट नहीं किया गया।</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>“%1” से मेल खाता कोई दस्तावेज़ नहीं।</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>अभी तक कोई शेयर की गई नोटबुक नहीं।</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>“%1” से मेल खाती कोई शेयर की गई नोटबुक नहीं।</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>पेज रास्ते में हैं…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>फ़ोकस सूचनाएँ</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>सूचनाओं की अनुमति दें</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>एक परीक्षण सूचना भेजता है; कौन-से बैनर दिखें, यह आपके डेस्कटॉप की सेटिंग्स तय करती हैं।</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>फ़ोकस राउंड या ब्रेक खत्म होने पर बैनर की अनुमति दें</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>आपके डेस्कटॉप ने परीक्षण सूचना दिखाई।</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>आपके डेस्कटॉप ने परीक्षण सूचना नहीं दिखाई। जाँचें कि आपके डेस्कटॉप की सेटिंग्स में Kavori की सूचनाएँ चालू हैं।</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>डेस्कटॉप सूचनाएँ</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>शाम का नोट रिमाइंडर</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>दिन समेटने और कल के लिए छोटा नोट छोड़ने का दैनिक रिमाइंडर</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>रिमाइंडर का समय</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>हर दिन 17:00 से 23:00 के बीच शेड्यूल</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>खाता इनबॉक्स</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>सभी को पढ़ा हुआ चिह्नित करें</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>सूचनाएँ लोड हो रही हैं…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>सब देख लिया — अभी खाते की कोई सूचना नहीं।</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>रिमाइंडर बदला नहीं जा सका, इसलिए पिछला रिमाइंडर बना रहेगा। जाँचें कि डिस्क पर खाली जगह है, फिर दोबारा कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>ऐप लॉक चालू करें</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>अपने कंप्यूटर का पासवर्ड डालें। Kavori इसे अभी जाँचता है, ताकि बाद में लॉक फिर से खुल सके।</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>चालू करें</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>लेक्चर ऑडियो संलग्न है</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>संस्करण इतिहास</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>सहेजे गए संस्करण लोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>अभी तक कोई सहेजा गया संस्करण नहीं</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>जैसे-जैसे यह नोटबुक Kavori Cloud के साथ सिंक होती है, स्नैपशॉट यहाँ अपने-आप दिखते हैं।</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>संस्करण इतिहास लोड नहीं हो सका (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>)।</translation>
    </message>
</context>
<context>
    <name>kavori::PageJumpPopover</name>
    <message>
        <source>Go</source>
        <translation>जाएँ</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>पेज पर जाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>%1 मि. के लक्ष्य में से</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>टेबल हटाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>टेक्स्ट संपादित करें…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>टेक्स्ट बॉक्स हटाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>पार्किंग लॉट</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>राउंड में बने रहने के लिए ध्यान भटकाने वाली बात यहाँ लिख दें।</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>कोई विचार रखें…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>कार्य बनाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>अगला पेज</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>प्रस्तुति से बाहर निकलें (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>महीना</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>स्ट्रीक फ़्रीज़ का उपयोग करें?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>फ़्रीज़ का उपयोग करें</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>हाल की नोटबुक</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>यहाँ से वापस आने के लिए नोट्स में एक नोटबुक बनाएँ।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>हाल के सत्र</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>अभी तक कोई राउंड पूरा नहीं हुआ।</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>एक फ़ोकस राउंड पूरा करें, वह आपकी स्ट्रीक के साथ यहाँ दिखेगा।</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>कुल %n</numerusform>
            <numerusform>कुल %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>राउंड पूरा।</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>इस राउंड के बारे में वैकल्पिक नोट…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>सहेजें और ब्रेक शुरू करें</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>सहेजें और समाप्त करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>सहेजना विफल रहा</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori आपके बदलाव सहेज नहीं सका: %1। वे यहाँ खुले रहेंगे; अगले बदलाव पर फिर से कोशिश होगी।</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>शुरुआती समय</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>बिना शेड्यूल का कार्य चुनें</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>बिना शेड्यूल के कार्य</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>नया कार्य</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल करें</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>फ़ोकस ब्लॉक शेड्यूल करें</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>सभी खुले कार्य पहले से शेड्यूल हैं। नीचे एक त्वरित कार्य जोड़ें।</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>या नया कार्य बनाएँ और शेड्यूल करें…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>ऐप लॉक</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>दो-चरणीय साइन-इन (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-अंकों का कोड</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>शुरू हो रहा है…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>सेटअप शुरू करें</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>ऑथेंटिकेटर ऐप</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>ऑथेंटिकेटर ऐप के 6-अंकों के कोड से अपने Kavori खाते को सुरक्षित करें</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>यह कुंजी अपने ऑथेंटिकेटर ऐप में जोड़ें, फिर पूरा करने के लिए 6-अंकों का कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>गुप्त कुंजी</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>URI कॉपी करें</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>सत्यापित हो रहा है…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>सत्यापित करें और चालू करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>बनाए जा रहे हैं…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>कोड फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>बैकअप कोड</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>ऑथेंटिकेटर तक पहुँच खोने की स्थिति के लिए एक बार उपयोग वाले रिकवरी कोड बनाएँ</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>पुष्टि करें और बनाएँ</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>बंद करें…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>दो-चरणीय साइन-इन बंद करें</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>TOTP बंद करने के लिए मौजूदा 6-अंकों का ऑथेंटिकेटर कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>बंद हो रहा है…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>TOTP बंद करें</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>बैकअप कोड (इन्हें किसी सुरक्षित जगह सहेजें)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>सब कॉपी हो गए</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>सब कॉपी करें</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>AI और गोपनीयता</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>AI मदद के लिए सहमति</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>कार्य या नोट का टेक्स्ट Kavori AI को केवल तभी भेजने दें जब आप “चरण सुझाएँ” या “अध्ययन मदद” पर क्लिक करें</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>जोखिम क्षेत्र</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>खाता हटाएँ…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>अपना Kavori खाता, कार्य, फ़ोकस इतिहास और नोटबुक स्थायी रूप से हटाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>सेटिंग्स बंद करें (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>सेटिंग्स बंद करें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>सेटिंग्स खोजें</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 खोलें</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori सूचनाएँ चालू हैं</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>फ़ोकस राउंड या ब्रेक खत्म होने पर ऐसे बैनर दिखते हैं।</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदद</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>सभी डिवाइस पर साइन आउट करें?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>इससे इस कंप्यूटर सहित हर सक्रिय सत्र समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>सभी से लॉग आउट करें</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>फ़ोकस राउंड चल रहा है</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>एक फ़ोकस राउंड सक्रिय है। अपडेट इंस्टॉल करने के लिए Kavori रीस्टार्ट करने से आपका मौजूदा टाइमर रुक जाएगा।</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>फ़ोकस जारी रखें</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>अपडेट के लिए रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>ऐप लॉक चालू करें</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>जारी रखने के लिए पुष्टि करें कि यह आप हैं।</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>नाम अपडेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>सहेजा गया।</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>डिवाइस की पहुँच रद्द नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>डिवाइस अपडेट नहीं हो सके।</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>एक्सपोर्ट विफल: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 में एक्सपोर्ट किया गया।</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>स्टोरेज उपयोग लोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>दो-चरणीय साइन-इन की स्थिति जाँची नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>TOTP सेटअप शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>दो-चरणीय साइन-इन अब चालू है।</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>सत्यापन विफल: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>कोई बैकअप कोड नहीं मिला।</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>%n नया बैकअप कोड बनाया गया।</numerusform>
            <numerusform>%n नए बैकअप कोड बनाए गए।</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>बैकअप कोड फिर से नहीं बन सके: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>दो-चरणीय साइन-इन बंद किया गया।</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>दो-चरणीय साइन-इन बंद नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>खाता हटाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>सिस्टम स्थिति लोड नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>लॉक बंद ही रहेगा: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>घटाएँ</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>बढ़ाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>शेयर की गई नोटबुक</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>यह Kavori शेयर लिंक नहीं है।</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Kavori में साइन इन करें, फिर नोटबुक को अपनी शेयर की गई शेल्फ़ में जोड़ने के लिए शेयर लिंक दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Kavori अनलॉक करें, फिर शेयर लिंक दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>शेयर की गई नोटबुक खोली नहीं जा सकी (%1)।</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>“%1” आपकी अपनी नोटबुक है: यह आपकी नोटबुक शेल्फ़ पर है।</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>%2 की “%1” को अपनी शेयर की गई शेल्फ़ में जोड़ें?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>नोटबुक शेयर करें</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>शेयर लिंक बन रहा है…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>इस लिंक वाला कोई भी व्यक्ति Kavori में यह नोटबुक देख सकता है।</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>शेयर लिंक नहीं बन सका (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>)।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>केवल इस नोटबुक का स्वामी ही इसे शेयर कर सकता है।</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>शेयर की गई नोटबुक लोड हो रही हैं…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>शेयर की गई नोटबुक लोड नहीं हो सकीं</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>आपके Kavori खाते के साथ शेयर की गई नोटबुक यहाँ दिखती हैं।</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>इस कंप्यूटर पर रखी साझा नोटबुक दिखाई जा रही हैं। सूची पुरानी हो सकती है।</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>नोटबुक</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>शेयर की गई</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ट्रैश</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>नई नोटबुक</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>फ़ाइल इंपोर्ट करें…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>साइडबार छिपाएँ</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>नया कार्य</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>नोटबुक</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>साइन-इन कोड</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>जारी रखने के लिए अपना ईमेल पता दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>अपने ईमेल में आया 6-अंकों का कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>%1 पर नया कोड भेजा गया।</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>कोई नया कोड नहीं भेजा गया: %1 पर पहले भेजा गया कोड अब भी काम करता है।</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>अपना पासवर्ड दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>जारी रखने के लिए अपना नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>मान्य ईमेल पता दर्ज करें।</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>हमने %1 पर साइन-इन कोड भेजा है।</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>अपना 6-अंकों का ऑथेंटिकेटर कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>कनेक्ट करना पूरा करने के लिए Kavori से Discord साइन-इन शुरू करें।</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6-अंकों का कोड</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>ऑथेंटिकेटर या बैकअप कोड</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>कोड भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>या</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Discord से जारी रखें</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>वेब या Android पर Google का उपयोग करते हैं? 6-अंकों का कोड पाने के लिए वह ईमेल ऊपर दर्ज करें।</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>साइन इन हो रहा है…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>इसके बजाय पासवर्ड का उपयोग करें</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>कोड फिर से भेजें</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>अपना पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>इसके बजाय ईमेल कोड का उपयोग करें</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>खाता बनाया जा रहा है…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Discord साइन-इन पूरा करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Kavori में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>अपना ईमेल देखें</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>अपना खाता बनाएँ</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>अपना खाता लिंक करें</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>दो-चरणीय साइन-इन</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>फ़ोकस, कार्य और नोटबुक सिंक करने के लिए अपने ईमेल या Discord से साइन इन करें।</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>हमने 6-अंकों का कोड भेजा है — </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>साइन इन हो रहा है — </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>पासवर्ड की ज़रूरत नहीं। हम आपको साइन-इन कोड भेजेंगे।</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>हमें एक मौजूदा खाता मिला — </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>। Discord लिंक करने के लिए पुष्टि करें।</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Discord से साइन इन पूरा करने के लिए अपना ऑथेंटिकेटर कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Discord लिंक करें और साइन इन करें</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>%1 में फिर से भेजें</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>साइन-इन किए हुए डिवाइस</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>अपने खाते से जुड़े कंप्यूटर, फ़ोन और ब्राउज़र प्रबंधित करें।</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>सभी डिवाइस पर साइन आउट करें</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>वह डिवाइस हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>सभी डिवाइस पर साइन आउट करें?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>हर जगह से साइन आउट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>आपके डिवाइस साइन आउट नहीं हो सके।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>डिवाइस लोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>कोई सक्रिय डिवाइस सत्र नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>ब्रेक</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>फ़ोकस शुरू करें</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>स्प्लिट व्यू बंद करें</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>सिस्टम स्थिति</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Kavori Cloud सेवाएँ जाँची जा रही हैं…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>सेवाएँ</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>सेवा का कोई विवरण नहीं मिला।</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>सक्रिय घटनाएँ</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>अभी कोई सक्रिय घटना नहीं।</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>क्लाउड स्टोरेज</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>क्लाउड स्टोरेज की गणना हो रही है…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>असीमित</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>%1 में से</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>आपके एडमिन खाते में असीमित Kavori Cloud स्टोरेज है।</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>आपके खाते पर असीमित Kavori Cloud स्टोरेज सक्रिय है।</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>ब्योरा</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>नोटबुक</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>पेज, इंक स्ट्रोक और एम्बेड किया गया मीडिया</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>फ़ाइलें और अटैचमेंट</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>इंपोर्ट की गई PDF और अध्ययन दस्तावेज़</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>सबसे बड़ी नोटबुक</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Kavori Cloud में अभी तक कोई नोटबुक संग्रहीत नहीं।</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>बिना शीर्षक</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>अध्ययन मदद</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>गणित से LaTeX</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>अध्ययन टूल</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>वैकल्पिक AI अध्ययन टूल चालू करें</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>अध्ययन मदद और गणित से LaTeX डिफ़ॉल्ट रूप से बंद हैं। मौजूदा पेज के बारे में प्रश्न पूछने या गणितीय व्यंजकों को साफ़ LaTeX में बदलने के लिए इन्हें चालू करें।</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>अध्ययन मदद और गणित से LaTeX की अनुमति दें</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>पेज का सारांश</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>मेरी क्विज़ लें</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>मुख्य शब्द</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>इस पेज के बारे में प्रश्न पूछें…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>पूछें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>पेज में जोड़ें</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>मौजूदा पेज पर हस्तलिखित गणित पहचानें और उसे साफ़ LaTeX में बदलें।</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>जैसे integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX कॉपी करें</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>अध्ययन मदद विफल: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>मौजूदा पेज की इंक रेंडर नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>व्यंजक की इमेज तैयार नहीं हो सकी।</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX रूपांतरण विफल: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>इंक बदली जा रही है…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>पेज की इंक को LaTeX में बदलें</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>या LaTeX में बदलने के लिए नीचे कोई व्यंजक टाइप करें।</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>LaTeX में बदलने के लिए पेज पर हाथ से गणित लिखें या नीचे कोई व्यंजक टाइप करें।</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n खुला</numerusform>
            <numerusform>%n खुले</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>%1 के लिए परीक्षा जोड़ें</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>परीक्षा हटाएँ</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>सब पूरा हो गया।</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>अपने सक्रिय विषय यहाँ देखने के लिए कार्य पर #विषय टैग लगाएँ।</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n खुला</numerusform>
            <numerusform>%n खुले</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>विषय और परीक्षाएँ</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>परीक्षा जोड़ें…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>#विषय वाले कार्य या आगामी परीक्षाएँ यहाँ दिखती हैं।</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>काम हो रहा है…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>एक कार्य पर सिंक टकराव</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n कार्य पर सिंक टकराव है</numerusform>
            <numerusform>%n कार्यों पर सिंक टकराव हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>उनका रखें</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>मेरा रखें</translation>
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
        <translation>सिंक स्थिति</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>ऑफ़लाइन लेखन कतार</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>सिंक की प्रतीक्षा में स्थानीय बदलाव</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>एक्सपोर्ट हो रहा है…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON एक्सपोर्ट करें…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>खाते का डेटा एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>कार्य, फ़ोकस इतिहास, आदतें, परीक्षाएँ और नोटबुक JSON के रूप में डाउनलोड करें</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>हेडर</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>कार्य इंपोर्ट करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>हर पंक्ति में एक कार्य पेस्ट करें। “tomorrow”, “30m”, “#Subject” और “!high” समर्थित हैं।</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>इंपोर्ट करने के लिए कार्य</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>CSV फ़ाइल चुनें…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Todoist एक्सपोर्ट या सामान्य CSV समर्थित हैं</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>इंपोर्ट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>CSV फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>डुप्लिकेट</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>सूची पेस्ट करें</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n नया</numerusform>
            <numerusform>%n नए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n डुप्लिकेट छोड़ा गया</numerusform>
            <numerusform>%n डुप्लिकेट छोड़े गए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>%n कार्य इंपोर्ट करें</numerusform>
            <numerusform>%n कार्य इंपोर्ट करें</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n चरण</numerusform>
            <numerusform>%n चरण</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>%1 पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>उस CSV को टेक्स्ट के रूप में डिकोड नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>कार्य का विवरण</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>इंस्पेक्टर बंद करें</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>कार्य का शीर्षक</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>AI से चरण सुझाएँ</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>AI मदद चालू करें?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI इस कार्य को छोटे-छोटे चरणों में बाँट सकता है। पूछने पर केवल इस कार्य का शीर्षक भेजा जाता है।</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>AI मदद चालू करें</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>चरण जोड़ें…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>विषय / प्रोजेक्ट</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>नियत तारीख</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>अगले सप्ताह</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>30 मि. में</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>1 घं. में</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>कल सुबह 9 बजे</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>रिमाइंडर बदला नहीं जा सका, इसलिए पिछला रिमाइंडर बना रहेगा। जाँचें कि डिस्क पर खाली जगह है, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>नोटबुक पेज</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>पेज का लिंक हटाएँ</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>लिंक किया गया पेज खोलें</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>यहाँ पेज लिंक करने के लिए नोट्स में एक नोटबुक बनाएँ।</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>कम अनुमान</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>ज़्यादा अनुमान</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>फ़ोकस शुरू करें</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>कार्य हटाएँ</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>अनुमान: %1 मि.</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>कोई नियत तारीख नहीं</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>लिंक किया गया पेज बदलें…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>नोटबुक पेज से लिंक करें…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>चरण हटाएँ</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>सोच रहा है…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>अभी कोई चरण सुझाया नहीं गया।</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>कार्य रिमाइंडर</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
देर से: इसकी नियत तारीख %2 थी, जब Kavori बंद था।</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>इंपोर्ट करें…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>नया कार्य, आज़माएँ %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>अभी यहाँ कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>कार्य हटाएँ?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>कार्य इंपोर्ट करें</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>परीक्षा जोड़ें</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>पूरे</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>समीक्षा</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>आदतें</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>ब्रेन डंप</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>“%1” हटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n दि. पहले</numerusform>
            <numerusform>%n दि. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n दि.</numerusform>
            <numerusform>%n दि.</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>कोई रिमाइंडर नहीं</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>कल, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>लिंक की गई नोटबुक</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>बोल्ड</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>इटैलिक</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>अंडरलाइन</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>बॉक्स हटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>टेक्स्ट बॉक्स संपादित करें</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>बुलेट आइटम डालें</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>क्रमांकित आइटम डालें</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return से नई पंक्ति · %1 से सहेजें · %2 से रद्द करें</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>दस्तावेज़ में फ़िल्टर करें…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>“%1” से मेल खाता कोई अनुच्छेद नहीं।</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>“%1” से मेल खाता कोई टेक्स्ट नहीं।</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>आज को व्यवस्थित करें</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>आज %1 मि.</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 पूरे</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>आज के लिए कार्य जोड़ें… (आज़माएँ: tomorrow 30m #Subject)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरे हुए</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n बाकी</numerusform>
            <numerusform>%n बाकी</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>आज के लिए सब पूरा।</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>आपका दिन खाली है।</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>आपने अपनी आज की सूची का %n कार्य पूरा कर लिया।</numerusform>
            <numerusform>आपने अपनी आज की सूची के सभी %n कार्य पूरे कर लिए।</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>ऊपर एक कार्य जोड़ें या एक शांत फ़ोकस राउंड शुरू करें।</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>साइडबार दिखाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>ट्रैश</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori खोलें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori लॉक है</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Kavori में साइन इन करें</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>फ़ोकस राउंड शुरू करने के लिए Kavori खोलें और साइन इन करें।</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori खोलें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>चल रहा है</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>ब्रेक</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>आज %1 मि.</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>कोई कार्य चुना नहीं गया</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>फ़ोकस शुरू करें · %1 मि.</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>डेस्क खाली</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>जब भी तैयार हों, एक खुला फ़ोकस राउंड शुरू करें।</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>%1 मि. फ़ोकस शुरू करें</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Kavori अपडेट नहीं हो सका</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 इंस्टॉल के लिए तैयार है</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>अपडेट इंस्टॉल पूरा करने के लिए Kavori रीस्टार्ट करें।</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>अपडेट के लिए रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori अप टू डेट है</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>आप Kavori v%1 चला रहे हैं, जो नवीनतम उपलब्ध संस्करण है।</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>एक फ़ोकस राउंड अभी चल रहा है</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>v%1 इंस्टॉल करने के लिए Kavori अभी रीस्टार्ट करें?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट की जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>अप टू डेट · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>अपडेट हो रहा है: v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>अपडेट के लिए रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>इंस्टॉल के लिए Kavori रीस्टार्ट करें: v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>पहले मौजूदा साइन-इन पूरा करें।</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 मि.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>पिछला सप्ताह</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>अगला सप्ताह</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>किसी दिन के सत्र देखने के लिए उसके बार पर क्लिक करें।</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 मि.</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>साप्ताहिक समीक्षा</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>साप्ताहिक समीक्षा</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>फ़ोकस और पूरे हुए काम के आपके पिछले 7 दिन।</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>बकाया की सफ़ाई</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>बकाया को आज में ले जाएँ</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>बकाया कार्य</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>खराब वर्कस्पेस फ़ाइल को अलग नहीं हटाया जा सका</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>बिना शीर्षक की नोटबुक</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>पेज 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>हेडर %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>आज का स्नैपशॉट</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>इस सप्ताह का स्नैपशॉट</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>फ़ोकस सत्र</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>आज के लिए उच्च प्राथमिकता</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>आपकी आज की सूची में अगला खुला कार्य</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>सामान्य 25-मिनट का फ़ोकस राउंड</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>ब्रेक खत्म हुआ</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>फ़ोकस राउंड</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>राउंड पूरा — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>स्थानीय रूप से सहेजा गया — खाते में सिंक हो रहा है</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>दैनिक लक्ष्य पूरा हुआ</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>अब तक दिन अच्छा रहा</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 आज है</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1 तक %n दि.</numerusform>
            <numerusform>%1 तक %n दि.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n-दिन की स्ट्रीक</numerusform>
            <numerusform>%n-दिन की स्ट्रीक</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>स्ट्रीक बनाए रखें</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>देर रात का शांत सत्र</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>देर रात तक मेहनत</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>आरामदायक वीकेंड</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>शांत वीकेंड फ़ोकस</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>नया सप्ताह</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>सोमवार मुबारक</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>सुप्रभात</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>नमस्कार</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>शुभ संध्या</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AccountSession</name>
    <message>
        <source>Offline — using saved copy</source>
        <translation>Çevrimdışı — kayıtlı kopya kullanılıyor</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Lütfen geçerli bir ad girin.</translation>
    </message>
    <message>
        <source>Session saved to your account</source>
        <translation>Oturum hesabınıza kaydedildi</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Şu anda etkin</translation>
    </message>
    <message>
        <source>2 hours ago</source>
        <translation>2 saat önce</translation>
    </message>
    <message>
        <source>You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you sign in again.</source>
        <translation>Oturumun kapatıldı. Hesabına ulaşmamış olanlar bu bilgisayarda tutuluyor ve yeniden oturum açtığında hesabına gönderilecek.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori right now. Your changes are saved locally.</source>
        <translation>Şu anda Kavori’ye ulaşılamıyor. Değişiklikleriniz yerel olarak kaydedildi.</translation>
    </message>
</context>
<context>
    <name>AdminRules</name>
    <message>
        <source>Signed-in activity today</source>
        <translation>Bugünkü oturum açık etkinlik</translation>
    </message>
    <message>
        <source>Active users today</source>
        <translation>Bugün etkin kullanıcılar</translation>
    </message>
    <message>
        <source>Sessions today</source>
        <translation>Bugünkü oturumlar</translation>
    </message>
    <message>
        <source>Completed focus rounds</source>
        <translation>Tamamlanan odak turları</translation>
    </message>
    <message>
        <source>Open feedback</source>
        <translation>Açık geri bildirimler</translation>
    </message>
    <message>
        <source>Inbox clear</source>
        <translation>Gelen kutusu boş</translation>
    </message>
    <message>
        <source>Waiting for review</source>
        <translation>İnceleme bekliyor</translation>
    </message>
    <message>
        <source>Open errors</source>
        <translation>Açık hatalar</translation>
    </message>
    <message>
        <source>No unresolved errors</source>
        <translation>Çözülmemiş hata yok</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>İlgilenilmesi gerekiyor</translation>
    </message>
    <message numerus="yes">
        <source>%n active</source>
        <translation>
            <numerusform>%n etkin</numerusform>
        </translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n gösteriliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Admin health check flagged an issue.</source>
        <translation>Yönetici sağlık denetimi bir sorun buldu.</translation>
    </message>
    <message>
        <source>API, sync, and storage health checks passing.</source>
        <translation>API, eşitleme ve depolama sağlık denetimleri başarılı.</translation>
    </message>
    <message>
        <source>Health checks could not be read.</source>
        <translation>Sağlık denetimleri okunamadı.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tüm sistemler çalışıyor</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sağlıklı</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
</context>
<context>
    <name>AdminTab</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
</context>
<context>
    <name>AmbientSoundKind</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Soft rain</source>
        <translation>Hafif yağmur</translation>
    </message>
    <message>
        <source>Warm hum</source>
        <translation>Sıcak uğultu</translation>
    </message>
    <message>
        <source>Quiet wind</source>
        <translation>Sakin rüzgâr</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>Day timeline</source>
        <translation>Gün zaman çizelgesi</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source> · Day timeline</source>
        <translation> · Gün zaman çizelgesi</translation>
    </message>
    <message>
        <source>%1m scheduled · %2h %3m free (08:00–21:00)</source>
        <translation>%1 dk planlandı · %2 sa %3 dk boş (08:00–21:00)</translation>
    </message>
    <message>
        <source>Due %1 %2 (unscheduled)</source>
        <translation>Son tarih %1 %2 (planlanmadı)</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n görev</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudAPI</name>
    <message>
        <source>Invalid Kavori request.</source>
        <translation>Geçersiz Kavori isteği.</translation>
    </message>
    <message>
        <source>Couldn’t reach Kavori.</source>
        <translation>Kavori’ye ulaşılamadı.</translation>
    </message>
    <message>
        <source>The saved sign-in couldn’t be read: %1</source>
        <translation>Kayıtlı giriş bilgisi okunamadı: %1</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that is too large.</source>
        <translation>Kavori hizmeti çok büyük bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The Kavori service took too long to answer.</source>
        <translation>Kavori hizmeti çok geç yanıt verdi.</translation>
    </message>
    <message>
        <source>The Kavori service on this computer belongs to another account (%1) and serves only that account.</source>
        <translation>Bu bilgisayardaki Kavori hizmeti başka bir hesaba (%1) ait ve yalnızca o hesaba hizmet veriyor.</translation>
    </message>
    <message>
        <source>The Kavori service sent a reply that could not be decoded.</source>
        <translation>Kavori hizmeti çözümlenemeyen bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Bir sorun oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Check your sign-in details and try again.</source>
        <translation>Giriş bilgilerinizi kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Kimlik doğrulama uygulamanızdaki kodu girin.</translation>
    </message>
    <message>
        <source>That authenticator code didn’t match. Try the current code.</source>
        <translation>Kimlik doğrulama kodu eşleşmedi. Geçerli kodu deneyin.</translation>
    </message>
    <message>
        <source>Verify your email before signing in.</source>
        <translation>Giriş yapmadan önce e-postanızı doğrulayın.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait before trying again.</source>
        <translation>Çok fazla deneme. Lütfen tekrar denemeden önce bekleyin.</translation>
    </message>
    <message>
        <source>That email code is invalid or expired. Request a new code.</source>
        <translation>E-posta kodu geçersiz veya süresi dolmuş. Yeni bir kod isteyin.</translation>
    </message>
    <message>
        <source>The sign-in couldn’t be saved: %1</source>
        <translation>Giriş bilgisi kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Please enter a valid name.</source>
        <translation>Lütfen geçerli bir ad girin.</translation>
    </message>
    <message>
        <source>Signed-in device</source>
        <translation>Giriş yapılmış cihaz</translation>
    </message>
    <message>
        <source>Choose a device to remove.</source>
        <translation>Kaldırılacak bir cihaz seçin.</translation>
    </message>
    <message>
        <source>Couldn’t export your account data right now.</source>
        <translation>Hesap verileriniz şu anda dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Break timer</source>
        <translation>Mola zamanlayıcısı</translation>
    </message>
    <message>
        <source>Focus timer paused</source>
        <translation>Odak zamanlayıcısı duraklatıldı</translation>
    </message>
    <message>
        <source>Focus timer running</source>
        <translation>Odak zamanlayıcısı çalışıyor</translation>
    </message>
    <message>
        <source>%1m left · %2</source>
        <translation>%1 dk kaldı · %2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Writing in notebook</source>
        <translation>Defterde yazıyor</translation>
    </message>
    <message>
        <source>No study answer returned.</source>
        <translation>Çalışma yanıtı gelmedi.</translation>
    </message>
    <message>
        <source>Couldn’t start Discord sign-in.</source>
        <translation>Discord ile giriş başlatılamadı.</translation>
    </message>
    <message>
        <source>Discord sign-in couldn’t be verified. Start again.</source>
        <translation>Discord ile giriş doğrulanamadı. Yeniden başlayın.</translation>
    </message>
    <message>
        <source>Discord sign-in didn’t finish. Start again.</source>
        <translation>Discord ile giriş tamamlanmadı. Yeniden başlayın.</translation>
    </message>
    <message>
        <source>Finish signing in with Discord in your browser, then try again.</source>
        <translation>Discord ile girişi tarayıcınızda tamamlayın, ardından tekrar deneyin.</translation>
    </message>
    <message>
        <source>Saved by %1</source>
        <translation>Kaydeden: %1</translation>
    </message>
    <message>
        <source>Saved version</source>
        <translation>Kayıtlı sürüm</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Bu bir Kavori paylaşım bağlantısı değil.</translation>
    </message>
    <message>
        <source>Kavori didn’t say which notebook was shared.</source>
        <translation>Kavori hangi defterin paylaşıldığını bildirmedi.</translation>
    </message>
    <message>
        <source>Couldn’t start sign-in. Try again.</source>
        <translation>Giriş başlatılamadı. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t create the folder</source>
        <translation>Klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>permission denied or no space</source>
        <translation>izin reddedildi veya yer kalmadı</translation>
    </message>
    <message>
        <source>Couldn’t read</source>
        <translation>Okunamadı</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>Couldn’t write</source>
        <translation>Yazılamadı</translation>
    </message>
    <message>
        <source>A task couldn’t be read. Your saved copy is safe.</source>
        <translation>Bir görev okunamadı. Kayıtlı kopyanız güvende.</translation>
    </message>
    <message>
        <source>A focus session couldn’t be read. Your saved copy is safe.</source>
        <translation>Bir odak oturumu okunamadı. Kayıtlı kopyanız güvende.</translation>
    </message>
</context>
<context>
    <name>DeskDisplayFormulas</name>
    <message>
        <source>Paused · click to resume</source>
        <translation>Duraklatıldı · devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>Click or press Space to start</source>
        <translation>Başlatmak için tıklayın veya Boşluk’a basın</translation>
    </message>
    <message>
        <source>Break · stand up, look away</source>
        <translation>Mola · kalkın, uzağa bakın</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>Bugün %1 / %2 dk</translation>
    </message>
    <message>
        <source>Click to pause · Esc to close</source>
        <translation>Duraklatmak için tıklayın · Kapatmak için Esc</translation>
    </message>
    <message>
        <source>Click to resume · Esc to close</source>
        <translation>Devam etmek için tıklayın · Kapatmak için Esc</translation>
    </message>
    <message>
        <source>Click to start · Esc to close</source>
        <translation>Başlatmak için tıklayın · Kapatmak için Esc</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>DeviceDescriptor</name>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <source>This file is too large. Choose a file smaller than %1 MB.</source>
        <translation>Bu dosya çok büyük. %1 MB’tan küçük bir dosya seçin.</translation>
    </message>
    <message>
        <source>Choose a PDF, Markdown (.md), or plain text (.txt) file.</source>
        <translation>PDF, Markdown (.md) veya düz metin (.txt) dosyası seçin.</translation>
    </message>
    <message>
        <source>This file couldn’t be read. It may be empty, damaged, or password-protected.</source>
        <translation>Bu dosya okunamadı. Boş, hasarlı veya parola korumalı olabilir.</translation>
    </message>
    <message>
        <source>Your local document library couldn’t be opened. Existing files were kept untouched.</source>
        <translation>Yerel belge kitaplığınız açılamadı. Mevcut dosyalara dokunulmadı.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Sayfa %1/%2</translation>
    </message>
    <message>
        <source>1–%1</source>
        <translation>1–%1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>EveningNoteReminder</name>
    <message>
        <source>Evening note</source>
        <translation>Akşam notu</translation>
    </message>
    <message>
        <source>Take a minute to wrap up today and leave a note for tomorrow.</source>
        <translation>Bir dakikanızı ayırıp bugünü toparlayın ve yarın için bir not bırakın.</translation>
    </message>
</context>
<context>
    <name>FocusFormulas</name>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source> · Running</source>
        <translation> · Çalışıyor</translation>
    </message>
    <message>
        <source> · Paused</source>
        <translation> · Duraklatıldı</translation>
    </message>
    <message>
        <source> · Ready</source>
        <translation> · Hazır</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Molayı başlat</translation>
    </message>
    <message>
        <source>Suggested: %1 min · %2</source>
        <translation>Önerilen: %1 dk · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes on %1</source>
        <translation>
            <numerusform>%1 üzerinde %n dakika</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceGate</name>
    <message>
        <source>Kavori is already open and couldn’t take this link.</source>
        <translation>Kavori zaten açık ve bu bağlantıyı alamadı.</translation>
    </message>
    <message>
        <source>Kavori is already open for this workspace but isn’t answering. Close it, then try again.</source>
        <translation>Kavori bu çalışma alanı için zaten açık ama yanıt vermiyor. Kapatın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>That link is too long for Kavori to open.</source>
        <translation>Bu bağlantı Kavori’nin açabileceğinden daha uzun.</translation>
    </message>
</context>
<context>
    <name>KavoriAlertTone</name>
    <message>
        <source>Chime</source>
        <translation>Çan sesi</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zil</translation>
    </message>
    <message>
        <source>Singing bowl</source>
        <translation>Şarkı söyleyen kase</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Müzik kutusu</translation>
    </message>
    <message>
        <source>Soft rise</source>
        <translation>Yumuşak yükseliş</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Tahta blok</translation>
    </message>
    <message>
        <source>Morning birds</source>
        <translation>Sabah kuşları</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sessiz</translation>
    </message>
</context>
<context>
    <name>KavoriTaskRow</name>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Odağı başlat</translation>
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
        <translation>PDF oluşturulamadı.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF olarak dışa aktar…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>The PDF could not be created, so nothing was saved.</source>
        <translation>PDF oluşturulamadığı için hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The PDF could not be saved to “%1”: %2</source>
        <translation>PDF “%1” konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>“%1” can’t be exported yet: its pages are still on their way.</source>
        <translation>“%1” henüz dışa aktarılamaz: sayfaları hâlâ yolda.</translation>
    </message>
</context>
<context>
    <name>NotebookSync</name>
    <message>
        <source>%1 (my copy)</source>
        <translation>%1 (benim kopyam)</translation>
    </message>
    <message>
        <source>Your changes were kept in “%1”.</source>
        <translation>Değişiklikleriniz “%1” içinde korundu.</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>THIS WEEK</source>
        <translation>BU HAFTA</translation>
    </message>
    <message>
        <source>FOCUS SESSION</source>
        <translation>ODAK OTURUMU</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>BUGÜN</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>Authenticate with your computer password to continue.</source>
        <translation>Devam etmek için bilgisayar parolanızla kimliğinizi doğrulayın.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Your computer password</source>
        <translation>Bilgisayar parolanız</translation>
    </message>
    <message>
        <source>Password authentication is unavailable on this computer.</source>
        <translation>Bu bilgisayarda parolayla kimlik doğrulama kullanılamıyor.</translation>
    </message>
    <message>
        <source>Authentication did not succeed. Try again.</source>
        <translation>Kimlik doğrulama başarısız oldu. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>Unlock Kavori with your computer password to control your timer.</source>
        <translation>Zamanlayıcıyı kontrol etmek için Kavori’nin kilidini bilgisayar parolanızla açın.</translation>
    </message>
    <message>
        <source>Computer password lock</source>
        <translation>Bilgisayar parolası kilidi</translation>
    </message>
    <message>
        <source>Require your computer password when opening Kavori</source>
        <translation>Kavori açılırken bilgisayar parolasını iste</translation>
    </message>
    <message>
        <source>Unlock your computer’s keyring to access your Kavori account.</source>
        <translation>Kavori hesabınıza erişmek için bilgisayarınızın anahtarlığının kilidini açın.</translation>
    </message>
    <message>
        <source>Install Kavori with scripts/install.sh to update it automatically.</source>
        <translation>Otomatik güncellenmesi için Kavori’yi scripts/install.sh ile kurun.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu bilgisayarda</translation>
    </message>
    <message>
        <source>Audio file not found on this computer.</source>
        <translation>Ses dosyası bu bilgisayarda bulunamadı.</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Bu işlem, bu bilgisayar dahil tüm etkin oturumları sonlandırır.</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Bu bilgisayardaki kayıtlı oturumu temizle</translation>
    </message>
    <message>
        <source>This task changed on another device while you were editing it on this computer. Choose which version to keep.</source>
        <translation>Bu görev, siz bu bilgisayarda düzenlerken başka bir cihazda değişti. Hangi sürümün korunacağını seçin.</translation>
    </message>
    <message>
        <source>Desk display (%1)</source>
        <translation>Masa ekranı (%1)</translation>
    </message>
    <message>
        <source>Space to start or pause · %1 desk display</source>
        <translation>Başlatmak veya duraklatmak için Boşluk · Masa ekranı için %1</translation>
    </message>
    <message>
        <source>Keep a calm countdown in your system tray.</source>
        <translation>Sistem tepsisinde sakin bir geri sayım tutun.</translation>
    </message>
    <message>
        <source>Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or %2 to start/pause from anywhere.</source>
        <translation>Bugün, Odak veya tepsi panelinden 15, 25 ya da 50 dakikalık bir tur başlatın. Masa ekranı için %1, her yerden başlatmak/duraklatmak için %2 tuşlarına basın.</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Geçen hafta</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n hafta önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n günlük seri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>freezes</source>
        <translation>
            <numerusform>dondurma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This uses 1 of your %n available streak freezes to protect your current %1-day streak.</source>
        <translation>
            <numerusform>Bu işlem, mevcut %1 günlük serinizi korumak için kullanılabilir %n seri dondurma hakkınızdan 1 tanesini kullanır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak freeze applied. Your streak is protected.</source>
        <translation>Seri dondurma uygulandı. Seriniz korunuyor.</translation>
    </message>
    <message>
        <source>Couldn’t apply streak freeze right now.</source>
        <translation>Seri dondurma şu anda uygulanamadı.</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Odak turu</translation>
    </message>
    <message>
        <source>%1% of weekly goal · %2 focused</source>
        <translation>Haftalık hedefin yüzde %1 kadarı · %2 odak</translation>
    </message>
    <message>
        <source>+%1m vs previous week</source>
        <translation>Önceki haftaya göre +%1 dk</translation>
    </message>
    <message>
        <source>%1m vs previous week</source>
        <translation>Önceki haftaya göre %1 dk</translation>
    </message>
    <message>
        <source>Same as last week</source>
        <translation>Geçen haftayla aynı</translation>
    </message>
    <message>
        <source>%1 min focused · %2% of %3m daily goal</source>
        <translation>%1 dk odak · %3 dk günlük hedefin yüzde %2 kadarı</translation>
    </message>
    <message>
        <source>No recorded focus sessions on this day.</source>
        <translation>Bu gün kayıtlı odak oturumu yok.</translation>
    </message>
    <message>
        <source>Focus minutes synced from your account for this day.</source>
        <translation>Bu gün için hesabınızdan eşitlenen odak dakikaları.</translation>
    </message>
    <message>
        <source>Focus minutes from rounds stopped early on this day.</source>
        <translation>Bu gün erken durdurulan turlardan gelen odak dakikaları.</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Toplam odak</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bu ay</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Etkin günler</translation>
    </message>
    <message numerus="yes">
        <source>of %n days</source>
        <translation>
            <numerusform>/ %n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>En iyi gün</translation>
    </message>
    <message>
        <source>No sessions yet</source>
        <translation>Henüz oturum yok</translation>
    </message>
    <message>
        <source>Streak freezes</source>
        <translation>Seri dondurmalar</translation>
    </message>
    <message numerus="yes">
        <source>%n freezes available</source>
        <translation>
            <numerusform>%n dondurma hakkı</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <translation>Günlük hedef: %1 dk</translation>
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
        <translation>Güncellendi: %1</translation>
    </message>
    <message>
        <source>This system cannot write AAC audio in MPEG-4 files.</source>
        <translation>Bu sistem MPEG-4 dosyalarına AAC ses yazamıyor.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha çok</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Dondurmayı kullan</translation>
    </message>
    <message>
        <source>Applying streak freeze</source>
        <translation>Seri dondurma uygulanıyor</translation>
    </message>
    <message>
        <source>Task completed</source>
        <translation>Görev tamamlandı</translation>
    </message>
</context>
<context>
    <name>SecretServiceSessionVault</name>
    <message>
        <source>Couldn’t save your sign-in securely.</source>
        <translation>Giriş bilginiz güvenli şekilde kaydedilemedi.</translation>
    </message>
    <message>
        <source>Couldn’t remove the saved sign-in.</source>
        <translation>Kayıtlı giriş bilgisi kaldırılamadı.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Eşitlendi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Eşitleniyor…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Çıkış yapıldı</translation>
    </message>
    <message>
        <source>Live stream connected · last updated %1</source>
        <translation>Canlı akış bağlı · son güncelleme %1</translation>
    </message>
    <message>
        <source>Synced · last updated %1</source>
        <translation>Eşitlendi · son güncelleme %1</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud ile eşitleniyor…</translation>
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
        <translation>Tüm sistemler çalışıyor</translation>
    </message>
    <message>
        <source>Partial service degradation</source>
        <translation>Hizmette kısmi aksama</translation>
    </message>
    <message>
        <source>Service disruption</source>
        <translation>Hizmet kesintisi</translation>
    </message>
    <message>
        <source>Checks %1 automatically in the background</source>
        <translation>%1 arka planda otomatik denetlenir</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>You’re on the latest version (v%1)</source>
        <translation>En son sürümü kullanıyorsunuz (v%1)</translation>
    </message>
    <message>
        <source>Downloading v%1…</source>
        <translation>v%1 indiriliyor…</translation>
    </message>
    <message>
        <source>v%1 is downloaded and ready to install</source>
        <translation>v%1 indirildi ve kurulmaya hazır</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Focus &amp; Sound</source>
        <translation>Odak ve ses</translation>
    </message>
    <message>
        <source>Sync &amp; Data</source>
        <translation>Eşitleme ve veriler</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Desktop app</source>
        <translation>Masaüstü uygulaması</translation>
    </message>
</context>
<context>
    <name>SharedNotebookSummary</name>
    <message>
        <source>Shared notebook</source>
        <translation>Paylaşılan defter</translation>
    </message>
    <message>
        <source>Collaborator</source>
        <translation>Ortak çalışan</translation>
    </message>
</context>
<context>
    <name>SignOutQuestion</name>
    <message>
        <source>%1 and %2 haven’t reached your account yet.</source>
        <translation>%1 ve %2 henüz hesabınıza ulaşmadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n değişiklik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks</source>
        <translation>
            <numerusform>%n defter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notebooks haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n defter henüz hesabınıza ulaşmadı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes haven’t reached your account yet.</source>
        <translation>
            <numerusform>%n değişiklik henüz hesabınıza ulaşmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Signing out now removes them from this computer. Stay signed in to let them reach your account first.</source>
        <translation>Şimdi çıkış yaparsanız bunlar bu bilgisayardan silinir. Önce hesabınıza ulaşabilmeleri için oturumunuzu açık tutun.</translation>
    </message>
    <message>
        <source>Sign Out Anyway</source>
        <translation>Yine de çıkış yap</translation>
    </message>
    <message>
        <source>Stay Signed In</source>
        <translation>Oturumu açık tut</translation>
    </message>
    <message>
        <source>Sign In to Another Account</source>
        <translation>Başka Bir Hesapla Oturum Aç</translation>
    </message>
    <message>
        <source>They belong to the account you were signed in to before, and signing in to another account removes them from this computer. Sign in to that account again to send them.</source>
        <translation>Bunlar daha önce oturum açtığın hesaba ait ve başka bir hesapla oturum açmak onları bu bilgisayardan kaldırır. Göndermek için o hesapla yeniden oturum aç.</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Yine de Oturum Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ThemeMode</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
</context>
<context>
    <name>Today</name>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n günlük seri</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message numerus="yes">
        <source>In %nd</source>
        <translation>
            <numerusform>%n g sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam today</source>
        <translation>Sınav bugün</translation>
    </message>
    <message numerus="yes">
        <source>Exam %nd</source>
        <translation>
            <numerusform>Sınava %n g</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1 · %2m</source>
        <translation>En iyi: %1 · %2 dk</translation>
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
        <translation>Sıradaki</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Yaklaşanlar</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>Sınav geri sayımı</translation>
    </message>
    <message>
        <source>Note to self</source>
        <translation>Kendime not</translation>
    </message>
    <message>
        <source>Recent notebook</source>
        <translation>Son defter</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Dersler</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Zihin boşaltma</translation>
    </message>
    <message>
        <source>Weekly review</source>
        <translation>Haftalık değerlendirme</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Kavori v%1 could not start, so v%2 was kept.</source>
        <translation>Kavori v%1 başlatılamadı, bu yüzden v%2 korundu.</translation>
    </message>
    <message>
        <source>Update files are missing. Check again.</source>
        <translation>Güncelleme dosyaları eksik. Yeniden denetleyin.</translation>
    </message>
    <message>
        <source>Couldn’t start updater.</source>
        <translation>Güncelleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>Couldn’t prepare the update: %1</source>
        <translation>Güncelleme hazırlanamadı: %1</translation>
    </message>
</context>
<context>
    <name>UpdaterError</name>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation>Güncellemeler denetlenemedi.</translation>
    </message>
    <message>
        <source>Couldn’t reach update server. Check your connection.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı. Bağlantınızı kontrol edin.</translation>
    </message>
    <message>
        <source>Update server returned HTTP %1.</source>
        <translation>Güncelleme sunucusu HTTP %1 döndürdü.</translation>
    </message>
    <message>
        <source>Update server returned an unexpected response.</source>
        <translation>Güncelleme sunucusu beklenmedik bir yanıt döndürdü.</translation>
    </message>
    <message>
        <source>Update manifest was unreadable.</source>
        <translation>Güncelleme bildirimi okunamadı.</translation>
    </message>
    <message>
        <source>Update version number was invalid.</source>
        <translation>Güncelleme sürüm numarası geçersizdi.</translation>
    </message>
    <message>
        <source>Update is missing a valid SHA-256 checksum.</source>
        <translation>Güncellemede geçerli bir SHA-256 sağlama toplamı yok.</translation>
    </message>
    <message>
        <source>Update download URL must use HTTPS.</source>
        <translation>Güncelleme indirme URL’si HTTPS kullanmalıdır.</translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>İndirilen güncelleme SHA-256 doğrulamasından geçemedi.</translation>
    </message>
    <message>
        <source>Couldn’t open the downloaded update archive.</source>
        <translation>İndirilen güncelleme arşivi açılamadı.</translation>
    </message>
    <message>
        <source>Kavori wasn’t found in the update archive.</source>
        <translation>Güncelleme arşivinde Kavori bulunamadı.</translation>
    </message>
    <message>
        <source>Couldn’t unpack the downloaded update.</source>
        <translation>İndirilen güncelleme açılamadı.</translation>
    </message>
</context>
<context>
    <name>WeeklyReview</name>
    <message>
        <source>Focus time</source>
        <translation>Odak süresi</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Turlar</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Biten görevler</translation>
    </message>
    <message>
        <source>Active days</source>
        <translation>Etkin günler</translation>
    </message>
    <message>
        <source>Best: </source>
        <translation>En iyi: </translation>
    </message>
    <message>
        <source>You have no overdue tasks.</source>
        <translation>Gecikmiş göreviniz yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are past due.</source>
        <translation>
            <numerusform>%n görevin süresi geçti.</numerusform>
        </translation>
    </message>
    <message>
        <source> · Due </source>
        <translation> · Son tarih </translation>
    </message>
</context>
<context>
    <name>kavori::AccountFooter</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Giriş yapılmış cihazlar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (live stream active, last updated %1)</source>
        <translation>Kavori Cloud ile eşitlendi (canlı akış etkin, son güncelleme %1)</translation>
    </message>
    <message>
        <source>Synced with Kavori Cloud (last updated %1)</source>
        <translation>Kavori Cloud ile eşitlendi (son güncelleme %1)</translation>
    </message>
    <message>
        <source>Syncing with Kavori Cloud…</source>
        <translation>Kavori Cloud ile eşitleniyor…</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Çıkış yapıldı</translation>
    </message>
</context>
<context>
    <name>kavori::AccountMenuPopup</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Yardım al</translation>
    </message>
    <message>
        <source>View all plans</source>
        <translation>Tüm planları gör</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Kavori account</source>
        <translation>Kavori hesabı</translation>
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
        <translation>Profil fotoğrafı</translation>
    </message>
    <message>
        <source>Synced from your Kavori account</source>
        <translation>Kavori hesabınızdan eşitlendi</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-postayı kopyala</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Yönet</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Unlimited tasks, timer, and 3 notebooks</source>
        <translation>Sınırsız görev, zamanlayıcı ve 3 defter</translation>
    </message>
    <message>
        <source>Unlimited notebooks, calendar sync, and extras</source>
        <translation>Sınırsız defter, takvim eşitleme ve ekstralar</translation>
    </message>
    <message>
        <source>Where you’re logged in</source>
        <translation>Giriş yaptığınız yerler</translation>
    </message>
    <message>
        <source>Log out of all devices</source>
        <translation>Tüm cihazlardan çıkış yap</translation>
    </message>
    <message>
        <source>Loading signed-in devices…</source>
        <translation>Giriş yapılmış cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>No active device sessions returned.</source>
        <translation>Etkin cihaz oturumu döndürülmedi.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Son etkinlik</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>İptal et</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Clear your saved session on this computer</source>
        <translation>Bu bilgisayardaki kayıtlı oturumu temizle</translation>
    </message>
</context>
<context>
    <name>kavori::ActiveTaskPill</name>
    <message>
        <source>Choose a task</source>
        <translation>Bir görev seçin</translation>
    </message>
</context>
<context>
    <name>kavori::AdminView</name>
    <message>
        <source>Admin</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Loading admin telemetry…</source>
        <translation>Yönetim telemetrisi yükleniyor…</translation>
    </message>
    <message>
        <source>Recent users</source>
        <translation>Son kullanıcılar</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n gösteriliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>No recent user activity returned.</source>
        <translation>Son kullanıcı etkinliği döndürülmedi.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Oturumlar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Live activity</source>
        <translation>Canlı etkinlik</translation>
    </message>
    <message>
        <source>Active focus timers and notebook writers — no private titles or note content.</source>
        <translation>Etkin odak zamanlayıcıları ve defterde yazanlar — özel başlık veya not içeriği yok.</translation>
    </message>
    <message>
        <source>No active timers or notebook writers right now.</source>
        <translation>Şu anda etkin zamanlayıcı veya defterde yazan yok.</translation>
    </message>
    <message>
        <source>All systems operational</source>
        <translation>Tüm sistemler çalışıyor</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>No individual service checks returned.</source>
        <translation>Tek tek hizmet denetimi döndürülmedi.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Etkin olaylar</translation>
    </message>
</context>
<context>
    <name>kavori::AmbientPopover</name>
    <message>
        <source>Ambient sound</source>
        <translation>Ortam sesi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
</context>
<context>
    <name>kavori::AppLockView</name>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori kilitli</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Unlocking…</source>
        <translation>Kilit açılıyor…</translation>
    </message>
    <message>
        <source>Unlock Kavori</source>
        <translation>Kavori’nin kilidini aç</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>What has reached your account stays there. Habits, exams and settings stay on this computer.</source>
        <translation>Hesabınıza ulaşanlar orada kalır. Alışkanlıklar, sınavlar ve ayarlar bu bilgisayarda kalır.</translation>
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
        <translation>Kavori’den çık</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Her yerde ara</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Masa ekranı</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Odağı başlat</translation>
    </message>
    <message>
        <source>Checking for Updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Güncelleme indiriliyor…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Pause focus</source>
        <translation>Odağı duraklat</translation>
    </message>
    <message>
        <source>Restart to Update (v%1)…</source>
        <translation>Güncellemek için yeniden başlat (v%1)…</translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Oturumu bitir</translation>
    </message>
</context>
<context>
    <name>kavori::AppearancePane</name>
    <message>
        <source>Tomato</source>
        <translation>Domates</translation>
    </message>
    <message>
        <source>Matcha</source>
        <translation>Matcha</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Okyanus</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanta</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Erik</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Orman</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Kum</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Gül</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow your desktop automatically or stay in Warm Light / Dark</source>
        <translation>Masaüstünüzü otomatik izleyin veya Sıcak Açık / Koyu temada kalın</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Used across the timer ring, buttons, and active highlights</source>
        <translation>Zamanlayıcı halkası, düğmeler ve etkin vurgularda kullanılır</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Choose the language for Help guides and labels</source>
        <translation>Yardım kılavuzları ve etiketler için dili seçin</translation>
    </message>
</context>
<context>
    <name>kavori::ArrangeTodayPopover</name>
    <message>
        <source>Arrange Today</source>
        <translation>Bugün’ü düzenle</translation>
    </message>
    <message>
        <source>Reorder, hide, or add cards in your Today rail.</source>
        <translation>Bugün sütunundaki kartları yeniden sıralayın, gizleyin veya ekleyin.</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Gösterilenler</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Hide card</source>
        <translation>Kartı gizle</translation>
    </message>
    <message>
        <source>Add cards</source>
        <translation>Kart ekle</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ekle: %1</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpCard</name>
    <message>
        <source>Brain dump</source>
        <translation>Zihin boşaltma</translation>
    </message>
    <message>
        <source>Park a thought for later…</source>
        <translation>Bir düşünceyi sonraya park edin…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Park et</translation>
    </message>
    <message numerus="yes">
        <source>%n parked</source>
        <translation>
            <numerusform>%n park edildi</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Today tasks</source>
        <translation>Bugün görevlerine taşı</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>kavori::BrainDumpView</name>
    <message>
        <source>Brain dump</source>
        <translation>Zihin boşaltma</translation>
    </message>
    <message>
        <source>Type everything on your mind — one thought per line — then sort into Today or Later.</source>
        <translation>Aklınızdaki her şeyi yazın — her satıra bir düşünce — sonra Bugün veya Sonra olarak ayırın.</translation>
    </message>
    <message>
        <source>Prepare to sort</source>
        <translation>Ayırmaya hazırla</translation>
    </message>
    <message>
        <source>Thoughts to sort</source>
        <translation>Ayrılacak düşünceler</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
</context>
<context>
    <name>kavori::BrowserWebAuth</name>
    <message>
        <source>Sign in with %1</source>
        <translation>%1 ile giriş yap</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 bekleniyor…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser. Kavori continues by itself.</source>
        <translation>Girişi tarayıcınızda tamamlayın. Kavori kendiliğinden devam eder.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Couldn’t open %1 sign-in. Try again.</source>
        <translation>%1 ile giriş açılamadı. Tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>kavori::CalendarWeekView</name>
    <message>
        <source>Calendar mode</source>
        <translation>Takvim modu</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Schedule task</source>
        <translation>Görevi planla</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Planlanmamış görevler</translation>
    </message>
    <message>
        <source>Your schedule is clear on this day.</source>
        <translation>Bu gün programınız boş.</translation>
    </message>
    <message>
        <source>Tasks of the day</source>
        <translation>Günün görevleri</translation>
    </message>
</context>
<context>
    <name>kavori::ComingUpCard</name>
    <message>
        <source>Coming up</source>
        <translation>Yaklaşanlar</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Sonraki %1</translation>
    </message>
    <message>
        <source>No upcoming tasks scheduled after today.</source>
        <translation>Bugünden sonra planlanmış görev yok.</translation>
    </message>
    <message>
        <source>Focus on %1</source>
        <translation>Odak: %1</translation>
    </message>
</context>
<context>
    <name>kavori::CommandPaletteView</name>
    <message>
        <source>Search tasks, notebooks or jump to a view…</source>
        <translation>Görev, defter arayın veya bir görünüme gidin…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Defterler</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>End round</source>
        <translation>Oturumu bitir</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zamanlayıcı</translation>
    </message>
</context>
<context>
    <name>kavori::ConfirmIdentitySheet</name>
    <message>
        <source>Email me a code instead</source>
        <translation>Bunun yerine bana e-postayla kod gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Confirm it’s you</source>
        <translation>Siz olduğunuzu onaylayın</translation>
    </message>
    <message>
        <source>Code from your authenticator app</source>
        <translation>Kimlik doğrulama uygulamanızdaki kod</translation>
    </message>
    <message>
        <source>Code from the email we just sent</source>
        <translation>Az önce gönderdiğimiz e-postadaki kod</translation>
    </message>
    <message>
        <source>No new code was sent: the code from the email we sent before still works</source>
        <translation>Yeni kod gönderilmedi: daha önce gönderdiğimiz e-postadaki kod hâlâ geçerli</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Send another code</source>
        <translation>Başka bir kod gönder</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
</context>
<context>
    <name>kavori::CountdownCard</name>
    <message>
        <source>Exam countdown</source>
        <translation>Sınav geri sayımı</translation>
    </message>
    <message>
        <source>No upcoming exams scheduled.</source>
        <translation>Planlanmış yaklaşan sınav yok.</translation>
    </message>
</context>
<context>
    <name>kavori::DayBarsChart</name>
    <message>
        <source>Minutes per day</source>
        <translation>Günlük dakika</translation>
    </message>
</context>
<context>
    <name>kavori::DayDetailPanel</name>
    <message>
        <source>Close day details</source>
        <translation>Gün ayrıntılarını kapat</translation>
    </message>
</context>
<context>
    <name>kavori::DayStrip</name>
    <message>
        <source>Days</source>
        <translation>Günler</translation>
    </message>
</context>
<context>
    <name>kavori::DayTaskRowDelegate</name>
    <message>
        <source>Schedule</source>
        <translation>Planla</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
</context>
<context>
    <name>kavori::DayTimelineGrid</name>
    <message>
        <source>Remove from timeline</source>
        <translation>Zaman çizelgesinden kaldır</translation>
    </message>
    <message>
        <source>Day timeline</source>
        <translation>Gün zaman çizelgesi</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>+ Schedule here</source>
        <translation>+ Buraya planla</translation>
    </message>
</context>
<context>
    <name>kavori::DeleteAccountSheet</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Hesabımı sil</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Hesabı sil</translation>
    </message>
    <message>
        <source>Delete your Kavori account?</source>
        <translation>Kavori hesabınız silinsin mi?</translation>
    </message>
    <message>
        <source>Type &quot;delete my account&quot; to confirm</source>
        <translation>Onaylamak için “delete my account” yazın</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Siliniyor…</translation>
    </message>
</context>
<context>
    <name>kavori::DeskDisplayView</name>
    <message>
        <source>Desk display timer</source>
        <translation>Masa ekranı zamanlayıcısı</translation>
    </message>
    <message>
        <source>Desk display timer %1</source>
        <translation>Masa ekranı zamanlayıcısı %1</translation>
    </message>
    <message>
        <source>Next · %1, %2</source>
        <translation>Sıradaki · %1, %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Exit desk display (Esc)</source>
        <translation>Masa ekranından çık (Esc)</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Tur %1/%2</translation>
    </message>
</context>
<context>
    <name>kavori::DesktopAppPane</name>
    <message>
        <source>Kavori for Linux</source>
        <translation>Linux için Kavori</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Direct download build</source>
        <translation>Doğrudan indirme derlemesi</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Güncellemek için yeniden başlat</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Open Help…</source>
        <translation>Yardımı aç…</translation>
    </message>
    <message>
        <source>Help &amp; guides</source>
        <translation>Yardım ve kılavuzlar</translation>
    </message>
    <message>
        <source>Tips on focus, sync, notes, and shortcuts</source>
        <translation>Odak, eşitleme, notlar ve kısayollar hakkında ipuçları</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Search everything</source>
        <translation>Her yerde ara</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Start or pause focus</source>
        <translation>Odağı başlat veya duraklat</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Masa ekranı</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Switch views</source>
        <translation>Görünümler arasında geç</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentLibrary</name>
    <message>
        <source>This file couldn’t be copied into your document library: %1.</source>
        <translation>Bu dosya belge kitaplığınıza kopyalanamadı: %1.</translation>
    </message>
    <message>
        <source>its folder couldn’t be created</source>
        <translation>klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be created.</source>
        <translation>“%1” klasörü oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentReaderView</name>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Back to the library (%1)</source>
        <translation>Kitaplığa dön (%1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Find in PDF…</source>
        <translation>PDF’te bul…</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Önceki eşleşme</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Sonraki eşleşme</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentShelfCard</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Kitaplıktan kaldır</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
</context>
<context>
    <name>kavori::DocumentsShelf</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cloud documents</source>
        <translation>Bulut belgeleri</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu bilgisayarda</translation>
    </message>
    <message>
        <source>Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside Kavori, or view PDFs synced from your other devices.</source>
        <translation>PDF, Markdown (.md) veya düz metin (.txt) dosyalarını içe aktararak Kavori içinde yerel olarak okuyun ya da diğer cihazlarınızdan eşitlenen PDF’leri görüntüleyin.</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Dosya içe aktar…</translation>
    </message>
</context>
<context>
    <name>kavori::DurationChips</name>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
</context>
<context>
    <name>kavori::ExamEditorSheet</name>
    <message>
        <source>Add exam</source>
        <translation>Sınav ekle</translation>
    </message>
    <message>
        <source>Save exam</source>
        <translation>Sınavı kaydet</translation>
    </message>
    <message>
        <source>Exam title</source>
        <translation>Sınav başlığı</translation>
    </message>
    <message>
        <source>e.g. Organic Chemistry Midterm</source>
        <translation>ör. Organik Kimya Ara Sınavı</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ders</translation>
    </message>
    <message>
        <source>e.g. Chemistry</source>
        <translation>ör. Kimya</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Sınav tarihi</translation>
    </message>
</context>
<context>
    <name>kavori::FindCapsule</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>kavori::FlashcardsView</name>
    <message>
        <source>← Back to notebook</source>
        <translation>← Deftere dön</translation>
    </message>
    <message>
        <source>+ New card</source>
        <translation>+ Yeni kart</translation>
    </message>
    <message>
        <source> · Flashcards</source>
        <translation> · Bilgi kartları</translation>
    </message>
    <message>
        <source>New flashcard</source>
        <translation>Yeni bilgi kartı</translation>
    </message>
    <message>
        <source>Question (front)</source>
        <translation>Soru (ön yüz)</translation>
    </message>
    <message>
        <source>Answer (back)</source>
        <translation>Cevap (arka yüz)</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Kartı kaydet</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Cevabı göster</translation>
    </message>
    <message>
        <source>No flashcards in this notebook yet.</source>
        <translation>Bu defterde henüz bilgi kartı yok.</translation>
    </message>
    <message>
        <source>Add your first card</source>
        <translation>İlk kartınızı ekleyin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message numerus="yes">
        <source>Card %1 of %2 · Interval %nd</source>
        <translation>
            <numerusform>Kart %1/%2 · Aralık %n g</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::FocusBySubjectCard</name>
    <message>
        <source>Focus by subject</source>
        <translation>Derslere göre odak</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>No subject breakdown yet.</source>
        <translation>Henüz derslere göre döküm yok.</translation>
    </message>
    <message>
        <source>Tag your tasks with a subject or project and complete a focus round to see time by subject.</source>
        <translation>Ders bazında süreyi görmek için görevlerinize bir ders veya proje etiketi ekleyin ve bir odak turu tamamlayın.</translation>
    </message>
</context>
<context>
    <name>kavori::FocusDial</name>
    <message>
        <source>Focus timer %1</source>
        <translation>Odak zamanlayıcısı %1</translation>
    </message>
    <message>
        <source>Drag to set</source>
        <translation>Ayarlamak için sürükleyin</translation>
    </message>
</context>
<context>
    <name>kavori::FocusScoreBadge</name>
    <message>
        <source>Focus score %1 of 100</source>
        <translation>Odak puanı %1/100</translation>
    </message>
    <message>
        <source>Focus score</source>
        <translation>Odak puanı</translation>
    </message>
</context>
<context>
    <name>kavori::FocusSoundPane</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Timer &amp; Goals</source>
        <translation>Zamanlayıcı ve hedefler</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Odak süresi</translation>
    </message>
    <message>
        <source>Default Pomodoro duration</source>
        <translation>Varsayılan Pomodoro süresi</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Mola süresi</translation>
    </message>
    <message>
        <source>Short rest between focus rounds</source>
        <translation>Odak turları arasında kısa dinlenme</translation>
    </message>
    <message>
        <source>Weekly focus goal</source>
        <translation>Haftalık odak hedefi</translation>
    </message>
    <message>
        <source>Minutes target for your 7-day bar chart</source>
        <translation>7 günlük çubuk grafiğiniz için dakika hedefi</translation>
    </message>
    <message>
        <source>Distraction control</source>
        <translation>Dikkat dağınıklığı kontrolü</translation>
    </message>
    <message>
        <source>Silence Kavori alerts during focus</source>
        <translation>Odak sırasında Kavori uyarılarını sessize al</translation>
    </message>
    <message>
        <source>Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running.</source>
        <translation>Bir odak turu sürerken tur sonu zil seslerini, masaüstü bildirimlerini ve güncelleme uyarılarını sessize alır.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Zil sesi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Round-end chime</source>
        <translation>Tur sonu zil sesi</translation>
    </message>
    <message>
        <source>Plays when a focus or break round finishes</source>
        <translation>Bir odak veya mola turu bittiğinde çalar</translation>
    </message>
</context>
<context>
    <name>kavori::FocusView</name>
    <message>
        <source>End session</source>
        <translation>Oturumu bitir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Parking lot</source>
        <translation>Park alanı</translation>
    </message>
    <message>
        <source>Desk display</source>
        <translation>Masa ekranı</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Odağı başlat</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>kavori::FreezeBanner</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>kavori::HabitRow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete habit</source>
        <translation>Alışkanlığı sil</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsCard</name>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>Add daily habits in Tasks → Habits to check them off here.</source>
        <translation>Burada işaretlemek için Görevler → Alışkanlıklar bölümünden günlük alışkanlık ekleyin.</translation>
    </message>
</context>
<context>
    <name>kavori::HabitsSection</name>
    <message>
        <source>Daily habits</source>
        <translation>Günlük alışkanlıklar</translation>
    </message>
    <message>
        <source>Add a daily habit…</source>
        <translation>Günlük alışkanlık ekle…</translation>
    </message>
</context>
<context>
    <name>kavori::HeaderTimerButton</name>
    <message>
        <source>Start %1 min</source>
        <translation>%1 dk başlat</translation>
    </message>
</context>
<context>
    <name>kavori::HeatmapCard</name>
    <message numerus="yes">
        <source>Last %n weeks</source>
        <translation>
            <numerusform>Son %n hafta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::HelpSheetView</name>
    <message>
        <source>Kavori Help</source>
        <translation>Kavori Yardım</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Search help topics…</source>
        <translation>Yardım konularında ara…</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriCheckCircle</name>
    <message>
        <source>Mark as not done</source>
        <translation>Yapılmadı olarak işaretle</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Yapıldı olarak işaretle</translation>
    </message>
</context>
<context>
    <name>kavori::KavoriSpinner</name>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioBar</name>
    <message>
        <source>Close audio bar</source>
        <translation>Ses çubuğunu kapat</translation>
    </message>
    <message>
        <source>Recording lecture…</source>
        <translation>Ders kaydediliyor…</translation>
    </message>
    <message>
        <source>Lecture audio</source>
        <translation>Ders sesi</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>Dersi kaydet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Yeniden kaydet</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
</context>
<context>
    <name>kavori::LectureAudioController</name>
    <message>
        <source>Microphone access is disabled in System Settings.</source>
        <translation>Mikrofon erişimi Sistem Ayarları’nda kapalı.</translation>
    </message>
    <message>
        <source>Microphone permission is required to record lectures.</source>
        <translation>Ders kaydetmek için mikrofon izni gerekiyor.</translation>
    </message>
    <message>
        <source>Recording failed: </source>
        <translation>Kayıt başarısız: </translation>
    </message>
    <message>
        <source>Recording ended unexpectedly.</source>
        <translation>Kayıt beklenmedik şekilde sona erdi.</translation>
    </message>
    <message>
        <source>Could not start microphone recording.</source>
        <translation>Mikrofon kaydı başlatılamadı.</translation>
    </message>
    <message>
        <source>Playback failed: </source>
        <translation>Oynatma başarısız: </translation>
    </message>
    <message>
        <source>Could not play lecture audio.</source>
        <translation>Ders sesi oynatılamadı.</translation>
    </message>
</context>
<context>
    <name>kavori::MainWindowView</name>
    <message>
        <source>Focus round in progress</source>
        <translation>Odak turu sürüyor</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Bir odak turu etkin. Güncellemeyi kurmak için Kavori’yi yeniden başlatmak geçerli zamanlayıcınızı durdurur.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Odaklanmaya devam et</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Güncellemek için yeniden başlat</translation>
    </message>
</context>
<context>
    <name>kavori::MonthModeView</name>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bu ay</translation>
    </message>
    <message>
        <source>Daily focus rings</source>
        <translation>Günlük odak halkaları</translation>
    </message>
    <message>
        <source>Select a day to view its focus minutes and sessions.</source>
        <translation>Odak dakikalarını ve oturumlarını görmek için bir gün seçin.</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Aylık özet</translation>
    </message>
</context>
<context>
    <name>kavori::MonthRingGrid</name>
    <message>
        <source>Daily focus rings</source>
        <translation>Günlük odak halkaları</translation>
    </message>
</context>
<context>
    <name>kavori::NewFolderPopover</name>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>En üst düzey</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>New subfolder</source>
        <translation>Yeni alt klasör</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Inside “%1”</source>
        <translation>“%1” içinde</translation>
    </message>
</context>
<context>
    <name>kavori::NewNotebookSheet</name>
    <message>
        <source>New notebook</source>
        <translation>Yeni defter</translation>
    </message>
    <message>
        <source>Notebook title</source>
        <translation>Defter başlığı</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kapak</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Sayfa şablonu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
</context>
<context>
    <name>kavori::NoteToSelfCard</name>
    <message>
        <source>Note to self</source>
        <translation>Kendime not</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Jot a quiet reminder or intention for today…</source>
        <translation>Bugün için sessiz bir hatırlatma veya niyet yazın…</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookCoverTile</name>
    <message>
        <source>Move to folder</source>
        <translation>Klasöre taşı</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Klasör yok</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp Kutusu’na taşı</translation>
    </message>
</context>
<context>
    <name>kavori::NotebookPageView</name>
    <message>
        <source>Type a note to place on this page…</source>
        <translation>Bu sayfaya yerleştirilecek bir not yazın…</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yerleştir</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Sayfa ekle</translation>
    </message>
    <message>
        <source>Move page earlier</source>
        <translation>Sayfayı öne taşı</translation>
    </message>
    <message>
        <source>Move page later</source>
        <translation>Sayfayı geriye taşı</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message>
        <source>Page options (reorder or delete)</source>
        <translation>Sayfa seçenekleri (yeniden sırala veya sil)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Reset zoom (100%)</source>
        <translation>Yakınlaştırmayı sıfırla (yüzde 100)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Tablo ekle</translation>
    </message>
    <message>
        <source>Add living page</source>
        <translation>Canlı sayfa ekle</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Bugünün özeti</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Bu haftanın özeti</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Odak oturumu</translation>
    </message>
    <message>
        <source>Record lecture audio</source>
        <translation>Ders sesini kaydet</translation>
    </message>
    <message>
        <source>Side-by-side split</source>
        <translation>Yan yana bölünmüş görünüm</translation>
    </message>
    <message>
        <source>Study help &amp; Maths to LaTeX</source>
        <translation>Çalışma yardımı ve Matematikten LaTeX’e</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Share notebook</source>
        <translation>Defteri paylaş</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Bilgi kartları</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Present page</source>
        <translation>Sayfayı sun</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Diğer araçlar</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Metin kutusu</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>This notebook is shared with you to read. Changes to it can’t be saved.</source>
        <translation>Bu defter sizinle okumanız için paylaşıldı. Üzerindeki değişiklikler kaydedilemez.</translation>
    </message>
    <message>
        <source>Pages are still on their way…</source>
        <translation>Sayfalar hâlâ yolda…</translation>
    </message>
    <message>
        <source>Export, presentation and study help open once they’ve arrived.</source>
        <translation>Dışa aktarma, sunum ve çalışma yardımı sayfalar geldiğinde açılır.</translation>
    </message>
</context>
<context>
    <name>kavori::NotebooksShelf</name>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>No notebooks match.</source>
        <translation>Eşleşen defter yok.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Alt klasör</translation>
    </message>
    <message>
        <source>All notebooks</source>
        <translation>Tüm defterler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>New subfolder…</source>
        <translation>Yeni alt klasör…</translation>
    </message>
    <message>
        <source>Delete folder (keep notebooks)</source>
        <translation>Klasörü sil (defterleri koru)</translation>
    </message>
</context>
<context>
    <name>kavori::NotesView</name>
    <message>
        <source>Opening notebook…</source>
        <translation>Defter açılıyor…</translation>
    </message>
    <message>
        <source>Back to Library</source>
        <translation>Kitaplığa dön</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.md *.markdown *.txt)</source>
        <translation>Belgeler (*.pdf *.md *.markdown *.txt)</translation>
    </message>
    <message>
        <source>Search notebooks</source>
        <translation>Defterlerde ara</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>Belgelerde ara</translation>
    </message>
    <message>
        <source>Search shared</source>
        <translation>Paylaşılanlarda ara</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1/%2</translation>
    </message>
    <message>
        <source>No documents imported yet.</source>
        <translation>Henüz içe aktarılmış belge yok.</translation>
    </message>
    <message>
        <source>No documents match “%1”.</source>
        <translation>“%1” ile eşleşen belge yok.</translation>
    </message>
    <message>
        <source>No shared notebooks yet.</source>
        <translation>Henüz paylaşılan defter yok.</translation>
    </message>
    <message>
        <source>No shared notebooks match “%1”.</source>
        <translation>“%1” ile eşleşen paylaşılan defter yok.</translation>
    </message>
    <message>
        <source>Pages on their way…</source>
        <translation>Sayfalar yolda…</translation>
    </message>
</context>
<context>
    <name>kavori::NotificationsPane</name>
    <message>
        <source>Focus notifications</source>
        <translation>Odak bildirimleri</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Bildirimlere izin ver</translation>
    </message>
    <message>
        <source>Sends a test notification; your desktop’s settings decide which banners show.</source>
        <translation>Bir test bildirimi gönderir; hangi bildirimlerin gösterileceğine masaüstü ayarlarınız karar verir.</translation>
    </message>
    <message>
        <source>Allow banners when a focus round or break finishes</source>
        <translation>Bir odak turu veya mola bittiğinde bildirim göster</translation>
    </message>
    <message>
        <source>Your desktop showed the test notification.</source>
        <translation>Masaüstünüz test bildirimini gösterdi.</translation>
    </message>
    <message>
        <source>Your desktop didn’t show the test notification. Check that notifications for Kavori are on in your desktop’s settings.</source>
        <translation>Masaüstünüz test bildirimini göstermedi. Masaüstü ayarlarınızda Kavori bildirimlerinin açık olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Masaüstü bildirimleri</translation>
    </message>
    <message>
        <source>Evening note reminder</source>
        <translation>Akşam notu hatırlatıcısı</translation>
    </message>
    <message>
        <source>Daily reminder to wrap up the day and leave a quick note for tomorrow</source>
        <translation>Günü toparlamak ve yarın için kısa bir not bırakmak üzere günlük hatırlatıcı</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Hatırlatma saati</translation>
    </message>
    <message>
        <source>Scheduled every day between 17:00 and 23:00</source>
        <translation>Her gün 17:00 ile 23:00 arasında planlanır</translation>
    </message>
    <message>
        <source>Account inbox</source>
        <translation>Hesap gelen kutusu</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tümünü okundu işaretle</translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation>Bildirimler yükleniyor…</translation>
    </message>
    <message>
        <source>You’re all caught up — no account notifications right now.</source>
        <translation>Her şeye yetiştiniz — şu anda hesap bildirimi yok.</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Hatırlatıcı değiştirilemedi, bu yüzden önceki hatırlatıcı geçerli kalıyor. Diskte boş alan olduğundan emin olun, ardından tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>kavori::OwnerPasswordDialog</name>
    <message>
        <source>Turn on the app lock</source>
        <translation>Uygulama kilidini aç</translation>
    </message>
    <message>
        <source>Enter your computer password. Kavori checks it now, so the lock can open again later.</source>
        <translation>Bilgisayar parolanızı girin. Kavori onu şimdi denetler, böylece kilit daha sonra yeniden açılabilir.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>kavori::PageAudioBadge</name>
    <message>
        <source>Lecture audio attached</source>
        <translation>Ders sesi eklendi</translation>
    </message>
</context>
<context>
    <name>kavori::PageHistorySheet</name>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Loading saved versions…</source>
        <translation>Kayıtlı sürümler yükleniyor…</translation>
    </message>
    <message>
        <source>No saved versions yet</source>
        <translation>Henüz kayıtlı sürüm yok</translation>
    </message>
    <message>
        <source>Snapshots appear here automatically as this notebook syncs with Kavori Cloud.</source>
        <translation>Bu defter Kavori Cloud ile eşitlendikçe anlık görüntüler burada otomatik olarak görünür.</translation>
    </message>
    <message>
        <source>Could not load version history (</source>
        <translation>Sürüm geçmişi yüklenemedi (</translation>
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
        <translation>Git</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Sayfaya git</translation>
    </message>
</context>
<context>
    <name>kavori::PageLivingCardView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>of %1 min goal</source>
        <translation>/ %1 dk hedef</translation>
    </message>
</context>
<context>
    <name>kavori::PageTableView</name>
    <message>
        <source>Delete table</source>
        <translation>Tabloyu sil</translation>
    </message>
</context>
<context>
    <name>kavori::PageTextBoxView</name>
    <message>
        <source>Edit text…</source>
        <translation>Metni düzenle…</translation>
    </message>
    <message>
        <source>Delete text box</source>
        <translation>Metin kutusunu sil</translation>
    </message>
</context>
<context>
    <name>kavori::ParkingLotPopover</name>
    <message>
        <source>Parking lot</source>
        <translation>Park alanı</translation>
    </message>
    <message>
        <source>Jot a distraction here so you can stay in the round.</source>
        <translation>Turda kalabilmek için dikkatinizi dağıtan şeyi buraya not edin.</translation>
    </message>
    <message>
        <source>Park a thought…</source>
        <translation>Bir düşünceyi park edin…</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Park et</translation>
    </message>
    <message>
        <source>Make task</source>
        <translation>Göreve dönüştür</translation>
    </message>
</context>
<context>
    <name>kavori::PlanningSheet</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>kavori::PresentPageOverlay</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Exit presentation (Esc)</source>
        <translation>Sunumdan çık (Esc)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1/%2</translation>
    </message>
</context>
<context>
    <name>kavori::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Use a streak freeze?</source>
        <translation>Seri dondurma kullanılsın mı?</translation>
    </message>
    <message>
        <source>Use freeze</source>
        <translation>Dondurmayı kullan</translation>
    </message>
</context>
<context>
    <name>kavori::RecentNotebookCard</name>
    <message>
        <source>Recent notebook</source>
        <translation>Son defter</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to jump back in here.</source>
        <translation>Buradan hızlıca geri dönmek için Notlar’da bir defter oluşturun.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>kavori::RecentSessionsCard</name>
    <message>
        <source>Recent sessions</source>
        <translation>Son oturumlar</translation>
    </message>
    <message>
        <source>No completed rounds yet.</source>
        <translation>Henüz tamamlanan tur yok.</translation>
    </message>
    <message>
        <source>Finish a focus round and it will show up here along with your streak.</source>
        <translation>Bir odak turunu bitirin; serinizle birlikte burada görünecek.</translation>
    </message>
    <message numerus="yes">
        <source>%n total</source>
        <translation>
            <numerusform>Toplam %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::RemoteSheet</name>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>kavori::RoundDoneView</name>
    <message>
        <source>Round done.</source>
        <translation>Tur bitti.</translation>
    </message>
    <message>
        <source>Optional note about this round…</source>
        <translation>Bu tur hakkında isteğe bağlı not…</translation>
    </message>
    <message>
        <source>Save &amp; start break</source>
        <translation>Kaydet ve molayı başlat</translation>
    </message>
    <message>
        <source>Save &amp; end</source>
        <translation>Kaydet ve bitir</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>kavori::SaveFailureBanner</name>
    <message>
        <source>Saving failed</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.</source>
        <translation>Kavori değişikliklerinizi kaydedemedi: %1. Burada açık kalıyorlar; sonraki değişiklikte yeniden denenecek.</translation>
    </message>
</context>
<context>
    <name>kavori::ScheduleSlotSheet</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Başlangıç kayması</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Pick an unscheduled task</source>
        <translation>Planlanmamış bir görev seçin</translation>
    </message>
    <message>
        <source>Unscheduled tasks</source>
        <translation>Planlanmamış görevler</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planla</translation>
    </message>
    <message>
        <source>Schedule focus block</source>
        <translation>Odak bloğu planla</translation>
    </message>
    <message>
        <source>All open tasks are already scheduled. Add a quick task below.</source>
        <translation>Tüm açık görevler zaten planlandı. Aşağıdan hızlı bir görev ekleyin.</translation>
    </message>
    <message>
        <source>Or create &amp; schedule a new task…</source>
        <translation>Veya yeni bir görev oluşturup planlayın…</translation>
    </message>
</context>
<context>
    <name>kavori::SecurityPane</name>
    <message>
        <source>App lock</source>
        <translation>Uygulama kilidi</translation>
    </message>
    <message>
        <source>Two-step sign-in (TOTP)</source>
        <translation>İki adımlı giriş (TOTP)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 haneli kod</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
    </message>
    <message>
        <source>Start setup</source>
        <translation>Kurulumu başlat</translation>
    </message>
    <message>
        <source>Authenticator app</source>
        <translation>Kimlik doğrulama uygulaması</translation>
    </message>
    <message>
        <source>Protect your Kavori account with a 6-digit code from an authenticator app</source>
        <translation>Kavori hesabınızı kimlik doğrulama uygulamasından alınan 6 haneli bir kodla koruyun</translation>
    </message>
    <message>
        <source>Add this key to your authenticator app, then enter the 6-digit code to finish.</source>
        <translation>Bu anahtarı kimlik doğrulama uygulamanıza ekleyin, ardından tamamlamak için 6 haneli kodu girin.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Gizli anahtar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>otpauth URI</source>
        <translation>otpauth URI</translation>
    </message>
    <message>
        <source>Copy URI</source>
        <translation>URI’yi kopyala</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Doğrulanıyor…</translation>
    </message>
    <message>
        <source>Verify &amp; enable</source>
        <translation>Doğrula ve etkinleştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Oluşturuluyor…</translation>
    </message>
    <message>
        <source>Regenerate codes</source>
        <translation>Kodları yeniden oluştur</translation>
    </message>
    <message>
        <source>Backup codes</source>
        <translation>Yedek kodlar</translation>
    </message>
    <message>
        <source>Generate one-time recovery codes in case you lose access to your authenticator</source>
        <translation>Kimlik doğrulama uygulamanıza erişimi kaybetme ihtimaline karşı tek kullanımlık kurtarma kodları oluşturun</translation>
    </message>
    <message>
        <source>Confirm &amp; generate</source>
        <translation>Onayla ve oluştur</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>Devre dışı bırak…</translation>
    </message>
    <message>
        <source>Disable two-step sign-in</source>
        <translation>İki adımlı girişi devre dışı bırak</translation>
    </message>
    <message>
        <source>Enter a current 6-digit authenticator code to turn off TOTP</source>
        <translation>TOTP’yi kapatmak için geçerli bir 6 haneli doğrulama kodu girin</translation>
    </message>
    <message>
        <source>Disabling…</source>
        <translation>Devre dışı bırakılıyor…</translation>
    </message>
    <message>
        <source>Disable TOTP</source>
        <translation>TOTP’yi devre dışı bırak</translation>
    </message>
    <message>
        <source>Backup codes (save these somewhere safe)</source>
        <translation>Yedek kodlar (bunları güvenli bir yerde saklayın)</translation>
    </message>
    <message>
        <source>Copied all</source>
        <translation>Tümü kopyalandı</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tümünü kopyala</translation>
    </message>
    <message>
        <source>AI &amp; Privacy</source>
        <translation>Yapay zekâ ve gizlilik</translation>
    </message>
    <message>
        <source>AI help opt-in</source>
        <translation>Yapay zekâ yardımı onayı</translation>
    </message>
    <message>
        <source>Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help</source>
        <translation>Görev veya not metninin Kavori AI’ya yalnızca Adım öner veya Çalışma yardımı’na tıkladığınızda gönderilmesine izin ver</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Tehlikeli bölge</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Hesabı sil…</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Hesabı sil</translation>
    </message>
    <message>
        <source>Permanently remove your Kavori account, tasks, focus history, and notebooks</source>
        <translation>Kavori hesabınızı, görevlerinizi, odak geçmişinizi ve defterlerinizi kalıcı olarak kaldırın</translation>
    </message>
</context>
<context>
    <name>kavori::SessionListView</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Close Settings (Esc)</source>
        <translation>Ayarları kapat (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Ayarları kapat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Ayarlarda ara</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Aç: %1</translation>
    </message>
    <message>
        <source>Kavori notifications are on</source>
        <translation>Kavori bildirimleri açık</translation>
    </message>
    <message>
        <source>Banners like this one appear when a focus round or break ends.</source>
        <translation>Bir odak turu veya mola bittiğinde bunun gibi bildirimler görünür.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Tüm cihazlarda çıkış yapılsın mı?</translation>
    </message>
    <message>
        <source>This ends every active session, including this computer.</source>
        <translation>Bu işlem, bu bilgisayar dahil tüm etkin oturumları sonlandırır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Log out all</source>
        <translation>Tümünden çıkış yap</translation>
    </message>
    <message>
        <source>Focus round in progress</source>
        <translation>Odak turu sürüyor</translation>
    </message>
    <message>
        <source>A focus round is active. Restarting Kavori to install the update will stop your current timer.</source>
        <translation>Bir odak turu etkin. Güncellemeyi kurmak için Kavori’yi yeniden başlatmak geçerli zamanlayıcınızı durdurur.</translation>
    </message>
    <message>
        <source>Keep focusing</source>
        <translation>Odaklanmaya devam et</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Güncellemek için yeniden başlat</translation>
    </message>
    <message>
        <source>Turn on the app lock</source>
        <translation>Uygulama kilidini aç</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsState</name>
    <message>
        <source>Confirm it’s you to continue.</source>
        <translation>Devam etmek için siz olduğunuzu onaylayın.</translation>
    </message>
    <message>
        <source>Couldn’t update name.</source>
        <translation>Ad güncellenemedi.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>Couldn’t revoke device.</source>
        <translation>Cihazın erişimi iptal edilemedi.</translation>
    </message>
    <message>
        <source>Couldn’t update devices.</source>
        <translation>Cihazlar güncellenemedi.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Dışa aktarma başarısız: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Dışa aktarıldı: %1.</translation>
    </message>
    <message>
        <source>Couldn’t load storage usage: %1</source>
        <translation>Depolama kullanımı yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Couldn’t check two-step sign-in status: %1</source>
        <translation>İki adımlı giriş durumu denetlenemedi: %1</translation>
    </message>
    <message>
        <source>Couldn’t start TOTP setup: %1</source>
        <translation>TOTP kurulumu başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in is now enabled.</source>
        <translation>İki adımlı giriş artık etkin.</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <translation>Doğrulama başarısız: %1</translation>
    </message>
    <message>
        <source>No backup codes returned.</source>
        <translation>Yedek kod döndürülmedi.</translation>
    </message>
    <message numerus="yes">
        <source>Generated %n new backup codes.</source>
        <translation>
            <numerusform>%n yeni yedek kod oluşturuldu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t regenerate backup codes: %1</source>
        <translation>Yedek kodlar yeniden oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Two-step sign-in disabled.</source>
        <translation>İki adımlı giriş devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Couldn’t disable two-step sign-in: %1</source>
        <translation>İki adımlı giriş devre dışı bırakılamadı: %1</translation>
    </message>
    <message>
        <source>Couldn’t delete account: %1</source>
        <translation>Hesap silinemedi: %1</translation>
    </message>
    <message>
        <source>Couldn’t load system status: %1</source>
        <translation>Sistem durumu yüklenemedi: %1</translation>
    </message>
    <message>
        <source>The lock stays off: %1</source>
        <translation>Kilit kapalı kalıyor: %1</translation>
    </message>
</context>
<context>
    <name>kavori::SettingsStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Azalt</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Artır</translation>
    </message>
</context>
<context>
    <name>kavori::ShareInviteHandler</name>
    <message>
        <source>Shared notebook</source>
        <translation>Paylaşılan defter</translation>
    </message>
    <message>
        <source>That isn’t a Kavori share link.</source>
        <translation>Bu bir Kavori paylaşım bağlantısı değil.</translation>
    </message>
    <message>
        <source>Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf.</source>
        <translation>Defteri Paylaşılanlar rafınıza eklemek için Kavori’ye giriş yapın, ardından paylaşım bağlantısını yeniden açın.</translation>
    </message>
    <message>
        <source>Unlock Kavori, then open the share link again.</source>
        <translation>Kavori’nin kilidini açın, ardından paylaşım bağlantısını yeniden açın.</translation>
    </message>
    <message>
        <source>Couldn’t open the shared notebook (%1).</source>
        <translation>Paylaşılan defter açılamadı (%1).</translation>
    </message>
    <message>
        <source>“%1” is your own notebook: it is on your Notebooks shelf.</source>
        <translation>“%1” sizin defteriniz: Defterler rafınızda duruyor.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add “%1” by %2 to your Shared shelf?</source>
        <translation>%2 tarafından paylaşılan “%1” Paylaşılanlar rafınıza eklensin mi?</translation>
    </message>
</context>
<context>
    <name>kavori::ShareNotebookSheet</name>
    <message>
        <source>Share notebook</source>
        <translation>Defteri paylaş</translation>
    </message>
    <message>
        <source>Creating share link…</source>
        <translation>Paylaşım bağlantısı oluşturuluyor…</translation>
    </message>
    <message>
        <source>Anyone with this link can view this notebook in Kavori.</source>
        <translation>Bu bağlantıya sahip herkes bu defteri Kavori’de görüntüleyebilir.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Could not create share link (</source>
        <translation>Paylaşım bağlantısı oluşturulamadı (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Only this notebook’s owner can share it.</source>
        <translation>Bu defteri yalnızca sahibi paylaşabilir.</translation>
    </message>
</context>
<context>
    <name>kavori::SharedShelf</name>
    <message>
        <source>Loading shared notebooks…</source>
        <translation>Paylaşılan defterler yükleniyor…</translation>
    </message>
    <message>
        <source>Could not load shared notebooks</source>
        <translation>Paylaşılan defterler yüklenemedi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Notebooks shared with your Kavori account appear here.</source>
        <translation>Kavori hesabınızla paylaşılan defterler burada görünür.</translation>
    </message>
    <message>
        <source>Showing the shared notebooks kept on this computer. The list may be out of date.</source>
        <translation>Bu bilgisayarda saklanan paylaşılan defterler gösteriliyor. Liste güncel olmayabilir.</translation>
    </message>
</context>
<context>
    <name>kavori::ShelfHeader</name>
    <message>
        <source>Notebooks</source>
        <translation>Defterler</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılanlar</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>New notebook</source>
        <translation>Yeni defter</translation>
    </message>
    <message>
        <source>Import file…</source>
        <translation>Dosya içe aktar…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
</context>
<context>
    <name>kavori::SidebarView</name>
    <message>
        <source>Hide sidebar</source>
        <translation>Kenar çubuğunu gizle</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Defterler</translation>
    </message>
</context>
<context>
    <name>kavori::SignInCodeBoxes</name>
    <message>
        <source>Sign-in code</source>
        <translation>Giriş kodu</translation>
    </message>
</context>
<context>
    <name>kavori::SignInController</name>
    <message>
        <source>Enter your email address to continue.</source>
        <translation>Devam etmek için e-posta adresinizi girin.</translation>
    </message>
    <message>
        <source>Enter the 6-digit code from your email.</source>
        <translation>E-postanızdaki 6 haneli kodu girin.</translation>
    </message>
    <message>
        <source>Sent a fresh code to %1.</source>
        <translation>%1 adresine yeni bir kod gönderildi.</translation>
    </message>
    <message>
        <source>No new code was sent: the code sent to %1 before still works.</source>
        <translation>Yeni kod gönderilmedi: daha önce %1 adresine gönderilen kod hâlâ geçerli.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Parolanızı girin.</translation>
    </message>
    <message>
        <source>Enter your name to continue.</source>
        <translation>Devam etmek için adınızı girin.</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>Geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>We sent a sign-in code to %1.</source>
        <translation>%1 adresine bir giriş kodu gönderdik.</translation>
    </message>
    <message>
        <source>Enter your 6-digit authenticator code.</source>
        <translation>6 haneli doğrulama kodunuzu girin.</translation>
    </message>
    <message>
        <source>Start Discord sign-in from Kavori to finish connecting.</source>
        <translation>Bağlantıyı tamamlamak için Discord ile girişi Kavori’den başlatın.</translation>
    </message>
</context>
<context>
    <name>kavori::SignInView</name>
    <message>
        <source>6-digit code</source>
        <translation>6 haneli kod</translation>
    </message>
    <message>
        <source>Authenticator or backup code</source>
        <translation>Doğrulama veya yedek kod</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Sending code…</source>
        <translation>Kod gönderiliyor…</translation>
    </message>
    <message>
        <source>or</source>
        <translation>veya</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Discord ile devam et</translation>
    </message>
    <message>
        <source>Use Google on web or Android? Enter that email above for a 6-digit code.</source>
        <translation>Web’de veya Android’de Google mı kullanıyorsunuz? 6 haneli kod almak için o e-postayı yukarıya girin.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Giriş yapılıyor…</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Bunun yerine parola kullan</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Kodu yeniden gönder</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>Use email code instead</source>
        <translation>Bunun yerine e-posta kodu kullan</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Hesap oluştur</translation>
    </message>
    <message>
        <source>Creating account…</source>
        <translation>Hesap oluşturuluyor…</translation>
    </message>
    <message>
        <source>Finish Discord sign-in</source>
        <translation>Discord ile girişi tamamla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Hesap oluşturun</translation>
    </message>
    <message>
        <source>Welcome to Kavori</source>
        <translation>Kavori’ye hoş geldiniz</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>E-postanızı kontrol edin</translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Hesabınızı oluşturun</translation>
    </message>
    <message>
        <source>Link your account</source>
        <translation>Hesabınızı bağlayın</translation>
    </message>
    <message>
        <source>Two-step sign-in</source>
        <translation>İki adımlı giriş</translation>
    </message>
    <message>
        <source>Sign in with your email or Discord to sync focus, tasks, and notebooks.</source>
        <translation>Odak, görev ve defterlerinizi eşitlemek için e-postanız veya Discord ile giriş yapın.</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to </source>
        <translation>6 haneli kodu gönderdiğimiz adres </translation>
    </message>
    <message>
        <source>Signing in as </source>
        <translation>Giriş yapılan hesap </translation>
    </message>
    <message>
        <source>No password needed. We&apos;ll send you a sign-in code.</source>
        <translation>Parola gerekmez. Size bir giriş kodu göndereceğiz.</translation>
    </message>
    <message>
        <source>We found an existing account for </source>
        <translation>Mevcut bir hesap bulundu — </translation>
    </message>
    <message>
        <source>. Confirm to link Discord.</source>
        <translation>. Discord’u bağlamak için onaylayın.</translation>
    </message>
    <message>
        <source>Enter your authenticator code to finish signing in with Discord.</source>
        <translation>Discord ile girişi tamamlamak için doğrulama kodunuzu girin.</translation>
    </message>
    <message>
        <source>Link Discord &amp; sign in</source>
        <translation>Discord’u bağla ve giriş yap</translation>
    </message>
    <message>
        <source>Resend in %1</source>
        <translation>%1 sonra yeniden gönder</translation>
    </message>
</context>
<context>
    <name>kavori::SignedInDevicesSheet</name>
    <message>
        <source>Signed-in devices</source>
        <translation>Giriş yapılmış cihazlar</translation>
    </message>
    <message>
        <source>Manage computers, phones, and browsers connected to your account.</source>
        <translation>Hesabınıza bağlı bilgisayarları, telefonları ve tarayıcıları yönetin.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Sign out on all devices</source>
        <translation>Tüm cihazlarda çıkış yap</translation>
    </message>
    <message>
        <source>Couldn’t remove that device.</source>
        <translation>Bu cihaz kaldırılamadı.</translation>
    </message>
    <message>
        <source>Sign out on all devices?</source>
        <translation>Tüm cihazlarda çıkış yapılsın mı?</translation>
    </message>
    <message>
        <source>Sign out everywhere</source>
        <translation>Her yerde çıkış yap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Couldn’t sign out your devices.</source>
        <translation>Cihazlarınızda çıkış yapılamadı.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>No active device sessions were returned.</source>
        <translation>Etkin cihaz oturumu döndürülmedi.</translation>
    </message>
</context>
<context>
    <name>kavori::SplitFocusStrip</name>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Odağı başlat</translation>
    </message>
</context>
<context>
    <name>kavori::SplitSecondaryPane</name>
    <message>
        <source>Close split view</source>
        <translation>Bölünmüş görünümü kapat</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1/%2</translation>
    </message>
</context>
<context>
    <name>kavori::StatusPane</name>
    <message>
        <source>System status</source>
        <translation>Sistem durumu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Checking Kavori Cloud services…</source>
        <translation>Kavori Cloud hizmetleri denetleniyor…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>No service details reported.</source>
        <translation>Hizmet ayrıntısı bildirilmedi.</translation>
    </message>
    <message>
        <source>Active incidents</source>
        <translation>Etkin olaylar</translation>
    </message>
    <message>
        <source>No active incidents right now.</source>
        <translation>Şu anda etkin olay yok.</translation>
    </message>
</context>
<context>
    <name>kavori::StoragePane</name>
    <message>
        <source>Cloud storage</source>
        <translation>Bulut depolama</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Calculating cloud storage…</source>
        <translation>Bulut depolama hesaplanıyor…</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Your admin account has unlimited Kavori Cloud storage.</source>
        <translation>Yönetici hesabınızın sınırsız Kavori Cloud depolama alanı var.</translation>
    </message>
    <message>
        <source>Unlimited Kavori Cloud storage is active on your account.</source>
        <translation>Hesabınızda sınırsız Kavori Cloud depolama alanı etkin.</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Notebooks</source>
        <translation>Defterler</translation>
    </message>
    <message>
        <source>Pages, ink strokes, and embedded media</source>
        <translation>Sayfalar, mürekkep çizgileri ve gömülü medya</translation>
    </message>
    <message>
        <source>Files &amp; attachments</source>
        <translation>Dosyalar ve ekler</translation>
    </message>
    <message>
        <source>Imported PDFs and study documents</source>
        <translation>İçe aktarılan PDF’ler ve çalışma belgeleri</translation>
    </message>
    <message>
        <source>Largest notebooks</source>
        <translation>En büyük defterler</translation>
    </message>
    <message>
        <source>No notebooks stored in Kavori Cloud yet.</source>
        <translation>Kavori Cloud’da henüz saklanan defter yok.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
</context>
<context>
    <name>kavori::StudyHelpSheet</name>
    <message>
        <source>Study help</source>
        <translation>Çalışma yardımı</translation>
    </message>
    <message>
        <source>Maths to LaTeX</source>
        <translation>Matematikten LaTeX’e</translation>
    </message>
    <message>
        <source>Study tools</source>
        <translation>Çalışma araçları</translation>
    </message>
    <message>
        <source>Enable optional AI study tools</source>
        <translation>İsteğe bağlı yapay zekâ çalışma araçlarını etkinleştir</translation>
    </message>
    <message>
        <source>Study help and Maths to LaTeX are off by default. Turn them on to ask questions about the current page or convert maths expressions into clean LaTeX.</source>
        <translation>Çalışma yardımı ve Matematikten LaTeX’e varsayılan olarak kapalıdır. Geçerli sayfa hakkında soru sormak veya matematik ifadelerini temiz LaTeX’e dönüştürmek için bunları açın.</translation>
    </message>
    <message>
        <source>Allow Study help &amp; Maths to LaTeX</source>
        <translation>Çalışma yardımı ve Matematikten LaTeX’e izin ver</translation>
    </message>
    <message>
        <source>Summarize page</source>
        <translation>Sayfayı özetle</translation>
    </message>
    <message>
        <source>Quiz me</source>
        <translation>Beni sına</translation>
    </message>
    <message>
        <source>Key terms</source>
        <translation>Anahtar terimler</translation>
    </message>
    <message>
        <source>Ask a question about this page…</source>
        <translation>Bu sayfa hakkında bir soru sorun…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Add to page</source>
        <translation>Sayfaya ekle</translation>
    </message>
    <message>
        <source>Recognize handwritten maths on the current page and convert it into clean LaTeX.</source>
        <translation>Geçerli sayfadaki el yazısı matematiği tanıyın ve temiz LaTeX’e dönüştürün.</translation>
    </message>
    <message>
        <source>e.g. integral from 0 to pi of sin(x) dx</source>
        <translation>ör. integral from 0 to pi of sin(x) dx</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX’i kopyala</translation>
    </message>
    <message>
        <source>Study help failed: </source>
        <translation>Çalışma yardımı başarısız: </translation>
    </message>
    <message>
        <source>Could not render the current page ink.</source>
        <translation>Geçerli sayfanın mürekkebi işlenemedi.</translation>
    </message>
    <message>
        <source>Could not prepare expression image.</source>
        <translation>İfade görüntüsü hazırlanamadı.</translation>
    </message>
    <message>
        <source>LaTeX conversion failed: </source>
        <translation>LaTeX dönüştürme başarısız: </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Converting ink…</source>
        <translation>Mürekkep dönüştürülüyor…</translation>
    </message>
    <message>
        <source>Convert page ink to LaTeX</source>
        <translation>Sayfa mürekkebini LaTeX’e dönüştür</translation>
    </message>
    <message>
        <source>Or type an expression below to convert it into LaTeX.</source>
        <translation>Ya da LaTeX’e dönüştürmek için aşağıya bir ifade yazın.</translation>
    </message>
    <message>
        <source>Draw handwritten maths on a page or type an expression below to convert it into LaTeX.</source>
        <translation>LaTeX’e dönüştürmek için bir sayfaya el yazısıyla matematik çizin veya aşağıya bir ifade yazın.</translation>
    </message>
    <message>
        <source>Copied LaTeX</source>
        <translation>LaTeX kopyalandı</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectCard</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n açık</numerusform>
        </translation>
    </message>
    <message>
        <source>Add exam for %1</source>
        <translation>%1 için sınav ekle</translation>
    </message>
    <message>
        <source>Delete exam</source>
        <translation>Sınavı sil</translation>
    </message>
    <message>
        <source>All caught up.</source>
        <translation>Her şey tamam.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsCard</name>
    <message>
        <source>Subjects</source>
        <translation>Dersler</translation>
    </message>
    <message>
        <source>Tag a task with #Subject to see your active subjects here.</source>
        <translation>Etkin derslerinizi burada görmek için bir göreve #Ders etiketi ekleyin.</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n açık</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavori::SubjectsSection</name>
    <message>
        <source>Subjects &amp; exams</source>
        <translation>Dersler ve sınavlar</translation>
    </message>
    <message>
        <source>Add exam…</source>
        <translation>Sınav ekle…</translation>
    </message>
    <message>
        <source>Tasks with a #Subject or upcoming exams appear here.</source>
        <translation>#Ders etiketli görevler veya yaklaşan sınavlar burada görünür.</translation>
    </message>
</context>
<context>
    <name>kavori::SyncConflictBanner</name>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Sync conflict on a task</source>
        <translation>Bir görevde eşitleme çakışması</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks have sync conflicts</source>
        <translation>
            <numerusform>%n görevde eşitleme çakışması var</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Onlarınkini koru</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Benimkini koru</translation>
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
        <translation>Eşitleme durumu</translation>
    </message>
    <message>
        <source>Offline write queue</source>
        <translation>Çevrimdışı yazma kuyruğu</translation>
    </message>
    <message>
        <source>Local edits waiting to sync</source>
        <translation>Eşitlenmeyi bekleyen yerel düzenlemeler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Export account data</source>
        <translation>Hesap verilerini dışa aktar</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Download tasks, focus history, habits, exams, and notebooks as JSON</source>
        <translation>Görevleri, odak geçmişini, alışkanlıkları, sınavları ve defterleri JSON olarak indirin</translation>
    </message>
</context>
<context>
    <name>kavori::TableCellView</name>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
</context>
<context>
    <name>kavori::TaskImportSheet</name>
    <message>
        <source>Import tasks</source>
        <translation>Görevleri içe aktar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Paste one task per line. Supports &quot;tomorrow&quot;, &quot;30m&quot;, &quot;#Subject&quot;, and &quot;!high&quot;.</source>
        <translation>Her satıra bir görev yapıştırın. “tomorrow”, “30m”, “#Ders” ve “!high” desteklenir.</translation>
    </message>
    <message>
        <source>Tasks to import</source>
        <translation>İçe aktarılacak görevler</translation>
    </message>
    <message>
        <source>Choose CSV file…</source>
        <translation>CSV dosyası seç…</translation>
    </message>
    <message>
        <source>Supports Todoist exports or generic CSVs</source>
        <translation>Todoist dışa aktarımlarını veya genel CSV’leri destekler</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>İçe aktarma önizlemesi</translation>
    </message>
    <message>
        <source>Choose CSV file</source>
        <translation>CSV dosyası seç</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Yinelenen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Paste list</source>
        <translation>Liste yapıştır</translation>
    </message>
    <message>
        <source>CSV / Todoist</source>
        <translation>CSV / Todoist</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <translation>
            <numerusform>%n yeni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates skipped</source>
        <translation>
            <numerusform>%n yinelenen atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %n tasks</source>
        <translation>
            <numerusform>%n görevi içe aktar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n adım</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t read %1.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message>
        <source>Couldn’t decode that CSV as text.</source>
        <translation>Bu CSV metin olarak çözümlenemedi.</translation>
    </message>
</context>
<context>
    <name>kavori::TaskInspectorView</name>
    <message>
        <source>Task details</source>
        <translation>Görev ayrıntıları</translation>
    </message>
    <message>
        <source>Close inspector</source>
        <translation>Ayrıntı panelini kapat</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Görev başlığı</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>AI Suggest steps</source>
        <translation>Yapay zekâ ile adım öner</translation>
    </message>
    <message>
        <source>Turn on AI help?</source>
        <translation>Yapay zekâ yardımı açılsın mı?</translation>
    </message>
    <message>
        <source>Kavori AI can break this task into small steps. Only this task title is sent when you ask.</source>
        <translation>Kavori AI bu görevi küçük adımlara bölebilir. İstediğinizde yalnızca bu görevin başlığı gönderilir.</translation>
    </message>
    <message>
        <source>Enable AI help</source>
        <translation>Yapay zekâ yardımını etkinleştir</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Add a step…</source>
        <translation>Adım ekle…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Gelen kutusu</translation>
    </message>
    <message>
        <source>Subject / project</source>
        <translation>Ders / proje</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Son tarih</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Gelecek hafta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Hatırlatıcı</translation>
    </message>
    <message>
        <source>In 30m</source>
        <translation>30 dk sonra</translation>
    </message>
    <message>
        <source>In 1h</source>
        <translation>1 sa sonra</translation>
    </message>
    <message>
        <source>Tomorrow 9 AM</source>
        <translation>Yarın 09:00</translation>
    </message>
    <message>
        <source>The reminder could not be changed, so the earlier one stays. Check that your disk has free space, then try again.</source>
        <translation>Hatırlatıcı değiştirilemedi, bu yüzden önceki hatırlatıcı geçerli kalıyor. Diskte boş alan olduğundan emin olun, ardından tekrar deneyin.</translation>
    </message>
    <message>
        <source>Notebook page</source>
        <translation>Defter sayfası</translation>
    </message>
    <message>
        <source>Unlink page</source>
        <translation>Sayfa bağlantısını kaldır</translation>
    </message>
    <message>
        <source>Open linked page</source>
        <translation>Bağlı sayfayı aç</translation>
    </message>
    <message>
        <source>Create a notebook in Notes to link a page here.</source>
        <translation>Buraya bir sayfa bağlamak için Notlar’da bir defter oluşturun.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Shorter estimate</source>
        <translation>Daha kısa tahmin</translation>
    </message>
    <message>
        <source>Longer estimate</source>
        <translation>Daha uzun tahmin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Odağı başlat</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Görevi sil</translation>
    </message>
    <message>
        <source>Estimate: %1 min</source>
        <translation>Tahmin: %1 dk</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Son tarih yok</translation>
    </message>
    <message>
        <source>Change linked page…</source>
        <translation>Bağlı sayfayı değiştir…</translation>
    </message>
    <message>
        <source>Link to notebook page…</source>
        <translation>Defter sayfasına bağla…</translation>
    </message>
    <message>
        <source>Delete step</source>
        <translation>Adımı sil</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Düşünüyor…</translation>
    </message>
    <message>
        <source>No steps suggested right now.</source>
        <translation>Şu anda önerilen adım yok.</translation>
    </message>
    <message>
        <source>Task reminder</source>
        <translation>Görev hatırlatıcısı</translation>
    </message>
    <message>
        <source>%1
Late: it was due %2, while Kavori was closed.</source>
        <translation>%1
Gecikti: Kavori kapalıyken son tarihi %2 idi.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
</context>
<context>
    <name>kavori::TaskUndoToast</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>kavori::TasksView</name>
    <message>
        <source>Import…</source>
        <translation>İçe aktar…</translation>
    </message>
    <message>
        <source>New task, try %1</source>
        <translation>Yeni görev, şunu deneyin: %1</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Nothing here right now.</source>
        <translation>Şu anda burada bir şey yok.</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Görev silinsin mi?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Import tasks</source>
        <translation>Görevleri içe aktar</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>Sınav ekle</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Gözden geçir</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Alışkanlıklar</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Dersler</translation>
    </message>
    <message>
        <source>Brain dump</source>
        <translation>Zihin boşaltma</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>“%1” görevini sil</translation>
    </message>
    <message numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n g önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd</source>
        <translation>
            <numerusform>%n g</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Hatırlatıcı yok</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Bugün, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Yarın, %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Linked notebook</source>
        <translation>Bağlı defter</translation>
    </message>
</context>
<context>
    <name>kavori::TextBoxEditorSheet</name>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Delete box</source>
        <translation>Kutuyu sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Edit text box</source>
        <translation>Metin kutusunu düzenle</translation>
    </message>
    <message>
        <source>Insert bullet item</source>
        <translation>Madde işaretli öğe ekle</translation>
    </message>
    <message>
        <source>Insert numbered item</source>
        <translation>Numaralı öğe ekle</translation>
    </message>
    <message>
        <source>Return starts a new line · %1 saves · %2 cancels</source>
        <translation>Return yeni satır başlatır · %1 kaydeder · %2 iptal eder</translation>
    </message>
</context>
<context>
    <name>kavori::TextDocumentPage</name>
    <message>
        <source>Filter in document…</source>
        <translation>Belgede filtrele…</translation>
    </message>
    <message>
        <source>No paragraphs match “%1”.</source>
        <translation>“%1” ile eşleşen paragraf yok.</translation>
    </message>
    <message>
        <source>No text matches “%1”.</source>
        <translation>“%1” ile eşleşen metin yok.</translation>
    </message>
</context>
<context>
    <name>kavori::TodayHeader</name>
    <message>
        <source>Arrange Today</source>
        <translation>Bugün’ü düzenle</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>Bugün %1 dk</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 bitti</translation>
    </message>
</context>
<context>
    <name>kavori::TodayTaskColumn</name>
    <message>
        <source>Add a task for today… (try: tomorrow 30m #Subject)</source>
        <translation>Bugün için görev ekleyin… (deneyin: tomorrow 30m #Ders)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlananlar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>All caught up for today.</source>
        <translation>Bugünlük her şey tamam.</translation>
    </message>
    <message>
        <source>Your day is open.</source>
        <translation>Gününüz boş.</translation>
    </message>
    <message numerus="yes">
        <source>You finished all %n tasks on your Today list.</source>
        <translation>
            <numerusform>Bugün listenizdeki %n görevin hepsini bitirdiniz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task above or start a quiet focus round.</source>
        <translation>Yukarıdan bir görev ekleyin veya sakin bir odak turu başlatın.</translation>
    </message>
</context>
<context>
    <name>kavori::TopHeaderView</name>
    <message>
        <source>Show sidebar</source>
        <translation>Kenar çubuğunu göster</translation>
    </message>
</context>
<context>
    <name>kavori::TrashPopover</name>
    <message>
        <source>Trash</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
</context>
<context>
    <name>kavori::TrayLockedView</name>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori’yi aç</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Kavori is locked</source>
        <translation>Kavori kilitli</translation>
    </message>
    <message>
        <source>Sign in to Kavori</source>
        <translation>Kavori’ye giriş yap</translation>
    </message>
    <message>
        <source>Open Kavori and sign in to start a focus round.</source>
        <translation>Odak turu başlatmak için Kavori’yi açıp giriş yapın.</translation>
    </message>
</context>
<context>
    <name>kavori::TrayTimerView</name>
    <message>
        <source>End session</source>
        <translation>Oturumu bitir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Open Kavori</source>
        <translation>Kavori’yi aç</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>%1 min today</source>
        <translation>Bugün %1 dk</translation>
    </message>
    <message>
        <source>No task selected</source>
        <translation>Görev seçilmedi</translation>
    </message>
</context>
<context>
    <name>kavori::UpNextCard</name>
    <message>
        <source>Up next</source>
        <translation>Sıradaki</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <translation>Odağı başlat · %1 dk</translation>
    </message>
    <message>
        <source>Clear desk</source>
        <translation>Masa boş</translation>
    </message>
    <message>
        <source>Start an open focus round whenever you’re ready.</source>
        <translation>Hazır olduğunuzda serbest bir odak turu başlatın.</translation>
    </message>
    <message>
        <source>Start %1 min focus</source>
        <translation>%1 dk odak başlat</translation>
    </message>
</context>
<context>
    <name>kavori::UpdateAlerts</name>
    <message>
        <source>Couldn’t Update Kavori</source>
        <translation>Kavori güncellenemedi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Kavori v%1 is ready to install</source>
        <translation>Kavori v%1 kurulmaya hazır</translation>
    </message>
    <message>
        <source>Restart Kavori to finish installing the update.</source>
        <translation>Güncellemenin kurulumunu tamamlamak için Kavori’yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Güncellemek için yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Kavori is up to date</source>
        <translation>Kavori güncel</translation>
    </message>
    <message>
        <source>You’re running Kavori v%1, the latest available version.</source>
        <translation>Kavori v%1 kullanıyorsunuz; bu, mevcut en son sürüm.</translation>
    </message>
    <message>
        <source>A focus round is currently running</source>
        <translation>Şu anda bir odak turu sürüyor</translation>
    </message>
    <message>
        <source>Restart Kavori now to install v%1?</source>
        <translation>v%1 sürümünü kurmak için Kavori şimdi yeniden başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>kavori::UpdatePill</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>Up to date · v</source>
        <translation>Güncel · v</translation>
    </message>
    <message>
        <source>Updating to v</source>
        <translation>Güncelleniyor: v</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Güncellemek için yeniden başlat</translation>
    </message>
    <message>
        <source>Restart Kavori to install v</source>
        <translation>Kurmak için Kavori’yi yeniden başlatın: v</translation>
    </message>
</context>
<context>
    <name>kavori::WebAuth</name>
    <message>
        <source>Finish the current sign-in first.</source>
        <translation>Önce geçerli girişi tamamlayın.</translation>
    </message>
</context>
<context>
    <name>kavori::WeekCard</name>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 dk</translation>
    </message>
</context>
<context>
    <name>kavori::WeekModeView</name>
    <message>
        <source>Previous week</source>
        <translation>Önceki hafta</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Sonraki hafta</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Click any day bar to inspect that day’s sessions.</source>
        <translation>O günün oturumlarını incelemek için herhangi bir gün çubuğuna tıklayın.</translation>
    </message>
    <message>
        <source>/ %1 min</source>
        <translation>/ %1 dk</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewCard</name>
    <message>
        <source>Weekly review</source>
        <translation>Haftalık değerlendirme</translation>
    </message>
</context>
<context>
    <name>kavori::WeeklyReviewView</name>
    <message>
        <source>Weekly review</source>
        <translation>Haftalık değerlendirme</translation>
    </message>
    <message>
        <source>Your last 7 days of focus and finished work.</source>
        <translation>Son 7 gündeki odağınız ve bitirdiğiniz işler.</translation>
    </message>
    <message>
        <source>Overdue cleanup</source>
        <translation>Geciken görevleri toparla</translation>
    </message>
    <message>
        <source>Move overdue to Today</source>
        <translation>Gecikenleri Bugün’e taşı</translation>
    </message>
    <message>
        <source>Overdue tasks</source>
        <translation>Geciken görevler</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
</context>
<context>
    <name>kavori::Workspace</name>
    <message>
        <source>the damaged workspace file couldn’t be moved aside</source>
        <translation>hasarlı çalışma alanı dosyası kenara taşınamadı</translation>
    </message>
    <message>
        <source>Untitled notebook</source>
        <translation>Adsız defter</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Sayfa 1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Header %1</source>
        <translation>Başlık %1</translation>
    </message>
    <message>
        <source>Today snapshot</source>
        <translation>Bugünün özeti</translation>
    </message>
    <message>
        <source>This week snapshot</source>
        <translation>Bu haftanın özeti</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Odak oturumu</translation>
    </message>
    <message>
        <source>High priority for today</source>
        <translation>Bugün için yüksek öncelik</translation>
    </message>
    <message>
        <source>Next open task on your Today list</source>
        <translation>Bugün listenizdeki sıradaki açık görev</translation>
    </message>
    <message>
        <source>Standard 25-minute focus round</source>
        <translation>Standart 25 dakikalık odak turu</translation>
    </message>
    <message>
        <source>Break finished</source>
        <translation>Mola bitti</translation>
    </message>
    <message>
        <source>Focus round</source>
        <translation>Odak turu</translation>
    </message>
    <message>
        <source>Round done — %1</source>
        <translation>Tur bitti — %1</translation>
    </message>
    <message>
        <source>Saved locally — syncing to account</source>
        <translation>Yerel olarak kaydedildi — hesaba eşitleniyor</translation>
    </message>
    <message>
        <source>Daily goal reached</source>
        <translation>Günlük hedefe ulaşıldı</translation>
    </message>
    <message>
        <source>Strong day so far</source>
        <translation>Şimdiye kadar güçlü bir gün</translation>
    </message>
    <message>
        <source>%1 is today</source>
        <translation>%1 bugün</translation>
    </message>
    <message numerus="yes">
        <source>%nd to %1</source>
        <translation>
            <numerusform>%1: %n g kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n günlük seri</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the streak alive</source>
        <translation>Seriyi sürdürün</translation>
    </message>
    <message>
        <source>Quiet late session</source>
        <translation>Sessiz bir gece oturumu</translation>
    </message>
    <message>
        <source>Burning the midnight oil</source>
        <translation>Gece yarısı yağı yakılıyor</translation>
    </message>
    <message>
        <source>Easy weekend</source>
        <translation>Rahat bir hafta sonu</translation>
    </message>
    <message>
        <source>Calm weekend focus</source>
        <translation>Sakin hafta sonu odağı</translation>
    </message>
    <message>
        <source>Fresh week</source>
        <translation>Yeni bir hafta</translation>
    </message>
    <message>
        <source>Happy Monday</source>
        <translation>İyi pazartesiler</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Günaydın</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Tünaydın</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>İyi akşamlar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a greeting&apos;s headline, then the user&apos;s first name</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>

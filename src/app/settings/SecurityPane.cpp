/*
 * Lays out the app lock, two-step sign-in, AI consent and account deletion, and mirrors the shared
 * SettingsState in them. The build functions create every section up front, including those that
 * apply only in one state, and connect their controls to actions on SettingsState. refresh() then
 * decides from that state what shows, what is enabled and what each button says, so the flows keep
 * no progress of their own in the widgets. Code fields pass typed text to the state and are set
 * from it in turn. build() must run before refresh(), which uses the widgets it made.
 */
#include "SecurityPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/KavoriSwitch.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavori {

namespace {

QColor dangerRed(ColorScheme scheme)
{
    return accent::color(KavoriAccent::pomodoro, scheme);
}

QColor matchaGreen(ColorScheme scheme)
{
    return accent::color(KavoriAccent::matcha, scheme);
}

QFont monospace(qreal size)
{
    // The family is a generic name, and the style hint steers Qt to a fixed-width font if that
    // name has no match. Pixel sizes are whole numbers, so 12.5 becomes 13 and 11.5 becomes 12.
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(qRound(size));
    return mono;
}

// A block of rows shown or hidden as one.
QWidget* block(QLayout* content)
{
    auto* widget = new QWidget;
    // The margins go to zero so that a block nested in another layout adds no indent of its own.
    // setLayout() then gives the layout to the widget, and hiding the widget hides everything in
    // it.
    content->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(content);
    return widget;
}

} // namespace

// One field serves three flows, told apart by two member pointers: set stores the typed text in
// the state, and flow is what Enter starts, the same action as the button beside the field. Both
// are called through state() at the time of the event.
QLineEdit* SecurityPane::codeField(void (SettingsState::*set)(const QString&), void (SettingsState::*flow)())
{
    QLineEdit* edit = field(13.5, true, 140);
    edit->setPlaceholderText(tr("6-digit code"));
    edit->setAccessibleName(tr("6-digit code"));
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    // The field keeps only the digits typed, at most six, with the caret where it was.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, set](const QString& t) {
        // Read before anything is rewritten, because setText() moves the caret to the end.
        const int cursor = edit->cursorPosition();
        (state().*set)(t);
        const QString kept = settingsRules::filteredCode(t);
        // Typing a letter in the middle, as in "12a3" with the caret at 3, leaves "123" and the
        // caret at 3. The min() keeps the caret inside a text that became shorter: a long paste
        // with the caret at 11 ends at 6. setText() does not emit textEdited, so this handler is
        // not entered again.
        if (edit->text() != kept) {
            edit->setText(kept);
            edit->setCursorPosition(std::min<int>(cursor, int(kept.size())));
        }
    });
    connect(edit, &QLineEdit::returnPressed, this, [this, flow] { (state().*flow)(); });
    return edit;
}

// Builds a label, a value and a copy button in one block and returns pointers to the parts that
// change. Value and button start without text; setSecret() fills them in. The button runs the
// given SettingsState action and does not read the label.
SecurityPane::SecretLine SecurityPane::secretLine(
    QVBoxLayout* box, const QString& label, qreal size, void (SettingsState::*action)())
{
    SecretLine line;
    auto* row = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(text(label, 11, QFont::Medium, inkSoft()));
    line.value = text(QString(), size, QFont::Medium, ink());
    line.value->setFont(monospace(size));
    line.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The same 360 pixels that setSecret() shortens to; keep the two equal, or the text is cut at
    // a width other than the label's.
    line.value->setMaximumWidth(360);
    texts->addWidget(line.value);
    row->addLayout(texts, 1);
    line.copy = KavoriButton::secondary(QString(), true);
    connect(line.copy, &QAbstractButton::clicked, this, [this, action] { (state().*action)(); });
    row->addWidget(line.copy);
    line.row = block(row);
    box->addWidget(line.row);
    return line;
}

// Shows the line only for a value that is present and not empty. A long value loses its middle and
// keeps both ends, measured with the label's own font, so secretLine() has to set the monospace
// font first. The button reads "Copied" while the state says so, and otherwise takes the caller's
// wording, which differs between the key and the URI.
void SecurityPane::setSecret(
    const SecretLine& line, const std::optional<QString>& value, const QString& button, bool copied)
{
    const bool shown = value && !value->isEmpty();
    setShown(line.row, shown);
    if (shown)
        setText(line.value, line.value->fontMetrics().elidedText(*value, Qt::ElideMiddle, 360));
    setText(line.copy, copied ? tr("Copied") : button);
}

void SecurityPane::build(QVBoxLayout* column)
{
    // The order here is the order on screen. The restyle callback comes last because it uses
    // pointers the section builders set.
    buildAppLock(column);
    buildTwoStep(column);
    buildAIConsent(column);
    buildDangerZone(column);

    // The accent-coloured controls take a newly chosen accent.
    whenRestyled(this, [this] {
        m_lock->setAccent(accent());
        m_aiHelp->setAccent(accent());
        // The confirm button for disabling is left out: it is made with the pomodoro accent and
        // keeps it.
        m_verify->setAccent(accent());
        m_confirmRegenerate->setAccent(accent());
    });
}

void SecurityPane::buildAppLock(QVBoxLayout* column)
{
    QVBoxLayout* lock = group(column);
    lock->addWidget(sectionHeading(tr("App lock")));
    m_lock = new KavoriSwitch(accent());
    m_lock->setAccessibleName(PlatformTexts::appLockSettingTitle());
    connect(m_lock, &QAbstractButton::clicked, this, [this](bool on) { state().setAppLockEnabled(on); });
    lock->addWidget(settingsRow(PlatformTexts::appLockSettingTitle(), PlatformTexts::appLockSettingSubtitle(), m_lock));
    m_lockUnavailable = text(PlatformTexts::lockUnavailable(), 11.5, QFont::Normal, inkSoft());
    lock->addWidget(m_lockUnavailable);
    // Empty until refresh() puts the state's error text in it. The colour is passed as a function,
    // which lets it be worked out per scheme.
    m_lockRefused = text(QString(), 11.5, QFont::Normal, &dangerRed);
    m_lockRefused->setWordWrap(true);
    lock->addWidget(m_lockRefused);
}

// The heading with the state, the set-up while it is off, its management while it is on, the
// new backup codes and the flows' messages.
void SecurityPane::buildTwoStep(QVBoxLayout* column)
{
    QVBoxLayout* two = group(column, 10);
    auto* heading = new QHBoxLayout;
    heading->addWidget(text(tr("Two-step sign-in (TOTP)"), 13.5, QFont::DemiBold, ink()));
    heading->addStretch(1);
    // Spinner, "Enabled" and "Off" share this place in the heading; refresh() shows exactly one of
    // the three.
    m_twoStepSpinner = new KavoriSpinner(12);
    heading->addWidget(m_twoStepSpinner);
    m_twoStepOn = capsule(
        tr("Enabled"), 11.5, &matchaGreen, [](ColorScheme s) { return withOpacity(matchaGreen(s), 0.14); }, 9, 3);
    heading->addWidget(m_twoStepOn);
    m_twoStepOff = capsule(
        tr("Off"), 11.5, inkSoft(), [](ColorScheme s) { return kavoriContainerHigh(s); }, 9, 3);
    heading->addWidget(m_twoStepOff);
    two->addLayout(heading);
    // Set-up and management both exist from the start, and refresh() shows the one that fits, so
    // turning two-step sign-in on or off needs no rebuilding. The codes card is separate from both
    // and depends only on whether there are codes to show.
    m_setUp = buildTwoStepSetUp();
    two->addWidget(m_setUp);
    m_manage = buildTwoStepManagement();
    two->addWidget(m_manage);
    m_codesCard = buildBackupCodesCard();
    two->addWidget(m_codesCard);

    m_twoStepError = text(QString(), 12, QFont::Normal, &dangerRed);
    m_twoStepError->setWordWrap(true);
    two->addWidget(m_twoStepError);
    m_twoStepMessage = text(QString(), 12, QFont::Normal, &matchaGreen);
    two->addWidget(m_twoStepMessage);
}

// Off: start the set-up, then the key and the first code.
QWidget* SecurityPane::buildTwoStepSetUp()
{
    auto* setUp = new QVBoxLayout;
    setUp->setSpacing(10);
    m_start = KavoriButton::secondary(tr("Start setup"), true);
    // Starting only asks the state. The card with the key appears when refresh() finds set-up
    // information there.
    connect(m_start, &QAbstractButton::clicked, this, [this] { state().startTOTPSetupFlow(); });
    setUp->addWidget(settingsRow(tr("Authenticator app"),
        tr("Protect your Kavori account with a 6-digit code from an authenticator app"), m_start));
    auto* box = new QVBoxLayout;
    box->setSpacing(12);
    QLabel* instruction = text(tr("Add this key to your authenticator app, then enter the 6-digit code to finish."), 12,
        QFont::Normal, inkSoft());
    instruction->setWordWrap(true);
    box->addWidget(instruction);
    m_secret = secretLine(box, tr("Secret key"), 12.5, &SettingsState::copySecret);
    m_otpauth = secretLine(box, tr("otpauth URI"), 11.5, &SettingsState::copyOTPAuth);
    box->addWidget(rowDivider());
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(10);
    m_verifyCode = codeField(&SettingsState::setTotpVerifyCode, &SettingsState::verifyTOTPSetupFlow);
    codeRow->addWidget(m_verifyCode);
    m_verify = KavoriButton::primary(tr("Verify & enable"), accent(), true);
    connect(m_verify, &QAbstractButton::clicked, this, [this] { state().verifyTOTPSetupFlow(); });
    codeRow->addWidget(m_verify);
    auto* cancel = KavoriButton::quiet(tr("Cancel"), 12);
    connect(cancel, &QAbstractButton::clicked, this, [this] { state().cancelTOTPSetup(); });
    codeRow->addWidget(cancel);
    codeRow->addStretch(1);
    box->addLayout(codeRow);
    // Everything from the instruction to the code row is in this card, so a single visibility
    // switch covers the whole second stage while the start row above it stays.
    m_setUpCard = card(box, 12, 14);
    setUp->addWidget(m_setUpCard);
    return block(setUp);
}

// On: new backup codes, or turning it off, each behind a code.
QWidget* SecurityPane::buildTwoStepManagement()
{
    auto* manage = new QVBoxLayout;
    manage->setSpacing(10);
    m_regenerate = KavoriButton::secondary(tr("Regenerate codes"), true);
    // The button toggles: the same click opens the code row and closes it again, and refresh()
    // changes its wording to "Cancel" while the row is open. The disable button below works the
    // same way.
    connect(m_regenerate, &QAbstractButton::clicked, this, [this] { state().toggleRegenerateBackup(); });
    manage->addWidget(settingsRow(tr("Backup codes"),
        tr("Generate one-time recovery codes in case you lose access to your authenticator"), m_regenerate));
    auto* regenerateRow = new QHBoxLayout;
    regenerateRow->setSpacing(10);
    m_backupCode = codeField(&SettingsState::setTotpBackupCode, &SettingsState::regenerateBackupCodesFlow);
    regenerateRow->addWidget(m_backupCode);
    m_confirmRegenerate = KavoriButton::primary(tr("Confirm & generate"), accent(), true);
    connect(m_confirmRegenerate, &QAbstractButton::clicked, this, [this] { state().regenerateBackupCodesFlow(); });
    regenerateRow->addWidget(m_confirmRegenerate);
    regenerateRow->addStretch(1);
    m_regenerateRow = block(regenerateRow);
    // block() cleared the margins of the layout; these belong to the widget around it and put 4
    // pixels above the row. Being part of the widget, the gap goes away when the row is hidden.
    m_regenerateRow->setContentsMargins(0, 4, 0, 0);
    manage->addWidget(m_regenerateRow);
    manage->addWidget(rowDivider());
    m_disable = KavoriButton::secondary(tr("Disable…"), true);
    connect(m_disable, &QAbstractButton::clicked, this, [this] { state().toggleDisableTOTP(); });
    manage->addWidget(settingsRow(
        tr("Disable two-step sign-in"), tr("Enter a current 6-digit authenticator code to turn off TOTP"), m_disable));
    auto* disableRow = new QHBoxLayout;
    disableRow->setSpacing(10);
    m_disableCode = codeField(&SettingsState::setTotpDisableCode, &SettingsState::disableTOTPFlow);
    disableRow->addWidget(m_disableCode);
    // Given a fixed accent instead of accent(), so it keeps the danger colour whatever the user
    // picks.
    m_confirmDisable = KavoriButton::primary(tr("Disable TOTP"), KavoriAccent::pomodoro, true);
    connect(m_confirmDisable, &QAbstractButton::clicked, this, [this] { state().disableTOTPFlow(); });
    disableRow->addWidget(m_confirmDisable);
    disableRow->addStretch(1);
    m_disableRow = block(disableRow);
    m_disableRow->setContentsMargins(0, 4, 0, 0);
    manage->addWidget(m_disableRow);
    return block(manage);
}

QWidget* SecurityPane::buildBackupCodesCard()
{
    auto* codes = new QVBoxLayout;
    codes->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Backup codes (save these somewhere safe)"), 12, QFont::DemiBold, ink()));
    header->addStretch(1);
    m_copyCodes = KavoriButton::secondary(tr("Copy all"), true);
    connect(m_copyCodes, &QAbstractButton::clicked, this, [this] { state().copyBackupCodes(); });
    header->addWidget(m_copyCodes);
    codes->addLayout(header);
    // Left empty here, since the number of codes is not known yet; refresh() adds the labels.
    m_codeGrid = new QGridLayout;
    m_codeGrid->setVerticalSpacing(6);
    codes->addLayout(m_codeGrid);
    return card(codes, 12, 14);
}

void SecurityPane::buildAIConsent(QVBoxLayout* column)
{
    QVBoxLayout* ai = group(column);
    ai->addWidget(sectionHeading(tr("AI & Privacy")));
    m_aiHelp = new KavoriSwitch(accent());
    m_aiHelp->setAccessibleName(tr("AI help opt-in"));
    connect(m_aiHelp, &QAbstractButton::clicked, this, [this](bool on) { state().setAIHelpEnabled(on); });
    ai->addWidget(settingsRow(tr("AI help opt-in"),
        tr("Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help"), m_aiHelp));
}

void SecurityPane::buildDangerZone(QVBoxLayout* column)
{
    QVBoxLayout* danger = group(column);
    danger->addWidget(sectionHeading(tr("Danger zone")));
    // Drawn in the fixed danger red, whatever accent the user chose.
    auto* remove = new QPushButton(tr("Delete account…"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setFont(KavoriFont::ui(12.5, QFont::DemiBold));
    // A style sheet holds finished colour values, so it has to be written again on a restyle to
    // follow the scheme. The button is passed as the first argument because the callback uses it.
    whenRestyled(remove, [this, remove] {
        const QColor red = dangerRed(scheme());
        // Plain name() writes no alpha, which suits the solid text colour. Background and border
        // are translucent and need HexArgb, or they would come out fully opaque.
        remove->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 14px; "
                           "padding: 5px 12px; min-height: 18px; }")
                .arg(red.name(), withOpacity(red, 0.12).name(QColor::HexArgb),
                    withOpacity(red, 0.45).name(QColor::HexArgb)));
    });
    connect(remove, &QAbstractButton::clicked, this, [this] { state().openDeleteAccountSheet(); });
    danger->addWidget(settingsRow(tr("Delete account"),
        tr("Permanently remove your Kavori account, tasks, focus history, and notebooks"), remove));
}

void SecurityPane::refresh()
{
    SettingsState& st = state();
    const WorkspaceSnapshot& data = st.workspace().data();

    // A setting that was never stored counts as off.
    const bool lockOn = data.touchIDLockEnabled.value_or(false);
    setChecked(m_lock, lockOn);
    // Only switching on needs a computer that can check its owner; switching off always works.
    setEnabled(m_lock, !st.confirmingAppLock && (lockOn || st.appLockAvailable != false));
    const bool unavailable = st.appLockAvailable == false && !lockOn;
    setShown(m_lockUnavailable, unavailable);
    // At most one of the two notes shows: the unavailable note goes first, and an error appears
    // only while the lock is still off. An error left in the state is thus hidden once the lock is
    // on.
    setShown(m_lockRefused, !unavailable && st.appLockError && !lockOn);
    setText(m_lockRefused, st.appLockError.value_or(QString()));

    const bool enabled = st.twoStepEnabled();
    // Loading counts only until a first status is there; a later reload keeps the capsule in place
    // of the spinner.
    const bool loading = st.loadingTOTP && !st.totpStatus;
    setShown(m_twoStepSpinner, loading);
    setShown(m_twoStepOn, !loading && enabled);
    setShown(m_twoStepOff, !loading && !enabled);

    setShown(m_setUp, !enabled);
    setText(m_start, st.totpBusy ? tr("Starting…") : tr("Start setup"));
    setEnabled(m_start, !st.totpBusy);
    setShown(m_setUpCard, bool(st.totpSetupInfo));
    // With no set-up under way an empty value stands in, so both lines go through setSecret()
    // without a separate branch and end up hidden.
    const TOTPStatusInfo setUpInfo = st.totpSetupInfo.value_or(TOTPStatusInfo {});
    setSecret(m_secret, setUpInfo.secret, tr("Copy"), st.copiedSecret);
    setSecret(m_otpauth, setUpInfo.otpauthURL, tr("Copy URI"), st.copiedOTPAuth);
    setFieldText(m_verifyCode, st.totpVerifyCode);
    setText(m_verify, st.totpBusy ? tr("Verifying…") : tr("Verify & enable"));
    // The button waits for a complete code and for the running request to end. totpBusy is shared
    // by all the two-step flows, so one request disables the confirm buttons of the others too.
    setEnabled(m_verify, !st.totpBusy && settingsRules::isCompleteCode(st.totpVerifyCode));

    setShown(m_manage, enabled);
    // Being open takes precedence over being busy. While new codes are requested with the row
    // open, this button reads "Cancel" but is disabled, and the confirm button below shows
    // "Generating…".
    setText(m_regenerate,
        st.showRegenerateBackup ? tr("Cancel")
            : st.totpBusy       ? tr("Generating…")
                                : tr("Regenerate codes"));
    setEnabled(m_regenerate, !st.totpBusy);
    setShown(m_regenerateRow, st.showRegenerateBackup);
    setFieldText(m_backupCode, st.totpBackupCode);
    setText(m_confirmRegenerate, st.totpBusy ? tr("Generating…") : tr("Confirm & generate"));
    setEnabled(m_confirmRegenerate, !st.totpBusy && settingsRules::isCompleteCode(st.totpBackupCode));
    setText(m_disable, st.showDisableTOTP ? tr("Cancel") : tr("Disable…"));
    setShown(m_disableRow, st.showDisableTOTP);
    setFieldText(m_disableCode, st.totpDisableCode);
    setText(m_confirmDisable, st.totpBusy ? tr("Disabling…") : tr("Disable TOTP"));
    setEnabled(m_confirmDisable, !st.totpBusy && settingsRules::isCompleteCode(st.totpDisableCode));

    setShown(m_codesCard, !st.backupCodes.isEmpty());
    setText(m_copyCodes, st.copiedBackupCodes ? tr("Copied all") : tr("Copy all"));
    // Labels are added only when there are more codes than ever before and are reused afterwards.
    // They fill two columns row by row: the label at 3 goes to row 1, column 1, and the one at 4
    // starts row 2.
    while (m_codes.size() < size_t(st.backupCodes.size())) {
        QLabel* code = capsule(
            QString(), 12, ink(), [](ColorScheme s) { return kavoriContainerHigh(s); }, 8, 4);
        code->setFont(monospace(12));
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        code->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const int at = int(m_codes.size());
        m_codeGrid->addWidget(code, at / 2, at % 2);
        m_codes.push_back(code);
        noteChange();
    }
    // Labels beyond the current codes are emptied as well as hidden, so an earlier set does not
    // stay behind in them. With no codes at all, every label is cleared this way.
    for (size_t i = 0; i < m_codes.size(); ++i) {
        const bool shown = i < size_t(st.backupCodes.size());
        setShown(m_codes[i], shown);
        setText(m_codes[i], shown ? st.backupCodes.at(qsizetype(i)) : QString());
    }

    setShown(m_twoStepError, bool(st.totpError));
    setText(m_twoStepError, st.totpError.value_or(QString()));
    // An error hides the success message, so red and green never show together, even if the state
    // holds both.
    setShown(m_twoStepMessage, !st.totpError && st.totpMessage);
    setText(m_twoStepMessage, st.totpMessage.value_or(QString()));

    // Consent that was never given is shown as off.
    setChecked(m_aiHelp, data.aiHelpEnabled.value_or(false));
}

} // namespace kavori

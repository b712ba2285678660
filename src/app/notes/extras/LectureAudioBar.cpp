/*
 * Lays out a strip with a dot, title, timer, error text and buttons, and keeps it in step with one
 * LectureAudioController. Button presses go to the controller; its change signals lead back to
 * refresh(), which takes a snapshot of its state and lets the lectureAudioBar rules decide the
 * texts and whether playback is offered. The host supplies the page, its recording name and the
 * callbacks. Closing or destroying the bar stops whatever is still running.
 */
#include "LectureAudioBar.h"

#include "LectureAudioBarRules.h"
#include "LectureAudioController.h"
#include "LectureRecordings.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kavori {

namespace {

// The 9 above and 9 below match the row's margins and leave 26 for its content, 44 in all; the
// constructor adds 1 for the divider.
constexpr int rowHeight = 9 + 9 + 26;

// Asks its callback for the colour at each paint, so update() is enough to show a new state.
class Dot final : public QWidget {
public:
    explicit Dot(std::function<QColor()> color, QWidget* parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color());
        p.drawEllipse(QRectF(rect()));
    }

private:
    std::function<QColor()> m_color;
};

// The timer text on a container capsule.
class TimerPill final : public TokenLabel {
public:
    explicit TimerPill(QWidget* parent)
        : TokenLabel(QStringLiteral("00:00"), timerFont(), kavoriInkSoft, parent)
    {
        setContentsMargins(8, 3, 8, 3);
        setAlignment(Qt::AlignCenter);
    }

    // Static, because the base constructor's arguments call it before this object is built. Digits
    // of equal width keep the pill from changing size with each second.
    static QFont timerFont()
    {
        QFont f = KavoriFont::ui(12.5, QFont::Medium);
        f.setFamily(QStringLiteral("monospace"));
        f.setStyleHint(QFont::Monospace);
        return f;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // This painter must end before the label starts its own painting, since a widget takes
            // one active painter at a time. The capsule is drawn first and so lies under the text.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(painting::capsule(QRectF(rect())), kavoriContainerHigh(Appearance::shared().scheme()));
        }
        TokenLabel::paintEvent(event);
    }
};

} // namespace

// The controller is a child of the bar, so it is deleted only after the destructor body has run
// and stopAll() can still use it there.
LectureAudioBar::LectureAudioBar(AudioEngine& engine, Clock& clock, QString pageID,
    std::optional<QString> recordingFileName, KavoriAccent accent, std::function<void(const QString&)> onRecordingSaved,
    std::function<void()> onClose, QString folder, QWidget* parent)
    : QWidget(parent)
    , m_controller(new LectureAudioController(
          engine, clock, folder.isEmpty() ? lectureRecordings::directory() : std::move(folder), this))
    , m_pageID(std::move(pageID))
    , m_recordingFileName(std::move(recordingFileName))
    , m_accent(accent)
    , m_onRecordingSaved(std::move(onRecordingSaved))
    , m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("lectureAudioBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 9, 20, 9);
    row->setSpacing(12);

    auto* titleGroup = new QHBoxLayout;
    titleGroup->setSpacing(7);
    m_dot = new Dot([this] { return dotColor(); }, this);
    titleGroup->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_title = new TokenLabel(QString(), 12.5, QFont::DemiBold, kavoriInk, this);
    titleGroup->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addLayout(titleGroup);

    m_timer = new TimerPill(this);
    m_timer->setObjectName(QStringLiteral("lectureTimer"));
    m_timer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_timer, 0, Qt::AlignVCenter);

    m_error = new TokenLabel(
        QString(), 11.5, QFont::Normal, [this](ColorScheme scheme) { return accent::color(m_accent, scheme); }, this);
    m_error->setElided(true);
    m_error->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(m_error, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_record = KavoriButton::primary(QString(), accent, true, std::nullopt, this);
    m_record->setObjectName(QStringLiteral("lectureRecordButton"));
    m_record->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_record, &QAbstractButton::clicked, this, &LectureAudioBar::pressRecord);
    row->addWidget(m_record, 0, Qt::AlignVCenter);

    m_playback = KavoriButton::secondary(QString(), true, this);
    m_playback->setObjectName(QStringLiteral("lecturePlaybackButton"));
    m_playback->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_playback, &QAbstractButton::clicked, m_controller, &LectureAudioController::togglePlayback);
    row->addWidget(m_playback, 0, Qt::AlignVCenter);

    m_close = KavoriButton::icon(QStringLiteral("xmark"), 24, 11, this);
    m_close->setObjectName(QStringLiteral("lectureCloseButton"));
    m_close->setFocusPolicy(Qt::TabFocus);
    plainText::setToolTip(m_close, tr("Close audio bar"));
    connect(m_close, &QAbstractButton::clicked, this, &LectureAudioBar::pressClose);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    column->addLayout(row);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("lectureDivider"));
    column->addWidget(divider);

    // The six signals share one slot because a single change can touch several parts: isRecording
    // alone affects the title, timer, both text buttons and the dot.
    for (auto signal : { &LectureAudioController::isRecordingChanged, &LectureAudioController::isPlayingChanged,
             &LectureAudioController::elapsedSecondsChanged, &LectureAudioController::totalDurationChanged,
             &LectureAudioController::currentFileNameChanged, &LectureAudioController::errorMessageChanged })
        connect(m_controller, signal, this, &LectureAudioBar::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(rowHeight + 1);

    // Without a recording name the sync changes nothing and emits nothing, so refresh() is called
    // directly to fill the texts, which were created empty.
    m_controller->syncPageRecording(m_recordingFileName);
    refresh();
}

LectureAudioBar::~LectureAudioBar()
{
    stopAll();
}

void LectureAudioBar::stopAll()
{
    // Comes first, so that a microphone answer arriving later cannot begin a recording after
    // everything was stopped.
    m_controller->abandonPendingStart();
    if (m_controller->isRecording())
        m_controller->stopRecording();
    m_controller->stopPlayback();
}

void LectureAudioBar::setPage(const QString& pageID, const std::optional<QString>& recordingFileName)
{
    // A repeated call with the same inputs must not reach the controller: after a new recording it
    // already shows the new file, and a host still passing the old name would switch it back.
    const bool changed = pageID != m_pageID || recordingFileName != m_recordingFileName;
    m_pageID = pageID;
    m_recordingFileName = recordingFileName;
    if (changed)
        m_controller->syncPageRecording(m_recordingFileName);
}

void LectureAudioBar::setOnRecordingSaved(std::function<void(const QString&)> onRecordingSaved)
{
    // Takes effect from the next start; a recording that is running, or waiting for the microphone
    // answer, keeps the callback it was given.
    m_onRecordingSaved = std::move(onRecordingSaved);
}

void LectureAudioBar::pressRecord()
{
    // The same button starts and stops. A press while the microphone question is open falls
    // through to startRecording(), which ignores it.
    if (m_controller->isRecording()) {
        m_controller->stopRecording();
        return;
    }
    // The callback of this moment: the recording belongs to the page on which it began.
    m_controller->startRecording(m_pageID, m_onRecordingSaved);
}

void LectureAudioBar::pressClose()
{
    // Stopping comes before the host is told, so a running recording has already been handed over
    // for finishing when the host removes the bar.
    stopAll();
    if (m_onClose)
        m_onClose();
}

QString LectureAudioBar::titleText() const
{
    return m_title->text();
}

QString LectureAudioBar::timerText() const
{
    return m_timer->text();
}

QString LectureAudioBar::errorText() const
{
    // isHidden() reads the label's own flag, whereas isVisible() would also be false while the bar
    // itself is not on screen.
    return m_error->isHidden() ? QString() : m_error->text();
}

KavoriButton* LectureAudioBar::playbackButton() const
{
    return m_playback->isHidden() ? nullptr : m_playback;
}

QColor LectureAudioBar::dotColor() const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // Playback leaves the dot in its soft idle colour; only a recording lights it in the accent.
    if (m_controller->isRecording())
        return accent::color(m_accent, scheme);
    return withOpacity(kavoriInkSoft(scheme), 0.45);
}

void LectureAudioBar::refresh()
{
    // One snapshot feeds all the rules, so the parts cannot disagree about the state within one
    // refresh.
    const lectureAudioBar::State s { m_controller->isRecording(), m_controller->isPlaying(),
        m_controller->elapsedSeconds(), m_controller->totalDuration(), m_controller->currentFileName().has_value() };
    m_title->setText(lectureAudioBar::title(s));
    m_timer->setText(lectureAudioBar::timerLabel(s));
    const std::optional<QString>& error = m_controller->errorMessage();
    m_error->setText(error.value_or(QString()));
    m_error->setHidden(!error);
    m_record->setText(lectureAudioBar::recordButtonTitle(s));
    m_record->setSymbol(s.isRecording ? QStringLiteral("stop.fill") : QStringLiteral("mic.fill"), 12);
    const std::optional<QString> playback = lectureAudioBar::playbackButtonTitle(s);
    // Without a title the button is hidden and keeps its old text, which is replaced before it
    // shows again.
    m_playback->setHidden(!playback);
    if (playback) {
        m_playback->setText(*playback);
        m_playback->setSymbol(s.isPlaying ? QStringLiteral("stop.fill") : QStringLiteral("play.fill"), 12);
    }
    // The dot's colour is computed while painting, so it needs an explicit repaint.
    m_dot->update();
    updateGeometry();
}

void LectureAudioBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ColorScheme scheme = Appearance::shared().scheme();
    p.fillRect(rect(), kavoriSurface(scheme));
    // The divider widget reserves this bottom row in the layout; the line itself is painted here.
    p.fillRect(QRect(0, height() - 1, width(), 1), kavoriOutline(scheme));
}

} // namespace kavori

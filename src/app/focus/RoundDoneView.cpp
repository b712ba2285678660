/*
 * Lays out the finished-round card and keeps it in step with the workspace's completed draft.
 * Changes to the draft, the data or the appearance all lead to refresh(), which recolours the
 * card, updates the summary and uses the draft's start time to decide whether to replay the bloom
 * and bounce the mark. The buttons go through save() and discard(), which empty the note field and
 * hand the outcome to the workspace. No layout manages the view itself: resizeEvent() centres the
 * card and spreads the bloom behind it.
 */
#include "RoundDoneView.h"

#include "FocusBloom.h"
#include "FocusFormulas.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace kavori {

namespace {

// The note field's rounded well.
class NoteField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // This painter has to end before the base class opens its own on the same widget,
            // hence the inner scope.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(kavoriContainerHigh(Appearance::shared().scheme()));
            p.drawPath(painting::roundedRect(QRectF(rect()), 10));
        }
        QLineEdit::paintEvent(event);
    }
};

// One run of the check mark's bounce: a phase from 0 to 1 that bounceScale() turns into a size.
const Motion& bounceRun()
{
    static const Motion m { Motion::Kind::linear, 0, 1, 0.5 };
    return m;
}

constexpr qreal bounceLift = 0.22;

} // namespace

qreal RoundDoneView::bounceScale(qreal phase)
{
    // Phase 1/6 gives about 1.13, 1/2 about 0.95 and 5/6 about 1.02; both ends return exactly 1,
    // so the resting mark keeps its own size.
    if (phase <= 0 || phase >= 1)
        return 1;
    // A damped swing: up to about 1.14, back through a slight dip, and still at the end.
    return 1 + bounceLift * std::exp(-3 * phase) * std::sin(3 * std::numbers::pi * phase);
}

RoundDoneView::RoundDoneView(Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    m_bloom = new FocusBloom(this);
    m_card = new KavoriCard(this);
    m_card->setMaximumWidth(460);

    auto* header = new QWidget(m_card);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(12);
    m_icon = new QLabel(header);
    // The bounce draws the mark scaled about its centre; at rest the effect switches itself off.
    m_iconEffect = new MotionEffect(m_icon);
    // 1.22 is above any scale bounceScale() returns, as the decay and the sine are each at most 1.
    m_iconEffect->setTravel(1 + bounceLift, { 0.5, 0.5 }, {});
    m_icon->setGraphicsEffect(m_iconEffect);
    m_iconBounce = new AnimatedValue(1, this);
    connect(m_iconBounce, &AnimatedValue::valueChanged, this,
        [this] { m_iconEffect->setState(1, bounceScale(m_iconBounce->value()), {}); });
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_done = new QLabel(tr("Round done."), header);
    m_done->setFont(KavoriFont::ui(26, QFont::DemiBold));
    m_summary = new QLabel(header);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(KavoriFont::bodyMedium());
    texts->addWidget(m_done);
    texts->addWidget(m_summary);
    headerRow->addWidget(m_icon, 0, Qt::AlignVCenter);
    headerRow->addLayout(texts, 1);
    m_card->contentLayout()->addWidget(header);

    m_note = new NoteField(m_card);
    m_note->setFrame(false);
    m_note->setPlaceholderText(tr("Optional note about this round…"));
    m_note->setFont(KavoriFont::bodyMedium());
    m_note->setTextMargins(12, 12, 12, 12);
    // Transparent, so the base class's painting leaves the rounded well visible behind the text.
    m_note->setStyleSheet(QStringLiteral("background: transparent;"));
    m_note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_card->contentLayout()->addWidget(m_note);

    auto* buttons = new QWidget(m_card);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    m_saveBreak = KavoriButton::primary(tr("Save & start break"), KavoriAccent::pomodoro, false, std::nullopt, buttons);
    auto* saveEnd = KavoriButton::secondary(tr("Save & end"), false, buttons);
    auto* discardButton = KavoriButton::quiet(tr("Discard"), 13, buttons);
    buttonRow->addWidget(m_saveBreak);
    buttonRow->addWidget(saveEnd);
    buttonRow->addWidget(discardButton);
    buttonRow->addStretch();
    m_card->addWidget(buttons);
    connect(m_saveBreak, &QAbstractButton::clicked, this, [this] { save(true); });
    connect(saveEnd, &QAbstractButton::clicked, this, [this] { save(false); });
    connect(discardButton, &QAbstractButton::clicked, this, &RoundDoneView::discard);

    connect(&workspace, &Workspace::completedDraftChanged, this, &RoundDoneView::refresh);
    connect(&workspace, &Workspace::dataChanged, this, &RoundDoneView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &RoundDoneView::refresh);
    setMinimumHeight(260);
    // Comes last because refresh() touches the widgets built above, and a draft may already be
    // waiting.
    refresh();
}

QString RoundDoneView::summaryText() const
{
    return m_summary->text();
}

void RoundDoneView::refresh()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    m_bloom->setColor(kavoriBreak(scheme));
    m_icon->setPixmap(icons::icon(QStringLiteral("checkmark.circle.fill"), kavoriBreak(scheme)).pixmap(36, 36));
    // One palette serves both widgets: the label draws with WindowText, the line edit with Text
    // and PlaceholderText.
    QPalette ink = m_done->palette();
    ink.setColor(QPalette::WindowText, kavoriInk(scheme));
    ink.setColor(QPalette::Text, kavoriInk(scheme));
    ink.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.8));
    m_done->setPalette(ink);
    m_note->setPalette(ink);
    QPalette soft = m_summary->palette();
    soft.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_summary->setPalette(soft);
    m_saveBreak->setAccent(accent::resolve(m_workspace.data().accentName));
    const std::optional<CompletedRoundDraft>& draft = m_workspace.completedDraft();
    if (!draft) {
        // The next draft is a new appearance of the card: the bloom plays, the mark does not bounce.
        m_shownStart.reset();
        // Phase 1 is rest, so a bounce cut short does not leave the mark at an in-between size.
        m_iconBounce->setImmediately(1);
        return;
    }
    m_summary->setText(focus::roundDoneLine(*draft));
    // refresh() also runs for data and appearance changes; comparing start times keeps those from
    // restarting the bloom for the same round.
    if (m_shownStart != draft->startedAt) {
        // Worked out before m_shownStart is overwritten: it needs the previous round's start, so
        // the first draft after none gets the bloom alone.
        const bool newRoundWhileShown = m_shownStart.has_value() && isVisible();
        m_shownStart = draft->startedAt;
        m_bloom->restart();
        if (newRoundWhileShown)
            bounceIcon();
    }
}

void RoundDoneView::bounceIcon()
{
    if (Appearance::shared().reduceMotion())
        return;
    // Back to 0 first, so a round arriving in the middle of a bounce runs the whole swing again.
    m_iconBounce->setImmediately(0);
    m_iconBounce->animateTo(1, bounceRun(), false);
}

void RoundDoneView::save(bool startBreak)
{
    // The note goes into a copy of the draft, which is stored before the workspace is told to
    // save. The copy keeps its start time, so a refresh() caused by storing it does not replay the
    // bloom.
    if (m_workspace.completedDraft()) {
        std::optional<CompletedRoundDraft> draft = m_workspace.completedDraft();
        draft->note = m_note->text();
        m_workspace.setCompletedDraft(draft);
    }
    m_note->clear();
    m_workspace.saveCompletedDraft(startBreak);
}

void RoundDoneView::discard()
{
    // The field outlives the round; left filled, it would show this note on the next one.
    m_note->clear();
    m_workspace.discardCompletedDraft();
}

// A card 280 high asks for 340, leaving 30 above and below; a card 200 high still gets 300.
QSize RoundDoneView::sizeHint() const
{
    // Room for the bloom's outer ring around the card.
    return QSize(460, std::max(300, m_card->sizeHint().height() + 60));
}

void RoundDoneView::resizeEvent(QResizeEvent*)
{
    // In a view 600 wide the card is 460 wide and starts at x = 70; in one 400 wide it fills the
    // width.
    const QSize cardSize(std::min(width(), 460), m_card->sizeHint().height());
    m_card->setGeometry(QRect(QPoint((width() - cardSize.width()) / 2, (height() - cardSize.height()) / 2), cardSize));
    m_bloom->setGeometry(rect());
    m_bloom->lower();
}

} // namespace kavori

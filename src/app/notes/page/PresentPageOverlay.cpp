/*
 * Keeps a copy of the notebook and the raw page index, and shows the page that index clamps to.
 * The constructor, setNotebook, setPageIndex and stepPage all end in refresh, which compares the
 * identity of the wanted page with the drawn one, starts a cross-fade if they differ, then updates
 * canvas, texts and buttons and lays the parts out again. A step also reports its target through
 * onPageIndexChanged. The fade is a picture of the old page on a layer over the canvas, which
 * already holds the new one.
 */
#include "app/notes/page/PresentPageOverlay.h"

#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/PresentationRules.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/KavoriPanel.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>

namespace kavori {

namespace {

// Stage left free above and beside the page, between page and bar, and under the bar. closeInset
// counts from both the top and the right edge.
constexpr int pageTop = 28;
constexpr int pageSide = 44;
constexpr int barGap = 18;
constexpr int barBottom = 22;
constexpr int closeInset = 20;
// The canvas reaches this far past the page area on every side, so the page's shadow is not cut.
constexpr int shadowRoom = 12;

// Paints the leaving page at the overlay's fading opacity.
class FadeLayer final : public QWidget {
public:
    // Pixmap and opacity are held by reference: the overlay assigns a new picture to m_leaving and
    // runs the animation, and the next paint picks up both without being told.
    FadeLayer(const QPixmap& pixmap, const AnimatedValue& opacity, QWidget* parent)
        : QWidget(parent)
        , m_pixmap(pixmap)
        , m_opacity(opacity)
    {
        // The layer lies over the canvas while it fades, so the mouse has to reach what is below
        // it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(m_opacity.value());
        p.drawPixmap(0, 0, m_pixmap);
    }

private:
    const QPixmap& m_pixmap;
    const AnimatedValue& m_opacity;
};

// The index isn't checked here, so it must come from shownIndex(), which clamps it. A notebook
// without pages gives the default page, so the canvas has something to draw.
NotePage pageAt(const Notebook& notebook, int index)
{
    if (notebook.pages.empty())
        return NotePage::defaultPage();
    return notebook.pages[size_t(index)];
}

} // namespace

PresentPageOverlay::PresentPageOverlay(Notebook notebook, int pageIndex, std::function<void(int)> onPageIndexChanged,
    std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_notebook(std::move(notebook))
    , m_pageIndex(pageIndex)
    , m_onPageIndexChanged(std::move(onPageIndexChanged))
    , m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("presentPageOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    // The canvas gets empty callbacks, so no edit made on it is handed on from here.
    m_canvas = new InkCanvas(pageAt(m_notebook, shownIndex()), {}, this);
    m_canvas->setMargin(shadowRoom);
    // Created before the layer, whose constructor takes a reference to it.
    m_fadeOpacity = new AnimatedValue(0, this);
    m_fade = new FadeLayer(m_leaving, *m_fadeOpacity, this);
    m_fade->hide();
    // Visibility follows the opacity: once the fade has come down to 0.001 or less the layer is
    // hidden and no longer painted over the canvas.
    connect(m_fadeOpacity, &AnimatedValue::valueChanged, this, [this] {
        m_fade->setVisible(m_fadeOpacity->value() > 0.001);
        m_fade->update();
    });

    m_bar = new KavoriPanel(24, this);
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(14);
    m_previous = KavoriButton::icon(QStringLiteral("chevron.left"), 30, 13, m_bar);
    plainText::setToolTip(m_previous, tr("Previous page"));
    // None of the three buttons takes the focus, so a click leaves it on the overlay, where the
    // shortcuts below need it.
    m_previous->setFocusPolicy(Qt::NoFocus);
    connect(m_previous, &QAbstractButton::clicked, this, [this] { stepPage(-1); });
    row->addWidget(m_previous);
    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(8, 0, 8, 0);
    labels->setSpacing(1);
    m_title = new TokenLabel(QString(), 12.5, QFont::DemiBold, kavoriInk, m_bar);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setElided(true);
    // A longer title is elided at this width instead of widening the bar.
    m_title->setMaximumWidth(320);
    labels->addWidget(m_title);
    m_label = new TokenLabel(QString(), 11, QFont::Medium, kavoriInkSoft, m_bar);
    m_label->setAlignment(Qt::AlignHCenter);
    labels->addWidget(m_label);
    row->addLayout(labels);
    m_next = KavoriButton::icon(QStringLiteral("chevron.right"), 30, 13, m_bar);
    plainText::setToolTip(m_next, tr("Next page"));
    m_next->setFocusPolicy(Qt::NoFocus);
    connect(m_next, &QAbstractButton::clicked, this, [this] { stepPage(1); });
    row->addWidget(m_next);

    m_closePanel = new KavoriPanel(17, this);
    auto* closeRow = new QHBoxLayout(m_closePanel);
    closeRow->setContentsMargins(0, 0, 0, 0);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 34, 13, m_closePanel);
    plainText::setToolTip(m_close, tr("Exit presentation (Esc)"));
    m_close->setFocusPolicy(Qt::NoFocus);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    closeRow->addWidget(m_close);
    m_closePanel->setFixedSize(34, 34);

    // Keys act through their buttons, so a disabled button ignores its key too.
    const auto keyFor = [this](Qt::Key key, KavoriButton* button) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The keys work only while the overlay or a child of it has the focus, which is why
        // showEvent asks for it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    };
    keyFor(Qt::Key_Left, m_previous);
    keyFor(Qt::Key_Right, m_next);
    keyFor(Qt::Key_Escape, m_close);

    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    // Comes last because refresh touches the canvas, labels, buttons and panels made above. The
    // first page appears without a fade.
    refresh(false);
}

// m_pageIndex is kept as the host gave it and clamped only when read: index 9 in a notebook of 4
// pages shows index 3, and shows 9 again if the notebook grows far enough.
int PresentPageOverlay::shownIndex() const
{
    return presentation::shownIndex(m_pageIndex, int(m_notebook.pages.size()));
}

// Built from the clamped index, so a change that leaves the same page on show, such as 9 to 12
// with 4 pages, keeps the identity and starts no fade.
QString PresentPageOverlay::pageIdentity() const
{
    return QStringLiteral("present-%1-%2").arg(m_notebook.id).arg(shownIndex());
}

bool PresentPageOverlay::isFading() const
{
    return m_fadeOpacity->isAnimating();
}

QString PresentPageOverlay::titleText() const
{
    return m_notebook.title;
}

QString PresentPageOverlay::pageLabelText() const
{
    return m_label->text();
}

// Refreshes even for the same notebook id, because title, page count or page content may differ.
// It fades only if the id or the shown index changed.
void PresentPageOverlay::setNotebook(Notebook notebook)
{
    m_notebook = std::move(notebook);
    refresh(true);
}

void PresentPageOverlay::setPageIndex(int pageIndex)
{
    if (m_pageIndex == pageIndex)
        return;
    m_pageIndex = pageIndex;
    refresh(true);
}

// With index 9 and 4 pages, a step of -1 starts from the shown 3 and gives 2. The index is stored
// before the host is told, so a host that answers with setPageIndex(2) meets the early return
// there and no second refresh runs.
void PresentPageOverlay::stepPage(int delta)
{
    const int target = presentation::stepTarget(m_pageIndex, int(m_notebook.pages.size()), delta);
    m_pageIndex = target;
    refresh(true);
    // Written even when unchanged: a step always brings the host's index into range.
    if (m_onPageIndexChanged)
        m_onPageIndexChanged(target);
}

// Order matters: the old page must be grabbed before setPage replaces it. With the identity
// unchanged the fade is left alone and the page is only set again, so an edit to the shown page
// appears at once.
void PresentPageOverlay::refresh(bool animate)
{
    const int count = int(m_notebook.pages.size());
    const QString identity = pageIdentity();
    if (identity != m_identity) {
        // A new page replaces the drawn one instead of being redrawn in place: the old one fades.
        const bool reduceMotion = Appearance::shared().reduceMotion();
        if (animate && !m_identity.isEmpty() && !reduceMotion && m_canvas->isVisible()) {
            // Only the canvas is pictured, not the layer over it, so a step during a fade drops
            // the older page and fades from the one that was coming in.
            m_leaving = m_canvas->grab();
            m_fade->setGeometry(m_canvas->geometry());
            // Puts the layer over the canvas; layoutParts then raises the bar and the close button
            // above it again.
            m_fade->raise();
            m_fadeOpacity->setImmediately(1);
            m_fadeOpacity->animateTo(0, KavoriMotion::gentle(), false);
        } else {
            // Also ends a fade still running from an earlier swap, whose picture would otherwise
            // lie over the new page.
            m_fadeOpacity->setImmediately(0);
        }
        m_identity = identity;
    }
    m_canvas->setPage(pageAt(m_notebook, shownIndex()));
    m_title->setText(m_notebook.title);
    m_label->setText(presentation::pageLabel(m_pageIndex, count));
    m_previous->setEnabled(presentation::canStepBack(m_pageIndex, count));
    m_next->setEnabled(presentation::canStepForward(m_pageIndex, count));
    // The new texts can change the bar's size hint, and with it the bar's place and the room for
    // the page.
    layoutParts();
}

// Works upwards from the bar. With an overlay of 1000 by 700 and a bar 50 high, the bar starts at
// 628, the page area is 912 by 582 at (44, 28), and the canvas, 12 larger on each side, is 936 by
// 606 at (32, 16).
void PresentPageOverlay::layoutParts()
{
    const QSize bar = m_bar->sizeHint();
    const int barTop = height() - barBottom - bar.height();
    m_bar->setGeometry((width() - bar.width()) / 2, barTop, bar.width(), bar.height());
    const QRect pageArea(
        pageSide, pageTop, std::max(0, width() - 2 * pageSide), std::max(0, barTop - barGap - pageTop));
    // Has to match the margin given to the canvas in the constructor, so that margin and
    // enlargement cancel out.
    const QRect canvasArea = pageArea.adjusted(-shadowRoom, -shadowRoom, shadowRoom, shadowRoom);
    m_canvas->setGeometry(canvasArea);
    m_fade->setGeometry(canvasArea);
    m_closePanel->move(width() - closeInset - m_closePanel->width(), closeInset);
    // Both panels go on top last, since refresh may just have raised the fading layer.
    m_closePanel->raise();
    m_bar->raise();
}

void PresentPageOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void PresentPageOverlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The arrow keys and Escape reach the overlay at once, not the screen under it.
    setFocus(Qt::OtherFocusReason);
}

void PresentPageOverlay::paintEvent(QPaintEvent*)
{
    // The colour is read at each paint, so a change of appearance needs no more than an update().
    QPainter(this).fillRect(rect(), kavoriStage(Appearance::shared().scheme()));
}

} // namespace kavori

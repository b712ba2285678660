/*
 * Lets the user pick an ambient sound and its volume, writing each change to the workspace and
 * passing it to the audio engine. The workspace is the single source of what is shown: rows read
 * the chosen kind while painting, and refresh() sets the slider, percentage and colours from it.
 * Edits take effect at once, but saving is separate: a chosen kind is saved immediately, a volume
 * when the slider is released or the popover hides.
 */
#include "AmbientPopover.h"

#include "AmbientAudioEngine.h"
#include "FocusFormulas.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

namespace kavori {

namespace {

// One kind row: its label, a check on the chosen kind, the shared row highlight.
class KindRow final : public QAbstractButton {
public:
    KindRow(AmbientSoundKind kind, Workspace& workspace, QWidget* parent)
        : QAbstractButton(parent)
        , m_kind(kind)
        , m_workspace(workspace)
    {
        setText(ambientKind::label(kind));
        // Repaints the row when the pointer enters or leaves, which the underMouse() test in
        // paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
    }
    // 228 is the popover's fixed width of 260 less its two margins of 16.
    QSize sizeHint() const override { return QSize(228, int(QFontMetricsF(KavoriFont::bodyMedium()).height() + 14)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        // Selection is not stored in the button, so a repaint is enough to move the check mark
        // after a change from anywhere.
        const bool selected = ambientKind::resolve(m_workspace.data().ambientSound) == m_kind;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        painting::paintRowHighlight(p, QRectF(rect()), 8, selected, underMouse() ? 1 : 0, scheme);
        p.setFont(KavoriFont::bodyMedium());
        p.setPen(kavoriInk(scheme));
        p.drawText(QRectF(rect()).adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (selected) {
            const QColor check = accent::color(accent::resolve(m_workspace.data().accentName), scheme);
            icons::paint(p, QRectF(width() - 10 - 12, height() / 2.0 - 6, 12, 12), QStringLiteral("checkmark"), check);
        }
    }

private:
    AmbientSoundKind m_kind;
    Workspace& m_workspace;
};

} // namespace

AmbientPopover::AmbientPopover(Workspace& workspace, AmbientAudioEngine& engine, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_workspace(workspace)
    , m_engine(engine)
{
    setFixedWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto* title = new QLabel(tr("Ambient sound"), this);
    title->setFont(KavoriFont::titleMedium());
    layout->addWidget(title);

    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    const auto& kinds = ambientKind::allCases();
    for (int i = 0; i < int(kinds.size()); ++i) {
        auto* row = new KindRow(kinds[size_t(i)], workspace, m_rows);
        // The index refers to the order of allCases(), and choose() looks it up in the same list.
        connect(row, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        rows->addWidget(row);
    }
    layout->addWidget(m_rows);

    auto* hairline = new QFrame(this);
    hairline->setFixedHeight(1);
    hairline->setObjectName(QStringLiteral("hairline"));
    layout->addWidget(hairline);

    auto* header = new QHBoxLayout;
    auto* volume = new QLabel(tr("Volume"), this);
    volume->setFont(KavoriFont::caption());
    m_volumeLabel = volume;
    m_percent = new QLabel(this);
    m_percent->setFont(KavoriFont::caption());
    header->addWidget(volume);
    header->addStretch();
    header->addWidget(m_percent);
    layout->addLayout(header);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(8);
    m_low = new QLabel(this);
    m_high = new QLabel(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    // The lowest position is 5 %, so the slider never reaches silence; turning the sound off is
    // done by choosing that kind.
    m_slider->setRange(int(0.05 * sliderScale), sliderScale);
    connect(m_slider, &QSlider::valueChanged, this,
        [this](int value) { setVolumeFromSlider(double(value) / sliderScale); });
    // valueChanged fires throughout a drag, so saving waits for the release. Keyboard and wheel
    // changes send no release and are saved by hideEvent().
    connect(m_slider, &QSlider::sliderReleased, this, [this] { m_workspace.persist(); });
    sliderRow->addWidget(m_low);
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(m_high);
    layout->addLayout(sliderRow);

    connect(&workspace, &Workspace::dataChanged, this, &AmbientPopover::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &AmbientPopover::refresh);
    // Has to come last, because refresh() uses the labels, slider and rows created above.
    refresh();
}

QString AmbientPopover::percentText() const
{
    return text::shownPercent(focus::ambientVolumePercent(m_workspace.data().ambientVolume));
}

void AmbientPopover::refresh()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kavoriPaper(scheme));
    pal.setColor(QPalette::WindowText, kavoriInk(scheme));
    pal.setColor(QPalette::Highlight, accent::color(accent::resolve(m_workspace.data().accentName), scheme));
    setPalette(pal);
    // These two labels need a palette entry of their own, or they would inherit the full ink
    // colour set on the popover.
    for (QLabel* soft : { m_volumeLabel, m_percent }) {
        QPalette softPalette = soft->palette();
        softPalette.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
        soft->setPalette(softPalette);
    }
    m_low->setPixmap(icons::icon(QStringLiteral("speaker.fill"), kavoriInkSoft(scheme)).pixmap(11, 11));
    m_high->setPixmap(icons::icon(QStringLiteral("speaker.wave.3.fill"), kavoriInkSoft(scheme)).pixmap(11, 11));
    m_percent->setText(percentText());
    // A damaged stored volume shows clamped; the slider's own range keeps it within 5…100 %.
    const double shown = clampedAmbientVolume(m_workspace.data().ambientVolume);
    // Without the block, showing a value would count as a user edit: a stored 0.02 appears at the
    // 5 % end of the slider and would be written back as 0.05.
    const QSignalBlocker block(m_slider);
    // Rounds rather than truncates: on a scale of 100, 0.29 comes out just under 29 and would
    // otherwise show as 28.
    m_slider->setValue(int(std::lround(shown * sliderScale)));
    m_rows->update();
}

void AmbientPopover::choose(int kindIndex)
{
    const AmbientSoundKind kind = ambientKind::allCases()[size_t(kindIndex)];
    m_workspace.editData([&](WorkspaceSnapshot& d) { d.ambientSound = ambientKind::rawValue(kind); });
    m_workspace.persist();
    // Called even when the kind is unchanged, which lets the engine revive a stream that has died.
    // The stored volume goes in as it is, since the engine clamps it.
    m_engine.set(kind, m_workspace.data().ambientVolume);
}

void AmbientPopover::setVolumeFromSlider(double volume)
{
    // With the kind off, the engine only remembers the new volume and stays silent, so moving the
    // slider never starts a sound.
    const AmbientSoundKind kind = ambientKind::resolve(m_workspace.data().ambientSound);
    m_workspace.editData([&](WorkspaceSnapshot& d) { d.ambientVolume = volume; });
    m_engine.set(kind, volume);
}

void AmbientPopover::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    p.setPen(kavoriOutline(scheme));
    // The half-pixel inset centres the one-pixel line on the outermost pixels, keeping it inside
    // the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The hairline child only reserves a place in the layout; its colour is painted here, behind
    // it, at the position the layout gave it.
    const QWidget* hairline = findChild<QWidget*>(QStringLiteral("hairline"));
    if (hairline)
        p.fillRect(hairline->geometry(), kavoriOutline(scheme));
}

void AmbientPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Runs however the popup is dismissed, so a volume changed without a slider release is still
    // saved.
    m_workspace.persist();
}

} // namespace kavori

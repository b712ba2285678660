/*
 * Keeps a pane's widgets in step with the shared state without rebuilding them. A change signal
 * reaches scheduleRefresh(), which folds a burst of changes into one bringUpToDate() on a later
 * event loop turn, or, for a pane held out of sight, sets the widgets at once. The setters compare
 * before they write and raise m_changed, from which showsChange() derives m_stale. Colours take a
 * second path: whenRestyled() registers closures that restyle() runs again, while painted parts
 * look their colours up as they paint.
 */
#include "SettingsPane.h"

#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriPanel.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/TokenLabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A plain rectangle of one colour, drawn at paint time.
class Rule final : public QWidget {
public:
    // The colour comes as a function and is asked for at each paint, so a repaint is enough to
    // follow a new scheme.
    Rule(std::function<QColor()> color, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color()); }

private:
    std::function<QColor()> m_color;
};

} // namespace

// The outer layout stays empty here: build() belongs to the subclass and cannot be reached from
// this constructor, so the widgets wait for the first bringUpToDate().
SettingsPane::SettingsPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_accent(accent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(26, 26, 26, 26);
    outer->setSpacing(0);
    connect(&state, &SettingsState::changed, this, &SettingsPane::scheduleRefresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &SettingsPane::restyle);
}

void SettingsPane::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(scheme()));
}

ColorScheme SettingsPane::scheme() const
{
    return Appearance::shared().scheme();
}

SettingsPane::Tone SettingsPane::ink()
{
    return [](ColorScheme s) { return kavoriInk(s); };
}

SettingsPane::Tone SettingsPane::inkSoft()
{
    return [](ColorScheme s) { return kavoriInkSoft(s); };
}

// The accent is copied into the closure, so a later setAccent() on the pane does not alter it.
SettingsPane::Tone SettingsPane::fixedAccent(KavoriAccent accent)
{
    return [accent](ColorScheme s) { return accent::color(accent, s); };
}

SettingsPane::Tone SettingsPane::paneAccent() const
{
    // Asked only by the pane's own parts, which go with it.
    return [this](ColorScheme s) { return accent::color(m_accent, s); };
}

void SettingsPane::setAccent(KavoriAccent accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    restyle();
}

void SettingsPane::restyle()
{
    // An owner turns null when its widget is destroyed. Such entries go first, so that no closure
    // runs for a widget that is gone.
    std::erase_if(m_stylers, [](const Styler& s) { return !s.owner; });
    for (const Styler& s : m_stylers)
        s.style();
    // Painted parts read their colours when they paint.
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->update();
    update();
    // The closures write style sheets directly and not through the setters, so m_changed would
    // miss a change of colour; the pane is marked stale here instead.
    if (m_holding && !isVisible())
        m_stale = true;
}

// Runs the closure once before storing it, so the widget is styled from the start. The entry lasts
// as long as its owner.
void SettingsPane::whenRestyled(QWidget* owner, std::function<void()> style)
{
    style();
    m_stylers.push_back({ owner, std::move(style) });
}

void SettingsPane::bringUpToDate()
{
    // Cleared before the widgets are set, so a change raised during refresh() can queue another
    // pass instead of being taken for one already queued.
    m_refreshPending = false;
    if (!m_built) {
        // Set before build(), so a nested call cannot build a second column.
        m_built = true;
        auto* content = new QWidget(this);
        m_column = new QVBoxLayout(content);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(22);
        build(m_column);
        // Added after build() has filled the column, so spare height gathers below the groups and
        // they stay at the top.
        m_column->addStretch(1);
        layout()->addWidget(content);
    }
    refreshNoting();
    m_stale = false;
}

// m_changed covers exactly one pass: it is lowered here, and a setter that really writes raises
// it.
void SettingsPane::refreshNoting()
{
    m_changed = false;
    refresh();
}

bool SettingsPane::showsChange()
{
    // With no widgets there is nothing to compare, so an unbuilt pane counts as changed.
    if (!m_built)
        return true;
    refreshNoting();
    // The note adds up over passes. A label going from "1" to "2" and back to "1" leaves the pane
    // stale, because both writes differed from the text before them.
    m_stale = m_stale || m_changed;
    return m_stale;
}

void SettingsPane::scheduleRefresh()
{
    // Nothing is lost by ignoring this: the first bringUpToDate() reads the state as it is by
    // then.
    if (!m_built)
        return;
    if (m_holding && !isVisible()) {
        // A workspace change the pane does not show (a task ticked off, a sync pass) leaves it
        // as it is; one it shows is noted.
        showsChange();
        return;
    }
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Three changes in one turn give one refresh: the first queues it, the other two find it
    // pending. With the pane as context, the call is dropped if the pane is destroyed first.
    QTimer::singleShot(0, this, [this] { bringUpToDate(); });
}

void SettingsPane::catchUpIfStale()
{
    if (m_stale || !m_built)
        bringUpToDate();
}

void SettingsPane::setShown(QWidget* widget, bool shown)
{
    // Asks isHidden() and not isVisible(), which is false for every child of a hidden pane. A row
    // meant to be shown in a held pane would otherwise seem to differ on each pass and mark the
    // pane stale.
    if (!widget->isHidden() == shown)
        return;
    widget->setVisible(shown);
    m_changed = true;
}

void SettingsPane::setRefreshing(KavoriButton* refresh, bool loading)
{
    setEnabled(refresh, !loading);
    if (refresh->isBusy() == loading)
        return;
    refresh->setBusy(loading);
    m_changed = true;
}

void SettingsPane::setText(QLabel* label, const QString& value)
{
    if (label->text() == value)
        return;
    label->setText(value);
    m_changed = true;
}

void SettingsPane::setText(QAbstractButton* button, const QString& value)
{
    if (button->text() == value)
        return;
    button->setText(value);
    m_changed = true;
}

void SettingsPane::setFieldText(QLineEdit* field, const QString& value)
{
    // Set only when the state holds other text than the field (never while the field's own typing
    // is what changed the state), so the caret stays where the user put it.
    if (field->text() == value)
        return;
    const int cursor = field->cursorPosition();
    field->setText(value);
    // setText() moves the caret to the end, so it is put back, limited to the new length: a caret
    // at 6 in a text cut to 4 characters lands at 4.
    field->setCursorPosition(std::min<int>(cursor, int(value.size())));
    m_changed = true;
}

void SettingsPane::setEnabled(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() == enabled)
        return;
    widget->setEnabled(enabled);
    m_changed = true;
}

void SettingsPane::setChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    // This emits toggled() but not clicked(), so a handler on clicked() hears the user alone.
    button->setChecked(checked);
    m_changed = true;
}

TokenLabel* SettingsPane::text(const QString& value, qreal size, QFont::Weight weight, Tone color) const
{
    // Made without a parent; the widget whose layout takes the label becomes its owner.
    return new TokenLabel(value, size, weight, std::move(color));
}

TokenLabel* SettingsPane::sectionHeading(const QString& title) const
{
    TokenLabel* label = text(title, 13.5, QFont::DemiBold, ink());
    // The room below is the style sheet's own: margins set on the widget are lost when the
    // window's style is applied over the label, as it is on the Settings modal's first opening.
    label->setStyleSheet(QStringLiteral("QLabel { padding-bottom: 8px; }"));
    // A label with a box of its own would otherwise indent its text by half an x, off the rows'
    // leading edge.
    label->setIndent(0);
    return label;
}

QWidget* SettingsPane::rowDivider() const
{
    return new Rule([] { return withOpacity(kavoriOutline(Appearance::shared().scheme()), 0.6); });
}

QWidget* SettingsPane::settingsRow(
    const QString& title, const QString& subtitle, QWidget* control, QLabel** subtitleLabel) const
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    // A null control is allowed and leaves the trailing side empty.
    if (control)
        box->addWidget(control);
    return settingsRow(title, subtitle, box, subtitleLabel);
}

QWidget* SettingsPane::settingsRow(
    const QString& title, const QString& subtitle, QBoxLayout* control, QLabel** subtitleLabel) const
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(text(title, 13, QFont::Normal, ink()));
    // A caller that asks for the label gets one even when the subtitle is empty, so it can fill
    // the text in later.
    if (!subtitle.isEmpty() || subtitleLabel) {
        QLabel* sub = text(subtitle, 11.5, QFont::Normal, inkSoft());
        sub->setWordWrap(true);
        texts->addWidget(sub);
        if (subtitleLabel)
            *subtitleLabel = sub;
    }
    // The stretch gives the texts the spare width and so keeps the control at the trailing edge.
    layout->addLayout(texts, 1);
    layout->addSpacing(12);
    layout->addLayout(control);
    return row;
}

QWidget* SettingsPane::loadingRow(const QString& line, int vpad) const
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, vpad, 0, vpad);
    layout->setSpacing(8);
    layout->addWidget(new KavoriSpinner(16));
    layout->addWidget(text(line, 12.5, QFont::Normal, inkSoft()), 1);
    return row;
}

KavoriButton* SettingsPane::reportHeader(
    QBoxLayout* column, const QString& title, const QString& refresh, QCoro::Task<> (SettingsState::*load)())
{
    auto* header = new QHBoxLayout;
    header->addWidget(text(title, 13.5, QFont::DemiBold, ink()));
    header->addStretch(1);
    auto* button = KavoriButton::secondary(refresh, true);
    button->setSymbol(QStringLiteral("arrow.clockwise"), 11);
    connect(button, &QAbstractButton::clicked, this, [this, load] {
        QPointer<SettingsState> target(&state());
        // The pointer and the method are passed as parameters because a coroutine keeps those in
        // its own frame. Captures would live in this temporary lambda, which is gone once the
        // statement ends, while the load may still be suspended. The frame holds nothing of the
        // pane, so the pane may close meanwhile.
        [](QPointer<SettingsState> t, QCoro::Task<> (SettingsState::*run)()) -> QCoro::Task<> {
            if (t)
                co_await (t.data()->*run)();
        }(target, load);
    });
    header->addWidget(button);
    column->addLayout(header);
    return button;
}

QVBoxLayout* SettingsPane::group(QVBoxLayout* column, int spacing) const
{
    auto* g = new QVBoxLayout;
    g->setSpacing(spacing);
    g->setContentsMargins(0, 0, 0, 0);
    column->addLayout(g);
    return g;
}

QLabel* SettingsPane::capsule(const QString& value, qreal size, Tone textColor, Tone fill, int padH, int padV)
{
    auto* label = new QLabel(value);
    // Plain text keeps any markup in the value from being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(KavoriFont::ui(size, QFont::DemiBold));
    label->setAutoFillBackground(false);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The padding belongs in the style sheet: once the sheet polishes the label it sets the
    // label's margins from its own box, and margins set beforehand are lost.
    QPointer<QLabel> guard(label);
    whenRestyled(label, [this, guard, textColor, fill, padH, padV] {
        if (!guard)
            return;
        const ColorScheme s = scheme();
        // Half the full height as radius makes round ends: a font height of 14 with padV 2 gives
        // 18, so the radius is 9.
        const int height = guard->fontMetrics().height() + 2 * padV;
        guard->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: %2px; color: %3; padding: %4px %5px; }")
                .arg(fill(s).name(QColor::HexArgb))
                .arg(height / 2)
                .arg(textColor(s).name(QColor::HexArgb))
                .arg(padV)
                .arg(padH));
    });
    return label;
}

QLineEdit* SettingsPane::field(qreal fontSize, bool monospaced, int width)
{
    auto* edit = new QLineEdit;
    QFont font
        = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : KavoriFont::ui(fontSize, QFont::Normal);
    // Replaces the system font's own size too. Whole pixels are needed, so 12.5 becomes 13.
    font.setPixelSize(qRound(fontSize));
    if (monospaced)
        font.setWeight(QFont::Medium);
    edit->setFont(font);
    // A width of zero or less leaves the field to its layout.
    if (width > 0)
        edit->setFixedWidth(width);
    QPointer<QLineEdit> guard(edit);
    // Reads m_accent on each run, so the selection colour follows setAccent(), which restyles.
    whenRestyled(edit, [this, guard] {
        if (!guard)
            return;
        const ColorScheme s = scheme();
        guard->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                                            "padding: 6px 10px; color: %3; selection-background-color: %4; }")
                                 .arg(kavoriContainerHigh(s).name(), kavoriOutline(s).name(), kavoriInk(s).name(),
                                     withOpacity(accent::color(m_accent, s), 0.35).name(QColor::HexArgb)));
    });
    return edit;
}

QWidget* SettingsPane::card(QLayout* content, qreal radius, int padding) const
{
    auto* panel = new KavoriPanel(radius);
    // Overrides margins the caller set on the layout. The panel then takes the layout over, so it
    // must not already belong to another widget.
    content->setContentsMargins(padding, padding, padding, padding);
    panel->setLayout(content);
    return panel;
}

} // namespace kavori

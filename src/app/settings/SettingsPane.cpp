#include "SettingsPane.h"

#include "SettingsState.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriPanel.h"
#include "ui/KavoriSpinner.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A plain rectangle of one colour, drawn at paint time.
class Rule final : public QWidget {
public:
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

SettingsPane::SettingsPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_accent(accent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(26, 26, 26, 26);
    outer->setSpacing(0);
    connect(&state, &SettingsState::changed, this, &SettingsPane::scheduleRebuild);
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

void SettingsPane::setAccent(KavoriAccent accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    restyle();
}

void SettingsPane::restyle()
{
    if (m_holding && !isVisible()) {
        m_stale = true;
        return;
    }
    scheduleRebuild();
}

bool SettingsPane::drawnFromChanged() const
{
    const std::optional<QByteArray> now = drawnFrom();
    return !now || !m_builtFrom || *now != *m_builtFrom;
}

void SettingsPane::scheduleRebuild()
{
    if (m_holding && !isVisible()) {
        // A workspace change the pane does not show (a task ticked off, a sync pass) leaves its
        // drawing as it is.
        m_stale = m_stale || drawnFromChanged();
        return;
    }
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] { rebuildNow(); });
}

void SettingsPane::rebuildIfStale()
{
    if (m_stale)
        rebuildNow();
}

void SettingsPane::rebuildNow()
{
    m_rebuildPending = false;
    m_stale = false;
    // Keep the focused field and its cursor across the rebuild.
    QLineEdit* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    bool ownFocus = false;
    for (const QPointer<QLineEdit>& field : std::as_const(m_fields))
        ownFocus = ownFocus || (field && field == focused);
    const int cursor = ownFocus ? focused->cursorPosition() : 0;

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    m_builtFrom = drawnFrom();
    build(column);
    column->addStretch(1);
    if (m_content) {
        // Fields are reparented into the new content by build(); the old rest goes.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    layout()->addWidget(content);
    // Shown now rather than by the layout later: the focused field below must be visible to
    // take the focus back, or the focus would stay wherever Qt moved it meanwhile.
    content->show();
    // A field the new content does not use goes with the old content (and its text with it).
    if (ownFocus && focused && focused->isVisibleTo(this)) {
        focused->setFocus(Qt::OtherFocusReason);
        focused->setCursorPosition(cursor);
    }
}

QLabel* SettingsPane::text(const QString& value, qreal size, QFont::Weight weight, const QColor& color) const
{
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setFont(KavoriFont::ui(size, weight));
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name(QColor::HexArgb)));
    return label;
}

QLabel* SettingsPane::sectionHeading(const QString& title) const
{
    QLabel* label = text(title, 13.5, QFont::DemiBold, kavoriInk(scheme()));
    // The room below is the style sheet's own: margins set on the widget are lost when the
    // window's style is applied over the label, as it is on the Settings modal's first opening.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; padding-bottom: 8px; }").arg(kavoriInk(scheme()).name(QColor::HexArgb)));
    // A label with a box of its own would otherwise indent its text by half an x, off the rows'
    // leading edge.
    label->setIndent(0);
    return label;
}

QWidget* SettingsPane::rowDivider() const
{
    return new Rule([] { return withOpacity(kavoriOutline(Appearance::shared().scheme()), 0.6); });
}

QWidget* SettingsPane::settingsRow(const QString& title, const QString& subtitle, QWidget* control) const
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    if (control)
        box->addWidget(control);
    return settingsRow(title, subtitle, box);
}

QWidget* SettingsPane::settingsRow(const QString& title, const QString& subtitle, QBoxLayout* control) const
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(text(title, 13, QFont::Normal, kavoriInk(scheme())));
    if (!subtitle.isEmpty()) {
        QLabel* sub = text(subtitle, 11.5, QFont::Normal, kavoriInkSoft(scheme()));
        sub->setWordWrap(true);
        texts->addWidget(sub);
    }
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
    layout->addWidget(text(line, 12.5, QFont::Normal, kavoriInkSoft(scheme())), 1);
    return row;
}

QVBoxLayout* SettingsPane::group(QVBoxLayout* column, int spacing) const
{
    auto* g = new QVBoxLayout;
    g->setSpacing(spacing);
    g->setContentsMargins(0, 0, 0, 0);
    column->addLayout(g);
    return g;
}

QLabel* SettingsPane::capsule(
    const QString& value, qreal size, const QColor& textColor, const QColor& fill, int padH, int padV) const
{
    QLabel* label = text(value, size, QFont::DemiBold, textColor);
    label->setAutoFillBackground(false);
    // The padding belongs in the style sheet: once the sheet polishes the label it sets the
    // label's margins from its own box, and margins set beforehand are lost.
    const int height = label->fontMetrics().height() + 2 * padV;
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border-radius: %2px; color: %3; padding: %4px %5px; }")
            .arg(fill.name(QColor::HexArgb))
            .arg(height / 2)
            .arg(textColor.name(QColor::HexArgb))
            .arg(padV)
            .arg(padH));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QLineEdit* SettingsPane::persistentField(const QString& key)
{
    QPointer<QLineEdit>& field = m_fields[key];
    if (!field)
        field = new QLineEdit;
    return field;
}

void SettingsPane::styleField(QLineEdit* field, qreal fontSize, bool monospaced, int width) const
{
    QFont font
        = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : KavoriFont::ui(fontSize, QFont::Normal);
    font.setPixelSize(qRound(fontSize));
    if (monospaced)
        font.setWeight(QFont::Medium);
    field->setFont(font);
    if (width > 0)
        field->setFixedWidth(width);
    const ColorScheme s = scheme();
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                                        "padding: 6px 10px; color: %3; selection-background-color: %4; }")
                             .arg(kavoriContainerHigh(s).name(), kavoriOutline(s).name(), kavoriInk(s).name(),
                                 withOpacity(accent::color(m_accent, s), 0.35).name(QColor::HexArgb)));
}

QWidget* SettingsPane::card(QLayout* content, qreal radius, int padding) const
{
    auto* panel = new KavoriPanel(radius);
    content->setContentsMargins(padding, padding, padding, padding);
    panel->setLayout(content);
    return panel;
}

void SettingsPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        restyle();
}

} // namespace kavori

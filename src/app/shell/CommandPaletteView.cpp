#include "CommandPaletteView.h"

#include "ui/Appearance.h"
#include "ui/Colors.h"
#include "ui/KavoriAccent.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

// The backdrop's darkness once the palette is in.
constexpr qreal backdropAlpha = 0.28;

constexpr qreal panelWidth = 520;
constexpr int resultsMaxHeight = 320;

ColorScheme currentScheme()
{
    return Appearance::shared().scheme();
}

} // namespace

// --- PaletteRow -------------------------------------------------------------------------------

PaletteRow::PaletteRow(Content content, QWidget* parent)
    : QAbstractButton(parent)
    , m_content(std::move(content))
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_content.title);
}

QSize PaletteRow::sizeHint() const
{
    const QFontMetricsF body(KavoriFont::bodyMedium());
    return QSize(int(panelWidth - 32), int(std::ceil(body.height())) + 12);
}

void PaletteRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = currentScheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // Keyboard focus shows like the pointer's hover, so a Tab user sees where Return goes.
    painting::paintRowHighlight(p, r, 8, false, (m_hovered || hasFocus()) ? 1.0 : 0.0, scheme);

    const QRectF inner = r.adjusted(8, 6, -8, -6);
    qreal x = inner.left();
    if (!m_content.symbol.isEmpty()) {
        const QRectF symbol(x, inner.center().y() - 8, 16, 16);
        icons::paint(p, symbol.adjusted(2, 2, -2, -2), m_content.symbol, kavoriInkSoft(scheme));
        x = symbol.right() + 8;
    } else if (m_content.isTask) {
        const QColor accentColor = accent::color(accent::resolve(property("accentName").toString()), scheme);
        const QRectF symbol(x, inner.center().y() - 8, 16, 16);
        if (m_content.completed) {
            icons::paint(p, symbol, QStringLiteral("checkmark.circle.fill"), accentColor);
        } else {
            p.setPen(QPen(accentColor, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(symbol.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        x = symbol.right() + 8;
    } else {
        const QRectF swatch(x + 3, inner.center().y() - 7, 10, 14);
        const QPainterPath shape = painting::roundedRect(swatch, 2);
        p.fillPath(shape, notebookCover(m_content.cover));
        const bool pale = m_content.cover == QLatin1String("cream") || m_content.cover == QLatin1String("white")
            || m_content.cover == QLatin1String("sand");
        if (pale) {
            p.setPen(QPen(kavoriOutline(scheme), 0.75));
            p.drawPath(shape);
        }
        x = swatch.right() + 8;
    }

    p.setFont(KavoriFont::caption());
    const QFontMetricsF captionMetrics(KavoriFont::caption());
    const qreal trailingWidth = captionMetrics.horizontalAdvance(m_content.trailing);
    p.setPen(kavoriInkSoft(scheme));
    p.drawText(QRectF(inner.right() - trailingWidth, inner.top(), trailingWidth, inner.height()),
        Qt::AlignRight | Qt::AlignVCenter, m_content.trailing);

    // Drawn as plain text: a title is never read as markup or a mnemonic.
    p.setFont(KavoriFont::bodyMedium());
    p.setPen(kavoriInk(scheme));
    const QRectF titleRect(x, inner.top(), inner.right() - trailingWidth - 12 - x, inner.height());
    const QString elided
        = QFontMetricsF(KavoriFont::bodyMedium()).elidedText(m_content.title, Qt::ElideRight, titleRect.width());
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, elided);
}

void PaletteRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PaletteRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PaletteRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// --- CommandPaletteView ---------------------------------------------------------------------

CommandPaletteView::CommandPaletteView(Workspace& workspace, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_callbacks(std::move(callbacks))
{
    setAttribute(Qt::WA_StyledBackground, false);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }

    m_panel = new QWidget(this);
    m_panel->setFixedWidth(int(panelWidth));
    m_panel->installEventFilter(this);
    auto* shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setColor(QColor(0, 0, 0, int(0.22 * 255)));
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 12);
    m_panel->setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 16, 16, 16);
    searchRow->setSpacing(10);
    auto* glass = new QLabel(m_panel);
    glass->setObjectName(QStringLiteral("magnifier"));
    glass->setFixedSize(18, 18);
    searchRow->addWidget(glass);
    m_field = new QLineEdit(m_panel);
    m_field->setFrame(false);
    m_field->setPlaceholderText(tr("Search tasks, notebooks or jump to a view…"));
    m_field->setFont(KavoriFont::bodyLarge());
    m_field->setMinimumWidth(int(panelWidth) - 32 - 18 - 20 - 40);
    searchRow->addWidget(m_field, 1);
    m_esc = KavoriButton::quiet(QStringLiteral("Esc"), 12, m_panel);
    m_esc->setFocusPolicy(Qt::NoFocus);
    connect(m_esc, &QAbstractButton::clicked, this, &CommandPaletteView::dismiss);
    searchRow->addWidget(m_esc);
    column->addLayout(searchRow);

    auto* divider = new QWidget(m_panel);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    // Drawn by the panel under it: an opaque child would be painted apart from the panel while
    // its entrance scales and fades it.
    column->addWidget(divider);

    auto* scroll = new QScrollArea(m_panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFixedWidth(int(panelWidth));
    m_results = new QWidget(scroll);
    m_results->setAutoFillBackground(false);
    m_resultsLayout = new QVBoxLayout(m_results);
    m_resultsLayout->setContentsMargins(16, 16, 16, 16);
    m_resultsLayout->setSpacing(14);
    scroll->setWidget(m_results);
    // The scroll area fills its widget by default; the panel's own surface shows through instead.
    m_results->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    column->addWidget(scroll);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CommandPaletteView::dismiss);

    connect(m_field, &QLineEdit::textChanged, this, &CommandPaletteView::rebuildResults);
    connect(&m_workspace, &Workspace::dataChanged, this, &CommandPaletteView::rebuildResults);
    connect(&m_workspace, &Workspace::midSessionChanged, this, &CommandPaletteView::rebuildResults);
    connect(&Appearance::shared(), &Appearance::changed, this, &CommandPaletteView::applyColors);
    applyColors();
    rebuildResults();
}

QString CommandPaletteView::query() const
{
    return m_field->text();
}

QList<PaletteRow*> CommandPaletteView::rows() const
{
    QList<PaletteRow*> out;
    for (int i = 0; i < m_resultsLayout->count(); ++i) {
        if (auto* row = qobject_cast<PaletteRow*>(m_resultsLayout->itemAt(i)->widget()))
            out << row;
    }
    return out;
}

QStringList CommandPaletteView::headings() const
{
    QStringList out;
    for (int i = 0; i < m_resultsLayout->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(m_resultsLayout->itemAt(i)->widget()))
            out << label->text();
    }
    return out;
}

void CommandPaletteView::rebuildResults()
{
    // Later: a row may be rebuilt away while its own click is still being handled.
    while (QLayoutItem* item = m_resultsLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const ColorScheme scheme = currentScheme();
    const QString accentName = m_workspace.data().accentName;
    const PaletteMatches matches = palette::match(m_field->text(), m_workspace);

    auto heading = [&](const QString& text) {
        auto* label = new QLabel(text, m_results);
        label->setTextFormat(Qt::PlainText);
        label->setFont(KavoriFont::caption());
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
        label->setPalette(pal);
        m_resultsLayout->addWidget(label);
        label->show();
    };
    QWidget* previous = m_field;
    auto addRow = [&](PaletteRow* row, std::function<void()> action) {
        row->setProperty("accentName", accentName);
        connect(row, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
            action();
            dismiss();
        });
        m_resultsLayout->addWidget(row);
        row->show(); // at once, so Tab reaches a row typed into view a moment ago
        setTabOrder(previous, row);
        previous = row;
    };

    // The one command: a keyboard user's way to end a round from anywhere.
    const QString endRound = tr("End round");
    const QString query = m_field->text().trimmed();
    if (m_workspace.midSession() && m_callbacks.onEndRound
        && (query.isEmpty() || endRound.contains(query, Qt::CaseInsensitive))) {
        heading(tr("Timer"));
        addRow(new PaletteRow({ false, false, {}, endRound, {}, QStringLiteral("stop.fill") }, m_results),
            [this] { m_callbacks.onEndRound(); });
    }
    if (!matches.tasks.empty()) {
        heading(tr("Tasks"));
        for (std::size_t i = 0; i < std::min(palette::shownTasks, matches.tasks.size()); ++i) {
            const FocusTask& task = matches.tasks[i];
            auto* row = new PaletteRow({ true, task.completed, {}, task.title, tr("Focus") }, m_results);
            addRow(row, [this, id = task.id] {
                if (m_callbacks.onStartTask)
                    m_callbacks.onStartTask(id);
            });
        }
    }
    if (!matches.notebooks.empty()) {
        heading(tr("Notebooks"));
        for (std::size_t i = 0; i < std::min(palette::shownNotebooks, matches.notebooks.size()); ++i) {
            const Notebook& notebook = matches.notebooks[i];
            const qint64 count = qint64(notebook.pages.size());
            const QString pages = tr("%n pages", nullptr, int(count));
            auto* row = new PaletteRow({ false, false, notebook.cover, notebook.title, pages }, m_results);
            addRow(row, [this, id = notebook.id] {
                if (m_callbacks.onOpenNotebook)
                    m_callbacks.onOpenNotebook(id);
                else if (m_callbacks.onSelectTab)
                    m_callbacks.onSelectTab(Destination::notes);
            });
        }
    }
    m_resultsLayout->addStretch(1);
    m_results->adjustSize();
    auto* scroll = qobject_cast<QScrollArea*>(m_results->parentWidget()->parentWidget());
    if (scroll)
        scroll->setFixedHeight(std::min(resultsMaxHeight, m_results->sizeHint().height()));
    m_panel->adjustSize();
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

void CommandPaletteView::applyColors()
{
    const ColorScheme scheme = currentScheme();
    auto* glass = m_panel->findChild<QLabel*>(QStringLiteral("magnifier"));
    glass->setPixmap(icons::icon(QStringLiteral("magnifyingglass"), kavoriInkSoft(scheme))
                         .pixmap(QSize(18, 18), devicePixelRatioF()));
    QPalette fieldPalette = m_field->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Text, kavoriInk(scheme));
    fieldPalette.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    m_field->setPalette(fieldPalette);
    auto* divider = m_panel->findChild<QWidget*>(QStringLiteral("divider"));
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, kavoriOutline(scheme));
    divider->setPalette(dividerPalette);
    // A slim overlay-like bar in the ink colour, inside the panel's rounded corners.
    const QColor handle = withOpacity(kavoriInk(scheme), 0.25);
    m_results->parentWidget()->parentWidget()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 6px 3px 12px 0; }"
        "QScrollBar::handle:vertical { background: rgba(%1, %2, %3, %4); border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                                                                 .arg(handle.red())
                                                                 .arg(handle.green())
                                                                 .arg(handle.blue())
                                                                 .arg(handle.alpha()));
    rebuildResults();
    update();
}

void CommandPaletteView::dismiss()
{
    if (m_callbacks.onDismiss)
        m_callbacks.onDismiss();
}

void CommandPaletteView::setBackdropOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_backdropOpacity)
        return;
    // The last steps of a spring change no pixel of the dim: no repaint of the whole window for them.
    const bool same = qRound(backdropAlpha * 255 * opacity) == qRound(backdropAlpha * 255 * m_backdropOpacity);
    m_backdropOpacity = opacity;
    if (!same)
        update();
}

void CommandPaletteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(backdropAlpha * m_backdropOpacity)));
}

void CommandPaletteView::mousePressEvent(QMouseEvent* event)
{
    // A click that reaches the backdrop itself landed outside the panel.
    event->accept();
    dismiss();
}

bool CommandPaletteView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    } else if (watched == m_panel && event->type() == QEvent::Paint) {
        QPainter p(m_panel);
        p.setRenderHint(QPainter::Antialiasing);
        painting::paintPanel(p, QRectF(m_panel->rect()), 18, currentScheme());
        if (const auto* divider = m_panel->findChild<QWidget*>(QStringLiteral("divider")))
            p.fillRect(divider->geometry(), divider->palette().color(QPalette::Window));
    } else if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
        return true; // clicks on the panel's own surface do not reach the backdrop
    }
    return QWidget::eventFilter(watched, event);
}

void CommandPaletteView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    m_field->setFocus(Qt::OtherFocusReason);
}

} // namespace kavori

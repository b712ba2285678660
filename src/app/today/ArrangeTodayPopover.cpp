#include "ArrangeTodayPopover.h"

#include "TodayLabel.h"
#include "TodayPieces.h"
#include "ui/AnimatedValue.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/Painting.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavori {

namespace {

QString objectNameFor(TodayCardKind card, ArrangeTodayPopover::Action action)
{
    static const char* const names[] = { "moveUp", "moveDown", "hide", "add" };
    return QStringLiteral("%1:%2").arg(QLatin1String(names[int(action)]), todaycard::rawValue(card));
}

// A row of the "Add cards" section: bare at rest, the row wash easing in while the pointer is
// over it and out when it leaves (at once under reduce motion).
class HoverRow final : public QWidget {
public:
    explicit HoverRow(QWidget* parent)
        : QWidget(parent)
        , m_hover(new AnimatedValue(0, this))
    {
        setAttribute(Qt::WA_Hover);
        connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
            const bool hovered = event->type() == QEvent::HoverEnter;
            m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (m_hover->value() <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        painting::paintRowHighlight(p, QRectF(rect()), 8, false, m_hover->value(), Appearance::shared().scheme());
    }

private:
    AnimatedValue* m_hover;
};

} // namespace

ArrangeTodayPopover::ArrangeTodayPopover(Workspace& workspace, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("arrangeTodayPopover"));
    todaypieces::ensureResources();
    setFixedWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    auto* titleBlock = new QWidget(this);
    auto* titleLayout = new QVBoxLayout(titleBlock);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(2);
    titleLayout->addWidget(new TodayLabel(tr("Arrange Today"), KavoriFont::titleMedium(), kavoriInk, titleBlock));
    auto* caption = new TodayLabel(
        tr("Reorder, hide, or add cards in your Today rail."), KavoriFont::caption(), kavoriInkSoft, titleBlock);
    caption->setWordWrap(true);
    titleLayout->addWidget(caption);
    layout->addWidget(titleBlock);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(360);
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget;
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(14);
    scroll->setWidget(m_list);
    m_list->setAutoFillBackground(false);
    layout->addWidget(scroll);

    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (isVisible())
            rebuild();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    rebuild();
}

void ArrangeTodayPopover::rebuild()
{
    using namespace todaypieces;
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        // The button that was just pressed is in here: the old rows go once its click returns.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const std::vector<TodayCardKind> visible = m_workspace.orderedTodayCards();
    const std::vector<TodayCardKind> hidden = m_workspace.availableHiddenTodayCards();
    const KavoriAccent accentCase = accent::resolve(m_workspace.data().accentName);
    auto accentColor = [accentCase](ColorScheme s) { return accent::color(accentCase, s); };

    auto sectionBlock = [this](const QString& heading) {
        auto* block = new QWidget(m_list);
        auto* layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* label = new TodayLabel(heading, KavoriFont::ui(11, QFont::DemiBold), kavoriInkSoft, block);
        label->setContentsMargins(4, 0, 4, 0);
        auto* headingRow = new QWidget(block);
        auto* headingLayout = new QHBoxLayout(headingRow);
        headingLayout->setContentsMargins(4, 0, 4, 0);
        headingLayout->addWidget(label);
        layout->addWidget(headingRow);
        m_listLayout->addWidget(block);
        block->show();
        return layout;
    };
    auto rowWidget = [](QWidget* parent, bool filled) {
        QWidget* row = filled ? well(
                           8, [](ColorScheme s) { return withOpacity(kavoriContainerHigh(s), 0.6); }, nullptr, parent)
                              : static_cast<QWidget*>(new HoverRow(parent));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 5, 8, 5);
        layout->setSpacing(8);
        return std::pair { row, layout };
    };

    QVBoxLayout* showing = sectionBlock(tr("Showing"));
    const qint64 count = qint64(visible.size());
    for (qint64 i = 0; i < count; ++i) {
        const TodayCardKind card = visible[size_t(i)];
        auto [row, layout] = rowWidget(m_list, true);
        row->setObjectName(QStringLiteral("showing:") + todaycard::rawValue(card));
        QWidget* icon = symbol(todaycard::icon(card), 13, accentColor, row);
        auto* box = new QWidget(row);
        box->setFixedWidth(18);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(icon, 0, Qt::AlignCenter);
        layout->addWidget(box);
        layout->addWidget(new TodayLabel(todaycard::title(card), KavoriFont::ui(13, QFont::Medium), kavoriInk, row), 1);
        struct RowButton {
            Action action;
            const char* symbol;
            QString help;
            bool enabled;
            qint64 offset;
        };
        for (const RowButton& button : { RowButton { Action::moveUp, "arrow.up", tr("Move up"), i > 0, -1 },
                 RowButton { Action::moveDown, "arrow.down", tr("Move down"), i < count - 1, 1 },
                 RowButton { Action::hide, "eye.slash", tr("Hide card"), count >= 2, 0 } }) {
            KavoriButton* b = KavoriButton::icon(QString::fromLatin1(button.symbol), 24, 10.5, row);
            b->setObjectName(objectNameFor(card, button.action));
            b->setToolTip(button.help);
            b->setAccessibleName(button.help + QStringLiteral(" ") + todaycard::title(card));
            b->setEnabled(button.enabled);
            const Action action = button.action;
            const qint64 offset = button.offset;
            connect(b, &QAbstractButton::clicked, this, [this, card, action, offset] {
                if (action == Action::hide)
                    m_workspace.hideTodayCard(card);
                else
                    m_workspace.moveTodayCard(card, offset);
            });
            layout->addWidget(b);
        }
        showing->addWidget(row);
        row->show();
    }

    if (!hidden.empty()) {
        QWidget* divider = well(0, kavoriOutline, nullptr, m_list);
        divider->setObjectName(QStringLiteral("addDivider"));
        divider->setFixedHeight(1);
        m_listLayout->addWidget(divider);
        divider->show();
        QVBoxLayout* adding = sectionBlock(tr("Add cards"));
        for (const TodayCardKind card : hidden) {
            auto [row, layout] = rowWidget(m_list, false);
            row->setObjectName(QStringLiteral("hidden:") + todaycard::rawValue(card));
            auto* box = new QWidget(row);
            box->setFixedWidth(18);
            auto* boxLayout = new QHBoxLayout(box);
            boxLayout->setContentsMargins(0, 0, 0, 0);
            boxLayout->addWidget(symbol(todaycard::icon(card), 13, kavoriInkSoft, row), 0, Qt::AlignCenter);
            layout->addWidget(box);
            layout->addWidget(
                new TodayLabel(todaycard::title(card), KavoriFont::ui(13, QFont::Normal), kavoriInk, row), 1);
            KavoriButton* add = KavoriButton::icon(QStringLiteral("plus"), 24, 11, row);
            add->setObjectName(objectNameFor(card, Action::add));
            add->setToolTip(tr("Add %1").arg(todaycard::title(card)));
            add->setAccessibleName(add->toolTip());
            connect(add, &QAbstractButton::clicked, this, [this, card] { m_workspace.addTodayCard(card); });
            layout->addWidget(add);
            adding->addWidget(row);
            row->show();
        }
    }
    m_listLayout->addStretch();
    m_list->adjustSize();
    adjustSize();
}

KavoriButton* ArrangeTodayPopover::button(TodayCardKind card, Action action) const
{
    for (KavoriButton* b : m_list->findChildren<KavoriButton*>(objectNameFor(card, action))) {
        if (b->isVisibleTo(m_list))
            return b;
    }
    return nullptr;
}

QStringList ArrangeTodayPopover::showingTitles() const
{
    QStringList out;
    for (QWidget* w : m_list->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QStringLiteral("showing:")) && w->isVisibleTo(m_list))
            out << todaycard::title(*todaycard::fromRawValue(w->objectName().mid(8)));
    }
    return out;
}

QStringList ArrangeTodayPopover::addTitles() const
{
    QStringList out;
    for (QWidget* w : m_list->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QStringLiteral("hidden:")) && w->isVisibleTo(m_list))
            out << todaycard::title(*todaycard::fromRawValue(w->objectName().mid(7)));
    }
    return out;
}

bool ArrangeTodayPopover::showsAddSection() const
{
    for (QWidget* w : m_list->findChildren<QWidget*>(QStringLiteral("addDivider"))) {
        if (w->isVisibleTo(m_list))
            return true;
    }
    return false;
}

void ArrangeTodayPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painting::paintPanel(p, QRectF(rect()), 12, Appearance::shared().scheme());
}

void ArrangeTodayPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    Q_EMIT hidden();
}

} // namespace kavori

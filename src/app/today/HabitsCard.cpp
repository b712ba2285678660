#include "HabitsCard.h"

#include "TodayLabel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The habit's title as a flat button that takes the whole rest of the row.
class TitleButton final : public QAbstractButton {
public:
    explicit TitleButton(QWidget* parent)
        : QAbstractButton(parent)
        , m_label(new TodayLabel(QString(), KavoriFont::ui(13.5, QFont::Normal), kavoriInk, this))
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(m_label, 1);
    }
    void setHabit(const QString& title, bool done)
    {
        setText(title);
        setAccessibleName(title);
        m_label->setText(title);
        m_label->setColor(done ? kavoriInkSoft : kavoriInk);
        m_label->setStrikeOut(done);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // The label lets the pointer through to the button, so the button shows what the label
    // would: a title cut with an ellipsis, whole.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && m_label->isCut()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_label->text(), this, rect());
            return true;
        }
        return QAbstractButton::event(event);
    }
    void paintEvent(QPaintEvent*) override { }

private:
    TodayLabel* m_label;
};

} // namespace

HabitsCard::HabitsCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Habits"), parent)
{
    setObjectName(QStringLiteral("card:habits"));
    QWidget* body = addBody();
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    m_empty = new TodayLabel(tr("Add daily habits in Tasks → Habits to check them off here."),
        KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
    m_empty->setWordWrap(true);
    m_column->addWidget(m_empty);
    refresh();
}

void HabitsCard::refresh()
{
    const std::vector<Habit>& habits = workspace().data().habits;
    const QString todayKey = workspace().todayKey();
    Shown now { lookNow() };
    for (size_t i = 0; i < habits.size() && i < 4; ++i)
        now.rows.push_back({ habits[i].id, habits[i].title, habits[i].isDone(todayKey) });
    if (showsAlready(m_shown, std::move(now)))
        return;
    const std::vector<Row>& rows = m_shown->rows;
    m_empty->setVisible(rows.empty());
    // Rows are kept and set in place; only a changed count adds or removes rows, at the end.
    while (m_rows.size() > rows.size()) {
        QWidget* gone = m_rows.back().row;
        m_column->removeWidget(gone);
        // Later: its own button may be the one whose click led here.
        gone->hide();
        gone->deleteLater();
        m_rows.pop_back();
    }
    while (m_rows.size() < rows.size()) {
        const size_t index = m_rows.size();
        QWidget* body = m_empty->parentWidget();
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("habitRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        auto* check = new KavoriCheckCircle(rows[index].done, accentToken()(m_shown->look.scheme), row);
        auto* title = new TitleButton(row);
        // A row ticks the habit it shows at the moment of the click.
        for (QAbstractButton* b : { static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(title) })
            connect(b, &QAbstractButton::clicked, this, [this, index] {
                if (m_shown && index < m_shown->rows.size())
                    workspace().toggleHabitToday(m_shown->rows[index].id);
            });
        line->addWidget(check);
        line->addWidget(title, 1);
        m_column->addWidget(row);
        row->show();
        m_rows.push_back({ row, check, title });
    }
    const QColor accentColor = accentToken()(m_shown->look.scheme);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& habit = rows[i];
        RowWidgets& w = m_rows[i];
        w.check->setDone(habit.done);
        w.check->setAccent(accentColor);
        w.check->setAccessibleName(habit.title);
        static_cast<TitleButton*>(w.title)->setHabit(habit.title, habit.done);
    }
}

} // namespace kavori

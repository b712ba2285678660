#include "HabitsCard.h"

#include "TodayLabel.h"
#include "ui/Appearance.h"
#include "ui/KavoriCheckCircle.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The habit's title as a flat button that takes the whole rest of the row.
class TitleButton final : public QAbstractButton {
public:
    TitleButton(const QString& title, bool done, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label
            = new TodayLabel(title, KavoriFont::ui(13.5, QFont::Normal), done ? kavoriInkSoft : kavoriInk, this);
        label->setStrikeOut(done);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label, 1);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

HabitsCard::HabitsCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Habits"), parent)
{
    setObjectName(QStringLiteral("card:habits"));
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
    QWidget* body = freshBody();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (m_shown->rows.empty()) {
        auto* empty = new TodayLabel(tr("Add daily habits in Tasks → Habits to check them off here."),
            KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
        empty->setWordWrap(true);
        column->addWidget(empty);
        return;
    }
    const QColor accentColor = accentToken()(m_shown->look.scheme);
    for (const Row& habit : m_shown->rows) {
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("habitRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        auto* check = new KavoriCheckCircle(habit.done, accentColor, row);
        check->setAccessibleName(habit.title);
        auto* title = new TitleButton(habit.title, habit.done, row);
        title->setAccessibleName(habit.title);
        const QUuid id = habit.id;
        for (QAbstractButton* b : { static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(title) })
            connect(b, &QAbstractButton::clicked, this, [this, id] { workspace().toggleHabitToday(id); });
        line->addWidget(check);
        line->addWidget(title, 1);
        column->addWidget(row);
    }
}

} // namespace kavori

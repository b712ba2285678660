/*
 * Builds one page that stacks the app's controls in sections: buttons, pills, a card of task rows
 * beside a dial, icon buttons and a conflict banner, filled with made-up data. makeGallery
 * assembles it; the small widgets above it paint the page background, the task rows and a clock
 * reading directly. The colour scheme comes from the shared Appearance, which must be set before
 * the call. Those painted widgets read it again at each paint, but label ink and the accents given
 * to rows and check circles are worked out once while building, so showing another scheme takes a
 * new page.
 */
#include "Gallery.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriDialTicks.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/KavoriMark.h"
#include "app/ui/PillSegments.h"
#include "app/ui/SyncConflictBanner.h"
#include "app/ui/TaskRowPainter.h"
#include "core/workspace/FocusTask.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori::gallery {
namespace {

// A task row as the lists paint it, in a fixed state.
class PaintedTaskRow : public QWidget {
public:
    PaintedTaskRow(const FocusTask& task, QColor accent, TaskRowPainter::State state, QWidget* parent)
        : QWidget(parent)
        , m_content { task.title, task.project, task.estimatedMinutes, task.completed }
        , m_accent(accent)
        , m_state(state)
    {
        // Fixed holds the row at the height the layout works out for it, so spare room in the card
        // never stretches it, while its width follows the card.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The layout asks this before it uses heightForWidth; without it the rows would get the height
    // measured for 420 in sizeHint, whatever width they really have.
    bool hasHeightForWidth() const override { return true; }
    // Measures the same m_content that paintEvent draws, so the height reserved and the row
    // painted stay in step. Change the content of one and the other must follow.
    int heightForWidth(int width) const override { return TaskRowPainter::height(m_content, width); }
    QSize sizeHint() const override { return { 420, heightForWidth(420) }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TaskRowPainter::paint(p, rect(), m_content, m_accent, m_state, Appearance::shared().scheme());
    }

private:
    TaskRowContent m_content;
    QColor m_accent;
    TaskRowPainter::State m_state;
};

class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    }
};

class Digits : public QWidget {
public:
    explicit Digits(QWidget* parent)
        : QWidget(parent)
    {
        // A bare QWidget with no layout has no size hint, so without a fixed size the centred cell
        // in the dial column could shrink it to nothing.
        setFixedSize(220, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(KavoriFont::ui(52, QFont::ExtraLight));
        p.setPen(kavoriInk(Appearance::shared().scheme()));
        drawFixedDigits(p, rect(), Qt::AlignCenter, QStringLiteral("24:51"));
    }
};

// Plain text keeps Qt from reading a title with angle brackets as markup. The ink goes into a copy
// of the label's own palette, under WindowText, the role QLabel draws its text with.
QLabel* label(const QString& text, const QFont& font, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kavoriInk(Appearance::shared().scheme()));
    l->setPalette(pal);
    return l;
}

} // namespace

// The page comes back without a parent, so the caller owns it. The widgets made here hang below
// it, directly or through the card, and go when it is deleted.
QWidget* makeGallery(const QString& title)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const KavoriAccent accent = KavoriAccent::pomodoro;
    auto* page = new Page;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(label(title, KavoriFont::headlineMedium(), page));

    // Made without a parent, like the other inner layouts; the later addLayout call hands it to
    // the outer one.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(KavoriButton::primary(QStringLiteral("Start focus"), accent, false, std::nullopt, page));
    buttons->addWidget(KavoriButton::primary(QStringLiteral("Keep mine"), accent, true, std::nullopt, page));
    buttons->addWidget(KavoriButton::secondary(QStringLiteral("Keep theirs"), false, page));
    auto* hovered = KavoriButton::secondary(QStringLiteral("R&D notes"), true, page);
    buttons->addWidget(hovered);
    buttons->addWidget(KavoriButton::quiet(QStringLiteral("Skip"), 13, page));
    auto* disabled = KavoriButton::primary(QStringLiteral("Disabled"), KavoriAccent::ocean, false, std::nullopt, page);
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    buttons->addWidget(KavoriButton::icon(QStringLiteral("play.fill"), 26, 11, page));
    buttons->addWidget(KavoriButton::icon(QStringLiteral("xmark"), 26, 11, page));
    buttons->addStretch();
    column->addLayout(buttons);

    auto* pills = new PillSegments(page);
    pills->setOptions(
        { QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("Custom") }, 2);
    pills->setSelectedIndex(1);
    column->addWidget(pills);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* card = new KavoriCard(page);
    card->addWidget(label(QStringLiteral("This week"), KavoriFont::titleMedium(), card));
    card->addWidget(label(QStringLiteral("3 h 20 min focused · 12 tasks done"), KavoriFont::bodyMedium(), card));
    auto* tasks = new QVBoxLayout;
    tasks->setSpacing(0);
    FocusTask open { QUuid::createUuid(), QStringLiteral("Read chapter 4 & summarise the <b>key</b> ideas"),
        QStringLiteral("Biology") };
    open.estimatedMinutes = 40;
    FocusTask done { QUuid::createUuid(), QStringLiteral("Flashcards: organic chemistry"), QStringLiteral("Inbox"),
        true };
    done.estimatedMinutes = 25;
    // No estimate is set here, unlike the two tasks above, and the title is long, so this row
    // shows the default estimate together with a title far wider than 420.
    FocusTask longOne { QUuid::createUuid(),
        QStringLiteral("Write the lab report introduction, methods and the discussion of the titration results "
                       "with all the error analysis the tutor asked for in the last seminar"),
        QStringLiteral("Chemistry") };
    // The first row under the pointer, over its start button; the second selected.
    TaskRowPainter::State underPointer;
    underPointer.hover = 1;
    underPointer.startReveal = 1;
    underPointer.startHover = 1;
    TaskRowPainter::State selected;
    selected.selected = true;
    auto* r1 = new PaintedTaskRow(open, accent::color(accent, scheme), underPointer, card);
    auto* r2 = new PaintedTaskRow(done, accent::color(accent, scheme), selected, card);
    auto* r3 = new PaintedTaskRow(longOne, accent::color(accent, scheme), {}, card);
    // Lets a caller pick this row out of the page with findChild.
    r1->setObjectName(QStringLiteral("openRow"));
    tasks->addWidget(r1);
    tasks->addWidget(new KavoriInsetDivider(41, card));
    tasks->addWidget(r2);
    tasks->addWidget(new KavoriInsetDivider(41, card));
    tasks->addWidget(r3);
    card->contentLayout()->addLayout(tasks);
    card->setMinimumWidth(460);
    // Stretch 1 against the dial column's 0: extra width goes to the card, and the dial column
    // stays at the width it asks for.
    row->addWidget(card, 1);

    auto* dialColumn = new QVBoxLayout;
    auto* dial = new KavoriDialTicks(148, 70, 71.5, 74, page);
    auto* digits = new Digits(page);
    dialColumn->addWidget(dial, 0, Qt::AlignHCenter);
    dialColumn->addWidget(digits, 0, Qt::AlignHCenter);
    auto* marks = new QHBoxLayout;
    for (KavoriAccent a : { KavoriAccent::pomodoro, KavoriAccent::ocean, KavoriAccent::lavender, KavoriAccent::sand })
        marks->addWidget(new KavoriMark(a, 40, page));
    dialColumn->addLayout(marks);
    auto* checks = new QHBoxLayout;
    checks->addWidget(new KavoriCheckCircle(false, accent::color(accent, scheme), page));
    checks->addWidget(new KavoriCheckCircle(true, accent::color(accent, scheme), page));
    // Takes matcha instead of the page's pomodoro, so a ticked circle is seen in two accents.
    checks->addWidget(new KavoriCheckCircle(true, accent::color(KavoriAccent::matcha, scheme), page));
    checks->addStretch();
    dialColumn->addLayout(checks);
    dialColumn->addStretch();
    row->addLayout(dialColumn);
    column->addLayout(row);

    auto* symbols = new QHBoxLayout;
    symbols->setSpacing(6);
    // One button for each icon name, in a single row that does not wrap, with the name as its
    // tooltip. An icon added to the set appears here without a change.
    for (const QString& name : icons::names()) {
        auto* b = KavoriButton::icon(name, 22, 16, page);
        b->setToolTip(name);
        symbols->addWidget(b);
    }
    symbols->addStretch();
    column->addLayout(symbols);

    // A keep-theirs that waits for the page to go, so the spinner state can be seen.
    ConflictActions actions;
    // A lambda's captures live in the lambda object, not in the coroutine. Here page is read
    // before the first suspension and nothing captured is used after it; code added after the
    // co_await must not touch page.
    actions.resolveKeepTheirs = [page](const QUuid&) -> QCoro::Task<> { co_await qCoro(page, &QObject::destroyed); };
    auto* banner = new SyncConflictBanner(actions, accent, page);
    std::vector<TaskConflict> conflicts;
    for (const QString& t : { QStringLiteral("Essay outline"),
             QStringLiteral(
                 "Physics problem set 7 — questions 3 to 12 with the full derivations and the units checked twice"),
             QStringLiteral("Tom & Jerry <i>revision</i>") }) {
        // Each conflict gets a fresh id, since resolve below picks one by id. The titles cover a
        // short one, a very long one, and one with an ampersand and tags.
        TaskConflict c;
        c.id = QUuid::createUuid();
        c.localTitle = t;
        conflicts.push_back(c);
    }
    banner->setConflicts(conflicts);
    // Must follow setConflicts, which gives the banner the ids. Index 2 is the third title, the
    // one with tags, so shortening the list above to two would read past its end.
    banner->resolve(conflicts[2].id, false);
    column->addWidget(banner);
    // Takes up spare height, so the sections stay together at the top of a tall window.
    column->addStretch();
    return page;
}

} // namespace kavori::gallery

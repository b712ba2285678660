#include "TodayHeader.h"

#include "FocusFigures.h"
#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace kavori {

TodayHeader::TodayHeader(Workspace& workspace, AccountSession& session, FocusFigures& figures, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_figures(figures)
{
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_row = row;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* titles = new QWidget(this);
    auto* lines = new QVBoxLayout(titles);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(5);
    m_date = new TodayLabel(QString(), KavoriFont::ui(13, QFont::Medium), kavoriInkSoft, titles);
    m_date->setObjectName(QStringLiteral("dateLine"));
    // Beside the figures pill a narrow window leaves the long date and streak a second line
    // rather than an ellipsis.
    m_date->setWordWrap(true);
    QFont greetingFont = KavoriFont::ui(34, QFont::Bold);
    greetingFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    m_greeting = new TodayLabel(QString(), greetingFont, kavoriInk, titles);
    m_greeting->setObjectName(QStringLiteral("greeting"));
    m_greeting->setWordWrap(true);
    // Both lie on the window's paper. The greeting's large glyphs are drawn as outlines each time,
    // not from the glyph cache: copied from a picture, a frame that draws the whole screen (the
    // sidebar gone or back) does not draw them again.
    m_date->setGround(kavoriPaper);
    m_greeting->setGround(kavoriPaper);
    lines->addWidget(m_date);
    lines->addWidget(m_greeting);
    row->addWidget(titles, 1, Qt::AlignBottom);

    QWidget* pill = todaypieces::well(1000, kavoriSurface, kavoriOutline, this);
    pill->setObjectName(QStringLiteral("figuresPill"));
    auto* pillRow = new QHBoxLayout(pill);
    m_pillRow = pillRow;
    pillRow->setContentsMargins(14, 8, 14, 8);
    pillRow->setSpacing(0);
    m_dot = todaypieces::dot(
        8,
        [this](ColorScheme s) {
            return m_dotAccent ? accent::color(accent::resolve(m_workspace.data().accentName), s) : kavoriOutline(s);
        },
        pill);
    pillRow->addWidget(m_dot);
    pillRow->addSpacing(8);
    m_minutes = new TodayLabel(QString(), KavoriFont::ui(13, QFont::Medium), kavoriInk, pill);
    m_minutes->setFixedDigits(true);
    pillRow->addWidget(m_minutes);
    m_beforeMark = new QSpacerItem(8, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    pillRow->addItem(m_beforeMark);
    m_separator = new TodayLabel(text::joinerMark(), KavoriFont::ui(13, QFont::Medium), kavoriInkSoft, pill);
    pillRow->addWidget(m_separator);
    m_afterMark = new QSpacerItem(8, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    pillRow->addItem(m_afterMark);
    m_done = new TodayLabel(QString(), KavoriFont::ui(12.5, QFont::Normal), kavoriInkSoft, pill);
    m_done->setFixedDigits(true);
    pillRow->addWidget(m_done);

    m_arrange = KavoriButton::secondary(tr("Arrange Today"), true, this);
    m_arrange->setObjectName(QStringLiteral("arrangeButton"));
    m_arrange->setSymbol(QStringLiteral("slider.horizontal.3"), 12);
    auto* trailing = new QWidget(this);
    m_trailing = trailing;
    trailing->setObjectName(QStringLiteral("headerTrailing"));
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->setSpacing(10);
    trailingRow->addWidget(pill, 0, Qt::AlignVCenter);
    trailingRow->addWidget(m_arrange, 0, Qt::AlignVCenter);
    row->addWidget(trailing, 0, Qt::AlignBottom);
}

void TodayHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTrailing();
}

void TodayHeader::placeTrailing()
{
    // Beside the pill and the button, the greeting keeps room for a few words a line; where a
    // long language would leave it a narrow column of one word a line, they take a row of their
    // own under it, at the trailing end, and the greeting the whole width.
    const int greetingRoom = width() - m_row->spacing() - m_trailing->sizeHint().width();
    const bool beside = greetingRoom >= minimumGreetingWidth;
    if (beside == (m_row->direction() == QBoxLayout::LeftToRight))
        return;
    m_row->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_row->setAlignment(m_trailing, beside ? Qt::AlignBottom : Qt::AlignTrailing);
}

void TodayHeader::refresh(qint64 done, qint64 total)
{
    const FocusFigures::Values& figures = m_figures.current();
    const Instant now = m_workspace.clock().now();
    m_date->setText(today::dateKicker(now, figures.streakDays));
    const QString name = today::firstName(m_session.user());
    if (m_greetingStamp != m_figures.stamp() || m_greetingName != name) {
        m_greeting->setText(m_workspace.dynamicGreeting(name, now));
        m_greetingStamp = m_figures.stamp();
        m_greetingName = name;
    }
    const qint64 minutes = figures.todayMinutes;
    m_dotAccent = minutes >= 1;
    m_dot->update();
    m_minutes->setText(tr("%1 min today").arg(text::shownNumber(minutes)));
    // The language may have changed since: a dot beside Arabic digits reads as a zero.
    m_separator->setText(text::joinerMark());
    m_separator->setVisible(total > 0);
    m_done->setVisible(total > 0);
    // Spaced as the language's joiner is: " · " stands apart, "، " follows the word at once.
    const int before = total > 0 && text::joiner().startsWith(u' ') ? 8 : 0;
    const int after = total > 0 ? 8 : 0;
    if (m_beforeMark->sizeHint().width() != before || m_afterMark->sizeHint().width() != after) {
        m_beforeMark->changeSize(before, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_afterMark->changeSize(after, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pillRow->invalidate();
    }
    m_done->setText(tr("%1/%2 done").arg(text::shownNumber(done), text::shownNumber(total)));
    placeTrailing();
}

} // namespace kavori

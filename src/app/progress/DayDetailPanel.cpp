/*
 * Builds a rounded panel with a header above either a list of the day's rounds or a line of text
 * saying why there are none. showDay does all the filling: it reads the workspace afresh at each
 * call and sets the texts, label colours and rows, so a change in the data shows only after
 * another call. The close button merely emits closeRequested; hiding the panel is left to the
 * receiver.
 */
#include "DayDetailPanel.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "SessionListView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

const QFont& badgeFont()
{
    return KavoriFont::cached(11, QFont::DemiBold);
}

// The "Today" capsule in the accent.
class TodayBadge : public QWidget {
public:
    // Keeps a pointer to the panel's accent rather than a copy, so showDay can change the colour
    // by assigning its member and repainting the badge.
    TodayBadge(const KavoriAccent* accent, QWidget* parent)
        : QWidget(parent)
        , m_accent(accent)
    {
        // Sized once, here, from the translated text: 7 of padding at each side and 2 above and
        // below. A text 30.6 wide gives int(30.6) + 14 = 44.
        setFixedSize(int(progressui::textWidth(badgeFont(), text())) + 14, QFontMetrics(badgeFont()).height() + 4);
    }
    static QString text() { return QObject::tr("Today"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor accent = progressui::accentColor(*m_accent);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(painting::capsule(QRectF(rect())), withOpacity(accent, 0.12));
        p.setFont(badgeFont());
        p.setPen(accent);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    const KavoriAccent* m_accent;
};

} // namespace

// Keeps a reference to the workspace, which must therefore outlive the panel.
DayDetailPanel::DayDetailPanel(const Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("dayDetail"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    m_date = progressui::label(KavoriFont::titleMedium(), this);
    m_today = new TodayBadge(&m_accent, this);
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_today, 0, Qt::AlignVCenter);
    dateRow->addStretch();
    m_caption = progressui::label(KavoriFont::caption(), this);
    m_caption->setObjectName(QStringLiteral("dayCaption"));
    titles->addLayout(dateRow);
    titles->addWidget(m_caption);
    // The stretch of 1 gives the titles all the spare width and holds the close button at the far
    // end.
    header->addLayout(titles, 1);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 26, 11, this);
    m_close->setToolTip(tr("Close day details"));
    m_close->setAccessibleName(tr("Close day details"));
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_sessions = new SessionListView(SessionListView::Look::day, this);
    m_empty = progressui::label(KavoriFont::caption(), this);
    m_empty->setObjectName(QStringLiteral("dayEmpty"));
    column->addWidget(m_sessions);
    column->addWidget(m_empty);
    connect(m_close, &QAbstractButton::clicked, this, &DayDetailPanel::closeRequested);
    // Maximum makes the size hint the upper limit, so spare height in the parent's layout does not
    // stretch the panel beyond its content.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

// The minutes come from the caller and are not added up from the rows below, so the caption can
// state time for a day whose list is empty.
void DayDetailPanel::showDay(const QString& dayKey, qint64 minutes, bool isToday, KavoriAccent accent)
{
    const ColorScheme s = progressui::scheme();
    m_dayKey = dayKey;
    m_accent = accent;
    m_date->setText(progress::formattedFullDate(dayKey));
    progressui::setColor(m_date, kavoriInk(s));
    m_today->setVisible(isToday);
    m_caption->setText(progress::dayDetailCaption(minutes, m_workspace.data().weeklyGoalMinutes));
    progressui::setColor(m_caption, kavoriInkSoft(s));
    std::vector<progress::SessionRow> rows;
    for (const FocusRecord& r : progress::recordsForDay(m_workspace.data(), dayKey))
        rows.push_back({ r.id.toString(QUuid::WithoutBraces), progress::sessionLabel(r),
            progress::sessionTime(r.endedAt), progress::sessionMinutes(r) });
    m_sessions->setAccent(accent);
    // Exactly one of the list and the empty text is visible. Both tests must come before the rows
    // are moved into the list at the end, after which rows.empty() would no longer tell.
    m_sessions->setVisible(!rows.empty());
    m_empty->setVisible(rows.empty());
    // Set even while the label is hidden, which is why emptyText() checks visibility before
    // returning it.
    m_empty->setText(progress::dayDetailEmptyText(minutes, progress::syncedDayMinutes(m_workspace.data(), dayKey)));
    progressui::setColor(m_empty, kavoriInkSoft(s));
    m_sessions->setRows(std::move(rows));
    m_today->update();
    update();
}

QString DayDetailPanel::captionText() const
{
    return m_caption->text();
}

QString DayDetailPanel::emptyText() const
{
    // Asks whether the label would show if the panel did, so the answer is right even while the
    // panel itself or a parent of it is hidden.
    return m_empty->isVisibleTo(this) ? m_empty->text() : QString();
}

void DayDetailPanel::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the outline, 1 wide and centred on the path, stays inside the
    // widget.
    const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
    p.fillPath(shape, kavoriPaper(s));
    p.setPen(QPen(kavoriOutline(s), 1));
    p.drawPath(shape);
}

} // namespace kavori

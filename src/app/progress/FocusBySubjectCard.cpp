/*
 * Shows focus time per subject as bars, or an explanation when there are no rows. setSubjects
 * turns the subjects into display rows, stores them with the accent in the card's members and
 * shows either the list or the empty state. The list widget holds pointers to those two members,
 * so it needs no copy, but it has to be told to measure and paint itself again after each change.
 */
#include "FocusBySubjectCard.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

constexpr qreal rowSpacing = 12;

// The text line, a gap of 5 and a bar of 6, the same figures paintEvent uses to place the track;
// change them together, or rows overlap or are cut off.
qreal rowHeight()
{
    return QFontMetricsF(KavoriFont::bodyMedium()).height() + 5 + 6;
}

// Every subject row painted by one widget: the name and "1h 5m · 42%" over a bar.
class SubjectRows : public QWidget {
public:
    // Both pointers must stay valid as long as the widget can be measured or painted; the card
    // passes its own members and changes them in place.
    SubjectRows(const std::vector<progress::SubjectRow>* rows, const KavoriAccent* accent, QWidget* parent)
        : QWidget(parent)
        , m_rows(rows)
        , m_accent(accent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const qreal n = qreal(m_rows->size());
        return QSize(
            240, int(std::ceil(std::max<qreal>(150, n * rowHeight() + std::max<qreal>(0, n - 1) * rowSpacing))));
    }
    QSize minimumSizeHint() const override { return QSize(120, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme s = progressui::scheme();
        const QColor accent = progressui::accentColor(*m_accent);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont& body = KavoriFont::bodyMedium();
        const QFont& caption = KavoriFont::caption();
        const qreal lineH = QFontMetricsF(body).height();
        // Right to left the name stands at the right, the figures at the left and the bar
        // fills from the right.
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        // Everything is laid out left to right and flipped here. In a widget 240 wide, figures at
        // 180 to 240 move to 0 to 60.
        const auto visual = [&](const QRectF& r) {
            return mirrored ? QRectF(width() - r.right(), r.top(), r.width(), r.height()) : r;
        };
        qreal y = 0;
        for (const progress::SubjectRow& row : *m_rows) {
            const qreal dw = fixedDigitsWidth(caption, row.detail);
            p.setFont(caption);
            p.setPen(kavoriInkSoft(s));
            drawFixedDigits(p, visual(QRectF(width() - dw, y, dw, lineH)),
                (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, row.detail);
            // The name gets what the figures leave, less a gap of 12: 240 - 60 - 12 = 168. In a
            // very narrow card it stops at 0 instead of going negative.
            const qreal nameWidth = std::max<qreal>(0, width() - dw - 12);
            p.setFont(body);
            p.setPen(kavoriInk(s));
            p.drawText(visual(QRectF(0, y, nameWidth, lineH)), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(body).elidedText(row.subject, Qt::ElideRight, nameWidth));
            const QRectF track(0, y + lineH + 5, width(), 6);
            p.fillPath(painting::capsule(track), kavoriContainerHigh(s));
            // Only the filled part is flipped, as the track spans the whole width. A fraction of
            // 0.5 at 240 wide fills 0 to 120, or 120 to 240 when mirrored.
            p.fillPath(painting::capsule(visual(QRectF(track.topLeft(), QSizeF(track.width() * row.barFraction, 6)))),
                withOpacity(accent, row.barOpacity));
            y += rowHeight() + rowSpacing;
        }
    }

private:
    const std::vector<progress::SubjectRow>* m_rows;
    const KavoriAccent* m_accent;
};

} // namespace

FocusBySubjectCard::FocusBySubjectCard(QWidget* parent)
    : KavoriCard(parent)
{
    setObjectName(QStringLiteral("subjectsCard"));
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = progressui::label(KavoriFont::caption(), header);
    m_title->setText(tr("Focus by subject"));
    m_window = progressui::label(KavoriFont::caption(), header);
    m_window->setText(tr("Last 30 days"));
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(m_window);
    contentLayout()->addWidget(header);

    // Created while the rows are still empty; setSubjects fills them later and the widget sees
    // them through the pointer.
    m_list = new SubjectRows(&m_rows, &m_accent, this);
    contentLayout()->addWidget(m_list);
    m_empty = progressui::emptyState(tr("No subject breakdown yet."),
        tr("Tag your tasks with a subject or project and complete a focus round to see time by subject."), m_emptyTitle,
        m_emptyText, this);
    contentLayout()->addWidget(m_empty);
}

void FocusBySubjectCard::setSubjects(const std::vector<SubjectMinutes>& subjects, KavoriAccent accent)
{
    const ColorScheme s = progressui::scheme();
    // Assigned before anything else is updated, because the visibility, the list's height and its
    // painting all read m_rows.
    m_rows = progress::subjectRows(subjects);
    m_accent = accent;
    for (QLabel* l : { m_title, m_window, m_emptyText })
        progressui::setColor(l, kavoriInkSoft(s));
    progressui::setColor(m_emptyTitle, kavoriInk(s));
    m_list->setVisible(!m_rows.empty());
    m_empty->setVisible(m_rows.empty());
    // The height follows the number of rows, so the layout must ask for the size hint again. The
    // repaint is separate: a new accent or new figures can leave the size unchanged.
    m_list->updateGeometry();
    m_list->update();
}

} // namespace kavori

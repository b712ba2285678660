#pragma once

#include "Colors.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace kavori {

// What a task row shows of its task.
struct TaskRowContent {
    QString title;
    QString project;
    std::optional<qint64> estimatedMinutes;
    bool completed = false;

    bool operator==(const TaskRowContent&) const = default;
};

// The one look of a task row, shared by the painted lists of Today and Tasks: check circle, title
// in up to two lines (the rest cut with an ellipsis), and a trailing group of subject chip (any
// subject but exactly "Inbox", the empty one included), estimate and a start button while the
// pointer is over an open task. Rects are relative to the row's top left.
class TaskRowPainter {
public:
    static constexpr qreal padH = 10;
    static constexpr qreal checkSide = 19;
    static constexpr qreal startSide = 26;
    // Where titles, and the hairline under a row, start.
    static constexpr qreal textInset = 41;
    // A row with a one-line title.
    static constexpr int singleLineHeight = 44;

    struct Layout {
        QRectF check;
        QRectF title;
        QStringList titleLines;
        qreal lineHeight = 0;
        std::optional<QRectF> chip;
        std::optional<QRectF> estimate;
        std::optional<QRectF> start;
        qreal height = 0;
    };

    // Where the pointer is over a row: its circle, its start button or elsewhere.
    enum class Part { row, check, start };

    // How a painted row is drawn beyond its content. The fractions run 0 … 1 while they animate.
    struct State {
        bool selected = false;
        qreal hover = 0; // the row's wash
        bool focused = false;
        qreal checkHover = 0; // the open ring warming to the accent under the pointer
        // How far the done disc has grown in; unset, as the task is (1 done, 0 open).
        std::optional<qreal> done;
        qreal startReveal = 0; // the start button's fade; an open task only
        qreal startHover = 0; // the pointer over the start button
        bool divider = false;
        // The opaque colour beneath the row, where the list knows it: a plain row then copies its
        // title from pictures drawn onto it (see painting::paintTextOnGround).
        std::optional<QColor> ground;
    };

    static std::optional<QString> chipText(const TaskRowContent& content);
    static std::optional<QString> estimateText(const TaskRowContent& content);
    static QString startToolTip();

    // The row laid out at a width; the start button's place is always kept in the height, so rows
    // do not jump when it appears.
    static Layout layout(const TaskRowContent& content, qreal width, bool withStart);
    // The same, worked out afresh rather than taken from the layouts kept.
    static Layout laidOut(const TaskRowContent& content, qreal width, bool withStart);
    static int height(const TaskRowContent& content, qreal width);

    // The circle and the start button in a row rectangle (both centred vertically).
    static QRectF checkRect(const QRectF& row);
    static QRectF startRect(const QRectF& row);
    // The part of a row under a point: the circle answers within its round shape only (a corner of
    // its square is the row), the start button only on an open task. `row` as for checkRect().
    static Part partAt(const QRectF& row, const QPointF& at, bool completed);

    // The completion circle: a soft ring while open (warming to the accent under the pointer), an
    // accent disc with a checkmark when done; `doneProgress` grows the disc in (1 when still).
    static void paintCheck(QPainter& p, const QRectF& box, bool done, qreal doneProgress, const QColor& accent,
        ColorScheme scheme, qreal hover = 0);
    // The same circle with its ring stroked afresh, where paintCheck copies a ring drawn before.
    static void drawCheck(QPainter& p, const QRectF& box, bool done, qreal doneProgress, const QColor& accent,
        ColorScheme scheme, qreal hover = 0);
    // The subject chip: a capsule with the subject's name, copied from a picture drawn before.
    static void paintChip(QPainter& p, const QRectF& chip, const QString& text, ColorScheme scheme);
    // The same chip filled and its name drawn afresh.
    static void drawChip(QPainter& p, const QRectF& chip, const QString& text, ColorScheme scheme);
    // Title lines, chip and estimate of a laid-out row whose top left is `origin`. With a ground,
    // the opaque colour around the title lines, they are copied from pictures drawn onto it.
    static void paintContent(QPainter& p, const QPointF& origin, const Layout& layout, const TaskRowContent& content,
        ColorScheme scheme, const std::optional<QColor>& ground = std::nullopt);
    // A whole painted row: highlight, focus ring, circle, content, start button and hairline.
    static void paint(QPainter& p, const QRectF& row, const TaskRowContent& content, const QColor& accent,
        const State& state, ColorScheme scheme);
};

} // namespace kavori

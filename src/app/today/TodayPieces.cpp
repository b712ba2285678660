/*
 * Builds small widgets whose look is a stored paint function: on each paint the function gets the
 * widget's rectangle and the current colour scheme, so a colour token is resolved only at that
 * moment. An appearance change therefore needs no more than a repaint. The text field paints
 * itself, so its colours go through its palette, which is rewritten on each appearance change.
 */
#include "TodayPieces.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QLineEdit>
#include <QPainter>

// The symbols only Today draws; Q_INIT_RESOURCE must be used outside any namespace.
static void initTodayResources()
{
    Q_INIT_RESOURCE(kavori_today);
}

namespace kavori::todaypieces {

void ensureResources()
{
    // A function-local static is initialised once, on the first call; the comma expression runs
    // the registration and then yields true for it to hold. Later calls find it set and do
    // nothing.
    static const bool done = (initTodayResources(), true);
    Q_UNUSED(done);
}

namespace {

class Painted final : public QWidget {
public:
    Painted(std::function<void(QPainter&, const QRectF&, ColorScheme)> paint, QWidget* parent)
        : QWidget(parent)
        , m_paint(std::move(paint))
    {
        connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_paint(p, QRectF(rect()), Appearance::shared().scheme());
    }

private:
    std::function<void(QPainter&, const QRectF&, ColorScheme)> m_paint;
};

} // namespace

QWidget* well(qreal radius, ColorToken fill, ColorToken outline, QWidget* parent)
{
    return new Painted(
        [radius, fill, outline](QPainter& p, const QRectF& r, ColorScheme scheme) {
            // The inset of half a unit puts the middle of the 1-wide outline inside the widget, so
            // its outer half is not cut off. The radius stops at half the box height: a radius of
            // 14 in a widget 20 high gives a box of 19 and a radius of 9.5.
            const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
            const QPainterPath path = painting::roundedRect(box, std::min(radius, box.height() / 2));
            p.fillPath(path, fill(scheme));
            // An empty outline token means no outline. The fill has no such test and must be set,
            // since calling an empty std::function throws.
            if (outline) {
                p.setPen(QPen(outline(scheme), 1));
                p.drawPath(path);
            }
        },
        parent);
}

QWidget* symbol(const QString& name, qreal side, ColorToken color, QWidget* parent)
{
    auto* w = new Painted(
        [name, color](QPainter& p, const QRectF& r, ColorScheme scheme) { icons::paint(p, r, name, color(scheme)); },
        parent);
    w->setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
    return w;
}

QLineEdit* bareField(const QString& placeholder, qreal fontSize, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setFont(KavoriFont::ui(fontSize, QFont::Normal));
    field->setStyleSheet(QStringLiteral("background: transparent;"));
    followInk(field);
    return field;
}

void followInk(QWidget* field)
{
    auto apply = [field] {
        const ColorScheme scheme = Appearance::shared().scheme();
        // Starting from the field's own palette keeps the roles not set here.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, kavoriInk(scheme));
        palette.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.75));
        field->setPalette(palette);
    };
    apply();
    // The field is the connection's context, so the connection ends with it and the captured
    // pointer is not used after its deletion.
    QObject::connect(&Appearance::shared(), &Appearance::changed, field, apply);
}

QWidget* dot(qreal diameter, ColorToken fill, QWidget* parent)
{
    auto* w = new Painted(
        [fill](QPainter& p, const QRectF& r, ColorScheme scheme) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill(scheme));
            p.drawEllipse(r);
        },
        parent);
    w->setFixedSize(int(std::ceil(diameter)), int(std::ceil(diameter)));
    return w;
}

} // namespace kavori::todaypieces

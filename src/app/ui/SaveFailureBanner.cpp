#include "SaveFailureBanner.h"

#include "Appearance.h"
#include "Colors.h"
#include "KavoriAccent.h"
#include "KavoriFont.h"
#include "Painting.h"
#include "SaveFailureText.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kavori {

SaveFailureBanner::SaveFailureBanner(Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_label(new QLabel(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    // The reason comes from the system: shown as it is, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(KavoriFont::bodyMedium());
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_label);
    setAccessibleName(tr("Saving failed"));
    connect(&workspace, &Workspace::saveErrorChanged, this, &SaveFailureBanner::refresh);
    // The text colour is taken again at every change of appearance; the strip reads its own when it paints.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        refresh();
        update();
    });
    refresh();
}

QString SaveFailureBanner::text() const
{
    return m_label->text();
}

void SaveFailureBanner::refresh()
{
    const std::optional<QString>& error = m_workspace.saveError();
    if (error)
        m_label->setText(saveFailure::message(*error));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, kavoriInk(Appearance::shared().scheme()));
    m_label->setPalette(palette);
    setVisible(error.has_value());
}

void SaveFailureBanner::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
}

void SaveFailureBanner::paintEvent(QPaintEvent*)
{
    // Colours are read at paint time, so a change of appearance shows at the next paint.
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor warning = accent::color(KavoriAccent::pomodoro, scheme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kavoriSurface(scheme));
    p.fillRect(rect(), withOpacity(warning, scheme == ColorScheme::dark ? 0.22 : 0.14));
    p.fillRect(QRectF(0, 0, 4, height()), warning);
    p.fillRect(QRectF(0, height() - 1, width(), 1), withOpacity(warning, 0.5));
}

} // namespace kavori

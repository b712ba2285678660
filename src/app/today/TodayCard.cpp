/*
 * Builds the frame shared by the rail cards: a fixed-height heading row with an optional trailing
 * figure, and below it one body that the subclass asks for and fills. lookNow() gathers the colour
 * scheme, motion setting and accent name, which a subclass stores next to its own data so that
 * showsAlready() also notices a change of appearance.
 */
#include "TodayCard.h"

#include "TodayLabel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

TodayCard::TodayCard(const TodayCardContext& context, const QString& heading, QWidget* parent)
    : KavoriCard(parent)
    , m_context(context)
{
    m_headingRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_headingRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* title = new TodayLabel(heading, KavoriFont::ui(12, QFont::DemiBold), kavoriInkSoft, m_headingRow);
    // The heading row lies on the card's surface.
    title->setGround(kavoriSurface);
    row->addWidget(title);
    row->addStretch();
    m_trailing = new TodayLabel(QString(), KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, m_headingRow);
    m_trailing->setGround(kavoriSurface);
    m_trailing->setFixedDigits(true);
    m_trailing->hide();
    row->addWidget(m_trailing);
    contentLayout()->addWidget(m_headingRow);
    m_headingRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TodayCard::Look TodayCard::lookNow() const
{
    const Appearance& appearance = Appearance::shared();
    return { appearance.scheme(), appearance.reduceMotion(), workspace().data().accentName };
}

KavoriAccent TodayCard::accentCase() const
{
    return accent::resolve(workspace().data().accentName);
}

std::function<QColor(ColorScheme)> TodayCard::accentToken() const
{
    // Captures the workspace rather than the card, so the function may outlive the card but not
    // the workspace. The accent name is looked up at each call, so a changed accent shows at the
    // next paint.
    Workspace* w = &workspace();
    return [w](ColorScheme s) { return accent::color(accent::resolve(w->data().accentName), s); };
}

void TodayCard::setTrailing(const QString& text)
{
    m_trailing->setText(text);
    m_trailing->setVisible(!text.isEmpty());
}

QWidget* TodayCard::addBody()
{
    // A second call would replace m_body and leave the first body in the layout as well.
    Q_ASSERT(!m_body);
    m_body = new QWidget(this);
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    contentLayout()->addWidget(m_body);
    return m_body;
}

} // namespace kavori

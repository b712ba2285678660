#include "HelpTopicCard.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/TokenLabel.h"

#include <QVBoxLayout>

namespace kavori {

HelpTopicCard::HelpTopicCard(QWidget* parent)
    : KavoriCard(parent)
{
    // As tall as its wrapped text needs, not capped at the one-line size.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    contentLayout()->setSpacing(6);
    m_title = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, this);
    m_summary = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, this);
    m_body = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInk, this);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : { m_title, m_summary, m_body }) {
        label->setWordWrap(true);
        // Full-width labels, so wrapped text gets the height its width needs.
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        contentLayout()->addWidget(label);
    }
}

void HelpTopicCard::setTopic(const HelpTopic& topic)
{
    setObjectName(QStringLiteral("helpTopic:") + topic.id);
    m_title->setText(topic.title);
    m_summary->setText(topic.summary);
    m_summary->setVisible(!topic.summary.isEmpty());
    m_body->setText(topic.body);
    m_body->setVisible(!topic.body.isEmpty());
}

} // namespace kavori

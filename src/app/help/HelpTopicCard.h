#pragma once

#include "HelpTopic.h"
#include "app/ui/KavoriCard.h"

class QLabel;

namespace kavori {

// One topic of the help sheet: its title, summary and body, set in place while the topic is
// listed; an empty summary or body shows no line.
class HelpTopicCard : public KavoriCard {
    Q_OBJECT
public:
    explicit HelpTopicCard(QWidget* parent = nullptr);

    void setTopic(const HelpTopic& topic);

private:
    QLabel* m_title;
    QLabel* m_summary;
    QLabel* m_body;
};

} // namespace kavori

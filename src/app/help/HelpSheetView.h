#pragma once

#include "HelpTopic.h"
#include "HelpTopicCard.h"
#include "app/ui/KeptRows.h"
#include "core/workspace/AppLanguage.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace kavori {

class KavoriButton;

// The help sheet: the topics of the interface language with a search field over them. Built by
// its presenter, which closes it through onClose ("Done" or Escape); it never closes itself.
class HelpSheetView : public QWidget {
    Q_OBJECT
public:
    // folder: where the "Help" files are looked for; the application's resources by default.
    HelpSheetView(
        AppLanguage language, std::function<void()> onClose, QWidget* parent = nullptr, QString folder = QString());

    AppLanguage language() const { return m_language; }
    // Reloads the topics for the new language; the query stays.
    void setLanguage(AppLanguage language);
    const std::vector<HelpTopic>& topics() const { return m_topics; }
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    // The topics listed now.
    std::vector<HelpTopic> filtered() const;

    // Parts, for tests and screenshots.
    QLineEdit* searchField() const { return m_search; }
    KavoriButton* doneButton() const { return m_done; }
    // The card of each listed topic, in order.
    QList<QWidget*> cards() const;

    QSize sizeHint() const override { return { 580, 520 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    // Sets one card per topic in place: a topic keeps its card while it is listed, cards come
    // and go only with topics, and the query shows or hides them.
    void updateCards();
    void applyColors();

    AppLanguage m_language;
    std::function<void()> m_onClose;
    QString m_folder;
    QString m_query;
    std::vector<HelpTopic> m_topics;
    QLineEdit* m_search;
    KavoriButton* m_done;
    class CapsuleBadge* m_languagePill;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    KeptRows<QString, HelpTopicCard> m_cards { nullptr };
};

} // namespace kavori

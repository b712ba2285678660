#pragma once

#include "app/ui/KavoriAccent.h"

#include <QUuid>
#include <QWidget>
#include <vector>

class QGridLayout;

namespace kavori {

class KavoriButton;
class KavoriCard;
class SubjectCard;
struct SubjectCardContent;
class Workspace;

// The Subjects tab: "Subjects & exams" with "Add exam…", then one card per subject in a grid of
// as many 260-point columns as fit, or a card saying where subjects come from.
class SubjectsSection : public QWidget {
    Q_OBJECT
public:
    SubjectsSection(Workspace& workspace, KavoriAccent accent, QWidget* parent = nullptr);

    void refresh();
    // Builds the cards ahead while the tab is not shown, one card per turn of the event loop so
    // input and frames pass in between: choosing the tab then finds them made (a card whose
    // subject changed meanwhile is made again then).
    void buildAhead();
    // Columns for a width: as many 260-point columns with 16-point gaps as fit, at least one.
    static int columnsFor(int width);

    KavoriButton* addExamButton() const { return m_addExam; }
    const std::vector<SubjectCard*>& cards() const { return m_cards; }
    bool showsEmptyCard() const;
    int columns() const { return m_columns; }

Q_SIGNALS:
    void addExamRequested(const QString& subject);
    void focusRequested(const QUuid& taskID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SubjectCard* makeCard(SubjectCardContent content);
    void buildNextAhead();
    void placeCards();
    void orderFocus();

    Workspace& m_workspace;
    KavoriAccent m_accent;
    KavoriButton* m_addExam;
    KavoriCard* m_empty;
    QGridLayout* m_grid;
    std::vector<SubjectCard*> m_cards;
    std::vector<SubjectCardContent> m_ahead;
    int m_columns = 1;
};

} // namespace kavori

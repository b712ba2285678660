#pragma once

#include <QWidget>

class QLabel;

namespace kavori {

class Workspace;

// A strip above the screen that says why the last save failed, shown from a failed save until a
// save succeeds. The work stays in memory meanwhile; the user keeps working.
class SaveFailureBanner : public QWidget {
    Q_OBJECT
public:
    explicit SaveFailureBanner(Workspace& workspace, QWidget* parent = nullptr);

    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    QLabel* m_label;
};

} // namespace kavori

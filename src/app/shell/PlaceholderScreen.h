#pragma once

#include <QWidget>

class QLabel;

namespace kavori {

// The page of a destination whose screen has not been built yet: its title and nothing else, so
// nothing pretends to work.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& title, QWidget* parent = nullptr);

    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QLabel* m_title;
};

} // namespace kavori

#pragma once

#include <QWidget>

#include <functional>

namespace kavori {

class KavoriButton;
class TokenLabel;

// What an open notebook or document shows until its own view is built in: its title on an
// empty page, with a way back to the library.
class NotebookOpenPage : public QWidget {
    Q_OBJECT
public:
    NotebookOpenPage(const QString& title, std::function<void()> onBack, QWidget* parent = nullptr);

    TokenLabel* titleLabel() const { return m_title; }
    KavoriButton* backButton() const { return m_back; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onBack;
    TokenLabel* m_title;
    KavoriButton* m_back;
};

} // namespace kavori

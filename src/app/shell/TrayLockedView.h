#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace kavori {

class KavoriButton;

// The tray panel while the workspace is out of reach: locked (the app lock is closed) or signed
// out. It explains why and offers to open the main window, or to quit.
class TrayLockedView : public QWidget {
    Q_OBJECT
public:
    TrayLockedView(
        bool isLocked, std::function<void()> onOpenApp, std::function<void()> onQuit, QWidget* parent = nullptr);

    bool isLocked() const { return m_isLocked; }
    // Locked, or signed out: the symbol and texts follow in place.
    void setLocked(bool isLocked);
    QString title() const;
    QString explanation() const;
    KavoriButton* openButton() const { return m_open; }
    KavoriButton* quitButton() const { return m_quit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();

    bool m_isLocked;
    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_explanation;
    KavoriButton* m_open;
    KavoriButton* m_quit;
};

} // namespace kavori

#pragma once

#include "app/ui/Colors.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kavori {

class AccountMenuRow;
class AccountSession;
class MotionTransition;
class Workspace;

// The account menu panel: the e-mail and sync dot, then Settings, Language (with its inline
// list), Get help, View all plans and Log out. Each request is a signal; the main window decides.
class AccountMenuPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 216;
    // Its shadow: black, darker in dark mode, blurred over 18 points, 8 points down.
    static constexpr int shadowRadius = 18;
    static constexpr int shadowOffset = 8;
    static QColor shadowColor(ColorScheme scheme);

    AccountMenuPopup(Workspace& workspace, AccountSession& session, QWidget* parent = nullptr);

    bool showsLanguageList() const { return m_showLanguageList; }
    void setShowLanguageList(bool show);
    // The language list fades in and out on the quick spring; the menu shrinks once it has gone.
    MotionTransition* languageListMotion() const { return m_languageMotion; }
    QString headerText() const;
    AccountMenuRow* settingsRow() const { return m_settings; }
    AccountMenuRow* languageRow() const { return m_language; }
    AccountMenuRow* helpRow() const { return m_help; }
    AccountMenuRow* plansRow() const { return m_plans; }
    AccountMenuRow* logOutRow() const { return m_logOut; }
    QList<QAbstractButton*> languageButtons() const;

Q_SIGNALS:
    void settingsRequested();
    void helpRequested();
    void plansRequested();
    void logOutRequested();
    void languageChosen();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    AccountSession& m_session;
    QLabel* m_email;
    QWidget* m_dot;
    AccountMenuRow* m_settings;
    AccountMenuRow* m_language;
    QScrollArea* m_languageList;
    MotionTransition* m_languageMotion;
    QWidget* m_languageBox;
    AccountMenuRow* m_help;
    AccountMenuRow* m_plans;
    AccountMenuRow* m_logOut;
    bool m_showLanguageList = false;
};

} // namespace kavori

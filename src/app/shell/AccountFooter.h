#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "core/account/SyncState.h"

#include <QLocale>
#include <QTime>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;

namespace kavori {

class AccountAvatarView;
class AnimatedValue;
class KavoriButton;
class AccountSession;
class Workspace;
struct CloudUser;

// The sidebar's bottom row: avatar, first name and plan (the sync status as tooltip), which
// opens and closes the account menu, and the signed-in devices button.
class AccountFooter : public QWidget {
    Q_OBJECT
public:
    AccountFooter(Workspace& workspace, AccountSession& session, QWidget* parent = nullptr);

    // The menu's open state, for the chevron and the pill background.
    void setMenuOpen(bool open);
    QAbstractButton* accountButton() const { return m_account; }
    KavoriButton* devicesButton() const { return m_devices; }
    AccountAvatarView* avatar() const { return m_avatar; }
    QString firstNameText() const;
    QString planText() const;

    // The derived texts of the account, as the footer and the menu show them.
    static QString fullName(const std::optional<CloudUser>& user);
    static QString firstName(const std::optional<CloudUser>& user);
    static QString initial(const std::optional<CloudUser>& user);
    static QString email(const std::optional<CloudUser>& user);
    // A time of day as hours and minutes in the locale's own short form, never with seconds
    // (the C locale's short form has them).
    static QString hoursAndMinutes(const QTime& time, const QLocale& locale = QLocale());
    static QString fullSyncTooltip(const SyncState& state, bool streamConnected);
    static QColor syncDotColor(const SyncState& state, ColorScheme scheme, KavoriAccent accent);

Q_SIGNALS:
    void accountClicked();
    void devicesClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    AccountSession& m_session;
    QAbstractButton* m_account;
    AccountAvatarView* m_avatar;
    KavoriButton* m_devices;
    QString m_shownText; // the name and plan the pill was last laid out for
};

} // namespace kavori

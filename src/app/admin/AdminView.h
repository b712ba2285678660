#pragma once

#include "AdminDashboardState.h"
#include "app/ui/KavoriAccent.h"

#include <QWidget>

class QLabel;
class QListView;
class QScrollArea;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class AdminLiveModel;
class KavoriButton;
class KavoriSpinner;
class PillSegments;
class TokenLabel;

// The administrator dashboard: today's figures, the latest users, live activity and the
// service's health, read when it comes on screen and on "Refresh". The main window offers it
// only to administrators; the service refuses everyone else.
class AdminView : public QWidget {
    Q_OBJECT
public:
    AdminView(AccountSession& session, KavoriAccent accent, QWidget* parent = nullptr);
    // With the two reads given, for tests.
    AdminView(AdminReads reads, KavoriAccent accent, QWidget* parent = nullptr);

    AdminDashboardState& state() { return *m_state; }
    // Starts a load as "Refresh" does.
    void refresh();

    // Parts, for tests and screenshots.
    PillSegments* tabs() const { return m_tabs; }
    KavoriButton* refreshButton() const { return m_refresh; }
    // The error banner's text; empty while it is hidden.
    QString bannerText() const;
    // The "Updated …" line; empty while it is hidden.
    QString updatedText() const;
    bool loadingRowShown() const;
    // The widget of the shown section (objectName "section:<tab>"), null while loading.
    QWidget* section() const { return m_section; }
    // Every label text of the shown section, top to bottom.
    QStringList sectionTexts() const;
    AdminLiveModel* liveModel() const { return m_liveModel; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void sync();
    QWidget* buildToday();
    QWidget* buildPeople();
    QWidget* buildLive();
    QWidget* buildRunning();

    AdminDashboardState* m_state;
    KavoriAccent m_accent;
    bool m_loadedOnShow = false;
    QWidget* m_header = nullptr;
    TokenLabel* m_updated = nullptr;
    PillSegments* m_tabs = nullptr;
    KavoriButton* m_refresh = nullptr;
    KavoriSpinner* m_refreshSpinner = nullptr;
    QWidget* m_banner = nullptr;
    TokenLabel* m_bannerText = nullptr;
    QWidget* m_loadingRow = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_section = nullptr;
    AdminLiveModel* m_liveModel = nullptr;
};

} // namespace kavori

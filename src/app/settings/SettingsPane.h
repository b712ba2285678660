#pragma once

#include "ui/Colors.h"
#include "ui/KavoriAccent.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kavori {

class KavoriButton;
class SettingsState;

// One pane of the settings panel. A pane draws itself from the shared state: it rebuilds its
// content after every change of the state or the appearance (one rebuild per event-loop turn,
// so a button is never deleted inside its own click), keeping its text fields across rebuilds
// with their focus and cursor. The row builders every pane uses live here.
class SettingsPane : public QWidget {
    Q_OBJECT
public:
    SettingsPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

    // Builds the content now (the panel calls it once when the pane is shown).
    void rebuildNow();
    // The accent chosen while the pane is open; the pane redraws with it.
    void setAccent(KavoriAccent accent);
    // While held and out of sight, changes only mark the content stale instead of rebuilding it
    // (a pane built ahead costs nothing while it waits); rebuildIfStale() catches up.
    void holdWhileHidden(bool hold) { m_holding = hold; }
    void rebuildIfStale();
    bool isStale() const { return m_stale; }
    // Whether what the pane draws from differs from what its content was built from (always, for
    // a pane that does not say what it draws from).
    bool drawnFromChanged() const;

protected:
    // Fills the pane's column; called for every rebuild.
    virtual void build(QVBoxLayout* column) = 0;
    // Everything build() reads, as bytes to compare: a pane held out of sight is built again only
    // when they change. None: the pane does not say, and every change of the state counts.
    virtual std::optional<QByteArray> drawnFrom() const { return std::nullopt; }

    SettingsState& state() const { return m_state; }
    KavoriAccent accent() const { return m_accent; }
    ColorScheme scheme() const;

    // --- row builders ---
    QLabel* text(const QString& value, qreal size, QFont::Weight weight, const QColor& color) const;
    QLabel* sectionHeading(const QString& title) const;
    QWidget* rowDivider() const;
    QWidget* settingsRow(const QString& title, const QString& subtitle, QWidget* control) const;
    QWidget* settingsRow(const QString& title, const QString& subtitle, QBoxLayout* control) const;
    // A vertical group with no spacing.
    QVBoxLayout* group(QVBoxLayout* column, int spacing = 0) const;
    // A row of a small spinner and a soft line, padded vpad above and below.
    QWidget* loadingRow(const QString& line, int vpad) const;
    // A capsule label (badges).
    QLabel* capsule(
        const QString& value, qreal size, const QColor& textColor, const QColor& fill, int padH, int padV) const;
    // A field kept across rebuilds; created on first use.
    QLineEdit* persistentField(const QString& key);
    void styleField(QLineEdit* field, qreal fontSize, bool monospaced, int width) const;
    // A card: surface fill, outline, corner radius.
    QWidget* card(QLayout* content, qreal radius, int padding) const;

    void scheduleRebuild();
    // A change of the look or the language: every part of the pane is drawn anew.
    void restyle();
    void paintEvent(QPaintEvent* event) override;
    // A new interface language: the pane is rebuilt with its texts.
    void changeEvent(QEvent* event) override;

private:
    SettingsState& m_state;
    KavoriAccent m_accent;
    QPointer<QWidget> m_content;
    QHash<QString, QPointer<QLineEdit>> m_fields;
    std::optional<QByteArray> m_builtFrom;
    bool m_rebuildPending = false;
    bool m_holding = false;
    bool m_stale = false;
};

} // namespace kavori

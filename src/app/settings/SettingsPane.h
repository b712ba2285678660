#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/TokenLabel.h"

#include <QCoroTask>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kavori {

class KavoriButton;
class SettingsState;

// One pane of the settings panel. A pane builds its widgets once, the first time it is brought up
// to date, and from then on sets them in place from the shared state: a label's text, a row shown
// or hidden, a button's state. Nothing is torn down on a change, so a field keeps its focus and
// caret while its own typing changes the pane. Colours follow the appearance where they are
// painted; a new interface language brings a new pane. The row builders every pane uses live here.
class SettingsPane : public QWidget {
    Q_OBJECT
public:
    SettingsPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

    // Builds the widgets on the first call; sets them from the state on every call.
    void bringUpToDate();
    // The accent chosen while the pane is open; the pane's accent-coloured parts take it.
    void setAccent(KavoriAccent accent);
    // While held and out of sight, a change is still set in place at once (it costs little), and
    // the pane notes whether what it shows differs from what was last seen; catchUpIfStale()
    // clears the note.
    void holdWhileHidden(bool hold) { m_holding = hold; }
    void catchUpIfStale();
    bool isStale() const { return m_stale; }
    // Sets a pane held out of sight from the state now; whether it shows anything not yet seen.
    bool showsChange();

protected:
    // Creates the pane's widgets in its column; called once.
    virtual void build(QVBoxLayout* column) = 0;
    // Sets the widgets from the state; called after build() and on every change. Goes through
    // the setters below, which write only what differs and note that the pane changed.
    virtual void refresh() = 0;

    SettingsState& state() const { return m_state; }
    KavoriAccent accent() const { return m_accent; }
    ColorScheme scheme() const;

    // A colour picked from the scheme when painted.
    using Tone = std::function<QColor(ColorScheme)>;
    static Tone ink();
    static Tone inkSoft();
    static Tone fixedAccent(KavoriAccent accent);
    // The pane's own accent, whatever it is when painted.
    Tone paneAccent() const;

    // --- row builders ---
    TokenLabel* text(const QString& value, qreal size, QFont::Weight weight, Tone color) const;
    TokenLabel* sectionHeading(const QString& title) const;
    QWidget* rowDivider() const;
    // A row of a title, an optional subtitle (its label returned through `subtitleLabel`) and a
    // trailing control.
    QWidget* settingsRow(
        const QString& title, const QString& subtitle, QWidget* control, QLabel** subtitleLabel = nullptr) const;
    QWidget* settingsRow(
        const QString& title, const QString& subtitle, QBoxLayout* control, QLabel** subtitleLabel = nullptr) const;
    // A vertical group with no spacing.
    QVBoxLayout* group(QVBoxLayout* column, int spacing = 0) const;
    // A row of a small spinner and a soft line, padded vpad above and below.
    QWidget* loadingRow(const QString& line, int vpad) const;
    // A report's title row with its refresh button (labelled `refresh`), which loads the report
    // again through `load` for as long as the shared state lives.
    KavoriButton* reportHeader(
        QBoxLayout* column, const QString& title, const QString& refresh, QCoro::Task<> (SettingsState::*load)());
    // A capsule label (badges), restyled with the look.
    QLabel* capsule(const QString& value, qreal size, Tone textColor, Tone fill, int padH, int padV);
    // A text field in the panel's look, restyled with the look and the accent.
    QLineEdit* field(qreal fontSize, bool monospaced, int width);
    // A card: surface fill, outline, corner radius.
    QWidget* card(QLayout* content, qreal radius, int padding) const;
    // Runs again whenever the look or the accent changes (and once now).
    void whenRestyled(QWidget* owner, std::function<void()> style);

    // --- setters that write only what differs ---
    void setShown(QWidget* widget, bool shown);
    void setText(QLabel* label, const QString& value);
    void setText(QAbstractButton* button, const QString& value);
    void setFieldText(QLineEdit* field, const QString& value);
    void setEnabled(QWidget* widget, bool enabled);
    void setChecked(QAbstractButton* button, bool checked);
    // A report header's refresh button while its report loads: busy and disabled.
    void setRefreshing(KavoriButton* refresh, bool loading);
    // Notes a change made some other way (a painted widget's value).
    void noteChange() { m_changed = true; }

    void scheduleRefresh();
    // Styles every part again (after a change of the look, the accent, or what a colour follows).
    void restyle();
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshNoting();

    struct Styler {
        QPointer<QWidget> owner;
        std::function<void()> style;
    };

    SettingsState& m_state;
    KavoriAccent m_accent;
    QVBoxLayout* m_column = nullptr;
    std::vector<Styler> m_stylers;
    bool m_built = false;
    bool m_refreshPending = false;
    bool m_holding = false;
    bool m_stale = false;
    bool m_changed = false;
};

} // namespace kavori

#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;

namespace kavori {

class ActiveTaskPill;
class AmbientAudioEngine;
class AmbientPopover;
class FocusDial;
class KavoriButton;
class MotionTransition;
class Workspace;
class ParkingLotPopover;
class PillSegments;
class RoundDoneView;

// The Focus destination: a centred column with the task pill, the dial, presets and the
// suggestion, the timer controls, the sound, parking-lot and desk-display buttons, the key hint
// and the last sync receipt — or, while a finished round waits, the round-done card. Space starts
// or pauses. Everything shown is read from the workspace; every control calls one operation.
class FocusView : public QWidget {
    Q_OBJECT
public:
    FocusView(Workspace& workspace, AmbientAudioEngine& ambient, std::function<void()> onOpenDeskDisplay,
        QWidget* parent = nullptr);

    FocusDial* dial() const { return m_dial; }
    ActiveTaskPill* taskPill() const { return m_pill; }
    PillSegments* presets() const { return m_presets; }
    KavoriButton* primaryButton() const { return m_primary; }
    KavoriButton* endButton() const { return m_end; }
    KavoriButton* resetButton() const { return m_reset; }
    KavoriButton* suggestionButton() const { return m_suggestion; }
    KavoriButton* ambientButton() const { return m_ambientButton; }
    KavoriButton* parkingButton() const { return m_parkingButton; }
    // The length presets come and go with the idle state, fading.
    MotionTransition* presetsMotion() const { return m_presetsMotion; }
    RoundDoneView* roundDone() const { return m_roundDone; }
    MotionTransition* roundDoneMotion() const { return m_roundDoneMotion; }
    AmbientPopover* ambientPopover() const { return m_ambientPopover; }
    ParkingLotPopover* parkingLotPopover() const { return m_parkingPopover; }
    QLabel* receiptLabel() const { return m_receipt; }
    QLabel* keyHintLabel() const { return m_hint; }
    bool showsRoundDone() const;

    void toggleAmbientPopover();
    void toggleParkingLot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void takeSuggestion();
    void showPopover(QWidget* popover, QWidget* anchor);
    void placePopover(QWidget* popover, QWidget* anchor);

    Workspace& m_workspace;
    AmbientAudioEngine& m_ambient;
    std::function<void()> m_onOpenDeskDisplay;

    QScrollArea* m_scroll;
    QWidget* m_timerColumn;
    ActiveTaskPill* m_pill;
    FocusDial* m_dial;
    QWidget* m_presetsGroup;
    MotionTransition* m_presetsMotion;
    PillSegments* m_presets;
    KavoriButton* m_suggestion;
    KavoriButton* m_primary;
    KavoriButton* m_end;
    KavoriButton* m_reset;
    KavoriButton* m_ambientButton;
    KavoriButton* m_parkingButton;
    KavoriButton* m_deskButton;
    QLabel* m_hint;
    QLabel* m_receipt;
    RoundDoneView* m_roundDone;
    MotionTransition* m_roundDoneMotion;
    MotionTransition* m_timerMotion;
    AmbientPopover* m_ambientPopover;
    ParkingLotPopover* m_parkingPopover;
};

} // namespace kavori

#pragma once

#include <QFrame>

class QLabel;
class QSlider;

namespace kavori {

class AmbientAudioEngine;
class Workspace;

// The live ambient-sound control: four kinds with a check on the chosen one and a volume
// slider. A kind is stored, saved and heard at once; the volume is heard while dragging and
// saved when the drag ends and when the popover closes.
class AmbientPopover : public QFrame {
    Q_OBJECT
public:
    AmbientPopover(Workspace& workspace, AmbientAudioEngine& engine, QWidget* parent = nullptr);

    void choose(int kindIndex);
    // The slider moved to v (0.05…1).
    void setVolumeFromSlider(double volume);
    QSlider* slider() const { return m_slider; }
    QString percentText() const;
    // Slider steps per unit of volume: fine enough to feel continuous.
    static constexpr int sliderScale = 1000;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    AmbientAudioEngine& m_engine;
    QWidget* m_rows;
    QLabel* m_volumeLabel;
    QLabel* m_percent;
    QLabel* m_low;
    QLabel* m_high;
    QSlider* m_slider;
};

} // namespace kavori

#pragma once

#include "ui/KavoriAccent.h"

#include <QAbstractButton>

namespace kavori {

// The on/off switch of a settings row: a capsule track with a round knob, in the accent when on.
// Space toggles it; it reports the user's toggles with `clicked(bool)`.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsSwitch(KavoriAccent accent, QWidget* parent = nullptr);
    QSize sizeHint() const override { return { 38, 22 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KavoriAccent m_accent;
};

} // namespace kavori

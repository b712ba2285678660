#pragma once

#include "app/ui/KavoriAccent.h"

#include <QAbstractButton>

namespace kavori {

// An on/off switch (a settings row's, an opt-in's): a capsule track with a round knob, in the accent when on.
// Space toggles it; it reports the user's toggles with `clicked(bool)`.
class KavoriSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit KavoriSwitch(KavoriAccent accent, QWidget* parent = nullptr);
    QSize sizeHint() const override { return { 38, 22 }; }
    void setAccent(KavoriAccent accent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KavoriAccent m_accent;
};

} // namespace kavori

#pragma once

#include "core/kit/Instant.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace kavori {

class AnimatedValue;
class FocusBloom;
class KavoriButton;
class MotionEffect;
class KavoriCard;
class Workspace;

// The card shown while a finished focus round waits: how long it was, a note, and save with a
// break, save and end, or discard; the bloom plays behind it for every new round.
class RoundDoneView : public QWidget {
    Q_OBJECT
public:
    explicit RoundDoneView(Workspace& workspace, QWidget* parent = nullptr);

    QLineEdit* noteField() const { return m_note; }
    QString summaryText() const;
    void save(bool startBreak);
    void discard();
    FocusBloom* bloom() const { return m_bloom; }
    // The check mark's bounce for a new round while the card is shown: its drawing and the run.
    MotionEffect* iconEffect() const { return m_iconEffect; }
    AnimatedValue* iconBounce() const { return m_iconBounce; }
    // The check mark's size along its bounce: 0 and 1 at rest, larger, then a little smaller between.
    static qreal bounceScale(qreal phase);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void bounceIcon();

    Workspace& m_workspace;
    FocusBloom* m_bloom;
    KavoriCard* m_card;
    QLabel* m_icon;
    MotionEffect* m_iconEffect;
    AnimatedValue* m_iconBounce;
    QLabel* m_done;
    QLabel* m_summary;
    QLineEdit* m_note;
    KavoriButton* m_saveBreak;
    std::optional<Instant> m_shownStart;
};

} // namespace kavori

#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kavori {

class KavoriButton;
class TokenLabel;

// The frame the planning tools' modal sheets share: a fixed-width paper panel with the title and
// a close button above, the sheet's own content, and "Cancel" (Escape) and the primary action
// (Return) below. Close and Cancel call onClose; the sheet never closes itself.
class PlanningSheet : public QWidget {
    Q_OBJECT
public:
    PlanningSheet(const QString& title, const QString& primaryTitle, KavoriAccent accent, int width,
        std::function<void()> onClose, QWidget* parent = nullptr);

    KavoriButton* closeButton() const { return m_close; }
    KavoriButton* cancelButton() const { return m_cancel; }
    KavoriButton* primaryButton() const { return m_primary; }

protected:
    // Where a sheet stacks its content, between the header and the footer (spacing 16).
    QVBoxLayout* body() const { return m_body; }
    // The primary action; runs only while its button is enabled.
    virtual void accept() = 0;
    // Brings the primary button up to date before a key press acts on it.
    virtual void settle() { }
    void close();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onClose;
    QVBoxLayout* m_body;
    KavoriButton* m_close;
    KavoriButton* m_cancel;
    KavoriButton* m_primary;
};

} // namespace kavori

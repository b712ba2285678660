#pragma once

#include "core/notes/Notebook.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace kavori {

class AnimatedValue;
class InkCanvas;
class KavoriButton;
class KavoriPanel;
class TokenLabel;

// The notebook's pages one at a time on a plain stage, laid over the whole Notes screen: a
// read-only page, a control bar to step between pages (also Left and Right) and a close button
// (also Escape). The page index is the Notes screen's own: the overlay reads it through
// setPageIndex and writes it only through onPageIndexChanged when the user steps.
class PresentPageOverlay final : public QWidget {
    Q_OBJECT
public:
    PresentPageOverlay(Notebook notebook, int pageIndex, std::function<void(int)> onPageIndexChanged,
        std::function<void()> onClose, QWidget* parent = nullptr);

    // The host's current values, whenever they change.
    void setNotebook(Notebook notebook);
    void setPageIndex(int pageIndex);

    // Steps by delta from the shown page and writes the held result to the host's index.
    void stepPage(int delta);

    int pageIndex() const { return m_pageIndex; }
    int shownIndex() const;
    // The drawn page's identity: "present-<notebook id>-<shown index>".
    QString pageIdentity() const;
    // A page swap is cross-fading now.
    bool isFading() const;

    // Parts, for tests and screenshots.
    InkCanvas* canvas() const { return m_canvas; }
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    KavoriButton* closeButton() const { return m_close; }
    QString titleText() const;
    QString pageLabelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh(bool animate);
    void layoutParts();

    Notebook m_notebook;
    int m_pageIndex;
    std::function<void(int)> m_onPageIndexChanged;
    std::function<void()> m_onClose;
    QString m_identity;

    InkCanvas* m_canvas;
    QWidget* m_fade; // the leaving page, over the new one while it fades
    QPixmap m_leaving;
    AnimatedValue* m_fadeOpacity;
    KavoriPanel* m_bar;
    KavoriButton* m_previous;
    KavoriButton* m_next;
    TokenLabel* m_title;
    TokenLabel* m_label;
    KavoriPanel* m_closePanel;
    KavoriButton* m_close;
};

} // namespace kavori

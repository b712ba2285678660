#pragma once

#include "core/notes/NotePage.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QTextEdit;

namespace kavori {

class MotionEffect;
class PageAudioBadge;
class PageLivingCardView;
class PageTableView;
class PageTextBoxView;

// The one read-only renderer of a notebook page: paper, template, ink, background picture,
// title, living card, typed text, text boxes, tables and the recorded-audio badge. It never
// changes the page: edits on text boxes and tables leave through the callbacks, and the host
// hands the canvas the new page. A canvas without callbacks (the presentation) offers no edits.
//
// Paper, picture, template, ink and title are rasterised once per page size and scale into a
// layer and repainted from it, so scrolling, hovering and editing a cell never redraw the ink.
// The layers are kept in the shared InkLayerCache: a page shown again, or prepared ahead as a
// neighbour of the page shown, is not rasterised again, and a stroke added or erased redraws
// only the area it covers.
// The page objects are child widgets kept by id across page updates, so a cell being edited
// keeps its keyboard focus while its text travels to the workspace and back.
class InkCanvas : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const TextBox& box)> onEditTextBox;
        std::function<void(const TextBox& box)> onDeleteTextBox;
        std::function<void(const TextBox& box, double x, double y)> onMoveTextBox;
        std::function<void(const QString& tableID, qint64 row, qint64 column, const QString& text)> onUpdateTableCell;
        std::function<void(const QString& tableID)> onDeleteTable;
        std::function<void(bool editing)> onTableEditingChanged;
    };

    explicit InkCanvas(NotePage page, Callbacks callbacks = {}, QWidget* parent = nullptr);
    ~InkCanvas() override;

    void setPage(const NotePage& page);
    const NotePage& page() const { return m_page; }
    // Replaces the edit callbacks (none: the page's boxes and tables only show).
    void setCallbacks(Callbacks callbacks);
    // Space kept around the page inside the widget (the shadow falls into it).
    void setMargin(qreal margin);
    // The page is never drawn wider than this (none: as wide as the space allows).
    void setMaxPageWidth(std::optional<qreal> width);
    // The page rectangle in widget coordinates: the largest of the page's shape that fits.
    QRectF pageRect() const;
    // Where `page` would be drawn in this canvas as it is now (its own shape, the same width).
    QRectF pageRectFor(const NotePage& page) const;
    // The pages likely shown next (those either side of this one): their layers are drawn off
    // the main thread, at this canvas's size and scale, once this page is on screen.
    void setNeighbourPages(std::vector<NotePage> pages);

    // The corner radius of the page's rounded outline, in points.
    static constexpr qreal cornerRadius = 12;
    // Whether the two pages' ink layers are drawn alike (tables, text boxes and the like aside).
    static bool sameInkLayer(const NotePage& a, const NotePage& b);
    // Where a stroke can leave ink, in page points on a page of `size`.
    static QRectF strokeBounds(const InkStroke& stroke, QSizeF size);

    // A shadow drawn once and kept by a canvas: the pieces of a small one, or a whole one.
    struct Shadow {
        QImage picture;
        qreal opacity = -1;
        bool pieces = false;
    };
    // The shadow under a page at `page` (a whole-point rectangle): at a whole scale, put together
    // from the pieces of a small one (its corners and a line of pixels of each side, which is
    // alike all along the page), so the shadow of a new page of any size costs no more than a
    // small one; at another scale the whole shadow is drawn. What is drawn is kept in `kept`.
    static void drawShadow(QPainter& painter, QRectF page, qreal dpr, qreal opacity, Shadow& kept);
    // The whole shadow of a page of `size`, `shadowMargin` wider on every side.
    static QImage shadowImage(QSizeF size, qreal dpr, qreal opacity);
    // Draws the pieces of the page's shadow at this scale, in the current appearance, off the main
    // thread, for the page about to open: its first frame then only places them.
    static void prepareShadow(qreal dpr);
    static constexpr qreal shadowMargin = 18;

    // Drawing in page points on a W × H page, for the renderer and for tests.
    static void drawTemplate(QPainter& painter, const NotePage& page, QSizeF size);
    static void drawStroke(QPainter& painter, const InkStroke& stroke, QSizeF size);
    // Paper, background picture, template, strokes and title: what the cache holds. With `area`,
    // strokes wholly outside it (in page points) are left out: the painter draws only that part.
    // Once `stop` is set, no more strokes are drawn.
    static void drawInkLayer(QPainter& painter, const NotePage& page, QSizeF size,
        const std::optional<QImage>& background, std::optional<QRectF> area = std::nullopt,
        const std::atomic_bool* stop = nullptr);

    // How often this canvas rasterised an ink layer (in full or the area of changed strokes):
    // once per size, scale and page content not already drawn by a canvas.
    int rasterCount() const { return m_rasterCount; }
    // Whether the screen shows a quick picture of the ink while its layer is drawn off the main
    // thread (a page with much ink at more than 1× scale, first shown); the next frame after
    // the layer is in shows the layer.
    bool showsInterim() const { return m_interim; }

    const std::vector<PageTextBoxView*>& textBoxViews() const { return m_boxViews; }
    const std::vector<PageTableView*>& tableViews() const { return m_tableViews; }
    PageLivingCardView* livingCard() const { return m_livingCard; }
    QTextEdit* typedTextView() const { return m_typedText; }
    PageAudioBadge* audioBadge() const { return m_badge; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The size of the small shadow the pieces come from, and the shadow's strength now.
    static QSizeF shadowPieceSize();
    static qreal shadowOpacity();
    // The pieces drawn for every page (drawn now when not drawn ahead).
    static Shadow shadowPieces(qreal dpr, qreal opacity);
    void syncChildren();
    void layoutChildren();
    void clipToPage(QWidget* child);
    void ensureCache(QSizeF size, qreal dpr, bool onScreen);
    void dropInterim();
    bool paintsOnScreen(const QPainter& painter) const;
    MotionEffect* motionBeingPrepared() const;

    NotePage m_page;
    bool m_hasPage = false;
    Callbacks m_callbacks;
    qreal m_margin = 0;
    std::optional<qreal> m_maxPageWidth;

    std::optional<QImage> m_background;
    QImage m_cache;
    // What m_cache was asked for, and whether it is an interim standing in for that layer.
    QSizeF m_layerSize;
    qreal m_layerDpr = 0;
    bool m_interim = false;
    // The motion whose frame holds the interim (the screen coming in), drawn again with the layer.
    QPointer<MotionEffect> m_interimMotion;
    // The layer shown before the ink last changed, and the page it shows: what changed is
    // drawn on it.
    QImage m_before;
    NotePage m_beforePage;
    std::vector<NotePage> m_neighbours;
    Shadow m_shadow;
    int m_rasterCount = 0;

    std::vector<PageTextBoxView*> m_boxViews;
    std::vector<PageTableView*> m_tableViews;
    PageLivingCardView* m_livingCard = nullptr;
    QTextEdit* m_typedText = nullptr;
    PageAudioBadge* m_badge = nullptr;
};

} // namespace kavori

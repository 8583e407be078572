// The layered table picture: a fixed 640 x 600 background with 314 layers on
// top, each showing a copy of a sprite in a rectangle. Pointer positions are
// picture pixels. Changes come in batches; one batch asks for one repaint.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ports.h"
#include "model/table_geometry.h"

class QPainter;

namespace tandora {

// Something drawn over the scene's layers in the view's paint pass only: it
// is no layer, so LayerAt, the reported layers and the frame never see it.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Paints what lies in the area (the painter is clipped to it).
    virtual void Paint(QPainter& painter, const QRegion& area) const = 0;
};

class TableView : public QWidget, public Scene {
    Q_OBJECT
public:
    static constexpr int kWidth = kTableWidth;
    static constexpr int kHeight = kTableHeight;
    static constexpr int kSpriteCount = kChipCount + 1;  // the ball, then the chips

    explicit TableView(QWidget* parent = nullptr);

    // Scene. Layer operations before a successful build do nothing.
    void BuildScene(const std::string& exeFolder) override;
    void BeginSceneUpdate() override;
    void EndSceneUpdate() override;
    void SetLayerSprite(int layer, int sprite) override;
    void SetLayerVisible(int layer, bool shown) override;
    void SetLayerRect(int layer, RectF rect) override;

    // Draws the layer in another rectangle than its own, until called with
    // none. The layer's rectangle, which LayerAt and Layer() report, stays.
    void SetLayerDrawnAt(int layer, std::optional<RectF> at);

    // The highest layer whose rectangle holds the point, shown or hidden.
    std::optional<int> LayerAt(int x, int y) const;

    bool SceneBuilt() const;

    // The layer a mouse event at the point reports when no press is recorded:
    // LayerAt without the spare and cursor layers, which are never targets
    // (so all of chip 2's selector answers for chip 2).
    std::optional<int> PointerLayerAt(int x, int y) const;

    // A layer as it stands; none for an index out of range or before the build.
    struct LayerState {
        int sprite = 0;
        RectF rect;
        bool shown = false;
        QRect pixels;  // the rectangle rounded to whole pixels, unclipped
        QRect drawn;   // where it is drawn: pixels, or where SetLayerDrawnAt put it
    };
    std::optional<LayerState> Layer(int index) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    // A sprite as prepared by the build (ARGB32 premultiplied); null before.
    QImage Sprite(int sprite) const;

    // The picture the view shows, kept up to date batch by batch.
    const QImage& Frame() const { return frame_; }
    // The same picture composed afresh from the background and every shown layer.
    QImage ComposeFull() const;
    // The frame in the area as it would be without one layer (say, the cursor
    // chip), for an overlay that shows what lies below it.
    QImage ComposeWithout(int layer, const QRect& area) const;
    // Overlays are painted in the order added, after the layers. The view
    // does not own them; each lives as long as the view.
    void AddOverlay(const Overlay* overlay);
    // An overlay changed in the area: repaint it over the frame.
    void RepaintOverlay(const QRegion& area);
    // Repaints asked for: one per closed outermost batch.
    int RepaintRequests() const { return repaintRequests_; }
    // The region the last repaint request covered.
    const QRegion& LastRepaintRegion() const { return lastRepaint_; }

    // Full paths of the pictures the build opened (or tried to), in order.
    const std::vector<std::string>& OpenedFiles() const { return openedFiles_; }

signals:
    // Every pointer move over the view, and outside it while the left button
    // is held after a press inside.
    void MouseMoved(int x, int y);
    // Every release over the view, and a left release outside it after a
    // press inside; layer is the one the press-capture rule reports.
    void MouseReleased(Qt::MouseButton button, int x, int y, std::optional<int> layer);
    // The pointer left the view (for another widget or another window).
    void PointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct LayerData {
        QImage picture;  // shares the sprite's pixels
        int sprite = 0;
        RectF rect;
        QRect pixels;
        bool shown = false;
        std::optional<QRect> drawnAt;
        const QRect& Drawn() const { return drawnAt ? *drawnAt : pixels; }
    };

    bool ValidLayer(int layer) const;
    // The highest layer whose rectangle holds the point; with targetsOnly, the
    // spare and the cursor chip are passed over.
    std::optional<int> TopLayerAt(int x, int y, bool targetsOnly) const;
    void Touch(const LayerData& layer);  // its pixels need recomposing
    void Flush();
    // Recomposes what changed and asks for its repaint; returns that region.
    QRegion ComposeDirty();
    // Composes the area, skipping the layer `skip` (none when out of range),
    // into a target whose top-left pixel is the view's pixel `origin`.
    void Compose(QImage& target, const QRect& area, int skip = -1, QPoint origin = {}) const;
    // Drops from the record the buttons no longer held; no button left, no record.
    void ForgetReleasedButtons(Qt::MouseButtons held);

    std::array<QImage, kSpriteCount> sprites_;
    QImage background_;
    std::vector<LayerData> layers_;
    QImage frame_;
    QRegion dirty_;
    QRegion lastRepaint_;
    int openBatches_ = 0;
    int repaintRequests_ = 0;
    std::vector<std::string> openedFiles_;
    std::vector<const Overlay*> overlays_;

    // The press-capture rule: the layer a left press recorded, and the
    // buttons pressed since then.
    std::optional<int> recorded_;
    Qt::MouseButtons pressedSinceRecord_;
};

}  // namespace tandora

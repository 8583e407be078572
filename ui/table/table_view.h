// The layered table picture: a fixed 640 x 600 background with 326 layers on
// top, each showing a copy of a sprite in a rectangle. Changes come in
// batches; one batch asks for one repaint.
//
// The view may be any size: the picture fills it, and pointer positions are
// mapped back to picture pixels before they are reported. At one view pixel
// per picture pixel the 1x pictures are shown pixel for pixel; on a larger
// view, or a screen of more pixels, the view shows the smallest picture set
// (pix/2x/, pix/3x/) at least as fine as the screen, scaled down smoothly,
// or the 1x set scaled smoothly where that set cannot be read. A finer set is
// read and checked on a thread of its own when the view first wants it; until
// it is there, the 1x set stands in, scaled smoothly.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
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
    ~TableView() override;

    // The 1x pictures read ahead of the build, so that the start can read
    // them while it waits for something else. Read them with
    // ReadPicturesAhead and give them to the view with UseReadAhead: the next
    // BuildScene for the same folder takes them as if it had read them itself
    // (the paths opened, the problem found), and any other build drops them.
    class ReadAhead;
    static ReadAhead ReadPicturesAhead(const std::string& exeFolder);
    void UseReadAhead(ReadAhead ahead);

    // Scene. Layer operations before a successful build do nothing.
    void BuildScene(const std::string& exeFolder) override;
    void BeginSceneUpdate() override;
    void EndSceneUpdate() override;
    void SetLayerSprite(int layer, int sprite) override;
    void SetLayerVisible(int layer, bool shown) override;
    void SetLayerRect(int layer, RectF rect) override;
    // The stack is drawn from the chips of the set shown, reaching a little
    // below the layer's rectangle; LayerAt still sees the rectangle alone.
    void SetLayerStack(int layer, std::int32_t amount) override;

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
        std::int32_t stack = 0;  // the amount shown as a stack (sprite: its top chip); 0 for a sprite
        QRect extent;            // the pixels it covers: drawn, and a stack's reach below it
    };
    std::optional<LayerState> Layer(int index) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    // A sprite as prepared by the build (ARGB32 premultiplied); null before.
    QImage Sprite(int sprite) const;
    // The sprite of the set shown, its device pixel ratio the set's scale, so
    // that a painter in picture pixels draws it at its own resolution.
    QImage ShownSprite(int sprite) const;

    // The picture's rectangle, in picture pixels.
    static QRect PictureRect() { return QRect(0, 0, kWidth, kHeight); }
    // The picture as shown, at the scale of its set: the frame itself at 1.
    const QImage& ShownFrame() const { return frames_[shown_.scale]; }
    // View pixels per picture pixel, across and down.
    double ScaleX() const { return double(width()) / kWidth; }
    double ScaleY() const { return double(height()) / kHeight; }
    // The view pixels that show the area of picture pixels, a pixel wider
    // all round where the picture is scaled smoothly.
    QRegion ViewArea(const QRegion& pictureArea) const;

    // The picture at 1x. While the 1x set is shown it is what the view shows,
    // kept up to date batch by batch; while a finer set is shown, only that
    // set's frame is composed, and this one catches up when it is read.
    const QImage& Frame() const;
    // The frame in the area as it would be without one layer (say, the cursor
    // chip), for an overlay that shows what lies below it. It is composed from
    // the set shown, with that set's scale as its device pixel ratio.
    QImage ComposeWithout(int layer, const QRect& area) const;
    // Overlays are painted in the order added, after the layers. The view
    // does not own them; each lives as long as the view.
    void AddOverlay(const Overlay* overlay);
    // An overlay changed in the area: repaint it over the frame.
    void RepaintOverlay(const QRegion& area);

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
    void resizeEvent(QResizeEvent* event) override;
    // Each closed outermost batch ends here, once, with the picture area it
    // recomposed and asked to repaint (empty when nothing changed).
    virtual void BatchClosed(const QRegion& recomposed) { (void)recomposed; }
    // The build is about to open the picture at this full path (the 1x set's,
    // in the order they are read).
    virtual void PictureOpening(const std::string& path) const { (void)path; }

private:
    friend struct ShownSetProbe;

    struct LayerData {
        int sprite = 0;
        RectF rect;
        QRect pixels;
        bool shown = false;
        std::optional<QRect> drawnAt;
        std::int32_t stack = 0;
        int stackReach = 0;
        const QRect& Drawn() const { return drawnAt ? *drawnAt : pixels; }
        QRect Extent() const { return stackReach ? Drawn().adjusted(0, 0, 0, stackReach) : Drawn(); }
    };

    // One set of pictures at a scale: the background and the sprites.
    struct PictureSet {
        int scale = 1;
        QImage background;
        std::array<QImage, kSpriteCount> sprites;
        // The stacks drawn from these sprites, by amount and layer size, made
        // when first composed: the same few amounts come back spin after spin.
        mutable std::map<std::tuple<std::int32_t, int, int>, QImage> stacks;
        const QImage& Stack(std::int32_t amount, QSize layerSize) const;
    };
    // Reads the set of pictures in the folder, telling `opening` the full
    // path of each before it opens it; with oneTimesSizes (a finer set),
    // each picture must be `scale` times its 1x size. Throws with a message
    // naming the file where one cannot be used. Safe on any thread.
    static PictureSet LoadSet(const std::string& folder, int scale,
                              const std::array<QSize, kSpriteCount>* oneTimesSizes,
                              const std::function<void(const std::string&)>& opening);
    // Starts reading the finer set on a thread of its own; the set (or the
    // reason it cannot be used) comes back to the window thread, to SetRead.
    void StartReading(int scale);
    void SetRead(int scale, unsigned build, std::optional<PictureSet> set, const std::string& problem);
    // Shows the set wanted if it is there, else the 1x set.
    void ShowWanted();
    // The set the view's size and screen call for, read once when first
    // needed; the frame at that scale is composed afresh when the set changes.
    void FollowScale();
    // Picture pixels of the view's pixel (floored).
    QPoint PictureOf(QPointF viewPosition) const;
    // The picture pixels that the area of view pixels shows.
    QRegion PictureArea(const QRegion& viewArea) const;
    // One view pixel per picture pixel and per screen pixel.
    bool OnePixelEach() const;
    const PictureSet& ShownSet() const;
    static constexpr int kFinestSet = 3;  // the largest of pix::kSetScales

    bool ValidLayer(int layer) const;
    // The highest layer whose rectangle holds the point; with targetsOnly, the
    // spare and the cursor chip are passed over.
    std::optional<int> TopLayerAt(int x, int y, bool targetsOnly) const;
    void Touch(const LayerData& layer);  // its pixels need recomposing
    // Closes a batch: recomposes what changed and hands it to BatchClosed.
    void Flush();
    // Recomposes what changed and asks for its repaint; returns that region.
    QRegion ComposeDirty();
    // Composes the area of picture pixels from the set, skipping the layer
    // `skip` (none when out of range), into a target at the set's scale whose
    // top-left pixel is the set's pixel `origin`.
    void Compose(const PictureSet& set, QImage& target, const QRect& area, int skip = -1, QPoint origin = {}) const;
    // Drops from the record the buttons no longer held; no button left, no record.
    void ForgetReleasedButtons(Qt::MouseButtons held);

    PictureSet pictures_;  // the 1x set
    std::unique_ptr<ReadAhead> readAhead_;
    std::string exeFolder_;
    // The finer sets, by scale (2 and 3), once read; a set that could not be
    // read is remembered as tried and not read again.
    std::array<std::optional<PictureSet>, kFinestSet + 1> finerSets_;
    std::array<bool, kFinestSet + 1> finerTried_{};
    // The threads reading finer sets, joined when the view goes; the number
    // still reading; the build they read for (a set of an earlier build is
    // dropped when it comes back).
    std::vector<std::thread> readers_;
    int reading_ = 0;
    unsigned build_ = 0;
    // What the view shows: the scale of the set shown (1 where no finer set
    // is used) and the scale wanted.
    struct Shown {
        int scale = 1;
        int wanted = 1;
    } shown_;
    std::vector<LayerData> layers_;
    // The frame at each scale, by scale: the 1x frame always, a finer one
    // once its set has been shown. Only the frame shown is composed batch by
    // batch; the others keep the picture area they are behind the scene in,
    // and catch up (CatchUp) when read or shown again.
    mutable std::array<QImage, kFinestSet + 1> frames_;
    mutable std::array<QRegion, kFinestSet + 1> behind_;
    void CatchUp(int scale) const;
    QRegion dirty_;
    int openBatches_ = 0;
    std::vector<const Overlay*> overlays_;

    // The press-capture rule: the layer a left press recorded, and the
    // buttons pressed since then.
    std::optional<int> recorded_;
    Qt::MouseButtons pressedSinceRecord_;
};

// What a read ahead found: the paths it opened, in order, and the set or the
// problem that stopped it.
class TableView::ReadAhead {
private:
    friend class TableView;
    std::string folder_;
    std::vector<std::string> opened_;
    std::optional<PictureSet> set_;
    std::exception_ptr problem_;
};

}  // namespace tandora

/*
 * Keeps a ready-composed frame of the table and tells which layer lies under the pointer. Once
 * BuildScene has filled the layers, the setters change one layer at a time and mark its old and
 * new pixels in dirty_. When no batch is open, ComposeDirty redraws just those areas of frame_,
 * background first and then the layers from the lowest number up. paintEvent copies frame_ to the
 * screen and lets the overlays draw over it, so painting composes no layers. The mouse handlers
 * turn events into signals, and a layer recorded by a left press is the one later releases report
 * while the record lasts.
 */
#include "ui/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "files/exe_folder.h"
#include "model/bet_layout.h"
#include "model/wheel.h"
#include "pix_files.h"
#include "ui/sprite_loader.h"

namespace tandora {
namespace {

// Rectangle coordinates beyond this are clamped; far outside the view either way.
constexpr double kCoordinateLimit = 1 << 24;

// Rounds to whole pixels, an exact half to the even neighbour.
QRect PixelRect(RectF r) {
    const double edges[4] = {r.left, r.top, r.right, r.bottom};
    int px[4];
    for (int i = 0; i < 4; ++i) {
        // NaN would pass through the clamp, and converting it to int is undefined, so such a
        // rectangle becomes empty and draws nothing.
        if (std::isnan(edges[i])) return QRect();
        px[i] = static_cast<int>(std::clamp(std::nearbyint(edges[i]), -kCoordinateLimit, kCoordinateLimit));
    }
    if (px[2] <= px[0] || px[3] <= px[1]) return QRect();
    return QRect(px[0], px[1], px[2] - px[0], px[3] - px[1]);
}

// Premultiplied source over destination.
inline QRgb Over(QRgb s, QRgb d) {
    const unsigned a = qAlpha(s);
    if (a == 255) return s;
    if (a == 0) return d;
    const unsigned keep = 255 - a;
    auto scaled = [keep](unsigned c) {
        const unsigned t = c * keep + 128;
        // With c = 200 and keep = 127, t is 25528 and the result is (25528 + 99) >> 8 = 100, where
        // the exact quotient is 99.6.
        return (t + (t >> 8)) >> 8;  // c * keep / 255, rounded
    };
    return qRgba(int(qRed(s) + scaled(qRed(d))), int(qGreen(s) + scaled(qGreen(d))),
                 int(qBlue(s) + scaled(qBlue(d))), int(a + scaled(qAlpha(d))));
}

// Nearest source index for target index i when n target pixels show m source pixels.
inline int Nearest(std::int64_t i, std::int64_t n, std::int64_t m) { return static_cast<int>((2 * i + 1) * m / (2 * n)); }

// Target pixel (x, y) of the view lies at (x, y) - origin in the target picture.
void DrawPicture(QImage& target, const QImage& picture, const QRect& into, const QRect& clip, QPoint origin) {
    // Clipping limits only which pixels are written. The source index is still counted from the
    // full rectangle, so a layer redrawn in parts matches one drawn whole.
    const QRect area = into & clip;
    if (area.isEmpty() || picture.isNull()) return;
    const int sw = picture.width(), sh = picture.height();
    const int tw = into.width(), th = into.height();
    const bool same = sw == tw && sh == th;
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int i = ty - into.top();
        const int sy = same ? i : Nearest(i, th, sh);
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(sy));
        // Shifted by the origin so that view columns index the row directly: with origin x = 100,
        // to[100] is the first pixel of the target row.
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(ty - origin.y())) - origin.x();
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int j = tx - into.left();
            to[tx] = Over(from[same ? j : Nearest(j, tw, sw)], to[tx]);
        }
    }
}

// In the system's own bytes: a folder name that is not UTF-8 stays as it is.
std::string FullPath(const std::string& path) { return files::AbsolutePath(path); }

std::string SizeText(const QSize& s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

}  // namespace

TableView::TableView(QWidget* parent)
    : QWidget(parent), frame_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
    // One widget unit is one picture pixel throughout, in hit tests as in composing, so the size
    // must not change.
    setFixedSize(kWidth, kHeight);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.fill(0xFF000000u);
}

// The folder name is joined to "pix/" as it stands, so it must end in a separator. Any failed
// check throws before the layers, sprites or background are touched, so an earlier scene survives;
// only openedFiles_ already tells of the new attempt.
void TableView::BuildScene(const std::string& exeFolder) {
    openedFiles_.clear();
    auto load = [&](const std::string& name, std::string* fullPath = nullptr) {
        const std::string path = FullPath(exeFolder + "pix/" + name);
        // Noted before loading, so a picture that fails to load is still listed, as the last
        // entry.
        openedFiles_.push_back(path);
        if (fullPath) *fullPath = path;
        return LoadBitmap(path);
    };
    // Nothing of the scene changes until every picture has loaded.
    std::array<QImage, kSpriteCount> sprites;
    auto loadSprite = [&](int sprite, const std::string& pictureName, const std::string& maskName) {
        std::string picturePath, maskPath;
        const QImage picture = load(pictureName, &picturePath);
        const QImage mask = load(maskName, &maskPath);
        if (mask.size() != picture.size())
            throw std::runtime_error(maskPath + " is " + SizeText(mask.size()) + " pixels but " + picturePath +
                                     " is " + SizeText(picture.size()) +
                                     " pixels: a mask must have the size of its picture");
        sprites[sprite] = MaskedSprite(picture, mask);
        if (sprites[sprite].isNull())
            throw std::runtime_error("not enough memory to load " + picturePath + " (" + SizeText(picture.size()) +
                                     " pixels)");
    };
    loadSprite(0, pix::kBallPicture, pix::kBallMask);
    // All chips share one mask, so each chip picture must have that mask's size.
    for (int k = 1; k <= kChipCount; ++k) loadSprite(k, pix::ChipPicture(k), pix::kChipMask);

    std::string backPath;
    QImage back = load(pix::kTablePicture, &backPath);
    if (back.size() != QSize(kWidth, kHeight))
        throw std::runtime_error(backPath + " is " + SizeText(back.size()) + " pixels; the table picture must be " +
                                 SizeText(QSize(kWidth, kHeight)));

    sprites_ = sprites;
    // Opaque, so its bytes are premultiplied already: relabelled, not copied.
    back.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    background_ = std::move(back);
    // Every layer is put at its own number; together they fill 0..kLayerCount - 1.
    layers_.assign(kLayerCount, LayerData{});
    // Reads sprites_, so it may run only after the new sprites are in place.
    auto put = [&](int layer, int sprite, RectF rect, bool shown) {
        layers_[layer] = LayerData{sprites_[sprite], sprite, rect, PixelRect(rect), shown, std::nullopt};
    };
    put(BallLayer, 0, BallRect(0), true);
    // The spots start hidden with chip 1 as a placeholder; SetLayerSprite gives them a picture and
    // shows them in one step.
    for (int player : {1, 2})
        for (int spot = 1; spot <= kSpotCount; ++spot) put(LayerOfSpot(player, spot), 1, SpotRect(player, spot), false);
    for (int chip = 1; chip <= kChipCount; ++chip) put(SelectorLayer(chip), chip, TrayChipRect(chip), true);
    put(SpareLayer, 1, kParkedChipRect, false);
    put(CursorLayer, 1, kParkedChipRect, false);

    // The layers were replaced without Touch, so the whole view is marked instead. If the caller
    // has a batch open, the repaint waits for that one to close.
    BeginSceneUpdate();
    dirty_ += rect();
    EndSceneUpdate();
}

bool TableView::SceneBuilt() const { return !layers_.empty(); }

bool TableView::ValidLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }

void TableView::BeginSceneUpdate() { ++openBatches_; }

// Batches nest: only the close that brings the count back to zero composes and asks for a repaint.
void TableView::EndSceneUpdate() {
    if (openBatches_ == 0) return;  // unbalanced: nothing to close
    if (--openBatches_ == 0) Flush();
}

QRegion TableView::ComposeDirty() {
    const QRegion area = dirty_ & QRegion(rect());
    dirty_ = QRegion();
    for (const QRect& r : area) Compose(frame_, r);
    if (!area.isEmpty()) update(area);
    return area;
}

// Counts a request even when nothing changed; lastRepaint_ is then empty.
void TableView::Flush() {
    lastRepaint_ = ComposeDirty();
    ++repaintRequests_;
}

// Called both before and after a change: the first call marks the pixels the layer leaves, the
// second those it takes. Leaving out the first would keep the old image standing in the frame.
void TableView::Touch(const LayerData& layer) {
    if (layer.shown && !layer.Drawn().isEmpty()) dirty_ += layer.Drawn();
}

void TableView::SetLayerSprite(int layer, int sprite) {
    if (!ValidLayer(layer) || sprite < 0 || sprite >= kSpriteCount) return;
    LayerData& l = layers_[layer];
    Touch(l);
    l.picture = sprites_[sprite];
    l.sprite = sprite;
    l.shown = true;
    Touch(l);
    if (openBatches_ == 0) Flush();
}

// Touch ignores a hidden layer, so just one of the two calls marks anything: the first when
// hiding, the second when showing.
void TableView::SetLayerVisible(int layer, bool shown) {
    if (!ValidLayer(layer)) return;
    LayerData& l = layers_[layer];
    if (l.shown != shown) {
        Touch(l);
        l.shown = shown;
        Touch(l);
    }
    if (openBatches_ == 0) Flush();
}

void TableView::SetLayerRect(int layer, RectF rect) {
    if (!ValidLayer(layer)) return;
    LayerData& l = layers_[layer];
    // Compares the unrounded rectangles, since hit tests use them: a shift too small to move a
    // pixel must still be stored.
    if (!(l.rect == rect)) {
        Touch(l);
        l.rect = rect;
        l.pixels = PixelRect(rect);
        Touch(l);
    }
    if (openBatches_ == 0) Flush();
}

void TableView::SetLayerDrawnAt(int layer, std::optional<RectF> at) {
    if (!ValidLayer(layer)) return;
    LayerData& l = layers_[layer];
    const std::optional<QRect> drawnAt = at ? std::optional<QRect>(PixelRect(*at)) : std::nullopt;
    // Compares whole pixels, so a move of the left edge from 10.2 to 10.4, both rounding to 10,
    // costs no recomposing.
    if (l.drawnAt != drawnAt) {
        Touch(l);
        l.drawnAt = drawnAt;
        Touch(l);
    }
    // Outside a batch it is no batch's repaint: composed and shown at once.
    if (openBatches_ == 0) ComposeDirty();
}

std::optional<int> TableView::TopLayerAt(int x, int y, bool targetsOnly) const {
    const double px = x, py = y;
    for (int i = LayerCount() - 1; i >= 0; --i) {
        if (targetsOnly && (i == SpareLayer || i == CursorLayer)) continue;
        const RectF& r = layers_[i].rect;
        // The right and bottom edges are excluded: a rectangle from 10 to 20 holds 10 but not 20,
        // so neighbours that share an edge never both claim a point.
        if (r.left <= px && px < r.right && r.top <= py && py < r.bottom) return i;
    }
    return std::nullopt;
}

std::optional<int> TableView::LayerAt(int x, int y) const { return TopLayerAt(x, y, false); }

std::optional<int> TableView::PointerLayerAt(int x, int y) const { return TopLayerAt(x, y, true); }

std::optional<TableView::LayerState> TableView::Layer(int index) const {
    if (!ValidLayer(index)) return std::nullopt;
    const LayerData& l = layers_[index];
    return LayerState{l.sprite, l.rect, l.shown, l.pixels, l.Drawn()};
}

QImage TableView::Sprite(int sprite) const {
    if (sprite < 0 || sprite >= kSpriteCount) return QImage();
    return sprites_[sprite];
}

// The target must have 32-bit pixels and cover the clipped area once shifted by origin. Each pixel
// is first overwritten with the background, so composing an area again does not blend translucent
// edges twice.
void TableView::Compose(QImage& target, const QRect& area, int skip, QPoint origin) const {
    const QRect clip = area & rect();
    if (clip.isEmpty()) return;
    const qsizetype bytes = qsizetype(clip.width()) * 4;
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y - origin.y())) + clip.left() - origin.x();
        // Before the build there is no background, and the area is filled with opaque black.
        if (background_.isNull())
            std::fill(to, to + clip.width(), 0xFF000000u);
        else
            std::memcpy(to, reinterpret_cast<const QRgb*>(background_.constScanLine(y)) + clip.left(), bytes);
    }
    for (int i = 0; i < LayerCount(); ++i) {
        const LayerData& l = layers_[static_cast<std::size_t>(i)];
        if (l.shown && i != skip) DrawPicture(target, l.picture, l.Drawn(), clip, origin);
    }
}

// The area is clipped to the view, so the image may be smaller than asked for, and is null when
// nothing is left. Its first pixel is the clipped area's top-left corner.
QImage TableView::ComposeWithout(int layer, const QRect& area) const {
    const QRect clip = area & rect();
    if (clip.isEmpty()) return QImage();
    QImage image(clip.size(), QImage::Format_ARGB32_Premultiplied);
    Compose(image, clip, layer, clip.topLeft());
    return image;
}

void TableView::AddOverlay(const Overlay* overlay) {
    if (overlay) overlays_.push_back(overlay);
}

// Goes round dirty_ and Flush: the frame below has not changed, and the repaint count stays as it
// was.
void TableView::RepaintOverlay(const QRegion& area) {
    const QRegion inside = area & QRegion(rect());
    if (!inside.isEmpty()) update(inside);
}

// Reads the layers as they are now, so during an open batch it already shows changes that frame_
// does not have yet.
QImage TableView::ComposeFull() const {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    Compose(image, image.rect());
    return image;
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Copies the frame's pixels without blending; the widget is marked opaque, so Qt does not
    // clear the area beforehand.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), frame_, r);
    if (overlays_.empty()) return;
    // The painter is clipped to the event's region already.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Overlay* overlay : overlays_) {
        // Keeps one overlay's pen, transform or clip from carrying over to the next.
        painter.save();
        overlay->Paint(painter, event->region());
        painter.restore();
    }
}

namespace {
QPoint PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    // Floor, not a plain cast: -0.5 must become -1, outside the view, where a cast would give 0,
    // inside it.
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}
}  // namespace

// With left and right both noted, releasing left leaves right in the set and the layer stays
// recorded; releasing right as well clears it.
void TableView::ForgetReleasedButtons(Qt::MouseButtons held) {
    pressedSinceRecord_ &= held;
    if (!pressedSinceRecord_) recorded_.reset();
}

// On a press, buttons() already includes the new button, so it is taken out to find which earlier
// ones are still down. A left press that hits no layer leaves a lasting record as it is.
void TableView::mousePressEvent(QMouseEvent* event) {
    // A release lost to another window must not leave a stale record behind.
    if (recorded_) ForgetReleasedButtons(event->buttons() & ~Qt::MouseButtons(event->button()));
    const QPoint p = PixelOf(event);
    if (event->button() == Qt::LeftButton) {
        if (const auto hit = PointerLayerAt(p.x(), p.y())) {
            if (!recorded_) pressedSinceRecord_ = {};
            recorded_ = hit;
        }
    }
    // Runs after the recording so that the left button itself is noted; other buttons pressed
    // later also keep the record alive.
    if (recorded_) pressedSinceRecord_ |= event->button();
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    if (rect().contains(p) || (event->buttons() & Qt::LeftButton)) emit MouseMoved(p.x(), p.y());
    event->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    // Read before the record is updated, which may clear it: a left press on one layer and a
    // release over another still reports the first.
    const std::optional<int> layer = recorded_ ? recorded_ : PointerLayerAt(p.x(), p.y());
    if (recorded_) ForgetReleasedButtons(event->buttons());
    event->accept();
    if (rect().contains(p) || event->button() == Qt::LeftButton) emit MouseReleased(event->button(), p.x(), p.y(), layer);
}

void TableView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit PointerLeft();
}

}  // namespace tandora

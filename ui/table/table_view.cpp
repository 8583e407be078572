/*
 * Keeps a list of layers and draws it into an off-screen frame, which the paint event then scales
 * onto the widget. The setters mark a layer's old and new pixels as dirty; when no batch is open,
 * or the outermost one closes, the dirty region is composed again into the frame shown and a
 * repaint is requested. BuildScene has to succeed first, since until then there are no layers and
 * the setters return early. Finer picture sets are read on other threads and handed back through
 * the event queue, so the layers, frames and sets of the view are changed on the window thread
 * alone.
 */
#include "ui/table/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "files/exe_folder.h"
#include "model/bet_catalog.h"
#include "model/bet_layout.h"
#include "model/chip_stack.h"
#include "model/wheel.h"
#include "pix_files.h"
#include "ui/table/sprite_loader.h"
#include "ui/table/stack_picture.h"

namespace tandora {
namespace {

// Rectangle coordinates beyond this are clamped; far outside the view either way.
constexpr double kCoordinateLimit = 1 << 24;

// Rounds to whole pixels, an exact half to the even neighbour.
QRect PixelRect(RectF r) {
    // NaN has to be caught before the cast, as converting it to int is undefined. The clamp keeps
    // the value within int even after Times multiplies it by 3. Edges 10.5 and 20.5 become 10 and
    // 20, a width of 10.
    const double edges[4] = {r.left, r.top, r.right, r.bottom};
    int px[4];
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(edges[i])) return QRect();
        px[i] = static_cast<int>(std::clamp(std::nearbyint(edges[i]), -kCoordinateLimit, kCoordinateLimit));
    }
    // An inverted rectangle, or one that rounds to no width or height, becomes the null QRect,
    // which draws nothing and adds nothing to the dirty region.
    if (px[2] <= px[0] || px[3] <= px[1]) return QRect();
    return QRect(px[0], px[1], px[2] - px[0], px[3] - px[1]);
}

// Premultiplied source over destination.
inline QRgb Over(QRgb s, QRgb d) {
    // The channels are premultiplied, so none in s exceeds a and the scaled one from d is at most
    // keep; their sums stay within 255 without a clamp.
    const unsigned a = qAlpha(s);
    if (a == 255) return s;
    if (a == 0) return d;
    const unsigned keep = 255 - a;
    auto scaled = [keep](unsigned c) {
        // Divides by 255 without a division: for c 200 and keep 127, t is 25528, t >> 8 is 99, and
        // 25627 >> 8 gives 100, the rounded value of 99.6.
        const unsigned t = c * keep + 128;
        return (t + (t >> 8)) >> 8;  // c * keep / 255, rounded
    };
    return qRgba(int(qRed(s) + scaled(qRed(d))), int(qGreen(s) + scaled(qGreen(d))),
                 int(qBlue(s) + scaled(qBlue(d))), int(a + scaled(qAlpha(d))));
}

// The rectangle at k times the scale.
QRect Times(const QRect& r, int k) { return QRect(r.topLeft() * k, r.size() * k); }

// Nearest source index for target index i when n target pixels show m source pixels.
inline int Nearest(std::int64_t i, std::int64_t n, std::int64_t m) { return static_cast<int>((2 * i + 1) * m / (2 * n)); }

// Target pixel (x, y) of the view lies at (x, y) - origin in the target picture.
void DrawPicture(QImage& target, const QImage& picture, const QRect& into, const QRect& clip, QPoint origin) {
    // Only the overlap is walked, but source positions are counted from the corner of into, so a
    // partial redraw picks the same source pixels as a full one.
    const QRect area = into & clip;
    if (area.isEmpty() || picture.isNull()) return;
    const int sw = picture.width(), sh = picture.height();
    const int tw = into.width(), th = into.height();
    const bool same = sw == tw && sh == th;
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int i = ty - into.top();
        // Nearest samples at pixel centres: 2 source rows shown in 4 target rows give 0, 0, 1, 1.
        // For i below th the result stays below sh, so the row is within the picture.
        const int sy = same ? i : Nearest(i, th, sh);
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(sy));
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

// Starts with a black 1x frame, so that a paint before the first build has something to show.
TableView::TableView(QWidget* parent)
    : QWidget(parent) {
    frames_[1] = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    resize(kWidth, kHeight);
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel of
    // its region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frames_[1].fill(0xFF000000u);
}

TableView::~TableView() {
    // A std::thread destroyed while joinable ends the program, and the readers post their results
    // to this view, so they must finish while it still exists. This waits for a read that is under
    // way.
    for (std::thread& reader : readers_) reader.join();
}

TableView::PictureSet TableView::LoadSet(const std::string& folder, int scale,
                                        const std::array<QSize, kSpriteCount>* oneTimesSizes,
                                        const std::function<void(const std::string&)>& opening) {
    auto load = [&](const std::string& name, std::string* fullPath) {
        const std::string path = FullPath(folder + name);
        // Reported before the load, so that a picture that fails to load is already among the
        // paths told.
        opening(path);
        *fullPath = path;
        return LoadBitmap(path);
    };
    // A finer set's pictures are each exactly k times the 1x ones.
    auto mustBe = [&](const QImage& image, const std::string& path, QSize size, const char* what) {
        if (image.size() != size)
            throw std::runtime_error(path + " is " + SizeText(image.size()) + " pixels; " + what + " must be " +
                                     SizeText(size));
    };
    PictureSet set;
    set.scale = scale;
    auto loadSprite = [&](int sprite, const std::string& pictureName, const std::string& maskName) {
        std::string picturePath, maskPath;
        const QImage picture = load(pictureName, &picturePath);
        const QImage mask = load(maskName, &maskPath);
        // The sizes are compared before MaskedSprite combines the two, and the message names both
        // files.
        if (mask.size() != picture.size())
            throw std::runtime_error(maskPath + " is " + SizeText(mask.size()) + " pixels but " + picturePath +
                                     " is " + SizeText(picture.size()) +
                                     " pixels: a mask must have the size of its picture");
        if (oneTimesSizes) mustBe(picture, picturePath, (*oneTimesSizes)[sprite] * scale, "this sprite");
        set.sprites[sprite] = MaskedSprite(picture, mask);
        if (set.sprites[sprite].isNull())
            throw std::runtime_error("not enough memory to load " + picturePath + " (" + SizeText(picture.size()) +
                                     " pixels)");
    };
    // The ball is sprite 0 and chip k is sprite k, the numbering the layers use. The chips share
    // one mask file, which is loaded and reported again for each chip.
    loadSprite(0, pix::kBallPicture, pix::kBallMask);
    for (int k = 1; k <= kChipCount; ++k) loadSprite(k, pix::ChipPicture(k), pix::kChipMask);

    std::string backPath;
    QImage back = load(pix::kTablePicture, &backPath);
    // Compose copies background rows by position without scaling, so a picture of another size
    // would make it read outside the image.
    mustBe(back, backPath, QSize(kWidth, kHeight) * scale, "the table picture");
    // Opaque, so its bytes are premultiplied already: relabelled, not copied.
    back.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    set.background = std::move(back);
    return set;
}

// Works on local data alone and needs no view. A failure is kept as an exception instead of
// thrown, with the paths opened up to then, so that BuildScene can replay both. The folder must
// end in its separator, since "pix/" is appended directly.
TableView::ReadAhead TableView::ReadPicturesAhead(const std::string& exeFolder) {
    ReadAhead ahead;
    ahead.folder_ = exeFolder;
    try {
        ahead.set_ = LoadSet(exeFolder + "pix/", 1, nullptr,
                             [&ahead](const std::string& path) { ahead.opened_.push_back(path); });
    } catch (...) {
        ahead.problem_ = std::current_exception();
    }
    return ahead;
}

void TableView::UseReadAhead(ReadAhead ahead) { readAhead_ = std::make_unique<ReadAhead>(std::move(ahead)); }

// Replaces the whole scene. A failed load throws before any layer, frame or set is touched, so the
// previous scene stays in use. The read ahead is moved out of its member first, so it is used up
// whether it fits this folder or not.
void TableView::BuildScene(const std::string& exeFolder) {
    // Nothing of the scene changes until every picture has loaded.
    if (const std::unique_ptr<ReadAhead> ahead = std::move(readAhead_); ahead && ahead->folder_ == exeFolder) {
        // Paths are replayed before the problem is rethrown, so a subclass sees the same calls as
        // if the pictures were read here.
        for (const std::string& path : ahead->opened_) PictureOpening(path);
        if (ahead->problem_) std::rethrow_exception(ahead->problem_);
        pictures_ = std::move(*ahead->set_);
    } else {
        pictures_ = LoadSet(exeFolder + "pix/", 1, nullptr, [this](const std::string& path) { PictureOpening(path); });
    }
    ++build_;  // a finer set still being read for the last build is not for this one
    // Readers of an earlier build are turned away in SetRead without being counted down, so the
    // count starts again here.
    reading_ = 0;
    exeFolder_ = exeFolder;
    finerSets_ = {};
    finerTried_ = {};
    // Has to go back to scale 1 together with the clearing of finerSets_, because ShownSet
    // dereferences the set of the scale shown.
    shown_ = Shown{};
    // The finer frames go with their sets; the 1x frame is composed whole below.
    for (int k = 2; k <= kFinestSet; ++k) frames_[k] = QImage();
    behind_ = {};
    // Every layer is put at its own number; together they fill 0..kLayerCount - 1.
    layers_.assign(kLayerCount, LayerData{});
    auto put = [&](int layer, int sprite, RectF rect, bool shown) {
        layers_[layer] = LayerData{sprite, rect, PixelRect(rect), shown, std::nullopt};
    };
    // The ball and the tray chips start visible; the spots, the spare and the cursor chip start
    // hidden with chip 1 as a placeholder until a setter gives them something to show.
    put(BallLayer, 0, BallRect(0), true);
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            put(LayerOfSpot(player, spot), 1, SpotRect(player, spot), false);
    for (int chip = 1; chip <= kChipCount; ++chip) put(SelectorLayer(chip), chip, TrayChipRect(chip), true);
    put(SpareLayer, 1, kParkedChipRect, false);
    put(CursorLayer, 1, kParkedChipRect, false);

    FollowScale();
    // Marks the whole picture inside a batch rather than flushing directly: if the caller already
    // has a batch open, composing waits for that one to close.
    BeginSceneUpdate();
    dirty_ += PictureRect();
    EndSceneUpdate();
}

const QImage& TableView::Frame() const {
    CatchUp(1);
    return frames_[1];
}

// Brings one frame up to date with the layers as they stand now. A finer frame has a region behind
// only after ShowWanted created it, which requires its set, so the dereference below holds.
void TableView::CatchUp(int scale) const {
    if (behind_[scale].isEmpty()) return;
    const QRegion behind = behind_[scale];
    behind_[scale] = QRegion();
    const PictureSet& set = scale == 1 ? pictures_ : *finerSets_[scale];
    for (const QRect& r : behind) Compose(set, frames_[scale], r);
}

bool TableView::SceneBuilt() const { return !layers_.empty(); }

bool TableView::ValidLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }

void TableView::BeginSceneUpdate() { ++openBatches_; }

// Batches nest, and only the outermost end flushes: after two begins, the first end leaves the
// count at 1 and composes nothing, the second brings it to 0 and flushes.
void TableView::EndSceneUpdate() {
    if (openBatches_ == 0) return;  // unbalanced: nothing to close
    if (--openBatches_ == 0) Flush();
}

QRegion TableView::ComposeDirty() {
    // Layers may lie partly or wholly outside the picture; their pixels there are dropped before
    // composing.
    const QRegion area = dirty_ & QRegion(PictureRect());
    dirty_ = QRegion();
    // Composed once: into the frame shown. The others wait until they are read.
    const int k = shown_.scale;
    for (const QRect& r : area) Compose(ShownSet(), frames_[k], r);
    for (int other = 1; other <= kFinestSet; ++other)
        if (other != k && !frames_[other].isNull()) behind_[other] += area;
    if (!area.isEmpty()) update(ViewArea(area));
    return area;
}

void TableView::Flush() { BatchClosed(ComposeDirty()); }

// Called before and after a change: the first call marks the pixels the layer leaves, the second
// those it now covers. Without the first, the old image would stay in the frame. A hidden layer
// covers nothing and adds nothing.
void TableView::Touch(const LayerData& layer) {
    if (layer.shown && !layer.Extent().isEmpty()) dirty_ += layer.Extent();
}

// Also makes the layer visible and ends any stack it showed. The stack's reach is cleared only
// after the first Touch, which still needs it to mark the pixels below the rectangle.
void TableView::SetLayerSprite(int layer, int sprite) {
    if (!ValidLayer(layer) || sprite < 0 || sprite >= kSpriteCount) return;
    LayerData& l = layers_[layer];
    Touch(l);
    l.sprite = sprite;
    l.stack = 0;
    l.stackReach = 0;
    l.shown = true;
    Touch(l);
    // A setter called outside a batch acts as a batch of its own, so BatchClosed is called even if
    // nothing changed.
    if (openBatches_ == 0) Flush();
}

// An amount that yields no chips is ignored and the layer keeps what it showed; it is not hidden.
void TableView::SetLayerStack(int layer, std::int32_t amount) {
    const ChipStack stack = StackOf(amount);
    if (!ValidLayer(layer) || stack.count == 0) return;
    // One chip's value is that chip's picture, as SetLayerSprite shows it.
    if (stack.count == 1 && stack.text.empty()) return SetLayerSprite(layer, stack.chips[0]);
    LayerData& l = layers_[layer];
    Touch(l);
    l.sprite = stack.chips[0];
    l.stack = amount;
    // The reach depends on the height drawn, so SetLayerRect and SetLayerDrawnAt work it out again
    // when that may change.
    l.stackReach = StackReach(amount, l.Drawn().height());
    l.shown = true;
    Touch(l);
    if (openBatches_ == 0) Flush();
}

const QImage& TableView::PictureSet::Stack(std::int32_t amount, QSize layerSize) const {
    // A bound on what is kept; a table holds at most a few hundred stacks.
    constexpr std::size_t kMostKept = 2048;
    // The size is in 1x pixels. The scale is no part of the key, since each set has its own map.
    const auto key = std::make_tuple(amount, layerSize.width(), layerSize.height());
    if (const auto found = stacks.find(key); found != stacks.end()) return found->second;
    // Drops all the pictures at once, which ends the life of references returned earlier. Callers
    // must use a result before asking for another, as Compose does.
    if (stacks.size() >= kMostKept) stacks.clear();
    return stacks.emplace(key, StackPicture(amount, layerSize, scale, sprites)).first->second;
}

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

// While the layer is drawn elsewhere, this changes what LayerAt finds but not the pixels covered.
void TableView::SetLayerRect(int layer, RectF rect) {
    if (!ValidLayer(layer)) return;
    LayerData& l = layers_[layer];
    if (!(l.rect == rect)) {
        Touch(l);
        l.rect = rect;
        l.pixels = PixelRect(rect);
        if (l.stack) l.stackReach = StackReach(l.stack, l.Drawn().height());
        Touch(l);
    }
    if (openBatches_ == 0) Flush();
}

void TableView::SetLayerDrawnAt(int layer, std::optional<RectF> at) {
    if (!ValidLayer(layer)) return;
    LayerData& l = layers_[layer];
    // Compared after rounding, so a move that stays on the same pixels costs no redraw: left edges
    // 10.2 and 10.4 both round to 10.
    const std::optional<QRect> drawnAt = at ? std::optional<QRect>(PixelRect(*at)) : std::nullopt;
    if (l.drawnAt != drawnAt) {
        Touch(l);
        l.drawnAt = drawnAt;
        if (l.stack) l.stackReach = StackReach(l.stack, l.Drawn().height());
        Touch(l);
    }
    // Outside a batch it is no batch's repaint: composed and shown at once.
    if (openBatches_ == 0) ComposeDirty();
}

// Searches from the highest index down, the reverse of the order in which Compose paints, so the
// first match is the topmost layer.
std::optional<int> TableView::TopLayerAt(int x, int y, bool targetsOnly) const {
    const double px = x, py = y;
    for (int i = LayerCount() - 1; i >= 0; --i) {
        if (targetsOnly && (i == SpareLayer || i == CursorLayer)) continue;
        const RectF& r = layers_[i].rect;
        // Tested against the unrounded rectangle, with left and top inside and right and bottom
        // outside. Two rectangles that share an edge at x = 30 therefore do not both claim that
        // column; it belongs to the right one.
        if (r.left <= px && px < r.right && r.top <= py && py < r.bottom) return i;
    }
    return std::nullopt;
}

std::optional<int> TableView::LayerAt(int x, int y) const { return TopLayerAt(x, y, false); }

std::optional<int> TableView::PointerLayerAt(int x, int y) const { return TopLayerAt(x, y, true); }

std::optional<TableView::LayerState> TableView::Layer(int index) const {
    if (!ValidLayer(index)) return std::nullopt;
    const LayerData& l = layers_[index];
    return LayerState{l.sprite, l.rect, l.shown, l.pixels, l.Drawn(), l.stack, l.Extent()};
}

QImage TableView::Sprite(int sprite) const {
    if (sprite < 0 || sprite >= kSpriteCount) return QImage();
    return pictures_.sprites[sprite];
}

QImage TableView::ShownSprite(int sprite) const {
    if (sprite < 0 || sprite >= kSpriteCount) return QImage();
    QImage image = ShownSet().sprites[sprite];
    // Changes only this copy: QImage detaches from the shared pixels, so the sprite in the set
    // keeps its ratio of 1, which its pixel sizes in Compose go by.
    image.setDevicePixelRatio(ShownSet().scale);
    return image;
}

// A scale above 1 is set only by ShowWanted, after it has found that set present.
const TableView::PictureSet& TableView::ShownSet() const {
    return shown_.scale == 1 ? pictures_ : *finerSets_[shown_.scale];
}

// Starts each time from the background and paints the visible layers over it in index order, so
// composing an area twice gives the same pixels. Blending onto the old frame instead would darken
// or thicken translucent edges.
void TableView::Compose(const PictureSet& set, QImage& target, const QRect& area, int skip, QPoint origin) const {
    const QRect clip = area & PictureRect();
    if (clip.isEmpty()) return;
    const int k = set.scale;
    const QRect into = Times(clip, k);
    const qsizetype bytes = qsizetype(into.width()) * 4;
    for (int y = into.top(); y <= into.bottom(); ++y) {
        // Shifts set coordinates into the target. For a frame the origin is (0, 0); for a cut-out
        // it is the cut-out's corner, so that corner lands on the target's first pixel.
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y - origin.y())) + into.left() - origin.x();
        if (set.background.isNull())
            std::fill(to, to + into.width(), 0xFF000000u);
        else
            std::memcpy(to, reinterpret_cast<const QRgb*>(set.background.constScanLine(y)) + into.left(), bytes);
    }
    for (int i = 0; i < LayerCount(); ++i) {
        const LayerData& l = layers_[static_cast<std::size_t>(i)];
        if (!l.shown || i == skip) continue;
        // A plain sprite is clipped inside DrawPicture. A stack is tested against the area first,
        // so that no stack picture is made for a layer that lies outside it.
        if (l.stack == 0) {
            DrawPicture(target, set.sprites[l.sprite], Times(l.Drawn(), k), into, origin);
        } else if (const QRect at = Times(l.Extent(), k); at.intersects(into)) {
            DrawPicture(target, set.Stack(l.stack, l.Drawn().size()), at, into, origin);
        }
    }
}

// Uses the layers as they are now, including changes in a batch still open that the frame does not
// show yet. The result is null if the area misses the picture or the image cannot be allocated.
QImage TableView::ComposeWithout(int layer, const QRect& area) const {
    const QRect clip = area & PictureRect();
    if (clip.isEmpty()) return QImage();
    const PictureSet& set = ShownSet();
    QImage image(clip.size() * set.scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    // For a clip at (100, 50) and scale 2 the origin is (200, 100), so that pixel of the set
    // becomes (0, 0) of the image.
    Compose(set, image, clip, layer, clip.topLeft() * set.scale);
    image.setDevicePixelRatio(set.scale);
    return image;
}

void TableView::AddOverlay(const Overlay* overlay) {
    if (overlay) overlays_.push_back(overlay);
}

// Only asks for a paint; the frame stays as composed and BatchClosed is not called.
void TableView::RepaintOverlay(const QRegion& area) {
    const QRegion inside = area & QRegion(PictureRect());
    if (!inside.isEmpty()) update(ViewArea(inside));
}

bool TableView::OnePixelEach() const { return width() == kWidth && height() == kHeight && devicePixelRatioF() == 1.0; }

QRegion TableView::ViewArea(const QRegion& pictureArea) const {
    if (OnePixelEach()) return pictureArea;
    const double sx = ScaleX(), sy = ScaleY();
    QRegion area;
    for (const QRect& r : pictureArea) {
        // Smooth scaling reaches a pixel beyond the picture pixels it shows.
        const int left = int(std::floor(r.left() * sx)) - 1, top = int(std::floor(r.top() * sy)) - 1;
        // QRect's right and bottom are the last pixels inside, hence the + 1 to get the far edge.
        // At scale 1.5, picture columns 10 to 19 span 15 to 30, and with the extra pixel the view
        // columns 14 to 30 are repainted.
        const int right = int(std::ceil((r.right() + 1) * sx)) + 1, bottom = int(std::ceil((r.bottom() + 1) * sy)) + 1;
        area += QRect(left, top, right - left, bottom - top);
    }
    return area & QRegion(rect());
}

// Rounds outward, so a picture pixel that is only partly exposed counts as well: at scale 1.5,
// view columns 14 to 30 give picture columns 9 to 20.
QRegion TableView::PictureArea(const QRegion& viewArea) const {
    if (OnePixelEach()) return viewArea;
    const double sx = ScaleX(), sy = ScaleY();
    QRegion area;
    for (const QRect& r : viewArea) {
        const int left = int(std::floor(r.left() / sx)), top = int(std::floor(r.top() / sy));
        const int right = int(std::ceil((r.right() + 1) / sx)), bottom = int(std::ceil((r.bottom() + 1) / sy));
        area += QRect(left, top, right - left, bottom - top);
    }
    return area & QRegion(PictureRect());
}

void TableView::FollowScale() {
    static_assert(pix::kSetScales.back() == kFinestSet, "a place for every finer set");
    if (!SceneBuilt()) return;
    // The more enlarged axis decides. A view of 960 x 900 at pixel ratio 1 needs 1.5 and wants set
    // 2; one of 1280 x 1200 at ratio 2 needs 4, beyond the finest, and gets set 3. The slack keeps
    // a rounding error just above 2 from choosing 3.
    const double screenPixels = std::max(ScaleX(), ScaleY()) * devicePixelRatioF();
    // The smallest set at least as fine as the screen, else the finest.
    constexpr double kSlack = 1e-9;
    int wanted = 1;
    if (screenPixels > 1 + kSlack) {
        wanted = pix::kSetScales.back();
        for (int k : pix::kSetScales)
            if (screenPixels <= k + kSlack) {
                wanted = k;
                break;
            }
    }
    // Makes the call cheap on every paint, and stops the update() in ShowWanted from causing
    // paints without end when paintEvent calls this.
    if (wanted == shown_.wanted) return;
    // Stored before reading starts, since the fallback without a thread calls SetRead at once, and
    // that compares against this value.
    shown_.wanted = wanted;
    if (wanted > 1 && !finerTried_[wanted]) {
        finerTried_[wanted] = true;
        StartReading(wanted);
    }
    ShowWanted();
}

void TableView::StartReading(int scale) {
    // Sizes, folder and build number are copied for the reader, which therefore reads no members
    // of the view while the window thread may be changing them.
    std::array<QSize, kSpriteCount> sizes;
    for (int k = 0; k < kSpriteCount; ++k) sizes[k] = pictures_.sprites[k].size();
    const std::string folder = exeFolder_ + "pix/" + pix::SetFolder(scale);
    const unsigned build = build_;
    ++reading_;
    const auto read = [folder, scale, sizes](std::optional<PictureSet>& set, std::string& problem) {
        try {
            set = LoadSet(folder, scale, &sizes, [](const std::string&) {});
        } catch (const std::exception& error) {
            // The failure is carried back as text, because an exception that leaves a thread's
            // function ends the program.
            problem = error.what();
        }
    };
    try {
        readers_.emplace_back([this, read, scale, build] {
            std::optional<PictureSet> set;
            std::string problem;
            read(set, problem);
            // Back on the window thread; the view joins this thread before it goes.
            QMetaObject::invokeMethod(
                this,
                [this, scale, build, set = std::move(set), problem]() mutable { SetRead(scale, build, std::move(set), problem); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had (a limit on processes): read here, as the
        // view would only wait for it.
        std::optional<PictureSet> set;
        std::string problem;
        read(set, problem);
        SetRead(scale, build, std::move(set), problem);
    }
}

// Runs on the window thread, so it can change sets and frames without a lock. A failed set stays
// marked as tried until the next build, so resizing does not read it again.
void TableView::SetRead(int scale, unsigned build, std::optional<PictureSet> set, const std::string& problem) {
    if (build != build_) return;  // read for an earlier build
    --reading_;
    if (!set) {
        // The 1x set is there (the build read it): it stands in, scaled.
        std::fprintf(stderr, "tandora: %s; the 1x pictures are shown scaled instead\n", problem.c_str());
        return;
    }
    // Kept even if the view has since come to want another scale; a later resize can then show it
    // without reading.
    finerSets_[scale] = std::move(set);
    if (shown_.wanted == scale) ShowWanted();
}

void TableView::ShowWanted() {
    const int wanted = shown_.wanted;
    // Falls back to the 1x set first, so that a set not yet read, or a frame that cannot be
    // allocated, leaves a valid scale. A view going from set 2 to an unread set 3 shows 1x
    // meanwhile, not set 2.
    shown_.scale = 1;
    if (wanted > 1 && finerSets_[wanted]) {
        // Composed whole the first time; afterwards only where it fell behind.
        if (frames_[wanted].isNull()) {
            frames_[wanted] = QImage(kWidth * wanted, kHeight * wanted, QImage::Format_ARGB32_Premultiplied);
            // Marking the whole picture as behind makes CatchUp below compose the new frame in
            // full.
            behind_[wanted] = frames_[wanted].isNull() ? QRegion() : QRegion(PictureRect());
        }
        if (!frames_[wanted].isNull()) shown_.scale = wanted;
    }
    CatchUp(shown_.scale);
    update();
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowScale();
}

void TableView::paintEvent(QPaintEvent* event) {
    // A move to a screen of another pixel ratio comes without a resize.
    FollowScale();
    QPainter painter(this);
    // The frame is opaque, so its pixels are copied without blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (OnePixelEach() && shown_.scale == 1) {
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), frames_[1], r);
    } else {
        // The whole picture, clipped to the event's region: the painter only
        // works inside the clip, and smooth scaling sees every neighbour.
        const int k = shown_.scale;
        // View pixels per frame pixel. A 640 x 600 view at pixel ratio 2 shows set 2 with sx 0.5;
        // times the ratio that is 1.0, one frame pixel per screen pixel, so smoothing stays off.
        // At 960 x 900 and ratio 1 it is 0.75, and smoothing is on.
        const double sx = ScaleX() / k, sy = ScaleY() / k;
        const double dpr = devicePixelRatioF();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sx * dpr != 1.0 || sy * dpr != 1.0);
        painter.save();
        painter.scale(sx, sy);
        painter.drawImage(QPointF(0, 0), ShownFrame());
        painter.restore();
    }
    if (overlays_.empty()) return;
    // Overlays draw in picture pixels, at the view's scale.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.scale(ScaleX(), ScaleY());
    const QRegion area = PictureArea(event->region());
    for (const Overlay* overlay : overlays_) {
        // Saved and restored around each overlay, so that a pen, clip or transform one sets does
        // not carry over to the next.
        painter.save();
        overlay->Paint(painter, area);
        painter.restore();
    }
}

QPoint TableView::PictureOf(QPointF p) const {
    // Floors rather than truncates: -0.5 becomes -1, outside the picture, where truncation would
    // give pixel 0.
    return QPoint(int(std::floor(p.x() / ScaleX())), int(std::floor(p.y() / ScaleY())));
}

void TableView::ForgetReleasedButtons(Qt::MouseButtons held) {
    // With left and right both pressed since the record, releasing left keeps it for the right
    // release; once the last of them is up it is dropped.
    pressedSinceRecord_ &= held;
    if (!pressedSinceRecord_) recorded_.reset();
}

void TableView::mousePressEvent(QMouseEvent* event) {
    // A release lost to another window must not leave a stale record behind.
    if (recorded_) ForgetReleasedButtons(event->buttons() & ~Qt::MouseButtons(event->button()));
    const QPoint p = PictureOf(event->position());
    if (event->button() == Qt::LeftButton) {
        if (const auto hit = PointerLayerAt(p.x(), p.y())) {
            // A new record starts with no buttons. If another button still holds an old one, a
            // left press on a layer replaces the layer but keeps that button; a left press that
            // hits none leaves the old layer recorded.
            if (!recorded_) pressedSinceRecord_ = {};
            recorded_ = hit;
        }
    }
    if (recorded_) pressedSinceRecord_ |= event->button();
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PictureOf(event->position());
    // While the left button is held, the coordinates can lie outside the picture, even below zero,
    // so receivers must allow for that.
    if (PictureRect().contains(p) || (event->buttons() & Qt::LeftButton)) emit MouseMoved(p.x(), p.y());
    event->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = PictureOf(event->position());
    // Taken before the record may be dropped on the next line, so the last release still reports
    // the layer that was pressed. Without a record, the layer under the pointer is used.
    const std::optional<int> layer = recorded_ ? recorded_ : PointerLayerAt(p.x(), p.y());
    if (recorded_) ForgetReleasedButtons(event->buttons());
    event->accept();
    // Emitted last, when the record is already up to date for any slot that leads back into the
    // view.
    if (PictureRect().contains(p) || event->button() == Qt::LeftButton) emit MouseReleased(event->button(), p.x(), p.y(), layer);
}

void TableView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit PointerLeft();
}

}  // namespace tandora

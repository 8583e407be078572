#include "ui/widgets/seven_segment.h"
#include "ui/look/board_scale.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tandora {

namespace {

constexpr std::uint8_t Bit(SevenSegment::Segment s) { return std::uint8_t(1u << s); }

constexpr std::uint8_t kAll = 0x7F;

}  // namespace

SevenSegment::SevenSegment(const Config& config, QWidget* parent)
    : QWidget(parent),
      digits_(std::max(1, config.digits)),
      cell_(config.cell),
      min_(config.min),
      max_(std::max(config.min, config.max)),
      low_(config.low),
      high_(config.high),
      value_(std::clamp(config.value, min_, max_)) {
    PaintsOnBoard(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        blinkedOff_ = !blinkedOff_;
        if (--blinkPhasesLeft_ <= 0) {
            blinkTimer_.stop();
            blinkedOff_ = false;
        }
        requestRedraw();
    });
}

void SevenSegment::blink(int times, int phaseMs) {
    if (times <= 0) return;
    // Off now, then on and off in turn: every blink is an off and an on phase.
    blinkPhasesLeft_ = 2 * times - 1;
    blinkedOff_ = true;
    blinkTimer_.start(std::max(1, phaseMs));
    requestRedraw();
}

void SevenSegment::setValue(std::int32_t value) {
    const std::int32_t clamped = std::clamp(value, min_, max_);
    if (clamped == value_) return;
    value_ = clamped;
    requestRedraw();
}

void SevenSegment::setHighColour(const QColor& colour) {
    if (colour == high_) return;
    high_ = colour;
    cellPictures_.fill(QImage());
    requestRedraw();
}

void SevenSegment::requestRedraw() { update(); }

std::uint8_t SevenSegment::digitMask(int digit) {
    static constexpr std::uint8_t kMasks[10] = {
        Bit(A) | Bit(B) | Bit(C) | Bit(D) | Bit(E) | Bit(F),          // 0
        Bit(B) | Bit(C),                                              // 1
        Bit(A) | Bit(B) | Bit(D) | Bit(E) | Bit(G),                   // 2
        Bit(A) | Bit(B) | Bit(C) | Bit(D) | Bit(G),                   // 3
        Bit(B) | Bit(C) | Bit(F) | Bit(G),                            // 4
        Bit(A) | Bit(C) | Bit(D) | Bit(F) | Bit(G),                   // 5
        Bit(A) | Bit(C) | Bit(D) | Bit(E) | Bit(F) | Bit(G),          // 6
        Bit(A) | Bit(B) | Bit(C),                                     // 7
        kAll,                                                         // 8
        Bit(A) | Bit(B) | Bit(C) | Bit(D) | Bit(F) | Bit(G),          // 9
    };
    return digit >= 0 && digit <= 9 ? kMasks[digit] : 0;
}

std::vector<std::uint8_t> SevenSegment::litMasks() const {
    std::vector<std::uint8_t> masks(std::size_t(cellCount()), 0);
    // The magnitude of INT32_MIN does not fit an int32, so widen first.
    const std::string magnitude = std::to_string(std::llabs(static_cast<long long>(value_)));
    const std::size_t shown = std::min(magnitude.size(), std::size_t(digits_));
    for (std::size_t i = 0; i < shown; ++i) {
        const char c = magnitude[magnitude.size() - shown + i];
        masks[masks.size() - shown + i] = digitMask(c - '0');
    }
    if (hasSignCell() && value_ < 0) masks[0] = Bit(G);
    return masks;
}

QRect SevenSegment::cellRect(int i) const {
    const int n = cellCount();
    const int rowWidth = n * cell_.width() + (n - 1) * kSpacing;
    const QSize board = BoardSizeOf(*this);
    const int left = (board.width() - rowWidth) / 2;
    const int top = (board.height() - cell_.height()) / 2;
    return QRect(left + i * (cell_.width() + kSpacing), top, cell_.width(), cell_.height());
}

QPolygonF SevenSegment::segmentShape(QSize cell, Segment segment) {
    const qreal w = cell.width();
    const qreal h = cell.height();
    // Bars one sixth of the cell wide; with at least two pixels there is room
    // for pointed ends and a small gap where two bars meet.
    const qreal t = std::max(1, cell.width() / 6);
    const qreal mid = h / 2;
    const bool pointed = t >= 2;
    const qreal gap = pointed ? 0.5 : 0;

    auto horizontal = [&](qreal top) {
        const qreal bottom = top + t;
        if (!pointed) return QPolygonF(QRectF(QPointF(t, top), QPointF(w - t, bottom)));
        const qreal yc = top + t / 2;
        const qreal l = t / 2 + gap;
        const qreal r = w - t / 2 - gap;
        return QPolygonF({{l, yc}, {l + t / 2, top}, {r - t / 2, top}, {r, yc}, {r - t / 2, bottom}, {l + t / 2, bottom}});
    };
    auto vertical = [&](qreal left, qreal from, qreal to) {
        const qreal right = left + t;
        if (!pointed) return QPolygonF(QRectF(QPointF(left, from + t / 2), QPointF(right, to - t / 2)));
        const qreal xc = left + t / 2;
        const qreal a = from + gap;
        const qreal b = to - gap;
        return QPolygonF({{xc, a}, {right, a + t / 2}, {right, b - t / 2}, {xc, b}, {left, b - t / 2}, {left, a + t / 2}});
    };

    // Vertical bars run between the centre lines of the horizontal ones.
    const qreal topLine = t / 2;
    const qreal bottomLine = h - t / 2;
    switch (segment) {
        case A: return horizontal(0);
        case G: return horizontal(mid - t / 2);
        case D: return horizontal(h - t);
        case F: return vertical(0, topLine, mid);
        case B: return vertical(w - t, topLine, mid);
        case E: return vertical(0, mid, bottomLine);
        case C: return vertical(w - t, mid, bottomLine);
        case SegmentCount: break;
    }
    return {};
}

QSize SevenSegment::sizeHint() const {
    const int n = cellCount();
    return {n * cell_.width() + (n - 1) * kSpacing + 4, cell_.height() + 2};
}

const QImage& SevenSegment::cellPicture(std::uint8_t lit, bool signCell, qreal pixelRatio) const {
    if (pixelRatio != picturesRatio_) {
        cellPictures_.fill(QImage());
        picturesRatio_ = pixelRatio;
    }
    QImage& picture = cellPictures_[(lit & kAll) | (signCell ? 0x80u : 0u)];
    if (!picture.isNull()) return picture;
    // Whole device pixels round the cell, never fewer than it covers.
    picture = QImage(int(std::ceil(cell_.width() * pixelRatio)), int(std::ceil(cell_.height() * pixelRatio)),
                     QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int s = 0; s < SegmentCount; ++s) {
        if (signCell && s != G) continue;
        p.setBrush(lit & (1u << s) ? high_ : low_);
        p.drawPolygon(segmentShape(cell_, Segment(s)));
    }
    return picture;
}

void SevenSegment::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    ScaleToBoard(p, *this);
    // Cells are drawn at the pixels they take on the device, never scaled.
    const qreal ratio = devicePixelRatio() * BoardScale(*this);
    std::vector<std::uint8_t> masks = litMasks();
    if (blinkedOff_) std::fill(masks.begin(), masks.end(), std::uint8_t(0));
    for (int i = 0; i < int(masks.size()); ++i)
        p.drawImage(cellRect(i).topLeft(), cellPicture(masks[std::size_t(i)], hasSignCell() && i == 0, ratio));
}

}  // namespace tandora

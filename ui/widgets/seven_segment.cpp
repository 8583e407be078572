#include "ui/widgets/seven_segment.h"

#include "ui/look/board_scale.h"

#include <QAccessible>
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
      value_(config.value),
      shown_(std::clamp(config.value, min_, max_)),
      told_(config.value) {
    PaintsOnBoard(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        blinkedOff_ = !blinkedOff_;
        if (--blinkPhasesLeft_ <= 0) {
            blinkTimer_.stop();
            blinkedOff_ = false;
        }
        RequestRedraw();
    });
}

void SevenSegment::Blink(int times, int phaseMs) {
    if (times <= 0) return;
    // Off now, then on and off in turn: every blink is an off and an on phase.
    blinkPhasesLeft_ = 2 * times - 1;
    blinkedOff_ = true;
    blinkTimer_.start(std::max(1, phaseMs));
    RequestRedraw();
}

void SevenSegment::SetValue(std::int64_t value) {
    if (value == value_) return;
    const std::vector<std::uint8_t> before = LitMasks();
    value_ = value;
    shown_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min_, max_));
    if (LitMasks() != before) RequestRedraw();
    if (!speechHeld_) Tell();
}

void SevenSegment::HoldSpeech(bool held) {
    speechHeld_ = held;
    if (!held && value_ != told_) Tell();
}

void SevenSegment::Tell() {
    // A screen reader hears the new number, whole even where the cells cut it.
    told_ = value_;
    QAccessibleValueChangeEvent changed(this, static_cast<qlonglong>(value_));
    QAccessible::updateAccessibility(&changed);
}

void SevenSegment::SetHighColour(const QColor& colour) {
    if (colour == high_) return;
    high_ = colour;
    for (CellPictures& set : cellPictures_) set.pictures.fill(QImage());
    RequestRedraw();
}

void SevenSegment::RequestRedraw() { update(); }

std::uint8_t SevenSegment::DigitMask(int digit) {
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

std::uint8_t SevenSegment::MinusMask() { return Bit(G); }
// An arch pointing up: more than the digits show.
std::uint8_t SevenSegment::CutAboveMask() { return Bit(A) | Bit(B) | Bit(F); }
// The minus over a floor: less than the digits show.
std::uint8_t SevenSegment::CutBelowMask() { return Bit(G) | Bit(D); }

std::vector<std::uint8_t> SevenSegment::LitMasks() const {
    std::vector<std::uint8_t> masks(std::size_t(CellCount()), 0);
    // The magnitude of INT32_MIN does not fit an int32, so widen first.
    const std::string magnitude = std::to_string(std::llabs(static_cast<long long>(shown_)));
    const std::size_t shown = std::min(magnitude.size(), std::size_t(digits_));
    for (std::size_t i = 0; i < shown; ++i) {
        const char c = magnitude[magnitude.size() - shown + i];
        masks[masks.size() - shown + i] = DigitMask(c - '0');
    }
    if (HasSignCell()) {
        if (value_ > max_)
            masks[0] = CutAboveMask();
        else if (value_ < min_)
            masks[0] = CutBelowMask();
        else if (shown_ < 0)
            masks[0] = MinusMask();
    }
    return masks;
}

QRect SevenSegment::CellRect(int i) const {
    const int n = CellCount();
    const int rowWidth = n * cell_.width() + (n - 1) * kSpacing;
    const QSize board = BoardSizeOf(*this);
    const int left = (board.width() - rowWidth) / 2;
    const int top = (board.height() - cell_.height()) / 2;
    return QRect(left + i * (cell_.width() + kSpacing), top, cell_.width(), cell_.height());
}

QPolygonF SevenSegment::SegmentShape(QSize cell, Segment segment) {
    // Bars one sixth of the cell wide.
    return SegmentShape(cell, std::max(1, cell.width() / 6), segment);
}

QPolygonF SevenSegment::SegmentShape(QSize cell, int thickness, Segment segment) {
    const qreal w = cell.width();
    const qreal h = cell.height();
    const int bar = std::max(1, thickness);
    if (bar < 2) {
        // One pixel bars on whole pixels, so that each shows crisp and whole
        // however small the cell: top, middle and bottom rows, the columns
        // at both sides between them.
        const int cw = cell.width(), ch = cell.height();
        const int middle = (ch - 1) / 2;
        switch (segment) {
            case A: return QPolygonF(QRectF(1, 0, cw - 2, 1));
            case G: return QPolygonF(QRectF(1, middle, cw - 2, 1));
            case D: return QPolygonF(QRectF(1, ch - 1, cw - 2, 1));
            case F: return QPolygonF(QRectF(0, 1, 1, middle - 1));
            case B: return QPolygonF(QRectF(cw - 1, 1, 1, middle - 1));
            case E: return QPolygonF(QRectF(0, middle + 1, 1, ch - middle - 2));
            case C: return QPolygonF(QRectF(cw - 1, middle + 1, 1, ch - middle - 2));
            case SegmentCount: break;
        }
        return {};
    }
    // With two pixels or more there is room for pointed ends and a small gap
    // where two bars meet.
    const qreal t = bar;
    const qreal mid = h / 2;
    const qreal gap = 0.5;

    auto horizontal = [&](qreal top) {
        const qreal bottom = top + t;
        const qreal yc = top + t / 2;
        const qreal l = t / 2 + gap;
        const qreal r = w - t / 2 - gap;
        return QPolygonF({{l, yc}, {l + t / 2, top}, {r - t / 2, top}, {r, yc}, {r - t / 2, bottom}, {l + t / 2, bottom}});
    };
    auto vertical = [&](qreal left, qreal from, qreal to) {
        const qreal right = left + t;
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
    const int n = CellCount();
    return {n * cell_.width() + (n - 1) * kSpacing + 4, cell_.height() + 2};
}

QPoint SevenSegment::DevicePoint(QPoint board, qreal ratio) {
    return QPoint(int(std::lround(board.x() * ratio)), int(std::lround(board.y() * ratio)));
}

QSize SevenSegment::DeviceCell(QSize cell, qreal ratio) {
    // Never so small that a digit's bars run into each other.
    return QSize(std::max(3, int(std::lround(cell.width() * ratio))), std::max(5, int(std::lround(cell.height() * ratio))));
}

const QImage& SevenSegment::CellPicture(std::uint8_t lit, bool signCell, qreal ratio, qreal screenRatio) const {
    if (ratio != cellPictures_[0].ratio || screenRatio != cellPictures_[0].screenRatio) {
        std::swap(cellPictures_[0], cellPictures_[1]);
        if (ratio != cellPictures_[0].ratio || screenRatio != cellPictures_[0].screenRatio)
            cellPictures_[0] = {ratio, screenRatio, {}};
    }
    QImage& picture = cellPictures_[0].pictures[(lit & kAll) | (signCell ? 0x80u : 0u)];
    if (!picture.isNull()) return picture;
    // The cell is drawn in the device pixels it takes, never scaled after:
    // bars of whole pixels, at least one thick, so that every bar shows
    // at every scale.
    const QSize device = DeviceCell(cell_, ratio);
    const int bar = std::max(1, int(std::lround(std::max(1, cell_.width() / 6) * ratio)));
    picture = QImage(device, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, bar >= 2);
        p.setPen(Qt::NoPen);
        for (int s = 0; s < SegmentCount; ++s) {
            // The sign cell's other bars show only when a mark lights them.
            if (signCell && s != G && !(lit & (1u << s))) continue;
            p.setBrush(lit & (1u << s) ? high_ : low_);
            p.drawPolygon(SegmentShape(device, bar, Segment(s)));
        }
    }
    // Drawn one image pixel to one screen pixel.
    picture.setDevicePixelRatio(screenRatio);
    return picture;
}

void SevenSegment::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Cells are placed on whole device pixels and drawn at the pixels they
    // take there.
    const qreal screenRatio = devicePixelRatioF();
    const qreal ratio = screenRatio * BoardScale(*this);
    std::vector<std::uint8_t> masks = LitMasks();
    if (blinkedOff_) std::fill(masks.begin(), masks.end(), std::uint8_t(0));
    for (int i = 0; i < int(masks.size()); ++i)
        p.drawImage(QPointF(DevicePoint(CellRect(i).topLeft(), ratio)) / screenRatio,
                    CellPicture(masks[std::size_t(i)], HasSignCell() && i == 0, ratio, screenRatio));
}

}  // namespace tandora

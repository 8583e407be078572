// A row of seven-segment cells showing one whole number: lit segments in the
// high colour, unlit ones faintly in the low colour, on black. Values outside
// Min..Max are shown clamped; a sign cell with a single middle bar precedes
// the digits when Min is negative, and there a clamped value is marked as cut:
// an arch of the upper bars past Max, the middle and bottom bars below Min.
// The whole value is kept for whoever reads it (a screen reader).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "ui/look/palette.h"

namespace tandora {

class SevenSegment : public QWidget {
    Q_OBJECT
public:
    // Segments in the usual order: top, upper right, lower right, bottom,
    // lower left, upper left, middle.
    enum Segment { A, B, C, D, E, F, G, SegmentCount };

    static inline const QSize Cell7x13{7, 13};
    static inline const QSize Cell13x24{13, 24};
    static constexpr int kSpacing = 2;

    struct Config {
        int digits = 1;
        QSize cell = Cell7x13;
        std::int32_t min = 0;
        std::int32_t max = 9;
        QColor low = palette::kSegmentUnlit;
        QColor high = palette::kSegmentLit;
        std::int32_t value = 0;
    };

    explicit SevenSegment(const Config& config, QWidget* parent = nullptr);

    // Shows the value clamped to Min..Max; showing what is already shown
    // repaints nothing.
    void SetValue(std::int64_t value);
    // The number shown, clamped.
    std::int32_t Value() const { return shown_; }
    // The number given, which the cells may show cut.
    std::int64_t FullValue() const { return value_; }
    // The value lies outside Min..Max.
    bool IsCut() const { return value_ != shown_; }
    // While held, a new value is shown but not sent to a screen reader; let
    // go, the value is sent once if it is not the one last sent.
    void HoldSpeech(bool held);

    // Setting the colour already in use repaints nothing.
    void SetHighColour(const QColor& colour);
    QColor HighColour() const { return high_; }
    QColor LowColour() const { return low_; }

    // Turns the lit segments off and on again `times` times, each half of a
    // blink `phaseMs` long; a blink asked for during one starts over. Only
    // the look blinks: value and colours stay as they are.
    void Blink(int times = 3, int phaseMs = 150);
    // The lit segments are off for a blink right now.
    bool BlinkedOff() const { return blinkedOff_; }

    int Digits() const { return digits_; }
    QSize CellSize() const { return cell_; }
    std::int32_t Minimum() const { return min_; }
    std::int32_t Maximum() const { return max_; }
    bool HasSignCell() const { return min_ < 0; }
    int CellCount() const { return digits_ + (HasSignCell() ? 1 : 0); }

    // Lit segments of each cell, left to right, as bit masks (bit i = Segment i).
    std::vector<std::uint8_t> LitMasks() const;
    // Where cell i (0 = leftmost) lies in the widget.
    QRect CellRect(int i) const;

    // Outline of a segment inside a cell whose top-left corner is 0, 0, with
    // bars one sixth of the cell wide or `thickness` pixels.
    static QPolygonF SegmentShape(QSize cell, Segment segment);
    static QPolygonF SegmentShape(QSize cell, int thickness, Segment segment);
    // Where a board point of the read-out falls in device pixels at `ratio`
    // device pixels a board pixel, and the device pixels a cell takes there:
    // a cell is drawn at these, whole.
    static QPoint DevicePoint(QPoint board, qreal ratio);
    static QSize DeviceCell(QSize cell, qreal ratio);
    // Segment bit mask of a decimal digit.
    static std::uint8_t DigitMask(int digit);
    // The sign cell's marks: a value below zero, and a value cut at Max or Min.
    static std::uint8_t MinusMask();
    static std::uint8_t CutAboveMask();
    static std::uint8_t CutBelowMask();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RequestRedraw();
    // Sends the value to a screen reader.
    void Tell();
    // A cell as painted: black with its segments, lit ones in the high colour.
    // Antialiased polygons cost far more than a copy, and a tick repaints the
    // result read-out, so each cell that appears is drawn once and kept until
    // the colour changes; the cells of the two latest scales are kept, so
    // that going back and forth between two window sizes draws none anew.
    const QImage& CellPicture(std::uint8_t lit, bool signCell, qreal ratio, qreal screenRatio) const;

    int digits_;
    QSize cell_;
    std::int32_t min_;
    std::int32_t max_;
    QColor low_;
    QColor high_;
    std::int64_t value_;
    std::int32_t shown_;
    bool speechHeld_ = false;
    std::int64_t told_;  // the value a screen reader was last sent
    QTimer blinkTimer_;
    int blinkPhasesLeft_ = 0;
    bool blinkedOff_ = false;
    struct CellPictures {
        qreal ratio = 0;
        qreal screenRatio = 0;
        // Indexed by the lit mask, plus 128 for the sign cell.
        std::array<QImage, 256> pictures;
    };
    // The latest scale's first.
    mutable std::array<CellPictures, 2> cellPictures_;
};

}  // namespace tandora

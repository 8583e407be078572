// Small drawing helpers shared by the painters of pix/: a fixed-seed random
// generator (so every run gives the same bytes), fonts, polar geometry,
// metal gradients and centred text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>

#include "model/ports.h"

class QPainter;

namespace tandora::art {

// xorshift32: tiny, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }

private:
    std::uint32_t state_;
};

inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kNarrow = "Liberation Sans Narrow";
inline constexpr const char* kSerif = "Liberation Serif";

QFont Font(const char* family, int pixelSize, bool bold, bool italic = false);


// A point at `radius` from `centre`, `degrees` clockwise from the top.
QPointF Polar(QPointF centre, double radius, double degrees);

// Ring sector between two radii and two angles (clockwise from the top).
QPainterPath AnnularSector(QPointF centre, double inner, double outer, double fromDegrees, double toDegrees);

// Full ring between two radii.
QPainterPath Annulus(QPointF centre, double inner, double outer);

// Polished gold along a line.
QLinearGradient GoldGradient(QPointF from, QPointF to);

// Draws text whose ink box is centred on `centre`, with an optional soft
// shadow below it so it lifts off coloured ground.
void DrawCentredText(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                     const QColor& shadow = Qt::transparent, QPointF shadowOffset = {0.6, 0.8});

// The picture and the mask of a sprite.
struct Sprite {
    QImage picture;  // RGB32
    QImage mask;     // RGB32 greys: white opaque, black transparent
};

// A picture of `size` filled with `ground`, and a painter on it with smooth
// shapes and text.
QImage Canvas(int size, QColor ground);
void Smooth(QPainter& painter);

}  // namespace tandora::art

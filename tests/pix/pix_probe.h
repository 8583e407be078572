// Reading the generated pictures and telling their colours apart, for tests
// that tie the art to the rules of the table.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <ostream>

#include "model/ports.h"

namespace tandora::pixtest {

QString PixPath(const char* name);
// A picture of the set of the given scale: pix/2x/<name> for 2, pix/<name> for 1.
QString SetPath(int scale, const char* name);
QByteArray ReadBytes(const QString& path);

// Reads a Windows bitmap, refusing any other format; a null image on failure.
QImage LoadBmp(const QString& path);

// Little-endian fields of a file header.
std::uint32_t U32(const QByteArray& bytes, int at);
std::uint16_t U16(const QByteArray& bytes, int at);
std::int32_t I32(const QByteArray& bytes, int at);

// What a pixel reads as on the table.
enum class Ink { Red, Black, Green, Gold, Other };
Ink Classify(QRgb pixel);
const char* NameOf(Ink ink);
void PrintTo(Ink ink, std::ostream* out);
Ink InkOf(Rgb colour);  // the ink a result colour is painted in

// The colour rule of the wheel, worked out here from the pocket order:
// odd pockets black, even ones red, the zero green.
Rgb RuleColourOfPocket(int pocket);
Rgb RuleColourOfNumber(int number);

// A point `radius` from the ball path's centre, `degrees` clockwise from the top.
QPointF OnWheel(double radius, double degrees);

inline constexpr double kPathCentreX = 322, kPathCentreY = 126, kPathRadius = 70;

}  // namespace tandora::pixtest

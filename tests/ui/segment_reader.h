// Reads a seven-segment read-out back from its pixels, at whatever board
// scale and screen pixel ratio it is shown. It knows only where cells lie (a
// centred row, 2 board pixels apart, each on the whole screen pixels it
// covers) and where the middle of each segment is, and decodes the lit
// segments with the usual digit shapes.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTest>
#include <QImage>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cstdint>

#include "ui/look/board_scale.h"
#include "ui/widgets/seven_segment.h"

namespace tandora::test {

struct Reading {
    // One character per cell: a digit, ' ' blank, '-' sign bar, '^' the mark of
    // a value cut at the top, '=' of one cut at the bottom; '?' unreadable.
    QString text;
    QColor lit;       // colour of the lit segments (invalid if none is lit)
    bool clean = true;  // segments in two colours only, background black
};

inline Reading ReadSegments(SevenSegment& readOut) {
    const QImage image = readOut.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Board pixels to the image's pixels: the board's scale and the screen's.
    const qreal ratio = BoardScale(readOut) * readOut.devicePixelRatioF();
    const QSize board = BoardSizeOf(readOut);
    const QSize cell = readOut.CellSize();
    const bool sign = readOut.Minimum() < 0;
    const int cells = readOut.Digits() + (sign ? 1 : 0);
    const int rowWidth = cells * cell.width() + (cells - 1) * 2;
    const int left = (board.width() - rowWidth) / 2;
    const int top = (board.height() - cell.height()) / 2;
    // A cell lies on whole image pixels, as many as it covers.
    const QSize shown = SevenSegment::DeviceCell(cell, ratio);
    const int w = shown.width();
    const int h = shown.height();

    // Segment middles in the order top, upper right, lower right, bottom,
    // lower left, upper left, middle.
    const QPoint middles[7] = {{w / 2, 0},     {w - 1, h / 4}, {w - 1, 3 * h / 4},   {w / 2, h - 1},
                               {0, 3 * h / 4}, {0, h / 4},     {w / 2, (h - 1) / 2}};
    // Lit segments of the digits 0 to 9, bit i for segment i above.
    const int digitBits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

    Reading reading;
    const QColor low = readOut.LowColour();
    for (int i = 0; i < cells; ++i) {
        const QPoint origin = SevenSegment::DevicePoint(QPoint(left + i * (cell.width() + 2), top), ratio);
        int bits = 0;
        bool blankOnly = true;
        for (int s = 0; s < 7; ++s) {
            const QColor c = image.pixelColor(origin + middles[s]);
            const bool signCell = sign && i == 0;
            if (signCell && s != 6 && c == QColor(Qt::black)) continue;  // drawn only when lit
            if (signCell && s != 6 && c == low) {
                reading.clean = false;  // the sign cell has no faint bar but the middle one
                continue;
            }
            if (c == low) {
                continue;
            } else if (c == QColor(Qt::black)) {
                reading.clean = false;  // no segment drawn where one belongs
                blankOnly = false;
            } else {
                bits |= 1 << s;
                if (!reading.lit.isValid()) reading.lit = c;
                if (c != reading.lit) reading.clean = false;
            }
        }
        QChar ch = u'?';
        if (bits == 0 && blankOnly) ch = u' ';
        else if (bits == 0x40) ch = u'-';
        else if (sign && i == 0 && bits == 0x23) ch = u'^';
        else if (sign && i == 0 && bits == 0x48) ch = u'=';
        else
            for (int d = 0; d < 10; ++d)
                if (digitBits[d] == bits) ch = QChar(u'0' + d);
        reading.text += ch;
    }
    if (image.pixelColor(0, 0) != QColor(Qt::black)) reading.clean = false;
    return reading;
}

// A read-out watched for a while, as a player sees it: how often it went dark
// (every cell blank) and came back, and what it showed at the end.
struct BlinkSeen {
    int darkPhases = 0;
    qint64 lastLitAgainMs = -1;  // when it last came back after going dark
    Reading end;
};

inline BlinkSeen WatchBlink(SevenSegment& readOut, int forMs) {
    BlinkSeen seen;
    QElapsedTimer clock;
    clock.start();
    bool dark = false;
    while (clock.elapsed() < forMs) {
        const Reading now = ReadSegments(readOut);
        const bool blank = now.text.trimmed().isEmpty();
        if (blank && !dark) ++seen.darkPhases;
        if (!blank && dark) seen.lastLitAgainMs = clock.elapsed();
        dark = blank;
        QTest::qWait(10);
    }
    seen.end = ReadSegments(readOut);
    return seen;
}

// What a read-out shows for a value by the display rules: clamp, magnitude
// without leading zeros padded with blank cells, and a sign cell when the
// range reaches below zero, which marks a clamped value. A magnitude wider
// than the cells shows its last digits.
inline QString ExpectedText(std::int64_t value, int digits, std::int64_t min, std::int64_t max) {
    const std::int64_t v = std::clamp(value, min, max);
    QString magnitude = QString::number(v < 0 ? -v : v).right(digits);
    QString text = QString(digits - magnitude.size(), u' ') + magnitude;
    if (min < 0) text.prepend(value > max ? u'^' : value < min ? u'=' : v < 0 ? u'-' : u' ');
    return text;
}

}  // namespace tandora::test

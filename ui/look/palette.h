// Every colour the window and the table's overlays draw with, in one place.
// (The pictures of the table are painted by tools/ from the model's colours.)
#pragma once

#include <QColor>

#include "model/ports.h"

namespace tandora {

// A colour of the game model (0xRRGGBB), opaque.
inline QColor ToQColor(Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu))); }

namespace palette {

// The window and its panels.
inline const QColor kWindow(0x6A, 0x0F, 0x0D);
inline const QColor kPanel(0x1C, 0x29, 0x3E);
// The bevels of the panels, in the usual 3-D highlight and shadow.
inline const QColor kBevelLight(0xFF, 0xFF, 0xFF);
inline const QColor kBevelShadow(0xA0, 0xA0, 0xA0);
// A player's caption, and the rebuys counted beside the name.
inline const QColor kPlayerCaption(0x40, 0x5C, 0x8C);
inline const QColor kCaption(0x48, 0x69, 0x9F);
inline const QColor kCredit(0x3C, 0x57, 0x86);
inline const QColor kNameBox(0xCE, 0xD9, 0xEA);

// The buttons (PLAY, NEW GAME, CLEAR BETS, the speaker): face and writing.
inline const QColor kButtonFace(0x27, 0x39, 0x58);
inline const QColor kButtonText(0xFB, 0xDE, 0xDD);
// CLEAR BETS while it pulses (a balance below zero), and REBUY.
inline const QColor kPulseFace(0xC8, 0x28, 0x28);
inline const QColor kPulseText(0xFF, 0xFF, 0xFF);
inline const QColor kRebuyFace(0xE8, 0xC0, 0x50);
inline const QColor kRebuyText(0x20, 0x18, 0x08);
// The line under a player's name that says what to do.
inline const QColor kAdvice(0xFF, 0x6A, 0x5A);
// The speaker's cross while the sounds are off.
inline const QColor kSoundOff(0xFF, 0x50, 0x50);

// The read-outs: unlit segments, lit ones, a balance below zero, the result.
inline const QColor kSegmentUnlit(0x3B, 0x3B, 0x3B);
inline const QColor kSegmentLit(0xFF, 0xFF, 0xFF);
inline const QColor kBalanceNegative(0xFF, 0x00, 0x00);
inline const QColor kResultUnlit(0x42, 0x42, 0x00);
inline const QColor kResultLit(0xFF, 0xFF, 0x00);

// The gold of what the spin's end marks: the winning number, the wins, the
// newest of the last numbers.
inline const QColor kGold(0xFF, 0xD7, 0x00);
inline QColor Gold(int alpha) { return QColor(0xFF, 0xD7, 0x00, alpha); }
// The night blue behind writing on the table, at the opacity given.
inline QColor NightBand(int alpha) { return QColor(0x0A, 0x14, 0x22, alpha); }
// The change of a player's balance after a spin: a gain, a loss, even; the
// note under it.
inline const QColor kGain(0x4C, 0xE0, 0x6E);
inline const QColor kLoss(0xFF, 0x5A, 0x50);
inline const QColor kEven(0xB4, 0xB4, 0xB4);
inline const QColor kNote(0xDE, 0xC2, 0x78);
// An empty well of the strip of last numbers.
inline const QColor kEmptyWell(0x14, 0x1E, 0x2E);

// The landing preview and the chip in hand: lit numbers and rings.
inline const QColor kLitWash(255, 255, 255, 44);
inline const QColor kLitEdge(255, 214, 64);
inline const QColor kLitInner(255, 250, 225);
inline const QColor kPreviewRing(255, 246, 200);
inline const QColor kRingShadow(0, 0, 0, 150);
inline const QColor kChipGlow(255, 214, 64, 110);
inline const QColor kChipRing(255, 236, 150);
// The frame round the winning number's box: a glow and a light inside.
inline const QColor kMarkGlow(0xFF, 0xD7, 0x00, 110);
inline const QColor kMarkLight(0xFF, 0xFF, 0xFF, 70);

// The pages over the table (help, session): a dark sheet, its headings, and
// the two players' curves of the balance chart.
inline const QColor kPageSheet(0x10, 0x18, 0x26, 238);
inline const QColor kPageHeading(0xFF, 0xD7, 0x00);
inline const QColor kPageText(0xF0, 0xF0, 0xF0);
inline const QColor kPageGrid(0x48, 0x69, 0x9F);
inline const QColor kCurve1(0x5A, 0xB4, 0xFF);
inline const QColor kCurve2(0xFF, 0x9A, 0x3C);
inline const QColor kRedNumber(0xE0, 0x30, 0x30);

}  // namespace palette
}  // namespace tandora

// Small pieces of the program's look that more than one window shares.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace tandora {

// Arial (or the font the system puts in its place) at a size in pixels.
inline QFont ArialPixels(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font made smaller, a pixel at a time, until the text fits the width: a
// longer word in another language still fits where the English one did.
inline QFont FittedFont(QFont font, const QString& text, int width) {
    constexpr int kSmallest = 6;
    while (font.pixelSize() > kSmallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Puts a top-level window in the middle of its screen's free area; call it
// from the window's show event, once its size has settled.
inline void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // move() places the frame, which is as big as the client area until the
    // window system has reported its border.
    const QSize frame = window.frameGeometry().size();
    window.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace tandora

#include "ui/app/window_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

#include "files/gate.h"
#include "pix_files.h"

namespace tandora {

void LoadWindowIcon(QWidget& window, const std::string& pixFolder, bool larger) {
    // An icon is a few kilobytes; anything larger is not one of ours.
    constexpr std::uint64_t kMaxIconBytes = 1 << 20;
    // Up to 64 pixels, twice the icon's 32 for doubled screens. The larger
    // pictures serve the desktop's icon theme; decoding them here took a few
    // milliseconds of the start for a window icon rarely shown that large.
    // The first frame needs 32 at most; the rest come after it.
    constexpr int kFirstWindowIcon = 32;
    constexpr int kLargestWindowIcon = 64;
    QIcon icon = window.windowIcon();
    bool added = false;
    for (int size : pix::kIconSizes) {
        if (size > kLargestWindowIcon || (size > kFirstWindowIcon) != larger) continue;
        const files::GatedRead file = files::ReadGated(pixFolder + pix::IconPicture(size), kMaxIconBytes);
        if (!file.error.empty()) continue;
        QByteArray bytes = QByteArray::fromStdString(file.bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Read as PNG and nothing else: a reader allowed to detect formats
        // loads every image plugin (and the libraries they need) to ask it
        // first, a good part of the start.
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.size() != QSize(size, size)) continue;
        // The window's icon starts as the application's or the platform's:
        // only the sizes read here stand in it.
        if (!added && !larger) icon = QIcon();
        icon.addPixmap(QPixmap::fromImage(picture));
        added = true;
    }
    if (!added) return;
    window.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

}  // namespace tandora

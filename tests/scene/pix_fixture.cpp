/*
 * Paints bitmaps whose pixels follow from their coordinates and saves them under pix/ in a
 * temporary folder. The constructor does all the writing and throws if the folder or a picture
 * cannot be made. The folder is deleted with its PixFolder, so paths handed out are good only that
 * long.
 */
#include "pix_fixture.h"

#include <QDir>

#include <stdexcept>

namespace tandora::testing {

// Gives 21 entries, as chipm.bmp recurs after each chip picture.
std::vector<std::string> BuildOpenOrder() {
    std::vector<std::string> order = {"bal1.bmp", "bal1m.bmp"};
    for (int k = 1; k <= 9; ++k) {
        order.push_back("chip" + std::to_string(k) + ".bmp");
        order.push_back("chipm.bmp");
    }
    order.push_back("back2.bmp");
    return order;
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names = {"bal1.bmp", "bal1m.bmp"};
    for (int k = 1; k <= 9; ++k) names.push_back("chip" + std::to_string(k) + ".bmp");
    names.push_back("chipm.bmp");
    names.push_back("back2.bmp");
    return names;
}

// Red reaches 227 at sprite 9, still within a byte; x and y repeat after 64 pixels.
QRgb SpriteColour(int sprite, int x, int y) { return qRgb(20 + 23 * sprite, 4 * (x % 64), 255 - 4 * (y % 64)); }

// Blue keeps the quotients that the remainders lose: (300, 500) gives red 49, green 18, blue 16 +
// 128 + 1 = 145.
QRgb BackgroundColour(int x, int y) { return qRgb(x % 251, y % 241, (x / 251) * 16 + (y / 241) * 64 + 1); }

namespace {

void Save(const QImage& image, const QString& path) {
    if (!image.save(path, "BMP")) throw std::runtime_error("cannot write " + path.toStdString());
}

QImage Paint(QSize size, const std::function<QRgb(int, int)>& colour) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, colour(x, y));
    return image;
}

}  // namespace

PixFolder::PixFolder(const PixOptions& options) {
    if (!dir_.isValid()) throw std::runtime_error("no scratch folder");
    // QImage::save creates no folders, so pix/ must exist before the first Save.
    QDir(dir_.path()).mkpath("pix");
    const QString pix = dir_.path() + "/pix/";
    Save(Paint(options.ball, [](int x, int y) { return SpriteColour(0, x, y); }), pix + "bal1.bmp");
    Save(Paint(options.ball, options.mask), pix + "bal1m.bmp");
    for (int k = 1; k <= 9; ++k)
        Save(Paint(options.chip, [k](int x, int y) { return SpriteColour(k, x, y); }),
             pix + "chip" + QString::number(k) + ".bmp");
    Save(Paint(options.chip, options.mask), pix + "chipm.bmp");
    Save(Paint(options.background, BackgroundColour), pix + "back2.bmp");
}

std::string PixFolder::ExeFolder() const { return dir_.path().toStdString() + "/"; }

std::string PixFolder::PathOf(const std::string& name) const { return ExeFolder() + "pix/" + name; }

}  // namespace tandora::testing

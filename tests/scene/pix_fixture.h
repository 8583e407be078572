// Small picture sets written to a scratch folder, so each test knows every
// pixel it draws with.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace tandora::testing {

// The thirteen file names below pix/, in the order the build opens them
// (the chip mask once per chip).
std::vector<std::string> BuildOpenOrder();
// The thirteen distinct file names.
std::vector<std::string> PictureNames();

// Colour of pixel (x, y) of a fixture picture: sprite 0 is the ball, 1..9
// the chips; distinct for every sprite and every pixel of a 64 x 64 picture.
QRgb SpriteColour(int sprite, int x, int y);
QRgb BackgroundColour(int x, int y);

struct PixOptions {
    QSize ball{16, 16};
    QSize chip{20, 20};
    QSize background{640, 600};
    // Mask pixel of (x, y) for the ball and the chips; white (opaque) by default.
    std::function<QRgb(int x, int y)> mask = [](int, int) { return qRgb(255, 255, 255); };
};

// A folder holding pix/ with all thirteen pictures.
class PixFolder {
public:
    explicit PixFolder(const PixOptions& options = {});
    // The folder the build is given, ending with '/'.
    std::string ExeFolder() const;
    // Full path of pix/<name>.
    std::string PathOf(const std::string& name) const;

private:
    QTemporaryDir dir_;
};

}  // namespace tandora::testing

// Paints every picture of pix/ and its sets of larger pictures, and writes the sounds.
// Usage: tandora_paint <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <vector>

#include "model/table_geometry.h"
#include "pix_files.h"

#include "tools/click_sound.h"
#include "tools/drop_sound.h"
#include "tools/sprite_art.h"
#include "tools/table_art.h"
#include "tools/wheel_art.h"

namespace {

// A failure is reported on stderr and returned, not fatal, so main can go on to the other files.
// The format is given outright and does not depend on the name's ending.
bool Save(const QImage& image, const QDir& dir, const QString& name, const char* format) {
    QImageWriter writer(dir.filePath(name), format);
    if (writer.write(image)) return true;
    std::fprintf(stderr, "tandora_paint: cannot write %s: %s\n", qPrintable(dir.filePath(name)),
                 qPrintable(writer.errorString()));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    // Old content is dropped on opening, and taking fewer bytes than were given counts as a
    // failure too.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "tandora_paint: cannot write %s: %s\n", qPrintable(dir.filePath(name)),
                 qPrintable(file.errorString()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Painting needs fonts but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is built, so the variable has to be set before it. A
    // value already in the environment wins.
    QGuiApplication app(argc, argv);
    // Qt has by now removed the options it knows from argc, so only the program's name and the
    // folder should be left.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tandora_paint <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tandora_paint: cannot create %s\n", argv[1]);
        return 1;
    }

    using namespace tandora::art;
    namespace pix = tandora::pix;
    const auto name = [](const std::string& s) { return QString::fromStdString(s); };
    bool ok = true;
    // The table's pictures in pix/ itself, then in each set folder at its scale.
    std::vector<int> scales{1};
    // Scale 1 stands first in the list, so the plain pictures and the larger sets go through the
    // same loop.
    scales.insert(scales.end(), pix::kSetScales.begin(), pix::kSetScales.end());
    for (int scale : scales) {
        const QDir set(dir.filePath(name(pix::SetFolder(scale))));
        if (!QDir().mkpath(set.path())) {
            std::fprintf(stderr, "tandora_paint: cannot create %s\n", qPrintable(set.path()));
            return 1;
        }
        // The call stands before "&& ok" so that it runs even after an earlier failure; the other
        // way round, one bad file would skip all later ones.
        ok = Save(PaintTable(scale), set, pix::kTablePicture, "bmp") && ok;
        const Sprite ball = PaintBall(scale);
        ok = Save(ball.picture, set, pix::kBallPicture, "bmp") && ok;
        ok = Save(ball.mask, set, pix::kBallMask, "bmp") && ok;
        for (int k = 1; k <= tandora::kChipCount; ++k) {
            const Sprite chip = PaintChip(k, scale);
            ok = Save(chip.picture, set, name(pix::ChipPicture(k)), "bmp") && ok;
            // The chips share one mask, so it is written once a set, with the first chip.
            if (k == 1) ok = Save(chip.mask, set, pix::kChipMask, "bmp") && ok;
        }
    }
    ok = SaveBytes(ClickWave(), dir, pix::kClickSound) && ok;
    ok = SaveBytes(DropWave(), dir, pix::kDropSound) && ok;
    for (int size : pix::kIconSizes) ok = Save(PaintIcon(size), dir, name(pix::IconPicture(size)), "png") && ok;
    // One failed file is enough for exit code 1, though the others may have been written.
    return ok ? 0 : 1;
}

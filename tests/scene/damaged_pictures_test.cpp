// Every way a picture can be missing or damaged, for each of the thirteen
// pictures: the build stops at that file with a message naming it and saying
// what is wrong, opens nothing after it, creates no layer, and the scene and
// the pointer handlers stay safe to use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/bet_layout.h"
#include "pix_fixture.h"
#include "tests/support/table_rig.h"
#include "tests/support/table_probe.h"

namespace tandora::testing {
namespace {

enum class Damage { Missing, Empty, HeaderCut, PixelsCut, Png, Text, Huge, WrongSize };

std::string DamageName(Damage d) {
    switch (d) {
        case Damage::Missing: return "Missing";
        case Damage::Empty: return "Empty";
        case Damage::HeaderCut: return "HeaderCut";
        case Damage::PixelsCut: return "PixelsCut";
        case Damage::Png: return "Png";
        case Damage::Text: return "Text";
        case Damage::Huge: return "Huge";
        case Damage::WrongSize: return "WrongSize";
    }
    return "?";
}

bool IsMask(const std::string& name) { return name == "bal1m.bmp" || name == "chipm.bmp"; }

// The real pictures when the build has made them, else fixtures of the same sizes.
class CompletePix {
public:
    CompletePix() {
        const QString real = QStringLiteral(TANDORA_PIX_DIR);
        bool complete = true;
        for (const std::string& name : PictureNames())
            complete = complete && QFileInfo(real + "/" + QString::fromStdString(name)).isFile();
        if (complete) {
            source_ = real;
        } else {
            fixture_ = std::make_unique<PixFolder>();
            source_ = QString::fromStdString(fixture_->ExeFolder()) + "pix";
        }
    }
    const QString& Source() const { return source_; }

private:
    std::unique_ptr<PixFolder> fixture_;
    QString source_;
};

const CompletePix& Pictures() {
    static const CompletePix pix;
    return pix;
}

// A scratch exe folder with a complete pix/. Only the picture to be damaged
// is a real copy; the others are hard links where the file system allows,
// which keeps the table quick on a slow disk.
class ScratchPix {
public:
    explicit ScratchPix(const std::string& damaged = "") {
        QDir(dir_.path()).mkpath("pix");
        for (const std::string& name : PictureNames()) {
            const QString n = QString::fromStdString(name);
            const QString from = Pictures().Source() + "/" + n, to = dir_.path() + "/pix/" + n;
            std::error_code linkError;
            if (name != damaged) std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), linkError);
            if ((name == damaged || linkError) && !QFile::copy(from, to))
                throw std::runtime_error("cannot copy " + name);
        }
    }
    std::string ExeFolder() const { return dir_.path().toStdString() + "/"; }
    QString PathOf(const std::string& name) const { return dir_.path() + "/pix/" + QString::fromStdString(name); }

private:
    QTemporaryDir dir_;
};

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutU32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

QSize SizeOf(const QString& path) { return QImage(path, "BMP").size(); }

std::string SizeText(QSize s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

struct Expectation {
    std::vector<std::string> phrases;  // what the message must contain
    // The damage shows at the file opened right after the damaged one.
    bool atNextFile = false;
};

// Damages one picture of the scratch folder and says what the build must report.
Expectation Apply(Damage damage, const std::string& name, const ScratchPix& pix) {
    const QString path = pix.PathOf(name);
    const std::string full = path.toStdString();
    const QByteArray original = Read(path);
    switch (damage) {
        case Damage::Missing:
            QFile::remove(path);
            return {{full, "not found"}};
        case Damage::Empty:
            Write(path, {});
            return {{full, "empty"}};
        case Damage::HeaderCut:
            Write(path, original.left(30));
            return {{full, "cut off inside the header"}};
        case Damage::PixelsCut: {
            const quint32 pixels = quint8(original[10]) | quint8(original[11]) << 8 | quint8(original[12]) << 16;
            Write(path, original.left(pixels + (original.size() - pixels) / 2));
            return {{full, "cut off inside the pixel data"}};
        }
        case Damage::Png:
            QImage(20, 20, QImage::Format_RGB32).save(path, "PNG");
            return {{full, "not a Windows bitmap"}};
        case Damage::Text:
            Write(path, "These are not the pixels you are looking for.\n");
            return {{full, "not a Windows bitmap"}};
        case Damage::Huge: {
            QByteArray header = original.left(54);
            PutU32(header, 18, 100000);
            PutU32(header, 22, 100000);
            Write(path, header);
            return {{full, "too large", "100000 x 100000"}};
        }
        case Damage::WrongSize: {
            const QSize was = SizeOf(path);
            const QSize now = name == "back2.bmp" ? QSize(641, 600) : was + QSize(3, 1);
            QImage(now, QImage::Format_RGB32).save(path, "BMP");
            if (name == "back2.bmp") return {{full, SizeText(now), "640 x 600"}};
            if (IsMask(name)) {
                const std::string picture = name == "bal1m.bmp" ? "bal1.bmp" : "chip1.bmp";
                return {{full, SizeText(now), pix.PathOf(picture).toStdString(), SizeText(was)}};
            }
            // A picture of another size than its mask shows when the mask is read.
            const std::string mask = name == "bal1.bmp" ? "bal1m.bmp" : "chipm.bmp";
            return {{full, SizeText(now), pix.PathOf(mask).toStdString(), SizeText(was)}, true};
        }
    }
    return {};
}

// The picture, the damage, and whether the pictures were read ahead of the
// build (as the game's start does) or by the build itself.
using DamageCase = std::tuple<std::string, Damage, bool>;

class DamagedPicture : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPicture, EndsTheBuildAtThatFileAndLeavesASafeEmptyScene) {
    const auto& [name, damage, readAhead] = GetParam();
    ScratchPix pix(name);
    const Expectation expected = Apply(damage, name, pix);
    ASSERT_FALSE(HasFatalFailure());

    WiredTable table(pix.ExeFolder());
    if (readAhead) table.view.UseReadAhead(TableView::ReadPicturesAhead(pix.ExeFolder()));
    std::string message;
    try {
        table.session.SetUp();
        FAIL() << "the build succeeded";
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    for (const std::string& phrase : expected.phrases)
        EXPECT_NE(message.find(phrase), std::string::npos) << "\"" << phrase << "\" not in: " << message;

    // Opened in order up to the failing file, and nothing after it.
    const std::vector<std::string> order = BuildOpenOrder();
    auto stop = std::find(order.begin(), order.end(), name);
    ASSERT_NE(stop, order.end());
    if (expected.atNextFile) ++stop;
    std::vector<std::string> opened;
    for (auto it = order.begin(); it <= stop; ++it) opened.push_back(pix.PathOf(*it).toStdString());
    EXPECT_EQ(table.view.OpenedFiles(), opened);

    TableView& view = table.view;
    EXPECT_FALSE(view.SceneBuilt());
    EXPECT_EQ(view.LayerCount(), 0);
    EXPECT_EQ(view.LayerAt(280, 310), std::nullopt);
    EXPECT_EQ(view.LayerAt(150, 30), std::nullopt);

    // Every scene operation and every pointer path is harmless now.
    const QImage frame = view.Frame().copy();
    view.BeginSceneUpdate();
    for (int layer : {-1, 0, 9, 160, 161, 313, 325, 326}) {
        view.SetLayerSprite(layer, 3);
        view.SetLayerSprite(layer, 10);
        view.SetLayerVisible(layer, true);
        view.SetLayerRect(layer, RectF{0, 0, 640, 600});
    }
    view.EndSceneUpdate();
    Mouse mouse(view);
    mouse.Move(100, 100);
    mouse.Click(Qt::LeftButton, 100, 100);
    mouse.Click(Qt::RightButton, 520, 100);
    mouse.Click(Qt::LeftButton, 280, 310);
    mouse.Press(Qt::LeftButton, 275, 345);
    mouse.Release(Qt::LeftButton, 300, 500);
    PointerReleased(table.session, Qt::LeftButton, 280, 310, 152);
    EXPECT_EQ(view.Frame(), frame);
    EXPECT_EQ(view.LayerCount(), 0);
}

std::vector<DamageCase> AllCases() {
    std::vector<DamageCase> cases;
    for (const std::string& name : PictureNames())
        for (Damage d : {Damage::Missing, Damage::Empty, Damage::HeaderCut, Damage::PixelsCut, Damage::Png,
                         Damage::Text, Damage::Huge, Damage::WrongSize})
            for (bool readAhead : {false, true}) cases.emplace_back(name, d, readAhead);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedPicture, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    std::string name = std::get<0>(info.param);
    name = name.substr(0, name.find('.'));
    return name + "_" + DamageName(std::get<1>(info.param)) + (std::get<2>(info.param) ? "_ReadAhead" : "");
});

TEST(CompletePictures, BuildTheWholeScene) {
    ScratchPix pix;
    testing::ProbedTableView view;
    view.BuildScene(pix.ExeFolder());
    EXPECT_TRUE(view.SceneBuilt());
    EXPECT_EQ(view.LayerCount(), kLayerCount);
    EXPECT_EQ(view.OpenedFiles().size(), BuildOpenOrder().size());
}

// A read ahead serves one build, of its own folder: the next build, or a
// build of another folder, reads the files as they are then.
TEST(PicturesReadAhead, ServeTheNextBuildOfTheirFolderOnly) {
    ScratchPix pix, other;
    testing::ProbedTableView view;
    view.UseReadAhead(TableView::ReadPicturesAhead(pix.ExeFolder()));
    QFile::remove(pix.PathOf("chip5.bmp"));
    view.BuildScene(pix.ExeFolder());
    EXPECT_TRUE(view.SceneBuilt());
    EXPECT_EQ(view.OpenedFiles().size(), BuildOpenOrder().size());
    EXPECT_THROW(view.BuildScene(pix.ExeFolder()), std::runtime_error);

    view.UseReadAhead(TableView::ReadPicturesAhead(pix.ExeFolder()));
    view.BuildScene(other.ExeFolder());
    EXPECT_TRUE(view.SceneBuilt());
    ASSERT_FALSE(view.OpenedFiles().empty());
    EXPECT_EQ(view.OpenedFiles().front(), other.PathOf(BuildOpenOrder().front()).toStdString());
    EXPECT_EQ(view.OpenedFiles().size(), BuildOpenOrder().size());
}

TEST(DamagedPictureExtras, AFolderNamedLikeAPictureCannotBeRead) {
    ScratchPix pix("chip3.bmp");
    QFile::remove(pix.PathOf("chip3.bmp"));
    QDir().mkpath(pix.PathOf("chip3.bmp"));
    testing::ProbedTableView view;
    try {
        view.BuildScene(pix.ExeFolder());
        FAIL() << "the build succeeded";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(pix.PathOf("chip3.bmp").toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
    }
    EXPECT_FALSE(view.SceneBuilt());
}

}  // namespace
}  // namespace tandora::testing

// Every file of pix/ and of its sets of larger pictures: its format, its
// size, and that painting is repeatable.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "pix_probe.h"

namespace tandora::pixtest {
namespace {

// The size is that of the picture in pix/ itself; the tests of the larger sets multiply it by the
// scale.
struct Bitmap {
    const char* name;
    int width, height;
};

// GoogleTest finds this overload through the namespace of Bitmap and prints the file name in
// failures instead of the bytes of the struct.
void PrintTo(const Bitmap& b, std::ostream* out) { *out << b.name; }

// The list is a local static, so it is built on the first call. The INSTANTIATE macros below read
// it while the program is still starting, before the order of other globals can be relied on.
const std::vector<Bitmap>& Bitmaps() {
    static const std::vector<Bitmap> bitmaps = {
        {"back2.bmp", 640, 600}, {"bal1.bmp", 16, 16},  {"bal1m.bmp", 16, 16}, {"chip1.bmp", 20, 20},
        {"chip2.bmp", 20, 20},   {"chip3.bmp", 20, 20}, {"chip4.bmp", 20, 20}, {"chip5.bmp", 20, 20},
        {"chip6.bmp", 20, 20},   {"chip7.bmp", 20, 20}, {"chip8.bmp", 20, 20}, {"chip9.bmp", 20, 20},
        {"chipm.bmp", 20, 20},
    };
    return bitmaps;
}

const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes = {32, 48, 64, 128, 256};
    return sizes;
}

// The whole expected content of pix/, without its set folders: 13 bitmaps, 5 icons and 2 sounds.
// It is sorted because the painting test compares it with a folder listing sorted the same way.
QStringList AllNames() {
    QStringList names;
    for (const Bitmap& b : Bitmaps()) names << QString::fromLatin1(b.name);
    for (int size : IconSizes()) names << QStringLiteral("tandora%1.png").arg(size);
    names << QStringLiteral("sound7.wav") << QStringLiteral("drop.wav");
    names.sort();
    return names;
}

// The file at `path` is an uncompressed Windows bitmap of width x height that decodes.
void ExpectBitmapFile(const QString& path, int width, int height) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = ReadBytes(path);
    // 54 bytes are the 14 of the file header and the 40 of the smallest info header accepted here.
    // The check must stop the test, since the reads below index into the array, and it also
    // catches a file that could not be opened, which arrives as an empty array.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(bytes, 2), static_cast<std::uint32_t>(bytes.size())) << "file size in the header";
    EXPECT_GE(U32(bytes, 14), 40u) << "info header";
    EXPECT_EQ(I32(bytes, 18), width);
    // A bitmap stored from the top row down has a negative height, so both row orders pass.
    EXPECT_EQ(std::abs(I32(bytes, 22)), height);
    EXPECT_EQ(U16(bytes, 26), 1) << "planes";
    const int bits = U16(bytes, 28);
    EXPECT_TRUE(bits == 24 || bits == 32) << bits << " bits a pixel";
    EXPECT_EQ(U32(bytes, 30), 0u) << "compression";
    // The pixel rows, each padded to 4 bytes, fill the file after the offset.
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * bits / 8 + 3) / 4 * 4;
    // The value at byte 10 is where the pixels begin. A picture 20 wide at 24 bits has rows of 60
    // bytes, so its 20 rows take 1200 bytes; with pixels from byte 54 the file must hold at least
    // 1254.
    EXPECT_GE(static_cast<std::uint32_t>(bytes.size()), U32(bytes, 10) + row * static_cast<std::uint32_t>(height));

    // Decoding is checked apart from the header, because plausible header fields do not prove that
    // Qt can read the picture.
    const QImage image = LoadBmp(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(width, height));
}

// GoogleTest allows only letters, digits and underscores in the names of parameterised tests, so
// the name is cut at the dot: "back2.bmp" gives "back2".
std::string StemOf(const char* name) {
    const std::string s = name;
    return s.substr(0, s.find('.'));
}

class BitmapFile : public ::testing::TestWithParam<Bitmap> {};

TEST_P(BitmapFile, IsAnUncompressedWindowsBitmapOfItsSize) {
    ExpectBitmapFile(PixPath(GetParam().name), GetParam().width, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Pix, BitmapFile, ::testing::ValuesIn(Bitmaps()),
                         [](const ::testing::TestParamInfo<Bitmap>& info) { return StemOf(info.param.name); });

// Every bitmap of pix/ again in the set of each larger scale: the same name in
// the set's folder, exactly `scale` times as wide and as high.
class SetBitmapFile : public ::testing::TestWithParam<std::tuple<Bitmap, int>> {};

TEST_P(SetBitmapFile, IsTheBitmapAtScaleTimesItsSize) {
    const auto& [bitmap, scale] = GetParam();
    ExpectBitmapFile(SetPath(scale, bitmap.name), bitmap.width * scale, bitmap.height * scale);
}

// Combine pairs each of the 13 bitmaps with both scales, 26 tests in all, with names such as
// chip1_2x.
INSTANTIATE_TEST_SUITE_P(Pix, SetBitmapFile, ::testing::Combine(::testing::ValuesIn(Bitmaps()), ::testing::Values(2, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<Bitmap, int>>& info) {
                             return StemOf(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "x";
                         });

TEST(Icon, EachSizeIsARoundWheelOnTransparentGround) {
    for (int size : IconSizes()) {
        SCOPED_TRACE(size);
        const QString path = PixPath(QStringLiteral("tandora%1.png").arg(size).toLatin1().constData());
        EXPECT_TRUE(ReadBytes(path).startsWith("\x89PNG\r\n\x1a\n"));
        QImageReader reader(path, "png");
        // Converting to ARGB32 gives plain alpha values whatever pixel format the PNG decodes to.
        // An unreadable icon stays a null image, and the size check below stops the test before
        // any pixel is read.
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // Red and black pockets both show, however small the icon.
        int red = 0, black = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Half-covered pixels on an antialiased outline are left out, so both counts come
                // from fully opaque colour.
                if (qAlpha(icon.pixel(x, y)) < 255) continue;
                const Ink ink = Classify(icon.pixel(x, y));
                red += ink == Ink::Red;
                black += ink == Ink::Black;
            }
        // A fortieth of the square grows with the icon: 25 pixels at size 32, 1638 at size 256.
        EXPECT_GE(red, size * size / 40);
        EXPECT_GE(black, size * size / 40);
    }
}

struct Wave {
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0, byteRate = 0;
    std::vector<int> samples;  // first channel
    // Kept apart from `samples`, so that an accepted data chunk with no sound in it can be told
    // from a missing one.
    bool dataFound = false;
};

// Walks the chunks that follow the 12 bytes of "RIFF", size and "WAVE"; the caller checks those
// bytes itself. The format chunk has to come before the data chunk, because its block size is
// needed to step through the samples. Data met too early, or running past the end of the file, is
// passed over and leaves dataFound false. Samples are read as 16 bits whatever `bits` says, so the
// caller must check that field too.
Wave ReadWave(const QByteArray& bytes) {
    Wave wave;
    int at = 12;
    // A chunk header takes 8 bytes. An empty array from a missing file never enters the loop and
    // gives a Wave with its defaults.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        const int body = at + 8;
        if (id == "fmt " && size >= 16) {
            wave.format = U16(bytes, body);
            wave.channels = U16(bytes, body + 2);
            wave.rate = U32(bytes, body + 4);
            wave.byteRate = U32(bytes, body + 8);
            wave.blockAlign = U16(bytes, body + 12);
            wave.bits = U16(bytes, body + 14);
        } else if (id == "data" && wave.blockAlign > 0 && body + static_cast<qint64>(size) <= bytes.size()) {
            wave.dataFound = true;
            // One step is one block, a sample for each channel, and only the first two bytes are
            // read. In 16-bit stereo a block is 4 bytes, so 1000 bytes give 250 samples of the
            // first channel. An incomplete block at the end is dropped.
            for (std::uint32_t i = 0; i + wave.blockAlign <= size; i += wave.blockAlign)
                wave.samples.push_back(static_cast<std::int16_t>(U16(bytes, body + static_cast<int>(i))));
        }
        // Chunks start at even positions and the padding byte is not counted in the size: a body
        // of 5 bytes moves on by 6.
        at = body + static_cast<int>(size + (size & 1));
    }
    return wave;
}

struct Sound {
    const char* name;
    double shortestMs, longestMs;
    // Printed when the length falls outside the bounds, to say what the bounds protect.
    const char* why;
};

void PrintTo(const Sound& s, std::ostream* out) { *out << s.name; }

class SoundFile : public ::testing::TestWithParam<Sound> {};

TEST_P(SoundFile, IsAShortUnclippedSixteenBitPcmSound) {
    const Sound& want = GetParam();
    const QByteArray bytes = ReadBytes(PixPath(want.name));
    // 44 bytes are the smallest plain layout: 12 of RIFF header, 24 of format chunk and 8 of data
    // chunk header.
    ASSERT_GE(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size does not count its own field or the four letters before it, hence the 8.
    EXPECT_EQ(U32(bytes, 4), static_cast<std::uint32_t>(bytes.size() - 8));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));

    const Wave wave = ReadWave(bytes);
    ASSERT_TRUE(wave.dataFound);
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.bits, 16);
    EXPECT_TRUE(wave.channels == 1 || wave.channels == 2);
    EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100 || wave.rate == 48000) << wave.rate;
    EXPECT_EQ(wave.blockAlign, wave.channels * 2);
    EXPECT_EQ(wave.byteRate, wave.rate * wave.blockAlign);

    // `samples` holds one entry for each block, so the count over the rate is the duration for
    // mono and stereo alike. At 44100 a second, the 8 ms limit of the click allows 352 samples.
    const double ms = 1000.0 * static_cast<double>(wave.samples.size()) / wave.rate;
    EXPECT_GE(ms, want.shortestMs) << want.why;
    EXPECT_LE(ms, want.longestMs) << want.why;

    int peak = 0;
    for (int s : wave.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GE(peak, 32768 / 8) << "audible";
    // The peak is an absolute value, so a sample at either end of the 16-bit range fails here.
    EXPECT_LT(peak, 32767) << "not clipped";
    // Starting and ending near zero, so repeats do not pop.
    ASSERT_FALSE(wave.samples.empty());
    // 328 is about one hundredth of full scale.
    EXPECT_LE(std::abs(wave.samples.front()), 328);
    EXPECT_LE(std::abs(wave.samples.back()), 328);
}

// The test names follow the position in the list, so the click must stay first. A third sound
// would need a name of its own here, since GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Pix, SoundFile,
    ::testing::Values(Sound{"sound7.wav", 1.0, 8.0, "a click is over before the fastest next tick (10 ms) comes"},
                      Sound{"drop.wav", 80.0, 600.0, "the drop is heard as more than a click, and is over long before "
                                                     "the next spin"}),
    [](const ::testing::TestParamInfo<Sound>& info) { return info.index == 0 ? "Click" : "Drop"; });

TEST(Drop, SettlesAfterItsFirstBounceUnlikeAClick) {
    const Wave drop = ReadWave(ReadBytes(PixPath("drop.wav")));
    const Wave click = ReadWave(ReadBytes(PixPath("sound7.wav")));
    ASSERT_TRUE(drop.dataFound && click.dataFound);
    EXPECT_GT(drop.samples.size(), 4 * click.samples.size()) << "the drop must not sound like one more click";
    // Still sounding in its second half: the ball settles, it does not just knock.
    int latePeak = 0;
    for (std::size_t i = drop.samples.size() / 2; i < drop.samples.size(); ++i)
        latePeak = std::max(latePeak, std::abs(drop.samples[i]));
    EXPECT_GE(latePeak, 32768 / 100);
}

// Runs the picture program into pix/ of a fresh folder; true when it succeeded.
bool Paint(const QTemporaryDir& dir) {
    QProcess paint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // In a build with AddressSanitizer, leaks reported at exit would change the exit code and make
    // a good run count as failed. This replaces any ASAN_OPTIONS inherited from the environment.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    paint.setProcessEnvironment(env);
    paint.start(QStringLiteral(TANDORA_PAINT), {dir.path() + QStringLiteral("/pix")});
    // The exit status and code mean something only once the process has ended, so the wait comes
    // first. It gives false when the program did not start or is still running after two minutes.
    return paint.waitForFinished(120000) && paint.exitStatus() == QProcess::NormalExit && paint.exitCode() == 0;
}

TEST(Painting, TwoRunsGiveTheSameBytes) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    ASSERT_TRUE(Paint(first));
    ASSERT_TRUE(Paint(second));
    const QDir a(first.path() + QStringLiteral("/pix")), b(second.path() + QStringLiteral("/pix"));
    // QDir::Files leaves out the folders 2x and 3x, which are compared on their own below.
    QStringList written = a.entryList(QDir::Files);
    written.sort();
    EXPECT_EQ(written, AllNames());
    QStringList all = AllNames();
    // Each set folder holds the bitmaps and nothing else.
    QStringList setNames;
    for (const Bitmap& bitmap : Bitmaps()) setNames << QString::fromLatin1(bitmap.name);
    setNames.sort();
    for (int scale : {2, 3}) {
        const QString folder = QStringLiteral("%1x/").arg(scale);
        // Folders are listed as well as files, so a stray subfolder in a set also fails the
        // comparison.
        QStringList inSet = QDir(a.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        inSet.sort();
        EXPECT_EQ(inSet, setNames) << folder.toStdString();
        for (const QString& name : setNames) all << folder + name;
    }
    for (const QString& name : all) {
        const QByteArray one = ReadBytes(a.filePath(name));
        // ReadBytes gives an empty array for a file it cannot open, so without this check a file
        // missing from both runs would count as equal.
        EXPECT_FALSE(one.isEmpty()) << name.toStdString();
        // Comparing inside EXPECT_TRUE keeps the bytes of a whole picture out of the failure
        // message.
        EXPECT_TRUE(one == ReadBytes(b.filePath(name))) << name.toStdString() << " differs between runs";
    }
}

}  // namespace
}  // namespace tandora::pixtest

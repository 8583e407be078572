// The sets of larger pictures against pix/ itself: the same drawing, and
// painted at their own resolution rather than enlarged from the 1x picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/table_geometry.h"
#include "pix_probe.h"

namespace tandora::pixtest {
namespace {

// The k x k blocks of `image` averaged into one pixel each.
QImage BoxDown(const QImage& image, int k) {
    QImage down(image.width() / k, image.height() / k, QImage::Format_RGB32);
    for (int y = 0; y < down.height(); ++y)
        for (int x = 0; x < down.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const QRgb c = image.pixel(x * k + dx, y * k + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            const int n = k * k;
            down.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    return down;
}

int Spread(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Mean difference a channel between two pictures of one size, in levels.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Sum of the squared steps between horizontal and vertical neighbours inside
// `area` (in pixels of `image`): a sharp edge gives one big step, the same
// edge blurred over n pixels n steps of 1/n, so n times less.
double EdgeEnergy(const QImage& image, const QRect& area) {
    double energy = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            for (QRgb n : {image.pixel(x + 1, y), image.pixel(x, y + 1)}) {
                const int d = Spread(c, n);
                energy += static_cast<double>(d) * d;
            }
        }
    return energy;
}

std::array<double, 3> MeanColour(const QImage& image) {
    std::array<double, 3> sum{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
    for (double& channel : sum) channel /= static_cast<double>(image.width()) * image.height();
    return sum;
}

struct Drawing {
    const char* name;
    std::vector<QRect> details;  // where the 1x picture has fine detail, in its pixels
};

void PrintTo(const Drawing& d, std::ostream* out) { *out << d.name; }

const std::vector<Drawing>& Drawings() {
    // The table's wheel with its pocket numbers, the numbers of player 1's
    // layout and the tray; the sprites whole.
    static const std::vector<Drawing> drawings = {
        {"back2.bmp",
         {QRect(static_cast<int>(kWheelCentreX) - 100, static_cast<int>(kWheelCentreY) - 100, 200, 200),
          QRect(90, 50, 120, 480), QRect(257, 287, 126, 126)}},
        {"bal1.bmp", {QRect(0, 0, 16, 16)}},
        {"bal1m.bmp", {QRect(0, 0, 16, 16)}},
        {"chip1.bmp", {QRect(0, 0, 20, 20)}},
        {"chip9.bmp", {QRect(0, 0, 20, 20)}},
        {"chipm.bmp", {QRect(0, 0, 20, 20)}},
    };
    return drawings;
}

class SetPicture : public ::testing::TestWithParam<std::tuple<Drawing, int>> {
protected:
    void SetUp() override {
        one_ = LoadBmp(PixPath(Param().name));
        set_ = LoadBmp(SetPath(Scale(), Param().name));
        ASSERT_FALSE(one_.isNull());
        ASSERT_EQ(set_.size(), one_.size() * Scale());
    }
    const Drawing& Param() const { return std::get<0>(GetParam()); }
    int Scale() const { return std::get<1>(GetParam()); }
    QRect SetArea(const QRect& detail) const { return QRect(detail.topLeft() * Scale(), detail.size() * Scale()); }
    QImage one_, set_;
};

TEST_P(SetPicture, AveragedDownIsThePictureOfPixItself) {
    // Shifting the 1x picture by one pixel makes it differ from itself by 10
    // to 40 levels on these drawings; grain and antialiasing leave less than 7.
    const QImage down = BoxDown(set_, Scale());
    EXPECT_LE(MeanDifference(down, one_), 7.0);
    for (const QRect& d : Param().details) EXPECT_LE(MeanDifference(down.copy(d), one_.copy(d)), 7.0);
    // The same tone over the whole picture, felt included (thin outlines,
    // fully covered at a larger scale, darken a chip by about two levels).
    const std::array<double, 3> mean = MeanColour(set_), oneMean = MeanColour(one_);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(mean[c], oneMean[c], 3.0) << "channel " << c;
}

TEST_P(SetPicture, IsDrawnAtItsOwnResolution) {
    const int k = Scale();
    // Where the 1x picture steps sharply, some of the blocks of the set are
    // not one flat colour, as every block of a 1x picture enlarged pixel by
    // pixel is. (Edges on whole 1x pixels, such as the layout's lines and the
    // chips' values, stay flat blocks in the set too.)
    const QImage smooth = one_.scaled(set_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QRect& d : Param().details) {
        SCOPED_TRACE(::testing::Message() << "detail at " << d.x() << "," << d.y());
        int edges = 0, shaded = 0;
        for (int y = d.top(); y < d.bottom(); ++y)
            for (int x = d.left(); x < d.right(); ++x) {
                const QRgb c = one_.pixel(x, y);
                if (Spread(c, one_.pixel(x + 1, y)) < 64 && Spread(c, one_.pixel(x, y + 1)) < 64) continue;
                ++edges;
                int spread = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        spread = std::max(spread, Spread(set_.pixel(x * k, y * k), set_.pixel(x * k + dx, y * k + dy)));
                shaded += spread >= 16;
            }
        ASSERT_GT(edges, 40) << "the detail to look at";
        EXPECT_GE(shaded * 8, edges) << shaded << " of " << edges << " blocks on the 1x picture's edges show detail";
        // And its edges are sharper than those of the 1x picture enlarged
        // smoothly (about k times the energy; the same for an enlarged one).
        EXPECT_GE(EdgeEnergy(set_, SetArea(d)), 1.5 * EdgeEnergy(smooth, SetArea(d)));
    }
}

INSTANTIATE_TEST_SUITE_P(Pix, SetPicture, ::testing::Combine(::testing::ValuesIn(Drawings()), ::testing::Values(2, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<Drawing, int>>& info) {
                             const std::string name = std::get<0>(info.param).name;
                             return name.substr(0, name.find('.')) + "_" + std::to_string(std::get<1>(info.param)) +
                                    "x";
                         });

}  // namespace
}  // namespace tandora::pixtest

// Mipmap levels made on the CPU: sizes as GL gives them, each pixel the mean of those above,
// odd edges folded in rather than dropped.
#include <gtest/gtest.h>

#include "platform/render/bitmap.h"

namespace lt {
namespace {

// A grey picture whose pixel values are given row by row (every channel the same).
Bitmap Grey(int w, int h, const std::vector<int>& values) {
    Bitmap b{w, h, {}};
    for (int v : values)
        for (int c = 0; c < 4; ++c) b.rgba.push_back(static_cast<std::uint8_t>(v));
    return b;
}

struct HalfCase {
    const char* name;
    Bitmap in;
    Bitmap want;
};

class HalfSizeTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalfSizeTest, GivesTheMeanOfThePixelsAbove) {
    const HalfCase& c = GetParam();
    Bitmap got = HalfSize(c.in);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
    EXPECT_EQ(got.rgba, c.want.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HalfSizeTest,
    ::testing::Values(HalfCase{"TwoByTwo", Grey(2, 2, {0, 10, 20, 30}), Grey(1, 1, {15})},
                      HalfCase{"OddWidthFoldsTheLastColumnIn", Grey(5, 1, {0, 2, 10, 20, 30}), Grey(2, 1, {1, 20})},
                      HalfCase{"ThreeByThreeIsOneMean", Grey(3, 3, {9, 9, 9, 9, 9, 9, 0, 0, 0}), Grey(1, 1, {6})},
                      HalfCase{"OnePixelStays", Grey(1, 1, {77}), Grey(1, 1, {77})},
                      HalfCase{"ATallStripKeepsItsWidth", Grey(1, 4, {0, 4, 8, 8}), Grey(1, 2, {2, 8})},
                      HalfCase{"RoundsToTheNearest", Grey(2, 1, {0, 1}), Grey(1, 1, {1})}),
    [](const ::testing::TestParamInfo<HalfCase>& row) { return std::string(row.param.name); });

TEST(HalfSize, KeepsTheChannelsApart) {
    Bitmap b{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};
    EXPECT_EQ(HalfSize(b).rgba, (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

}  // namespace
}  // namespace lt

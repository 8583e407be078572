// The betting layout: the grid of spots, the tables that say which spots a
// number wins on, and the chip denominations. Constant data, written out.
#pragma once

#include <array>
#include <cstdint>

#include "model/ports.h"
#include "model/table_geometry.h"

namespace tandora {

// Fixed outside spots.
inline constexpr int ZeroSpot = 1;
inline constexpr int LowSpot = 8;
inline constexpr int EvenSpot = 34;
inline constexpr int RedSpot = 59;
inline constexpr int BlackSpot = 85;
inline constexpr int OddSpot = 110;
inline constexpr int HighSpot = 136;
inline constexpr std::array<int, 3> DozenSpots = {21, 72, 123};
inline constexpr std::array<int, 3> ColumnSpots = {149, 150, 151};

// Chip k (1..9) is worth ChipValues[k]; entry 0 is unused.
inline constexpr std::array<std::int32_t, 10> ChipValues = {0, 1, 2, 5, 10, 20, 50, 100, 200, 500};

// Row by row, index = row * kGridColumns + column; 0 is no spot.
inline constexpr std::array<std::int32_t, kGridRows * kGridColumns> BetGrid = {
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // row 0
      0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,  // row 1
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // row 2
      0,   0,   0,   0,   2,   3,   4,   5,   6,   7,   0,  // row 3
      0,   8,   0,   0,   9,  10,  11,  12,  13,  14,   0,  // row 4
      0,   0,   0,   0,  15,  16,  17,  18,  19,  20,   0,  // row 5
      0,   0,   0,  21,  22,  23,  24,  25,  26,  27,   0,  // row 6
      0,   0,   0,   0,  28,  29,  30,  31,  32,  33,   0,  // row 7
      0,  34,   0,   0,  35,  36,  37,  38,  39,  40,   0,  // row 8
      0,   0,   0,   0,  41,  42,  43,  44,  45,  46,   0,  // row 9
      0,   0,   0,   0,  47,  48,  49,  50,  51,  52,   0,  // row 10
      0,   0,   0,   0,  53,  54,  55,  56,  57,  58,   0,  // row 11
      0,  59,   0,   0,  60,  61,  62,  63,  64,  65,   0,  // row 12
      0,   0,   0,   0,  66,  67,  68,  69,  70,  71,   0,  // row 13
      0,   0,   0,  72,  73,  74,  75,  76,  77,  78,   0,  // row 14
      0,   0,   0,   0,  79,  80,  81,  82,  83,  84,   0,  // row 15
      0,  85,   0,   0,  86,  87,  88,  89,  90,  91,   0,  // row 16
      0,   0,   0,   0,  92,  93,  94,  95,  96,  97,   0,  // row 17
      0,   0,   0,   0,  98,  99, 100, 101, 102, 103,   0,  // row 18
      0,   0,   0,   0, 104, 105, 106, 107, 108, 109,   0,  // row 19
      0, 110,   0,   0, 111, 112, 113, 114, 115, 116,   0,  // row 20
      0,   0,   0,   0, 117, 118, 119, 120, 121, 122,   0,  // row 21
      0,   0,   0, 123, 124, 125, 126, 127, 128, 129,   0,  // row 22
      0,   0,   0,   0, 130, 131, 132, 133, 134, 135,   0,  // row 23
      0, 136,   0,   0, 137, 138, 139, 140, 141, 142,   0,  // row 24
      0,   0,   0,   0, 143, 144, 145, 146, 147, 148,   0,  // row 25
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // row 26
      0,   0,   0,   0,   0, 149,   0, 150,   0, 151,   0,  // row 27
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // row 28
};
inline constexpr std::array<std::int32_t, 37> StraightSpot = {
      1,   3,   5,   7,  16,  18,  20,  29,  31,  33,
     42,  44,  46,  54,  56,  58,  67,  69,  71,  80,
     82,  84,  93,  95,  97, 105, 107, 109, 118, 120,
    122, 131, 133, 135, 144, 146, 148,
};
inline constexpr std::array<std::int32_t, 37> SplitAbove = {
      0,   0,   0,   0,  10,  12,  14,  23,  25,  27,
     36,  38,  40,  48,  50,  52,  61,  63,  65,  74,
     76,  78,  87,  89,  91,  99, 101, 103, 112, 114,
    116, 125, 127, 129, 138, 140, 142,
};
inline constexpr std::array<std::int32_t, 37> SplitBelow = {
      0,  10,  12,  14,  23,  25,  27,  36,  38,  40,
     48,  50,  52,  61,  63,  65,  74,  76,  78,  87,
     89,  91,  99, 101, 103, 112, 114, 116, 125, 127,
    129, 138, 140, 142,   0,   0,   0,
};
inline constexpr std::array<std::int32_t, 37> SplitLeft = {
      0,   0,   4,   6,   0,  17,  19,   0,  30,  32,
      0,  43,  45,   0,  55,  57,   0,  68,  70,   0,
     81,  83,   0,  94,  96,   0, 106, 108,   0, 119,
    121,   0, 132, 134,   0, 145, 147,
};
inline constexpr std::array<std::int32_t, 37> SplitRight = {
      0,   4,   6,   0,  17,  19,   0,  30,  32,   0,
     43,  45,   0,  55,  57,   0,  68,  70,   0,  81,
     83,   0,  94,  96,   0, 106, 108,   0, 119, 121,
      0, 132, 134,   0, 145, 147,   0,
};
inline constexpr std::array<std::int32_t, 37> CornerUpLeft = {
      0,   0,   0,   0,   0,  11,  13,   0,  24,  26,
      0,  37,  39,   0,  49,  51,   0,  62,  64,   0,
     75,  77,   0,  88,  90,   0, 100, 102,   0, 113,
    115,   0, 126, 128,   0, 139, 141,
};
inline constexpr std::array<std::int32_t, 37> CornerUpRight = {
      0,   0,   0,   0,  11,  13,   0,  24,  26,   0,
     37,  39,   0,  49,  51,   0,  62,  64,   0,  75,
     77,   0,  88,  90,   0, 100, 102,   0, 113, 115,
      0, 126, 128,   0, 139, 141,   0,
};
inline constexpr std::array<std::int32_t, 37> CornerDownLeft = {
      0,   0,  11,  13,   0,  24,  26,   0,  37,  39,
      0,  49,  51,   0,  62,  64,   0,  75,  77,   0,
     88,  90,   0, 100, 102,   0, 113, 115,   0, 126,
    128,   0, 139, 141,   0,   0,   0,
};
inline constexpr std::array<std::int32_t, 37> CornerDownRight = {
      0,  11,  13,   0,  24,  26,   0,  37,  39,   0,
     49,  51,   0,  62,  64,   0,  75,  77,   0,  88,
     90,   0, 100, 102,   0, 113, 115,   0, 126, 128,
      0, 139, 141,   0,   0,   0,   0,
};
// Street of number row j (numbers 3j+1 .. 3j+3).
inline constexpr std::array<std::int32_t, 12> StreetSpot = {2, 15, 28, 41, 53, 66, 79, 92, 104, 117, 130, 143};
// Six-line of number rows j and j+1.
inline constexpr std::array<std::int32_t, 11> SixLineSpot = {9, 22, 35, 47, 60, 73, 86, 98, 111, 124, 137};

// The bets on the line between the zero and the numbers 1, 2 and 3, numbered
// after the grid's spots. BetGrid keeps its 151 spots: these stand in its
// empty row 2, each in the cell centred on its line or crossing, the first
// four on the block's top-left corner.
inline constexpr int kZeroLineRow = 2;
struct ZeroLineSpot {
    std::int32_t spot = 0;
    std::int32_t column = 0;  // grid column of its cell in row kZeroLineRow
    std::uint64_t numbers = 0;  // bit n: a chip on it wins on number n
};
inline constexpr std::array<ZeroLineSpot, kZeroLineSpotCount> ZeroLineSpots = {{
    {152, 5, 0b0011},  // split 0 and 1
    {153, 7, 0b0101},  // split 0 and 2
    {154, 9, 0b1001},  // split 0 and 3
    {155, 6, 0b0111},  // trio 0, 1 and 2
    {156, 8, 0b1101},  // trio 0, 2 and 3
    {157, 4, 0b1111},  // first four 0, 1, 2 and 3
}};

// Spot of a grid cell; 0 where the cell is no spot. row 0..28, column 0..10.
constexpr int SpotAt(int row, int column) { return BetGrid[row * kGridColumns + column]; }

// The scene's layer of a player's spot: the grid's spots as numbered
// (player 2's after the tray), the zero line's after both players' grids.
constexpr int LayerOfSpot(int player, int spot) {
    if (spot > kSpotCount)
        return FirstZeroLineLayer + (player == 2 ? kZeroLineSpotCount : 0) + spot - kSpotCount - 1;
    return player == 2 ? spot + Player2LayerOffset : spot;
}

// Grid row and column of a spot (1..157): a spot of the grid's own cell, a
// spot of the zero line the cell it stands in.
struct GridCell {
    int row = 0, column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
GridCell CellOfSpot(int spot);

}  // namespace tandora

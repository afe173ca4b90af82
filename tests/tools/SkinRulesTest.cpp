// The committed default skins keep the rules the controls draw them by: nine-slice pieces that
// line up and stretch cleanly, glyphs of the sizes the tree's layout expects, seamless header
// tiles, tab faces whose alpha hit-tests, and palette bitmaps of the right depth.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gfx/Images.h"

namespace morvane {
namespace {

std::string AssetsDir() {
    return std::string(MORVANE_SOURCE_DIR) + "/assets/";
}

std::unique_ptr<TBitmap32> Load(const std::string& path) {
    auto bitmap = std::make_unique<TBitmap32>();
    EXPECT_TRUE(LoadBitmap32FromPNG(AssetsDir() + path, *bitmap, 0)) << path;
    return bitmap;
}

std::unique_ptr<TBitmap32> Skin(const std::string& name) {
    return Load("skins/" + name + ".png");
}

bool SameColumn(const TBitmap32& a, int xa, const TBitmap32& b, int xb) {
    if (a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (a.Pixel(xa, y) != b.Pixel(xb, y)) return false;
    return true;
}

bool SameRow(const TBitmap32& b, int ya, int yb) {
    for (int x = 0; x < b.Width(); ++x)
        if (b.Pixel(x, ya) != b.Pixel(x, yb)) return false;
    return true;
}

class NineSliceSet : public testing::TestWithParam<const char*> {};

// Pieces in loading order: column by column, top to bottom.
TEST_P(NineSliceSet, ColumnsAndRowsLineUpAndMiddlesStretchCleanly) {
    const char* const suffixes[9] = {"_tl", "_ml", "_bl", "_tm", "_mm", "_bm", "_tr", "_mr", "_br"};
    std::unique_ptr<TBitmap32> piece[3][3];  // [column][row]
    for (int i = 0; i < 9; ++i) piece[i / 3][i % 3] = Skin(GetParam() + std::string(suffixes[i]));
    for (int k = 0; k < 3; ++k) {
        for (int j = 1; j < 3; ++j) {
            EXPECT_EQ(piece[k][j]->Width(), piece[k][0]->Width()) << "column " << k << " row " << j;
            EXPECT_EQ(piece[j][k]->Height(), piece[0][k]->Height())
                << "row " << k << " column " << j;
        }
    }
    // The middle column stretches horizontally: every column of its pieces is the same.
    for (int row = 0; row < 3; ++row) {
        const TBitmap32& p = *piece[1][row];
        for (int x = 1; x < p.Width(); ++x) EXPECT_TRUE(SameColumn(p, x, p, 0)) << "row " << row;
    }
    // The middle row stretches vertically: every row of its pieces is the same.
    for (int col = 0; col < 3; ++col) {
        const TBitmap32& p = *piece[col][1];
        for (int y = 1; y < p.Height(); ++y) EXPECT_TRUE(SameRow(p, y, 0)) << "column " << col;
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultSkins, NineSliceSet,
                         testing::Values("btn_web_def", "btn_web_hot", "btn_web_dwn", "btn_web_dis",
                                         "list_sel_outer", "list_sel_inner"));

TEST(DefaultSkins, ButtonStatesShareOneGrid) {
    // A button changes state without its content band or corners moving.
    for (const char* slice : {"_tl", "_br"}) {
        auto def = Skin(std::string("btn_web_def") + slice);
        for (const char* state : {"hot", "dwn", "dis"}) {
            auto other = Skin(std::string("btn_web_") + state + slice);
            EXPECT_EQ(other->Width(), def->Width()) << state << slice;
            EXPECT_EQ(other->Height(), def->Height()) << state << slice;
        }
    }
}

TEST(DefaultSkins, GlyphSizesFitTheTreeLayout) {
    struct Case {
        const char* Name;
        int Width, Height;
    };
    const Case cases[] = {
        {"list_glyph_chk_s_off", 12, 12}, {"list_glyph_chk_s_on", 12, 12},
        {"list_glyph_chk_l_off", 14, 14}, {"list_glyph_chk_l_grayed", 14, 14},
        {"list_glyph_chk_l_on", 14, 14},  {"list_glyph_disabled", 14, 14},
        {"list_glyph_empty", 12, 12},     {"list_glyph_roll_in", 16, 16},
        {"list_glyph_roll_out", 16, 16},  {"ico_alpha_Star_12x12", 12, 12},
    };
    for (const Case& c : cases) {
        auto b = Skin(c.Name);
        EXPECT_EQ(b->Width(), c.Width) << c.Name;
        EXPECT_EQ(b->Height(), c.Height) << c.Name;
    }
    auto empty = Skin("list_glyph_empty");
    for (int i = 0; i < empty->Width() * empty->Height(); ++i)
        ASSERT_EQ(AlphaComponent(empty->Bits()[i]), 0) << "pixel " << i;
}

TEST(DefaultSkins, ApplicationHeaderTilesWithoutSeams) {
    auto left = Skin("hdr_app_left"), tile = Skin("hdr_app_tile"), right = Skin("hdr_app_right");
    ASSERT_EQ(left->Height(), tile->Height());
    ASSERT_EQ(right->Height(), tile->Height());
    for (int x = 1; x < tile->Width(); ++x) EXPECT_TRUE(SameColumn(*tile, x, *tile, 0)) << x;
    EXPECT_TRUE(SameColumn(*left, left->Width() - 1, *tile, 0));
    EXPECT_TRUE(SameColumn(*right, 0, *tile, 0));
}

TEST(DefaultSkins, TabFacesAreFullHeightAndHitTestByShape) {
    for (const char* state : {"def", "sel"}) {
        const std::string prefix = std::string("tab_web_") + state;
        auto left = Skin(prefix + "_left"), tile = Skin(prefix + "_tile"),
             right = Skin(prefix + "_right");
        // The strip is 25 pixels high and takes the tab's height from the middle image.
        EXPECT_EQ(tile->Height(), 25) << state;
        EXPECT_EQ(left->Height(), 25) << state;
        EXPECT_EQ(right->Height(), 25) << state;
        for (int x = 1; x < tile->Width(); ++x)
            EXPECT_TRUE(SameColumn(*tile, x, *tile, 0)) << state;
        // A tab hits where its alpha exceeds 50: inside the face, not above its sloped corners.
        EXPECT_GT(AlphaComponent(tile->Pixel(0, 15)), 50) << state;
        EXPECT_LE(AlphaComponent(left->Pixel(0, 2)), 50) << state;
        EXPECT_LE(AlphaComponent(right->Pixel(right->Width() - 1, 2)), 50) << state;
    }
    // The selected tab stands taller than the others.
    EXPECT_GT(AlphaComponent(Skin("tab_web_sel_tile")->Pixel(0, 2)), 50);
    EXPECT_LE(AlphaComponent(Skin("tab_web_def_tile")->Pixel(0, 2)), 50);
}

TEST(DefaultSkins, PaletteBitmapsHaveTheirColourDepth) {
    struct Case {
        const char* Name;
        int BitDepth;
        std::size_t MaxColours;
    };
    for (const Case& c : {Case{"TALPROGRESSBAR", 4, 16}, Case{"TELLIPSISLABEL", 8, 256},
                          Case{"TICONLISTBOX", 8, 256}}) {
        const std::string path = std::string("palette/") + c.Name + ".png";
        std::ifstream in(AssetsDir() + path, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        // IHDR follows the signature: bit depth at byte 24, colour type (3 = palette) at 25.
        ASSERT_GT(bytes.size(), 26u) << path;
        EXPECT_EQ(bytes[24], c.BitDepth) << path;
        EXPECT_EQ(bytes[25], 3) << path;
        auto b = Load(path);
        EXPECT_EQ(b->Width(), 24) << path;
        EXPECT_EQ(b->Height(), 24) << path;
        std::set<TColor32> colours(b->Bits(), b->Bits() + b->Width() * b->Height());
        EXPECT_LE(colours.size(), c.MaxColours) << path;
        EXPECT_GT(colours.size(), 3u) << path;
    }
}

}  // namespace
}  // namespace morvane

// The blending rules, master alpha and draw modes of bitmap drawing.

#include <gtest/gtest.h>

#include "gfx/Bitmap32.h"
#include "gfx/Color32.h"

namespace morvane {
namespace {

// Pins down pixel arithmetic and the drawing built on it, with exact expected values so that a
// change in rounding shows. The first tests call CombineReg, BlendReg and MergeReg directly; the
// later ones draw bitmaps and expect MergeReg's result, after master alpha has scaled the source's
// alpha. Draw mode and master alpha are set on the source bitmap, never on the target.
TEST(PixelMath, CombineRegMixesEveryChannel) {
    struct TCase {
        TColor32 X, Y;
        int W;
        TColor32 Expected;
    };
    for (TCase c : {
             // W is the weight of X out of 255 and Y gets the rest, rounded to nearest. In the
             // second case red is (16 x 64 + 64 x 191) / 255 = 51.95, hence 0x34.
             TCase{0xFF000000, 0x00FFFFFF, 128, 0x807F7F7F},  // alpha mixes too
             TCase{0xFF102030, 0xFF405060, 64, 0xFF344454},
             TCase{0x12345678, 0x9ABCDEF0, 0, 0x9ABCDEF0},
             TCase{0x12345678, 0x9ABCDEF0, 255, 0x12345678},
             TCase{0x12345678, 0x9ABCDEF0, -3, 0x9ABCDEF0},  // weights are clamped
             TCase{0x12345678, 0x9ABCDEF0, 400, 0x12345678},
             TCase{0x00FF00FF, 0xFFFF00FF, 1, 0xFEFF00FF},
         }) {
        EXPECT_EQ(CombineReg(c.X, c.Y, c.W), c.Expected)
            << std::hex << c.X << " " << c.Y << " " << std::dec << c.W;
    }
}

// Both give the same alpha but differ in colour. For 0x80FF0000 over 0x800000FF the alpha is 128 +
// 128 - 64 = 192. Blend mixes the colours by the foreground's alpha alone, giving red 0x80; merge
// also divides by the resulting alpha, giving 255 x 128 / 192 = 170, or 0xAA.
TEST(PixelMath, BlendAndMergeAgreeOnOpaqueTargetsOnly) {
    struct TCase {
        TColor32 F, B, Blend, Merge;
    };
    for (TCase c : {
             TCase{0x80FF0000, 0xFF0000FF, 0xFF80007F, 0xFF80007F},
             TCase{0x40FFFFFF, 0xFF000000, 0xFF404040, 0xFF404040},
             // On a transparent target only "merge" keeps the foreground colour.
             TCase{0x80FF0000, 0x000000FF, 0x8080007F, 0x80FF0000},
             TCase{0x80FF0000, 0x800000FF, 0xC080007F, 0xC0AA0055},
             TCase{0x01FFFFFF, 0x01000000, 0x02010101, 0x02808080},
             // Fully transparent and fully opaque foregrounds.
             TCase{0x00FFFFFF, 0x80123456, 0x80123456, 0x80123456},
             TCase{0xFF123456, 0x00ABCDEF, 0xFF123456, 0xFF123456},
         }) {
        EXPECT_EQ(BlendReg(c.F, c.B), c.Blend) << std::hex << c.F << " over " << c.B;
        EXPECT_EQ(MergeReg(c.F, c.B), c.Merge) << std::hex << c.F << " over " << c.B;
    }
}

// One source pixel drawn onto one target pixel.
TColor32 DrawOnePixel(TColor32 source, TColor32 target, TDrawMode mode, unsigned master) {
    TBitmap32 src(1, 1), dst(1, 1);
    src.SetPixel(0, 0, source);
    src.SetDrawMode(mode);
    // Mode and master alpha must be in place before DrawTo, which takes them from the source.
    src.SetMasterAlpha(master);
    dst.SetPixel(0, 0, target);
    src.DrawTo(dst, 0, 0);
    return dst.Pixel(0, 0);
}

TEST(BitmapDrawMode, OpaqueCopiesAndBlendMergesWithMasterAlphaOnTop) {
    struct TCase {
        TColor32 Source, Target;
        TDrawMode Mode;
        unsigned Master;
        TColor32 Expected;
    };
    for (TCase c : {
             // In opaque mode the target has no influence, and master alpha changes the alpha but
             // not the colour. In blend mode with master 128, red 0x20 over black becomes 32 x 128
             // / 255 = 16, or 0x10.
             TCase{0x80204060, 0xFF000000, dmOpaque, 255, 0x80204060},  // alpha copied as is
             TCase{0xFF204060, 0xFF000000, dmOpaque, 128, 0x80204060},  // master scales alpha
             TCase{0xFF204060, 0xFF000000, dmOpaque, 0, 0x00204060},
             TCase{0xFF204060, 0xFF000000, dmBlend, 255, 0xFF204060},
             TCase{0xFF204060, 0xFF000000, dmBlend, 128, 0xFF102030},
             TCase{0x80204060, 0xFF000000, dmBlend, 128, 0xFF081018},  // 128 × 128 → alpha 64
             TCase{0xFF204060, 0xFF000000, dmBlend, 0, 0xFF000000},
             TCase{0x80FF0000, 0x800000FF, dmBlend, 255, 0xC0AA0055},  // merge, not blend
             TCase{0x00FFFFFF, 0x12345678, dmBlend, 255, 0x12345678},
         }) {
        EXPECT_EQ(DrawOnePixel(c.Source, c.Target, c.Mode, c.Master), c.Expected)
            << std::hex << c.Source << " onto " << c.Target << " mode " << c.Mode << " master "
            << std::dec << c.Master;
    }
}

TEST(BitmapDrawMode, BlendDrawingIsMergeRegForEveryAlpha) {
    // Every source alpha over opaque and translucent targets, with and without master alpha.
    TBitmap32 src(256, 4), dst(256, 4);
    const TColor32 backs[] = {0xFF000000, 0xFFFFFFFF, 0xFF3A7FC4, 0x80C43A7F};
    for (int a = 0; a < 256; ++a)
        for (int y = 0; y < 4; ++y) {
            // Column a holds alpha a, and the colour varies with it so that swapped channels would
            // show; each row has its own background.
            src.SetPixel(a, y, Color32(255 - a, a * 7 % 256, a * 13 % 256, a));
            dst.SetPixel(a, y, backs[y]);
        }
    src.SetDrawMode(dmBlend);
    for (unsigned master : {255u, 200u}) {
        // Drawing changes its target, so each master value starts from a fresh copy of dst.
        TBitmap32 out;
        out.Assign(dst);
        src.SetMasterAlpha(master);
        src.DrawTo(out, 0, 0);
        // Master alpha is applied to the source first and the result merged afterwards. ASSERT
        // stops at the first of 1024 pixels that differs.
        for (int y = 0; y < 4; ++y)
            for (int a = 0; a < 256; ++a)
                ASSERT_EQ(out.Pixel(a, y),
                          MergeReg(ScaleAlpha(src.Pixel(a, y), int(master)), backs[y]))
                    << "alpha " << a << " over " << std::hex << backs[y] << " master " << std::dec
                    << master;
    }
}

TEST(BitmapDrawMode, MasterAlphaAppliesToScaledDrawingToo) {
    TBitmap32 src(2, 2), dst(4, 4);
    // With a source of one colour, any filter whose weights add up to one returns that colour, so
    // the expected value is the same as for unscaled drawing.
    src.Clear(0xFF204060);
    src.SetDrawMode(dmBlend);
    src.SetMasterAlpha(128);
    src.SetStretchFilter(sfLanczos);
    dst.Clear(0xFF000000);
    // The rectangle is twice the source's size, which forces the stretching path.
    src.DrawTo(dst, TRect{0, 0, 4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Pixel(x, y), 0xFF102030u) << x << "," << y;
}

TEST(BitmapDrawMode, MasterAlphaAboveOpaqueCountsAsOpaque) {
    TBitmap32 b;
    // Values above 255 are clamped, not wrapped: the low byte of 1000 would be 232.
    b.SetMasterAlpha(1000);
    EXPECT_EQ(b.MasterAlpha(), 255u);
}

TEST(BitmapBlendFill, FillRectTSAndBlendPixelSMergeByTheColoursAlpha) {
    TBitmap32 b(3, 1);
    b.Clear(0x800000FF);
    // Right and Bottom are exclusive: this fills columns 0 and 1, and the next call merges column
    // 2. An overlap would merge one pixel twice and miss the common expected value.
    b.FillRectTS({0, 0, 2, 1}, 0x80FF0000);
    b.BlendPixelS(2, 0, 0x80FF0000);
    b.BlendPixelS(3, 0, 0xFFFFFFFF);             // outside: ignored
    // The rectangle reaches past every side of the bitmap, so it has to be clipped as well.
    b.FillRectTS({-5, -5, 10, 10}, 0x00FFFFFF);  // transparent: nothing changes
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, 0), 0xC0AA0055u) << x;
}

}  // namespace
}  // namespace morvane

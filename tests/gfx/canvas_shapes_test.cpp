// Canvas shapes at the pixel level: lines, rectangles, rounded rectangles, ellipses, focus
// rectangles and 3-D edges.

#include <gtest/gtest.h>

#include "canvas_test_support.h"
#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"

namespace morvane {
namespace {

using testing::DrawPicture;
using testing::Picture;

// Draws one shape at a time on a small bitmap and compares the result with a picture string, where
// "#" is the pen, "o" the brush and "." the untouched background. Right and bottom coordinates are
// exclusive, and a line leaves out its end point. Tests of inverting output draw the same thing
// twice over a colour gradient and expect the original pixels back. The edge tests use a legend of
// their own, with a letter for each system colour an edge is built from.
TEST(CanvasLine, EndPointIsNotDrawnAndEveryDirectionWorks) {
    struct TCase {
        TPoint From, To;
        int Width;
        TPenStyle Style;
        const char* Expected;
    };
    // The start pixel is drawn and the end pixel is not, so reversing a line shifts it by one
    // pixel: columns 1 to 4 one way, 5 to 2 the other. Halves round downwards here: from (0, 0) to
    // (4, 2), x = 1 falls at y = 0.5 and lands on row 1, x = 3 at 1.5 and lands on row 2. A pen of
    // width 2 covers the pixel itself and its neighbours to the left and above, so a line along
    // row 1 fills rows 0 and 1.
    for (TCase c : {
             TCase{{1, 1}, {5, 1}, 1, psSolid, "......|.####.|......|......"},
             TCase{{5, 1}, {1, 1}, 1, psSolid, "......|..####|......|......"},
             TCase{{1, 0}, {1, 3}, 1, psSolid, ".#....|.#....|.#....|......"},
             TCase{{1, 3}, {1, 0}, 1, psSolid, "......|.#....|.#....|.#...."},
             TCase{{0, 0}, {3, 3}, 1, psSolid, "#.....|.#....|..#...|......"},
             TCase{{3, 3}, {0, 0}, 1, psSolid, "......|.#....|..#...|...#.."},
             TCase{{0, 0}, {4, 2}, 1, psSolid, "#.....|.##...|...#..|......"},
             TCase{{-3, 2}, {3, 2}, 1, psSolid, "......|......|###...|......"},  // clipped
             TCase{{4, -2}, {4, 9}, 1, psSolid, "....#.|....#.|....#.|....#."},
             TCase{{2, 2}, {2, 2}, 1, psSolid, "......|......|......|......"},  // no length
             TCase{{0, 0}, {6, 0}, 1, psDot, "#.#.#.|......|......|......"},
             TCase{{0, 0}, {5, 0}, 1, psClear, "......|......|......|......"},
             // Wide pens are a square brush moved along the line.
             TCase{{1, 2}, {5, 2}, 3, psSolid, "......|######|######|######"},
             TCase{{1, 1}, {4, 1}, 2, psSolid, "####..|####..|......|......"},
             TCase{{1, 0}, {3, 2}, 2, psSolid, "###...|.##...|......|......"},
         }) {
        EXPECT_EQ(DrawPicture(6, 4,
                              [&](TCanvas& cv) {
                                  cv.Pen().SetWidth(c.Width);
                                  cv.Pen().SetStyle(c.Style);
                                  cv.MoveTo(c.From.X, c.From.Y);
                                  cv.LineTo(c.To.X, c.To.Y);
                                  // The pen ends at the requested point even when nothing was
                                  // drawn: for a line of no length, a clear pen, or an end outside
                                  // the bitmap.
                                  EXPECT_EQ(cv.PenPos(), c.To);
                              }),
                  c.Expected)
            << c.From.X << "," << c.From.Y << " -> " << c.To.X << "," << c.To.Y << " width "
            << c.Width;
    }
}

TEST(CanvasLine, PenModes) {
    const testing::TLegend legend{{0xFFFFFFFF, '.'}, {0xFF000000, '#'}, {0xFF00FFFF, 'c'}};
    EXPECT_EQ(DrawPicture(
                  4, 1,
                  [](TCanvas& cv) {
                      // pmNot inverts what is there and takes no account of the pen's colour:
                      // white becomes black.
                      cv.Pen().SetMode(pmNot);
                      cv.MoveTo(0, 0);
                      cv.LineTo(2, 0);
                      cv.Pen().SetMode(pmXor);
                      cv.Pen().SetColor(clRed);  // white xor red is cyan
                      // The line goes on from (2, 0), where the previous one stopped. That pixel
                      // was not drawn by the first line, so it is still white when xor reaches it.
                      cv.LineTo(4, 0);
                  },
                  legend),
              "##cc");
    // Inverting modes undo themselves, wide pens included: every pixel is written once.
    for (int width : {1, 2, 5}) {
        TBitmap32 b(9, 9);
        // The gradient gives each pixel its own colour, so a damaged pixel cannot match by chance.
        // The largest value, 8 * 28 = 224, still fits a colour channel.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) b.SetPixel(x, y, Color32(x * 28, y * 28, 77));
        TBitmap32 before;
        before.Assign(b);
        TCanvas cv(b);
        cv.Pen().SetWidth(width);
        for (TPenMode mode : {pmXor, pmNot}) {
            cv.Pen().SetMode(mode);
            cv.Pen().SetColor(clAqua);
            for (int pass = 0; pass < 2; ++pass) {
                // The pen has to go back before the second pass. LineTo left it at (8, 2), and a
                // line from there to the same point draws nothing.
                cv.MoveTo(1, 7);
                cv.LineTo(8, 2);
            }
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                    ASSERT_EQ(b.Pixel(x, y), before.Pixel(x, y))
                        << "width " << width << " mode " << mode << " at " << x << "," << y;
        }
    }
}

// Each case has its own bitmap size and a function that draws on it. Rectangle(1, 1, 6, 4) covers
// columns 1 to 5 and rows 1 to 3, with the outline inside those bounds. An inverted rectangle
// draws nothing; one that starts outside the bitmap keeps its true shape, so the part that shows
// has no left or top outline.
TEST(CanvasShape, RectanglesOutlineWithThePenAndFillWithTheBrush) {
    struct TCase {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
        int W, H;
        const char* Expected;
    };
    const TCase cases[] = {
        {"pen and brush", [](TCanvas& cv) { cv.Rectangle(1, 1, 6, 4); }, 7, 5,
         ".......|.#####.|.#ooo#.|.#####.|......."},
        {"clear brush",
         [](TCanvas& cv) {
             cv.Brush().SetStyle(bsClear);
             cv.Rectangle(1, 1, 6, 4);
         },
         7, 5, ".......|.#####.|.#...#.|.#####.|......."},
        {"clear pen: one pixel smaller",
         [](TCanvas& cv) {
             cv.Pen().SetStyle(psClear);
             // The brush fills columns 1 to 4 and rows 1 to 2 only. The right column and bottom
             // row, where the outline would have been, stay empty.
             cv.Rectangle(1, 1, 6, 4);
         },
         7, 5, ".......|.oooo..|.oooo..|.......|......."},
        {"inverted", [](TCanvas& cv) { cv.Rectangle(6, 4, 1, 1); }, 7, 5,
         ".......|.......|.......|.......|......."},
        {"clipped", [](TCanvas& cv) { cv.Rectangle(-2, -1, 3, 2); }, 4, 3, "oo#.|###.|...."},
        {"wide pen centred on the outline",
         [](TCanvas& cv) {
             cv.Pen().SetWidth(2);
             // The outline runs along columns 1 and 5 and rows 1 and 4. The two-pixel band also
             // takes the column to the left and the row above, which leaves the brush just two
             // pixels in row 2.
             cv.Rectangle(1, 1, 6, 5);
         },
         6, 5, "######|######|##oo##|######|######"},
        {"wide pen inside the frame",
         [](TCanvas& cv) {
             cv.Pen().SetWidth(2);
             // This style keeps the whole band within the rectangle, so the bounds {0, 0, 6, 5}
             // give the same picture as the centred pen did with {1, 1, 6, 5}.
             cv.Pen().SetStyle(psInsideFrame);
             cv.Rectangle(0, 0, 6, 5);
         },
         6, 5, "######|######|##oo##|######|######"},
        {"dotted, round the corners",
         [](TCanvas& cv) {
             cv.Pen().SetStyle(psDot);
             cv.Brush().SetStyle(bsClear);
             // The dots alternate along the whole outline without starting again at a corner: the
             // top row ends on a gap at column 3, so the pixel below it is drawn.
             cv.Rectangle(0, 0, 4, 3);
         },
         4, 3, "#.#.|...#|#.#."},
        {"frame rect in the brush colour",
         [](TCanvas& cv) {
             // FrameRect draws a one-pixel outline with the brush; the pen plays no part.
             cv.FrameRect({0, 0, 4, 3});
         },
         5, 4, "oooo.|o..o.|oooo.|....."},
        {"fill rect",
         [](TCanvas& cv) {
             // The bottom of 9 is cut to the bitmap, so the fill takes rows 1 and 2.
             cv.FillRect({1, 1, 3, 9});
         },
         4, 3, "....|.oo.|.oo."},
        {"nothing with a clear brush",
         [](TCanvas& cv) {
             cv.Brush().SetStyle(bsClear);
             cv.FillRect({0, 0, 4, 3});
             cv.FrameRect({0, 0, 4, 3});
         },
         4, 3, "....|....|...."},
    };
    for (const TCase& c : cases) EXPECT_EQ(DrawPicture(c.W, c.H, c.Draw), c.Expected) << c.Name;
}

// The last two arguments of RoundRect are the width and height of the ellipse that shapes the
// corners, not its radii: with 6 by 6 on an 8 by 8 rectangle, each corner takes up three pixels
// and two straight ones remain between them.
TEST(CanvasShape, RoundRectCornersAndEllipses) {
    EXPECT_EQ(DrawPicture(8, 8, [](TCanvas& cv) { cv.RoundRect(0, 0, 8, 8, 6, 6); }),
              "..####..|"
              ".#oooo#.|"
              "#oooooo#|"
              "#oooooo#|"
              "#oooooo#|"
              "#oooooo#|"
              ".#oooo#.|"
              "..####..");
    // With a clear brush only the outline is drawn (a group box frame); the free function
    // draws the same.
    EXPECT_EQ(DrawPicture(9, 5,
                          [](TCanvas& cv) {
                              cv.Brush().SetStyle(bsClear);
                              EXPECT_TRUE(RoundRect(&cv, 0, 0, 9, 5, 6, 6));
                          }),
              "..#####..|"
              ".#.....#.|"
              "#.......#|"
              ".#.....#.|"
              "..#####..");
    EXPECT_EQ(DrawPicture(5, 5, [](TCanvas& cv) { cv.Ellipse(0, 0, 5, 5); }),
              ".###.|#ooo#|#ooo#|#ooo#|.###.");
    // An ellipse one pixel wide has no room for the brush and becomes a plain vertical line of the
    // pen.
    EXPECT_EQ(DrawPicture(3, 3, [](TCanvas& cv) { cv.Ellipse(1, 0, 2, 3); }), ".#.|.#.|.#.");
    // Corners larger than the rectangle are cut down to it; zero corners give a rectangle.
    EXPECT_EQ(DrawPicture(5, 5, [](TCanvas& cv) { cv.RoundRect(0, 0, 5, 5, 50, 50); }),
              DrawPicture(5, 5, [](TCanvas& cv) { cv.Ellipse(0, 0, 5, 5); }));
    // One zero is enough: a corner width of 0 gives square corners although the height is 4.
    EXPECT_EQ(DrawPicture(5, 4, [](TCanvas& cv) { cv.RoundRect(0, 0, 5, 4, 0, 4); }),
              DrawPicture(5, 4, [](TCanvas& cv) { cv.Rectangle(0, 0, 5, 4); }));
}

TEST(CanvasShape, WidePenRoundRectIsSymmetricWithAnEvenBand) {
    const std::string p = DrawPicture(14, 14, [](TCanvas& cv) {
        cv.Pen().SetWidth(3);
        cv.RoundRect(2, 2, 12, 12, 6, 6);
    });
    std::vector<std::string> rows;
    // Each row is 14 letters and a bar, hence the step of 15. The picture has 14 * 14 + 13 = 209
    // letters; the last row starts at 195, and the next step, 210, ends the loop.
    for (std::size_t at = 0; at <= p.size(); at += 15) rows.push_back(p.substr(at, 14));
    ASSERT_EQ(rows.size(), 14u);
    for (int y = 0; y < 14; ++y) {
        // Reading a row backwards checks left against right; comparing it with row 13 - y checks
        // top against bottom.
        EXPECT_EQ(rows[y], std::string(rows[y].rbegin(), rows[y].rend())) << y;
        EXPECT_EQ(rows[y], rows[13 - y]) << y;
    }
    // The outline lies on row 2 and the pen of width 3 reaches one pixel to either side, so the
    // band starts at row 1 and row 0 stays empty.
    EXPECT_EQ(rows[0], "..............");
    EXPECT_EQ(rows[7], ".###oooooo###.");  // the straight part: three pen pixels each side
    EXPECT_EQ(rows[1], "....######....");
    EXPECT_EQ(rows[3], "..##########..");  // the band is three rows deep above the brush
}

// The inverted pixels are those an even number of steps along the outline from the top left
// corner. On the 4 by 4 rectangle the top row has steps 0 and 2, the right side goes on with step
// 4 at (3, 1), and the left side has (0, 2) but not (0, 1).
TEST(CanvasShape, FocusRectInvertsEveryOtherOutlinePixelAndUndoesItself) {
    const testing::TLegend legend{{0xFFFFFFFF, '.'}, {0xFF000000, 'x'}};
    EXPECT_EQ(DrawPicture(
                  7, 5,
                  [](TCanvas& cv) {
                      cv.DrawFocusRect({1, 1, 6, 4});
                  },
                  legend),
              ".......|.x.x.x.|.......|.x.x.x.|.......");
    EXPECT_EQ(DrawPicture(
                  4, 4,
                  [](TCanvas& cv) {
                      cv.DrawFocusRect({0, 0, 4, 4});
                  },
                  legend),
              "x.x.|...x|x...|.x.x");
    // The rectangles include some that reach past the bitmap on several sides and some one pixel
    // wide, high or both, where opposite sides of the outline are the same pixels.
    for (TRect r : {TRect{1, 1, 8, 6}, TRect{0, 0, 9, 7}, TRect{-2, -3, 4, 12}, TRect{3, 2, 4, 5},
                    TRect{2, 2, 7, 3}, TRect{4, 4, 5, 5}}) {
        TBitmap32 b(9, 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) b.SetPixel(x, y, Color32(x * 30, y * 40, 200, 255));
        TBitmap32 before;
        before.Assign(b);
        TCanvas cv(b);
        // The free function draws and the method erases, so the two must invert exactly the same
        // pixels for the bitmap to return to its first state.
        EXPECT_TRUE(DrawFocusRect(&cv, r));
        cv.DrawFocusRect(r);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(b.Pixel(x, y), before.Pixel(x, y))
                    << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " at " << x
                    << "," << y;
    }
}

// Edge colours: L 3-D light, D 3-D dark shadow, H button highlight (and window), S button
// shadow, F button face, K window frame.
const testing::TLegend kEdgeLegend{{0xFF010203, '.'},
                                   {Color32(cl3DLight), 'L'},
                                   {Color32(cl3DDkShadow), 'D'},
                                   {Color32(clBtnHighlight), 'H'},
                                   {Color32(clBtnShadow), 'S'},
                                   {Color32(clBtnFace), 'F'},
                                   {Color32(clWindowFrame), 'K'}};

TEST(CanvasEdge, ClassicEdgesInTheSystemColours) {
    // The legend lists both colours, but a picture can show only one letter for a shared value. If
    // the two ever differed, the H inside the BF_MONO edge would no longer be right.
    ASSERT_EQ(Color32(clWindow), Color32(clBtnHighlight));  // both read as H below
    struct TCase {
        unsigned Edge, Flags;
        int W, H;
        const char* Expected;
    };
    // An edge is up to two rings, each with one colour for left and top and another for right and
    // bottom. EDGE_RAISED has L and D outside, H and S inside; where the two colours of a ring
    // meet, at the top right and bottom left, the right and bottom colour wins. BF_MIDDLE fills
    // what the rings leave with the button face, which takes at least a 5 by 5 rectangle to show.
    // BF_FLAT and BF_MONO use one colour for each whole ring.
    for (TCase c : {
             TCase{EDGE_RAISED, BF_RECT, 4, 4, "LLLD|LHSD|LSSD|DDDD"},
             TCase{EDGE_SUNKEN, BF_RECT, 4, 4, "SSSH|SDLH|SLLH|HHHH"},
             TCase{EDGE_ETCHED, BF_RECT, 4, 4, "SSSH|SHSH|SSSH|HHHH"},
             TCase{BDR_RAISEDINNER, BF_RECT, 3, 3, "HHS|H.S|SSS"},
             TCase{BDR_SUNKENOUTER, BF_RECT, 3, 3, "SSH|S.H|HHH"},
             TCase{EDGE_RAISED, BF_RECT | BF_MIDDLE, 5, 5, "LLLLD|LHHSD|LHFSD|LSSSD|DDDDD"},
             TCase{BDR_RAISEDOUTER, BF_TOPLEFT, 3, 3, "LLL|L..|L.."},
             TCase{BDR_RAISEDOUTER, BF_BOTTOM, 3, 2, "...|DDD"},
             TCase{EDGE_RAISED, BF_RECT | BF_FLAT, 4, 4, "SSSS|SFFS|SFFS|SSSS"},
             TCase{EDGE_RAISED, BF_RECT | BF_MONO, 4, 4, "KKKK|KHHK|KHHK|KKKK"},
         }) {
        EXPECT_EQ(DrawPicture(
                      c.W, c.H,
                      [&](TCanvas& cv) {
                          // A TColor holds red in its lowest byte, so 0x030201 is red 1, green 2,
                          // blue 3, the legend's 0xFF010203. Pixels the edge leaves alone
                          // therefore read as dots.
                          cv.Brush().SetColor(0x030201);
                          cv.FillRect({0, 0, c.W, c.H});
                          // DrawEdge takes the rectangle by reference and may change it, so it
                          // needs a variable of its own here.
                          TRect r{0, 0, c.W, c.H};
                          EXPECT_TRUE(cv.DrawEdge(r, c.Edge, c.Flags));
                          EXPECT_EQ(r, (TRect{0, 0, c.W, c.H}));  // kept without BF_ADJUST
                      },
                      kEdgeLegend),
                  c.Expected)
            << std::hex << c.Edge << " " << c.Flags;
    }
}

TEST(CanvasEdge, AdjustShrinksByWhatWasDrawnAndDiagonalsAreRefused) {
    TBitmap32 b(6, 6);
    TCanvas cv(b);
    TRect r{0, 0, 6, 6};
    EXPECT_TRUE(DrawEdge(&cv, r, EDGE_RAISED, BF_RECT | BF_ADJUST));
    // A raised edge has two rings, so each side moves in by two pixels.
    EXPECT_EQ(r, (TRect{2, 2, 4, 4}));
    r = {0, 0, 6, 6};
    EXPECT_TRUE(cv.DrawEdge(r, BDR_SUNKENOUTER, BF_LEFT | BF_BOTTOM | BF_ADJUST));
    // Only the sides that were drawn move: one ring at the left and the bottom turns {0, 0, 6, 6}
    // into {1, 0, 6, 5}.
    EXPECT_EQ(r, (TRect{1, 0, 6, 5}));
    // A diagonal flag makes the whole call fail, even together with the flags for ordinary sides.
    EXPECT_FALSE(cv.DrawEdge(r, EDGE_RAISED, BF_DIAGONAL | BF_RECT));
    EXPECT_FALSE(DrawEdge(nullptr, r, EDGE_RAISED, BF_RECT));
}

}  // namespace
}  // namespace morvane

// The progress bar's position text (its two-colour split and shadow) and its turned text.

#include "ProgressBarFixture.h"

namespace morvane {
namespace {

struct TTextBox {
    int X, Y, W, H;
};

TTextBox BoxOf(TALProgressBar* Bar) {
    TBitmap32& B = Bar->Bitmap();
    const std::string T = Bar->PosText();
    const int TW = B.TextWidth(T), TH = B.TextHeight(T);
    return {B.Width() / 2 - TW / 2, B.Height() / 2 - TH / 2, TW, TH};
}

// The text over the filled part comes from the all-filled picture, the rest from the empty
// one. The bar's colours are the same everywhere, so only the text's colour tells them apart.
TEST_F(ProgressBarTest, TheTextSplitsAtTheBarsEdgeInEveryDirection) {
    struct TCase {
        TProgressDirection Direction;
        int W, H;
        std::string Prefix;
    };
    const TCase Cases[] = {
        {pdLeftToRight, 120, 20, ""},
        {pdRightToLeft, 120, 20, ""},
        {pdTopToBottom, 40, 40, ""},
        {pdBottomToTop, 40, 40, ""},
        {pdLeftToRight, 50, 20, "Copying the files: "},  // text wider than the bar
        {pdRightToLeft, 50, 20, "Copying the files: "},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Direction) * 10 + int(C.Prefix.size()));
        TALProgressBar* Bar = NewTextBar(C.W, C.H, C.Direction);
        Bar->SetPosTextPrefix(C.Prefix);
        Bar->SetPosition(50);
        // The same text all in the in-bar colour, and all in the font's colour.
        Bar->Font().SetColor(clWhite);
        const auto Filled = Snapshot(Bar);
        Bar->Font().SetColor(clBlack);
        Bar->SetInBarFontColor(clBlack);
        const auto Empty = Snapshot(Bar);
        Bar->SetInBarFontColor(clWhite);
        const TTextBox Box = BoxOf(Bar);
        if (!C.Prefix.empty()) {
            EXPECT_LT(Box.X, 0);
        }

        const bool Horizontal = IsHorizontal(C.Direction);
        const int Edge = int(Bar->BarEdge());
        // Left of (above) the edge lies the filled part for these two directions.
        const bool FilledFirst = C.Direction == pdLeftToRight || C.Direction == pdTopToBottom;
        int FromFilled = 0, FromEmpty = 0;
        for (int Y = std::max(Box.Y, 0); Y < std::min(Box.Y + Box.H, C.H); ++Y)
            for (int X = std::max(Box.X, 0); X < std::min(Box.X + Box.W, C.W); ++X) {
                const bool Before = (Horizontal ? X : Y) < Edge;
                const TBitmap32& Expected = Before == FilledFirst ? *Filled : *Empty;
                ASSERT_EQ(Px(Bar, X, Y), Expected.Pixel(X, Y)) << X << "," << Y;
                if (Filled->Pixel(X, Y) != Empty->Pixel(X, Y))
                    ++(Before == FilledFirst ? FromFilled : FromEmpty);
            }
        // Both colours of text really are there on either side.
        EXPECT_GT(FromFilled, 5);
        EXPECT_GT(FromEmpty, 5);
    }
}

TEST_F(ProgressBarTest, TheEdgeIsKeptInsideTheTextBox) {
    struct TCase {
        TProgressDirection Direction;
        std::int64_t Position;
        bool AllFilled;  // the whole text over the filled part
    };
    const TCase Cases[] = {
        {pdLeftToRight, 10, false}, {pdLeftToRight, 90, true}, {pdRightToLeft, 10, false},
        {pdRightToLeft, 90, true},  {pdTopToBottom, 90, true}, {pdBottomToTop, 10, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Direction) * 1000 + int(C.Position));
        const bool Horizontal = IsHorizontal(C.Direction);
        TALProgressBar* Bar = NewTextBar(Horizontal ? 200 : 30, Horizontal ? 20 : 100, C.Direction);
        Bar->SetPosition(C.Position);
        const TTextBox Box = BoxOf(Bar);
        const int Start = Horizontal ? Box.X : Box.Y, Extent = Horizontal ? Box.W : Box.H;
        // The filled part ends past the text (far side for the two growing directions).
        const bool FarSide =
            (C.Direction == pdLeftToRight || C.Direction == pdTopToBottom) == C.AllFilled;
        EXPECT_EQ(Bar->BarEdge(), FarSide ? Start + Extent : Start);
        const auto Split = Snapshot(Bar);
        // The same text all in one colour: the one it must have everywhere.
        if (C.AllFilled)
            Bar->Font().SetColor(clWhite);
        else
            Bar->SetInBarFontColor(clBlack);
        for (int Y = 0; Y < Split->Height(); ++Y)
            for (int X = 0; X < Split->Width(); ++X)
                ASSERT_EQ(Split->Pixel(X, Y), Px(Bar, X, Y)) << X << "," << Y;
    }
}

TEST_F(ProgressBarTest, TheShadowOutlinesThePositionTextOnly) {
    TALProgressBar* Bar = NewTextBar(100, 20, pdLeftToRight);
    Bar->SetPosition(0);
    Bar->Font().SetColor(clWhite);
    const auto Plain = Snapshot(Bar);
    Bar->SetFontShadow(true);
    const TTextBox Box = BoxOf(Bar);
    int Black = 0;
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 100; ++X) {
            if (Px(Bar, X, Y) == Plain->Pixel(X, Y)) continue;
            ASSERT_TRUE(X >= Box.X - 1 && X <= Box.X + Box.W && Y >= Box.Y - 1 &&
                        Y <= Box.Y + Box.H)
                << X << "," << Y;
            Black += RedComponent(Px(Bar, X, Y)) < 40;  // anti-aliased, so nearly black
        }
    EXPECT_GT(Black, 10);

    // Without the position text there is no shadow either.
    Bar->SetShowPosText(false);
    const auto NoText = Snapshot(Bar);
    Bar->SetFontShadow(false);
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 100; ++X) ASSERT_EQ(Px(Bar, X, Y), NoText->Pixel(X, Y));
    EXPECT_EQ(Px(Bar, 50, 10), Color32(clGray));
}

// The changed pixels' bounding box.
TRect Changed(const TBitmap32& A, const TBitmap32& B) {
    TRect R{A.Width(), A.Height(), -1, -1};
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y))
                R = {std::min(R.Left, X), std::min(R.Top, Y), std::max(R.Right, X + 1),
                     std::max(R.Bottom, Y + 1)};
    return R;
}

TEST_F(ProgressBarTest, VerticalTextRunsUpwardsFromTheBottomBorder) {
    for (TProgressDirection D : {pdBottomToTop, pdTopToBottom, pdLeftToRight}) {
        SCOPED_TRACE(int(D));
        TALProgressBar* Bar = NewTextBar(30, 150, D);
        Bar->SetShowPosText(D == pdLeftToRight);  // drawn whether or not the number is
        Bar->SetInBarFontColor(clYellow);
        const auto Without = Snapshot(Bar);
        Bar->SetVerticalText("Copying");
        Bar->SetVerticalBorder(12);
        const TRect R = Changed(*Without, Bar->Bitmap());
        const int TH = Bar->Bitmap().TextHeight("Wq");
        EXPECT_GT(R.Height(), 2 * R.Width());  // turned
        EXPECT_LE(R.Bottom, 150 - 12 + 1);     // starts at the border, runs upwards
        EXPECT_GT(R.Bottom, 150 - 12 - 4);
        EXPECT_GE(R.Left, (30 - TH) / 2 - 1);  // centred across the bar
        EXPECT_LE(R.Right, (30 - TH) / 2 + TH + 1);
        bool Yellowish = false;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) Yellowish |= Px(Bar, X, Y) == Color32(clYellow);
        EXPECT_TRUE(Yellowish);
    }
}

TEST_F(ProgressBarTest, DrawAngledLeavesTheCanvasAsItFoundIt) {
    TBitmap32 B(60, 60);
    B.Clear(clWhite32);
    TCanvas& C = B.Canvas();
    C.Font().SetColor(clRed);
    C.Font().SetName("DejaVu Sans");
    C.SetBkMode(OPAQUE);
    C.Brush().SetColor(clLime);
    TALProgressBar::DrawAngled(C, 20, 55, "Hi", 90, "Tahoma with a face name far too long", -12, 0,
                               {fsItalic}, clBlue);
    EXPECT_EQ(C.Font().Color(), clRed);
    EXPECT_EQ(C.Font().Name(), "DejaVu Sans");
    EXPECT_EQ(C.Font().Orientation(), 0);
    EXPECT_EQ(C.BkMode(), OPAQUE);
    // Drawn in the given colour, above and to the right of the point, on a clear background.
    bool Blue = false, Opaque = false;
    for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 60; ++X) {
            const TColor32 P = B.Pixel(X, Y);
            if (P == clWhite32) continue;
            EXPECT_TRUE(X >= 19 && Y <= 56) << X << "," << Y;
            Blue |= P == Color32(clBlue);
            Opaque |= P == Color32(clLime);  // a filled text cell
        }
    EXPECT_TRUE(Blue);
    EXPECT_FALSE(Opaque);
}

TEST_F(ProgressBarTest, AFontChangeReachesTheOffScreenBitmapAndReusesTheBar) {
    TALProgressBar* Bar = NewBar(120, 30);
    const int Before = Bar->Bitmap().TextHeight("100%");
    const TColor32* Image = Bar->BarImage().Bits();
    Bar->Font().SetSize(16);
    EXPECT_EQ(Bar->Bitmap().Font().Height(), Bar->Font().Height());
    EXPECT_GT(Bar->Bitmap().TextHeight("100%"), Before);
    EXPECT_EQ(Bar->BarImage().Bits(), Image);
}

}  // namespace
}  // namespace morvane

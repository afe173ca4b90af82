// The PNG image control: the picture's bytes, the format check, drawing with transparency,
// AutoSize (also when the size cannot follow), form files and the limits on picture data.

#include <fstream>

#include "PanelFixture.h"
#include "gfx/image_fixtures.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "kit/PixelCompare.h"
#include "panels/MVPNGImage.h"

namespace morvane {
namespace {

// Checks an image control that holds a picture file's bytes and renders them into a bitmap. The
// usual test writes a small picture to the test directory, loads it into a control with a lime
// background, then compares the held bytes, the format flag and chosen pixels. Others place the
// control on a form to follow sizing, painting and the trip through form text. The class registry
// and the default image limits are shared global state, so the fixture fills the registry before a
// test and resets both afterwards.
class PNGImageTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Emptying the registry first makes its contents independent of what ran before. The form
        // file tests need the registrations below, because form text names its classes and the
        // reader has to find them.
        ClearClassRegistry();
        RegisterStandardClasses();
        MorvanePackage().Register();
    }
    void TearDown() override {
        ClearClassRegistry();
        // An empty TImageLimits brings back the default values. Without this, the tiny limits set
        // by the oversized data test would still apply to the tests after it.
        SetDefaultImageLimits({});
        PanelTest::TearDown();
    }
    // A 20 × 10 picture: the left half transparent, the right half opaque red, with a
    // half-transparent blue row at the bottom of the left half.
    std::string WritePicture(const std::string& Name = "pic.png") {
        TBitmap32 B(20, 10);
        B.Clear(clTransparent32);
        // FillRect excludes its right and bottom edges, so this covers columns 10 to 19 and the
        // next call covers row 9 of columns 0 to 9. The blue there has alpha 0x80, which is 128 of
        // 255.
        B.FillRect(10, 0, 20, 10, kRed32);
        B.FillRect(0, 9, 10, 10, 0x800000FF);
        return WritePNG(Name, B);
    }
    std::string WriteBytes(const std::string& Name, const std::string& Bytes) {
        const std::string Path = (Dir / Name).string();
        // Binary mode keeps newline bytes as they are. The temporary stream closes at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(Path, std::ios::binary) << Bytes;
        return Path;
    }
    TMVPNGImage* NewImage(int W = 40, int H = 20) {
        auto* I = new TMVPNGImage(&Application());
        // Application() owns the image, so the tests don't delete it. The lime background set
        // below is the colour that Blank() and the pixel checks look for.
        I->SetBounds(0, 0, W, H);
        I->SetBackColor(clLime);
        return I;
    }
    static std::string Bytes(const TMVPNGImage& I) {
        const TMemoryStream& D = I.Data();
        return std::string(reinterpret_cast<const char*>(D.Memory()), std::size_t(D.Size()));
    }
    // Compares the number of lime pixels with the bitmap's area, so a single pixel of any other
    // colour makes it false. It depends on the back colour being clLime, as NewImage sets it.
    static bool Blank(const TMVPNGImage& I) {
        const TBitmap32& B = I.Bitmap();
        return CountColor(B, B.BoundsRect(), Color32(clLime)) == B.Width() * B.Height();
    }
    // A file that can't be opened reads as an empty string, so a wrong path shows up as a mismatch
    // in the caller's comparison.
    static std::string FileBytes(const std::string& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
};

TEST_F(PNGImageTest, APNGShowsTheBackgroundThroughItsTransparentParts) {
    TMVPNGImage* I = NewImage();
    I->LoadFromFile(WritePicture());
    EXPECT_TRUE(I->HasData());
    EXPECT_TRUE(I->IsPNG());
    const TBitmap32& B = I->Bitmap();
    EXPECT_EQ(B.Pixel(2, 2), Color32(clLime));
    EXPECT_EQ(B.Pixel(15, 2), kRed32);
    EXPECT_EQ(B.Pixel(25, 2), Color32(clLime));  // drawn unscaled
    // Blue at alpha 128 over lime leaves 255 × 127 / 255 = 127 of the green and adds 128 of blue.
    // The tolerance of 2 leaves room for rounding in the blend.
    const TColor32 Mixed = B.Pixel(2, 9);
    EXPECT_NEAR(GreenComponent(Mixed), 127, 2);
    EXPECT_NEAR(BlueComponent(Mixed), 128, 2);
}

TEST_F(PNGImageTest, AJPEGIsToldByItsBytesAndDrawnOpaque) {
    testing::TJpegLayout Layout;
    Layout.Width = 30;
    Layout.Height = 20;
    std::vector<std::uint8_t> Samples;
    // One RGB triple per pixel, the same for the whole picture. JPEG is lossy, so the checks below
    // allow each component to be off by 4.
    for (int I = 0; I < 30 * 20; ++I) Samples.insert(Samples.end(), {32, 80, 192});
    const testing::TBytes Jpeg = testing::WriteJpeg(Layout, Samples);
    TMVPNGImage* I = NewImage();
    // The double border takes 2 pixels on each side: 40 − 4 leaves 36 columns for the bitmap, and
    // AutoSize later gives 30 + 4 = 34 by 20 + 4 = 24.
    I->SetBorderStyle(mbsDouble);
    I->LoadFromFile(WriteBytes("photo.jpg", std::string(Jpeg.begin(), Jpeg.end())));
    EXPECT_TRUE(I->HasData());
    EXPECT_FALSE(I->IsPNG());
    const TColor32 P = I->Bitmap().Pixel(5, 5);
    EXPECT_EQ(AlphaComponent(P), 255);
    EXPECT_NEAR(RedComponent(P), 32, 4);
    EXPECT_NEAR(BlueComponent(P), 192, 4);
    EXPECT_EQ(I->Bitmap().Pixel(31, 5), Color32(clLime));  // unscaled: 30 of 36 pixels
    I->SetAutoSize(true);
    EXPECT_EQ(I->Width(), 34);
    EXPECT_EQ(I->Height(), 24);
}

TEST_F(PNGImageTest, TheBytesAreHeldExactlyAndAnEmptyNameClearsThem) {
    const std::string Path = WritePicture();
    TMVPNGImage* I = NewImage();
    I->LoadFromFile(Path);
    EXPECT_EQ(Bytes(*I), FileBytes(Path));
    I->LoadFromFile("");
    EXPECT_FALSE(I->HasData());
    EXPECT_EQ(I->Data().Size(), 0);
    EXPECT_TRUE(Blank(*I));
}

TEST_F(PNGImageTest, AMissingFileRaisesAndKeepsThePicture) {
    TMVPNGImage* I = NewImage();
    I->LoadFromFile(WritePicture());
    const std::string Before = Bytes(*I);
    // Both names fail on opening, and the checks after them need the old bytes and the old
    // rendering. A load must therefore not clear anything until the new file has been read.
    EXPECT_THROW(I->LoadFromFile("missing.png"), EFOpenError);
    EXPECT_THROW(I->LoadFromFile("../pic.png"), EFOpenError);
    EXPECT_EQ(Bytes(*I), Before);
    EXPECT_EQ(I->Bitmap().Pixel(15, 2), kRed32);
}

TEST_F(PNGImageTest, DataThatDoesNotDecodeCountsAsDataAndDrawsNothing) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        bool PNG;
    };
    // The first two entries stop short of the PNG signature. The last has the full eight-byte
    // signature followed by junk, so IsPNG is true although nothing can be decoded: the flag
    // speaks for the signature and not for the picture.
    const TCase Cases[] = {
        {"two", "\x89P", false},
        {"three", "\x89PN", false},
        {"bitmap", "BM" + std::string(60, '\0'), false},
        {"gif", "GIF89a" + std::string(30, '\x01'), false},
        {"broken png", "\x89PNG\r\n\x1a\n" + std::string(40, '\x07'), true},
    };
    for (const TCase& C : Cases) {
        // A new control for each case, so that a blank bitmap can't be left over from the case
        // before.
        TMVPNGImage* I = NewImage();
        I->LoadFromFile(WriteBytes(C.Name, C.Bytes));
        EXPECT_TRUE(I->HasData()) << C.Name;
        EXPECT_EQ(I->IsPNG(), C.PNG) << C.Name;
        EXPECT_EQ(Bytes(*I), C.Bytes) << C.Name;  // stored, to be written to the form
        EXPECT_TRUE(Blank(*I)) << C.Name;
    }
}

TEST_F(PNGImageTest, AutoSizeTakesThePictureAndTheBorder) {
    WriteBlock("big.png", 100, 50, kRed32);
    TMVPNGImage* I = NewImage();
    I->SetBorderStyle(mbsSingle);
    I->LoadFromFile("big.png");
    // Loading alone leaves the width at 40. With AutoSize on, the single border adds 1 pixel per
    // side: 100 + 2 = 102 and 50 + 2 = 52.
    EXPECT_EQ(I->Width(), 40);
    I->SetAutoSize(true);
    EXPECT_EQ(I->Width(), 102);
    EXPECT_EQ(I->Height(), 52);
    // The rendering that asked for the size drew nothing; the next one draws the picture.
    EXPECT_TRUE(Blank(*I));
    I->DrawBitmap();
    EXPECT_EQ(I->Bitmap().Width(), 100);
    EXPECT_EQ(CountColor(I->Bitmap(), I->Bitmap().BoundsRect(), kRed32), 100 * 50);
}

TEST_F(PNGImageTest, AnAutoSizeImageThatCannotFollowDrawsInTheSizeItHasAndAsksOnce) {
    WriteBlock("big.png", 100, 50, kRed32);
    TForm* F = NewForm(300, 200);
    auto* I = new TMVPNGImage(F);
    I->SetParent(F);
    I->SetBounds(0, 0, 40, 20);
    // The cap stops the width at 60 when the picture asks for 100, while the height is free to
    // reach 50. The wanted size is thus out of reach for good.
    I->Constraints().SetMaxWidth(60);
    int Asked = 0;
    // The event fires while a new size is being constrained, so the counter shows how often the
    // image asks for one.
    I->OnConstrainedResize = [&](TObject*, int&, int&, int&, int&) { ++Asked; };
    I->LoadFromFile("big.png");
    I->SetAutoSize(true);
    F->Show();
    PumpIdle();
    EXPECT_EQ(I->Width(), 60);
    EXPECT_EQ(I->Height(), 50);
    const int AskedOnce = Asked;
    EXPECT_GE(AskedOnce, 1);
    // Each round renders and repaints again. If a rendering repeated its unmet request, the count
    // would grow here, and on screen each resize attempt could set off the next paint.
    for (int N = 0; N < 3; ++N) {
        I->DrawBitmap();
        I->Invalidate();
        PumpIdle();
    }
    EXPECT_EQ(Asked, AskedOnce);
    // The last pixel of the 60 × 50 area is red, so the picture was drawn and cut off at the edge
    // instead of being left out.
    EXPECT_EQ(FormPixels(*F)->Pixel(59, 49), kRed32);
    // Filling its parent likewise.
    auto* Filler = new TMVPNGImage(F);
    Filler->SetParent(F);
    // Here the alignment fixes the size: the width stays that of the client area, and the picture
    // still appears in full at the top left.
    Filler->SetAlign(alClient);
    Filler->LoadFromFile("big.png");
    Filler->SetAutoSize(true);
    PumpIdle();
    EXPECT_EQ(Filler->Width(), F->ClientWidth());
    EXPECT_EQ(CountColor(Filler->Bitmap(), {0, 0, 100, 50}, kRed32), 100 * 50);
}

TEST_F(PNGImageTest, AFormCarriesThePictureBytesExactly) {
    const std::string Path = WritePicture();
    TForm* F = NewForm();
    auto* I = new TMVPNGImage(F);
    I->SetName("Picture1");
    I->SetParent(F);
    I->SetBounds(10, 10, 40, 20);
    // Picture is plain text stored beside the data. Loading a file afterwards leaves it alone, as
    // the written form shows.
    I->SetPicture("any text at all");
    I->LoadFromFile(Path);
    auto* Empty = new TMVPNGImage(F);
    Empty->SetName("Empty");
    Empty->SetParent(F);
    const std::string Text = WriteComponent(*F);
    EXPECT_NE(Text.find("AutoSize = False"), std::string::npos) << Text;  // always stored
    EXPECT_NE(Text.find("Picture = 'any text at all'"), std::string::npos) << Text;
    // The search for the empty data starts at this object, because Picture1 has a Data entry of
    // its own earlier in the text.
    const std::size_t EmptyAt = Text.find("object Empty");
    EXPECT_NE(Text.find("Data = {}", EmptyAt), std::string::npos) << Text.substr(EmptyAt);

    std::filesystem::remove(Path);  // the form needs no file
    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* Read = dynamic_cast<TMVPNGImage*>(Copy->FindComponent("Picture1"));
    auto* ReadEmpty = dynamic_cast<TMVPNGImage*>(Copy->FindComponent("Empty"));
    ASSERT_TRUE(Read && ReadEmpty);
    EXPECT_EQ(Bytes(*Read), Bytes(*I));
    EXPECT_EQ(Read->Picture(), "any text at all");
    EXPECT_TRUE(Read->IsPNG());
    EXPECT_FALSE(ReadEmpty->HasData());
    // Writing the copy must give the same text again, which also covers properties that aren't
    // compared one by one.
    EXPECT_EQ(WriteComponent(*Copy), Text);
    Read->SetBackColor(clLime);
    ASSERT_EQ(Read->Bitmap().Width(), 40);
    EXPECT_EQ(Read->Bitmap().Pixel(15, 2), kRed32);
}

TEST_F(PNGImageTest, ReadingDataAgainReplacesTheBytes) {
    TMVPNGImage* I = NewImage();
    const TPropInfo* Data = nullptr;
    for (const TPropInfo& P : ClassInfoOf<TMVPNGImage>().DefinedProperties())
        if (P.Name() == "Data") Data = &P;
    ASSERT_NE(Data, nullptr);
    const std::string File = FileBytes(WritePicture());
    const std::vector<std::uint8_t> Bytes1(File.begin(), File.end());
    Data->Set(*I, Bytes1);
    // Setting the same bytes twice would double the length if the setter appended to the stream
    // instead of replacing its contents.
    Data->Set(*I, Bytes1);
    EXPECT_EQ(Bytes(*I), File);
    EXPECT_EQ(I->Bitmap().Pixel(15, 2), kRed32);
    Data->Set(*I, std::vector<std::uint8_t>{});
    EXPECT_FALSE(I->HasData());
}

TEST_F(PNGImageTest, PictureDataBeyondTheImageLimitsFailsWithItsLine) {
    TImageLimits Small;
    Small.MaxSide = 400;  // room for the form itself
    Small.MaxPixels = 400 * 300;
    Small.MaxChunks = 0;
    Small.MaxChunkBytes = 0;
    SetDefaultImageLimits(Small);
    const std::int64_t Max = TMVPNGImage::MaxDataSize();
    // Keeps the test itself small: the form text below needs two hex digits per byte, so under
    // this bound it stays below about 4 MB.
    ASSERT_LT(Max, 2000000);
    const std::string Form = "object F: TForm\n  object I: TMVPNGImage\n    Data = {" +
                             std::string(std::size_t(Max + 1) * 2, '8') + "}\n  end\nend\n";
    try {
        std::unique_ptr<TComponent> Never(ReadComponent(Form));
        ADD_FAILURE() << "oversized data was read";
    } catch (const EFormError& E) {
        // Data stands on the third line of the form text, after the two object lines, and the
        // error has to name that line.
        EXPECT_EQ(E.Line(), 3) << E.Message();
    }
    // Limits as wide as they go still give a bound.
    TImageLimits Wide = Small;
    Wide.MaxPixels = std::numeric_limits<std::int64_t>::max();
    Wide.MaxChunks = std::numeric_limits<int>::max();
    Wide.MaxChunkBytes = std::numeric_limits<std::int64_t>::max();
    SetDefaultImageLimits(Wide);
    // Adding up limits this large could wrap round to a small or negative number. A result above
    // 2^60 shows that the sum is held at a high value.
    EXPECT_GT(TMVPNGImage::MaxDataSize(), std::int64_t(1) << 60);
    SetDefaultImageLimits(Small);
    // A picture larger than the limits is kept as data but never decoded.
    TMVPNGImage* I = NewImage();
    // The width of 401 is one over MaxSide, while 401 × 2 = 802 pixels is far below MaxPixels, so
    // the side limit alone keeps this picture from being decoded.
    I->LoadFromFile(WriteBlock("big.png", 401, 2, kRed32));
    EXPECT_TRUE(I->HasData());
    EXPECT_TRUE(Blank(*I));
    // A file beyond the bound is refused and the picture kept.
    EXPECT_THROW(I->LoadFromFile(WriteBytes("huge.png", std::string(std::size_t(Max + 1), 'x'))),
                 EReadError);
    EXPECT_EQ(Bytes(*I), FileBytes((Dir / "big.png").string()));
}

TEST_F(PNGImageTest, OnFewColoursThePictureIsDrawnInTheDisplayPalette) {
    Headless().SetColorDepth(8);
    TBitmap32 B(4, 4);
    B.Clear(0xFF0A0A0A);  // no palette colour
    WritePNG("dark.png", B);
    TMVPNGImage* I = NewImage();
    I->LoadFromFile("dark.png");
    const TColor32 Shown = I->Bitmap().Pixel(1, 1);
    EXPECT_NE(Shown, 0xFF0A0A0Au);
    EXPECT_LT(RedComponent(Shown), 20);
    // Back at 32 bits the exact colour returns, so the reduction to the palette applies to the
    // rendering and leaves the picture's own pixels as they were.
    Headless().SetColorDepth(32);
    I->DrawBitmap();
    EXPECT_EQ(I->Bitmap().Pixel(1, 1), 0xFF0A0A0Au);
}

// An image far larger than its form holds only the part the form shows, with the picture where
// the whole image has it, at full colour and in the display palette alike; a repaint of a
// piece shows exactly what the whole paint showed.
TEST_F(PNGImageTest, AHugeImageHoldsOnlyThePartItsFormShows) {
    // Serves as the reference: the same picture in a control of ordinary size, rendered whole at
    // each depth and compared with what the form shows.
    TMVPNGImage* Small = NewImage(40, 20);
    Small->LoadFromFile(WritePicture());
    TForm* F = NewForm();
    auto* I = new TMVPNGImage(F);
    I->SetParent(F);
    // With the image at (−12, −3), the form's client point (0, 0) shows image point (12, 3). That
    // is the origin ImageRect has to report.
    I->SetBounds(-12, -3, 16000, 4000);
    I->SetBackColor(clLime);
    I->LoadFromFile(WritePicture());
    F->Show();
    PumpIdle();
    const TRect Client = F->ClientRect();
    EXPECT_EQ(I->ImageRect(), Rect(12, 3, 12 + Client.Width(), 3 + Client.Height()));
    // The bitmap's area equals the client area. Holding the whole image would take 16000 × 4000,
    // or 64 million pixels.
    EXPECT_EQ(I->FullBitmap().Width() * I->FullBitmap().Height(), Client.Width() * Client.Height());
    for (const int Depth : {32, 8}) {
        SCOPED_TRACE(Depth);
        Headless().SetColorDepth(Depth);
        Small->DrawBitmap();
        I->InvalidateBitmap();
        I->Invalidate();
        PumpIdle();
        const auto Shown = FormPixels(*F);
        // Of the 40 × 20 reference, 40 − 12 = 28 columns and 20 − 3 = 17 rows remain in view.
        EXPECT_EQ(DifferingPixels(*Shown, Rect(0, 0, 28, 17), Small->Bitmap(), 12, 3), 0);
        EXPECT_EQ(Shown->Pixel(0, 0), Depth == 32 ? kRed32 : Small->Bitmap().Pixel(12, 3));
        // Client column 8 is image column 20, the first one to the right of the 20-pixel picture.
        EXPECT_EQ(Shown->Pixel(8, 0), Color32(clLime));
        // This piece covers columns 3 to 29 and so crosses the picture's right edge at column 8. A
        // partial paint with a wrong offset would change pixels there.
        F->InvalidateClientRect(Rect(3, 2, 30, 9), false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*FormPixels(*F), Client, *Shown), 0);
    }
    Headless().SetColorDepth(32);
}

TEST_F(PNGImageTest, TheClassIsKnownToFormFilesButNotOnThePalette) {
    EXPECT_EQ(FindClass("TMVPNGImage"), &ClassInfoOf<TMVPNGImage>());
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_EQ(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TMVPNGImage>()),
              Classes.end());
    // These classes have to be in the list, so the absence checked above can't come from an empty
    // palette.
    for (const char* Name : {"TMVApplicationHeader", "TWizardHeader", "TEllipsisLabel"}) {
        const TClassInfo* C = FindClass(Name);
        ASSERT_NE(C, nullptr) << Name;
        EXPECT_NE(std::find(Classes.begin(), Classes.end(), C), Classes.end()) << Name;
    }
}

}  // namespace
}  // namespace morvane

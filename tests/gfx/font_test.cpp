// TFont: size and height, change notification, Assign.

#include <gtest/gtest.h>

#include "core/SysUtils.h"
#include "gfx/Font.h"

namespace morvane {
namespace {

// The handler keeps a pointer to this counter, so after Attach the counter must stay where it is
// and must still exist whenever the font fires. Attach assigns OnChange, which replaces a handler
// set earlier.
struct TChangeCounter {
    int Count = 0;
    void Attach(TFont& font) {
        font.OnChange = [this](TObject*) { ++Count; };
    }
};

TEST(Font, DefaultsToTahomaEight) {
    TFont font;
    EXPECT_EQ(font.Name(), "Tahoma");
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Height(), -11);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.Color(), clWindowText);
}

TEST(Font, SizeAndHeightConvertAtNinetySixDpi) {
    struct TCase {
        int Size, Height;
    };
    // Height = -MulDiv(Size, 96, 72), rounded to nearest with halves away from zero.
    for (TCase c : {TCase{8, -11}, TCase{9, -12}, TCase{10, -13}, TCase{11, -15}, TCase{12, -16},
                    TCase{1, -1}, TCase{0, 0}, TCase{72, -96}}) {
        // A fresh font for each case, so no case starts from the size the one before it left.
        TFont font;
        font.SetSize(c.Size);
        EXPECT_EQ(font.Height(), c.Height) << "size " << c.Size;
        // Size is read back from the rounded height and must survive the round trip: size 10 gives
        // height -13, and 13 * 72 / 96 = 9.75 rounds to 10 again.
        EXPECT_EQ(font.Size(), c.Size) << "size " << c.Size;
    }
    TFont font;
    font.SetHeight(-14);  // 10.5 points rounds up
    EXPECT_EQ(font.Size(), 11);
    font.SetHeight(-10);  // 7.5 points rounds up
    EXPECT_EQ(font.Size(), 8);
    // A cell height reads back as a negative size, and writing that size restores it.
    font.SetHeight(16);
    // The sign flips in both directions: 16 * 72 / 96 = 12 reads as -12, and -12 * 96 / 72 = -16
    // is negated back to 16.
    EXPECT_EQ(font.Size(), -12);
    font.SetSize(font.Size());
    EXPECT_EQ(font.Height(), 16);
}

TEST(Font, SettersNotifyOnlyRealChanges) {
    TFont font;
    TChangeCounter changes;
    changes.Attach(font);
    font.SetName("Tahoma");
    font.SetSize(8);
    // -11 is what size 8 converts to, so neither this call nor the one above alters the stored
    // height.
    font.SetHeight(-11);
    font.SetStyle({});
    font.SetColor(clWindowText);
    font.SetOrientation(0);
    font.SetPitch(fpDefault);
    font.SetCharset(DEFAULT_CHARSET);
    font.SetQuality(fqDefault);
    EXPECT_EQ(changes.Count, 0);

    font.SetName("DejaVu Sans");
    font.SetSize(10);
    // Size 10 has just set the height to -13, so 20 is a further change and counts separately.
    font.SetHeight(20);
    font.SetStyle({fsBold});
    font.SetColor(clRed);
    font.SetOrientation(900);
    font.SetPitch(fpFixed);
    font.SetCharset(0);
    font.SetQuality(fqNonAntialiased);
    // Nine setters, each with a value unlike the current one, give one notification each.
    EXPECT_EQ(changes.Count, 9);

    font.SetName("");  // no family to resolve: ignored
    EXPECT_EQ(font.Name(), "DejaVu Sans");
    EXPECT_EQ(changes.Count, 9);
}

TEST(Font, AssignCopiesEverythingAndNotifiesOnce) {
    TFont source;
    source.SetName("DejaVu Sans");
    // Every property set on the source differs from its default, so one that Assign left out would
    // show in the checks below.
    source.SetHeight(-20);
    source.SetStyle({fsItalic, fsUnderline});
    source.SetColor(clBlue);
    source.SetOrientation(450);
    source.SetPitch(fpVariable);
    source.SetCharset(0);
    source.SetQuality(fqAntialiased);

    TFont target;
    TChangeCounter changes;
    changes.Attach(target);
    target.Assign(source);
    // Eight properties change in the target, yet the handler runs once, after a single Assign.
    EXPECT_EQ(changes.Count, 1);
    EXPECT_TRUE(target.SameFace(source));
    // SameFace leaves colour out, so colour needs its own check.
    EXPECT_EQ(target.Color(), clBlue);
    EXPECT_EQ(target.Name(), "DejaVu Sans");
    EXPECT_EQ(target.Height(), -20);
    EXPECT_EQ(target.Style(), (TFontStyles{fsItalic, fsUnderline}));
    EXPECT_EQ(target.Orientation(), 450);
    EXPECT_EQ(target.Pitch(), fpVariable);
    EXPECT_EQ(target.Charset(), 0);
    EXPECT_EQ(target.Quality(), fqAntialiased);
}

TEST(Font, SameFaceIgnoresColourAndNameCase) {
    TFont a, b;
    b.SetColor(clRed);
    b.SetName("TAHOMA");
    EXPECT_TRUE(a.SameFace(b));
    b.SetStyle({fsBold});
    EXPECT_FALSE(a.SameFace(b));
}

TEST(Font, AssignFromAnotherClassFails) {
    class TOther : public TPersistent {};
    TOther other;
    TFont font;
    // A colour other than the default shows that the failed Assign neither reset the font nor
    // changed it halfway.
    font.SetColor(clRed);
    EXPECT_THROW(font.Assign(other), EConvertError);
    EXPECT_EQ(font.Color(), clRed);
}

}  // namespace
}  // namespace morvane

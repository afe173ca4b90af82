/*
 * Reads finished skin images back and draws them for viewing. The contact sheet is built on one
 * tall bitmap with a shared vertical cursor: each part draws at the cursor and moves it down past
 * itself. Controls come first, because the 2x section is copied from what they have drawn; the
 * enlarged images follow, and the sheet is cropped to the cursor before saving. Single previews
 * use the same enlarging step but no sheet.
 */
#include "Sheet.h"

#include <algorithm>
#include <filesystem>

#include "Compose.h"
#include "SkinSet.h"
#include "gfx/Font.h"
#include "gfx/Images.h"

namespace morvane::skingen {

namespace {

constexpr int SheetWidth = 1280, PreviewZoom = 4, Margin = 16;
constexpr TColor32 FormColour = 0xFFF0F0F0, LabelColour = 0xFF404850;

// Source pixels of one checkerboard square in the previews.
constexpr int CheckerSquare = 2;

std::unique_ptr<TBitmap32> Enlarged(const TBitmap32& image, int zoom, bool checkerboard) {
    auto out = std::make_unique<TBitmap32>(image.Width() * zoom, image.Height() * zoom);
    for (int y = 0; y < out->Height(); ++y)
        for (int x = 0; x < out->Width(); ++x) {
            TColor32 ground = 0xFFFFFFFF;
            // Dividing by zoom first ties the squares to source pixels, so at zoom 4 each is 8
            // output pixels wide.
            if (checkerboard && ((x / zoom / CheckerSquare + y / zoom / CheckerSquare) % 2) != 0)
                ground = 0xFFCCCCCC;
            // Blending over an opaque ground shows the transparency; without the checkerboard
            // pixels are copied with their alpha.
            out->SetPixel(x, y,
                          checkerboard ? BlendReg(image.Pixel(x / zoom, y / zoom), ground)
                                       : image.Pixel(x / zoom, y / zoom));
        }
    return out;
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Lays out the parts of the sheet top to bottom; the sheet grows as parts are added.
class SheetWriter {
  public:
    // The full canvas is allocated at once and only the cursor moves, so the parts together must
    // fit into 4000 rows. Finish cuts off the unused rest.
    SheetWriter() : FSheet(std::make_unique<TBitmap32>(SheetWidth, 4000)) {
        FSheet->Clear(FormColour);
    }
    TBitmap32& Sheet() { return *FSheet; }
    // Returned by reference so that the compose functions can advance the cursor themselves.
    int& Y() { return FY; }
    void Heading(const std::string& text) {
        FSheet->Font().SetStyle({fsBold});
        FSheet->RenderText(Margin, FY, text, 1, LabelColour);
        // Label draws with the same font object, so bold has to be switched off again here.
        FSheet->Font().SetStyle({});
        FY += 20;
    }
    void Label(int x, int y, const std::string& text) {
        FSheet->RenderText(x, y, text, 1, LabelColour);
    }
    std::unique_ptr<TBitmap32> Finish() { return Crop(*FSheet, {0, 0, SheetWidth, FY + Margin}); }

  private:
    std::unique_ptr<TBitmap32> FSheet;
    int FY = Margin;
};

void ComposeControls(SheetWriter& w, SkinFolder& skins) {
    TBitmap32& s = w.Sheet();
    const ButtonState states[4] = {ButtonState::Def, ButtonState::Hot, ButtonState::Dwn,
                                   ButtonState::Dis};
    const char* const captions[4] = {"Default", "Hot", "Pressed", "Disabled"};
    w.Heading(
        "Buttons: 100 x 30 and 160 x 40; 75 x 23 (one focused) and 23 x 22; on the form "
        "colour and on white");
    struct Size {
        int W, H;
    };
    const Size rows[2][2] = {{{100, 30}, {160, 40}}, {{75, 23}, {23, 22}}};
    for (int ground = 0; ground < 2; ++ground) {
        const int top = w.Y();
        // The white ground must be laid before the buttons are drawn on it. It runs from 8 above
        // the first row to 88 below its top, which takes in the second row at top + 48.
        if (ground == 1)
            s.FillRectS({Margin - 8, top - 8, SheetWidth - Margin + 8, top + 88}, clWhite32);
        for (int row = 0; row < 2; ++row) {
            int x = Margin;
            for (const Size& size : rows[row]) {
                for (int i = 0; i < 4; ++i) {
                    // Buttons narrower than 30 get dots instead of a caption, and just the first
                    // 75-wide one receives true for the last argument.
                    DrawButton(s, Bounds(x, w.Y(), size.W, size.H), skins, states[i],
                               size.W < 30 ? "..." : captions[i],
                               row == 1 && i == 0 && size.W == 75);
                    x += size.W + 8;
                }
                x += 24;
            }
            w.Y() += 48;
        }
        w.Y() += 8;
    }
    w.Heading("Tab strip over a white page");
    const int tabTop = w.Y();
    DrawTabStrip(s, Margin, tabTop, skins, {"General", "Appearance", "Advanced", "About"}, 1);
    s.FillRectS({Margin, tabTop + 25, Margin + 420, tabTop + 85}, clWhite32);
    w.Y() += 100;

    w.Heading("Tree: nothing selected, the item selected, a sub-item selected");
    const int selections[3] = {-1, 0, 2};
    for (int i = 0; i < 3; ++i) DrawTreePanel(s, Margin + 336 * i, w.Y(), skins, selections[i]);
    w.Y() += 146;

    w.Heading("Application header and wizard header, 600 wide");
    DrawAppHeader(s, Margin, w.Y(), 600, skins);
    // Starts at 636 and ends at 1236, which leaves 20 pixels after the first header and stays
    // inside the right margin.
    DrawWizardHeader(s, Margin + 620, w.Y(), 600, skins);
    w.Y() += 72;
}

// The nine pieces of a set in their places, a transparent pixel apart.
std::unique_ptr<TBitmap32> Exploded(SkinFolder& skins, const std::string& prefix) {
    const TBitmap32* p[9];
    // Pieces are numbered down each column, so 0, 3 and 6 form the top row and give the widths,
    // while 0, 1 and 2 form the left column and give the heights. The pointers must stay valid
    // until the drawing below.
    for (int i = 0; i < 9; ++i) p[i] = &skins.Get(prefix + NineSliceSuffixes[i]);
    const int widths[3] = {p[0]->Width(), p[3]->Width(), p[6]->Width()};
    const int heights[3] = {p[0]->Height(), p[1]->Height(), p[2]->Height()};
    auto out = std::make_unique<TBitmap32>(widths[0] + widths[1] + widths[2] + 2,
                                           heights[0] + heights[1] + heights[2] + 2);
    out->SetDrawMode(dmBlend);
    // The increment adds the finished column's width and then moves to the next column: widths of
    // 4, 1 and 4 place the columns at 0, 5 and 7.
    for (int col = 0, x = 0; col < 3; x += widths[col++] + 1)
        for (int row = 0, y = 0; row < 3; y += heights[row++] + 1) {
            // Works on a copy, so the draw mode can be changed without touching the image held by
            // the skin folder.
            auto piece = Crop(*p[3 * col + row], p[3 * col + row]->BoundsRect());
            piece->SetDrawMode(dmOpaque);
            piece->DrawTo(*out, x, y);
        }
    return out;
}

void ComposePreviews(SheetWriter& w, SkinFolder& skins, const std::vector<std::string>& paths) {
    w.Heading("Every image at 4x on a checkerboard; nine-slice sets with their pieces apart");
    int x = Margin, rowHeight = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string name = StemOf(paths[i]);
        std::unique_ptr<TBitmap32> big;
        if (name.size() > 3 && name.compare(name.size() - 3, 3, NineSliceSuffixes[0]) == 0) {
            // The set's nine pieces are listed together, starting with this one.
            name.resize(name.size() - 3);
            big = Enlarged(*Exploded(skins, name), PreviewZoom, true);
            // With the loop's own increment this skips all nine pieces. It relies on the order in
            // which AddNineSlice adds them, with the top-left piece first.
            i += 8;
        } else {
            big = Enlarged(skins.GetFile(paths[i]), PreviewZoom, true);
        }
        // Allows 7 pixels per character of the label: a 24-pixel icon is 96 wide at 4x, but a
        // 14-letter name widens its cell to 98.
        const int cellWidth = std::max(big->Width(), 7 * int(name.size()));
        if (x + cellWidth > SheetWidth - Margin) {
            x = Margin;
            w.Y() += rowHeight + 8;
            rowHeight = 0;
        }
        big->DrawTo(w.Sheet(), x, w.Y());
        w.Label(x, w.Y() + big->Height() + 2, name);
        rowHeight = std::max(rowHeight, big->Height() + 18);
        x += cellWidth + 12;
    }
    // Wrapping adds the height of completed rows only, so the last one is added here; an empty
    // list adds nothing.
    w.Y() += rowHeight;
}

}  // namespace

void WriteContactSheet(const std::string& assetsDir, const std::vector<std::string>& imagePaths,
                       const std::string& file) {
    SkinFolder skins(assetsDir);
    SheetWriter w;
    const int controlsTop = w.Y();
    ComposeControls(w, skins);
    const int controlsBottom = w.Y();

    // The left part of the controls again at twice the size, for a closer look at edges.
    w.Heading("The same, left part, at 2x");
    // Copied out first, because the enlarged version is drawn onto the same sheet. Half the width
    // at 2x fills the sheet exactly, 640 * 2 = 1280.
    auto part = Crop(w.Sheet(), {0, controlsTop, SheetWidth / 2, controlsBottom});
    auto zoomed = Enlarged(*part, 2, false);
    zoomed->DrawTo(w.Sheet(), 0, w.Y());
    w.Y() += zoomed->Height() + 8;

    ComposePreviews(w, skins, imagePaths);
    SavePNG(*w.Finish(), file);
}

void WritePreviews(const std::string& assetsDir, const std::vector<std::string>& imagePaths,
                   const std::string& dir) {
    std::filesystem::create_directories(dir);
    SkinFolder skins(assetsDir);
    for (const std::string& path : imagePaths)
        SavePNG(*Enlarged(skins.GetFile(path), PreviewZoom, true),
                dir + "/" + StemOf(path) + ".png");
}

}  // namespace morvane::skingen

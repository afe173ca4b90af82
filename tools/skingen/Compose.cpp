/*
 * Puts buttons, tab strips, tree items and header bands together from single skin images, on a
 * bitmap the caller supplies. SkinFolder hands out the pieces by name, loading a PNG at the first
 * request and sharing the cached bitmap afterwards. Later drawing covers earlier drawing, so the
 * order of calls decides what overlaps. A bitmap keeps its font between calls, so measured text
 * widths depend on the last SetFont.
 */
#include "Compose.h"

#include <algorithm>
#include <stdexcept>

#include "SkinSet.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gfx/Images.h"

namespace morvane::skingen {

namespace {

constexpr TColor32 TreeHighlight = 0xFF407AD5;

void SetFont(TBitmap32& b, TColor colour, bool bold) {
    b.Font().SetColor(colour);
    b.Font().SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
}

// A copy of an image that is copied with its alpha instead of blended, as the tab control
// composes its faces.
std::unique_ptr<TBitmap32> OpaqueCopy(const TBitmap32& image) {
    // The cached skin is shared by everyone who asks for it, so the draw mode is changed on a
    // private copy.
    auto copy = Crop(image, image.BoundsRect());
    copy->SetDrawMode(dmOpaque);
    return copy;
}

}  // namespace

// The map holds pointers, so a returned reference stays good while further files load;
// DrawNineSlice keeps nine at once.
const TBitmap32& SkinFolder::GetFile(const std::string& path) {
    auto& slot = FCache[path];
    if (!slot) {
        slot = std::make_unique<TBitmap32>();
        if (!LoadBitmap32FromPNG(FDir + "/" + path, *slot, 0))
            throw std::runtime_error("cannot read " + FDir + "/" + path);
        slot->SetStretchFilter(sfLanczos);
    }
    return *slot;
}

void DrawNineSlice(TBitmap32& target, const TRect& r, SkinFolder& skins,
                   const std::string& prefix) {
    const TBitmap32* p[9];
    // NineSliceSuffixes must run column by column, each from top to bottom, because the names
    // below are bound by position.
    for (int i = 0; i < 9; ++i) p[i] = &skins.Get(prefix + NineSliceSuffixes[i]);
    const TBitmap32 &tl = *p[0], &ml = *p[1], &bl = *p[2], &tm = *p[3], &mm = *p[4], &bm = *p[5],
                    &tr = *p[6], &mr = *p[7], &br = *p[8];
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    // Corners keep their size and the other five pieces are stretched between them. With corners 5
    // pixels wide in a rectangle from 0 to 80, the top middle piece covers 5 to 75.
    tl.DrawTo(target, L, T);
    ml.DrawTo(target, {L, T + tl.Height(), L + ml.Width(), B - bl.Height()});
    bl.DrawTo(target, L, B - bl.Height());
    tm.DrawTo(target, {L + tl.Width(), T, R - tr.Width(), T + tm.Height()});
    mm.DrawTo(target, {L + tl.Width(), T + tm.Height(), R - tr.Width(), B - bm.Height()});
    bm.DrawTo(target, {L + tl.Width(), B - bm.Height(), R - tr.Width(), B});
    tr.DrawTo(target, R - tr.Width(), T);
    mr.DrawTo(target,
              {R - tr.Width(), T + tr.Height(), R - tr.Width() + mr.Width(), B - br.Height()});
    br.DrawTo(target, R - tr.Width(), B - br.Height());
}

void DrawButton(TBitmap32& target, const TRect& r, SkinFolder& skins, ButtonState state,
                const std::string& caption, bool focused) {
    static const char* const names[4] = {"def", "hot", "dwn", "dis"};
    const int w = r.Width(), h = r.Height();
    // One copy of the background receives the skin; the other stays untouched for fading a
    // disabled face.
    auto face = Crop(target, r);
    auto background = Crop(target, r);
    DrawNineSlice(*face, {0, 0, w, h}, skins, std::string("btn_web_") + names[int(state)]);
    TRect p{2, 2, w - 2, h - 2};
    // Drawn before the pressed shift, so the focus frame stays put while the caption moves.
    if (focused && state != ButtonState::Dis) face->Canvas().DrawFocusRect(InflateRect(p, -1, -1));
    if (state == ButtonState::Dwn) p = OffsetRect(p, 1, 1);
    p.Top += 1;
    SetFont(*face, state == ButtonState::Dis ? RGB(167, 169, 172) : clBlack, false);
    const TSize text = face->TextExtent(caption);
    // The text is centred in a line at least 16 pixels high and that line in the face, each with
    // its own rounding. An unpressed button 26 high with text 13 high gives 3 + 2 + 1 = 6; halving
    // the whole difference at once would give 7.
    const int contentHeight = std::max(16, text.cy);
    const int left = p.Left + (p.Width() - text.cx) / 2;
    const int top = p.Top + (p.Height() - contentHeight) / 2 + (contentHeight - text.cy) / 2;
    face->Textout(left, top, caption);
    if (state == ButtonState::Dis) {
        background->SetMasterAlpha(128);
        background->DrawTo(*face, 0, 0);
    }
    // The face already contains the background, so it replaces the target's pixels and is not
    // blended a second time.
    face->SetDrawMode(dmOpaque);
    face->DrawTo(target, r.Left, r.Top);
}

void DrawTabStrip(TBitmap32& target, int x, int y, SkinFolder& skins,
                  const std::vector<std::string>& captions, int selected) {
    std::unique_ptr<TBitmap32> images[2][3];
    const char* const states[2] = {"def", "sel"};
    const char* const parts[3] = {"left", "tile", "right"};
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p)
            images[s][p] =
                OpaqueCopy(skins.Get(std::string("tab_web_") + states[s] + "_" + parts[p]));

    struct Tab {
        int Left;
        TPoint Text;
        std::unique_ptr<TBitmap32> Face;
    };
    std::vector<Tab> tabs;
    TBitmap32 measure;
    int left = 0;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const bool sel = int(i) == selected;
        const TBitmap32 &capL = *images[sel][0], &tile = *images[sel][1], &capR = *images[sel][2];
        const TSize text = measure.TextExtent(captions[i]);
        // The caption starts 2 pixels after the left cap and runs 5 pixels into the right one.
        // With caps 10 and 20 wide and a 40 pixel text, the text starts at 12, the tab is 67 wide
        // and the next begins at 57.
        int width = capL.Width() + 2;
        TPoint pos{width, (tile.Height() - text.cy) / 2 + (sel ? 0 : 1)};
        width += text.cx + capR.Width() - 5;
        auto face = std::make_unique<TBitmap32>(width, tile.Height());
        face->SetDrawMode(dmBlend);
        // The opaque copies overwrite the empty face, alpha included; the finished face is then
        // blended onto the target as one picture.
        capL.DrawTo(*face, 0, 0);
        tile.DrawTo(*face, {capL.Width(), 0, width - capR.Width(), tile.Height()});
        capR.DrawTo(*face, width - capR.Width(), 0);
        tabs.push_back({left, pos, std::move(face)});
        left += width - 10;
    }
    auto draw = [&](std::size_t i) {
        const Tab& t = tabs[i];
        t.Face->DrawTo(target, x + t.Left, y);
        SetFont(target, clBlack, false);
        target.Textout(x + t.Left + t.Text.X, y + t.Text.Y, captions[i]);
    };
    // From right to left, so a tab covers the start of its right neighbour; the selected one comes
    // last and lies over both sides. A negative index selects none, any other must index a
    // caption.
    for (std::size_t i = tabs.size(); i-- > 0;)
        if (int(i) != selected) draw(i);
    if (selected >= 0) draw(std::size_t(selected));
}

void DrawTreePanel(TBitmap32& target, int x, int y, SkinFolder& skins, int selectedPart) {
    TBitmap32 panel(320, 130);
    panel.Clear(clWhite32);
    const int th = 13;
    auto text = [&](int tx, int ty, const std::string& s, bool bold, bool highlighted) {
        SetFont(panel, highlighted ? clWhite : clBlack, bold);
        panel.Textout(tx, ty, s);
    };
    auto glyph = [&](const char* name, int gx, int gy) {
        skins.Get(std::string("list_glyph_") + name).DrawTo(panel, gx, gy);
    };
    // The first item, rolled out, with two sub-items; positions as the tree lays them out.
    const TRect item{10, 8, 310, 77}, subList{34, 33, 305, 72};
    // A selected sub-item keeps the item's frame as well: part 2 draws both frames but highlights
    // only "Invoices".
    if (selectedPart >= 0) DrawNineSlice(panel, item, skins, "list_sel_outer");
    if (selectedPart >= 1) DrawNineSlice(panel, subList, skins, "list_sel_inner");
    const int yt = item.Top + 6;
    glyph("chk_l_grayed", 17, yt + 1);
    skins.Get("glyph_folder").DrawTo(panel, 36, yt - 1);
    SetFont(panel, clBlack, true);
    const int captionWidth = panel.TextWidth("Documents");
    if (selectedPart == 0)
        panel.FillRectS({54, yt - 1, 56 + captionWidth + 3, yt + th + 2}, TreeHighlight);
    text(56, yt, "Documents", true, selectedPart == 0);
    // The width is measured before text() sets its font, so it relies on the bold style left by
    // the call above. The count ends at 284, clear of the glyph at 290.
    text(284 - panel.TextWidth("12 files"), yt, "12 files", true, false);
    glyph("roll_in", 290, yt - 1);
    const char* const subs[2] = {"Letters", "Invoices"};
    const char* const counts[2] = {"3", "9"};
    for (int i = 0; i < 2; ++i) {
        const int sy = 38 + 16 * i;
        glyph(i == 0 ? "chk_s_on" : "chk_s_off", 40, sy + 1);
        SetFont(panel, clBlack, false);
        const int w = panel.TextWidth(subs[i]);
        if (selectedPart == i + 1)
            panel.FillRectS({55, sy - 2, 57 + w + 2, sy + th + 2}, TreeHighlight);
        text(57, sy, subs[i], false, selectedPart == i + 1);
        text(281 - panel.TextWidth(counts[i]), sy, counts[i], false, false);
    }
    // The second item, rolled in.
    const int y2 = 82 + 6;
    glyph("chk_l_off", 17, y2 + 1);
    skins.Get("glyph_document").DrawTo(panel, 36, y2 - 1);
    text(56, y2, "Pictures", true, false);
    glyph("roll_out", 290, y2 - 1);
    text(56, y2 + th + 1 + 2, "5 files, none selected", false, false);
    panel.DrawTo(target, x, y);
}

void DrawAppHeader(TBitmap32& target, int x, int y, int width, SkinFolder& skins) {
    const TBitmap32 &left = skins.Get("hdr_app_left"), &tile = skins.Get("hdr_app_tile"),
                    &right = skins.Get("hdr_app_right");
    TBitmap32 band(width, tile.Height());
    band.Clear(Color32(41, 121, 239));
    // The last tile may run under the right piece, which is drawn later. With pieces 280, 8 and
    // 200 wide and a band of 700, the last tile covers 496 to 504 and the right piece starts at
    // 500.
    for (int tx = left.Width(); tx < width - right.Width(); tx += tile.Width())
        tile.DrawTo(band, tx, 0);
    left.DrawTo(band, 0, 0);
    right.DrawTo(band, width - right.Width(), 0);
    skins.Get("logo_app").DrawTo(band, 0, 0);
    SetFont(band, clWhite, true);
    band.Font().SetSize(11);
    band.Textout(52, (band.Height() - band.TextHeight("X")) / 2, "Morvane Gallery");
    band.DrawTo(target, x, y);
}

void DrawWizardHeader(TBitmap32& target, int x, int y, int width, SkinFolder& skins) {
    const int height = 57;
    TBitmap32 header(width, height);
    header.Clear(clWhite32);
    const TBitmap32& right = skins.Get("hdr_wiz_right");
    right.DrawTo(header, width - right.Width(), 0);
    const TBitmap32& logo = skins.Get("logo_wizard");
    // The two bottom rows are kept for the lines, hence height - 2. A logo 40 high gets yo = 7 and
    // a right margin of 16.
    const int yo = (height - 2 - logo.Height()) / 2, margin = std::max(yo, 16);
    logo.DrawTo(header, width - logo.Width() - margin, yo);
    header.FillRectS({0, height - 2, width, height - 1}, Color32(DefaultSysColor(COLOR_BTNSHADOW)));
    header.FillRectS({0, height - 1, width, height}, Color32(DefaultSysColor(COLOR_BTNHIGHLIGHT)));
    SetFont(header, clBlack, true);
    header.Textout(10, 6, "Choose components");
    SetFont(header, clBlack, false);
    header.Textout(10, 6 + header.TextHeight("X") + 3,
                   "Select the parts of the application you want to install.");
    header.SetDrawMode(dmOpaque);
    header.DrawTo(target, x, y);
}

}  // namespace morvane::skingen

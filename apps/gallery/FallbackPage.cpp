// The skinned button without its full skin set. The page's buttons paint from their own record of
// the "web" style, loaded from a copy of the skin folder that lacks btn_web_hot_mm.png: loading
// stops at that piece, the set stays incomplete, and the buttons fall back to the flat look at
// their first paint, for good. The same buttons on the complete set stand beside them.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "SkinButtons.h"
#include "foundation/MVRegistry.h"
#include "foundation/StringHelper.h"
#include "gui/menus/Menus.h"

namespace morvane::gallery {

namespace {

namespace fs = std::filesystem;
using namespace grid;

constexpr const char* kStyle = "web";
constexpr const char* kLeftOut = "btn_web_hot_mm.png";

// The two sets of buttons one above the other on the left, the loading report on the right.
constexpr int kSetHeight = (CardsHeight - Gap) / 2;
constexpr int kRow1 = 70, kRow2 = 112, kColumnStep = 110;

// A new folder with a name of its own that only its owner may enter; it goes, with everything
// in it, when this object does. Path() is empty when no folder could be made.
class TPrivateFolder {
  public:
    TPrivateFolder() {
        std::error_code error;
        const fs::path temp = fs::temp_directory_path(error);
        if (error) return;
        // mkdtemp picks a name nobody uses and creates the folder with mode 0700 in one step.
        std::string name = (temp / "morvane-gallery-skins-XXXXXX").string();
        if (::mkdtemp(name.data())) FPath = name;
    }
    ~TPrivateFolder() {
        std::error_code ignored;
        if (!FPath.empty()) fs::remove_all(FPath, ignored);
    }
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;

    const fs::path& Path() const { return FPath; }

  private:
    fs::path FPath;
};

// Points the application-data directory at Dir until it goes, then back where it was.
class TAppDataDirOverride {
  public:
    explicit TAppDataDirOverride(const std::string& Dir) : FPrevious(CurAppDataDir()) {
        SetCurAppDataDir(Dir);
    }
    ~TAppDataDirOverride() { SetCurAppDataDir(FPrevious); }
    TAppDataDirOverride(const TAppDataDirOverride&) = delete;
    TAppDataDirOverride& operator=(const TAppDataDirOverride&) = delete;

  private:
    const std::string FPrevious;
};

// Copies every piece of the style from From into To except kLeftOut. A piece that cannot be
// copied is left out as well: the set is incomplete either way.
void CopyPiecesButOne(const fs::path& From, const fs::path& To) {
    const std::string prefix = std::string("btn_") + kStyle + "_";
    std::error_code error;
    for (fs::directory_iterator it(From, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".png") || name == kLeftOut) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) fs::copy_file(it->path(), To / name, ignored);
    }
}

// The page's own record. It lives until the program ends, so it outlives every button that
// paints from it; it is loaded once, when the page is first built.
TMVButtonGraphics& IncompleteGraphics() {
    static TMVButtonGraphics graphics(kStyle);
    if (graphics.Initialized) return graphics;
    const TPrivateFolder folder;
    if (!folder.Path().empty()) CopyPiecesButOne(CurAppDataDir(), folder.Path());
    // Without a folder of its own there is nothing to copy into: a path below a file names no
    // file at all, so not a single piece loads.
    const TAppDataDirOverride readFromCopy(folder.Path().empty() ? "/dev/null/"
                                                                 : folder.Path().string());
    InitializeButtonGraphics(graphics);
    return graphics;
}

std::string PieceFileName(int State, int Slice) {
    return std::string("btn_") + kStyle + "_" + ButtonStateNames[State] +
           ButtonSliceSuffixes[Slice] + ".png";
}

bool PieceLoaded(const TMVButtonGraphics& Graphics, int State, int Slice) {
    const TBitmap32* piece =
        Graphics.Piece(static_cast<TMVButtonSlice>(Slice), static_cast<TMVButtonState>(State));
    return piece && !piece->Empty();
}

// What loading did with the pieces of one state, read from the record. Loading goes state by
// state and stops at the first piece that fails, so the first missing piece is where it stopped.
std::string StateReport(const TMVButtonGraphics& Graphics, int State, bool& Stopped) {
    if (Stopped) return "not read: loading had stopped";
    std::string loaded;
    int count = 0;
    for (int slice = 0; slice < ButtonSliceCount; ++slice) {
        if (!PieceLoaded(Graphics, State, slice)) {
            Stopped = true;
            const std::string missing =
                PieceFileName(State, slice) + " missing or unreadable: loading stopped there";
            return count == 0 ? missing : loaded + " loaded; " + missing;
        }
        // The suffix without its underscore names the slice.
        loaded += (count++ ? ", " : "") + std::string(ButtonSliceSuffixes[slice] + 1);
    }
    return "all nine pieces loaded";
}

// The sample buttons on one card, on Graphics (null: the default, complete set).
void AddSampleButtons(TCard& Card, TMVButtonGraphics* Graphics) {
    TLabel* clicked = AddLabel(Card, "Clicked: nothing yet", Padding, 162, ColumnWidth - 32);
    auto report = [clicked](const TMVButton& Button, const std::string& What) {
        clicked->SetCaption("Clicked: " + What +
                            (Button.Flat() ? ". Its Flat reads True." : ". Its Flat reads False."));
    };
    auto add = [&Card, Graphics, report](const char* Caption, int X, int Y, int W) {
        TMVButton* button = AddSkinButton(Card, Caption, X, Y, W);
        if (Graphics) button->SetGraphics(Graphics);
        button->OnClick = [report, button](TObject*) { report(*button, button->Caption()); };
        return button;
    };

    add("Plain", Padding, kRow1, 100);
    add("Disabled", Padding + kColumnStep, kRow1, 100)->SetEnabled(false);
    TMVButton* exporter = add("Export", Padding + 2 * kColumnStep, kRow1, 120);
    auto* menu = new TPopupMenu(Card.Owner());
    for (const char* format : {"&PDF document", "&Web page", "Plain &text"}) {
        auto* item = new TMenuItem(Card.Owner());
        item->SetCaption(format);
        menu->Items()->Add(item);
        item->OnClick = [report, exporter, item](TObject*) {
            report(*exporter, "Export, " + RemoveAccelChar(item->Caption()));
        };
    }
    exporter->SetDropdownMenu(menu);
    add("Open", Padding, kRow2, 100)->SetGlyphFileName("glyph_folder.png");
    add("Settings", Padding + kColumnStep, kRow2, 100)->SetGlyphFileName("glyph_gear.png");
    add("Account", Padding + 2 * kColumnStep, kRow2, 120)->SetGlyphFileName("glyph_user.png");
}

// A label that wraps its text at Width and is as tall as the lines it takes.
TLabel* AddWrapped(TLabel* Label, int Width) {
    Label->SetWidth(Width);
    Label->SetWordWrap(true);
    Label->SetAutoSize(true);
    return Label;
}

void BuildLoadReport(TWinControl& Page, const TMVButtonGraphics& Graphics) {
    TCard* card = AddCard(Page, "What was loaded", RightColumn, Margin, ColumnWidth, CardsHeight);
    constexpr int kInner = ColumnWidth - 2 * Padding;
    int y = ContentTop;
    auto note = [card, &y](const std::string& Text) {
        y += AddWrapped(AddNote(*card, Text, Padding, y), kInner)->Height() + 10;
    };
    note(std::string("The buttons of the incomplete set paint from a record of their own, loaded "
                     "from a copy of the skin folder that lacks ") +
         kLeftOut + ".");
    note(
        "Loading reads the 36 pieces state by state, nine slices each, and stops at the first "
        "piece it cannot read.");
    constexpr const char* kStates[] = {"Normal", "Hot", "Pressed", "Disabled"};
    bool stopped = false;
    for (int state = 0; state < ButtonStateCount; ++state) {
        TLabel* name = AddLabel(
            *card, std::string(kStates[state]) + " (" + ButtonStateNames[state] + "):", Padding, y);
        name->Font().SetStyle(TFontStyles{fsBold});
        TLabel* status =
            AddWrapped(AddLabel(*card, StateReport(Graphics, state, stopped), Padding + 12, y + 18),
                       kInner - 12);
        status->SetName(std::string("FallbackPieces") + ButtonStateNames[state]);
        y += 18 + status->Height() + 10;
    }
    note(Graphics.Complete ? "The set is complete: the buttons keep their skins."
                           : "An incomplete set is never drawn: its buttons turn flat at their "
                             "first paint and stay flat, even if the file appears later.");
}

}  // namespace

void BuildFallbackPage(TPageBody& Page) {
    TMVButtonGraphics& incomplete = IncompleteGraphics();

    TCard* fallback =
        AddCard(Page, "Incomplete skin set", LeftColumn, Margin, ColumnWidth, kSetHeight);
    AddNote(*fallback,
            std::string("Without ") + kLeftOut + ": flat, with an edge under the pointer.", Padding,
            ContentTop);
    AddSampleButtons(*fallback, &incomplete);
    AddNote(*fallback, "Glyphs, captions, the arrow and the disabled look stay as they were.",
            Padding, 196);

    TCard* complete = AddCard(Page, "Complete skin set", LeftColumn, Margin + kSetHeight + Gap,
                              ColumnWidth, kSetHeight);
    AddNote(*complete, "The same buttons on the default set, which keeps its skins.", Padding,
            ContentTop);
    AddSampleButtons(*complete, nullptr);
    AddNote(*complete, "Every button refers to the default set unless told otherwise.", Padding,
            196);

    BuildLoadReport(Page, incomplete);
}

}  // namespace morvane::gallery

#pragma once
// Controls assembled from the written skin files the way the controls assemble them, for the
// contact sheet: the files are read back with the skin loader, slices get the Lanczos filter,
// and pieces are placed by the controls' rules.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"

namespace morvane::skingen {

// The written assets, read lazily; a missing file is an error here, since the generator has
// just written it.
class SkinFolder {
  public:
    explicit SkinFolder(std::string assetsDir) : FDir(std::move(assetsDir)) {}
    // A skin image by its name without folder and extension ("btn_web_def_tl").
    const TBitmap32& Get(const std::string& name) { return GetFile("skins/" + name + ".png"); }
    // Any image by its path relative to the assets folder.
    const TBitmap32& GetFile(const std::string& path);

  private:
    std::string FDir;
    std::map<std::string, std::unique_ptr<TBitmap32>> FCache;
};

enum class ButtonState { Def, Hot, Dwn, Dis };

// The nine pieces of Prefix (prefix + "_tl" ... ) drawn over R by the nine-slice rule.
void DrawNineSlice(TBitmap32& target, const TRect& r, SkinFolder& skins, const std::string& prefix);

// A skinned push button with a centred caption, pressed content shifted by one pixel, and the
// disabled face faded halfway back to the background.
void DrawButton(TBitmap32& target, const TRect& r, SkinFolder& skins, ButtonState state,
                const std::string& caption, bool focused = false);

// A tab strip with its top-left at (x, y); Selected indexes Captions.
void DrawTabStrip(TBitmap32& target, int x, int y, SkinFolder& skins,
                  const std::vector<std::string>& captions, int selected);

// Two tree items, the first with two sub-items, in a white panel of 320 x 130 at (x, y):
// SelectedPart -1 selects nothing, 0 the item, 1 or 2 a sub-item.
void DrawTreePanel(TBitmap32& target, int x, int y, SkinFolder& skins, int selectedPart);

// The application header and the wizard header, Width wide.
void DrawAppHeader(TBitmap32& target, int x, int y, int width, SkinFolder& skins);
void DrawWizardHeader(TBitmap32& target, int x, int y, int width, SkinFolder& skins);

}  // namespace morvane::skingen

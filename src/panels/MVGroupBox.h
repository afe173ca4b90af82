#pragma once
// TMVGroupBox: a container framed in the border colour of an interface style, with an optional
// folder bar docked along its top edge as its caption strip.
//
//   MVGroupBox.h      this interface
//   MVGroupBox.cpp    construction, published properties, the FB_ setters, the folder bar's
//                     life, the border (DrawBorder) and the unit
//
// The folder bar's settings live on the group box (the FB_ properties), so they survive while
// there is no folder bar and each new one is built from them. While a form loads they are only
// stored; the folder bar is made at Loaded, or at the first paint of a box made in code, when
// ShowFolderBar is True. Hiding the folder bar frees it; showing it again builds a fresh one.
// The folder bar is owned by the box and never written to form files.
//
// The interior is the base control's (BackColor); children are aligned inside the one-pixel
// border, below the top-aligned folder bar.
//
// The box does not own FB_ImageList: when that list is destroyed the box forgets it, so no
// later folder bar is handed a freed list.

#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVColorMixer.h"
#include "foundation/MVUnit.h"
#include "gui/kernel/ImgList.h"

namespace morvane {

class TFolderBar;

class MORVANE_API TMVGroupBox : public TMVWinControl {
  public:
    explicit TMVGroupBox(TComponent* AOwner);
    ~TMVGroupBox() override;

    static const TClassInfo& ClassInfo();

    // Each FB_ setter stores, then (not while loading, and only when there is a folder bar)
    // passes the value to the folder bar's own setter.
    const std::string& FB_CaptionLeft() const { return FFB_CaptionLeft; }
    void SetFolderBar_CaptionLeft(const std::string& Value);
    const std::string& FB_CaptionRight() const { return FFB_CaptionRight; }
    void SetFolderBar_CaptionRight(const std::string& Value);
    int FB_ImageIndex() const { return FFB_ImageIndex; }
    void SetFolderBar_ImageIndex(int Value);
    TCustomImageList* FB_ImageList() const { return FFB_ImageList; }
    void SetFolderBar_ImageList(TCustomImageList* Value);
    bool FB_ShowCloseBtn() const { return FFB_ShowCloseBtn; }
    void SetFolderBar_ShowCloseBtn(bool Value);
    const TNotifyEvent& FB_OnClose() const { return FFB_OnClose; }
    void SetFolderBar_OnClose(TNotifyEvent Value);

    // Stores the three values and hands them to the folder bar, if any (also while loading).
    void FB_SetContent(const std::string& CaptionLeft, const std::string& CaptionRight,
                       int ImageIndex);

    bool ShowFolderBar() const { return FShowFolderBar; }
    void SetShowFolderBar(bool Value);
    // Restyles the folder bar and renders the border in the style's colour; an ordinal above 2
    // frames the box in the 32-bit value 255 and leaves the folder bar's colours.
    TAppInterfaceStyle Style() const { return FStyle; }
    void SetStyle(TAppInterfaceStyle Value);

    // The folder bar, or nullptr.
    TFolderBar* FolderBar() const { return FFolderBar; }
    bool Initialized() const { return FInitialized; }

  protected:
    void Loaded() override;
    void WndProc(TMessage& Message) override;
    void DrawBorder() override;
    // Its Draw adds nothing and its frame follows FullImageRect: a box far larger than its form
    // holds only what can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    bool Forwarding() const;

    bool FInitialized = false;
    TFolderBar* FFolderBar = nullptr;
    std::string FFB_CaptionLeft;
    std::string FFB_CaptionRight;
    int FFB_ImageIndex = -1;
    TCustomImageList* FFB_ImageList = nullptr;
    bool FFB_ShowCloseBtn = false;
    TNotifyEvent FFB_OnClose;
    bool FShowFolderBar = true;
    TAppInterfaceStyle FStyle = aisApp;
};

// The unit's bodies: registers TMVGroupBox on "Morvane"; start-up and shutdown create nothing.
MORVANE_API TPackageUnit MVGroupBoxUnit();

}  // namespace morvane

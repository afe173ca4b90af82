#pragma once
// TWizardHeader: the white title strip at the top of a wizard page.
//
//   WizardHeader.h           this interface
//   WizardHeader.cpp         construction, published properties, setters, the skin picture,
//                            the logo and the unit
//   WizardHeaderDraw.cpp     the rendering (Draw) and the word-wrapped description (TextOutEx)
//
// A bold title (CaptionOne) at (10, 6), below it a description (CaptionTwo) wrapped after
// spaces and backslashes into a column that leaves 100 pixels free at the right, the skin
// picture "hdr_wiz_right.png" at the right edge, an optional logo centred vertically near the
// right edge (at least 16 pixels from it), and a sunken separator along the bottom two rows.
// Without the right picture a gray message naming the application-data directory is drawn
// right-aligned instead. The header docks to the top of its parent, 57 pixels high.

#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"
#include "gfx/Canvas.h"
#include "gui/widgets/ExtCtrls.h"

namespace morvane {

class MORVANE_API TWizardHeader : public TMVWinControl {
  public:
    explicit TWizardHeader(TComponent* AOwner);
    ~TWizardHeader() override;

    static const TClassInfo& ClassInfo();

    // A PNG named relative to the application-data directory. Setting it loads the logo and
    // repaints; an empty name removes the logo at once. A file that cannot be read or decoded
    // keeps the previous logo.
    const std::string& LogoFileName() const { return FLogoFileName; }
    void SetLogoFileName(const std::string& Value);
    // The title, drawn bold. The setters store and repaint on every call.
    const std::string& CaptionOne() const { return FCaptionOne; }
    void SetFCaption(const std::string& Value);
    // The description, word-wrapped below the title.
    const std::string& CaptionTwo() const { return FCaptionTwo; }
    void SetFCaption2(const std::string& Value);
    // Both captions, then one repaint.
    void SetContent(const std::string& ACaptionOne, const std::string& ACaptionTwo);

    // The height does not follow the pictures: nothing to do.
    void ResetHeight() {}

    // Draws Text with DC's font, colour and background mode, wrapped into a column MaxWidth
    // pixels wide from (X, Y). A line breaks after the last space or backslash that fits (the
    // break character stays on the line); a word wider than the column is cut at the last
    // character that fits. The last line that leaves no room for another above MaxBottom ends
    // with "..." after its break character when text remains, and drawing stops there. Lines
    // cut inside a word, and a last line that fits, are drawn even below MaxBottom.
    static void TextOutEx(HDC DC, int X, int Y, int MaxWidth, int MaxBottom,
                          const std::string& Text);

    // Read-only views for tests and tools.
    const TPicture& RightPicture() const { return FRightImage->Picture(); }
    const TBitmap32& Logo() const { return *FLogo; }

    static constexpr int kDefaultHeight = 57;
    static constexpr int kTextLeft = 10, kTextTop = 6, kCaptionGap = 3, kRightRoom = 100;
    static constexpr int kMinLogoMargin = 16;

  protected:
    void Draw() override;
    // The picture, logo, separator and captions are drawn shifted by DrawOrigin: a header far
    // wider than its form holds only what can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }

  private:
    void LoadLogo();

    TImage* FRightImage = nullptr;  // picture holder, owned, never shown
    std::unique_ptr<TBitmap32> FLogo;
    std::string FLogoFileName;
    std::string FCaptionTwo;
    std::string FCaptionOne;
};

// The unit's bodies: registers TWizardHeader on "Morvane"; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit WizardHeaderUnit();

}  // namespace morvane

// The tree's word-wrapping routines, and the wizard header's, on arbitrary text and widths. The
// first two bytes choose the wrap width; the rest is the text, valid UTF-8 or not. Checked:
// measuring and drawing never fail, every line fits the width and measures as the text engine
// measures it, the measured height is whole lines, and the measurement tallies with the lines
// the wrapping splits off.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "panels/WizardHeader.h"
#include "treechecklist/ModernTreeCheckList.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) return 0;
    // Widths from -8 to 503: none, narrower than a character, and wide.
    const int MaxWidth = int((unsigned(Data[0]) << 8 | Data[1]) % 512) - 8;
    const std::string_view Text(reinterpret_cast<const char*>(Data + 2), Size - 2);

    static TBitmap32 Bitmap(512, 256);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.SetBkMode(TRANSPARENT);
    const TSize Measured = GetTextSizeEx(&Canvas, MaxWidth, Text);
    const int LineHeight = Canvas.TextHeight("Zy");
    if (Measured.cx > MaxWidth && Measured.cx != 0) std::abort();
    if (LineHeight == 0 || Measured.cy % LineHeight != 0) std::abort();

    // The lines the routines break into, one by one, tally with the measurement.
    const TWrapMeasure Measure(Canvas.Font());
    std::string_view Rest = Text;
    TWrappedLine Line;
    int Lines = 0, Widest = 0;
    bool Stopped = false;
    while (!Rest.empty() && MaxWidth > 0) {
        const std::size_t Before = Rest.size();
        if (!NextWrappedLine(Measure, MaxWidth, Rest, Line)) {
            Stopped = true;
            break;
        }
        if (Line.Text.empty() || Rest.size() >= Before || Line.Width > MaxWidth) std::abort();
        // The width is what the text engine measures for the line.
        if (Line.Width != Canvas.TextWidth(Line.Text)) std::abort();
        Widest = Widest > Line.Width ? Widest : Line.Width;
        ++Lines;
    }
    const TSize Expected = Stopped || Lines == 0 ? TSize{} : TSize{Widest, Lines * LineHeight};
    if (Measured != Expected) std::abort();

    Bitmap.Clear(clWhite32);
    TextOutEx(&Canvas, 0, 0, MaxWidth, Text);
    // The wizard header's column, its bottom taken from the first byte: it never fails and
    // always ends, also where no character fits or the text is not valid UTF-8.
    TWizardHeader::TextOutEx(&Canvas, 0, 0, MaxWidth, Data[0], std::string(Text));
    return 0;
}

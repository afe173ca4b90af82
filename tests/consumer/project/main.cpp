// A user's program built against the installed package with <morvane/...> includes only: it
// draws a skinned button headless and checks a pixel that only the skin's corner piece gives,
// so it fails when the installed skins are not found. argv[1]: the folder the skins must come
// from.
#include <morvane/Morvane.h>

#include <cstdio>
#include <string>

using namespace morvane;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: consumer SKIN-FOLDER\n");
        return 2;
    }
    const std::string Expected = argv[1];  // with its trailing separator
    if (CurAppDataDir() != Expected) {
        std::fprintf(stderr, "skins found in %s, not %s\n", CurAppDataDir().c_str(),
                     Expected.c_str());
        return 1;
    }
    TBitmap32 Corner;
    if (!LoadBitmap32FromPNG(Expected + "btn_web_def_tl.png", Corner)) {
        std::fprintf(stderr, "cannot read the installed corner piece\n");
        return 1;
    }
    const TPackageScope Package;
    const THeadlessScope Session;
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, 200, 100);
    auto* Button = new TMVButton(Form);
    Button->SetParent(Form);
    Button->SetBounds(20, 20, 100, 30);
    Form->Show();
    Application().ProcessMessages();
    THeadlessWindow* Window = Session.Headless().WindowOf(*Form);
    if (!Window) return 1;
    const TBitmap32& Shot = Window->Pixels();
    const TColor32 Background = Shot.GetPixel(5, 5);
    // The first opaque pixel of the corner piece that differs from the form's background.
    for (int Y = 0; Y < Corner.Height(); ++Y)
        for (int X = 0; X < Corner.Width(); ++X) {
            const TColor32 C = Corner.Pixel(X, Y);
            if ((C >> 24) != 0xFF || C == Background) continue;
            const TColor32 Got = Shot.GetPixel(20 + X, 20 + Y);
            if (Got != C) {
                std::fprintf(stderr, "pixel (%d,%d) is %08X, the skin gives %08X\n", 20 + X, 20 + Y,
                             unsigned(Got), unsigned(C));
                return 1;
            }
            std::puts("consumer ok: the skinned button is drawn with the installed skins");
            delete Form;
            return 0;
        }
    std::fprintf(stderr, "the corner piece has no opaque pixel to check\n");
    return 1;
}

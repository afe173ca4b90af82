// A user's program: draws into a bitmap with the installed library and checks the result.
#include <cstdio>

#include "gfx/Bitmap32.h"

int main() {
    morvane::TBitmap32 bmp;
    bmp.SetSize(4, 3);
    bmp.Clear(morvane::Color32(10, 20, 30, 255));
    if (bmp.Width() != 4 || bmp.Height() != 3 || bmp.GetPixel(3, 2) != 0xFF0A141Eu) {
        std::fprintf(stderr, "unexpected bitmap contents\n");
        return 1;
    }
    std::puts("consumer ok");
    return 0;
}

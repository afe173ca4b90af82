// PNG decoding from memory. Whatever the input, decoding either succeeds or raises
// EInvalidGraphic; a decoded picture survives a round trip through the encoder unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Images.h"

namespace {

// Smaller than the defaults so a forged header cannot make every run allocate 256 MB; the
// limit checks themselves are the same code.
morvane::TImageLimits FuzzLimits() {
    morvane::TImageLimits limits;
    limits.MaxSide = 4096;
    limits.MaxPixels = 4 << 20;
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const morvane::TImageLimits limits = FuzzLimits();
    std::unique_ptr<morvane::TBitmap32> bitmap;
    try {
        bitmap = morvane::DecodePNG({data, size}, limits);
    } catch (const morvane::EInvalidGraphic&) {
        return 0;
    }
    const std::vector<std::uint8_t> encoded = morvane::EncodePNG(*bitmap);
    const std::unique_ptr<morvane::TBitmap32> again = morvane::DecodePNG(encoded, limits);
    const std::size_t count = std::size_t(bitmap->Width()) * std::size_t(bitmap->Height());
    if (again->Width() != bitmap->Width() || again->Height() != bitmap->Height() ||
        !std::equal(bitmap->Bits(), bitmap->Bits() + count, again->Bits()))
        __builtin_trap();
    return 0;
}

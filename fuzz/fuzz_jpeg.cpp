// JPEG decoding from memory: any input either decodes to opaque pixels or raises
// EInvalidGraphic.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gfx/Images.h"

namespace {

// Smaller than the defaults so a forged header cannot make every run allocate 256 MB.
morvane::TImageLimits FuzzLimits() {
    morvane::TImageLimits limits;
    limits.MaxSide = 4096;
    limits.MaxPixels = 4 << 20;
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const morvane::TImageLimits limits = FuzzLimits();
    try {
        const std::unique_ptr<morvane::TBitmap32> bitmap =
            morvane::DecodeJPEG({data, size}, limits);
        const std::size_t count = std::size_t(bitmap->Width()) * std::size_t(bitmap->Height());
        for (std::size_t i = 0; i < count; ++i)
            if ((bitmap->Bits()[i] >> 24) != 0xFF) __builtin_trap();
    } catch (const morvane::EInvalidGraphic&) {
    }
    return 0;
}

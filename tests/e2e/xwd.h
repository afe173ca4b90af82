#pragma once
// A reader for X window dumps (the files `xwd` writes): enough to check a screenshot's pixels.
// Handles true-colour ZPixmap images of 24 or 32 bits per pixel in either byte order.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::e2e {

class EXwdError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TXwdImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top to bottom

    std::uint32_t At(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Throws EXwdError naming what is wrong (truncated, not ZPixmap, unsupported depth, ...).
TXwdImage ParseXwd(std::string_view bytes);
TXwdImage ReadXwdFile(const std::string& path);

}  // namespace morvane::e2e

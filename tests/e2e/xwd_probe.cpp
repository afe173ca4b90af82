// xwd_probe: checks pixels of an X window dump, for the end-to-end harness.
//
//   xwd_probe [--origin X,Y] FILE pixel X Y RRGGBB [TOL]
//       the pixel has the colour, each channel within TOL (default 0)
//   xwd_probe [--origin X,Y] FILE count X Y W H RRGGBB TOL MIN
//       at least MIN pixels of the rectangle have the colour
//   xwd_probe [--origin X,Y] FILE differ OTHER X Y W H
//       the rectangle differs from the same rectangle of the dump OTHER
//   xwd_probe [--origin X,Y] FILE same PICTURE.png X Y W H [MAXDIFF]
//       the rectangle shows what the rectangle X Y W H of the picture holds (a window's picture,
//       so its coordinates are not moved by the origin), except for at most MAXDIFF pixels
//       (default 0); colours are compared exactly, alpha ignored
//   xwd_probe FILE find RRGGBB W H
//       prints "X Y", the top-left of the first W x H block of exactly that colour
//
// Coordinates are relative to the origin (default 0,0). Exit status: 0 when the check holds,
// 1 when it does not (with a message on stderr), 2 for bad arguments or unreadable files.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "xwd.h"

namespace {

using morvane::e2e::TXwdImage;

struct TUsageError {
    std::string message;
};

int ToInt(const std::string& s) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') throw TUsageError{"not a number: '" + s + "'"};
    return int(v);
}

std::uint32_t ToColor(const std::string& s) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str(), &end, 16);
    if (s.size() != 6 || *end != '\0') throw TUsageError{"not an RRGGBB colour: '" + s + "'"};
    return std::uint32_t(v);
}

bool Near(std::uint32_t a, std::uint32_t b, int tol) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tol || d < -tol) return false;
    }
    return true;
}

std::string Hex(std::uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFFu);
    return buf;
}

void RequireInside(const TXwdImage& img, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || !img.Contains(x, y) || !img.Contains(x + w - 1, y + h - 1))
        throw TUsageError{"rectangle " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(w) + "x" + std::to_string(h) + " is not on the " +
                          std::to_string(img.width) + "x" + std::to_string(img.height) + " screen"};
}

int Run(std::vector<std::string> args) {
    int ox = 0, oy = 0;
    if (args.size() >= 2 && args[0] == "--origin") {
        const auto comma = args[1].find(',');
        if (comma == std::string::npos) throw TUsageError{"--origin takes X,Y"};
        ox = ToInt(args[1].substr(0, comma));
        oy = ToInt(args[1].substr(comma + 1));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) throw TUsageError{"usage: xwd_probe [--origin X,Y] FILE CHECK ..."};
    const TXwdImage img = morvane::e2e::ReadXwdFile(args[0]);
    const std::string& check = args[1];
    const std::size_t n = args.size() - 2;
    auto arg = [&](std::size_t i) -> const std::string& { return args[i + 2]; };

    if (check == "pixel" && (n == 3 || n == 4)) {
        const int x = ox + ToInt(arg(0)), y = oy + ToInt(arg(1));
        const std::uint32_t want = ToColor(arg(2));
        const int tol = n == 4 ? ToInt(arg(3)) : 0;
        RequireInside(img, x, y, 1, 1);
        if (Near(img.At(x, y), want, tol)) return 0;
        std::fprintf(stderr, "pixel %s,%s is #%s, expected #%s (tolerance %d)\n", arg(0).c_str(),
                     arg(1).c_str(), Hex(img.At(x, y)).c_str(), Hex(want).c_str(), tol);
        return 1;
    }
    if (check == "count" && n == 7) {
        const int x = ox + ToInt(arg(0)), y = oy + ToInt(arg(1));
        const int w = ToInt(arg(2)), h = ToInt(arg(3));
        const std::uint32_t want = ToColor(arg(4));
        const int tol = ToInt(arg(5)), min = ToInt(arg(6));
        RequireInside(img, x, y, w, h);
        int found = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) found += Near(img.At(i, j), want, tol) ? 1 : 0;
        if (found >= min) return 0;
        std::fprintf(stderr, "%d pixels of #%s in the rectangle, expected at least %d\n", found,
                     Hex(want).c_str(), min);
        return 1;
    }
    if (check == "differ" && n == 5) {
        const TXwdImage other = morvane::e2e::ReadXwdFile(arg(0));
        const int x = ox + ToInt(arg(1)), y = oy + ToInt(arg(2));
        const int w = ToInt(arg(3)), h = ToInt(arg(4));
        RequireInside(img, x, y, w, h);
        RequireInside(other, x, y, w, h);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (img.At(i, j) != other.At(i, j)) return 0;
        std::fprintf(stderr, "the rectangle is unchanged\n");
        return 1;
    }
    if (check == "same" && (n == 5 || n == 6)) {
        morvane::TBitmap32 picture;
        if (!morvane::LoadBitmap32FromPNG(arg(0), picture))
            throw TUsageError{"cannot read the picture " + arg(0)};
        const int px = ToInt(arg(1)), py = ToInt(arg(2));
        const int w = ToInt(arg(3)), h = ToInt(arg(4));
        const int maxDiff = n == 6 ? ToInt(arg(5)) : 0;
        RequireInside(img, ox + px, oy + py, w, h);
        if (w <= 0 || h <= 0 || !picture.InBounds(px, py) ||
            !picture.InBounds(px + w - 1, py + h - 1))
            throw TUsageError{"the rectangle is not inside the " + std::to_string(picture.Width()) +
                              "x" + std::to_string(picture.Height()) + " picture " + arg(0)};
        int differing = 0, firstX = 0, firstY = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const std::uint32_t want = picture.Pixel(px + i, py + j) & 0xFFFFFFu;
                if (img.At(ox + px + i, oy + py + j) == want) continue;
                if (differing++ == 0) {
                    firstX = px + i;
                    firstY = py + j;
                }
            }
        if (differing <= maxDiff) return 0;
        std::fprintf(stderr,
                     "%d pixels differ from %s (at most %d may); the first at %d,%d is #%s on the "
                     "screen, #%s in the picture\n",
                     differing, arg(0).c_str(), maxDiff, firstX, firstY,
                     Hex(img.At(ox + firstX, oy + firstY)).c_str(),
                     Hex(picture.Pixel(firstX, firstY)).c_str());
        return 1;
    }
    if (check == "find" && n == 3) {
        const std::uint32_t want = ToColor(arg(0));
        const int w = ToInt(arg(1)), h = ToInt(arg(2));
        if (w <= 0 || h <= 0) throw TUsageError{"find needs a positive block size"};
        for (int y = 0; y + h <= img.height; ++y)
            for (int x = 0; x + w <= img.width; ++x) {
                bool all = true;
                for (int j = y; all && j < y + h; ++j)
                    for (int i = x; all && i < x + w; ++i) all = img.At(i, j) == want;
                if (all) {
                    std::printf("%d %d\n", x, y);
                    return 0;
                }
            }
        std::fprintf(stderr, "no %dx%d block of #%s on the screen\n", w, h, Hex(want).c_str());
        return 1;
    }
    throw TUsageError{"unknown check or wrong number of arguments: " + check};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const TUsageError& e) {
        std::fprintf(stderr, "xwd_probe: %s\n", e.message.c_str());
    } catch (const morvane::e2e::EXwdError& e) {
        std::fprintf(stderr, "xwd_probe: %s\n", e.what());
    }
    return 2;
}

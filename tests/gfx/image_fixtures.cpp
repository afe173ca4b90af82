/*
 * Builds image files in memory for the tests and moves pixels and bytes between vectors, bitmaps
 * and disk. A bitmap becomes a PNG by being flattened into samples, which are packed row by row
 * and given to libpng; libpng hands its output piece by piece to a callback that appends it to the
 * result. Damaged or impossible PNGs are assembled from single chunks instead, where the sizes and
 * types go in unchecked but the length and CRC are computed correctly. JPEGs go through libjpeg's
 * memory destination. Sample and pixel counts are checked first, because the copying code relies
 * on them to stay in range.
 */
#include "image_fixtures.h"

#include <jpeglib.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace morvane::testing {
namespace {

// Most significant byte first, the order PNG uses for its integers: 0x01020304 is appended as 01
// 02 03 04.
void AppendBE32(TBytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// libpng calls this for each piece of output. The io pointer is the address of the vector passed
// to png_set_write_fn, so that vector has to stay in place until writing has ended.
void CollectPng(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<TBytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}


// One row in the file's layout: samples packed most significant bits first, 16-bit samples
// big-endian.
TBytes PackRow(const std::uint16_t* samples, int count, int depth) {
    TBytes row;
    if (depth == 16) {
        for (int i = 0; i < count; ++i) {
            row.push_back(std::uint8_t(samples[i] >> 8));
            row.push_back(std::uint8_t(samples[i]));
        }
        return row;
    }
    // Rounds up to whole bytes: 5 samples of 2 bits are 10 bits, and (10 + 7) / 8 gives 2 bytes.
    // The bytes must start at zero because the samples are ORed in.
    row.assign(std::size_t((count * depth + 7) / 8), 0);
    for (int i = 0; i < count; ++i) {
        const int bit = i * depth;
        // The shift places the first sample in the high bits: at depth 4, sample 0 moves left by 4
        // and sample 1 by 0. Depths 1, 2, 4 and 8 divide a byte evenly, so no sample straddles
        // two. A sample of 2^depth or more would spill into its neighbour.
        row[std::size_t(bit / 8)] |= std::uint8_t(samples[i] << (8 - depth - bit % 8));
    }
    return row;
}

}  // namespace

// A palette image stores one index per pixel, hence one channel like grey. RGBA has no case of its
// own and takes the default.
int Channels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

TBytes WritePngSamples(const TPngLayout& layout, const std::vector<std::uint16_t>& samples) {
    const int perRow = layout.Width * Channels(layout.ColorType);
    // PackRow reads perRow samples from the start of each row with no check of its own, so this
    // test is what keeps it inside the vector.
    if (samples.size() != std::size_t(perRow) * std::size_t(layout.Height))
        throw std::invalid_argument("WritePngSamples: wrong number of samples");
    // libpng's default error handling aborts, which suits a fixture that only writes valid data.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    TBytes out;
    png_set_write_fn(png, &out, CollectPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(layout.Width), png_uint_32(layout.Height), layout.BitDepth,
                 layout.ColorType, layout.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette, its alpha table and the transparent colour are optional: a chunk is written
    // just for those that are filled in. They have to be set before png_write_info, which puts
    // them ahead of the image data.
    if (!layout.Palette.empty())
        png_set_PLTE(png, info, layout.Palette.data(), int(layout.Palette.size()));
    if (!layout.PaletteAlpha.empty())
        png_set_tRNS(png, info, layout.PaletteAlpha.data(), int(layout.PaletteAlpha.size()),
                     nullptr);
    if (layout.TransparentColor) {
        png_color_16 colour = *layout.TransparentColor;
        // A grey or RGB image marks one colour as transparent instead of listing alpha values, so
        // the table is null with length 0. libpng copies the colour, so the local may go out of
        // scope.
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    // rows owns the packed bytes and pointers merely refers to them, so rows must stay unchanged
    // until png_write_image returns. The whole image has to be in memory because interlacing
    // passes over the rows several times.
    std::vector<TBytes> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < layout.Height; ++y)
        rows.push_back(PackRow(samples.data() + std::size_t(y) * std::size_t(perRow), perRow,
                               layout.BitDepth));
    for (TBytes& row : rows) pointers.push_back(row.data());
    png_write_info(png, info);
    png_write_image(png, pointers.data());  // interlaces by itself when asked to
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

TBytes WritePngPixels(const TBitmap32& pixels) {
    // The layout's defaults, RGBA at 8 bits, match the four samples per pixel pushed below.
    TPngLayout layout;
    layout.Width = pixels.Width();
    layout.Height = pixels.Height();
    std::vector<std::uint16_t> samples;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            const TColor32 c = pixels.Pixel(x, y);
            // Reorders the channels from 0xAARRGGBB to the file's R, G, B, A: 0x80FF0000 becomes
            // FF 00 00 80.
            samples.insert(samples.end(),
                           {std::uint16_t(RedComponent(c)), std::uint16_t(GreenComponent(c)),
                            std::uint16_t(BlueComponent(c)), std::uint16_t(AlphaComponent(c))});
        }
    return WritePngSamples(layout, samples);
}

TBytes PngSignature() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}

// The type has to be four characters, which is not checked. A chunk with no data, such as IEND,
// comes to 12 bytes: length, type and CRC.
TBytes PngChunk(const std::string& type, const TBytes& data) {
    TBytes chunk;
    AppendBE32(chunk, std::uint32_t(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length field, hence the offset of 4.
    const uLong crc = crc32(0, chunk.data() + 4, uInt(chunk.size() - 4));
    AppendBE32(chunk, std::uint32_t(crc));
    return chunk;
}

TBytes PngHeaderChunk(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType) {
    TBytes data;
    AppendBE32(data, width);
    AppendBE32(data, height);
    // Completes the 13 data bytes of IHDR: two sizes of 4 bytes, depth, colour type, and zeros for
    // the compression, filter and interlace methods.
    data.insert(data.end(), {std::uint8_t(bitDepth), std::uint8_t(colorType), 0, 0, 0});
    return PngChunk("IHDR", data);
}

TBytes InsertAfterHeader(const TBytes& png, const TBytes& chunks) {
    // 8 bytes of signature plus 25 of IHDR (4 length, 4 type, 13 data, 4 CRC). The input must have
    // at least these 33 bytes.
    TBytes out(png.begin(), png.begin() + 33);  // signature and IHDR
    out.insert(out.end(), chunks.begin(), chunks.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

TBytes WriteJpeg(const TJpegLayout& layout, const std::vector<std::uint8_t>& samples) {
    const int components = layout.In == jiGrey ? 1 : layout.In == jiCMYK ? 4 : 3;
    if (samples.size() != std::size_t(layout.Width * layout.Height * components))
        throw std::invalid_argument("WriteJpeg: wrong number of samples");
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // errors through it.
    cinfo.err = jpeg_std_error(&error);  // exits on error: the fixture writes valid data only
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself. The final address and size are valid
    // after jpeg_finish_compress, and the caller must free the buffer.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(layout.Width);
    cinfo.image_height = JDIMENSION(layout.Height);
    cinfo.input_components = components;
    cinfo.in_color_space = layout.In == jiGrey   ? JCS_GRAYSCALE
                           : layout.In == jiCMYK ? JCS_CMYK
                                                 : JCS_RGB;
    // Derives the file's colour space from in_color_space, so that must be set first. It also
    // resets the quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, layout.Quality, TRUE);
    // Declared outside the branch because cinfo keeps just a pointer to the script, which must
    // live until compression has finished.
    std::vector<jpeg_scan_info> script;
    if (layout.ManyScans) {
        // The fields are the component count, four component indexes, first and last coefficient,
        // and the high and low bit positions. This scan sends the DC coefficient without its
        // lowest bit, and the next one adds that bit. The script names component 0 alone, so it
        // needs grey input.
        script.push_back({1, {0, 0, 0, 0}, 0, 0, 0, 1});
        script.push_back({1, {0, 0, 0, 0}, 0, 0, 1, 0});
        for (int k = 1; k < 64; ++k) {
            // Start and end are both k, so each of the 63 AC coefficients gets two scans to
            // itself.
            script.push_back({1, {0, 0, 0, 0}, k, k, 0, 1});
            script.push_back({1, {0, 0, 0, 0}, k, k, 1, 0});
        }
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    } else if (layout.Progressive) {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is not const, though the compressor just reads the samples.
        // next_scanline is advanced by jpeg_write_scanlines, which moves this loop on.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data()) +
                       std::size_t(cinfo.next_scanline) * std::size_t(layout.Width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    TBytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    // jpeg_destroy_compress does not release the output buffer, which came from malloc; the bytes
    // were copied out above.
    free(buffer);
    return out;
}

std::unique_ptr<TBitmap32> MakeBitmap(int width, int height, const std::vector<TColor32>& pixels) {
    // std::copy writes as many pixels as the vector holds, so a wrong count would run past the
    // bitmap or leave part of it unset.
    if (pixels.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("MakeBitmap: wrong number of pixels");
    auto bitmap = std::make_unique<TBitmap32>(width, height);
    std::copy(pixels.begin(), pixels.end(), bitmap->Bits());
    return bitmap;
}

std::vector<TColor32> PixelsOf(const TBitmap32& bitmap) {
    return {bitmap.Bits(), bitmap.Bits() + std::size_t(bitmap.Width()) * bitmap.Height()};
}

TBytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const TBytes& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

TScratchDir::TScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-images-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and FPath
    // can take the name only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
}

TScratchDir::~TScratchDir() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // let an exception escape.
    std::filesystem::remove_all(FPath, ignored);
}

}  // namespace morvane::testing

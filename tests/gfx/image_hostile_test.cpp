// Damaged and hostile files: every one is rejected with a reason, without crashing, and the
// target of a failed load keeps what it held.

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "core/Streams.h"
#include "gfx/Graphic.h"
#include "gfx/Images.h"
#include "gfx/JpegCodec.h"
#include "gfx/PngCodec.h"
#include "image_fixtures.h"

namespace morvane::testing {
namespace {

// A valid opaque PNG of 64 x 16 pixels, the base for the damaged copies. Even uncompressed its
// pixels take 4096 bytes, so its image data stays well below 64 KB.
TBytes SmallPng() {
    std::vector<TColor32> pixels;
    // The multiplication wraps around and scatters the colours, so the image data does not shrink
    // to a few bytes and can still be cut in the middle. The OR forces alpha to opaque.
    for (int i = 0; i < 64 * 16; ++i) pixels.push_back(0xFF000000u | TColor32(i * 2654435761u));
    return WritePngPixels(*MakeBitmap(64, 16, pixels));
}

TBytes SmallJpeg(bool progressive = false) {
    TJpegLayout layout;
    layout.Width = 32;
    layout.Height = 16;
    layout.Progressive = progressive;
    std::vector<std::uint8_t> samples;
    // The product is cut to its low byte, giving a varied pattern: sample 9 is 279 - 256 = 23.
    for (int i = 0; i < 32 * 16 * 3; ++i) samples.push_back(std::uint8_t(i * 31));
    return WriteJpeg(layout, samples);
}

TBytes Join(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (const TBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A valid grey JPEG of 128 scans, each refining one coefficient by one bit.
TBytes ScanBomb() {
    TJpegLayout layout;
    layout.Width = 16;
    layout.Height = 16;
    // The script behind ManyScans describes a single component, so the image must be grey.
    layout.In = jiGrey;
    layout.ManyScans = true;
    return WriteJpeg(layout, std::vector<std::uint8_t>(256, 99));
}

// size must not exceed the length of the data, as the range is built without a check.
TBytes Truncated(const TBytes& data, std::size_t size) {
    return {data.begin(), data.begin() + size};
}

TBytes WithByteFlipped(TBytes data, std::size_t offset) {
    // data is a copy, so the caller's file stays whole. One changed bit is enough to break a CRC.
    data[offset] ^= 0x01;
    return data;
}

// Offset of the first chunk of a type (its length field).
std::size_t ChunkOffset(const TBytes& png, const std::string& type) {
    // Starts after the 8-byte signature. The condition keeps the reads of the length and type
    // inside the file.
    for (std::size_t pos = 8; pos + 8 <= png.size();) {
        const std::uint32_t length = std::uint32_t(png[pos]) << 24 |
                                     std::uint32_t(png[pos + 1]) << 16 |
                                     std::uint32_t(png[pos + 2]) << 8 | png[pos + 3];
        if (std::equal(type.begin(), type.end(), png.begin() + std::ptrdiff_t(pos + 4))) return pos;
        // Length, type and CRC take 12 bytes besides the data, so an IHDR with 13 data bytes moves
        // the position from 8 to 33.
        pos += 12 + length;
    }
    throw std::logic_error("no such chunk");
}

TBytes TextChunks(int count, std::size_t size) {
    TBytes chunks;
    for (int i = 0; i < count; ++i) {
        // tEXt data is a keyword, a zero byte and the text. size counts all of it, so 8 gives the
        // keyword, the zero and six x characters, and values below 2 would cut the start off.
        TBytes text = {'k', 0};
        text.resize(size, 'x');
        const TBytes chunk = PngChunk("tEXt", text);
        chunks.insert(chunks.end(), chunk.begin(), chunk.end());
    }
    return chunks;
}

TBytes Garbage(std::size_t size, unsigned seed) {
    // The standard fixes the output of mt19937 for a given seed, so each run gets the same bytes.
    std::mt19937 random(seed);
    TBytes data(size);
    for (auto& b : data) b = std::uint8_t(random());
    return data;
}

// SOF0 in a baseline JPEG: FF C0, length, precision, then height and width.
TBytes WithJpegSize(TBytes jpeg, std::uint16_t width, std::uint16_t height) {
    // Starts after the two bytes of the start marker. The bound keeps the size fields, up to i +
    // 8, inside the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // Skips the marker (2 bytes), length (2) and precision (1); both sizes are big-endian,
            // so 65000 is written as FD E8. Nothing but the declared size changes: the scan data
            // still belongs to the small image.
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    throw std::logic_error("no SOF marker");
}

// Raw deflate data of bytes, ended by a full flush so that what follows needs none of it.
TBytes RawDeflate(const TBytes& bytes) {
    z_stream z{};
    // Negative window bits ask for raw deflate without the zlib header and checksum, which
    // PngWithTrailingZeros adds once for the whole stream.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the size of a finished stream; the extra 16 bytes leave room for the
    // flush marker.
    TBytes out(deflateBound(&z, uLong(bytes.size())) + 16);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    // A full flush ends on a byte boundary, forgets earlier data and does not mark the last block.
    // That lets the same output be appended many times over.
    EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
    out.erase(out.begin() + std::ptrdiff_t(z.total_out), out.end());
    // The status is not checked, because zlib reports an error when a stream is ended without
    // Z_FINISH, as happens here.
    deflateEnd(&z);
    return out;
}

// A valid 1 x 1 RGBA PNG (one red pixel) whose zlib stream goes on with megabytes zero megabytes
// after the image's five bytes, in IDAT chunks of 64 KB: what a decoder inflating the trailing data
// spends seconds on.
TBytes PngWithTrailingZeros(std::uint32_t megabytes) {
    const TBytes row = {0, 0xFF, 0, 0, 0xFF};  // filter byte, then R G B A
    const TBytes zeros(1 << 20, 0);
    // One megabyte of zeros is compressed once to about 1 KB, and that block is then repeated, so
    // thousands of megabytes never have to be compressed or held.
    const TBytes block = RawDeflate(zeros);
    // The two-byte zlib header, needed because RawDeflate leaves it out.
    TBytes stream = {0x78, 0x01};
    const TBytes head = RawDeflate(row);
    stream.insert(stream.end(), head.begin(), head.end());
    uLong check = adler32(adler32(0, nullptr, 0), row.data(), uInt(row.size()));
    const uLong zerosCheck = adler32(adler32(0, nullptr, 0), zeros.data(), uInt(zeros.size()));
    for (std::uint32_t i = 0; i < megabytes; ++i) {
        stream.insert(stream.end(), block.begin(), block.end());
        // Gives the checksum of the joined data from the two checksums and the length of the
        // second part, without going over the zeros again. The order matters: the row comes first.
        check = adler32_combine(check, zerosCheck, z_off_t(zeros.size()));
    }
    stream.insert(stream.end(), {0x03, 0x00});  // an empty final block
    // The stream ends with the Adler-32 of the uncompressed data, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(std::uint8_t(check >> shift));
    TBytes png = Join({PngSignature(), PngHeaderChunk(1, 1)});
    // Chunk boundaries need not match those of the deflate blocks, because a decoder reads
    // successive IDAT chunks as one stream.
    for (std::size_t pos = 0; pos < stream.size(); pos += 1 << 16) {
        const std::size_t end = std::min(stream.size(), pos + (1 << 16));
        const TBytes chunk = PngChunk("IDAT", TBytes(stream.begin() + std::ptrdiff_t(pos),
                                                     stream.begin() + std::ptrdiff_t(end)));
        png.insert(png.end(), chunk.begin(), chunk.end());
    }
    const TBytes iend = PngChunk("IEND", {});
    png.insert(png.end(), iend.begin(), iend.end());
    return png;
}

struct THostileCase {
    std::string Name;
    TBytes Data;
    std::string Reason;  // a part of the expected message
};

// Each case must fail through the throwing decoder with its reason, and through the skin
// loader without touching the target bitmap.
void ExpectRejected(const THostileCase& c, bool png) {
    // Adds the case's name to each failure reported below, since all cases share these lines.
    SCOPED_TRACE(c.Name);
    try {
        png ? DecodePNG(c.Data) : DecodeJPEG(c.Data);
        // Reached when the decoder returned normally, which is itself a failure. An exception of
        // another type is not caught here and fails the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find(png ? "Invalid PNG image: " : "Invalid JPEG image: "),
                  std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find(c.Reason), std::string::npos) << e.Message();
    }
    // The checks below concern the loader that reports failure by returning false, and it is for
    // PNG data alone.
    if (!png) return;
    // Size, colour and draw mode are all set beforehand, so a loader that cleared or resized the
    // target before finding the damage would be noticed.
    TBitmap32 target(3, 2);
    target.Clear(0xFF336699);
    target.SetDrawMode(dmOpaque);
    EXPECT_FALSE(LoadBitmap32FromPNGData(c.Data, target));
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.Height(), 2);
    EXPECT_EQ(PixelsOf(target), std::vector<TColor32>(6, 0xFF336699));
    EXPECT_EQ(target.DrawMode(), dmOpaque);
}

TEST(HostileImages, DamagedAndHostilePngsAreRejected) {
    const TBytes png = SmallPng();
    // If the base itself failed to decode, the cases below could be rejected for the wrong reason.
    ASSERT_NO_THROW(DecodePNG(png));  // the base of the damaged copies is sound
    const std::size_t idat = ChunkOffset(png, "IDAT");
    const std::size_t iend = ChunkOffset(png, "IEND");
    // The two high bytes of the length must be zero, as the next statement builds the length from
    // the low two alone.
    ASSERT_EQ(png[idat] | png[idat + 1], 0) << "the fixture's IDAT is shorter than 64 KB";
    const std::size_t idatLength = (std::size_t(png[idat + 2]) << 8) | png[idat + 3];
    const TBytes iendChunk = PngChunk("IEND", {});
    // Offsets into the base file: IHDR data runs from 16 to 28, so 20 cuts it, 29 is the first
    // byte of its CRC and 33 the first byte after the chunk. The byte at idat + 8 + idatLength
    // starts the CRC of IDAT. A size of 16384 x 16384 passes the limit on each side, yet its
    // 268435456 pixels exceed 67108864, so the pixel count has to reject it.
    const THostileCase cases[] = {
        {"empty", {}, "no data"},
        {"garbage", Garbage(4096, 1), "no PNG signature"},
        {"a JPEG", SmallJpeg(), "no PNG signature"},
        {"signature only", PngSignature(), "ends inside the header"},
        {"cut inside IHDR", Truncated(png, 20), "ends inside the header"},
        {"cut after IHDR", Truncated(png, 33), "ends early"},
        {"cut inside IDAT", Truncated(png, idat + 8 + 40), "ends early"},
        {"cut before IEND", Truncated(png, iend), "ends early"},
        {"cut inside IEND", Truncated(png, png.size() - 2), "ends early"},
        {"bad CRC in IHDR", WithByteFlipped(png, 29), "CRC"},
        {"bad CRC in IDAT", WithByteFlipped(png, idat + 8 + idatLength), "CRC"},
        {"bad CRC in an ancillary chunk",
         InsertAfterHeader(png, WithByteFlipped(PngChunk("tEXt", {'a', 0, 'b'}), 9)), "CRC"},
        {"width 1, height 2^31", Join({PngSignature(), PngHeaderChunk(1, 0x80000000u), iendChunk}),
         "invalid image size"},
        {"width 0", Join({PngSignature(), PngHeaderChunk(0, 5), iendChunk}), "invalid image size"},
        {"65535 x 65535", Join({PngSignature(), PngHeaderChunk(65535, 65535), iendChunk}),
         "at most 16384 pixels a side"},
        {"16384 x 16384, over the pixel count",
         Join({PngSignature(), PngHeaderChunk(16384, 16384), iendChunk}),
         "at most 67108864 pixels"},
        {"first chunk not IHDR", Join({PngSignature(), iendChunk, PngHeaderChunk(1, 1)}),
         "not IHDR"},
        {"no image data", Join({PngSignature(), PngHeaderChunk(4, 4), iendChunk}), "IEND"},
        {"IDAT that is not zlib data",
         Join({PngSignature(), PngHeaderChunk(4, 4), PngChunk("IDAT", Garbage(64, 2)), iendChunk}),
         "IDAT"},
        {"129 ancillary chunks", InsertAfterHeader(png, TextChunks(129, 8)),
         "more than 128 ancillary chunks"},
        {"an ancillary chunk over 1 MB", InsertAfterHeader(png, TextChunks(1, (1 << 20) + 1)),
         "larger than the limit"},
        {"a private chunk over 1 MB",
         InsertAfterHeader(png, PngChunk("prVt", TBytes((1 << 20) + 1, 7))), "prVt"},
        {"a palette image without PLTE",
         Join({PngSignature(), PngHeaderChunk(2, 2, 8, PNG_COLOR_TYPE_PALETTE),
               TBytes(png.begin() + std::ptrdiff_t(idat), png.end())}),
         "Missing PLTE"},
    };
    for (const THostileCase& c : cases) ExpectRejected(c, true);
}

TEST(HostileImages, PngDecodingStopsAtTheEndOfTheImage) {
    // 8 GB of zeros after the pixel, in about 8 MB of file.
    const TBytes bomb = PngWithTrailingZeros(8192);
    // The C interface is used directly because the test needs mv_png_bytes_read. The limits are
    // set by hand and 1u << 26 is 67108864 pixels.
    mv_limits limits{};
    limits.max_side = 16384;
    limits.max_pixels = 1u << 26;
    limits.max_chunk_bytes = 1u << 20;
    limits.max_chunks = 128;
    mv_png_decoder* decoder = nullptr;
    ASSERT_EQ(mv_png_open(bomb.data(), bomb.size(), &limits, &decoder), MV_OK)
        << mv_png_message(decoder);
    std::uint32_t pixel = 0;
    EXPECT_EQ(mv_png_decode(decoder, &pixel, 1), MV_OK) << mv_png_message(decoder);
    EXPECT_EQ(pixel, 0xFFFF0000u);
    // At most 128 KB, two of the 64 KB chunks, may be consumed out of about 8 MB. A decoder that
    // went on through the zeros would read far more.
    EXPECT_LT(mv_png_bytes_read(decoder), std::size_t(1) << 17) << "of " << bomb.size();
    // Closed after the last message has been read from it.
    mv_png_close(decoder);

    // What follows the image is still checked to its end.
    const TBytes small = PngWithTrailingZeros(4);
    EXPECT_NO_THROW(DecodePNG(small));
    const std::size_t iend = ChunkOffset(small, "IEND");
    // The byte before IEND is the last one of the IDAT chunk's CRC, and the file's last byte
    // belongs to the CRC of IEND. Both lie after the finished pixel, so a decoder that stopped at
    // the image would miss them.
    const THostileCase cases[] = {
        {"cut before IEND", Truncated(small, iend), "ends early"},
        {"bad CRC in the last IDAT", WithByteFlipped(small, iend - 1), "CRC"},
        {"bad CRC in IEND", WithByteFlipped(small, small.size() - 1), "CRC"},
    };
    for (const THostileCase& c : cases) ExpectRejected(c, true);
}

TEST(HostileImages, AncillaryChunkLimitsAcceptUpToTheLimit) {
    const TBytes png = SmallPng();
    // Both limits are inclusive: 128 chunks and exactly 1 MB of data pass, while the rejection
    // test uses 129 chunks and one byte more.
    EXPECT_NO_THROW(DecodePNG(InsertAfterHeader(png, TextChunks(128, 8))));
    EXPECT_NO_THROW(DecodePNG(InsertAfterHeader(png, TextChunks(1, 1 << 20))));
}

TEST(HostileImages, DamagedAndHostileJpegsAreRejected) {
    const TBytes jpeg = SmallJpeg();
    // A progressive file spreads the picture over several scans, so a cut near its end leaves
    // earlier scans complete and still has to be refused.
    const TBytes progressive = SmallJpeg(true);
    ASSERT_NO_THROW(DecodeJPEG(jpeg));
    ASSERT_NO_THROW(DecodeJPEG(progressive));
    // FF D8 FF is enough to pass the signature check, so the cases starting with it reach the
    // marker parser. Taking off 2 bytes removes exactly the end marker.
    const THostileCase cases[] = {
        {"empty", {}, "no data"},
        {"garbage", Garbage(4096, 3), "no JPEG signature"},
        {"a PNG", SmallPng(), "no JPEG signature"},
        {"markers only", {0xFF, 0xD8, 0xFF}, "Premature end"},
        {"cut inside the header", Truncated(jpeg, 40), "Premature end"},
        {"cut inside the scan", Truncated(jpeg, jpeg.size() / 2 + 100), "Premature end"},
        {"cut before EOI", Truncated(jpeg, jpeg.size() - 2), "Premature end"},
        {"progressive, cut inside a later scan", Truncated(progressive, progressive.size() - 60),
         "Premature end"},
        {"65000 x 65000", WithJpegSize(jpeg, 65000, 65000), "at most 16384 pixels a side"},
        {"scan bomb of 128 scans", ScanBomb(), "more than 100 scans"},
        {"garbage after the start marker", Join({{0xFF, 0xD8, 0xFF}, Garbage(500, 4)}), "marker"},
    };
    for (const THostileCase& c : cases) ExpectRejected(c, false);
}

TEST(HostileImages, JpegMemoryAndScanLimitsHoldAtTheirBounds) {
    TJpegLayout layout;
    layout.Width = 256;
    layout.Height = 256;
    layout.In = jiGrey;
    layout.Progressive = true;
    const TBytes jpeg = WriteJpeg(layout, std::vector<std::uint8_t>(256 * 256, 40));
    // Passes under the default limits, so the failure inside the block comes from the lowered
    // memory limit.
    ASSERT_NO_THROW(DecodeJPEG(jpeg));
    TImageLimits limits;
    // The buffer holds one 16-bit coefficient per sample: 256 * 256 * 2 = 131072 bytes.
    limits.MaxDecoderMemory = 64 * 1024;  // less than the coefficient buffer of 128 KB
    {
        // DecodeJPEG is called without limits below, so it takes the process-wide ones, which the
        // guard restores at the end of the block.
        TLimitsOverride guard(limits);
        EXPECT_THROW(
            {
                try {
                    // The inner handler checks the message and then rethrows, so that EXPECT_THROW
                    // still sees the exception.
                    DecodeJPEG(jpeg);
                } catch (const EInvalidGraphic& e) {
                    EXPECT_NE(e.Message().find("decoder memory"), std::string::npos) << e.Message();
                    throw;
                }
            },
            EInvalidGraphic);
    }
    // Simple progression of a grey image has 6 scans; the scan bomb is a valid file with 128.
    limits = {};
    // The bound is inclusive: 6 scans pass with a limit of 6 and fail with 5.
    limits.MaxScans = 6;
    EXPECT_NO_THROW(DecodeJPEG(jpeg, limits));
    limits.MaxScans = 5;
    EXPECT_THROW(DecodeJPEG(jpeg, limits), EInvalidGraphic);
    limits.MaxScans = 128;
    // Decoding succeeds once the limit allows 128 scans, so the rejection in the test above is due
    // to the count and not to damage.
    EXPECT_NO_THROW(DecodeJPEG(ScanBomb(), limits));
}

TEST(HostileImages, LimitsAreSettingsValidatedAndHonoured) {
    TImageLimits bad;
    bad.MaxSide = 0;
    EXPECT_THROW(SetDefaultImageLimits(bad), EInvalidArgument);
    // The refused settings must leave the previous ones in force.
    EXPECT_EQ(DefaultImageLimits().MaxSide, 16384);

    const TBytes png = SmallPng();  // 64 x 16
    TImageLimits narrow;
    // One less than the image's width of 64.
    narrow.MaxSide = 63;
    TBitmap32 target;
    {
        // This loader is called without limits, so they are lowered for the whole process while
        // the block runs.
        TLimitsOverride guard(narrow);
        EXPECT_FALSE(LoadBitmap32FromPNGData(png, target));
    }
    // The same file loads again, which also shows that the guard put the old limits back.
    EXPECT_TRUE(LoadBitmap32FromPNGData(png, target));
    TImageLimits few;
    // 64 * 16 is 1024 pixels: a limit of 1023 refuses the image and 1024 accepts it.
    few.MaxPixels = 64 * 16 - 1;
    EXPECT_THROW(DecodePNG(png, few), EInvalidGraphic);
    few.MaxPixels = 64 * 16;
    EXPECT_NO_THROW(DecodePNG(png, few));
}

TEST(HostileImages, MissingAndUnreadableFilesFailCleanly) {
    TScratchDir dir;
    TBitmap32 target(1, 1);
    target.Clear(0xFF010203);
    EXPECT_FALSE(LoadBitmap32FromPNG(dir.File("missing.png"), target));
    // An empty name yields the path of the scratch folder itself, which exists but cannot be read
    // as a file.
    EXPECT_FALSE(LoadBitmap32FromPNG(dir.File(""), target));  // a folder
    WriteFile(dir.File("empty.png"), {});
    EXPECT_FALSE(LoadBitmap32FromPNG(dir.File("empty.png"), target));
    // Checked once after three failed loads, so none of them may have touched the pixel.
    EXPECT_EQ(PixelsOf(target), std::vector<TColor32>{0xFF010203});

    TPNGImage png;
    // The picture class throws where the loader above returns false.
    EXPECT_THROW(png.LoadFromFile(dir.File("missing.png")), EFOpenError);
    // 50 bytes keep the signature and IHDR, 33 bytes in all, so the file is recognised as a PNG
    // and fails later.
    WriteFile(dir.File("broken.png"), Truncated(SmallPng(), 50));
    try {
        png.LoadFromFile(dir.File("broken.png"));
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
        // Loading from a file must name the file in the message and still give the decoder's
        // reason.
        EXPECT_NE(e.Message().find("broken.png"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("ends early"), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(png.Empty());
}

TEST(HostileImages, AForgedJpegHeaderIsRefusedBeforeThePixelsAreAllocated) {
    // 8192 x 8192 progressive in a few hundred bytes: its coefficients alone need 128 MB.
    const TBytes forged = WithJpegSize(SmallJpeg(true), 8192, 8192);
    mv_limits limits{};
    limits.max_side = 16384;
    // 8192 x 8192 is 2^26 pixels, far below this limit, and the sides are within theirs. That
    // leaves the memory limit of 64 MB to refuse the file.
    limits.max_pixels = std::uint64_t(1) << 30;
    limits.max_scans = 100;
    limits.max_memory = 64u << 20;
    mv_jpeg_decoder* decoder = nullptr;
    // The refusal has to come from opening the file, before any call that would decode pixels.
    EXPECT_EQ(mv_jpeg_open(forged.data(), forged.size(), &limits, &decoder), MV_ERR_LIMIT);
    // A decoder is handed out even when opening fails: it carries the message and must still be
    // closed.
    ASSERT_NE(decoder, nullptr);
    EXPECT_NE(std::string(mv_jpeg_message(decoder)).find("decoder memory"), std::string::npos)
        << mv_jpeg_message(decoder);
    mv_jpeg_close(decoder);
}

}  // namespace
}  // namespace morvane::testing

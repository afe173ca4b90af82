/* PNG through libpng: decoding from memory to ARGB, and encoding RGBA, RGB and palette images.
 *
 * Decoding is two-step so the caller can allocate the pixels once the header passed the limits:
 *   mv_png_open -> mv_png_width/height -> mv_png_decode -> mv_png_close.
 * mv_png_close must be called for every decoder mv_png_open returned, whatever the status. */
#ifndef MORVANE_GFX_PNGCODEC_H
#define MORVANE_GFX_PNGCODEC_H

#include "core/Export.h"
#include "gfx/ImageCodec.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mv_png_decoder mv_png_decoder;

/* Reads the signature and header of the PNG in data[0, size) and checks them against limits.
 * *decoder receives a decoder also on failure (for its message); it is NULL only when no memory
 * was left for it. The data must stay valid until mv_png_close. */
MORVANE_API mv_status mv_png_open(const uint8_t* data, size_t size, const mv_limits* limits,
                                  mv_png_decoder** decoder);
MORVANE_API uint32_t mv_png_width(const mv_png_decoder* decoder);
MORVANE_API uint32_t mv_png_height(const mv_png_decoder* decoder);
/* Non-zero when the image carries alpha (an alpha channel or a tRNS chunk). */
MORVANE_API int mv_png_has_alpha(const mv_png_decoder* decoder);
/* Decodes every pixel (any colour type, bit depth and interlacing) into pixels, whose rows are
 * stride words apart and at least width words long. Call once, after a successful open. */
MORVANE_API mv_status mv_png_decode(mv_png_decoder* decoder, uint32_t* pixels, size_t stride);
/* The bytes of the data handed to libpng so far: the image data stops at the end of the image,
 * what follows it is only walked for its chunk structure and CRCs. */
MORVANE_API size_t mv_png_bytes_read(const mv_png_decoder* decoder);
/* The reason of the last failure ("" after success); valid until mv_png_close. */
MORVANE_API const char* mv_png_message(const mv_png_decoder* decoder);
MORVANE_API void mv_png_close(mv_png_decoder* decoder);

typedef enum mv_png_format {
    MV_PNG_RGBA,   /* 8-bit RGB with alpha, from pixels */
    MV_PNG_RGB,    /* 8-bit RGB, alpha dropped, from pixels */
    MV_PNG_PALETTE /* palette indexes of bit_depth 1, 2, 4 or 8, from indexes */
} mv_png_format;

typedef struct mv_png_image {
    uint32_t width;
    uint32_t height;
    mv_png_format format;
    const uint32_t* pixels;  /* RGBA, RGB: width * height ARGB words, rows packed */
    const uint8_t* indexes;  /* PALETTE: width * height indexes, one byte each, rows packed */
    const uint32_t* palette; /* PALETTE: ARGB entries; non-opaque ones are written to tRNS */
    int palette_size;        /* PALETTE: 1 .. 2^bit_depth */
    int bit_depth;           /* PALETTE: 1, 2, 4 or 8 */
    int compression_level;   /* zlib level 0 .. 9 */
} mv_png_image;

/* Encodes image into out (which must be empty, all zero). message (MV_MESSAGE_SIZE bytes) gets
 * the reason on failure; out is then left empty. */
MORVANE_API mv_status mv_png_encode(const mv_png_image* image, mv_buffer* out, char* message);

#ifdef __cplusplus
}
#endif

#endif

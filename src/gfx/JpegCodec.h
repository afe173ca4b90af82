/* JPEG through libjpeg-turbo: decoding from memory to opaque ARGB.
 *
 * Two steps, as for PNG: mv_jpeg_open (header and limits) -> mv_jpeg_width/height ->
 * mv_jpeg_decode -> mv_jpeg_close, which must be called for every decoder returned. Grey,
 * YCbCr and RGB images decode directly; CMYK and YCCK ones are converted to RGB. */
#ifndef MORVANE_GFX_JPEGCODEC_H
#define MORVANE_GFX_JPEGCODEC_H

#include "core/Export.h"
#include "gfx/ImageCodec.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mv_jpeg_decoder mv_jpeg_decoder;

/* Reads the header of the JPEG in data[0, size) and checks it against limits. *decoder receives
 * a decoder also on failure (for its message); NULL only when no memory was left for it. The
 * decoder memory limit is checked here too, before the caller allocates any pixels. The
 * data must stay valid until mv_jpeg_close. */
MORVANE_API mv_status mv_jpeg_open(const uint8_t* data, size_t size, const mv_limits* limits,
                                   mv_jpeg_decoder** decoder);
MORVANE_API uint32_t mv_jpeg_width(const mv_jpeg_decoder* decoder);
MORVANE_API uint32_t mv_jpeg_height(const mv_jpeg_decoder* decoder);
/* Decodes every pixel as 0xFFRRGGBB into pixels, whose rows are stride words apart and at least
 * width words long. Call once, after a successful open. */
MORVANE_API mv_status mv_jpeg_decode(mv_jpeg_decoder* decoder, uint32_t* pixels, size_t stride);
/* The reason of the last failure ("" after success); valid until mv_jpeg_close. */
MORVANE_API const char* mv_jpeg_message(const mv_jpeg_decoder* decoder);
MORVANE_API void mv_jpeg_close(mv_jpeg_decoder* decoder);

#ifdef __cplusplus
}
#endif

#endif

/* Shared types of the C image codecs (PngCodec.c, JpegCodec.c).
 *
 * The codecs are plain C so that the longjmp-based error handling of libpng and libjpeg never
 * unwinds through a C++ frame. Every entry point returns a status; the decoders keep a message
 * for the caller. Pixels are 32-bit 0xAARRGGBB words with straight alpha. */
#ifndef MORVANE_GFX_IMAGECODEC_H
#define MORVANE_GFX_IMAGECODEC_H

#include <stddef.h>
#include <stdint.h>

#include "core/Export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum mv_status {
    MV_OK = 0,
    MV_ERR_FORMAT,  /* the data is not an image of this kind (wrong signature, empty) */
    MV_ERR_CORRUPT, /* damaged, truncated or unsupported data */
    MV_ERR_LIMIT,   /* the image is larger than the limits allow */
    MV_ERR_MEMORY,  /* out of memory */
    MV_ERR_ARGUMENT /* a call out of order or with bad arguments */
} mv_status;

/* What a decoder accepts; checked before any pixel memory is allocated. */
typedef struct mv_limits {
    uint32_t max_side;        /* pixels a side */
    uint64_t max_pixels;      /* width * height */
    uint32_t max_chunk_bytes; /* PNG: data bytes of one ancillary chunk */
    uint32_t max_chunks;      /* PNG: ancillary chunks in all */
    uint32_t max_scans;       /* JPEG: scans of a multi-scan (progressive) image */
    uint64_t max_memory;      /* JPEG: decoder working memory in bytes */
} mv_limits;

enum { MV_MESSAGE_SIZE = 200 };

/* A growable output buffer (malloc'ed); release with mv_buffer_free. */
typedef struct mv_buffer {
    uint8_t* data;
    size_t size;
    size_t capacity;
} mv_buffer;

MORVANE_API void mv_buffer_free(mv_buffer* buffer);
/* Appends size bytes; 0 when out of memory (the buffer is then unchanged). */
MORVANE_API int mv_buffer_append(mv_buffer* buffer, const void* data, size_t size);

/* MV_OK when a width x height image fits the limits, else MV_ERR_LIMIT with the reason in
 * message (MV_MESSAGE_SIZE bytes). */
MORVANE_API mv_status mv_check_size(const mv_limits* limits, uint32_t width, uint32_t height,
                                    char* message);

#ifdef __cplusplus
}
#endif

#endif

/* PNG decoding and encoding through libpng. libpng reports errors by longjmp; every setjmp here
 * sits in a C frame, and the callers only ever see a status and a message. */
#include "gfx/PngCodec.h"

#include <png.h>
#include <setjmp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

/* Where libpng's callbacks leave the outcome: the first reason given wins. */
typedef struct png_failure {
    mv_status status;
    char message[MV_MESSAGE_SIZE];
} png_failure;

static void set_failure(png_failure* failure, mv_status status, const char* format, ...) {
    va_list args;
    if (failure->status != MV_OK) return;
    failure->status = status;
    va_start(args, format);
    vsnprintf(failure->message, MV_MESSAGE_SIZE, format, args);
    va_end(args);
}

static void on_error(png_structp png, png_const_charp text) {
    set_failure((png_failure*)png_get_error_ptr(png), MV_ERR_CORRUPT, "%s", text);
    png_longjmp(png, 1);
}

static void on_warning(png_structp png, png_const_charp text) {
    (void)png;
    (void)text;
}

static png_voidp on_malloc(png_structp png, png_alloc_size_t size) {
    void* block = malloc(size);
    if (block == NULL)
        set_failure((png_failure*)png_get_mem_ptr(png), MV_ERR_MEMORY, "out of memory");
    return block;
}

static void on_free(png_structp png, png_voidp block) {
    (void)png;
    free(block);
}

static uint32_t get_be32(const uint8_t* p) {
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

/* A chunk type fit for a message: hostile data may put any byte there. */
static void chunk_name(const uint8_t* type, char name[5]) {
    int i;
    for (i = 0; i < 4; ++i) {
        uint8_t c = type[i];
        name[i] = ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? (char)c : '?';
    }
    name[4] = '\0';
}

/* ------------------------------------------------------------------------------------------ */
/* Decoding */

/* Follows the chunk structure of the bytes as libpng is given them, so the ancillary limits hold
 * for every chunk, whether libpng would keep it, skip it or has never heard of it. */
typedef struct chunk_walk {
    uint64_t skip;     /* bytes left of the signature, or of the current chunk's data and CRC */
    uint8_t header[8]; /* length and type of the next chunk */
    unsigned filled;
    uint32_t ancillary;
    size_t chunk_start; /* offset of the current chunk's length field */
} chunk_walk;

/* libpng is fed the data piece by piece (its progressive reader) and no longer once the last row
 * is in: a zlib stream may go on for gigabytes after the image, and none of it is inflated. */
enum { FEED_PIECE = 8192 };

struct mv_png_decoder {
    png_failure failure; /* first: libpng's error and memory pointers point here */
    png_structp png;
    png_infop info;
    const uint8_t* data;
    size_t size;
    size_t pos; /* bytes handed to libpng */
    mv_limits limits;
    chunk_walk walk;
    uint32_t width;
    uint32_t height;
    int has_alpha;
    int interlaced;
    int opened;
    int decoded;
    int rows_done; /* the last row of the last pass is in */
    int ended;     /* libpng has read IEND */
    int saved;     /* libpng keeps bytes of the last piece it has not processed yet */
    uint32_t* pixels;
    size_t stride;
};

/* Ancillary chunks libpng would interpret; the pixels need none of them (colour management and
 * text are not ours), so they are skipped unread, after their CRC is checked. */
static const png_byte ignored_chunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0"
    "pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
enum { IGNORED_CHUNK_COUNT = (int)(sizeof ignored_chunks / 5) };

static void fail_png(mv_png_decoder* d, mv_status status, const char* format, ...) {
    va_list args;
    if (d->failure.status == MV_OK) {
        d->failure.status = status;
        va_start(args, format);
        vsnprintf(d->failure.message, MV_MESSAGE_SIZE, format, args);
        va_end(args);
    }
    png_error(d->png, d->failure.message);
}

static void check_chunk(mv_png_decoder* d, const uint8_t* header) {
    uint32_t length = get_be32(header);
    char name[5];
    if ((header[4] & 0x20) == 0) return; /* critical chunks are libpng's to judge */
    chunk_name(header + 4, name);
    if (++d->walk.ancillary > d->limits.max_chunks)
        fail_png(d, MV_ERR_LIMIT, "more than %lu ancillary chunks",
                 (unsigned long)d->limits.max_chunks);
    if (length > d->limits.max_chunk_bytes)
        fail_png(d, MV_ERR_LIMIT, "chunk %s of %lu bytes is larger than the limit of %lu bytes",
                 name, (unsigned long)length, (unsigned long)d->limits.max_chunk_bytes);
}

/* Walks data[from, from + count). */
static void walk_bytes(mv_png_decoder* d, size_t from, size_t count) {
    chunk_walk* walk = &d->walk;
    const uint8_t* bytes = d->data + from;
    while (count > 0) {
        if (walk->skip > 0) {
            size_t take = walk->skip < count ? (size_t)walk->skip : count;
            walk->skip -= take;
            bytes += take;
            count -= take;
            continue;
        }
        if (walk->filled == 0) walk->chunk_start = (size_t)(bytes - d->data);
        walk->header[walk->filled++] = *bytes++;
        --count;
        if (walk->filled == 8) {
            walk->filled = 0;
            walk->skip = (uint64_t)get_be32(walk->header) + 4;
            check_chunk(d, walk->header);
        }
    }
}

/* Hands libpng the next piece of the data, or reports the data cut short. */
static void feed_piece(mv_png_decoder* d) {
    size_t count = d->size - d->pos < FEED_PIECE ? d->size - d->pos : FEED_PIECE;
    size_t from = d->pos;
    int saved = d->saved;
    d->saved = 0;
    if (count == 0 && !saved)
        fail_png(d, MV_ERR_CORRUPT, "the data ends early (truncated after %lu bytes)",
                 (unsigned long)d->size);
    walk_bytes(d, from, count);
    d->pos += count;
    png_process_data(d->png, d->info, (png_bytep)(d->data + from), count);
}

/* The signature and the IHDR fields, read before libpng is involved so that an oversized image
 * is turned away before any of its data is looked at. */
static mv_status check_signature_and_header(mv_png_decoder* d) {
    uint32_t width, height;
    if (d->size == 0) {
        set_failure(&d->failure, MV_ERR_FORMAT, "no data");
        return d->failure.status;
    }
    if (d->size < 8 || png_sig_cmp(d->data, 0, 8) != 0) {
        set_failure(&d->failure, MV_ERR_FORMAT, "not a PNG image (no PNG signature)");
        return d->failure.status;
    }
    if (d->size < 8 + 8 + 13) {
        set_failure(&d->failure, MV_ERR_CORRUPT, "the data ends inside the header");
        return d->failure.status;
    }
    if (memcmp(d->data + 12, "IHDR", 4) != 0) {
        set_failure(&d->failure, MV_ERR_CORRUPT, "the first chunk is not IHDR");
        return d->failure.status;
    }
    width = get_be32(d->data + 16);
    height = get_be32(d->data + 20);
    if (width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX) {
        set_failure(&d->failure, MV_ERR_CORRUPT, "invalid image size %lu x %lu in IHDR",
                    (unsigned long)width, (unsigned long)height);
        return d->failure.status;
    }
    if (mv_check_size(&d->limits, width, height, d->failure.message) != MV_OK)
        d->failure.status = MV_ERR_LIMIT;
    return d->failure.status;
}

/* Every colour type becomes 8-bit RGBA laid out as 0xAARRGGBB words in memory. */
static void set_transforms(mv_png_decoder* d) {
    png_structp png = d->png;
    int color = png_get_color_type(png, d->info);
    int depth = png_get_bit_depth(png, d->info);
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, d->info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if ((color & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#else
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#endif
    if (d->interlaced) png_set_interlace_handling(png);
}

/* All chunks before the first IDAT are in: the size, the colour type and the transparency. */
static void on_info(png_structp png, png_infop info) {
    mv_png_decoder* d = (mv_png_decoder*)png_get_progressive_ptr(png);
    int color;
    d->width = png_get_image_width(png, info);
    d->height = png_get_image_height(png, info);
    color = png_get_color_type(png, info);
    d->has_alpha = (color & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    d->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (mv_check_size(&d->limits, d->width, d->height, d->failure.message) != MV_OK)
        fail_png(d, MV_ERR_LIMIT, "%s", d->failure.message);
    set_transforms(d);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != (size_t)d->width * 4)
        fail_png(d, MV_ERR_CORRUPT, "unsupported pixel layout");
    d->opened = 1;
    d->saved = 1;
    png_process_data_pause(png, 1); /* no row before the caller has given room for the pixels */
}

static void on_row(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    mv_png_decoder* d = (mv_png_decoder*)png_get_progressive_ptr(png);
    if (d->pixels == NULL || y >= d->height) fail_png(d, MV_ERR_CORRUPT, "a row out of place");
    /* With interlace handling on, each pass fills in the rows the earlier ones left. */
    png_progressive_combine_row(png, (png_bytep)(d->pixels + (size_t)y * d->stride), row);
    if (y + 1 == d->height && pass == (d->interlaced ? 6 : 0)) d->rows_done = 1;
}

static void on_end(png_structp png, png_infop info) {
    (void)info;
    ((mv_png_decoder*)png_get_progressive_ptr(png))->ended = 1;
}

static void configure_reader(mv_png_decoder* d) {
    png_structp png = d->png;
    uint32_t side = d->limits.max_side < PNG_UINT_31_MAX ? d->limits.max_side : PNG_UINT_31_MAX;
    png_set_user_limits(png, side, side);
    png_set_chunk_cache_max(png, d->limits.max_chunks);
    png_set_chunk_malloc_max(png, d->limits.max_chunk_bytes);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, NULL, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignored_chunks, IGNORED_CHUNK_COUNT);
    png_set_progressive_read_fn(png, d, on_info, on_row, on_end);
}

static mv_status read_header(mv_png_decoder* d) {
    d->info = png_create_info_struct(d->png);
    if (d->info == NULL) fail_png(d, MV_ERR_MEMORY, "out of memory");
    configure_reader(d);
    while (!d->opened) feed_piece(d);
    return MV_OK;
}

static mv_status guarded_read_header(mv_png_decoder* d) {
    if (setjmp(png_jmpbuf(d->png))) return d->failure.status;
    return read_header(d);
}

mv_status mv_png_open(const uint8_t* data, size_t size, const mv_limits* limits,
                      mv_png_decoder** decoder) {
    mv_png_decoder* d;
    mv_status status;
    if (decoder == NULL) return MV_ERR_ARGUMENT;
    d = (mv_png_decoder*)calloc(1, sizeof *d);
    *decoder = d;
    if (d == NULL) return MV_ERR_MEMORY;
    if (limits == NULL || (data == NULL && size > 0)) {
        set_failure(&d->failure, MV_ERR_ARGUMENT, "no data or no limits given");
        return MV_ERR_ARGUMENT;
    }
    d->data = data;
    d->size = size;
    d->limits = *limits;
    d->walk.skip = 8; /* the signature */
    status = check_signature_and_header(d);
    if (status != MV_OK) return status;
    d->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &d->failure, on_error, on_warning,
                                      &d->failure, on_malloc, on_free);
    if (d->png == NULL) {
        set_failure(&d->failure, MV_ERR_MEMORY, "out of memory");
        return MV_ERR_MEMORY;
    }
    status = guarded_read_header(d);
    if (status != MV_OK) d->opened = 0;
    return status;
}

uint32_t mv_png_width(const mv_png_decoder* d) {
    return d != NULL && d->opened ? d->width : 0;
}
uint32_t mv_png_height(const mv_png_decoder* d) {
    return d != NULL && d->opened ? d->height : 0;
}
int mv_png_has_alpha(const mv_png_decoder* d) {
    return d != NULL && d->opened && d->has_alpha;
}

/* After the last row, the chunks libpng was not given (and the rest of the one it was in the
 * middle of) are checked as libpng would: whole, with sound CRCs and limits, up to IEND. */
static void check_rest(mv_png_decoder* d) {
    int mid_chunk = d->walk.skip > 0 || d->walk.filled > 0;
    size_t pos = mid_chunk ? d->walk.chunk_start : d->pos;
    char name[5];
    for (;;) {
        const uint8_t* chunk = d->data + pos;
        uint32_t length = d->size - pos < 12 ? 0 : get_be32(chunk);
        if (d->size - pos < 12 || length > d->size - pos - 12)
            fail_png(d, MV_ERR_CORRUPT, "the data ends early (truncated after %lu bytes)",
                     (unsigned long)d->size);
        chunk_name(chunk + 4, name);
        if (length > PNG_UINT_31_MAX) fail_png(d, MV_ERR_CORRUPT, "%s: invalid length", name);
        if (crc32(crc32(0, NULL, 0), chunk + 4, length + 4) != get_be32(chunk + 8 + length))
            fail_png(d, MV_ERR_CORRUPT, "%s: CRC error", name);
        if (pos >= d->pos) check_chunk(d, chunk); /* the current one was counted when fed */
        if (memcmp(chunk + 4, "IEND", 4) == 0) return;
        if ((chunk[4] & 0x20) == 0 && memcmp(chunk + 4, "IDAT", 4) != 0)
            fail_png(d, MV_ERR_CORRUPT, "%s: out of place after the image data", name);
        pos += 12 + (size_t)length;
    }
}

static mv_status read_pixels(mv_png_decoder* d) {
    while (!d->rows_done && !d->ended) feed_piece(d);
    /* libpng lets a damaged zlib stream end the image data early, with a warning only */
    if (!d->rows_done) fail_png(d, MV_ERR_CORRUPT, "IDAT: not enough image data");
    if (!d->ended) check_rest(d);
    return MV_OK;
}

static mv_status guarded_read_pixels(mv_png_decoder* d) {
    if (setjmp(png_jmpbuf(d->png))) return d->failure.status;
    return read_pixels(d);
}

mv_status mv_png_decode(mv_png_decoder* d, uint32_t* pixels, size_t stride) {
    if (d == NULL) return MV_ERR_ARGUMENT;
    if (!d->opened || d->decoded || pixels == NULL || stride < d->width) {
        set_failure(&d->failure, MV_ERR_ARGUMENT, "decode called out of order or without room");
        return MV_ERR_ARGUMENT;
    }
    d->decoded = 1;
    d->pixels = pixels;
    d->stride = stride;
    return guarded_read_pixels(d);
}

size_t mv_png_bytes_read(const mv_png_decoder* d) {
    return d != NULL ? d->pos : 0;
}

const char* mv_png_message(const mv_png_decoder* d) {
    return d != NULL ? d->failure.message : "out of memory";
}

void mv_png_close(mv_png_decoder* d) {
    if (d == NULL) return;
    if (d->png != NULL) png_destroy_read_struct(&d->png, d->info != NULL ? &d->info : NULL, NULL);
    free(d);
}

/* ------------------------------------------------------------------------------------------ */
/* Encoding */

typedef struct png_writer {
    png_failure failure; /* first, as in the decoder */
    png_structp png;
    png_infop info;
    mv_buffer* out;
    uint8_t* row;
} png_writer;

static void write_data(png_structp png, png_bytep data, size_t length) {
    png_writer* w = (png_writer*)png_get_io_ptr(png);
    if (!mv_buffer_append(w->out, data, length)) {
        set_failure(&w->failure, MV_ERR_MEMORY, "out of memory");
        png_error(png, w->failure.message);
    }
}

static void flush_data(png_structp png) {
    (void)png;
}

static mv_status check_image(const mv_png_image* image, char* message) {
    if (image->width == 0 || image->height == 0 || image->width > PNG_UINT_31_MAX ||
        image->height > PNG_UINT_31_MAX) {
        snprintf(message, MV_MESSAGE_SIZE, "cannot write an image of %lu x %lu pixels",
                 (unsigned long)image->width, (unsigned long)image->height);
        return MV_ERR_ARGUMENT;
    }
    if (image->compression_level < 0 || image->compression_level > 9) {
        snprintf(message, MV_MESSAGE_SIZE, "compression level %d is not within 0 to 9",
                 image->compression_level);
        return MV_ERR_ARGUMENT;
    }
    if (image->format != MV_PNG_PALETTE) {
        if (image->format != MV_PNG_RGBA && image->format != MV_PNG_RGB) {
            snprintf(message, MV_MESSAGE_SIZE, "unknown PNG format %d", (int)image->format);
            return MV_ERR_ARGUMENT;
        }
        if (image->pixels == NULL) {
            snprintf(message, MV_MESSAGE_SIZE, "no pixels given");
            return MV_ERR_ARGUMENT;
        }
        return MV_OK;
    }
    if (image->bit_depth != 1 && image->bit_depth != 2 && image->bit_depth != 4 &&
        image->bit_depth != 8) {
        snprintf(message, MV_MESSAGE_SIZE, "palette bit depth %d is not 1, 2, 4 or 8",
                 image->bit_depth);
        return MV_ERR_ARGUMENT;
    }
    if (image->indexes == NULL || image->palette == NULL || image->palette_size < 1 ||
        image->palette_size > (1 << image->bit_depth)) {
        snprintf(message, MV_MESSAGE_SIZE, "a %d-bit palette holds 1 to %d colours, not %d",
                 image->bit_depth, 1 << image->bit_depth, image->palette_size);
        return MV_ERR_ARGUMENT;
    }
    {
        size_t count = (size_t)image->width * image->height, i;
        for (i = 0; i < count; ++i)
            if (image->indexes[i] >= image->palette_size) {
                snprintf(message, MV_MESSAGE_SIZE, "palette index %d outside a palette of %d",
                         image->indexes[i], image->palette_size);
                return MV_ERR_ARGUMENT;
            }
    }
    return MV_OK;
}

static void set_palette(png_writer* w, const mv_png_image* image) {
    png_color colours[256] = {{0, 0, 0}};
    png_byte alphas[256] = {0};
    int i, transparent = 0;
    for (i = 0; i < image->palette_size; ++i) {
        uint32_t c = image->palette[i];
        colours[i].red = (png_byte)(c >> 16);
        colours[i].green = (png_byte)(c >> 8);
        colours[i].blue = (png_byte)c;
        alphas[i] = (png_byte)(c >> 24);
        if (alphas[i] != 255) transparent = i + 1; /* tRNS may stop after the last one */
    }
    png_set_PLTE(w->png, w->info, colours, image->palette_size);
    if (transparent > 0) png_set_tRNS(w->png, w->info, alphas, transparent, NULL);
}

static void fill_row(const mv_png_image* image, uint32_t y, uint8_t* row) {
    const uint32_t* pixels = image->pixels + (size_t)y * image->width;
    uint32_t x;
    for (x = 0; x < image->width; ++x) {
        uint32_t c = pixels[x];
        *row++ = (uint8_t)(c >> 16);
        *row++ = (uint8_t)(c >> 8);
        *row++ = (uint8_t)c;
        if (image->format == MV_PNG_RGBA) *row++ = (uint8_t)(c >> 24);
    }
}

static mv_status write_image(png_writer* w, const mv_png_image* image) {
    uint32_t y;
    int palette = image->format == MV_PNG_PALETTE;
    int color = palette                        ? PNG_COLOR_TYPE_PALETTE
                : image->format == MV_PNG_RGBA ? PNG_COLOR_TYPE_RGB_ALPHA
                                               : PNG_COLOR_TYPE_RGB;
    png_set_write_fn(w->png, w, write_data, flush_data);
    png_set_compression_level(w->png, image->compression_level);
    png_set_IHDR(w->png, w->info, image->width, image->height, palette ? image->bit_depth : 8,
                 color, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) set_palette(w, image);
    png_write_info(w->png, w->info);
    if (palette) {
        if (image->bit_depth < 8) png_set_packing(w->png);
        for (y = 0; y < image->height; ++y)
            png_write_row(w->png, image->indexes + (size_t)y * image->width);
    } else {
        w->row = (uint8_t*)png_malloc(w->png, (png_alloc_size_t)image->width * 4);
        for (y = 0; y < image->height; ++y) {
            fill_row(image, y, w->row);
            png_write_row(w->png, w->row);
        }
    }
    png_write_end(w->png, w->info);
    return MV_OK;
}

static mv_status guarded_write_image(png_writer* w, const mv_png_image* image) {
    if (setjmp(png_jmpbuf(w->png))) return w->failure.status;
    return write_image(w, image);
}

mv_status mv_png_encode(const mv_png_image* image, mv_buffer* out, char* message) {
    png_writer w;
    mv_status status;
    if (image == NULL || out == NULL || message == NULL) return MV_ERR_ARGUMENT;
    message[0] = '\0';
    status = check_image(image, message);
    if (status != MV_OK) return status;
    memset(&w, 0, sizeof w);
    w.out = out;
    w.png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &w.failure, on_error, on_warning,
                                      &w.failure, on_malloc, on_free);
    if (w.png != NULL) w.info = png_create_info_struct(w.png);
    if (w.png == NULL || w.info == NULL) {
        set_failure(&w.failure, MV_ERR_MEMORY, "out of memory");
        status = MV_ERR_MEMORY;
    } else {
        status = guarded_write_image(&w, image);
    }
    if (w.row != NULL) png_free(w.png, w.row);
    if (w.png != NULL) png_destroy_write_struct(&w.png, w.info != NULL ? &w.info : NULL);
    if (status != MV_OK) {
        memcpy(message, w.failure.message, MV_MESSAGE_SIZE);
        mv_buffer_free(out);
    }
    return status;
}

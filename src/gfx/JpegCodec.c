/* JPEG decoding through libjpeg-turbo. libjpeg's fatal errors (and the warnings that mean the
 * data is damaged) end in a longjmp to a setjmp in this file; callers see a status. */
#include "gfx/JpegCodec.h"

#include <limits.h>
#include <setjmp.h>
#include <stdio.h> /* jpeglib.h needs FILE */
#include <stdlib.h>
#include <string.h>

#include <jerror.h>
#include <jpeglib.h>

struct mv_jpeg_decoder {
    struct jpeg_decompress_struct cinfo;
    struct jpeg_error_mgr error;
    struct jpeg_progress_mgr progress;
    jmp_buf jump;
    mv_status status;
    char message[MV_MESSAGE_SIZE];
    mv_limits limits;
    const uint8_t* data;
    size_t size;
    uint32_t width;
    uint32_t height;
    int created;
    int opened;
    int decoded;
    int cmyk;
};

static mv_jpeg_decoder* decoder_of(j_common_ptr cinfo) {
    return (mv_jpeg_decoder*)cinfo->client_data;
}

static void fail_with(mv_jpeg_decoder* d, mv_status status, const char* message) {
    if (d->status == MV_OK) {
        d->status = status;
        snprintf(d->message, MV_MESSAGE_SIZE, "%s", message);
    }
    longjmp(d->jump, 1);
}

static void on_error(j_common_ptr cinfo) {
    mv_jpeg_decoder* d = decoder_of(cinfo);
    char text[JMSG_LENGTH_MAX];
    int code = cinfo->err->msg_code;
    if (code == JERR_NO_BACKING_STORE) {
        /* Only reached when the coefficient buffers would exceed max_memory_to_use. */
        snprintf(text, sizeof text, "the image needs more than %llu bytes of decoder memory",
                 (unsigned long long)d->limits.max_memory);
        fail_with(d, MV_ERR_LIMIT, text);
    }
    (*cinfo->err->format_message)(cinfo, text);
    fail_with(d, code == JERR_OUT_OF_MEMORY ? MV_ERR_MEMORY : MV_ERR_CORRUPT, text);
}

/* Warnings that leave a usable picture are let through; the others mean damaged or truncated
 * data, whose missing parts libjpeg would paint grey, and fail the decode. Trace messages are
 * dropped. */
static void on_message(j_common_ptr cinfo, int level) {
    int code = cinfo->err->msg_code;
    char text[JMSG_LENGTH_MAX];
    if (level >= 0) return;
    cinfo->err->num_warnings++;
    if (code == JWRN_ADOBE_XFORM || code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC ||
        code == JWRN_EXTRANEOUS_DATA)
        return;
    (*cinfo->err->format_message)(cinfo, text);
    fail_with(decoder_of(cinfo), MV_ERR_CORRUPT, text);
}

static void on_output(j_common_ptr cinfo) {
    (void)cinfo;
}

/* Called before each step of input; a progressive image's scans are all read while
 * jpeg_start_decompress runs, so this bounds the work a scan bomb can ask for. */
static void on_progress(j_common_ptr cinfo) {
    mv_jpeg_decoder* d = decoder_of(cinfo);
    char text[MV_MESSAGE_SIZE];
    int scans = ((j_decompress_ptr)cinfo)->input_scan_number;
    if (d->limits.max_scans < INT_MAX && scans > (int)d->limits.max_scans) {
        snprintf(text, sizeof text, "more than %lu scans", (unsigned long)d->limits.max_scans);
        fail_with(d, MV_ERR_LIMIT, text);
    }
}

static mv_status read_header(mv_jpeg_decoder* d) {
    j_decompress_ptr cinfo = &d->cinfo;
    /* Set before creating: creation keeps client_data and may already fail. */
    cinfo->client_data = d;
    d->created = 1;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use =
        d->limits.max_memory < (uint64_t)LONG_MAX ? (long)d->limits.max_memory : LONG_MAX;
    d->progress.progress_monitor = on_progress;
    cinfo->progress = &d->progress;
    jpeg_mem_src(cinfo, d->data, (unsigned long)d->size);
    jpeg_read_header(cinfo, TRUE);
    d->width = cinfo->image_width;
    d->height = cinfo->image_height;
    if (mv_check_size(&d->limits, d->width, d->height, d->message) != MV_OK) {
        d->status = MV_ERR_LIMIT;
        return MV_ERR_LIMIT;
    }
    switch (cinfo->jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_YCbCr:
        case JCS_RGB:
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            cinfo->out_color_space = JCS_EXT_ARGB;
#else
            cinfo->out_color_space = JCS_EXT_BGRA;
#endif
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo->out_color_space = JCS_CMYK;
            d->cmyk = 1;
            break;
        default:
            snprintf(d->message, MV_MESSAGE_SIZE, "unsupported colour space (%d components)",
                     cinfo->num_components);
            d->status = MV_ERR_CORRUPT;
            return MV_ERR_CORRUPT;
    }
    /* Starting here, before the caller allocates the pixels, lets the memory limit refuse a
     * forged header (a progressive image of 8192 x 8192 in a few bytes) at once: libjpeg sizes
     * its coefficient buffers now. A progressive image's scans are all read now, too. */
    jpeg_start_decompress(cinfo);
    if (cinfo->output_width != d->width || cinfo->output_height != d->height ||
        cinfo->output_components != 4)
        fail_with(d, MV_ERR_CORRUPT, "unsupported pixel layout");
    d->opened = 1;
    return MV_OK;
}

static mv_status guarded_read_header(mv_jpeg_decoder* d) {
    if (setjmp(d->jump)) return d->status;
    return read_header(d);
}

mv_status mv_jpeg_open(const uint8_t* data, size_t size, const mv_limits* limits,
                       mv_jpeg_decoder** decoder) {
    mv_jpeg_decoder* d;
    if (decoder == NULL) return MV_ERR_ARGUMENT;
    d = (mv_jpeg_decoder*)calloc(1, sizeof *d);
    *decoder = d;
    if (d == NULL) return MV_ERR_MEMORY;
    if (limits == NULL || (data == NULL && size > 0)) {
        snprintf(d->message, MV_MESSAGE_SIZE, "no data or no limits given");
        return d->status = MV_ERR_ARGUMENT;
    }
    if (size == 0) {
        snprintf(d->message, MV_MESSAGE_SIZE, "no data");
        return d->status = MV_ERR_FORMAT;
    }
    if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
        snprintf(d->message, MV_MESSAGE_SIZE, "not a JPEG image (no JPEG signature)");
        return d->status = MV_ERR_FORMAT;
    }
    d->data = data;
    d->size = size;
    d->limits = *limits;
    d->cinfo.err = jpeg_std_error(&d->error);
    d->error.error_exit = on_error;
    d->error.emit_message = on_message;
    d->error.output_message = on_output;
    return guarded_read_header(d);
}

uint32_t mv_jpeg_width(const mv_jpeg_decoder* d) {
    return d != NULL && d->opened ? d->width : 0;
}
uint32_t mv_jpeg_height(const mv_jpeg_decoder* d) {
    return d != NULL && d->opened ? d->height : 0;
}

/* In place: each C, M, Y, K quadruple becomes one 0xFFRRGGBB word. Adobe's writers store the
 * inks inverted (255 is no ink), which the Adobe marker tells. */
static void cmyk_to_argb(uint8_t* row, uint32_t width, int inverted) {
    uint32_t x;
    for (x = 0; x < width; ++x) {
        uint8_t* p = row + (size_t)x * 4;
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        uint32_t argb;
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        argb = 0xFF000000u | (((c * k + 127) / 255) << 16) | (((m * k + 127) / 255) << 8) |
               ((y * k + 127) / 255);
        memcpy(p, &argb, 4);
    }
}

static mv_status read_pixels(mv_jpeg_decoder* d, uint32_t* pixels, size_t stride) {
    j_decompress_ptr cinfo = &d->cinfo;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = (JSAMPROW)(pixels + (size_t)cinfo->output_scanline * stride);
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            fail_with(d, MV_ERR_CORRUPT, "the data ends early");
        if (d->cmyk) cmyk_to_argb(row, d->width, cinfo->saw_Adobe_marker);
    }
    jpeg_finish_decompress(cinfo);
    return MV_OK;
}

static mv_status guarded_read_pixels(mv_jpeg_decoder* d, uint32_t* pixels, size_t stride) {
    if (setjmp(d->jump)) return d->status;
    return read_pixels(d, pixels, stride);
}

mv_status mv_jpeg_decode(mv_jpeg_decoder* d, uint32_t* pixels, size_t stride) {
    if (d == NULL) return MV_ERR_ARGUMENT;
    if (!d->opened || d->decoded || pixels == NULL || stride < d->width) {
        if (d->status == MV_OK) {
            snprintf(d->message, MV_MESSAGE_SIZE, "decode called out of order or without room");
            d->status = MV_ERR_ARGUMENT;
        }
        return MV_ERR_ARGUMENT;
    }
    d->decoded = 1;
    return guarded_read_pixels(d, pixels, stride);
}

const char* mv_jpeg_message(const mv_jpeg_decoder* d) {
    return d != NULL ? d->message : "out of memory";
}

void mv_jpeg_close(mv_jpeg_decoder* d) {
    if (d == NULL) return;
    if (d->created) jpeg_destroy_decompress(&d->cinfo);
    free(d);
}

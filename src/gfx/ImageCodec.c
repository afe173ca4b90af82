/* Helpers shared by the C image codecs. */
#include "gfx/ImageCodec.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Grows byte buffers for encoded output and tests image sizes against limits. Freeing resets the
   fields, so a buffer can be freed twice or appended to again. */
void mv_buffer_free(mv_buffer* buffer) {
    if (buffer == NULL) return;
    free(buffer->data);
    buffer->data = NULL;
    buffer->size = 0;
    buffer->capacity = 0;
}

int mv_buffer_append(mv_buffer* buffer, const void* data, size_t size) {
    if (size == 0) return 1;
    /* Comparing with the room left avoids the overflow that adding size to buffer->size could
       cause. */
    if (size > buffer->capacity - buffer->size) {
        size_t capacity = buffer->capacity < 4096 ? 4096 : buffer->capacity;
        uint8_t* grown;
        /* Doubling keeps repeated appends cheap: 5000 bytes into an empty buffer take the capacity
           from 4096 to 8192. */
        while (capacity - buffer->size < size) {
            if (capacity > SIZE_MAX / 2) return 0;
            capacity *= 2;
        }
        /* A failed realloc leaves the old block valid, so the fields change after the check. */
        grown = (uint8_t*)realloc(buffer->data, capacity);
        if (grown == NULL) return 0;
        buffer->data = grown;
        buffer->capacity = capacity;
    }
    memcpy(buffer->data + buffer->size, data, size);
    buffer->size += size;
    return 1;
}

mv_status mv_check_size(const mv_limits* limits, uint32_t width, uint32_t height, char* message) {
    if (width > limits->max_side || height > limits->max_side) {
        snprintf(message, MV_MESSAGE_SIZE,
                 "the image is %lu x %lu pixels; at most %lu pixels a side are allowed",
                 (unsigned long)width, (unsigned long)height, (unsigned long)limits->max_side);
        return MV_ERR_LIMIT;
    }
    /* Widening before the multiplication keeps the product from wrapping at 32 bits. */
    if ((uint64_t)width * height > limits->max_pixels) {
        snprintf(message, MV_MESSAGE_SIZE,
                 "the image is %lu x %lu pixels; at most %llu pixels are allowed",
                 (unsigned long)width, (unsigned long)height,
                 (unsigned long long)limits->max_pixels);
        return MV_ERR_LIMIT;
    }
    return MV_OK;
}

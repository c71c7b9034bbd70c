// The vector module's entry point: put_vector, written by cairo.
#include "platform/load/services.h"

SAGIX_MODULE_ENTRY bool sagix_put_vector(std::FILE* out, sagix::vector_format format,
                                         const sagix::scene& s, const sagix::clip_rect& area) {
    return sagix::put_vector(out, format, s, area);
}

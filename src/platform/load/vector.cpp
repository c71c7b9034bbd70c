// The vector pictures of the desktop program, from the vector module, loaded
// at the first SVG or PDF: the other pictures never map cairo.
#include <string>

#include "platform/load/module.h"
#include "platform/load/services.h"

namespace sagix {

bool put_vector(std::FILE* out, vector_format format, const scene& s, const clip_rect& area) {
    static std::string error;
    static const auto entry =
        reinterpret_cast<vector_entry_type>(module_entry(vector_module, vector_entry, error));
    if (!entry) {
        std::fprintf(stderr, "sagix: %s\n", error.c_str());
        return false;
    }
    return entry(out, format, s, area);
}

}  // namespace sagix

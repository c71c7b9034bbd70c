#include "records/text.h"

#include <cstring>

#include "records/file_rules.h"
#include "records/number_text.h"

namespace sagix {

read_end read_records(std::FILE* in, record_store& s) {
    std::memset(&s, 0, sizeof s);
    record_reader text(in);
    int k = 1;
    int got = 0;
    for (; k <= max_records; ++k) {
        float record[4] = {};
        got = text.next(record);
        if (got < 1) break;
        s.x[k] = record[0], s.y[k] = record[1], s.u[k] = record[2], s.v[k] = record[3];
    }
    s.n = k + 1;
    if (std::ferror(in)) return read_end::failed;
    if (k <= max_records) {
        s.stop_line = got == 0 ? text.stop_line() : 0;
        return got == 0 ? read_end::stopped : read_end::done;
    }
    // The read after the last record the store takes only tells whether
    // there is more.
    float extra[4] = {};
    const bool more = text.next(extra) >= 1;
    if (std::ferror(in)) return read_end::failed;
    return more ? read_end::over : read_end::done;
}

// The lines go to the stream in large blocks, which it writes straight
// through rather than in pieces of its own small buffer.
void write_records(std::FILE* out) {
    static char block[1 << 16];
    std::size_t used = 0;
    for (i = 1; i <= n - 2 && i <= max_records; ++i) {
        if (used > sizeof block - 4 * fixed_text_max) {
            std::fwrite(block, 1, used, out);
            used = 0;
        }
        char* end = block + used;
        for (const float value : {x[i], y[i], u[i], v[i]}) {
            end = put_fixed(end, value);
            *end++ = ' ';
        }
        end[-1] = '\n';
        used = static_cast<std::size_t>(end - block);
    }
    std::fwrite(block, 1, used, out);
}

}  // namespace sagix

#include "records/text.h"

#include <cstring>

namespace sagix {

namespace {

// One record as "%f %f %f %f" reads it: the number of values assigned, in
// the order x, y, u, v, or EOF.
int read_record(std::FILE* in, float& rx, float& ry, float& ru, float& rv) {
    return std::fscanf(in, "%f %f %f %f", &rx, &ry, &ru, &rv);
}

}  // namespace

read_end read_records(std::FILE* in, record_store& s) {
    std::memset(&s, 0, sizeof s);
    int k = 1;
    while (k <= max_records && read_record(in, s.x[k], s.y[k], s.u[k], s.v[k]) >= 1) ++k;
    s.n = k + 1;
    if (std::ferror(in)) return read_end::failed;
    if (k <= max_records) return read_end::done;
    // The read after the last record the store takes only tells whether
    // there is more.
    float extra[4];
    const bool more = read_record(in, extra[0], extra[1], extra[2], extra[3]) >= 1;
    if (std::ferror(in)) return read_end::failed;
    return more ? read_end::over : read_end::done;
}

void write_records(std::FILE* out) {
    for (i = 1; i <= n - 2 && i <= max_records; ++i)
        std::fprintf(out, "%f %f %f %f\n", x[i], y[i], u[i], v[i]);
}

}  // namespace sagix

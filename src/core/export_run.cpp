// The same program drawing the same pixels as the window, on the raster
// device alone: the device needs no display, and nothing here waits for
// input, so no driver service is called.
#include "core/export_run.h"

#include <cctype>
#include <cstdio>

#include "export/bmp.h"
#include "export/picture.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "records/files.h"
#include "state/state.h"

namespace sagix {

namespace {

bool names_bmp(const std::string& name) {
    const std::size_t n = name.size();
    return n >= 4 && name[n - 4] == '.' &&
           std::tolower(static_cast<unsigned char>(name[n - 3])) == 'b' &&
           std::tolower(static_cast<unsigned char>(name[n - 2])) == 'm' &&
           std::tolower(static_cast<unsigned char>(name[n - 1])) == 'p';
}

int fail(int status, const std::string& name, const char* what) {
    std::fprintf(stderr, "sagix: %s%s\n", name.c_str(), what);
    return status;
}

}  // namespace

int export_plot(const export_request& r) {
    const picture_format format = format_of(r.out.c_str());
    if (format == picture_format::bmp && !names_bmp(r.out))
        return fail(2, r.out, ": a picture's name ends in .bmp, .png, .svg or .pdf");
    int gdriver = detect, gmode = 0;
    initgraph(&gdriver, &gmode, "");
    fp = open_for_reading(r.file.c_str());
    if (!fp) return fail(1, r.file, " file not found");
    const read_end end = load_records(fp, r.file.c_str());
    std::fclose(fp);
    fp = nullptr;
    if (end == read_end::failed) return fail(1, r.file, " file read error");
    if (end == read_end::over) fail(0, r.file, " over 1998 records");
    apply_drawing(r.drawing);
    repaint();
    if (format != picture_format::bmp)
        return export_picture(r.out.c_str(), format) ? 0 : fail(1, r.out, " file write error");
    switch (export_bmp(r.out.c_str())) {
        case bmp_result::written:
            return 0;
        case bmp_result::no_template:
            return fail(1, "", "BMP.HDR file is required");
        case bmp_result::not_written:
        case bmp_result::no_memory:
            break;
    }
    return fail(1, r.out, " file write error");
}

}  // namespace sagix

// The same program drawing the same pixels as the window, on the raster
// device alone: the device needs no display, and nothing here waits for
// input, so no driver service is called.
#include "core/export_run.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "export/bmp.h"
#include "export/picture.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/fit.h"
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

int fail(int status, const std::string& name, const std::string& what) {
    std::fprintf(stderr, "sagix: %s%s\n", name.c_str(), what.c_str());
    return status;
}

}  // namespace

int export_plot(const command_line& c) {
    const start_options& start = c.options;
    const std::string& out = c.export_to;
    const picture_format format = format_of(out.c_str());
    if (format == picture_format::bmp && !names_bmp(out))
        return fail(2, out, ": a picture's name ends in .bmp, .png, .svg or .pdf");
    int gdriver = detect, gmode = 0;
    initgraph(&gdriver, &gmode, "");
    y_up = start.y_up;
    // A reading that stopped early or at the store's end still draws what it
    // read, as LOAD does; only a file that gave nothing is a failure.
    const load_outcome loaded = read_named_file(start.file.c_str());
    const bool read = loaded != load_outcome::not_found && loaded != load_outcome::failed;
    if (loaded != load_outcome::loaded) fail(read ? 0 : 1, start.file, outcome_message(loaded));
    if (!read) return 1;
    apply_drawing(c.drawing);
    if (start.fit) fit_records();
    if (format != picture_format::bmp)
        return draw_picture(out.c_str(), format) ? 0 : fail(1, out, " file write error");
    repaint();
    switch (export_bmp(out.c_str())) {
        case bmp_result::written:
            return 0;
        case bmp_result::no_template:
            return fail(1, "", "BMP.HDR file is required");
        case bmp_result::not_written:
        case bmp_result::no_memory:
            break;
    }
    return fail(1, out, " file write error");
}

}  // namespace sagix

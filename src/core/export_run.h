// sagix --export OUT [OPTION]... FILE: the plot of FILE drawn without a
// window or a display and written to OUT, in the format its name ends in.
#pragma once

#include <string>

#include "core/drawing_options.h"

namespace sagix {

struct export_request {
    std::string out;   // the picture: .bmp, .png, .svg or .pdf in any case
    std::string file;  // loaded as LOAD loads a typed name
    drawing_settings drawing;
};

// The process's exit status: 0 when OUT was written; 1 when FILE could not
// be read or OUT not written, 2 for a name of no picture format, each said on
// standard error. OUT is complete or not written at all.
int export_plot(const export_request& r);

}  // namespace sagix

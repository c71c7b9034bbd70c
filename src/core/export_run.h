// sagix --export OUT [OPTION]... FILE: the plot of FILE drawn without a
// window or a display and written to OUT, in the format its name ends in.
#pragma once

#include "core/command_line.h"

namespace sagix {

// The process's exit status for c.export_to and c.options.file: 0 when the
// picture was written; 1 when the file could not be read or the picture not
// written, 2 for a name of no picture format, each said on standard error.
// The picture is complete or not written at all.
int export_plot(const command_line& c);

}  // namespace sagix

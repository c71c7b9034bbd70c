// Pictures of the plot in the formats a name asks for by its ending.
#pragma once

namespace sagix {

enum class picture_format { bmp, png, svg, pdf };

// The format a name's ending asks for in any case (".png", ".svg", ".pdf");
// bmp for any other name.
picture_format format_of(const char* name);

// The plot area written to exactly name in format, which is not bmp (that
// one needs its template: export_bmp). Like the BMP, the plot is read and
// blanked line by line and drawn again; a vector picture is made of that
// drawing. False: nothing was written.
bool export_picture(const char* name, picture_format format);

// The plot drawn once and written to exactly name in format, which is not
// bmp, with no blackout and no drawing again: a picture made from the
// command line, which nobody watches being taken. The same picture as
// export_picture makes of the same plot. False: nothing was written.
bool draw_picture(const char* name, picture_format format);

}  // namespace sagix

// .BMP: the plot area saved as a picture, a 16-colour BMP file unless the
// typed name asks for another format.
#pragma once

namespace sagix {

void bmp();

enum class bmp_result { written, not_written, no_template, no_memory };

// The plot area as a BMP file named name, behind the header of BMP.HDR. The
// plot is read and blanked, then drawn again, unless the template is missing
// or unreadable or the memory for the picture cannot be had: then nothing
// is touched.
bmp_result export_bmp(const char* name);

}  // namespace sagix

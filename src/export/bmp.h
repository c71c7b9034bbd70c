// .BMP: the plot area saved as a 16-colour BMP file.
#pragma once

namespace sagix {

void bmp();

}  // namespace sagix

// DATA: the records listed page by page in the plot area.
#pragma once

namespace sagix {

void data();

}  // namespace sagix

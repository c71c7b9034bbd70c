// The splash picture, shown at start and on a click on the title.
#pragma once

namespace sagix {

void about();

}  // namespace sagix

// The question asked before records that are not saved are thrown away.
#pragma once

#include <optional>

#include "ui/buttons.h"

namespace sagix {

// Whether the command of button b (none: the window's close) may go on and
// throw the records away. At once when every record is saved; otherwise the
// request panel says how many are not and what goes on (go_on, a line of its
// own), and waits: a press on b again goes on, and so does a close of the
// window when close_goes_on; any other press or a key keeps the records, and
// a close is then left for the command loop. The answering press is used up
// and mouse is left where it was, so that the answer runs nothing else.
bool may_discard(std::optional<button> b, const char* go_on, bool close_goes_on);

}  // namespace sagix

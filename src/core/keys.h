// Keys typed outside a text entry: shortcuts for the commands on the records
// and the view.
#pragma once

namespace sagix {

// Takes the key the command loop found waiting (both codes of an extended
// one) and runs its command; any other key does nothing.
void run_key();

}  // namespace sagix

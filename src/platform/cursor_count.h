// The mouse driver's cursor visibility count, which every backend keeps the
// same way: the cursor is seen exactly while the count is 0; a reset sets it
// to -1, a hide lowers it, a show raises it but never above 0. Each change
// says whether the cursor is seen after it, for the backend to show or hide
// its own cursor.
#pragma once

namespace sagix {

struct cursor_count {
    int count = -1;

    bool reset() {
        count = -1;
        return false;
    }
    bool show() {
        if (count < 0) ++count;
        return count == 0;
    }
    bool hide() {
        --count;
        return false;
    }
};

}  // namespace sagix

#include "plot/glyph.h"

namespace sagix {

void ok(float, float, float, float) {}
void okr(float, float, float, float) {}
float alfa(float, float) {
    return 0.0f;
}

}  // namespace sagix

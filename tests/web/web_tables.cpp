// Writes what the browser tests share with the C++ tests, as JSON: the
// palette, and where a test presses each button (test::on), by the label
// setup draws on it.
//
//   web_tables OUT.json
#include <cstdio>

#include "platform/graphics.h"
#include "support/panel.h"
#include "ui/buttons.h"

int main(int argc, char** argv) {
    using namespace sagix;
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_tables OUT.json\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "{\n  \"palette\": [");
    for (int c = 0; c < 16; ++c) std::fprintf(out, "%s%u", c ? ", " : "", palette[c]);
    std::fprintf(out, "],\n  \"buttons\": {\n");
    for (int k = 0; k < button_count; ++k) {
        const button b = static_cast<button>(k);
        const test::point p = test::on(b);
        std::fprintf(out, "    \"");
        for (const char* c = start_label(b); *c; ++c)
            std::fprintf(out, *c == '"' || *c == '\\' ? "\\%c" : "%c", *c);
        std::fprintf(out, "\": [%d, %d]%s\n", p.x, p.y, k + 1 < button_count ? "," : "");
    }
    std::fprintf(out, "  }\n}\n");
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

// Writes page_tables.js, the page's copy of the tables it shares with the
// program: the keys that carry no text, the kinds of the events page.js
// queues for driver_web.cpp, and the name the writer gives its temporary
// files. The page takes them by name, so each has one source.
//
//   make_page_tables OUT.js
#include <cstdio>

#include "platform/files.h"
#include "platform/key_names.h"
#include "platform/web/page_events.h"

int main(int argc, char** argv) {
    using namespace sagix;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_tables OUT.js\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made by tools/make_page_tables from the program's own tables.\n");
    std::fprintf(out, "// The keys that carry no text: KeyboardEvent.key to the PC key codes.\n");
    std::fprintf(out, "var pc_keys = {\n");
    for (const key_name& k : key_names) {
        if (k.extended)
            std::fprintf(out, "  '%s': [0, %d],\n", k.web, k.code);
        else
            std::fprintf(out, "  '%s': [%d],\n", k.web, k.code);
    }
    std::fprintf(out, "};\nvar ctrl_backspace = %d;\n", ctrl_backspace);
    std::fprintf(out, "// What page.js queues for the program: a kind, then three numbers.\n");
    std::fprintf(out, "var page_event = {\n");
    for (const page_event_name& e : page_events)
        std::fprintf(out, "  %s: %d,\n", e.name, static_cast<int>(e.kind));
    std::fprintf(out, "};\n// The end of a temporary file's name while it is written.\n");
    std::fprintf(out, "var temp_suffix = '%s';\n", temp_suffix);
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

#include "core/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/export_run.h"
#include "core/program.h"

#ifndef SAGIX_VERSION
#error "SAGIX_VERSION is the project's version, given by the build"
#endif

namespace sagix {

namespace {

using action = command_line::action;

struct option_row {
    const char* name;  // without the leading "--"
    const char* arg;   // the argument's name in the usage text; null: none taken
    const char* help;
    bool (*apply)(command_line& c, const char* value);  // false: a value it does not take
};

// A drawing option's value read into its setting.
template <class T>
bool put(command_line& c, std::optional<T>& setting, std::optional<T> value) {
    setting = value;
    c.drawing_asked = true;
    return value.has_value();
}

bool set(command_line& c, bool& setting) {
    setting = true;
    c.drawing_asked = true;
    return true;
}

// The drawing options are named as the manual page and the panel name the
// rows they set.
const option_row options[] = {
    {"fit", nullptr, "fit the view to the records of FILE",
     [](command_line& c, const char*) {
         c.options.fit = true;
         return true;
     }},
    {"y-up", nullptr, "draw data y growing upward, as on maps",
     [](command_line& c, const char*) {
         c.options.y_up = true;
         return true;
     }},
    {"export", "OUT", "write the picture OUT: .bmp, .png, .svg or .pdf",
     [](command_line& c, const char* v) {
         c.export_to = v;
         return *v != '\0';
     }},
    {"x-scale", "UNITS", "data units across the plot (X Scale)",
     [](command_line& c, const char* v) { return put(c, c.drawing.x_scale, read_scale(v)); }},
    {"y-scale", "UNITS", "data units down the plot (Y Scale)",
     [](command_line& c, const char* v) { return put(c, c.drawing.y_scale, read_scale(v)); }},
    {"grid-size", "UNITS", "grid spacing in data units, 0 for none (Grid Size)",
     [](command_line& c, const char* v) { return put(c, c.drawing.grid_size, read_grid_size(v)); }},
    {"arrow-size", "N", "arrow-head size, 1 to 9 (Arrow Size)",
     [](command_line& c, const char* v) {
         return put(c, c.drawing.arrow_size, read_whole(v, 1, 9));
     }},
    {"vec-length", "N", "vector length multiplier, 1 to 9 (Vec Length)",
     [](command_line& c, const char* v) {
         return put(c, c.drawing.vec_length, read_whole(v, 1, 9));
     }},
    {"pen-color", "COLOR", "arrow colour, 0 to 15 or a name (Pen Color)",
     [](command_line& c, const char* v) { return put(c, c.drawing.pen_color, read_colour(v)); }},
    {"paper-color", "COLOR", "background colour (Paper Color)",
     [](command_line& c, const char* v) { return put(c, c.drawing.paper_color, read_colour(v)); }},
    {"grid-color", "COLOR", "grid colour (Grid Color)",
     [](command_line& c, const char* v) { return put(c, c.drawing.grid_color, read_colour(v)); }},
    {"no-border", nullptr, "no frame round the plot (BorderLine Off)",
     [](command_line& c, const char*) { return set(c, c.drawing.no_border); }},
    {"no-start-point", nullptr, "no circle at each start point (StartPoint Off)",
     [](command_line& c, const char*) { return set(c, c.drawing.no_start_point); }},
    {"no-coords", nullptr, "no grid labels (Coords Off)",
     [](command_line& c, const char*) { return set(c, c.drawing.no_coords); }},
    {"help", nullptr, "display this help and exit",
     [](command_line& c, const char*) {
         c.what = action::help;
         return true;
     }},
    {"version", nullptr, "output version information and exit",
     [](command_line& c, const char*) {
         c.what = action::version;
         return true;
     }},
};

const option_row* find_option(const std::string& name) {
    for (const option_row& row : options)
        if (name == row.name) return &row;
    return nullptr;
}

command_line wrong(std::string error) {
    command_line c;
    c.what = action::usage_error;
    c.error = std::move(error);
    return c;
}

}  // namespace

command_line read_command_line(int argc, const char* const* argv) {
    command_line c;
    bool options_end = false, got_file = false;
    action asked = action::run;  // help or version, which win over the rest
    for (int k = 1; k < argc; ++k) {
        const std::string word = argv[k];
        if (options_end || word.size() < 2 || word[0] != '-') {
            if (got_file) return wrong("extra operand '" + word + "'");
            c.options.file = word;
            got_file = true;
            continue;
        }
        if (word == "--") {
            options_end = true;
            continue;
        }
        if (word[1] != '-') return wrong("invalid option -- '" + word.substr(1, 1) + "'");
        const std::size_t eq = word.find('=');
        const std::string name = word.substr(2, eq == std::string::npos ? eq : eq - 2);
        const option_row* row = find_option(name);
        if (!row) return wrong("unrecognized option '" + word + "'");
        const char* value = nullptr;
        if (row->arg) {
            if (eq != std::string::npos) {
                value = argv[k] + eq + 1;
            } else if (k + 1 < argc) {
                value = argv[++k];
            } else {
                return wrong("option '--" + name + "' requires an argument");
            }
        } else if (eq != std::string::npos) {
            return wrong("option '--" + name + "' doesn't allow an argument");
        }
        if (!row->apply(c, value))
            return wrong("invalid argument '" + std::string(value) + "' for '--" + name + "'");
        if (c.what != action::run && asked == action::run) asked = c.what;
        c.what = action::run;
    }
    c.what = asked;
    if (asked == action::run && !c.export_to.empty() && c.options.file.empty())
        return wrong("--export needs a FILE to draw");
    if (asked == action::run && c.export_to.empty() && c.drawing_asked)
        return wrong("the drawing options are for --export");
    return c;
}

std::string usage_text() {
    std::string text =
        "Usage: sagix [OPTION]... [FILE]\n"
        "  or:  sagix --export OUT [OPTION]... FILE\n"
        "Plot the vector records of FILE, four numbers each (x y u v), as arrows in a\n"
        "window; FILE is read as the LOAD command reads a file. With --export, write\n"
        "the plot to OUT as a picture instead, without a window or a display; the\n"
        "options from --x-scale to --no-coords set its drawing, with --export only.\n\n";
    std::size_t width = 0;
    for (const option_row& row : options)
        width = std::max(width, std::strlen(row.name) + (row.arg ? std::strlen(row.arg) + 1 : 0));
    for (const option_row& row : options) {
        std::string left = std::string("--") + row.name;
        if (row.arg) left += std::string("=") + row.arg;
        left.resize(width + 2 + 2, ' ');
        text += "      " + left + row.help + "\n";
    }
    return text;
}

std::string version_text() {
    return std::string("sagix ") + SAGIX_VERSION + "\n";
}

int run_command_line(int argc, const char* const* argv) {
    const command_line c = read_command_line(argc, argv);
    switch (c.what) {
        case action::help:
            std::fputs(usage_text().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case action::version:
            std::fputs(version_text().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case action::usage_error:
            std::fprintf(stderr, "sagix: %s\n%s", c.error.c_str(), usage_text().c_str());
            return 2;
        case action::run:
            break;
    }
    if (!c.export_to.empty()) return export_plot(c);
    main(c.options);
    return 0;
}

}  // namespace sagix

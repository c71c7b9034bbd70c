/*
 * Turns the words of argv into a command_line value and acts on it. read_command_line goes through
 * the words once, finds each option in the options table and lets that row's apply set its field,
 * and usage_text prints the same table, so a new row is both read and documented. run_command_line
 * answers help, version and errors with an exit status, and goes on to the program for a plain
 * run.
 */
#include "core/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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
    // value is null for a row whose arg is null.
    void (*apply)(command_line& c, const char* value);
};

const option_row options[] = {
    {"fit", nullptr, "fit the view to the records of FILE",
     [](command_line& c, const char*) { c.options.fit = true; }},
    {"y-up", nullptr, "draw data y growing upward, as on maps",
     [](command_line& c, const char*) { c.options.y_up = true; }},
    {"help", nullptr, "display this help and exit",
     [](command_line& c, const char*) { c.what = action::help; }},
    {"version", nullptr, "output version information and exit",
     [](command_line& c, const char*) { c.what = action::version; }},
};

const option_row* find_option(const std::string& name) {
    for (const option_row& row : options)
        if (name == row.name) return &row;
    return nullptr;
}

// Starts from a fresh command_line, so the options read before the error are dropped.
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
        // A lone "-" and an empty word are too short to be options and count as the file, as does
        // every word after "--".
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
        // There are no short options: "-fit" is refused with its first letter, 'f'.
        if (word[1] != '-') return wrong("invalid option -- '" + word.substr(1, 1) + "'");
        const std::size_t eq = word.find('=');
        // For "--fit=3" eq is 5, so three characters from index 2 give "fit"; without '=' the
        // count is npos and the rest of the word is taken.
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
            // Even an empty value is refused here, as in "--fit=".
            return wrong("option '--" + name + "' doesn't allow an argument");
        }
        row->apply(c, value);
        // The first of help and version is kept: "--version --help" prints the version. what goes
        // back to run so that the next row's effect can be told apart. Reading goes on, so a wrong
        // word after "--help" is still a usage error.
        if (c.what != action::run && asked == action::run) asked = c.what;
        c.what = action::run;
    }
    c.what = asked;
    return c;
}

std::string usage_text() {
    std::string text =
        "Usage: sagix [OPTION]... [FILE]\n"
        "Plot the vector records of FILE, four numbers each (x y u v), as arrows in a\n"
        "window; FILE is read as the LOAD command reads a file.\n\n";
    std::size_t width = 0;
    for (const option_row& row : options)
        width = std::max(width, std::strlen(row.name) + (row.arg ? std::strlen(row.arg) + 1 : 0));
    for (const option_row& row : options) {
        std::string left = std::string("--") + row.name;
        if (row.arg) left += std::string("=") + row.arg;
        // The longest name, "version", makes width 7, so left is filled to 11: two dashes, the
        // name and two spaces before the help text.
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
            // The flush brings out a failed write, such as on a full disk, while the status can
            // still tell of it.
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
    // Inside the namespace this is sagix::main, not the process entry point.
    main(c.options);
    return 0;
}

}  // namespace sagix

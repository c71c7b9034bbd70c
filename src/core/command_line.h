// The command line, sagix [OPTION]... [FILE], read by the GNU conventions.
// Every option is one row of the table in command_line.cpp: its name, the
// name of its argument if it takes one, its line of the usage text and what
// it sets in the start options.
#pragma once

#include <string>

namespace sagix {

// What the command line asks of the start.
struct start_options {
    std::string file;   // loaded at start as LOAD loads a typed name; empty: none
    bool fit = false;   // the view fitted to the records of file
    bool y_up = false;  // data y drawn growing upward
};

struct command_line {
    enum class action { run, help, version, usage_error } what = action::run;
    start_options options;
    std::string error;  // what was wrong, for usage_error
};

// Reads argv[1] to argv[argc - 1]. "--" ends the options; an option's
// argument follows it as "--name=VALUE" or as the next word.
command_line read_command_line(int argc, const char* const* argv);

std::string usage_text();    // "Usage: sagix [OPTION]... [FILE]" and a line per option
std::string version_text();  // "sagix VERSION\n"

// The process's whole answer to its command line: prints help, version or a
// usage error and gives the exit status, or runs the program, which ends the
// process itself.
int run_command_line(int argc, const char* const* argv);

}  // namespace sagix

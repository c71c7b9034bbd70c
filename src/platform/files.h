// File services shared by the commands that read and write files.
#pragma once

#include <cstdio>
#include <string>

namespace sagix {

// Names are taken as typed, but for a leading "~" or "~/", which stands for
// the home directory (home.h).
//
// The file name opened for reading when it is a regular file, else null. The
// opening never waits: a FIFO, a socket or a device is refused as a
// directory is, before anything is read from it.
FILE* open_for_reading(const char* name);

// Opens one of the files the program ships ("sagix.bmp", "BMP.HDR") for
// reading in binary: from the current directory, else from beside the
// executable, else from ../share/sagix/ beside it. Null when none has it.
// The browser page skips the current directory, which holds the user's
// files there.
FILE* open_asset(const char* name);
// The same search with the executable's directory given (ending in '/';
// empty: the current directory only).
FILE* open_asset_near(const char* name, const std::string& exe_dir);

// A file written so that it is either complete or not written at all: the
// bytes go to a hidden temporary file beside the target, which finish_write
// puts in the target's place only when every write, the flush to the disk
// and the close succeeded. A link is written through to the file it names; a
// target that is not a plain file, or may not be written, is refused. The
// new file keeps the replaced one's mode, owner and group.
struct pending_file {
    FILE* f = nullptr;    // null when the target is refused or no temporary file could be made
    std::string temp;     // the temporary file, "." NAME temp_suffix
    std::string target;   // the file it replaces, links resolved
    bool exists = false;  // the target is there already
    bool linked = false;  // the target has other names too: copied over in place, not replaced
};
pending_file begin_write(const char* target);
bool finish_write(pending_file& p);   // false: nothing was written
void abandon_write(pending_file& p);  // the writer failed: the target stays as it was

// What ends the name of a temporary file, the X's made six random letters and
// digits. The page knows a finished write by a rename from such a name, from
// the copy tools/make_page_tables writes at build time.
constexpr char temp_suffix[] = ".sagix-XXXXXX";

}  // namespace sagix

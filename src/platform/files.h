// File services shared by the commands that read and write files.
#pragma once

#include <sys/types.h>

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
// The directory of the running executable, ending in '/'; empty when the
// system does not tell.
std::string executable_dir();
// The same search with the executable's directory given (ending in '/';
// empty: the current directory only).
FILE* open_asset_near(const char* name, const std::string& exe_dir);

// A file written so that it is either complete or not written at all: the
// bytes go to a hidden temporary file beside the target, which finish_write
// puts in the target's place only when every write, the flush to the disk
// and the close succeeded. A link is written through to the file it names
// when links_may_be_followed allows it; a target that is not a plain file,
// or may not be written, is refused. The new file keeps the replaced one's
// mode, owner and group.
//
// Two targets are written in place instead, over their own bytes: a file
// with several hard links, so that every name sees the new contents, from
// the finished temporary file; and a file in a directory that may not be
// written, where no temporary file can be made, from an unnamed one. Room
// for the new contents is reserved before the first old byte is
// overwritten; a file system that cannot reserve it gets nothing written.
struct pending_file {
    FILE* f = nullptr;      // null when the target is refused or no temporary file could be made
    std::string temp;       // the temporary file, "." NAME temp_suffix; empty when unnamed
    std::string target;     // the file it replaces, links resolved
    std::string shown_dir;  // the temporary file's directory as the user knows it
    bool exists = false;    // the target is there already
    bool linked = false;    // the target has other names too: copied over in place, not replaced
    bool in_place = false;  // no temporary file beside the target: copied over in place
    dev_t dev = 0;          // the target begin_write examined, which the copy must meet
    ino_t ino = 0;
};
pending_file begin_write(const char* target);
bool finish_write(pending_file& p);   // false: the target was not written
void abandon_write(pending_file& p);  // the writer failed: the target stays as it was

// What the user is told of a failed write of name: " file write error"
// after it, and when the failed write left the complete new contents in its
// temporary file, that file's name.
std::string write_error_text(const std::string& name);

// False when a symbolic link on the way from name to its file (name itself,
// and where it points if that is a link too) belongs to another user than
// the writer and root and lies in a directory others may write.
bool links_may_be_followed(const char* name);

// Called, when set, between begin_write's look at a target and the copy in
// place opening it: the tests change the file there. The program leaves it
// null.
extern void (*before_copy_over)();

// What ends the name of a temporary file, the X's made six random letters and
// digits. The page knows a finished write by a rename from such a name, from
// the copy tools/make_page_tables writes at build time.
constexpr char temp_suffix[] = ".sagix-XXXXXX";

}  // namespace sagix

// The complete-or-nothing write. The bytes go to a hidden temporary file in
// the target's directory, ".NAME.sagix-XXXXXX", which takes the target's
// mode, owner and group; once every write, the flush to the disk and the
// close succeeded it is renamed over the target and the directory is
// flushed too, so that after a crash of the machine the name holds either
// the old file or the whole new one. A crash before the rename leaves the
// hidden file behind, named so that its origin shows.
//
// A target with several hard links is not replaced: the finished temporary
// file is copied over it in place, so that every name sees the new
// contents. That copy is not atomic: a crash in its middle leaves the file
// part old, part new.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/files.h"

#include "platform/home.h"

namespace sagix {

namespace {

// The directory part of a path, with its slash; empty for a bare name.
std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file name holds at most NAME_MAX bytes: a long target's temporary file
// takes the start of its name.
std::string temp_name_for(const std::string& target) {
    const std::string dir = directory_of(target);
    constexpr std::size_t mark = sizeof temp_suffix - 1;
    const std::string base = target.substr(dir.size(), NAME_MAX - 1 - mark);
    return dir + "." + base + temp_suffix;
}

void sync_directory(const std::string& dir) {
    const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool write_all(int fd, const char* data, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t put = pwrite(fd, data, size, at);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put, size -= static_cast<std::size_t>(put), at += put;
    }
    return true;
}

// The finished temporary file copied over the target's own bytes.
bool copy_over(const std::string& temp, const std::string& target) {
    const int in = open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    bool good = in >= 0 && out >= 0;
    off_t at = 0;
    char chunk[1 << 16];
    while (good) {
        const ssize_t got = read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            good = got == 0;
            break;
        }
        good = write_all(out, chunk, static_cast<std::size_t>(got), at);
        at += got;
    }
    if (good) good = ftruncate(out, at) == 0 && fsync(out) == 0;
    if (out >= 0 && close(out) != 0) good = false;
    if (in >= 0) close(in);
    return good;
}

// Only root may give a file away: elsewhere the group is kept, when the
// writer belongs to it, and otherwise the file becomes the writer's.
bool keep_owner(int fd, const struct stat& old) {
    return fchown(fd, old.st_uid, old.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

pending_file begin_write(const char* typed) {
    const std::string home_expanded = expand_home(typed);
    const char* target = home_expanded.c_str();
    // A file-size limit is then a failed write, not the end of the program
    // with every unsaved record.
    std::signal(SIGXFSZ, SIG_IGN);
    pending_file p;
    // As opening the target itself for writing would: a link is written
    // through to its file, only a plain file is replaced, a file that may not
    // be written is refused, and one that may keeps its permissions.
    p.target = target;
    struct stat old {};
    if (lstat(target, &old) == 0) {
        char resolved[PATH_MAX];
        if (stat(target, &old) != 0 || !S_ISREG(old.st_mode) || !realpath(target, resolved) ||
            access(resolved, W_OK) != 0)
            return p;
        p.target = resolved;
        p.exists = true;
        p.linked = old.st_nlink > 1;
    }
    p.temp = temp_name_for(p.target);
    const int fd = mkstemp(p.temp.data());
    if (fd < 0) {
        p.temp.clear();
        return p;
    }
    // mkstemp makes the file private and the writer's own; give it the
    // replaced file's owner, group and mode, or the mode a plain create
    // would. The owner goes first: a change of owner may clear mode bits.
    if (p.exists) keep_owner(fd, old);
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, p.exists ? old.st_mode & 0777 : 0666 & ~mask);
    p.f = fdopen(fd, "w");
    if (!p.f) {
        close(fd);
        std::remove(p.temp.c_str());
        p.temp.clear();
    }
    return p;
}

bool finish_write(pending_file& p) {
    if (!p.f) return false;
    bool good = std::fflush(p.f) == 0 && !std::ferror(p.f) && fsync(fileno(p.f)) == 0;
    good = std::fclose(p.f) == 0 && good;
    p.f = nullptr;
    if (good && p.linked) {
        good = copy_over(p.temp, p.target);
    } else if (good) {
        good = std::rename(p.temp.c_str(), p.target.c_str()) == 0;
        if (good) sync_directory(directory_of(p.target));
    }
    // Renamed, the temporary file is the target; in every other case it goes.
    if (p.linked || !good) std::remove(p.temp.c_str());
    p.temp.clear();
    return good;
}

void abandon_write(pending_file& p) {
    if (!p.f) return;
    std::fclose(p.f);
    p.f = nullptr;
    std::remove(p.temp.c_str());
    p.temp.clear();
}

}  // namespace sagix

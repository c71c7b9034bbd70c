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
// contents; so is a target whose directory may not be written, from an
// unnamed temporary file. That copy is not atomic. It opens the target once,
// never through a link, and goes on only when that is the file begin_write
// examined, so that a target swapped meanwhile is left alone. It reserves
// the room for the new contents before it overwrites the first old byte, so
// that a full disk leaves the old file whole. Only a write error after that,
// or a crash in the middle, leaves the file part old, part new. Whenever the
// copy fails the complete temporary file stays, and the failure names it.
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

// Room for size bytes from the start of fd, the file's size kept where the
// file system can (some reserve only by growing the file, which the copy then
// writes over or cuts).
bool reserve(int fd, off_t size) {
    if (size == 0) return true;
#if defined(__linux__)
    return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 ||
           (errno == EOPNOTSUPP && fallocate(fd, 0, 0, size) == 0);
#else
    return posix_fallocate(fd, 0, size) == 0;
#endif
}

// The finished contents of in copied over the target's own bytes.
bool copy_over(int in, const pending_file& p) {
    if (before_copy_over) before_copy_over();
    const int out =
        open(p.target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (out < 0) return false;
    struct stat now {
    }, from{};
    if (fstat(out, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != p.dev ||
        now.st_ino != p.ino || fstat(in, &from) != 0 || !reserve(out, from.st_size)) {
        close(out);
        return false;
    }
    bool good = true;
    off_t at = 0;
    char chunk[1 << 16];
    while (good && at < from.st_size) {
        const ssize_t got = pread(in, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR) continue;
        good = got > 0 && write_all(out, chunk, static_cast<std::size_t>(got), at);
        at += got;
    }
    good = good && ftruncate(out, at) == 0 && fsync(out) == 0;
    return close(out) == 0 && good;
}

// Only root may give a file away: elsewhere the group is kept, when the
// writer belongs to it, and otherwise the file becomes the writer's.
bool keep_owner(int fd, const struct stat& old) {
    return fchown(fd, old.st_uid, old.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

void (*before_copy_over)() = nullptr;

namespace {

// The complete temporary file the last failed write left behind.
std::string kept;

}  // namespace

pending_file begin_write(const char* typed) {
    const std::string home_expanded = expand_home(typed);
    const char* target = home_expanded.c_str();
    // A file-size limit is then a failed write, not the end of the program
    // with every unsaved record.
    std::signal(SIGXFSZ, SIG_IGN);
    kept.clear();
    pending_file p;
    // As opening the target itself for writing would: a link is written
    // through to its file, only a plain file is replaced, a file that may not
    // be written is refused, and one that may keeps its permissions.
    p.target = target;
    p.shown_dir = directory_of(target);
    struct stat old {};
    if (lstat(target, &old) == 0) {
        const bool link = S_ISLNK(old.st_mode);
        char resolved[PATH_MAX];
        if (!links_may_be_followed(target) || stat(target, &old) != 0 || !S_ISREG(old.st_mode) ||
            !realpath(target, resolved) || access(resolved, W_OK) != 0)
            return p;
        p.target = resolved;
        if (link) p.shown_dir = directory_of(p.target);
        p.exists = true;
        p.linked = old.st_nlink > 1;
        p.dev = old.st_dev;
        p.ino = old.st_ino;
    }
    p.temp = temp_name_for(p.target);
    const int fd = mkstemp(p.temp.data());
    if (fd < 0) {
        const bool locked_dir = errno == EACCES || errno == EPERM;
        p.temp.clear();
        // The file may be written although its directory may not.
        if (p.exists && locked_dir) {
            p.in_place = true;
            p.f = std::tmpfile();
        }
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
    const bool over = p.linked || p.in_place;
    bool good =
        std::fflush(p.f) == 0 && !std::ferror(p.f) && (p.in_place || fsync(fileno(p.f)) == 0);
    // The copy reads the file it wrote, not whatever bears its name by then.
    const int written = over ? fcntl(fileno(p.f), F_DUPFD_CLOEXEC, 0) : -1;
    good = std::fclose(p.f) == 0 && good && (!over || written >= 0);
    p.f = nullptr;
    const bool complete = good;
    if (good && over) {
        good = copy_over(written, p);
    } else if (good) {
        good = std::rename(p.temp.c_str(), p.target.c_str()) == 0;
        if (good) sync_directory(directory_of(p.target));
    }
    if (written >= 0) close(written);
    // Renamed, the temporary file is the target. After a failed copy it is
    // complete, perhaps the one complete copy left, and stays.
    if (complete && !good && over && !p.temp.empty()) {
        kept = p.shown_dir + p.temp.substr(directory_of(p.temp).size());
    } else if (!p.temp.empty() && (over || !good)) {
        std::remove(p.temp.c_str());
    }
    p.temp.clear();
    return good;
}

std::string write_error_text(const std::string& name) {
    return name + " file write error" + (kept.empty() ? "" : ", kept " + kept);
}

void abandon_write(pending_file& p) {
    if (!p.f) return;
    std::fclose(p.f);
    p.f = nullptr;
    std::remove(p.temp.c_str());
    p.temp.clear();
}

}  // namespace sagix

// Which symbolic links a write goes through. A link that another user put
// in a directory others may write is theirs to point anywhere: followed, it
// would have the writer replace a file of the other user's choosing. So a
// link is followed only when it is the writer's own or root's, or lies in a
// directory that the writer alone may write; the kernel applies that rule in
// sticky world-writable directories only, this program everywhere.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/files.h"

namespace sagix {

namespace {

bool may_follow(const std::string& link, const struct stat& st) {
    const uid_t me = geteuid();
    if (st.st_uid == me || st.st_uid == 0) return true;
    const std::size_t slash = link.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : link.substr(0, slash + 1);
    struct stat d {};
    return stat(dir.c_str(), &d) == 0 && d.st_uid == me && (d.st_mode & 022) == 0;
}

}  // namespace

bool links_may_be_followed(const char* name) {
    std::string at = name;
    // As many links in a row as the kernel follows.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (!may_follow(at, st)) return false;
        char to[PATH_MAX];
        const ssize_t len = readlink(at.c_str(), to, sizeof to);
        if (len <= 0 || len == sizeof to) return false;
        const std::string next(to, static_cast<std::size_t>(len));
        const std::size_t slash = at.rfind('/');
        at = next[0] == '/' || slash == std::string::npos ? next : at.substr(0, slash + 1) + next;
    }
    return false;
}

}  // namespace sagix

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace sagix {

FILE* open_for_reading(const char* name) {
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    FILE* f = nullptr;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) f = fdopen(fd, "r");
    if (!f) close(fd);
    return f;
}

FILE* open_asset_near(const char* name, const std::string& exe_dir) {
    if (FILE* f = open_for_reading(name)) return f;
    if (exe_dir.empty()) return nullptr;
    // The build tree keeps the files beside the program; an installed tree
    // keeps the program in bin/ and the files in share/sagix/.
    for (const std::string& path : {exe_dir + name, exe_dir + "../share/sagix/" + name})
        if (FILE* f = open_for_reading(path.c_str())) return f;
    return nullptr;
}

FILE* open_asset(const char* name) {
    char exe[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir;
    if (len > 0) {
        dir.assign(exe, static_cast<std::size_t>(len));
        dir.erase(dir.rfind('/') + 1);
    }
    return open_asset_near(name, dir);
}

pending_file begin_write(const char* target) {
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
    }
    p.temp = p.target + ".XXXXXX";
    const int fd = mkstemp(p.temp.data());
    if (fd < 0) {
        p.temp.clear();
        return p;
    }
    // mkstemp makes the file private; give it the mode a plain create would.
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
    bool good = std::fflush(p.f) == 0 && !std::ferror(p.f);
    good = std::fclose(p.f) == 0 && good;
    p.f = nullptr;
    if (good) good = std::rename(p.temp.c_str(), p.target.c_str()) == 0;
    if (!good) std::remove(p.temp.c_str());
    p.temp.clear();
    return good;
}

}  // namespace sagix

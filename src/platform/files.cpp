#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace sagix {

FILE* open_asset(const char* name) {
    if (FILE* f = std::fopen(name, "rb")) return f;
    char exe[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (len <= 0) return nullptr;
    std::string path(exe, static_cast<std::size_t>(len));
    path.erase(path.rfind('/') + 1);
    return std::fopen((path + name).c_str(), "rb");
}

pending_file begin_write(const char* target) {
    pending_file p;
    // As opening the target itself for writing would: a file that may not be
    // written is refused, and one that may keeps its permissions.
    struct stat old {};
    const bool exists = stat(target, &old) == 0;
    if (exists && access(target, W_OK) != 0) return p;
    p.temp = std::string(target) + ".XXXXXX";
    const int fd = mkstemp(p.temp.data());
    if (fd < 0) {
        p.temp.clear();
        return p;
    }
    // mkstemp makes the file private; give it the mode a plain create would.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? old.st_mode & 0777 : 0666 & ~mask);
    p.f = fdopen(fd, "w");
    if (!p.f) {
        close(fd);
        std::remove(p.temp.c_str());
        p.temp.clear();
    }
    return p;
}

bool finish_write(pending_file& p, const char* target) {
    if (!p.f) return false;
    bool good = std::fflush(p.f) == 0 && !std::ferror(p.f);
    good = std::fclose(p.f) == 0 && good;
    p.f = nullptr;
    if (good) good = std::rename(p.temp.c_str(), target) == 0;
    if (!good) std::remove(p.temp.c_str());
    p.temp.clear();
    return good;
}

}  // namespace sagix

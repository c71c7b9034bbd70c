#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/driver.h"
#include "platform/home.h"

namespace sagix {

FILE* open_for_reading(const char* typed) {
    const std::string path = expand_home(typed);
    const char* name = path.c_str();
    fetch_file(name);
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    FILE* f = nullptr;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) f = fdopen(fd, "r");
    if (!f) close(fd);
    return f;
}

FILE* open_asset_near(const char* name, const std::string& exe_dir) {
#ifndef __EMSCRIPTEN__
    // In the browser the current directory is the user's store of files:
    // the page's own come only from where it ships them.
    if (FILE* f = open_for_reading(name)) return f;
#endif
    if (exe_dir.empty()) return nullptr;
    // The build tree keeps the files beside the program; an installed tree
    // keeps the program in bin/ and the files in share/sagix/.
    for (const std::string& path : {exe_dir + name, exe_dir + "../share/sagix/" + name})
        if (FILE* f = open_for_reading(path.c_str())) return f;
    return nullptr;
}

std::string executable_dir() {
    char exe[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir;
    if (len > 0) {
        dir.assign(exe, static_cast<std::size_t>(len));
        dir.erase(dir.rfind('/') + 1);
    }
    return dir;
}

FILE* open_asset(const char* name) {
    return open_asset_near(name, executable_dir());
}

}  // namespace sagix

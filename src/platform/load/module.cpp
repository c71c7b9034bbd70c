#include "platform/load/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/files.h"

namespace sagix {

void* module_entry(const char* file, const char* entry, std::string& error) {
    const std::string dir = executable_dir();
    if (dir.empty()) {
        error = std::string(file) + ": the program's directory is unknown";
        return nullptr;
    }
    // A module in neither place is reported under its installed name.
    std::string path;
    for (const std::string& at : {dir + file, dir + SAGIX_MODULE_DIR + file}) {
        path = at;
        if (access(path.c_str(), F_OK) == 0) break;
    }
    // Bound lazily, each function at its first call: a module brings some
    // twenty libraries (cairo's reach X11, fontconfig and freetype), and
    // binding at once every function they import took half a millisecond
    // of each SVG's start, most of them never called.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        error = why ? why : path + ": cannot be loaded";
        return nullptr;
    }
    void* at = dlsym(module, entry);
    if (!at) error = path + ": no " + entry;
    return at;
}

}  // namespace sagix

// A directory of its own for every test that reads or writes files, and the
// few file helpers those tests share. Names typed into the program are then
// short and relative, and nothing lands in the source tree.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/fixture.h"

namespace sagix::test {

namespace fs = std::filesystem;

// A new empty directory, the current one while the object lives. At the end
// the directory the test started in is current again and this one is gone,
// with everything written into it.
class temp_dir {
   public:
    temp_dir() : home_(fs::current_path()) {
        std::string name = (fs::temp_directory_path() / "sagix-test-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path_ = name;
        fs::current_path(path_);
    }
    ~temp_dir() {
        std::error_code ignored;
        fs::current_path(home_, ignored);
        fs::remove_all(path_, ignored);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const fs::path& path() const { return path_; }

   private:
    fs::path home_, path_;
};

// The start of every test, in a fresh temporary directory.
class InTempDir : public Sagix {
   protected:
    void SetUp() override {
        Sagix::SetUp();
        here_.emplace();
    }
    void TearDown() override {
        here_.reset();
        Sagix::TearDown();
    }

   private:
    std::optional<temp_dir> here_;
};

inline void write_file(const fs::path& p, std::string_view data) {
    std::ofstream(p, std::ios::binary)
        .write(data.data(), static_cast<std::streamsize>(data.size()));
}
inline void write_file(const fs::path& p, const std::vector<std::uint8_t>& data) {
    write_file(p, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// The whole file; empty when there is none.
inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline std::vector<std::uint8_t> read_bytes(const fs::path& p) {
    const std::string text = read_file(p);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The names in the current directory, sorted.
inline std::vector<std::string> files_here() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace sagix::test

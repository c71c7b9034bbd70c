// SAVE over a file it writes in place (hard links, a directory that may not
// be written), over a target that changes under it, and through links that
// others may have planted: never a torn file, never a file it did not mean.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/files.h"
#include "support/child.h"
#include "support/pieces.h"
#include "support/temp_dir.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

using SaveOver = test::InTempDir;
using test::files_here;
using test::in_child;
using test::message_shown;
using test::read_file;
using test::write_file;

constexpr uid_t other_user = 12345;
constexpr uid_t nobody = 65534;

// count records (k, -k, 0.5, 1000 + k) in the store, and the lines SAVE
// writes for them, made here with printf.
std::string hold_records(int count) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        x[k] = static_cast<float>(k), y[k] = -static_cast<float>(k);
        u[k] = 0.5f, v[k] = 1000.0f + static_cast<float>(k);
        char line[96];
        std::snprintf(line, sizeof line, "%f %f %f %f\n", double{x[k]}, double{y[k]}, double{u[k]},
                      double{v[k]});
        text += line;
    }
    n = count + 2;
    oknum = 1;
    return text;
}

// SAVE of name: "saved", or "failed" when it stopped at a failure message.
std::string save_as(const std::string& name) {
    script::reset();
    script::enter(name);
    try {
        save();
    } catch (const script::script_end&) {
        return "failed";
    }
    return "saved";
}

// The hidden files in dir.
std::vector<std::string> leftovers(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    return names;
}

// A small tmpfs mounted at a new directory while the object lives.
class small_disk {
   public:
    explicit small_disk(const char* dir) : dir_(dir) {
        fs::create_directory(dir_);
        mounted_ = mount("tmpfs", dir, "tmpfs", 0, "size=1m,mode=0755") == 0;
    }
    ~small_disk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Fills the disk until free bytes are left, rounded to its blocks.
    void leave_free(std::uintmax_t free) const {
        struct statvfs st {};
        statvfs(dir_.c_str(), &st);
        const std::uintmax_t now = std::uintmax_t{st.f_bavail} * st.f_bsize;
        write_file(dir_ + "/filler", std::string(now > free ? now - free : 0, 'z'));
    }

   private:
    std::string dir_;
    bool mounted_ = false;
};

// A hard-linked file whose new contents need more room than the disk has
// after the temporary file: the reservation fails before any old byte is
// touched, every name keeps the old file, and the complete temporary file
// stays, named in the message. With room enough every name has the new one.
TEST_F(SaveOver, AHardLinkedFileOnAFullDiskIsOldOrNewNeverTorn) {
    const struct {
        const char* what;
        std::uintmax_t room_after_temp;  // beyond what the temporary file takes
        bool saved;
    } cases[] = {{"room for the copy", 256 << 10, true}, {"no room for the copy", 8 << 10, false}};
    for (const auto& c : cases) {
        small_disk disk("d");
        if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        const std::string old_text(1000, 'o');
        write_file("d/f", old_text);
        fs::create_hard_link("d/f", "d/g");
        const std::string records = hold_records(1500);
        disk.leave_free(records.size() + c.room_after_temp);
        const std::string done = save_as("d/f");
        EXPECT_EQ(done, c.saved ? "saved" : "failed") << c.what;
        const std::string want = c.saved ? records : old_text;
        EXPECT_EQ(read_file("d/f"), want) << c.what;
        EXPECT_EQ(read_file("d/g"), want) << c.what;
        const std::vector<std::string> left = leftovers("d");
        if (c.saved) {
            EXPECT_TRUE(left.empty()) << c.what;
        } else {
            ASSERT_EQ(left.size(), 1u) << c.what;
            EXPECT_TRUE(std::regex_match(left[0], std::regex(R"(\.f\.sagix-[A-Za-z0-9]{6})")));
            EXPECT_EQ(read_file("d/" + left[0]), records) << c.what;
            EXPECT_TRUE(message_shown("d/f file write error, kept d/" + left[0])) << c.what;
            request_off();
        }
    }
}

// What replaces the hard-linked target between begin_write's look at it and
// the copy: a link to a file the saver may write, or another file.
const char* swap_in = nullptr;

void swap_target() {
    fs::remove("out.txt");
    if (std::string(swap_in) == "link")
        fs::create_symlink("victim.txt", "out.txt");
    else
        write_file("out.txt", "planted\n");
}

// The target swapped during the save: the copy meets another file than the
// one examined and writes nothing. The victim, the planted file and the
// other name of the old file are untouched; the new contents are kept.
TEST_F(SaveOver, ATargetSwappedBeforeTheCopyIsLeftAlone) {
    for (const char* swap : {"link", "file"}) {
        for (const std::string& name : files_here()) fs::remove(name);
        write_file("victim.txt", "victim\n");
        write_file("out.txt", "old\n");
        fs::create_hard_link("out.txt", "also.txt");
        const std::string records = hold_records(3);
        swap_in = swap;
        before_copy_over = swap_target;
        const std::string done = save_as("out.txt");
        before_copy_over = nullptr;
        EXPECT_EQ(done, "failed") << swap;
        EXPECT_EQ(read_file("victim.txt"), "victim\n") << swap;
        EXPECT_EQ(read_file("also.txt"), "old\n") << swap;
        EXPECT_EQ(fs::is_symlink("out.txt"), std::string(swap) == "link") << swap;
        if (std::string(swap) == "file") {
            EXPECT_EQ(read_file("out.txt"), "planted\n");
        }
        const std::vector<std::string> left = leftovers(".");
        ASSERT_EQ(left.size(), 1u) << swap;
        EXPECT_EQ(read_file(left[0]), records) << swap;
        EXPECT_TRUE(message_shown("out.txt file write error, kept " + left[0])) << swap;
        request_off();
    }
}

// A link another user owns is followed only from a directory the saver
// alone may write; the saver's own links are followed anywhere. The file
// behind a refused link is untouched, and nothing is left behind.
TEST_F(SaveOver, ALinkPlantedByAnotherUserIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
    const struct {
        const char* what;
        uid_t link_owner;
        mode_t dir_mode;
        bool followed;
    } cases[] = {
        {"another user's link, group-writable directory", other_user, 0775, false},
        {"another user's link, world-writable directory", other_user, 0777, false},
        {"another user's link, the saver's own directory", other_user, 0755, true},
        {"the saver's link, group-writable directory", 0, 0775, true},
    };
    for (const auto& c : cases) {
        fs::remove_all("shared");
        fs::create_directory("shared");
        write_file("mine.txt", "mine\n");
        fs::create_symlink("../mine.txt", "shared/out.txt");
        ASSERT_EQ(lchown("shared/out.txt", c.link_owner, c.link_owner), 0);
        ASSERT_EQ(chmod("shared", c.dir_mode), 0);
        const std::string records = hold_records(2);
        EXPECT_EQ(save_as("shared/out.txt"), c.followed ? "saved" : "failed") << c.what;
        EXPECT_EQ(read_file("mine.txt"), c.followed ? records : "mine\n") << c.what;
        EXPECT_TRUE(fs::is_symlink("shared/out.txt")) << c.what;
        if (!c.followed) {
            EXPECT_TRUE(message_shown("shared/out.txt file write error")) << c.what;
            request_off();
        }
        EXPECT_TRUE(leftovers(".").empty() && leftovers("shared").empty()) << c.what;
    }
}

// A link of the saver's own that leads on to a planted one is refused too.
TEST_F(SaveOver, APlantedLinkFurtherOnIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
    fs::create_directory("shared");
    write_file("mine.txt", "mine\n");
    fs::create_symlink("../mine.txt", "shared/next");
    ASSERT_EQ(lchown("shared/next", other_user, other_user), 0);
    ASSERT_EQ(chmod("shared", 0777), 0);
    fs::create_symlink("shared/next", "out.txt");
    hold_records(2);
    EXPECT_EQ(save_as("out.txt"), "failed");
    EXPECT_EQ(read_file("mine.txt"), "mine\n");
}

// A file the saver may write, in a directory the saver may not: written in
// place. Root writes any directory, so as root the save runs as nobody. A
// new name there, or a file the saver may not write, is still refused.
TEST_F(SaveOver, AWritableFileInALockedDirectoryIsSaved) {
    const struct {
        const char* what;
        const char* name;
        bool exists, hard_linked;
        mode_t mode;
        bool saved;
    } cases[] = {
        {"writable file", "locked/data.txt", true, false, 0666, true},
        {"writable hard-linked file", "locked/data.txt", true, true, 0666, true},
        {"file that may not be written", "locked/data.txt", true, false, 0444, false},
        {"new name", "locked/new.txt", false, false, 0, false},
    };
    ASSERT_EQ(chmod(".", 0755), 0);
    for (const auto& c : cases) {
        if (fs::exists("locked")) chmod("locked", 0755);
        fs::remove_all("locked");
        fs::create_directory("locked");
        write_file("locked/data.txt", "an old text longer than the new one will be, by far\n");
        if (c.hard_linked) fs::create_hard_link("locked/data.txt", "locked/also.txt");
        ASSERT_EQ(chmod("locked/data.txt", c.mode ? c.mode : 0666), 0);
        ASSERT_EQ(chmod("locked", 0555), 0);
        const std::string records = hold_records(2);
        EXPECT_EQ(in_child([&c] {
                      if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) return 10;
                      return save_as(c.name) == "saved" ? 1 : 0;
                  }),
                  c.saved ? 1 : 0)
            << c.what;
        const std::string old = "an old text longer than the new one will be, by far\n";
        EXPECT_EQ(read_file("locked/data.txt"), c.saved ? records : old) << c.what;
        if (c.hard_linked) {
            EXPECT_EQ(read_file("locked/also.txt"), records) << c.what;
        }
        EXPECT_FALSE(fs::exists("locked/new.txt")) << c.what;
        EXPECT_TRUE(leftovers("locked").empty()) << c.what;
    }
    chmod("locked", 0755);
}

}  // namespace
}  // namespace sagix

#include "records/files.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/program.h"
#include "state/history.h"
#include "support/child.h"
#include "support/panel.h"
#include "support/pieces.h"
#include "support/temp_dir.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

using record = std::array<float, 4>;

// Each test runs in a fresh temporary directory and types relative names.
class Files : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        mouse_on();  // the cursor shown, as the command loop has it
    }
};

using test::files_here;
using test::in_child;
using test::message_shown;
using test::read_file;
using test::write_file;

// Every slot holds a value no file gives, and the store claims ten records,
// saved: NEW and LOAD ask nothing.
void fill_stale() {
    for (int k = 0; k < slots; ++k) x[k] = y[k] = u[k] = v[k] = 99.0f;
    n = 12;
    oknum = 4;
    mark_saved();
}

// Slot k exactly as expected.
void expect_slot(int k, const record& r, const char* what) {
    EXPECT_EQ(x[k], r[0]) << what << " slot " << k;
    EXPECT_EQ(y[k], r[1]) << what << " slot " << k;
    EXPECT_EQ(u[k], r[2]) << what << " slot " << k;
    EXPECT_EQ(v[k], r[3]) << what << " slot " << k;
}

// The store holds exactly records, everything else 0.
void expect_store(const std::vector<record>& records, const char* what) {
    const int k = static_cast<int>(records.size());
    EXPECT_EQ(n, k + 2) << what;
    EXPECT_EQ(oknum, k + 1) << what;
    for (int s = 0; s < slots; ++s)
        expect_slot(s, s >= 1 && s <= k ? records[static_cast<std::size_t>(s - 1)] : record{},
                    what);
}

TEST_F(Files, NewEmptiesEverySlot) {
    fill_stale();
    pln_rad = 1;
    new_records();
    expect_store({}, "NEW");
    EXPECT_EQ(pln_rad, 1);
    EXPECT_EQ(script::clock_ms(), 250);
    EXPECT_EQ(script::visibility(), 0);
}

struct load_case {
    const char* what;
    const char* text;
    std::vector<record> records;
};

const load_case load_cases[] = {
    {"empty file", "", {}},
    {"a heading first", "x y u v\n1 2 3 4\n", {{1, 2, 3, 4}}},
    {"six numbers", "1 2 3 4\n5 6\n", {{1, 2, 3, 4}, {5, 6, 0, 0}}},
    {"eight on one line", "1 2 3 4 5 6 7 8\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
    {"eight on two lines", "1 2 3 4\n5 6 7 8\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
    {"eight on eight lines", "1\n2\n3\n4\n5\n6\n7\n8\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
    {"one number at the end", "1 2 3 4 -7", {{1, 2, 3, 4}, {-7, 0, 0, 0}}},
    {"CRLF line ends", "1.5 -2 0.25 3\r\n4 5 6 7\r\n", {{1.5f, -2, 0.25f, 3}, {4, 5, 6, 7}}},
    {"tabs and blank lines", "\n\n1\t2\t3\t4\n\n\t5 6\t7 8\n\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
    {"exponents and signs",
     "1e3 -2.5E-2 +3 .5\n1E+2 7. -0 2e-5\n",
     {{1000.0f, -0.025f, 3, 0.5f}, {100, 7, -0.0f, 2e-5f}}},
    {"no line end", "1 2 3 4", {{1, 2, 3, 4}}},
};

TEST_F(Files, LoadReadsNumbersAsFormattedInputDoes) {
    for (const load_case& c : load_cases) {
        script::reset();
        mouse_on();
        write_file("data.txt", c.text);
        fill_stale();
        pln_rad = 1;
        script::enter("data.txt");
        load();
        expect_store(c.records, c.what);
        EXPECT_EQ(pln_rad, 0) << c.what;
        EXPECT_EQ(script::visibility(), 0) << c.what;
        EXPECT_EQ(script::clock_ms(), 250) << c.what;
        EXPECT_EQ(buffer, nullptr) << c.what;
        EXPECT_EQ(fp, nullptr) << c.what;
    }
}

// Reading that stops at text before the end keeps what it read and names
// the line of the text after the plot is drawn again.
TEST_F(Files, LoadSaysTheLineWhereReadingStopped) {
    const struct {
        const char* what;
        const char* text;
        std::vector<record> records;
        const char* message;
    } cases[] = {
        {"a word at the third record",
         "1 2 3 4\n5 6 7 8\nnext 9 9 9 9\n",
         {{1, 2, 3, 4}, {5, 6, 7, 8}},
         "data.txt stopped at line 3"},
        {"5 and 6 then a word",
         "1 2 3 4\n5 6 7 8\n5 6 end\n9 9 9 9\n",
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 0, 0}},
         "data.txt stopped at line 3"},
        {"a word after a heading and a comment",
         "x y u v\n# note\n1 2 3 4\n\n  oops\n",
         {{1, 2, 3, 4}},
         "data.txt stopped at line 5"},
        {"a CSV field that is no number",
         "x,y,u,v\n1,2,3,4\n5,6,n/a,8\n9,9,9,9\n",
         {{1, 2, 3, 4}, {5, 6, 0, 0}},
         "data.txt stopped at line 3"},
    };
    for (const auto& c : cases) {
        script::reset();
        clear_device();
        mouse_on();
        write_file("data.txt", c.text);
        fill_stale();
        script::enter("data.txt");
        EXPECT_THROW(load(), script::script_end) << c.what;
        expect_store(c.records, c.what);
        EXPECT_TRUE(message_shown(c.message)) << c.what;
        request_off();
    }
}

TEST_F(Files, LoadTakesTheModeFromTheName) {
    const struct {
        const char* name;
        int mode;
    } names[] = {{"field.rad", 1}, {"field.radial", 1}, {"a.rad.txt", 1},
                 {"FIELD.RAD", 0}, {"field.txt", 0},    {"rad", 0}};
    for (const auto& c : names) {
        for (const char* text : {"", "1 2 3 4\n"}) {
            script::reset();
            write_file(c.name, text);
            pln_rad = 1 - c.mode;
            script::enter(c.name);
            load();
            EXPECT_EQ(pln_rad, c.mode) << c.name;
            EXPECT_TRUE(test::row_shows(13, c.mode ? "Type: RADIAL" : "Type: PLANE")) << c.name;
        }
    }
}

// A store that differs from anything a LOAD would leave, saved: LOAD asks
// nothing.
void fill_held() {
    for (int k = 0; k < slots; ++k) {
        x[k] = static_cast<float>(k);
        y[k] = -static_cast<float>(k);
        u[k] = 0.5f * static_cast<float>(k);
        v[k] = 7.0f;
    }
    n = 5;
    oknum = 2;
    pln_rad = 1;
    mark_saved();
}

TEST_F(Files, LoadOfAMissingFileKeepsTheRecords) {
    fill_held();
    script::enter("abc");
    script::sample(320, 250);
    script::click(320, 250);
    load();
    EXPECT_EQ(mouse.x, 320);
    EXPECT_EQ(mouse.y, 250);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(oknum, 2);
    EXPECT_EQ(pln_rad, 1);
    for (int k = 0; k < slots; ++k)
        expect_slot(k, {float(k), -float(k), 0.5f * float(k), 7.0f}, "missing file");
    EXPECT_EQ(script::visibility(), 0);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(fp, nullptr);
}

// A directory opens as a stream that reads nothing; it is no data file.
TEST_F(Files, LoadOfADirectoryKeepsTheRecords) {
    fs::create_directory("sub");
    fill_held();
    script::enter("sub");
    EXPECT_THROW(load(), script::script_end);
    EXPECT_TRUE(message_shown("sub file not found"));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(oknum, 2);
    for (int k = 0; k < slots; ++k)
        expect_slot(k, {float(k), -float(k), 0.5f * float(k), 7.0f}, "directory");
}

TEST_F(Files, LoadOfAMissingFileNamesIt) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"abc", "abc file not found"},
                 {"no/such/dir.rad", "no/such/dir.rad file not found"}};
    for (const auto& c : cases) {
        script::reset();
        clear_device();
        script::enter(c.typed);
        EXPECT_THROW(load(), script::script_end) << c.typed;
        EXPECT_TRUE(message_shown(c.message)) << c.typed;
        request_off();
    }
}

// count records "k k.5 -k 0.25", then tail.
std::string numbered(int count, const std::string& tail) {
    std::string text;
    char line[64];
    for (int k = 1; k <= count; ++k) {
        std::snprintf(line, sizeof line, "%d %d.5 %d 0.25\n", k, k, -k);
        text += line;
    }
    return text + tail;
}

TEST_F(Files, LoadStopsAtTheCapacityAndSaysWhenThereIsMore) {
    const struct {
        int count;
        const char* tail;
        bool more;
    } cases[] = {{1998, "", false}, {1998, "end\n", false}, {1998, "7\n", true},
                 {1999, "", true},  {2500, "", true},       {1997, "1 2", false}};
    for (const auto& c : cases) {
        script::reset();
        clear_device();
        write_file("big.txt", numbered(c.count, c.tail));
        fill_stale();
        script::enter("big.txt");
        if (c.more) {
            EXPECT_THROW(load(), script::script_end) << c.count << c.tail;
            EXPECT_TRUE(message_shown("big.txt over 1998 records")) << c.count << c.tail;
            request_off();
        } else {
            load();
        }
        EXPECT_EQ(n, 2000) << c.count << c.tail;
        EXPECT_EQ(oknum, 1999) << c.count << c.tail;
        expect_slot(0, {}, "big");
        expect_slot(1, {1, 1.5f, -1, 0.25f}, "big");
        expect_slot(1997, {1997, 1997.5f, -1997, 0.25f}, "big");
        if (c.count >= 1998)
            expect_slot(1998, {1998, 1998.5f, -1998, 0.25f}, "big");
        else
            expect_slot(1998, {1, 2, 0, 0}, "big");
        expect_slot(1999, {}, "big");
    }
}

TEST_F(Files, LoadOverCapacityEndsWithTheClick) {
    write_file("big.txt", numbered(2001, ""));
    script::enter("big.txt");
    script::click(200, 300);
    load();
    EXPECT_EQ(mouse.x, 200);
    EXPECT_EQ(mouse.y, 300);
    EXPECT_EQ(n, 2000);
    EXPECT_EQ(script::visibility(), 0);
    EXPECT_EQ(buffer, nullptr);
}

// The longest name the field takes, with the suffix, is wider than the panel:
// the message keeps its end.
TEST_F(Files, LoadOverCapacityOfALongNameShowsTheMessageEnd) {
    const std::string name = std::string(32, 'a') + ".txt";
    write_file(name.c_str(), numbered(1999, ""));
    script::enter(name);
    EXPECT_THROW(load(), script::script_end);
    const std::string full = name + " over 1998 records";
    EXPECT_TRUE(message_shown("..." + full.substr(full.size() - 50)));
}

// Records 1 and 2, and a value in the free slot that must not be written.
void two_records() {
    const record held[] = {
        {1.5f, -2, 0.25f, 3}, {1234.5f, -0.125f, 1e-7f, 100000}, {77, 77, 77, 77}};
    for (int k = 0; k < 3; ++k) {
        x[k + 1] = held[k][0], y[k + 1] = held[k][1], u[k + 1] = held[k][2], v[k + 1] = held[k][3];
    }
    n = 4;
    oknum = 3;
}

const char* const two_lines =
    "1.500000 -2.000000 0.250000 3.000000\n"
    "1234.500000 -0.125000 0.000000 100000.000000\n";

TEST_F(Files, SaveWritesOneLinePerRecord) {
    two_records();
    script::enter("out.txt");
    save();
    EXPECT_EQ(read_file("out.txt"), two_lines);
    EXPECT_EQ(files_here(), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(n, 4);
    EXPECT_EQ(oknum, 3);
    EXPECT_EQ(script::clock_ms(), 50);  // no pause after the button comes up
    EXPECT_EQ(script::visibility(), 0);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(fp, nullptr);
}

// As writing the name itself would: the link stays and its file gets the records.
TEST_F(Files, SaveWritesThroughALink) {
    write_file("real.txt", "old\n");
    fs::create_symlink("real.txt", "link.txt");
    two_records();
    script::enter("link.txt");
    save();
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(read_file("real.txt"), two_lines);
    EXPECT_EQ(files_here().size(), 2u);
}

TEST_F(Files, SaveWithNoRecordsMakesAnEmptyFile) {
    script::enter("none.txt");
    save();
    EXPECT_TRUE(fs::exists("none.txt"));
    EXPECT_EQ(read_file("none.txt"), "");
    EXPECT_EQ(files_here(), std::vector<std::string>{"none.txt"});
}

TEST_F(Files, SaveReplacesAFileAndKeepsItsPermissions) {
    write_file("out.txt", "an older and much longer content than the new one will be, by far\n");
    ASSERT_EQ(chmod("out.txt", 0640), 0);
    two_records();
    script::enter("out.txt");
    save();
    EXPECT_EQ(read_file("out.txt"), two_lines);
    struct stat st {};
    ASSERT_EQ(stat("out.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(files_here(), std::vector<std::string>{"out.txt"});
}

TEST_F(Files, SaveThenLoadGivesBackTheValuesToSixDecimals) {
    const float values[] = {0.1f,   -123.456789f, 1e-7f,     -5e-7f, 3.14159265f, 65535.99f, 1e10f,
                            -1e-3f, 2.5e-6f,      7.0f,      0.0f,   -0.0f,       1e-6f,     -42.0f,
                            0.5f,   123456.789f,  -9.87654f, 2e20f,  0.0000015f,  -3.0f};
    constexpr int count = 60;
    for (int k = 1; k <= count; ++k) {
        x[k] = values[(k * 4) % 20];
        y[k] = values[(k * 4 + 1) % 20] * static_cast<float>(k);
        u[k] = values[(k * 4 + 2) % 20];
        v[k] = values[(k * 4 + 3) % 20] / static_cast<float>(k);
    }
    n = count + 2;
    oknum = 5;
    float held[4][slots];
    std::memcpy(held[0], x, sizeof x), std::memcpy(held[1], y, sizeof y);
    std::memcpy(held[2], u, sizeof u), std::memcpy(held[3], v, sizeof v);
    script::enter("round.txt");
    save();
    fill_stale();
    script::enter("round.txt");
    load();
    EXPECT_EQ(n, count + 2);
    EXPECT_EQ(oknum, count + 1);
    const float* got[4] = {x, y, u, v};
    for (int k = 1; k <= count; ++k)
        for (int a = 0; a < 4; ++a) {
            char text[64];
            std::snprintf(text, sizeof text, "%f", static_cast<double>(held[a][k]));
            EXPECT_EQ(got[a][k], std::strtof(text, nullptr)) << k << " " << a << " " << text;
        }
}

TEST_F(Files, SaveThatCannotCreateTheFileSaysSo) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"nodir/out.txt", "nodir/out.txt file write error"}, {".", ". file write error"}};
    for (const auto& c : cases) {
        script::reset();
        clear_device();
        two_records();
        script::enter(c.typed);
        EXPECT_THROW(save(), script::script_end) << c.typed;
        EXPECT_TRUE(message_shown(c.message)) << c.typed;
        request_off();
        EXPECT_TRUE(files_here().empty()) << c.typed;
    }
    script::reset();
    script::enter("nodir/out.txt");
    script::click(400, 100);
    save();
    EXPECT_EQ(mouse.x, 400);
    EXPECT_EQ(mouse.y, 100);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(oknum, 3);
    EXPECT_TRUE(files_here().empty());
}

// The failure message closed with an ordinary click over the plot, then SAVE
// tried again: the click that closed the message starts no drawing, so the
// file holds exactly the records loaded.
TEST_F(Files, SaveRetriedAfterAFailureWritesTheLoadedRecords) {
    const std::string records =
        "1.000000 1.000000 1.000000 0.000000\n"
        "2.000000 2.000000 0.000000 1.000000\n"
        "-0.500000 3.500000 2.000000 -1.000000\n";
    write_file("in.txt", records);
    test::click_on(button::load);
    script::enter("in.txt");
    test::click_on(button::save);
    script::enter("nodir/out.txt");
    script::hold(300, 200, 150);
    test::click_on(button::save);
    script::enter("out.txt");
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(read_file("out.txt"), records);
    EXPECT_EQ(n, 5);
}

// SAVE of the queued name, which must stop at the failure panel showing
// message: 0 when it does, 11 when it saved, 12 for another message.
int save_fails_showing(const char* message) {
    try {
        save();
    } catch (const script::script_end&) {
        return message_shown(message) ? 0 : 12;
    }
    return 11;
}

// What LOAD must leave of the store fill_held made: 0 when all of it is
// there, 20 + k when slot k or the counts differ.
int held_store_kept() {
    if (n != 5 || oknum != 2 || pln_rad != 1) return 20;
    for (int k = 0; k < slots; ++k)
        if (x[k] != float(k) || y[k] != -float(k) || u[k] != 0.5f * float(k) || v[k] != 7.0f)
            return 21;
    return 0;
}

// Opening a FIFO for reading waits for a writer, and reading one waits for
// data: LOAD does neither, and no file but a regular one replaces the
// records. Each name is tried in a child that an alarm ends should it wait.
TEST_F(Files, LoadOfAFileThatIsNotRegularNeitherWaitsNorReadsIt) {
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    ASSERT_EQ(mkfifo("held", 0600), 0);
    const int reader = open("held", O_RDONLY | O_NONBLOCK);
    const int writer = open("held", O_WRONLY);  // open, never writing
    ASSERT_GE(writer, 0);
    close(reader);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "sock");
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    for (const char* name : {"fifo", "held", "sock", "/dev/zero", "/dev/null"}) {
        EXPECT_EQ(in_child([name] {
                      alarm(10);
                      fill_held();
                      script::reset();
                      script::enter(name);
                      try {
                          load();
                      } catch (const script::script_end&) {
                          if (!message_shown(std::string(name) + " file not found")) return 12;
                          return held_store_kept();
                      }
                      return 11;
                  }),
                  0)
            << name;
    }
    close(writer);
    close(sock);
}

// Reading /proc/self/mem from its start fails at once (no page is mapped
// at address 0), as a failing disk would: the records stay and LOAD says so.
TEST_F(Files, LoadThatMeetsAReadErrorKeepsTheRecordsAndSaysSo) {
    const char* const name = "/proc/self/mem";
    std::FILE* probe = std::fopen(name, "r");
    const bool fails = probe && std::fgetc(probe) == EOF && std::ferror(probe);
    if (probe) std::fclose(probe);
    if (!fails) GTEST_SKIP() << name << " reads without an error here";
    fill_held();
    relabel_button(button::type, "Type: RADIAL");
    script::enter(name);
    EXPECT_THROW(load(), script::script_end);
    EXPECT_TRUE(message_shown("/proc/self/mem file read error"));
    EXPECT_EQ(held_store_kept(), 0);
    EXPECT_TRUE(test::row_shows(13, "Type: RADIAL"));
    EXPECT_EQ(fp, nullptr);
    request_off();
    script::reset();
    mouse_on();
    script::enter(name);
    script::click(300, 250);
    load();
    EXPECT_EQ(mouse.x, 300);
    EXPECT_EQ(mouse.y, 250);
    EXPECT_EQ(held_store_kept(), 0);
    EXPECT_EQ(script::visibility(), 0);
    EXPECT_EQ(buffer, nullptr);
}

// In a child, as an ordinary user: root may write any file.
TEST_F(Files, SaveLeavesAReadOnlyFileAlone) {
    write_file("locked.txt", "keep me\n");
    ASSERT_EQ(chmod("locked.txt", 0444), 0);
    ASSERT_EQ(chmod(".", 0777), 0);
    EXPECT_EQ(in_child([] {
                  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
                  two_records();
                  script::reset();
                  script::enter("locked.txt");
                  return save_fails_showing("locked.txt file write error");
              }),
              0);
    EXPECT_EQ(read_file("locked.txt"), "keep me\n");
    EXPECT_EQ(files_here(), std::vector<std::string>{"locked.txt"});
}

// In a child whose files may not grow past 200 bytes: the writes fail after
// the file was made, and the old file must survive. SIGXFSZ as the program
// starts with it would end a process whose write goes past the limit: SAVE
// says the write failed and the program goes on, whichever it is.
TEST_F(Files, SaveUnderAFileSizeLimitIsAWriteError) {
    for (const auto disposition : {SIG_IGN, SIG_DFL}) {
        write_file("old.txt", "keep me\n");
        EXPECT_EQ(in_child([disposition] {
                      signal(SIGXFSZ, disposition);
                      const rlimit small{200, 200};
                      if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
                      for (int k = 1; k <= 500; ++k)
                          x[k] = y[k] = u[k] = v[k] = static_cast<float>(k);
                      n = 502;
                      script::reset();
                      script::enter("old.txt");
                      return save_fails_showing("old.txt file write error");
                  }),
                  0)
            << (disposition == SIG_IGN ? "SIGXFSZ ignored" : "SIGXFSZ as at start");
        EXPECT_EQ(read_file("old.txt"), "keep me\n");
        EXPECT_EQ(files_here(), std::vector<std::string>{"old.txt"});
    }
}

// Every name of the file sees the records, and it stays one file.
TEST_F(Files, SaveWritesThroughHardLinks) {
    fs::create_directory("other");
    write_file("out.txt", "an older and much longer content than the new one will be, by far\n");
    fs::create_hard_link("out.txt", "also.txt");
    fs::create_hard_link("out.txt", "other/out.txt");
    struct stat before {};
    ASSERT_EQ(stat("out.txt", &before), 0);
    two_records();
    script::enter("out.txt");
    save();
    for (const char* name : {"out.txt", "also.txt", "other/out.txt"}) {
        EXPECT_EQ(read_file(name), two_lines) << name;
        struct stat st {};
        ASSERT_EQ(stat(name, &st), 0) << name;
        EXPECT_EQ(st.st_ino, before.st_ino) << name;
        EXPECT_EQ(st.st_nlink, 3u) << name;
    }
    EXPECT_EQ(files_here(), (std::vector<std::string>{"also.txt", "other", "out.txt"}));
}

// Owner and group as stat gives them.
std::pair<uid_t, gid_t> owner_of(const char* name) {
    struct stat st {};
    if (stat(name, &st) != 0) return {~0u, ~0u};
    return {st.st_uid, st.st_gid};
}

constexpr uid_t other_user = 12345;
constexpr gid_t other_group = 23456;
constexpr uid_t nobody = 65534;

TEST_F(Files, SaveKeepsTheOwnerAndGroupOfTheReplacedFile) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    write_file("out.txt", "old\n");
    ASSERT_EQ(chown("out.txt", other_user, other_group), 0);
    ASSERT_EQ(chmod("out.txt", 0640), 0);
    two_records();
    script::enter("out.txt");
    save();
    EXPECT_EQ(read_file("out.txt"), two_lines);
    EXPECT_EQ(owner_of("out.txt"), std::make_pair(other_user, other_group));
    struct stat st {};
    ASSERT_EQ(stat("out.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// An ordinary user who may write another user's file in a shared group: the
// new file is the saver's (only root gives files away) but stays in the
// group when the saver belongs to it.
TEST_F(Files, SaveByAnotherUserKeepsTheGroupWhenItCan) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    ASSERT_EQ(chmod(".", 0777), 0);
    const struct {
        bool member;
        gid_t group_after;
    } cases[] = {{true, other_group}, {false, nobody}};
    for (const auto& c : cases) {
        write_file("shared.txt", "old\n");
        ASSERT_EQ(chown("shared.txt", other_user, other_group), 0);
        ASSERT_EQ(chmod("shared.txt", 0666), 0);
        EXPECT_EQ(in_child([&c] {
                      const gid_t groups[] = {other_group};
                      if (setgroups(c.member ? 1 : 0, groups) != 0 || setgid(nobody) != 0 ||
                          setuid(nobody) != 0)
                          return 10;
                      two_records();
                      script::reset();
                      script::enter("shared.txt");
                      save();
                      return 0;
                  }),
                  0)
            << c.member;
        EXPECT_EQ(read_file("shared.txt"), two_lines) << c.member;
        EXPECT_EQ(owner_of("shared.txt"), std::make_pair(nobody, c.group_after)) << c.member;
        EXPECT_EQ(files_here(), std::vector<std::string>{"shared.txt"}) << c.member;
    }
}

}  // namespace
}  // namespace sagix

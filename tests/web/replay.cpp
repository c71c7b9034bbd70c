// The whole program on the scripted backend, fed a journey step by step: the
// screen the native program shows after each step, for the browser test to
// compare its canvas with. A step ends where the program, in a window, would
// wait for the user: at a reading of the mouse with nothing left to read.
//
//   web_replay JOURNEY OUTDIR
//
// JOURNEY has one action a line: "step NAME" starts a step, "click X Y" is a
// move there and a press and release, "move X Y" a move, "keys TEXT" the text
// typed, "key CODE" one key code, "shortcut CODE MODS" a key typed outside an
// entry as input_read gives it, "wheel X Y NOTCHES" the wheel there, "drop
// NAME" a file of the directory dropped on the window, "sample X Y BUTTONS"
// one reading of the mouse (a drag is a press, moves held and a release). Writes,
// for every step, OUTDIR/NAME.fb, the 640 x 480 colour numbers, and
// OUTDIR/NAME.cursor, the cursor's visibility count; runs in the current
// directory, whose files the program reads and writes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program.h"
#include "platform/graphics.h"
#include "platform/script/script.h"

namespace {

using namespace sagix;

struct step {
    std::string name;
    std::vector<std::string> actions;
};

std::vector<step> steps;
std::string out_dir;
int current = -1;  // the step whose input is queued

bool dump(const std::string& name) {
    std::FILE* f = std::fopen((out_dir + "/" + name + ".fb").c_str(), "wb");
    if (!f) return false;
    bool good = std::fwrite(framebuffer(), 1, screen_w * screen_h, f) == screen_w * screen_h;
    good = std::fclose(f) == 0 && good;
    f = std::fopen((out_dir + "/" + name + ".cursor").c_str(), "w");
    if (!f) return false;
    good = std::fprintf(f, "%d\n", script::visibility()) > 0 && good;
    return std::fclose(f) == 0 && good;
}

void queue(const step& s) {
    for (const std::string& a : s.actions) {
        std::istringstream in(a);
        std::string verb;
        in >> verb;
        int px = 0, py = 0;
        if (verb == "click" && in >> px >> py) {
            script::sample(px, py);
            script::click(px, py);
        } else if (verb == "move" && in >> px >> py) {
            script::sample(px, py);
        } else if (verb == "keys") {
            script::keys(a.substr(a.find(' ') + 1));
        } else if (verb == "key" && in >> px) {
            script::key(px);
        } else if (verb == "shortcut" && in >> px >> py) {
            script::shortcut(px, py);
        } else if (int notches = 0; verb == "wheel" && in >> px >> py >> notches) {
            script::wheel(px, py, notches);
        } else if (verb == "drop") {
            script::drop(a.substr(a.find(' ') + 1));
        } else if (int buttons = 0; verb == "sample" && in >> px >> py >> buttons) {
            script::sample(px, py, buttons);
        }
    }
}

// Before every reading of the mouse: with the queue empty the step is over.
void at_read() {
    while (script::samples_left() == 0) {
        if (current >= 0 && !dump(steps[current].name)) throw script::script_end{};
        if (++current == static_cast<int>(steps.size())) return;
        queue(steps[current]);
    }
}

bool read_journey(const char* path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("step ", 0) == 0)
            steps.push_back({line.substr(5), {}});
        else if (!line.empty() && !steps.empty())
            steps.back().actions.push_back(line);
    }
    return in.eof() && !steps.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !read_journey(argv[1])) {
        std::fprintf(stderr, "usage: web_replay JOURNEY OUTDIR\n");
        return 2;
    }
    out_dir = argv[2];
    script::reset();
    script::on_read(at_read);
    try {
        sagix::main();
    } catch (const script::program_exit& e) {
        // The last step ends the program, as QUIT does.
        if (current != static_cast<int>(steps.size()) - 1 || !dump(steps[current].name)) return 1;
        return e.status;
    } catch (const script::script_end&) {
    }
    std::fprintf(stderr, "web_replay: the journey does not end the program\n");
    return 1;
}

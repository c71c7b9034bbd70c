// The names of files dropped on the screen (or given by the page to load),
// kept in order until the program's command loop takes them.
#pragma once

#include <deque>
#include <string>
#include <utility>

namespace sagix {

struct drop_queue {
    std::deque<std::string> names;

    void push(std::string name) { names.push_back(std::move(name)); }

    bool waiting() const { return !names.empty(); }

    // The oldest name, or "" when none waits.
    std::string take() {
        if (names.empty()) return "";
        std::string name = std::move(names.front());
        names.pop_front();
        return name;
    }
};

}  // namespace sagix

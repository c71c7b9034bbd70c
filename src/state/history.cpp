#include "state/history.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "state/state.h"

namespace sagix {

namespace {

float* const arrays[] = {x, y, u, v};

// The store's four arrays and its counters, as copies; at first the store
// as the program starts.
struct store_copy {
    float values[4][slots] = {};
    int n = start_value::n, oknum = start_value::oknum, mode = start_value::pln_rad;

    void take() {
        for (int a = 0; a < 4; ++a) std::memcpy(values[a], arrays[a], sizeof values[a]);
        n = sagix::n;
        oknum = sagix::oknum;
        mode = pln_rad;
    }
};

struct side {
    std::vector<float> values;  // slots lo to hi - 1 of x, then of y, u and v
    int n, oknum, mode;
};

struct step {
    int lo, hi;
    side before, after;
};

// Slots lo to hi - 1 of all four arrays. The bytes are compared, so that a
// NaN is equal to itself and -0 is not 0.
bool same_slots(const store_copy& c, int lo, int hi) {
    if (hi <= lo) return true;
    for (int a = 0; a < 4; ++a)
        if (std::memcmp(c.values[a] + lo, arrays[a] + lo, sizeof(float) * (hi - lo)) != 0)
            return false;
    return true;
}

side side_of(const store_copy& c, int lo, int hi) {
    side sd{{}, c.n, c.oknum, c.mode};
    for (int a = 0; a < 4; ++a)
        sd.values.insert(sd.values.end(), c.values[a] + lo, c.values[a] + hi);
    return sd;
}

side side_now(int lo, int hi) {
    side sd{{}, n, oknum, pln_rad};
    for (int a = 0; a < 4; ++a) sd.values.insert(sd.values.end(), arrays[a] + lo, arrays[a] + hi);
    return sd;
}

void apply(const step& st, const side& sd) {
    const int width = st.hi - st.lo;
    // copy_n, not memcpy: a step of n alone holds no values, and the data of
    // its empty vector may be null, which memcpy must not be given.
    for (int a = 0; a < 4; ++a) std::copy_n(sd.values.data() + a * width, width, arrays[a] + st.lo);
    n = sd.n;
    oknum = sd.oknum;
    // Only a step that changed the mode (a LOAD) takes it back: a later
    // click on Type is not a change to the records.
    if (st.before.mode != st.after.mode) pln_rad = sd.mode;
}

store_copy last;   // the store at the last step, or since the last reset
store_copy saved;  // the store the last LOAD, SAVE or NEW left
std::deque<step> steps;
std::size_t done = 0;    // steps[0, done) are applied; the rest can be redone
std::size_t values = 0;  // floats held by all steps

std::size_t size_of(const step& st) {
    return st.before.values.size() + st.after.values.size();
}

void drop_oldest() {
    values -= size_of(steps.front());
    steps.pop_front();
    --done;
}

}  // namespace

void note_change() {
    // Every pass of the command loop asks, and mostly nothing has changed:
    // four comparisons of whole arrays say so.
    if (last.n == n && same_slots(last, 0, slots)) {
        last.oknum = oknum;
        last.mode = pln_rad;
        return;
    }
    int lo = 0, hi = slots;
    while (lo < hi && same_slots(last, lo, lo + 1)) ++lo;
    while (hi > lo && same_slots(last, hi - 1, hi)) --hi;
    while (steps.size() > done) {
        values -= size_of(steps.back());
        steps.pop_back();
    }
    steps.push_back({lo, hi, side_of(last, lo, hi), side_now(lo, hi)});
    ++done;
    values += size_of(steps.back());
    while (steps.size() > max_steps || values > max_step_values) drop_oldest();
    last.take();
}

bool undo_step() {
    note_change();
    if (done == 0) return false;
    --done;
    apply(steps[done], steps[done].before);
    last.take();
    return true;
}

bool redo_step() {
    note_change();
    if (done == steps.size()) return false;
    apply(steps[done], steps[done].after);
    ++done;
    last.take();
    return true;
}

void mark_saved() {
    note_change();
    saved.take();
}

int records_not_saved() {
    int count = 0;
    for (int k = 1; k <= n - 2 && k < slots; ++k)
        count += k > saved.n - 2 || !same_slots(saved, k, k + 1);
    return count;
}

// With n as saved, the records are those of slots 1 to n - 2.
bool records_changed() {
    return n != saved.n || !same_slots(saved, 1, std::min(n - 1, slots));
}

void reset_history() {
    steps.clear();
    done = 0;
    values = 0;
    last.take();
    saved.take();
}

}  // namespace sagix

// The keys and notches a backend keeps for the command loop: a held key's
// repeats never pile up behind a slow command, and stop when it is let go.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace sagix {
namespace {

input key(int code, bool repeat = false) {
    return {input::key, code, 0, repeat, repeat ? 500 : 0, 0, 0};
}

input notch(int n) {
    return {input::wheel, n, 0, false, 0, 300, 200};
}

struct queue_case {
    const char* what;
    std::vector<input> pushed;  // a key_up() where kind is key and code is -1
    std::vector<int> taken;     // the codes taken afterwards, in order
};

TEST(InputQueue, RepeatsWaitForTheProgramAndStopWithTheKey) {
    const queue_case table[] = {
        {"presses and notches, all in order",
         {key('a'), notch(2), key('b'), notch(-1)},
         {'a', 2, 'b', -1}},
        {"one repeat waits at a time",
         {key('+'), key('+', true), key('+', true), key('+', true)},
         {'+', '+'}},
        {"a key up drops the repeats waiting",
         {key('+'), key('+', true), key(-1), key('-')},
         {'+', '-'}},
        {"a key up keeps the presses", {key('+'), key('-'), key(-1)}, {'+', '-'}},
    };
    for (const queue_case& c : table) {
        input_queue q;
        for (const input& in : c.pushed)
            if (in.kind == input::key && in.code == -1)
                q.key_up();
            else
                q.push(in);
        std::vector<int> got;
        input in;
        while (q.take(in)) got.push_back(in.code);
        EXPECT_EQ(got, c.taken) << c.what;
    }
}

// Taken, a repeat makes room for the next one.
TEST(InputQueue, ARepeatTakenLetsTheNextOneIn) {
    input_queue q;
    q.push(key('+', true));
    input in;
    ASSERT_TRUE(q.take(in));
    EXPECT_TRUE(q.push(key('+', true)));
    EXPECT_FALSE(q.push(key('+', true)));
}

TEST(InputQueue, KeepsAtMostItsBound) {
    input_queue q;
    for (std::size_t k = 0; k < input_queue::most + 10; ++k) q.push(key(static_cast<int>(k)));
    EXPECT_EQ(q.inputs.size(), input_queue::most);
    EXPECT_EQ(q.inputs.back().code, static_cast<int>(input_queue::most - 1));
}

}  // namespace
}  // namespace sagix

// A test body run in a child process, for what may not happen to the test
// program itself: a change of user, a file-size limit, a wait that an
// alarm must end.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace sagix::test {

// Runs body in a child process and gives its exit status, body's return; -1
// when there is no child or it did not exit normally.
template <class Body>
int in_child(Body body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace sagix::test

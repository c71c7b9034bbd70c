// The process entry point of build/sagix; the program itself is sagix::main.
#include "core/command_line.h"

int main(int argc, char** argv) {
    return sagix::run_command_line(argc, argv);
}

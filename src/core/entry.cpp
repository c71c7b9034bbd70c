// The process entry point of build/sagix; the program itself is sagix::main.
#include "core/program.h"

int main() {
    sagix::main();
}

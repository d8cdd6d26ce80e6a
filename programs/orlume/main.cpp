#include "drawing/run.h"
#include "programs/orlume/orlume.h"

int main(int argc, char** argv) {
    orlume::Orlume program;
    return runProgram(program, argc, argv);
}

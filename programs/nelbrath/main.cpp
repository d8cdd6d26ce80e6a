#include "drawing/run.h"
#include "programs/nelbrath/nelbrath.h"

int main(int argc, char** argv) {
    Nelbrath program;
    return runProgram(program, argc, argv);
}

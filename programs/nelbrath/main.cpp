#include "drawing/run.h"
#include "programs/nelbrath/nelbrath.h"

int main(int argc, char** argv) {
    nelbrath::Nelbrath program;
    return runProgram(program, argc, argv);
}

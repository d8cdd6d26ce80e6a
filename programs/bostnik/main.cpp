#include "drawing/run.h"
#include "programs/bostnik/bostnik.h"

int main(int argc, char** argv) {
    bostnik::Bostnik program;
    return runProgram(program, argc, argv);
}

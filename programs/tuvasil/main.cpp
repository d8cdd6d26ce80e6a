#include "drawing/run.h"
#include "programs/tuvasil/tuvasil.h"

int main(int argc, char** argv) {
    tuvasil::Tuvasil program;
    return runProgram(program, argc, argv);
}

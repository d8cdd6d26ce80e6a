#include "drawing/run.h"
#include "programs/dwovan/dwovan.h"

int main(int argc, char** argv) {
    dwovan::Dwovan program;
    return runProgram(program, argc, argv);
}

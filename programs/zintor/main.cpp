#include "drawing/run.h"
#include "programs/zintor/zintor.h"

int main(int argc, char** argv) {
    Zintor program;
    return runProgram(program, argc, argv);
}

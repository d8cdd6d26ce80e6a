#include "drawing/run.h"
#include "programs/zintor/zintor.h"

int main(int argc, char** argv) {
    zintor::Zintor program;
    return runProgram(program, argc, argv);
}

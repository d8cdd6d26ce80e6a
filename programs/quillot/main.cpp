#include "drawing/run.h"
#include "programs/quillot/quillot.h"

int main(int argc, char** argv) {
    quillot::Quillot program;
    return runProgram(program, argc, argv);
}

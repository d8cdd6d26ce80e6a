// Runs a program in real windows until it ends.
#pragma once

#include "drawing/app.h"

int runProgram(Program& program, int argc, char** argv);

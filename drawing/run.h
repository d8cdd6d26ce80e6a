// Runs a program in real windows until it ends.
#pragma once

#include "drawing/app.h"

class QTimer;

int runProgram(Program& program, int argc, char** argv);

// Keeps one precise single-shot timer armed for the app's earliest due tick.
void armTicks(App& app, QTimer& timer);

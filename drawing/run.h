// Runs a program in its real window until it ends.
#pragma once

#include "drawing/app.h"

#include <QString>
class QTimer;

// desktopId: the program's menu entry without ".desktop"; its icon is the executable's
// resource ":/exerciseurs/icone.svg".
int runProgram(Program& program, int argc, char** argv, const char* desktopId = nullptr);

// Gives the program's window the icon drawn in an SVG file (a path, or a resource's
// ":/..."), and at 16, 22 and 24 pixels the drawings `smallSvgFiles` followed by "16.svg",
// "22.svg" and "24.svg", where they are (the 16 pixels one for a size without its own): task
// bars and window lists show it. False when the first file is not a drawing.
bool setProgramIcon(const QString& svgFile, const QString& smallSvgFiles = {});

// The seed of a real run: the program's fixed seed, or the clock.
std::uint64_t startSeed(const Program& program);

// Fits the app's window to the primary screen, its size and device pixel ratio, now and at
// each of its changes while the app lives.
void fitPrimaryScreen(App& app);

// Keeps one precise single-shot timer armed for the app's earliest due tick.
void armTicks(App& app, QTimer& timer);

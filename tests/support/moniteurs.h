// The display's RandR output, modes and monitors, changed through xrandr as a desktop's display
// settings, or a projector plugged in, change them.
#pragma once

#include <string>

#include "tests/support/etat_x.h"

// The first connected output ("screen" on Xvfb); empty, with `why`, when xrandr names none.
std::string randrOutput(std::string& why);
// A mode of that size on the output, named WIDTHxHEIGHT, added as a driver lists it when the
// output lacks it; false, said on stderr, when xrandr failed.
bool addMode(const std::string& output, int width, int height);
// The output shown in the mode of that size.
bool switchMode(const std::string& output, int width, int height);

// A RandR monitor of the given place, made of the output (empty: of none), the primary one or
// not, in place of the monitor of that name if there is one; what a desktop makes of two
// displays, and of a projector made primary.
bool setMonitor(const std::string& name, const Rect& r, const std::string& output, bool primary);
// The user's monitor of that name gone, when there is one (an empty name: none).
bool deleteMonitor(const std::string& name);

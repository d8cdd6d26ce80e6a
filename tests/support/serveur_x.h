// The X server, and the programs beside it, of the tests that open real windows.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts `argv` as a child that dies with the process, its output written to the file
// `output`, or thrown away; -1 when it cannot start.
pid_t startChild(const std::vector<const char*>& argv, const char* output = nullptr);

// An Xvfb of the process's own with one screen of `size` ("1366x768x24"), on the first free
// display, made the display of Qt's xcb platform; false, said on stderr for `who`, when it did
// not start.
bool startXvfb(const std::string& size, const char* who);
// Stops it, if it runs; fit for a process that is dying.
void stopXvfb();

#include "tests/support/serveur_x.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
volatile pid_t xvfb = -1;
}

pid_t startChild(const std::vector<const char*>& argv, const char* output) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(1);
    const int out = output ? ::open(output, O_WRONLY | O_CREAT | O_APPEND, 0600) : -1;
    if (int to = out >= 0 ? out : ::open("/dev/null", O_WRONLY); to >= 0) {
        ::dup2(to, 1);
        ::dup2(to, 2);
    }
    std::vector<char*> args;
    for (const char* a : argv)
        args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

bool startXvfb(const std::string& size, const char* who) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    xvfb = startChild(
        {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
         // Kept as it is between clients: the resources set before the program connects too.
         "-noreset"});
    ::close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    for (char c; xvfb > 0 && ::poll(&p, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1;) {
        if (c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        std::fprintf(stderr, "%s: Xvfb did not start (is the xvfb package installed?)\n", who);
        return false;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

void stopXvfb() {
    const pid_t pid = xvfb;
    xvfb = -1;
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

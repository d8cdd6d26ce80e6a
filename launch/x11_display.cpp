#include "launch/x11_display.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace launch {

namespace {

// Connects and disconnects in this process, waiting as long as libxcb does.
X11Answer connectHere(const std::string& display) {
    // libxcb writes the server's reason for a refusal to file descriptor 2, in English: it is
    // caught in a pipe while connecting, and is what tells a refusal from no server at all.
    int pipeEnds[2] = {-1, -1};
    const int savedErr = dup(STDERR_FILENO);
    const bool caught = savedErr >= 0 && pipe2(pipeEnds, O_CLOEXEC) == 0;
    if (caught) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
    }
    // Given somewhere to write the screen, libxcb checks that the server has it.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    std::string said;
    if (caught) {
        dup2(savedErr, STDERR_FILENO);
        std::array<char, 256> buffer;
        for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
            said.append(buffer.data(), static_cast<std::size_t>(n));
        close(pipeEnds[0]);
    }
    if (savedErr >= 0) close(savedErr);
    while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back())))
        said.pop_back();

    switch (error) {
    case 0:
        return {X11Answer::Kind::Accepted};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return {X11Answer::Kind::BadName};
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return {X11Answer::Kind::NoScreen};
    case XCB_CONN_ERROR:
        if (!said.empty()) return {X11Answer::Kind::Refused, said};
        return {X11Answer::Kind::NoServer};
    default:
        return {X11Answer::Kind::Failed};
    }
}

void writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

X11Answer openX11Display(const std::string& display, std::chrono::milliseconds patience) {
    // The child writes the answer's kind as one byte, then the server's words.
    int report[2] = {-1, -1};
    if (pipe2(report, O_CLOEXEC) != 0) return {X11Answer::Kind::Failed};
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return {X11Answer::Kind::Failed};
    }
    if (child == 0) {
        close(report[0]);
        const X11Answer answer = connectHere(display);
        writeAll(report[1], static_cast<char>(answer.kind) + answer.reason);
        _exit(0);
    }
    close(report[1]);

    std::string said;
    bool whole = false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!whole) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{report[0], POLLIN, 0};
        const int n = poll(&ready, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::array<char, 256> buffer;
        const ssize_t got = read(report[0], buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            whole = true;
        else
            said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(report[0]);
    if (!whole) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!whole) return {X11Answer::Kind::Unanswered};
    if (said.empty() || said[0] > static_cast<char>(X11Answer::Kind::Failed))
        return {X11Answer::Kind::Failed};
    return {static_cast<X11Answer::Kind>(said[0]), said.substr(1)};
}

} // namespace launch

// The one place launch speaks X11: it asks the X display whether it takes a connection, before Qt
// opens it, so that a display that refuses or does not answer is said in French.
#pragma once

#include <chrono>
#include <string>

namespace launch {

// What an X server did with a connection.
struct X11Answer {
    enum class Kind {
        Accepted,
        Refused,    // it answered and refused (authorisation, too many clients...)
        NoServer,   // nothing listens there: no socket, or the connection refused
        Unanswered, // it took the connection and did not answer in time (a server stopped)
        BadName,    // not a display's name
        NoScreen,   // the server has no such screen
        Failed,     // any other failure of libxcb
    } kind = Kind::Accepted;
    std::string reason{}; // Refused: the server's own words
};

// How long the display has to answer a connection.
inline constexpr std::chrono::seconds kX11Patience{5};

// Connects to the display (not "") and disconnects, keeping to itself what libxcb prints of a
// refusal. The connection is made in a child process, which is stopped if it has no answer
// within `patience`: libxcb waits for the server's reply without a time limit.
X11Answer openX11Display(const std::string& display,
                         std::chrono::milliseconds patience = kX11Patience);

} // namespace launch

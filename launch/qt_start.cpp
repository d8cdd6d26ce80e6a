// The start of a plain run, where Qt takes over: what Qt says is held back until it has started
// its platform, then passed on; if it starts none, its fatal message and the English it said
// before give way to one French line and status 1, where Qt would abort.
#include "launch/launch.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <unistd.h>

namespace launch {

namespace {

struct Held {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

// Qt may speak from its own threads while it starts: the watch is read and written under a lock.
struct Watch {
    std::mutex lock;
    std::string name;
    std::optional<std::string> asked;
    QtMessageHandler previous = nullptr;
    std::vector<Held> held;
    bool on = false;
};

Watch& watch() {
    static Watch w;
    return w;
}

void pass(const Held& message) {
    const QMessageLogContext context(
        message.file.empty() ? nullptr : message.file.c_str(), message.line,
        message.function.empty() ? nullptr : message.function.c_str(), message.category.c_str());
    watch().previous(message.type, context, message.text);
}

// Run by QCoreApplication's constructor once the platform is started: what was held is said.
void platformStarted() {
    Watch& w = watch();
    const std::lock_guard hold(w.lock);
    if (!w.on) return;
    w.on = false;
    qInstallMessageHandler(w.previous);
    for (const Held& message : w.held)
        pass(message);
    w.held.clear();
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& w = watch();
    std::unique_lock hold(w.lock);
    if (!w.on) {
        hold.unlock();
        w.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        std::vector<std::string> said;
        for (const Held& message : w.held)
            said.push_back(message.text.toStdString());
        const std::string line =
            w.name + " : " + platformFailure(said, text.toStdString(), w.asked) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        _exit(1);
    }
    w.held.push_back({type, context.category ? context.category : "",
                      context.file ? context.file : "", context.function ? context.function : "",
                      context.line, text});
}

} // namespace

std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv) {
    const Environment environment = Environment::current();
    const auto status =
        prepare(identity, argc, argv, environment, std::cout, std::cerr, openX11Display);
    if (status) return status;
    Watch& w = watch();
    const std::lock_guard hold(w.lock);
    w.name = identity.name;
    w.asked = platformAsked(readArguments(argc, argv), environment);
    w.on = true;
    w.previous = qInstallMessageHandler(handler);
    qAddPreRoutine(platformStarted);
    return std::nullopt;
}

} // namespace launch

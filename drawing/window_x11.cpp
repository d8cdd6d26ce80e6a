// X11 with a window manager: the window manager sizes and places the window from the states the
// window asks in messages (x11.h), one each, and says its states in events. It may drop a
// request, undo it, or keep the window off the primary monitor: what it says decides, and the
// state is asked again a few times in all.
#include <QDeadlineTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "drawing/window_system.h"
#include "drawing/x11.h"

namespace {

// The time the window manager's states take to settle: openbox says neither state for a moment
// at every change of state.
constexpr int kSettleMs = 60;
// A move to the primary monitor: the state left, the move, each waited for at most
// kMoveTicks ticks, and the state given back, all within kMoveMs.
constexpr int kMoveTickMs = 50, kMoveTicks = 10, kMoveMs = 1500;

// Half the area, in its middle: smaller than the monitor, which marco would take for a window
// asking full screen.
QRect halfOf(const QRect& a) {
    return {a.topLeft() + QPoint(a.width() / 4, a.height() / 4), a.size() / 2};
}

class ManagedX11 : public WindowSystem {
  public:
    explicit ManagedX11(ProgramWindow& w) : WindowSystem(w) {
        stateCheck_.setSingleShot(true);
        connect(&stateCheck_, &QTimer::timeout, this, &ManagedX11::checkState);
        connect(&move_, &QTimer::timeout, this, &ManagedX11::moveOn);
        readOffers();
    }

    // Placed in the work area, where the window goes back to when taken out of its state, never
    // a frame as large as the screen with its title bar off it. A full-screen window is mapped
    // maximised under full screen, which KWin, marco and openbox keep; mutter and xfwm4 drop it,
    // and it is asked again with full screen's end (askStates): xfwm4 then shows the first framed
    // screen at the place the window was given, the work area, before it maximises it. The state
    // the window is mapped with is the first request of it.
    void map() override {
        w_.setGeometry(area(Kind::Framed));
        x11::keepComposited(w_);
        x11::setFunctions(w_);
        w_.setWindowState(wantedState());
        state_.asked();
        if (wantedState() & Qt::WindowFullScreen) fullScreen_.asked();
    }

    // What the window manager found on the window is not what Qt holds: asked from the states it
    // says.
    void adopt() override {
        askStates();
        stateCheck_.start(150);
    }

    void newKind() override {
        readOffers();
        state_.clear();
        moved_ = movedInState_ = false;
        remaximised_ = false;
        if (life() == Life::Moving) endMove();
    }

    void putInState() override {
        if (life() == Life::ChangingKind && restoresElsewhere_ &&
            wantedState() == Qt::WindowMaximized) {
            // Out of full screen where the window manager would put it back, on the monitor it
            // was moved from: maximised where it is instead, in one go.
            restoresElsewhere_ = false;
            placeInState(halfOf(area(Kind::Framed)), Qt::WindowMaximized);
            state_.asked();
        } else if (life() == Life::ChangingKind && maximisedForOtherDisplay()) {
            // The maximised state under full screen was given for the display before, and some
            // window managers go back to its size: out of both and maximised again, asked
            // together, which a window manager handles in turn without waiting on the window.
            // Should the last be lost, the window is maximised once out (statesChanged).
            otherDisplay_ = false;
            x11::setFullScreen(w_, false);
            remaximise();
            x11::setMaximised(w_, true);
        } else if (!inState()) {
            askState();
        }
        stateCheck_.start(150);
    }

    void askAnew() override { state_.clear(); }

    // The whole screen at full screen, the work area less a title bar at maximised.
    bool kindInPlace() const override {
        const Qt::WindowStates wanted = wantedState();
        const QScreen* s = w_.screen();
        if (wanted == Qt::WindowNoState || !s) return false;
        // The new kind's size is enough, as the window manager may say the state after it gives
        // the size: the whole screen, or the size it gave this display's framed screens before.
        if (wanted & Qt::WindowFullScreen) return wholeScreen();
        if (w_.size() == framedSize_) return true;
        // The maximised size: the work area's width, its height less a title bar. The window
        // manager may say the state before it gives the size (xfwm4) or takes the borders off
        // (marco), or after it (mutter).
        return fitsWorkArea() &&
               w_.height() < coveringGeometry(*s, s->availableGeometry()).height();
    }

    // Not in its state by the end of its time: checked once the states settle, and asked again
    // within its count.
    void kindChangeEnded() override { stateCheck_.start(kSettleMs); }

    void refit(bool displayChanged, bool newScreen) override {
        const QRect wanted = area(kind());
        readOffers();
        // A new display is a new request; the same one still refused is not asked again.
        if (displayChanged) {
            state_.clear();
            moved_ = movedInState_ = false;
            remaximised_ = false;
            framedSize_ = {};
            otherDisplay_ = kind() == Kind::FullScreen;
        }
        // Full screen refused on a display: asked again on another, not at a change of its work
        // area.
        if (newScreen) {
            refusedFullScreen_ = false;
            fullScreen_.clear();
        }
        if (life() == Life::Moving) endMove();
        if (wanted.contains(w_.geometry().center())) return putInState();
        // Put in its states again on the new monitor, maximised for it.
        otherDisplay_ = false;
        const Qt::WindowStates state = wantedState();
        if (behindInState()) {
            // Behind another window: moved in its state, as openbox gives the keyboard to a
            // window taken out of full screen or put in it, and marco raises a window at every
            // request of the maximised state. Both maximise a maximised window again on the
            // monitor it is moved to. The window manager would take it out of full screen back
            // on the monitor it came from.
            moveInState(wanted);
        } else {
            // On another monitor: out of its state, moved, and in its state again there, which
            // the window manager takes on the monitor the window is on and goes back to.
            placeInState(state == Qt::WindowNoState ? wanted : halfOf(wanted), state);
            restoresElsewhere_ = false;
        }
        stateCheck_.start(150);
    }

    // Rolled up, restored or taken out of full screen by the window manager: checked once its
    // changes settle. On the way to a new kind, the new state may be the last thing it waits for.
    void statesChanged() override {
        noteFullScreen(x11::states(w_));
        if (life() == Life::ChangingKind && kindInPlace()) return endKindChange();
        if (life() == Life::Moving) return;
        if (life() == Life::ChangingKind) {
            const x11::States s = x11::states(w_);
            // Out of the maximised state the window manager kept from another display: maximised
            // again at once, as this is the answer to the window's own request.
            if (remaximised_ && !s.maximised && !s.fullScreen) return askState();
            if (keptOtherMaximised(s)) return remaximise();
        }
        stateCheck_.start(life() == Life::ChangingKind ? kSettleMs : 100);
    }

    void resized() override {
        if (life() == Life::ChangingKind && keptOtherMaximised(x11::states(w_))) remaximise();
    }

    void stop() override {
        stateCheck_.stop();
        move_.stop();
    }

    // Maximised under full screen; maximised alone where full screen is not offered, or was
    // refused; a plain window where neither is offered.
    Qt::WindowStates wantedState() const override {
        const Qt::WindowStates framed = offers_.maximised ? Qt::WindowMaximized : Qt::WindowNoState;
        if (kind() == Kind::FullScreen && offers_.fullScreen && !refusedFullScreen_)
            return framed | Qt::WindowFullScreen;
        return framed;
    }

  private:
    // What the window manager says it offers: read again where the wanted state changes, from
    // what the layer keeps of it until an event says it changed. A window manager going, or
    // replacing another and not yet saying what it offers, lists neither state: the offers are
    // kept until one does, as the refit for the work area it takes away would otherwise take
    // the window out of its state.
    void readOffers() {
        const Offers now{x11::supports("_NET_WM_STATE_FULLSCREEN"),
                         x11::supports("_NET_WM_STATE_MAXIMIZED_VERT") &&
                             x11::supports("_NET_WM_STATE_MAXIMIZED_HORZ")};
        if (x11::windowManagerRuns() && (now.fullScreen || now.maximised)) offers_ = now;
    }

    // A window manager may drop a state request, or undo it, while Qt takes the window to be in
    // its state (marco after a full-screen window, openbox in its own restore): what the window
    // manager says decides, and the state is asked again, a few times in all, until it holds.
    void checkState() {
        const x11::States s = x11::states(w_);
        if (!s.known) return;
        noteFullScreen(s);
        if (life() == Life::ChangingKind) {
            // Out of full screen with no maximised state under it, the request of it lost:
            // maximised there. openbox says neither state for a moment at every change.
            if (s.fullScreen || wantedState() != Qt::WindowMaximized) return;
            if (!s.maximised) return askState();
            if (keptOtherMaximised(s)) remaximise();
            return;
        }
        if (life() != Life::Shown) return;
        // Rolled up by the title bar's button or the mouse wheel over it (which mutter also
        // calls hidden): unrolled at once, in front with the keyboard, as the pupil chose no
        // other program (openbox's wheel over the title bar also lowers the window and gives the
        // keyboard away).
        if (s.shaded) {
            x11::unshade(w_);
            bringBack();
        }
        // Minimised or hidden: put back when Qt sees it (the window's changeEvent).
        else if (s.hidden)
            return;
        const Qt::WindowStates wanted = wantedState();
        if (inWantedState(s)) {
            // Once for a change of kind or of display: a window manager that keeps the window
            // off the primary monitor keeps it there.
            if (!moved_ && moveToPrimary()) return;
            // The change of kind over before the window manager's size came, on a busy machine.
            if (keptOtherMaximised(s)) return remaximise();
            takeServerSize();
            // Said full screen at another size, the display unchanged: mutter, dropping on a
            // busy machine the maximised state asked under full screen, gives the window its
            // restored size and leaves it full screen. Its screen's whole place is asked, which
            // a full-screen window gets.
            if ((wanted & Qt::WindowFullScreen) && !s.maximised && !wholeScreen() && !refitting() &&
                state_.mayAsk()) {
                state_.asked();
                if (const QScreen* on = w_.screen())
                    askPlace(coveringGeometry(*on, on->geometry()));
                stateCheck_.start(400);
                return;
            }
            state_.granted();
            // Maximised with borders: the size the next framed screens wait for.
            if (wanted == Qt::WindowMaximized) {
                framedSize_ = w_.size();
                otherDisplay_ = false;
            }
            return;
        }
        // Full screen refused its count of times: not asked again until another display or
        // window manager; the screen fills the maximised window.
        if ((wanted & Qt::WindowFullScreen) && !fullScreen_.mayAsk()) {
            if (!fullScreen_.refused()) return stateCheck_.start(kAnswerMs); // the last one's time
            refusedFullScreen_ = true;
            state_.clear();
            askStates();
            return;
        }
        askState();
    }

    // In its state, the window is the size the window manager gave it on the X server. Qt can
    // be left with another after a display change or a change of state on a busy machine (the
    // size it had before, 4 s on), and paint the screen for that size: it takes the server's,
    // and the screen is painted whole again.
    void takeServerSize() {
        const x11::Size real = x11::serverSize(w_);
        const double dpr = w_.devicePixelRatioF();
        const QSize server(static_cast<int>(std::lround(real.width / dpr)),
                           static_cast<int>(std::lround(real.height / dpr)));
        if (!server.isEmpty() && server != w_.size()) w_.resize(server);
        w_.update();
    }

    // One request of the wanted state, while some are left: a window manager that keeps
    // refusing it is left to size the window, and the screen fills what it gives. A change of
    // kind is full screen added or removed alone, the maximised state under it kept: one
    // request, and the window goes straight between the two kinds' sizes.
    void askState() {
        if (!state_.mayAsk()) return;
        const bool second = state_.asks() == 1;
        state_.asked();
        const x11::States s = x11::states(w_);
        const bool full = wantedState() & Qt::WindowFullScreen;
        if (full && !s.fullScreen && !s.maximised && second)
            // marco, having taken a window out of full screen, at times ignores every request to
            // put it back until it is asked another state: maximised, then full screen again.
            x11::setMaximised(w_, true);
        else
            askStates();
        stateCheck_.start(400);
    }

    // The requests from the window manager's states to the wanted ones: maximised first, so
    // that full screen comes over it.
    void askStates() {
        const x11::States s = x11::states(w_);
        const Qt::WindowStates wanted = wantedState();
        if ((placedState() & Qt::WindowMinimized) || s.hidden) x11::unminimise(w_);
        const bool leaving = s.fullScreen && !(wanted & Qt::WindowFullScreen);
        if (leaving) x11::setFullScreen(w_, false);
        // Under full screen a window manager takes no maximised state. One that dropped it there
        // (mutter and xfwm4, from a window mapped full screen) is asked it with full screen's
        // end, rather than once it has restored the window.
        if ((!s.fullScreen || leaving) && bool(wanted & Qt::WindowMaximized) != s.maximised)
            x11::setMaximised(w_, wanted & Qt::WindowMaximized);
        if (!s.fullScreen && (wanted & Qt::WindowFullScreen) && fullScreen_.mayAsk()) {
            x11::setFullScreen(w_, true);
            fullScreen_.asked();
        }
    }

    // Full screen said by the window manager: the requests of it were granted.
    void noteFullScreen(const x11::States& s) {
        if (s.fullScreen) fullScreen_.granted();
    }

    // Out of full screen at the maximised size of the display or work area there was when full
    // screen came: mutter, xfwm4 and KWin keep it under full screen through a display change.
    // Not the whole screen's size, which the window has until the window manager sizes it.
    bool keptOtherMaximised(const x11::States& s) const {
        return !remaximised_ && s.maximised && !s.fullScreen &&
               wantedState() == Qt::WindowMaximized && !wholeScreen() && !fitsWorkArea();
    }
    // Leaving full screen, maximised under it since the display changed.
    bool maximisedForOtherDisplay() const {
        if (!otherDisplay_ || wantedState() != Qt::WindowMaximized) return false;
        const x11::States s = x11::states(w_);
        return s.fullScreen && s.maximised;
    }
    // Out of the maximised state, and maximised again once out.
    void remaximise() {
        remaximised_ = true;
        state_.clear();
        x11::setMaximised(w_, false);
    }

    // Whether the window, with its frame, has the work area's width and lies within its height.
    bool fitsWorkArea() const {
        const QScreen* s = w_.screen();
        if (!s) return true;
        const QRect work = coveringGeometry(*s, s->availableGeometry());
        return std::abs(w_.width() - work.width()) <= 1 && framedHeight() <= work.height() + 1;
    }
    // The window's height with the frame the window manager last said it has (marco takes the
    // borders off a maximised window after it gives the size). Qt's margins are worked out from
    // the size Qt holds, which lags behind the server's on a busy machine, and kept until the
    // frame changes again: theirs only where the window manager says none.
    int framedHeight() const {
        if (const int frame = x11::frameHeight(w_); frame >= 0)
            return w_.height() + static_cast<int>(std::lround(frame / w_.devicePixelRatioF()));
        const QMargins m = w_.windowHandle() ? w_.windowHandle()->frameMargins() : QMargins();
        return w_.height() + m.top() + m.bottom();
    }

    // Out of both states, placed there, and in those states again, which the window manager
    // gives on the monitor the window is then on.
    void placeInState(const QRect& r, Qt::WindowStates state) {
        x11::setFullScreen(w_, false);
        x11::setMaximised(w_, false);
        askPlace(r);
        if (state & Qt::WindowMaximized) x11::setMaximised(w_, true);
        if (state & Qt::WindowFullScreen) x11::setFullScreen(w_, true);
    }

    // Asks the window manager for that place, in device-independent pixels, the window's states
    // kept: Qt would take them off first.
    void askPlace(const QRect& r) {
        const double dpr = w_.devicePixelRatioF();
        auto px = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
        x11::place(w_, px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    }

    // Whether another window is active, this one in the state its kind wants, maximised or full
    // screen.
    bool behindInState() const {
        return wantedState() != Qt::WindowNoState && !x11::isActive(w_) &&
               inWantedState(x11::states(w_));
    }

    // Whether the states the window manager says are those the window's kind wants.
    bool inWantedState(const x11::States& s) const {
        const Qt::WindowStates wanted = wantedState();
        return wanted & Qt::WindowFullScreen  ? s.fullScreen
               : wanted & Qt::WindowMaximized ? s.maximised && !s.fullScreen
                                              : !s.maximised && !s.fullScreen;
    }

    // A move to the monitor of `a` in the window's state: full screen over the whole of it,
    // maximised from half of it.
    void moveInState(const QRect& a) {
        const bool full = wantedState() & Qt::WindowFullScreen;
        askPlace(full ? a : halfOf(a));
        restoresElsewhere_ = full;
    }

    // Whether the window is off the primary monitor, where the X server has it: Qt can hold the
    // place it asked, which the window manager did not give.
    bool offPrimary() const {
        QPoint middle = w_.geometry().center();
        if (int x, y; x11::serverMiddle(w_, x, y)) {
            const double dpr = w_.devicePixelRatioF();
            middle = QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr));
        }
        return !area(kind()).contains(middle);
    }

    // A window put in its state off the primary monitor (marco takes a window out of full
    // screen back to where it was before, on the monitor that was the primary one then): out of
    // its state, moved once the window manager has taken it out, and in its state again once it
    // is there, which the window manager gives on the monitor the window is on. Step by step, as
    // a move asked while the window manager still restores the window is lost.
    bool moveToPrimary() {
        if (!offPrimary()) return false;
        // Behind another window, asked once more in its state first (refit), in case the window
        // manager had not yet seen the new monitors.
        if (!movedInState_ && behindInState()) {
            movedInState_ = true;
            moveInState(area(kind()));
            stateCheck_.start(400);
            return true;
        }
        setLife(Life::Moving);
        moved_ = true;
        moveStep_ = MoveStep::OutOfState;
        moveTicks_ = 0;
        moveEnds_.setRemainingTime(kMoveMs);
        move_.start(kMoveTickMs);
        x11::setFullScreen(w_, false);
        x11::setMaximised(w_, false);
        return true;
    }

    void moveOn() {
        if (life() != Life::Moving) return move_.stop();
        if (moveEnds_.hasExpired()) return endMove();
        const bool waited = ++moveTicks_ >= kMoveTicks;
        if (moveStep_ == MoveStep::OutOfState) {
            const x11::States s = x11::states(w_);
            if ((s.maximised || s.fullScreen) && !waited) return;
            moveStep_ = MoveStep::Moving;
            moveTicks_ = 0;
            w_.setGeometry(halfOf(area(kind())));
        } else if (!offPrimary() || waited) {
            endMove();
        }
    }

    // The move's steps done, or its time over: in its state wherever the window is.
    void endMove() {
        move_.stop();
        if (life() != Life::Moving) return;
        setLife(Life::Shown);
        askStates();
        stateCheck_.start(150);
    }

    // Reads the window manager's states once they settle.
    QTimer stateCheck_;
    // The states the window manager lists as supported, but for full screen once it has
    // refused it, until another display or window manager.
    struct Offers {
        bool fullScreen = true, maximised = true;
    } offers_;
    bool refusedFullScreen_ = false;
    // A few requests of a state, each given the time a window manager takes on a busy machine:
    // the wanted states, asked anew for a new kind, display, or the window shown again; full
    // screen, whose refusals count until another display or window manager.
    static constexpr int kStateAsks = 3, kAnswerMs = 400;
    StateAsks state_{kStateAsks, kAnswerMs};
    StateAsks fullScreen_{kStateAsks, kAnswerMs};
    // Moving: the state left, then the move, a step at each tick, within the move's time.
    enum class MoveStep { OutOfState, Moving } moveStep_ = MoveStep::OutOfState;
    QTimer move_;
    int moveTicks_ = 0;
    QDeadlineTimer moveEnds_;
    bool moved_ = false;        // moved for the change of kind or display under way
    bool movedInState_ = false; // asked a move in its state for the same, behind another window
    bool remaximised_ = false;  // maximised again for the change of kind under way
    bool otherDisplay_ = false; // the display changed under full screen, not yet framed since
    // Moved to another monitor in full screen: the window manager would take it out of full
    // screen back on the monitor it came from.
    bool restoresElsewhere_ = false;
    QSize framedSize_; // the size the window manager gave framed screens on this display
};

} // namespace

std::unique_ptr<WindowSystem> managedX11(ProgramWindow& w) {
    return std::make_unique<ManagedX11>(w);
}

// The window's dialogue with what sizes and places it, one unit for each kind of window system
// (see drawing/window.h): the window calls it, it asks states and sizes, and tells the window
// when the new kind's state has come.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QRect>
#include <memory>

#include "drawing/window.h"

class QScreen;

// The screen's geometry, a pixel wider or higher where Qt rounded the display's device pixels
// to device-independent ones at a ratio that is not whole (1920 at 1.4 is 1371, and a window
// of 1371 is 1919 device pixels): the window covers the display's last column and row.
QRect coveringGeometry(const QScreen& s, QRect r);

// Whether the program runs on Wayland: the compositor sizes and places every window itself.
bool onWayland();

// The requests of one state and what came of them: granted, the state came; refused, a
// request's time passed without it, or the window asked it again meanwhile. Retries are bounded
// by the refusals since the state last came, never by the requests: a state granted at every
// change of kind is asked at every change, however many.
class StateAsks {
  public:
    StateAsks(int limit, int answerMs) : limit_(limit), answerMs_(answerMs) {}

    // A request made now.
    void asked();
    // The state came: every request before is answered.
    void granted() { clear(); }
    // Asking it anew (a new kind, display or window manager, the window shown again): what came
    // of the requests before does not count.
    void clear() {
        refusals_ = 0;
        waiting_ = false;
    }
    // Requests refused since the state last came.
    int refusals() const { return refusals_ + (waiting_ && due_.hasExpired()); }
    // Requests since then, answered or still within their time.
    int asks() const { return refusals_ + waiting_; }
    // Whether another request may be made: fewer than the limit asked in vain or waiting.
    bool mayAsk() const { return asks() < limit_; }
    // Whether the limit of refusals is reached: the state is not to be had.
    bool refused() const { return refusals() >= limit_; }

  private:
    int limit_, answerMs_;
    int refusals_ = 0;
    bool waiting_ = false;
    QDeadlineTimer due_;
};

class WindowSystem : public QObject {
  public:
    using Kind = ProgramWindow::Kind;
    using Life = ProgramWindow::Life;

    explicit WindowSystem(ProgramWindow& w) : w_(w) {}

    // Places the window and gives it its kind's state before it is mapped.
    virtual void map() = 0;
    // The window was just shown.
    virtual void shown() {}
    // Takes over the shown window from another unit, as a window manager came or went.
    virtual void adopt() = 0;
    // Whether the program sizes the window itself, at once: nothing else gives it a size.
    virtual bool sizesAtOnce() const { return false; }
    // Whether the window can be put above others: not on a platform without windows of others.
    virtual bool raises() const { return true; }
    // The window changes kind: the new kind's state is a new request, and a move under way ends.
    virtual void newKind() {}
    // Asks the state of the window's kind, where the window is not in it.
    virtual void putInState() = 0;
    // The window shown again: its state is a new request, not a refused one asked again.
    virtual void askAnew() {}
    // Whether the window has the new kind's state and size.
    virtual bool kindInPlace() const = 0;
    // The change of kind ended, its state given or its time over.
    virtual void kindChangeEnded() {}
    // The display changed (`newScreen`: the screen itself, not only its work area), or the
    // window is out of its state on the same one.
    virtual void refit(bool displayChanged, bool newScreen);
    // The window manager changed the window's states, or its size during a change of kind.
    virtual void statesChanged() {}
    virtual void resized() {}
    // The window shows nothing more: nothing more is asked.
    virtual void stop() {}

    // The kind's state, or the nearest the window system offers.
    virtual Qt::WindowStates wantedState() const;
    // Whether Qt holds the window in the wanted state; at full screen, maximised under it or
    // not, as some window managers drop that state under full screen, or do not list it there.
    bool inState() const;

  protected:
    // What the units use of the window.
    Life life() const { return w_.life_; }
    void setLife(Life l) { w_.life_ = l; }
    Kind kind() const { return w_.kind_; }
    QRect area(Kind k) const { return w_.area(k); }
    Qt::WindowStates placedState() const { return w_.placedState(); }
    void endKindChange() { w_.endKindChange(); }
    void holdPicture() { w_.holdPicture(); }
    void startKindChange() { w_.startKindChange(); }
    void bringBack() { w_.bringBack(); }
    void screenChanged(QScreen* s) { w_.screenChanged(s); }
    bool wholeScreen() const;
    // Within the time after a display change when the window manager refits the window.
    bool refitting() const { return w_.quiet(); }

    ProgramWindow& w_;
};

// X11 with a window manager: states asked in messages, checked from its events, asked again a
// few times where it drops them; a window off the primary monitor moved there.
std::unique_ptr<WindowSystem> managedX11(ProgramWindow& w);
// X11 without a window manager, or no window system: the program sizes the window.
std::unique_ptr<WindowSystem> bareWindow(ProgramWindow& w);
// A Wayland compositor, which sizes and places the window from the states Qt asks.
std::unique_ptr<WindowSystem> waylandWindow(ProgramWindow& w);

// The unit for the window system the program runs on now.
std::unique_ptr<WindowSystem> windowSystemFor(ProgramWindow& w);

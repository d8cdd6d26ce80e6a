// A Wayland compositor sizes and places every window itself: the window only asks a state,
// which Qt asks of the compositor as the states that changed since its last configure, and the
// compositor configures the state and the size together.
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "drawing/window_system.h"
#include "launch/session.h"

namespace {

// Whether the session names GNOME among its desktops, as GNOME's own sessions do: its
// compositor is mutter.
bool underGnome() {
    return sessionNames(qgetenv("XDG_CURRENT_DESKTOP").toStdString(), "GNOME");
}

class WaylandWindow : public WindowSystem {
  public:
    explicit WaylandWindow(ProgramWindow& w) : WindowSystem(w) {
        compact_.setSingleShot(true);
        connect(&compact_, &QTimer::timeout, this, &WaylandWindow::compactBuffers);
    }

    // Under GNOME, mapped maximised: mutter drops the maximised state of a window mapped full
    // screen, and leaves the size to the client when it leaves full screen (Qt then keeps the
    // full-screen size with its title bar around it). Full screen is added once the compositor
    // has the window's first frame; mutter then goes straight between the two sizes and keeps
    // the maximised state under full screen. Elsewhere mapped in both states at once, as weston
    // ends a client that Qt, mapped maximised with its own title bar, makes commit a frame of
    // the wrong size when full screen comes on a busy machine.
    void map() override {
        w_.installEventFilter(this);
        w_.windowHandle()->installEventFilter(this);
        // The compositor shows the window on an output of its choosing: the screens fit it.
        connect(w_.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* s) {
            framedSize_ = {};
            screenChanged(s);
        });
        const bool maximisedFirst = underGnome();
        w_.setWindowState(maximisedFirst ? Qt::WindowMaximized : wantedState());
        fullScreenAfterMap_ = maximisedFirst && kind() == Kind::FullScreen;
    }
    // Until full screen comes, the window shows the screen's background.
    void shown() override {
        if (!fullScreenAfterMap_) return;
        holdPicture();
        startKindChange();
    }
    void adopt() override { putInState(); }
    void newKind() override { state_.clear(); }
    void askAnew() override { state_.clear(); }
    void refit(bool displayChanged, bool) override {
        if (displayChanged) state_.clear();
        putInState();
    }
    // Asked again while refused fewer than a few times since the window was last in its state: a
    // compositor that keeps refusing it sizes the window, and the screen fills what it gives.
    void putInState() override {
        if (fullScreenAfterMap_ || inState() || !state_.mayAsk()) return;
        state_.asked();
        w_.setWindowState(wantedState());
    }
    bool kindInPlace() const override {
        if (!w_.screen()) return false;
        if (wantedState() & Qt::WindowFullScreen) return wholeScreen();
        return placedState() == Qt::WindowMaximized && !wholeScreen();
    }
    void kindChangeEnded() override {
        if (!compacts_) return;
        compactDue_ = true;
        compact_.start(kCompactMs);
    }
    void stop() override {
        fullScreenAfterMap_ = false;
        compact_.stop();
    }

  private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &w_ && e->type() == QEvent::Paint && compacts_ && !compacting_) {
            // Paints in quick succession may each have found the last buffer still with the
            // compositor: a compaction once painting pauses.
            if (lastPaint_.isValid() && !lastPaint_.hasExpired(kBurstMs)) compactDue_ = true;
            lastPaint_.start();
            if (compactDue_) compact_.start(kCompactMs);
        }
        if (o == w_.windowHandle() && e->type() == QEvent::Expose && recovering_ && inState()) {
            // The compositor gave the state back: painted again, also at the same size, as Qt
            // puts nothing new on the surface for the configure it answered otherwise.
            recovering_ = false;
            paintAgain();
            w_.update();
        }
        if (o != &w_) return WindowSystem::eventFilter(o, e);
        if (e->type() == QEvent::Paint && fullScreenAfterMap_) {
            // Full screen asked once Qt has put this first paint on the surface.
            fullScreenAfterMap_ = false;
            QTimer::singleShot(0, this, [this] {
                if (life() == Life::ChangingKind) putInState();
            });
        } else if (e->type() == QEvent::Resize || e->type() == QEvent::WindowStateChange) {
            keepSize();
        }
        return WindowSystem::eventFilter(o, e);
    }

    // Out of maximised and full screen (Qt's minimise and maximise boxes, a compositor that
    // dropped the state), the compositor leaves the size to Qt, which takes its first one,
    // 640 x 480, or gives one of its own: the window keeps its kind's size, paints nothing
    // until its state is back, and asks it again.
    void keepSize() {
        if (life() == Life::NotMapped || life() == Life::Released) return;
        const Qt::WindowStates placed = placedState();
        if (inState()) state_.granted();
        if (placed == Qt::WindowMaximized && kind() == Kind::Framed && !wholeScreen())
            framedSize_ = w_.size();
        const bool out = !(placed & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (out && !(placed & Qt::WindowMinimized)) {
            recovering_ = true;
            w_.setUpdatesEnabled(false);
            if (const QSize s = sizeOfKind(); w_.size() != s) w_.resize(s);
            QTimer::singleShot(0, this, [this] { putInState(); });
            // Never longer than a change of kind: the screen shows again whatever the state.
            QTimer::singleShot(kHeldMs, this, [this] { paintAgain(); });
        }
    }
    void paintAgain() {
        if (w_.updatesEnabled()) return;
        w_.setUpdatesEnabled(true);
        w_.update();
    }

    // Qt keeps for the window's life every buffer of its size it painted into while the
    // compositor still held the last one (mutter, at times, as a screen comes or paints follow
    // each other): a whole window's memory each. Once painting has paused, a paint at another
    // size lets go of those the compositor is done with, and the screen is painted again, into
    // one. Only under GNOME: mutter lets a buffer go once it has copied it, where KWin and
    // weston hold the one shown until the next, so that two is their least.
    void compactBuffers() {
        QBackingStore* store = w_.backingStore();
        if (life() != Life::Shown || !store || !w_.updatesEnabled() || !w_.isVisible()) return;
        const QSize size = store->size();
        if (size.isEmpty()) return;
        compactDue_ = false;
        compacting_ = true;
        store->resize(QSize(1, 1));
        store->beginPaint(QRegion(0, 0, 1, 1));
        store->endPaint();
        store->resize(size);
        w_.repaint();
        compacting_ = false;
    }

    // The kind's size on the window's output: the last one the compositor gave framed screens
    // there, or the output's, with Qt's title bar in it for a framed screen.
    QSize sizeOfKind() const {
        const QScreen* s = w_.screen();
        if (!s) return w_.size();
        if (kind() == Kind::FullScreen) return s->geometry().size();
        if (framedSize_.isValid()) return framedSize_;
        return s->availableGeometry().size().shrunkBy(w_.windowHandle()->frameMargins());
    }

    static constexpr int kStateAsks = 3;
    static constexpr int kHeldMs = 500;
    StateAsks state_{kStateAsks, kHeldMs};
    // Painting paused this long, the compositor is done with the buffers before; paints
    // closer than kBurstMs may have needed one more.
    static constexpr int kCompactMs = 1000, kBurstMs = 100;
    QTimer compact_;
    QElapsedTimer lastPaint_;
    bool compactDue_ = false, compacting_ = false;
    const bool compacts_ = underGnome();
    // Mapped maximised, until its first frame is on the surface.
    bool fullScreenAfterMap_ = false;
    // Out of its states since the compositor last configured it in them.
    bool recovering_ = false;
    QSize framedSize_; // the size the compositor gave framed screens on this output
};

} // namespace

std::unique_ptr<WindowSystem> waylandWindow(ProgramWindow& w) {
    return std::make_unique<WaylandWindow>(w);
}

// The program's one window (real runs only; tests and the player make none).
//
// Its parts:
// - ProgramWindow paints the screens it shows and routes the keyboard and pointer to them. It
//   goes through the states of Life below; while a change of kind holds the screen before, and
//   until the display shows the new screen, the pointer reaches no screen (takesPointer()): a
//   click aimed at the screen before is dropped; keys typed ahead go to the new screen.
// - A WindowSystem unit (window_system.h) holds the dialogue with what sizes and places the
//   window, one unit for each: X11 with a window manager (window_x11.cpp), X11 without one or no
//   window system (window_bare.cpp), a Wayland compositor (window_wayland.cpp). The window
//   calls it to map, to change kind, to refit, and with the window manager's events; it asks
//   the states and tells the window when the new kind's state has come. A window manager that
//   comes or goes swaps the X11 units.
// - x11.h: the requests of the X server and its window manager that Qt does not make.
//
// Timers belong to the state they serve and stop when it ends: the change of kind's time
// (ChangingKind), the move's ticks and the state checks (the X11 unit's), the keyboard's retries
// (Shown, stopped on release).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/form.h"

class App;
class WindowSystem;

class ProgramWindow : public QWidget, private QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit ProgramWindow(App& app);
    ~ProgramWindow() override;

    // How the window shows its screens: full screen without a frame, or maximised in the work
    // area under a title bar. A change between the two is a change of the window's state.
    using Kind = WindowKind;

    // The window's life. Not mapped until the first screens show. Changing kind from the new
    // kind's state asked until the window manager (or the compositor) has given it with its
    // size, or has had its time; moving to the primary monitor, out of its state and back in it
    // there, for the time the steps take: the states the window passes through on the way are
    // not the window manager's own changes, to undo. Released as the app goes, or once another
    // client destroyed the window: it shows nothing more and takes no input.
    enum class Life { NotMapped, Shown, ChangingKind, Moving, Released };
    Life life() const { return life_; }
    // Changing kind, the window shows the screen it showed before, untouched, not its screens.
    bool holdsScreenBefore() const { return life_ == Life::ChangingKind && held_.on; }
    // Whether a press, a release or a move of the pointer reaches the screens: not while the
    // screen before is held, nor until the display shows the new one; for an event made at the
    // window system's time `madeAt` (its timestamp; 0: now), not made before.
    bool takesPointer(std::uint64_t madeAt = 0) const;

    // Shows the screens given, bottom to top: the first fills the window unless none does; the
    // window takes its kind and caption. The first call maps the window and makes it active;
    // the later ones neither raise it nor take the keyboard. Nothing is asked of the window
    // system when the screens are the ones shown already.
    void showScreens(const std::vector<Form*>& screens);
    const std::vector<Form*>& screens() const { return screens_; }
    Kind kind() const { return kind_; }
    // What the title bar and the task bar show: the screen's caption, or the program's name.
    QString title() const;

    // The screen is gone: the window no longer shows it nor sends it input.
    void forget(const Form& f);

    // The display changed: the window fills the primary screen again, in its kind, neither
    // raised nor activated.
    void refit();
    // The app is going: the window shows nothing more, takes no input and hides.
    void release();

    // Repaints the window's part that shows the screen's pixels from (l, t) to (r, b).
    void updateScreen(const Form& f, double l, double t, double r, double b);
    // What the window shows a surface pixel at: the view's scale, or less in a window given
    // less room.
    double scale() const;
    // The screen shown at a point of the window, in device-independent pixels, and the point
    // in that screen's points (null: none).
    Form* screenAt(const QPointF& windowPx, QPointF* points = nullptr) const;
    // Where a screen is shown in the window, in device-independent pixels.
    QRectF placeOf(const Form& f) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    friend class WindowSystem;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool taking() const;
    Form* base() const;
    Qt::WindowStates placedState() const;
    QRect area(Kind kind) const;
    std::pair<QRect, QRect> displayArea() const;
    void map();
    void changeKind(Kind kind);
    void startKindChange();
    void endKindChange();
    void holdPicture();
    void showCaption();
    void showTitle();
    void managerChanged();
    void screenChanged(QScreen* s);
    void setNativeBackground();
    void comeBack(bool uncovered);
    void takeKeyboard();
    bool activeOnItsMonitor() const;
    void takeKeyboardIn(std::initializer_list<int> ms);
    void bringForward();
    void bringBack();
    void stopShowing();
    bool quiet() const;
    void pointerShown(std::uint32_t serverTime = 0);

    App& app_;
    Life life_ = Life::NotMapped;
    std::vector<Form*> screens_;
    Form* pressedOn_ = nullptr; // the screen a button went down on, which its release goes to
    Kind kind_ = Kind::Framed;
    std::optional<QRgb> nativeBackground_;
    // Changing kind: the time the window manager has to give the new kind's state.
    QTimer kindChange_;
    // The screen before, shown during a change of kind in place of the new one: the backing
    // store holds it at that size.
    struct Held {
        bool on = false;
        QSize size;
        QRgb back = 0;
    } held_;
    // After a change of kind, the pointer waits for the display to show the new screen: its
    // first paint, then the X server's word that it has it, then a compositor's frame.
    enum class Pointer { Taken, AfterPaint, AfterMark, Until } pointer_ = Pointer::Taken;
    QDeadlineTimer pointerFrom_;
    std::optional<std::uint32_t> pointerFromServer_; // the same by the X server's clock
    QDeadlineTimer serverTimeHolds_;
    // Until then the window manager's changes of the window after a display change are taken
    // as the refit's own: they neither raise the window nor take the keyboard. Real time: the
    // window manager's.
    QDeadlineTimer quietUntil_;        // expired
    std::pair<QRect, QRect> fittedTo_; // the display the window was last fitted to
    // The window manager's events settling after one came, went or changed what it offers.
    QTimer managerSettles_;
    // The keyboard taken back, at each of these times from now, as some window managers give
    // it elsewhere once they have shown the window again.
    QTimer keyboard_;
    std::vector<QDeadlineTimer> keyboardAt_;
    // The dialogue with the window system, from the window's mapping on.
    std::unique_ptr<WindowSystem> system_;
};

// The program's one window (real runs only; tests and the player make none).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/form.h"

class App;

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
    // screen before is held, nor until the display shows the new one.
    bool takesPointer() const;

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
    bool eventFilter(QObject* o, QEvent* e) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool taking() const;
    Form* base() const;
    Qt::WindowStates wantedState() const;
    bool placedAsWanted() const;
    Qt::WindowStates placedState() const;
    QRect area(Kind kind) const;
    std::pair<QRect, QRect> displayArea() const;
    void map();
    void changeKind(Kind kind);
    bool newKindInPlace() const;
    void endKindChange();
    void holdPicture();
    void fitFrameToOutput();
    bool offPrimary() const;
    bool moveToPrimary();
    void moveOn();
    void endMove();
    void showCaption();
    void showTitle();
    void readOffers();
    void putInState();
    void checkState();
    void takeServerSize();
    void askState();
    void askStates();
    void managerChanged();
    void setNativeBackground();
    void comeBack(bool uncovered);
    void takeKeyboard();
    void takeKeyboardIn(std::initializer_list<int> ms);
    void bringForward();
    void bringBack();
    void stopShowing();
    bool quiet() const;
    void pointerShown();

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
    // Moving: the state left, then the move, a step at each tick, within the move's time.
    enum class MoveStep { OutOfState, Moving } moveStep_ = MoveStep::OutOfState;
    QTimer move_;
    int moveTicks_ = 0;
    QDeadlineTimer moveEnds_;
    bool moved_ = false; // moved for the change of kind under way
    QSize framedSize_;   // the size the window manager gave framed screens on this display
    // Until then the window manager's changes of the window after a display change are taken
    // as the refit's own: they neither raise the window nor take the keyboard. Real time: the
    // window manager's.
    QDeadlineTimer quietUntil_;        // expired
    std::pair<QRect, QRect> fittedTo_; // the display the window was last fitted to
    // Shown: reads the window manager's states once they settle.
    QTimer stateCheck_;
    // The keyboard taken back, at each of these times from now, as some window managers give
    // it elsewhere once they have shown the window again.
    QTimer keyboard_;
    std::vector<QDeadlineTimer> keyboardAt_;
    // The states the window manager lists as supported (all of them without one), but for full
    // screen once it has refused it, until another display or window manager.
    struct Offers {
        bool fullScreen = true, maximised = true;
    } offers_;
    bool refusedFullScreen_ = false;
    int fullScreenAsks_ = 0; // since the display or the window manager last changed
    // Requests of the state left until it is in place; a new one wanted, or the window shown
    // again, has them all.
    static constexpr int kStateAsks = 3;
    int asksLeft_ = kStateAsks;
};

// The Qt window of a screen (real runs only; tests and the player make none).
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <optional>

class App;
class Form;

class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(App& app, Form& form);
    // Shows it in its style and raises it; `focus`: also makes it the active window.
    void present(bool focus = true);
    // Taken from its screen: it shows what it last painted until the app hides it, and passes
    // on the keys the pupil types before the next screen's window has the keyboard.
    void detach() { form_ = nullptr; }
    // The app is going: the window does nothing more.
    void release() {
        form_ = nullptr;
        app_ = nullptr;
    }
    const Form* form() const { return form_; }
    App* app() const { return app_; }
    // Whether the display shows it: it has painted its screen since it was made, and a
    // compositing manager has put it on the display (or two seconds have passed).
    bool shown() const { return shown_; }
    // Repaints the window's part that shows the surface's pixels from (l, t) to (r, b).
    void updateSurface(double l, double t, double r, double b);
    // What the window shows a surface pixel at: the view's scale, or less in a window given
    // less room.
    double scale() const;
    // A point of the window, in device-independent pixels, in the screen's points.
    QPointF toPoints(const QPointF& windowPx) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void setNativeBackground();
    void comeBack();
    Qt::WindowStates placedState() const;
    void showsOnDisplay();
    bool onDisplay();
    void awaitDisplay(int waitedMs);
    void takeKeyboard();

    App* app_;
    Form* form_;
    bool painted_ = false, shown_ = false;
    std::optional<QRgb> nativeBackground_;
};

// The Qt window flags of the screen's style, caption and control box.
Qt::WindowFlags windowFlagsFor(const Form& form);

// Whether the screen's window keeps out of the task bar: the tool windows.
bool keptOutOfTaskBar(const Form& form);

// Whether the screen's window fills the screen, hiding every window under it.
bool fillsScreen(const Form& form);

// What the desktop takes at most from the screen for a window that fills it, in device-independent
// pixels: nothing at full screen; a maximised window loses its frame, its title bar and the task
// bar.
struct FrameSize {
    int width = 0, height = 0;
};
FrameSize frameOf(const Form& form);

// Key code and character of a Qt key event, as the screens receive them.
struct KeyStroke {
    int keyCode = 0;
    char32_t character = 0;
};
KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text);

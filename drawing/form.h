// A screen: a window with its controls and its drawing surface. A screen of a program
// derives from Form and overrides the handlers it has.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "drawing/controls.h"
#include "drawing/palette.h"
#include "drawing/text.h"

// A program variable as the player dumps it; a two-dimensional array is dumped row by row,
// row i under "name(i)".
using VarValue = std::variant<long long, double, Text, std::vector<long long>, std::vector<double>,
                              std::vector<Text>>;
using VarVisitor = std::function<void(const char* name, VarValue value)>;

class App;
class SurfaceImpl;
class QImage;
class QPainter;

// A window of size 0 fills the screen: full screen without a frame, maximised in any other.
// A tool window's title bar shows when it has a caption or a close box.
enum class WindowStyle {
    FullScreen,        // fills the screen, no border
    ToolWindow,        // thin tool-window frame
    ToolWindowTitled,  // thin tool-window frame with a title bar, even an empty one
    SizableToolWindow, // sizable tool-window frame
    FixedSingle,       // fixed single frame with a title bar
    Ordinary,          // an ordinary window
};

// Device-independent pixels to the point.
inline constexpr double kPixelsPerPoint = 4.0 / 3.0;

enum class ScaleMode { Points, Pixels };
enum class FillStyle { Solid, Transparent };
enum class DrawStyle { Solid, Invisible };

// One text run printed on the surface and not yet painted over.
struct TextRun {
    Text text;
    double x, y, width, height; // scale units
    Text font;
    double size;
    Rgb color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class Form {
  public:
    Form(App& app, Text name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const Text& name() const { return name_; }
    App& app() const { return app_; }

    // Handlers.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyDown(int /*keyCode*/) {}
    virtual void Form_KeyPress(char32_t /*character*/) {}
    virtual void Form_MouseMove(double /*x*/, double /*y*/) {}
    // The window's close box, or any close the window manager asks (Alt+F4, a task bar's
    // "Close"), is unloading the screen in front: leave the program's variables as
    // the screen's own ways out leave them. Runs before the unload, as part of the same event.
    // A screen closed behind another was left by one of its ways out already, and the variables
    // are the front screen's: it is unloaded without this handler.
    virtual void closeBox() {}

    // The variables a screen keeps itself, for the player's dump (names without the screen's).
    virtual void visitVariables(const VarVisitor& /*visit*/) {}

    // Random play: called after every event; a screen adds one line per broken rule.
    virtual void verifieInvariants(std::vector<std::string>& /*fautes*/) const {}
    // Random play: the player lines that type a right answer to the question shown, from the
    // line as it stands to Enter; empty when the screen waits for no answer.
    virtual std::vector<std::string> lignesReponseJuste() const { return {}; }

    // Window.
    WindowStyle style = WindowStyle::FullScreen;
    Text caption;
    // The title bar's buttons; without them a titled tool window shows only its caption.
    bool controlBox = true;
    // Enter clicks the focused button after KeyPress; home screens turn this off.
    bool keysClickFocusedButton = true;
    Cursor cursor = Cursor::Default;
    // Size of a window that does not fill the screen, in points (0: fills the screen).
    double windowWidth = 0, windowHeight = 0;
    // The inside of the window, in points: its own size, or the screen's less the frame when
    // it fills the screen.
    double clientWidth() const;
    double clientHeight() const;
    // Random play: one line for each visible label whose box runs past the window's right or
    // bottom edge, where the pupil loses the end of its text.
    void labelsPastEdges(std::vector<std::string>& faults) const;
    // Random play: one line for each text run that starts past the window's right or bottom
    // edge, where the pupil sees none of it.
    void textsPastEdges(std::vector<std::string>& faults) const;

    bool isLoaded() const { return loaded_; }

    // Controls.
    template <class C> C& add(Text name, int index = -1) {
        auto c = std::make_unique<C>(*this, std::move(name), index);
        C& ref = *c;
        controls_.push_back(std::move(c));
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* control(const Text& name, int index = -1) const;
    Button* focusedButton() const { return focus_; }
    void setFocus(Button* b);
    // The control a click, a tool tip or the cursor at (x, y) in points is for: windowed
    // controls above the others, the last declared on top; shapes and lines take none.
    Control* controlAt(double x, double y) const;

    // Drawing surface, with its state kept until changed.
    void setScaleMode(ScaleMode m) { scale_ = m; }
    ScaleMode scaleMode() const { return scale_; }
    double scaleWidth() const;
    double scaleHeight() const;

    void setBackColor(Rgb c);
    void setBackColorIndex(int i) { setBackColor(paletteColor(i)); }
    Rgb backColor() const { return back_; }

    void setFont(const Text& name, double size); // keeps bold, italic, underline
    void setFontName(const Text& name);
    void setFontSize(double size);
    void setFontBold(bool b) { font_.bold = b; }
    void setFontItalic(bool b) { font_.italic = b; }
    void setFontUnderline(bool b) { font_.underline = b; }
    const FontSpec& font() const { return font_; }

    void setForeColor(Rgb c) { fore_ = c; }
    void setForeColorIndex(int i) { fore_ = paletteColor(i); }
    Rgb foreColor() const { return fore_; }
    void setFillColor(Rgb c) { fill_ = c; }
    void setFillColorIndex(int i) { fill_ = paletteColor(i); }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }

    double currentX = 0, currentY = 0;

    // Prints at the current position (its top-left corner there), no background; the
    // current x moves to the end of the text.
    void print(const Text& text);
    // Prints a number: its signed text with "," and one blank.
    void printNumber(double value);
    template <std::same_as<float> F> void printNumber(F value) { print(num::printedNumber(value)); }
    double textWidth(const Text& text) const;
    double textHeight(const Text& text = U"A") const;

    void line(double x1, double y1, double x2, double y2, Rgb color);
    // Outlined box: border in `color`, inside filled by the fill style.
    void box(double x1, double y1, double x2, double y2, Rgb color);
    // Box filled with its line colour.
    void boxFilled(double x1, double y1, double x2, double y2, Rgb color);
    // Circle or ellipse: radius is the horizontal half-axis, vertical = radius x aspect.
    void circle(double cx, double cy, double radius, Rgb color, double aspect = 1.0);
    // Arc or pie sector: angles in radians, counter-clockwise from the right; a negative
    // angle draws the radius to that end (both negative: a pie sector).
    void arc(double cx, double cy, double radius, Rgb color, double start, double end,
             double aspect = 1.0);
    void pset(double x, double y, Rgb color);
    // Paints the whole surface in the background colour; controls are untouched.
    void cls();

    const std::vector<TextRun>& textRuns() const { return runs_; }

    // Used by the platform.
    SurfaceImpl& surface() const { return *surface_; }
    void markLoaded(bool l) { loaded_ = l; }
    // What changed since the last call, in device-independent pixels; the app invalidates
    // that part of the window. A control changes the whole window; drawing, its bounds.
    struct Dirty {
        bool any = false, whole = false;
        double l = 0, t = 0, r = 0, b = 0;
    };
    void controlChanged() { dirty_.any = dirty_.whole = true; }
    Dirty takeDirty() { return std::exchange(dirty_, {}); }
    double toPixels(double v) const; // scale unit to device-independent pixels
    double fromPixels(double px) const;

  private:
    QImage& image();
    QPainter& painter();
    void painted();
    void forgetRunsUnder(double x1, double y1, double x2, double y2);
    void surfaceChanged(double l, double t, double r, double b); // pixels

    App& app_;
    Text name_;
    bool loaded_ = false;
    Dirty dirty_;
    std::vector<std::unique_ptr<Control>> controls_;
    Button* focus_ = nullptr;
    std::unique_ptr<SurfaceImpl> surface_;
    ScaleMode scale_ = ScaleMode::Points;
    Rgb back_ = kCouleurFenetre;
    FontSpec font_;
    Rgb fore_ = kNoir;
    Rgb fill_ = kNoir;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    std::vector<TextRun> runs_;
};

// How the program's window shows a screen that fills it: full screen without a frame, or
// maximised in the work area under a title bar.
enum class WindowKind { FullScreen, Framed };

// Whether the screen fills the window, hiding every screen under it.
bool fillsScreen(const Form& form);

// The kind of window a screen that fills it asks for.
WindowKind kindOf(const Form& form);

// What the desktop takes at most from the screen for a window that fills it, in
// device-independent pixels: nothing at full screen; a maximised window loses its frame, its
// title bar and the task bar.
struct FrameSize {
    int width = 0, height = 0;
};
FrameSize frameOf(const Form& form);

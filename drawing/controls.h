// Controls placed on a screen. Positions and sizes are kept in points; twips are 20 to
// the point. Drawing on the surface never erases a control.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "drawing/palette.h"
#include "drawing/text.h"

class Form;

struct FontSpec {
    Text name = U"MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class ControlKind { Label, Button, Image, PictureBox, CheckBox, Shape, Line, Timer };

// A picture by its name in the registry (drawing/pictures.h); empty: none.
using Picture = std::string;
// The pictures the layer draws itself: the go-on arrow, the stop arrow, the contact picture.
inline const Picture kFleche = "flèche", kStop = "arret", kContact = "contact";

enum class Cursor { Default, Arrow, Cross, IBeam, Hand, Wait, SizeAll, No };

enum class Alignment { Left, Right, Center };

class Control;

// A property of a control: reads as its value, and an assignment that changes the value
// tells the control, which marks its window dirty (or, for a timer, reschedules it).
template <class T> class Prop {
  public:
    Prop(Control& owner, T value = T{}) : owner_(&owner), value_(std::move(value)) {}
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop& other) { return *this = other.value_; }
    Prop& operator=(const T& v) {
        if (!(value_ == v)) {
            value_ = v;
            notify();
        }
        return *this;
    }
    Prop& operator=(T&& v) {
        if (!(value_ == v)) {
            value_ = std::move(v);
            notify();
        }
        return *this;
    }
    operator const T&() const { return value_; }
    // Lets a value reach a class it converts to (a JSON value, a string view) in one step.
    template <class U>
    requires(std::is_class_v<U> && !std::is_same_v<U, T> && std::is_convertible_v<const T&, U>)
    operator U() const {
        return U(value_);
    }
    const T& operator()() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    Prop& operator+=(const T& d) requires std::is_arithmetic_v<T> { return *this = value_ + d; }
    Prop& operator-=(const T& d) requires std::is_arithmetic_v<T> { return *this = value_ - d; }

    // Built-in comparisons serve numbers, switches and enumerations.
    friend bool operator==(const Prop& a,
                           const T& b) requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
        return a.value_ == b;
    }
    friend bool operator==(const Prop& a, const Prop& b) { return a.value_ == b.value_; }

  private:
    void notify();
    Control* owner_;
    T value_;
};

class Control {
  public:
    Control(Form& form, ControlKind kind, Text name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const Text& name() const { return name_; }
    int index() const { return index_; } // -1 outside a control array
    Form& form() const { return form_; }

    Prop<double> left{*this, 0}, top{*this, 0}, width{*this, 0}, height{*this, 0}; // points
    Prop<bool> visible{*this, true};
    Prop<bool> enabled{*this, true}; // a timer's switch: it ticks while enabled
    Prop<Text> toolTip{*this};
    Prop<Cursor> cursor{*this, Cursor::Default};

    // Position and size in twips, or in device-independent pixels.
    void setTwips(double l, double t, double w, double h);
    void setPixels(double l, double t, double w, double h);
    void move(double l, double t) {
        left = l;
        top = t;
    }
    void setVisible(bool v);
    bool contains(double x, double y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    // Click handler; control arrays receive their index through index().
    std::function<void()> onClick;

    // A property changed: its window is dirty.
    virtual void propertyChanged(const void* property);

  protected:
    void changed();

  private:
    Form& form_;
    ControlKind kind_;
    Text name_;
    int index_;
};

// Where a bordered label's text starts inside its border, in pixels.
inline constexpr int kRetraitBordureX = 2, kRetraitBordureY = 1;

class Label : public Control {
  public:
    Label(Form& f, Text name, int index = -1) : Control(f, ControlKind::Label, name, index) {}
    void setCaption(Text c);
    const Text& caption() const { return caption_; }
    Prop<FontSpec> font{*this};
    Prop<Rgb> foreColor{*this, kNoir};
    Prop<Rgb> backColor{*this, kCouleurFenetre};
    Prop<bool> transparent{*this, false};
    Prop<bool> border{*this, false};
    Prop<Alignment> alignment{*this, Alignment::Left};
    Prop<bool> autoSize{*this, false}; // sized to its text from a fixed left edge
    Prop<bool> wordWrap{*this, false};
    void propertyChanged(const void* property) override;

  private:
    void fitText();
    Text caption_;
};

class Button : public Control {
  public:
    Button(Form& f, Text name, int index = -1) : Control(f, ControlKind::Button, name, index) {}
    Prop<Text> caption{*this};
    Prop<FontSpec> font{*this};
    Prop<Rgb> backColor{*this, Rgb{240, 240, 240}};
    bool cancel = false; // clicked by Esc when visible and enabled
    void setFocus();
    bool hasFocus() const;
};

class Image : public Control {
  public:
    Image(Form& f, Text name, int index = -1) : Control(f, ControlKind::Image, name, index) {}
    Prop<Picture> picture{*this};
};

class PictureBox : public Control {
  public:
    PictureBox(Form& f, Text name, int index = -1)
        : Control(f, ControlKind::PictureBox, name, index) {}
    Prop<Picture> picture{*this};
    Prop<bool> border{*this, true};
    Prop<Rgb> backColor{*this, kCouleurFenetre};
    // Mouse button down and up, in points from the box's top-left corner.
    std::function<void(double x, double y)> onMouseDown;
    std::function<void(double x, double y)> onMouseUp;
};

class CheckBox : public Control {
  public:
    CheckBox(Form& f, Text name, int index = -1) : Control(f, ControlKind::CheckBox, name, index) {}
    Prop<Text> caption{*this};
    Prop<FontSpec> font{*this};
    Prop<Rgb> foreColor{*this, kCouleurTexteFenetre};
    Prop<bool> checked{*this, false};
    Prop<Rgb> backColor{*this, kCouleurFenetre};
    // Right: the box stands on the right of the caption.
    Prop<Alignment> alignment{*this, Alignment::Left};
};

enum class ShapeType { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
  public:
    Shape(Form& f, Text name, int index = -1) : Control(f, ControlKind::Shape, name, index) {}
    Prop<ShapeType> shape{*this, ShapeType::Rectangle};
    Prop<Rgb> borderColor{*this, kNoir};
    Prop<int> borderWidth{*this, 1}; // pixels
    Prop<bool> filled{*this, false};
    Prop<Rgb> fillColor{*this, kNoir};
};

class LineControl : public Control {
  public:
    LineControl(Form& f, Text name, int index = -1) : Control(f, ControlKind::Line, name, index) {}
    Prop<double> x1{*this, 0}, y1{*this, 0}, x2{*this, 0}, y2{*this, 0}; // points
    Prop<Rgb> borderColor{*this, kNoir};
    Prop<int> borderWidth{*this, 1};
};

// Ticks run between events, never re-entrantly; late ticks merge into one; they go on while
// the screen is covered and stop when it is unloaded. Switching `enabled` on or changing the
// interval starts a full interval.
class Timer : public Control {
  public:
    Timer(Form& f, Text name, int index = -1);
    ~Timer() override;
    Prop<int> interval{*this, 0}; // milliseconds; 0 never ticks
    void setInterval(int milliseconds);
    // Starts a full interval even when the timer was already running.
    void setEnabled(bool e);
    bool isEnabled() const { return enabled; }
    std::function<void()> onTimer;
    void propertyChanged(const void* property) override;

    // Used by the scheduler.
    double nextDue = 0;
};

template <class T> void Prop<T>::notify() {
    owner_->propertyChanged(this);
}

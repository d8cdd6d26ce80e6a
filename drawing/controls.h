// Controls placed on a screen. Positions and sizes are kept in points; twips are 20 to
// the point. Drawing on the surface never erases a control.
#pragma once

#include <functional>
#include <string>

#include "drawing/palette.h"
#include "drawing/text.h"

class Form;

struct FontSpec {
    Text name = U"MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ControlKind { Label, Button, Image, PictureBox, CheckBox, Shape, Line, Timer };

// A picture by its name in the registry (drawing/pictures.h); empty: none.
using Picture = std::string;
// The pictures the layer draws itself: the go-on arrow, the stop arrow, the contact picture.
inline const Picture kFleche = "flèche", kStop = "arret", kContact = "contact";

enum class Cursor { Default, Arrow, Cross, IBeam, Hand, Wait, SizeAll, No };

enum class Alignment { Left, Right, Center };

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

    double left = 0, top = 0, width = 0, height = 0; // points
    bool visible = true;
    bool enabled = true;
    Text toolTip;
    Cursor cursor = Cursor::Default;

    // Position and size in twips.
    void setTwips(double l, double t, double w, double h);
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

  protected:
    void changed();

  private:
    Form& form_;
    ControlKind kind_;
    Text name_;
    int index_;
};

class Label : public Control {
  public:
    Label(Form& f, Text name, int index = -1) : Control(f, ControlKind::Label, name, index) {}
    void setCaption(Text c);
    const Text& caption() const { return caption_; }
    FontSpec font;
    Rgb foreColor = kNoir;
    Rgb backColor = kCouleurFenetre;
    bool transparent = false;
    bool border = false;
    Alignment alignment = Alignment::Left;
    bool autoSize = false; // sized to its text from a fixed left edge
    bool wordWrap = false;

  private:
    Text caption_;
};

class Button : public Control {
  public:
    Button(Form& f, Text name, int index = -1) : Control(f, ControlKind::Button, name, index) {}
    Text caption;
    FontSpec font;
    Rgb backColor{240, 240, 240};
    bool cancel = false; // clicked by Esc when visible and enabled
    void setFocus();
    bool hasFocus() const;
};

class Image : public Control {
  public:
    Image(Form& f, Text name, int index = -1) : Control(f, ControlKind::Image, name, index) {}
    Picture picture;
};

class PictureBox : public Control {
  public:
    PictureBox(Form& f, Text name, int index = -1)
        : Control(f, ControlKind::PictureBox, name, index) {}
    Picture picture;
    bool border = true;
    Rgb backColor = kCouleurFenetre;
    // Mouse button down and up, in points from the box's top-left corner.
    std::function<void(double x, double y)> onMouseDown;
    std::function<void(double x, double y)> onMouseUp;
};

class CheckBox : public Control {
  public:
    CheckBox(Form& f, Text name, int index = -1) : Control(f, ControlKind::CheckBox, name, index) {}
    Text caption;
    FontSpec font;
    bool checked = false;
    Rgb backColor = kCouleurFenetre;
};

enum class ShapeType { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
  public:
    Shape(Form& f, Text name, int index = -1) : Control(f, ControlKind::Shape, name, index) {}
    ShapeType shape = ShapeType::Rectangle;
    Rgb borderColor = kNoir;
    int borderWidth = 1; // pixels
    bool filled = false;
    Rgb fillColor = kNoir;
};

class LineControl : public Control {
  public:
    LineControl(Form& f, Text name, int index = -1) : Control(f, ControlKind::Line, name, index) {}
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // points
    Rgb borderColor = kNoir;
    int borderWidth = 1;
};

// Ticks run between events, never re-entrantly; late ticks merge into one; they go on while
// the screen is covered and stop when it is unloaded. Enabling starts a full interval.
class Timer : public Control {
  public:
    Timer(Form& f, Text name, int index = -1);
    ~Timer() override;
    void setInterval(int milliseconds);
    void setEnabled(bool e);
    int interval() const { return interval_; }
    bool isEnabled() const { return enabled_; }
    std::function<void()> onTimer;

    // Used by the scheduler.
    double nextDue = 0;

  private:
    int interval_ = 0;
    bool enabled_ = false;
};

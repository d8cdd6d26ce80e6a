#include "tools/player.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "drawing/keys.h"
#include "drawing/qt_internal.h"
#include "tools/monkey.h"

namespace {
const char* kindName(ControlKind k) {
    switch (k) {
    case ControlKind::Label:
        return "label";
    case ControlKind::Button:
        return "button";
    case ControlKind::Image:
        return "image";
    case ControlKind::PictureBox:
        return "picturebox";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::Line:
        return "line";
    case ControlKind::Timer:
        return "timer";
    }
    return "?";
}

QString textOf(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Label:
        return qs(static_cast<const Label&>(c).caption());
    case ControlKind::Button:
        return qs(static_cast<const Button&>(c).caption);
    case ControlKind::CheckBox:
        return qs(static_cast<const CheckBox&>(c).caption);
    default:
        return {};
    }
}

QJsonValue colourOf(Rgb c) {
    const int i = paletteIndexOf(c);
    if (i >= 0) return i;
    return QJsonArray{c.r, c.g, c.b};
}

QJsonValue element(long long x) {
    return static_cast<qint64>(x);
}
QJsonValue element(double x) {
    return x;
}
QJsonValue element(const Text& x) {
    return qs(x);
}
template <class E> QJsonValue element(const std::vector<E>& row) {
    QJsonArray a;
    for (const auto& e : row)
        a.append(element(e));
    return a;
}

QJsonValue varValue(const VarValue& v) {
    return std::visit([](const auto& x) { return element(x); }, v);
}

// Splits "NAME(I)" into its name and index (-1 without one); false for a bad index.
bool nameAndIndex(const std::string& s, Text& name, int& index) {
    index = -1;
    name = fromUtf8(s);
    const auto open = s.rfind('(');
    if (open == std::string::npos || s.back() != ')') return true;
    const std::string digits = s.substr(open + 1, s.size() - open - 2);
    // Control arrays of the programs stay far below this.
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    index = std::stoi(digits);
    name = fromUtf8(s.substr(0, open));
    return true;
}

bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A character a keyboard can type: no control character, no replacement of a bad byte.
bool typable(char32_t c) {
    return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0xFFFD && !(c >= 0xD800 && c <= 0xDFFF) &&
           c <= 0x10FFFF;
}

// A year: beyond it the fake clock loses its hundredths.
constexpr double kLongestWait = 366 * 86400.0;
// Far beyond any line a program can take; longer ones are refused before they are read.
constexpr std::size_t kLongestLine = 64 * 1024;
} // namespace

Player::Player(std::unique_ptr<Program> program, std::uint64_t seed) : seed_(seed) {
    start(std::move(program), seed);
}

Player::Player(const std::string& programName, std::uint64_t seed)
    : Player(
          programName, [programName] { return makeProgram(programName); }, seed) {}

Player::Player(const std::string& programName, Maker make, std::uint64_t seed)
    : closes(programCloses(programName)), programName_(programName), make_(std::move(make)),
      seed_(seed) {
    auto program = make_();
    if (!program) throw std::invalid_argument("unknown program " + programName);
    start(std::move(program), seed);
}

Player::~Player() = default;

void Player::start(std::unique_ptr<Program> program, std::uint64_t seed) {
    app_.reset(); // the screens go before the variables they point to
    program_ = std::move(program);
    auto clock = std::make_unique<FakeClock>();
    clock_ = clock.get();
    app_ = std::make_unique<App>(std::move(clock), seed, true);
    app_->start(*program_);
}

void Player::restart() {
    if (!make_) throw std::logic_error("only a player made by name restarts");
    ++restarts_;
    start(make_(), seed_ + static_cast<std::uint64_t>(restarts_));
}

QJsonObject Player::dump() const {
    QJsonObject o;
    Form* a = app_->active();
    o["screen"] = a ? qs(a->name()) : QString();
    QJsonArray loaded;
    for (Form* f : app_->loaded())
        loaded.append(qs(f->name()));
    o["loaded"] = loaded;
    o["ended"] = app_->ended();
    QJsonArray controls, texts;
    if (a) {
        for (const auto& c : a->controls()) {
            QJsonObject j;
            j["name"] = qs(c->name());
            j["index"] = c->index();
            j["kind"] = kindName(c->kind());
            j["visible"] = c->visible;
            j["enabled"] =
                c->kind() == ControlKind::Timer ? static_cast<Timer&>(*c).isEnabled() : c->enabled;
            j["text"] = textOf(*c);
            j["toolTip"] = qs(c->toolTip);
            j["left"] = c->left;
            j["top"] = c->top;
            j["width"] = c->width;
            j["height"] = c->height;
            controls.append(j);
        }
        for (const TextRun& r : a->textRuns()) {
            QJsonObject j;
            j["text"] = qs(r.text);
            j["x"] = r.x;
            j["y"] = r.y;
            j["font"] = qs(r.font);
            j["size"] = r.size;
            j["colour"] = colourOf(r.color);
            texts.append(j);
        }
    }
    o["controls"] = controls;
    o["texts"] = texts;
    QJsonObject vars;
    program_->visitVariables([&](const char* name, VarValue v) { vars[name] = varValue(v); });
    // A screen's own variables, under its name.
    for (Form* f : app_->loaded())
        f->visitVariables(
            [&](const char* name, VarValue v) { vars[qs(f->name()) + "." + name] = varValue(v); });
    o["vars"] = vars;
    return o;
}

bool Player::png(const QString& file, std::string* why) const {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    Form* a = app_->active();
    if (!a) return fail("no screen is shown");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!renderFormImage(*a).save(&buffer, "PNG")) return fail("the image could not be encoded");
    // Written and flushed by hand: a full disk shows only when the bytes go out.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush())
        return fail(out.errorString().toStdString());
    out.close();
    if (out.error() != QFileDevice::NoError) return fail(out.errorString().toStdString());
    return true;
}

std::string shownText(const std::string& s, std::size_t max) {
    std::string out;
    const Text t = fromUtf8(s.substr(0, max));
    for (char32_t c : t) {
        if (typable(c) && c != U'\\') {
            out += toUtf8(Text(1, c));
        } else if (c < 0x100) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += "\\x??";
        }
    }
    if (s.size() > max) out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

bool Player::pressKey(const std::string& name) {
    static const std::map<std::string, int> named = {
        {"Enter", Qt::Key_Return},  {"Esc", Qt::Key_Escape},    {"Backspace", Qt::Key_Backspace},
        {"Right", Qt::Key_Right},   {"Left", Qt::Key_Left},     {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"Space", Qt::Key_Space},   {"Tab", Qt::Key_Tab},
        {"Delete", Qt::Key_Delete}, {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
        {"PgUp", Qt::Key_PageUp},   {"PgDn", Qt::Key_PageDown}, {"F1", Qt::Key_F1},
        {"F2", Qt::Key_F2},         {"F3", Qt::Key_F3},         {"F4", Qt::Key_F4},
        {"F5", Qt::Key_F5},         {"F6", Qt::Key_F6},         {"F7", Qt::Key_F7},
        {"F8", Qt::Key_F8},         {"F9", Qt::Key_F9},         {"F10", Qt::Key_F10},
        {"F11", Qt::Key_F11},       {"F12", Qt::Key_F12},
    };
    // The modifiers the programs read: Ctrl+Enter types character 10, keypad digits have
    // codes of their own; Shift gives the capital.
    static const std::pair<const char*, Qt::KeyboardModifier> prefixes[] = {
        {"Ctrl+", Qt::ControlModifier},
        {"Shift+", Qt::ShiftModifier},
        {"Keypad+", Qt::KeypadModifier},
    };
    Qt::KeyboardModifiers mods;
    std::string k = name;
    for (bool more = true; more && k.size() > 1;) {
        more = false;
        for (const auto& [prefix, mod] : prefixes)
            if (k.size() > std::strlen(prefix) && k.rfind(prefix, 0) == 0) {
                mods |= mod;
                k.erase(0, std::strlen(prefix));
                more = true;
            }
    }
    KeyStroke s;
    if (auto it = named.find(k); it != named.end()) {
        s = translateKey(it->second, mods, k == "Space" ? " " : "");
    } else {
        const Text t = fromUtf8(k);
        if (t.size() != 1 || !typable(t[0])) return false;
        char32_t c = t[0];
        // The keypad has digits, the four operators and the decimal point only.
        if ((mods & Qt::KeypadModifier) && !(c >= U'0' && c <= U'9') &&
            Text(U"+-*/.,").find(c) == Text::npos)
            return false;
        if (c == U' ') return pressKey(name.substr(0, name.size() - 1) + "Space");
        if ((mods & Qt::ShiftModifier) && c >= U'a' && c <= U'z') c -= U'a' - U'A';
        int qk = 0;
        if (c >= U'a' && c <= U'z')
            qk = Qt::Key_A + (c - U'a');
        else if (c >= U'A' && c <= U'Z')
            qk = Qt::Key_A + (c - U'A');
        else if (c >= U'0' && c <= U'9')
            qk = Qt::Key_0 + (c - U'0');
        // Ctrl with a letter types a control character, which the screens never receive.
        const bool control = (mods & Qt::ControlModifier) && qk >= Qt::Key_A && qk <= Qt::Key_Z;
        s = translateKey(
            qk, mods, control ? QString(QChar(static_cast<char16_t>(c & 0x1F))) : qs(Text(1, c)));
    }
    if (s.keyCode || s.character) app_->keyDown(s.keyCode, s.character);
    return true;
}

bool Player::run(const std::string& raw, std::string& error) {
    if (raw.size() > kLongestLine) {
        error = "a line holds at most " + std::to_string(kLongestLine) + " bytes";
        return false;
    }
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos) {
        // "key #" would be cut here; a lone # after "key " stays a key.
        if (!(line.rfind("key ", 0) == 0 && hash == 4)) line = line.substr(0, hash);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return true;
    line = line.substr(start);
    const auto sp = line.find(' ');
    const std::string cmd = line.substr(0, sp);
    const std::string arg = sp == std::string::npos ? "" : line.substr(sp + 1);
    std::istringstream words(arg);
    std::vector<std::string> w;
    for (std::string s; words >> s;)
        w.push_back(s);
    faultFound = false;
    // A left click at a point of the screen: the release goes to it while it stays loaded.
    auto clickAt = [&](Form& f, double x, double y) {
        app_->mouseDown(f, x, y);
        const auto still = app_->loaded();
        if (!app_->ended() && std::find(still.begin(), still.end(), &f) != still.end())
            app_->mouseUp(f, x, y);
    };

    if (app_->ended()) {
        error = "the program has ended";
        return false;
    }

    if (cmd == "key") {
        if (!pressKey(arg)) {
            error = "unknown key: " + shownText(arg);
            return false;
        }
    } else if (cmd == "type") {
        // Checked whole first, so that a bad line types nothing.
        const Text t = fromUtf8(arg);
        if (toUtf8(t) != arg) {
            error = "type: malformed UTF-8";
            return false;
        }
        for (char32_t c : t)
            if (!typable(c)) {
                error = "type: a keyboard cannot type " + shownText(toUtf8(Text(1, c)));
                return false;
            }
        for (char32_t c : t) {
            if (app_->ended()) break;
            pressKey(toUtf8(Text(1, c)));
        }
    } else if (cmd == "click" || cmd == "down" || cmd == "up") {
        if (w.empty() || (cmd != "click" && w.size() != 3)) {
            error = "usage: " + cmd + (cmd == "click" ? " NAME" : " NAME X Y");
            return false;
        }
        const std::string target = cmd == "click" ? arg : w[0];
        Text name;
        int index;
        if (!nameAndIndex(target, name, index)) {
            error = "bad index in " + shownText(target) + ": NAME(0) to NAME(9999)";
            return false;
        }
        Form* a = app_->active();
        Control* c = a ? a->control(name, index) : nullptr;
        if (!c) {
            error = "no control named " + shownText(target) + " on the active screen";
            return false;
        }
        double x = c->left + c->width / 2, y = c->top + c->height / 2;
        if (cmd != "click") {
            double dx, dy;
            if (!number(w[1], dx) || !number(w[2], dy)) {
                error = "bad coordinates: " + cmd + " NAME X Y takes two finite numbers";
                return false;
            }
            x = c->left + dx;
            y = c->top + dy;
        }
        if (cmd == "click") {
            const bool enabled = c->kind() == ControlKind::Timer ? false : c->enabled;
            if (!c->visible || !enabled) {
                // A pupil cannot click it: nothing happens, but the script writer hears of it.
                notices += "click " + shownText(target) + ": " +
                           (!c->visible ? "hidden" : "disabled") + ", nothing happens\n";
            } else {
                clickAt(*a, x, y);
            }
        } else if (cmd == "down") {
            app_->mouseDown(*a, x, y);
        } else {
            app_->mouseUp(*a, x, y);
        }
    } else if (cmd == "clickat") {
        double x, y;
        if (w.size() != 2 || !number(w[0], x) || !number(w[1], y)) {
            error = "usage: clickat X Y (two finite numbers)";
            return false;
        }
        // The program's hit test finds the control, hidden ones aside.
        if (Form* a = app_->active()) clickAt(*a, x, y);
    } else if (cmd == "close") {
        Form* f = arg.empty() ? nullptr : app_->find(fromUtf8(arg));
        if (!f) {
            error = "usage: close NAME (a loaded screen; " + shownText(arg) + " is not one)";
            return false;
        }
        // As the window's close box: the screen is unloaded, the program ends with its last.
        app_->closeByBox(*f);
    } else if (cmd == "move") {
        double x, y;
        if (w.size() != 2 || !number(w[0], x) || !number(w[1], y)) {
            error = "usage: move X Y (two finite numbers)";
            return false;
        }
        if (Form* a = app_->active()) app_->mouseMove(*a, x, y);
    } else if (cmd == "wait") {
        double s;
        if (w.size() != 1 || !number(w[0], s) || s < 0 || s > kLongestWait) {
            error = "usage: wait SECONDS (0 to 31622400)";
            return false;
        }
        app_->advance(s);
    } else if (cmd == "monkey") {
        long long n = 0;
        const char* end = arg.data() + arg.size();
        auto [ptr, ec] = std::from_chars(arg.data(), end, n);
        if (arg.empty() || ec != std::errc() || ptr != end || n < 0) {
            error = "usage: monkey EVENTS (a whole number)";
            return false;
        }
        if (!make_) {
            error = "monkey: this player cannot restart its program";
            return false;
        }
        const RandomPlayReport r = randomPlay(*this, RandomPlayOptions::fromEnvironment(n));
        std::string visited = "monkey: visited";
        for (const auto& screen : r.screens)
            visited += " " + screen;
        notices += visited + "\n";
        if (!r.fault.empty()) {
            error = describeFailure(*this, r);
            faultFound = true;
            return false;
        }
        return true; // its events are in the history already
    } else if (cmd == "dump") {
        if (!arg.empty()) {
            error = "usage: dump (no argument)";
            return false;
        }
        output += QJsonDocument(dump()).toJson(QJsonDocument::Compact).toStdString() + "\n";
    } else if (cmd == "png") {
        std::string why = "usage: png FILE";
        if (arg.empty() || !png(QString::fromStdString(arg), &why)) {
            error = "cannot write " + shownText(arg) + ": " + shownText(why);
            return false;
        }
    } else {
        error = "unknown command: " + shownText(cmd);
        return false;
    }
    history_.push_back(line);
    return true;
}

void Player::script(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        if (app_->ended()) break;
        std::string err;
        if (!run(line, err)) throw std::runtime_error(shownText(line) + ": " + err);
    }
}

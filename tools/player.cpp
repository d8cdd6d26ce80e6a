#include "tools/player.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "drawing/qt_internal.h"
#include "drawing/window.h"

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

QJsonValue varValue(const VarValue& v) {
    return std::visit(
        [](const auto& x) -> QJsonValue {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, long long>)
                return static_cast<qint64>(x);
            else if constexpr (std::is_same_v<T, double>)
                return x;
            else if constexpr (std::is_same_v<T, Text>)
                return qs(x);
            else {
                QJsonArray a;
                for (const auto& e : x) {
                    using E = std::decay_t<decltype(e)>;
                    if constexpr (std::is_same_v<E, Text>)
                        a.append(qs(e));
                    else if constexpr (std::is_same_v<E, long long>)
                        a.append(static_cast<qint64>(e));
                    else
                        a.append(e);
                }
                return a;
            }
        },
        v);
}

// Splits "NAME(I)" into its name and index.
void nameAndIndex(const std::string& s, Text& name, int& index) {
    index = -1;
    auto open = s.rfind('(');
    if (open != std::string::npos && !s.empty() && s.back() == ')') {
        index = std::stoi(s.substr(open + 1, s.size() - open - 2));
        name = fromUtf8(s.substr(0, open));
    } else {
        name = fromUtf8(s);
    }
}

bool number(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
} // namespace

Player::Player(std::unique_ptr<Program> program, std::uint64_t seed)
    : program_(std::move(program)) {
    auto clock = std::make_unique<FakeClock>();
    clock_ = clock.get();
    app_ = std::make_unique<App>(std::move(clock), seed, true);
    app_->start(*program_);
}

Player::~Player() = default;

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
    o["vars"] = vars;
    return o;
}

bool Player::png(const QString& file) const {
    Form* a = app_->active();
    if (!a) return false;
    return renderFormImage(*a).save(file, "PNG");
}

bool Player::run(const std::string& raw, std::string& error) {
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

    if (app_->ended()) {
        error = "the program has ended";
        return false;
    }
    auto pressKey = [&](const Text& k) -> bool {
        static const std::map<Text, std::pair<int, int>> named = {
            {U"Enter", {Qt::Key_Return, 0}},
            {U"Esc", {Qt::Key_Escape, 0}},
            {U"Backspace", {Qt::Key_Backspace, 0}},
            {U"Right", {Qt::Key_Right, 0}},
            {U"Left", {Qt::Key_Left, 0}},
            {U"Up", {Qt::Key_Up, 0}},
            {U"Down", {Qt::Key_Down, 0}},
            {U"Space", {Qt::Key_Space, 0}},
            {U"Tab", {Qt::Key_Tab, 0}},
        };
        KeyStroke s;
        if (auto it = named.find(k); it != named.end()) {
            s = translateKey(it->second.first, {}, k == U"Space" ? " " : "");
        } else if (k.size() == 1) {
            const char32_t c = k[0];
            int qk = 0;
            if (c >= U'a' && c <= U'z')
                qk = Qt::Key_A + (c - U'a');
            else if (c >= U'A' && c <= U'Z')
                qk = Qt::Key_A + (c - U'A');
            else if (c >= U'0' && c <= U'9')
                qk = Qt::Key_0 + (c - U'0');
            s = translateKey(qk, {}, qs(k));
        } else {
            return false;
        }
        app_->keyDown(s.keyCode, s.character);
        return true;
    };

    if (cmd == "key") {
        if (!pressKey(fromUtf8(arg))) {
            error = "unknown key: " + arg;
            return false;
        }
    } else if (cmd == "type") {
        for (char32_t c : fromUtf8(arg))
            pressKey(Text(1, c));
    } else if (cmd == "click" || cmd == "down" || cmd == "up") {
        if (w.empty() || (cmd != "click" && w.size() != 3)) {
            error = "usage: " + cmd + (cmd == "click" ? " NAME" : " NAME X Y");
            return false;
        }
        Text name;
        int index;
        nameAndIndex(cmd == "click" ? arg : w[0], name, index);
        Form* a = app_->active();
        Control* c = a ? a->control(name, index) : nullptr;
        if (!c) {
            error = "no control named " + toUtf8(name) + " on the active screen";
            return false;
        }
        double x = c->left + c->width / 2, y = c->top + c->height / 2;
        if (cmd != "click") {
            double dx, dy;
            if (!number(w[1], dx) || !number(w[2], dy)) {
                error = "bad coordinates";
                return false;
            }
            x = c->left + dx;
            y = c->top + dy;
        }
        if (cmd == "click") {
            if (c->visible) {
                app_->mouseDown(*a, x, y);
                const auto still = app_->loaded();
                if (!app_->ended() && std::find(still.begin(), still.end(), a) != still.end())
                    app_->mouseUp(*a, x, y);
            }
        } else if (cmd == "down") {
            app_->mouseDown(*a, x, y);
        } else {
            app_->mouseUp(*a, x, y);
        }
    } else if (cmd == "move") {
        double x, y;
        if (w.size() != 2 || !number(w[0], x) || !number(w[1], y)) {
            error = "usage: move X Y";
            return false;
        }
        if (Form* a = app_->active()) app_->mouseMove(*a, x, y);
    } else if (cmd == "wait") {
        double s;
        if (w.size() != 1 || !number(w[0], s) || s < 0) {
            error = "usage: wait SECONDS";
            return false;
        }
        app_->advance(s);
    } else if (cmd == "dump") {
        output += QJsonDocument(dump()).toJson(QJsonDocument::Compact).toStdString() + "\n";
    } else if (cmd == "png") {
        if (arg.empty() || !png(QString::fromStdString(arg))) {
            error = "cannot write " + arg;
            return false;
        }
    } else {
        error = "unknown command: " + cmd;
        return false;
    }
    return true;
}

void Player::script(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        if (app_->ended()) break;
        std::string err;
        if (!run(line, err)) throw std::runtime_error(line + ": " + err);
    }
}

#include "drawing/keys.h"

#include <QList>

#include "drawing/app.h"

KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    KeyStroke s;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        s.keyCode = key::Enter;
        s.character = (mods & Qt::ControlModifier) ? 10 : 13;
        return s;
    case Qt::Key_Escape:
        return {key::Esc, 27};
    case Qt::Key_Backspace:
        return {key::Backspace, 8};
    case Qt::Key_Tab:
        return {key::Tab, 9};
    case Qt::Key_Space:
        return {key::Space, 32};
    case Qt::Key_Left:
        return {key::Left, 0};
    case Qt::Key_Up:
        return {key::Up, 0};
    case Qt::Key_Right:
        return {key::Right, 0};
    case Qt::Key_Down:
        return {key::Down, 0};
    case Qt::Key_Delete:
        return {key::Delete, 0};
    case Qt::Key_Home:
        return {36, 0};
    case Qt::Key_End:
        return {35, 0};
    case Qt::Key_PageUp:
        return {33, 0};
    case Qt::Key_PageDown:
        return {34, 0};
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return {112 + (qtKey - Qt::Key_F1), 0};
    const auto ucs = text.toUcs4();
    char32_t ch = ucs.size() == 1 ? ucs[0] : 0;
    if (ch && ch < 32) ch = 0; // control characters other than the ones above
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        s.keyCode = 'A' + (qtKey - Qt::Key_A);
    else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        s.keyCode =
            (mods & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    else if (ch) {
        // Punctuation keys have codes of their own, never those of the navigation keys.
        switch (ch) {
        case U'+':
        case U'=':
            s.keyCode = 187;
            break;
        case U',':
            s.keyCode = 188;
            break;
        case U'-':
            s.keyCode = 189;
            break;
        case U'.':
            s.keyCode = 190;
            break;
        case U'/':
            s.keyCode = 191;
            break;
        default:
            s.keyCode = 222;
            break;
        }
    }
    s.character = ch;
    return s;
}

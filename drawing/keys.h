// Keys as the screens receive them, from Qt's key events: the window's and the player's.
#pragma once

#include <QString>
#include <Qt>

// Key code and character of a Qt key event, as the screens receive them.
struct KeyStroke {
    int keyCode = 0;
    char32_t character = 0;
};
KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text);

// Random play's right answers: the player lines that erase the typed line, type an answer and
// press Enter.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/text.h"

// effaces: the typed characters to erase first; reponse: the answer as the screens print it,
// typed without its blanks.
inline std::vector<std::string> lignesTapeReponse(std::size_t effaces, const Text& reponse) {
    std::vector<std::string> lignes(effaces, "key Backspace");
    Text tape;
    for (char32_t c : reponse)
        if (c != U' ') tape += c;
    if (!tape.empty()) lignes.push_back("type " + toUtf8(tape));
    lignes.push_back("key Enter");
    return lignes;
}

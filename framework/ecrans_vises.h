// What a screen can show: the names it refers to, so that a program can be checked to
// register every one of them.
#pragma once

#include <vector>

#include "drawing/text.h"

class EcransVises {
  public:
    virtual ~EcransVises() = default;
    // Adds the names of the screens this one may show.
    virtual void ecransVises(std::vector<Text>& noms) const = 0;
};

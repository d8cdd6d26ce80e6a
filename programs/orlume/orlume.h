// Orlume: values of first- and second-degree functions, written line by line from the
// substitution of the value for the letter.
#pragma once

#include "framework/programme_bloc.h"

namespace orlume {

class Orlume : public ProgrammeLignes {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace orlume

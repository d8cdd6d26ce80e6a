// Bostnik: calculating expressions with signed numbers line by line, three levels.
#pragma once

#include "framework/programme_bloc.h"

namespace bostnik {

class Bostnik : public ProgrammeLignes {
  public:
    Text startup() const override { return U"lignes"; }
    void registerScreens(App& app) override;
};

} // namespace bostnik

// Kestrum: multiplication tables, counted along a number line, trained table by table and
// raced against the chronometer, answered on an on-screen keypad.
#pragma once

#include "drawing/app.h"

namespace kestrum {

class Kestrum : public Program {
  public:
    Text startup() const override { return U"Accueil"; }
    void registerScreens(App& app) override;
    // Each screen keeps its own variables.
    void visitVariables(const VarVisitor&) override {}
    // Every run draws the same numbers; only mouse moves over the screens change them.
    std::optional<std::uint64_t> fixedSeed() const override { return 1; }
};

} // namespace kestrum

// Time to evaluate typical lines, through the core and through the block procedure.
#include <benchmark/benchmark.h>

#include "framework/evaluator.h"

namespace {

const char* const kLines[] = {"(3-7)+2x5", "4x(2+3)-(1-6)", "2x(3-(4+5))", "12+345x2-7"};

void BM_Evaluate(benchmark::State& state) {
    const Text line = fromUtf8(kLines[state.range(0)]);
    const EvalOptions options;
    state.SetLabel(kLines[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(line, options));
}
BENCHMARK(BM_Evaluate)->DenseRange(0, 3);

void BM_EvalueExpression(benchmark::State& state) {
    const Text line = fromUtf8(kLines[state.range(0)]);
    VariablesHead v;
    state.SetLabel(kLines[state.range(0)]);
    for (auto _ : state) {
        v.expressionEnCours = line;
        evalueExpression(v);
        benchmark::DoNotOptimize(v.resultat);
    }
}
BENCHMARK(BM_EvalueExpression)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();

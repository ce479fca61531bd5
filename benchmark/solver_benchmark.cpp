#include "solver/rules.h"
#include "tests/examples.h"

#include <benchmark/benchmark.h>

namespace {

// The time reported is the mean for one puzzle, with all rules on and no trace.
void SolveExamples(benchmark::State& timing) {
    const std::vector<Example> examples = Examples();
    SolverState state = SolverWithRules("1234");
    Log log;
    while (timing.KeepRunningBatch(std::ssize(examples))) {
        for (const Example& example : examples) {
            InitSolver(state, log, example.puzzle);
            Solve(state, log);
            log.Clear();
        }
    }
}

BENCHMARK(SolveExamples)->Unit(benchmark::kMicrosecond);

} // namespace

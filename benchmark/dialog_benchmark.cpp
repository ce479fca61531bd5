#include "tests/examples.h"
#include "tests/window.h"

#include <benchmark/benchmark.h>

namespace {

// A click on Solve for the longest example log, with so many bytes in the log pane already.
void VerboseSolve(benchmark::State& timing) {
    const ExampleLog example = ReadExampleLog("unsolved");
    std::string earlierReports;
    while (std::ssize(earlierReports) < timing.range()) {
        earlierReports += example.text;
    }

    const Window window;
    for ([[maybe_unused]] const auto iteration : timing) {
        timing.PauseTiming();
        window.LogPane().ChangeValue(earlierReports);
        window.Enter(example.puzzle);
        wxYield();
        timing.ResumeTiming();
        window.Press(IdSolveButton);
    }
}

BENCHMARK(VerboseSolve)->Arg(0)->Arg(1 << 20)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

// Rule 2. A unit holds every digit, so a digit that only one of its cells still allows must stand
// in that cell, whatever other candidates the cell has.

#include "solver/rules.h"
#include "solver/solved_cell.h"
#include "solver/trace.h"

namespace {

// For each unit, the digits that more than one of its cells allows.
using SharedDigits = std::array<CandidateMask, UnitCount>;

void Recount(const SolverState& state, int unit, SharedDigits& shared) {
    DigitTally tally;
    for (const int cell : Units[unit]) {
        tally.Add(state.masks[cell]);
    }
    shared[unit] = tally.repeated;
}

bool SolveIfOnlyPlace(SolverState& state, Log& log, int cell, const SharedDigits& shared) {
    for (const UnitKind kind : UnitKinds) {
        const CandidateMask onlyHere = Without(state.masks[cell], shared[UnitOf(cell, kind)]);
        if (IsSingle(onlyHere)) {
            state.masks[cell] = onlyHere;
            RecordDeduction(state, log, 2, kind, cell);
            return true;
        }
    }
    return false;
}

} // namespace

void ApplyRule2(SolverState& state, Log& log) {
    Trace(state, log, "\nR2 called\n");
    state.queueLength = 0;

    SharedDigits shared{};
    for (int unit = 0; unit < UnitCount; ++unit) {
        Recount(state, unit, shared);
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (state.solvedMarks[cell] != Solved && SolveIfOnlyPlace(state, log, cell, shared)) {
            // The candidates that the cell gave up may have only one place left now.
            for (const UnitKind kind : UnitKinds) {
                Recount(state, UnitOf(cell, kind), shared);
            }
        }
    }

    if (FinishPass(state)) {
        ApplyRulesUpTo(2, state, log);
    }
}

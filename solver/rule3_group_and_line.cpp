// Rule 3. A group holds every digit, so a digit that the group allows in just one of its rows or
// columns must stand there, and cannot stand in the rest of that line, outside the group.

#include "solver/rules.h"
#include "solver/solved_cell.h"
#include "solver/trace.h"

namespace {

// The digits that two or three cells of the segment allow, and no other cell of its group. A digit
// with one place is left to rule 2.
CandidateMask ConfinedDigits(const SolverState& state, const Segment& segment) {
    DigitTally tally;
    for (const int cell : segment.cells) {
        tally.Add(state.masks[cell]);
    }
    CandidateMask confined = tally.repeated;
    for (const int cell : segment.companions) {
        confined = Without(confined, state.masks[cell]);
    }
    return confined;
}

} // namespace

void ApplyRule3(SolverState& state, Log& log) {
    Trace(state, log, "\nR3 called\n");
    state.queueLength = 0;

    for (const Segment& segment : Segments) {
        const CandidateMask confined = ConfinedDigits(state, segment);
        if (confined == NoCandidates) {
            continue;
        }
        for (const int cell : segment.outsideLine) {
            Eliminate(state, log, 3, segment.line, cell, confined);
        }
    }

    if (FinishPass(state)) {
        ApplyRulesUpTo(3, state, log);
    }
}

/*
 * Converts digits to masks and back, and queues the cells that are known from the start.
 */
#include "solver/solver_state.h"

#include "solver/solved_cell.h"
#include "solver/trace.h"

void InitSolver(SolverState& state, Log& log, const DigitMatrix& digits) {
    for (int cell = 0; cell < CellCount; ++cell) {
        // Digit 5 becomes 0x10. A number such as 12 becomes 0x800, which IsSingle refuses, so its
        // cell stays unresolved.
        state.masks[cell] = digits[cell] == 0 ? AllCandidates : DigitMask(digits[cell]);
    }
    state.solvedMarks.fill(Unresolved);
    // CollectKnownCells writes no end mark of its own and relies on this fill to stop rule 1.
    state.queueRows.fill(EndOfList);
    state.queueCols.fill(EndOfList);

    log.Append("\n");
    if (state.verbose) {
        DumpCandidates(state, log);
    }
}

void CollectKnownCells(SolverState& state, Log& log) {
    state.queueLength = 0;
    state.unresolvedCount = CellCount;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (IsSingle(state.masks[cell])) {
            TakeAsSolved(state, cell, Queue::Current);
        }
    }
    if (state.unresolvedCount == 0) {
        Trace(state, log, "\nAlready solved\n\n");
    }
}

void MasksToDigits(const SolverState& state, DigitMatrix& digits) {
    for (int cell = 0; cell < CellCount; ++cell) {
        digits[cell] = IsSingle(state.masks[cell]) ? MaskDigit(state.masks[cell]) : 0;
    }
}

// Rule 4. Assume a cell's largest candidate and let rules 1 to 3 draw the consequences; if they end
// in a contradiction, go back and strike it. A full grid without contradiction is a solution
// however it was found. Short of that, all that rests on an assumption is taken back.

#include "solver/rules.h"
#include "solver/trace.h"
#include "solver/validity.h"

namespace {

void Assume(SolverState& state, int cell) {
    state.trialBitIndex = MaskDigit(state.masks[cell]) - 1;
    state.trialBit = DigitMask(state.trialBitIndex + 1);

    // The cell counts as unresolved until its trial is accepted, so that no other rule can declare
    // the puzzle solved before the test for contradictions.
    state.masks[cell] = state.trialBit;
    state.solvedMarks[cell] = Solved;
    state.queueRows[0] = RowOf(cell);
    state.queueCols[0] = ColumnOf(cell);
    state.queueRows[1] = EndOfList;
}

void RestoreSnapshot(SolverState& state) {
    state.masks = state.snapshotMasks;
    state.solvedMarks = state.snapshotMarks;
    state.unresolvedCount = state.savedUnresolvedCount;
}

// Returns whether the trial is accepted.
bool TryLargestCandidate(SolverState& state, Log& log, int cell) {
    Assume(state, cell);
    const int digit = state.trialBitIndex + 1;
    if (state.verbose) {
        log.Format("\nR4 try %d on(%d,%s)\n", digit, RowOf(cell) + 1,
                   ColumnLetter(state, ColumnOf(cell) + 1));
    }

    ApplyRulesUpTo(3, state, log);

    const bool accepted = FindContradiction(state) == Status::Valid;
    if (accepted) {
        --state.unresolvedCount;
    } else {
        state.snapshotMasks[cell] = Without(state.snapshotMasks[cell], state.trialBit);
        RestoreSnapshot(state);
    }
    if (state.verbose) {
        log.Format("\nR4 %s %d on(%d,%s) still %d\n", accepted ? "ok" : "fail", digit,
                   RowOf(cell) + 1, ColumnLetter(state, ColumnOf(cell) + 1), state.unresolvedCount);
    }
    return accepted;
}

} // namespace

void PrepareRule4(SolverState& state, Log& log) {
    state.snapshotMasks = state.masks;
    state.snapshotMarks = state.solvedMarks;
    state.savedUnresolvedCount = state.unresolvedCount;

    int listed = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (state.solvedMarks[cell] != Solved) {
            state.trialRows[listed] = RowOf(cell);
            state.trialCols[listed] = ColumnOf(cell);
            ++listed;
        }
    }
    state.trialRows[listed] = EndOfList;
    state.trialIndex = 0;

    if (state.verbose) {
        log.Format("\nR4 found %d to reduce\n", listed);
    }
}

void ApplyRule4(SolverState& state, Log& log) {
    Trace(state, log, "\nR4 called\n");
    const PerCell<CandidateMask> masksBeforeTrials = state.masks;
    bool anyAccepted = false;

    int& entry = state.trialIndex;
    while (state.trialRows[entry] != EndOfList) {
        const int cell = CellAt(state.trialRows[entry], state.trialCols[entry]);
        if (state.solvedMarks[cell] == Solved) {
            ++entry;
        } else if (state.masks[cell] == NoCandidates) {
            log.Format("\nR4 ERROR on (%d,%s)\n", RowOf(cell) + 1,
                       ColumnLetter(state, ColumnOf(cell) + 1));
            state.trialBit = NoCandidates;
            break;
        } else if (TryLargestCandidate(state, log, cell)) {
            anyAccepted = true;
            ++entry;
            if (state.unresolvedCount == 0) {
                Trace(state, log, "\nSolved on R4\n\n");
                return;
            }
        }
    }

    // An accepted trial is only a guess, and a digit struck after it may have failed for that
    // guess's fault. With none accepted, every failure was real and stands.
    if (anyAccepted) {
        state.snapshotMasks = masksBeforeTrials;
        RestoreSnapshot(state);
    }
}

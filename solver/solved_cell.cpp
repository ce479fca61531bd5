/*
 * Turns a cell whose mask has become single into work for rule 1. Both queues share queueLength,
 * so a pass must zero it before the first cell is taken, and the list must have an end mark before
 * rule 1 reads it.
 */
#include "solver/solved_cell.h"

#include "solver/trace.h"

void TakeAsSolved(SolverState& state, int cell, Queue queue) {
    CoordinateList& rows = queue == Queue::Next ? state.nextQueueRows : state.queueRows;
    CoordinateList& columns = queue == Queue::Next ? state.nextQueueCols : state.queueCols;
    state.solvedMarks[cell] = Solved;
    rows[state.queueLength] = RowOf(cell);
    columns[state.queueLength] = ColumnOf(cell);
    ++state.queueLength;
    --state.unresolvedCount;
}

void RecordDeduction(SolverState& state, Log& log, int rule, UnitKind unit, int cell) {
    TakeAsSolved(state, cell, rule == 1 ? Queue::Next : Queue::Current);
    if (!state.verbose) {
        return;
    }
    const char unitLetter = static_cast<char>(unit);
    state.lastDigit = MaskDigit(state.masks[cell]);
    log.Format("R%d%c(%d,%s) = %d still %d\n", rule, unitLetter, RowOf(cell) + 1,
               ColumnLetter(state, ColumnOf(cell) + 1), state.lastDigit, state.unresolvedCount);
    // While rule 4 tries a cell, that cell still counts as unresolved, so no trial can announce a
    // solution here.
    if (state.unresolvedCount == 0) {
        log.Format("\nSolved on R%d%c\n\n", rule, unitLetter);
    }
}

bool FinishPass(SolverState& state) {
    if (state.queueLength == 0 || state.unresolvedCount == 0) {
        return false;
    }
    state.queueRows[state.queueLength] = EndOfList;
    return true;
}

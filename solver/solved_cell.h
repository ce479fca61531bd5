#pragma once

#include "solver/solver_state.h"

// Rule 1 reads the current queue while it works, so what it solves waits in the next one.
enum class Queue { Current, Next };

// Marks the cell as solved, queues it for rule 1 and counts it.
void TakeAsSolved(SolverState& state, int cell, Queue queue);

// The step that rules 1 to 3 share when a unit has left a cell with one candidate: takes the cell
// as solved and traces it.
void RecordDeduction(SolverState& state, Log& log, int rule, UnitKind unit, int cell);

// Ends the queue behind the cells that a pass has solved, and tells whether the rules have work
// left: something new to go on, and cells still to solve.
bool FinishPass(SolverState& state);

// Removes the digits from an unresolved cell, and records the deduction if one candidate is left.
inline void Eliminate(SolverState& state, Log& log, int rule, UnitKind unit, int cell,
                      CandidateMask digits) {
    if (state.solvedMarks[cell] == Solved) {
        return;
    }
    state.masks[cell] = Without(state.masks[cell], digits);
    if (IsSingle(state.masks[cell])) {
        RecordDeduction(state, log, rule, unit, cell);
    }
}

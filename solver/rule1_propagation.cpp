// Rule 1. A unit holds each digit once, so the digit of a solved cell cannot stand anywhere else in
// its row, its column or its group. A peer that is left with one candidate is solved in its turn.

#include "solver/rules.h"
#include "solver/solved_cell.h"
#include "solver/trace.h"

#include <algorithm>

void ApplyRule1(SolverState& state, Log& log) {
    Trace(state, log, "\nR1 called\n");
    state.queueLength = 0;

    int& entry = state.queueReadIndex;
    for (entry = 0; state.queueRows[entry] != EndOfList; ++entry) {
        const int cell = CellAt(state.queueRows[entry], state.queueCols[entry]);
        state.propagatedMask = state.masks[cell];
        for (const Peer& peer : Peers[cell]) {
            Eliminate(state, log, 1, peer.sharedUnit, peer.cell, state.propagatedMask);
        }
        if (state.unresolvedCount == 0) {
            return;
        }
    }

    std::copy_n(state.nextQueueRows.begin(), state.queueLength, state.queueRows.begin());
    std::copy_n(state.nextQueueCols.begin(), state.queueLength, state.queueCols.begin());
    state.queueRows[state.queueLength] = EndOfList;
    if (state.queueLength != 0) {
        ApplyRulesUpTo(1, state, log);
    }
}

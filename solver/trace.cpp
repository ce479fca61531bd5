/*
 * Formats the board for the trace. The column letter lives in the state, so two calls within one
 * Format would both print the same letter.
 */
#include "solver/trace.h"

const char* ColumnLetter(SolverState& state, int columnNumber) {
    state.columnText = {static_cast<char>('A' + columnNumber - 1), '\0'};
    return state.columnText.data();
}

void DumpCandidates(const SolverState& state, Log& log) {
    for (int row = 0; row < BoardSide; ++row) {
        log.Append(" ");
        for (int column = 0; column < BoardSide; ++column) {
            // All nine candidates print as 1FF, digit 5 alone as 10.
            log.Format("%3X ", static_cast<unsigned>(state.masks[CellAt(row, column)]));
        }
        log.Append("  ");
        for (int column = 0; column < BoardSide; ++column) {
            log.Format("%2d ", state.solvedMarks[CellAt(row, column)]);
        }
        log.Append("\n");
    }
    log.Append("\n");
}

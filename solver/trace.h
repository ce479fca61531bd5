#pragma once

#include "solver/solver_state.h"

// Appends the text when the solver is verbose.
inline void Trace(const SolverState& state, Log& log, std::string_view text) {
    if (state.verbose) {
        log.Append(text);
    }
}

// "A" for column number 1 to "I" for 9; valid until the next call.
const char* ColumnLetter(SolverState& state, int columnNumber);

// Appends the candidate table: for each row its masks in hexadecimal, then its solved marks.
void DumpCandidates(const SolverState& state, Log& log);

#pragma once

// What the commands write into the log around the solver's own trace.

#include "solver/validity.h"

void ReportCheckVerdict(Log& log, Status status);
void ReportInputVerdict(Log& log, Status status);
void ReportOutputVerdict(Log& log, Status status, int unresolvedCount);

void AppendDigitMatrix(Log& log, const char* heading, const DigitMatrix& digits);
void ReportSolutionTime(Log& log, double milliseconds);

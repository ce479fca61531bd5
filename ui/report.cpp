/*
 * Words the verdicts, matrices and timing that the commands add to the log. The three verdict
 * functions share one wording and differ in the subject they name.
 */
#include "ui/report.h"

namespace {

constexpr const char* Separator = " --------------------------\n";

void ReportVerdict(Log& log, const char* subject, Status status) {
    // Every status other than Valid gets the same message, without the reason.
    if (status == Status::Valid) {
        log.Format("\nThe %s is correct\n", subject);
    } else {
        log.Format("\n*>*>*>*>*>*>*>*>*> The %s is invalid <*<*<*<*<*<*<*<*<*\n", subject);
    }
}

} // namespace

void ReportCheckVerdict(Log& log, Status status) {
    ReportVerdict(log, "matrix", status);
}

void ReportInputVerdict(Log& log, Status status) {
    log.Append("\n");
    ReportVerdict(log, "input matrix", status);
}

void ReportOutputVerdict(Log& log, Status status, int unresolvedCount) {
    ReportVerdict(log, "output matrix", status);
    // Independent of the verdict above, so both messages can appear in one report.
    if (unresolvedCount != 0) {
        log.Format("\n*>*>*> Solution not found, %d cells remnant <*<*<*\n", unresolvedCount);
    }
}

void AppendDigitMatrix(Log& log, const char* heading, const DigitMatrix& digits) {
    log.Append(Separator);
    log.Append(heading);
    for (int row = 0; row < BoardSide; ++row) {
        // Rows 0, 3 and 6 get an empty line before them, which sets the groups apart as the double
        // blanks in the format do for columns.
        if (row % GroupSide == 0) {
            log.Append("\n");
        }
        const auto at = [&](int column) { return digits[CellAt(row, column)]; };
        log.Format(" %d %d %d  %d %d %d  %d %d %d\n", at(0), at(1), at(2), at(3), at(4), at(5),
                   at(6), at(7), at(8));
    }
}

void ReportSolutionTime(Log& log, double milliseconds) {
    log.Format("\n%s Solution time: %f ms\n%s", Separator, milliseconds, Separator);
}

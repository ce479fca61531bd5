/*
 * Carries out the button commands. Check, Solve and Save start from what the board shows, whereas
 * Load fills digits from a file and redraws the board. Solve turns digits into masks, works on
 * those, and turns them back into digits for the log. Load and Save run only after a confirmed
 * file dialog, and both report success or failure in the log.
 */
#include "solver/rules.h"
#include "solver/trace.h"
#include "ui/about_text.h"
#include "ui/puzzle_dialog.h"
#include "ui/puzzle_file.h"
#include "ui/report.h"
#include "ui/stopwatch.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

// By way of UTF-8, in which GTK reports names whatever the locale.
std::filesystem::path NativePath(const wxString& path) {
    const std::string utf8 = path.utf8_string();
    // A path built from char8_t text is taken as UTF-8 on every platform; a plain std::string
    // would be read in the native narrow encoding, which on Windows need not be UTF-8.
    return std::u8string(utf8.begin(), utf8.end());
}

} // namespace

void PuzzleDialog::OnCheck(wxCommandEvent& /*event*/) {
    ReadGridDigits();
    ReportCheckVerdict(log, CheckEntries(solver, digits));
    FlushLog();
}

void PuzzleDialog::OnSolve(wxCommandEvent& event) {
    ReadSwitches();
    ReadGridDigits();
    InitSolver(solver, log, digits);
    ReportInputVerdict(log, CheckMatrix(solver, digits));

    // Times Solve alone, without the setup before it or the logging after it.
    const Stopwatch stopwatch;
    Solve(solver, log);
    const double milliseconds = stopwatch.Milliseconds();

    if (solver.verbose) {
        DumpCandidates(solver, log);
    }
    // Must come before MasksToDigits, which overwrites digits with the outcome.
    AppendDigitMatrix(log, "Input matrix:\n", digits);
    MasksToDigits(solver, digits);
    ReportOutputVerdict(log, CheckMatrix(solver, digits), solver.unresolvedCount);
    AppendDigitMatrix(log, "Output matrix:\n", digits);
    ReportSolutionTime(log, milliseconds);
    FlushLog();
    // Draws from the masks, not from digits, so an unresolved cell shows its remaining candidates
    // in red.
    ShowSolverResult();
    event.Skip();
}

void PuzzleDialog::OnLoad(wxCommandEvent& event) {
    solver.verbose = verboseCheckBox->GetValue();
    if (ChooseFile(wxFD_OPEN)) {
        LoadChosenFile();
        FlushLog();
    }
    event.Skip();
}

void PuzzleDialog::OnSave(wxCommandEvent& event) {
    if (ChooseFile(wxFD_SAVE | wxFD_OVERWRITE_PROMPT)) {
        SaveChosenFile();
        FlushLog();
    }
    event.Skip();
}

void PuzzleDialog::OnAbout(wxCommandEvent& event) {
    log.Append(AboutText);
    FlushLog();
    event.Skip();
}

void PuzzleDialog::ReadSwitches() {
    solver.rule1Enabled = rule1CheckBox->GetValue();
    solver.rule2Enabled = rule2CheckBox->GetValue();
    solver.rule3Enabled = rule3CheckBox->GetValue();
    solver.rule4Enabled = rule4CheckBox->GetValue();
    solver.verbose = verboseCheckBox->GetValue();
}

// A new dialog each time, because on GTK one made for opening cannot be turned to saving.
bool PuzzleDialog::ChooseFile(long style) {
    // Splits the last path so that the dialog opens in the same folder with the same name filled
    // in.
    const wxFileName last(chosenPath);
    wxFileDialog fileDialog(this, "Choose a file", last.GetPath(), last.GetFullName(),
                            wxFileSelectorDefaultWildcardStr, style);
    if (fileDialog.ShowModal() != wxID_OK) {
        return false;
    }
    chosenPath = fileDialog.GetPath();
    return true;
}

void PuzzleDialog::LoadChosenFile() {
    const std::optional<PuzzleFile> file = LoadPuzzle(NativePath(chosenPath));
    // Leaves before digits is touched, so a failed load keeps the current board.
    if (!file) {
        log.Append("\nCan't load the file\n");
        return;
    }
    log.Append("\nLoad file: " + chosenPath.utf8_string());
    // With 80 numbers in the file, only the last cell stays 0.
    if (file->numbersRead < CellCount) {
        log.Format("\nOnly %d of 81 numbers could be read; the other cells are left empty",
                   file->numbersRead);
    }
    digits = file->digits;
    InitSolver(solver, log, digits);
    ShowDigitMatrix();
    ReportInputVerdict(log, CheckMatrix(solver, digits));
}

void PuzzleDialog::SaveChosenFile() {
    // Reads the board only now, after the dialog was confirmed, so that a cancelled save leaves
    // digits alone.
    ReadGridDigits();
    if (SavePuzzle(NativePath(chosenPath), digits)) {
        log.Append("\nSave file: " + chosenPath.utf8_string());
    } else {
        log.Append("\nCan't save the file\n");
    }
}

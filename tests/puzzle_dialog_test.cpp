/*
 * Drives the dialog through its controls and judges it by the log pane, the grid and the files it
 * writes. Click is the centre: it sets up a FileChoice to answer a file dialog, presses the button
 * and returns only the text added. StartTyping leaves an editor open to test unfinished input,
 * while ExpectCell and DrawCell inspect the grid. Solver state lasts from one click to the next
 * within a test, so the order of the clicks matters.
 */
#include "tests/examples.h"
#include "tests/temporary_folder.h"
#include "tests/window.h"
#include "ui/puzzle_file.h"

#include <gmock/gmock.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/modalhook.h>

#include <regex>

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Check writes the first two verdicts; Load and Solve write the two on the input.
const std::string Correct = "\nThe matrix is correct\n";
const std::string Invalid = "\n*>*>*>*>*>*>*>*>*> The matrix is invalid <*<*<*<*<*<*<*<*<*\n";
const std::string InputCorrect = "\n\nThe input matrix is correct\n";
const std::string InputInvalid =
    "\n\n*>*>*>*>*>*>*>*>*> The input matrix is invalid <*<*<*<*<*<*<*<*<*\n";

// wxImage keeps three bytes per pixel, so 20 by 10 pixels give 600 bytes.
std::string Pixels(const wxImage& image) {
    return {image.GetData(),
            image.GetData() + std::ptrdiff_t{3} * image.GetWidth() * image.GetHeight()};
}

// Answers the file dialog in the user's place: with the path, or with Cancel if that is empty.
class FileChoice : public wxModalDialogHook {
public:
    // Registering puts the hook in force at once; the base class's destructor takes it out again.
    explicit FileChoice(const fs::path& choice) : path(wxString::FromUTF8(choice)) { Register(); }

private:
    // Any result but wxID_NONE keeps the dialog from appearing and becomes what ShowModal returns.
    int Enter(wxDialog* dialog) override {
        if (path.empty()) {
            return wxID_CANCEL;
        }
        // Casting to a reference throws if another kind of dialog turns up.
        auto& fileDialog = dynamic_cast<wxFileDialog&>(*dialog);
        fileDialog.SetPath(path);
        // GTK reads the folder in the background.
        for (int wait = 0; wait < 2000 && fileDialog.GetPath() != path; ++wait) {
            // Lets pending events run, so that the path can take effect. The loop gives up after
            // 2000 rounds of 5 ms, some ten seconds, and answers OK all the same.
            wxYield();
            wxMilliSleep(5);
        }
        return wxID_OK;
    }

    wxString path;
};

class Dialog : public testing::Test, protected Window {
protected:
    // Returns what the click adds to the log pane.
    std::string Click(wxWindowID button, const fs::path& file = {}) {
        const FileChoice choice(file);
        const std::string before = LogPane().GetValue().utf8_string();
        Press(button);
        const std::string after = LogPane().GetValue().utf8_string();
        // The cut below is right only if the click left the earlier text alone.
        EXPECT_THAT(after, StartsWith(before));
        return after.substr(before.size());
    }

    void Untick(std::initializer_list<wxWindowID> boxes) {
        for (const wxWindowID box : boxes) {
            Find<wxCheckBox>(box).SetValue(false);
        }
    }

    // Types into the top left cell and leaves its editor open.
    void StartTyping(const wxString& text) {
        Grid().SetGridCursor(0, 0);
        Grid().EnableCellEditControl();
        // GetCellEditor hands over a counted reference, which this pointer releases.
        const wxGridCellEditorPtr editor(Grid().GetCellEditor(0, 0));
        // Changes only the editor's text; the grid keeps its old value until the edit is
        // committed.
        dynamic_cast<wxTextCtrl&>(*editor->GetWindow()).SetValue(text);
    }

    void ExpectCell(int row, int column, const wxString& text, const wxColour& colour) {
        SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
        EXPECT_EQ(Grid().GetCellValue(row, column), text);
        EXPECT_EQ(Grid().GetCellTextColour(row, column).GetRGB(), colour.GetRGB());
        int horizontal = 0;
        int vertical = 0;
        Grid().GetCellAlignment(row, column, &horizontal, &vertical);
        // wxALIGN_CENTRE combines both centring flags, so one comparison covers both directions.
        EXPECT_EQ(horizontal | vertical, wxALIGN_CENTRE);
    }

    // Draws the cell off screen with its own renderer, so it can look selected without a change to
    // the grid's selection.
    wxImage DrawCell(int row, int column, bool isSelected) {
        wxBitmap bitmap;
        bitmap.Create(Grid().CellToRect(row, column).GetSize(), 24);
        wxMemoryDC dc(bitmap);
        wxGridCellRendererPtr(Grid().GetCellRenderer(row, column))
            ->Draw(Grid(), *Grid().GetOrCreateCellAttrPtr(row, column), dc, bitmap.GetSize(), row,
                   column, isSelected);
        // The bitmap must be released from the device context before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    TemporaryFolder folder;
};

TEST_F(Dialog, StartsWithOneNewlineAndFiveShadedGroups) {
    EXPECT_EQ(dialog->GetTitle(), "Kelvaro");
    EXPECT_EQ(LogPane().GetValue(), "\n");
    for (int row = 0; row < BoardSide; ++row) {
        for (int column = 0; column < BoardSide; ++column) {
            // Even sums shade the four corner groups and the middle one: cell 4, 4 gives 1 + 1 and
            // is shaded, cell 0, 3 gives 0 + 1 and is white.
            const wxColour expected =
                (row / 3 + column / 3) % 2 == 0 ? wxColour(240, 240, 255) : *wxWHITE;
            EXPECT_EQ(Grid().GetCellBackgroundColour(row, column).GetRGB(), expected.GetRGB());
        }
    }
}

TEST_F(Dialog, SolveWritesTheExampleLogs) {
    // The time differs from run to run, so it is replaced by the T of the stored logs.
    const std::regex time(R"(time: \d+\.\d{6} ms)");
    for (const char* reach : {"rules", "trial", "unsolved"}) {
        const ExampleLog example = ReadExampleLog(reach);
        Enter(example.puzzle);
        EXPECT_EQ(std::regex_replace(Click(IdSolveButton), time, "time: T ms"), example.text);
    }
    // The grid now shows the last example of the loop, the unsolved one: several candidates in
    // red, settled digits in blue.
    ExpectCell(0, 0, "1245", *wxRED);
    ExpectCell(0, 2, "9", *wxBLUE);
    ExpectCell(1, 6, "9", *wxBLUE);
}

TEST_F(Dialog, ASelectedCellDiffersOnlyByALightTint) {
    Enter(ReadExampleLog("unsolved").puzzle);
    Click(IdSolveButton);
    for (int column = 0; column < BoardSide; ++column) { // blue and red, shaded and not
        SCOPED_TRACE(column);
        const wxImage selected = DrawCell(0, column, true);
        const wxColour tint(selected.GetRed(1, 1), selected.GetGreen(1, 1), selected.GetBlue(1, 1));
        EXPECT_NE(tint.GetRGB(), Grid().GetCellBackgroundColour(0, column).GetRGB());
        EXPECT_GT(tint.GetLuminance(), 0.8);
        // With the tint as its plain background, the unselected cell must match byte for byte,
        // which proves that selection leaves the text and its colour alone.
        Grid().SetCellBackgroundColour(0, column, tint);
        EXPECT_TRUE(Pixels(selected) == Pixels(DrawCell(0, column, false)));
    }
}

TEST_F(Dialog, EachBoxSwitchesOffItsOwnRule) {
    for (const auto& [box, called] : {std::pair{IdRule4CheckBox, "R4 called"},
                                      {IdRule2CheckBox, "R2 called"},
                                      {IdRule1CheckBox, "R1 called"},
                                      {IdRule3CheckBox, "R3 called"}}) {
        Enter(ReadExampleLog("unsolved").puzzle);
        EXPECT_THAT(Click(IdSolveButton), HasSubstr(called));
        // Boxes stay unticked, so each round runs with one rule fewer than the last.
        Untick({box});
        EXPECT_THAT(Click(IdSolveButton), Not(HasSubstr(called)));
    }
    // With all four rules off, an open cell keeps all nine candidates that InitSolver gave it.
    ExpectCell(0, 0, "123456789", *wxRED);
}

TEST_F(Dialog, SolveReportsAnInvalidPuzzleAndGoesOn) {
    Untick({IdVerboseCheckBox});
    Enter(Digits("55"));
    const std::string report = Click(IdSolveButton);
    // The two 5s in row 1 make every trial fail, so rule 4 strikes the candidates of the first
    // open cell one by one until none is left. The given cells count as solved, hence 81 - 2 = 79
    // remnant.
    EXPECT_THAT(report, StartsWith("\n" + InputInvalid + "\nR4 ERROR on (1,C)\n ---"));
    EXPECT_THAT(report,
                HasSubstr("\n*>*>*>*>*>*>*>*>*> The output matrix is invalid <*<*<*<*<*<*<*<*<*\n"
                          "\n*>*>*> Solution not found, 79 cells remnant <*<*<*\n"));
    ExpectCell(0, 2, "", *wxRED);
    // The solver still holds the two 5s, so even an empty grid fails the check.
    Enter({});
    EXPECT_EQ(Click(IdCheckButton), Invalid);
}

TEST_F(Dialog, CheckAcceptsLegalEntriesBeforeAnySolveAndKeepsNone) {
    // Had the check of 56 kept its digits, 65 would be refused, as neither digit would be a
    // candidate of its new cell.
    for (const auto& [entries, verdict] :
         {std::pair{"", Correct}, {"505", Invalid}, {"56", Correct}, {"65", Correct}}) {
        Enter(Digits(entries));
        EXPECT_EQ(Click(IdCheckButton), verdict) << entries;
    }
}

TEST_F(Dialog, CheckJudgesEntriesByTheCandidatesOfTheLastSolve) {
    Enter(ReadExampleLog("unsolved").puzzle);
    Click(IdSolveButton);
    // A cell that lists several candidates counts as no entry, so an untouched result passes.
    EXPECT_EQ(Click(IdCheckButton), Correct);
    Grid().SetCellValue(0, 1, "2"); // of 1 and 2
    EXPECT_EQ(Click(IdCheckButton), Correct);
    Grid().SetCellValue(0, 1, "7"); // repeats no digit, but is ruled out
    EXPECT_EQ(Click(IdCheckButton), Invalid);
    ExpectCell(0, 1, "7", *wxRED);
}

TEST_F(Dialog, EveryCommandSeesADigitThatIsStillBeingTyped) {
    // Leaves the first cell empty and puts 5 in the second, so the 5 typed next repeats a digit of
    // the row.
    Enter(Digits("05"));
    StartTyping("5");
    EXPECT_EQ(Click(IdCheckButton), Invalid);

    StartTyping("6");
    Click(IdSaveButton, folder.path / "typed");
    EXPECT_THAT(ReadFile(folder.path / "typed"), StartsWith("6 5 0 "));

    StartTyping("8"); // over the very digit that the file brings back
    Click(IdLoadButton, folder.path / "typed");
    // An editor left open by the load would write its 8 over the loaded 6 now.
    Grid().DisableCellEditControl();
    ExpectCell(0, 0, "6", *wxBLUE);

    StartTyping("7x");
    Click(IdSolveButton);
    Grid().DisableCellEditControl();
    ExpectCell(0, 0, "7", *wxBLUE);
}

TEST_F(Dialog, LoadShowsTheFileAndItsVerdict) {
    const ExampleLog example = ReadExampleLog("rules");
    // The name holds non-ASCII letters and a %s, so it must pass through UTF-8 intact and must not
    // serve as a format string.
    const fs::path file = folder.Write("größe 数独 %s", FormatPuzzle(example.puzzle));
    // Cut one character into the verdict, so the table ends with the verdict's first newline;
    // substr(1) below supplies the rest.
    const std::string table = example.text.substr(0, example.text.find(InputCorrect) + 1);
    EXPECT_EQ(Click(IdLoadButton, file),
              "\nLoad file: " + file.string() + table + InputCorrect.substr(1));
    ExpectCell(0, 8, "9", *wxBLUE);
    ExpectCell(8, 1, "", *wxBLUE);
}

TEST_F(Dialog, LoadOfAShortFileSaysSoAndEmptiesTheOtherCells) {
    Untick({IdVerboseCheckBox});
    Enter(Examples().front().puzzle);
    // Fills the grid first, so that cells the short file does not reach would show leftovers.
    Click(IdSolveButton);
    // Reading stops at x, so the 5 behind it is lost. The -12 counts as read and is shown, but it
    // makes the input invalid.
    const fs::path file = folder.Write("short", "1 -12 3 x 5");
    EXPECT_EQ(Click(IdLoadButton, file),
              "\nLoad file: " + file.string() +
                  "\nOnly 3 of 81 numbers could be read; the other cells are left empty\n" +
                  InputInvalid);
    ExpectCell(0, 1, "-12", *wxBLUE);
    ExpectCell(8, 8, "", *wxBLUE);
}

TEST_F(Dialog, FailedAndCancelledCommandsLeaveTheGridAndTheSolverAlone) {
    Click(IdLoadButton, folder.Write("good", "4"));
    EXPECT_EQ(Click(IdLoadButton), "");
    EXPECT_EQ(Click(IdSaveButton), "");
    EXPECT_EQ(ReadFile(folder.path / "good"), "4");
    EXPECT_EQ(Click(IdLoadButton, folder.Write("prose", "no puzzle")), "\nCan't load the file\n");
    // A name of 300 characters is longer than common file systems allow, so the file cannot be
    // created.
    EXPECT_EQ(Click(IdSaveButton, folder.path / std::string(300, 'x')), "\nCan't save the file\n");
    ExpectCell(0, 0, "4", *wxBLUE);
    Enter(Digits("5"));
    // The solver still holds the 4 of the good file, which rules out 5 in that cell. Had a failed
    // command reset it, 5 would pass.
    EXPECT_EQ(Click(IdCheckButton), Invalid);
}

TEST_F(Dialog, SaveWritesTheDigitsThatSolveWouldRead) {
    int column = 0;
    // Only 5x, 06 and 7 count as digits, in columns 3, 4 and 7; the rest are saved as 0.
    for (const char* text : {"x", " ", "5x", "06", "1357", "-4", "7"}) {
        Grid().SetCellValue(0, column++, text);
    }
    std::string expected = "0 0 5 6 0 0 7 0 0 \n";
    for (int row = 1; row < BoardSide; ++row) {
        expected += "0 0 0 0 0 0 0 0 0 \n";
    }
    const fs::path file = folder.path / "größe 数独";
    EXPECT_EQ(Click(IdSaveButton, file), "\nSave file: " + file.string());
    EXPECT_EQ(ReadFile(file), expected);
}

TEST_F(Dialog, AboutFollowsTheUsersNotesAndShowsAPuzzleThatLoadsInBothLayouts) {
    LogPane().AppendText("my note");
    // Text written at the selection would replace the start of the pane, which Click would notice.
    LogPane().SetSelection(0, 3);
    const std::string about = Click(IdAboutButton);
    EXPECT_THAT(about, StartsWith("\n" + std::string(34, '-') +
                                  "\nKelvaro 1.4, by the Kelvaro developers\n"));
    EXPECT_THAT(about, EndsWith("on row r, column c\n\n"));
    for (const std::string heading : {"examples:", "or:"}) {
        std::istringstream layout(about.substr(about.find(heading) + heading.size()));
        // Each layout is parsed from just behind its heading, and value() throws if no puzzle is
        // found there.
        EXPECT_EQ(ParsePuzzle(layout).value().digits, ReadExampleLog("rules").puzzle);
    }
}

} // namespace

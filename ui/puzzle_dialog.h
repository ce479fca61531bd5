/*
 * Declares the window in which the board, the solver and the log meet. Check, Solve and Save read
 * the board into digits first, while Load goes the other way, from a file through digits to the
 * board. Messages gather in log until FlushLog. The handlers share these members, so digits,
 * solver and chosenPath carry over from one command to the next.
 */
#pragma once

#include "solver/solver_state.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

enum : wxWindowID {
    IdPuzzleDialog = 1,
    IdSolveButton = 1067,
    IdPuzzleGrid = 1068,
    IdLogPane = 1069,
    IdRule1CheckBox = 1070,
    IdRule2CheckBox = 1071,
    IdRule3CheckBox = 1072,
    IdRule4CheckBox = 1073,
    IdRulesLabel = 1074,
    IdAboutButton = 1075,
    IdSaveButton = 1076,
    IdLoadButton = 1077,
    IdVerboseCheckBox = 1078,
    IdCheckButton = 1079,
};

// The program's one window: the board, a row of buttons and switches, and the log pane.
class PuzzleDialog : public wxDialog {
public:
    PuzzleDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                 const wxSize& size, long style);

private:
    // puzzle_dialog.cpp
    void CreateControls();
    void OnClose(wxCloseEvent& event);
    void FlushLog();

    // puzzle_dialog_board.cpp
    void CreateBoard();
    void ShadeGroups();
    void ReadGridDigits();
    void ShowDigitMatrix();
    void ShowSolverResult();
    void ShowCell(int cell, const wxString& text, const wxColour& colour);

    // puzzle_dialog_commands.cpp
    void OnCheck(wxCommandEvent& event);
    void OnSolve(wxCommandEvent& event);
    void OnLoad(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void ReadSwitches();
    // Returns false and keeps the old chosenPath when the user cancels.
    bool ChooseFile(long style);
    void LoadChosenFile();
    void SaveChosenFile();

    // wxWidgets deletes child windows together with their parent, so these plain pointers need no
    // delete.
    wxButton* checkButton = nullptr;
    wxCheckBox* verboseCheckBox = nullptr;
    wxButton* solveButton = nullptr;
    wxButton* loadButton = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* aboutButton = nullptr;
    wxStaticText* rulesLabel = nullptr;
    wxCheckBox* rule4CheckBox = nullptr;
    wxCheckBox* rule3CheckBox = nullptr;
    wxCheckBox* rule2CheckBox = nullptr;
    wxCheckBox* rule1CheckBox = nullptr;
    wxTextCtrl* logPane = nullptr;
    wxGrid* puzzleGrid = nullptr;

    wxString chosenPath; // the last file confirmed, for Load or for Save
    // Row by row, 0 for an empty cell. A loaded file may put numbers outside 1 to 9 here, and
    // Solve overwrites the input with its outcome.
    DigitMatrix digits{};
    SolverState solver;
    Log log; // what the running command has to say, until FlushLog

    DECLARE_EVENT_TABLE()
};

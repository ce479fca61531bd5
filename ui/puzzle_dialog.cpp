#include "ui/puzzle_dialog.h"

#include "resources/program_icon.xpm"
#include "ui/fitting_font.h"

#include <wx/icon.h>

// clang-format off
BEGIN_EVENT_TABLE(PuzzleDialog, wxDialog)
    EVT_CLOSE(PuzzleDialog::OnClose)
    EVT_BUTTON(IdCheckButton, PuzzleDialog::OnCheck)
    EVT_BUTTON(IdSolveButton, PuzzleDialog::OnSolve)
    EVT_BUTTON(IdLoadButton, PuzzleDialog::OnLoad)
    EVT_BUTTON(IdSaveButton, PuzzleDialog::OnSave)
    EVT_BUTTON(IdAboutButton, PuzzleDialog::OnAbout)
END_EVENT_TABLE()
// clang-format on

namespace {

// The controls have fixed places, so on a desktop that enlarges text the font has to give way.
// "Verbose" is the label with the least room to spare.
wxFont ControlFont(const wxWindow& dialog) {
    return FittingFont(dialog, wxFontInfo(10).Family(wxFONTFAMILY_SWISS), "Verbose", 54);
}

// The family keeps the tables aligned where the face is not installed.
wxFont LogFont() {
    return wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE).Bold().FaceName("Courier New");
}

template <typename Control>
Control* AddControl(wxWindow* dialog, wxWindowID id, const char* label, const wxRect& place) {
    auto* control =
        new Control(dialog, id, wxGetTranslation(label), place.GetPosition(), place.GetSize());
    control->SetFont(ControlFont(*dialog));
    return control;
}

wxButton* AddButton(wxWindow* dialog, wxWindowID id, const char* label, int x) {
    return AddControl<wxButton>(dialog, id, label, {x, 274, 60, 28});
}

// As high as a button, which leaves room for any theme's box; it centres itself in that height.
wxCheckBox* AddTickedBox(wxWindow* dialog, wxWindowID id, const char* label, int x, int width) {
    auto* box = AddControl<wxCheckBox>(dialog, id, label, {x, 274, width, 28});
    box->SetValue(true);
    return box;
}

} // namespace

PuzzleDialog::PuzzleDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    CreateControls();
}

void PuzzleDialog::CreateControls() {
    // 612 by 590 with a classic Windows frame. Fixing the inside keeps a tall title bar from
    // cutting off the log pane, and GTK centres a window only when it is sized this way.
    SetClientSize(606, 565);
    SetTitle(wxGetTranslation("Kelvaro"));
    Centre(wxBOTH);
    SetIcon(wxIcon(ProgramIconXpm));
    SetEscapeId(wxID_NONE);

    // The order of creation is the order of the Tab key.
    checkButton = AddButton(this, IdCheckButton, "Check", 139);
    verboseCheckBox = AddTickedBox(this, IdVerboseCheckBox, "Verbose", 459, 82);
    solveButton = AddButton(this, IdSolveButton, "Solve", 396);
    loadButton = AddButton(this, IdLoadButton, "Load", 3);
    saveButton = AddButton(this, IdSaveButton, "Save", 71);
    aboutButton = AddButton(this, IdAboutButton, "About", 542);
    rulesLabel = AddControl<wxStaticText>(this, IdRulesLabel, "Rules:", {207, 280, 42, 20});
    rule4CheckBox = AddTickedBox(this, IdRule4CheckBox, "4", 359, 36);
    rule3CheckBox = AddTickedBox(this, IdRule3CheckBox, "3", 323, 36);
    rule2CheckBox = AddTickedBox(this, IdRule2CheckBox, "2", 287, 36);
    rule1CheckBox = AddTickedBox(this, IdRule1CheckBox, "1", 251, 36);

    logPane = new wxTextCtrl(this, IdLogPane, "", {2, 307}, {600, 255}, wxTE_MULTILINE);
#ifdef __WXMSW__
    logPane->SetMaxLength(0); // GTK has no limit to lift, and asserts when asked to
#endif
    logPane->SetFont(LogFont());

    CreateBoard();
    InitSolver(solver, log, digits);
    FlushLog();
    ShadeGroups();
    checkButton->SetFocus(); // GTK would start in the grid, which keeps the Tab key for itself
}

void PuzzleDialog::OnClose(wxCloseEvent& /*event*/) {
    Destroy();
}

// One call for a whole command: the pane takes far longer over thousands of small pieces.
void PuzzleDialog::FlushLog() {
    logPane->AppendText(wxString::FromUTF8(log.Text()));
#ifndef __WXMSW__
    logPane->ShowPosition(logPane->GetLastPosition()); // Windows scrolls there by itself
#endif
    log.Clear();
}

#include "ui/puzzle_dialog.h"

#include <wx/app.h>

class PuzzleApp : public wxApp {
public:
    // The base class's OnInit would parse the command line, which Kelvaro ignores.
    bool OnInit() override {
        auto* dialog = new PuzzleDialog(
            nullptr, IdPuzzleDialog, "Velmora", wxDefaultPosition, wxDefaultSize,
            wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT);
        SetTopWindow(dialog);
        dialog->Show(true);
        return true;
    }

    int OnExit() override { return 0; }
};

IMPLEMENT_APP(PuzzleApp)

/*
 * Operates the dialog from code. The first Window starts the toolkit for the whole process; each
 * then creates and shows its own dialog. Find looks a control up by id, and Press hands the button
 * a click event directly, so the handler has run when Press returns.
 */
#pragma once

#include "ui/puzzle_dialog.h"

#include <wx/app.h>
#include <wx/log.h>

#include <memory>
#include <stdexcept>

// The real dialog, for the tests and the benchmark to operate. Needs a display.
class Window {
public:
    Window() {
        // A static local is set only once; if starting throws, the next Window tries again.
        [[maybe_unused]] static const bool started = StartToolkit();
        dialog = std::make_unique<PuzzleDialog>(nullptr, IdPuzzleDialog, "", wxDefaultPosition,
                                                wxDefaultSize, wxCAPTION);
        dialog->Show();
    }

    template <typename Control>
    Control& Find(wxWindowID id) const {
        // A control of another type throws std::bad_cast.
        return dynamic_cast<Control&>(*dialog->FindWindow(id));
    }

    wxGrid& Grid() const { return Find<wxGrid>(IdPuzzleGrid); }
    wxTextCtrl& LogPane() const { return Find<wxTextCtrl>(IdLogPane); }

    void Press(wxWindowID button) const {
        wxCommandEvent click(wxEVT_BUTTON, button);
        Find<wxButton>(button).Command(click);
    }

    void Enter(const DigitMatrix& digits) const {
        for (int cell = 0; cell < CellCount; ++cell) {
            Grid().SetCellValue(RowOf(cell), ColumnOf(cell),
                                digits[cell] == 0 ? "" : std::to_string(digits[cell]));
        }
    }

    std::unique_ptr<PuzzleDialog> dialog;

private:
    static bool StartToolkit() {
        // Set first, so that wxInitialize starts this app rather than a default one.
        wxApp::SetInstance(new wxApp);
        if (!wxInitialize()) {
            throw std::runtime_error("no display");
        }
        // A failed toolkit assertion ends the process here, so a test cannot pass in spite of it.
        wxSetAssertHandler([](const wxString& /*file*/, int /*line*/, const wxString& function,
                              const wxString& /*condition*/, const wxString& message) {
            wxLogFatalError("%s: %s", function, message);
        });
        return true;
    }
};

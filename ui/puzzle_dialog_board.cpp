#include "ui/cell_text.h"
#include "ui/fitting_font.h"
#include "ui/puzzle_dialog.h"

namespace {

wxFont GridFont() {
    return wxFontInfo(11).Family(wxFONTFAMILY_SWISS).FaceName("Arial");
}

wxColour GroupShadeColour() {
    return {240, 240, 255};
}

// The four corner groups and the centre.
constexpr bool IsShaded(int cell) {
    return GroupIndex(cell) % 2 == 0;
}

// A light blue, through which the shading of the groups still shows.
wxColour SelectionTint(const wxColour& background) {
    return {static_cast<unsigned char>(background.Red() - 40),
            static_cast<unsigned char>(background.Green() - 20), background.Blue()};
}

// Eight or nine candidates are too wide for their cell in the usual font, and the toolkit's own
// look for a selection would replace the blue and the red.
class LegibleRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
              bool isSelected) override {
        const wxGridCellAttrPtr look(attr.Clone());
        look->SetFont(
            FittingFont(grid, attr.GetFont(), grid.GetCellValue(row, column), rect.width - 4));
        if (isSelected) {
            look->SetBackgroundColour(SelectionTint(attr.GetBackgroundColour()));
        }
        wxGridCellStringRenderer::Draw(grid, *look, dc, rect, row, column, false);
    }

    wxGridCellRenderer* Clone() const override { return new LegibleRenderer; }
};

} // namespace

void PuzzleDialog::CreateBoard() {
    puzzleGrid =
        new wxGrid(this, IdPuzzleGrid, {2, 1}, {599, 267}, wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
    puzzleGrid->SetFont(GridFont());
    puzzleGrid->SetDefaultColSize(62, false);
    puzzleGrid->SetDefaultRowSize(25, false);
    puzzleGrid->SetColLabelSize(25);
    puzzleGrid->SetRowLabelSize(25);
    puzzleGrid->CreateGrid(BoardSide, BoardSide, wxGrid::wxGridSelectCells);
    puzzleGrid->SetDefaultRenderer(new LegibleRenderer);
    puzzleGrid->SetDefaultCellOverflow(false);

    // Blue, red and the shading need a light board, whatever the desktop's theme.
    puzzleGrid->SetDefaultCellBackgroundColour(*wxWHITE);
    puzzleGrid->SetDefaultCellTextColour(*wxBLACK);
    puzzleGrid->SetCellHighlightColour(*wxBLACK);
    puzzleGrid->SetSelectionForeground(*wxBLACK); // the cursor's frame within a selection
    puzzleGrid->SetGridLineColour({192, 192, 192});
}

void PuzzleDialog::ShadeGroups() {
    for (int cell = 0; cell < CellCount; ++cell) {
        if (IsShaded(cell)) {
            puzzleGrid->SetCellBackgroundColour(RowOf(cell), ColumnOf(cell), GroupShadeColour());
        }
    }
}

void PuzzleDialog::ReadGridDigits() {
    puzzleGrid->DisableCellEditControl(); // takes over what is still being typed
    for (int cell = 0; cell < CellCount; ++cell) {
        digits[cell] =
            CellDigit(puzzleGrid->GetCellValue(RowOf(cell), ColumnOf(cell)).utf8_string());
    }
}

void PuzzleDialog::ShowDigitMatrix() {
    puzzleGrid->DisableCellEditControl(); // or it would overwrite its cell later
    for (int cell = 0; cell < CellCount; ++cell) {
        ShowCell(cell, digits[cell] == 0 ? "" : std::to_string(digits[cell]), *wxBLUE);
    }
    ShadeGroups();
}

void PuzzleDialog::ShowSolverResult() {
    for (int cell = 0; cell < CellCount; ++cell) {
        const CandidateMask mask = solver.masks[cell];
        ShowCell(cell, CandidateText(mask), IsSingle(mask) ? *wxBLUE : *wxRED);
    }
}

void PuzzleDialog::ShowCell(int cell, const wxString& text, const wxColour& colour) {
    const int row = RowOf(cell);
    const int column = ColumnOf(cell);
    puzzleGrid->SetCellTextColour(row, column, colour);
    puzzleGrid->SetCellAlignment(row, column, wxALIGN_CENTRE, wxALIGN_CENTRE);
    puzzleGrid->SetCellValue(row, column, text);
    // The grid redraws a cell for a new text, but not for a new colour alone.
    puzzleGrid->RefreshBlock(row, column, row, column);
}

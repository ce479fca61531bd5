#pragma once

#include <array>

// Cells are numbered 0 to 80, row by row. Rows, columns and groups are numbered 0 to 8; the groups
// run down each stack of three columns first.

constexpr int GroupSide = 3;
constexpr int BoardSide = 9;
constexpr int CellCount = 81;

template <typename T>
using PerCell = std::array<T, CellCount>;

constexpr int CellAt(int row, int column) {
    return row * BoardSide + column;
}

constexpr int RowOf(int cell) {
    return cell / BoardSide;
}

constexpr int ColumnOf(int cell) {
    return cell % BoardSide;
}

constexpr int GroupIndex(int cell) {
    return ColumnOf(cell) / GroupSide * GroupSide + RowOf(cell) / GroupSide;
}

constexpr int TopRowOf(int group) {
    return group % GroupSide * GroupSide;
}

constexpr int LeftColumnOf(int group) {
    return group / GroupSide * GroupSide;
}

// A unit is a row, a column or a group: nine cells that must hold nine different digits.

enum class UnitKind : char { Row = 'r', Column = 'c', Group = 'g' }; // as the trace names them

constexpr int UnitCount = 3 * BoardSide;
using Unit = std::array<int, BoardSide>;

// The place in Units of the cell's row, column or group.
constexpr int UnitOf(int cell, UnitKind kind) {
    if (kind == UnitKind::Row) {
        return RowOf(cell);
    }
    return kind == UnitKind::Column ? BoardSide + ColumnOf(cell) : 2 * BoardSide + GroupIndex(cell);
}

inline constexpr std::array UnitKinds{UnitKind::Row, UnitKind::Column, UnitKind::Group};

// Each unit lists its cells column by column, from the top down.
inline constexpr auto Units = [] {
    std::array<Unit, UnitCount> units{};
    std::array<int, UnitCount> filled{};
    for (int column = 0; column < BoardSide; ++column) {
        for (int row = 0; row < BoardSide; ++row) {
            for (const UnitKind kind : UnitKinds) {
                const int unit = UnitOf(CellAt(row, column), kind);
                units[unit][filled[unit]++] = CellAt(row, column);
            }
        }
    }
    return units;
}();

// A peer of a cell is another cell of its row, its column or its group.
struct Peer {
    int cell;
    UnitKind sharedUnit;
};

// The twenty peers of each cell, in the order in which the trace meets them: row and column cells
// in turn, then the rest of the group.
inline constexpr auto Peers = [] {
    PerCell<std::array<Peer, 20>> peers{};
    for (int cell = 0; cell < CellCount; ++cell) {
        PerCell<bool> listed{};
        listed[cell] = true;
        int count = 0;
        const auto add = [&](UnitKind kind, int position) {
            const int peer = Units[UnitOf(cell, kind)][position];
            if (!listed[peer]) {
                listed[peer] = true;
                peers[cell][count++] = {peer, kind};
            }
        };
        for (int position = 0; position < BoardSide; ++position) {
            add(UnitKind::Row, position);
            add(UnitKind::Column, position);
        }
        for (int position = 0; position < BoardSide; ++position) {
            add(UnitKind::Group, position);
        }
    }
    return peers;
}();

// A segment is the overlap of a group with a row or a column.
struct Segment {
    UnitKind line;
    std::array<int, 3> cells;
    std::array<int, 6> companions;  // the rest of the group
    std::array<int, 6> outsideLine; // the rest of the line, from behind the group and round again
};

constexpr Segment SegmentOf(int group, UnitKind line, int offset) {
    // Both count from the group's corner: across picks a line, along a cell of that line.
    const auto cellAt = [=](int across, int along) {
        const int down = line == UnitKind::Row ? across : along;
        const int right = line == UnitKind::Row ? along : across;
        return CellAt((TopRowOf(group) + down) % BoardSide,
                      (LeftColumnOf(group) + right) % BoardSide);
    };
    Segment segment{line, {}, {}, {}};
    for (int i = 0; i < GroupSide; ++i) {
        segment.cells[i] = cellAt(offset, i);
    }
    for (int i = 0; i < 2 * GroupSide; ++i) {
        segment.companions[i] = cellAt((offset + 1 + i / GroupSide) % GroupSide, i % GroupSide);
        segment.outsideLine[i] = cellAt(offset, GroupSide + i);
    }
    return segment;
}

// Group by group: first column, first row, second column, and so on.
inline constexpr auto Segments = [] {
    std::array<Segment, 54> segments{};
    int count = 0;
    for (int group = 0; group < BoardSide; ++group) {
        for (int offset = 0; offset < GroupSide; ++offset) {
            segments[count++] = SegmentOf(group, UnitKind::Column, offset);
            segments[count++] = SegmentOf(group, UnitKind::Row, offset);
        }
    }
    return segments;
}();

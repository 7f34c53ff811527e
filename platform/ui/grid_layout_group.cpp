/*
 * Arranges children in equal cells in two passes. The Calculate methods report how much room the
 * grid wants, and the Set methods size and place the children. The vertical steps rely on the
 * horizontal ones: with a flexible constraint the number of rows follows from the actual width, so
 * that width must be set first.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform {
namespace {
// Division rounded up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of about 3.16, hence 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = padding().horizontal();
    float step = cellSize_.x + spacing_.x;
    // Each step includes a gap, one more than lies between the columns, so one is taken off: 3
    // columns of 100 with gaps of 10 need 330 - 10 = 320.
    SetLayoutInputForAxis(pad + step * minColumns - spacing_.x,
                          pad + step * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->rect().width;
        // The added spacing makes up for the last column having no gap, and 0.001 absorbs
        // rounding: a width of 320 gives 330.001 / 110, so 3 columns. At least one column is kept
        // even if it does not fit.
        int perRow = std::max(
            1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, perRow);
    }
    float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

// Only sizes and anchors are set here. Positions wait for the vertical pass, as they may depend on
// the height too.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (auto* child : rectChildren()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& kids = rectChildren();
    int count = static_cast<int>(kids.size());
    if (count == 0)
        return;
    Vector2 size = rectTransform()->rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX)
            cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY)
            cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float avail, float cell, float gap) {
            if (cell + gap <= 0)
                return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's value holds two bits: the remainder says right, the quotient says lower.
    // LowerRight is 3, so both are 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Cells used, not cells available: 5 children in rows of 3 occupy 3 columns and at most 2
        // rows. The alignment below then moves the occupied block only.
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index to fill from the far side: with 3 columns, child 3 has px 0 and moves
        // to column 2.
        if (cornerX == 1)
            px = actualX - 1 - px;
        if (cornerY == 1)
            py = actualY - 1 - py;
        SetChildAlongAxis(kids[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(kids[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace platform

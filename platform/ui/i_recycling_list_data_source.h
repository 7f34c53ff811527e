// What a recycling list asks of its data: how many cells, how tall each is, and a cell
// filled for a data index (taken from the list with RecyclingList::GetCellView).
#pragma once

namespace platform {

class RecyclingCell;
class RecyclingList;

class IRecyclingListDataSource {
  public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    virtual RecyclingCell* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace platform

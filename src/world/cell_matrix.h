#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "geometry/cell.h"

namespace robotsim {

// One value per cell, indexed column first (column 0 leftmost, row 0 at the top), in flat
// storage. Every access is checked, so no caller can reach outside the board.
class CellMatrix {
  public:
    void Allocate(std::int32_t cols, std::int32_t rows) {
        cols_ = cols;
        rows_ = rows;
        values_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    }
    void Release() {
        cols_ = 0;
        rows_ = 0;
        values_.clear();
        values_.shrink_to_fit();
    }

    std::int32_t Cols() const { return cols_; }
    std::int32_t Rows() const { return rows_; }
    bool Contains(std::int32_t col, std::int32_t row) const {
        return col >= 0 && row >= 0 && col < cols_ && row < rows_;
    }
    bool Contains(Cell cell) const { return Contains(cell.Col, cell.Row); }

    std::int32_t& At(std::int32_t col, std::int32_t row) { return values_[Index(col, row)]; }
    std::int32_t At(std::int32_t col, std::int32_t row) const { return values_[Index(col, row)]; }
    std::int32_t& At(Cell cell) { return At(cell.Col, cell.Row); }
    std::int32_t At(Cell cell) const { return At(cell.Col, cell.Row); }

    bool operator==(const CellMatrix&) const = default;
    // The values in storage order.
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

  private:
    std::size_t Index(std::int32_t col, std::int32_t row) const {
        if (!Contains(col, row))
            throw std::out_of_range("cell outside the board");
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }

    std::int32_t cols_ = 0;
    std::int32_t rows_ = 0;
    std::vector<std::int32_t> values_;
};

}  // namespace robotsim

// A table screen of N rows under a vertical scroll bar: every column is a control
// array of labels or text boxes with elements 1 to N, one per screen row. The bar's
// minimum and first value are N, its maximum the number of data rows (at least N),
// and its value is the data index of the last visible row, so screen row r shows data
// row value - N + r. A row painter fills one screen row from one data row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

// A bar over a table of `rows` screen rows moves one row with its arrows and a screen
// less one row with the page keys and a click in its trough, so that the row last in
// view comes first.
void setRowPaging(plat::ScrollBar& bar, int rows);

class RowGrid {
 public:
  // rows: N. The bar is set to the bounds of an empty screen (minimum, value and
  // maximum N) without raising its Change.
  RowGrid(plat::ScrollBar& bar, int rows);

  // Columns in order, numbered from 1. Elements 1 to N that are not loaded yet are
  // loaded.
  void addColumn(plat::ControlArray<plat::TextBox>& cells);
  void addColumn(plat::ControlArray<plat::Label>& cells);

  int rows() const { return rows_; }
  int columns() const { return static_cast<int>(columns_.size()); }
  plat::ScrollBar& bar() const { return bar_; }

  // The first screen: minimum N, value N and maximum `maximum` (raised to N when
  // smaller). A value that changes raises the bar's Change.
  void reset(int maximum);
  // A new maximum (at least N); the value stays unless the new range cuts it.
  void setMaximum(int maximum);

  // Data row of screen row r (1 to N).
  int dataRow(int screenRow) const { return bar_.value() - rows_ + screenRow; }
  // Screen row of a data row, 0 when it is not visible.
  int screenRow(int dataRow) const;

  // Cells: column c (from 1), screen row r (from 1). A text box gives its text, a
  // label its caption; setting raises a text box's Change.
  std::string text(int column, int row) const;
  void setText(int column, int row, const std::string& s);
  plat::Control& cell(int column, int row) const;

  // Every cell of every row, or of one screen row, emptied.
  void clear();
  void clearRow(int row);

  // The painter fills one screen row from one data row.
  using Painter = std::function<void(int dataRow, int screenRow)>;
  // Empties every cell, then paints the visible rows whose data row lies between 1
  // and lastDataRow, from the top screen row down.
  void paint(int lastDataRow, const Painter& painter);

 private:
  struct Column {
    plat::ControlArray<plat::TextBox>* boxes = nullptr;
    plat::ControlArray<plat::Label>* labels = nullptr;
  };
  const Column& column(int c) const;

  plat::ScrollBar& bar_;
  int rows_;
  std::vector<Column> columns_;
};

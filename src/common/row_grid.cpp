#include "common/row_grid.h"

#include <algorithm>
#include <stdexcept>

RowGrid::RowGrid(plat::ScrollBar& bar, int rows) : bar_(bar), rows_(rows) {
  // Order matters: the value is moved inside the range only once both bounds allow
  // N, so nothing is clamped on the way (and no Change handler is wired yet).
  bar_.setMax(std::max(bar_.max(), rows_));
  bar_.setMin(rows_);
  bar_.setValue(rows_);
  bar_.setMax(rows_);
  setRowPaging(bar_, rows_);
}

void setRowPaging(plat::ScrollBar& bar, int rows) {
  bar.setSmallChange(1);
  bar.setLargeChange(std::max(1, rows - 1));
}

void RowGrid::addColumn(plat::ControlArray<plat::TextBox>& cells) {
  for (int r = 1; r <= rows_; ++r) cells.load(r);
  Column c;
  c.boxes = &cells;
  columns_.push_back(c);
}

void RowGrid::addColumn(plat::ControlArray<plat::Label>& cells) {
  for (int r = 1; r <= rows_; ++r) cells.load(r);
  Column c;
  c.labels = &cells;
  columns_.push_back(c);
}

void RowGrid::reset(int maximum) {
  const int top = std::max(maximum, rows_);
  // Widen first so that the value N is never pushed out of the range in between.
  if (bar_.max() < rows_) bar_.setMax(rows_);
  bar_.setMin(rows_);
  bar_.setValue(rows_);
  bar_.setMax(top);
}

void RowGrid::setMaximum(int maximum) { bar_.setMax(std::max(maximum, rows_)); }

int RowGrid::screenRow(int dataRow) const {
  const int r = dataRow - (bar_.value() - rows_);
  return (r >= 1 && r <= rows_) ? r : 0;
}

const RowGrid::Column& RowGrid::column(int c) const {
  if (c < 1 || c > columns()) throw std::out_of_range("row grid: no column " + std::to_string(c));
  return columns_[static_cast<size_t>(c - 1)];
}

plat::Control& RowGrid::cell(int c, int row) const {
  const Column& col = column(c);
  if (col.boxes) return (*col.boxes)[row];
  return (*col.labels)[row];
}

std::string RowGrid::text(int c, int row) const {
  const Column& col = column(c);
  if (col.boxes) return (*col.boxes)[row].text();
  return (*col.labels)[row].caption();
}

void RowGrid::setText(int c, int row, const std::string& s) {
  const Column& col = column(c);
  if (col.boxes) (*col.boxes)[row].setText(s);
  else (*col.labels)[row].setCaption(s);
}

void RowGrid::clearRow(int row) {
  for (int c = 1; c <= columns(); ++c) setText(c, row, "");
}

void RowGrid::clear() {
  for (int r = 1; r <= rows_; ++r) clearRow(r);
}

void RowGrid::paint(int lastDataRow, const Painter& painter) {
  clear();
  for (int r = 1; r <= rows_; ++r) {
    const int d = dataRow(r);
    if (d > lastDataRow) break;
    if (d >= 1) painter(d, r);
  }
}

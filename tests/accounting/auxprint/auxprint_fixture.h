// The ledger window's print button driven as a user does: the book built from the
// selection list, 打 印 pressed and the question answered; the recorded pages read
// back line by line.
#pragma once

#include <string>
#include <vector>

#include "accounting/books/books_fixture.h"

class AuxPrintTest : public BooksTest {
 protected:
  // Presses 打 印 with the answer given and checks the question asked.
  void pressPrint(int answer);
  // The flow-printed lines of a page: one string per printed line, its items as
  // "x:text" joined by "|", a text in another font than 9-point regular marked
  // "[16b]"; a line of 55 "─" at x = 900 + 180k reads "RULE".
  std::vector<std::string> flowLines(size_t job, size_t page) const;
  size_t pageCount(size_t job) const { return printer.jobs().at(job).pages.size(); }
};

// The x of tab column n with the 9-point body font.
std::string at(int column, const std::string& text);
// Items of one line joined as flowLines gives them.
std::string joined(const std::vector<std::string>& items);
// The printed amount and balance forms.
std::string amt(double x);
std::string bal(double x);

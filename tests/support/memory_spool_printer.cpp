#include "support/memory_spool_printer.h"

#include <iterator>

void MemorySpoolPrinter::beginJob(const std::string& title) {
  title_ = title;
  job_.clear();
}

void MemorySpoolPrinter::beginPage(int) { job_.emplace_back(); }

void MemorySpoolPrinter::drawText(double, double, const plat::PrintFont&, const std::string& text) {
  job_.back().push_back(text);
}

void MemorySpoolPrinter::drawLine(double, double, double, double, int) {}

void MemorySpoolPrinter::abortJob() { job_.clear(); }

bool MemorySpoolPrinter::sendToPrinter() {
  if (!hasPrinter_) return false;
  printed_.push_back(title_);
  job_.clear();
  return true;
}

void MemorySpoolPrinter::gatherForFile() {
  gathered_.insert(gathered_.end(), std::make_move_iterator(job_.begin()), std::make_move_iterator(job_.end()));
  job_.clear();
}

plat::SpoolingPrinter::Written MemorySpoolPrinter::writeFile(const std::string& name) {
  File f{name, "打印输出/" + name + "-" + std::to_string(files_.size() + 1) + ".pdf", {}};
  f.pages.swap(gathered_);
  files_.push_back(std::move(f));
  return {files_.back().path, ""};
}

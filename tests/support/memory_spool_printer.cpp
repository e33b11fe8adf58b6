#include "support/memory_spool_printer.h"

#include <iterator>

void MemorySpoolPrinter::beginJob(const std::string&) { job_.clear(); }

void MemorySpoolPrinter::beginPage(int) { job_.emplace_back(); }

void MemorySpoolPrinter::drawText(double, double, const plat::PrintFont&, const std::string& text) {
  job_.back().push_back(text);
}

void MemorySpoolPrinter::drawLine(double, double, double, double, int) {}

void MemorySpoolPrinter::abortJob() { job_.clear(); }

void MemorySpoolPrinter::gather() {
  gathered_.insert(gathered_.end(), std::make_move_iterator(job_.begin()), std::make_move_iterator(job_.end()));
  job_.clear();
}

plat::SpoolingPrinter::Sent MemorySpoolPrinter::sendToPrinter(const std::string& name) {
  ++offers_;
  if (!hasPrinter_) return {};
  if (!refusal_.empty()) return {Sent::Refused, "打印机1", refusal_};
  printed_.push_back({name, {}});
  printed_.back().pages.swap(gathered_);
  return {Sent::Printed, "打印机1", ""};
}

plat::SpoolingPrinter::Written MemorySpoolPrinter::writeFile(const std::string& name) {
  Pages pages;
  pages.swap(gathered_);
  if (!fileError_.empty()) return {"", fileError_};
  files_.push_back({name, "打印输出/" + name + "-" + std::to_string(files_.size() + 1) + ".pdf", std::move(pages)});
  return {files_.back().path, ""};
}

#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/busy.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace plat {

namespace {

// Widths by character class, walking UTF-8 by its lead bytes so that a malformed
// sequence still counts as characters instead of throwing.
struct LineCounts {
  double halfWidth = 0;  // ASCII characters
  double fullWidth = 0;  // every other character
};

std::vector<LineCounts> countLines(const std::string& s) {
  std::vector<LineCounts> lines(1);
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\n') {
      lines.emplace_back();
    } else if (c == '\r') {
      // part of a line end, takes no room
    } else if (c < 0x80) {
      lines.back().halfWidth += 1;
    } else if ((c & 0xC0) != 0x80) {
      lines.back().fullWidth += 1;  // lead byte of a multi-byte character
    }
  }
  return lines;
}

// A position in the dump: whole when whole, else at most two decimals.
std::string dumpNumber(double v) {
  double r = std::round(v * 100) / 100;
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  if (r == std::floor(r) && std::fabs(r) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r));
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string t = buf;
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  out += '"';
  return out;
}

// One item of the dump, without its line end.
std::string itemLine(const RecordingPrinter::Item& it) {
  if (it.kind == RecordingPrinter::Item::Line)
    return "line " + dumpNumber(it.x1) + " " + dumpNumber(it.y1) + " " + dumpNumber(it.x2) + " " +
           dumpNumber(it.y2) + " " + std::to_string(it.width);
  std::string out = "text " + dumpNumber(it.x1) + " " + dumpNumber(it.y1) + " " + it.font.name + " " +
                    dumpNumber(it.font.size);
  if (it.font.bold) out += " bold";
  if (it.font.italic) out += " italic";
  if (it.font.underline) out += " underline";
  return out + " " + quoted(it.text);
}

}  // namespace

// ---- metrics ----

double Printer::textWidth(const std::string& s) const {
  double widest = 0;
  for (const LineCounts& l : countLines(s))
    widest = std::max(widest, l.halfWidth * font_.size * 10 + l.fullWidth * font_.size * 20);
  return widest;
}

double Printer::textHeight(const std::string& s) const {
  return static_cast<double>(countLines(s).size()) * lineHeight();
}

double Printer::inkedWidth(const std::string& s) const {
  return textWidth(s.substr(0, s.find_last_not_of(' ') + 1));
}

double Printer::lineHeight() const { return font_.size * 20; }

double Printer::columnWidth() const { return font_.size * 10; }

double Printer::tabX(int column) const { return (std::max(column, 1) - 1) * columnWidth(); }

// ---- flow printing ----

namespace {

// What a text or number item prints: a number with a blank for its sign in front
// and a blank after it. False for the items that only move the pen.
bool itemText(const PrintItem& item, std::string& out) {
  if (const auto* s = std::get_if<std::string>(&item)) {
    out = *s;
  } else if (const auto* p = std::get_if<const char*>(&item)) {
    out = *p ? *p : "";
  } else if (const auto* d = std::get_if<double>(&item)) {
    out = str(*d) + " ";
  } else if (const auto* i = std::get_if<int>(&item)) {
    out = str(static_cast<double>(*i)) + " ";
  } else {
    return false;
  }
  return true;
}

}  // namespace

double Printer::itemsWidth(const std::vector<PrintItem>& items) const {
  double w = 0;
  std::string text;
  for (const PrintItem& item : items)
    if (itemText(item, text)) w += textWidth(text);
  return w;
}

void Printer::print(const std::vector<PrintItem>& items, bool endLine) {
  std::string text;
  for (const PrintItem& item : items) {
    if (itemText(item, text)) {
      emitText(text);
    } else if (const auto* t = std::get_if<Tab>(&item)) {
      double target = tabX(t->column);
      if (target < x_) lineFeed();
      x_ = target;
    } else if (std::holds_alternative<Zone>(item)) {
      double zone = kZoneColumns * columnWidth();
      if (zone > 0) x_ = (std::floor(x_ / zone) + 1) * zone;
    } else if (const auto* sp = std::get_if<Spc>(&item)) {
      if (sp->count > 0) x_ += sp->count * columnWidth();
    }
  }
  if (endLine) lineFeed();
}

void Printer::lineFeed() {
  x_ = 0;
  y_ += lineHeight();
}

void Printer::emitText(const std::string& s) {
  if (s.empty()) return;
  if (y_ + lineHeight() > kPageBottom) {
    // The line does not fit: it goes to the top of the next sheet. A page that has
    // received nothing yet is that sheet already.
    if (pageOpen_) {
      pageOpen_ = false;
      ++pageNumber_;
    }
    y_ = 0;
  }
  // A text that would pass the right edge of the printable area (a damaged amount
  // far too wide for its column) ends at the edge instead, as a long head does:
  // nothing printed is lost off the sheet.
  const double inked = inkedWidth(s);
  if (x_ + inked > kPageWidth) x_ = std::max(0.0, kPageWidth - inked);
  busy::stillWorking();
  ensurePage();
  drawText(x_, y_, font_, s);
  x_ += textWidth(s);
}

void Printer::ensurePage() {
  if (!jobOpen_) {
    jobOpen_ = true;
    jobTitle_ = documentName_;
    beginJob(jobTitle_);
  }
  if (!pageOpen_) {
    pageOpen_ = true;
    beginPage(pageNumber_);
  }
}

// ---- lines ----

void Printer::line(double x1, double y1, double x2, double y2) {
  busy::stillWorking();
  ensurePage();
  drawLine(x1, y1, x2, y2, drawWidth_);
  x_ = x2;
  y_ = y2;
}

void Printer::box(double x1, double y1, double x2, double y2) {
  ensurePage();
  drawLine(x1, y1, x2, y1, drawWidth_);
  drawLine(x2, y1, x2, y2, drawWidth_);
  drawLine(x2, y2, x1, y2, drawWidth_);
  drawLine(x1, y2, x1, y1, drawWidth_);
  x_ = x2;
  y_ = y2;
}

// ---- pages and jobs ----

void Printer::newPage() {
  if (pageOpen_) {
    pageOpen_ = false;
    ++pageNumber_;
  }
  x_ = 0;
  y_ = 0;
}

void Printer::endDoc() {
  if (jobOpen_) endJob();
  resetJob();
}

void Printer::killDoc() {
  if (jobOpen_) abortJob();
  resetJob();
}

void Printer::endAction() {
  if (!inAction_) return;
  inAction_ = false;
  actionEnded();
}

void Printer::resetJob() {
  jobOpen_ = false;
  pageOpen_ = false;
  pageNumber_ = 1;
  x_ = 0;
  y_ = 0;
}

// ---- the spooling printer ----

void SpoolingPrinter::endJob() {
  if (!gathered_) {
    gathered_ = true;
    name_ = jobTitle();
  }
  gather();
  if (!inAction()) deliverGathered();
}

void SpoolingPrinter::actionEnded() { deliverGathered(); }

void SpoolingPrinter::deliverGathered() {
  if (!gathered_) return;
  // Forgotten before the message box: whatever runs while it is open starts afresh.
  gathered_ = false;
  const std::string name = name_;
  const Sent sent = sendToPrinter(name);
  if (sent.outcome == Sent::Printed) return;
  const Written w = writeFile(name);
  if (!dialogs_) return;
  const std::string saved = w.error.empty() ? "打印内容已保存为文件：\n" + w.path : w.error;
  const std::string title = name.empty() ? "打印" : name;
  if (sent.outcome == Sent::NoPrinter) {
    // A file that could not be written is a failure to heed, not news.
    dialogs_->msgBox(w.error.empty() ? "没有设置默认打印机，" + saved : saved,
                     vbOKOnly + (w.error.empty() ? vbInformation : vbExclamation), title);
    return;
  }
  dialogs_->msgBox("打印机“" + sent.printer + "”没有接受“" + title + "”的打印任务：\n" + sent.reason + "\n" + saved,
                   vbOKOnly + vbExclamation, title);
}

// ---- the recording printer ----

void RecordingPrinter::beginJob(const std::string& title) {
  title_ = title;
  jobs_.push_back(Job{title, {}, false});
}

void RecordingPrinter::beginPage(int pageNumber) {
  if (jobs_.empty()) jobs_.push_back(Job{title_, {}, false});
  jobs_.back().pages.push_back(Page{pageNumber, {}});
}

RecordingPrinter::Page& RecordingPrinter::currentPage() {
  // After clear() in the middle of a job the job goes on in a fresh entry.
  if (jobs_.empty()) jobs_.push_back(Job{title_, {}, false});
  Job& job = jobs_.back();
  if (job.pages.empty()) job.pages.push_back(Page{page(), {}});
  return job.pages.back();
}

void RecordingPrinter::drawText(double x, double y, const PrintFont& font, const std::string& text) {
  Item item{Item::Text, x, y, x, y, font, text, 1};
  checkInside(item);
  currentPage().items.push_back(std::move(item));
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2, int width) {
  Item item{Item::Line, x1, y1, x2, y2, PrintFont{}, std::string(), width};
  checkInside(item);
  currentPage().items.push_back(std::move(item));
}

void RecordingPrinter::checkInside(const Item& item) const {
  double right = item.x2, bottom = item.y2;
  if (item.kind == Item::Text) {
    // Only what is inked must fit.
    right = item.x1 + inkedWidth(item.text);
    bottom = item.y1 + textHeight(item.text);
  }
  // Positions are computed in doubles: a hundredth of a twip is no overflow.
  constexpr double kSlack = 0.01;
  const bool inside = std::min(item.x1, right) >= -kSlack && std::min(item.y1, bottom) >= -kSlack &&
                      std::max(item.x1, right) <= kPageWidth + kSlack &&
                      std::max(item.y1, bottom) <= kPageHeight + kSlack;
  if (inside) return;
  throw PrintedOutsidePage("printed outside the printable area (" + std::to_string(kPageWidth) + " x " +
                           std::to_string(kPageHeight) + " twips) in " + quoted(title_) + " page " +
                           std::to_string(page()) + ": " + itemLine(item));
}

void RecordingPrinter::endJob() {
  if (jobs_.empty()) return;  // cleared in the middle: nothing left to close
  jobs_.back().ended = true;
}

void RecordingPrinter::abortJob() {
  if (!jobs_.empty() && !jobs_.back().ended) jobs_.pop_back();
}

std::string RecordingPrinter::dump() const {
  std::string out;
  for (size_t j = 0; j < jobs_.size(); ++j) {
    const Job& job = jobs_[j];
    out += "job " + std::to_string(j + 1) + " " + quoted(job.title) + "\n";
    for (const Page& page : job.pages) {
      out += "page " + std::to_string(page.number) + "\n";
      for (const Item& it : page.items) out += itemLine(it) + "\n";
    }
  }
  return out;
}

std::vector<std::string> RecordingPrinter::pageTexts(size_t job, size_t page) const {
  std::vector<std::string> lines;
  if (job >= jobs_.size() || page >= jobs_[job].pages.size()) return lines;
  std::map<double, std::vector<const Item*>> byY;
  for (const Item& it : jobs_[job].pages[page].items)
    if (it.kind == Item::Text) byY[it.y1].push_back(&it);
  for (auto& [y, items] : byY) {
    std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->x1 < b->x1; });
    std::string line;
    for (const Item* it : items) line += it->text;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace plat

// The printer: text at positions in twips, flow printing with tab columns and print
// zones, ruled lines, page breaks and the end of a job. The layout logic lives here
// and is the same for every output; a backend (the recording printer of the tests,
// the Qt printer of the program) receives the placed items.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace plat {

class Dialogs;

// Flow-printing items. Items given one after another are joined with nothing
// between them (the ";" of a print statement).
struct Tab { int column; };          // move to column n (1 = left edge); left of the pen: new line first
struct Zone {};                      // the "," of a print statement: next 14-column zone
struct Spc { int count; };           // n blanks
using PrintItem = std::variant<std::string, const char*, double, int, Tab, Zone, Spc>;

struct PrintFont {
  std::string name = "宋体";
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const PrintFont&) const = default;
};

class Printer {
 public:
  // A4 portrait paper and the border around it that a printer cannot print on (a
  // quarter inch), in twips.
  static constexpr int kPaperWidth = 11906;
  static constexpr int kPaperHeight = 16838;
  static constexpr int kPrintableMargin = 360;
  // The printable area inside that border: every position counts from its top-left
  // corner, and nothing printed may reach beyond it.
  static constexpr int kPageWidth = kPaperWidth - 2 * kPrintableMargin;
  static constexpr int kPageHeight = kPaperHeight - 2 * kPrintableMargin;
  // The bottom of the page: a text whose line would reach below it goes to the top
  // of a new page.
  static constexpr int kPageBottom = kPageHeight;
  // A print zone (the "," of a print statement) is 14 columns wide.
  static constexpr int kZoneColumns = 14;

  virtual ~Printer() = default;

  // Name of the report being printed (used as the job's title, e.g. the PDF file name).
  void setDocumentName(const std::string& n) { documentName_ = n; }
  const std::string& documentName() const { return documentName_; }

  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }

  const PrintFont& font() const { return font_; }
  void setFontName(const std::string& n) { font_.name = n; }
  void setFontSize(double s) { font_.size = s; }
  void setFontBold(bool b) { font_.bold = b; }
  void setFontItalic(bool i) { font_.italic = i; }
  void setFontUnderline(bool u) { font_.underline = u; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int w) { drawWidth_ = w; }

  int scaleWidth() const { return kPageWidth; }
  int scaleHeight() const { return kPageHeight; }

  // The fixed metric model used for every layout decision: a half-width (ASCII)
  // character is half the font size wide (90 twips at 9 points), any other
  // character a full size wide; a line is the font size high (180 twips at 9 points).
  // A text with line feeds measures its widest line and all its lines.
  double textWidth(const std::string& s) const;
  double textHeight(const std::string& s = "") const;
  // The width of what a text marks on the page: blanks at its end leave no mark.
  double inkedWidth(const std::string& s) const;
  double lineHeight() const;   // one text line of the current font
  double columnWidth() const;  // average character width: half the font size
  // The x of tab column n (column 1 is the left edge).
  double tabX(int column) const;
  // How wide the items print one after another (texts and numbers; a Tab, a Zone
  // or a blank count as nothing).
  double itemsWidth(const std::vector<PrintItem>& items) const;

  // A print statement: the items in order; ends the line unless endLine is false
  // (a trailing ";"). A number is printed with a blank for its sign in front and a
  // blank after it. A text whose line would pass the bottom of the page goes to the
  // top of a new page (x kept, y = 0), and the flow continues there. A text whose
  // marks would pass the right edge of the printable area is moved left to end at
  // it (no further than the left edge). Ending the line moves to the left edge, one
  // line of the current font lower.
  void print(const std::vector<PrintItem>& items = {}, bool endLine = true);
  // Text at the current position without ending the line (same as print({s}, false)).
  void printText(const std::string& s) { print({s}, false); }
  // Items placed at (x, y), joined with nothing between them, the line not ended.
  void printAt(double x, double y, const std::vector<PrintItem>& items) {
    x_ = x;
    y_ = y;
    print(items, false);
  }

  // A ruled line; the position is left at its end point.
  void line(double x1, double y1, double x2, double y2);
  // A rectangle outline (Line ... , B).
  void box(double x1, double y1, double x2, double y2);

  // Pages are created lazily, when the first text or line reaches them: a NewPage
  // before anything was printed on the page, right before EndDoc, or right after
  // another NewPage gives no empty sheet. The position goes to the top-left.
  void newPage();
  // Ends the job; a job with nothing printed produces nothing. The next output
  // begins a new job. The font and the document name are kept.
  void endDoc();
  // Abandons the job without output.
  void killDoc();

  // The number of the page the next output goes to, 1-based within the job.
  int page() const { return pageNumber_; }
  // True once the job in progress has received output.
  bool jobStarted() const { return jobOpen_; }
  // The title the job in progress (or the last one) began with.
  const std::string& jobTitle() const { return jobTitle_; }

  // One user action: the application brackets each one, so that a backend can
  // deliver the jobs that ended inside it together (see actionEnded).
  void beginAction() { inAction_ = true; }
  void endAction();
  bool inAction() const { return inAction_; }

 protected:
  // Backend hooks. beginJob comes before the first item of a job, beginPage before
  // the first item of each page, endJob after the last page.
  virtual void beginJob(const std::string& title) = 0;
  virtual void beginPage(int pageNumber) = 0;
  virtual void drawText(double x, double y, const PrintFont& font, const std::string& text) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, int width) = 0;
  virtual void endJob() = 0;
  virtual void abortJob() = 0;
  // After the last job of a user action.
  virtual void actionEnded() {}

 private:
  void ensurePage();
  void emitText(const std::string& s);
  void lineFeed();
  void resetJob();

  std::string documentName_;
  std::string jobTitle_;
  bool inAction_ = false;
  double x_ = 0, y_ = 0;
  PrintFont font_;
  int drawWidth_ = 1;
  bool jobOpen_ = false;
  bool pageOpen_ = false;  // the current page has received output
  int pageNumber_ = 1;
};

// A printer with a real output. Everything one user action prints reaches the user
// together: the jobs that end inside one action are gathered and delivered when the
// action ends (at once for a job that ends outside any action), named after the
// first of them. With a system printer they go to it as one job, without a word.
// Without one they become one file, and the user is told once where it went. When
// the system printer refuses the job or it fails on the way, the pages become the
// file all the same, and one message box names the report, the printer, the reason
// and the file. A backend gives the output: gathering the pages, the system printer
// and writing the file.
class SpoolingPrinter : public Printer {
 public:
  explicit SpoolingPrinter(Dialogs* dialogs = nullptr) : dialogs_(dialogs) {}
  void setDialogs(Dialogs* d) { dialogs_ = d; }

  // What offering the gathered pages to the system printer gave.
  struct Sent {
    enum Outcome { NoPrinter, Printed, Refused } outcome = NoPrinter;
    std::string printer;  // its name (Printed, Refused)
    std::string reason;   // why it did not take the job (Refused)
  };
  // What writing a file gave: its path as the user is told it, or what went wrong.
  struct Written {
    std::string path, error;
  };

 protected:
  // The job that just ended joins the pages gathered for the next delivery.
  virtual void gather() = 0;
  // Offers the gathered pages, in order, to the system printer as one job titled
  // `name`. The pages are forgotten when it took them and kept for the file else.
  virtual Sent sendToPrinter(const std::string& name) = 0;
  // Writes the gathered pages, in order, as one new file named after `name` and
  // forgets them.
  virtual Written writeFile(const std::string& name) = 0;

  void endJob() final;
  void actionEnded() final;

 private:
  void deliverGathered();

  Dialogs* dialogs_;
  bool gathered_ = false;  // pages wait for the delivery
  std::string name_;       // the title of the first job gathered
};

// Thrown by the recording printer when an item reaches outside the printable area.
class PrintedOutsidePage : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Keeps every job as pages of ordered items, for tests and the scenario runner. Every
// item must lie inside the printable area (kPageWidth by kPageHeight from the origin):
// one that does not throws PrintedOutsidePage, so that a printout losing a row or a
// column at the page's edge fails whatever test or scenario prints it.
class RecordingPrinter : public Printer {
 public:
  struct Item {
    enum Kind { Text, Line } kind;
    double x1, y1, x2, y2;  // Text: x1, y1 the top-left; Line: both ends
    PrintFont font;         // Text only
    std::string text;       // Text only
    int width = 1;          // Line only
  };
  struct Page { int number = 0; std::vector<Item> items; };
  struct Job { std::string title; std::vector<Page> pages; bool ended = false; };

  const std::vector<Job>& jobs() const { return jobs_; }
  // Forgets what was recorded; a job in progress goes on in a fresh entry.
  void clear() { jobs_.clear(); }
  // Plain-text dump, one item a line: "job N \"title\"", "page N", then
  // "text X Y FONT SIZE [bold] [italic] [underline] \"text\"" and
  // "line X1 Y1 X2 Y2 W". Jobs and pages count from 1; numbers are whole when they
  // are whole, else with at most two decimals; '"' and '\' in a text are escaped
  // with '\'.
  std::string dump() const;
  // The text lines of a page (0-based job and page): the texts of each y, top to
  // bottom, in x order and joined with nothing between. Empty when there is no such page.
  std::vector<std::string> pageTexts(size_t job, size_t page) const;

 protected:
  void beginJob(const std::string& title) override;
  void beginPage(int pageNumber) override;
  void drawText(double x, double y, const PrintFont& font, const std::string& text) override;
  void drawLine(double x1, double y1, double x2, double y2, int width) override;
  void endJob() override;
  void abortJob() override;

 private:
  Page& currentPage();
  void checkInside(const Item& item) const;

  std::vector<Job> jobs_;
  std::string title_;  // of the job in progress
};

}  // namespace plat

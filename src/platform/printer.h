// The printer: text at positions in twips, flow printing with tab columns and print
// zones, ruled lines, page breaks and the end of a job. The layout logic lives here
// and is the same for every output; a backend (the recording printer of the tests,
// the Qt printer of the program) receives the placed items.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace plat {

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
  // The printable area of an A4 portrait page, in twips.
  static constexpr int kPageWidth = 11906;
  static constexpr int kPageHeight = 16838;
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
  double lineHeight() const;   // one text line of the current font
  double columnWidth() const;  // average character width: half the font size
  // The x of tab column n (column 1 is the left edge).
  double tabX(int column) const;

  // A print statement: the items in order; ends the line unless endLine is false
  // (a trailing ";"). A number is printed with a blank for its sign in front and a
  // blank after it. A text whose line would pass the bottom of the page goes to the
  // top of a new page (x kept, y = 0), and the flow continues there. Ending the
  // line moves to the left edge, one line of the current font lower.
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

 protected:
  // Backend hooks. beginJob comes before the first item of a job, beginPage before
  // the first item of each page, endJob after the last page.
  virtual void beginJob(const std::string& title) = 0;
  virtual void beginPage(int pageNumber) = 0;
  virtual void drawText(double x, double y, const PrintFont& font, const std::string& text) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, int width) = 0;
  virtual void endJob() = 0;
  virtual void abortJob() = 0;

 private:
  void ensurePage();
  void emitText(const std::string& s);
  void lineFeed();
  void resetJob();

  std::string documentName_;
  double x_ = 0, y_ = 0;
  PrintFont font_;
  int drawWidth_ = 1;
  bool jobOpen_ = false;
  bool pageOpen_ = false;  // the current page has received output
  int pageNumber_ = 1;
};

// Keeps every job as pages of ordered items, for tests and the scenario runner.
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

  std::vector<Job> jobs_;
  std::string title_;  // of the job in progress
};

}  // namespace plat

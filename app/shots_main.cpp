// Writes a screenshot of every window of the program in every mode the window tour
// reaches into a folder, one PNG per stop, named after the window and the command
// (e.g. "qor15_cd641.png"), so that a person can look at them all, and prints what
// the layout check finds in each.
//   ostrana-shots FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <filesystem>

#include "gui/qt/qt_font.h"
#include "gui/layout_check.h"
#include "gui/window_tour.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ostrana-shots FOLDER\n");
    return 2;
  }
  const std::string out = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(out);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  QApplication::setFont(gui::screenFont("宋体", 9, false));
  QApplication::setQuitOnLastWindowClosed(false);

  TempDir dir("ostrana-shots-");
  CurrentDir cd(dir.path());
  int n = 0;
  guitour::tour([&](const guitour::Stop& s) {
    QWidget* w = s.view.window(s.form);
    if (!w) return;
    const QString file = QString::fromStdString(out + "/" + s.label + ".png");
    if (w->grab().save(file)) ++n;
    else std::fprintf(stderr, "ostrana-shots: cannot write %s\n", file.toLocal8Bit().constData());
    // What the layout check finds, for a look at the picture it belongs to.
    for (const guitour::LayoutProblem& p : guitour::checkLayout(s.form))
      std::printf("%s: %s\n", s.label.c_str(), p.text().c_str());
  });
  std::printf("%d screenshots in %s\n", n, out.c_str());
  return 0;
}

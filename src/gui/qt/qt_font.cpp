/*
 * Chooses one CJK font family for the program and builds screen fonts from font names and point
 * sizes. The choice tries the listed monospace CJK faces in order, then a fixed-pitch Simplified
 * Chinese face, then any Simplified Chinese face, then the system's fixed font; cjkFamily caches
 * it, and familyFor and screenFont fall back to it.
 */
#include "gui/qt/qt_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace gui {

namespace {

QString pickCjkFamily() {
  const QStringList families = QFontDatabase::families();
  // Monospace CJK faces with half-width Latin glyphs first.
  static const char* const preferred[] = {
      "Noto Sans Mono CJK SC", "Noto Sans Mono CJK TC", "Noto Sans Mono CJK HK",
      "Noto Sans Mono CJK JP", "Noto Sans Mono CJK KR", "WenQuanYi Zen Hei Mono",
      "WenQuanYi Micro Hei Mono", "Sarasa Mono SC", "AR PL UMing CN",
  };
  for (const char* name : preferred)
    if (families.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
  // Any fixed-pitch face that writes Simplified Chinese, then any that does.
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  for (const QString& f : chinese)
    if (QFontDatabase::isFixedPitch(f)) return f;
  if (!chinese.isEmpty()) return chinese.front();
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace

const QString& cjkFamily() {
  // A function-local static, so the font database is searched once, on the first call.
  static const QString family = pickCjkFamily();
  return family;
}

QString familyFor(const std::string& name) {
  if (name.empty() || name == "宋体") return cjkFamily();
  QString q = QString::fromStdString(name);
  if (QFontDatabase::families().contains(q)) return q;
  return cjkFamily();
}

QFont screenFont(const std::string& name, double points, bool bold) {
  QFont f(familyFor(name));
  // Points to pixels at 96 dpi, rounded and at least one pixel: 12 points gives 12 * 96 / 72 = 16
  // pixels.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace gui

// Fonts of the Qt front end. The program names "宋体" everywhere; on this system
// that is a CJK monospace face whose Latin glyphs are half as wide as its Chinese
// ones, so that blank-padded columns line up as the layout expects.
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace gui {

// The CJK family picked once at start (the first call).
const QString& cjkFamily();

// The face for a font name the program uses: "宋体" and any face this system does
// not have map to cjkFamily().
QString familyFor(const std::string& name);

// A font sized in pixels for a size in points at 96 dpi, the scale the window
// geometry uses (15 twips a pixel).
QFont screenFont(const std::string& name, double points, bool bold);

// Twips and pixels on screen.
constexpr int kTwipsPerPixel = 15;
inline int toPixels(double twips) {
  return static_cast<int>(twips >= 0 ? twips / kTwipsPerPixel + 0.5 : twips / kTwipsPerPixel - 0.5);
}

}  // namespace gui

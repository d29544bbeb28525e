/*
 * Steps and fits zoom percentages along one list, the reduced levels followed by the whole
 * hundreds, and writes them as text. Both searches rebuild that list through levels() and rely on
 * its rising order to stop at the right entry.
 */
#include "image/ZoomSteps.h"

#include <array>
#include <cmath>

namespace pm {

namespace {

constexpr std::size_t kWholeLevels = 10;  // 100 to 1000

std::array<double, kReducedLevels.size() + kWholeLevels> levels() {
  std::array<double, kReducedLevels.size() + kWholeLevels> all{};
  for (std::size_t i = 0; i < kReducedLevels.size(); ++i) all[i] = kReducedLevels[i].percent;
  for (std::size_t i = 0; i < kWholeLevels; ++i)
    all[kReducedLevels.size() + i] = 100.0 * static_cast<double>(i + 1);
  return all;
}

// Levels compare with a little room: a third written as 33.3 is still a third.
constexpr double kSame = 0.05;

}  // namespace

double nextZoomLevel(double percent, bool zoomIn) {
  const auto all = levels();
  if (zoomIn) {
    // From 33.3 the bound is 33.35, so 100/3 is passed over and the step goes to 50.
    for (double level : all)
      if (level > percent + kSame) return level;
  } else {
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if (*it < percent - kSame) return *it;
  }
  return percent;
}

double fitZoomLevel(QSize image, QSize room, double ceiling) {
  const auto all = levels();
  double best = all.front();
  for (double level : all) {
    if (level > ceiling + kSame) break;
    // The 2 is one frame pixel on either side.
    if (canvasLength(image.width(), level) + 2 <= room.width() &&
        canvasLength(image.height(), level) + 2 <= room.height())
      best = level;
  }
  return best;
}

QString zoomText(double percent) {
  // The tolerance absorbs floating-point residue; 200/3 is far from whole and prints as 66.7.
  if (std::abs(percent - std::round(percent)) < 1e-9) return QString::number(std::lround(percent));
  return QString::number(percent, 'f', 1);
}

QString zoomCaption(double percent) { return zoomText(percent) + QStringLiteral(" %"); }

}  // namespace pm

#include "image/ZoomSteps.h"

#include <array>
#include <cmath>

namespace pm {

namespace {

struct Level {
  double percent;
  int num, den;
};

constexpr std::array<Level, 5> kBelowActual = {
    {{10, 1, 10}, {25, 1, 4}, {100.0 / 3, 1, 3}, {50, 1, 2}, {200.0 / 3, 2, 3}}};

std::array<double, 15> levels() {
  std::array<double, 15> all{};
  for (std::size_t i = 0; i < kBelowActual.size(); ++i) all[i] = kBelowActual[i].percent;
  for (int i = 0; i < 10; ++i) all[5 + i] = 100.0 * (i + 1);
  return all;
}

// Levels compare with a little room: a third written as 33.3 is still a third.
constexpr double kSame = 0.05;

}  // namespace

double nextZoomLevel(double percent, bool zoomIn) {
  const auto all = levels();
  if (zoomIn) {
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
    const double k = level / 100;
    if (std::lround(k * image.width() + 2) <= room.width() &&
        std::lround(k * image.height() + 2) <= room.height())
      best = level;
  }
  return best;
}

bool zoomFraction(double percent, int& num, int& den) {
  for (const Level& level : kBelowActual) {
    if (std::abs(level.percent - percent) < kSame) {
      num = level.num;
      den = level.den;
      return true;
    }
  }
  return false;
}

QString zoomText(double percent) {
  if (std::abs(percent - std::round(percent)) < 1e-9) return QString::number(std::lround(percent));
  return QString::number(percent, 'f', 1);
}

QString zoomCaption(double percent) { return zoomText(percent) + QStringLiteral(" %"); }

}  // namespace pm

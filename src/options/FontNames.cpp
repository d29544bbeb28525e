#include "options/FontNames.h"

#include <QFontDatabase>
#include <algorithm>

#include "platform/Surface.h"

namespace pm {

QStringList screenFontFamilies() {
  QStringList names;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) names.append(family);
  return names;
}

QStringList sortedFontNames(QStringList names) {
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.isEmpty()) names.append(SurfaceFont{}.name);
  return names;
}

}  // namespace pm

#include "options/FontNames.h"

#include <QFontDatabase>
#include <algorithm>

#include "platform/Surface.h"

namespace pm {

// A family installed by several foundries is reported once per foundry, as
// "Name [Foundry]". The user picks a typeface, not a foundry, and the bare
// name finds the family, so the list shows each name once, bare.
QStringList screenFontFamilies() {
  QStringList names;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    const qsizetype foundry =
        family.endsWith(QLatin1Char(']')) ? family.lastIndexOf(QStringLiteral(" [")) : -1;
    names.append(foundry > 0 ? family.left(foundry) : family);
  }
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

#include "options/FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <iterator>

#include "platform/Surface.h"

namespace pm {

namespace {

// The font database also lists generic names ("Sans Serif", "Serif",
// "Monospace") that the system's font configuration maps to some installed
// family. They are no font of their own: text set in one is drawn in
// whatever family it stands for. A family of such a name that is drawn in
// itself is a real font and stays; only the generic names are looked up,
// since asking for a family loads it.
bool isGenericAlias(const QString& family) {
  static const char* const kGenericNames[] = {"Sans Serif", "Sans",    "Serif",   "Monospace",
                                              "Mono",       "Cursive", "Fantasy", "System-ui"};
  const bool generic =
      std::any_of(std::begin(kGenericNames), std::end(kGenericNames), [&family](const char* name) {
        return family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
      });
  return generic && QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) != 0;
}

}  // namespace

// A family installed by several foundries is reported once per foundry, as
// "Name [Foundry]". The user picks a typeface, not a foundry, and the bare
// name finds the family, so the list shows each name once, bare.
QStringList screenFontFamilies() {
  QStringList names;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family) || isGenericAlias(family)) continue;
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

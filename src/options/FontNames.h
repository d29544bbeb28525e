#pragma once

#include <QStringList>
#include <functional>

namespace pm {

// Where the font list takes its names from: the screen fonts in whatever
// order the system reports them. Tests and benchmarks give their own.
using FontSource = std::function<QStringList()>;

// The installed families of the font database: without private ones,
// without the generic names the font configuration maps to other families,
// and without the foundry a family installed twice is reported with.
QStringList screenFontFamilies();

// The names as the font list shows them: without duplicates, sorted without
// regard to case (names that differ only in case keep a fixed order). With
// no name at all, the list holds the family the text is drawn in when
// nothing else is chosen, so the text tool never reads a made-up name.
QStringList sortedFontNames(QStringList names);

}  // namespace pm

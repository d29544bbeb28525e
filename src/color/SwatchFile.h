#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/Colour.h"

namespace pm {

// A named colour of the swatch panel.
struct SwatchEntry {
  Colour colour = 0;
  QString name;

  bool operator==(const SwatchEntry&) const = default;
};

// The swatch file: one swatch per line, the colour as a decimal number, one
// space, then the name. Lines end in CR LF and the writer adds one empty line
// at the end. Text is UTF-8.
//
// Empty lines are skipped, and so are lines that do not start with a colour
// number (0 .. 16777215) followed by a space: a damaged line costs only
// itself. Names lose their leading and trailing spaces.
std::vector<SwatchEntry> parseSwatches(const QByteArray& text);
QByteArray formatSwatches(const std::vector<SwatchEntry>& swatches);

// The swatches of a file, or nothing when it cannot be read.
std::optional<std::vector<SwatchEntry>> readSwatchFile(const QString& path);

// Writes through a temporary file that replaces the old one only once it is
// complete, so a failed write never empties an existing file. The folder is
// created when it is missing. On failure returns false with the reason.
bool writeSwatchFile(const QString& path, const std::vector<SwatchEntry>& swatches, QString* error);

}  // namespace pm

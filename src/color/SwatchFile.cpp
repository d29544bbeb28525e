/*
 * Turns swatch lists into file text and back. Reading loads the whole file, splits it at line
 * feeds and lets parseLine turn each non-empty line into an entry or nothing. Writing formats the
 * full list in memory before the file is opened. An unreadable file gives no list, while a
 * readable one without valid lines gives an empty list.
 */
#include "color/SwatchFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pm {

namespace {

constexpr Colour kLargestColour = RGB(255, 255, 255);

// Only spaces are trimmed; any other character belongs to the name.
QString trimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

std::optional<SwatchEntry> parseLine(const QString& line) {
  const qsizetype space = line.indexOf(QLatin1Char(' '));
  // Refuses a missing space (-1) and a leading one (0): "255" alone is dropped, while "255 " gives
  // colour 255 with an empty name.
  if (space <= 0) return std::nullopt;
  bool ok = false;
  const qlonglong number = line.left(space).toLongLong(&ok, 10);
  if (!ok || number < 0 || number > kLargestColour) return std::nullopt;
  return SwatchEntry{static_cast<Colour>(number), trimSpaces(line.mid(space + 1))};
}

}  // namespace

std::vector<SwatchEntry> parseSwatches(const QByteArray& text) {
  std::vector<SwatchEntry> swatches;
  for (QByteArray raw : text.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    if (raw.isEmpty()) continue;
    if (auto entry = parseLine(QString::fromUtf8(raw))) swatches.push_back(std::move(*entry));
  }
  return swatches;
}

// A name cannot carry a line break into the file: it would split the swatch
// in two at the next load.
QByteArray formatSwatches(const std::vector<SwatchEntry>& swatches) {
  QByteArray text;
  for (const SwatchEntry& s : swatches) {
    QString name = s.name;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += QByteArray::number(s.colour) + ' ' + name.toUtf8() + "\r\n";
  }
  text += "\r\n";
  return text;
}

std::optional<std::vector<SwatchEntry>> readSwatchFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = file.readAll();
  // readAll returns whatever it got before an error, so without this check a partial list would
  // pass for the whole file.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return parseSwatches(text);
}

bool writeSwatchFile(const QString& path, const std::vector<SwatchEntry>& swatches,
                     QString* error) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    if (error)
      *error =
          QCoreApplication::translate("Swatches", "the folder %1 cannot be created").arg(folder);
    return false;
  }
  QSaveFile file(path);
  const QByteArray text = formatSwatches(swatches);
  // The order matters: commit is reached only after every byte was accepted, and a QSaveFile
  // destroyed uncommitted discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace pm

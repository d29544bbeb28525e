/*
 * Turns the text of two size boxes into a QSize, giving nothing when either fails, and words the
 * rule with the same limit the check uses.
 */
#include "image/TypedImageSize.h"

#include <QCoreApplication>

namespace pm {

namespace {

std::optional<int> typedSide(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  // Empty text, "12.5" and a number too large for int all leave ok false.
  if (!ok || value < 1 || value > kMaxImageSide) return std::nullopt;
  return value;
}

}  // namespace

std::optional<QSize> typedImageSize(const QString& width, const QString& height) {
  const auto w = typedSide(width);
  const auto h = typedSide(height);
  if (!w || !h) return std::nullopt;
  return QSize(*w, *h);
}

QString imageSizeRule() {
  return QCoreApplication::translate("ImageSize",
                                     "Width and height must be whole numbers from 1 to %1.")
      .arg(kMaxImageSide);
}

}  // namespace pm

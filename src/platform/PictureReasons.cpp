/*
 * Checks a picture's size and words the failures of reading and writing. sizeProblem ties the
 * checks together: the limits come first, through withinLimits and tooLargeReason, and the memory
 * at hand is asked about only for a size that passes them.
 */
#include "platform/PictureReasons.h"

#include <QCoreApplication>

#include "platform/MemoryRoom.h"

namespace pm {

// A side or total equal to its limit still passes. The product is taken in 64 bits because 50000 x
// 50000 is already beyond a 32-bit int.
bool withinLimits(QSize size, PictureLimits limits) {
  return size.width() <= limits.maxSide && size.height() <= limits.maxSide &&
         static_cast<long long>(size.width()) * size.height() <= limits.maxPixels;
}

// Expects a size that withinLimits has refused. The sides are tested first, so the pixel total is
// blamed only when both sides fit.
QString tooLargeReason(QSize size, PictureLimits limits) {
  if (size.width() > limits.maxSide || size.height() > limits.maxSide)
    return QCoreApplication::translate(
               "PictureReasons",
               "The picture is %1 x %2 pixels, too large for this program: at most %3 "
               "pixels a side.")
        .arg(size.width())
        .arg(size.height())
        .arg(limits.maxSide);
  return QCoreApplication::translate(
             "PictureReasons",
             "The picture is %1 x %2 pixels, too large for this program: at most %3 "
             "pixels in all.")
      .arg(size.width())
      .arg(size.height())
      .arg(limits.maxPixels);
}

QString sizeProblem(QSize size, PictureLimits limits) {
  if (!withinLimits(size, limits)) return tooLargeReason(size, limits);
  return memoryShortfall(size);
}

QString declaredTooLargeReason(QSize size, qint64 fileBytes) {
  return QCoreApplication::translate(
             "PictureReasons",
             "The file says it holds a picture of %1 x %2 pixels, but its %3 bytes cannot "
             "hold one that large: it is damaged.")
      .arg(size.width())
      .arg(size.height())
      .arg(fileBytes);
}

QString damagedReason() {
  return QCoreApplication::translate("PictureReasons", "The picture is damaged or incomplete.");
}

QString notEnoughMemoryReason(QSize size) {
  return QCoreApplication::translate("PictureReasons",
                                     "There is not enough memory for a picture of %1 x %2 pixels.")
      .arg(size.width())
      .arg(size.height());
}

// The order decides which cause is named when several are set: a stop by the user hides a refused
// write, which hides a lack of memory. With no flag set, formatFailure is returned unchanged, even
// when empty.
QString writeFailureReason(bool stopped, bool refused, bool outOfMemory,
                           const QString& formatFailure) {
  if (stopped) return QCoreApplication::translate("PictureWriters", "The save was cancelled.");
  if (refused)
    return QCoreApplication::translate("PictureWriters", "The file could not be written.");
  if (outOfMemory)
    return QCoreApplication::translate("PictureWriters",
                                       "There is not enough memory to write the picture.");
  return formatFailure;
}

}  // namespace pm

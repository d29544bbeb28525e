#include "platform/PictureReasons.h"

namespace pm {

bool withinLimits(QSize size, PictureLimits limits) {
  return size.width() <= limits.maxSide && size.height() <= limits.maxSide &&
         static_cast<long long>(size.width()) * size.height() <= limits.maxPixels;
}

QString tooLargeReason(QSize size, PictureLimits limits) {
  return QStringLiteral(
             "The picture is %1 x %2 pixels, too large for this program: at most %3 "
             "pixels a side and %4 million pixels in all.")
      .arg(size.width())
      .arg(size.height())
      .arg(limits.maxSide)
      .arg(limits.maxPixels / 1'000'000);
}

QString damagedReason() { return QStringLiteral("The picture is damaged or incomplete."); }

QString notEnoughMemoryReason(QSize size) {
  return QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.")
      .arg(size.width())
      .arg(size.height());
}

}  // namespace pm

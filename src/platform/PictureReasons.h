#pragma once

#include <QSize>
#include <QString>

#include "platform/PictureFiles.h"

namespace pm {

// The sentences every picture reader gives the user, so one reason always
// reads the same whichever reader found it.
bool withinLimits(QSize size, PictureLimits limits);
QString tooLargeReason(QSize size, PictureLimits limits);
QString damagedReason();
QString notEnoughMemoryReason(QSize size);

}  // namespace pm

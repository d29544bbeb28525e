#pragma once

#include <QSize>
#include <QString>

#include "platform/PictureFiles.h"

namespace pm {

// The sentences every picture reader gives the user, so one reason always
// reads the same whichever reader found it.
bool withinLimits(QSize size, PictureLimits limits);
QString tooLargeReason(QSize size, PictureLimits limits);
// Why a picture of this size cannot be held: beyond the limits, or more than
// the memory available; empty when it can.
QString sizeProblem(QSize size, PictureLimits limits);
// A file whose bytes cannot hold the picture its header declares, refused
// before a store of that size is made.
QString declaredTooLargeReason(QSize size, qint64 fileBytes);
QString damagedReason();
QString notEnoughMemoryReason(QSize size);
// Why a writer stopped before the end: the user stopped the save, the file
// refused the bytes, memory ran out, or else the format's own failure
// (`formatFailure`).
QString writeFailureReason(bool stopped, bool refused, bool outOfMemory,
                           const QString& formatFailure);

}  // namespace pm

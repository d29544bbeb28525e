#pragma once

#include <QSize>
#include <QString>
#include <functional>

namespace pm {

// How much memory a picture takes and whether the machine has it. The
// program holds pictures of any size the memory allows; before it reads or
// makes one it compares what the picture will take with what is free, so a
// picture too large for the machine is refused with a sentence rather than
// failing half way, or pushing the system into swapping.

// Bytes the program may still take: the system's available memory
// (MemAvailable), and no more than the address-space limit (ulimit -v)
// leaves beside what the program already maps. Negative when neither can be
// learnt, which lets every picture through.
qint64 memoryAvailable();

// Where memoryAvailable takes its figure from. Tests set their own to see
// the refusal on small pictures; an empty function gives the system's back.
using MemorySource = std::function<qint64()>;
void setMemorySource(MemorySource source);

// Bytes a picture of this size takes once open: the live image, the first
// state of its history (a copy of it in tiles), and the view (the reduced
// copies below 10 % and a screenful of canvas).
qint64 pictureMemoryNeed(QSize size);

// Empty when a picture of this size fits in the memory available; else the
// sentence that says so, naming the size, the memory it would take and what
// is free.
QString memoryShortfall(QSize size);

// A count of bytes as the user reads it: "900 MB", "1.6 GB".
QString bytesText(qint64 bytes);

}  // namespace pm

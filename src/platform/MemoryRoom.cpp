/*
 * Weighs a picture's estimated memory against what is free and words the refusal when it does not
 * fit. The free figure comes from a replaceable source, or else from the smaller of the system's
 * available memory and the room left under the address-space limit. A negative figure means
 * unknown and refuses nothing. The source is shared by the whole process and guarded by a mutex.
 */
#include "platform/MemoryRoom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>

namespace pm {

namespace {

std::mutex sourceLock;
MemorySource& source() {
  static MemorySource chosen;
  return chosen;
}

// The "MemAvailable:" line of /proc/meminfo, in bytes; negative without one.
qint64 systemAvailable() {
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    if (!line.startsWith("MemAvailable:")) continue;
    bool ok = false;
    // The kernel counts in KiB: "MemAvailable:  8000000 kB" leaves "8000000" after the
    // 13-character label, giving 8192000000 bytes.
    const qint64 kib = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
    return ok ? kib * 1024 : -1;
  }
  return -1;
}

// What the address-space limit still allows; the largest qint64 without one.
qint64 addressSpaceLeft() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::numeric_limits<qint64>::max();
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  // The first field of statm is the total mapped size in pages; if it cannot be read, the whole
  // limit counts as left.
  const qint64 mapped = qint64{pages} * sysconf(_SC_PAGESIZE);
  // Clamped while still unsigned, as a limit above the qint64 range would turn negative in the
  // cast.
  const auto cap =
      static_cast<qint64>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<qint64>::max()));
  return std::max<qint64>(0, cap - mapped);
}

qint64 machineAvailable() {
  const qint64 left = addressSpaceLeft();
  const qint64 system = systemAvailable();
  // The largest qint64 stands for no limit, so with neither figure known the answer is -1.
  if (system < 0) return left == std::numeric_limits<qint64>::max() ? -1 : left;
  return std::min(system, left);
}

// A screenful of canvas at the view's level, with room for its paint buffer.
constexpr qint64 kScreenful = qint64{3840} * 2160 * 4 * 2;

}  // namespace

qint64 memoryAvailable() {
  MemorySource chosen;
  {
    const std::lock_guard<std::mutex> hold(sourceLock);
    chosen = source();
  }
  // Called on a copy after the lock is released, so a source may itself call setMemorySource
  // without deadlock.
  return chosen ? chosen() : machineAvailable();
}

void setMemorySource(MemorySource chosen) {
  const std::lock_guard<std::mutex> hold(sourceLock);
  source() = std::move(chosen);
}

qint64 pictureMemoryNeed(QSize size) {
  const qint64 pixels = qint64{std::max(0, size.width())} * std::max(0, size.height());
  const qint64 image = pixels * 4;
  // The reduced copies at 10, 5, 2 and 1 % add up to under 1.4 % of it.
  const qint64 reduced = image / 72;
  // For 4000 x 3000, image is 48000000 bytes, reduced 666666, and the view's share stays at
  // 48000000, below kScreenful's 66355200: 144666666 in all.
  return image * 2 + reduced + std::min(image, kScreenful);
}

QString memoryShortfall(QSize size) {
  const qint64 free = memoryAvailable();
  const qint64 need = pictureMemoryNeed(size);
  if (free < 0 || need <= free) return {};
  return QCoreApplication::translate(
             "MemoryRoom",
             "A picture of %1 x %2 pixels needs about %3 of memory; only %4 are free.")
      .arg(size.width())
      .arg(size.height())
      .arg(bytesText(need), bytesText(free));
}

QString bytesText(qint64 bytes) {
  constexpr double kMB = 1e6, kGB = 1e9;
  if (bytes >= kGB)
    return QCoreApplication::translate("MemoryRoom", "%1 GB")
        .arg(QString::number(bytes / kGB, 'f', 1));
  if (bytes >= kMB)
    return QCoreApplication::translate("MemoryRoom", "%1 MB").arg(qRound64(bytes / kMB));
  if (bytes >= 1000)
    return QCoreApplication::translate("MemoryRoom", "%1 KB").arg(qRound64(bytes / 1e3));
  return QCoreApplication::translate("MemoryRoom", "%1 bytes").arg(bytes);
}

}  // namespace pm

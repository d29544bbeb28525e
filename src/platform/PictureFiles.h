#pragma once

#include <QImage>
#include <QString>
#include <utility>

#include "platform/PictureRows.h"
#include "platform/PictureTypes.h"
#include "platform/ReadProgress.h"

class QIODevice;

namespace pm {

// The largest picture the program agrees to hold, per side and in all.
struct PictureLimits {
  int maxSide = 0;
  long long maxPixels = 0;
};

// A picture read from a file, or the reason it could not be read (a sentence
// for the user, without the file name).
struct PictureRead {
  PictureRead() = default;
  PictureRead(QImage read, QString reason) : picture(std::move(read)), error(std::move(reason)) {}

  QImage picture;
  QString error;
  // The kind of file the picture came from.
  PictureType type = PictureType::Other;
  // Set when the file ends before the picture does: a sentence saying how
  // much of it could be read. The picture is whole in size, its missing part
  // filled in by the reader; it must not be taken for what the file holds.
  QString incomplete;
  // Set when the read was stopped through its ReadProgress; then there is
  // no picture, and `error` says so.
  bool cancelled = false;
  bool ok() const { return error.isEmpty(); }
};

// Reads any picture the image loader knows (BMP, GIF, JPEG, PNG, ...), with
// the format taken from the content, never from the name. Bitmaps, JPEGs and
// PNGs go through the program's own decoders, the rest through Qt's; photographs
// are turned upright. A picture beyond the limits, a damaged one, an empty
// or missing file, a path that is no regular file (a pipe, a device, a
// folder) give the reason instead of a picture. A JPEG or GIF whose file
// ends early gives what could be read, and says so (`incomplete`); other
// kinds of file cut short are refused as damaged. Never blocks on a pipe.
// JPEGs and PNGs, the pictures large enough to take a while, tell
// `progress` how far they are and may be stopped through it.
PictureRead readPicture(const QString& path, PictureLimits limits,
                        const ReadProgress& progress = {});

// The same from the bytes of an open device, read from its current position.
PictureRead readPicture(QIODevice& device, PictureLimits limits, const ReadProgress& progress = {});

// What a reader stopped through its ReadProgress gives.
PictureRead stoppedRead();

// Writes the image as a 24-bit uncompressed bitmap under exactly `path`,
// whatever its extension. Only a regular file is replaced: a pipe, a device
// or a folder of that name gives the reason instead. A file that was there before stays untouched
// unless the whole new file has been written. Returns the reason of a
// failure (a sentence for the user), or an empty string on success.
QString writeBitmap(const QImage& image, const QString& path);

// The same from rows taken in order (bottom row first, as bitmaps keep
// them); `taken` hears of each block of rows and may stop the write, which
// then leaves the earlier file as it was ("The save was cancelled.").
QString writeBitmap(PictureRows& rows, const QString& path, const RowsTaken& taken);

// The bitmap bytes of the image, written to an open device. Rows go out in
// blocks converted straight from the image's scanlines, so the image is never
// copied whole. Returns false when the device refuses a write.
bool encodeBitmap(const QImage& image, QIODevice& device);

// Writing past the user's file-size limit raises a signal whose default
// action ends the program at once, taking the open images with it. Called at
// start-up: the write then fails with an error, which a save reports like
// any other.
void ignoreFileSizeSignal();

// Size of the 24-bit bitmap file of a width x height image.
qint64 bitmapFileSize(int width, int height);

}  // namespace pm

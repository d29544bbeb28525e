#pragma once

#include <QImage>
#include <QString>

namespace pm {

// The kinds of file the program saves a picture as.
enum class PictureType { Bitmap, Png, Jpeg };

// The quality JPEG files are written at: small files whose loss is hard to see.
inline constexpr int kJpegQuality = 92;

// The extension a name of that type is given when it has none ("png",
// "jpg"); empty for a bitmap, which is written under whatever name is typed.
QString typeExtension(PictureType type);

// The name with the type's extension added when the name has none.
QString withTypeExtension(const QString& path, PictureType type);

// Writes the image as a file of that type under exactly `path`, with the
// guarantees of writeBitmap: only a regular file is replaced, and a file
// that was there before stays untouched unless the whole new file has been
// written. Returns the reason of a failure (a sentence for the user), or an
// empty string on success.
QString writePicture(const QImage& image, const QString& path, PictureType type);

}  // namespace pm

#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "platform/PictureRows.h"

namespace pm {

// The kinds of picture file the program tells apart: the three it writes,
// and Other for those it reads but never writes (GIF and whatever else the
// image loader knows), which Save writes through the save dialog as PNG.
// Recovery files store the number: new kinds go at the end.
enum class PictureType { Bitmap, Png, Jpeg, Other };

// The quality JPEG files are written at: small files whose loss is hard to see.
inline constexpr int kJpegQuality = 92;

// The type a picture of that kind is written as: its own, PNG for Other.
PictureType writtenType(PictureType type);

// The extension a name of a written type is given ("bmp", "png", "jpg").
QString typeExtension(PictureType type);

// The written type an extension names ("png", "JPEG", ...), if any.
std::optional<PictureType> typeOfExtension(const QString& extension);

// The file a save writes and the type it is written as.
struct SaveName {
  QString path;
  PictureType type = PictureType::Bitmap;
};

// What a name typed in the save dialog, with a type chosen there, is saved
// as. A name whose extension is that of a written type is saved in that
// type, whichever was chosen ("a.png" is a PNG). Any other name is saved as
// the chosen type: a bitmap under exactly the name typed, a PNG or JPEG with
// the type's extension added ("Plan v1.2" becomes "Plan v1.2.png", and
// "dot." becomes "dot.png").
SaveName savedAs(const QString& typed, PictureType chosen);

// The name a picture of `path` keeps when it is written as `type`: its own,
// with its extension changed where the name says another kind of file.
QString nameWrittenAs(const QString& path, PictureType type);

// Writes the image as a file of that type under exactly `path`, with the
// guarantees of writeWholeFile: only a regular file is replaced, a file that
// was there before stays untouched unless the whole new file has been
// written, and a failure names its cause. Returns the reason of a failure (a
// sentence for the user), or an empty string on success.
QString writePicture(const QImage& image, const QString& path, PictureType type);

// The same from rows taken in order, as a save from a recorded state writes
// them; `taken` hears of the rows done and may stop the write ("The save was
// cancelled."), which leaves the earlier file as it was.
QString writePicture(PictureRows& rows, const QString& path, PictureType type,
                     const RowsTaken& taken);

}  // namespace pm

/*
 * Shares the pixels of a 32-bit image and converts others up front, so row() needs only a pointer
 * cast.
 */
#include "platform/PictureRows.h"

namespace pm {

ImageRows::ImageRows(const QImage& image)
    : image_(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                 ? image
                 : image.convertToFormat(QImage::Format_RGB32)) {}

}  // namespace pm

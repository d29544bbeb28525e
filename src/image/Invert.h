#pragma once

#include <QImage>

namespace pm {

// Every pixel of the image becomes its complementary colour (255 - red,
// 255 - green, 255 - blue). Only the colour bits change: the alpha bits stay
// as they are, so inverting twice gives back exactly the same pixels.
void invertColours(QImage& image);

}  // namespace pm

#pragma once

#include <QImage>

#include "platform/Colour.h"

namespace pm {

// The grey level of a colour, 0..254: green x 150/255 + red x 76/255 +
// blue x 28/255, rounded. The weights sum to 254, so white gives 254.
int GreyLevel(Colour colour);

// The two-colour tones of the greyscale sub-menu; each value is the item's
// place in that menu (the gaps are its separators).
enum class Tone {
  BlackAndWhite = 0,
  RedAndWhite = 2,
  RedAndBlack = 3,
  GreenAndWhite = 5,
  GreenAndBlack = 6,
  BlueAndWhite = 8,
  BlueAndBlack = 9,
};

// Whether a place in the greyscale sub-menu holds a tone (not a separator).
bool isTone(int menuIndex);

// The colour a pixel of grey level `grey` takes in the tone.
Colour toneColour(Tone tone, int grey);

// Turns the columns firstColumn..endColumn-1 of every row into the tone of
// their grey level. Each pixel depends on itself alone, so a block of columns
// gives exactly what one column after the other would; the alpha bits stay.
// Columns outside the image are left out.
//
// With `original` (an image of the same size) each row's pixels of the block
// are copied there just before they change: the undo copy of a large image
// costs far less taken in the same pass, while the pixels are in the cache,
// than in a pass of its own.
void toneColumns(QImage& image, int firstColumn, int endColumn, Tone tone,
                 QImage* original = nullptr);

}  // namespace pm

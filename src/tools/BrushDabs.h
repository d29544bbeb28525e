#pragma once

#include <QImage>
#include <QRect>

#include "platform/Colour.h"

namespace pm {

// The round brushes' dabs on bare pixels: no document, no widget, no option
// state. Each dab is centred on a whole pixel of the image and returns the
// pixels it may have changed (empty when it changes nothing). Pixels of the
// disc outside the image are left alone.

// The colour the fraction pos / steps of the way from `foreground` to k (pos
// 0: the foreground, pos = steps: k itself); k unchanged when steps <= 0.
Colour BlendWithForeground(Colour k, int steps, int pos, Colour foreground);

// The colour the fraction t / n of the way from white (black when darken) to
// `colour`; unchanged when n <= 0.
Colour ShadeColor(Colour colour, int n, int t, bool darken);

// The airbrush: with `rings` rings of a disc of radius `size`, ring i keeps
// about ((10 - pressure / 10) * rings + i) / ((11 - pressure / 10) * rings)
// of each pixel's colour and takes the rest from the foreground.
QRect AirbrushDab(QImage& target, int x, int y, int size, int rings, double pressure,
                  Colour foreground);

// Brighten or darken: with H rings of a disc of radius S, ring i moves each
// pixel about (H - i) / ((101 - pressure) * H) of the way to white or black.
QRect BrightenBrush(QImage& target, int cx, int cy, int S, int H, double pressure, bool darken);

// Blur: each offset of the disc, in the rings' order, replaces the 2 x 2
// block reaching up and left from it by the block's mean. The block reads a
// pixel outside the image as black, so dabs darken the image's edges.
QRect BlurBrush(QImage& target, int cx, int cy, int S, int H);

}  // namespace pm

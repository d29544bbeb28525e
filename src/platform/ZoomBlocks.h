#pragma once

#include <array>

namespace pm {

// How canvas pixels meet image pixels at a zoom level.
//
// From 100 % up a level is a whole number of canvas pixels per image pixel.
// Below 100 % the levels are fractions num/den of actual size, and the canvas
// shows a reduced copy of the image pixel for pixel: reduced pixel c covers
// the image's block [c * den / num, (c + 1) * den / num) along each axis (a
// third of a pixel wide at 33.3 %, a pixel and a half at 66.7 %), the last
// block being cut short by the image's edge. The reduced copy, the canvas's
// size, the pointer and whatever a tool places on the canvas all follow this
// one rule, so what is shown is what is reached.

struct ReducedLevel {
  double percent;
  int num, den;
};

// The levels below actual size, smallest first, each with its fraction.
inline constexpr std::array<ReducedLevel, 8> kReducedLevels = {{{1, 1, 100},
                                                                {2, 1, 50},
                                                                {5, 1, 20},
                                                                {10, 1, 10},
                                                                {25, 1, 4},
                                                                {100.0 / 3, 1, 3},
                                                                {50, 1, 2},
                                                                {200.0 / 3, 2, 3}}};

// A level below 100 as the fraction num/den of actual size; false for 100
// and above.
bool zoomFraction(double percent, int& num, int& den);

// Reduced pixels along a side of `length` image pixels: enough blocks to
// hold every image pixel.
int reducedLength(int length, int num, int den);
// The first image pixel of reduced pixel c's block: where a pointer over
// that canvas pixel lands. Pixels before the image (c < 0) follow the same
// steps.
int firstPixelOfBlock(int c, int num, int den);
// The first and the last reduced pixel whose block meets image pixel i. The
// last one's block starts at i or before it: it is the canvas pixel that
// reaches i when a block starts at i.
int firstBlockMeeting(int i, int num, int den);
int lastBlockMeeting(int i, int num, int den);

// At any level:
// the canvas's inner length, in canvas pixels, for a side of the image: its
// reduced length below 100 %, the side times the level from 100 % up.
double canvasLength(int imageLength, double percent);
// The canvas pixel a click reaches image pixel i at, which is where a box
// placed at i starts: the last block meeting it below 100 %, the first of
// its canvas pixels from 100 % up.
int canvasPixelOf(int i, double percent);
// Where canvas pixel c starts on the image, in image pixels: the first pixel
// of its block below 100 %, c divided by the level from 100 % up.
double imagePositionOf(int c, double percent);

}  // namespace pm

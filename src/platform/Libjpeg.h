#pragma once

// libjpeg's headers must come in this order, after FILE is declared; kept
// here so the include sorting of the files that use them cannot break it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#pragma once

// libjpeg's headers must come in this order, after FILE is declared; kept
// here so the include sorting of the files that use them cannot break it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>

namespace pm {

// What the reader and the writer keep of libjpeg's errors, as the first
// base of their state: `errors` leads it, so a callback finds the whole
// state from the error pointer libjpeg hands it. An error jumps back to
// `failed`; warnings about damaged data go unsaid, each side telling the
// user what matters in its own words.
struct JpegFailures {
  jpeg_error_mgr errors{};
  jmp_buf failed{};
  bool outOfMemory = false;
};

// Sets up `failures.errors` so; returns it for the library's `err`.
jpeg_error_mgr* quietErrors(JpegFailures& failures);

}  // namespace pm

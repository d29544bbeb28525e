/*
 * Routes libjpeg's fatal errors to a longjmp, so `failed` must be set by setjmp before any library
 * call can fail.
 */
#include "platform/Libjpeg.h"

namespace pm {

namespace {

void jumpBack(j_common_ptr info) {
  auto* failures = reinterpret_cast<JpegFailures*>(info->err);
  failures->outOfMemory = info->err->msg_code == JERR_OUT_OF_MEMORY;
  std::longjmp(failures->failed, 1);
}

void quiet(j_common_ptr, int) {}
void quietOutput(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* quietErrors(JpegFailures& failures) {
  jpeg_std_error(&failures.errors);
  // jpeg_std_error fills every handler, so the overrides come after it.
  failures.errors.error_exit = jumpBack;
  failures.errors.emit_message = quiet;
  failures.errors.output_message = quietOutput;
  return &failures.errors;
}

}  // namespace pm

#pragma once

#include <QString>
#include <functional>

namespace pm {

// Hands the next bytes of a file to the system; false when it refuses them,
// and then the encoder stops.
using ByteSink = std::function<bool(const char* bytes, qint64 size)>;

// Writes a new file under exactly `path` from the bytes `encode` hands to its
// sink. The file is written beside the old one and renamed over it only when
// whole, so a failure leaves any earlier file as it was; only a regular file
// is replaced (a pipe would block the program until someone reads it, and a
// device would be swapped for a plain file). `encode` returns why it could
// not make its bytes, or an empty string; a refusal of the sink says more.
//
// Returns the reason of a failure, a sentence for the user naming the
// system's own cause ("No space left on device.", "File too large."), or an
// empty string on success.
QString writeWholeFile(const QString& path, const std::function<QString(const ByteSink&)>& encode);

// The sentence for a system error number, as writeWholeFile gives it.
QString writeErrorReason(int error);

}  // namespace pm

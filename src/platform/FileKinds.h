#pragma once

#include <QString>

namespace pm {

// Why a path cannot name a file at all (empty, a name or the whole path too
// long for the system), as a sentence for the user; empty when it can.
QString pathNameProblem(const QString& path);

// What a path names when that is not a regular file ("It is a named pipe
// (FIFO), not a file."), following symbolic links; empty for a regular file
// and for a path that names nothing yet.
QString notARegularFileReason(const QString& path);

// The reason for the mode of a file that is not regular (see above); empty
// for a regular file.
QString fileKindReason(unsigned mode);

// A sentence for an errno from opening or examining a path.
QString openErrorReason(int error);

}  // namespace pm

#pragma once

#include <QImage>

namespace pm {

// The image size dialog's sign that width and height are kept in proportion:
// two interlocked chain links, with a bracket reaching out to each of the two
// boxes on its left. `size` x `size`, transparent around the drawing.
QImage linkIcon(int size);

}  // namespace pm

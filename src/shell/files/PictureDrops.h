#pragma once

class QMimeData;

namespace pm {

class WindowHost;

// Whether a drag carries something the main window takes: picture files
// (any local file, since only reading it tells whether it is a picture) or
// image data.
bool acceptsPictureDrop(const QMimeData& data);

// What a drop on the main window does. Local files open each in its own
// window, in the order given, exactly as when named on the command line: one
// that is not a picture gets the usual message and the others still open.
// With no local file, image data (a picture dragged from a web page) opens
// as a new image, within the program's size limits.
void dropPictures(WindowHost& main, const QMimeData& data);

// Makes the main window take drops of pictures.
void acceptPictureDrops(WindowHost& main);

}  // namespace pm

#pragma once

namespace pm {

class WindowHost;
class frmRecover;
struct RecoveredImage;
class frmPaint;

// At start: the recovery files of programs that are no longer running. A
// file that cannot be read is reported and moved aside; when any image
// remains, the "Recuperar imágenes" dialog shows them and is returned
// (it answers on its own time, like any dialog of the program); else null.
// A program still running keeps its files: they are never offered.
frmRecover* offerRecovery(WindowHost& main);

// Opens a recovered image as a changed document with its title, its path
// (Save writes there) and its save type, its floating selection floating
// again, its history starting from it. Null, after a message, when there is
// no memory for it.
frmPaint* openRecoveredDocument(WindowHost& main, RecoveredImage image);

}  // namespace pm

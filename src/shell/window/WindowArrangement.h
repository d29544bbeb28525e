#pragma once

class QMdiArea;

namespace pm {

class WindowHost;

enum class Tiling {
  Stacked,     // one above the other, each as wide as the workspace
  SideBySide,  // one beside the other, each as tall as the workspace
};

// Tiles the document windows that are not minimised over the whole
// workspace, in equal shares; the last window takes what the division
// leaves over.
void tileWindows(QMdiArea& workspace, Tiling tiling);

// The Window menu: "Titulo Horizontal" stacks the windows, "Titulo Vertical"
// stands them side by side, "Cascade" cascades them and then runs the filter
// hook on the active document.
void ArrHorizontal_Click(WindowHost& main);
void ArrVertival_Click(WindowHost& main);
void Cascade_Click(WindowHost& main);

}  // namespace pm

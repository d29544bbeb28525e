#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace pm {

class WindowHost;

// The items of "&Ver", by the names the program and its tests use.
struct ViewMenu {
  QMenu* View = nullptr;
  QAction* ZoomInItem = nullptr;
  QAction* ZoomOutItem = nullptr;
  QAction* FitItem = nullptr;
  QAction* ActualSizeItem = nullptr;
  QAction* GridItem = nullptr;  // "&Cuadrícula", checked while the grid shows
};

// Builds the menu on the bar with its commands on the active document's view.
void addViewMenu(QMenuBar& bar, WindowHost& main, ViewMenu& items);

enum class ViewZoom { In, Out, Fit, ActualSize };
// The zoom commands: in, out and actual size keep the image point under the
// pointer where it is over the view, else the one in the middle of the view.
void ViewZoom_Click(WindowHost& main, ViewZoom command);

// Shows or hides the pixel grid on every document's canvas.
void showPixelGrid(WindowHost& main, bool shown);

}  // namespace pm

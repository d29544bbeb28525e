#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "tools/DragKeys.h"

namespace pm {

class Document;
class OverlayCanvas;
struct AppState;
struct CanvasOverlays;

// All a tool sees of the program: the document it works on, the colours and
// option values it reads, the overlays it shows on the canvas, and the few
// things only the window around the document can do for it. The shell's
// document window fills it in; a test can fill it in with no window at all.
// "These pixels changed" is Document::RefreshView, which tells the view.
class ToolContext {
 public:
  virtual Document& document() = 0;

  virtual Colour foregroundColour() const = 0;
  virtual Colour backgroundColour() const = 0;
  // The current tool and the tool options.
  virtual const AppState& settings() const = 0;

  // The bands and lines shown over the canvas while a tool drags, and the
  // canvas they are drawn on.
  virtual CanvasOverlays& overlays() = 0;
  virtual OverlayCanvas& canvas() = 0;
  // Where the press of the drag under way was, in whole image pixels.
  virtual QPoint dragStart() const = 0;
  // The keys held that shape the drag (none where no keyboard is).
  virtual DragKeys dragKeys() const { return {}; }

  // The eyedropper: a colour picked into the chip being edited, and the
  // colour under the pointer shown before anything is clicked.
  virtual void pickColour(Colour colour) = 0;
  virtual void previewColour(Colour colour) = 0;
  // The gradient's angle in its option bar.
  virtual void showAngle(const QString& caption, Qt::Alignment alignment) = 0;
  // The magnifier: one zoom step about a canvas point (inner canvas pixels).
  virtual void zoomStep(bool zoomIn, double x, double y) = 0;
  // After the image changed its size: the canvas takes the image's size at
  // the zoom, and the view moves to fractions of its scroll ranges.
  virtual void resizeCanvas() = 0;
  virtual void realignView(double fx, double fy) = 0;
  // A question or a warning in a message box over the document; the canvas
  // lets go of the pointer first.
  virtual MsgAnswer ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                        const QString& title) = 0;
  // The text tool: the font the option bar names ("" for none), and the box
  // opened (or moved, with its text) at a canvas position in that font and
  // size, in the given colours.
  virtual QString chosenFontName() const = 0;
  virtual void openTextBox(QPoint canvasPosition, const QString& fontName, double size,
                           Colour foreground, Colour background) = 0;

 protected:
  ~ToolContext() = default;
};

}  // namespace pm

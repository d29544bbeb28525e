#pragma once

#include <QString>
#include <array>
#include <optional>

#include "platform/Colour.h"
#include "tools/AppState.h"

class QLabel;
class QWidget;

namespace pm {

class Dialogs;
class PictureBox;

// All the panels (the colour and swatch panels, the option bars and their
// pop-ups, the image dialogs) see of the main window around them: the
// shared settings, the two colour chips, modality, message boxes, and the
// few things they ask of the active document's text box. The main window
// fills it in; the panels never include the shell.
class PanelHost {
 public:
  // Every message box and file dialog goes through here.
  virtual Dialogs& dialogs() = 0;
  virtual AppState& state() = 0;
  // A blocking dialog disables the main window while it is open; its end
  // gives the keyboard back to the active document.
  virtual void beginModal() = 0;
  virtual void endModal() = 0;

  // The pen and background colours: the chips SelColor[0] and SelColor[1].
  virtual Colour foregroundColour() const = 0;
  virtual Colour backgroundColour() const = 0;
  // The chip the colour bars edit, and the chips' colours sent everywhere
  // they show (bars, blends, the active document's pen and text box).
  virtual int GetSelectedColor() const = 0;
  virtual void ApplyColors() = 0;
  // The active document's pen, and its live text box's ink and paper, take
  // new colours at once; nothing happens without a document.
  virtual void colourActiveDocument(Colour pen, std::optional<Colour> textBackground) = 0;

  // The active document's text box, when it has one: print or drop the
  // pending text, or give it another font, style or size.
  virtual void applyText() = 0;
  virtual void cancelText() = 0;
  virtual void setTextFontName(const QString& name) = 0;
  virtual void setTextStyle(bool bold, bool italic) = 0;
  virtual void setTextSize(double points) = 0;

  // Where pop-up panels (the value selector, the font lists) are placed.
  virtual QWidget* popupParent() = 0;

  // The main window's panels, and the controls in them that the panels fill
  // in when they are built and keep up to date.
  QWidget* TopBar = nullptr;
  QWidget* LeftBar = nullptr;
  QWidget* RightBar = nullptr;
  QWidget* ColorsBg = nullptr;
  std::array<PictureBox*, 2> SelColor{};
  QLabel* lblZoom = nullptr;  // the magnifier's option bar shows the zoom here
  // The eyedropper's option bar shows the colour under the pointer here, and
  // the option bars show the tool option values in lblSelector.
  PictureBox* ColorPick = nullptr;
  QLabel* lblRed = nullptr;
  QLabel* lblGreen = nullptr;
  QLabel* lblBlue = nullptr;
  std::array<QLabel*, 12> lblSelector{};

 protected:
  ~PanelHost() = default;
};

}  // namespace pm

// While the eyedropper is current, the option bar shows the colour under the
// pointer before anything is clicked.

#include <QLabel>

#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/ToolBranches.h"

namespace pm {

void frmPaint::PreviewPixelColor(float u, float v) {
  if (u < 0 || v < 0 || u >= Buffer.ScaleWidth() || v >= Buffer.ScaleHeight()) return;
  const int x = roundToInt(u), y = roundToInt(v);
  // Just inside the far edge rounds onto the pixel beyond it.
  if (x >= Buffer.ScaleWidth() || y >= Buffer.ScaleHeight()) return;
  const Colour k = GetPixel(Buffer, x, y);
  frmMain& m = main();
  if (m.ColorPick) m.ColorPick->setBackColor(k);
  if (m.lblRed) m.lblRed->setText(QString::number(redOf(k)));
  if (m.lblGreen) m.lblGreen->setText(QString::number(greenOf(k)));
  if (m.lblBlue) m.lblBlue->setText(QString::number(blueOf(k)));
}

void eyedropperHover(frmPaint& document, float u, float v) { document.PreviewPixelColor(u, v); }

}  // namespace pm

/*
 * Maps a tool number, and for two tools the current options, to the label of a change. The text is
 * looked up in the "Tools" translation context on every call, so it follows the translators
 * installed at that moment; where they have no entry, the Spanish source text itself is returned.
 */
#include "tools/ToolNames.h"

#include <QCoreApplication>

#include "tools/AppState.h"
#include "tools/ToolTable.h"

namespace pm {

// The literals stand inside the translate calls so that Qt's lupdate can collect them. The options
// are read at the time of the call: a label asked for after the style has changed names the new
// style.
QString toolChangeName(int tool, const AppState& settings) {
  switch (tool) {
    case kCursorTool:
      return QCoreApplication::translate("Tools", "Mover selección");
    case kPenTool:
      return QCoreApplication::translate("Tools", "Lápiz");
    case kMagnifierTool:
      return QCoreApplication::translate("Tools", "Lupa");
    case kFloodFillTool:
      return QCoreApplication::translate("Tools", "Relleno");
    case kGradientTool:
      return QCoreApplication::translate("Tools", "Degradado");
    case kSelectAreaTool:
      // A shaped selection goes by its shape, as on the option bar.
      switch (settings.SelectShape) {
        case kSelectEllipse:
          return QCoreApplication::translate("Tools", "Selección elíptica");
        case kSelectLasso:
          return QCoreApplication::translate("Tools", "Selección a mano alzada");
        case kSelectWand:
          return QCoreApplication::translate("Tools", "Varita mágica");
        // Any shape value other than the three above gets the plain area name.
        default:
          return QCoreApplication::translate("Tools", "Seleccionar área");
      }
    case kAirbrushTool:
      return QCoreApplication::translate("Tools", "Aerógrafo");
    case kCropTool:
      return QCoreApplication::translate("Tools", "Recortar");
    case kEyedropperTool:
      return QCoreApplication::translate("Tools", "Cuentagotas");
    case kRectangleTool:
      return QCoreApplication::translate("Tools", "Rectángulo");
    case kCircleTool:
      return QCoreApplication::translate("Tools", "Círculo");
    case kBrightenTool:
      // The option bar's first style brightens, the second darkens.
      return settings.BrightenStyle == 0 ? QCoreApplication::translate("Tools", "Aclarar")
                                         : QCoreApplication::translate("Tools", "Oscurecer");
    case kTextTool:
      return QCoreApplication::translate("Tools", "Texto");
    case kBlurTool:
      return QCoreApplication::translate("Tools", "Difuminar");
    case kEraserTool:
      return QCoreApplication::translate("Tools", "Borrador");
    // Since `tool` is an int, the compiler does not report a ToolId left out of the switch; it
    // would simply get this general word.
    default:
      return QCoreApplication::translate("Tools", "Herramienta");
  }
}

}  // namespace pm

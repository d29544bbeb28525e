#include "tools/ToolNames.h"

#include "tools/AppState.h"
#include "tools/ToolTable.h"

namespace pm {

QString toolChangeName(int tool, const AppState& settings) {
  switch (tool) {
    case kCursorTool:
      return QStringLiteral("Mover selección");
    case kPenTool:
      return QStringLiteral("Lápiz");
    case kMagnifierTool:
      return QStringLiteral("Lupa");
    case kFloodFillTool:
      return QStringLiteral("Relleno");
    case kGradientTool:
      return QStringLiteral("Degradado");
    case kSelectAreaTool:
      return QStringLiteral("Seleccionar área");
    case kAirbrushTool:
      return QStringLiteral("Aerógrafo");
    case kCropTool:
      return QStringLiteral("Recortar");
    case kEyedropperTool:
      return QStringLiteral("Cuentagotas");
    case kRectangleTool:
      return QStringLiteral("Rectángulo");
    case kCircleTool:
      return QStringLiteral("Círculo");
    case kBrightenTool:
      // The option bar's first style brightens, the second darkens.
      return settings.BrightenStyle == 0 ? QStringLiteral("Aclarar") : QStringLiteral("Oscurecer");
    case kTextTool:
      return QStringLiteral("Texto");
    case kBlurTool:
      return QStringLiteral("Difuminar");
    case kEraserTool:
      return QStringLiteral("Borrador");
    default:
      return QStringLiteral("Herramienta");
  }
}

}  // namespace pm

#pragma once

namespace pm {

class frmMain;

// "Paso atrás", "Paso adelante" and "Historial..." of the Edit menu, on the
// active document; each is enabled only where it has somewhere to go.
void connectHistoryCommands(frmMain& main);
void updateHistoryCommands(frmMain& main);

void StepBack_Click(frmMain& main);
void StepForward_Click(frmMain& main);

}  // namespace pm

#pragma once

namespace pm {

class WindowHost;

// "Paso atrás", "Paso adelante" and "Historial..." of the Edit menu, on the
// active document; each is enabled only where it has somewhere to go.
void connectHistoryCommands(WindowHost& main);
void updateHistoryCommands(WindowHost& main);

void StepBack_Click(WindowHost& main);
void StepForward_Click(WindowHost& main);

}  // namespace pm

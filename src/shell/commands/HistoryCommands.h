#pragma once

class QMenu;

namespace pm {

class WindowHost;
struct EditMenu;

// "Paso atrás", "Paso adelante" and "Historial..." of the Edit menu, on the
// active document; each is enabled only where it has somewhere to go.
void addHistoryItems(QMenu& menu, WindowHost& main, EditMenu& items);
void updateHistoryCommands(WindowHost& main, const EditMenu& items);

void StepBack_Click(WindowHost& main);
void StepForward_Click(WindowHost& main);

}  // namespace pm

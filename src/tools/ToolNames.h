#pragma once

#include <QString>

namespace pm {

struct AppState;

// The name a change made with a tool goes by in the History window, in the
// menus' language ("Lápiz", "Relleno", ...).
QString toolChangeName(int tool, const AppState& settings);

}  // namespace pm

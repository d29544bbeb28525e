#include "platform/KeyPositions.h"

#include <QChar>
#include <QKeyEvent>
#include <iterator>

namespace pm {

namespace {

// X keycodes of the three letter rows (evdev code + 8), written once: the
// keycodes are the keyboard's, whatever layout is chosen.
struct KeyAt {
  quint32 scanCode;
  int key;
};

constexpr KeyAt kUsKeys[] = {
    // Q row
    {24, Qt::Key_Q},
    {25, Qt::Key_W},
    {26, Qt::Key_E},
    {27, Qt::Key_R},
    {28, Qt::Key_T},
    {29, Qt::Key_Y},
    {30, Qt::Key_U},
    {31, Qt::Key_I},
    {32, Qt::Key_O},
    {33, Qt::Key_P},
    {34, Qt::Key_BracketLeft},
    {35, Qt::Key_BracketRight},
    // A row
    {38, Qt::Key_A},
    {39, Qt::Key_S},
    {40, Qt::Key_D},
    {41, Qt::Key_F},
    {42, Qt::Key_G},
    {43, Qt::Key_H},
    {44, Qt::Key_J},
    {45, Qt::Key_K},
    {46, Qt::Key_L},
    {47, Qt::Key_Semicolon},
    {48, Qt::Key_Apostrophe},
    {49, Qt::Key_QuoteLeft},
    // Z row
    {52, Qt::Key_Z},
    {53, Qt::Key_X},
    {54, Qt::Key_C},
    {55, Qt::Key_V},
    {56, Qt::Key_B},
    {57, Qt::Key_N},
    {58, Qt::Key_M},
    {59, Qt::Key_Comma},
    {60, Qt::Key_Period},
    {61, Qt::Key_Slash},
};

// Qt gives a letter key the code of the upper-case character it types.
bool isLetterOfAnotherScript(int key) {
  if (key <= 0 || key > 0x10FFFF) return false;
  const char32_t code = static_cast<char32_t>(key);
  if (!QChar::isLetter(code)) return false;
  return QChar::script(code) != QChar::Script_Latin;
}

}  // namespace

int usKeyAtScanCode(quint32 nativeScanCode) {
  for (const KeyAt& at : kUsKeys)
    if (at.scanCode == nativeScanCode) return at.key;
  return 0;
}

int keyByPosition(const QKeyEvent& event) {
  const int key = event.key();
  if (!isLetterOfAnotherScript(key)) return key;
  const int usKey = usKeyAtScanCode(event.nativeScanCode());
  return usKey ? usKey : key;
}

}  // namespace pm

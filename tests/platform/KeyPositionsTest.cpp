// Keys by their place on the keyboard: a letter of another script stands
// for the US key at its place, and nothing a Latin layout types changes.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSet>
#include <ostream>

#include "platform/KeyPositions.h"

namespace pm::test {
namespace {

struct PositionCase {
  const char* name;
  int key;           // what the layout reports
  quint32 scanCode;  // X keycode: evdev code + 8
  int expected;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class KeyByPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(KeyByPosition, GivesTheUsKeyOnlyForLettersOfAnotherScript) {
  const PositionCase& c = GetParam();
  for (const auto modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier),
                               Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    const QKeyEvent event(QEvent::KeyPress, c.key, modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(keyByPosition(event), c.expected) << "modifiers " << modifiers.toInt();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyByPosition,
    ::testing::Values(PositionCase{"cyrillic_ze_is_P", 0x0417, 33, Qt::Key_P},
                      PositionCase{"cyrillic_ya_is_Z", 0x042F, 52, Qt::Key_Z},
                      PositionCase{"cyrillic_ef_is_A", 0x0424, 38, Qt::Key_A},
                      PositionCase{"cyrillic_ha_is_left_bracket", 0x0425, 34, Qt::Key_BracketLeft},
                      PositionCase{"cyrillic_e_is_apostrophe", 0x042D, 48, Qt::Key_Apostrophe},
                      PositionCase{"greek_pi_is_P", 0x03A0, 33, Qt::Key_P},
                      PositionCase{"greek_zeta_is_Z", 0x0396, 52, Qt::Key_Z},
                      // A Latin layout keeps its own letters wherever they sit: the key
                      // left of S types Q on some layouts, and Q it stays.
                      PositionCase{"latin_Q_stays", Qt::Key_Q, 38, Qt::Key_Q},
                      PositionCase{"latin_Z_stays", Qt::Key_Z, 29, Qt::Key_Z},
                      PositionCase{"latin_u_umlaut_stays", Qt::Key_Udiaeresis, 34,
                                   Qt::Key_Udiaeresis},
                      // Punctuation keeps its meaning where a layout moved it.
                      PositionCase{"comma_stays", Qt::Key_Comma, 58, Qt::Key_Comma},
                      PositionCase{"escape_stays", Qt::Key_Escape, 9, Qt::Key_Escape},
                      // A place outside the letter rows, or none known, leaves the key.
                      PositionCase{"cyrillic_on_digit_row_stays", 0x0416, 10, 0x0416},
                      PositionCase{"cyrillic_without_position_stays", 0x0417, 0, 0x0417}),
    [](const auto& info) { return std::string(info.param.name); });

// Every Latin letter has exactly one place.
TEST(UsKeyAtScanCode, HoldsEachLetterOnce) {
  QList<int> letters;
  for (quint32 code = 0; code < 256; ++code) {
    const int key = usKeyAtScanCode(code);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) letters.append(key);
  }
  EXPECT_EQ(letters.size(), 26);
  EXPECT_EQ(QSet<int>(letters.begin(), letters.end()).size(), 26);
  EXPECT_EQ(usKeyAtScanCode(24), Qt::Key_Q);
  EXPECT_EQ(usKeyAtScanCode(38), Qt::Key_A);
  EXPECT_EQ(usKeyAtScanCode(58), Qt::Key_M);
}

}  // namespace
}  // namespace pm::test

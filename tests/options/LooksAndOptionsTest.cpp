/*
 * Checks the drawn look of buttons and separators pixel by pixel, and the starting values and
 * captions of the option selectors. The drawing tests paint or fetch a Surface, have edges() turn
 * it into a string of colour letters, and compare that with a small picture written in the test.
 * The selector test reads the main window's state and labels, then resets them and reads again.
 */
#include <QLabel>

#include "options/HandDrawnButton.h"
#include "options/OptionValues.h"
#include "platform/Raster.h"
#include "platform/SystemColours.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

// F button face, S shadow, H highlight, G scroll-bar grey.
std::string edges(const Surface& s) {
  // Pixels are matched by exact colour. The search below does not stop at a match, so if two of
  // these system colours were equal, the later entry would name the pixel.
  const std::pair<SystemColour, char> names[] = {{SystemColour::ButtonFace, 'F'},
                                                 {SystemColour::ButtonShadow, 'S'},
                                                 {SystemColour::Highlight3D, 'H'},
                                                 {SystemColour::ScrollBar, 'G'}};
  std::string text;
  for (int y = 0; y < s.ScaleHeight(); ++y) {
    for (int x = 0; x < s.ScaleWidth(); ++x) {
      char ch = '?';
      for (const auto& [colour, name] : names)
        if (GetPixel(s, x, y) == systemColour(colour)) ch = name;
      text += ch;
    }
    // The bar closes each row, the last one included, so a 4 by 3 surface gives 15 characters.
    text += '|';
  }
  return text;
}

TEST(ButtonLooks, BackgroundThenEdgesEachLookAndVariant) {
  struct Case {
    ButtonLook look;
    ButtonEdges edges;
    const char* expected;
  };
  // The two variants differ in the bottom left pixel alone: Raised ends in SSSS as Standard but in
  // HSSS as DropDown, Sunken in HHHH or SHHH.
  const Case cases[] = {
      {ButtonLook::Raised, ButtonEdges::Standard, "HHHH|HFFS|SSSS|"},
      {ButtonLook::Raised, ButtonEdges::DropDown, "HHHH|HFFS|HSSS|"},
      {ButtonLook::Sunken, ButtonEdges::Standard, "SSSS|SGGH|HHHH|"},
      {ButtonLook::Sunken, ButtonEdges::DropDown, "SSSS|SGGH|SHHH|"},
      {ButtonLook::Flat, ButtonEdges::Standard, "FFFF|FFFF|FFFF|"},
  };
  for (const Case& c : cases) {
    // The surface starts black, which has no letter, so a pixel the drawing misses reads as '?'.
    Surface s(FrameKind::None, 4, 3, kBlack);
    drawButtonLook(s, c.look, c.edges);
    EXPECT_EQ(edges(s), c.expected) << static_cast<int>(c.look) << static_cast<int>(c.edges);
  }
}

// The flat look leaves no trace of an earlier edge, even around a picture.
TEST(ButtonLooks, FlatAfterSunkenKeepsThePictureAndErasesTheEdges) {
  QImage dot(4, 4, QImage::Format_ARGB32_Premultiplied);
  dot.fill(Qt::transparent);
  dot.setPixel(1, 1, 0xff000000);
  HandDrawnButton button(nullptr, dot);
  button.Move(0, 0, 4, 4);
  button.setLook(ButtonLook::Sunken);
  EXPECT_EQ(GetPixel(button.surface(), 1, 1), kBlack);
  button.setLook(ButtonLook::Flat);
  // The '?' in the second row is the picture's black dot.
  EXPECT_EQ(edges(button.surface()), "FFFF|F?FF|FFFF|FFFF|");
}

using Options = MainWindowTest;

TEST_F(Options, StartWithTheirDefaultsAndLabelsShowThemRounded) {
  struct Expected {
    int min, max;
    double value;
    const char* caption;
  };
  const Expected expected[kSelectorCount] = {
      {0, 100, 50, "50 % "},     {0, 100, 50, "50 % "},     {1, 100, 10, "10 pixel "},
      {1, 100, 10, "10 pixel "}, {1, 100, 1, "1 pixel "},   {1, 100, 1, "1 pixel "},
      {1, 100, 1, "1 pixel "},   {1, 100, 10, "10 pixel "}, {1, 100, 10, "10 pixel "},
      {0, 255, 0, "0 "},         {0, 255, 32, "32 "},        {1, 100, 10, "10 pixel "}};
  for (int i = 0; i < kSelectorCount; ++i) {
    const SelectorRecord& r = main->state().SelectorValue[i];
    EXPECT_EQ(r.Min, expected[i].min) << i;
    EXPECT_EQ(r.Max, expected[i].max) << i;
    EXPECT_EQ(r.Value, expected[i].value) << i;
  }
  // The option bars' value labels are written.
  main->state().SelectorValue[4].Value = 37.3;
  // InitSelectors has to put the 37.3 back to 1 and write the labels again.
  InitSelectors(*main);
  EXPECT_EQ(main->state().SelectorValue[4].Value, 1);
  for (int i = 0; i < kSelectorCount; ++i)
    EXPECT_EQ(main->lblSelector[i]->text(), QString::fromLatin1(expected[i].caption)) << i;
  // Ties round to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
  EXPECT_EQ(selectorCaption(4, 2.5), QStringLiteral("2 pixel "));
  EXPECT_EQ(selectorCaption(0, 3.5), QStringLiteral("4 % "));
}

TEST_F(Options, SeparatorsAreEtchedAcrossTheToolColumn) {
  const int tops[] = {0, 68, 200};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(main->SplitH[i]->geometry(), QRect(0, tops[i], 61, 4));
    const Surface& s = main->SplitH[i]->surface();
    // A shadow line with a highlight line below it, then two rows of plain button face.
    EXPECT_EQ(edges(s),
              "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS|"
              "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH|"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF|"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF|");
  }
}

}  // namespace
}  // namespace pm::test

#include <QApplication>
#include <gtest/gtest.h>

// Every test program owns one QApplication, so widgets can be built headless
// (ctest sets QT_QPA_PLATFORM=offscreen).
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

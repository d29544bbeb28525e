#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>

#include "shell/view/TextBox.h"

namespace pm::test {
namespace {

// The box as the text tool sets it up; the plain edit is set up the same
// way and shows the same text, so its painting is the reference.
void setUp(QPlainTextEdit& edit, const QFont& font) {
  edit.setFrameShape(QFrame::NoFrame);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.document()->setDocumentMargin(0);
  edit.setFont(font);
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text, QColor(200, 0, 0));
  palette.setColor(QPalette::Base, QColor(0, 120, 0));
  edit.setPalette(palette);
}

// A caret-less picture of the box, through its paint event.
QImage shown(QPlainTextEdit& edit) {
  return edit.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where two pictures first differ, or nothing when they are alike.
std::string firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                QColor(a.pixel(x, y)).name().toStdString() + " instead of " +
                QColor(b.pixel(x, y)).name().toStdString();
  return count ? first + ", " + std::to_string(count) + " pixels" : std::string();
}

// The box grows and shrinks with its text, with room to spare.
void fit(TextBox& box, int room) {
  const double width = box.document()->documentLayout()->documentSize().width();
  box.resize(static_cast<int>(width) + room, box.linesHeight() + room);
}

struct Key {
  int code;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each key is typed into a shown box that then takes the size its text
// needs, as the text tool's box does, and repaints; what it shows then must
// be what a fresh box with the same text shows. Large sizes draw glyphs as
// outlines, small ones from the glyph cache; italics overhang their
// neighbours.
TEST(TextBoxPaint, AfterEveryKeyTheBoxShowsWhatAFreshBoxShows) {
  const Key script[] = {
      {Qt::Key_W},
      {Qt::Key_A},
      {Qt::Key_F},
      {Qt::Key_Return},
      {Qt::Key_J},
      {Qt::Key_Y},
      {Qt::Key_Return, Qt::ShiftModifier},
      {Qt::Key_Q},
      {Qt::Key_Home},
      {Qt::Key_M},
      {Qt::Key_Up},
      {Qt::Key_End},
      {Qt::Key_Backspace},
      {Qt::Key_Delete},
      {Qt::Key_Delete},
      {Qt::Key_Left},
      {Qt::Key_Left},
      {Qt::Key_I},
      {Qt::Key_Backspace},
      {Qt::Key_Backspace},
      {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_X},
      {Qt::Key_Y},
  };
  const struct {
    int pixels;
    bool italic;
  } cases[] = {{13, false}, {130, false}, {130, true}, {200, true}};
  for (const auto& c : cases) {
    QFont font;
    font.setPixelSize(c.pixels);
    font.setItalic(c.italic);
    font.setStyleStrategy(QFont::NoAntialias);
    TextBox box(nullptr);
    setUp(box, font);
    fit(box, c.pixels);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    int step = 0;
    for (const Key& key : script) {
      ++step;
      box.setFocus();
      // Room for the key first, so the box never scrolls.
      fit(box, 2 * c.pixels);
      QTest::keyClick(&box, static_cast<Qt::Key>(key.code), key.modifiers);
      fit(box, c.pixels);
      QApplication::processEvents();

      QPlainTextEdit fresh;
      // The same blocks and lines, Shift+Enter's breaks included.
      auto* copy = new QTextDocument(&fresh);
      copy->setDocumentLayout(new QPlainTextDocumentLayout(copy));
      QTextCursor(copy).insertFragment(QTextDocumentFragment(box.document()));
      fresh.setDocument(copy);
      setUp(fresh, font);
      fresh.resize(box.size());
      QTextCursor selected(fresh.document());
      selected.setPosition(box.textCursor().anchor());
      selected.setPosition(box.textCursor().position(), QTextCursor::KeepAnchor);
      fresh.setTextCursor(selected);
      // Placing its cursor scrolls an edit that was never shown; the box never scrolls.
      fresh.verticalScrollBar()->setValue(0);
      fresh.horizontalScrollBar()->setValue(0);
      ASSERT_EQ(box.horizontalScrollBar()->value(), 0);
      ASSERT_EQ(box.verticalScrollBar()->value(), 0);
      // The caret blinks on its own clock: the pictures are taken without it.
      box.clearFocus();
      ASSERT_EQ(firstDifference(shown(box), shown(fresh)), "")
          << c.pixels << (c.italic ? " italic" : "") << " px, after key " << step << ": "
          << box.toPlainText().toStdString();
    }
  }
}

}  // namespace
}  // namespace pm::test

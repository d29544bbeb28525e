#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <deque>

#include "overlay/RubberBand.h"
#include "platform/MaskOutline.h"
#include "platform/OverlayPixels.h"
#include "selection/SelectionFixture.h"
#include "shell/commands/EditCommands.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/view/CanvasView.h"
#include "tools/AppState.h"

namespace pm::test {
namespace {

// A mask as text: '#' inside, '.' outside, one line per row.
std::string maskText(const QImage& mask) {
  std::string out;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) out += mask.constScanLine(y)[x] ? '#' : '.';
    out += '\n';
  }
  return out;
}

class ShapedSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    QApplication::clipboard()->clear();
  }
  void chooseShape(int shape) {
    main->SelectTool(kSelectAreaTool);
    main->state().SelectShape = shape;
  }
  void chooseCursor() { main->SelectTool(kCursorTool); }
  // A drag through image pixels.
  void dragPixels(std::initializer_list<QPoint> path) {
    const QPoint* p = path.begin();
    press(at(p->x()), at(p->y()));
    for (const QPoint& q : path)
      if (&q != path.begin()) move(at(q.x()), at(q.y()));
    release(at((path.end() - 1)->x()), at((path.end() - 1)->y()));
  }
  // A drag with `key` held from before the press, as a key event brings it.
  void dragHolding(Qt::Key key, QPoint from, QPoint to) {
    const Qt::KeyboardModifiers held = key == Qt::Key_Shift     ? Qt::ShiftModifier
                                       : key == Qt::Key_Control ? Qt::ControlModifier
                                                                : Qt::AltModifier;
    QTest::simulateEvent(doc->PaintArea, true, key, held, QString(), false);
    dragPixels({from, to});
    QTest::simulateEvent(doc->PaintArea, false, key, Qt::NoModifier, QString(), false);
  }
  // Ctrl+Shift+I where the window system delivers it.
  void typeInvert() {
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  }
  std::string mask() const { return maskText(doc->model().SelectionMask); }
  // Picks a shape by its drag: ellipse and rectangle over image pixels
  // (0,0)..(5,5) exclusive, the lasso round a triangle, the wand on 'a'.
  void selectShape(int shape) {
    chooseShape(shape);
    if (shape == kSelectLasso)
      dragPixels({{0, 0}, {4, 0}, {0, 4}});
    else if (shape == kSelectWand)
      click(at(0), at(0));
    else
      dragPixels({{0, 0}, {5, 5}});
  }
};

struct ShapeCase {
  const char* what;
  int shape;
  QRect box;
  const char* mask;
  const char* moved;  // the image after a move one pixel right
  const char* cut;    // the clipboard after a cut
};

// 6 x 6, each pixel its own grey; the wand's picture has a joined 'a' area.
const char* const kLetters[] = {"abcdef", "ghijkl", "mnopqr", "stuvwx", "yz0123", "456789"};
const char* const kWandPicture[] = {"aabzzz", "azazzz", "aaazzz", "zzzzzz", "zzzzzz", "zzzzzz"};

const ShapeCase kShapes[] = {
    {"ellipse",
     kSelectEllipse,
     {0, 0, 5, 5},
     ".###.\n#####\n#####\n#####\n.###.\n",
     "a.bcdf\n.ghijk\n.mnopq\n.stuvw\ny.z013\n456789\n",
     ".bcd.\nghijk\nmnopq\nstuvw\n.z01.\n"},
    {"lasso",
     kSelectLasso,
     {0, 0, 5, 5},
     "#####\n####.\n###..\n##...\n#....\n",
     ".abcde\n.ghijl\n.mnoqr\n.stvwx\n.y0123\n456789\n",
     "abcde\nghij.\nmno..\nst...\ny....\n"},
    {"wand",
     kSelectWand,
     {0, 0, 3, 3},
     "##.\n#.#\n###\n",
     ".aazzz\n.a.azz\n.aaazz\nzzzzzz\nzzzzzz\nzzzzzz\n",
     "aa.\na.a\naaa\n"},
};

TEST_F(ShapedSelectionTest, EachShapeIsLiftedMovedAndSteppedBackExactly) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.what);
    if (c.shape == kSelectWand)
      picture({kWandPicture[0], kWandPicture[1], kWandPicture[2], kWandPicture[3], kWandPicture[4],
               kWandPicture[5]});
    else
      picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
    setBackground('.');
    main->state().SelectorValue[kWandToleranceSelector].Value = 0;
    const std::string original = image();
    selectShape(c.shape);
    ASSERT_EQ(selected(), c.box);
    EXPECT_EQ(mask(), c.mask);
    EXPECT_EQ(image(), original) << "lifting changes nothing that shows";
    EXPECT_EQ(doc->model().SelectArea.kind, ShapeOverlay::Kind::Mask);

    chooseCursor();
    drag({{at(2), at(2)}, {at(3), at(2)}});
    EXPECT_EQ(image(), c.moved);
    EXPECT_EQ(mask(), c.mask) << "the shape moves along";

    StepBack_Click(*main);
    EXPECT_EQ(image(), original);
    EXPECT_EQ(selected(), c.box);
    EXPECT_EQ(mask(), c.mask);
    StepBack_Click(*main);
    EXPECT_EQ(image(), original);
    EXPECT_EQ(selected(), QRect());
    StepForward_Click(*main);
    StepForward_Click(*main);
    EXPECT_EQ(image(), c.moved);
    EXPECT_EQ(mask(), c.mask);
    EXPECT_EQ(selected(), c.box.translated(1, 0));
  }
}

// Each shape's lift is a state named by its shape; the rectangle keeps the
// tool's own name.
TEST_F(ShapedSelectionTest, EachShapeNamesItsState) {
  const struct {
    int shape;
    const char* name;
  } shapes[] = {{kSelectRectangle, "Seleccionar área"},
                {kSelectEllipse, "Selección elíptica"},
                {kSelectLasso, "Selección a mano alzada"},
                {kSelectWand, "Varita mágica"}};
  for (const auto& c : shapes) {
    SCOPED_TRACE(c.name);
    picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
    selectShape(c.shape);
    ASSERT_TRUE(doc->model().history().current());
    EXPECT_EQ(doc->model().history().current()->name, QString::fromUtf8(c.name));
  }
}

// A shape dragged partly off the image shows only what stays on it, each
// pixel through the mask, and comes back whole.
TEST_F(ShapedSelectionTest, AShapeMovedPartlyOffTheImageIsClippedThroughItsMask) {
  picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
  setBackground('.');
  selectShape(kSelectEllipse);
  chooseCursor();
  drag({{at(2), at(2)}, {at(1), at(4)}});
  EXPECT_EQ(image(), "a...ef\n.....l\nbcd..r\nhijk.x\nnopq23\ntuvw89\n");
  drag({{at(1), at(4)}, {at(3), at(2)}});
  EXPECT_EQ(image(), kShapes[0].moved);
}

// The lasso's triangle is lopsided, so every turn and flip changes its mask;
// Undo right after one must give back the pixels and the shape together.
TEST_F(ShapedSelectionTest, UndoAfterATurnOrFlipGivesBackTheShapeWithThePixels) {
  const struct {
    const char* what;
    QAction* ImageMenu::*item;
  } orientations[] = {{"right", &ImageMenu::TurnRight},
                      {"half", &ImageMenu::TurnHalf},
                      {"horizontal", &ImageMenu::FlipHorizontal},
                      {"vertical", &ImageMenu::FlipVertical}};
  for (const auto& o : orientations) {
    SCOPED_TRACE(o.what);
    picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
    setBackground('.');
    selectShape(kSelectLasso);
    const std::string before = image();
    const std::string shape = mask();
    (main.get()->*o.item)->trigger();
    const std::string after = image();
    const std::string changed = mask();
    ASSERT_NE(changed, shape);
    Undo_Click(*main);
    EXPECT_EQ(image(), before);
    EXPECT_EQ(mask(), shape);
    EXPECT_EQ(doc->model().SelectArea.mask->mask().cacheKey(),
              doc->model().SelectionMask.cacheKey())
        << "the outline follows the shape given back";
    Undo_Click(*main);
    EXPECT_EQ(image(), after);
    EXPECT_EQ(mask(), changed);
  }
}

TEST_F(ShapedSelectionTest, CutGivesTheBoxWithTheBackgroundOutsideAndPasteFloatsIt) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.what);
    if (c.shape == kSelectWand)
      picture({kWandPicture[0], kWandPicture[1], kWandPicture[2], kWandPicture[3], kWandPicture[4],
               kWandPicture[5]});
    else
      picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
    setBackground('.');
    main->state().SelectorValue[kWandToleranceSelector].Value = 0;
    const std::string original = image();
    selectShape(c.shape);
    Cut_Click(*main);
    Surface clip(FrameKind::None);
    clip.setPicture(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(text(clip), c.cut);
    // The cut leaves the background inside the shape, the image outside it.
    const std::string cutImage = image();
    for (int y = 0; y < c.box.height(); ++y)
      for (int x = 0; x < c.box.width(); ++x) {
        const bool inside = c.mask[y * (c.box.width() + 1) + x] == '#';
        const char shown = cutImage[(c.box.y() + y) * 7 + c.box.x() + x];
        const char was = original[(c.box.y() + y) * 7 + c.box.x() + x];
        EXPECT_EQ(shown, inside ? '.' : was) << x << "," << y;
      }
    Paste_Click(*main);
    EXPECT_EQ(text(doc->model().BufferSelected), c.cut);
    EXPECT_TRUE(doc->model().SelectionMask.isNull()) << "a pasted box floats whole";
  }
}

TEST_F(ShapedSelectionTest, PaintingIntoAShapeChangesOnlyItsInside) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.what);
    if (c.shape == kSelectWand)
      picture({kWandPicture[0], kWandPicture[1], kWandPicture[2], kWandPicture[3], kWandPicture[4],
               kWandPicture[5]});
    else
      picture({kLetters[0], kLetters[1], kLetters[2], kLetters[3], kLetters[4], kLetters[5]});
    main->state().SelectorValue[kWandToleranceSelector].Value = 0;
    const std::string original = image();
    selectShape(c.shape);
    // The flood fill takes the whole box of the selection in one colour.
    main->SelColor[0]->setBackColor(shade('!'));
    main->SelectTool(kFloodFillTool);
    main->state().SelectorValue[9].Value = 255;
    int insideX = 0, insideY = 0;
    while (c.mask[insideY * (c.box.width() + 1) + insideX] != '#') ++insideX;
    click(at(c.box.x() + insideX), at(c.box.y() + insideY));
    const std::string painted = image();
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        const bool inside = c.box.contains(x, y) &&
                            c.mask[(y - c.box.y()) * (c.box.width() + 1) + (x - c.box.x())] == '#';
        EXPECT_EQ(painted[y * 7 + x], inside ? '!' : original[y * 7 + x]) << x << "," << y;
      }
    // Dropped, the painted shape stays and nothing outside it changed.
    chooseShape(kSelectRectangle);
    click(at(5), at(5));
    EXPECT_EQ(selected(), QRect());
    EXPECT_EQ(image(), painted);
  }
}

// A plain flood: 4-connected, every channel within the tolerance of the
// clicked pixel's.
std::string referenceWand(const std::vector<std::string>& rows, int x0, int y0, int tolerance) {
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  std::vector<std::string> out(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
  const int clicked = rows[y0][x0];
  std::deque<QPoint> todo{{x0, y0}};
  while (!todo.empty()) {
    const QPoint p = todo.front();
    todo.pop_front();
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
    if (out[p.y()][p.x()] == '#' || std::abs(rows[p.y()][p.x()] - clicked) > tolerance) continue;
    out[p.y()][p.x()] = '#';
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
      todo.push_back(p + d);
  }
  std::string text;
  for (const std::string& row : out) (text += row) += '\n';
  return text;
}

TEST_F(ShapedSelectionTest, TheWandTakesTheJoinedAreaWithinItsTolerance) {
  // Greys a little and a lot away from 'a' (97): 'b' is 1 off, 'A' 32,
  // '!' 64, '~' 29 and 'B' 31; the corners are cut off by distant greys.
  const std::vector<std::string> rows = {"abA!~", "bBaa!", "A!b~a", "~aaBA", "!!~ab"};
  for (int tolerance : {0, 1, 32, 255}) {
    SCOPED_TRACE(tolerance);
    picture({rows[0].c_str(), rows[1].c_str(), rows[2].c_str(), rows[3].c_str(), rows[4].c_str()});
    main->state().SelectorValue[kWandToleranceSelector].Value = tolerance;
    chooseShape(kSelectWand);
    click(at(2), at(1));
    // The selection's mask, placed on the whole picture.
    std::vector<std::string> got(5, std::string(5, '.'));
    const QRect box = selected();
    ASSERT_FALSE(box.isEmpty());
    const QImage& m = doc->model().SelectionMask;
    for (int y = 0; y < box.height(); ++y)
      for (int x = 0; x < box.width(); ++x)
        if (m.isNull() || m.constScanLine(y)[x]) got[box.y() + y][box.x() + x] = '#';
    std::string text;
    for (const std::string& row : got) (text += row) += '\n';
    EXPECT_EQ(text, referenceWand(rows, 2, 1, tolerance));
  }
}

TEST_F(ShapedSelectionTest, ShiftAtThePressAddsAndControlOrAltTakesAway) {
  struct Case {
    const char* what;
    Qt::Key key;
    bool moveFirst;
    QRect box;
    const char* mask;  // "" for a rectangle
    // Whether the history steps back and forward again after the move: a
    // state keeps whether its selection had moved.
    bool stepBackAndForth = false;
  };
  const Case cases[] = {
      {"Shift adds", Qt::Key_Shift, false, {0, 0, 5, 4}, "###..\n###..\n#####\n..###\n"},
      {"Control takes away", Qt::Key_Control, false, {0, 0, 3, 3}, "###\n###\n##.\n"},
      {"Alt takes away", Qt::Key_Alt, false, {0, 0, 3, 3}, "###\n###\n##.\n"},
      // A moved selection is dropped: Shift only squares the new box.
      {"Shift after a move squares", Qt::Key_Shift, true, {2, 2, 3, 3}, ""},
      {"Shift after a move and a step back and forth squares", Qt::Key_Shift, true, {2, 2, 3, 3},
       "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picture({"abcdef", "ghijkl", "mnopqr", "stuvwx", "yz0123", "456789"});
    selectPixels(0, 0, 3, 3);
    if (c.moveFirst) {
      chooseCursor();
      drag({{at(1), at(1)}, {at(1), at(2)}});
      chooseCursor();
      drag({{at(1), at(2)}, {at(1), at(1)}});
      if (c.stepBackAndForth) {
        StepBack_Click(*main);
        StepForward_Click(*main);
      }
      main->SelectTool(kSelectAreaTool);
    }
    dragHolding(c.key, {2, 2}, {5, 4});
    EXPECT_EQ(selected(), c.box);
    EXPECT_EQ(mask(), c.mask);
  }
}

TEST_F(ShapedSelectionTest, InvertSelectsEverythingElse) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  const std::string original = image();
  selectPixels(1, 1, 3, 4);
  typeInvert();
  EXPECT_EQ(selected(), QRect(0, 0, 5, 5));
  EXPECT_EQ(mask(), "#####\n#..##\n#..##\n#..##\n#####\n");
  EXPECT_EQ(image(), original);
  typeInvert();
  EXPECT_EQ(selected(), QRect(1, 1, 2, 3));
  EXPECT_EQ(mask(), "") << "the inverse of the inverse is the rectangle again";
}

// The outline of a mask against the rule written plainly: a canvas pixel
// inside whose four neighbours are not all inside.
TEST_F(ShapedSelectionTest, TheOutlineRunsAlongTheMasksEdgeAtEveryZoom) {
  QImage m(4, 3, QImage::Format_Grayscale8);
  const char* rows[] = {"##..", "####", ".#.#"};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) m.scanLine(y)[x] = rows[y][x] == '#' ? 255 : 0;
  for (int zoom : {1, 2, 3}) {
    SCOPED_TRACE(zoom);
    ShapeOverlay o;
    o.kind = ShapeOverlay::Kind::Mask;
    o.dotted = false;
    o.Move(5, 7, 4 * zoom, 3 * zoom);
    o.mask = std::make_shared<const MaskOutline>(m);
    const auto inside = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 4 * zoom && y < 3 * zoom && rows[y / zoom][x / zoom] == '#';
    };
    std::string expected, got(static_cast<size_t>(12 * zoom * zoom), '.');
    for (int y = 0; y < 3 * zoom; ++y)
      for (int x = 0; x < 4 * zoom; ++x)
        expected += inside(x, y) && !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) &&
                                      inside(x, y + 1))
                        ? '#'
                        : '.';
    shapeOutlinePixels(o, QRect(0, 0, 40, 40), [&](int x, int y) {
      ASSERT_TRUE(QRect(5, 7, 4 * zoom, 3 * zoom).contains(x, y));
      char& pixel = got[static_cast<size_t>((y - 7) * 4 * zoom + (x - 5))];
      EXPECT_EQ(pixel, '.') << "visited twice";
      pixel = '#';
    });
    EXPECT_EQ(got, expected);
    // The region repainted for it covers every pixel drawn.
    const QRegion region = overlayRegion(o, QRect(0, 0, 60, 60));
    for (int y = 0; y < 3 * zoom; ++y)
      for (int x = 0; x < 4 * zoom; ++x)
        if (got[static_cast<size_t>(y * 4 * zoom + x)] == '#') {
          EXPECT_TRUE(region.contains(QPoint(x + 6, y + 8))) << x << "," << y;
        }
  }
}

}  // namespace
}  // namespace pm::test

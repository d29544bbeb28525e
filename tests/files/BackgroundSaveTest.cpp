#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "FileFixtures.h"
#include "platform/WholeFileWrite.h"
#include "shell/files/BackgroundSave.h"
#include "support/KeyInput.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Holds a writer at a row until the test lets it go.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool reached = false;
  bool open = false;

  void pass() {
    std::unique_lock lock(mutex);
    reached = true;
    changed.notify_all();
    changed.wait(lock, [this] { return open; });
  }
  void release() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    changed.notify_all();
  }
  bool wasReached() {
    std::lock_guard lock(mutex);
    return reached;
  }
};

// The program's own writer, held at row `holdAt` (after telling of it) until
// the gate opens; every file it is asked for is listed.
SaveWriter heldWriter(Gate& gate, int holdAt, std::vector<QString>* asked = nullptr) {
  return [&gate, holdAt, asked](PictureRows& rows, const QString& path, PictureType type,
                                const RowsTaken& taken) {
    if (asked) asked->push_back(path);
    return writePicture(rows, path, type, [&](int done) {
      bool go = taken(done);
      if (done == holdAt) {
        gate.pass();
        go = taken(done);
      }
      return go;
    });
  };
}

QImage decoded(const QString& path) {
  QImageReader reader(path);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// A 5 x 5 white picture saved as a PNG, opened, with every save after it
// going on in the background.
class BackgroundSave : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    setSaveQuietWaitMs(0);
    QImage white(5, 5, QImage::Format_RGB32);
    white.fill(qRgb(255, 255, 255));
    ASSERT_TRUE(white.save(file, "PNG"));
    oldBytes = readBytes(file);
    dialogs.files.push_back(file);
    main->Open->trigger();
    doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    main->SelectTool(kPenTool);
  }
  void TearDown() override {
    gate.release();
    if (doc) waitUntilSaved();
    setSaveWriter({});
    setSaveQuietWaitMs(60'000);
    FilesTest::TearDown();
  }

  // A pen stroke through the window's own mouse handling.
  void stroke(int x, int y) {
    doc->PaintArea_MouseDown(Qt::LeftButton, x + 0.5, y + 0.5);
    doc->PaintArea_MouseUp(Qt::LeftButton, x + 0.5, y + 0.5);
  }
  void typeCtrlS() { QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier); }
  bool waitUntilSaved() {
    return QTest::qWaitFor([this] { return !saving(*doc); }, 5000);
  }
  bool waitUntilHeld() {
    return QTest::qWaitFor([this] { return gate.wasReached(); }, 5000);
  }
  QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files); }

  const QString file = path("white.png");
  QByteArray oldBytes;
  frmPaint* doc = nullptr;
  Gate gate;
};

// The file holds the picture as it was when Save was asked for; the window
// takes strokes meanwhile, the title and the strip show how far the save
// has come, and the picture counts as changed until the file is in place,
// and after it for the strokes the file does not hold.
TEST_F(BackgroundSave, StrokesDuringTheSaveStayOutOfTheFile) {
  setSaveWriter(heldWriter(gate, 2));
  stroke(1, 1);
  typeCtrlS();
  ASSERT_TRUE(waitUntilHeld());
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return doc->windowTitle().endsWith(QStringLiteral("40 %")); }));
  EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100% - Guardando… 40 %"));
  EXPECT_TRUE(main->ProcessBar->isVisible());
  EXPECT_NEAR(main->ProcessBar->width(), 0.4 * main->Process->width(), 1);
  EXPECT_TRUE(doc->model().Dirty) << "the mark stays until the file is in place";
  EXPECT_EQ(readBytes(file), oldBytes);

  stroke(3, 3);
  EXPECT_EQ(doc->model().Buffer.image().pixel(3, 3), qRgb(0, 0, 0)) << "the window stays live";
  gate.release();
  ASSERT_TRUE(waitUntilSaved());

  const QImage saved = decoded(file);
  EXPECT_EQ(saved.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(saved.pixel(3, 3), qRgb(255, 255, 255)) << "a stroke made during the save";
  EXPECT_TRUE(doc->model().Dirty) << "the stroke made during the save is on no disk";
  EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100%"));
  EXPECT_FALSE(main->ProcessBar->isVisible());
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("white.png")});
  EXPECT_TRUE(dialogs.messages.empty());

  // Undoing the stroke goes back to the state the file holds.
  QTest::keyClick(main.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(doc->model().Dirty);
}

// A second save waits for the first and writes the state of its own moment.
TEST_F(BackgroundSave, ASecondSaveWaitsForTheFirst) {
  std::vector<QString> asked;
  setSaveWriter(heldWriter(gate, 2, &asked));
  stroke(1, 1);
  typeCtrlS();
  ASSERT_TRUE(waitUntilHeld());
  stroke(3, 3);
  typeCtrlS();
  QTest::qWait(20);
  EXPECT_EQ(asked.size(), 1u) << "the second save began while the first was written";
  EXPECT_EQ(readBytes(file), oldBytes);
  gate.release();
  ASSERT_TRUE(waitUntilSaved());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(decoded(file).pixel(3, 3), qRgb(0, 0, 0));
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("white.png")});
}

// Closing the picture waits for its save, with the progress shown, and the
// saved picture then closes without a question.
TEST_F(BackgroundSave, ClosingWaitsForTheSave) {
  setSaveWriter(heldWriter(gate, 2));
  stroke(1, 1);
  typeCtrlS();
  ASSERT_TRUE(waitUntilHeld());
  bool stripShown = false;
  QTimer::singleShot(30, [&] {
    stripShown = main->ProcessBar->isVisible() && !main->isEnabled();
    gate.release();
  });
  main->Close->trigger();
  EXPECT_TRUE(stripShown);
  EXPECT_EQ(windowCount(), 0);
  doc = nullptr;
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(decoded(file).pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_TRUE(main->isEnabled());
}

// Escape stops the save, while the window takes strokes or while it closes:
// the old file keeps its bytes, no unfinished file is left, the picture is
// still changed, and the strip says what happened. A close so called off
// keeps the window.
TEST_F(BackgroundSave, EscapeCancelsTheSaveAndKeepsTheOldFile) {
  for (const bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "while closing" : "while painting");
    gate.open = false;
    gate.reached = false;
    setSaveWriter(heldWriter(gate, 2));
    stroke(1, 1);
    typeCtrlS();
    ASSERT_TRUE(waitUntilHeld());
    if (closing) {
      QTimer::singleShot(30, [&] {
        typeKey(main.get(), Qt::Key_Escape);
        gate.release();
      });
      main->Close->trigger();
    } else {
      typeKey(main.get(), Qt::Key_Escape);
      gate.release();
      ASSERT_TRUE(waitUntilSaved());
    }
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(readBytes(file), oldBytes);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("white.png")});
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100%"));
    EXPECT_TRUE(main->StripMessage->isVisible());
    EXPECT_EQ(main->StripMessage->text(),
              QStringLiteral("The save as \"%1\" was cancelled; any earlier file of that name is "
                             "unchanged.")
                  .arg(file));
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// A disk that fills while the file is written in the background is told as
// any failed save, and the old file keeps its bytes.
TEST_F(BackgroundSave, AFullDiskIsReportedAndKeepsTheOldFile) {
  setSaveWriter([this](PictureRows&, const QString& target, PictureType, const RowsTaken&) {
    gate.pass();
    return writeWholeFile(target, [](const ByteSink& write) {
      return write("\x89PNG", 4) ? writeErrorReason(ENOSPC) : QString();
    });
  });
  stroke(1, 1);
  typeCtrlS();
  ASSERT_TRUE(waitUntilHeld());
  EXPECT_TRUE(dialogs.messages.empty()) << "told only once it has failed";
  gate.release();
  ASSERT_TRUE(waitUntilSaved());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("The image cannot be saved as \"%1\".\n\nNo space left on device.\n\n"
                           "Any earlier file of that name is unchanged.")
                .arg(file));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Cannot save the image"));
  EXPECT_EQ(readBytes(file), oldBytes);
  EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("white.png")});
  EXPECT_TRUE(doc->model().Dirty);
  EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100%"));
}

// The program killed half way through a save: the file it was writing is
// still the old one, byte for byte. The save runs in a program of its own
// (this test program, asked for the case below), killed once it has begun.
TEST(KilledSave, TheOldFileKeepsItsBytes) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("old.bmp"));
  QImage old(64, 64, QImage::Format_RGB32);
  old.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(old.save(file, "BMP"));
  const QByteArray oldBytes = readBytes(file);

  QProcess saver;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PM_SAVE_TO_BE_KILLED"), file);
  saver.setProcessEnvironment(environment);
  saver.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=KilledSave.SaverThatIsKilled")});
  QByteArray said;
  while (!said.contains("writing") && saver.waitForReadyRead(10000)) said += saver.readAll();
  ASSERT_TRUE(said.contains("writing")) << said.toStdString();
  saver.kill();
  ASSERT_TRUE(saver.waitForFinished(5000));
  EXPECT_EQ(saver.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(readBytes(file), oldBytes);
}

// The program the case above kills: it writes a new picture over the file
// and never finishes.
TEST(KilledSave, SaverThatIsKilled) {
  const QString file = qEnvironmentVariable("PM_SAVE_TO_BE_KILLED");
  if (file.isEmpty()) GTEST_SKIP() << "run by TheOldFileKeepsItsBytes";
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(qRgb(200, 0, 0));
  ImageRows rows(picture);
  writePicture(rows, file, PictureType::Bitmap, [](int) {
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    return true;
  });
}

}  // namespace
}  // namespace pm::test

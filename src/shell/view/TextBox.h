#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegion>
#include <vector>

namespace pm {

// The box the text tool's typing goes into: borderless, without scroll bars
// or wrapping, as large as the document makes it. Its text is the pending
// text, lines separated by CR LF (what Enter types). A CR or an LF that
// arrives alone, pasted or set, stays inside its line as a character of the
// line: it is shown by its control picture and never starts a new line.
class TextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent);

  QString text() const;
  void setText(const QString& text);
  // What the box shows, one line per displayed line: the text the measuring
  // label is given.
  QString shownText() const;
  // The height the box's own layout needs for all its lines. The measuring
  // label lays lines out by its own rules, which for some fonts come out a
  // pixel shorter; the box is never made shorter than this, so it never
  // scrolls its first line away.
  int linesHeight() const;

 signals:
  // Every key, pressed or released, after the box has handled it.
  void keyHandled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void paintEvent(QPaintEvent* event) override;

 public:
  // One glyph as the box's text places it, in viewport pixels.
  struct Placed {
    QPointF at;
    quint32 glyph = 0;
    int font = 0;  // index into fonts_
    QRect extent;  // every pixel the glyph may touch
  };

 private:
  void insertPendingText(const QString& text);
  bool paintsFromImage() const;
  std::vector<Placed> placeGlyphs(const QRect& within);
  int fontIndex(const QRawFont& font);
  void bringUpToDate(const QRegion& needed);

  // Zoomed glyphs are drawn as outlines, which costs far more than copying
  // their pixels: the box keeps its text without the caret as an image and
  // redraws in it only the glyphs a change moves, adds or removes.
  QImage shown_;
  QSize shownSize_;             // the viewport's size when shown_ was last brought up to date
  QRegion stale_;               // parts of shown_ that no longer match the text
  std::vector<Placed> placed_;  // the glyphs shown_ holds, sorted
  std::vector<QRawFont> fonts_;
  QHash<quint64, QRect> extents_;  // each glyph's pixels about its origin, by font and glyph
  QPointF shownOffset_;
  QColor shownInk_;
  QColor shownPaper_;
};

}  // namespace pm

// The box's painting when it can show its text from its own image: the
// glyphs are the ones the box's layout places, drawn by the same painter
// calls into the image, so every pixel is the one the box's own painting
// would give; only the glyphs a change moves, adds or removes are drawn again.

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <tuple>

#include "shell/view/TextBox.h"

namespace pm {

namespace {

// Outlines filled without blending touch no pixel more than a pixel past
// their bounds; two keep clear of rounding.
constexpr int kOutlineSlack = 2;

bool before(const TextBox::Placed& a, const TextBox::Placed& b) {
  return std::tuple(a.at.y(), a.at.x(), a.glyph, a.font) <
         std::tuple(b.at.y(), b.at.x(), b.glyph, b.font);
}

}  // namespace

bool TextBox::paintsFromImage() const {
  // Selections, the caret as a block, text being composed and the
  // placeholder have their own looks; the box's own painting shows them.
  if (viewport()->devicePixelRatioF() != 1.0) return false;
  if (textCursor().hasSelection() || !extraSelections().isEmpty() || overwriteMode()) return false;
  if (!placeholderText().isEmpty() && document()->isEmpty()) return false;
  const QTextBlock caret = textCursor().block();
  if (caret.layout() && !caret.layout()->preeditAreaText().isEmpty()) return false;
  return palette().color(QPalette::Base).alpha() == 255;
}

int TextBox::fontIndex(const QRawFont& font) {
  const auto found = std::find(fonts_.begin(), fonts_.end(), font);
  if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size()) - 1;
}

std::vector<TextBox::Placed> TextBox::placeGlyphs(const QRect& within) {
  std::vector<Placed> placed;
  // Blocks are laid out one under another from the first visible one, as the
  // box's own painting lays them.
  QPointF offset = contentOffset();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF bounds = blockBoundingRect(block).translated(offset);
    if (block.isVisible() && bounds.bottom() >= within.top() && bounds.top() <= within.bottom()) {
      QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        for (const QGlyphRun& run : layout->lineAt(i).glyphRuns()) {
          const int font = fontIndex(run.rawFont());
          const QList<quint32> glyphs = run.glyphIndexes();
          const QList<QPointF> positions = run.positions();
          for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const quint64 key = (static_cast<quint64>(font) << 32) | glyphs[g];
            auto extent = extents_.constFind(key);
            if (extent == extents_.cend()) {
              const QRect box =
                  run.rawFont().pathForGlyph(glyphs[g]).boundingRect().toAlignedRect();
              extent = extents_.insert(
                  key, box.adjusted(-kOutlineSlack, -kOutlineSlack, kOutlineSlack, kOutlineSlack));
            }
            const QPointF at = offset + positions[g];
            placed.push_back({at, glyphs[g], font, extent->translated(at.toPoint())});
          }
        }
      }
    }
    offset.ry() += bounds.height();
    if (offset.y() > within.bottom()) break;
  }
  std::sort(placed.begin(), placed.end(), before);
  return placed;
}

void TextBox::bringUpToDate(const QRegion& needed) {
  const QRect whole = viewport()->rect();
  if (whole.size() != shownSize_) {
    // The text keeps its place when the box grows or shrinks: only what the
    // new size uncovers is drawn. The box changes size with nearly every key,
    // so the image only ever grows, with room to spare.
    if (shown_.width() < whole.width() || shown_.height() < whole.height()) {
      QImage larger(std::max(shown_.width(), whole.width() + whole.width() / 4),
                    std::max(shown_.height(), whole.height() + whole.height() / 4),
                    QImage::Format_RGB32);
      QPainter copy(&larger);
      copy.setCompositionMode(QPainter::CompositionMode_Source);
      copy.drawImage(0, 0, shown_);
      copy.end();
      shown_ = std::move(larger);
    }
    stale_ = (stale_ | (QRegion(whole) - QRegion(QRect(QPoint(0, 0), shownSize_)))) & whole;
    shownSize_ = whole.size();
  }
  const QColor ink = palette().color(QPalette::Text);
  const QColor paper = palette().color(QPalette::Base);
  const QPointF offset = contentOffset();
  if (ink != shownInk_ || paper != shownPaper_ || offset != shownOffset_ || fonts_.size() > 16) {
    shownInk_ = ink;
    shownPaper_ = paper;
    shownOffset_ = offset;
    stale_ = whole;
    placed_.clear();
    fonts_.clear();
    extents_.clear();
  }

  std::vector<Placed> now = placeGlyphs(whole);
  std::vector<Placed> changed;
  std::set_symmetric_difference(placed_.begin(), placed_.end(), now.begin(), now.end(),
                                std::back_inserter(changed), before);
  for (const Placed& glyph : changed) stale_ += glyph.extent;
  placed_ = std::move(now);

  const QRegion todo = stale_ & needed;
  if (todo.isEmpty()) return;
  QPainter painter(&shown_);
  painter.setClipRegion(todo);
  painter.fillRect(todo.boundingRect(), paper);
  painter.setPen(ink);
  // Each glyph the region touches, whole: pixels are the union of the glyphs'
  // own, so drawing them one font at a time gives what one pass would.
  for (std::size_t font = 0; font < fonts_.size(); ++font) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const Placed& glyph : placed_)
      if (glyph.font == static_cast<int>(font) && todo.intersects(glyph.extent)) {
        glyphs.push_back(glyph.glyph);
        positions.push_back(glyph.at);
      }
    if (glyphs.isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(fonts_[font]);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  stale_ -= todo;
}

void TextBox::paintEvent(QPaintEvent* event) {
  if (!paintsFromImage()) {
    // The viewport does not fill its own background (the image covers it).
    QPainter(viewport()).fillRect(event->rect(), palette().brush(QPalette::Base));
    QPlainTextEdit::paintEvent(event);
    return;
  }
  bringUpToDate(event->region());
  QPainter painter(viewport());
  for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), shown_, part);

  // The caret, drawn over the image as the box's own painting draws it.
  const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
  if (context.cursorPosition < 0 || isReadOnly()) return;
  painter.setPen(context.palette.text().color());
  QPointF offset = contentOffset();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF bounds = blockBoundingRect(block).translated(offset);
    const int start = block.position();
    if (block.isVisible() && context.cursorPosition >= start &&
        context.cursorPosition < start + block.length()) {
      block.layout()->drawCursor(&painter, offset, context.cursorPosition - start, cursorWidth());
      return;
    }
    offset.ry() += bounds.height();
    if (offset.y() > viewport()->height()) return;
  }
}

}  // namespace pm

#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

namespace pm {

// The entries of the font list, one under another: each font's name in the
// interface font, the same name written in that font at 12 points, and a
// one-pixel separator. The widget is as tall as all entries and is scrolled
// by moving it up inside the list area; it paints only the entries that show,
// so a long list costs no more to draw than a short one.
class FontRows : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kNameHeight = 13;
  static constexpr int kSeparatorHeight = 1;
  static constexpr double kSamplePoints = 12;
  // Measured for the line height of a font, ascenders and descenders included.
  static constexpr char kMeasuringText[] = "gGpOQsTl|";

  explicit FontRows(QWidget* parent);

  // Measures every font's sample line and lays the entries out; the list's
  // height (to the foot of the last sample) becomes the widget's height.
  void setNames(const QStringList& names);

  int count() const { return static_cast<int>(names_.size()); }
  const QString& name(int i) const { return names_[i]; }
  int nameTop(int i) const { return tops_[i]; }
  int sampleTop(int i) const { return tops_[i] + kNameHeight; }
  int sampleHeight(int i) const { return sampleHeights_[i]; }
  int separatorTop(int i) const { return sampleTop(i) + sampleHeight(i); }
  int listHeight() const;

  // The entry whose name or sample lies under y, or -1 (separators and the
  // space below the list belong to no entry).
  int entryAt(int y) const;

  // Shows entry i (or none, -1) in the highlight colours.
  void setHighlighted(int i);
  int highlighted() const { return highlighted_; }

 signals:
  void hovered(int entry);
  void chosen(int entry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect entryRect(int i) const;
  // The first entry whose separator lies at or below y.
  int firstEntryReaching(int y) const;

  QStringList names_;
  std::vector<int> tops_;
  std::vector<int> sampleHeights_;
  int highlighted_ = -1;
  int pressedEntry_ = -1;
};

// The font of entry `name`'s sample line.
QFont sampleFont(const QString& name);

}  // namespace pm

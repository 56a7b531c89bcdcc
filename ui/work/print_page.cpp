/*
 * Captures a matrix grid as an image and paints a header with a picture onto a page.
 * GridPictureForPrint recolours the grid for the time GridPicture renders it, and PrintedGridArea
 * gives a source rectangle for such an image. PaintPrintPage sets the font first, because the
 * header measurements it hands to LayOutPage depend on it.
 */
#include "ui/work/print_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "ui/work/matrix_grid.h"
#include "ui/work/print_layout.h"

namespace {

const char* const PrintFontName = "Courier New";
constexpr int PrintFontSize = 14;
// The grid's bottom rows that the printed matrix leaves out.
constexpr int MatrixPrintCut = 5;

// The grid's cells and lines as they show now, without the in-place editor.
QImage GridPicture(QAbstractScrollArea& grid) {
  QImage picture(grid.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  grid.render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground);
  // The grid was rendered without its children, so each direct child is added at its own position.
  // The viewport goes without DrawChildren, which keeps widgets lying on it out of the picture.
  for (QWidget* part : grid.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part == grid.viewport()) {
      part->render(&painter, part->pos(), QRegion(), QWidget::DrawWindowBackground);
    } else if (part->isVisible()) {
      part->render(&painter, part->pos(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
  }
  return picture;
}

}  // namespace

void PaintPrintPage(QPainter& painter, const QRect& page, const QString& header,
                    const QImage& picture, const QRect& source, int pictureWidth,
                    int pictureHeight) {
  QFont font = painter.font();
  font.setFamily(QString::fromUtf8(PrintFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(PrintFontSize);
  painter.setFont(font);
  // Measuring for the painter's device matters because a point size covers more pixels at a higher
  // resolution.
  const QFontMetrics metrics(painter.font(), painter.device());
  const PageLayout layout = LayOutPage(pictureWidth, pictureHeight, page.width(), page.height(),
                                       metrics.horizontalAdvance(header), metrics.height());
  // The layout counts from the page's corner; the shift and the font stay set on the painter
  // afterwards.
  painter.translate(page.topLeft());
  // drawText expects the baseline, hence the ascent added to the top.
  painter.drawText(QPoint(layout.HeaderX, layout.HeaderY + metrics.ascent()), header);
  const QRect target(layout.Picture.X, layout.Picture.Y, layout.Picture.Width,
                     layout.Picture.Height);
  if (!target.isEmpty() && !source.isEmpty()) {
    painter.drawImage(target, picture, source);
  }
}

QImage GridPictureForPrint(MatrixGrid& grid) {
  const QPalette normalColours = grid.palette();
  QPalette white = normalColours;
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Window, Qt::white);
  grid.SetPrintColours(true);
  grid.setPalette(white);
  grid.repaint();
  const QImage picture = GridPicture(grid);
  grid.SetPrintColours(false);
  grid.setPalette(normalColours);
  grid.repaint();
  return picture;
}

QRect PrintedGridArea(const QImage& gridPicture) {
  // A picture 200 pixels high keeps rows 0 to 194; at 5 or fewer the rectangle is empty and
  // PaintPrintPage draws no picture.
  return QRect(0, 0, gridPicture.width(), gridPicture.height() - MatrixPrintCut);
}

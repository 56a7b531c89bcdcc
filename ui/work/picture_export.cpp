// The picture menu: the graph or the matrix grid to the clipboard and a bitmap file, or to the
// default printer under a typed header line. Nothing here changes the graph.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "ui/bitmap_file.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/painter_surface.h"
#include "ui/work/print_layout.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

const char* const GraphBitmapName = "graph.bmp";
const char* const MatrixBitmapName = "matrix.bmp";
const char* const JobTitleStart = "Дугомер (";
const char* const JobTitleEnd = ")";
const char* const PrintAbortedText = "Печать была прервана!";
const char* const PrintFontName = "Courier New";
constexpr int PrintFontSize = 14;
// The grid's bottom rows that the printed matrix leaves out.
constexpr int MatrixPrintCut = 5;
constexpr int HeaderPromptIndex = 5;
constexpr int HeaderMaxLength = 80;

// The page: the header line and the source rectangle of the picture stretched below it.
void PrintPage(PrintJob& job, const QString& header, const QImage& picture, const QRect& source,
               int pictureWidth, int pictureHeight) {
  QPainter& painter = job.Painter();
  const QRect page = job.PageRect();
  QFont font = painter.font();
  font.setFamily(QString::fromUtf8(PrintFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(PrintFontSize);
  painter.setFont(font);
  const QFontMetrics metrics(painter.font(), painter.device());
  const PageLayout layout = LayOutPage(pictureWidth, pictureHeight, page.width(), page.height(),
                                       metrics.horizontalAdvance(header), metrics.height());
  painter.translate(page.topLeft());
  painter.drawText(QPoint(layout.HeaderX, layout.HeaderY + metrics.ascent()), header);
  const QRect target(layout.Picture.X, layout.Picture.Y, layout.Picture.Width,
                     layout.Picture.Height);
  if (!target.isEmpty() && !source.isEmpty()) {
    painter.drawImage(target, picture, source);
  }
}

// The widget as it shows itself, from its top-left corner; what lies beyond the widget
// (columns widened past the grid) is white.
QImage WidgetPicture(QWidget& widget, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  widget.render(&painter, QPoint(0, 0), QRegion(QRect(QPoint(0, 0), size)),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return picture;
}

// The grid as printed: its cells and lines without the in-place editor that lies over the
// current cell, so that every cell shows white with its value.
QImage GridPictureForPrint(QAbstractScrollArea& grid) {
  QImage picture(grid.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  grid.render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground);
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

// Puts Snapshot on the clipboard and writes it into the bitmap file; a file that cannot be
// written is reported, and the clipboard has the picture all the same.
void ExportSnapshot(TWorkForm& form, const char* fileName) {
  const QImage picture = form.Snapshot.convertToFormat(QImage::Format_RGB32);
  form.Snapshot = QImage();
  form.Dialogs.SetClipboardImage(picture);
  QString error;
  if (!WriteBitmapFile(picture, QString::fromUtf8(fileName), &error)) {
    form.Dialogs.Message(&form, MessageIcon::Error, QString(), error, MessageButtons::Ok);
  }
}

// Says how a job ended when it did not simply print: refused or held by the printer, or
// aborted.
void ReportPrintOutcome(TWorkForm& form, const PrintOutcome& outcome) {
  if (!outcome.Notice.isEmpty()) {
    form.Dialogs.Message(&form, outcome.Completed ? MessageIcon::Information : MessageIcon::Error,
                         QString(), outcome.Notice, MessageButtons::Ok);
  } else if (!outcome.Completed) {
    form.Dialogs.Message(&form, MessageIcon::Information, QString(), Text(PrintAbortedText),
                         MessageButtons::Ok);
  }
}

}  // namespace

void TWorkForm::GrabPicture() {
  QApplication::processEvents();
  // The graph as drawn in the off-screen picture, without a panel lying over it; what lies
  // beyond the picture (a window shrunk below it) is the background.
  Snapshot = QImage(std::max(Graph->PictureWidth, 1), std::max(Graph->PictureHeight, 1),
                    QImage::Format_RGB32);
  Snapshot.fill(Qt::white);
  QPainter painter(&Snapshot);
  painter.drawImage(QPoint(0, 0), ScrSurface->LogicalPicture());
}

void TWorkForm::mCopyClick() {
  GrabPicture();
  ExportSnapshot(*this, GraphBitmapName);
}

void TWorkForm::mCopyMatrClick() {
  int width = 10;
  for (int column = 0; column < Matrix->columnCount(); ++column) {
    width += Matrix->columnWidth(column);
  }
  if (Matrix->verticalHeader()->isVisible()) {
    width += Matrix->verticalHeader()->width();
  }
  int height = 12;
  for (int row = 0; row < Matrix->rowCount(); ++row) {
    height += Matrix->rowHeight(row);
  }
  if (Matrix->horizontalHeader()->isVisible()) {
    height += Matrix->horizontalHeader()->height();
  }
  Snapshot = WidgetPicture(*Matrix, QSize(width, height));
  ExportSnapshot(*this, MatrixBitmapName);
}

void TWorkForm::mPrintClick() {
  GrabPicture();
  const QString title =
      QString::fromUtf8(JobTitleStart) + CurrentFileName + QString::fromUtf8(JobTitleEnd);
  QString header = Text(PromptTexts[HeaderPromptIndex]);
  if (!AskText(header) || Dialogs.PrinterBusy()) {
    Snapshot = QImage();
    return;
  }
  QString error;
  std::unique_ptr<PrintJob> job = Dialogs.BeginPrintJob(title, &error);
  if (!job) {
    Snapshot = QImage();
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
    return;
  }
  PrintPage(*job, header, Snapshot, Snapshot.rect(), Graph->PictureWidth, Graph->PictureHeight);
  const PrintOutcome outcome = job->End();
  job.reset();
  Snapshot = QImage();
  ReportPrintOutcome(*this, outcome);
}

void TWorkForm::MtrPrintClick() {
  QApplication::processEvents();
  const QString title =
      QString::fromUtf8(JobTitleStart) + CurrentFileName + QString::fromUtf8(JobTitleEnd);
  // The proposed title must not be cut to the length of a number answer.
  Otvet->setMaxLength(std::max(Otvet->maxLength(), HeaderMaxLength));
  Otvet->setText(MatrixLabel->text());
  QString header = Text(PromptTexts[HeaderPromptIndex]);
  if (!AskText(header) || Dialogs.PrinterBusy()) {
    return;
  }
  QString error;
  std::unique_ptr<PrintJob> job = Dialogs.BeginPrintJob(title, &error);
  if (!job) {
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
    return;
  }
  // Every cell white while the grid is taken for the page.
  const QPalette normalColours = Matrix->palette();
  QPalette white = normalColours;
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Window, Qt::white);
  PrintingMatrix = true;
  Matrix->setPalette(white);
  Matrix->repaint();
  const QImage grid = GridPictureForPrint(*Matrix);
  const QRect source(0, 0, grid.width(), grid.height() - MatrixPrintCut);
  PrintPage(*job, header, grid, source, grid.width(), grid.height());
  const PrintOutcome outcome = job->End();
  job.reset();
  PrintingMatrix = false;
  Matrix->setPalette(normalColours);
  Matrix->repaint();
  ReportPrintOutcome(*this, outcome);
}

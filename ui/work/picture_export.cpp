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
#include <utility>

#include "ui/bitmap_file.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/print_layout.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

const char* const PrintFontName = "Courier New";
constexpr int PrintFontSize = 14;
// The grid's bottom rows that the printed matrix leaves out.
constexpr int MatrixPrintCut = 5;

QString JobTitle(const QString& fileName) {
  return Text(WindowTexts::JobTitleStart) + fileName + Text(WindowTexts::JobTitleEnd);
}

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

}  // namespace

void TWorkForm::ExportSnapshot(const char* fileName) {
  // The clipboard gets the picture; a bitmap file that cannot be written is reported.
  const QImage picture = std::exchange(Snapshot, QImage()).convertToFormat(QImage::Format_RGB32);
  Dialogs.SetClipboardImage(picture);
  QString error;
  if (!WriteBitmapFile(picture, Text(fileName), &error)) {
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
  }
}

std::unique_ptr<PrintJob> TWorkForm::StartPrintJob(const QString& title) {
  // A printer busy with a job prints nothing, without a word.
  if (Dialogs.PrinterBusy()) {
    return nullptr;
  }
  QString error;
  std::unique_ptr<PrintJob> job = Dialogs.BeginPrintJob(title, &error);
  if (!job) {
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
  }
  return job;
}

void TWorkForm::EndPrintJob(std::unique_ptr<PrintJob> job) {
  const PrintOutcome outcome = job->End();
  job.reset();
  // How the job ended, when it did not simply print: refused or held by the printer, or
  // aborted.
  if (!outcome.Notice.isEmpty()) {
    Dialogs.Message(this, outcome.Completed ? MessageIcon::Information : MessageIcon::Error,
                    QString(), outcome.Notice, MessageButtons::Ok);
  } else if (!outcome.Completed) {
    Dialogs.Message(this, MessageIcon::Information, QString(), Text(WindowTexts::PrintAborted),
                    MessageButtons::Ok);
  }
}

void TWorkForm::GrabPicture() {
  // The picture area as the window shows it: what was drawn over the graph stays, and a panel
  // lying over the picture is taken too; what lies beyond the window is white.
  Snapshot = Picture->Grab(
      QRect(0, 0, std::max(Graph->PictureWidth, 1), std::max(Graph->PictureHeight, 1)));
}

void TWorkForm::mCopyClick() {
  GrabPicture();
  ExportSnapshot(WindowTexts::GraphBitmapName);
}

void TWorkForm::mCopyMatrClick() {
  const MatrixGrid& grid = MtrPanel->Grid();
  int width = 10;
  for (int column = 0; column < grid.columnCount(); ++column) {
    width += grid.columnWidth(column);
  }
  int height = 12;
  for (int row = 0; row < grid.rowCount(); ++row) {
    height += grid.rowHeight(row);
  }
  Snapshot = WidgetPicture(MtrPanel->Grid(), QSize(width, height));
  ExportSnapshot(WindowTexts::MatrixBitmapName);
}

void TWorkForm::mPrintClick() {
  // The picture is taken before the prompt shows, so the prompt never shows in it.
  GrabPicture();
  const QString title = JobTitle(CurrentFileName);
  AskText(Text(PromptTexts[HeaderPrompt]), std::nullopt,
          [this, title, picture = std::exchange(Snapshot, QImage())](const QString& header) {
            std::unique_ptr<PrintJob> job = StartPrintJob(title);
            if (!job) {
              return;
            }
            PrintPage(*job, header, picture, picture.rect(), Graph->PictureWidth,
                      Graph->PictureHeight);
            EndPrintJob(std::move(job));
          });
}

void TWorkForm::MtrPrintClick() {
  QApplication::processEvents();
  const QString title = JobTitle(CurrentFileName);
  // The panel's title is proposed as the header.
  AskText(Text(PromptTexts[HeaderPrompt]), MtrPanel->Title(), [this, title](const QString& header) {
    std::unique_ptr<PrintJob> job = StartPrintJob(title);
    if (!job) {
      return;
    }
    // Every cell white while the grid is taken for the page.
    MatrixGrid& grid = MtrPanel->Grid();
    const QPalette normalColours = grid.palette();
    QPalette white = normalColours;
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    grid.SetPrintColours(true);
    grid.setPalette(white);
    grid.repaint();
    const QImage picture = GridPictureForPrint(grid);
    const QRect source(0, 0, picture.width(), picture.height() - MatrixPrintCut);
    PrintPage(*job, header, picture, source, picture.width(), picture.height());
    grid.SetPrintColours(false);
    grid.setPalette(normalColours);
    grid.repaint();
    EndPrintJob(std::move(job));
  });
}

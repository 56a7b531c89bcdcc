// The picture menu: the graph or the matrix grid to the clipboard and a bitmap file, or to the
// default printer under a typed header line; and for reports, the graph or the matrix as a PNG,
// SVG or PDF file, and the same prints on a printer chosen in a dialog or from a preview.
// Nothing here changes the graph.
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "paint/graph_picture.h"
#include "ui/files/bitmap_file.h"
#include "ui/files/picture_file.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/print_page.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString JobTitle(const QString& fileName) {
  return Text(WindowTexts::JobTitleStart) + fileName + Text(WindowTexts::JobTitleEnd);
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

// The matrix picture: the grid's columns and rows with a margin.
QSize MatrixPictureSize(const MatrixGrid& grid) {
  int width = 10;
  for (int column = 0; column < grid.columnCount(); ++column) {
    width += grid.columnWidth(column);
  }
  int height = 12;
  for (int row = 0; row < grid.rowCount(); ++row) {
    height += grid.rowHeight(row);
  }
  return QSize(width, height);
}

// A print through the dialogs is named after the document's file: the dialog proposes that name
// for printing to a PDF file ("lab.tgr" gives "lab.pdf"), which a title quoting a path would
// turn into a folder that is not there.
QString DialogJobTitle(const QString& fileName) {
  return QFileInfo(fileName).fileName();
}

// The name the export dialog proposes: the document's, with the end given, without a suffix.
QString ProposedPictureName(const QString& documentName, const char* end) {
  QString name = QFileInfo(documentName).completeBaseName();
  if (name.isEmpty()) {
    name = Text(ExportTexts::UnnamedFile);
  }
  return name + Text(end);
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
  ReportPrintOutcome(outcome);
}

void TWorkForm::ReportPrintOutcome(const PrintOutcome& outcome) {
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
  Snapshot = WidgetPicture(MtrPanel->Grid(), MatrixPictureSize(MtrPanel->Grid()));
  ExportSnapshot(WindowTexts::MatrixBitmapName);
}

void TWorkForm::mPrintClick() {
  // The picture is taken before the prompt shows, so the prompt never shows in it.
  GrabPicture();
  const QString title = JobTitle(Doc->FileName());
  AskText(Text(PromptTexts[HeaderPrompt]), std::nullopt,
          [this, title, picture = std::exchange(Snapshot, QImage())](const QString& header) {
            std::unique_ptr<PrintJob> job = StartPrintJob(title);
            if (!job) {
              return;
            }
            PaintPrintPage(job->Painter(), job->PageRect(), header, picture, picture.rect(),
                           Graph->PictureWidth, Graph->PictureHeight);
            EndPrintJob(std::move(job));
          });
}

void TWorkForm::MtrPrintClick() {
  QApplication::processEvents();
  const QString title = JobTitle(Doc->FileName());
  // The panel's title is proposed as the header.
  AskText(Text(PromptTexts[HeaderPrompt]), MtrPanel->Title(), [this, title](const QString& header) {
    std::unique_ptr<PrintJob> job = StartPrintJob(title);
    if (!job) {
      return;
    }
    // Every cell white while the grid is taken for the page.
    const QImage picture = GridPictureForPrint(MtrPanel->Grid());
    PaintPrintPage(job->Painter(), job->PageRect(), header, picture, PrintedGridArea(picture),
                   picture.width(), picture.height());
    EndPrintJob(std::move(job));
  });
}

// ---- Pictures for reports, and prints with a choice of printer ----

void TWorkForm::ExportPicture(const MenuText& command, const QString& proposed, QSize size,
                              const PicturePainting& paint) {
  const std::optional<PictureChoice> choice =
      Dialogs.PictureFileName(this, Text(command.Accessible), proposed);
  if (!choice) {
    return;
  }
  QString error;
  if (!WritePictureFile(*choice, size, JobTitle(Doc->FileName()), paint, &error)) {
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
  }
}

void TWorkForm::mExportGraphClick() {
  // The picture of graph.bmp, drawn afresh: no panel lies over it. A run's result or the
  // step of its replay that the window shows is drawn with it.
  ExportPicture(ExportTexts::ExportGraph, ProposedPictureName(Doc->FileName(), ""),
                GraphPictureSize(*Graph), [this](QPainter& painter) {
                  PaintGraphPicture(*Graph, painter,
                                    [this](DrawingSurface& surface, const PictureStyle& style) {
                                      DrawPictureOn(surface, style);
                                    });
                });
}

void TWorkForm::mExportMatrClick() {
  // The picture of matrix.bmp.
  MatrixGrid& grid = MtrPanel->Grid();
  const QSize size = MatrixPictureSize(grid);
  ExportPicture(ExportTexts::ExportMatr,
                ProposedPictureName(Doc->FileName(), ExportTexts::MatrixFileEnd), size,
                [&grid, size](QPainter& painter) {
                  grid.render(&painter, QPoint(0, 0), QRegion(QRect(QPoint(0, 0), size)),
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
                });
}

void TWorkForm::PrintPageThrough(DialogPrinting dialog, const QString& title,
                                 const PagePainting& page) {
  if (Dialogs.PrinterBusy()) {
    return;
  }
  if (const std::optional<PrintOutcome> outcome = (Dialogs.*dialog)(this, title, page)) {
    ReportPrintOutcome(*outcome);
  }
}

void TWorkForm::PrintGraphThrough(DialogPrinting dialog) {
  // The page of "Печать изображения графа".
  GrabPicture();
  const QString title = DialogJobTitle(Doc->FileName());
  AskText(
      Text(PromptTexts[HeaderPrompt]), std::nullopt,
      [this, dialog, title, picture = std::exchange(Snapshot, QImage())](const QString& header) {
        const int width = Graph->PictureWidth;
        const int height = Graph->PictureHeight;
        PrintPageThrough(dialog, title,
                         [&header, &picture, width, height](QPainter& painter, const QRect& page) {
                           PaintPrintPage(painter, page, header, picture, picture.rect(), width,
                                          height);
                         });
      });
}

void TWorkForm::PrintMatrixThrough(DialogPrinting dialog) {
  // The page of "Печать изображения матрицы".
  QApplication::processEvents();
  const QString title = DialogJobTitle(Doc->FileName());
  AskText(Text(PromptTexts[HeaderPrompt]), MtrPanel->Title(),
          [this, dialog, title](const QString& header) {
            const QImage picture = GridPictureForPrint(MtrPanel->Grid());
            PrintPageThrough(
                dialog, title, [&header, &picture](QPainter& painter, const QRect& page) {
                  PaintPrintPage(painter, page, header, picture, PrintedGridArea(picture),
                                 picture.width(), picture.height());
                });
          });
}

void TWorkForm::mGraphPreviewClick() {
  PrintGraphThrough(&Desktop::PrintPreview);
}

void TWorkForm::mGraphPrintToClick() {
  PrintGraphThrough(&Desktop::PrintWithDialog);
}

void TWorkForm::MtrPreviewClick() {
  PrintMatrixThrough(&Desktop::PrintPreview);
}

void TWorkForm::MtrPrintToClick() {
  PrintMatrixThrough(&Desktop::PrintWithDialog);
}

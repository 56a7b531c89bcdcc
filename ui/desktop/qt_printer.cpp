// The printers through Qt Print Support: one job at a time, one page per job, on the default
// printer straight away or on the printer chosen in Qt's print dialog or print preview. A print
// into a PDF file goes into a temporary file first and is then written the way an export is, so
// that an earlier file of that name stays whole until the new one is complete.
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <string>

#include "model/file_messages.h"
#include "model/safe_file.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/desktop_texts.h"
#include "ui/desktop/print_scheduler.h"
#include "ui/files/file_names.h"
#include "ui/files/file_texts.h"

namespace {

// What became of a job once its painter ended: Qt's own word, and for a printer of the system
// the print scheduler's (a PDF file has none).
PrintOutcome JobOutcome(const QPrinter& printer, bool ended, const QString& name, int previousJob) {
  const QPrinter::PrinterState state = printer.printerState();
  if (!ended || state == QPrinter::Aborted || state == QPrinter::Error) {
    return PrintOutcome{false, QString()};
  }
  if (printer.outputFormat() != QPrinter::NativeFormat) {
    return PrintOutcome{};
  }
  switch (CheckHandedJob(name, previousJob)) {
    case JobVerdict::Accepted:
      break;
    case JobVerdict::Refused:
      return PrintOutcome{false, DesktopText(DesktopTexts::JobFailed).arg(name)};
    case JobVerdict::Aborted:
      return PrintOutcome{false, QString()};
    case JobVerdict::Held:
      return PrintOutcome{true, DesktopText(DesktopTexts::JobHeld).arg(name)};
    case JobVerdict::JobHeld:
      return PrintOutcome{true, DesktopText(DesktopTexts::JobHeldByScheduler).arg(name)};
    case JobVerdict::JobStopped:
      return PrintOutcome{false, DesktopText(DesktopTexts::JobStoppedByScheduler).arg(name)};
  }
  return PrintOutcome{};
}

void NameJob(QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  printer.setCreator(FileText(FileTexts::ProgramName));
}

QRect PrintableArea(const QPrinter& printer) {
  return QRect(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
}

}  // namespace

// A job on the default printer; the desktop counts as printing while it lives.
class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(QtDesktop& desktop, const QPrinterInfo& printer, const QString& title)
      : Owner(desktop), Printer(printer, QPrinter::HighResolution), Name(printer.printerName()) {
    NameJob(Printer, title);
  }
  ~QtPrintJob() override {
    if (PagePainter.isActive()) {
      Printer.abort();
      PagePainter.end();
    }
    Owner.Printing = false;
  }

  bool Start() {
    PreviousJob = NewestJobId(Name);
    if (!PagePainter.begin(&Printer)) {
      return false;
    }
    Owner.Printing = true;
    return true;
  }

  QPainter& Painter() override { return PagePainter; }
  QRect PageRect() const override { return PrintableArea(Printer); }
  PrintOutcome End() override {
    const bool ended = PagePainter.end();
    Owner.Printing = false;
    return JobOutcome(Printer, ended, Name, PreviousJob);
  }

 private:
  QtDesktop& Owner;
  QPrinter Printer;
  QString Name;
  int PreviousJob = 0;
  QPainter PagePainter;
};

bool QtDesktop::PrinterBusy() {
  return Printing;
}

std::unique_ptr<PrintJob> QtDesktop::BeginPrintJob(const QString& title, QString* errorText) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    if (errorText) {
      *errorText = DesktopText(DesktopTexts::NoPrinter);
    }
    return nullptr;
  }
  auto job = std::make_unique<QtPrintJob>(*this, printer, title);
  if (!job->Start()) {
    if (errorText) {
      *errorText = DesktopText(DesktopTexts::JobFailed).arg(printer.printerName());
    }
    return nullptr;
  }
  return job;
}

// A PDF file is complete once its end-of-file marker is written; what a full disk cut short
// lacks it.
bool CompletePdf(const std::string& bytes) {
  const std::size_t end = bytes.find_last_not_of(" \t\r\n");
  return end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}

// Why a file in the folder could not be written whole, when the writer did not say.
int IncompleteFileError(const QString& folder) {
  struct statvfs room {};
  if (::statvfs(EncodeFileName(folder).constData(), &room) == 0 && room.f_bavail == 0) {
    return ENOSPC;
  }
  return EIO;
}

// The one page painted on the printer the user chose (or, in the preview, on the preview's own
// device), and what the painting found.
struct DialogPrint {
  QString Name;
  int PreviousJob = 0;
  bool Started = false;
  bool Ended = false;
  QString FileError;  // why a print into a file failed

  void Paint(QtDesktop& desktop, QPrinter& printer, const PagePainting& page) {
    Name = printer.printerName();
    FileError.clear();
    // The preview paints on a device of its own, which writes no file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
        printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf) {
      PaintIntoFile(desktop, printer, page);
      return;
    }
    PaintOn(desktop, printer, page);
  }

  void PaintOn(QtDesktop& desktop, QPrinter& printer, const PagePainting& page) {
    PreviousJob = printer.outputFormat() == QPrinter::NativeFormat ? NewestJobId(Name) : 0;
    QPainter painter;
    Started = painter.begin(&printer);
    Ended = false;
    if (!Started) {
      return;
    }
    desktop.Printing = true;
    page(painter, PrintableArea(printer));
    Ended = painter.end();
    desktop.Printing = false;
  }

  // The page goes into a temporary file, which replaces the file the user named only once it
  // is complete, through the layer that writes every file.
  void PaintIntoFile(QtDesktop& desktop, QPrinter& printer, const PagePainting& page) {
    const QString file = printer.outputFileName();
    const QString shown = ShownFileName(AbsoluteFileName(file));
    const auto fail = [this, &shown](const QString& cause) {
      FileError = DesktopText(DesktopTexts::PrintFileFailed).arg(shown) + QChar('\n') + cause;
    };
    const QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/dugomer-print-XXXXXX"));
    if (!scratch.isValid()) {
      fail(scratch.errorString());
      return;
    }
    const QString temporary = scratch.filePath(QStringLiteral("print.pdf"));
    printer.setOutputFileName(temporary);
    PaintOn(desktop, printer, page);
    printer.setOutputFileName(file);
    if (!Started || !Ended) {
      // Not begun, or aborted: nothing was written, and the outcome says which.
      return;
    }
    std::string bytes;
    std::string error;
    const std::string temporaryName = EncodeFileName(temporary).toStdString();
    if (ReadRegularFile(temporaryName, std::string::npos, bytes, &error) != ReadResult::Read) {
      fail(QString::fromStdString(error));
      return;
    }
    if (!CompletePdf(bytes)) {
      fail(DesktopText(DesktopTexts::TemporaryPrintFailed)
               .arg(QString::fromStdString(QuotedFileName(temporaryName)),
                    QString::fromStdString(FailureReason(IncompleteFileError(scratch.path())))));
      return;
    }
    if (!WriteFileSafely(EncodeFileName(file).toStdString(), bytes, &error)) {
      fail(QString::fromStdString(error));
    }
  }

  PrintOutcome Outcome(const QPrinter& printer) const {
    if (!FileError.isEmpty()) {
      return PrintOutcome{false, FileError};
    }
    if (!Started) {
      // A file that cannot be written, or a printer that cannot start the job.
      if (printer.outputFormat() != QPrinter::NativeFormat) {
        return PrintOutcome{false,
                            DesktopText(DesktopTexts::PrintFileFailed)
                                .arg(QFileInfo(printer.outputFileName()).absoluteFilePath())};
      }
      return PrintOutcome{false, DesktopText(DesktopTexts::JobFailed).arg(Name)};
    }
    return JobOutcome(printer, Ended, Name, PreviousJob);
  }
};

std::optional<PrintOutcome> QtDesktop::PrintWithDialog(QWidget* parent, const QString& title,
                                                       const PagePainting& page) {
  QPrinter printer(QPrinter::HighResolution);
  NameJob(printer, title);
  QPrintDialog dialog(&printer, parent);
  // One page: nothing to choose from.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(1, 1);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  DialogPrint print;
  print.Paint(*this, printer, page);
  return print.Outcome(printer);
}

std::optional<PrintOutcome> QtDesktop::PrintPreview(QWidget* parent, const QString& title,
                                                    const PagePainting& page) {
  QPrinter printer(QPrinter::HighResolution);
  NameJob(printer, title);
  QPrintPreviewDialog preview(&printer, parent);
  // The preview paints the page for itself, and once more on the printer chosen when the user
  // prints from it, which also closes it.
  DialogPrint print;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [this, &print, &page](QPrinter* target) { print.Paint(*this, *target, page); });
  if (preview.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return print.Outcome(printer);
}

// The printers through Qt Print Support: one job at a time, one page per job, on the default
// printer straight away or on the printer chosen in Qt's print dialog or print preview.
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/desktop/desktop.h"
#include "ui/desktop/desktop_texts.h"
#include "ui/desktop/print_scheduler.h"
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

// The one page painted on the printer the user chose (or, in the preview, on the preview's own
// device), and what the painting found.
struct DialogPrint {
  QString Name;
  int PreviousJob = 0;
  bool Started = false;
  bool Ended = false;

  void Paint(QtDesktop& desktop, QPrinter& printer, const PagePainting& page) {
    Name = printer.printerName();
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

  PrintOutcome Outcome(const QPrinter& printer) const {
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

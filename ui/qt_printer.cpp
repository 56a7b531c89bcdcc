// The default printer through Qt Print Support: one job at a time, one page per job.
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/desktop.h"
#include "ui/desktop_texts.h"
#include "ui/print_scheduler.h"

// A job on the default printer; the desktop counts as printing while it lives.
class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(QtDesktop& desktop, const QPrinterInfo& printer, const QString& title)
      : Owner(desktop), Printer(printer, QPrinter::HighResolution), Name(printer.printerName()) {
    Printer.setDocName(title);
    Printer.setCreator(QString::fromUtf8(DesktopTexts::ProgramName));
  }
  // A painter still active means that End was never called: the job is given up. The abort comes
  // before the painter's end, which would otherwise finish the document and hand it to the
  // printer.
  ~QtPrintJob() override {
    if (PagePainter.isActive()) {
      Printer.abort();
      PagePainter.end();
    }
    Owner.Printing = false;
  }

  bool Start() {
    // Taken before painting begins, so that End can tell this job from those already in the queue.
    PreviousJob = NewestJobId(Name);
    if (!PagePainter.begin(&Printer)) {
      return false;
    }
    Owner.Printing = true;
    return true;
  }

  QPainter& Painter() override { return PagePainter; }
  // The painter's origin is the corner of the printable area, so the rectangle starts at 0, 0 and
  // leaves out the margin offset of pageRect.
  QRect PageRect() const override {
    return QRect(QPoint(0, 0), Printer.pageRect(QPrinter::DevicePixel).size().toSize());
  }
  // The painter has to end first: only then is the document complete and its state worth asking. A
  // held job counts as success but carries a text for the user.
  PrintOutcome End() override {
    const bool ended = PagePainter.end();
    Owner.Printing = false;
    const QPrinter::PrinterState state = Printer.printerState();
    if (!ended || state == QPrinter::Aborted || state == QPrinter::Error) {
      return PrintOutcome{false, QString()};
    }
    switch (CheckHandedJob(Name, PreviousJob)) {
      case JobVerdict::Accepted:
        break;
      case JobVerdict::Refused:
        return PrintOutcome{false, QString::fromUtf8(DesktopTexts::JobFailed).arg(Name)};
      case JobVerdict::Aborted:
        return PrintOutcome{false, QString()};
      case JobVerdict::Held:
        return PrintOutcome{true, QString::fromUtf8(DesktopTexts::JobHeld).arg(Name)};
    }
    return PrintOutcome{};
  }

 private:
  QtDesktop& Owner;
  QPrinter Printer;
  QString Name;
  int PreviousJob = 0;
  // Declared after Printer and so destroyed before it: a painter must not outlive its device.
  QPainter PagePainter;
};

bool QtDesktop::PrinterBusy() {
  return Printing;
}

std::unique_ptr<PrintJob> QtDesktop::BeginPrintJob(const QString& title, QString* errorText) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    if (errorText) {
      *errorText = QString::fromUtf8(DesktopTexts::NoPrinter);
    }
    return nullptr;
  }
  auto job = std::make_unique<QtPrintJob>(*this, printer, title);
  // A job that did not start is destroyed on return; its painter is inactive, so nothing is
  // aborted.
  if (!job->Start()) {
    if (errorText) {
      *errorText = QString::fromUtf8(DesktopTexts::JobFailed).arg(printer.printerName());
    }
    return nullptr;
  }
  return job;
}

// The default printer through Qt Print Support. (Being written.)
#include "ui/desktop.h"

bool QtDesktop::PrinterBusy() {
  return Printing;
}
std::unique_ptr<PrintJob> QtDesktop::BeginPrintJob(const QString&, QString* errorText) {
  if (errorText)
    *errorText = QString::fromUtf8("Печать ещё не готова.");
  return nullptr;
}

#include "ui/desktop/print_scheduler.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>

#include "ui/desktop/cups_library.h"

namespace {

// The printer's own state as the scheduler reports it.
bool PrinterStopped(const CupsLibrary& cups, const QByteArray& printer) {
  cups_dest_t* dest = cups.GetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr);
  if (!dest) {
    return false;
  }
  const char* state = cups.GetOption("printer-state", dest->num_options, dest->options);
  const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
  cups.FreeDests(1, dest);
  return stopped;
}

}  // namespace

int NewestJobId(const QString& printer) {
  const CupsLibrary* cups = CupsLibrary::Get();
  if (cups == nullptr) {
    return 0;
  }
  const QByteArray name = printer.toLocal8Bit();
  cups_job_t* jobs = nullptr;
  const int count =
      cups->GetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
  int newest = 0;
  for (int i = 0; i < count; ++i) {
    newest = std::max(newest, jobs[i].id);
  }
  cups->FreeJobs(std::max(count, 0), jobs);
  return newest;
}

JobVerdict CheckHandedJob(const QString& printer, int previousJob) {
  // Without libcups nothing but Qt's word is there, and Qt reported the job handed over.
  const CupsLibrary* cups = CupsLibrary::Get();
  if (cups == nullptr) {
    return JobVerdict::Accepted;
  }
  // The last request of this thread was Qt's, handing the job over (libcups keeps the answer
  // per thread); a refusal there means there is no job at all.
  if (cups->LastError() >= IPP_STATUS_ERROR_BAD_REQUEST) {
    return JobVerdict::Refused;
  }
  const QByteArray name = printer.toLocal8Bit();
  cups_job_t* jobs = nullptr;
  const int count =
      cups->GetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
  const cups_job_t* handed = nullptr;
  for (int i = 0; i < count; ++i) {
    if (jobs[i].id > previousJob && (!handed || jobs[i].id < handed->id)) {
      handed = &jobs[i];
    }
  }
  // A job the scheduler no longer lists (finished and forgotten already) printed.
  JobVerdict verdict = JobVerdict::Accepted;
  if (handed) {
    switch (handed->state) {
      case IPP_JSTATE_ABORTED:
      case IPP_JSTATE_CANCELED:
        verdict = JobVerdict::Aborted;
        break;
      // The job's own state, unless the printer is stopped and so the cause.
      case IPP_JSTATE_HELD:
        verdict = PrinterStopped(*cups, name) ? JobVerdict::Held : JobVerdict::JobHeld;
        break;
      case IPP_JSTATE_STOPPED:
        verdict = PrinterStopped(*cups, name) ? JobVerdict::Held : JobVerdict::JobStopped;
        break;
      case IPP_JSTATE_PENDING:
        verdict = PrinterStopped(*cups, name) ? JobVerdict::Held : JobVerdict::Accepted;
        break;
      default:
        verdict = JobVerdict::Accepted;
        break;
    }
  }
  cups->FreeJobs(std::max(count, 0), jobs);
  return verdict;
}

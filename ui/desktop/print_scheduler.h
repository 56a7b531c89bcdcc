// What the print scheduler itself says about a job the program handed over. Qt's CUPS backend
// reports every job as printed, also one that the scheduler refused; libcups tells the truth.
#pragma once

#include <QString>

// The newest job of this user on the printer, whatever its state; 0 when there is none.
int NewestJobId(const QString& printer);

enum class JobVerdict {
  Accepted,    // queued or printing
  Refused,     // the scheduler did not take the job (a printer that rejects jobs, no scheduler)
  Aborted,     // the job ended without printing
  Held,        // the job waits because the printer is stopped
  JobHeld,     // the printer runs, but the scheduler holds the job
  JobStopped,  // the printer runs, but the scheduler stopped the job (its file could not be
               // read, a filter failed)
};

// For the job just handed to the printer in this thread, the first newer than previousJob:
// the scheduler's answer to that request, then the job's and the printer's state. A job that
// cannot be found counts as accepted: only the scheduler's own word makes it refused.
JobVerdict CheckHandedJob(const QString& printer, int previousJob);

// libcups, loaded when the program first asks the print scheduler about a job. Linked to the
// program it would come at every start with some twenty libraries of its own (TLS, Kerberos,
// service discovery), a few milliseconds and megabytes that a start without printing never uses.
// Qt's own printing loads the same library, so both share its per-thread answers.
#pragma once

#include <cups/cups.h>

struct CupsLibrary {
  decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
  decltype(&cupsGetOption) GetOption = nullptr;
  decltype(&cupsFreeDests) FreeDests = nullptr;
  decltype(&cupsGetJobs2) GetJobs2 = nullptr;
  decltype(&cupsFreeJobs) FreeJobs = nullptr;
  decltype(&cupsLastError) LastError = nullptr;

  // The library with every function found; null when it cannot be loaded.
  static const CupsLibrary* Get();
};

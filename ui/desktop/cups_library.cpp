/*
 * Loads libcups at run time and hands out its functions as one table, complete or not at all. Load
 * opens the library and looks the functions up by name; Get runs it on the first call and gives
 * every later caller the same answer, a failure included.
 */
#include "ui/desktop/cups_library.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

CupsLibrary Load() {
  CupsLibrary cups;
  // The handle is never closed, since the function pointers stay valid only while the library is
  // loaded.
  void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return cups;
  }
  const bool complete = Find(library, "cupsGetNamedDest", cups.GetNamedDest) &&
                        Find(library, "cupsGetOption", cups.GetOption) &&
                        Find(library, "cupsFreeDests", cups.FreeDests) &&
                        Find(library, "cupsGetJobs2", cups.GetJobs2) &&
                        Find(library, "cupsFreeJobs", cups.FreeJobs) &&
                        Find(library, "cupsLastError", cups.LastError);
  if (!complete) {
    // LastError doubles as the mark of a complete table: it is all that Get tests.
    cups.LastError = nullptr;
  }
  return cups;
}

}  // namespace

const CupsLibrary* CupsLibrary::Get() {
  // Loaded once and kept for the rest of the program.
  static const CupsLibrary cups = Load();
  return cups.LastError != nullptr ? &cups : nullptr;
}

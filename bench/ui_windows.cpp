// Resident memory with one to ten work windows open. The windows are opened by the shell's own
// command (the tray menu's "Новое окно"); each shows a complete ten-vertex graph with its
// labels (with --empty: an empty graph, as a new window opens). After each window the program
// waits until the window is shown and painted and then prints one line:
//   WINDOWS RESIDENT_KIB SHARED_KIB PICTURE_BYTES
// SHARED_KIB is the part of the resident memory shared with the X server: the windows' own
// surfaces, into which the toolkit paints them. PICTURE_BYTES is the size of the last window's
// off-screen picture. bench/windows.sh runs it under Xvfb and checks what each window beyond
// the first adds.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "ui/desktop/desktop.h"
#include "ui/shell/main_form.h"
#include "ui/startup/application_setup.h"
#include "ui/work/work_form.h"

namespace {

// A figure of /proc/self/status in KiB ("VmRSS", "RssShmem"), or -1.
long StatusKib(const QByteArray& name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(name + ':')) {
      return line.mid(name.size() + 1).trimmed().split(' ').first().toLong();
    }
  }
  return -1;
}

void PutCompleteGraph(TWorkForm& window) {
  PolyGraph& g = window.Document();
  for (int v = 0; v < MaxVertices; ++v) {
    const double angle = 2 * std::numbers::pi * v / MaxVertices;
    g.AddVertex(static_cast<int>(380 + 180 * std::cos(angle)),
                static_cast<int>(210 + 180 * std::sin(angle)));
  }
  int weight = 1;
  for (int i = 0; i < MaxVertices; ++i) {
    for (int j = i + 1; j < MaxVertices; ++j) {
      g.SetEdge(i, j, 100 + weight++, 0);
    }
  }
  g.ComputeExtents();
  window.ShowDocumentState();
}

// Runs the event loop for a while, or until the condition holds; false when it never held.
template <typename Condition>
bool RunUntil(int milliseconds, Condition done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    if (done()) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
  QApplication app(argc, argv);
  SetUpApplication(app);
  QtDesktop desktop;
  TMainForm shell(desktop, false);
  QAction* newWindow = shell.findChild<QAction*>(QStringLiteral("New"));
  if (newWindow == nullptr) {
    std::fprintf(stderr, "the tray menu has no \"New\" item\n");
    return 1;
  }
  for (int count = 1; count <= 10; ++count) {
    if (count > 1) {
      newWindow->trigger();
    }
    TWorkForm* window = shell.Current();
    const auto exposed = [window] {
      return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    };
    if (window == nullptr || !RunUntil(5000, exposed)) {
      std::fprintf(stderr, "window %d did not show\n", count);
      return 1;
    }
    if (!empty) {
      PutCompleteGraph(*window);
    }
    RunUntil(300, [] { return false; });  // the window paints and settles
    std::printf("%d %ld %ld %lld\n", count, StatusKib("VmRSS"), StatusKib("RssShmem"),
                static_cast<long long>(window->OffscreenPicture().sizeInBytes()));
    std::fflush(stdout);
  }
  return 0;
}

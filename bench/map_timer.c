/* Starts a program on the X display and reports when its first real window is mapped.
 *
 *   map_timer MIN_WIDTH SETTLE_MS PROGRAM [ARGS...]
 *
 * Prints one line "<milliseconds> <resident KiB>": the time from the start of the program until
 * the X server mapped a top-level window at least MIN_WIDTH pixels wide that is not a pop-up
 * (so a narrow splash and menus do not count), and the program's resident memory SETTLE_MS
 * milliseconds after that. Then it ends the program. The scripts bench/startup.sh and
 * bench/memory.sh build and run it under Xvfb. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void SleepMs(double ms) {
  struct timespec t = {(time_t)(ms / 1000), (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
  nanosleep(&t, NULL);
}

static long ResidentKib(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f)
    return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmRSS:", 6) == 0) {
      kib = strtol(line + 6, NULL, 10);
      break;
    }
  }
  fclose(f);
  return kib;
}

static void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, NULL, WNOHANG) == pid)
      return;
    SleepMs(20);
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: map_timer MIN_WIDTH SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  int minWidth = atoi(argv[1]);
  int settleMs = atoi(argv[2]);
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "map_timer: cannot open the X display\n");
    return 2;
  }
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  double start = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    perror("map_timer: exec");
    _exit(127);
  }

  double mapped = -1;
  while (mapped < 0) {
    /* Give up after 20 s, or when the program ends without a window. */
    while (!XPending(display)) {
      if (waitpid(pid, NULL, WNOHANG) == pid) {
        fprintf(stderr, "map_timer: the program ended without a window\n");
        return 1;
      }
      if (NowMs() - start > 20000) {
        fprintf(stderr, "map_timer: no window was mapped within 20 s\n");
        Stop(pid);
        return 1;
      }
      SleepMs(0.2);
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect)
      continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
        attributes.width >= minWidth)
      mapped = NowMs() - start;
  }

  SleepMs(settleMs);
  long kib = ResidentKib(pid);
  printf("%.1f %ld\n", mapped, kib);
  fflush(stdout);
  Stop(pid);
  XCloseDisplay(display);
  return 0;
}

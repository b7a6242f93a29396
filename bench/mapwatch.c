/* Times a program's start to its windows appearing on the X display.
 *
 *   mapwatch [--click X Y] [--timeout SECONDS] -- program args...
 *
 * Watches the root window for top-level windows being mapped, starts the program and
 * prints "map <ms since start> <window> <width>x<height> <name>" for the first window
 * of at least 100x100 pixels. With --click it then clicks at X,Y in that window (the
 * X server's test extension: a pointer move, a press and a release sent from here, so the
 * time is taken from the moment the click is sent, not from a helper's start-up), prints
 * "click <ms before> <ms after>" around sending it and waits for the next such window. Ends the program (SIGTERM, then SIGKILL) and prints "cpu <ms>", the
 * processor time (user and system) the program used up to its end. Built by
 * bench/cold_start.sh. */

#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The X test extension's calls (libXtst), declared here: the library comes with every X
 * desktop, its header package is not installed. */
extern int XTestFakeMotionEvent(Display* display, int screen, int x, int y, unsigned long delay);
extern int XTestFakeButtonEvent(Display* display, unsigned int button, Bool is_press, unsigned long delay);

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* Waits for the next top-level map of a window of at least 100x100; 0 on timeout. */
static Window NextMap(Display* d, double deadline, int* w, int* h) {
  const int fd = ConnectionNumber(d);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != MapNotify || e.xmap.override_redirect) continue;
      XWindowAttributes a;
      if (!XGetWindowAttributes(d, e.xmap.window, &a) || a.width < 100 || a.height < 100) continue;
      *w = a.width;
      *h = a.height;
      return e.xmap.window;
    }
    const double left = deadline - Now();
    if (left <= 0) return 0;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    struct timeval tv = {(time_t)(left / 1000), (suseconds_t)((long)left % 1000) * 1000};
    select(fd + 1, &set, NULL, NULL, &tv);
  }
}

static void Report(Display* d, const char* what, double start, Window win, int w, int h) {
  char* name = NULL;
  XFetchName(d, win, &name);
  printf("%s %.1f 0x%lx %dx%d %s\n", what, Now() - start, (unsigned long)win, w, h, name ? name : "");
  fflush(stdout);
  if (name) XFree(name);
}

int main(int argc, char** argv) {
  int clickX = -1, clickY = -1, i = 1;
  double timeout = 30;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (!strcmp(argv[i], "--click") && i + 2 < argc) {
      clickX = atoi(argv[++i]);
      clickY = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--timeout") && i + 1 < argc) {
      timeout = atof(argv[++i]);
    }
  }
  if (i + 1 >= argc) {
    fprintf(stderr, "usage: mapwatch [--click X Y] [--timeout S] -- program args...\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "mapwatch: no display\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, True);

  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[i + 1], argv + i + 1);
    _exit(127);
  }
  int code = 0, w = 0, h = 0;
  Window first = NextMap(d, start + timeout * 1000, &w, &h);
  if (!first) {
    printf("timeout\n");
    code = 1;
  } else {
    Report(d, "map", start, first, w, h);
    if (clickX >= 0) {
      int x = 0, y = 0;
      Window under;
      XTranslateCoordinates(d, first, DefaultRootWindow(d), clickX, clickY, &x, &y, &under);
      XTestFakeMotionEvent(d, DefaultScreen(d), x, y, 0);
      XSync(d, False);
      usleep(50000);  /* the pointer rests on the button before the click, as a hand's does */
      const double before = Now() - start;
      XTestFakeButtonEvent(d, 1, True, 0);
      XTestFakeButtonEvent(d, 1, False, 0);
      XFlush(d);
      printf("click %.1f %.1f\n", before, Now() - start);
      fflush(stdout);
      Window next = NextMap(d, Now() + timeout * 1000, &w, &h);
      if (next)
        Report(d, "map", start, next, w, h);
      else {
        printf("timeout\n");
        code = 1;
      }
    }
  }
  kill(child, SIGTERM);
  struct rusage ru;
  memset(&ru, 0, sizeof ru);
  int ended = 0;
  for (int k = 0; k < 50 && !(ended = wait4(child, NULL, WNOHANG, &ru) == child); ++k) usleep(20000);
  if (!ended) {
    kill(child, SIGKILL);
    wait4(child, NULL, 0, &ru);
  }
  printf("cpu %.1f\n", ru.ru_utime.tv_sec * 1000.0 + ru.ru_utime.tv_usec / 1000.0 + ru.ru_stime.tv_sec * 1000.0 +
                           ru.ru_stime.tv_usec / 1000.0);
  XCloseDisplay(d);
  return code;
}

// Starts a program on the current X display and measures, from just before
// the process starts, when its window first shows painted content, and its
// peak resident memory. Optionally it then clicks a point of the window and
// measures when a given rectangle of it is repainted.
//
//   first_frame [--click X,Y --watch X,Y,W,H] [--settle MS] [--trace FILE] -- program [args]
//
// It prints one line: first_frame_ms=... mapped_ms=... peak_rss_kib=...
// [click_ms=...], mapped_ms being when the first top-level window was
// mapped (shown).
// With --trace, the program is asked (DREMOLAN_START_TRACE=FILE) to note
// when its start-up phases end, and each is printed as <phase>_ms=..., from
// the same start as the first frame.
//
// "Painted" is decided from the pixels: after every damage event on a
// top-level window it reads the window back and waits for more than one
// colour, so a blank window the server cleared does not count.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Options {
  std::optional<std::pair<int, int>> click;
  Rect watch;
  int settle_ms = 300;
  const char* trace = nullptr;
  std::vector<char*> command;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "first_frame: %s\n", what);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--click") == 0 && i + 1 < argc) {
      int x = 0, y = 0;
      if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2) Fail("--click X,Y");
      options.click = {x, y};
    } else if (std::strcmp(argv[i], "--watch") == 0 && i + 1 < argc) {
      Rect& r = options.watch;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height) != 4) {
        Fail("--watch X,Y,W,H");
      }
    } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
      options.settle_ms = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--trace") == 0 && i + 1 < argc) {
      options.trace = argv[++i];
    } else {
      Fail(
          "usage: first_frame [--click X,Y --watch X,Y,W,H] [--settle MS] [--trace FILE] -- "
          "program [args]");
    }
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) Fail("no program given");
  options.command.push_back(nullptr);
  return options;
}

// Whether the window shows more than one colour.
bool ShowsContent(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool varied = false;
  for (int y = 0; y < image->height && !varied; y += 2) {
    for (int x = 0; x < image->width && !varied; x += 2) varied = XGetPixel(image, x, y) != first;
  }
  XDestroyImage(image);
  return varied;
}

std::vector<unsigned long> Pixels(Display* display, Window window, const Rect& rect) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, rect.x, rect.y, static_cast<unsigned>(rect.width),
                            static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

long PeakRssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Waits for the next X event for at most timeout_ms; false on timeout.
bool NextEvent(Display* display, XEvent* event, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (XPending(display) == 0) {
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, left);
  }
  XNextEvent(display, event);
  return true;
}

}  // namespace

// Windows of the measured program come and go while they are looked at; an
// error about one that is gone is no error of the measurement.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("no X display");
  XSetErrorHandler(IgnoreError);
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) Fail("no DAMAGE extension");
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  if (options.trace != nullptr) {
    std::remove(options.trace);
    setenv("DREMOLAN_START_TRACE", options.trace, 1);
  }
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(options.command[0], options.command.data());
    _exit(127);
  }

  // Every top-level window gets a damage object as it is created.
  std::vector<std::pair<Window, Damage>> tracked;
  Window shown = 0;
  double first_frame_ms = -1;
  double mapped_ms = -1;
  while (first_frame_ms < 0) {
    XEvent event;
    if (!NextEvent(display, &event, 30000)) Fail("no painted window within 30 s");
    Window candidate = 0;
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect) {
      const Window w = event.xcreatewindow.window;
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, w, &attributes) && attributes.c_class == InputOutput) {
        tracked.emplace_back(w, XDamageCreate(display, w, XDamageReportNonEmpty));
      }
    } else if (event.type == MapNotify && event.xmap.event == root) {
      candidate = event.xmap.window;
      if (mapped_ms < 0) mapped_ms = MillisecondsSince(start);
    } else if (event.type == damage_event + XDamageNotify) {
      const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
      XDamageSubtract(display, notify->damage, None, None);
      candidate = notify->drawable;
    }
    if (candidate != 0 && ShowsContent(display, candidate)) {
      first_frame_ms = MillisecondsSince(start);
      shown = candidate;
    }
  }

  std::optional<double> click_ms;
  if (options.click) {
    // Let the start finish, then click and wait for the watched rectangle.
    const auto settle_end = Clock::now() + std::chrono::milliseconds(options.settle_ms);
    XEvent event;
    while (Clock::now() < settle_end) {
      if (NextEvent(display, &event, 20) && event.type == damage_event + XDamageNotify) {
        XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
      }
    }
    // The watched rectangle as it is now; the repaint is the first damage
    // after the click that leaves it looking different.
    const std::vector<unsigned long> before = Pixels(display, shown, options.watch);
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(display, shown, root, options.click->first, options.click->second,
                          &root_x, &root_y, &child);
    XTestFakeMotionEvent(display, -1, root_x, root_y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    const Clock::time_point clicked = Clock::now();
    while (!click_ms) {
      if (!NextEvent(display, &event, 5000)) Fail("no repaint after the click within 5 s");
      if (event.type != damage_event + XDamageNotify) continue;
      XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
      if (Pixels(display, shown, options.watch) != before) click_ms = MillisecondsSince(clicked);
    }
  } else {
    usleep(static_cast<useconds_t>(options.settle_ms) * 1000);
  }

  const long rss = PeakRssKib(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("first_frame_ms=%.2f mapped_ms=%.2f peak_rss_kib=%ld", first_frame_ms, mapped_ms,
              rss);
  if (click_ms) std::printf(" click_ms=%.2f", *click_ms);
  if (options.trace != nullptr) {
    // The steady clock is the same in both processes.
    std::ifstream trace(options.trace);
    std::string phase;
    long long nanoseconds = 0;
    const long long started =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    while (trace >> phase >> nanoseconds) {
      std::printf(" %s_ms=%.2f", phase.c_str(), (nanoseconds - started) / 1e6);
    }
  }
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}

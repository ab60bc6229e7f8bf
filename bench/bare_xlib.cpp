// The floor: a bare Xlib window of the calculator's size that draws one
// line of text, for what any program must pay to show a window.

#include <X11/Xlib.h>

#include <cstring>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 427, 167, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  XStoreName(display, window, "Bare Xlib");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  const char* text = "Serbest Hava Debisi :";
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose) {
      XDrawString(display, window, DefaultGC(display, screen), 16, 36, text,
                  static_cast<int>(std::strlen(text)));
    }
  }
}

// Starts a windowed program and measures, on the X server, how long it takes until its window
// titled TITLE is mapped and painted (the pixel at X, Y no longer black), then after SETTLE
// milliseconds its peak resident memory; then closes the window as a window manager would.
// Usage: window_probe TITLE X Y SETTLE_MS COMMAND [ARGS...]
// Prints: startup_ms <ms> and peak_rss_kb <kB>.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "wm_delete.h"

namespace {

// Looks only at the direct children of the parent, not deeper, and returns the first viewable one
// whose title matches exactly, or 0 if there is none yet, so the caller can poll with it.
Window FindViewable(Display* display, Window parent, const char* title) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && XFetchName(display, children[i], &name) &&
            name != nullptr) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
        }
        // XFetchName hands over memory that the caller must free, whether or not the title
        // matched.
        if (name)
            XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}

// Reads the kernel's high-water mark of the process, so the figure covers the whole life of the
// process up to this call. Gives -1 if the line is not there.
long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The prefix is six characters long, and atol skips the blanks after it and stops at the
        // unit: "VmHWM:   51234 kB" gives 51234.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: window_probe TITLE X Y SETTLE_MS COMMAND [ARGS...]\n");
        return 2;
    }
    const char* title = argv[1];
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const int settle = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: cannot open the display\n");
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    // Taken before the fork, so that creating the process and loading the program count towards
    // the start-up time.
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // argv ends with a null pointer, so its tail from index 5 is already a valid argument
        // list. execvp returns only on failure; _exit then leaves without flushing stdio buffers
        // copied from the parent.
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    Window window = 0;
    double startupMs = -1;
    while (Clock::now() - started < std::chrono::seconds(30)) {
        // Once found, the window is kept, and later rounds poll only its pixel.
        if (!window)
            window = FindViewable(display, DefaultRootWindow(display), title);
        if (window) {
            XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
            // An image that could not be fetched counts as black, so the loop tries again.
            const unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
            if (image)
                XDestroyImage(image);
            if ((pixel & 0xFFFFFF) != 0) {
                startupMs =
                    std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                break;
            }
        }
        // The pause between polls bounds how finely the start-up time is resolved.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (startupMs < 0) {
        std::fprintf(stderr, "window_probe: no painted window titled '%s'\n", title);
        kill(child, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settle));
    // The memory has to be read while the child still runs: its memory figures are gone from /proc
    // once it has exited.
    std::printf("startup_ms %.1f\npeak_rss_kb %ld\n", startupMs, PeakResidentKilobytes(child));

    SendWmDelete(display, window);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Looks at the game's window on an X display, and closes it as a window manager, or something ruder, would.
//
//     window_probe find PID        waits for the window of that process, and prints its id
//     window_probe resizable ID    succeeds if the window lets itself be resized
//     window_probe lit ID          prints how many of each thousand of its pixels are not black
//     window_probe close ID        asks it to close, as the close button of a window manager does
//     window_probe destroy ID      destroys it from outside

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr auto kPatience = std::chrono::seconds(30);

// Another client's window may be gone between listing it and asking after it; that says nothing of the game's. Any
// other error ends the probe, as Xlib would.
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "window_probe: %s\n", text);
    std::exit(2);
}

std::optional<long> PidOf(Display* display, ::Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom pid = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
        Success) {
        return std::nullopt;
    }
    std::optional<long> found;
    if (data && count == 1 && format == 32) found = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return found;
}

std::optional<::Window> MappedWindowOf(Display* display, long pid) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
    std::optional<::Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (PidOf(display, children[i]) == pid && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[i];
        }
    }
    if (children) XFree(children);
    return found;
}

bool IsResizable(Display* display, ::Window window) {
    XSizeHints hints;
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) return true;
    const bool capped = (hints.flags & PMaxSize) && (hints.flags & PMinSize) && hints.max_width == hints.min_width &&
                        hints.max_height == hints.min_height;
    return !capped;
}

double LitShare(Display* display, ::Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    long lit = 0;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) lit += (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    }
    XDestroyImage(image);
    return static_cast<double>(lit) / (static_cast<double>(attributes.width) * attributes.height);
}

void AskToClose(Display* display, ::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_probe find|resizable|lit|close|destroy PID-OR-WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: cannot open the display\n");
        return 2;
    }
    const std::string command = argv[1];
    const long number = std::strtol(argv[2], nullptr, 0);
    const auto window = static_cast<::Window>(number);

    int status = 0;
    if (command == "find") {
        XSetErrorHandler(IgnoreVanishedWindows);
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        std::optional<::Window> found;
        while (!(found = MappedWindowOf(display, number)) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (found) std::printf("%lu\n", *found);
        status = found ? 0 : 1;
    } else if (command == "resizable") {
        status = IsResizable(display, window) ? 0 : 1;
    } else if (command == "lit") {
        std::printf("%d\n", static_cast<int>(LitShare(display, window) * 1000));
    } else if (command == "close") {
        AskToClose(display, window);
    } else if (command == "destroy") {
        XDestroyWindow(display, window);
    } else {
        status = 2;
    }
    XCloseDisplay(display);
    return status;
}

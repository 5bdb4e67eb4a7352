// Sends a left click to an X window at a point of it, as the server would deliver a real one.
// For XWayland under a headless compositor: it has no pointer, and it ends when the X test
// extension moves the one it lacks. Usage: x_click WINDOW X Y (window coordinates).
#include <X11/Xlib.h>

#include <cstdlib>
#include <initializer_list>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Window root = DefaultRootWindow(display);
    for (const int type : { ButtonPress, ButtonRelease }) {
        XEvent event {};
        XButtonEvent& button = event.xbutton;
        button.type = type;
        button.display = display;
        button.window = window;
        button.root = root;
        button.time = CurrentTime;
        button.x = std::atoi(argv[2]);
        button.y = std::atoi(argv[3]);
        Window child = None;
        XTranslateCoordinates(
            display, window, root, button.x, button.y, &button.x_root, &button.y_root, &child);
        button.same_screen = True;
        button.button = Button1;
        button.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
            &event);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

// Prints a checksum of a rectangle of a window's pixels, so a script can tell
// whether a click changed what the window shows (a button's caption, say)
// without reading its widgets.
//
//   regionsum WINDOW_ID X Y WIDTH HEIGHT

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: regionsum WINDOW_ID X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "regionsum: cannot open display\n");
        return 2;
    }
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const unsigned width = unsigned(std::atoi(argv[4])), height = unsigned(std::atoi(argv[5]));
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "regionsum: cannot read the window's pixels\n");
        return 1;
    }
    // FNV-1a over the pixel values: any changed pixel changes the sum.
    std::uint64_t sum = 1469598103934665603ull;
    for (unsigned row = 0; row < height; ++row)
        for (unsigned column = 0; column < width; ++column) {
            sum ^= XGetPixel(image, int(column), int(row));
            sum *= 1099511628211ull;
        }
    std::printf("%016llx\n", static_cast<unsigned long long>(sum));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

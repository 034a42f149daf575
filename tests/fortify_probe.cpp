// Built with the flags of every other program here and never installed: it
// makes one call that only a run-time check can guard (a read of a length
// the compiler cannot know into a buffer whose size it does), so
// hardening-check can see whether fortification reaches the build. Tavelin's
// own calls all go to buffers of a size known only at run time or are
// proven safe when compiled, so Tavelin shows no checked call either way.
#include <cstddef>
#include <cstring>
#include <unistd.h>

int main(int argc, char**)
{
    char buffer[64];
    const ssize_t length = ::read(STDIN_FILENO, buffer, std::size_t(argc) * 16);
    return length > 0 && std::memchr(buffer, '\n', std::size_t(length)) ? 0 : 1;
}

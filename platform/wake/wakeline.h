#pragma once
// The wake helper's input without any I/O: bytes become lines, a line is
// judged against the clock's reading, and a judgement becomes the one line
// answered for it. Plain C++ on purpose: the helper links nothing but libc.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wake
{

// A longer line is refused whole, however long it goes on.
constexpr std::size_t MaxLineBytes = 64;
// More digits than this are refused before their value is looked at.
constexpr std::size_t MaxDigits = 20;
// No alarm lies further ahead; a deadline beyond it is a mistake.
constexpr std::int64_t MaxSecondsAhead = std::int64_t(400) * 24 * 60 * 60;

struct Judgement {
    enum Kind { Arm, Disarm, Refuse };
    Kind kind = Refuse;
    std::int64_t deadline = 0; // Arm: seconds since the epoch
    const char* reason = "";   // Refuse: why, in a few words
};

// One line without its newline, against now (whole seconds since the epoch).
// The line is a plain decimal number of at most MaxDigits digits: 0
// disarms; any other value arms when it is not before now and at most
// MaxSecondsAhead after it.
Judgement JudgeLine(std::string_view line, std::int64_t now);

// The answer line, newline included: "armed N", "disarmed" or
// "refused: WHY".
struct Answer {
    char text[96];
    std::size_t length;
};
Answer AnswerFor(const Judgement& judgement);

// Gathers the bytes of one line at a time; what a line may not hold is
// never stored, so no input overruns it.
class LineReader
{
public:
    // Takes one byte; true when it is the newline that ends a line, which
    // finish() judges next.
    bool push(char byte);
    // Bytes wait for their newline. At the end of the input they are a line
    // too.
    bool pending() const { return started; }
    // Judges the line just ended (or pending at the end of the input) and
    // starts the next.
    Judgement finish(std::int64_t now);

private:
    char bytes[MaxLineBytes] = {};
    std::size_t length = 0;
    bool overlong = false;
    bool started = false;
};

} // namespace wake

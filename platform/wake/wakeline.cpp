/*
 * Turns input bytes into judgements and judgements into answer text, in fixed buffers and without
 * I/O. Bytes gather through push() until it returns true; finish() then passes them to JudgeLine()
 * with the clock's reading and clears the reader for the next line. A judgement holds only a
 * pointer to its reason, so that text must last until AnswerFor() has copied it.
 */
#include "wakeline.h"

#include <ctime>

namespace wake
{

static_assert(MaxLineBytes == 64 && MaxDigits == 20 &&
                  MaxSecondsAhead == std::int64_t(400) * 24 * 60 * 60,
              "the reasons below name the limits");

namespace
{
Judgement Refused(const char* reason)
{
    Judgement judgement;
    judgement.reason = reason;
    return judgement;
}

// Appends text to answer, cutting it where the answer is full.
void Append(Answer& answer, std::string_view text)
{
    // Stops at 95 bytes, which keeps the last one free for the newline AnswerFor() adds unchecked.
    for (const char c : text)
        if (answer.length < sizeof answer.text - 1)
            answer.text[answer.length++] = c;
}
} // namespace

Judgement JudgeLine(std::string_view line, std::int64_t now)
{
    if (line.size() > MaxLineBytes)
        return Refused("longer than 64 bytes");
    if (line.empty())
        return Refused("empty line");
    // Byte by byte rather than isdigit(): no locale decides what a digit is.
    for (const char c : line)
        if (c < '0' || c > '9')
            return Refused("not a plain decimal number");
    // Leading zeros count towards the twenty.
    if (line.size() > MaxDigits)
        return Refused("more than 20 digits");

    // Twenty digits may not fit in 64 bits; the value stops at INT64_MAX,
    // further ahead than any real clock's reading plus 400 days.
    std::int64_t value = 0;
    for (const char c : line) {
        const int digit = c - '0';
        // Tested by division, before multiplying, so nothing overflows: after 922337203685477580 a
        // 7 gives exactly INT64_MAX, an 8 stops there, and further digits leave it there.
        value = value > (INT64_MAX - digit) / 10 ? INT64_MAX : value * 10 + digit;
    }
    // Comes before the clock checks, which would refuse 0 as past; "000" disarms too.
    if (value == 0) {
        Judgement judgement;
        judgement.kind = Judgement::Disarm;
        return judgement;
    }
    const std::int64_t latest =
        now > INT64_MAX - MaxSecondsAhead ? INT64_MAX : now + MaxSecondsAhead;
    // Both ends are allowed: with now at 1000, 1000 to 34561000 arm.
    if (value > latest)
        return Refused("more than 400 days ahead");
    if (value < now)
        return Refused("in the past");
    // Where time_t has 32 bits, the timer cannot be set past 2038.
    if (static_cast<std::int64_t>(static_cast<std::time_t>(value)) != value)
        return Refused("beyond this system's clock");
    Judgement judgement;
    judgement.kind = Judgement::Arm;
    judgement.deadline = value;
    return judgement;
}

Answer AnswerFor(const Judgement& judgement)
{
    Answer answer{};
    switch (judgement.kind) {
    case Judgement::Arm: {
        char digits[24];
        std::size_t count = 0;
        auto value = static_cast<std::uint64_t>(judgement.deadline);
        // Digits come out lowest first, 120 as 0, 2, 1, so they are appended from the back.
        do {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 && count < sizeof digits);
        Append(answer, "armed ");
        while (count > 0)
            Append(answer, std::string_view(&digits[--count], 1));
        break;
    }
    case Judgement::Disarm:
        Append(answer, "disarmed");
        break;
    case Judgement::Refuse:
        Append(answer, "refused: ");
        Append(answer, judgement.reason);
        break;
    }
    answer.text[answer.length++] = '\n';
    return answer;
}

bool LineReader::push(char byte)
{
    if (byte == '\n')
        return true;
    started = true;
    if (length < MaxLineBytes)
        bytes[length++] = byte;
    else
        overlong = true;
    return false;
}

Judgement LineReader::finish(std::int64_t now)
{
    // The reader keeps at most 64 bytes, so JudgeLine() could not notice the excess itself.
    const Judgement judgement = overlong ? Refused("longer than 64 bytes")
                                         : JudgeLine(std::string_view(bytes, length), now);
    length = 0;
    overlong = false;
    started = false;
    return judgement;
}

} // namespace wake

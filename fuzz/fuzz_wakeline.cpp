// The wake helper's standard input: any bytes get one answer a line, the
// last line's newline optional, each answer a single line of one of the
// three forms; a line arms exactly when it is at most 20 digits whose value
// lies between now and 400 days ahead, and the answer names that value.

#include "require.h"
#include "wakeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
constexpr std::int64_t Now = 1700000000;

void Check(const std::string& line, const wake::Judgement& judgement)
{
    const wake::Answer answer = wake::AnswerFor(judgement);
    const std::string text(answer.text, answer.length);
    REQUIRE(answer.length > 1 && answer.length < sizeof answer.text);
    REQUIRE(text.find('\n') == text.size() - 1);

    const bool digits = !line.empty() && line.size() <= wake::MaxDigits &&
                        line.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        REQUIRE(judgement.kind == wake::Judgement::Refuse);
        REQUIRE(text.rfind("refused: ", 0) == 0 && text.size() > 10);
        return;
    }
    const std::string value = line.substr(std::min(line.find_first_not_of('0'), line.size()));
    if (value.empty()) {
        REQUIRE(judgement.kind == wake::Judgement::Disarm);
        REQUIRE(text == "disarmed\n");
        return;
    }
    // Ten digits hold any moment 400 days around now; more lie far beyond.
    const bool inRange = value.size() <= 10 && std::stoll(value) >= Now &&
                         std::stoll(value) <= Now + wake::MaxSecondsAhead;
    if (inRange) {
        REQUIRE(judgement.kind == wake::Judgement::Arm);
        REQUIRE(judgement.deadline == std::stoll(value));
        REQUIRE(text == "armed " + value + "\n");
    } else {
        REQUIRE(judgement.kind == wake::Judgement::Refuse);
        REQUIRE(text.rfind("refused: ", 0) == 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wake::LineReader reader;
    std::string line;
    std::size_t answers = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char byte = char(data[i]);
        if (reader.push(byte)) {
            Check(line, reader.finish(Now));
            ++answers;
            line.clear();
        } else {
            line += byte;
        }
    }
    REQUIRE(reader.pending() == !line.empty());
    if (reader.pending()) {
        Check(line, reader.finish(Now));
        ++answers;
    }
    const std::size_t newlines = std::size_t(std::count(data, data + size, uint8_t('\n')));
    REQUIRE(answers == newlines + (size > 0 && data[size - 1] != '\n' ? 1 : 0));
    REQUIRE(!reader.pending());
    return 0;
}

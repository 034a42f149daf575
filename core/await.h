#pragma once

#include <QEventLoop>

#include <optional>

namespace core
{

// For a caller without a window of its own (the command line, a benchmark):
// waits, with the event loop running, for the answer an asynchronous call
// hands to the function it is given. An answer given at once is not waited
// for.
template <typename T, typename Call> T Await(Call call)
{
    std::optional<T> answer;
    QEventLoop loop;
    call([&](const T& value) {
        answer = value;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    return *answer;
}

} // namespace core

/*
 * Reading, writing and forgetting a secret each start a QtKeychain job and return without waiting;
 * when the job finishes, its result is turned into a SecretAnswer and handed to the caller's
 * callback, so an event loop must be running. ReadHiddenLine() stands apart: it blocks on standard
 * input until a line or the end of input comes.
 */
#include "secretstore.h"

#include "appinfo.h"

#include <qt6keychain/keychain.h>

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform
{

namespace
{
SecretAnswer AnswerOf(const QKeychain::Job& job, const QString& secret = QString())
{
    switch (job.error()) {
    case QKeychain::NoError:
        return {SecretAnswer::Done, secret, QString()};
    case QKeychain::EntryNotFound:
        return {SecretAnswer::NotFound, QString(), QString()};
    // Every other error, a refused access as well as a missing store, ends here, told apart only
    // by the detail text.
    default:
        return {SecretAnswer::NoStore, QString(), job.errorString()};
    }
}

// Returns the job not yet started, so that the caller can still add to it, as WriteSecret() does
// with its text.
template <typename Job> Job* Start(const QString& key, std::function<void(Job&)> finished)
{
    auto* job = new Job(core::AppId);
    // The job deletes itself once finished, so the callback must not keep the reference it is
    // given.
    job->setAutoDelete(true);
    // Never a file of QSettings in the clear where the desktop has no store.
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, finished](QKeychain::Job*) { finished(*job); });
    return job;
}
} // namespace

void ReadSecret(const QString& key, const std::function<void(const SecretAnswer&)>& done)
{
    auto* job = Start<QKeychain::ReadPasswordJob>(
        key, [done](QKeychain::ReadPasswordJob& job) { done(AnswerOf(job, job.textData())); });
    job->start();
}

void WriteSecret(const QString& key, const QString& secret,
                 const std::function<void(const SecretAnswer&)>& done)
{
    auto* job = Start<QKeychain::WritePasswordJob>(
        key, [done](QKeychain::WritePasswordJob& job) { done(AnswerOf(job)); });
    job->setTextData(secret);
    job->start();
}

void ForgetSecret(const QString& key, const std::function<void(const SecretAnswer&)>& done)
{
    auto* job = Start<QKeychain::DeletePasswordJob>(
        key, [done](QKeychain::DeletePasswordJob& job) { done(AnswerOf(job)); });
    job->start();
}

std::optional<QString> ReadHiddenLine(const QString& prompt)
{
#ifdef Q_OS_UNIX
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Only the echo is cleared in a copy; saved keeps the settings to put back after the read.
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
#elif defined(Q_OS_WIN)
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD saved = 0;
    // The call fails for a pipe or a file, so it also serves as the test for a console.
    const bool terminal = GetConsoleMode(input, &saved) != 0;
    if (terminal) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        SetConsoleMode(input, saved & ~DWORD(ENABLE_ECHO_INPUT));
    }
#else
    const bool terminal = false;
#endif
    std::string line;
    const bool got = bool(std::getline(std::cin, line));
#ifdef Q_OS_UNIX
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The Enter that ended the line was not echoed either, so the cursor is moved on here.
        std::fputs("\n", stderr);
    }
#elif defined(Q_OS_WIN)
    if (terminal) {
        SetConsoleMode(input, saved);
        std::fputs("\n", stderr);
    }
#endif
    // Checked only after the echo is back on. An empty line still counts as an answer and gives an
    // empty string.
    if (!got)
        return std::nullopt;
    // Input piped with Windows line ends leaves "abc\r" after getline; one such character is taken
    // off.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

} // namespace platform

#pragma once
// Where the running executable really is, and program files the program may
// run as the user.

#include <QString>

#include <optional>

namespace platform
{

// The executable's folder with a trailing separator, as a path Qt's file
// calls reach it by; nothing when the system will not tell.
std::optional<QString> ExecutableDirectory();

// A program file opened for running, or why it may not be run.
struct TrustedProgram {
    enum class Refusal {
        Missing,         // nothing runnable stands at the path
        OthersMayChange, // someone other than the user and root could have put it there or change
                         // it
    };
    // Closed with the object; -1 when refused.
    int descriptor = -1;
    std::optional<Refusal> refusal;

    TrustedProgram() = default;
    TrustedProgram(TrustedProgram&& other) noexcept;
    TrustedProgram& operator=(TrustedProgram&& other) noexcept;
    TrustedProgram(const TrustedProgram&) = delete;
    TrustedProgram& operator=(const TrustedProgram&) = delete;
    ~TrustedProgram();

    explicit operator bool() const { return descriptor >= 0; }
    // The name it is started by, which leads to this very file whatever
    // stands at its path by then: /proc/self/fd/N, checked to be so. Empty
    // where the system offers no such name.
    QString startName() const;
};

// Opens the program at path where nobody but the user and root could have
// put it there or can change it: the file (links followed) and every folder
// above it up to the root belong to the user or root, and none of them is
// writable by anybody else, but for a folder with the sticky bit (/tmp),
// whose entries only their owner may rename or remove. Each folder is opened
// from the one above it, never through a link, so what is checked is what
// is opened.
TrustedProgram OpenTrustedProgram(const QString& path);

} // namespace platform

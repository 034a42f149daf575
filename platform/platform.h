#pragma once
// The thin layer between the program and the operating system: message boxes,
// the file-open dialog, the program's own path, the clock, sound, and the
// desktop's URL opener. Everything OS-specific lives behind these functions.
//
// Each service can be replaced through Hooks(), which is how the tests record
// message boxes, script dialogs, drive a fake clock and record sound calls
// without ever blocking on a modal window or touching the sound card.

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <stdexcept>

class QWidget;

namespace platform
{

// An error raised by a platform service inside an event handler; the
// application's standard error box shows its text.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Modal box with the error icon and one OK button, owned by the application.
void ErrorBox(const QString& caption, const QString& text);

// The application's standard error display: a box with the error's text and
// the application title as its caption.
void ShowError(const QString& text);
// Shows the exception being handled the same way (any thrown value that is
// not an error object shows an empty message). Call only inside a catch.
void ShowCurrentError();

// Runs a modal file-open dialog with a Windows-style filter
// ("BMP Images|*.bmp"). Returns the chosen file's full path, or nothing when
// the user cancels.
std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter);

// Full path of the running executable, with native separators.
QString ExecutablePath();

// The wall clock.
QDateTime Now();

// Plays the WAV at path looping and asynchronously, replacing whatever the
// program is playing. The path is used as given.
void PlaySoundLooping(const QString& path);
void StopSound();

// Asks the desktop's standard URL opener to show the address; not reported.
void OpenUrl(const QUrl& url);

// Whether the desktop has a notification area for a tray icon.
bool SystemTrayAvailable();

// Replaceable services. An empty function means "use the real one".
struct Services {
    std::function<void(const QString& caption, const QString& text)> errorBox;
    std::function<void(const QString& text)> showError;
    std::function<std::optional<QString>(const QString& filter)> chooseFileToOpen;
    std::function<QString()> executablePath;
    std::function<QDateTime()> now;
    std::function<void(const QString& path)> playSound;
    std::function<void()> stopSound;
    std::function<void(const QUrl& url)> openUrl;
    std::function<bool()> systemTrayAvailable;
};
Services& Hooks();

} // namespace platform

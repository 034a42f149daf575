/*
 * Nearly every function here first looks for a replacement in the one Services struct that Hooks()
 * returns, and does the real work through Qt or the sound functions only when that entry is empty.
 * ShowCurrentError() has no entry of its own: it ends in ShowError(), so a replacement there
 * receives caught exceptions too.
 */
#include "platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "sound.h"

namespace platform
{

Services& Hooks()
{
    // Built on the first call and shared by all callers, so a function assigned through the
    // returned reference stays in force until it is assigned again.
    static Services services;
    return services;
}

void ErrorBox(const QString& caption, const QString& text)
{
    if (Hooks().errorBox)
        return Hooks().errorBox(caption, text);
    // No parent: the box belongs to the application, as a load failure can
    // come before the window is shown.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.exec();
}

void ShowError(const QString& text)
{
    if (Hooks().showError)
        return Hooks().showError(text);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok);
    box.exec();
}

void ShowCurrentError()
{
    try {
        // Rethrowing lets the handlers below sort the exception by type. With none being handled,
        // this ends the program through std::terminate. Error must come before its base
        // std::exception, as its text is UTF-8 and not in the local encoding.
        throw;
    } catch (const Error& error) {
        ShowError(error.text());
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QString());
    }
}

namespace
{
// "BMP Images|*.bmp|All|*.*" -> "BMP Images (*.bmp);;All (*.*)"
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes label and pattern in pairs, so a last part without a partner is dropped.
    // "Images|*.bmp;*.png" becomes "Images (*.bmp *.png)", since Qt separates patterns by spaces.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(';', ' ') +
                   QLatin1Char(')'));
    return out.join(QStringLiteral(";;"));
}
} // namespace

std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter)
{
    if (Hooks().chooseFileToOpen)
        return Hooks().chooseFileToOpen(filter);
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), QString(), QtFilter(filter));
    // Qt reports a cancelled dialog as an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

QString ExecutablePath()
{
    if (Hooks().executablePath)
        return Hooks().executablePath();
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QDateTime Now()
{
    if (Hooks().now)
        return Hooks().now();
    return QDateTime::currentDateTime();
}

void PlaySoundLooping(const QString& path)
{
    if (Hooks().playSound)
        return Hooks().playSound(path);
    RealPlaySoundLooping(path);
}

void StopSound()
{
    if (Hooks().stopSound)
        return Hooks().stopSound();
    RealStopSound();
}

void OpenUrl(const QUrl& url)
{
    if (Hooks().openUrl)
        return Hooks().openUrl(url);
    QDesktopServices::openUrl(url);
}

bool SystemTrayAvailable()
{
    if (Hooks().systemTrayAvailable)
        return Hooks().systemTrayAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace platform

#include "application.h"

#include "platform/fonts.h"
#include "platform/platform.h"
#include "tform1.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavelin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::Error& error) {
        platform::ShowError(error.text());
    } catch (const std::exception& error) {
        platform::ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        platform::ShowError(QString());
    }
    return false;
}

int RunTavelin(TApplication& app)
{
    try {
        platform::RegisterDesignFont();
        TForm1 Form1;
        Form1.show();
        app.exec();
    } catch (const platform::Error& error) {
        platform::ShowError(error.text());
    } catch (const std::exception& error) {
        platform::ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        platform::ShowError(QString());
    }
    return 0;
}

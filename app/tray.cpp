// Hiding the window to the notification area and bringing it back.

#include "tform1.h"

#include "artwork.h"
#include "platform/platform.h"

#include <QPushButton>
#include <QSystemTrayIcon>

namespace
{
// The state numbers users of the original program saw in the caption:
// 0 normal, 1 minimised, 2 maximised (full screen counts as maximised).
int WindowStateNumber(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}
} // namespace

void TForm1::buildTray()
{
    Button8 = new QPushButton(QStringLiteral("Minimize to tray"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setGeometry(3, 242, 102, 21);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);

    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setIcon(AppIcon());
    TrayIcon1->setToolTip(QStringLiteral("Tavelin Organizer | QERN"));
    // A double-click arrives after a single-click activation; only the
    // double-click restores, so the first click must do nothing.
    connect(TrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    TrayIcon1DblClick();
            });
}

void TForm1::Button8Click()
{
    setWindowTitle(QString::number(WindowStateNumber(windowState())));
    if (!platform::SystemTrayAvailable()) {
        // Without a notification area a hidden window could never come
        // back; the taskbar is the nearest safe place.
        showMinimized();
        return;
    }
    hide();
    TrayIcon1->show();
}

void TForm1::TrayIcon1DblClick()
{
    show();
    // Keyboard users expect to carry on typing in the window they restored.
    raise();
    activateWindow();
    TrayIcon1->hide();
}

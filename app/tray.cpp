// Hiding the window to the notification area.

#include "tform1.h"

#include <QPushButton>
#include <QSystemTrayIcon>

void TForm1::buildTray()
{
    Button8 = new QPushButton(QStringLiteral("Minimize to tray"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setGeometry(3, 242, 102, 21);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);

    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
}

void TForm1::Button8Click() {}
void TForm1::TrayIcon1DblClick() {}

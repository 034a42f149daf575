// Home Work Reminder page.

#include "app/tform1.h"

#include <QFrame>

void TForm1::buildHomeworkPage()
{
    Panel3 = buildPanel("Panel3");
}

void TForm1::LoadHomework() {}
void TForm1::SaveHomework() {}

// Alarm Clock page.

#include "app/tform1.h"

#include <QFrame>

void TForm1::buildAlarmPage()
{
    Panel4 = buildPanel("Panel4");
}

void TForm1::Timer1Timer() {}
void TForm1::LoadAlarmTimes() {}
void TForm1::SaveAlarmTimes() {}
void TForm1::LoadAlarmFile() {}
void TForm1::SaveAlarmFile() {}

// Student Information and Time Table pages.

#include "app/tform1.h"

#include <QFrame>

void TForm1::buildStudentPage()
{
    Panel0 = buildPanel("Panel0");
}

void TForm1::buildTimeTablePage()
{
    Panel1 = buildPanel("Panel1");
}

void TForm1::LoadStudentInfo() {}
void TForm1::SaveStudentInfo() {}

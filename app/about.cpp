// About page.

#include "tform1.h"

#include <QFrame>

void TForm1::buildAboutPage()
{
    Panel5 = buildPanel("Panel5");
    Panel5->resize(553, 567);
}

void TForm1::SetAboutText() {}

// About page: a picture, the thanks text and two links to the web site.

#include "about.h"
#include "tform1.h"

#include "artwork.h"
#include "linklabel.h"
#include "platform/platform.h"

#include <QFrame>
#include <QUrl>

#include <algorithm>

#ifndef TAVELIN_WEB_SITE_ADDRESS
#error "TAVELIN_WEB_SITE_ADDRESS is set by the build"
#endif
#ifndef TAVELIN_CONTACT_ADDRESS
#error "TAVELIN_CONTACT_ADDRESS is set by the build"
#endif

QString WebSiteAddress()
{
    // The macro has to expand to a string literal, because QStringLiteral builds its data at
    // compile time.
    return QStringLiteral(TAVELIN_WEB_SITE_ADDRESS);
}

QString ContactAddress()
{
    return QStringLiteral(TAVELIN_CONTACT_ADDRESS);
}

namespace
{
const QString ThanksText =
    QStringLiteral("Did you Liked this free software ?\n"
                   "there are many more free software @ my Web-Site\n"
                   "Please support me by showing up my banners\n"
                   "in your signitures and / or WebSite, blogs, spaces.. ;-)\n"
                   "\n"
                   "                                -QERN");

// The link captions carry their address; the labels grow with it rather
// than cut a long address off.
void PlaceLabel(QLabel* label, int x, int y, int width, int height)
{
    // The hint depends on the text, so the caption must be set before this call. The given width
    // and height act as minimums: a hint of 420 by 15 turns a 336 by 16 label into 420 by 16.
    const QSize hint = label->sizeHint();
    label->setGeometry(x, y, std::max(width, hint.width()), std::max(height, hint.height()));
}
} // namespace

// Widgets parented to Panel5 are deleted with it. Label15 is left without text here, so
// SetAboutText may only run after this.
void TForm1::buildAboutPage()
{
    Panel5 = buildPanel("Panel5");
    Panel5->resize(553, 567);

    Image3 = new QLabel(Panel5);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(433, 9, 110, 112);
    Image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image3->setContentsMargins(0, 0, 0, 0);
    // The pixel ratio is read once, when the page is built.
    Image3->setPixmap(AboutPicture(devicePixelRatioF()));

    auto* link = new LinkLabel(QStringLiteral("Click here to visit myAbout page... [ ") +
                                   WebSiteAddress() + QStringLiteral(" ]"),
                               Panel5);
    // The tab chain finds the link by this object name; under another name it would be silently
    // left out.
    link->setObjectName(QStringLiteral("Label13"));
    PlaceLabel(link, 5, 37, 336, 16);
    link->setAccessibleDescription(QStringLiteral("Opens the about page in the web browser"));
    connect(link, &LinkLabel::clicked, this, &TForm1::Label13Click);
    Label13 = link;

    // The same pointer now serves the second link, so the first had to be connected and stored in
    // Label13 before this.
    link = new LinkLabel(QStringLiteral("Click here to Contact ME ... [ ") + ContactAddress() +
                             QStringLiteral(" ]"),
                         Panel5);
    link->setObjectName(QStringLiteral("Label14"));
    PlaceLabel(link, 5, 57, 305, 16);
    link->setAccessibleDescription(QStringLiteral("Opens the contact page in the web browser"));
    connect(link, &LinkLabel::clicked, this, &TForm1::Label14Click);
    Label14 = link;

    Label15 = new QLabel(Panel5);
    Label15->setObjectName(QStringLiteral("Label15"));
    // Plain text keeps the run of spaces that sets the signature apart.
    Label15->setTextFormat(Qt::PlainText);
    // Only the position is set, as the size depends on text that comes later.
    Label15->move(45, 103);
}

void TForm1::SetAboutText()
{
    Label15->setText(ThanksText);
    // No layout manages this label, so it has to be told to fit its new text.
    Label15->adjustSize();
}

void TForm1::Label13Click()
{
    // The path brings its own slash; a base address ending in one would produce two.
    platform::OpenUrl(QUrl(WebSiteAddress() + QStringLiteral("/about.html")));
}

void TForm1::Label14Click()
{
    // Opens a web page, not a mail program, although the link's caption shows ContactAddress.
    platform::OpenUrl(QUrl(WebSiteAddress() + QStringLiteral("/contact.html")));
}

#include "aboutpage.h"

#include "artwork.h"
#include "linklabel.h"
#include "place.h"
#include "services.h"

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
    return QStringLiteral(TAVELIN_WEB_SITE_ADDRESS);
}

QString ContactAddress()
{
    return QStringLiteral(TAVELIN_CONTACT_ADDRESS);
}

namespace
{
// The link captions carry their address; the labels grow with it rather
// than cut a long address off.
LinkLabel* PlaceLink(QWidget* page, const char* name, const QRect& geometry, const QString& text)
{
    auto* link = Place<LinkLabel>(page, name, geometry);
    link->setText(text);
    const QSize hint = link->sizeHint();
    link->resize(std::max(geometry.width(), hint.width()),
                 std::max(geometry.height(), hint.height()));
    return link;
}
} // namespace

AboutPage::AboutPage(platform::Services& services, QWidget* parent)
    : QWidget(parent), services(services)
{
    picture = Place<QLabel>(this, "picture", {433, 9, 110, 112});
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->setPixmap(AboutPicture(devicePixelRatioF()));
    picture->setAccessibleName(tr("About picture"));

    //: %1 is the web site's address.
    const QString about = tr("Click here to visit myAbout page... [ %1 ]").arg(WebSiteAddress());
    aboutLink = PlaceLink(this, "aboutLink", {5, 37, 336, 16}, about);
    aboutLink->setAccessibleDescription(tr("Opens the about page in the web browser"));
    connect(aboutLink, &LinkLabel::clicked, this, &AboutPage::openAboutPage);

    //: %1 is the contact e-mail address.
    const QString contact = tr("Click here to Contact ME ... [ %1 ]").arg(ContactAddress());
    contactLink = PlaceLink(this, "contactLink", {5, 57, 305, 16}, contact);
    contactLink->setAccessibleDescription(tr("Opens the contact page in the web browser"));
    connect(contactLink, &LinkLabel::clicked, this, &AboutPage::openContactPage);

    thanks = Place<QLabel>(this, "thanks", {45, 103, 0, 0});
    // Plain text keeps the run of spaces that sets the signature apart.
    thanks->setTextFormat(Qt::PlainText);
}

void AboutPage::setThanksText()
{
    //: The author's note in his own words and spelling; a translation says
    //: it in correct language and keeps the signature on its own line.
    thanks->setText(tr("Did you Liked this free software ?\n"
                       "there are many more free software @ my Web-Site\n"
                       "Please support me by showing up my banners\n"
                       "in your signitures and / or WebSite, blogs, spaces.. ;-)\n"
                       "\n"
                       "                                -QERN"));
    thanks->adjustSize();
}

void AboutPage::openAboutPage()
{
    services.openUrl(QUrl(WebSiteAddress() + QStringLiteral("/about.html")));
}

void AboutPage::openContactPage()
{
    services.openUrl(QUrl(WebSiteAddress() + QStringLiteral("/contact.html")));
}

#pragma once
// The About page: a picture, the thanks text, and two links to the maker's
// web site, whose addresses are fixed when the program is built
// (TAVELIN_WEB_SITE_ADDRESS and TAVELIN_CONTACT_ADDRESS).

#include <QString>
#include <QWidget>

class LinkLabel;
class QLabel;

namespace platform
{
class Services;
}

// Base address of the web site, without a trailing slash.
QString WebSiteAddress();
// Contact e-mail address; shown only.
QString ContactAddress();

class AboutPage : public QWidget
{
    Q_OBJECT

public:
    AboutPage(platform::Services& services, QWidget* parent = nullptr);

    // The thanks text is set as the first step of the start-up sequence.
    void setThanksText();

private:
    void openAboutPage();
    void openContactPage();

    platform::Services& services;
    QLabel* picture;
    LinkLabel* aboutLink;
    LinkLabel* contactLink;
    QLabel* thanks;
};

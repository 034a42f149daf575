#pragma once
// The maker's addresses shown and opened by the About page, fixed when the
// program is built (TAVELIN_WEB_SITE_ADDRESS and TAVELIN_CONTACT_ADDRESS).

#include <QString>

// Base address of the web site, without a trailing slash.
QString WebSiteAddress();
// Contact e-mail address; shown only.
QString ContactAddress();

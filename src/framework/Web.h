#pragma once
// Opening a web address in the user's browser, through a seam that tests replace.

#include <QString>
#include <functional>

namespace fw {

// The maker's web site; the user guide and the video live below it.
inline const QString kMakerSite = QStringLiteral("https://www.larkspoint.example");

// Opens the address in the browser (or hands it to the installed opener).
void ShowURL(const QString& url);

// Tests install an opener that records the address; an empty function restores the
// browser.
void SetURLOpener(std::function<void(const QString&)> opener);

}  // namespace fw

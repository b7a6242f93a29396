/*
 * ShowURL hands the address to the installed opener when one is set. Otherwise it gives the
 * address, parsed tolerantly, to the desktop's browser.
 */
#include "framework/Web.h"

#include <QDesktopServices>
#include <QUrl>

namespace fw {

namespace {
std::function<void(const QString&)>& Opener() {
  static std::function<void(const QString&)> opener;
  return opener;
}
}  // namespace

void SetURLOpener(std::function<void(const QString&)> opener) { Opener() = std::move(opener); }

void ShowURL(const QString& url) {
  if (Opener()) {
    Opener()(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

}  // namespace fw

#pragma once
// What the goods files blocks and the mall description page share in showing server HTML: the
// fixed document header, and a web surface made for untrusted text (scripts off, no native
// bridge, no file access) whose followed links leave the app: "tel:" to the dialler of the
// page, http(s) to the desktop's browser, anything else nowhere. GUI thread.

#include "WebEngineService.h"

#include <QString>
#include <QUrl>

#include <memory>

class QWidget;

namespace ECNRGoodsFilesWeb {
// The header every fragment is shown behind.
QString documentHeader();
// The header followed by `fragment` (nothing after it when the fragment is empty).
QString document(const QString &fragment);
// A surface for server text on `page` with `hooks` (its link handling replaced); null when the
// web engine is not available.
std::unique_ptr<platform::WebSurface> makeSurface(QWidget *page, platform::WebSurface::Hooks hooks);
// Where a followed link goes.
void followLink(QWidget *page, const QUrl &url);
// The address no document is loaded from: relative references reach nothing of ours.
inline QUrl baseUrl() { return QUrl(QStringLiteral("about:blank")); }
} // namespace ECNRGoodsFilesWeb

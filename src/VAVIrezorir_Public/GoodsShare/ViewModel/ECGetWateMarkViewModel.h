#pragma once
// Asks the server for the watermarked posters and codes of one share ("ZODud.Nav.Ext.getWaterMark").
// The request runs under its own fixed request name, so leaving the calling page does not cancel
// it: callers guard their callbacks themselves. While the merchant forbids web-page posters the
// answer reaches the caller with the web-page poster and code emptied. No state; main thread.

#include "QNBaseViewModel.h"

#include <QVariantMap>
#include <functional>

class ECGetWateMarkViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Success = std::function<void(const QVariantMap &data)>;
    using Error = std::function<void(const QString &message)>;

    static constexpr const char *ApiName = "ZODud.Nav.Ext.getWaterMark";
    static constexpr const char *RequestName = "ECGetWateMarkView";

    // The caller's keys with "source" 9 and "posterScene" "app" over them.
    static void getWateMarkWithParam(const QVariantMap &param, Success successBlock, Error errorBlock);
    // The answer's data as the caller receives it (web-page kind emptied while it is forbidden).
    static QVariantMap filteredData(const QVariantMap &data);
    // What a poster answer that cannot be read is told with.
    static QString postersUnreadableText() { return QStringLiteral("海报数据有误，请稍后重试"); }
};

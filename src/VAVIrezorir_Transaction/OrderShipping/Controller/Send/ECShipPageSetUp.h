#pragma once
// The set-up the shipping, retry, period and self-pickup pages share: the by-name parameters they
// take, the ship-detail load under the loading indicator, the notice footer, the bottom bar with
// its round button and the logistics form they embed. Each step binds its completions to the page, so nothing runs once
// the page has gone. GUI thread.

#include "QNHandOffMap.h"
#include "QNIndexPath.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECOrderLogisticsController;
class ECQueryDeliveryDetailViewModel;
class QNCommonCircularAffirmButton;
class QNBaseGeneralTableController;
class QWidget;

namespace ECShipPageSetUp {
// The by-name openers' keys: "orderNo", "filterType", "indexPath"; every other key is ignored.
template<class Args>
Args handOffArgs(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    map.take("filterType", args.filterType);
    QNIndexPath path;
    if (map.take("indexPath", path))
        args.indexPath = path;
    if (taken)
        *taken = map.taken();
    return args;
}

// The page's short message.
void toast(const QString &message);

// Asks for `orderNo`'s ship detail with the page's loading indicator up; `loaded` runs once it is
// in, a failure is toasted.
void loadDeliveryDetail(QNBaseGeneralTableController *page, ECQueryDeliveryDetailViewModel *detail,
                        const QString &orderNo, std::function<void()> loaded);

// Asks for the order's notice and, when there is one, shows it as the table's footer.
void loadNoticeFooter(QNBaseGeneralTableController *page, const QString &orderNo);

// A new white bar on `page`, not yet placed.
QWidget *newBottomBar(QWidget *page, const QString &objectName);

// The bar's round confirm button titled `title`, not yet placed; a tap runs `tapped`.
QNCommonCircularAffirmButton *newBarButton(QWidget *bar, const QString &title, std::function<void()> tapped);

// Puts `bar` along the page's bottom (taller by the safe area on a notched phone), `button`, when
// given, across the bar and the table above it, and returns the bar's height.
int layoutBottomBar(QNBaseGeneralTableController *page, QWidget *bar, QWidget *button = nullptr);

// From now on the embedded form's height changes reach `heightChanged`, only while `page` lives.
// Set last: the form's own set-up measures itself, before the page holds it.
void followFormHeight(ECOrderLogisticsController *form, QWidget *page,
                      std::function<void(double height)> heightChanged);
} // namespace ECShipPageSetUp

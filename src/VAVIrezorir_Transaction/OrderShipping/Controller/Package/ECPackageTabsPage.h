#pragma once
// What the order-shipping pages with one tab per package (and the pages they open) do alike: read
// the order's keys from a by-name opener, title a package's tab, fold the tab row away for a
// single package, list the tab pages still alive and hand the order back to the pages below.
// Stateless; GUI thread.

#include "ECOrderBeatchSendModel.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QNHandOffMap;
class QWidget;

// The opening keys of the package tab pages: "orderNo", "filterType", "indexPath",
// "isShowErrorType".
struct ECPackageTabsArgs
{
    QString orderNo;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;
    bool isShowErrorType = false;
};

class ECPackageTabsPage
{
public:
    ECPackageTabsPage() = delete;

    // Takes "orderNo", "filterType" and "indexPath", in that order, from a by-name opener.
    static void takeOrderKeys(QNHandOffMap &map, QString &orderNo, QVariant &filterType,
                              std::optional<QNIndexPath> &indexPath);
    // The order's keys plus "isShowErrorType"; `taken` receives the keys that were read.
    static ECPackageTabsArgs fromVariantMap(const QVariantMap &params, QStringList *taken);

    // Copies the opening keys onto a page's fields of the same names.
    template<class Page>
    static void setArgs(Page &page, const ECPackageTabsArgs &args)
    {
        page.orderNo = args.orderNo;
        page.filterType = args.filterType;
        page.indexPath = args.indexPath;
        page.isShowErrorType = args.isShowErrorType;
    }

    // A package's tab: its name, else "包裹N".
    static QString tabTitle(const ECOrderBeatchLogisticsOrderModel &package);
    // The tab row's height: one package needs none.
    static double tabBarHeight(qsizetype tabCount);

    // Whether tab pages that have gone away still hold their place (as null) in the list.
    enum class GonePages { Keep, Drop };
    template<class T>
    static QList<T *> pages(const QList<QPointer<T>> &tabs, GonePages gone)
    {
        QList<T *> result;
        for (const QPointer<T> &page : tabs) {
            if (page || gone == GonePages::Keep)
                result.append(page.data());
        }
        return result;
    }

    // Hands the order (its set keys only) to `controllers` found through `page`; by default the
    // order list and the order detail.
    static void handBackOrder(QWidget *page, const QString &orderNo, const QVariant &filterType,
                              const std::optional<QNIndexPath> &indexPath,
                              const QStringList &controllers = {QStringLiteral("ECOrderListController"),
                                                                QStringLiteral("ECOrderDetailController")});
};

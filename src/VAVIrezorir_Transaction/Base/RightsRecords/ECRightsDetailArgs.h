#pragma once
// What an opener hands the after-sale case's detail page: the case, the record the list holds of
// it, the list's status and types, where it sits in the list, and the two switches of the order
// pages. The order pages rank below the after-sale pages, so they open the detail through
// QNPageEntry<ECRightsDetailArgs>, which the after-sale feature installs when the module
// registers. No widgets; a value type.

#include "ECRightsModel.h"
#include "ECStoreContext.h"
#include "QNIndexPath.h"

#include <QString>
#include <QVariant>

#include <optional>

struct ECRightsDetailArgs
{
    // The page the entry names when nothing is installed.
    static constexpr const char *kPageName = "ECRightsDetailViewController";

    QString rightsId;
    std::optional<ECRightsModel> rightsModel;
    QVariant status;
    QVariant types;
    std::optional<QNIndexPath> indexPath;
    bool showOpBtns = true;
    // Opened from the order detail: "进入订单" goes back to it.
    bool isEnterOrderDetail = false;
    // The store the opener works for; none: the page's default store.
    std::optional<ECStoreContext> store{};
};

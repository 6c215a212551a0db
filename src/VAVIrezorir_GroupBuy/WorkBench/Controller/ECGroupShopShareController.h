#pragma once
// The community store's share sheet: as the activity share sheet, for the store itself (its
// share data from "shareGrouponStore"): friend, moments, "复制链接" and the posters whose codes
// exist; no multi-image share. Shown by the router's "CommunityShopVC" with the page name
// "workbench"; pushes no page of its own. GUI thread; owned by the stack show() makes.

#include "ECGroupBuyShareController.h"

class ECGroupShopShareController : public ECGroupBuyShareController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupShopShareController(QWidget *parent = nullptr) : ECGroupBuyShareController(parent)
    {
        m_forStore = true;
        shareFromeDot = QStringLiteral("workbench");
    }
};

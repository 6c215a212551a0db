#pragma once
// The goods services: the new-retail catalogue with its prices, sellable stock, detail, shares
// and archives, the micro-mall goods with their catalogue, creation and attributes, the
// stores' stock look-up, the guide goods and the hot-selling ranking.

#include "SandboxGoods.h"
#include "SandboxGoodsAttributes.h"
#include "SandboxGoodsCatalogue.h"
#include "SandboxGoodsCreation.h"
#include "SandboxGoodsRank.h"
#include "SandboxGuideGoods.h"
#include "SandboxNewRetailArchives.h"
#include "SandboxNewRetailDetail.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"
#include "SandboxNewRetailShare.h"
#include "SandboxNewRetailStock.h"
#include "SandboxStoreStock.h"

#include <QList>
#include <QString>

struct SandboxGoodsServices
{
    explicit SandboxGoodsServices(QString dir);

    const QString fixturesDir;
    SandboxNewRetailGoods newRetailGoods{fixturesDir};
    SandboxNewRetailShare newRetailShare;
    SandboxNewRetailStock newRetailStock{fixturesDir};
    SandboxNewRetailDetail newRetailDetail{fixturesDir, [this](qint64 goodsId) { return newRetailGoods.goods(goodsId); }};
    SandboxGoods goods{fixturesDir};
    SandboxNewRetailPrices newRetailPrices{fixturesDir, newRetailGoods};
    SandboxGoodsCatalogue goodsCatalogue{fixturesDir};
    SandboxGoodsCreation goodsCreation{goods};
    SandboxGoodsAttributes goodsAttributes{fixturesDir};
    SandboxStoreStock storeStock{fixturesDir};
    SandboxNewRetailArchives newRetailArchives{fixturesDir};
    SandboxGuideGoods guideGoods{fixturesDir};
    SandboxGoodsRank goodsRank{fixturesDir};

    // The order they are asked in: the new-retail list before its prices, stock and detail,
    // the micro-mall goods before their catalogue and creation.
    QList<SandboxService *> table()
    {
        return {&newRetailGoods, &newRetailPrices, &newRetailShare, &newRetailStock, &newRetailDetail, &goods,
                &goodsCatalogue, &goodsCreation, &goodsAttributes, &storeStock, &newRetailArchives, &guideGoods, &goodsRank};
    }
};

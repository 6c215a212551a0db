#include "ECNRGoodsFiliterListModel.h"

#include "QNModelMapper.h"

void ECNRGoodsFiliterListModel::fold()
{
    hasMore = olItemList.size() > UnfoldedMax;
    if (!hasMore) {
        partItemList = olItemList;
        return;
    }
    // The first entries are the very records of the full list, so an index below FoldedItems
    // names the same item whichever list is shown.
    partItemList = olItemList.mid(0, FoldedItems);
    partItemList << ECNRGoodsFiliterItemModel::moreButton();
}

ECNRGoodsFiliterListModelPtr ECNRGoodsFiliterListModel::fromJson(const QJsonObject &json)
{
    auto model = std::make_shared<ECNRGoodsFiliterListModel>(QNModelMapper::map<ECNRGoodsFiliterListModel>(json));
    model->olItemList = ECNRGoodsFiliterItemModel::listFromJson(json.value(QStringLiteral("itemList")));
    model->fold();
    return model;
}

#include "moc_ECNRGoodsFiliterListModel.cpp"

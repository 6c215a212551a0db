#include "ECGoodsFiliterListModel.h"

#include "QNModelMapper.h"

ECGoodsFiliterListModelPtr ECGoodsFiliterListModel::fromJson(const QJsonObject &json)
{
    auto model = std::make_shared<ECGoodsFiliterListModel>(QNModelMapper::map<ECGoodsFiliterListModel>(json));
    model->itemList = ECGoodsFiliterItemModel::listFromJson(json.value(QStringLiteral("itemList")));
    // Choices are the app's own: whatever the answer says, nothing is chosen yet.
    model->subTitle.clear();
    model->lastSelectedItemIndex = NoChoice;
    return model;
}

#include "moc_ECGoodsFiliterListModel.cpp"

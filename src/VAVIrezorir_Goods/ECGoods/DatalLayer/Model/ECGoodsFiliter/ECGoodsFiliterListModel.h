#pragma once
// One goods filter condition as the server sends it (its options in server order) with the
// choice state the filter keeps: the chosen option's position and the text beside the title.
// Shared by pointer between the filter's view model and its rows. Main thread.

#include "ECGoodsFiliterItemModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECGoodsFiliterListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subTitle MEMBER subTitle)

public:
    static constexpr qint64 NoChoice = -1;

    qint64 type = 0;
    QString title;
    QList<ECGoodsFiliterItemModelPtr> itemList;
    QString subTitle;
    qint64 lastSelectedItemIndex = NoChoice;

    bool operator==(const ECGoodsFiliterListModel &) const = default;

    ECGoodsFiliterItemModelPtr itemAt(qint64 index) const
    {
        return index >= 0 && index < itemList.size() ? itemList.at(index) : nullptr;
    }
    static std::shared_ptr<ECGoodsFiliterListModel> fromJson(const QJsonObject &json);
};

using ECGoodsFiliterListModelPtr = std::shared_ptr<ECGoodsFiliterListModel>;

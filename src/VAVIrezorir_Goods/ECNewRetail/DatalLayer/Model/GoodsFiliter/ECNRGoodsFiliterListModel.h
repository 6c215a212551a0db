#pragma once
// One new-retail goods filter condition: its items as the server sends them and, for a
// condition of more than 12 items, the folded list of the first 11 and a "更多" chip; which list
// the page shows, the chosen item's index in it and the header's right-hand text. Shared by
// pointer between the filter's view model and its rows. Main thread.

#include "ECNRGoodsFiliterItemModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECNRGoodsFiliterListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr qint64 NoChoice = -1;
    // Past this many items a condition folds to FoldedItems of them and a "更多" chip.
    static constexpr qsizetype UnfoldedMax = 12;
    static constexpr qsizetype FoldedItems = 11;

    qint64 type = 0;
    QString title;
    QList<ECNRGoodsFiliterItemModelPtr> olItemList;
    QList<ECNRGoodsFiliterItemModelPtr> partItemList;
    QString subTitle;
    qint64 lastSelectedItemIndex = NoChoice;
    bool hasMore = false;
    bool isMoreOpen = false;

    bool operator==(const ECNRGoodsFiliterListModel &) const = default;

    // The list the page shows; every item index the page keeps refers to it.
    const QList<ECNRGoodsFiliterItemModelPtr> &itemList() const { return isMoreOpen ? olItemList : partItemList; }
    ECNRGoodsFiliterItemModelPtr itemAt(qint64 index) const
    {
        const QList<ECNRGoodsFiliterItemModelPtr> &items = itemList();
        return index >= 0 && index < items.size() ? items.at(index) : nullptr;
    }
    // Builds the folded list from olItemList (run once the fields are filled).
    void fold();

    static std::shared_ptr<ECNRGoodsFiliterListModel> fromJson(const QJsonObject &json);
};

using ECNRGoodsFiliterListModelPtr = std::shared_ptr<ECNRGoodsFiliterListModel>;

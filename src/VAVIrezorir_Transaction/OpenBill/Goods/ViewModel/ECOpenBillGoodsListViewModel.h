#pragma once
// The data side of the billing goods tab and of the goods search result list: the goods groups
// ("全部" first, then the server's groups with their sub-groups) with the one chosen group or
// sub-group, the search text and type, and the pages of goods of that choice. The choice lives
// in the group models themselves. Only the answer to the latest goods request is applied: a
// page that arrives after a newer request (another group, a new search) is dropped. Owned by
// its page; main thread; completions arrive on the main thread.

#include "ECOBGoodsClassifyModel.h"
#include "ECSelectedGoodsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECOpenBillGoodsListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ClassifyApi = "ZODud.billing.queryClassifyInfoList";
    static constexpr const char *SearchApi = "ZODud.billing.searchGoodsForApp";
    static constexpr const char *UnreadableGoodsMessage = "商品列表数据有误，请稍后重试";
    static constexpr const char *UnreadableGroupsMessage = "商品分组数据有误，请稍后重试";

    Q_INVOKABLE explicit ECOpenBillGoodsListViewModel(QObject *parent = nullptr);
    ~ECOpenBillGoodsListViewModel() override;

    QList<ECOBGoodsClassifyModelPtr> classifyInfoList;
    // The chosen group's or sub-group's id; empty while "全部" is chosen.
    QString goodsClassifyId;
    QString searchKey;
    // 5 until a search chooses a type (0, 1, 3 or 4).
    qint64 searchType = 5;

    void requestClassifyInfoListWithComplete(std::function<void(const QList<ECOBGoodsClassifyModelPtr> &)> complete,
                                             std::function<void()> errorBlock);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // A tap on the group bar; true when the choice changed and the goods must reload.
    bool handleClassifyListWithIndex(qsizetype index);
    // A choice on the group page (section = group, row = sub-group); true when it changed.
    bool handleClassifyListWithIndexPath(qsizetype section, qsizetype row, bool isHeader);

    // The goods row at `index`, or none.
    std::shared_ptr<ECSelectedGoodsModel> goodsAt(qsizetype index) const;
    // The body of a goods request for the page to load.
    QVariantMap goodsRequestParams(bool isHeader) const;

private:
    QNLatestRequest m_goodsRequests;
};

#pragma once
// The goods management page's own data: the source menu and the add menu, the chosen rows of
// both, the filter condition list the page hands to every tab and to the filter page (one list
// object for all of them), the batch flags, and the distribution market's address request.
// Owned by the management page; main thread.

#include "ECGSChooseProductGoodsDataModel.h"
#include "QNBaseViewModel.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsListManagerViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGoodsListManagerViewModel(QObject *parent = nullptr);

    // A row's index is the goods source it chooses; the last row cancels.
    const QStringList navTitleArr{QStringLiteral("全部商品"), QStringLiteral("自营商品"), QStringLiteral("分销商品"),
                                  QStringLiteral("取消")};
    const QStringList addGoodsArr{QStringLiteral("自营商品"), QStringLiteral("分销商品"), QStringLiteral("取消")};
    qint64 fillterSelectedIndex = 0;
    qint64 addGoodsSelectedIndex = 0;
    bool isBatch = false;
    bool isWillDisappear = false;

    // The one filter output list (made on first read) every tab and the filter page share.
    std::shared_ptr<QVariantList> filiterConditionList();

    // The source title at `index`, which becomes fillterSelectedIndex; none (and nothing
    // stored) beyond the list.
    std::optional<QString> getNavTitleWithIndex(qint64 index);

    using MarketCompletion = std::function<void(const ECGSChooseProductGoodsDataModel &model)>;
    void getFxMarketUrlWithCompletion(MarketCompletion completion, std::function<void()> errorBlock);

private:
    std::shared_ptr<QVariantList> m_filiterConditionList;
};

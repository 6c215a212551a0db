#pragma once
// The five gateway requests behind the guide's workbench cards: the three card lists and the
// two page addresses the cards open. Requests belong to no page (nothing cancels them) and the
// completions do not refer to the view model, so it may go away while one runs. Main thread.

#include "GCMainHotGoodInfoModel.h"
#include "GCMainMineCustomerModel.h"
#include "GCMainMineTaskModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class GCMainViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // What a card's answer that cannot be read is told with.
    static QString hotGoodsUnreadableText() { return QStringLiteral("热销商品数据有误，请稍后重试"); }
    static QString customersUnreadableText() { return QStringLiteral("客户动态数据有误，请稍后重试"); }
    static QString tasksUnreadableText() { return QStringLiteral("任务数据有误，请稍后重试"); }
    // The error block's text is always absent here: the request layer has shown the server's
    // message already.
    using ErrorBlock = std::function<void(const QString &message)>;
    template<class T>
    using ListBlock = std::function<void(const QList<T> &list)>;
    using UrlBlock = std::function<void(const QString &urlLink)>;

    Q_INVOKABLE explicit GCMainViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    void requestGCMainHotGoodsListSuccessBlock(ListBlock<GCMainHotGoodInfoModel> successBlock, ErrorBlock errorBlock);
    void requestGCMainMineCustomerListSuccessBlock(ListBlock<GCMainMineCustomerBehaviorListModel> successBlock,
                                                   ErrorBlock errorBlock);
    void requestGCMainMineTaskListSuccessBlock(ListBlock<GCMainMineTaskCyclicQuestInfoModel> successBlock,
                                               ErrorBlock errorBlock);
    void requestGCMainCustomDetailURLWithWid(const QString &wid, UrlBlock successBlock, ErrorBlock errorBlock);
    void requestGCMainSendCouponPageURLWithParam(const std::optional<QVariantMap> &param, UrlBlock successBlock,
                                                 ErrorBlock errorBlock);
};

#pragma once
// The order's flag: sends the chosen rank and remark of one order ("ec/order/updateOrderFlag").
// Owned by the order flag page; GUI thread; completions are dropped with the page's requests.

#include "ECPublicDetailSignViewModel.h"
#include "ECChangeRequest.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECOrderSignViewModel : public ECPublicDetailSignViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
public:
    static constexpr QNChangeRoute UpdateOrderFlagPath{"ec/order/updateOrderFlag"};

    explicit ECOrderSignViewModel(QObject *parent = nullptr);

    QString orderNo;

    // Success gets "标记成功"; failure the answer's message (an answer that says no is shown
    // here). A lost answer is judged by the order's flag read again: as sent, it ends as a
    // success (with the toast "网络异常，已刷新最新状态"); not, the engine's failure is shown and a
    // resend of the same flag keeps its request id.
    void requestWithSignIconId(qint64 iconId, const QString &signContent, std::function<void(const QString &)> successBlock,
                               std::function<void(const QString &)> errorBlock);

private:
    ECChangeAction m_flagAction;
};

#pragma once
// Saves the outcome of a store visit ("ec/book/dealWithBook"): did not come, came without
// spending, came and spent a typed amount. The associated-order page saves the fourth outcome
// through postDealWithBook(). A save counts only when the request succeeds and its data says
// "isSucceed" true. Owned by the handling sheet; main thread; completions are dropped once the
// view model is gone.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECApptDisposeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Block = std::function<void()>;

    static constexpr QNChangeRoute kDealWithBookPath{"ec/book/dealWithBook"};
    // Read again after a lost answer: the appointment's status and outcome.
    static constexpr const char *kBookDetailPath = "ec/book/queryBookDetail";

    Q_INVOKABLE explicit ECApptDisposeViewModel(QObject *parent = nullptr);

    // The appointment to handle; 0 while the opener has set none (sent as 0).
    qint64 reserveOrderId = 0;

    void notTSSuccessBlock(Block successBlock, Block failBlock);
    void allreadyTSNotSpendSuccessBlock(Block successBlock, Block failBlock);
    // `amount` as typed: digits with at most two decimals, sent as that exact amount. Any other
    // text fails at once without a request.
    void allreadyTSSpendingAmount(const QString &amount, Block successBlock, Block failBlock);

    // Posts the handling request under `vcName` (cancelled with that page); success only for a
    // succeeded answer whose data holds "isSucceed" true. `guard` going away drops the answer.
    static void postDealWithBook(const QString &vcName, const QVariantMap &params, const QObject *guard,
                                 Block successBlock, Block failBlock);

private:
    static void rereadAppointment(const QString &vcName, const QVariantMap &params, const QObject *guard,
                                  ECChangeRequest::FoundBlock found);
    void post(QVariantMap params, Block successBlock, Block failBlock);
};

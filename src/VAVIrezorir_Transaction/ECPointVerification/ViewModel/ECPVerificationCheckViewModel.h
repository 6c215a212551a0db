#pragma once
// What a scanned or typed self-pickup code stands for. A code starting with "HB" is a batch code,
// checked with the batch request; any other code is a pickup code, either checked on its own or
// used (like a phone number) to search every open order of the pickup person through an
// awaiting-verification ECVerificationOrderListViewModel. A check yields an
// ECPVerificationCheckModel for the verification page; a search keeps the rows it found.
//
// Owned by its page (kept weakly in `vc`) or, through the class methods, by the request it runs;
// main thread; every block runs on the main thread, exactly once unless the page went away.

#include "ECPVerificationCheckModel.h"
#include "ECVerificationOrderListModel.h"
#include "ECVerificationOrderListViewModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ECPVerificationCheckViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using CheckBlock = std::function<void(const ECPVerificationCheckModelPtr &model)>;
    using RowsBlock = std::function<void(const QList<QNBaseModelPtr> &rows)>;
    using PhoneBlock = std::function<void(const QString &phone)>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *kBatchPrefix = "HB";
    static constexpr const char *kNotFoundMessage = "未查询到订单信息，请确认二维码是否正确";

    Q_INVOKABLE explicit ECPVerificationCheckViewModel(QObject *parent = nullptr);
    ~ECPVerificationCheckViewModel() override;

    // The base factory; the view model also keeps the page (weakly) in vc.
    static std::unique_ptr<ECPVerificationCheckViewModel> viewModelWithVC(QObject *page);

    QPointer<QObject> vc;

    QString code() const { return m_code; }
    // Also the search's code (the search engine is created when missing).
    void setCode(const QString &code);
    bool searchPhone() const { return m_searchPhone; }
    void setSearchPhone(bool searchPhone);
    // The search engine: an awaiting-verification list view model for the page vc.
    ECVerificationOrderListViewModel *listViewModel();

    // Whether code starts with "HB" (case-sensitive).
    bool isBatch() const;
    // The pickup-code request, whatever the code looks like (no error toast).
    void checkOrderSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock);
    // The batch request (the network layer shows its error toast).
    void querySelfPickupOrderDetailSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock);
    // The batch request for an "HB" code, else the pickup-code request.
    void queryOrderDetailSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock);
    // The search; its rows become dataList before the success block runs.
    void querySelfPickupOrderListSuccessBlock(RowsBlock successBlock, MessageBlock errorBlock);

    bool checkHasVerificationDateList() const;
    // The first order record of dataList (separator rows skipped), or null.
    ECVerificationOrderListModelPtr firstOrderModel() const;
    // Its phone, or the empty text.
    QString selfPickupMobile() const;

    // For callers with only a page and a code: a view model for the page checks the code
    // (batch or pickup code by its prefix).
    static void checkOrderSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock, QObject *viewModelVC,
                                       const QString &code);
    // A view model for the page searches the code; success hands over the first order's phone,
    // a search finding nothing fails with "未查询到订单信息，请确认二维码是否正确".
    static void querySelfPickupOrderList(const QString &code, PhoneBlock successBlock, MessageBlock errorBlock,
                                         QObject *viewModelVC);

private:
    QString m_code;
    bool m_searchPhone = false;
    std::unique_ptr<ECVerificationOrderListViewModel> m_listViewModel;
    QNLatestRequest m_checkRequests;
};

#pragma once
// Looks a scanned customer code up: the gateway call "ZODud.guideCustomer.sampleUserInfo" with
// {"searchWid": the code as read, "searchType": 1 only for search type 2} answers the customer,
// whose wid the scan pages hand on, and the guide the customer is bound to. Requests run under
// the requesting page's name (cancelled with it); the class method keeps its view model alive
// until the answer. Main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECCodeCustomerViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SampleUserInfoApi = "ZODud.guideCustomer.sampleUserInfo";

    using WidSuccess = std::function<void(qint64 wid)>;
    using TextSuccess = std::function<void(const QString &wid)>;
    using MessageError = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECCodeCustomerViewModel(QObject *parent = nullptr);
    ~ECCodeCustomerViewModel() override;

    // The scanned text, sent as it was read.
    QString QrCode;
    // 2: the billing and recharge picker's scan (sent as "searchType" 1); other values send none.
    quint64 searchType = 0;

    // What the last successful look-up found.
    qint64 codeCustomerWid = 0;
    QString codeCustomerNickname;
    bool bindGuide = false;
    QString guideWid;
    QString guideName;

    // The look-up's parameters as they are sent now.
    QVariantMap queryParams() const;
    // Success gets the customer's wid as decimal text; failure the server's message (the network
    // layer shows it as a toast too). An answer without a customer is a failure.
    void queryCustomerInfo(MessageError errorBlock, TextSuccess successBlock);

    // A view model for `viewModelVC` (its requests named by that page) with the code and search
    // type; success gets the customer's wid.
    static void queryCustomerInfoSuccessBlock(WidSuccess successBlock, MessageError errorBlock, const void *viewModelVC,
                                              const QString &code, quint64 searchType);
};

#pragma once
// The code check before a verification ("ec/coupon/checkConsumeCouponByCode"): sends `code` as
// it is given, under its page's request name (cancelled with that page) and without the network
// layer's error toast, and keeps the answer's rows in sections. Only the answer to the latest
// check is applied. Owned by its page (or, for the one-shot form, by its own callbacks); GUI
// thread; no widgets.

#include "ECCouponVerificationModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariant>

#include <functional>

class ECVerificationHomeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kCheckPath = "ec/coupon/checkConsumeCouponByCode";

    using SuccessBlock = std::function<void(const QVariant &empty)>;
    using ErrorBlock = std::function<void(const QString &message)>;
    using SectionsBlock = std::function<void(const QList<QNCommonCellSection> &sections)>;

    Q_INVOKABLE explicit ECVerificationHomeViewModel(QObject *parent = nullptr);

    QString code;

    // The check's answer: one list of rows per section.
    QList<QNCommonCellSection> &dataSections() { return m_sections; }
    const QList<QNCommonCellSection> &dataSections() const { return m_sections; }

    // Checks `code`. Success gets an empty value (the rows are in dataSections()); error the
    // server's message. Either block may be absent.
    void checkConsumeCouponSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // The one-shot form: a view model serving `viewModelVC` (its requests end with that page)
    // checks `code`; success gets the sections, error the message. It lives until one of them
    // has run.
    static void checkConsumeCouponSuccessBlock(SectionsBlock successBlock, ErrorBlock errorBlock,
                                               const void *viewModelVC, const QString &code);

    // The message of a failed answer: the server's, else the transport's, else a general one.
    static QString failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error);

private:
    QList<QNCommonCellSection> m_sections;
    QNLatestRequest m_requests;
};

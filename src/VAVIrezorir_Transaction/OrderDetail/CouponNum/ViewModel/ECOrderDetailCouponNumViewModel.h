#pragma once
// Loads an order's coupon codes for the coupon-code sheet: asks for the order's delivery items,
// keeps those of type 3 whose code text holds at least one code (one section each, in answer
// order) and works out the sheet's height from them. A code text that is not a JSON list of
// codes leaves its item out and is reported in detailError, so the merchant learns that some
// codes could not be read while the others still show. Owned by its page; main thread.

#include "ECOrderDetailCouponNumModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>

#include <functional>
#include <memory>

using ECOrderDetailCouponNumModelPtr = std::shared_ptr<ECOrderDetailCouponNumModel>;

class ECOrderDetailCouponNumViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ApiName = "VAVIrezorir.order.queryDeliveryOrderDetail";
    static constexpr double kSheetTop = 60;      // title area above the table's first section
    static constexpr double kSectionHeader = 60;
    static constexpr double kCodeRow = 27;
    static constexpr double kSheetBottom = 10;
    static constexpr double kMaxHeight = 370;

    Q_INVOKABLE explicit ECOrderDetailCouponNumViewModel(QObject *parent = nullptr);

    QString orderNo;
    double popViewHeight = 0;
    // Why the answer or some of its code texts could not be read; empty when all was read.
    QString detailError;

    // The sections: the same items as dataList().
    QList<ECOrderDetailCouponNumModelPtr> sections() const;

    // Sends the request; `completion` gets true once a successful answer is processed, false after
    // a failure (the request service shows the server's message; detailError says what was wrong
    // with an answer it could not read).
    void loadCouponData(std::function<void(bool success)> completion);

    // Steps 1-4 of processing a successful answer's data; false when the data is not the
    // expected shape (detailError says why, nothing changes).
    bool applyAnswerData(const QJsonValue &data);
    // The codes of one item's detail text; nullopt when the text is not a JSON list.
    static std::optional<QList<ECOrderDetailPayCouponNumItemModel>> parseItemDetail(const QString &text);

private:
    QNLatestRequest m_requests;
};

#pragma once
// The paged list of a coupon template's applicable goods, searchable by name. Each load sends
// pageSize 10, the page after the rows held (1 on a refresh), the template and, once a search has
// set it, the name; only the answer to the latest load is applied. Owned by its page; requests go
// with the page. Main thread.

#include "ECCouponsDetailGoodsDataModel.h"
#include "ECService.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

#include <optional>

class ECCouponsDetailGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kGoodsPath = QStringLiteral("ec/guideCoupon/queryCouponGoodsList");

    Q_INVOKABLE explicit ECCouponsDetailGoodsViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    qint64 cardTemplateId = 0;
    // Unset until a search; then sent with every load, an empty text included.
    std::optional<QString> searchName;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    QVariantMap listParams(bool isHeader) const;

    // One page of a coupon's list (goods or stores): the rows of the answer appended (after
    // emptying on a refresh); the completion says whether the server holds more than the rows now
    // loaded. An answer to a load older than the newest of `*requests` is dropped.
    template<class Data, class Row, class Model>
    static void loadCouponPage(Model *model, QNLatestRequest *requests, const QString &path, const QVariantMap &params,
                               bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
    {
        const QNLatestRequest::Ticket current = requests->next();
        QPointer<Model> self(model);
        ECService::postWithUrl(
            path, model->requestVCName(), params,
            [self, current, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
                if (!self || !current.isLatest())
                    return;
                // The rows of their kinds, the total a number; anything else is told and the rows
                // shown stay.
                static const QNModelShape::Needs needs{{}, {QStringLiteral("totalCount")}, {}};
                if (!QNModelShape::readable<Data>(response.data, needs)) {
                    QNSVP::showSVPWithType(2, QStringLiteral("优惠券适用范围数据有误，请稍后重试"), 2, true, {});
                    self->noteUnreadableAnswer();
                    if (errorBlock)
                        errorBlock();
                    return;
                }
                const auto data = QNModelMapper::map<Data>(response.data.toObject());
                if (isHeader)
                    self->dataList().clear();
                for (const Row &row : data.pageList)
                    self->dataList().append(std::make_shared<Row>(row));
                if (completeBlock)
                    completeBlock(data.totalCount > self->dataList().size());
            },
            [self, current, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
                if (!self || !current.isLatest())
                    return;
                if (errorBlock)
                    errorBlock();
            });
    }

private:
    QNLatestRequest m_requests;
};

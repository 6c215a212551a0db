#include "ECShippAddressViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECShippAddressViewModel::ECShippAddressViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECShippAddressViewModel::~ECShippAddressViewModel() = default;

ECShippAddressModelPtr ECShippAddressViewModel::addressAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECShippAddressModel>(dataList().at(row));
}

void ECShippAddressViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    const quint64 generation = ++m_generation;
    QPointer<ECShippAddressViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryMerchantDeliveryAddressApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            const QJsonObject page = response.data.toObject();
            const QJsonValue list = page.value(QStringLiteral("merchantDeliveryAddressList"));
            if (!list.isArray() && !list.isNull() && !list.isUndefined()) {
                QNSVP::showSVPWithType(2, QStringLiteral("发货地址数据格式错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            const QList<ECShippAddressModel> addresses = QNModelMapper::mapList<ECShippAddressModel>(list.toArray());
            for (const ECShippAddressModel &address : addresses)
                self->dataList().append(std::make_shared<ECShippAddressModel>(address));
            self->loadTotalCount += qint32(addresses.size());
            self->hasLoaded = true;
            const qint64 total = page.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            self->haveMore = self->loadTotalCount < total;
            if (completeBlock)
                completeBlock(self->haveMore);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}

#include "ECExpressTypeViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECExpressTypeViewModel::ECExpressTypeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECExpressTypeViewModel::~ECExpressTypeViewModel() = default;

ECExpressesModelPtr ECExpressTypeViewModel::expressAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECExpressesModel>(dataList().at(row));
}

void ECExpressTypeViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("expressChannel"), expressChannel);
    const quint64 generation = ++m_generation;
    QPointer<ECExpressTypeViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ExpressCompanyPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            const QJsonObject page = response.data.toObject();
            const QJsonValue list = page.value(QStringLiteral("pageList"));
            if (!list.isArray() && !list.isNull() && !list.isUndefined()) {
                QNSVP::showSVPWithType(2, QStringLiteral("物流公司数据格式错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            const QList<ECExpressesModel> companies = QNModelMapper::mapList<ECExpressesModel>(list.toArray());
            for (const ECExpressesModel &company : companies)
                self->dataList().append(std::make_shared<ECExpressesModel>(company));
            self->loadTotalCount += qint32(companies.size());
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

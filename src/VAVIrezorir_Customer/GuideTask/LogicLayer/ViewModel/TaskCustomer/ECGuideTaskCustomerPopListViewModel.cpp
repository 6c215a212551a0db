#include "ECGuideTaskCustomerPopListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECGuideTaskCustomerPopListViewModel::ECGuideTaskCustomerPopListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<ECGuideTaskCustomerPopListModel> ECGuideTaskCustomerPopListViewModel::rowAt(qsizetype index) const
{
    return ECPagedListSupport::rowAt<ECGuideTaskCustomerPopListModel>(*this, index);
}

void ECGuideTaskCustomerPopListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("customerWid"), customerWid}});
    ECPagedListSupport::postWithLumexorUrl(
        this, m_requests, kRelatedTasksApi, params,
        [this, isHeader](const QJsonObject &data) {
            auto rows = QNModelMapper::mapList<ECGuideTaskCustomerPopListModel>(data.value(QStringLiteral("pageList")).toArray());
            if (!rows.isEmpty())
                rows.last().isHideUnderLine = true;
            if (isHeader)
                dataList().clear();
            for (const auto &row : rows)
                dataList().append(std::make_shared<ECGuideTaskCustomerPopListModel>(row));
            QVariant total(qint64(0));
            QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<qint64>(), total);
            totalCount = total.toLongLong();
            return hasMorePages(dataList().size(), totalCount);
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideTaskCustomerPopListViewModel.cpp"

/*
 * Loads the tasks related to one customer and keeps the rows in dataList() and their overall
 * number in totalCount. An answer is checked first, then mapped, then applied, so a refused one
 * changes neither. customerWid must be set before the first load, as it goes into each request.
 */
#include "ECGuideTaskCustomerPopListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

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
    // The customer goes into a nested queryParameter map, while the paging values stay at the top
    // level.
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("customerWid"), customerWid}});
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_requests, kRelatedTasksApi, params,
        [this, isHeader](const QJsonValue &answer) -> std::optional<bool> {
            // A task is its title (a row without one is blank); a page without tasks is none.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("totalCount")}, {}};
            const QJsonValue sent = answer.toObject().value(QStringLiteral("pageList"));
            // A missing pageList is accepted as no tasks, so the answer itself must be tested for
            // being an object.
            if (!answer.isObject() || !QNModelShape::optionalRowsFit(sent, ECGuideTaskCustomerPopListModel::staticMetaObject)
                || !QNModelShape::meets(answer.toObject(), needs))
                return std::nullopt;
            const QJsonObject data = answer.toObject();
            auto rows = QNModelMapper::mapList<ECGuideTaskCustomerPopListModel>(data.value(QStringLiteral("pageList")).toArray());
            // Set before the rows are copied into shared pointers below, or the shown row would
            // miss it. last() needs a non-empty list, hence the test.
            if (!rows.isEmpty())
                rows.last().isHideUnderLine = true;
            if (isHeader)
                dataList().clear();
            for (const auto &row : rows)
                dataList().append(std::make_shared<ECGuideTaskCustomerPopListModel>(row));
            QVariant total(qint64(0));
            QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<qint64>(), total);
            totalCount = total.toLongLong();
            // Counted after the append, so the new page is included: a first page of ten out of 23
            // is judged with 10 and 23.
            return hasMorePages(dataList().size(), totalCount);
        },
        QStringLiteral("相关任务数据有误，请稍后重试"), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideTaskCustomerPopListViewModel.cpp"

/*
 * Loads the verification log page by page and gathers it into date sections. loadTotalCount drives
 * the paging: the next page index is worked out from it, and each accepted page adds its size. A
 * refresh clears the count and the sections only when its answer has proved readable, so the old
 * list stays available until then.
 */
#include "ECVerificationListViewModel.h"

#include "ECPagedListSupport.h"
#include "ECVerificationListModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>

ECVerificationListViewModel::ECVerificationListViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    // Makes the type known by name at run time; modelList below is given that name as text.
    qRegisterMetaType<ECVerificationListSubModel>();
}

std::optional<ECVerificationListSubModel> ECVerificationListViewModel::recordAt(int section, int row) const
{
    // A refresh can shorten the list, so an index taken before it gets nullopt instead of a read
    // out of bounds.
    if (section < 0 || section >= m_sections.size())
        return std::nullopt;
    const QVariantList &records = m_sections.at(section).dataKey;
    if (row < 0 || row >= records.size() || !records.at(row).canConvert<ECVerificationListSubModel>())
        return std::nullopt;
    return records.at(row).value<ECVerificationListSubModel>();
}

qint64 ECVerificationListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    return pageIndexAfter(isHeader, loadTotalCount, kPageSize, PageFormula::SinglePrecision);
}

void ECVerificationListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A refresh asks for page 1 although the old count still stands, as that is reset only in the
    // answer.
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader)},
                             {QStringLiteral("orderBy"),
                              QVariantList{QVariantMap{{QStringLiteral("field"), QStringLiteral("used_time")},
                                                       {QStringLiteral("sort"), QStringLiteral("DESC")}}}}};
    // The reader's result has three meanings: nullopt for an unreadable page, true when more pages
    // follow, false at the end of the list.
    ECPagedListSupport::postSettledWithUrl(
        this, m_requests, QString::fromLatin1(kLogPath), params,
        [this, isHeader](const QJsonValue &data) -> std::optional<bool> {
            // A verification is the code its detail opens by and the coupon it names (a row of
            // neither is a blank row); a page without records or total is no records. The day a
            // record heads is a date: one in markup is no day to group by.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.code"), QStringLiteral("pageList.couponName")},
                                                   {QStringLiteral("totalCount"), QStringLiteral("pageList.couponType")},
                                                   {QStringLiteral("pageList.consumeDateGroup")}};
            if (!QNModelShape::readable<ECVerificationListModel>(data, needs))
                return std::nullopt;
            const auto page = QNModelMapper::map<ECVerificationListModel>(data.toObject());
            if (isHeader) {
                loadTotalCount = 0;
                m_sections.clear();
            }
            // Added before the end test below: 20 loaded of a total of 35 gives true, 35 of 35
            // gives false.
            loadTotalCount += qint32(page.pageList.size());
            QVariantList records;
            records.reserve(page.pageList.size());
            for (const ECVerificationListSubModel &record : page.pageList)
                records.append(QVariant::fromValue(record));
            // Adds to the sections held. With a last section "A" and a page of A, A, B, the first
            // two records join it and the third opens "B".
            QNArrayFieldGrouping::modelList(records, QStringLiteral("ECVerificationListSubModel"),
                                            QStringLiteral("consumeDateGroup"), &m_sections);
            // An empty page ends the list even when the total says otherwise.
            return !page.pageList.isEmpty() && loadTotalCount < page.totalCount;
        },
        QStringLiteral("核销记录数据有误，请稍后重试"), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECVerificationListViewModel.cpp"

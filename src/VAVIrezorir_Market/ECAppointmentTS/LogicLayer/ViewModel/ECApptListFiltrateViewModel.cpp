/*
 * Loads the item names page by page into the inherited dataList and hands them out by row. Each
 * load takes a ticket, and its answer is applied only while that ticket is the latest, so a
 * refresh started during a slower load wins. The answer is checked in full before the list is
 * touched; a bad or failed one leaves the names shown as they were and ends in the error block.
 */
#include "ECApptListFiltrateViewModel.h"

#include "ECApptListFiltrateModel.h"
#include "ECApptListFiltrateInfo.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECApptListFiltrateViewModel::ECApptListFiltrateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECApptListFiltrateViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Derived from the names held, not from a stored counter, so a failed load needs no rollback:
    // with 20 names held the next page is 3, and it stays 3 until an answer adds to them.
    const qint64 pageIndex = pageIndexAfter(isHeader, dataList().size(), kPageSize);
    const QVariantMap page{{QStringLiteral("pageSize"), kPageSize}, {QStringLiteral("pageIndex"), pageIndex}};
    // Taking a ticket outdates the earlier ones, so an older answer is dropped silently, without
    // either of its blocks being called.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECApptListFiltrateViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(NameListPath), requestVCName(), page,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // A name is the appointment it filters by (its id) with a title; a page without names
            // is none. Anything else is told and the names shown stay.
            static const QNModelShape::Needs name{{QStringLiteral("reserveId"), QStringLiteral("title")},
                                                  {QStringLiteral("reserveId")},
                                                  {QStringLiteral("title")}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            // The isObject() test is needed beside the row checks: toObject() turns any other
            // value into an empty object, whose absent "pageList" would pass as a page without
            // names.
            if (!QNModelShape::fits<ECApptListFiltrateModel>(response.data) || !response.data.isObject()
                || !(QNJsonRead::absent(rows)
                     || (QNModelShape::rowsFit(rows, ECApptListFiltrateInfo::staticMetaObject) && QNModelShape::rowsMeet(rows, name)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("预约名称数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            // Cleared only now, after the checks, so a failed refresh does not empty the list.
            if (isHeader)
                self->dataList().clear();
            const ECApptListFiltrateModelPtr model = ECApptListFiltrateModel::modelWithJson(response.data);
            for (const ECApptListFiltrateInfoPtr &info : model->pageList)
                self->dataList().append(info);
            // Compared after appending: 20 names held of a total of 23 means another page is to
            // come.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), model->totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

ECApptListFiltrateInfoPtr ECApptListFiltrateViewModel::nameAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked and relies on dataList holding nothing but ECApptListFiltrateInfo,
    // which is what loadDatas() appends.
    return std::static_pointer_cast<ECApptListFiltrateInfo>(dataList().at(row));
}

#include "moc_ECApptListFiltrateViewModel.cpp"

/*
 * Searches a task's visited customers for one customer, a page and a request at a time, and
 * reports one verdict through found. Each answer either settles the verdict or calls find again
 * for the next page with the same arguments. The position lives only in the captured pageIndex, so
 * searches can overlap without sharing state.
 */
#include "ECVisitedCustomerReread.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

void ECVisitedCustomerReread::find(const QObject *context, const QString &vcName, qint64 cyclicQuestId, qint64 customerWid,
                                   ECChangeRequest::FoundBlock found, qint64 pageIndex)
{
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), pageIndex},
                             {QStringLiteral("cyclicQuestId"), cyclicQuestId},
                             {QStringLiteral("visitStatus"), 1}};
    // Checked in both handlers before found is called, because found may refer to things that went
    // with the context.
    QPointer<const QObject> alive(context);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList"), vcName, params,
        [alive, vcName, cyclicQuestId, customerWid, pageIndex, found](const PZNetworkResponseModel &response) {
            if (!alive)
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue rows = data.value(QStringLiteral("pageList"));
            // Only rows that each name their customer by number can say whether the customer is there.
            static const QNModelShape::Needs row{{QStringLiteral("customerWid")}, {QStringLiteral("customerWid")}, {}};
            // One unreadable row makes the whole page Unknown, even when another row holds the
            // customer, because rows are compared only after all of them have passed.
            if (!rows.isArray() || !QNModelShape::rowsMeet(rows, row)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            for (const QJsonValue &row : rows.toArray()) {
                if (QNModelMapper::textOf(row.toObject().value(QStringLiteral("customerWid"))).toLongLong() == customerWid) {
                    // A match ends the search at once; later pages are not read.
                    found(ECChangeRequest::Found::Made);
                    return;
                }
            }
            // Page 3 with 100 rows and not finished leads to page 4. A page of 40 rows, or an
            // empty one, is the last and gives NotMade. Page 10, full and unfinished, gives
            // Unknown, because the customer may still be among rows that were not read.
            QVariant finished(false);
            QNModelMapper::convert(data.value(QStringLiteral("isFinished")), QMetaType::fromType<bool>(), finished);
            // A full page that is not the last may hold the customer further on.
            if (rows.toArray().size() < kPageSize || finished.toBool())
                found(ECChangeRequest::Found::NotMade);
            else if (pageIndex < kPages)
                find(alive.data(), vcName, cyclicQuestId, customerWid, found, pageIndex + 1);
            else
                found(ECChangeRequest::Found::Unknown);
        },
        [alive, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (alive)
                found(ECChangeRequest::Found::Unknown);
        });
}

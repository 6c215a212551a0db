/*
 * Sends skuBarCode as a goods search and sorts the answer into one match, several, none or failed.
 * Each query takes a ticket from m_requests, and both callbacks return without calling done when
 * the view model is gone or a newer query has started. The result fields are filled before done
 * runs, so the page can read them inside it.
 */
#include "ECOpenBillScanGoodsCodeViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECOpenBillScanGoodsCodeViewModel::ECOpenBillScanGoodsCodeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOpenBillScanGoodsCodeViewModel::queryBarGoods(QueryBlock done)
{
    // The code is copied into the request here: set skuBarCode before the call, as a later change
    // does not reach a request already built.
    const QVariantMap query{{QStringLiteral("search"), skuBarCode},
                            {QStringLiteral("searchType"), 3},
                            {QStringLiteral("goodsShowType"), 0},
                            {QStringLiteral("sort"), 0},
                            {QStringLiteral("sortType"), 1}};
    const QVariantMap params{{QStringLiteral("pageSize"), 10},
                             {QStringLiteral("pageIndex"), 1},
                             {QStringLiteral("queryParameter"), query}};
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECOpenBillScanGoodsCodeViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SearchApi), requestVCName(), params,
        [self, done, generation](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // A scanned goods is added by its id: an answer without its list, total or ids is
            // told, not taken for a code that matches nothing.
            if (!ECSelectedGoodsTotalModel::readableAnswer(response.data)) {
                if (done)
                    done(Outcome::Failed, QString::fromUtf8(UnreadableMessage));
                return;
            }
            const auto page = QNModelMapper::map<ECSelectedGoodsTotalModel>(response.data.toObject());
            // None and Failed leave goodsList and singleGoodsModel as an earlier query set them,
            // and Single leaves goodsList, so callers go by the outcome and not by which field is
            // filled.
            Outcome outcome = Outcome::None;
            // A count without rows to show is no match either: nothing could be offered.
            if (page.totalCount >= 2 && !page.pageList.isEmpty()) {
                // A totalCount of 25 with 10 rows gives Several with 10 goods; a totalCount of 2
                // with one row is still Several, with a list of one.
                self->goodsList = page.pageList.mid(0, 10);
                self->singleGoodsModel.reset();
                outcome = Outcome::Several;
            } else if (page.totalCount == 1 && !page.pageList.isEmpty()) {
                self->singleGoodsModel = std::make_shared<ECSelectedGoodsModel>(page.pageList.first());
                outcome = Outcome::Single;
            }
            if (done)
                done(outcome, QString());
        },
        [self, done, generation](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (done)
                done(Outcome::Failed, response.message);
        });
}

#include "moc_ECOpenBillScanGoodsCodeViewModel.cpp"

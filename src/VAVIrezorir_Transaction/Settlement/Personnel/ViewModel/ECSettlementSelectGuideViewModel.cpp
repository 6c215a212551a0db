/*
 * Loads the guide list page by page and keeps the rows and their total for the page to show. A
 * load takes a ticket, posts the parameters from the virtual requestParams, and on the answer
 * checks the ticket, then the shape, and only then changes the list. Subclasses alter the request
 * or the marking through the two virtual methods and reuse the rest. Either the complete or the
 * error block runs for an answer that is still current.
 */
#include "ECSettlementSelectGuideViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECSettlementSelectGuideViewModel::ECSettlementSelectGuideViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<ECSettlementGuideInfoModel> ECSettlementSelectGuideViewModel::rowAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // Every row of the list is a guide record.
    return std::static_pointer_cast<ECSettlementGuideInfoModel>(dataList().at(row));
}

QVariantMap ECSettlementSelectGuideViewModel::requestParams(bool isHeader) const
{
    return {{QStringLiteral("pageSize"), kPageSize}, {QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader)}};
}

void ECSettlementSelectGuideViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before posting, so any later load, refresh or next page alike, makes this one stale. A
    // stale answer runs neither block, so a caller must not wait for one callback per call.
    const QNLatestRequest::Ticket generation = m_requests.next();
    // Becomes null when the model is destroyed, so an answer arriving after its page is gone is
    // dropped instead of touching freed memory.
    QPointer<ECSettlementSelectGuideViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(GuideListApi), requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A refresh overtaken by a later load must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            // A page is its rows and its total (an empty list would say the store has no guides);
            // a guide's id is what the choice sends back, its name and numbers are shown as texts.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.guideWid"), QStringLiteral("pageList.guiderWid")},
                {QStringLiteral("pageList.guideName"), QStringLiteral("pageList.guiderName"),
                 QStringLiteral("pageList.jobNumber"), QStringLiteral("pageList.guiderPhone")}};
            // Checked before anything is stored, so an unreadable answer leaves the rows and the
            // total as they were.
            if (!QNModelShape::readableRows<ECSettlementGuideInfoModel>(response.data, QStringLiteral("pageList"), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("导购数据格式错误"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            QList<ECSettlementGuideInfoModel> guides = QNModelMapper::mapList<ECSettlementGuideInfoModel>(list.toArray());
            // Read by way of text; toLongLong gives 0 when the text is not a number.
            self->totalCount = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            // The old rows go only once a readable answer is in hand, so a failed refresh keeps
            // them; a next page is appended behind them.
            if (isHeader)
                self->dataList().clear();
            for (ECSettlementGuideInfoModel &guide : guides) {
                // The wid is compared when the answer arrives, not when the request is sent, and
                // rows already in the list are not marked again if it changes. Without the test
                // for 0, a guide whose own wid is 0 would be marked while none is chosen.
                if (self->marksSelectedGuide() && self->selectedGuideWid != 0 && guide.guideWid() == self->selectedGuideWid)
                    guide.isSelected = true;
                self->dataList().append(std::make_shared<ECSettlementGuideInfoModel>(guide));
            }
            // Passes the rows gathered over all pages so far, not this page's count: after two
            // pages of 20 that is 40, set against the total.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), self->totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECSettlementSelectGuideViewModel.cpp"

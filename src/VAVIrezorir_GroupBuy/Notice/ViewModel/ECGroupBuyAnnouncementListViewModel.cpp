/*
 * Fetches the notice list page by page and turns each readable answer into rows of the inherited
 * list. Both answer handlers begin with the same test, that the view model still exists and that
 * their ticket is the latest, so an overtaken answer changes no rows and calls neither block. Rows
 * are touched only after the shape check has passed, and announcementAt then hands them out by
 * index.
 */
#include "ECGroupBuyAnnouncementListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECGroupBuyAnnouncementListViewModel::ECGroupBuyAnnouncementListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyAnnouncementListViewModel::~ECGroupBuyAnnouncementListViewModel() = default;

void ECGroupBuyAnnouncementListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before the request goes out, so a later call makes this ticket stale and the slower
    // answer is dropped.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGroupBuyAnnouncementListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), getPageBeanParamIsHeader(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A notice's texts are shown as written, markup as text (an absent one empty); a page
            // without notices or total is no notices. Notices of other kinds are told and the
            // notices shown stay.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("totalCount")}, {}};
            if (!QNModelShape::readable<ECGroupBuyAnnouncementListDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("公告数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECGroupBuyAnnouncementListDataModel>(response.data.toObject());
            // A header load replaces the list, any other load adds to it. Clearing waits until the
            // new page has been mapped.
            if (isHeader)
                self->dataList().clear();
            for (const ECGroupBuyAnnouncementListModel &row : data.pageList)
                self->dataList().append(std::make_shared<ECGroupBuyAnnouncementListModel>(row));
            // The count is of all rows held, not of this page: after two full pages of ten, 20
            // goes in with the server's total.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), data.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

ECGroupBuyAnnouncementListModelPtr ECGroupBuyAnnouncementListViewModel::announcementAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked and relies on loadDatas appending only this model type.
    return std::static_pointer_cast<ECGroupBuyAnnouncementListModel>(dataList().at(row));
}

#include "moc_ECGroupBuyAnnouncementListViewModel.cpp"

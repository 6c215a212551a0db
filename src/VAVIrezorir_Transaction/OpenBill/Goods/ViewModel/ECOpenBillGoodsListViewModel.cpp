/*
 * Loads the goods groups and the pages of goods, and records which group or sub-group is chosen.
 * The two handleClassify methods change the flags in the group models and the id that
 * goodsRequestParams puts into the next request; they load nothing, so the caller starts loadDatas
 * when they return true. Loading the groups puts the choice back to the first entry. Each goods
 * request takes a ticket, and an answer whose ticket is no longer the latest changes nothing and
 * calls neither block.
 */
#include "ECOpenBillGoodsListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECOpenBillGoodsListViewModel::ECOpenBillGoodsListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOpenBillGoodsListViewModel::~ECOpenBillGoodsListViewModel() = default;

void ECOpenBillGoodsListViewModel::requestClassifyInfoListWithComplete(
    std::function<void(const QList<ECOBGoodsClassifyModelPtr> &)> complete, std::function<void()> errorBlock)
{
    QPointer<ECOpenBillGoodsListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ClassifyApi), requestVCName(), {{QStringLiteral("sceneFilterHiddenClassify"), 1}},
        [self, complete, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // Every field of a group is optional: one without its id or title is a group with an
            // empty one. A list of anything but groups is told, not shown as a store without any.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("title")}};
            if (!QNModelShape::readableList<ECOBGoodsClassifyModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(UnreadableGroupsMessage), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            QList<ECOBGoodsClassifyModelPtr> list;
            // This entry is built here and given no id. Choosing it has to leave goodsClassifyId
            // empty, because that is what keeps the group filter out of the request.
            auto all = std::make_shared<ECOBGoodsClassifyModel>();
            all->title = QStringLiteral("全部");
            all->isSelected = true;
            list.append(all);
            for (const QJsonValue &group : response.data.toArray()) {
                if (group.isObject())
                    list.append(ECOBGoodsClassifyModel::fromJson(group.toObject()));
            }
            // The new list starts with its first entry selected, so the id is cleared together
            // with it; otherwise the goods would stay filtered by a group that is not shown as
            // chosen.
            self->goodsClassifyId.clear();
            self->classifyInfoList = list;
            if (complete)
                complete(list);
        },
        [self, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
        });
}

QVariantMap ECOpenBillGoodsListViewModel::goodsRequestParams(bool isHeader) const
{
    QVariantMap query{{QStringLiteral("goodsShowType"), 0},
                      {QStringLiteral("searchType"), searchType},
                      {QStringLiteral("sort"), 0},
                      {QStringLiteral("sortType"), 1},
                      {QStringLiteral("goodsBizTypeList"), QVariantList{1, 3}}};
    // A null search text is left out, but an empty one that is not null is still sent. The group
    // id below is left out whenever it is empty.
    if (!searchKey.isNull())
        query.insert(QStringLiteral("search"), searchKey);
    if (!goodsClassifyId.isEmpty())
        query.insert(QStringLiteral("goodsClassifyId"), goodsClassifyId);
    // The paging values sit at the top level of the body and the filters are nested under
    // queryParameter.
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

void ECOpenBillGoodsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The ticket is taken before the request goes out, which makes every earlier one stale at
    // once, for its failure as well as its success.
    const QNLatestRequest::Ticket generation = m_goodsRequests.next();
    QPointer<ECOpenBillGoodsListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SearchApi), requestVCName(), goodsRequestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // Goods are added by their id and priced by their figures: a page without them, or
            // without its list or total, is told and leaves the rows shown as they were.
            if (!ECSelectedGoodsTotalModel::readableAnswer(response.data)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(UnreadableGoodsMessage), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECSelectedGoodsTotalModel>(response.data.toObject());
            // A header load replaces the rows and any other load appends. Clearing waits until the
            // answer has been read, so a failed refresh does not empty the list.
            if (isHeader)
                self->dataList().clear();
            for (const ECSelectedGoodsModel &goods : page.pageList)
                self->dataList().append(std::make_shared<ECSelectedGoodsModel>(goods));
            // The count is that of all rows held so far, not of this page, so it has to be taken
            // after the append.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECSelectedGoodsModel> ECOpenBillGoodsListViewModel::goodsAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast relies on loadDatas filling the list with ECSelectedGoodsModel objects.
    return std::static_pointer_cast<ECSelectedGoodsModel>(dataList().at(index));
}

bool ECOpenBillGoodsListViewModel::handleClassifyListWithIndex(qsizetype index)
{
    for (qsizetype i = 0; i < classifyInfoList.size(); ++i) {
        const ECOBGoodsClassifyModelPtr &group = classifyInfoList.at(i);
        if (i == index) {
            // The group may be selected through one of its sub-groups; a tap on it then also
            // returns false and the sub-group stays chosen. Leaving the loop here skips the later
            // groups, which is enough as long as one group at most is selected.
            if (group->isSelected)
                return false;
            goodsClassifyId = group->classifyId;
            group->isSelected = true;
        } else {
            group->isSelected = false;
            group->secondTitle.clear();
        }
        // The drawn title reflects the former selection, so it is dropped for every group passed.
        group->attributeString.clear();
        for (const auto &child : group->childrenClassify)
            child->isSelected = false;
    }
    return true;
}

bool ECOpenBillGoodsListViewModel::handleClassifyListWithIndexPath(qsizetype section, qsizetype row, bool isHeader)
{
    for (qsizetype i = 0; i < classifyInfoList.size(); ++i) {
        const ECOBGoodsClassifyModelPtr &group = classifyInfoList.at(i);
        if (isHeader) {
            if (i == section) {
                // A second title means that a sub-group is the choice. Choosing the header then
                // widens it to the whole group and returns true; without one the whole group is
                // already chosen and nothing changes.
                if (group->isSelected && group->secondTitle.isEmpty())
                    return false;
                goodsClassifyId = group->classifyId;
                group->isSelected = true;
            } else {
                group->isSelected = false;
            }
            group->secondTitle.clear();
            group->attributeString.clear();
            for (const auto &child : group->childrenClassify)
                child->isSelected = false;
            continue;
        }
        // Every group is cleared first and marked again if it holds the chosen sub-group. For
        // section 2, row 1, the other groups end up unselected, while group 2 is selected, shows
        // that sub-group's title as its second title, and the request id becomes the sub-group's.
        group->isSelected = false;
        group->secondTitle.clear();
        for (qsizetype j = 0; j < group->childrenClassify.size(); ++j) {
            const auto &child = group->childrenClassify.at(j);
            if (i == section && j == row) {
                // Choosing the same sub-group again changes nothing, but the group's flag and
                // second title were cleared just above and must be put back before leaving.
                if (child->isSelected) {
                    group->isSelected = true;
                    group->secondTitle = child->title;
                    return false;
                }
                group->isSelected = true;
                group->secondTitle = child->title;
                child->isSelected = true;
                goodsClassifyId = child->classifyId;
            } else {
                child->isSelected = false;
            }
        }
        group->attributeString.clear();
    }
    return true;
}

#include "moc_ECOpenBillGoodsListViewModel.cpp"

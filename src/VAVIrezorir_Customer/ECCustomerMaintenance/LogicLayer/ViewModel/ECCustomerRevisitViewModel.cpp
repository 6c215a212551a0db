/*
 * Loads the guide's revisit tasks page by page into dataList, as shared ECCustomerRevisitModel
 * rows that taskAt hands out. loadDatas first lets the base deal with an empty search, then posts
 * the request with a function that checks the answer, maps it and adds the rows.
 */
#include "ECCustomerRevisitViewModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QPointer>

ECCustomerRevisitViewModel::ECCustomerRevisitViewModel(QObject *parent) : ECCusmainBaseViewModel(parent) {}

ECCustomerRevisitModelPtr ECCustomerRevisitViewModel::taskAt(qsizetype row) const
{
    // A row outside the list gives a null pointer, so callers must check the result.
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECCustomerRevisitModel>(dataList().at(row));
}

void ECCustomerRevisitViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECCustomerRevisitViewModel> self(this);
    // completeBlock is passed as a copy because postList below still needs it when this returns
    // false.
    if (finishEmptySearch([self] { if (self) self->dataList().clear(); }, completeBlock))
        return;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // Tests for null, not empty: before the first search no title is sent, while a key set to an
    // empty text on the list page itself is.
    if (!searchKey.isNull())
        params.insert(QStringLiteral("title"), searchKey);
    postList(kVisitQuestListApi, params,
             [self, isHeader](const QJsonValue &data) -> std::optional<bool> {
                 // A task is its title (a row without one is a blank card) and its id, which it
                 // opens by; a page without rows or count is no tasks.
                 static const QNModelShape::Needs needs{{QStringLiteral("pageList.title")},
                                                        {QStringLiteral("totalCount"), QStringLiteral("pageList.cyclicQuestId")},
                                                        {}};
                 if (!QNModelShape::readable<ECCustomerRevisitPageModel>(data, needs))
                     return std::nullopt;
                 const auto page = QNModelMapper::map<ECCustomerRevisitPageModel>(data.toObject());
                 // Comes after the check, so an unreadable answer keeps the rows already shown.
                 if (isHeader)
                     self->dataList().clear();
                 for (const ECCustomerRevisitModel &task : page.pageList)
                     self->dataList().append(std::make_shared<ECCustomerRevisitModel>(task));
                 // With a total of 23, more follow at 10 and 20 rows held, and none at 23.
                 return self->dataList().size() < page.totalCount;
             },
             QStringLiteral("回访任务数据有误，请稍后重试"), completeBlock, errorBlock);
}

#include "moc_ECCustomerRevisitViewModel.cpp"

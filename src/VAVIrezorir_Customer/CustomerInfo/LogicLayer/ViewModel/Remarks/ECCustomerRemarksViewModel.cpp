/*
 * Keeps a customer's remarks page by page and sends the adds, deletes and picture uploads that
 * change them. Uploading fills pictureRemark, which the next add sends together with wordRemark.
 * Adds and deletes go through post, where an action keeps its request id until the server has
 * answered. When an answer is lost, the reread methods load the first page again and judge from
 * the rows whether the change was made.
 */
#include "ECCustomerRemarksViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "PZMediaCenterUpload.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

ECCustomerRemarksViewModel::ECCustomerRemarksViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECCustomerRemarkRow ECCustomerRemarksViewModel::rowAt(qsizetype index) const
{
    // An index out of range gives a null row. The cast is unchecked and relies on the list holding
    // only remarks, as loadDatas fills it.
    if (index < 0 || index >= dataList().size())
        return {};
    return std::static_pointer_cast<ECCustomerRemarksPageListModel>(dataList().at(index));
}

void ECCustomerRemarksViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("customerWid"), queryWid);
    // Refreshes and further pages share one counter, so a page asked for before a refresh cannot
    // be appended after it.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECCustomerRemarksViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(RemarkListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Remarks are read only as remarks with their id (what a delete names); any other
            // answer is told and the remarks shown stay.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList.id")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.id"), QStringLiteral("pageList.createTime"),
                 QStringLiteral("pageList.updateTime")},
                {}};
            if (!QNModelShape::readable<ECCustomerRemarksDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("备注数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECCustomerRemarksDataModel>(response.data.toObject());
            // Cleared only after the shape check, so an unreadable refresh keeps the remarks
            // shown.
            if (isHeader)
                self->dataList().clear();
            for (const ECCustomerRemarksPageListModel &remark : page.pageList)
                self->dataList().append(std::make_shared<ECCustomerRemarksPageListModel>(remark));
            // The size already includes the page just appended.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// The callbacks keep a plain pointer to the action, so it must be a member of this view model: the
// check of self then covers both.
void ECCustomerRemarksViewModel::post(const QNChangeRoute &path, ECChangeAction &action, const QVariantMap &params,
                                      ResultBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECCustomerRemarksViewModel> self(this);
    ECChangeAction *sent = &action;
    ECChangeRequest::postWithUrl(
        path, requestVCName(), action.requestId(), params,
        [self, sent, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            sent->settle(); // the server answered: a next send is another action
            // Only a present, true "isSuccess" is a success.
            const QJsonValue flag = response.data.toObject().value(QStringLiteral("isSuccess"));
            // A boolean is taken as it is; 1 or "true" also counts as success, while 0, null or a
            // missing flag does not.
            if (successBlock)
                successBlock(flag.isBool() ? flag.toBool() : flag.toVariant().toBool() && !flag.isUndefined());
        },
        [self, sent, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal is the server's answer; a lost answer keeps the id for the resend.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                sent->settle();
            // Stored before the error block runs, because the block gets an empty text and the
            // details are found only here.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(QString());
        });
}

void ECCustomerRemarksViewModel::addCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("customerWid"), queryWid}, {QStringLiteral("wordRemark"), wordRemark}};
    if (!pictureRemark.isEmpty())
        params.insert(QStringLiteral("pictureRemark"), pictureRemark);
    // Identifies the content of an add: customer 7, text "a" and pictures u1 and u2 give "7", "a",
    // "u1" and "u2" on separate lines.
    const QString key = QString::number(queryWid) + QLatin1Char('\n') + wordRemark + QLatin1Char('\n')
                        + pictureRemark.join(QLatin1Char('\n'));
    // Changed content is a different action and must not go out under the pending one's request
    // id. This has to come before the pending test below.
    if (key != m_addKey)
        m_addAction.settle();
    // The known ids are noted only for a new action. A resend keeps the earlier list, since the
    // first send may have succeeded and a reread may already show its remark.
    if (!m_addAction.isPending()) {
        m_idsBeforeAdd.clear();
        for (qsizetype i = 0; i < dataList().size(); ++i)
            if (rowAt(i))
                m_idsBeforeAdd.append(rowAt(i)->ID);
    }
    m_addKey = key;
    QPointer<ECCustomerRemarksViewModel> self(this);
    post(AddRemarkPath, m_addAction, params,
         [self, successBlock](bool isSuccess) {
             // The draft is emptied only on success, so a refused remark can be corrected and sent
             // again.
             if (self && isSuccess) {
                 self->pictureRemark.clear();
                 self->wordRemark.clear();
             }
             if (successBlock)
                 successBlock(isSuccess);
         },
         std::move(errorBlock));
}

void ECCustomerRemarksViewModel::deleteCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock)
{
    // Tells the action which remark it is about before post asks it for a request id.
    m_deleteAction.sendsBody(remarkId);
    post(DeleteRemarkPath, m_deleteAction, {{QStringLiteral("customerWid"), queryWid}, {QStringLiteral("remarkId"), remarkId}},
         std::move(successBlock), std::move(errorBlock));
}

void ECCustomerRemarksViewModel::reread(std::function<void(bool read)> done)
{
    // The flag for further pages is dropped: reaching the completion at all means the list was
    // read.
    loadDatas(true, [done](bool) { done(true); }, [done] { done(false); });
}

void ECCustomerRemarksViewModel::rereadAfterAdd(const QString &text, ECChangeRequest::FoundBlock found)
{
    QPointer<ECCustomerRemarksViewModel> self(this);
    reread([self, text, found](bool read) {
        if (!self)
            return;
        // A failed read proves nothing either way, so the result stays unknown.
        if (!read) {
            found(ECChangeRequest::Found::Unknown);
            return;
        }
        for (qsizetype i = 0; i < self->dataList().size(); ++i) {
            const ECCustomerRemarkRow row = self->rowAt(i);
            // The text alone is not enough, as an older remark may say the same. With ids 5 and 6
            // noted before the add, a matching row 7 means made, a matching row 5 does not.
            if (row && row->wordRemark == text && !self->m_idsBeforeAdd.contains(row->ID)) {
                found(ECChangeRequest::Found::Made);
                return;
            }
        }
        found(ECChangeRequest::Found::NotMade);
    });
}

void ECCustomerRemarksViewModel::rereadAfterDelete(qint64 id, ECChangeRequest::FoundBlock found)
{
    QPointer<ECCustomerRemarksViewModel> self(this);
    reread([self, id, found](bool read) {
        if (!self)
            return;
        if (!read) {
            found(ECChangeRequest::Found::Unknown);
            return;
        }
        for (qsizetype i = 0; i < self->dataList().size(); ++i) {
            // The reverse of the add: a remark still listed means the delete was not made.
            if (self->rowAt(i) && self->rowAt(i)->ID == id) {
                found(ECChangeRequest::Found::NotMade);
                return;
            }
        }
        found(ECChangeRequest::Found::Made);
    });
}

bool ECCustomerRemarksViewModel::removeRemarkWithId(qint64 id)
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (rowAt(i) && rowAt(i)->ID == id) {
            // Returning straight after the removal keeps the loop from going on with shifted
            // indexes.
            dataList().removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList ECCustomerRemarksViewModel::orderedAddresses(const QList<std::pair<int, QString>> &finished, qsizetype count)
{
    // Starts with count empty texts, so a picture without an address keeps its place: answers (2,
    // c) and (0, a) with count 3 give a, empty, c.
    QStringList ordered(count);
    for (const auto &[index, url] : finished) {
        if (index >= 0 && index < count)
            ordered[index] = url;
    }
    return ordered;
}

void ECCustomerRemarksViewModel::uploadImageWithName(const QString &name, const QList<QImage> &imageArr,
                                                     UploadCompletion completionHandler)
{
    Q_UNUSED(name); // the media centre names what it stores
    // Emptied before the uploads, so a failed batch cannot leave earlier pictures for the next
    // add.
    pictureRemark.clear();
    struct Batch
    {
        QList<std::pair<int, QString>> finished;
        int pending = 0;
        bool allUploaded = true;
    };
    auto batch = std::make_shared<Batch>();
    // Set to the full number before the first upload starts, so an early answer cannot bring it to
    // 0 too soon. It relies on each upload calling exactly one of its callbacks, once.
    batch->pending = int(imageArr.size());
    QPointer<ECCustomerRemarksViewModel> self(this);
    const qsizetype count = imageArr.size();
    // Answers arrive on the main thread, one at a time: the batch needs no lock.
    const auto finish = [self, batch, count, completionHandler](int index, const QString &url) {
        batch->finished.append({index, url});
        if (url.isEmpty())
            batch->allUploaded = false;
        if (--batch->pending > 0)
            return;
        const QStringList urls = orderedAddresses(batch->finished, count);
        QNLog(QStringLiteral("urls--> %1").arg(urls.join(QLatin1Char(','))));
        // All or nothing: one failed picture leaves pictureRemark unset, yet the completion still
        // gets the addresses that arrived. It also runs when the view model is gone.
        if (self && batch->allUploaded)
            self->pictureRemark = urls;
        if (completionHandler)
            completionHandler(urls, batch->allUploaded);
    };
    // Without images no upload would ever call finish, so the completion is run here, with false.
    if (imageArr.isEmpty()) {
        if (completionHandler)
            completionHandler({}, false);
        return;
    }
    for (int i = 0; i < imageArr.size(); ++i) {
        PZMediaCenterUpload::uploadImage(
            imageArr.at(i), nullptr, [finish, i](const QString &url, const QVariant &) { finish(i, url); },
            [finish, i](const QString &) { finish(i, QString()); });
    }
}

#include "moc_ECCustomerRemarksViewModel.cpp"

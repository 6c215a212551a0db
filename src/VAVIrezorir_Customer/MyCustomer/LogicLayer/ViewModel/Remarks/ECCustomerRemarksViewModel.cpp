/*
 * Serves a customer's remarks: loads the list page by page, adds or deletes one remark, and
 * uploads the pictures an add refers to. The usual order for an add with pictures is upload first,
 * which fills pictureRemark when every picture arrived, then the add, which sends it with
 * wordRemark. Add and delete share one posting helper that reduces the answer to a success flag;
 * neither touches the loaded rows, which the caller updates with removeRemarkWithId() or a new
 * load.
 */
#include "ECCustomerRemarksViewModel.h"

#include "ECService.h"
#include "PZMediaCenterUpload.h"
#include "QNLog.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

ECCustomerRemarksViewModel::ECCustomerRemarksViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECCustomerRemarkRow ECCustomerRemarksViewModel::rowAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return {};
    return std::static_pointer_cast<ECCustomerRemarksPageListModel>(dataList().at(index));
}

void ECCustomerRemarksViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("customerWid"), queryWid);
    // Only list loads are numbered; adds and deletes are not, so they neither cancel a running
    // load nor each other.
    const quint64 generation = ++m_listGeneration;
    QPointer<ECCustomerRemarksViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(RemarkListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_listGeneration)
                return;
            // An answer that is no object counts as a failure before the rows are touched, so a
            // refresh cannot empty the list by mistake.
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECCustomerRemarksDataModel>(response.data.toObject());
            if (isHeader)
                self->dataList().clear();
            for (const ECCustomerRemarksPageListModel &remark : page.pageList)
                self->dataList().append(std::make_shared<ECCustomerRemarksPageListModel>(remark));
            if (completeBlock)
                completeBlock(self->dataList().size() < page.totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_listGeneration)
                return;
            if (errorBlock)
                errorBlock();
        });
}

void ECCustomerRemarksViewModel::post(const char *path, const QVariantMap &params, ResultBlock successBlock,
                                      MessageBlock errorBlock)
{
    QPointer<ECCustomerRemarksViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(path), requestVCName(), params,
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Only a present, true "isSuccess" is a success.
            const QJsonValue flag = response.data.toObject().value(QStringLiteral("isSuccess"));
            // A boolean is taken as it is; another type is converted, so the number 1 is a success
            // and 0 is not. A missing flag, or data that is no object, gives false.
            if (successBlock)
                successBlock(flag.isBool() ? flag.toBool() : flag.toVariant().toBool() && !flag.isUndefined());
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            // The message is empty on a failed request, so the caller has to supply its own text.
            if (self && errorBlock)
                errorBlock(QString());
        });
}

void ECCustomerRemarksViewModel::addCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("customerWid"), queryWid}, {QStringLiteral("wordRemark"), wordRemark}};
    // The key is left out when there are no pictures, rather than sent as an empty list.
    if (!pictureRemark.isEmpty())
        params.insert(QStringLiteral("pictureRemark"), pictureRemark);
    QPointer<ECCustomerRemarksViewModel> self(this);
    post(AddRemarkPath, params,
         [self, successBlock](bool isSuccess) {
             // Text and addresses are dropped only once the server accepted them; after a refusal
             // or a failed request they stay for another try.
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
    post(DeleteRemarkPath, {{QStringLiteral("customerWid"), queryWid}, {QStringLiteral("remarkId"), remarkId}},
         std::move(successBlock), std::move(errorBlock));
}

bool ECCustomerRemarksViewModel::removeRemarkWithId(qint64 id)
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (rowAt(i) && rowAt(i)->ID == id) {
            dataList().removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList ECCustomerRemarksViewModel::orderedAddresses(const QList<std::pair<int, QString>> &finished, qsizetype count)
{
    // Starts with one empty text per picture. With count 3 and finished (2, c), (0, a) the result
    // is a, empty, c.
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
    // Cleared before anything is sent, so a failed batch leaves no addresses of an earlier one for
    // the next add.
    pictureRemark.clear();
    struct Batch
    {
        QList<std::pair<int, QString>> finished;
        int pending = 0;
        bool allUploaded = true;
    };
    auto batch = std::make_shared<Batch>();
    // Set to the full number before the first upload starts, so an upload that answers at once
    // cannot end the batch early.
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
        // One failed picture keeps all addresses out of pictureRemark. The completion below runs
        // even when this object is gone, so it must guard what it captured.
        if (self && batch->allUploaded)
            self->pictureRemark = urls;
        if (completionHandler)
            completionHandler(urls, batch->allUploaded);
    };
    // Without any upload nothing would count the batch down, so an empty list completes here,
    // reported as not uploaded.
    if (imageArr.isEmpty()) {
        if (completionHandler)
            completionHandler({}, false);
        return;
    }
    for (int i = 0; i < imageArr.size(); ++i) {
        // A failure also reports its index, with an empty address, so the batch still comes to its
        // end.
        PZMediaCenterUpload::uploadImage(
            imageArr.at(i), nullptr, [finish, i](const QString &url, const QVariant &) { finish(i, url); },
            [finish, i](const QString &) { finish(i, QString()); });
    }
}

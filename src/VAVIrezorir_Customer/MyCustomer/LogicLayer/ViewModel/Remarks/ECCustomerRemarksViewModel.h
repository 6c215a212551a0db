#pragma once
// The data of a customer's remarks page: the list (newest first, as the server orders it), one
// remark added from the input bar and one deleted. Pictures are uploaded to the media centre in
// parallel first; their addresses keep the order the pictures were picked in, whatever order
// the uploads finish in. An add carries exactly what the bar handed over for it (its text, the
// addresses of its own pictures), never what an earlier add left behind. Only the latest list
// answer is applied. Owned by its page; main thread, completions on it.

#include "ECCustomerRemarksDataModel.h"
#include "QNBaseViewModel.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECCustomerRemarksViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *RemarkListPath = "/ec/guideCustomer/queryCustomerRemarkList";
    static constexpr const char *AddRemarkPath = "/ec/guideCustomer/addCustomerRemark";
    static constexpr const char *DeleteRemarkPath = "/ec/guideCustomer/deleteCustomerRemark";

    using ResultBlock = std::function<void(bool isSuccess)>;
    using MessageBlock = std::function<void(const QString &message)>;
    // The addresses in picked order (empty for a picture that failed) and whether all arrived.
    using UploadCompletion = std::function<void(const QStringList &urls, bool allUploaded)>;

    Q_INVOKABLE explicit ECCustomerRemarksViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;
    qint64 remarkId = 0;
    QString wordRemark;
    QStringList pictureRemark;

    ECCustomerRemarkRow rowAt(qsizetype index) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void addCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock);
    void deleteCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock);
    // Removes the remark of that id from the rows (found by its id, wherever it is now).
    bool removeRemarkWithId(qint64 id);

    // Uploads every picture at once; the completion runs once, after the last has answered.
    void uploadImageWithName(const QString &name, const QList<QImage> &imageArr, UploadCompletion completionHandler);

    // The slots of one upload batch: each finished upload writes its own place.
    static QStringList orderedAddresses(const QList<std::pair<int, QString>> &finished, qsizetype count);

private:
    void post(const char *path, const QVariantMap &params, ResultBlock successBlock, MessageBlock errorBlock);

    quint64 m_listGeneration = 0;
};

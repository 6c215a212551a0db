#pragma once
// My account's rows, always four, built from the stored user record on every rebuild; the
// avatar's upload and update, and the check that starts an account's cancellation (also used
// by the phone management page). The avatar address is stored only once the server took it.
// Owned by its page; main thread; completions arrive on the main thread.

#include "AMUserInfoTVCCellModel.h"
#include "QNBaseViewModel.h"

#include <QImage>
#include <QVariant>

#include <functional>
#include <memory>

class AMUserInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Row = std::shared_ptr<AMUserInfoTVCCellModel>;
    using Finish = std::function<void(bool success, const QString &text)>;

    Q_INVOKABLE explicit AMUserInfoViewModel(QObject *parent = nullptr);

    QList<Row> rows() const;
    void reloadDataList();

    // The picture shrunk to a tenth of each side, then sent to the media centre; the text is
    // the stored file's address, or "用户头像上传失败，请稍后重试!".
    void requesetUploadImage(const QImage &image, Finish finish);
    // Sends the avatar address (empty: no avatar) and stores it once the server took it; the
    // text is "用户头像更新成功" or "用户头像更新失败，请稍后重试!".
    void requestAmendUserHeadImgUrl(const QString &headImg, Finish finish);
    // The server's "result" for the stored phone (null reads as 0), or its message; an answer
    // without a "result" that is a switch or a number gets dropStateUnreadableText().
    static QString dropStateUnreadableText() { return QStringLiteral("注销状态数据有误，请稍后重试"); }
    void requestCheckDropAccountSuccessBlock(std::function<void(const QVariant &result)> successBlock,
                                             std::function<void(const QString &message)> errorBlock);

    // The picture as it is uploaded: a tenth of each side, drawn aspect-fit.
    static QImage scaledForUpload(const QImage &image);
    // The country code of the stored zone ("0086" when none is stored).
    static QString storedCountryCode();
};

/*
 * Builds the four rows of my account from the stored user and carries out the requests behind
 * them. Changing the avatar takes two steps: requesetUploadImage uploads a reduced picture and
 * reports its URL, then requestAmendUserHeadImgUrl sends that URL to the server and stores it once
 * accepted. The rows are a snapshot, so reloadDataList has to run again before a changed user
 * shows in them.
 */
#include "AMUserInfoViewModel.h"

#include "AMNetworkService.h"
#include "AMUserInfoModel.h"
#include "AMZoneInfoModel.h"
#include "QNBuildSettings.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPainter>
#include <QPointer>

AMUserInfoViewModel::AMUserInfoViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    reloadDataList();
}

QList<AMUserInfoViewModel::Row> AMUserInfoViewModel::rows() const
{
    QList<Row> rows;
    // The cast is unchecked and holds because reloadDataList appends nothing but
    // AMUserInfoTVCCellModel. Another kind of row in dataList() would break it.
    for (const QNBaseModelPtr &model : dataList())
        rows.append(std::static_pointer_cast<AMUserInfoTVCCellModel>(model));
    return rows;
}

void AMUserInfoViewModel::reloadDataList()
{
    // Without this a second call would append the four rows again.
    dataList().clear();
    // With no stored user a default one stands in, so the four rows still appear, with that user's
    // default values.
    AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    auto avatar = std::make_shared<AMUserInfoTVCCellModel>(
        AMUserInfoTVCCellModel::initWithCellType(AMUserInfoTVCCellModel::Avatar, QStringLiteral("头像"), QString(),
                                                 QString()));
    avatar->rightImageUrl = user.headImg;
    avatar->hiddentopLine = true;
    avatar->hiddenRightArrow = true;
    dataList().append(avatar);
    dataList().append(std::make_shared<AMUserInfoTVCCellModel>(AMUserInfoTVCCellModel::initWithCellType(
        AMUserInfoTVCCellModel::NickName, QStringLiteral("昵称"), user.nickName, QStringLiteral("AMUpdateUserNickNameVC"))));
    dataList().append(std::make_shared<AMUserInfoTVCCellModel>(AMUserInfoTVCCellModel::initWithCellType(
        AMUserInfoTVCCellModel::PhoneManage, QStringLiteral("手机号管理"), user.countryCodePhone(),
        QStringLiteral("AMPhoneNumberManageVC"))));
    // The title depends on whether a password is set; the page opened is the same in both cases.
    dataList().append(std::make_shared<AMUserInfoTVCCellModel>(AMUserInfoTVCCellModel::initWithCellType(
        AMUserInfoTVCCellModel::Password, user.isSetPassword ? QStringLiteral("修改密码") : QStringLiteral("设置密码"),
        QString(), QStringLiteral("AMVerificationCodeVC"))));
}

// Reduces the picture to a tenth of each side on a transparent canvas. A null image gives a null
// image back.
QImage AMUserInfoViewModel::scaledForUpload(const QImage &image)
{
    if (image.isNull())
        return {};
    // Integer division: 1000 x 805 becomes 100 x 80. The lower bound of 1 keeps a side under 10
    // pixels from becoming 0, which would make an empty image.
    const QSize target(qMax(1, image.width() / 10), qMax(1, image.height() / 10));
    QImage scaled(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the picture drawn below may not cover all of
    // them.
    scaled.fill(Qt::transparent);
    const QImage drawn = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&scaled);
    // Rounding down can change the proportions, so the picture is centred in what is left. For 40
    // x 19 the target is 4 x 1, the picture scales to 2 x 1 and is drawn at x = 1.
    painter.drawImage(QPoint((target.width() - drawn.width()) / 2, (target.height() - drawn.height()) / 2), drawn);
    return scaled;
}

// Reports the uploaded picture's URL or one fixed failure text; the upload's own error text is
// dropped. The stored user is not touched here.
void AMUserInfoViewModel::requesetUploadImage(const QImage &image, Finish finish)
{
    const QString failed = QStringLiteral("用户头像上传失败，请稍后重试!");
    QNNetworkService::uploadFileWithFilePath(
        QString(), scaledForUpload(image), QByteArray(QNBuildSettings::QNAvatarAccessKey).toLongLong(), 1,
        [](float) {},
        [finish](const QString &url, const QVariant &) {
            if (finish)
                finish(true, url);
        },
        [finish, failed](const QString &) {
            if (finish)
                finish(false, failed);
        });
}

// A null headImg is sent as an empty string, because null marks a field as absent here and the
// request would then carry no change at all.
void AMUserInfoViewModel::requestAmendUserHeadImgUrl(const QString &headImg, Finish finish)
{
    // Only headImg goes out: the other fields stay absent.
    AMNetworkService::updateUserInfoWithRequestVCName(
        requestVCName(), QString(), headImg.isNull() ? QStringLiteral("") : headImg, QString(), QString(), QString(),
        [finish, headImg](bool success, const PZNetworkResponseModel &) {
            if (success) {
                // Stored only now: a refused avatar must not show on the next visit as if taken.
                AMUserInfoModel::saveUserInfoObject(headImg, QStringLiteral("headImg"));
            }
            // The message is one of two fixed texts; the server's own message is not passed on.
            if (finish)
                finish(success, success ? QStringLiteral("用户头像更新成功") : QStringLiteral("用户头像更新失败，请稍后重试!"));
        });
}

// Gives the zone from the stored area record. The default 0086 remains when there is no record or
// its zone is empty.
QString AMUserInfoViewModel::storedCountryCode()
{
    QString countryCode = QStringLiteral("0086");
    if (const auto zone = QNUserDefaults::dictForKey(QString::fromLatin1(AMAreaDictKey))) {
        const QString stored = AMZoneInfoModel::fromMap(*zone).zone;
        if (!stored.isEmpty())
            countryCode = stored;
    }
    return countryCode;
}

// Exactly one of the two blocks is called for an answer, and either may be empty. The phone comes
// from the stored user, the country code from the stored area.
void AMUserInfoViewModel::requestCheckDropAccountSuccessBlock(std::function<void(const QVariant &)> successBlock,
                                                              std::function<void(const QString &)> errorBlock)
{
    const AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    AMNetworkService::checkDropAccountWithRequestVCName(
        requestVCName(), user.phone, storedCountryCode(),
        [successBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!success) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // Whether an application is already made decides the page that follows: a state that
            // is no switch or number is told, never read as "applied" or "not applied".
            const QJsonValue result = response.data.toObject().value(QStringLiteral("result"));
            // An object without "result" fails too, since an undefined value is not null. So
            // {"result": 1} and {"result": null} pass, while {} and {"result": "1"} are told as
            // unreadable.
            if (!response.data.isObject() || !(result.isNull() || result.isBool() || result.isDouble())) {
                if (errorBlock)
                    errorBlock(dropStateUnreadableText());
                return;
            }
            // Null is handed on as 0. Otherwise the value keeps its kind, so the block must accept
            // a bool as well as a number.
            if (successBlock)
                successBlock(result.isNull() ? QVariant(0) : result.toVariant());
        });
}

#include "moc_AMUserInfoViewModel.cpp"

/*
 * Gathers the receiver form into one request, sends it, and obtains the ID-card photo addresses
 * that go with it. A photo travels from the action sheet through the picker to the caller's block;
 * the image handed to the upload comes back as an address stored in frontImg or behindImg. The
 * request body is read from the public fields at the moment of sending, so they must be filled,
 * and uploads finished, before the update is called. Length limiting is a static helper that
 * touches none of this state.
 */
#include "ECOrderEditIDCartViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNAlertView.h"
#include "QNConfig.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "WBPhoto.h"
#include "WBPhotoPickerVC.h"

#include <QPointer>

ECOrderEditIDCartViewModel::ECOrderEditIDCartViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOrderEditIDCartViewModel::~ECOrderEditIDCartViewModel()
{
    // The picker is created without a parent, so it is released here. If it was destroyed earlier,
    // the QPointer is null and the delete does nothing.
    delete m_pickerVC.data();
}

WBPhotoPickerVC *ECOrderEditIDCartViewModel::pickerVC()
{
    // The QPointer clears itself when the picker is destroyed elsewhere, so the next call makes a
    // new one instead of returning a dangling pointer.
    if (!m_pickerVC)
        m_pickerVC = new WBPhotoPickerVC;
    return m_pickerVC;
}

QVariantMap ECOrderEditIDCartViewModel::receiverInfoParams() const
{
    // A value that is absent leaves its key out; the three objects are always there.
    const auto put = [](QVariantMap &map, const char *key, const std::optional<QString> &value) {
        // Tests presence, not content: an empty string that is present is still sent.
        if (value)
            map.insert(QLatin1String(key), *value);
    };
    const auto nameOf = [](const std::optional<QNAreaModel> &area) -> std::optional<QString> {
        return area ? std::optional<QString>(area->name) : std::nullopt;
    };
    const auto codeOf = [](const std::optional<QNAreaModel> &area) -> std::optional<QString> {
        return area ? std::optional<QString>(area->areaCode) : std::nullopt;
    };
    // With no region picked, a default model stands in, so the lines below need no check of their
    // own.
    const QNSTAreaModel region = stAreaModel.value_or(QNSTAreaModel{});
    QVariantMap ext;
    put(ext, "provinceCode", codeOf(region.stprovinceModel));
    put(ext, "cityCode", codeOf(region.stcityModel));
    put(ext, "areaCode", codeOf(region.stdistrictModel));
    put(ext, "countyCode", codeOf(region.ststreedModel));
    QVariantMap photos;
    if (!frontImg.isEmpty())
        photos.insert(QStringLiteral("frontImg"), frontImg);
    if (!behindImg.isEmpty())
        photos.insert(QStringLiteral("behindImg"), behindImg);
    QVariantMap info;
    // The map is copied into info here, so its codes have to be filled in first.
    info.insert(QStringLiteral("receiverExt"), ext);
    put(info, "receiverProvince", nameOf(region.stprovinceModel));
    put(info, "receiverCity", nameOf(region.stcityModel));
    put(info, "receiverArea", nameOf(region.stdistrictModel));
    put(info, "receiverCounty", nameOf(region.ststreedModel));
    // Unlike the region names, these fields are sent even when empty.
    info.insert(QStringLiteral("receiverAddress"), detailAddress);
    info.insert(QStringLiteral("idCardNo"), IDcart);
    info.insert(QStringLiteral("receiverName"), receiverName);
    info.insert(QStringLiteral("receiverMobile"), receiverMobile);
    info.insert(QStringLiteral("idCardExtraInfo"), photos);
    return {{QStringLiteral("orderNo"), orderNo},
            {QStringLiteral("receiverInfo"), info},
            {QStringLiteral("receiverZip"), postcode}};
}

// The body is built before the call returns, so later edits to the fields do not change it. The
// callbacks hold the two blocks and not this object, so whatever the blocks touch needs its own
// lifetime guard.
void ECOrderEditIDCartViewModel::updateReceiverInfoSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    // answer unjudged: the reply to a change, read only for whether it was refused
    ECService::postWithUrl(
        QString::fromLatin1(UpdateReceiverInfoPath), requestVCName(), receiverInfoParams(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // An answer whose own flag says it did not happen is no success.
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("修改失败，请稍后重试")));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("修改成功"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECOrderEditIDCartViewModel::showChoosePhotoActionSheetPhotoBlock(QWidget *page,
                                                                      std::function<void(const WBPhoto &photo)> photoBlock)
{
    QPointer<ECOrderEditIDCartViewModel> self(this);
    QPointer<QWidget> owner(page);
    QNAlertView::actionSheet(
        [self, owner, photoBlock](int index, int) {
            // Index 1 is the camera and 2 the album; any other index, such as cancel, ends here
            // without creating a picker.
            if (!self || (index != 1 && index != 2))
                return;
            WBPhotoPickerVC *picker = self->pickerVC();
            // The picker is reused between calls, so its callback is replaced on every choice;
            // otherwise a photo would go to the block of an earlier call.
            picker->finishPickingMedia = [photoBlock](const QList<WBPhoto> &photos) {
                if (!photos.isEmpty() && photoBlock)
                    photoBlock(photos.constFirst());
            };
            picker->setPickerVCManagerType(index == 1 ? WBPhotoPickerVC::CameraPhoto : WBPhotoPickerVC::AlbumPhoto);
            if (picker->imagePickerController() && owner)
                picker->presentFrom(owner);
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void ECOrderEditIDCartViewModel::requesetUploadImage(const QImage &image, TextBlock successBlock, TextBlock errorBlock)
{
    const qint64 accessKey = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    // Without stored user info this falls back to an empty uid, and the upload still starts.
    const QString uid = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey))
                            .value_or(QVariantMap())
                            .value(QStringLiteral("wid"))
                            .toString();
    // The side is fixed when the upload starts: a later pick of the other side must not move it.
    const qint64 side = idCartType;
    QPointer<ECOrderEditIDCartViewModel> self(this);
    QNNetworkService::uploadFileWithFilePath(
        QString(), image, accessKey, kUploadAccountType, QString(), uid, kUploadFileRequireType, nullptr,
        [self, side, successBlock](const QString &url, const QVariant &) {
            if (!self)
                return;
            // The address is stored before successBlock runs, so the block can already read the
            // new value. A failed upload leaves the former address in place.
            if (side != 0)
                self->behindImg = url;
            else
                self->frontImg = url;
            if (successBlock)
                successBlock(url);
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message);
        });
}

// Lengths are counted in UTF-16 units. With current "12345", start 2, removed 1, inserted "abcd"
// and limit 6, head is "12", tail is "45" and room is 2, giving "12ab45" with the cursor at 4 and
// refused set.
ECOrderEditIDCartViewModel::LimitedEdit ECOrderEditIDCartViewModel::limitedEdit(const QString &current, int start,
                                                                                int removed, const QString &inserted,
                                                                                int limit)
{
    start = qBound(0, start, int(current.size()));
    // Relies on start being clamped already: with 5 characters and start 4, at most 1 can be
    // removed.
    removed = qBound(0, removed, int(current.size()) - start);
    const QString head = current.left(start);
    const QString tail = current.mid(start + removed);
    LimitedEdit edit;
    // Text kept around the edit is never trimmed; if it already exceeds the limit, room is 0 and
    // nothing is inserted.
    const int room = qMax(0, limit - int(head.size() + tail.size()));
    QString kept = inserted;
    if (kept.size() > room) {
        edit.refused = true;
        // With room for 1 unit and a two-unit emoji inserted, the cut drops to 0 and the emoji is
        // left out whole.
        int cut = room;
        // Never keep half of a surrogate pair.
        if (cut > 0 && cut < kept.size() && kept.at(cut - 1).isHighSurrogate() && kept.at(cut).isLowSurrogate())
            --cut;
        kept = kept.left(cut);
    }
    edit.text = head + kept + tail;
    edit.cursor = int(head.size() + kept.size());
    return edit;
}

#include "moc_ECOrderEditIDCartViewModel.cpp"

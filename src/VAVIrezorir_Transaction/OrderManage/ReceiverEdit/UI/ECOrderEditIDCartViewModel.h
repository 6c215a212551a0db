#pragma once
// What the receiver edit sends and keeps: the values of the form once submitted, the region the
// merchant picked on the page, and the ID-card photo addresses (the opener's, replaced by each
// upload). Sends "ec/order/updateReceiverInfo" (a change sent once per action; after a lost answer
// the order's detail read again tells whether it was made) and uploads photos for the signed-in
// user. Also
// the length rule of the page's limited fields. Owned by its page; GUI thread; completions are
// dropped once the page's requests are cancelled. Photo addresses and the ID-card number are
// never logged. Lives with the UI part: it raises the photo action sheet and the picker.

#include "ECChangeRequest.h"
#include "ECOrderReread.h"
#include "QNBaseViewModel.h"
#include "QNSTAreaModel.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class WBPhoto;
class WBPhotoPickerVC;

class ECOrderEditIDCartViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute UpdateReceiverInfoPath{"ec/order/updateReceiverInfo"};
    static constexpr qint64 kUploadAccountType = 10;
    static constexpr quint64 kUploadFileRequireType = 1;

    using TextBlock = std::function<void(const QString &text)>;

    explicit ECOrderEditIDCartViewModel(QObject *parent = nullptr);
    ~ECOrderEditIDCartViewModel() override;

    QString orderNo;
    std::optional<QNSTAreaModel> stAreaModel;
    QString IDcart;
    QString receiverName;
    QString receiverMobile;
    QString detailAddress;
    QString postcode;
    qint64 idCartType = 0; // 0 front, 1 back
    QString frontImg;
    QString behindImg;

    // Made on first use and kept.
    WBPhotoPickerVC *pickerVC();

    // The request body (besides the e-commerce context keys the service adds).
    QVariantMap receiverInfoParams() const;
    void updateReceiverInfoSuccessBlock(TextBlock successBlock, TextBlock errorBlock);
    // "拍照" / "从相册选取" / "取消"; the first picked item goes to `photoBlock`. The picker
    // is presented over `page`.
    void showChoosePhotoActionSheetPhotoBlock(QWidget *page, std::function<void(const WBPhoto &photo)> photoBlock);
    // Uploads and, on success, keeps the address as the front or back photo by idCartType.
    void requesetUploadImage(const QImage &image, TextBlock successBlock, TextBlock errorBlock);

    // The length rule of a limited field: `inserted` replaces `removed` characters at `start` of
    // `current`. When the result would exceed `limit`, only as much of the inserted text as fits
    // is kept, cut between code points; `refused` then says the edit was cut.
    struct LimitedEdit
    {
        QString text;
        int cursor = 0;
        bool refused = false;
    };
    static LimitedEdit limitedEdit(const QString &current, int start, int removed, const QString &inserted, int limit);

private:
    // Made when an order's detail names the receiver `params` sent.
    static ECOrderReread::Judge receiverIs(const QVariantMap &params);

    QPointer<WBPhotoPickerVC> m_pickerVC;
    ECChangeAction m_update;
};

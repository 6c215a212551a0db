#pragma once
// The new-ID-card form's rows, checks and requests: each side's photo is uploaded and
// watermarked, and the card goes to "ZODud.billing.addUserIdentifyInfo". The answer becomes the
// hand-back the settlement reads: the stored card's id, or the entered fields when the server
// answers no id. A photo whose watermark fails is not used: the side stays without a photo, so
// an unmarked picture of someone's ID card never reaches the server as the order's card.
// Owned by its page; main thread; completions run only while this object lives.

#include "ECChangeRequest.h"
#include "ECSettlementAddIDCardAdaptCellModel.h"
#include "QNBaseViewModel.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECSettlementAddIDCardViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute AddApi{"ZODud.billing.addUserIdentifyInfo"};
    // Where the watermark icon lies on the uploaded photo.
    static constexpr double kWaterMarkX = 15;
    static constexpr double kWaterMarkY = 100;
    // User-defaults key of the watermark icon's address; the static host's picture when unset.
    static constexpr const char *WaterMarkIconKey = "ECIDCardWaterMarkIconUrl";

    Q_INVOKABLE explicit ECSettlementAddIDCardViewModel(QObject *parent = nullptr);
    ~ECSettlementAddIDCardViewModel() override;

    // Section 0: the text row; section 1: the portrait side, then the emblem side.
    void readyForDataSource();
    const QList<QList<ECSettlementAddIDCardAdaptCellModelPtr>> &sections() const { return m_sections; }
    ECSettlementAddIDCardAdaptCellModelPtr textRow() const;
    ECSettlementAddIDCardAdaptCellModelPtr frontRow() const;
    ECSettlementAddIDCardAdaptCellModelPtr backRow() const;

    // The first failed check's message, or empty when the entry may be sent.
    QString checkMessage() const;
    // The question "请确认身份证信息" asks about: the name, two spaces and the number. (The page
    // runs the checks and asks: the question is a widget.)
    QString confirmationText() const;

    // The customer of the bill (0: none); the page sets it from the cart.
    qint64 customerWid = 0;
    // The request's parameters from the rows.
    QVariantMap submitParams() const;
    // The hand-back for an answer's data and the parameters that were sent.
    static QVariantMap handBackFor(const QVariantMap &data, const QVariantMap &sent);
    // Sends the card: success gets the hand-back; a "result" false toasts "保存失败" and fails;
    // a failed request fails (its error toast is the network layer's).
    void requestSubmitUserIDCardWithSuccessBlock(std::function<void(const QVariantMap &handBack)> successBlock,
                                                 std::function<void()> failureBlock);

    // Uploads one photo and watermarks it: success gets the watermarked address; a failed upload
    // or watermark gets a message.
    void requesetUploadSingleImage(const QImage &image, std::function<void(const QString &url)> successBlock,
                                   std::function<void(const QString &message)> errorBlock);
    void requestImageForWaterMark(const QString &imageUrl, std::function<void(const QString &url)> successBlock,
                                  std::function<void(const QString &message)> errorBlock);
    static QString waterMarkIconUrl();

private:
    QList<QList<ECSettlementAddIDCardAdaptCellModelPtr>> m_sections;
};

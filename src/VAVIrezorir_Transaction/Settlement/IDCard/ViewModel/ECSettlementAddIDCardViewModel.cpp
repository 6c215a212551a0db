/*
 * Holds the form's rows, validates them, and turns them into a submit request and a result map.
 * readyForDataSource must run first, because the row accessors return null until the sections
 * exist, and the checks, the confirmation text and the parameters all read through those
 * accessors. A photo goes through upload and then watermarking, and submitParams later takes the
 * address from the row's waterMarkImageUrl. Each asynchronous step holds a QPointer to this object
 * and drops its answer once the object is gone.
 */
#include "ECSettlementAddIDCardViewModel.h"

#include "ECService.h"
#include "PZNetworkDomainManager.h"
#include "QNImageAsset.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr double kAicTextRowHeight = 120;
constexpr double kAicPhotoRowHeight = 226;
constexpr int kAicNameLimit = 20;
constexpr int kAicNumberLength = 18;
const QString kAicWaterMarkPicture = QStringLiteral("download/ec_idcard_watermark.png");

// Both sides share class and height; the flag picks the placeholder picture and the two texts.
ECSettlementAddIDCardAdaptCellModelPtr aicPhotoRow(bool front)
{
    auto row = std::make_shared<ECSettlementAddIDCardAdaptCellModel>();
    row->cellClassName = QStringLiteral("ECSettlementAddIDCardPhotoCell");
    row->cellHeight = kAicPhotoRowHeight;
    row->isFrontImage = front;
    row->placehoderImage = front ? QN_PICTURE("ec_scanIDCard_front") : QN_PICTURE("ec_scanIDCard_back");
    row->scanTipText = front ? QStringLiteral("人像面") : QStringLiteral("国徽面");
    row->placeholderTipText = front ? QStringLiteral("点击拍摄人像面") : QStringLiteral("点击拍摄国徽面");
    return row;
}

// Absent, empty, or white space and line breaks only.
bool aicBlank(const QString &text) { return text.trimmed().isEmpty(); }

} // namespace

ECSettlementAddIDCardViewModel::ECSettlementAddIDCardViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECSettlementAddIDCardViewModel::~ECSettlementAddIDCardViewModel() = default;

void ECSettlementAddIDCardViewModel::readyForDataSource()
{
    // Every call starts from fresh row objects, so text and photos held by the earlier rows are no
    // longer part of the form.
    m_sections.clear();
    auto text = std::make_shared<ECSettlementAddIDCardAdaptCellModel>();
    text->cellClassName = QStringLiteral("ECSettlementAddIDCardInfoCell");
    text->cellHeight = kAicTextRowHeight;
    m_sections.append({text});
    m_sections.append({aicPhotoRow(true), aicPhotoRow(false)});
}

ECSettlementAddIDCardAdaptCellModelPtr ECSettlementAddIDCardViewModel::textRow() const
{
    return m_sections.isEmpty() || m_sections.first().isEmpty() ? nullptr : m_sections.first().first();
}

ECSettlementAddIDCardAdaptCellModelPtr ECSettlementAddIDCardViewModel::frontRow() const
{
    // The side is told by position alone: the first row of section 1 is the front and the last one
    // the back. The order in which readyForDataSource adds them must therefore stay as it is.
    return m_sections.size() < 2 || m_sections.at(1).isEmpty() ? nullptr : m_sections.at(1).first();
}

ECSettlementAddIDCardAdaptCellModelPtr ECSettlementAddIDCardViewModel::backRow() const
{
    return m_sections.size() < 2 || m_sections.at(1).isEmpty() ? nullptr : m_sections.at(1).last();
}

// The order of the checks decides which message the user sees. With both fields blank a single
// general message appears; otherwise the name is judged completely before the number.
QString ECSettlementAddIDCardViewModel::checkMessage() const
{
    const auto row = textRow();
    const QString name = row ? row->name : QString();
    const QString number = row ? row->IDCardNumber : QString();
    if (aicBlank(name) && aicBlank(number))
        return QStringLiteral("请输入身份证信息");
    if (aicBlank(name))
        return QStringLiteral("请输入客户的真实姓名");
    // The length is that of the untrimmed text in UTF-16 units, so spaces around the name count.
    // 20 units pass and 21 fail.
    if (name.size() > kAicNameLimit)
        return QStringLiteral("姓名不能超过20个字符");
    if (aicBlank(number))
        return QStringLiteral("请输入客户的身份号码");
    // The test covers the character set and the exact length only, with no checksum. Numbers of 17
    // or 19 characters fail, and a space at either end counts towards the length.
    if (!QNString::isOnlyEnglishAndNumber(number) || number.size() != kAicNumberLength)
        return QStringLiteral("请填写正确的身份证格式");
    return {};
}

QString ECSettlementAddIDCardViewModel::confirmationText() const
{
    const auto row = textRow();
    // Both values go into one arg call, so a name that itself contains "%2" is not filled in a
    // second time.
    return row ? QStringLiteral("%1  %2").arg(row->name, row->IDCardNumber) : QString();
}

QVariantMap ECSettlementAddIDCardViewModel::submitParams() const
{
    QVariantMap params;
    const auto text = textRow();
    params.insert(QStringLiteral("idcardName"), text ? text->name : QString());
    params.insert(QStringLiteral("idcardNumber"), text ? text->IDCardNumber : QString());
    // A side without a photo leaves its key out instead of sending an empty address. handBackFor
    // relies on this, as it copies only the keys that are present.
    if (const auto front = frontRow(); front && front->hasPhoto())
        params.insert(QStringLiteral("idcardFrontUrl"), front->waterMarkImageUrl);
    if (const auto back = backRow(); back && back->hasPhoto())
        params.insert(QStringLiteral("idcardBackUrl"), back->waterMarkImageUrl);
    // With customerWid 42 the map carries customerWid 42 and customerType 1. With 0 the
    // customerWid key is absent and customerType is 0.
    if (customerWid > 0)
        params.insert(QStringLiteral("customerWid"), customerWid);
    params.insert(QStringLiteral("customerType"), customerWid > 0 ? 1 : 0);
    return params;
}

// An answer with id 57 gives just {idCardId: 57}. Without an id, a card sent with a name, a number
// and a front photo gives idCardName, idCardNo and idCardFrontUrl, with no entry for the back.
QVariantMap ECSettlementAddIDCardViewModel::handBackFor(const QVariantMap &data, const QVariantMap &sent)
{
    const QVariant id = data.value(QStringLiteral("id"));
    // A missing key, a JSON null and an empty string all count as no id.
    const bool hasId = id.isValid() && !id.isNull() && !id.toString().isEmpty();
    if (hasId)
        return {{QStringLiteral("idCardId"), id}};
    QVariantMap handBack;
    // The request and the hand-back spell the same fields differently, for example idcardNumber
    // against idCardNo, so each pair maps the sent key to the returned one.
    const std::pair<const char *, const char *> keys[] = {{"idcardName", "idCardName"},
                                                          {"idcardNumber", "idCardNo"},
                                                          {"idcardFrontUrl", "idCardFrontUrl"},
                                                          {"idcardBackUrl", "idCardBackUrl"}};
    for (const auto &[from, to] : keys) {
        if (sent.contains(QLatin1String(from)))
            handBack.insert(QLatin1String(to), sent.value(QLatin1String(from)));
    }
    return handBack;
}

void ECSettlementAddIDCardViewModel::requestSubmitUserIDCardWithSuccessBlock(
    std::function<void(const QVariantMap &)> successBlock, std::function<void()> failureBlock)
{
    // The parameters are captured once, so the hand-back describes what was really sent even if
    // the rows are edited while the request is under way.
    const QVariantMap sent = submitParams();
    QPointer<ECSettlementAddIDCardViewModel> self(this);
    // A lost answer is asked again under the card's id: stored once, and its answer handed back.
    ECChangeRequest::postWithLumexorUrl(
        AddApi, requestVCName(), sent,
        [self, sent, successBlock, failureBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QVariantMap data = response.data.toObject().toVariantMap();
            const QVariant result = data.value(QStringLiteral("result"));
            // Only a plain yes stores the card: a missing or odd "result" is no success, and the
            // card's id goes on with the order as it came (no markup in it).
            static const QNModelShape::Needs needs{{QStringLiteral("result")}, {}, {QStringLiteral("id")}};
            // The JSON type matters as well as the value: a result of 1 or "true" fails just as
            // false does.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || result.typeId() != QMetaType::Bool || !result.toBool()) {
                QNSVP::showSVPWithType(1, QStringLiteral("保存失败"), 2, true, {});
                if (failureBlock)
                    failureBlock();
                return;
            }
            if (successBlock)
                successBlock(handBackFor(data, sent));
        },
        [self, failureBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && failureBlock)
                failureBlock();
        },
        ECChangeRequest::OnLostAnswer::AskAgain);
}

// A non-empty stored address wins. Otherwise the address is built from the current domain of the
// static business.
QString ECSettlementAddIDCardViewModel::waterMarkIconUrl()
{
    if (const auto stored = QNUserDefaults::strForKey(QString::fromLatin1(WaterMarkIconKey)); stored && !stored->isEmpty())
        return *stored;
    QString base;
    if (const auto domain = PZNetworkDomainManager::sharedManager().currentDomainForBusiness(
            QString::fromLatin1(ECService::StaticBusiness)))
        base = domain->networkDomain;
    // A domain with or without a closing slash leads to the same address, with one slash before
    // the picture's path.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + kAicWaterMarkPicture;
}

void ECSettlementAddIDCardViewModel::requestImageForWaterMark(const QString &imageUrl,
                                                              std::function<void(const QString &)> successBlock,
                                                              std::function<void(const QString &)> errorBlock)
{
    // The caller's blocks run only while this object lives, so a page that is gone gets neither
    // the success nor the error.
    QPointer<ECSettlementAddIDCardViewModel> self(this);
    ECService::requestAddWaterMaskForImageUrl(
        imageUrl, waterMarkIconUrl(), QPointF(kWaterMarkX, kWaterMarkY),
        [self, successBlock](const QString &url) {
            if (self && successBlock)
                successBlock(url);
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message);
        });
}

// Runs two requests in a row, the watermark step starting only after the upload has succeeded.
// Exactly one of the caller's blocks is meant to end the chain, and each step has its own default
// text for an empty error message, so the user can tell which step failed.
void ECSettlementAddIDCardViewModel::requesetUploadSingleImage(const QImage &image,
                                                               std::function<void(const QString &)> successBlock,
                                                               std::function<void(const QString &)> errorBlock)
{
    QPointer<ECSettlementAddIDCardViewModel> self(this);
    ECService::uploadImage(
        image,
        [self, successBlock, errorBlock](const QString &uploaded) {
            if (!self)
                return;
            // The address of the plain upload is passed only to the watermark step; successBlock
            // receives what that step returns.
            self->requestImageForWaterMark(uploaded, successBlock, [errorBlock](const QString &message) {
                if (errorBlock)
                    errorBlock(message.isEmpty() ? QStringLiteral("身份证照片添加水印失败，请重新拍摄") : message);
            });
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message.isEmpty() ? QStringLiteral("身份证照片上传失败，请重新拍摄") : message);
        });
}

#include "moc_ECSettlementAddIDCardViewModel.cpp"

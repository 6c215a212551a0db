#include "ECGroupBuyEditInfoListViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNNetworkService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QPointer>

namespace {
using ECGbeRow = ECGroupBuyEditInfoListCellData;

QString gbeSafe(const QString &text)
{
    return QNString::stringChange(text);
}

// The form is saved back whole: a record without its pay method, or with markup in its texts,
// would overwrite the real one. A record that offers one pay method only is that method, its
// "payMethod" left out or not.
bool editInfoReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs = [] {
        QNModelShape::Needs made;
        made.numbers = {QStringLiteral("payMethod")};
        for (const char *key : {"communityName", "leaderName", "wechatAccount", "detailAddress", "provinceName", "cityName",
                                "areaName", "townName", "realName", "bankCardInfo.accountName", "bankCardInfo.cardNumber",
                                "bankCardInfo.openingBank", "bankCardInfo.branchBank", "aliPayInfo.aplipayAccount",
                                "aliPayInfo.authName"})
            made.plain << QString::fromLatin1(key);
        return made;
    }();
    static const QNModelShape::Needs method{{QStringLiteral("payMethod")}, {}, {}};
    static const QNModelShape::Needs onlyMethod{{}, {QStringLiteral("payMethods")}, {}};
    if (!QNModelShape::readable<ECGroupBuyEditInfoListModel>(data, needs))
        return false;
    const QJsonObject record = data.toObject();
    const QJsonArray methods = record.value(QStringLiteral("payMethods")).toArray();
    if (methods.size() == 1)
        return QNModelShape::meets(QJsonObject{{QStringLiteral("payMethods"), methods.at(0)}}, onlyMethod);
    return QNModelShape::meets(record, method);
}

void editInfoUnreadableTold()
{
    QNSVP::showSVPWithType(2, QStringLiteral("社区信息数据有误，请稍后重试"), 2, true, {});
}
} // namespace

ECGroupBuyEditInfoListViewModel::ECGroupBuyEditInfoListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECGroupBuyEditInfoListViewModel::groupedCardNumber(const QString &digits)
{
    return QNString::whiteSpceTextWithFormat(QStringLiteral("54443"), digits);
}

ECGroupBuyEditInfoListCellDataPtr ECGroupBuyEditInfoListViewModel::rowAt(const QNIndexPath &indexPath) const
{
    return m_sections.value(indexPath.section).value(indexPath.row);
}

int ECGroupBuyEditInfoListViewModel::weChatSection() const
{
    return infoData && infoData->wechatOnlineLedger != 0 ? 2 : -1;
}

void ECGroupBuyEditInfoListViewModel::loadEditInfoData(std::function<void()> completion)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGroupBuyEditInfoListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(LoadApi), requestVCName(), {},
        [self, ticket, completion](const QNResponse &response) {
            if (self && ticket.isLatest()) {
                if (editInfoReadable(response.data))
                    self->setInfoData(QNModelMapper::map<ECGroupBuyEditInfoListModel>(response.data.toObject()));
                else
                    editInfoUnreadableTold();
            }
            if (completion)
                completion();
        },
        [completion](const QNResponse &, const PZNetworkError &) {
            if (completion)
                completion();
        });
}

void ECGroupBuyEditInfoListViewModel::setInfoData(const ECGroupBuyEditInfoListModel &record)
{
    infoData = record;
    disposeData();
}

QList<ECGroupBuyEditInfoListCellDataPtr> ECGroupBuyEditInfoListViewModel::basicData() const
{
    const ECGroupBuyEditInfoListModel &r = *infoData;
    const QString region = QStringLiteral("%1 %2 %3 %4")
                               .arg(gbeSafe(r.provinceName), gbeSafe(r.cityName), gbeSafe(r.areaName), gbeSafe(r.townName));
    return {ECGbeRow::loadKey(QStringLiteral("社区名称"), gbeSafe(r.communityName), ECGbeRow::Text, 0),
            ECGbeRow::loadKey(QStringLiteral("社区logo"), gbeSafe(r.logoUrl), ECGbeRow::Logo, 1),
            ECGbeRow::loadKey(QStringLiteral("姓名"), gbeSafe(r.leaderName), ECGbeRow::Text, 2),
            ECGbeRow::loadKey(QStringLiteral("微信号"), gbeSafe(r.wechatAccount), ECGbeRow::Text, 3),
            ECGbeRow::loadKey(QStringLiteral("社区收货地址"), region, ECGbeRow::Region, 4),
            ECGbeRow::loadKey(QString(), gbeSafe(r.detailAddress), ECGbeRow::DetailAddress, 5)};
}

QList<ECGroupBuyEditInfoListCellDataPtr> ECGroupBuyEditInfoListViewModel::payData() const
{
    const ECGroupBuyEditInfoListModel &r = *infoData;
    if (r.payMethod == 1) {
        return {ECGbeRow::loadKey(QStringLiteral("收款方式"), QStringLiteral("支付宝"), ECGbeRow::Choice, 0),
                ECGbeRow::loadKey(QStringLiteral("账号"), gbeSafe(r.aliPayInfo.aplipayAccount), ECGbeRow::Text, 1),
                ECGbeRow::loadKey(QStringLiteral("姓名"), gbeSafe(r.aliPayInfo.authName), ECGbeRow::Text, 2)};
    }
    const ECGroupBuyEditInfoListBankCardInfo &bank = r.bankCardInfo;
    return {ECGbeRow::loadKey(QStringLiteral("收款方式"), QStringLiteral("银行卡"), ECGbeRow::Choice, 0),
            ECGbeRow::loadKey(QStringLiteral("卡号"), groupedCardNumber(gbeSafe(bank.cardNumber)), ECGbeRow::Text, 1),
            ECGbeRow::loadKey(QStringLiteral("开户银行"), gbeSafe(bank.openingBank), ECGbeRow::Choice, 2),
            ECGbeRow::loadKey(QStringLiteral("开户省市"),
                              QStringLiteral("%1 %2").arg(gbeSafe(bank.openProvinceName), gbeSafe(bank.openCityName)),
                              ECGbeRow::Choice, 3),
            ECGbeRow::loadKey(QStringLiteral("支行名称"), gbeSafe(bank.branchBank), ECGbeRow::Text, 4),
            ECGbeRow::loadKey(QStringLiteral("开户名"), gbeSafe(bank.accountName), ECGbeRow::Text, 5)};
}

QList<ECGroupBuyEditInfoListCellDataPtr> ECGroupBuyEditInfoListViewModel::weiChatPayData()
{
    ECGroupBuyEditInfoListModel &r = *infoData;
    if (clearWeChatPayInfo) {
        // A binding to renew: the record forgets the old account too, so the check before a
        // save asks for a new one instead of sending the old one back.
        r.headUrl.clear();
        r.nickname.clear();
        r.wechatAccountName.clear();
        r.wechatPhone.clear();
        r.appid.clear();
        r.openid.clear();
        r.source = 0;
        r.realName.clear();
        clearWeChatPayInfo = false;
    }
    return {ECGbeRow::loadNickName(gbeSafe(r.nickname), gbeSafe(r.headUrl), gbeSafe(r.wechatAccountName), gbeSafe(r.openid),
                                   ECGbeRow::WeChat, 0),
            ECGbeRow::loadKey(QStringLiteral("实名认证姓名"), gbeSafe(r.realName), ECGbeRow::WeChat, 1)};
}

QList<ECGroupBuyEditInfoListCellDataPtr> ECGroupBuyEditInfoListViewModel::solitaireInfoData() const
{
    const ECGroupBuyEditInfoListModel &r = *infoData;
    return {ECGbeRow::loadKey(QStringLiteral("自动发起接龙"), r.autoStatus != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                              ECGbeRow::Text, 0),
            ECGbeRow::loadKey(QStringLiteral("接龙新增商品默认上架"),
                              r.autoGoodStatus != 0 ? QStringLiteral("1") : QStringLiteral("0"), ECGbeRow::Text, 1)};
}

void ECGroupBuyEditInfoListViewModel::disposeData()
{
    if (!infoData)
        return;
    m_sections = {basicData()};
    m_headers = {{{QStringLiteral("title"), QStringLiteral("基本信息")}, {QStringLiteral("subTitle"), QString()}},
                 {{QStringLiteral("title"), QStringLiteral("收款账户")}, {QStringLiteral("subTitle"), QString()}}};
    disposePayList();
    if (infoData->wechatOnlineLedger != 0) {
        m_sections.append(weiChatPayData());
        m_headers.append({{QStringLiteral("title"), QStringLiteral("微信快速结算")}, {QStringLiteral("subTitle"), QStringLiteral("操作提示")}});
    }
    m_sections.append(solitaireInfoData());
    m_headers.append({{QStringLiteral("title"), QStringLiteral("团长接龙设置")}, {QStringLiteral("subTitle"), QString()}});
}

void ECGroupBuyEditInfoListViewModel::disposePayList()
{
    if (!infoData)
        return;
    if (const std::optional<qint32> only = infoData->onlyPayMethod())
        infoData->payMethod = *only;
    if (m_sections.size() >= 2)
        m_sections[1] = payData();
    else
        m_sections.append(payData());
}

void ECGroupBuyEditInfoListViewModel::changePayType(qint32 payMethod)
{
    if (!infoData)
        return;
    infoData->payMethod = payMethod;
    disposePayList();
}

void ECGroupBuyEditInfoListViewModel::disposeInputData(const QNIndexPath &indexPath, const QString &inputText)
{
    if (!infoData)
        return;
    ECGroupBuyEditInfoListModel &r = *infoData;
    const int section = indexPath.section;
    const int row = indexPath.row;
    // Beyond the payment section the only text row is the WeChat section's verified name.
    const ECGroupBuyEditInfoListCellDataPtr shown = rowAt(section >= 2 ? QNIndexPath{2, row} : indexPath);
    if (shown)
        shown->value = inputText;
    if (section == 0) {
        if (row == 0)
            r.communityName = inputText;
        else if (row == 2)
            r.leaderName = inputText;
        else if (row == 3)
            r.wechatAccount = inputText;
    } else if (section == 1) {
        if (r.payMethod == 1) {
            if (row == 1)
                r.aliPayInfo.aplipayAccount = inputText;
            else if (row == 2)
                r.aliPayInfo.authName = inputText;
        } else if (row == 1) {
            r.bankCardInfo.cardNumber = QNString::trimAllSpace(inputText);
        } else if (row == 4) {
            r.bankCardInfo.branchBank = inputText;
        } else if (row == 5) {
            r.bankCardInfo.accountName = inputText;
        }
    } else if (row == 1) {
        r.realName = inputText;
    }
}

void ECGroupBuyEditInfoListViewModel::disposesolitaireStatus(const QNIndexPath &indexPath, bool on)
{
    if (!infoData)
        return;
    if (indexPath.row == 0)
        infoData->autoStatus = on ? 1 : 0;
    else
        infoData->autoGoodStatus = on ? 1 : 0;
    if (const ECGroupBuyEditInfoListCellDataPtr row = rowAt(indexPath))
        row->value = on ? QStringLiteral("1") : QStringLiteral("0");
}

void ECGroupBuyEditInfoListViewModel::disposeDetailAddress(const QString &text)
{
    if (!infoData)
        return;
    infoData->detailAddress = text;
    if (const ECGroupBuyEditInfoListCellDataPtr row = rowAt({0, 5})) {
        row->value = gbeSafe(text);
        row->cellHeight = -1;
    }
}

void ECGroupBuyEditInfoListViewModel::reloadaddressCellData()
{
    if (!infoData)
        return;
    const ECGroupBuyEditInfoListModel &r = *infoData;
    if (const ECGroupBuyEditInfoListCellDataPtr row = rowAt({0, 4}))
        row->value = QStringLiteral("%1 %2 %3 %4")
                         .arg(gbeSafe(r.provinceName), gbeSafe(r.cityName), gbeSafe(r.areaName), gbeSafe(r.townName));
}

void ECGroupBuyEditInfoListViewModel::disposeSelectOpenBankData(const QString &bankName, const QString &bankCode)
{
    if (!infoData || infoData->payMethod == 1)
        return;
    infoData->bankCardInfo.openingCode = bankCode;
    infoData->bankCardInfo.openingBank = bankName;
    if (const ECGroupBuyEditInfoListCellDataPtr row = rowAt({1, 2}))
        row->value = bankName;
}

void ECGroupBuyEditInfoListViewModel::disposeAddressData(const QNSTAreaModel &area)
{
    if (!infoData)
        return;
    ECGroupBuyEditInfoListModel &r = *infoData;
    const QNAreaModel none;
    const QNAreaModel &province = area.stprovinceModel ? *area.stprovinceModel : none;
    const QNAreaModel &city = area.stcityModel ? *area.stcityModel : none;
    const QNAreaModel &district = area.stdistrictModel ? *area.stdistrictModel : none;
    r.provinceName = province.name;
    r.provinceCode = province.areaCode;
    r.cityName = city.name;
    r.cityCode = city.areaCode;
    r.areaName = district.name;
    r.areaCode = district.areaCode;
    const bool street = area.ststreedModel && !QNString::isEmpty(area.ststreedModel->name)
                        && !QNString::isEmpty(area.ststreedModel->areaCode);
    r.townName = street ? area.ststreedModel->name : QString();
    r.townCode = street ? area.ststreedModel->areaCode : QString();
    reloadaddressCellData();
}

void ECGroupBuyEditInfoListViewModel::disposeOpenBankAddressData(const QNSTAreaModel &area)
{
    if (!infoData || infoData->payMethod == 1)
        return;
    ECGroupBuyEditInfoListBankCardInfo &bank = infoData->bankCardInfo;
    bank.openProvinceName = area.stprovinceModel ? area.stprovinceModel->name : QString();
    bank.openProvinceCode = area.stprovinceModel ? area.stprovinceModel->areaCode : QString();
    bank.openCityName = area.stcityModel ? area.stcityModel->name : QString();
    bank.openCityCode = area.stcityModel ? area.stcityModel->areaCode : QString();
    if (const ECGroupBuyEditInfoListCellDataPtr row = rowAt({1, 3}))
        row->value = QStringLiteral("%1 %2").arg(gbeSafe(bank.openProvinceName), gbeSafe(bank.openCityName));
}

QImage ECGroupBuyEditInfoListViewModel::logoForUpload(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    if (qMax(drawn.width(), drawn.height()) > kLogoMaxSide)
        drawn = drawn.scaled(kLogoMaxSide, kLogoMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A new picture of the pixels only: no text keys or colour profile of the picked file.
    QImage clean(drawn.size(), QImage::Format_RGB32);
    clean.fill(Qt::white);
    for (int y = 0; y < drawn.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(drawn.constScanLine(y)), drawn.width(), reinterpret_cast<QRgb *>(clean.scanLine(y)));
    return clean;
}

void ECGroupBuyEditInfoListViewModel::requesetUploadImage(const QImage &image, std::function<void()> success,
                                                          std::function<void(const QString &)> error)
{
    const QImage logo = logoForUpload(image);
    if (logo.isNull()) {
        if (error)
            error(QStringLiteral("图片上传失败"));
        return;
    }
    QPointer<ECGroupBuyEditInfoListViewModel> self(this);
    QNNetworkService::uploadFileWithFilePath(
        QString(), logo, 0, 1, {},
        [self, success](const QString &url, const QVariant &) {
            if (!self)
                return;
            if (self->infoData)
                self->infoData->logoUrl = gbeSafe(url);
            self->disposeData();
            if (success)
                success();
        },
        [self, error](const QString &message) {
            if (self && error)
                error(message);
        });
}

void ECGroupBuyEditInfoListViewModel::diswechatPayInfo(const QVariantMap &account)
{
    if (!infoData)
        return;
    ECGroupBuyEditInfoListModel &r = *infoData;
    r.wechatPhone = account.value(QStringLiteral("wechatPhone")).toString();
    r.appid = account.value(QStringLiteral("appid")).toString();
    r.openid = account.value(QStringLiteral("openid")).toString();
    r.headUrl = account.value(QStringLiteral("headUrl")).toString();
    r.nickname = account.value(QStringLiteral("nickname")).toString();
    r.wechatAccountName = account.value(QStringLiteral("wechatAccountName")).toString();
    r.source = QNModelMapper::textOf(account.value(QStringLiteral("source"))).toLongLong();
    disposeData();
}

QString ECGroupBuyEditInfoListViewModel::checkMessage() const
{
    if (!infoData || infoData->wechatOnlineLedger == 0)
        return {};
    if (infoData->realName.isEmpty())
        return QStringLiteral("实名认证信息不能为空");
    if (infoData->openid.isEmpty())
        return QStringLiteral("请将信息填写完整后重试");
    return {};
}

bool ECGroupBuyEditInfoListViewModel::checkrequestparamInfo()
{
    if (!infoData)
        return false;
    const QString message = checkMessage();
    if (message.isEmpty())
        return true;
    QNSVP::showSVPWithType(2, message, 2, true, {});
    return false;
}

void ECGroupBuyEditInfoListViewModel::saveDatasuccessBlock(std::function<void()> success,
                                                           std::function<void(const QString &)> error)
{
    if (!infoData)
        return;
    const QVariantMap saved = infoData->toSave();
    // The same information saved again after a lost answer is the same action.
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(saved)).toJson(QJsonDocument::Compact));
    m_saveAction.sendsBody(body);
    QPointer<ECGroupBuyEditInfoListViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        SaveApi, requestVCName(), m_saveAction.requestId(), saved,
        [self, success, error](const QNResponse &response) {
            if (self)
                self->m_saveAction.settle();
            const QJsonValue result = response.data.toObject().value(QStringLiteral("result"));
            // Only a true "result" is a save; a missing or false one is a failure.
            if (result.toBool(false) || QNModelMapper::textOf(result) == QLatin1String("1")) {
                if (success)
                    success();
            } else if (error) {
                error(QString());
            }
        },
        [self, saved, success, error](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_saveAction.settle();
            // After a lost answer the leader's information read again tells: as sent, it was saved.
            ECChangeRequest::recover(
                self, response,
                [self, saved](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadSaved(saved, std::move(found));
                },
                [self, success] {
                    self->m_saveAction.settle();
                    if (success)
                        success();
                },
                [error, response](const QString &lostText) {
                    if (!error)
                        return;
                    if (!lostText.isEmpty())
                        error(lostText);
                    else if (response.message == QStringLiteral("非法入参") || response.errcode == QLatin1String("1089930100006"))
                        error(QStringLiteral("请将信息填写完整后重试"));
                    else
                        error(response.message);
                });
        },
        false);
}

void ECGroupBuyEditInfoListViewModel::rereadSaved(const QVariantMap &saved, ECChangeRequest::FoundBlock found)
{
    QPointer<ECGroupBuyEditInfoListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(LoadApi), requestVCName(), {}, false,
        [self, saved, found](const QNResponse &response) {
            if (!self)
                return;
            // A record it cannot read is told as on the first load, and proves nothing either way.
            if (!editInfoReadable(response.data)) {
                editInfoUnreadableTold();
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const ECGroupBuyEditInfoListModel held = QNModelMapper::map<ECGroupBuyEditInfoListModel>(response.data.toObject());
            found(held.toSave() == saved ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECGroupBuyEditInfoListViewModel::requesetareaListsuccessBlock(
    const Locate &locate, std::function<void(const ECGroupBuyEditInfoListModel &)> success,
    std::function<void(const QString &)> error)
{
    if (!infoData || !locate)
        return;
    QPointer<ECGroupBuyEditInfoListViewModel> self(this);
    locate([self, success, error](const QString &latitude, const QString &longitude) {
        if (!self)
            return;
        // No position (denied, not found): nothing to ask, the region stays as it is.
        if (latitude.isEmpty() || longitude.isEmpty()) {
            if (error)
                error(QStringLiteral("未能获取当前位置"));
            return;
        }
        const QNLatestRequest::Ticket ticket = self->m_requests.next(QStringLiteral("area"));
        PZNetworkServiceManager::POST(
            QStringLiteral("manageapp"), QString::fromLatin1(AreaPath), self->requestVCName(),
            {{QStringLiteral("location"), longitude + QLatin1Char(',') + latitude}},
            [self, ticket, success, error](bool succeeded, const PZNetworkResponseModel &response) {
                if (!self || !ticket.isLatest() || !self->infoData)
                    return;
                if (!succeeded) {
                    if (error)
                        error(response.message);
                    return;
                }
                // The levels are written into the form that is saved back: each a level number with
                // a plain name and code, or the region stays as it is and the answer is told.
                static const QNModelShape::Needs level{{}, {QStringLiteral("areaLevel")},
                                                       {QStringLiteral("areaName"), QStringLiteral("areaCode")}};
                const QJsonValue levels = response.data.toObject().value(QStringLiteral("responseVo"));
                if (!response.data.isObject() || !(QNJsonRead::absent(levels) || (levels.isArray() && QNModelShape::rowsMeet(levels, level)))) {
                    QNSVP::showSVPWithType(2, QStringLiteral("地址数据有误，请稍后重试"), 2, true, {});
                    if (error)
                        error(QString());
                    return;
                }
                ECGroupBuyEditInfoListModel &r = *self->infoData;
                for (const QJsonValue &entry : response.data.toObject().value(QStringLiteral("responseVo")).toArray()) {
                    const QJsonObject level = entry.toObject();
                    const QString name = QNModelMapper::textOf(level.value(QStringLiteral("areaName")));
                    const QString code = QNModelMapper::textOf(level.value(QStringLiteral("areaCode")));
                    switch (QNModelMapper::textOf(level.value(QStringLiteral("areaLevel"))).toInt()) {
                    case 1: r.provinceName = name; r.provinceCode = code; break;
                    case 2: r.cityName = name; r.cityCode = code; break;
                    case 3: r.areaName = name; r.areaCode = code; break;
                    case 4: r.townName = name; r.townCode = code; break;
                    case 5: r.detailAddress = name; break;
                    default: break;
                    }
                }
                self->reloadaddressCellData();
                if (success)
                    success(r);
            });
    });
}

#include "moc_ECGroupBuyEditInfoListViewModel.cpp"

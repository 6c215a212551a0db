#include "ECOpenMembersViewModel.h"

#include "ECAuthorizationManager.h"
#include "ECOpenMembersPageHooks.h"
#include "ECService.h"
#include "PZNetworkResponseModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QJsonValue>
#include <QMetaObject>

namespace {
constexpr double kOmFlowToastSeconds = 2.0;

void omFlowToast(int type, const QString &text)
{
    QNSVP::showSVPWithType(type, text, kOmFlowToastSeconds, true, nullptr);
}

bool omFlowBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

qint64 omFlowInteger(const QJsonValue &value)
{
    return QNModelMapper::textOf(value).toLongLong();
}

QVariantMap omFlowJsonMap(const QJsonObject &json)
{
    return json.toVariantMap();
}

// The JSON object a variant holds (a map, a JSON object or a record of type T), else none.
template<class T>
std::optional<T> omFlowRecord(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        return QNModelMapper::map<T>(value.toJsonObject());
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty())
            return std::nullopt;
        return QNModelMapper::map<T>(map);
    }
    return std::nullopt;
}
} // namespace

ECOpenMembersViewModel::ECOpenMembersViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECOpenMembersViewModel::~ECOpenMembersViewModel() = default;

std::unique_ptr<ECOpenMembersViewModel> ECOpenMembersViewModel::viewModelWithVC(QObject *page)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECOpenMembersViewModel>(page);
    model->currentViewController = page;
    return model;
}

ECOpenMembersPageHooks *ECOpenMembersViewModel::hooks() const
{
    return dynamic_cast<ECOpenMembersPageHooks *>(currentViewController.data());
}

void ECOpenMembersViewModel::setCustomerModel(const std::optional<ECSettlementSelectCustomerModel> &customer)
{
    m_customer = customer;
    m_enableModifyCustomerInfo = !customer || customer->wid == 0;
}

QVariant ECOpenMembersViewModel::customerModelValue() const
{
    return m_customer ? QVariant::fromValue(*m_customer) : QVariant();
}

void ECOpenMembersViewModel::setCustomerModelValue(const QVariant &value)
{
    setCustomerModel(omFlowRecord<ECSettlementSelectCustomerModel>(value));
}

ECOpenMemberSingleCardModel *ECOpenMembersViewModel::selectedSingleCardModel()
{
    if (m_selectedIndex < 0 || m_selectedIndex >= responseModel.cardInfoList.size())
        return nullptr;
    return &responseModel.cardInfoList[m_selectedIndex];
}

const ECOpenMemberSingleCardModel *ECOpenMembersViewModel::selectedSingleCardModel() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= responseModel.cardInfoList.size())
        return nullptr;
    return &responseModel.cardInfoList.at(m_selectedIndex);
}

void ECOpenMembersViewModel::setSelectedSingleCardIndex(qsizetype index)
{
    m_selectedIndex = index >= 0 && index < responseModel.cardInfoList.size() ? index : -1;
}

qint64 ECOpenMembersViewModel::selectedTemplateId() const
{
    const ECOpenMemberSingleCardModel *offer = selectedSingleCardModel();
    return offer ? offer->cardTemplateInfo.membershipCardTemplateId : 0;
}

void ECOpenMembersViewModel::requestQueryStoreMemberCardListWithCompletionBlock(Completion completion)
{
    QVariantMap params;
    if (m_customer && m_customer->wid != 0)
        params.insert(QStringLiteral("customerWid"), m_customer->wid);
    const QNLatestRequest::Ticket generation = m_queryRequests.next();
    QPointer<ECOpenMembersViewModel> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.openMemeber.queryCardInfoByOffline"), requestVCName(), params,
        [self, generation, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // An offer is at least its card template's id, its figures numbers and its names
            // plain; anything less, or no data, is no offer to open a membership with.
            static const QNModelShape::Needs needs{
                {QStringLiteral("cardInfoList.cardTemplateInfo"),
                 QStringLiteral("cardInfoList.cardTemplateInfo.membershipCardTemplateId")},
                {QStringLiteral("cardInfoList.cardTemplateInfo.membershipCardTemplateId"),
                 QStringLiteral("cardInfoList.cardType"), QStringLiteral("cardInfoList.payAmount")},
                {QStringLiteral("cardInfoList.cardTemplateInfo.cardTemplateName"),
                 QStringLiteral("cardInfoList.cardTypeDesc")}};
            if (!QNModelShape::readable<ECOpenMemberResponseModel>(response.data, needs)) {
                // Nothing usable came: say so and keep what the page shows.
                omFlowToast(2, QStringLiteral("会员卡信息格式有误，请稍后重试"));
                if (completion)
                    completion(false);
                return;
            }
            self->responseModel = QNModelMapper::map<ECOpenMemberResponseModel>(response.data.toObject());
            self->parseSuccessfulResponseData(self->responseModel);
            if (completion)
                completion(true);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(false);
        });
}

void ECOpenMembersViewModel::parseSuccessfulResponseData(const ECOpenMemberResponseModel &response)
{
    if (&response != &responseModel)
        responseModel = response;
    guideInfo = responseModel.guideFlag ? std::optional(responseModel.guiderInfo) : std::nullopt;
    m_selectedIndex = -1;
    QList<ECOpenMemberSingleCardModel> &offers = responseModel.cardInfoList;
    for (qsizetype i = 0; i < offers.size(); ++i) {
        if (offers.size() == 1)
            offers[i].selected = true;
        if (!offers.at(i).selected)
            continue;
        m_selectedIndex = i;
        const std::optional<ECSettlementSelectCustomerModel> &offered = offers.at(i).userInfo();
        const qint64 offeredWid = offered ? offered->wid : 0;
        if (!m_customer || m_customer->wid != offeredWid)
            setCustomerModel(offered);
        break;
    }
}

void ECOpenMembersViewModel::requestVerifyCustomerPhone(const QString &phone, Completion completion)
{
    if (omFlowBlank(phone)) {
        QMetaObject::invokeMethod(
            this,
            [completion] {
                if (completion)
                    completion(false);
                omFlowToast(2, QStringLiteral("手机号不能为空，请重新输入"));
            },
            Qt::QueuedConnection);
        return;
    }
    QVariantMap params{{QStringLiteral("phone"), phone}, {QStringLiteral("membershipCardTemplateId"), selectedTemplateId()}};
    if (regionCode && !regionCode->isEmpty())
        params.insert(QStringLiteral("regionCode"), *regionCode);
    if (m_customer && m_customer->wid != 0)
        params.insert(QStringLiteral("customerWid"), m_customer->wid);
    QPointer<ECOpenMembersViewModel> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.openMember.verifyCustomerPhone"), requestVCName(), params,
        [self, phone, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The phone's status decides the next step, its member the card opened for: a status
            // or member that is no number is told and nothing goes on.
            static const QNModelShape::Needs needs{{},
                                                   {QStringLiteral("status"), QStringLiteral("checkResult"),
                                                    QStringLiteral("phoneBindWid")},
                                                   {}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                omFlowToast(2, QStringLiteral("手机号校验数据有误，请稍后重试"));
                if (completion)
                    completion(false);
                return;
            }
            self->handleVerifyPhoneFailureWithData(response.data.toObject(), phone, [self, phone, completion](bool send) {
                if (!self)
                    return;
                if (!send) {
                    if (completion)
                        completion(false);
                    return;
                }
                self->requestSendMessageWithPhone(phone, completion);
            });
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

void ECOpenMembersViewModel::requestSendMessageWithPhone(const QString &phone, Completion completion)
{
    QVariantMap params{{QStringLiteral("phone"), phone}};
    if (regionCode && !regionCode->isEmpty())
        params.insert(QStringLiteral("regionCode"), *regionCode);
    QPointer<ECOpenMembersViewModel> self(this);
    // answer unjudged: only its success is read (the code went out), nothing of its data
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.openMember.sendIdentifyCode"), requestVCName(), params,
        [self, completion](const PZNetworkResponseModel &) {
            if (!self)
                return;
            omFlowToast(1, QStringLiteral("验证码已发送，请向客户索取"));
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

void ECOpenMembersViewModel::requestVerifyCheckCode(const QString &code, const QString &phone, Block successfulBlock,
                                                    Block failurefulBlock)
{
    QVariantMap params{{QStringLiteral("phone"), phone},
                       {QStringLiteral("checkCode"), code},
                       {QStringLiteral("membershipCardTemplateId"), selectedTemplateId()}};
    if (regionCode && !regionCode->isEmpty())
        params.insert(QStringLiteral("regionCode"), *regionCode);
    if (m_customer && m_customer->wid != 0)
        params.insert(QStringLiteral("customerWid"), m_customer->wid);
    QPointer<ECOpenMembersViewModel> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.openMember.verifyCustomerCode"), requestVCName(), params,
        [self, successfulBlock, failurefulBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The card is opened for the customer this names (0 when it names none): one that is no
            // number is told and the card is not opened.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("customerWid")}, {}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                omFlowToast(2, QStringLiteral("验证码校验数据有误，请稍后重试"));
                if (failurefulBlock)
                    failurefulBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            ECSettlementSelectCustomerModel customer = self->m_customer.value_or(ECSettlementSelectCustomerModel());
            customer.wid = omFlowInteger(data.value(QStringLiteral("customerWid")));
            const QJsonValue nick = data.value(QStringLiteral("nickName"));
            if (!nick.isUndefined() && !nick.isNull())
                customer.setNickname(QNModelMapper::textOf(nick));
            const QJsonValue expired = data.value(QStringLiteral("memberCardExpired"));
            if (!expired.isNull())
                customer.isSelected = expired.isBool() ? expired.toBool() : omFlowInteger(expired) != 0;
            // The customer changes here without resetting whether its data may be edited.
            self->m_customer = customer;
            if (successfulBlock)
                successfulBlock();
        },
        [self, failurefulBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && failurefulBlock)
                failurefulBlock();
        });
}

void ECOpenMembersViewModel::handleVerifyPhoneFailureWithData(const QJsonObject &data, const QString &phone,
                                                              Completion completion)
{
    const qint64 status = omFlowInteger(data.value(QStringLiteral("status")));
    const qint64 checkResult = omFlowInteger(data.value(QStringLiteral("checkResult")));
    const qint64 bindWid = omFlowInteger(data.value(QStringLiteral("phoneBindWid")));
    const QString nickName = QNModelMapper::textOf(data.value(QStringLiteral("nickName")));
    const QJsonValue otherCardValue = data.value(QStringLiteral("otherCard"));
    const bool otherCard = otherCardValue.isBool() ? otherCardValue.toBool() : omFlowInteger(otherCardValue) != 0;

    if (status == 1 && !m_customer) {
        ECSettlementSelectCustomerModel customer;
        customer.wid = bindWid;
        customer.setNickname(nickName);
        customer.mobileNo = phone;
        setCustomerModel(customer);
    }
    if (status == 1 && !otherCard) {
        if (completion)
            completion(true);
        return;
    }

    // What the dialog shows and what each button does; the dialog answers after this call
    // returned, maybe after the page closed, so each action checks that the view model is still there.
    using Action = std::function<void(ECOpenMembersViewModel *)>;
    struct Choice
    {
        QString title;
        QString cancel;
        QString button;
        Action onCancel;
        Action onButton;
    };
    Choice choice;
    const auto clear = [](ECOpenMembersViewModel *vm) { vm->clearInput(); };
    const auto detail = [bindWid](ECOpenMembersViewModel *vm) { vm->lookupMemberDetailWithWid(bindWid); };
    const auto activate = [bindWid, phone](ECOpenMembersViewModel *vm) { vm->gotoActivationWithWid(bindWid, phone); };
    const auto goOn = [nickName](ECOpenMembersViewModel *vm) { vm->goOnOpenMemberWithNickName(nickName); };
    switch (status) {
    case 4:
        choice.cancel = QStringLiteral("重新输入");
        choice.onCancel = clear;
        if (checkResult == 2) {
            choice.title = QStringLiteral("手机号 %1 已绑定其他客户，可继续为此号开通会员或重新输入手机号").arg(phone);
            choice.button = QStringLiteral("继续开通");
            choice.onButton = [bindWid, nickName, phone](ECOpenMembersViewModel *vm) {
                ECSettlementSelectCustomerModel customer;
                customer.setNickname(nickName);
                customer.wid = bindWid;
                customer.mobileNo = phone;
                vm->setCustomerModel(customer);
                vm->goOnOpenMemberWithNickName(nickName);
            };
        } else if (checkResult == 3) {
            choice.title = QStringLiteral("手机号 %1 已绑定其他客户，且已开通会员").arg(phone);
            choice.button = QStringLiteral("查看会员详情");
            choice.onButton = detail;
        } else if (checkResult == 4) {
            choice.title = QStringLiteral("手机号 %1 已绑定其他客户，已开通会员待激活").arg(phone);
            choice.button = QStringLiteral("去激活");
            choice.onButton = activate;
        } else {
            choice.onButton = activate;
        }
        break;
    case 3:
        choice = {QStringLiteral("该手机号已经开通会员，可查看会员详情或修改手机号码"), QStringLiteral("修改手机号码"),
                  QStringLiteral("查看会员详情"), clear, detail};
        break;
    case 2:
        choice = {QStringLiteral("该手机号已开通会员未激活，是否补充资料激活会员卡"), QStringLiteral("取消"),
                  QStringLiteral("去激活"), Action(), activate};
        break;
    case 1:
        choice = {QStringLiteral("该手机号已开通其他会员卡，无需继续开通。"), QStringLiteral("继续开通"),
                  QStringLiteral("查看会员详情"), goOn, detail};
        break;
    default:
        break;
    }
    ECOpenMembersPageHooks *page = hooks();
    if (page && (!choice.cancel.isEmpty() || !choice.button.isEmpty() || choice.onButton)) {
        QPointer<ECOpenMembersViewModel> self(this);
        page->showChoiceAlert(choice.title, choice.cancel, choice.button,
                              [self, onCancel = choice.onCancel, onButton = choice.onButton](int index) {
                                  if (!self)
                                      return;
                                  if (index == 0 && onCancel)
                                      onCancel(self.data());
                                  else if (index == 1 && onButton)
                                      onButton(self.data());
                              });
    }
    if (completion)
        completion(false);
}

void ECOpenMembersViewModel::goOnOpenMemberWithNickName(const QString &nickName)
{
    ECOpenMembersPageHooks *page = hooks();
    if (!page)
        return;
    page->setUserName(nickName);
    page->showLoading();
    QPointer<ECOpenMembersViewModel> self(this);
    requestSendMessageWithPhone(page->phoneText(), [self](bool success) {
        if (!self)
            return;
        ECOpenMembersPageHooks *page = self->hooks();
        if (!page)
            return;
        page->hideLoading();
        if (success)
            page->countDownForCodeButton();
    });
}

void ECOpenMembersViewModel::clearInput()
{
    m_enableModifyCustomerInfo = true;
    if (ECOpenMembersPageHooks *page = hooks())
        page->clearPhoneInput();
}

void ECOpenMembersViewModel::lookupMemberDetailWithWid(qint64 wid)
{
    if (!ECAuthorizationManager::hasAuthorizationForCustomerManager())
        return;
    if (ECOpenMembersPageHooks *page = hooks())
        page->openCustomerDetail(wid);
}

void ECOpenMembersViewModel::gotoActivationWithWid(qint64 wid, const QString &phone)
{
    if (ECOpenMembersPageHooks *page = hooks())
        page->openActivation(selectedTemplateId(), wid, phone, 1);
}

bool ECOpenMembersViewModel::checkParamstBeforeQuickBindCardWithPhone(const QString &phone, const QString &checkCode)
{
    if (omFlowBlank(phone)) {
        omFlowToast(2, QStringLiteral("手机号不能为空，请重新输入"));
        return false;
    }
    if (omFlowBlank(checkCode)) {
        omFlowToast(1, QStringLiteral("验证码不能为空，请重新输入"));
        return false;
    }
    return true;
}

QString ECOpenMembersViewModel::ticketFor(qint64 templateId, bool expired, qint64 levelId)
{
    QString ticket = QString::number(templateId);
    if (expired)
        ticket.prepend(QLatin1Char('R'));
    if (levelId != 0)
        ticket += QStringLiteral("-%1-%2").arg(0).arg(levelId);
    return ticket;
}

void ECOpenMembersViewModel::takeOpenCardErrorFromAddData(const QVariantMap &callback)
{
    m_isPaySuccess = true;
    const QVariant paramsValue = callback.value(QStringLiteral("quickBindCardParams"));
    QVariantMap params = paramsValue.toMap();
    if (paramsValue.metaType() == QMetaType::fromType<QJsonObject>())
        params = paramsValue.toJsonObject().toVariantMap();
    const QJsonObject json = QJsonObject::fromVariantMap(params);
    PaidOpening paid;
    paid.orderNo = omFlowInteger(json.value(QStringLiteral("orderNo")));
    paid.templateId = omFlowInteger(json.value(QStringLiteral("membershipCardTemplateId")));
    paid.customerWid = omFlowInteger(json.value(QStringLiteral("customerWid")));
    const ECOpenMemeberCartTypeModel way
        = QNModelMapper::map<ECOpenMemeberCartTypeModel>(json.value(QStringLiteral("offlineCardWay")).toObject());
    paid.levelId = way.selectExpDayModel() ? way.selectExpDayModel()->levelId : 0;
    // Without the paid order's number nothing proves which opening was paid.
    if (paid.orderNo > 0 && paid.templateId > 0)
        m_paidOpening = paid;
}

bool ECOpenMembersViewModel::paidOpeningMatches() const
{
    if (!m_isPaySuccess || !m_paidOpening)
        return false;
    const ECOpenMemberSingleCardModel *offer = selectedSingleCardModel();
    if (!offer)
        return false;
    const ECOpenMemeberCartTypeModel &way = offer->cardTemplateInfo.offlineCardWay;
    const qint64 levelId = way.selectExpDayModel() ? way.selectExpDayModel()->levelId : 0;
    const qint64 customerWid = m_customer ? m_customer->wid : 0;
    return m_paidOpening->templateId == offer->cardTemplateInfo.membershipCardTemplateId && m_paidOpening->levelId == levelId
           && m_paidOpening->customerWid == customerWid;
}

QVariantMap ECOpenMembersViewModel::wrapperOrderParamsModelWithPhone(const QString &phone, const QString &checkCode) const
{
    const ECOpenMemberSingleCardModel *offer = selectedSingleCardModel();
    const ECOpenMemberSingleCardModel none;
    const ECOpenMemberSingleCardModel &card = offer ? *offer : none;
    const ECOpenMemeberCartTypeModel &way = card.cardTemplateInfo.offlineCardWay;
    const qint64 templateId = card.cardTemplateInfo.membershipCardTemplateId;
    const qint64 levelId = way.selectExpDayModel() ? way.selectExpDayModel()->levelId : 0;
    const bool expired = m_customer && m_customer->isSelected;

    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const qint64 operatorWid = user ? QNModelMapper::textOf(user->value(QStringLiteral("wid"))).toLongLong() : 0;
    const QString operatorPhone = QNUserDefaults::strForKey(QString::fromLatin1(AMUserPhoneKey)).value_or(QString());

    QVariantMap quick;
    if (regionCode && !regionCode->isEmpty())
        quick.insert(QStringLiteral("regionCode"), *regionCode);
    quick.insert(QStringLiteral("phone"), phone);
    quick.insert(QStringLiteral("checkCode"), checkCode);
    if (guideInfo)
        quick.insert(QStringLiteral("guiderInfo"), omFlowJsonMap(QNModelMapper::toJson(*guideInfo)));
    quick.insert(QStringLiteral("customerWid"), m_customer ? m_customer->wid : 0);
    quick.insert(QStringLiteral("membershipCardTemplateId"), templateId);
    quick.insert(QStringLiteral("offlineCardWay"), omFlowJsonMap(QNModelMapper::toJson(way)));
    // A payment made for an earlier order counts only for the same opening, and payment
    // collection asks the server about that order before it skips collecting.
    const bool paid = paidOpeningMatches();
    quick.insert(QStringLiteral("isPaySuccess"), paid);
    if (paid)
        quick.insert(QStringLiteral("orderNo"), m_paidOpening->orderNo);
    quick.insert(QStringLiteral("isQuickBindCard"), way.type() == ECOpenMemeberCartTypeModel::Free ? 1 : 0);

    QVariantMap order;
    // The amount as exact two-decimal text, so no binary fraction reaches the order.
    order.insert(QStringLiteral("orderAmount"), QNString::decimalNumberWithDouble(way.amount()));
    order.insert(QStringLiteral("sceneSource"), 2);
    order.insert(QStringLiteral("bizLineType"), 8);
    order.insert(QStringLiteral("payOrRecharge"), way.payOrRecharge);
    order.insert(QStringLiteral("channelType"), QStringLiteral("9"));
    order.insert(QStringLiteral("entryType"), QStringLiteral("3"));
    if (guideInfo)
        order.insert(QStringLiteral("guideInfo"), omFlowJsonMap(QNModelMapper::toJson(*guideInfo)));
    if (m_customer)
        order.insert(QStringLiteral("buyerInfo"), omFlowJsonMap(QNModelMapper::toJson(*m_customer)));
    // The merchant record answers its operator id for the operator wid, so both carry it.
    order.insert(QStringLiteral("merchantInfo"), QVariantMap{{QStringLiteral("operatorWid"), operatorWid},
                                                             {QStringLiteral("operatorId"), operatorWid},
                                                             {QStringLiteral("operatorPhone"), operatorPhone}});
    order.insert(QStringLiteral("rechargeInfo"),
                 QVariantMap{{QStringLiteral("openCardRequestVo"),
                              QVariantMap{{QStringLiteral("memberCardTemplateId"), templateId},
                                          {QStringLiteral("cardType"), card.cardType()},
                                          {QStringLiteral("ticket"), ticketFor(templateId, expired, levelId)}}}});
    order.insert(QStringLiteral("isHiddenCancelPayment"), false);
    order.insert(QStringLiteral("sourceType"), 3);
    order.insert(QStringLiteral("quickBindCardParams"), quick);
    return order;
}

#include "moc_ECOpenMembersViewModel.cpp"

/*
 * Loads five independent blocks of workbench data by gateway post and keeps what the getters hand
 * out. Four requests follow one path: take a ticket for their kind, post, drop the answer if the
 * view model is gone or a newer ticket exists, check the raw JSON, map it, store it, then call
 * back. As the fields are set first, a success callback may read the getters at once. The tips
 * request differs: it writes a user default, even for an answer that is otherwise dropped. The
 * remaining methods work without the network, on message channels and the stored permission text.
 */
#include "ECGuideWorkBenchViewModel.h"
#include "QNPermissionCodes.h"

#include "ECCurrencySetting.h"
#include "ECService.h"
#include "ECWorkBenchAnswer.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "PZToastPresenter.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// Each name serves twice in its request: as the method to post to and as the input for the message
// about an unreadable answer.
const QString kGuideWBPerformanceApi = QStringLiteral("VAVIrezorir.workbench.queryUserInfoAndPerformanceData");
const QString kGuideWBCyclicQuestApi = QStringLiteral("VAVIrezorir.workbench.queryGuiderCyclicQuestList");
const QString kGuideWBCustomerApi = QStringLiteral("VAVIrezorir.workbench.queryMyCustomerBehaviorList");
const QString kGuideWBHotGoodsApi = QStringLiteral("VAVIrezorir.workbench.queryHotSaleGoodsList");
const QString kGuideWBTipsApi = QStringLiteral("VAVIrezorir.guideData.getWorkBenchTips");

// Decrypts the stored codes anew on each call, so a change of rights counts from the next check
// on. A missing value becomes an empty text, which spares the callers an optional.
QString guideWBPermissions()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

// An answer the cards can read: a record ("data" null or absent is no answer), of the model's
// kinds and with what the card needs.
template<class T>
bool guideWBReadable(const QJsonValue &data, const QNModelShape::Needs &needs = {})
{
    return QNModelShape::readable<T>(data, needs);
}

// Missing data maps to an empty model, so its list empties (data of another kind is turned
// away before this).
QJsonObject guideWBDataObject(const PZNetworkResponseModel &response)
{
    return response.data.isObject() ? response.data.toObject() : QJsonObject();
}
} // namespace

ECGuideWorkBenchViewModel::ECGuideWorkBenchViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGuideWorkBenchViewModel::~ECGuideWorkBenchViewModel() = default;

// The map is built at the moment of posting. Setting another guiderWid therefore affects the next
// request only; it neither reloads anything nor makes a running request stale. Before setGuiderWid
// is called the id goes out as 0.
QVariantMap ECGuideWorkBenchViewModel::baseParams() const
{
    return {{QStringLiteral("guiderWid"), m_guiderWid}};
}

// Keeps the mapped model as a whole and a copy of its row list beside it. The optional is filled
// by the first readable answer and is not reset afterwards, so hasRerformanceModel stays true
// through later failures.
void ECGuideWorkBenchViewModel::requestWorkBenchDataPerformanceSuccessBlock(DataBlock successBlock,
                                                                            ErrorBlock errorBlock)
{
    // A new ticket makes the earlier ones of this kind stale and leaves the other kinds alone.
    // With two refreshes in a row, the first answer fails isLatest whether it arrives before or
    // after the second. A replaced request calls neither of its callbacks, so a caller must not
    // count on one callback per call.
    const QNLatestRequest::Ticket generation = m_requests.next(Performance);
    // The answer can arrive after the page and this object are gone. The QPointer is null by then,
    // where a captured `this` would dangle.
    QPointer<ECGuideWorkBenchViewModel> self(this);
    ECService::postWithLumexorUrl(
        kGuideWBPerformanceApi, requestVCName(), baseParams(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // An answer that cannot be read is a failure that says so: the figures stay.
            // The guide's name and figures are shown as written: plain texts.
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("guiderName"), QStringLiteral("storeName"), QStringLiteral("cycleDisplayName"),
                 QStringLiteral("dataPerformanceList.dataValue"), QStringLiteral("dataPerformanceList.dataTitle")}};
            // Only the third group of needs is filled, the one for plain texts; the dotted names
            // reach into the rows of dataPerformanceList. The return below comes before any
            // assignment, and that is what keeps the old figures on show.
            if (!guideWBReadable<ECGuideWorkBenchDataPerformanceModel>(response.data, needs)) {
                const QString message = ECWorkBenchAnswer::unreadable(kGuideWBPerformanceApi);
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // The model and the row list are replaced together, so both getters describe the same
            // answer.
            self->m_rerformanceModel = QNModelMapper::map<ECGuideWorkBenchDataPerformanceModel>(response.data.toObject());
            self->m_dataPerformanceList = self->m_rerformanceModel->dataPerformanceList;
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // No toast here, because the service already shows the server's message. The
            // unreadable case above raises its own, as for the service that answer was a success.
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGuideWorkBenchViewModel::requestWorkBenchCyclicQuestListSuccessBlock(DataBlock successBlock,
                                                                            ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next(CyclicQuest);
    QVariantMap params = baseParams();
    // This request alone sends something besides the guide's id, hence the copy of the base
    // parameters.
    params.insert(QStringLiteral("isNew"), 1);
    QPointer<ECGuideWorkBenchViewModel> self(this);
    ECService::postWithLumexorUrl(
        kGuideWBCyclicQuestApi, requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!guideWBReadable<ECGuideWorkBenchCyclicListModel>(response.data)) {
                const QString message = ECWorkBenchAnswer::unreadable(kGuideWBCyclicQuestApi);
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // Rows, then the read flag, then the callback: a page that redraws in the callback can
            // already tell an empty list from one not loaded yet. The flag stays set when a later
            // request fails, and the rows are then those of the last readable answer.
            self->m_cyclicQuestList =
                QNModelMapper::map<ECGuideWorkBenchCyclicListModel>(guideWBDataObject(response)).cyclicQuestList;
            self->m_cyclicQuestListRead = true;
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGuideWorkBenchViewModel::requestWorkBenchCustomerBehaviorListSuccessBlock(CustomerBlock successBlock,
                                                                                 ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next(CustomerBehavior);
    QPointer<ECGuideWorkBenchViewModel> self(this);
    ECService::postWithLumexorUrl(
        kGuideWBCustomerApi, requestVCName(), baseParams(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!guideWBReadable<ECGuiWorkBenchCustomerBehaviorModel>(response.data)) {
                const QString message = ECWorkBenchAnswer::unreadable(kGuideWBCustomerApi);
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // Only the rows are kept here. Whatever else the model carries reaches the page
            // through the callback argument alone.
            const auto model = QNModelMapper::map<ECGuiWorkBenchCustomerBehaviorModel>(guideWBDataObject(response));
            self->m_customerList = model.customerList;
            self->m_customerListRead = true;
            if (successBlock)
                successBlock(model);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGuideWorkBenchViewModel::requestWorkBenchHotGoodListSuccessBlock(HotGoodsBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next(HotGoods);
    QPointer<ECGuideWorkBenchViewModel> self(this);
    ECService::postWithLumexorUrl(
        kGuideWBHotGoodsApi, requestVCName(), baseParams(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A tile is a goods' name with its prices: names plain, prices numbers that are there.
            static const QNModelShape::Needs tile{
                {QStringLiteral("goodsName"), QStringLiteral("minSalePrice"), QStringLiteral("maxSalePrice")},
                {QStringLiteral("minSalePrice"), QStringLiteral("maxSalePrice")},
                {QStringLiteral("goodsName"), QStringLiteral("tag")}};
            // If "data" is no object or has no "goodsList", this value is undefined. It is then no
            // array, the row test below is skipped, and the test of the whole model decides alone.
            const QJsonValue goods = response.data.toObject().value(QStringLiteral("goodsList"));
            // Two tests in turn, first the whole model and then its rows against `tile`. The
            // answer is taken or refused as a whole, so a refused one leaves the earlier tiles
            // untouched.
            if (!guideWBReadable<ECGuiWorkBenchHotGoodsModel>(response.data)
                || (goods.isArray() && !QNModelShape::rowsMeet(goods, tile))) {
                const QString message = ECWorkBenchAnswer::unreadable(kGuideWBHotGoodsApi);
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            auto model = QNModelMapper::map<ECGuiWorkBenchHotGoodsModel>(guideWBDataObject(response));
            // The sign is read once per answer and written into the rows by reference. This has to
            // happen before the list is stored and the model handed out, so that both carry the
            // display price. A sign changed later shows only after the next load.
            const QString sign = ECCurrencySetting::sharedmanager().currencySign();
            for (ECGuiWorkBenchHotGoodInfoModel &goods : model.goodsList)
                goods.fillDisPlaySalePrice(sign);
            self->m_hotGoodsList = model.goodsList;
            self->m_hotGoodsListRead = true;
            if (successBlock)
                successBlock(model);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGuideWorkBenchViewModel::requestWorkBenchDataTipsSuccessBlock(TipsBlock successBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next(Tips);
    QPointer<ECGuideWorkBenchViewModel> self(this);
    // Captured by value, so the callbacks can write the default without going through `self`,
    // which may be null by then.
    const QString key = QString::fromLatin1(kTurnCommissionAccountDetailsKey);
    ECService::postWithLumexorUrl(
        kGuideWBTipsApi, requestVCName(), baseParams(),
        [self, generation, key, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // The check stands ahead of the tests of `self` and the ticket, unlike in the other
            // requests. The default is written and the toast shown in any case; only the error
            // callback depends on the page still waiting.
            if (!guideWBReadable<ECGuideWorkBenchTipsModel>(response.data)) {
                // Read like a failure: the switch is off, and the tips lead where a failure does.
                QNUserDefaults::setBool(false, key);
                const QString message = ECWorkBenchAnswer::unreadable(kGuideWBTipsApi);
                PZToastPresenter::makeToastWithMessage(message);
                if (self && generation.isLatest() && errorBlock)
                    errorBlock(message);
                return;
            }
            const auto tips = QNModelMapper::map<ECGuideWorkBenchTipsModel>(guideWBDataObject(response)).workbenchTips;
            // The switch is stored whatever became of the page: the data board reads it later.
            QNUserDefaults::setBool(tips.turnCommissionAccountDetails, key);
            if (!self || !generation.isLatest())
                return;
            if (successBlock)
                successBlock(tips);
        },
        [self, generation, key, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // Overwrites a true left by an earlier answer, so a failed request does not leave the
            // switch on.
            QNUserDefaults::setBool(false, key);
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

// Keeps the order of the channels. Unread counts 0, 3, 0, 1 leave the second and fourth channel
// and set m_hasUnread; counts 0, 0 keep both and clear it; an empty list gives an empty list.
// `list` must not be the reference that noticeList() returns, since the first line would empty it
// before the loop reads it.
void ECGuideWorkBenchViewModel::formatNoticeList(const QList<ECGuideWBMessageInfoModel> &list)
{
    m_noticeList.clear();
    m_hasUnread = false;
    for (const ECGuideWBMessageInfoModel &channel : list) {
        if (channel.unReadCount > 0) {
            m_noticeList.append(channel);
            m_hasUnread = true;
        }
    }
    if (!m_hasUnread)
        m_noticeList = list;
}

// The type belongs to the entry, not to its position. With the scan right alone the list holds the
// types 2 and 3, so whoever handles a choice has to go by ecMenuType rather than by the row.
QList<ECMenuModel> ECGuideWorkBenchViewModel::quickEntryDataList(bool showRedPoint)
{
    auto entry = [](const QString &title, const QString &iconName, qint64 type) {
        ECMenuModel model;
        model.title = title;
        model.iconName = iconName;
        model.ecMenuType = type;
        return model;
    };
    QList<ECMenuModel> entries;
    // The red point is just another icon on this entry. Without the push right there is no entry,
    // and showRedPoint has no effect.
    if (hasPushAuth())
        entries << entry(QStringLiteral("消息列表"),
                         showRedPoint ? QN_PICTURE("ECGuide_WB_Notice_Icon_Point") : QN_PICTURE("ECGuide_WB_Notice_Icon"), 1);
    entries << entry(QStringLiteral("数据管理"), QN_PICTURE("ECGuide_WB_DataManager_Icon"), 2);
    if (hasScanPower())
        entries << entry(QStringLiteral("扫一扫"), QN_PICTURE("ECGuide_WB_Scan_Icon"), 3);
    if (hasInvitecustomer())
        entries << entry(QStringLiteral("邀请海报"), QN_PICTURE("ECGuide_WB_QRCode_Icon"), 4);
    return entries;
}

// The code is written here without the "zoDud#" that starts the other codes, so it needs the
// WithoutNamespace scope to be found.
bool ECGuideWorkBenchViewModel::hasPushAuth()
{
    return QNPermissionCodes::holds(guideWBPermissions(), QStringLiteral("work.push#all"),
                                   QNPermissionCodes::Scope::WithoutNamespace);
}

// One of the six codes is enough. The permission text is decrypted once for the whole loop, and
// the loop ends at the first code that is held.
bool ECGuideWorkBenchViewModel::hasScanPower()
{
    static const char *const codes[] = {"zoDud#work.ztdestroy#all",     "zoDud#work.mycustomer#all",
                                        "zoDud#work.customermanage#all", "zoDud#work.verification#all",
                                        "zoDud#work.guidergoods#all",    "zoDud#work.newretailgoods#all"};
    const QNPermissionCodes::Granted permissions(guideWBPermissions());
    for (const char *code : codes) {
        if (permissions.holds(QLatin1String(code)))
            return true;
    }
    return false;
}

// Uses the default scope, so the code has to be given in full, with its leading "zoDud#".
bool ECGuideWorkBenchViewModel::hasInvitecustomer()
{
    return QNPermissionCodes::holds(guideWBPermissions(), QStringLiteral("zoDud#work.invitecustomer#all"));
}

#include "moc_ECGuideWorkBenchViewModel.cpp"

#include "QNMWBViewModel.h"

#include "CTMediator_QNGetComponents.h"
#include "CTMediator_QNMessageNotice.h"
#include "PZAppConfigRouter.h"
#include "QNMWBService.h"
#include "PZToastPresenter.h"
#include "QNClock.h"
#include "QNCurrencyVariable.h"
#include "QNGlobalVariable.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNetworkGlobal.h"
#include "QNNetworkService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
// The message module posts a notification; its object is the answer. Accept the answer itself
// too, so the module may hand over either form.
QVariantMap messageAnswerFrom(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    if (map.contains(QStringLiteral("workbenchMsgList")) || map.contains(QStringLiteral("status")))
        return map;
    return map.value(QStringLiteral("object")).toMap();
}

// Whether the data of a successful answer can be read as the workbench: an object whose
// "isHide", where there, is a switch, a number or a text, and whose "workbenchList" (where there;
// unless the workbench is hidden it must be) is a list of modules fitting the module's fields,
// each kind, where given, a number. A list with anything else in it is no workbench: its modules
// would show blank or as another kind. A module without its kind is one of a kind the app does not
// know: an empty layout and a row height of 0, the other modules shown.
bool isReadableModulesAnswer(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue hide = object.value(QStringLiteral("isHide"));
    if (!hide.isUndefined() && !hide.isNull() && !hide.isBool() && !hide.isDouble() && !hide.isString())
        return false;
    const QJsonValue list = object.value(QStringLiteral("workbenchList"));
    if (list.isUndefined() || list.isNull())
        return hide.toVariant().toBool(); // neither hidden nor listed: no answer
    static const QNModelShape::Needs module{{}, {QStringLiteral("moduleType")}, {}};
    return QNModelShape::rowsFit(list, QNMWBModel::staticMetaObject) && QNModelShape::rowsMeet(list, module);
}
} // namespace

QNMWBViewModel::QNMWBViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QNMWBViewModel::~QNMWBViewModel()
{
    releaseCardViews();
    if (m_hasAddObserve) {
        CTMediator_QNMessageNotice::removeObserverForWorkbenchMsgList();
        m_hasAddObserve = false;
    }
}

QList<QNMWBModelPtr> QNMWBViewModel::rows() const
{
    QList<QNMWBModelPtr> list;
    list.reserve(dataList().size());
    for (const QNBaseModelPtr &row : dataList())
        list.append(std::static_pointer_cast<QNMWBModel>(row));
    return list;
}

QNMWBModelPtr QNMWBViewModel::moduleAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<QNMWBModel>(dataList().at(index));
}

double QNMWBViewModel::criticalStatePos()
{
    if (m_criticalStatePos)
        return *m_criticalStatePos;
    double position = 0;
    for (const QNMWBModelPtr &module : rows()) {
        const uint style = module->placeholderStyle;
        if (style == QNMWBModel::PlaceholderFull) {
            position += BackPlaceholderStyleFullHeight;
        } else if (style == QNMWBModel::PlaceholderFullEmpty) {
            position += BackPlaceholderStyleFullForQuickOperatingNoDataHeight;
        } else if (style == QNMWBModel::PlaceholderHalf) {
            position += BackPlaceholderStyleHalfHeight;
            break;
        } else if (style != QNMWBModel::PlaceholderNone) {
            break;
        }
    }
    m_criticalStatePos = position;
    return position;
}

const QList<QNMWBHeaderPopModel> &QNMWBViewModel::popList()
{
    if (m_popList.isEmpty()) {
        m_popList << QNMWBHeaderPopModel::model(QStringLiteral("自定义工作台"), QN_PICTURE("QNMWB_Edit"), true,
                                                QString::fromLatin1(QNMWBHeaderPopEdit))
                  << QNMWBHeaderPopModel::model(QStringLiteral("消息通知"), QN_PICTURE("QNMWB_Message"), false,
                                                QString::fromLatin1(QNMWBHeaderPopMessage));
    }
    return m_popList;
}

void QNMWBViewModel::setIsRouterDeployFinished(bool finished)
{
    m_isRouterDeployFinished = finished;
    if (finished && m_requestType == RequestDone)
        pullCustomModules();
}

void QNMWBViewModel::requestUserAuthWithParams(const QVariantMap &, SuccessBlock)
{
    // The service stores the codes itself; the page does not wait for them.
    QNNetworkService::getMergeWorkBenchAuthWithFinished({});
}

void QNMWBViewModel::requestCurrencyWithParams(const QVariantMap &params, SuccessBlock completeBlock)
{
    QPointer<QNMWBViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kCurrencyApiName), requestVCName(), params,
        [self, completeBlock](bool succeeded, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The currency's sign goes on every amount: one of other kinds is not taken.
            const bool usable = succeeded && QNModelShape::readable<QNCurrencyVariable>(response.data);
            if (usable) {
                const auto currency = QNModelMapper::map<QNCurrencyVariable>(response.data.toObject());
                QNGlobalVariable::sharedQNGlobalVariable().currencyVar = currency;
            }
            if (completeBlock)
                completeBlock(usable);
        });
}

void QNMWBViewModel::requestWorkBenchModulesWithCompleteBlock(SuccessBlock completeBlock)
{
    m_requestType = RequestRunning;
    const QNLatestRequest::Ticket generation = m_modulesRequests.next();
    const QVariantMap params{{QStringLiteral("vidPath"), QNNetworkGlobal::sharedInstance().vidPath()}};
    QPointer<QNMWBViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kWorkbenchAppsApiName), requestVCName(), params,
        [self, generation, completeBlock](bool succeeded, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A node switch or a second pull may overtake an answer: only the latest request
            // may replace the rows. Cards of the current list stay valid.
            if (!generation.isLatest()) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            self->renewRequestSign();
            bool ok = succeeded;
            if (!ok) {
                self->m_loadFailure = response.message.isEmpty() ? QString::fromUtf8(kLoadFailedMessage)
                                                                 : response.message;
            } else if (!isReadableModulesAnswer(response.data)) {
                // Success with data of the wrong kinds: say so, rather than leave a blank page.
                ok = false;
                self->m_loadFailure = QString::fromUtf8(kMalformedAnswerMessage);
                PZToastPresenter::makeToastWithMessage(self->m_loadFailure);
            }
            if (ok) {
                self->m_loadFailure.clear();
                self->applyModulesAnswer(response.data.toObject());
            }
            self->m_requestType = RequestDone;
            if (completeBlock)
                completeBlock(ok);
        });
}

void QNMWBViewModel::applyModulesAnswer(const QJsonObject &data)
{
    m_criticalStatePos.reset();
    const bool hidden = data.value(QStringLiteral("isHide")).toVariant().toBool();
    m_hasData = !hidden;
    QList<QNMWBModelPtr> modules;
    if (!hidden)
        modules = QNMWBModel::listFromJson(data.value(QStringLiteral("workbenchList")).toArray());
    // A workbench without a single module shows the empty state, not an empty table.
    if (modules.isEmpty())
        m_hasData = false;
    // The new list's modules ask for their cards again; the old cards go with the old list.
    releaseCardViews();
    const QList<QNMWBModelPtr> shaped = handleDataList(modules);
    QList<QNBaseModelPtr> list;
    list.reserve(shaped.size());
    for (const QNMWBModelPtr &module : shaped)
        list.append(module);
    setDataList(list);
    if (m_isRouterDeployFinished)
        pullCustomModules();
    pullMessageNotice();
}

QList<QNMWBModelPtr> QNMWBViewModel::handleDataList(QList<QNMWBModelPtr> list)
{
    m_messageNoticeSection = -1;
    m_showPlaceholder = true;
    QList<qsizetype> customRows; // from the highest index down
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const QNMWBModelPtr &module = list.at(i);
        if (!module)
            continue;
        switch (module->moduleType()) {
        case QNMWBModel::ModuleTypeCustomerModules:
            customRows.append(i);
            break;
        case QNMWBModel::ModuleTypeQuickOperating:
        case QNMWBModel::ModuleTypeDataGeneral:
        case QNMWBModel::ModuleTypeUsualModules:
            if (module->canShowMaxCount >= 0 && module->menuList.size() > module->canShowMaxCount)
                module->menuList = module->menuList.mid(0, module->canShowMaxCount);
            if (module->moduleType() == QNMWBModel::ModuleTypeUsualModules)
                module->handleDataForAllModel();
            break;
        default:
            break;
        }
    }
    for (const qsizetype index : customRows) {
        const QNMWBModelPtr module = list.at(index);
        const QList<QNMWBItemBaseModel> entries = module->menuList;
        if (entries.size() <= 1)
            continue;
        for (qsizetype j = 1; j < entries.size(); ++j) {
            auto copy = std::make_shared<QNMWBModel>(module->mutableCopy());
            copy->menuList = {entries.at(j)};
            list.insert(index + j, copy);
        }
        module->menuList = {entries.first()};
    }
    list.removeAll(nullptr);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i)->moduleType() == QNMWBModel::ModuleTypeMessageNotice) {
            m_messageNoticeSection = int(i);
            break;
        }
    }
    return list;
}

void QNMWBViewModel::pullMessageNotice()
{
    if (!m_hasAddObserve) {
        m_hasAddObserve = true;
        QPointer<QNMWBViewModel> self(this);
        CTMediator_QNMessageNotice::addObserverForWorkbenchMsgList([self](const QVariant &notification) {
            if (self)
                self->pullMessageNoticeFinishedWithList(messageAnswerFrom(notification));
        });
    } else {
        CTMediator_QNMessageNotice::postNotificationForQueryWorkbenchMsgList();
    }
}

void QNMWBViewModel::pullMessageNoticeFinishedWithList(const QVariantMap &answer)
{
    const QVariant status = answer.value(QStringLiteral("status"));
    // Only a number says whether unread messages exist; text such as "1" does not count.
    const bool unread = status.isValid() && status.typeId() != QMetaType::QString && status.canConvert<double>()
                        && status.toDouble() != 0;
    const QVariantList list = answer.value(QStringLiteral("workbenchMsgList")).toList();
    const QNMWBModelPtr module = moduleAt(m_messageNoticeSection);
    if (list.isEmpty() || !module || module->moduleType() != QNMWBModel::ModuleTypeMessageNotice)
        return;
    QList<QNMWBMessageModel> messages;
    for (const QVariant &element : list) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue; // not a message record
        messages.append(QNModelMapper::map<QNMWBMessageModel>(element.toMap()));
    }
    if (messages.isEmpty())
        return;
    module->messageNoticeList = messages.mid(0, QNMWBModel::kMaxMessageCount);
    module->hasUnRead = unread;
    if (pullMessageNoticeFinishedBlock)
        pullMessageNoticeFinishedBlock(m_messageNoticeSection);
}

void QNMWBViewModel::pullCustomModules()
{
    const QList<QNMWBModelPtr> list = rows();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QNMWBModelPtr &module = list.at(i);
        if (module->moduleType() != QNMWBModel::ModuleTypeCustomerModules || module->menuList.isEmpty())
            continue;
        const QNMWBItemBaseModel &entry = module->menuList.first();
        if (entry.url().isEmpty())
            continue;
        QPointer<QNMWBViewModel> self(this);
        const int section = int(i);
        const QString sign = m_requestSign;
        // Lookup only: a card's route must never open a page while the list loads.
        PZAppConfigRouter::queryRouterConfig(
            entry.url(), entry.retParamsDic(), true, false,
            [self, section, sign](bool success, const PZAppConfigRouterItemPtr &item, const QString &) {
                if (!self || !success || !item)
                    return;
                // Parsing a component route may itself name the target module: parse first.
                const QString path = item->parsedPath();
                const QString target = item->appKey();
                if (target.isEmpty() || sign != self->m_requestSign)
                    return; // no card module, or a newer list replaced the rows meanwhile
                // Cards push from the page's stack; without one a card could only open pages
                // nowhere, so no card is asked for.
                if (!self->getNavBlock)
                    return;
                QObject *navigation = self->getNavBlock();
                QPointer<QNMWBViewModel> owner(self.data());
                CTMediator_QNGetComponents::getComponentsWithTarget(
                    target, path, section, sign, navigation, item->useParams,
                    [owner](const QVariant &answer) {
                        if (!owner)
                            return;
                        const QVariantMap map = answer.toMap();
                        owner->getComponentFinished(map.value(QStringLiteral("view")).value<QObject *>(),
                                                    map.value(QStringLiteral("viewHeight")).toDouble(),
                                                    map.value(QStringLiteral("section"), -1).toInt(),
                                                    map.value(QStringLiteral("sign")).toString());
                    });
            });
    }
}

void QNMWBViewModel::getComponentFinished(QObject *view, double viewHeight, int section, const QString &sign)
{
    // Cards arrive without an owner: the workbench owns what it keeps and deletes what it drops,
    // or every reload would leave a card (and its timers) behind.
    if (sign != m_requestSign) {
        releaseCardView(view);
        return;
    }
    const QNMWBModelPtr module = moduleAt(section);
    if (!module || module->moduleType() != QNMWBModel::ModuleTypeCustomerModules) {
        releaseCardView(view);
        return;
    }
    if (module->customView != view)
        releaseCardView(module->customView);
    module->customView = view;
    module->viewHeight = viewHeight;
    if (pullCustomModulesFinishedBlock)
        pullCustomModulesFinishedBlock(section);
}

void QNMWBViewModel::releaseCardView(QObject *view)
{
    if (view)
        view->deleteLater();
}

void QNMWBViewModel::releaseCardViews()
{
    for (const QNMWBModelPtr &module : rows())
        if (module)
            releaseCardView(module->customView);
}

void QNMWBViewModel::renewRequestSign()
{
    m_requestSign = QStringLiteral("%1%2").arg(++m_signCounter).arg(double(QNClock::nowMs()) / 1000.0, 0, 'f', 6);
}

#include "moc_QNMWBViewModel.cpp"

#include "PZAppConfigRouter.h"

#include <utility>

#include "PZAppConfigNetwork.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNNotificationCenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

namespace {
const QString kPagePrefix = QStringLiteral("page://");
const QString kComponentPrefix = QStringLiteral("component://");
const QString kPlaceholder = QStringLiteral("ParsedURLPlaceholder");
const QString kCallBackSignKey = QStringLiteral("kPZAppConfigCallBackSign");
constexpr int kMaxMisses = 5;

void merge(QVariantMap &into, const QVariantMap &from)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        into.insert(it.key(), it.value());
}
} // namespace

PZAppConfigRouter &PZAppConfigRouter::sharedInstance()
{
    static auto *router = new PZAppConfigRouter();
    return *router;
}

PZAppConfigRouterModel &PZAppConfigRouter::routerModel()
{
    if (!m_routerModel)
        m_routerModel.emplace();
    return *m_routerModel;
}

PZAppConfigRouter &PZAppConfigRouter::deployRouterWithBosId(const QString &bosId, const QStringList &bizSignList,
                                                            PretreatBlock registerPretreatBlock,
                                                            PushBlock registerOrginPushBlock,
                                                            PushBlock registerOtherPushBlock,
                                                            PullFinishedBlock pullConfigFinishedBlock)
{
    auto &self = sharedInstance();
    self.bosId = bosId;
    self.bizSignList = bizSignList;
    self.registerPretreatBlock = std::move(registerPretreatBlock);
    self.registerOrginPushBlock = std::move(registerOrginPushBlock);
    self.registerOtherPushBlock = std::move(registerOtherPushBlock);
    self.pullRouterConfigFinishedBlock = std::move(pullConfigFinishedBlock);
    self.m_routerModel.reset();
    self.hasConfigInfo = false;
    self.saveCallBackParamsDic.clear();
    self.pullRouterConfigWithFinishedBlock(self.pullRouterConfigFinishedBlock);
    return self;
}

void PZAppConfigRouter::pullRouterConfigWithFinishedBlock(PullFinishedBlock block)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    m_pulling = true;
    const QVariantMap params{{QStringLiteral("bosId"), bosId}, {QStringLiteral("bizSignList"), bizSignList}};
    QPointer<PZAppConfigRouter> guard(this);
    PZAppConfigNetwork::postWithUrl(
        QStringLiteral("sdk/routing/getSdkRoutingListByBosId"), params,
        [this, guard, generation, block](const PZAppConfigResponse &response) {
            if (!guard || !generation.isLatest())
                return; // a newer pull owns the table
            const QJsonArray list = response.data.toObject().value(QStringLiteral("list")).toArray();
            m_routerModel = PZAppConfigRouterModel::modelWithJSONArray(list);
            hasConfigInfo = !m_routerModel->routerList().isEmpty();
            if (block)
                block(true, m_routerModel->routerList(), QString());
            _preLoad();
            pullEnded();
        },
        [this, guard, generation, block](const std::optional<PZAppConfigResponse> &response,
                                         const std::optional<PZNetworkError> &) {
            if (!guard || !generation.isLatest())
                return;
            if (block)
                block(false, {}, response ? response->message : QString());
            pullEnded();
        });
}

void PZAppConfigRouter::pullEnded()
{
    m_pulling = false;
    for (const std::function<void()> &lookup : std::exchange(m_afterPull, {}))
        lookup();
}

void PZAppConfigRouter::_preLoad()
{
    const auto handOver = [this](const QList<PZAppConfigRouterItemPtr> &list, quint64 kind) {
        QSet<QString> keys;
        for (const auto &item : list) {
            if (!item->preloadFlag)
                break;
            const QString key = item->appKey();
            if (!key.isEmpty())
                keys.insert(key);
        }
        if (!keys.isEmpty() && registerPretreatBlock)
            registerPretreatBlock(kind, QStringList(keys.cbegin(), keys.cend()));
    };
    handOver(routerModel().parsedPZMiniRouterList, PZAppConfigRouterItemModel::MiniProgram);
    handOver(routerModel().parsedVantorRouterList, PZAppConfigRouterItemModel::Container);
}

void PZAppConfigRouter::queryRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                          FinishedBlock finishedBlock)
{
    queryRouterConfig(virtualUrl, otherParams, isAsync, true, std::move(finishedBlock));
}

void PZAppConfigRouter::queryRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                          bool isHandleRouter, FinishedBlock finishedBlock)
{
    auto &self = sharedInstance();
    if (!virtualUrl.startsWith(kPagePrefix) && !virtualUrl.startsWith(kComponentPrefix)) {
        if (finishedBlock)
            finishedBlock(false, nullptr, QStringLiteral("找不到该应用，请联系客服"));
        return;
    }

    // A pull under way is joined: another one would only void its answer and come later.
    if ((!self.hasConfigInfo || self.m_errorCount >= kMaxMisses) && !self.m_pulling) {
        if (self.m_errorCount >= kMaxMisses)
            self.m_errorCount = 0;
        self.pullRouterConfigWithFinishedBlock(self.pullRouterConfigFinishedBlock);
    }
    // Looked up before the table has come (a tap right after the start): answered from the pull
    // under way, not with a table still empty.
    if (isAsync && !self.hasConfigInfo && self.m_pulling) {
        self.m_afterPull.append([virtualUrl, otherParams, isHandleRouter, finishedBlock] {
            resolveRouterConfig(virtualUrl, otherParams, false, isHandleRouter, finishedBlock);
        });
        return;
    }
    resolveRouterConfig(virtualUrl, otherParams, isAsync, isHandleRouter, std::move(finishedBlock));
}

void PZAppConfigRouter::resolveRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                            bool isHandleRouter, FinishedBlock finishedBlock)
{
    auto &self = sharedInstance();
    const bool isComponent = virtualUrl.startsWith(kComponentPrefix);
    const qsizetype mark = virtualUrl.indexOf(QLatin1Char('?'));
    const QString key = mark < 0 ? virtualUrl : virtualUrl.left(mark);
    const QString query = mark < 0 ? QString() : virtualUrl.mid(mark + 1);
    const PZAppConfigRouterItemPtr item = self.routerModel().routerMap.value(key);
    std::function<void()> tail;
    if (item) {
        self.m_errorCount = 0;
        item->callBackSign = otherParams.value(kCallBackSignKey).toString();
        tail = [item, otherParams, query, mark, isComponent, isHandleRouter, finishedBlock] {
            QVariantMap useParams = item->params();
            merge(useParams, otherParams);
            if (mark >= 0)
                merge(useParams, handleVirtualRouterForParams(kPlaceholder + QLatin1Char('?') + query).value_or(QVariantMap()));
            item->useParams = useParams;
            if (finishedBlock)
                finishedBlock(true, item, QString());
            handleWithRouterItem(item, isComponent, isHandleRouter);
        };
    } else {
        self.m_errorCount += 1;
        const QString message = self.routerModel().routerList().isEmpty()
            ? QStringLiteral("getSdkRoutingListByBosId接口list返回为空，请抓包后联系app相关人员排查")
            : QStringLiteral("未查询到与点击模块相同的路由，请联系app相关人员排查");
        tail = [finishedBlock, message] {
            if (finishedBlock)
                finishedBlock(false, nullptr, message);
        };
    }
    if (isAsync)
        QMetaObject::invokeMethod(&self, std::move(tail), Qt::QueuedConnection);
    else
        tail();
}

void PZAppConfigRouter::queryRouterConfigForImitateAppKey(const QString &appKey, const QString &realUrl,
                                                          quint64 implType, const QVariantMap &otherParams,
                                                          FinishedBlock finishedBlock)
{
    auto item = PZAppConfigRouterItemModel::create();
    item->setAppKey(appKey);
    item->realUrl = realUrl;
    item->implType = implType;
    item->virtualUrl = QStringLiteral("page://ImitateTest");
    item->useParams = otherParams;
    if (finishedBlock)
        finishedBlock(true, item, QString());
    handleWithRouterItem(item, false, true);
}

void PZAppConfigRouter::handleWithRouterItem(const PZAppConfigRouterItemPtr &item)
{
    if (!item)
        return;
    handleWithRouterItem(item, !item->virtualUrl.startsWith(kPagePrefix), true);
}

void PZAppConfigRouter::handleWithRouterItem(const PZAppConfigRouterItemPtr &item, bool isComponent,
                                             bool isHandleRouter)
{
    auto &self = sharedInstance();
    if (!item || isComponent || !isHandleRouter)
        return;
    if (item->implType == PZAppConfigRouterItemModel::Native) {
        if (self.registerOrginPushBlock)
            self.registerOrginPushBlock(item->implType, item);
    } else if (item->implType <= PZAppConfigRouterItemModel::WebPage) {
        if (self.registerOtherPushBlock)
            self.registerOtherPushBlock(item->implType, item);
    }
}

void PZAppConfigRouter::requestInitModules(const QVariantMap &params, InitModulesBlock block)
{
    PZAppConfigNetwork::postWithUrl(
        QStringLiteral("sdk/routing/getSdkProductInstanceList"), false, params,
        [block](const PZAppConfigResponse &response) {
            if (block)
                block(true, response.data);
            QNNotificationCenter::defaultCenter().postNotificationName(
                QStringLiteral("kPZAppConfigNotification_RouterInitModules"), response.data.toVariant());
            sharedInstance().productInstanceList =
                QNModelMapper::mapList<PZAppConfigProductInstanceListModel>(response.data.toArray());
        },
        [block](const std::optional<PZAppConfigResponse> &, const std::optional<PZNetworkError> &) {
            if (block)
                block(false, QJsonValue());
        });
}

std::optional<QVariantMap> PZAppConfigRouter::handleVirtualRouterForParams(const QString &address)
{
    if (address.isEmpty())
        return std::nullopt;
    // Values stay as written in the address: the text is read, never percent-decoded.
    const qsizetype mark = address.indexOf(QLatin1Char('?'));
    QVariantMap params;
    if (mark < 0)
        return params;
    const QStringList items = address.mid(mark + 1).split(QLatin1Char('&'));
    for (const QString &entry : items) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        params.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return params;
}

QString PZAppConfigRouter::convertPath(const QString &path, QString *bosId, QString *convertKey,
                                       QVariantMap *appendParams)
{
    QString result = path;
    if (result.contains(QLatin1String("://"))) {
        QString query;
        const qsizetype mark = result.indexOf(QLatin1Char('?'));
        if (mark >= 0) {
            query = result.mid(mark);
            result.truncate(mark);
        }
        const QString tail = result.mid(result.lastIndexOf(QLatin1String("://")) + 3);
        const QStringList segments = tail.split(QLatin1Char('/'));
        if (tail.contains(QLatin1Char('/')) && segments.size() >= 2) {
            if (bosId)
                *bosId = segments.at(0);
            if (convertKey)
                *convertKey = segments.at(1);
            if (!segments.at(0).isEmpty())
                result.replace(segments.at(0), QStringLiteral("{bosId}"));
            if (!segments.at(1).isEmpty())
                result.replace(segments.at(1), QStringLiteral("{key}"));
        }
        result += query;
    }
    const qsizetype first = result.indexOf(QLatin1Char('?'));
    if (first >= 0) {
        if (appendParams)
            *appendParams = handleVirtualRouterForParams(kPlaceholder + result.mid(first)).value_or(QVariantMap());
        result.truncate(result.lastIndexOf(QLatin1Char('?')));
    }
    return result;
}

QString PZAppConfigRouter::saveSendParamsCallBackWithBlock(SendParamsBlock block)
{
    const QString key = getUniqueSign();
    sharedInstance().saveCallBackParamsDic.insert(key, std::move(block));
    return key;
}

void PZAppConfigRouter::executeSendParamsCallBackWithKey(const QString &key, const QVariantMap &params)
{
    if (key.isEmpty())
        return;
    const SendParamsBlock block = sharedInstance().saveCallBackParamsDic.take(key);
    if (block)
        block(key, params);
}

QString PZAppConfigRouter::getUniqueSign()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('_')
        + QString::number(double(QNClock::nowMs()) / 1000.0, 'f', 6);
}

#include "moc_PZAppConfigRouter.cpp"

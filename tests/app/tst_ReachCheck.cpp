// Every name a tap of the sandbox accounts can reach opens its page: the entries of the
// e-commerce workbench's table and of the merged workbench's fixture, every operation offered on
// the fixture orders, every page channel of the guide's share tool, and every route of the
// sandbox route table together with the routes the app's features look up there. Names whose
// page is built later sit in kNotYetBuilt; the check fails when one of them starts to open (the
// list only shrinks) and when any other name falls back.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_QNRouterJump.h"
#include "PZAnimationClock.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "QNAppLaunch.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Pages and routes built later. Remove a name once it opens.
const QStringList kNotYetBuilt{
    // Pages of the e-commerce workbench's entries.
    QStringLiteral("ECPlugInViewController"),
    QStringLiteral("goToECGroupBuy_CommunityShop:"),
    QStringLiteral("VAVIrezorir_Market/CouponsManage"),
    QStringLiteral("VAVIrezorir_Market/verifyCouponPageVC"),
    // Entries of the merged workbench whose route the table does not have yet.
    QStringLiteral("page://100200/orderkey/order/create"),
    QStringLiteral("page://100200/verifykey/verify"),
    QStringLiteral("page://100200/paykey/pay"),
    QStringLiteral("page://100200/goodskey/goods"),
    QStringLiteral("page://100200/customerkey/customer"),
    QStringLiteral("page://100200/orderlist/orders"),
    // The consume entry's route: its module takes no route yet.
    QStringLiteral("page://100200/consumekey/consume"),
    QStringLiteral("page://{bosId}/{key}/consume"),
    QStringLiteral("page://a/b"),
    // The guide's pages behind the share channels and the workbench cards.
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/choosecustomer"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/poster/qrcode"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/poster/multi-pictures"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/poster/multigoods"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/materialmanage"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/poster/qrcodePoster"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/hotgoods"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/guidegoods"),
    QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/guidetask/material"),
};

const QString kShareToolRoute = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");

QJsonDocument reachReadJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}
} // namespace

class tst_ReachCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    PZAppConfigRouterModel m_routes;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QString gatewayFixture(const QString &relative) const
    {
        return QDir(m_stage.gateway()->fixturesDir()).filePath(relative);
    }

    // Whatever a tap opened is a page of its own, not the fallback page, and no toast said the
    // page is missing; the stack goes back to its root for the next name.
    bool openedAPage(const QList<QWidget *> &before)
    {
        // A transition that never ends shows below as no page pushed.
        (void)QTest::qWaitFor([this] { return !nav()->isTransitionRunning(); });
        const QList<QWidget *> now = nav()->viewControllers();
        const bool pushed = now != before && !now.isEmpty() && !before.contains(now.last());
        const bool fallback = pushed && qobject_cast<CTMediatorFallbackPage *>(now.last());
        const bool missingToast = QNSVP::isShowing() && QNSVP::lastMessage() == CTMediator::kFallbackMessage;
        QNSVP::dismiss();
        [[maybe_unused]] const bool back = m_stage.popToRoot();
        return pushed && !fallback && !missingToast;
    }

    static bool pageOpens(const QString &className)
    {
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(className);
        return meta && meta->inherits(&QWidget::staticMetaObject);
    }

    // `params` as the workbench hands them on: the entry's parameters with its dispatch keys.
    bool operationOpens(const QString &operation, const QVariantMap &params = {})
    {
        CTMediator *mediator = CTMediator::sharedInstance();
        if (!mediator->respondsToAction(operation, 2))
            return false;
        const QList<QWidget *> before = nav()->viewControllers();
        mediator->performAction(operation, {QVariant::fromValue<QObject *>(nav()->topViewController()), params});
        return openedAPage(before);
    }

    bool routeOpens(const QString &url)
    {
        QString key = url;
        if (!m_routes.routerMap.contains(key))
            key = PZAppConfigRouter::convertPath(url, nullptr, nullptr, nullptr);
        const PZAppConfigRouterItemPtr item = m_routes.routerMap.value(key);
        if (!item)
            return false;
        // Mini-programs, container apps and web pages open through their own containers.
        if (item->implType != PZAppConfigRouterItemModel::Native)
            return true;
        const QList<QWidget *> before = nav()->viewControllers();
        CTMediator_QNRouterJump::routerJumpWithTarget(item->appKey(), nav(), item->parsedPath(), item->params());
        return openedAPage(before);
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        SandboxGateway *gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNMediatorRegistration::registerMediatorModule();
        QNAppLaunch::registerModules();
        const QJsonObject table = reachReadJson(gatewayFixture(QStringLiteral("paths/sdk/routing/getSdkRoutingListByBosId.json"))).object();
        m_routes = PZAppConfigRouterModel::modelWithJSONArray(table.value(QStringLiteral("data")).toObject()
                                                                  .value(QStringLiteral("list")).toArray());
        QVERIFY(!m_routes.routerList().isEmpty());
    }

    void cleanupTestCase() { m_stage.finish(); }

    void everyNameOpensItsPage()
    {
        QVERIFY(m_stage.reset());
        struct Reach
        {
            QString where;
            QString name;
            bool opens = false;
        };
        QList<Reach> reached;

        // The e-commerce workbench's entry table: a page class or a named mediator operation.
        const QString tablePath = QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("../../resources/tables/ECWorkbench.json"));
        const QJsonArray entries = reachReadJson(tablePath).array();
        QVERIFY(!entries.isEmpty());
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString title = entry.value(QStringLiteral("titleName")).toString();
            const QJsonObject dispatch = entry.value(QStringLiteral("dispenseModules")).toObject();
            const QString action = dispatch.value(QStringLiteral("frameWorkAction")).toString();
            if (!action.isEmpty()) {
                QVariantMap params = entry.value(QStringLiteral("params")).toObject().toVariantMap();
                for (auto it = dispatch.constBegin(); it != dispatch.constEnd(); ++it)
                    params.insert(it.key(), it.value().toVariant());
                // An entry that dispatches to a module's target is reached under that action.
                const QString name = dispatch.contains(QStringLiteral("action"))
                                         ? dispatch.value(QStringLiteral("target")).toString() + QLatin1Char('/')
                                               + dispatch.value(QStringLiteral("action")).toString()
                                         : action;
                reached.append({QStringLiteral("workbench entry ") + title, name, operationOpens(action, params)});
            } else {
                const QString page = entry.value(QStringLiteral("jumpVCName")).toString();
                reached.append({QStringLiteral("workbench entry ") + title, page, pageOpens(page)});
            }
        }

        // The merged workbench's entries of the sandbox account: routes of the route table.
        const QJsonArray modules = reachReadJson(gatewayFixture(QStringLiteral("api/QNMerchantCenter.workbench.getWorkbenchApps.json")))
                                       .object().value(QStringLiteral("data")).toObject()
                                       .value(QStringLiteral("workbenchList")).toArray();
        QVERIFY(!modules.isEmpty());
        for (const QJsonValue &module : modules) {
            for (const QJsonValue &menu : module.toObject().value(QStringLiteral("menuList")).toArray()) {
                const QString url = menu.toObject().value(QStringLiteral("url")).toString();
                // Component routes are cards drawn in place, not pages a tap opens.
                if (url.startsWith(QLatin1String("page://")))
                    reached.append({QStringLiteral("merged workbench entry ") + menu.toObject().value(QStringLiteral("name")).toString(),
                                    url, routeOpens(url)});
            }
        }

        // Every operation offered on the fixture orders, through the order operation dispatcher.
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECOrderOpBtnListViewModel"));
        QVERIFY(made);
        std::unique_ptr<QObject> dispatcher(made);
        const QJsonObject orderState = reachReadJson(gatewayFixture(QStringLiteral("orders.json"))).object();
        QJsonArray orders;
        for (const QJsonValue &stored : orderState.value(QStringLiteral("orders")).toArray())
            orders.append(stored.toObject().value(QStringLiteral("order")));
        for (const QJsonValue &generated : orderState.value(QStringLiteral("generated")).toArray())
            orders.append(generated.toObject().value(QStringLiteral("order")));
        QVERIFY(!orders.isEmpty());
        int operations = 0;
        for (const QJsonValue &order : orders) {
            const QVariantMap orderMap = order.toObject().toVariantMap();
            for (const QJsonValue &op : order.toObject().value(QStringLiteral("operationList")).toArray()) {
                ++operations;
                QString page;
                QVERIFY(QMetaObject::invokeMethod(dispatcher.get(), "pageOfOperation", Qt::DirectConnection,
                                                  Q_RETURN_ARG(QString, page),
                                                  Q_ARG(QVariantMap, op.toObject().toVariantMap()),
                                                  Q_ARG(QVariantMap, orderMap)));
                if (page.isEmpty()) // confirms or toasts on the page itself
                    continue;
                reached.append({QStringLiteral("order %1 operation %2")
                                    .arg(orderMap.value(QStringLiteral("orderNo")).toString(),
                                         op.toObject().value(QStringLiteral("name")).toString()),
                                page, pageOpens(page)});
            }
        }
        QVERIFY(operations > 0);

        // The share tool's channels that open a page, by the route each looks up.
        const QList<std::pair<QString, QString>> channels{
            {QStringLiteral("发送给客户"), QStringLiteral("choosecustomer")},
            {QStringLiteral("扫码"), QStringLiteral("poster/qrcode")},
            {QStringLiteral("多图海报"), QStringLiteral("poster/multi-pictures")},
            {QStringLiteral("多商品分享"), QStringLiteral("poster/multigoods")},
            {QStringLiteral("素材"), QStringLiteral("materialmanage")},
            {QStringLiteral("二维码海报"), QStringLiteral("poster/qrcodePoster")},
        };
        for (const auto &[title, path] : channels)
            reached.append({QStringLiteral("share channel ") + title, kShareToolRoute + path, routeOpens(kShareToolRoute + path)});

        // Every route of the sandbox table, the guide cards' lookups among them.
        for (const PZAppConfigRouterItemPtr &item : m_routes.routerList()) {
            if (item->virtualUrl.startsWith(QLatin1String("page://")))
                reached.append({QStringLiteral("route"), item->virtualUrl, routeOpens(item->virtualUrl)});
        }

        QStringList faults;
        QSet<QString> seen;
        for (const Reach &reach : reached) {
            seen.insert(reach.name);
            const bool listed = kNotYetBuilt.contains(reach.name);
            if (listed && reach.opens)
                faults << QStringLiteral("%1: %2 opens now; take it off the list").arg(reach.where, reach.name);
            else if (!listed && !reach.opens)
                faults << QStringLiteral("%1: %2 falls back").arg(reach.where, reach.name);
        }
        for (const QString &name : kNotYetBuilt) {
            if (!seen.contains(name))
                faults << QStringLiteral("%1 is listed but nothing reaches it; take it off the list").arg(name);
        }
        qInfo("reach check: %lld names reached, %lld on the not-yet-built list", qlonglong(reached.size()),
              qlonglong(kNotYetBuilt.size()));
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QN_TEST_MAIN(tst_ReachCheck)
#include "tst_ReachCheck.moc"

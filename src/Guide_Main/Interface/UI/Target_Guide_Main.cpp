#include "Target_Guide_Main.h"

#include "CTMediator.h"
#include "CTMediator_VAVIrezorir.h"
#include "GCMainViewController.h"
#include "GCService.h"
#include "Guide_CommonGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"

#include <QUrl>

const QString Target_Guide_Main::kMineCustomerRoute =
    QStringLiteral("tavelo://Guide_Main/component/guide/mycustomer/mycustomercard");
const QString Target_Guide_Main::kHotProductRoute =
    QStringLiteral("tavelo://Guide_Main/component/guide/hotproduct/hotproductcard");
const QString Target_Guide_Main::kMineTaskRoute = QStringLiteral("tavelo://Guide_Main/component/guide/mytask/mytaskcard");
const QString Target_Guide_Main::kGuideTaskListRoute = QStringLiteral("tasklist");
const QString Target_Guide_Main::kGuideTaskRevisitRoute = QStringLiteral("reVisit");
const QString Target_Guide_Main::kCustomerCluesRoute = QStringLiteral("customercues");
const QString Target_Guide_Main::kMyCustomerRoute = QStringLiteral("mycustomer");

void Target_Guide_Main::Action_GetComponents(const QVariantMap &params)
{
    GCService::guideNetworkServiceConfig();
    const CTMediatorBlock finishedBlock = params.value(QStringLiteral("finishedBlock")).value<CTMediatorBlock>();
    const qint64 section = params.value(QStringLiteral("section")).toLongLong();
    const QString routerUrl = params.value(QStringLiteral("routerUrl")).toString();
    const QVariant sign = params.value(QStringLiteral("sign"));
    const QVariantMap routeParams = params.value(QStringLiteral("params")).toMap();

    auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
    const auto keep = [&routeParams](const char *key, QString &field) {
        const auto it = routeParams.constFind(QLatin1String(key));
        if (it != routeParams.constEnd())
            field = it->toString();
    };
    keep("productInstanceId", global.productInstanceId);
    keep("productVersionId", global.productVersionId);
    keep("productId", global.productId);

    // The host only makes the card and its request; the pending request keeps what it needs.
    GCMainViewController host;
    const auto answer = [finishedBlock, section, sign](QWidget *view, double height) {
        if (finishedBlock)
            finishedBlock(QVariantMap{{QStringLiteral("view"), QVariant::fromValue<QObject *>(view)},
                                      {QStringLiteral("viewHeight"), height},
                                      {QStringLiteral("section"), section},
                                      {QStringLiteral("sign"), sign}});
    };
    if (routerUrl == kMineCustomerRoute)
        host.creatMineCustomerViewWithFinishedBlock(answer);
    else if (routerUrl == kHotProductRoute)
        host.creatHotGoodSViewWithFinishedBlock(answer);
    else if (routerUrl == kMineTaskRoute)
        host.creatMineTaskViewWithFinishedBlock(answer);
}

QString Target_Guide_Main::escapedLoadUrl(const QString &loadUrl)
{
    const QString decoded = QUrl::fromPercentEncoding(loadUrl.toUtf8());
    // The characters a URL may carry stay; everything else (spaces, CJK) is escaped as UTF-8.
    return QString::fromLatin1(
        QUrl::toPercentEncoding(decoded, QByteArrayLiteral("!#$&'()*+,/:;=?@[]~%-._")));
}

void Target_Guide_Main::Action_RouterJump(const QVariantMap &params)
{
    const QString routerUrl = params.value(QStringLiteral("routerUrl")).toString();
    const QVariantMap routeParams = params.value(QStringLiteral("params")).toMap();
    auto *navigation = qobject_cast<QNNavigationViewController *>(
        params.value(QStringLiteral("navigationController")).value<QObject *>());
    if (!navigation || navigation->viewControllers().isEmpty())
        return;
    QWidget *top = navigation->viewControllers().last();
    if (routerUrl == QLatin1String("webview")) {
        if (!routeParams.contains(QStringLiteral("loadUrl")))
            return;
        const QString address = escapedLoadUrl(routeParams.value(QStringLiteral("loadUrl")).toString());
        QNJumpVCViewModel::viewController(top, QStringLiteral("GCMainWebViewController"),
                                          QVariantMap{{QStringLiteral("webPath"), address},
                                                      {QStringLiteral("params"), routeParams}});
        return;
    }
    // The route table is the server's: only these pages of the customer module open from it,
    // each through its own mediator call, with the route's parameters as page parameters.
    if (routerUrl == kGuideTaskListRoute)
        CTMediator_VAVIrezorir::goToGuideTaskList(top, routeParams);
    else if (routerUrl == kGuideTaskRevisitRoute)
        CTMediator_VAVIrezorir::goToGuideTaskCustomerRevisit(top, routeParams);
    else if (routerUrl == kCustomerCluesRoute)
        CTMediator_VAVIrezorir::goToECCustomer_CustomerClues(top, routeParams);
    else if (routerUrl == kMyCustomerRoute) {
        QVariantMap dictionary = routeParams;
        dictionary.insert(QStringLiteral("superController"), QVariant::fromValue<QObject *>(top));
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("MyCustomer"),
                                                    dictionary, false);
    }
}

#include "PZPWalkSteps.h"

#include "PZPPageController.h"
#include "PZPWebView.h"
#include "QNButton.h"
#include "QNTabBarViewController.h"
#include "QNWalk.h"
#include "WebEngineService.h"


namespace {

QNButton *pzpWalkTab(const QNWalk &walk, const QString &title)
{
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->titleForState(QNControlState::Normal) == title)
            return button;
    }
    return nullptr;
}

bool pzpWalkPageShown(PZPPageController *page)
{
    return page && page->webView() && page->webView()->surface()
        && page->webView()->surface()->url().scheme() == QLatin1String("qnpkg") && !page->loadingView();
}

} // namespace

namespace PZPWalkSteps {

void addMiniProgram(QNWalk &walk)
{
    walk.add(QStringLiteral("mini program starting"), [&walk] { return QNWalk::settled(walk.visible<PZPPageController>()); },
             [&walk] {
                 // The first mini program of the process comes with its launch view.
                 if (walk.visible<PZPPageController>()->loadingView())
                     walk.save(QStringLiteral("mini-program-launch"));
             });
    walk.add(QStringLiteral("mini program page"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return QNWalk::settled(page) && pzpWalkPageShown(page)
                        && page->webView()->surface()->title() == QStringLiteral("数据报表");
             },
             [&walk] {
                 walk.save(QStringLiteral("mini-program"));
                 walk.tap(QNWalk::backButtonOf(walk.visible<PZPPageController>()));
             });
    walk.add(QStringLiteral("apps tab after the mini program"),
             [&walk] { return !walk.visible<PZPPageController>() && QNWalk::settled(walk.visibleNamed("QNMWBApplyController")); },
             [&walk] { walk.tap(pzpWalkTab(walk, QStringLiteral("工作台"))); });
}

} // namespace PZPWalkSteps

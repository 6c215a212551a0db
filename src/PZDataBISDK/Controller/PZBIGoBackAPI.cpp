#include "PZBIGoBackAPI.h"

#include "PZDataBIConfig.h"
#include "PZDataBIWebController.h"
#include "QNNavigationViewController.h"

void PZBIGoBackAPI::callApiWithParams(const QVariantMap &, CompletionHandler)
{
    auto *page = qobject_cast<PZDataBIWebController *>(PZDataBIConfig::sharedInstance().webController.data());
    if (!page)
        return;
    if (page->canGoBack()) {
        page->goBack();
        return;
    }
    if (auto *nav = QNNavigationViewController::navigationControllerOf(page))
        nav->popViewControllerAnimated(true);
}

#include "moc_PZBIGoBackAPI.cpp"

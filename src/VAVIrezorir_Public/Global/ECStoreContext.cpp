/*
 * Copies the present store, business line, guide role, currency and site settings out of the three
 * process-wide objects into one value. The copy does not follow later changes, so newer state
 * needs a new call.
 */
#include "ECStoreContext.h"

#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "QNGlobalVariable.h"

ECStoreContext ECStoreContext::current()
{
    ECStoreContext context;
    QNGlobalVariable &app = QNGlobalVariable::sharedQNGlobalVariable();
    const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
    // Not const like `global`, because the currency getters fill their held value on first read.
    ECCurrencySetting &currency = ECCurrencySetting::sharedmanager();
    context.storeId = app.storeId();
    context.storeName = app.storeName();
    context.workbenchId = global.getWorkbenchId();
    context.sceneType = global.sceneType();
    context.bisSignType = global.bisSignType();
    context.isGuide = global.isGuide();
    context.guideWid = global.guideWid();
    context.currencyName = currency.currencyName();
    context.currencySign = currency.currencySign();
    context.siteId = global.siteId;
    context.appDonotShareH5Posters = global.appDonotShareH5Posters();
    return context;
}

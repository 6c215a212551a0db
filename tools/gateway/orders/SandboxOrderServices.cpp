#include "SandboxOrderServices.h"

SandboxOrderServices::SandboxOrderServices(QString dir) : fixturesDir(std::move(dir))
{
    // The exchange re-ship is the shipping's route over the exchanges kept here.
    orderShipping.setExchangeKeeper({[this](const QString &id) { return exchangeRights.orderOf(id); },
                                     [this](const QString &id) { return exchangeRights.reshipRefusal(id); },
                                     [this](const QString &id) { exchangeRights.markReshipped(id); }});
    // A merchant-started refund opens its case in the after-sale lists.
    rightsApply.setCaseOpener([this](const QJsonObject &record) { return rightsCases.openMerchantCase(record); });
}

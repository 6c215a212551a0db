/*
 * Turns calls for pages of the goods, market, data, transaction and other modules into a fixed
 * target name, action name and parameter dictionary, handed to the mediator helpers. The page
 * openers go through openPage and return nothing, while wrapperOrderParamsModel goes through
 * perform and passes the result back. A dictionary given by pointer is changed in place, so the
 * caller finds "superController" in it afterwards.
 */
#include "CTMediator_VAVIrezorir_Customer.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
using CTMediatorParams::perform;
} // namespace

void CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("PurchaseGoods"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Customer::goToECMaterialCenter(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("MaterialCenter"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("TaskStatistical"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Customer::selectGuide(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("SelectGuide"), CTMediatorParams::inPlace(parameter, controller));
}

// Builds the two picker fields in a local dictionary and goes through selectGuide, so the target
// and action stay in one place and the added "superController" never reaches the caller.
void CTMediator_VAVIrezorir_Customer::selectGuideWithWid(QObject *controller, const QVariant &didSelectGuideBlock,
                                                         qint64 selectedGuideWid)
{
    // The wid is handed even when it is 0: selectedGuideWid 0 gives a "viewModel.selectedGuideWid"
    // entry of 0, not a missing key.
    QVariantMap params{{QStringLiteral("didSelectGuideBlock"), didSelectGuideBlock},
                       {QStringLiteral("viewModel.selectedGuideWid"), selectedGuideWid}};
    selectGuide(controller, &params);
}

void CTMediator_VAVIrezorir_Customer::selectGoods(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("SelectGoods"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Customer::goConsumeHome(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("ConsumeHome"), CTMediatorParams::inPlace(parameter, controller));
}

// With a null `parameter` the action gets an empty dictionary and `controller` is not used; an
// empty but non-null one still goes through inPlace and carries the controller.
QVariant CTMediator_VAVIrezorir_Customer::wrapperOrderParamsModel(QObject *controller, QVariantMap *parameter)
{
    // No dictionary is made for a caller that gave none.
    if (!parameter)
        return perform(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("WrapperOrderParamsModel"), {});
    return perform(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("WrapperOrderParamsModel"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Customer::goToMaterialList(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("MaterialList"), CTMediatorParams::inPlace(parameter, controller));
}

// Takes no parameters from the caller, so the controller is all that is handed on.
void CTMediator_VAVIrezorir_Customer::goToTaskRecordCenter(QObject *controller)
{
    openPage(QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"), CTMediatorParams::inPlace(nullptr, controller));
}

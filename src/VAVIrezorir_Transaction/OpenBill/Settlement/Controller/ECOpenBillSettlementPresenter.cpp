/*
 * Joins a settlement view model to the screen by filling in its two callbacks, one for messages
 * and one for the members-only question, so the model can ask without knowing the widgets.
 */
#include "ECOpenBillSettlementPresenter.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECAuthorizationManager.h"
#include "ECOpenBillSettlementViewModel.h"
#include "QNAlertView.h"
#include "QNSVP.h"

#include <QPointer>
#include <QWidget>

void ECOpenBillSettlementPresenter::attach(ECOpenBillSettlementViewModel *model, QWidget *page)
{
    if (!model)
        return;
    model->presentMessage = [](const QString &text) {
        // Text only, one sixth of the screen below the centre, two seconds.
        QNSVP::showSVPWithType(2, text, 2, true, nullptr);
    };
    QPointer<QWidget> guardPage(page);
    model->presentMembershipQuestion = [guardPage](std::function<QVariantMap()> memberPageParams) {
        QNAlertView::ask(
            [guardPage, memberPageParams](int index) {
                if (index != 1 || !ECAuthorizationManager::hasAuthorizationForOpenMember())
                    return;
                if (guardPage) {
                    // The parameters are fetched only after the confirmation, so they describe the
                    // order as it stands then; if the page is gone they are not asked for.
                    QVariantMap params = memberPageParams();
                    CTMediator_VAVIrezorir_Transaction::gotoOpenMembers(guardPage, &params);
                }
            },
            QStringLiteral("仅限会员下单，是否为客户开通会员？"), QString(), QStringLiteral("取消"),
            {QStringLiteral("确认")});
    };
}

/*
 * Stands in for a user on the customer picker: the hand-off stores the caller's callback, the
 * first show schedules the pick, and the pick calls back and then pops the page. A named customer
 * waits in a static shared by the pages, so it can be set before the page exists, and the pick
 * that uses it empties it.
 */
#include "ECWalkCustomerPicker.h"

#include "ECSettlementSelectCustomerModel.h"
#include "QNNavigationViewController.h"

#include <QPointer>
#include <QTimer>

#include <optional>

namespace {
std::optional<ECSettlementSelectCustomerModel> &walkPickerNextPick()
{
    static std::optional<ECSettlementSelectCustomerModel> next;
    return next;
}
} // namespace

void ECWalkCustomerPicker::setNextPick(qint64 wid, const QString &nickname, const QString &mobileNo)
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = wid;
    customer.setNickname(nickname);
    customer.mobileNo = mobileNo;
    customer.isSelected = true;
    customer.enableUse = true;
    walkPickerNextPick() = customer;
}

QStringList ECWalkCustomerPicker::handOffParameters(const QVariantMap &params)
{
    using Picked = std::function<void(const QVariant &, const QVariant &, qint64)>;
    m_picked = params.value(QStringLiteral("didSelectGuideBlock")).value<Picked>();
    return {QStringLiteral("didSelectGuideBlock")};
}

void ECWalkCustomerPicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_done)
        return;
    // A widget can be shown again, for instance after another page covered it; the flag keeps the
    // pick to one per page.
    m_done = true;
    QTimer::singleShot(0, this, &ECWalkCustomerPicker::pickAndLeave);
}

void ECWalkCustomerPicker::pickAndLeave()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // The push that showed the page ends first; the page leaves as the picker does after a tap.
    if (nav && nav->isTransitionRunning()) {
        // Asks again every 10 ms until the transition is over.
        QTimer::singleShot(10, this, &ECWalkCustomerPicker::pickAndLeave);
        return;
    }
    if (m_picked && walkPickerNextPick()) {
        const ECSettlementSelectCustomerModel named = *walkPickerNextPick();
        // Emptied before the callback runs, so a picker opened from the callback falls back to the
        // member.
        walkPickerNextPick().reset();
        m_picked(QVariant::fromValue(named), QVariant(), 1);
    } else if (m_picked) {
        // The sandbox member with points, balance and coupons (fixture "settlement.json").
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5001001;
        customer.setNickname(QStringLiteral("积分会员"));
        customer.mobileNo = QStringLiteral("13900000001");
        customer.isSelected = true;
        customer.enableUse = true;
        m_picked(QVariant::fromValue(customer), QVariant(), 1);
    }
    // The callback may already have changed the stack, so the page pops itself only while it is on
    // top.
    if (nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(false);
}

#include "ECTaskFilterPageBase.h"

#include "PZViewAnimation.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "UIAlertController_PZ.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>

ECTaskFilterPageBase::ECTaskFilterPageBase(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECTaskFilterPageBase::~ECTaskFilterPageBase()
{
    // Gone while shown (its owner went): the stack it was shown in goes too, not left empty.
    if (QNNavigationViewController *navigation = m_navigation) {
        m_navigation.clear();
        navigation->hide();
        navigation->deleteLater();
    }
}

void ECTaskFilterPageBase::paintWhite(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::white);
    widget->setPalette(pal);
}

QNNavigationViewController *ECTaskFilterPageBase::navigation() const
{
    return m_navigation;
}

QAbstractButton *ECTaskFilterPageBase::closeButton() const
{
    QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(this);
    return item ? qobject_cast<QAbstractButton *>(item->customView()) : nullptr;
}

void ECTaskFilterPageBase::installCloseItem()
{
    // A new item for every showing: the bar of the last stack took its button with it.
    QPointer<ECTaskFilterPageBase> self(this);
    QNBarButtonItem *close = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_ob_close"), QStringLiteral("EC_ob_close"), [self](QAbstractButton *) {
            if (self)
                self->dismiss();
        });
    QNNavigationViewController::setLeftBarButtonItem(this, close);
}

bool ECTaskFilterPageBase::presentOverTopPage()
{
    if (m_navigation)
        return false;
    if (!m_owner)
        m_owner = parentWidget();
    installCloseItem();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(root);
    // Shown again while its last stack still goes down: that stack is no page to present from.
    if (top == this || (m_leaving && (top == m_leaving || m_leaving->isAncestorOf(top))))
        top = nullptr;
    auto *navigation = new QNNavigationViewController(this);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    // Presented animated: the stack rises from the bottom edge.
    manage->presentViewController(top ? top : root, navigation, true, {}, false);
    return true;
}

void ECTaskFilterPageBase::dismiss()
{
    QPointer<QNNavigationViewController> navigation = m_navigation.data();
    m_navigation.clear();
    m_leaving = navigation;
    // The page outlives its stack: its owner keeps it, and its choices, for the next showing.
    QPointer<ECTaskFilterPageBase> self(this);
    auto finish = [self, navigation] {
        // Unless it was shown again meanwhile.
        if (self && !self->m_navigation) {
            self->hide();
            self->setParent(self->m_owner);
        }
        if (navigation) {
            navigation->hide();
            navigation->deleteLater();
        }
    };
    if (!navigation || !navigation->parentWidget()) {
        finish();
        return;
    }
    // Dismissed animated: the stack goes down below the bottom edge, then the page goes back.
    const QPoint from = navigation->pos();
    const QPoint to(from.x(), navigation->parentWidget()->height());
    PZViewAnimation::animate(
        navigation, QNPresenPushPopManage::kTransitionMs / 1000.0,
        [navigation, from, to](double t) {
            if (navigation)
                navigation->move(from + (to - from) * t);
        },
        finish);
}

#include "moc_ECTaskFilterPageBase.cpp"

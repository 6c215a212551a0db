/*
 * Hosts the manual entry page, fixed to verification type 0, as a child that fills this page and
 * follows its size.
 */
#include "ECVerificationPageController.h"

#include "ECVerificationDiscountsController.h"
#include "ECVerificationStyle.h"

ECVerificationPageController::ECVerificationPageController(QWidget *parent) : QNBaseViewController(parent)
{
}

ECVerificationPageController::~ECVerificationPageController() = default;

void ECVerificationPageController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECVerificationStyle;
    S::setBackground(this, S::hex(S::kWhite));
    setWindowTitle(QStringLiteral("核销优惠券"));
    m_manual = new ECVerificationDiscountsController(this);
    m_manual->setVerificationType(0);
    m_manual->setGeometry(rect());
    // The child isn't pushed on a stack here, so its view is loaded explicitly, after its type and
    // size are set.
    m_manual->loadViewIfNeeded();
    m_manual->show();
}

void ECVerificationPageController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize may arrive before viewDidLoad has created the child.
    if (m_manual)
        m_manual->setGeometry(rect());
}

#include "moc_ECVerificationPageController.cpp"

#include "ECCustomerRechargeViewController.h"
#include "QNPageOpen.h"

ECCustomerRechargeViewController::ECCustomerRechargeViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECCustomerRechargeViewController::~ECCustomerRechargeViewController() = default;

ECMyCustomerRechargeViewModel *ECCustomerRechargeViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerRechargeViewModel>(this);
    return m_viewModel.get();
}

ECCustomerRechargeContentView *ECCustomerRechargeViewController::contentView()
{
    if (!m_contentView) {
        m_contentView = new ECCustomerRechargeContentView(this);
        m_contentView->setGeometry(rect());
    }
    return m_contentView;
}

void ECCustomerRechargeViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("充值"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    ECCustomerRechargeContentView *view = contentView();
    // What a recharge submits is not settled: the button does nothing.
    view->onClickCommitBtnActionBlock = [] {};
    view->show();
    view->raise();
}

void ECCustomerRechargeViewController::tableViewDidTriggerHeaderRefresh()
{
    tableViewDidFinishTriggerHeader(true, false, false);
}

void ECCustomerRechargeViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    if (m_contentView) {
        m_contentView->setGeometry(rect());
        m_contentView->raise();
    }
}

ECCustomerRechargeViewController *ECCustomerRechargeViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCustomerRechargeViewController>(from, args, animated);
}

#include "moc_ECCustomerRechargeViewController.cpp"

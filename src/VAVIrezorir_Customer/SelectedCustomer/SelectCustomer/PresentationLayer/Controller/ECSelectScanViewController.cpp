#include "ECSelectScanViewController.h"

#include "ECCodeCustomerViewModel.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QPointer>
#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"
#include "ECSettlementSelectCustomerStyle.h"

namespace {
constexpr int kSelectScanBarHeight = 60;
constexpr int kSelectScanSafeArea = 34;
constexpr quint64 kSelectScanPickerType = 2;
constexpr quint64 kSelectScanRechargeType = 4;
const char *const kSelectScanWhiteHex = ECSettlementSelectCustomerStyle::kWhiteHex;
const char *const kSelectScanMainId = "kMain_one";
} // namespace

ECSelectScanViewController::ECSelectScanViewController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECSelectScanViewController"));
    setTitle(QStringLiteral("选择客户"));
}

ECSelectScanViewController::~ECSelectScanViewController() = default;

ECCodeCustomerViewModel *ECSelectScanViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCodeCustomerViewModel>(this);
    return m_viewModel.get();
}

void ECSelectScanViewController::setSearchType(quint64 searchType)
{
    m_searchType = searchType;
    if (rightNavcBarBtn)
        rightNavcBarBtn->setText(searchType == kSelectScanPickerType ? QStringLiteral("不选客户") : QString());
}

void ECSelectScanViewController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setScanHint(QStringLiteral("扫描客户出示的二维码"));
    setSearchType(m_searchType);
    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("selectScanBottomBar"));
    m_bottomBar->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_bottomBar, QNStyleKit::hex(kSelectScanWhiteHex, Qt::white));
    m_bottomButton = new QNButton(m_bottomBar);
    m_bottomButton->setObjectName(QStringLiteral("selectScanManualButton"));
    m_bottomButton->setTitle(QStringLiteral("手动查找"));
    m_bottomButton->setTitleFont(QNStyleKit::font(QNStyleKit::Family::Cjk, 18, QNStyleKit::Pixels::Rounded));
    m_bottomButton->setTitleColor(QNStyleKit::theme(kSelectScanMainId));
    connect(m_bottomButton, &QNButton::clicked, this, [this] { bottomViewClick(); });
    m_bottomBar->show();
}

void ECSelectScanViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    if (!m_bottomBar)
        return;
    const int height = kSelectScanBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kSelectScanSafeArea : 0);
    m_bottomBar->setGeometry(0, this->height() - height, width(), height);
    m_bottomButton->setGeometry(0, 0, width(), kSelectScanBarHeight);
    m_bottomBar->raise();
}

void ECSelectScanViewController::scanResultWithText(const QString &text)
{
    QNBaseScanController::scanResultWithText(text);
    viewModel()->QrCode = text;
    queryCustomerInfo();
}

void ECSelectScanViewController::queryCustomerInfo()
{
    showLoading();
    ECCodeCustomerViewModel *model = viewModel();
    model->searchType = m_searchType;
    QPointer<ECSelectScanViewController> self(this);
    model->queryCustomerInfo(
        [self](const QString &message) {
            if (self)
                self->lookUpFailed(message);
        },
        [self](const QString &wid) {
            if (!self)
                return;
            self->hideLoading();
            if (self->m_searchType == kSelectScanPickerType || self->m_searchType == kSelectScanRechargeType) {
                ECCodeCustomerViewModel *found = self->viewModel();
                if (self->didScanEndBlock)
                    self->didScanEndBlock(found->codeCustomerWid, found->bindGuide ? found->guideWid.toLongLong() : 0,
                                          found->guideName);
                self->popPage();
                return;
            }
            if (self->m_onScanSuccess)
                self->m_onScanSuccess(wid);
        });
}

void ECSelectScanViewController::lookUpFailed(const QString &message)
{
    hideLoading();
    QPointer<ECSelectScanViewController> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (!self)
                return;
            if (index == 1)
                self->startScan();
            else
                self->popPage();
        },
        QString(), message, QStringLiteral("返回"), {QStringLiteral("重试")});
}

void ECSelectScanViewController::rightNavcBarButtonDidClickedEvent()
{
    QNBaseScanController::rightNavcBarButtonDidClickedEvent();
    if (m_searchType == kSelectScanPickerType && didScanEndBlock)
        didScanEndBlock(0, 0, QString());
}

void ECSelectScanViewController::bottomViewClick()
{
    popPage();
}

void ECSelectScanViewController::popPage()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECSelectScanViewController::Args ECSelectScanViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("searchType", args.searchType);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSelectScanViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSelectScanViewController::setArgs(const Args &args)
{
    if (args.searchType)
        setSearchType(*args.searchType);
}

#include "moc_ECSelectScanViewController.cpp"

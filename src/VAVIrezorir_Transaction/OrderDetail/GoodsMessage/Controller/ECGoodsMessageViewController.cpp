/*
 * Builds a bottom sheet around a message list and presents it. The static entry point fixes the
 * order: the messages are kept, the list's height is measured, the subviews are made and filled,
 * and the sheet is shown. The height comes before the subviews because the sheet's own height is
 * worked out from it. Later resizes place the views again from that stored height without
 * measuring the text anew.
 */
#include "ECGoodsMessageViewController.h"

#include "ECGoodsMessageListViewController.h"
#include "ECTSPublicStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

namespace {
using ECTSPublicStyle::kGMVTitleHex;
// Both sides of the square button; its 20-point icon leaves 5 around it.
constexpr int kGMVClose = 30;
} // namespace

ECGoodsMessageViewController::ECGoodsMessageViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECGoodsMessageViewController::~ECGoodsMessageViewController() = default;

ECGoodsMessageViewModel *ECGoodsMessageViewController::viewModel()
{
    // Made on first use and kept by the sheet, so the returned pointer must not be deleted or
    // outlive the sheet.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsMessageViewModel>(this);
    return m_viewModel.get();
}

ECGoodsMessageViewController *ECGoodsMessageViewController::showGoodsMessageVcDataList(const QList<ECGoodsMessageModel> &list)
{
    auto *sheet = new ECGoodsMessageViewController;
    sheet->loadViewIfNeeded();
    sheet->viewModel()->messages = list;
    QWidget *window = QNCommonTool::keyWindow();
    // With no key window the texts are measured for a width of 375, which leaves them 345.
    const double screenWidth = window ? window->width() : 375;
    sheet->m_tableViewHeight = ECGoodsMessageViewModel::calculateTableViewHeightOfList(list, screenWidth);
    // Needs m_tableViewHeight, since it ends with a layout, and makes the list controller that the
    // next line fills.
    sheet->setupUI();
    sheet->m_goodsMessageListVC->setListAry(list);
    sheet->show();
    // A sheet that was not presented has no dismissal to end its life, so it is deleted here.
    if (!sheet->isPresented()) {
        delete sheet;
        return nullptr;
    }
    // Placed again because presenting may have changed the sheet's size since setupUI.
    sheet->setupLayoutSubViews();
    return sheet;
}

void ECGoodsMessageViewController::setupUI()
{
    // A second call must not make a second set of views.
    if (m_bgView)
        return;
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAutoFillBackground(true);
    QPalette pal = m_bgView->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    m_bgView->setPalette(pal);
    m_sheetTitle = new QLabel(QStringLiteral("商品留言"), m_bgView);
    m_sheetTitle->setObjectName(QStringLiteral("sheetTitle"));
    m_sheetTitle->setFont(ECTSPublicStyle::systemFont(15, true));
    m_sheetTitle->setAlignment(Qt::AlignCenter);
    ECTSPublicStyle::setTextColor(m_sheetTitle, ECTSPublicStyle::hex(kGMVTitleHex));
    m_closeBtn = new QPushButton(m_bgView);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFlat(true);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECFaceSend_close")))));
    m_closeBtn->setIconSize(QSize(20, 20));
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeAction(); });
    m_goodsMessageListVC = new ECGoodsMessageListViewController(m_bgView);
    m_goodsMessageListVC->setObjectName(QStringLiteral("goodsMessageListVC"));
    m_goodsMessageListVC->loadViewIfNeeded();
    setupLayoutSubViews();
}

void ECGoodsMessageViewController::setupLayoutSubViews()
{
    // A resize can come before setupUI has made the views.
    if (!m_bgView)
        return;
    const double bottom = PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0;
    // A list 200 high gives a sheet of 250, or 284 with the home indicator; in a page 667 high the
    // first starts at 417. Fractions are cut off.
    const int sheetHeight = int(kTitleHeight + m_tableViewHeight + bottom);
    m_bgView->setGeometry(0, height() - sheetHeight, width(), sheetHeight);
    m_sheetTitle->setGeometry(0, 0, width(), int(kTitleHeight));
    // At a width of 375 the button sits at 330, and 10 below the sheet's top.
    m_closeBtn->setGeometry(width() - 15 - kGMVClose, int(kTitleHeight - kGMVClose) / 2, kGMVClose, kGMVClose);
    // The title label spans the whole width and would cover the button if it were above it.
    m_closeBtn->raise();
    m_goodsMessageListVC->setGeometry(0, int(kTitleHeight), width(), int(m_tableViewHeight));
    m_goodsMessageListVC->show();
}

void ECGoodsMessageViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    setupLayoutSubViews();
}

void ECGoodsMessageViewController::closeAction()
{
    dismiss();
}

#include "moc_ECGoodsMessageViewController.cpp"

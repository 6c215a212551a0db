/*
 * Shows a small panel in which the user changes a suit count and confirms or cancels. The
 * constructor stores the count and then loads the view, because building the stepper reads it.
 * Confirming passes the stepper's value to the opener's block and closes the pop-up; cancelling
 * closes it without calling the block.
 */
#include "ECOBShoppingCartModifySuitPopController.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillStyle.h"
#include "ECScreenAdapt.h"
#include "QNButton.h"
#include "UIView_ECExt.h"

#include <QLabel>

namespace {
// The height is the sum of its parts: 25 above the title row, 24 for the row, a gap of 15 and the
// button bar's 60 make 124.
constexpr int kSuitPopPanelHeight = 124;
constexpr int kSuitPopBarHeight = 60;
constexpr int kSuitPopButtonHeight = 40;
constexpr const char *kSuitPopTitleId = "kMain_three";
constexpr const char *kSuitPopCancelTextId = "kMain_two";
constexpr const char *kSuitPopConfirmFillId = "kMain_one";
} // namespace

ECOBShoppingCartModifySuitPopController::ECOBShoppingCartModifySuitPopController(qint64 suitNum, QWidget *parent)
    : ECModalPresentationViewController(parent)
    , m_suitNum(suitNum)
{
    // The content exists as soon as the pop-up does, so the opener can read the stepper at once.
    loadViewIfNeeded();
}

void ECOBShoppingCartModifySuitPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    // A tap outside the panel leaves the pop-up open, so a stray touch does not discard an edited
    // count.
    setIsTouchBlankViewDismiss(false);
    addContentViews();
}

void ECOBShoppingCartModifySuitPopController::addContentViews()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("suitPopPanel"));
    ECOpenBillStyle::setBackground(m_panel, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    UIView_ECExt::addCornerRadius(m_panel, 10);

    QLabel *title = UIView_ECExt::createLabelWithTextColor(ECOpenBillStyle::theme(kSuitPopTitleId),
                                                           ECOpenBillStyle::systemFont(15));
    title->setParent(m_panel);
    title->setText(QStringLiteral("修改套装数量"));
    m_titleLabel = title;

    m_stepper = new ECGoodsStepper(m_panel);
    // The lower bound goes in before the value, so the opening count is already set against it.
    m_stepper->setMinimumValue(1);
    m_stepper->setStepperStyle(1);
    m_stepper->setValue(m_suitNum);
    // Every proposal stands: the stepper's own bounds already clamp it.
    m_stepper->setStepperValueWillChangeBlock([](ECGoodsStepper *stepper, qint64, qint64 proposed) {
        stepper->setValue(proposed);
    });

    m_buttonBar = new QWidget(m_panel);
    m_cancelButton = UIView_ECExt::createButtonWithTitle(
        QStringLiteral("取消"), ECOpenBillStyle::theme(kSuitPopCancelTextId), ECOpenBillStyle::systemFont(15),
        ECOpenBillStyle::hex(ECOpenBillStyle::White), [this] { onClickCancelBtnAction(); }, this);
    m_cancelButton->setParent(m_buttonBar);
    UIView_ECExt::addCornerRadius(m_cancelButton, 20);
    UIView_ECExt::addBorderWithColor(m_cancelButton, ECOpenBillStyle::hex(ECOpenBillStyle::SeparatorLine), 0.5);
    m_confirmButton = UIView_ECExt::createButtonWithTitle(
        QStringLiteral("确定"), ECOpenBillStyle::hex(ECOpenBillStyle::White), ECOpenBillStyle::systemFont(15),
        ECOpenBillStyle::theme(kSuitPopConfirmFillId), [this] { onClickConfirmBtnAction(); }, this);
    m_confirmButton->setParent(m_buttonBar);
    UIView_ECExt::addCornerRadius(m_confirmButton, 20);
    placeViews();
}

void ECOBShoppingCartModifySuitPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeViews();
}

void ECOBShoppingCartModifySuitPopController::placeViews()
{
    // A resize may arrive before the content is built. The panel stands for the other views too,
    // since addContentViews creates them in the same call.
    if (!m_panel)
        return;
    const double panelWidth = width() - 2 * ECRatioValue(15);
    // Adding 0.5 before the cut to int rounds to the nearest pixel, and a very narrow window gives
    // 0 instead of a negative width.
    const int panelW = qMax(0, int(panelWidth + 0.5));
    m_panel->setGeometry((width() - panelW) / 2, (height() - kSuitPopPanelHeight) / 2, panelW, kSuitPopPanelHeight);
    // With a panel 345 wide the title gets 345 - 170 = 175 and ends at 200, which leaves 10 before
    // the stepper at 210.
    m_titleLabel->setGeometry(25, 25, qMax(0, panelW - 25 - 15 - 120 - 10), 24);
    m_stepper->setGeometry(panelW - 15 - 120, 25, 120, 24);
    m_buttonBar->setGeometry(0, kSuitPopPanelHeight - kSuitPopBarHeight, panelW, kSuitPopBarHeight);
    // Both buttons share what is left after margins of 10 and a gap of about 10. A panel of 345
    // gives 315 / 2 = 157 each, with the confirm button at 178; the odd pixel goes to the gap.
    const int buttonWidth = qMax(0, (panelW - 30) / 2);
    const int buttonY = (kSuitPopBarHeight - kSuitPopButtonHeight) / 2;
    m_cancelButton->setGeometry(10, buttonY, buttonWidth, kSuitPopButtonHeight);
    m_confirmButton->setGeometry(panelW - 10 - buttonWidth, buttonY, buttonWidth, kSuitPopButtonHeight);
}

void ECOBShoppingCartModifySuitPopController::onClickCancelBtnAction()
{
    dismiss();
}

void ECOBShoppingCartModifySuitPopController::onClickConfirmBtnAction()
{
    // A number still being typed goes through the stepper's input rules first.
    m_stepper->inputViewResignFirstResponder();
    // The block is optional. It gets the value after pending input is settled and before the
    // pop-up is dismissed.
    if (m_didClickConfirmBtnBlock)
        m_didClickConfirmBtnBlock(m_stepper->value());
    dismiss();
}

#include "moc_ECOBShoppingCartModifySuitPopController.cpp"

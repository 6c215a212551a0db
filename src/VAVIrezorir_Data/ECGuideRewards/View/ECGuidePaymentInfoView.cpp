/*
 * Takes the amount to withdraw and shows the amount available. setInfoModel sets the input's
 * maximum from the model, and extractButtonClick fills in the whole amount. Typing, a new model
 * and the fill button all end in updateConfirmButtonStatus, which hands the input's text to
 * editAmountBlock. The sign should be set before the model, since setInfoModel writes it before
 * the total and measures the labels.
 */
#include "ECGuidePaymentInfoView.h"

#include "ECDiscountInputView.h"
#include "ECGuideRewardStyle.h"
#include "QNMoney.h"
#include "QNSVP.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

ECGuidePaymentInfoView::ECGuidePaymentInfoView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("paymentInfoCard"));
    S::card(m_contentView, S::hex(S::kCardColour), 5);
    m_titleLabel = S::label(m_contentView, S::systemFont(15), S::hex(S::kTitleColour));
    m_titleLabel->setText(QStringLiteral("提现金额"));
    m_unit = S::label(m_contentView, S::numberFont(30), S::hex(S::kTitleColour));
    m_unit->setText(m_sign);
    m_input = new ECDiscountInputView(m_contentView);
    m_input->setInputType(0);
    m_input->setAccuracyValue(2);
    m_input->setMinimumValue(0.01);
    m_input->setPlaceholder(QStringLiteral("请输入提现金额"));
    m_input->setIsShowUnit(false);
    m_input->setValueFont(S::numberFont(30));
    // The text passed in is ignored: updateConfirmButtonStatus reads the input itself, so every
    // report has the same source.
    m_input->observeTextFieldValueChangedBlock = [this](const QString &) { updateConfirmButtonStatus(); };
    m_line = new S::HalfLine(m_contentView, S::hex(S::kLine), true);
    m_totalAmount = S::label(m_contentView, S::systemFont(14), S::hex(S::kTotalAmountColour));
    m_totalAmount->setText(QStringLiteral("可提现金额:"));
    m_totalAmountContent = S::label(m_contentView, S::systemFont(18, true), S::hex(S::kTotalAmountColour));
    m_extractButton = new QPushButton(QStringLiteral("全部提现"), m_contentView);
    m_extractButton->setFont(S::systemFont(15));
    m_extractButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }")
                                       .arg(S::theme("kMain_one").name()));
    connect(m_extractButton, &QPushButton::clicked, this, &ECGuidePaymentInfoView::extractButtonClick);
}

void ECGuidePaymentInfoView::setCurrencySign(const QString &sign)
{
    m_sign = sign;
    m_unit->setText(sign);
}

void ECGuidePaymentInfoView::setInfoModel(const ECGuideWithdrawalAccountDetailModel &model)
{
    m_model = model;
    // Tells a model that was received from the empty default one; until then the fill button only
    // shows its notice.
    m_hasModel = true;
    m_unit->setText(m_sign);
    m_totalAmountContent->setText(m_sign + model.withDrawalTotalAmount);
    // The server's text is read as cents and divided by 100 for the input: "128.50" gives 12850
    // and a maximum of 128.5. A negative amount counts as 0. The maximum must be in place before
    // the report below, so that the page does not judge by the old one.
    m_input->setMaximumValue(double(qMax<qint64>(0, QNMoney::fromServerText(model.withDrawalTotalAmount).cents())) / 100.0);
    // The text typed stays; the page judges it again against the new maximum.
    updateConfirmButtonStatus();
    // The sign and the total may have changed width without the view changing size, so the layout
    // is run by hand. The null event marks such a call and is kept from the base class.
    resizeEvent(nullptr);
}

void ECGuidePaymentInfoView::extractButtonClick()
{
    // With no model yet, or nothing above zero to withdraw, a notice is shown and the input keeps
    // its text.
    if (!m_hasModel || QNMoney::fromServerText(m_model.withDrawalTotalAmount).cents() <= 0) {
        QNSVP::showSVPWithType(1, QStringLiteral("当前可提现金额为 0"), 2.0, true, nullptr);
        return;
    }
    // The input gets the server's own text, not a number turned back into text.
    m_input->setValue(m_model.withDrawalTotalAmount);
    updateConfirmButtonStatus();
}

void ECGuidePaymentInfoView::updateConfirmButtonStatus()
{
    if (editAmountBlock)
        editAmountBlock(m_input->value());
}

void ECGuidePaymentInfoView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int cardWidth = qMax(0, w - 30);
    // The card starts 10 below the view's top and fills the rest. The title and input are placed
    // from its top, the line and the row of the total from its bottom, so extra height opens
    // between the two groups.
    m_contentView->setGeometry(15, 10, cardWidth, qMax(0, h - 10));
    const int cardHeight = m_contentView->height();
    m_titleLabel->setGeometry(15, 20, 120, 21);
    // Label widths are measured from their text, plus 2 to spare, and each item starts where the
    // one before ends. A longer sign therefore moves the input right and narrows it.
    const int signWidth = QFontMetrics(m_unit->font()).horizontalAdvance(m_unit->text()) + 2;
    m_unit->setGeometry(15, 20 + 21 + 30, signWidth, 42);
    m_input->setGeometry(15 + signWidth + 5, 20 + 21 + 27, qMax(0, cardWidth - 15 - signWidth - 5 - 15), 50);
    const int lineWidth = qMax(0, w - 60);
    const int lineTop = cardHeight - 50;
    m_line->setGeometry((cardWidth - lineWidth) / 2, lineTop, lineWidth, 1); // paints its half point at the top
    const int labelLeft = (cardWidth - lineWidth) / 2;
    const int totalWidth = QFontMetrics(m_totalAmount->font()).horizontalAdvance(m_totalAmount->text()) + 2;
    m_totalAmount->setGeometry(labelLeft, lineTop + 15, totalWidth, 20);
    const int amountWidth = QFontMetrics(m_totalAmountContent->font()).horizontalAdvance(m_totalAmountContent->text()) + 2;
    // Begins 2 higher than its caption and is 25 high against 20, which keeps the larger bold
    // figures about level with the caption.
    m_totalAmountContent->setGeometry(labelLeft + totalWidth + 10, lineTop + 15 - 2, amountWidth, 25);
    m_extractButton->setGeometry(labelLeft + totalWidth + 10 + amountWidth + 5, lineTop + 15, 65, 20);
}

#include "moc_ECGuidePaymentInfoView.cpp"

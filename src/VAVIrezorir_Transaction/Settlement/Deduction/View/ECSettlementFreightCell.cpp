/*
 * Draws the freight row and reports the text of its field as a "freight" callback when editing
 * ends. The view model supplies the amount already formatted with its currency sign, and
 * dataFill() writes it into the field under the m_filling guard, so filling is not reported as an
 * edit. Layout runs after each fill and each resize.
 */
#include "ECSettlementFreightCell.h"

#include "ECDiscountInputView.h"
#include "ECSettlementDeductionInfoModel.h"
#include "ECSettlementDeductionStyle.h"
#include "ECEditGateTextField.h"
#include "QNTextBaseline.h"
#include "UIResponder_Callback.h"

#include <QLabel>

namespace {
constexpr int kFreightCellSide = 15;
constexpr int kFreightCellTitleWidth = 60;
constexpr int kFreightCellFieldWidth = 120;
} // namespace

ECSettlementFreightCell::ECSettlementFreightCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeductionStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("deductionFreightTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_discountLabel = new QLabel(contentView());
    m_discountLabel->setObjectName(QStringLiteral("deductionFreightDiscount"));
    m_discountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_discountLabel->setFont(S::systemFont(12));
    S::setTextColor(m_discountLabel, S::hex(S::kDetailText));
    m_inputView = new ECDiscountInputView(contentView());
    m_inputView->setObjectName(QStringLiteral("deductionFreightInput"));
    m_inputView->setIsShowUnit(false);
    // The filled text starts with the currency sign, as the view model builds it. Clearing the
    // field first keeps that sign out of what the user types.
    m_inputView->setClearsOnBeginEditing(true);
    m_inputView->setMaximumValue(kMaximumFreight);
    m_inputView->setValueAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputView->setValueFont(S::systemFont(15));
    // The text is passed on without comparing it to the row's content, so whoever handles the
    // callback must cope with empty or unchanged text.
    m_inputView->observeTextFieldDidEndEditingBlock = [this](const QString &text) {
        if (m_filling)
            return;
        // The row is looked up when editing ends, since the cell may have been filled anew after
        // this callback was installed.
        const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(baseModel());
        if (!row)
            return;
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {},
            {{QStringLiteral("type"), QStringLiteral("freight")},
             {QStringLiteral("text"), text},
             {QStringLiteral("model"), QVariant::fromValue(*row)}});
    };
}

void ECSettlementFreightCell::dataFill(const QNBaseModelPtr &model)
{
    const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(model);
    if (!row)
        return;
    m_filling = true;
    m_titleLabel->setText(row->title);
    // The hint is the sign with "0.00" and shows while the field is empty, for instance after it
    // is cleared for typing.
    m_inputView->setPlaceholder(row->currencySign + QStringLiteral("0.00"));
    m_inputView->setValue(row->content);
    // For this row the placeholder carries the freight discount text and goes to the label; it is
    // not the field's hint.
    m_discountLabel->setText(row->placeholder);
    m_filling = false;
    placeViews();
    // The amount ("￥" from a fallback font) would stand above its Chinese title otherwise.
    QNTextBaseline::keepAligned(m_inputView->textField(), m_titleLabel);
}

void ECSettlementFreightCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementFreightCell::placeViews()
{
    const int w = contentView()->width();
    // The fields end above the row's last pixel line: the cell draws its divider there, under them.
    const int h = qMax(0, contentView()->height() - 1);
    m_titleLabel->setGeometry(kFreightCellSide, 0, kFreightCellTitleWidth, h);
    m_inputView->setGeometry(w - kFreightCellSide - kFreightCellFieldWidth, 0, kFreightCellFieldWidth, h);
    const int discountX = kFreightCellSide + kFreightCellTitleWidth;
    // The discount text gets the space between title and field: at width 375 it starts at 75 and
    // the field at 240, which leaves 155 after a gap of 10.
    m_discountLabel->setGeometry(discountX, 0, qMax(0, m_inputView->x() - 10 - discountX), h);
}

#include "moc_ECSettlementFreightCell.cpp"

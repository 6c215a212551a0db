/*
 * Draws both the points row and the balance row and reports their edits through report(). The
 * callback type says only how the edit was made, by ending the field or by the maximum button;
 * which of the two rows it concerns is read from cellType in the row sent along. While m_filling
 * is set the field's end-of-editing callback is swallowed, which keeps the cell's own actions from
 * being reported as user input.
 */
#include "ECSettlementDeductionInfoPointCell.h"

#include "ECDiscountInputView.h"
#include "ECSettlementDeductionInfoModel.h"
#include "ECSettlementDeductionStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kPointCellSide = 15;
constexpr int kPointCellTitleWidth = 40;
constexpr int kPointCellRemainWidth = 110;
constexpr int kPointCellMoreWidth = 44;
} // namespace

ECSettlementDeductionInfoPointCell::ECSettlementDeductionInfoPointCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeductionStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("deductionPointTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_remainLabel = new QLabel(contentView());
    m_remainLabel->setObjectName(QStringLiteral("deductionPointRemain"));
    m_remainLabel->setFont(S::systemFont(12));
    S::setTextColor(m_remainLabel, S::hex(S::kDetailText));
    m_inputView = new ECDiscountInputView(contentView());
    m_inputView->setObjectName(QStringLiteral("deductionPointInput"));
    m_inputView->setIsShowUnit(false);
    m_inputView->setValueAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputView->setValueFont(S::systemFont(15));
    m_moreButton = new QPushButton(QStringLiteral("最大"), contentView());
    m_moreButton->setObjectName(QStringLiteral("deductionPointMore"));
    m_moreButton->setFlat(true);
    m_moreButton->setFont(S::systemFont(14));
    S::setTextColor(m_moreButton, S::theme(S::kMainOneId));
    // The typed text goes out as it is. The limit is applied later, in the view model's
    // pointBalanceEdit().
    m_inputView->observeTextFieldDidEndEditingBlock = [this](const QString &text) {
        if (m_filling)
            return;
        report({{QStringLiteral("type"), QStringLiteral("textFieldDidEndEditing")}, {QStringLiteral("text"), text}});
    };
    connect(m_moreButton, &QPushButton::clicked, this, [this] {
        // Closing the keyboard ends the field's editing first, as the field then reports its text.
        m_filling = true;
        // With the flag set around this call, a tap on the maximum sends a single "moreButton"
        // report. Without it the half-typed text could go out first as an edit of its own.
        m_inputView->resignFirstResponder();
        m_filling = false;
        report({{QStringLiteral("type"), QStringLiteral("moreButton")}});
    });
}

void ECSettlementDeductionInfoPointCell::report(const QVariantMap &params)
{
    const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(baseModel());
    if (!row)
        return;
    // The row is added to a copy of the parameters, so every report carries the content and
    // maxCanUse that were on screen when it was made.
    QVariantMap sent = params;
    sent.insert(QStringLiteral("model"), QVariant::fromValue(*row));
    UIResponder_Callback::performOperationWithCallbackControllers(this, {}, sent);
}

void ECSettlementDeductionInfoPointCell::dataFill(const QNBaseModelPtr &model)
{
    const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(model);
    if (!row)
        return;
    // The flag must cover all writes to the field and be cleared afterwards; left set, it would
    // silence the user's next edit.
    m_filling = true;
    m_titleLabel->setText(row->title);
    m_remainLabel->setText(row->remainValue);
    m_inputView->setAccuracyValue(row->accuracyValue);
    m_inputView->setPlaceholder(row->placeholder);
    m_inputView->setValue(row->content);
    m_filling = false;
    placeViews();
}

void ECSettlementDeductionInfoPointCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementDeductionInfoPointCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(kPointCellSide, 0, kPointCellTitleWidth, h);
    m_remainLabel->setGeometry(kPointCellSide + kPointCellTitleWidth, 0, kPointCellRemainWidth, h);
    m_moreButton->setGeometry(w - kPointCellSide - kPointCellMoreWidth, 0, kPointCellMoreWidth, h);
    const int inputX = kPointCellSide + kPointCellTitleWidth + kPointCellRemainWidth;
    // The field takes the space between the remainder and the button. At width 375 it starts at
    // 165 and the button at 316, so it is 146 wide after a gap of 5.
    m_inputView->setGeometry(inputX, 0, qMax(0, m_moreButton->x() - 5 - inputX), h);
}

#include "moc_ECSettlementDeductionInfoPointCell.cpp"

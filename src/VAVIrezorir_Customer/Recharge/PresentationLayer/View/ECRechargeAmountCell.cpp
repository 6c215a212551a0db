/*
 * Shows the offered amounts as a grid of buttons and reports the chosen one through actionBlock.
 * setFixedAmounts is the step that touches the grid: it builds, rebuilds or updates it from the
 * mode, limits and sign stored before, so those setters have to run first. Taps move the marks
 * locally at once, and the next list of amounts sets the marks of the fixed buttons again.
 */
#include "ECRechargeAmountCell.h"

#include "ECRechargeCustomAmountBtn.h"
#include "ECRechargeFixedAmountBtn.h"
#include "ECRechargeStyle.h"
#include "QNScreen.h"
#include "QNString.h"

#include <QLabel>

#include <cmath>

namespace RCStyle = ECRechargeStyle;

namespace {
// The tag is this base plus the place in the list, so the entry at index 4 gets 103.
constexpr int kRcAmountFirstTag = 99;

// The plain decimal text of an amount: 100.50 is 100.5, 100 stays 100.
QString rcAmountPlain(const QString &amount)
{
    return amount.contains(u'.') ? QNString::deleteUnnecessaryZero(amount) : amount;
}
} // namespace

ECRechargeAmountCell::ECRechargeAmountCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    RCStyle::paint(content, RCStyle::hex(RCStyle::kSelectedTitleHex));
    m_titleLabel = new QLabel(QStringLiteral("充值金额"), content);
    m_titleLabel->setFont(RCStyle::systemFont(15));
    RCStyle::setTextColor(m_titleLabel, RCStyle::hex(RCStyle::kTextHex));
    m_balanceValueLabel = new QLabel(content);
    m_balanceValueLabel->setFont(RCStyle::systemFont(13));
    m_balanceValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RCStyle::setTextColor(m_balanceValueLabel, RCStyle::hex(RCStyle::kBalanceHex));
}

ECRechargeAmountCell *ECRechargeAmountCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRechargeAmountCell>(tableView);
}

double ECRechargeAmountCell::itemWidth()
{
    // For a screen 375 wide this is 360 / 3 - 15 = 105, and three buttons with four gaps of 15
    // fill the width exactly. Using the screen rather than the cell lets the grid be built before
    // the cell has its final size.
    return (QNScreen::mainScreenWidth() - RCStyle::kSide) / RCStyle::kColumns - RCStyle::kSide;
}

void ECRechargeAmountCell::setCurrentBalance(const QString &balance)
{
    m_currentBalance = balance;
    // The sign is read at this moment, so a sign set later does not change the line until the
    // balance is set again.
    m_balanceValueLabel->setText(
        QStringLiteral("当前余额%1%2").arg(m_currencySign, balance));
}

void ECRechargeAmountCell::setFixedAmounts(const QList<ECRechargeFixAmountInfoModel> &amounts)
{
    m_fixedAmounts = amounts;
    // An empty list leaves the built count at 0, so the next list with entries builds from
    // nothing.
    const bool built = m_builtCount > 0;
    // Updating in place only works for the grid's own shape: another length or a switch between
    // the modes would leave buttons without amounts or amounts without buttons.
    if (built && (amounts.size() != m_builtCount || m_rechargeAmountType != m_builtType)) {
        clearGrid();
        buildGrid();
    } else if (built) {
        updateGrid();
    } else {
        buildGrid();
    }
}

void ECRechargeAmountCell::clearGrid()
{
    for (ECRechargeFixedAmountBtn *item : std::as_const(m_items))
        delete item;
    m_items.clear();
    // The guarded pointer becomes null by itself when the button goes, while the plain pointers in
    // m_items have to be cleared by hand.
    delete m_customAmountBtn.data();
    m_builtCount = 0;
    m_builtType = -1;
}

void ECRechargeAmountCell::buildGrid()
{
    const qsizetype count = m_fixedAmounts.size();
    // Rounds up to whole rows: 7 amounts need 3 rows, which makes the height 54 + 3 * 70 = 264. It
    // is set before the empty check so that an empty list shrinks the row to the title band.
    const int rows = int((count + RCStyle::kColumns - 1) / RCStyle::kColumns);
    m_cellHeight = RCStyle::kGridTop + RCStyle::kGridRow * rows;
    if (count == 0)
        return;
    const double w = itemWidth();
    QWidget *content = contentView();
    for (qsizetype i = 0; i < count; ++i) {
        // Remainder gives the column and quotient the row. With a width of 105, index 4 lands in
        // column 1 of row 1, at x 135 and y 124.
        const QRect frame(int(RCStyle::kSide + (RCStyle::kSide + w) * (i % RCStyle::kColumns)),
                          int(RCStyle::kGridTop + RCStyle::kGridRow * (i / RCStyle::kColumns)), int(w),
                          RCStyle::kItemHeight);
        // In mode 2 the first entry stands for the own amount and gets no fixed button, so m_items
        // then runs one place behind m_fixedAmounts.
        if (i == 0 && m_rechargeAmountType == 2) {
            auto *custom = new ECRechargeCustomAmountBtn(frame, content);
            custom->setCurrencySign(m_currencySign);
            custom->setUseMinValue(m_useMinValue);
            custom->setMaximumValue(m_maximumValue);
            custom->setTag(kRcAmountFirstTag);
            custom->actionBlock = [this](int tag) { customItemBtnAction(tag); };
            // A tap on this button only moves the marks; the amount is reported from here, flagged
            // as the user's own.
            custom->valueBlock = [this](const QString &amount) {
                if (actionBlock)
                    actionBlock(amount, true);
            };
            // A child added to a parent that is already visible stays hidden until it is shown.
            custom->show();
            m_customAmountBtn = custom;
            continue;
        }
        const ECRechargeFixAmountInfoModel &entry = m_fixedAmounts.at(i);
        auto *item = new ECRechargeFixedAmountBtn(frame, content);
        item->setCurrencySign(m_currencySign);
        item->setTag(kRcAmountFirstTag + int(i));
        item->setItemValue(rcAmountPlain(entry.fixedAmount));
        item->setIsSelect(entry.isSelected);
        item->actionBlock = [this](int tag) { itemBtnAction(tag); };
        item->show();
        m_items.append(item);
    }
    m_builtCount = count;
    m_builtType = m_rechargeAmountType;
}

// Expects the length and mode the grid was built with; setFixedAmounts checks both. The existing
// buttons stay and only their values and marks change.
void ECRechargeAmountCell::updateGrid()
{
    const qsizetype offset = m_rechargeAmountType == 2 ? 1 : 0;
    if (m_rechargeAmountType == 2 && m_customAmountBtn) {
        m_customAmountBtn->setUseMinValue(m_useMinValue);
        m_customAmountBtn->setMaximumValue(m_maximumValue);
        const QString first = m_fixedAmounts.isEmpty() ? QString() : m_fixedAmounts.first().fixedAmount;
        m_customAmountBtn->setDefaultValue(
            QNString::isBlankString(first) ? QString() : QNString::decimalNumberWithDouble(first.toDouble()));
    }
    // The offset pairs button k with entry k + 1 in mode 2, and with entry k otherwise.
    for (qsizetype k = 0; k < m_items.size() && k + offset < m_fixedAmounts.size(); ++k) {
        const ECRechargeFixAmountInfoModel &entry = m_fixedAmounts.at(k + offset);
        m_items.at(k)->setItemValue(rcAmountPlain(entry.fixedAmount));
        m_items.at(k)->setIsSelect(entry.isSelected);
    }
}

void ECRechargeAmountCell::itemBtnAction(int tag)
{
    if (m_rechargeAmountType == 2 && m_customAmountBtn)
        m_customAmountBtn->setIsSelect(false);
    QString amount;
    // Walks all the buttons, so the old mark is cleared in the same pass that sets the new one and
    // picks up its amount.
    for (ECRechargeFixedAmountBtn *item : std::as_const(m_items)) {
        const bool chosen = item->tag() == tag;
        item->setIsSelect(chosen);
        if (chosen)
            amount = item->itemValue();
    }
    // Leaves the bare number for the receiver, as in "100" from a value shown with its sign.
    amount.remove(m_currencySign);
    if (actionBlock)
        actionBlock(amount, false);
}

void ECRechargeAmountCell::customItemBtnAction(int)
{
    // Clears the fixed marks without calling actionBlock, since no amount is known yet at the tap.
    for (ECRechargeFixedAmountBtn *item : std::as_const(m_items))
        item->setIsSelect(false);
    if (m_customAmountBtn)
        m_customAmountBtn->setIsSelect(true);
}

void ECRechargeAmountCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    contentView()->setGeometry(rect());
    m_titleLabel->setGeometry(RCStyle::kSide, RCStyle::kSide, 120, 19);
    // The balance starts right of the title and ends 15 before the edge, so a cell 375 wide gives
    // it 210; a very narrow cell gives 0 rather than a negative width. The grid buttons keep the
    // frames from buildGrid.
    m_balanceValueLabel->setGeometry(150, RCStyle::kSide, qMax(0, width() - 150 - RCStyle::kSide), 19);
}

#include "moc_ECRechargeAmountCell.cpp"

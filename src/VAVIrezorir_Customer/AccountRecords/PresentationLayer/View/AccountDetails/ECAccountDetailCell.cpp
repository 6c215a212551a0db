/*
 * Writes one ledger record into four labels, with both the texts and their places chosen by
 * cellStyle. The member cellStyle and the currency sign are only read during a fill, so they have
 * to be set before it. A fill ends by calling resizeEvent directly, which places the labels for
 * that style. Outside style 1 the amount passes through setMoneyLabelStyle and money, which pick
 * sign, colour and text together.
 */
#include "ECAccountDetailCell.h"

#include "ECCustomerDetailStyle.h"
#include "QNString.h"
#include "QNTableView.h"

#include <QLabel>

namespace {
const QString kAccountDetailCellTwo = QStringLiteral("ECAccountDetailCellTwo");
const QString kAccountDetailCellThree = QStringLiteral("ECAccountDetailCellThree");
using ECCustomerDetailStyle::kAccountDetailGain;
using ECCustomerDetailStyle::kAccountDetailLoss;

// The app's style sheet wins over palettes: the colour goes into a sheet of the label's own too.
void accountDetailColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // name() yields #rrggbb, so an alpha value in the colour does not reach the sheet.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}
} // namespace

ECAccountDetailCell::ECAccountDetailCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_titleLabel(new QLabel(contentView()))
    , m_timeLabel(new QLabel(contentView()))
    , m_moneyLabel(new QLabel(contentView()))
    , m_noteLabel(new QLabel(contentView()))
{
    for (QLabel *label : {m_titleLabel, m_timeLabel, m_moneyLabel, m_noteLabel})
        label->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECCustomerDetailStyle::font(15, true));
    accountDetailColour(m_titleLabel, ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kTitleColor));
    m_timeLabel->setFont(ECCustomerDetailStyle::font(13));
    accountDetailColour(m_timeLabel, ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kGreyColor));
    m_noteLabel->setFont(ECCustomerDetailStyle::font(13));
    accountDetailColour(m_noteLabel, ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kGreyColor));
    m_moneyLabel->setFont(ECCustomerDetailStyle::font(17, true));
    m_moneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

ECAccountDetailCell *ECAccountDetailCell::cellFromTableView(QNTableView *tableView, quint64 cellStyle)
{
    // Styles 0 and 2 share one identifier, so a reused cell may last have served the other of the
    // two. The argument only selects the identifier here; the cell's own cellStyle is not written
    // in this function.
    const QString identifier = cellStyle == 1 ? kAccountDetailCellTwo : kAccountDetailCellThree;
    if (tableView) {
        if (auto *reused = qobject_cast<ECAccountDetailCell *>(tableView->dequeueReusableCellWithIdentifier(identifier)))
            return reused;
    }
    auto *cell = new ECAccountDetailCell(CellStyle::Default, identifier);
    // Runs for a new cell only; a reused one is returned above as it is.
    cell->setUpCell();
    return cell;
}

// Has to cover the rows placed in resizeEvent: the lowest label ends at 40 + 18 = 58 in style 1
// and at 67 + 18 = 85 in the others.
double ECAccountDetailCell::cellHeightWithStyle(quint64 cellStyle) { return cellStyle == 1 ? 73.5 : 97; }

// The parameter style is the kind of change, not the cell's layout. Kind 3 expects a negative
// amount and negates it, so -12.5 is formatted as 12.5 behind "-" and the sign. Every other kind
// counts as a gain and gets "+". The colour of the amount label changes as a side effect, even if
// the caller drops the text.
QString ECAccountDetailCell::money(double money, int style)
{
    // Styles 0 and 2 only: the stored value carries the currency sign, points none.
    const QString sign = cellStyle == 0 ? m_currencySign : QString();
    if (style == 3) {
        accountDetailColour(m_moneyLabel, ECCustomerDetailStyle::hex(kAccountDetailLoss));
        return QStringLiteral("-") + sign + QNString::formatTwoDecimals(-money);
    }
    accountDetailColour(m_moneyLabel, ECCustomerDetailStyle::hex(kAccountDetailGain));
    return QStringLiteral("+") + sign + QNString::formatTwoDecimals(money);
}

void ECAccountDetailCell::setMoneyLabelStyle(double amount)
{
    // Zero counts as a gain and shows with "+".
    QString text = money(amount, amount >= 0 ? 1 : 3);
    // Only a whole number of points is shortened: "+20.00" becomes "+20", while "+20.50" keeps
    // both decimals.
    if (cellStyle == 2 && text.endsWith(QLatin1String(".00")))
        text.chop(3);
    m_moneyLabel->setText(text);
}

void ECAccountDetailCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast is unchecked, so the table must pass a record of this type. A null record clears
    // the member and leaves the label texts as they were.
    model = std::static_pointer_cast<ECAccountDetailsPageListModel>(base);
    if (!model)
        return;
    const QString pattern; // the formatter's default "yyyy.MM.dd HH:mm:ss"
    if (cellStyle == 1) {
        // Change type 2 or 3 replaces this prefix and other codes keep it: type 3 with order
        // number 1001 reads "结算单号：1001".
        QString prefix = QStringLiteral("订单号：");
        if (model->changeTypeCode == 2)
            prefix = QStringLiteral("线上分账订单号：");
        else if (model->changeTypeCode == 3)
            prefix = QStringLiteral("结算单号：");
        m_titleLabel->setText(prefix + QString::number(model->orderNo));
        m_timeLabel->setText(QNString::dateWithTimeInterval(model->orderTime, pattern));
        m_moneyLabel->setText(m_currencySign + QNString::formatTwoDecimals(model->balanceChange));
        // The constructor gives the amount label no colour, and this branch does not go through
        // money(), which sets it for the other styles.
        accountDetailColour(m_moneyLabel, ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kTitleColor));
        m_noteLabel->setText(QNString::stringChange(model->orderStatus));
    } else {
        m_titleLabel->setText(QNString::stringChange(model->bizChannel));
        m_timeLabel->setText(QNString::dateWithTimeInterval(model->changeTime, pattern));
        setMoneyLabelStyle(model->changeValue);
        m_noteLabel->setText(cellStyle == 0 ? QStringLiteral("备注：%1").arg(QNString::stringChange(model->changeReason))
                                            : QNString::stringChange(model->changeReason));
    }
    // A reused cell of unchanged size gets no resize event of its own, yet the places depend on
    // cellStyle. The null event marks this direct call and keeps it from the base handler.
    resizeEvent(nullptr);
}

void ECAccountDetailCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    // Before the table has sized the cell its width may be 0; the screen width stands in until
    // then. At 375 the title runs from 15 to 220, exactly where the 140 wide amount starts, and
    // the amount ends at 360.
    const int w = width() > 0 ? width() : int(ECCustomerDetailStyle::screenWidth());
    const int moneyWidth = 140;
    if (cellStyle == 1) {
        m_titleLabel->setGeometry(15, 12, w - 30 - moneyWidth, 20);
        m_moneyLabel->setGeometry(w - 15 - moneyWidth, 12, moneyWidth, 20);
        m_timeLabel->setGeometry(15, 40, w / 2, 18);
        m_noteLabel->setGeometry(w / 2, 40, w / 2 - 15, 18);
        m_noteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        m_titleLabel->setGeometry(15, 15, w - 30 - moneyWidth, 20);
        m_moneyLabel->setGeometry(w - 15 - moneyWidth, 15, moneyWidth, 20);
        m_timeLabel->setGeometry(15, 43, w - 30, 18);
        m_noteLabel->setGeometry(15, 67, w - 30, 18);
        m_noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

#include "moc_ECAccountDetailCell.cpp"

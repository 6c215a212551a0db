/*
 * Shows a two-column text row whose look depends on two things: the reuse identifier fixes the
 * fonts and the left colour at construction, and the load methods set the texts, the right colour
 * and the line. loadCellWithTableView turns a row type into an identifier and takes a waiting cell
 * from the table or makes one. The caller then fills the cell with the load method that matches
 * the type.
 */
#include "ECApptOrderDetailCell.h"

#include "ECApptHandleStyle.h"
#include "QNString.h"

#include <QLabel>

namespace {
namespace Style = ECApptHandleStyle;
}

ECApptOrderDetailCell::ECApptOrderDetailCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The layout is decided once here, so a cell made with any other identifier, or with none,
    // gets the first layout for good.
    m_orderLayout = reuseIdentifier == QLatin1String(kReuseIdentifier2);
    setShowsSeparator(false);
    Style::setBackground(this, Style::hex(Style::kWhite));
    m_leftLabel = new QLabel(contentView());
    m_leftLabel->setObjectName(QStringLiteral("leftLabel"));
    m_leftLabel->setFont(Style::systemFont(m_orderLayout ? 13 : 15));
    Style::setTextColor(m_leftLabel, Style::theme(m_orderLayout ? Style::kMainThreeId : Style::kMainTwoId));
    m_rightLabel = new QLabel(contentView());
    m_rightLabel->setObjectName(QStringLiteral("rightLabel"));
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightLabel->setFont(Style::systemFont(m_orderLayout ? 13 : 15));
    m_line = new QWidget(contentView());
    m_line->setObjectName(QStringLiteral("line"));
    Style::setBackground(m_line, Style::hex(Style::kLine));
    m_line->hide();
}

ECApptOrderDetailCell *ECApptOrderDetailCell::loadCellWithTableView(QNTableView *tableView, int type)
{
    const QString identifier = QString::fromLatin1(type == 2 ? kReuseIdentifier2 : kReuseIdentifier1);
    if (tableView) {
        // The cast gives null when nothing was dequeued or the cell is of another class, and a new
        // cell without a parent is then made below.
        if (auto *reused = qobject_cast<ECApptOrderDetailCell *>(tableView->dequeueReusableCellWithIdentifier(identifier)))
            return reused;
    }
    return new ECApptOrderDetailCell(CellStyle::Default, identifier);
}

void ECApptOrderDetailCell::loadStatusData(const ECApptOrderDetailModelPtr &model)
{
    m_leftLabel->setText(QStringLiteral("预约状态"));
    m_rightLabel->setText(model ? model->statusName : QString());
    // Status and consume rows share one identifier, so a cell can change roles; each load method
    // therefore sets the right colour and the line's visibility again.
    Style::setTextColor(m_rightLabel, Style::theme(Style::kMainOneId));
    m_line->hide();
}

void ECApptOrderDetailCell::loadConsumeData(const ECApptOrderDetailModelPtr &model, const QString &currencySign)
{
    m_leftLabel->setText(QStringLiteral("到店消费"));
    m_rightLabel->setText(model ? model->consumeText(currencySign) : QString());
    Style::setTextColor(m_rightLabel, Style::theme(Style::kMainThreeId));
    m_line->show();
}

void ECApptOrderDetailCell::loadOrderData(const ECApptRelatedOrderInfoPtr &order, const QString &currencySign)
{
    // A null order leaves the old texts in place, while a null model in the other two load methods
    // empties the right label.
    if (!order)
        return;
    m_leftLabel->setText(QStringLiteral("编号：%1").arg(order->orderNo));
    m_rightLabel->setText(currencySign + QNString::decimalNumberWithDouble(order->orderAmount));
    Style::setTextColor(m_rightLabel, Style::theme(Style::kMainThreeId));
    m_line->hide();
}

void ECApptOrderDetailCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The right label takes what the division leaves over: with 15-pixel sides and a width of 375,
    // the left gets 172 and the right 173.
    const int half = (w - 2 * Style::kSide) / 2;
    m_leftLabel->setGeometry(Style::kSide, 0, half, h);
    m_rightLabel->setGeometry(Style::kSide + half, 0, w - 2 * Style::kSide - half, h);
    m_line->setGeometry(Style::kSide, h - 1, w - 2 * Style::kSide, 1);
}

#include "moc_ECApptOrderDetailCell.cpp"

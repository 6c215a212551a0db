/*
 * Draws a rounded label as a button and handles the press in the cell itself, passing a copy of
 * the cell's model up to the cart page.
 */
#include "ECOpenBillShoppingCartClearCell.h"
#include "QNRoundedBox.h"

#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>

ECOpenBillShoppingCartClearCell::ECOpenBillShoppingCartClearCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::theme("kAssist_sex"));
    ECOpenBillStyle::setBackground(contentView(), ECOpenBillStyle::theme("kAssist_sex"));
    m_clearLabel = new QLabel(QStringLiteral("清空商品"), this);
    m_clearLabel->setAlignment(Qt::AlignCenter);
    m_clearLabel->setFont(ECOpenBillStyle::systemFont(15));
    ECOpenBillStyle::setTextColor(m_clearLabel, ECOpenBillStyle::theme("kMain_three"));
    // A white pill, painted and clipped round: a style-sheet radius is neither antialiased nor a clip.
    QNRoundedBox::apply(m_clearLabel, {20, ECOpenBillStyle::hex(ECOpenBillStyle::White), 0, QColor(), true});
    m_clearLabel->setGeometry(10, 0, qMax(0, width() - 20), height());
}

void ECOpenBillShoppingCartClearCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The pill keeps 10 points free on each side, so a 375-point row gives it 355; a row narrower
    // than 20 gives width 0 instead of a negative one.
    m_clearLabel->setGeometry(10, 0, qMax(0, width() - 20), height());
    // The label is a child of the cell, not of contentView, so it is raised to stay above that
    // view.
    m_clearLabel->raise();
}

void ECOpenBillShoppingCartClearCell::mousePressEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mousePressEvent(event);
    // The label's geometry and the event position are both in the cell's coordinates, so they
    // compare directly. Without a model there is no row to report.
    if (!m_clearLabel->geometry().contains(event->position().toPoint()) || !baseModel())
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(baseModel());
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOpenBillShoppingCartViewController")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECOpenBillShoppingCartClearCell.cpp"

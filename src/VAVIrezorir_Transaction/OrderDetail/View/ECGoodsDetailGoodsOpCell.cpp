/*
 * Shows one operation as a rounded button at the right of a table row and passes that operation to
 * a delegate on a click. setOrderOpModel and setDelegate can be called in either order, since
 * cellOpButtonAction brings the two together only when the click comes.
 */
#include "ECGoodsDetailGoodsOpCell.h"

#include "ECOrderDetailCellsStyle.h"

#include <QPushButton>
#include <QVBoxLayout>

ECGoodsDetailGoodsOpCell::ECGoodsDetailGoodsOpCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECGoodsDetailGoodsOpCell") : reuseIdentifier,
                          parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_cellOpButton = new QPushButton(QStringLiteral("操作"), content);
    m_cellOpButton->setObjectName(QStringLiteral("cellOpButton"));
    // The border radius of 15 in the style sheet is half of this height of 30, which makes the
    // ends round; change the two together.
    m_cellOpButton->setFixedSize(90, 30);
    m_cellOpButton->setFont(ECTSPublicStyle::systemFont(14));
    m_cellOpButton->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:15px;}")
            .arg(ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex).name(),
                 ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kOpTextHex).name(),
                 ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kOpBorderHex).name()));
    m_sepLine = new QWidget(content);
    m_sepLine->setObjectName(QStringLiteral("sepLine"));
    m_sepLine->setFixedHeight(1);
    // A plain QWidget fills itself with the palette's Window colour only when this is on; without
    // it the line would not be painted.
    m_sepLine->setAutoFillBackground(true);
    QPalette pal = m_sepLine->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kSepLineHex));
    m_sepLine->setPalette(pal);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(15, 10, 15, 0);
    layout->setSpacing(10);
    layout->addWidget(m_cellOpButton, 0, Qt::AlignRight);
    layout->addWidget(m_sepLine);
    connect(m_cellOpButton, &QPushButton::clicked, this, [this] { cellOpButtonAction(); });
}

ECGoodsDetailGoodsOpCell *ECGoodsDetailGoodsOpCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECGoodsDetailGoodsOpCell>(tableView);
}

void ECGoodsDetailGoodsOpCell::setDelegate(ECGoodsDetailGoodsOpCellDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // m_delegateObject is null both when no object was given and after the given one was
    // destroyed; this flag tells the two cases apart.
    m_delegateTracked = delegateObject != nullptr;
}

ECGoodsDetailGoodsOpCellDelegate *ECGoodsDetailGoodsOpCell::delegate() const
{
    // Once the tracked object is destroyed, m_delegate may point to freed memory, so null is
    // returned instead. A delegate set without an object is returned as it was set, and whoever
    // set it must clear it before it dies.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECGoodsDetailGoodsOpCell::setOrderOpModel(const ECOrderOpListModel &operation)
{
    m_orderOpModel = operation;
    m_cellOpButton->setText(operation.name);
}

void ECGoodsDetailGoodsOpCell::setShowSep(bool show)
{
    m_showSep = show;
    m_sepLine->setVisible(show);
}

void ECGoodsDetailGoodsOpCell::cellOpButtonAction()
{
    // On a row that was never given an operation the optional is empty, and the delegate must be
    // ready for that.
    if (ECGoodsDetailGoodsOpCellDelegate *target = delegate())
        target->opCellAction(this, m_orderOpModel);
}

#include "moc_ECGoodsDetailGoodsOpCell.cpp"

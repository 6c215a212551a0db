/*
 * Builds a table row out of one flat button that carries a title and an arrow; a click goes
 * through cellAction to the owner's callback, and does nothing when none is set. The title starts
 * as the text for an order split into several packages, and setTitleForCyclePurchase replaces it
 * with the text for an order sent in several periods.
 */
#include "ECGoodsDetailBeatchGoodsCell.h"

#include "ECOrderDetailCellsStyle.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ECGoodsDetailBeatchGoodsCell::ECGoodsDetailBeatchGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECGoodsDetailBeatchGoodsCell") : reuseIdentifier,
                          parent)
{
    QWidget *content = contentView();
    // The control covers the whole row; the title and arrow show through it.
    m_cellControl = new QPushButton(content);
    m_cellControl->setObjectName(QStringLiteral("cellControl"));
    m_cellControl->setFlat(true);
    m_cellControl->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_cellControl->setMinimumHeight(44);
    auto *inner = new QHBoxLayout(m_cellControl);
    inner->setContentsMargins(15, 0, 15, 0);
    m_titleLabel = new QLabel(QStringLiteral("该订单已拆分成多个包裹发货"), m_cellControl);
    m_titleLabel->setFont(ECTSPublicStyle::systemFont(14));
    ECTSPublicStyle::setTextColor(m_titleLabel, ECOrderDetailCellsStyle::theme(ECTSPublicStyle::kMainOneId));
    // The label is a child lying on top of the button, so it has to let mouse events through for a
    // press on the text to reach the button; the arrow needs the same.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *arrow = new QLabel(m_cellControl);
    arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("qn_cell_arrow_right"), QSize(16, 16))));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(m_titleLabel, 1);
    inner->addWidget(arrow);
    auto *layout = new QHBoxLayout(content);
    // No margins here, so the button reaches the row's edges; the inset of 15 belongs to the inner
    // layout and stays clickable.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cellControl);
    connect(m_cellControl, &QPushButton::clicked, this, [this] { cellAction(); });
}

ECGoodsDetailBeatchGoodsCell *ECGoodsDetailBeatchGoodsCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECGoodsDetailBeatchGoodsCell>(tableView);
}

void ECGoodsDetailBeatchGoodsCell::setTitleForCyclePurchase()
{
    // The constant is a narrow char string, so its bytes are decoded as UTF-8.
    m_titleLabel->setText(QString::fromUtf8(kCyclePurchaseTitle));
}

void ECGoodsDetailBeatchGoodsCell::cellAction()
{
    if (beatchGoodsCelAction)
        beatchGoodsCelAction();
}

#include "moc_ECGoodsDetailBeatchGoodsCell.cpp"

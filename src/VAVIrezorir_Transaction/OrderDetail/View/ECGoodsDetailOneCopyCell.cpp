/*
 * Shows a button whose title and payload come from one row model: setRow takes the key as the
 * title and showUnderLine for the bottom line, and a click passes the model's value to the
 * delegate. The row does not touch the clipboard itself; what happens with the value is up to the
 * delegate.
 */
#include "ECGoodsDetailOneCopyCell.h"

#include "ECOrderDetailCellsStyle.h"

#include <QPushButton>
#include <QVBoxLayout>

ECGoodsDetailOneCopyCell::ECGoodsDetailOneCopyCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECGoodsDetailOneCopyCell") : reuseIdentifier,
                          parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_cellCopyBtn = new QPushButton(content);
    m_cellCopyBtn->setObjectName(QStringLiteral("cellCopyBtn"));
    m_cellCopyBtn->setFixedHeight(30);
    m_cellCopyBtn->setFont(ECTSPublicStyle::systemFont(14));
    const QColor accent = ECOrderDetailCellsStyle::theme(ECTSPublicStyle::kMainOneId);
    // One arg call fills both places marked %1, so the text and the border get the same accent
    // colour.
    m_cellCopyBtn->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:%1;border:1px solid %1;"
                                                "border-radius:15px;padding:0 12px;}")
                                     .arg(accent.name()));
    m_cellBottomLine = new QWidget(content);
    m_cellBottomLine->setObjectName(QStringLiteral("cellBottomLine"));
    m_cellBottomLine->setFixedHeight(1);
    m_cellBottomLine->setAutoFillBackground(true);
    QPalette pal = m_cellBottomLine->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kSepLineHex));
    m_cellBottomLine->setPalette(pal);
    // Hidden until setRow is given a model that asks for the line.
    m_cellBottomLine->hide();

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(15, 10, 15, 0);
    layout->setSpacing(10);
    layout->addWidget(m_cellCopyBtn, 0, Qt::AlignLeft);
    layout->addWidget(m_cellBottomLine);
    connect(m_cellCopyBtn, &QPushButton::clicked, this, [this] { oneConyAction(); });
}

ECGoodsDetailOneCopyCell *ECGoodsDetailOneCopyCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECGoodsDetailOneCopyCell>(tableView);
}

void ECGoodsDetailOneCopyCell::setDelegate(ECGoodsDetailOneCopyCellDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // Kept apart from the pointer because a QPointer that has become null looks the same as one
    // that was never set.
    m_delegateTracked = delegateObject != nullptr;
}

ECGoodsDetailOneCopyCellDelegate *ECGoodsDetailOneCopyCell::delegate() const
{
    // A tracked delegate is dropped once its object is gone; one set without an object is trusted
    // to be alive.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECGoodsDetailOneCopyCell::setRow(const QNCommonCellModelPtr &row)
{
    // The model is kept and its value read at the click, while the title and the line are taken
    // from it now. A model whose key changes later needs another setRow for the button to show it.
    m_cellModel = row;
    // A null row clears the title, and the next statement hides the line, so nothing of the
    // previous row stays visible.
    m_cellCopyBtn->setText(row ? row->key() : QString());
    m_cellBottomLine->setVisible(row && row->showUnderLine);
}

void ECGoodsDetailOneCopyCell::oneConyAction()
{
    ECGoodsDetailOneCopyCellDelegate *target = delegate();
    // The click does nothing without a delegate or when the row is null, which also keeps the
    // value from being read through a null model.
    if (target && m_cellModel)
        target->oneCopy(this, m_cellModel->value);
}

#include "moc_ECGoodsDetailOneCopyCell.cpp"

/*
 * Puts a single outlined button in a table row and passes its clicks to the row's callback.
 */
#include "ECGSSpecificationsAddCell.h"

#include "QNStyleKit.h"

#include <QPushButton>

ECGSSpecificationsAddCell::ECGSSpecificationsAddCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    m_addBtn = new QPushButton(QStringLiteral("+ 添加规格"), contentView());
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setCursor(Qt::PointingHandCursor);
    m_addBtn->setFont(QNStyleKit::font(QNStyleKit::Family::System, 15, QNStyleKit::Pixels::Rounded));
    const QColor tint = QNStyleKit::theme("kMain_one");
    m_addBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1; border-radius: 20px; }")
            .arg(tint.name()));
    // The callback is read at click time, so it can be set after construction; while it is empty a
    // click does nothing.
    connect(m_addBtn, &QPushButton::clicked, this, [this] {
        if (addSpecificationsBlock)
            addSpecificationsBlock();
    });
}

void ECGSSpecificationsAddCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // 12 above the 40 high button leaves 12 below it in a 64 high row (kRowHeight).
    m_addBtn->setGeometry(15, 12, width() - 30, 40);
}

#include "moc_ECGSSpecificationsAddCell.cpp"

#include "ECWorkBenMyCustomerBehaviorInfo.h"

#include "ECCustomerBehaviorCell.h"
#include "ECGuideWorkBenchStyle.h"

#include <QLabel>

ECWorkBenMyCustomerBehaviorInfo::ECWorkBenMyCustomerBehaviorInfo(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setGeometry(frame);
    setObjectName(QStringLiteral("customerPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customerPanel { background: white; border: 0.5px solid %1; border-radius: 10px; }")
                      .arg(css(kCardBorder)));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setFont(semibold(14));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                                   .arg(css(theme("kMain_four"))));
    m_nameLabel->setGeometry(10, 15, qMax(0, frame.width() - 20), 25);
}

QList<ECCustomerBehaviorCell *> ECWorkBenMyCustomerBehaviorInfo::behaviorCells() const
{
    return findChildren<ECCustomerBehaviorCell *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenMyCustomerBehaviorInfo::setCustomerInfo(const ECGuiWorkBenchCustomerBehaviorListModel &customer)
{
    m_nameLabel->setText(customer.customerName);
    for (ECCustomerBehaviorCell *old : behaviorCells())
        delete old;
    const int n = qMin(int(customer.behaviorList.size()), kMaxBehaviors);
    for (int i = 0; i < n; ++i) {
        auto *cell = new ECCustomerBehaviorCell(QRect(0, 55 + 60 * i, width(), 60), this);
        cell->setInfoModel(customer.behaviorList.at(i));
        cell->show();
    }
}

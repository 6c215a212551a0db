#pragma once
// One customer on the my-customers card: the name and up to four behaviour lines. GUI thread;
// owned by the card.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"

#include <QList>
#include <QWidget>

class ECCustomerBehaviorCell;
class QLabel;

class ECWorkBenMyCustomerBehaviorInfo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxBehaviors = 4;

    explicit ECWorkBenMyCustomerBehaviorInfo(const QRect &frame, QWidget *parent = nullptr);

    void setCustomerInfo(const ECGuiWorkBenchCustomerBehaviorListModel &customer);
    QLabel *nameLabel() const { return m_nameLabel; }
    QList<ECCustomerBehaviorCell *> behaviorCells() const;

private:
    QLabel *m_nameLabel = nullptr;
};

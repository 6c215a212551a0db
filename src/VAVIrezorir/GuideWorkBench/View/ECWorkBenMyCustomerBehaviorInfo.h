#pragma once
// One customer card of the my-customer strip: the customer's name, the "详情" button that opens
// the customer, and up to four lines of the customer's latest behaviour. Once opened the name
// and button stay dimmed for the card's life. GUI thread; owned by the strip.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECCustomerBehaviorCell;
class QLabel;
class QPushButton;

class ECWorkBenMyCustomerBehaviorInfo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxBehaviors = 4;

    explicit ECWorkBenMyCustomerBehaviorInfo(const QRect &frame, QWidget *parent = nullptr);

    const ECGuiWorkBenchCustomerBehaviorListModel &behaviorListModel() const { return m_behaviorListModel; }
    void setBehaviorListModel(const ECGuiWorkBenchCustomerBehaviorListModel &customer);
    void setTouchCustomerActionBlock(std::function<void(const ECGuiWorkBenchCustomerBehaviorListModel &)> block)
    {
        m_touchCustomerActionBlock = std::move(block);
    }

    QLabel *customerNameLabel() const { return m_customerNameLabel; }
    QLabel *nameLabel() const { return m_customerNameLabel; }
    QPushButton *detailBtn() const { return m_detailBtn; }
    QWidget *verticalView() const { return m_verticalView; }
    QWidget *lineView() const { return m_lineView; }
    QList<ECCustomerBehaviorCell *> behaviorCells() const;
    // 1 until the customer was opened from this card, 0.5 after.
    double openedAlpha() const { return m_openedAlpha; }

    void detailAction();

private:
    ECGuiWorkBenchCustomerBehaviorListModel m_behaviorListModel;
    std::function<void(const ECGuiWorkBenchCustomerBehaviorListModel &)> m_touchCustomerActionBlock;
    QLabel *m_customerNameLabel = nullptr;
    QPushButton *m_detailBtn = nullptr;
    QWidget *m_verticalView = nullptr;
    QWidget *m_lineView = nullptr;
    double m_openedAlpha = 1;
};

#pragma once
// One behaviour line of a customer on the my-customers card: the behaviour's icon as a small
// thumbnail and its text on at most two lines. GUI thread; owned by the customer's view.

#include "ECGuiWorkBenchCustomerBehaviorModel.h"

#include <QWidget>

class QLabel;
class PZImageView;

class ECCustomerBehaviorCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerBehaviorCell(const QRect &frame, QWidget *parent = nullptr);

    PZImageView *icon() const { return m_icon; }
    QLabel *contentLabel() const { return m_contentLabel; }
    const ECGuiWorkBenchCustomerBehaviorInfoModel &infoModel() const { return m_infoModel; }
    // Loads the icon (30 × 30 thumbnail at quality 70, the loader's placeholder meanwhile) and
    // shows the content; the page name and description are not shown.
    void setInfoModel(const ECGuiWorkBenchCustomerBehaviorInfoModel &infoModel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCell();

    PZImageView *m_icon = nullptr;
    QLabel *m_contentLabel = nullptr;
    int m_labelHeight = 0;
    ECGuiWorkBenchCustomerBehaviorInfoModel m_infoModel;
};

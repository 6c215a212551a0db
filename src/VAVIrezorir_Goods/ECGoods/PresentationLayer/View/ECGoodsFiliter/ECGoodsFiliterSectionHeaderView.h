#pragma once
// A filter condition's header: its title on the left, the current choice in the accent colour
// on the right. Reused by the filter table under its class name. GUI thread.

#include <QWidget>

class QLabel;

class ECGoodsFiliterSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsFiliterSectionHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTItleLabel() const { return m_subTItleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTItleLabel = nullptr;
};

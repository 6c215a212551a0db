#pragma once
// The head of one order on the associated-order page: the selection mark, the order time and
// the status. A tap anywhere on it runs selectCallBack. GUI thread; owned by its table.

#include "ECAsstOrderListDataInfo.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECAOLSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECAOLSectionHeaderView(QWidget *parent = nullptr);
    static ECAOLSectionHeaderView *loadSectionHeaderView();

    QLabel *selectImage() const { return m_selectImage; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    // The picture name the mark shows ("EX_Publick_Select" or "EX_Publick_UnSelect").
    QString selectImageName() const { return m_selectImageName; }
    std::function<void()> selectCallBack;

    // Nothing without an order.
    void loadData(const ECAsstOrderListDataInfoPtr &order);
    void selectAction();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_selectImage = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QString m_selectImageName;
};

#pragma once
// One label-and-value item of the customer's figures: a title ("成交金额：") and its value side by
// side, the value taking what is left and wrapping to at most the lines its owner allows. Both
// show plain text. GUI thread; owned by its parent.

#include <QWidget>

class QLabel;

class ECAccountDetailsHeaderItemView : public QWidget
{
    Q_OBJECT
public:
    explicit ECAccountDetailsHeaderItemView(QWidget *parent = nullptr);
    // As the app's views are made from their layout: a new item view.
    static ECAccountDetailsHeaderItemView *xibView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
};

#pragma once
// The bottom bar of the multi-goods share list: how many goods are chosen and the button that
// makes the poster (refused with "请选择商品" while none is chosen). GUI thread.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class ECMoreGoodsFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMoreGoodsFooterView(QWidget *parent = nullptr);
    static ECMoreGoodsFooterView *xibView() { return new ECMoreGoodsFooterView; }

    std::function<void()> createPosterBlock;
    qint64 count() const { return m_count; }
    void setCount(qint64 count);
    QLabel *countLabel() const { return m_countLabel; }
    QPushButton *createPosterButton() const { return m_button; }
    void createPosterAction();

private:
    qint64 m_count = 0;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_button = nullptr;
};

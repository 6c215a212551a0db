#pragma once
// The my-customers card's empty state: a white panel with "暂无客户动态，快去联系客户" and the
// button "我的客户", whose tap goes to the card. GUI thread; owned by the card.

#include <QWidget>
#include <functional>

class ECWorkBenchNoDataView;
class QPushButton;

class ECWbMineCustomerFreeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECWbMineCustomerFreeView(QWidget *parent = nullptr);

    void setCustomerFreeViewActionBlock(std::function<void()> block) { m_customerFreeViewActionBlock = std::move(block); }

    QWidget *bgView() const { return m_bgView; }
    ECWorkBenchNoDataView *noDataView() const { return m_noDataView; }
    QPushButton *customerClueBtn() const { return m_customerClueBtn; }

    void btnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutView();

    std::function<void()> m_customerFreeViewActionBlock;
    QWidget *m_bgView = nullptr;
    ECWorkBenchNoDataView *m_noDataView = nullptr;
    QPushButton *m_customerClueBtn = nullptr;
};

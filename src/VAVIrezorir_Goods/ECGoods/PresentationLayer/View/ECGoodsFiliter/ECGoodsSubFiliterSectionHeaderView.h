#pragma once
// The sub-filter panel's header: a back button and the option's title below the status bar
// strip. The back button calls `backBlock`. GUI thread; owned by the panel's table.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGoodsSubFiliterSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsSubFiliterSectionHeaderView(int statusBarHeight, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *backButton() const { return m_backButton; }
    std::function<void()> backBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_statusBarHeight = 0;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_backButton = nullptr;
};

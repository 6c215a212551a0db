#pragma once
// The title bar of a customer filter drawer (the option sub-page, the tag page of the tag system
// 2.0): a back button and the title below the status bar strip, and on the right "已选%ld项"
// with the number chosen (nothing while none is). The back button calls `backBlock`.
// GUI thread; owned by its drawer.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECCustomerSubFiliterSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerSubFiliterSectionHeaderView(int statusBarHeight, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QPushButton *backButton() const { return m_backButton; }
    std::function<void()> backBlock;
    qint64 count() const { return m_count; }
    void setTitle(const QString &title);
    void setCount(qint64 count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_statusBarHeight = 0;
    qint64 m_count = 0;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QPushButton *m_backButton = nullptr;
};

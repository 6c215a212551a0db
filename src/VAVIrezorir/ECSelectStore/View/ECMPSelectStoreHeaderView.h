#pragma once
// The store picker sheet's header: "切换工作台" on the left, a close button on the right.
// GUI thread; owned by the sheet.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECMPSelectStoreHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMPSelectStoreHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    void setDidCloseBtnActionBlock(std::function<void()> block) { m_didCloseBtnActionBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    std::function<void()> m_didCloseBtnActionBlock;
};

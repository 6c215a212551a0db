#pragma once
// Closes a repeatable group of the add-data form with the button "增加一组信息"; a tap calls
// addGroupInfoBlock, and what it adds is the form's. GUI thread; owned by the table.

#include <QWidget>

#include <functional>

class QPushButton;

class ECOpenMembersSectionFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenMembersSectionFooterView(QWidget *parent = nullptr);

    std::function<void()> addGroupInfoBlock;

    QPushButton *addGroupInfoBtn();
    QWidget *line();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QPushButton *m_addGroupInfoBtn = nullptr;
    QWidget *m_line = nullptr;
};

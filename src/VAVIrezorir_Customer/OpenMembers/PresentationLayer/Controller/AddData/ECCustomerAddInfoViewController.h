#pragma once
// The option picker of the member form: a bottom sheet of text options over the dimmed page.
// Single choice hands the tapped option back and closes at once; multiple choice marks options
// (up to `maxLen`, 0 meaning no limit) and "确定" hands the marked ones back joined by ",", in
// the order they were marked. A tap on the dimmed area closes it and hands nothing back. The
// block runs at most once per showing, right before the sheet closes.
//
// Configure in this order (the value and the layout depend on the mode):
//     auto *picker = new ECCustomerAddInfoViewController;
//     picker->setIsRadio(field.optionType != "checkbox");
//     picker->setSelectedValue(field.value);
//     picker->setTableDataSource(field.optionDescList);
//     picker->setMaxLen(field.maxLen);
//     picker->setSelectBlock([](const QString &value) { ... });
//     picker->show();
// The caller keeps no pointer: the presented overlay deletes itself after it closed. GUI thread.

#include "ECCustomerChoiceSheetViewController.h"

#include <QStringList>

#include <functional>

class QNGeneralButtonsViewButton;

class ECCustomerAddInfoViewController : public ECCustomerChoiceSheetViewController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const QString &value)>;

    explicit ECCustomerAddInfoViewController(QWidget *parent = nullptr);

    SelectBlock selectBlock() const { return m_selectBlock; }
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }
    QString selectedValue() const { return m_selectedValue; }
    // An empty value leaves the choice empty; otherwise single choice marks the whole value and
    // multiple choice every piece between "," (pieces that are no option included).
    void setSelectedValue(const QString &selectedValue);
    qint64 maxLen() const { return m_maxLen; }
    void setMaxLen(qint64 maxLen) { m_maxLen = maxLen; }
    const QStringList &datasource() const { return m_datasource; }
    // Copies the options and lays the sheet out.
    void setTableDataSource(const QStringList &options);
    // The marked options in marking order.
    const QStringList &selterArr() const { return m_selterArr; }

    QWidget *bottomView() const { return m_bottomView; }
    QNGeneralButtonsViewButton *confirmBtn() const { return m_confirmBtn; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void subViewsLayout() override;
    void placeSubViews() override;

private:
    void createUI();
    void onClickConfirmBtnAction();
    void setConfirmActive();
    void handBack(const QString &value);

    SelectBlock m_selectBlock;
    QString m_selectedValue;
    qint64 m_maxLen = 0;
    QStringList m_datasource;
    QStringList m_selterArr;
    QWidget *m_bottomView = nullptr;
    QNGeneralButtonsViewButton *m_confirmBtn = nullptr;
    int m_tableHeight = 0;
    int m_bottomHeight = 0;
    bool m_handedBack = false;
};

#pragma once
// The value sheet of an attribute tag: its values in a table over the dimmed page with the
// buttons on the bottom edge. Single choice (a tag of one value) answers the tapped value's id
// and closes; multiple choice flips values and "确定" answers the chosen ids in list order
// (nothing chosen: a toast, the sheet stays). "不使用标签" / "重置" clear every value's choice and
// answer an empty list. The values are the tag's own records: a choice here is the tag's choice.
//
// Every way out that confirms nothing clears the choices; a tap on the dimmed area answers
// nothing at all (an owner that holds the tag chosen withdraws it when the sheet goes, so an
// attribute tag never goes out without a value). The block runs at most once per showing.
//
// Configure in this order (the layout depends on the mode):
//     auto *sheet = new ECCustomerTagListViewController;
//     sheet->setIsRadio(tag->type == ECCTagsPageListModel::TypeSingleValue);
//     sheet->setTableDataSource(tag->tagAttrValues);
//     sheet->setSelectBlock([](const QList<qint64> &attrIds) { ... });
//     sheet->show();
// The caller keeps no pointer: the presented overlay deletes itself after it closed. GUI thread.

#include "ECCTagsAttrValueModel.h"
#include "ECCustomerChoiceSheetViewController.h"

#include <QList>

#include <functional>

class QNGeneralButtonsViewButton;

class ECCustomerTagListViewController : public ECCustomerChoiceSheetViewController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const QList<qint64> &attrIds)>;

    explicit ECCustomerTagListViewController(QWidget *parent = nullptr);

    // Yes from loading until a choice is answered: closing meanwhile clears the choices.
    bool isClear() const { return m_isClear; }
    SelectBlock selectBlock() const { return m_selectBlock; }
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }
    // The tag's value records (the same objects); lays the sheet out.
    void setTableDataSource(const ECCTagsAttrValueModelList &values);
    const ECCTagsAttrValueModelList &datasource() const { return m_datasource; }

    QNGeneralButtonsViewButton *cancelBtn() const { return m_cancelBtn; }
    QNGeneralButtonsViewButton *confirmBtn() const { return m_confirmBtn; }

    void onClickConfirmBtnAction();
    void onClickCancelBtnAction();
    void dismissWithCompletion(Completion completion) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void subViewsLayout() override;
    void placeSubViews() override;
    void onClickMaskBtnAction() override;

private:
    void setConfirmColour();
    void answer(const QList<qint64> &attrIds);

    bool m_isClear = false;
    bool m_answered = false;
    SelectBlock m_selectBlock;
    ECCTagsAttrValueModelList m_datasource;
    QNGeneralButtonsViewButton *m_cancelBtn = nullptr;
    QNGeneralButtonsViewButton *m_confirmBtn = nullptr;
    int m_tableHeight = 0;
};

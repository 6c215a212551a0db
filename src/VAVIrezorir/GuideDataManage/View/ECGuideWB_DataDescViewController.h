#pragma once
// The sheet "数据说明": over the lower seven tenths of the window, the explanations group by
// group in a grouped table, each group one grey card (a header with its title, one row a
// paragraph, a footer), the emphasised parts in a condensed bold face. It slides up over 0.25 s
// when shown again and down by its own height when closed; the close button or a tap on the
// dimmed area closes it. The page keeps it and shows it again, dimmed again each time. Its
// table's data source and delegate. GUI thread.

#include "ECGuideWorkBenchDMModel.h"
#include "ECModalPresentationViewController.h"
#include "QNTableView.h"

#include <QList>

class QLabel;
class QPushButton;

class ECGuideWB_DataDescViewController : public ECModalPresentationViewController,
                                         public QNTableViewDataSource,
                                         public QNTableViewDelegate
{
    Q_OBJECT
public:
    // Both slides' length, in seconds.
    static constexpr double kSlideSeconds = 0.25;

    explicit ECGuideWB_DataDescViewController(QWidget *parent = nullptr);

    void setDescList(const QList<ECGuideWorkBenchDataDescGroupModel> &groups);
    const QList<ECGuideWorkBenchDataDescGroupModel> &descList() const { return m_descList; }
    void show() override;

    QWidget *contentView();
    QLabel *titleLabel();
    QPushButton *closeBtn();
    QNTableView *tableView();
    // The sheet's shift below its resting place: 0 while shown, its height once closed.
    double sheetShift() const { return m_shift; }
    // A paragraph's row height: its measured height at the row's width, line spacing 10, plus 10.
    static int rowHeightFor(const QString &value);

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 60; }
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 15; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *, int) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void closeBtnAction();
    void slideTo(double shift);
    void placeSheet();
    int sheetHeight() const;

    QList<ECGuideWorkBenchDataDescGroupModel> m_descList;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QNTableView *m_tableView = nullptr;
    double m_shift = 0;
    int m_slide = 0; // the newest slide; an earlier one stops stepping
};

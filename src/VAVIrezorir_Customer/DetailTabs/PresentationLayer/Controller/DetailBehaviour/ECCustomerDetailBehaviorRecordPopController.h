#pragma once
// The bottom sheet with the steps of one visit: the visit's time title above one row per step.
// It is as high as its rows, header and footer (and the home indicator), at most 0.6 of the
// window, and scrolls beyond that; it slides up over 0.3 s when shown and back down before it
// closes. A tap on the dimmed area closes it. Lifetime and thread as its base: made for one tap
// on "详情" and deleted after it closes.

#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"
#include "ECModalPresentationViewController.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>

#include <memory>

class QLabel;
class QVariantAnimation;

class ECCustomerDetailBehaviorRecordPopController : public ECModalPresentationViewController,
                                                    public QNTableViewDataSource,
                                                    public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECCustomerDetailBehaviorRecordPopController(QWidget *parent = nullptr);
    ~ECCustomerDetailBehaviorRecordPopController() override;

    QString headerTitle() const { return m_headerTitle; }
    void setHeaderTitle(const QString &title);
    // Measures each step (its cellHeight) and adds it to allCellHeight, then keeps the steps.
    void setDataSource(const QList<ECCustomerDetailBehaviorRecordItemDetailModel> &lines);
    const QList<std::shared_ptr<ECCustomerDetailBehaviorRecordItemDetailModel>> &dataSource() const { return m_dataSource; }
    double allCellHeight() const { return m_allCellHeight; }

    QNTableView *tableView() const { return m_tableView; }
    QLabel *headerLabel() const { return m_headerLabel; }
    // The sheet's height for the steps it holds in a view `viewHeight` high.
    double sheetHeight(double viewHeight) const;

    void dismissWithCompletion(Completion completion) override;

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configureTableView();
    // Moves the sheet's top to `top`, animated over the slide time unless animations are instant.
    void slideTo(double top, std::function<void()> finished);

    QString m_headerTitle;
    QList<std::shared_ptr<ECCustomerDetailBehaviorRecordItemDetailModel>> m_dataSource;
    double m_allCellHeight = 0;
    QNTableView *m_tableView = nullptr;
    QLabel *m_headerLabel = nullptr;
    QPointer<QVariantAnimation> m_slide;
    bool m_closing = false;
};

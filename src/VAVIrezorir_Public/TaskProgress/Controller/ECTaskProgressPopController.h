#pragma once
// The task pop-up: a panel with the task's description and content as two lists of label and
// value over a 60 % black mask; a touch outside the panel or the close control closes it. Its
// height follows the lists (28 a line, 80 for the first block's frame, 53 for the second's,
// which disappears when empty). Made anew for each tap on the pill; deletes itself on closing.

#include "ECBasePresentViewController.h"
#include "ECTaskProgressPopModel.h"
#include "QNTableView.h"

class QLabel;
class QPushButton;

class ECTaskProgressPopController : public ECBasePresentViewController,
                                    public QNTableViewDataSource,
                                    public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 28;

    static ECTaskProgressPopController *taskProgressPopWith(const ECTaskProgressPopModel &model);
    explicit ECTaskProgressPopController(QWidget *parent = nullptr);

    ECTaskProgressPopModel popModel;

    QWidget *popView() const { return m_popView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QNTableView *titleTableView() const { return m_titleTableView; }
    QNTableView *subTitleTableView() const { return m_subTitleTableView; }
    QPushButton *closeButton() const { return m_closeButton; }
    double popViewHCon() const { return m_popViewHCon; }
    double subTitleViewHCon() const { return m_subTitleViewHCon; }

    // Presents from the key window's root page with the cross-dissolve (not the base's
    // unanimated show).
    void show() override;
    void dismiss(Completion completion = nullptr);
    void cancelAction() { dismiss(); }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return kRowHeight; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configHeight();
    void placePanel();

    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QNTableView *m_titleTableView = nullptr;
    QNTableView *m_subTitleTableView = nullptr;
    QWidget *m_subTitleView = nullptr;
    QPushButton *m_closeButton = nullptr;
    double m_popViewHCon = 0;
    double m_subTitleViewHCon = 0;
};

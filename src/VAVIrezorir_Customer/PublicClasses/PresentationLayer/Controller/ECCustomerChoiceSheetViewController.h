#pragma once
// What the customer pages' choice sheets share over the dimmed page: single or multiple choice,
// the white table of rows, one fixed row height, the table's height from its row count, the
// sheet's size before it has one, a reload that keeps the scroll position, and the "确定"
// button's look. Each sheet lays itself out for its mode and rows in `subViewsLayout` (run when
// the mode changes) and places its parts in `placeSubViews` (run on every resize once the table
// exists). The table is fed and told
// by the sheet itself and is detached before it goes. GUI thread; lifetime as the modal overlay.

#include "ECModalPresentationViewController.h"
#include "QNTableView.h"

#include <QSize>

class QNGeneralButtonsViewButton;

class ECCustomerChoiceSheetViewController : public ECModalPresentationViewController,
                                            public QNTableViewDataSource,
                                            public QNTableViewDelegate
{
    Q_OBJECT
public:
    ~ECCustomerChoiceSheetViewController() override;

    bool isRadio() const { return m_isRadio; }
    void setIsRadio(bool isRadio);
    QNTableView *tableView() const { return m_tableView; }

    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    explicit ECCustomerChoiceSheetViewController(QWidget *parent = nullptr);

    // Creates the table (white, fixed rows, this sheet its data source and delegate).
    void createTableView(const QString &objectName);
    // `count` rows tall, the full height from `scrollFrom` rows on.
    static int tableHeightFor(qsizetype count, int scrollFrom);
    // The sheet's size; the screen's while it has none yet.
    QSize sheetSize() const;
    // Reloads the rows where the user scrolled them to.
    void reloadKeepingOffset();
    // A row of the table's to reuse, or a new one.
    template <typename Cell>
    static Cell *reusableCell(QNTableView *tableView)
    {
        auto *cell = qobject_cast<Cell *>(tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(Cell::kReuseIdentifier)));
        return cell ? cell : new Cell;
    }
    // A "确定" button in the sheets' face and white title; its colour and place are the sheet's.
    static QNGeneralButtonsViewButton *createConfirmButton(QWidget *parent, const QString &objectName);

    void resizeEvent(QResizeEvent *event) override;
    virtual void subViewsLayout() = 0;
    virtual void placeSubViews() = 0;

private:
    bool m_isRadio = false;
    QNTableView *m_tableView = nullptr;
};

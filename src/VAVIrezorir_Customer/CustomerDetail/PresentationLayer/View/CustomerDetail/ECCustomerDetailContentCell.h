#pragma once
// The detail page's last row: as tall as the page, it holds the paged content view with the
// child tabs and hands the docked state of the outer table to them (setCellCanScroll). The page
// fills a cell each time the table asks for that row, with the same tab objects every time.
// GUI thread; owned by the outer table.

#include "QNTableViewCell.h"

#include <QList>
#include <QPointer>

class ECCustomerDetailChildViewController;
#include "ECCustomerDetailPageContentView.h"

class ECCustomerDetailContentCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailContentCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    ECCustomerDetailPageContentView *pageContentView() const { return m_pageContentView; }
    void setPageContentView(ECCustomerDetailPageContentView *pageContentView);
    QList<ECCustomerDetailChildViewController *> viewControllers() const;
    void setViewControllers(const QList<ECCustomerDetailChildViewController *> &viewControllers);

    bool cellCanScroll() const { return m_cellCanScroll; }
    // Hands `cellCanScroll` to every tab in order; NO also scrolls each back to its top.
    void setCellCanScroll(bool cellCanScroll);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ECCustomerDetailPageContentView> m_pageContentView;
    QList<QPointer<ECCustomerDetailChildViewController>> m_viewControllers;
    bool m_cellCanScroll = false;
};

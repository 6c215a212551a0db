#pragma once
// A row of the category page's top-level list: the category's title and, while it is the
// highlighted category, a mark at its left edge on a white row. Reused by the recycling table;
// GUI thread.

#include "ECGSCategoryModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECGSCategoryCategoryTreeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSCategoryCategoryTreeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    void setCategory(const ECGSCategoryModelPtr &category, bool isSelct);
    bool isSelct() const { return m_isSelct; }
    QLabel *cellTitlelabel() const { return m_title; }
    QWidget *selectItemView() const { return m_mark; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QWidget *m_mark = nullptr;
    bool m_isSelct = false;
};

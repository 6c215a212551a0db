#pragma once
// A row of the category page's children list: the child's title, a check mark while it is the
// chosen child, and a bottom separator except on the last row. Reused by the recycling table;
// GUI thread.

#include "ECGSCategoryModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;
class PZImageView;

class ECGSCategoryChildrenCategoryTreeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSCategoryChildrenCategoryTreeCell(CellStyle style = CellStyle::Default,
                                                  const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void setCategory(const ECGSCategoryModelPtr &category, bool isSelct, bool isLast);
    bool isSelct() const { return m_isSelct; }
    bool isLast() const { return m_isLast; }
    QLabel *cellTitleView() const { return m_title; }
    PZImageView *cellCheckImageView() const { return m_check; }
    QWidget *sepLine() const { return m_sepLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    PZImageView *m_check = nullptr;
    QWidget *m_sepLine = nullptr;
    bool m_isSelct = false;
    bool m_isLast = false;
};

#pragma once
// One row of a region list: the region's name, drawn in the chosen colour when it is the
// list's chosen row. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class QNSelectAreaListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNSelectAreaListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                  QWidget *parent = nullptr);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitleLabel = nullptr;
    bool m_isSelect = false;
};

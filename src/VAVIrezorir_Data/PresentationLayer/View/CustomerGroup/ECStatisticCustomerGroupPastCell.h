#pragma once
// One row of the pie's legend: a colour swatch, the category name, its share text, and a
// separator line under it (hidden on the last row). GUI thread; owned by the legend's table.

#include "QNBaseTableViewCell.h"

#include <QColor>
#include <QString>

class QLabel;

class ECStatisticCustomerGroupPastCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticCustomerGroupPastCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QColor color;
    QString title;
    QString scalValue;

    // Swatch, name and share from the fields.
    void loadValues();
    void hiddenLine();

    QWidget *colorView() const { return m_colorView; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellScalLabel() const { return m_cellScalLabel; }
    QWidget *sepView() const { return m_sepView; }

    void prepareForReuse() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_colorView = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellScalLabel = nullptr;
    QWidget *m_sepView = nullptr;
};

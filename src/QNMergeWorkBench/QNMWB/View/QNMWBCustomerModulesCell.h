#pragma once
// The custom-module card: hosts the view another business module delivered for the row,
// pinned to the card's edges. It holds one view at a time and gives it back (unparented) when
// it shows another row or goes away, because the module record, not the cell, keeps the view.
// GUI thread.

#include "QNMWBCell.h"

#include <QPointer>

class QNMWBCustomerModulesCell : public QNMWBCell
{
    Q_OBJECT
public:
    QNMWBCustomerModulesCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model,
                             QWidget *parent = nullptr);
    ~QNMWBCustomerModulesCell() override;

    QWidget *customView() const { return m_customView; }

    // No container and no grid: the whole card is the hosted view.
    void setUp(const QNMWBModelPtr &model) override;

protected:
    using QNMWBCell::dataFill;
    void dataFill(const QNMWBModelPtr &model) override;
    void layoutCard() override;

private:
    void releaseCustomView();

    QPointer<QWidget> m_customView;
};

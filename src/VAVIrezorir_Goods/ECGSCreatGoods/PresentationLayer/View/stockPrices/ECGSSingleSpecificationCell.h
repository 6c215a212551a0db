#pragma once
// The sale-attributes row of the stock and prices page with one SKU: one button that calls
// actionblock. Clips its content, so a height of 0 hides it. Made once by its page and kept;
// GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class QPushButton;

class ECGSSingleSpecificationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSSingleSpecificationCell(CellStyle style = CellStyle::Default,
                                         const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    static ECGSSingleSpecificationCell *cellFromLayout();

    std::function<void()> actionblock;
    QPushButton *specificationBtn() const { return m_specificationBtn; }
    void btnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_specificationBtn = nullptr;
    QWidget *m_titleLabel = nullptr;
};

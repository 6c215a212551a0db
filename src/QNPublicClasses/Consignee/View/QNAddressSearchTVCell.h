#pragma once
// One address suggestion: place name with its region on the first line, the street address
// below. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class PZLabel;

class QNAddressSearchTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNAddressSearchTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    PZLabel *areaLabel() const { return m_areaLabel; }
    PZLabel *addressLabel() const { return m_addressLabel; }
    void updateAreaText(const QString &area, const QString &address);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZLabel *m_areaLabel = nullptr;
    PZLabel *m_addressLabel = nullptr;
};

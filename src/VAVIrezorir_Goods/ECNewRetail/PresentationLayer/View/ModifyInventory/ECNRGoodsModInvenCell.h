#pragma once
// One warehouse row of the sellable-stock page: the warehouse kind, its sellable stock and,
// when the warehouse's stock may be changed here, the button "修改", whose tap calls
// modInvenActionCallBack with the row's warehouse. GUI thread; owned by the table.

#include "ECGoodswarehouseInfoModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECNRGoodsModInvenCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECNRGoodsModInvenCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    std::function<void(const ECGoodswarehouseInfoModel &warehouse)> modInvenActionCallBack;

    const ECGoodswarehouseInfoModel &inventoryModel() const { return m_inventoryModel; }
    void setInventoryModel(const ECGoodswarehouseInfoModel &warehouse);

    QLabel *kindLabel() const { return m_kindLabel; }
    QLabel *stockLabel() const { return m_stockLabel; }
    QPushButton *modifyButton() const { return m_modifyButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGoodswarehouseInfoModel m_inventoryModel;
    QLabel *m_kindLabel = nullptr;
    QLabel *m_stockLabel = nullptr;
    QPushButton *m_modifyButton = nullptr;
};

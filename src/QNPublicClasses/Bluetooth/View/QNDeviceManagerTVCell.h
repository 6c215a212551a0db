#pragma once
// One printer row of the account centre's Bluetooth page: the Bluetooth icon, the printer's
// name (brand colour when connected) and a hairline at the top. Its views are made on first
// use and placed on every layout. Owned by the table; GUI thread.

#include "QNTableViewCell.h"

class PZLabel;
class QLabel;

class QNDeviceManagerTVCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit QNDeviceManagerTVCell(QWidget *parent = nullptr);

    static QString cellReuseIdentifier();

    QLabel *bluetoothIcon();
    PZLabel *bluetoothName();
    QWidget *lineView();

    void updateBluetoothName(const QString &name, bool isConnected);
    bool isConnectedShown() const { return m_connected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_bluetoothIcon = nullptr;
    PZLabel *m_bluetoothName = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_connected = false;
};

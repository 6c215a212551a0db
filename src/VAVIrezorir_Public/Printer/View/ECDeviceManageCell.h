#pragma once
// One printer row of the device page: a selection marker and the printer's name, or a
// placeholder line when there is no printer to show. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;
class QPushButton;

class ECDeviceManageCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECDeviceManageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                QWidget *parent = nullptr);

    QPushButton *tagButton() const { return m_tagButton; }
    QPushButton *bluetoothName() const { return m_bluetoothName; }
    QLabel *placehodlerLabel() const { return m_placehodlerLabel; }

    // An empty name shows the placeholder instead of the marker and the name.
    void configureBluetoothName(const QString &name, bool isSelected);
    void setPlaceholderText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_tagButton = nullptr;
    QPushButton *m_bluetoothName = nullptr;
    QLabel *m_placehodlerLabel = nullptr;
};

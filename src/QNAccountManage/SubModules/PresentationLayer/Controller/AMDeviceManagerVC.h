#pragma once
// "设备管理": the Bluetooth printer page with the two test prints it offers, a sample receipt
// (ESC/POS) and a sample 40 × 30 mm label (TSPL command text in GB18030). A failed send is told
// by the printer layer's message. GUI thread; owned by its navigation stack.

#include "QNDeviceManagerVC.h"

#include <QByteArray>
#include <QStringList>

class AMDeviceManagerVC : public QNDeviceManagerVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMDeviceManagerVC(QWidget *parent = nullptr);

    void printReceipt();
    void printTag();

    static QByteArray receiptBytes();
    // The label's command lines, joined by line feeds when sent.
    static QStringList tagLines();
    static QByteArray tagBytes();

protected:
    void viewDidLoad() override;

private:
    void send(const QByteArray &bytes);
};

#pragma once
// Prints the receipt of a counter transaction: checks Bluetooth and the held printer, asks the
// server for the receipt ("ZODud.guideCommon.printReceipt") laid out for the stored paper
// width, downloads its QR picture, builds the ESC/POS bytes and hands them to the printer in
// the stored number of copies (automatic prints) or one copy (asked for). The copies' outcomes
// are gathered into one toast. Also reads and stores the print settings and fills the device
// page's printer lists.
//
// A page makes one with viewModelWithVC() and keeps it; its requests carry the page's request
// name. Only the answer to the latest request is used. GUI thread.

#include "ECPrintReceiptModel.h"
#include "ECPrintSettingModel.h"
#include "HeavyModules/BluetoothService.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class JWPrinter;
class QNBaseViewController;

class ECPrinterManager : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Peripheral = platform::BluetoothPeripheral;
    using Complete = std::function<void(bool)>;

    enum ReceiptType : qint64 { CounterBill = 1, Consume = 2, Recharge = 3, OpenCard = 4 };
    static constexpr const char *kReceiptApi = "ZODud.guideCommon.printReceipt";
    static constexpr const char *kTestOrderNo = "123456789012";
    // The narrowest QR picture a scanner reads reliably off thermal paper, in printer dots.
    static constexpr int kMinQrDots = 280;

    Q_INVOKABLE ECPrinterManager() = default;

    bool isTestPrint = false;
    bool isAutoPrint = false;
    QString orderNo;
    QString tradeId;
    qint64 receiptType = CounterBill;
    ECPrintSettingModel printSetting = ECPrintSettingModel::defaultRecord();
    ECPrintReceiptModel testReceiptInfo;
    QList<Peripheral> linkedList;
    QList<Peripheral> avildLinkList;

    void autoPrintFunction(bool isAutoPrint, const QString &orderNo, qint64 receiptType, QNBaseViewController *fromVc);
    void autoPrintFunctionTradeId(bool isAutoPrint, const QString &tradeId, QNBaseViewController *fromVc);
    void autoPrintFunction(bool isAutoPrint, QNBaseViewController *fromVc);
    void testPrintWithComplete(Complete complete);
    void queryBluetoothDeviceWithComplete(std::function<void()> complete);

    void queryLocalPrintSettingInfo();
    void saveLocalPrintSettingInfoWithModel(const ECPrintSettingModel &model);
    // The stored record, or the default one when nothing is stored.
    static ECPrintSettingModel storedPrintSetting();

    void queryPrintReceiptDataWithComplete(Complete complete);
    void readyForPrintWithComplete(Complete complete);
    void downloadImages(const QStringList &urls, std::function<void(const QList<QVariantList> &)> complete);
    // [pictures, texts] for the receipt's QR section.
    QList<QVariantList> combineImageAndText(const QMap<QString, QImage> &images) const;
    void startPrintingReceiptWithImageDict(const QList<QVariantList> &imagesAndTexts);

    // The bytes of one copy of testReceiptInfo with the given QR pictures and captions.
    QByteArray receiptBytes(const QList<QVariantList> &imagesAndTexts) const;
    // Width of the QR picture in points and the screen's scale (pixels per point).
    static int qrPictureWidth(double imageWidth, double scale);
    static double screenScale();

private:
    // The rest of a print once Bluetooth answered that it is on.
    void printWhenBluetoothIsOpen(bool autoPrint, QPointer<QNBaseViewController> page);
    void buildReceipt(JWPrinter &printer, const QList<QVariantList> &imagesAndTexts) const;

    QNLatestRequest m_requests;
};

/*
 * Turns an order or trade number into printed receipts. The entry points store what to print in
 * members, reload the local settings and, except for the test print, check Bluetooth and the
 * printer. The receipt is then requested from the server, its QR picture is downloaded and
 * converted, and the finished bytes go to ECBluetoothManager once per copy. These steps share
 * orderNo, tradeId, receiptType, printSetting and testReceiptInfo, so they must run in that order.
 * Tickets from m_requests drop answers that a later request has overtaken.
 */
#include "ECPrinterManager.h"
#include "ECPrintSettingController.h"

#include "ECBluetoothManager.h"
#include "ECService.h"
#include "JWPrinter.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNImageLoader.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNRequestResponseRefactor.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <memory>

namespace {
QString ecPrintSettingKey()
{
    return QString::fromLatin1(ECPrintSettingModel::kStorageKey);
}

// The outcomes of the copies of one print, told to the merchant once all are in: the first
// failure's message, else the link's success message.
struct ECPrintCopiesOutcome
{
    // Copies whose outcome is still awaited. The callbacks of one print share this record, and the
    // one that brings it to 0 shows the toast.
    int remaining = 0;
    QString successMessage;
    QString failureMessage;
};

// "小票打印中" is often still on screen when a short receipt's outcome arrives; the shared
// toast shows the outcome once it has gone.
void ecPrintOutcomeToast(const QString &text)
{
    QNSVP::showSVPWithType(2, text, 2, true, nullptr);
}
} // namespace

// The number and type are stored before the shared path starts, because the request is built from
// these members, possibly only after a wait for the radio's first report.
void ECPrinterManager::autoPrintFunction(bool autoPrint, const QString &number, qint64 type, QNBaseViewController *fromVc)
{
    orderNo = number;
    receiptType = type;
    autoPrintFunction(autoPrint, fromVc);
}

// Opened cards are identified by a trade number instead of an order number; setting the type to
// OpenCard is what makes the request send tradeId.
void ECPrinterManager::autoPrintFunctionTradeId(bool autoPrint, const QString &trade, QNBaseViewController *fromVc)
{
    tradeId = trade;
    receiptType = OpenCard;
    autoPrintFunction(autoPrint, fromVc);
}

void ECPrinterManager::autoPrintFunction(bool autoPrint, QNBaseViewController *fromVc)
{
    isAutoPrint = autoPrint;
    // Loaded before the Bluetooth check, since the answer may come before that call returns and
    // the next step already reads isAutomaticPrint.
    queryLocalPrintSettingInfo();
    QPointer<ECPrinterManager> self(this);
    // The answer may come much later, when the page is already closed. Printing goes on without
    // it; only the loading sign and the jump to the settings need the page.
    QPointer<QNBaseViewController> page(fromVc);
    ECBluetoothManager::bluetoothIsOpen([self, page, autoPrint](bool open) {
        if (self && open)
            self->printWhenBluetoothIsOpen(autoPrint, page);
    });
}

void ECPrinterManager::printWhenBluetoothIsOpen(bool autoPrint, QPointer<QNBaseViewController> page)
{
    // Only automatic prints obey the merchant's switch; a print asked for by hand goes on even
    // when the switch is off.
    if (autoPrint && !printSetting.isAutomaticPrint)
        return;
    if (ECBluetoothManager::sharedshareInstance()->printer().isNull()) {
        QNAlertView::ask(
            [page](int index) {
                if (index == 1 && page)
                    ECPrintSettingController::open(page);
            },
            QStringLiteral("蓝牙设备未连接，是否跳转设置页面？"), QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
        return;
    }
    if (page)
        page->showLoading();
    // The result is ignored because the loading sign has to go after success and failure alike.
    queryPrintReceiptDataWithComplete([page](bool) {
        if (page)
            page->hideLoading();
    });
}

// Goes straight to the request with a fixed order number, without the Bluetooth and printer checks
// of autoPrintFunction. If no printer is held, printWithContent reports that as the outcome.
void ECPrinterManager::testPrintWithComplete(Complete complete)
{
    isTestPrint = true;
    orderNo = QString::fromLatin1(kTestOrderNo);
    receiptType = CounterBill;
    queryLocalPrintSettingInfo();
    queryPrintReceiptDataWithComplete(std::move(complete));
}

// Splits printers into the one held and the others found. With A held and a scan that reports A, B
// and B, linkedList is [A] and avildLinkList is [B]. The held printer is listed before the scan
// starts, so it appears even if the scan finds nothing.
void ECPrinterManager::queryBluetoothDeviceWithComplete(std::function<void()> complete)
{
    const Peripheral held = ECBluetoothManager::sharedshareInstance()->printer();
    linkedList.clear();
    if (!held.isNull())
        linkedList.append(held);
    avildLinkList.clear();
    QPointer<ECPrinterManager> self(this);
    ECBluetoothManager::scanVaildPrinterWithComplete([self, complete](const QList<Peripheral> &found) {
        if (!self)
            return;
        self->avildLinkList.clear();
        for (const Peripheral &peripheral : found) {
            if (!self->linkedList.contains(peripheral) && !self->avildLinkList.contains(peripheral))
                self->avildLinkList.append(peripheral);
        }
        if (complete)
            complete();
    });
}

ECPrintSettingModel ECPrinterManager::storedPrintSetting()
{
    const std::optional<QVariantMap> stored = QNUserDefaults::dictForKey(ecPrintSettingKey());
    // Only a device with nothing stored gets the default record, whose picture width of 100
    // differs from the 69.12 that setting the 58 mm format gives.
    if (!stored)
        return ECPrintSettingModel::defaultRecord();
    return QNModelMapper::map<ECPrintSettingModel>(*stored);
}

void ECPrinterManager::queryLocalPrintSettingInfo()
{
    // Read again for each print, so changes saved on the settings page apply to the next receipt
    // without restarting anything.
    printSetting = storedPrintSetting();
}

void ECPrinterManager::saveLocalPrintSettingInfoWithModel(const ECPrintSettingModel &model)
{
    QNUserDefaults::setDict(QNModelMapper::toJson(model).toVariantMap(), ecPrintSettingKey());
}

// The request carries the paper width, 58 or 80, because the server lays the texts out for it;
// printSetting must therefore be loaded before this call.
void ECPrinterManager::queryPrintReceiptDataWithComplete(Complete complete)
{
    QVariantMap info;
    if (receiptType == OpenCard)
        info.insert(QStringLiteral("traceId"), tradeId);
    else
        info.insert(QStringLiteral("orderNo"), orderNo.toLongLong());
    const QVariantMap params{{QStringLiteral("receiptFormat"), printSetting.format()},
                             {QStringLiteral("receiptType"), receiptType},
                             {QStringLiteral("printRemark"), isTestPrint ? 0 : 1},
                             {QStringLiteral("printReceiptInfoVo"), info}};
    // A receipt names the customer's purchases and amounts: its answer stays out of the logs.
    static const bool unlogged = (QNRequestResponseRefactor::keepAnswersOutOfLogs(QString::fromLatin1(kReceiptApi)), true);
    Q_UNUSED(unlogged);
    // Taken before the post, so that a newer print makes this one's answer stale. A stale answer
    // is dropped entirely, and its complete is not called.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECPrinterManager> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kReceiptApi), requestVCName(), params,
        [self, generation, complete](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The printer prints what it is given: a receipt whose texts are not plain texts, or
            // that has no body to print, is told and nothing is printed.
            static const QNModelShape::Needs needs{
                {QStringLiteral("receiptPrintBody")},
                {QStringLiteral("receiptType")},
                {QStringLiteral("receiptPrintHead"), QStringLiteral("receiptPrintBody"),
                 QStringLiteral("receiptPrintFooter"), QStringLiteral("orderNo"), QStringLiteral("qrCodeInfo")}};
            if (!QNModelShape::readable<ECPrintReceiptModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("小票数据异常，无法打印"), 2, true, nullptr);
                if (complete)
                    complete(false);
                return;
            }
            // Stored only after the shape check, because the picture and layout steps read this
            // member without testing the body again.
            self->testReceiptInfo = QNModelMapper::map<ECPrintReceiptModel>(response.data.toObject());
            self->readyForPrintWithComplete(complete);
        },
        [self, generation, complete](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (complete)
                complete(false);
        });
}

// A receipt without a QR address passes through with an empty list and so takes the same path. A
// result of true means the copies were handed over, not that paper came out; the printer's own
// outcome is told later by toast.
void ECPrinterManager::readyForPrintWithComplete(Complete complete)
{
    QStringList urls;
    if (!testReceiptInfo.qrCodeUrl.isEmpty())
        urls.append(testReceiptInfo.qrCodeUrl);
    // Uses the current ticket instead of drawing a new one, since the download belongs to the same
    // print. A new request started meanwhile still makes it stale.
    const QNLatestRequest::Ticket generation = m_requests.current();
    QPointer<ECPrinterManager> self(this);
    downloadImages(urls, [self, generation, complete](const QList<QVariantList> &imagesAndTexts) {
        if (!self || !generation.isLatest())
            return;
        self->startPrintingReceiptWithImageDict(imagesAndTexts);
        if (complete)
            complete(true);
    });
}

void ECPrinterManager::downloadImages(const QStringList &urls, std::function<void(const QList<QVariantList> &)> complete)
{
    struct Pending
    {
        int remaining = 0;
        QMap<QString, QImage> images;
    };
    // Shared by the download callbacks, which run after this function has returned.
    auto pending = std::make_shared<Pending>();
    pending->remaining = int(urls.size());
    QPointer<ECPrinterManager> self(this);
    auto finish = [self, pending, complete] {
        if (self && complete)
            complete(self->combineImageAndText(pending->images));
    };
    if (urls.isEmpty()) {
        // Asynchronous like a download, so callers see one order of events.
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        return;
    }
    for (const QString &address : urls) {
        QNImageLoader::shared()->load(QUrl(address), this, [pending, address, finish](const QImage &image, const QString &) {
            // A failed download is left out of the map but still counted below. Otherwise one
            // missing picture would keep the receipt from being printed.
            if (!image.isNull())
                pending->images.insert(address, image);
            if (--pending->remaining == 0)
                finish();
        });
    }
}

double ECPrinterManager::screenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int ECPrinterManager::qrPictureWidth(double imageWidth, double scale)
{
    int width = int(imageWidth);
    if (scale > 0 && kMinQrDots / scale > width)
        width = int(kMinQrDots / scale);
    return width;
}

// Returns two lists of equal length, pictures first and captions second, matched by index. Both
// are empty if there is no QR address, the download failed or the conversion gave no image, and
// the receipt is then printed without the QR block.
QList<QVariantList> ECPrinterManager::combineImageAndText(const QMap<QString, QImage> &images) const
{
    QVariantList pictures;
    QVariantList texts;
    const QImage qr = images.value(testReceiptInfo.qrCodeUrl);
    if (!testReceiptInfo.qrCodeUrl.isEmpty() && !qr.isNull()) {
        const double scale = screenScale();
        const int side = int(qrPictureWidth(printSetting.imageWidth, scale) * scale);
        // The aspect ratio is kept, so a picture that is not square fits inside the side length
        // without being stretched.
        QImage fitted = qr.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(1);
        const QImage mono = JWPrinterImage::blackAndWhiteImage(fitted);
        // The JPEG round trip at quality 0.4 evens out the scanner's grey noise before the
        // raster's hard threshold.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        mono.save(&buffer, "JPG", 40);
        QImage decoded;
        decoded.loadFromData(jpeg, "JPG");
        if (!decoded.isNull()) {
            // Picture and caption are added together, so that a caption never appears without its
            // picture or slips to another index.
            pictures.append(decoded);
            texts.append(testReceiptInfo.qrCodeInfo);
        }
    }
    return {pictures, texts};
}

// Gives the bytes of one copy without sending them, through the same buildReceipt that printing
// uses.
QByteArray ECPrinterManager::receiptBytes(const QList<QVariantList> &imagesAndTexts) const
{
    JWPrinter printer;
    buildReceipt(printer, imagesAndTexts);
    return printer.getFinalData();
}

// The order of the calls is the order on paper: head, body, bar code, pictures with captions,
// footer and two closing line feeds. Head and bar code are skipped when empty, while body and
// footer are appended as they come.
void ECPrinterManager::buildReceipt(JWPrinter &printer, const QList<QVariantList> &imagesAndTexts) const
{
    if (!testReceiptInfo.receiptPrintHead.isEmpty())
        printer.appendText(testReceiptInfo.receiptPrintHead, 1);
    printer.appendText(testReceiptInfo.receiptPrintBody, 1);
    if (!testReceiptInfo.orderNo.isEmpty())
        printer.appendBarCodeWithInfo(testReceiptInfo.orderNo);
    printer.appendNewLine();
    // value() yields an empty list when the entry is absent, so an empty argument simply gives a
    // receipt without pictures.
    const QVariantList pictures = imagesAndTexts.value(0);
    const QVariantList texts = imagesAndTexts.value(1);
    for (int j = 0; j < pictures.size(); ++j) {
        const QImage picture = pictures.at(j).value<QImage>();
        printer.appendImage(picture, 1, picture.width());
        printer.appendNewLine();
        printer.appendText(texts.value(j).toString(), 1);
    }
    printer.appendText(testReceiptInfo.receiptPrintFooter, 1);
    printer.appendNewLine();
    printer.appendNewLine();
}

void ECPrinterManager::startPrintingReceiptWithImageDict(const QList<QVariantList> &imagesAndTexts)
{
    QNSVP::showSVPWithType(1, QStringLiteral("小票打印中"), 2, true, nullptr);
    // Only automatic prints use the stored number: 3 gives three copies, 0 or a negative value
    // gives none. A print by hand is a single copy whatever the setting says.
    const qint64 copies = isAutoPrint ? qMax<qint64>(printSetting.printNum, 0) : 1;
    if (copies == 0)
        return;
    // Every copy is the same receipt: built once, handed to the link copy after copy.
    JWPrinter receipt;
    buildReceipt(receipt, imagesAndTexts);
    QNLog(QStringLiteral("printing %1 copies of a receipt of type %2").arg(copies).arg(receiptType));
    auto outcome = std::make_shared<ECPrintCopiesOutcome>();
    // Set to the full number before the first copy is handed over, because printWithContent may
    // answer at once. Counting up inside the loop could reach 0 after the first copy and show a
    // toast too early.
    outcome->remaining = int(copies);
    ECBluetoothManager *connection = ECBluetoothManager::sharedshareInstance();
    for (qint64 copy = 0; copy < copies; ++copy) {
        // With three copies of which the second fails, remaining goes 3, 2, 1, 0 and the merchant
        // sees one toast with the second copy's message. The callback uses only the shared record,
        // so it works even after this manager is gone.
        connection->printWithContent(receipt, [outcome](bool success, const QString &message) {
            if (success && outcome->successMessage.isEmpty())
                outcome->successMessage = message;
            if (!success && outcome->failureMessage.isEmpty())
                outcome->failureMessage = message;
            if (--outcome->remaining > 0)
                return;
            ecPrintOutcomeToast(outcome->failureMessage.isEmpty() ? outcome->successMessage : outcome->failureMessage);
        });
    }
}

#include "moc_ECPrinterManager.cpp"

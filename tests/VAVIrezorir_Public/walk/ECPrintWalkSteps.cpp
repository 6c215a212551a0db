/*
 * Adds to a walk the steps of a first print that finds no printer: the question, the print
 * settings, the receipt preview, connecting the sandbox's printer and the way back. Each step
 * pairs a condition with an action, and each action opens the page that the next condition waits
 * for, so the order matters. The pages and notices are looked up afresh in every step instead of
 * being kept, since they come and go between steps. The preview steps also let the walk through
 * when the settings do not offer a preview.
 */
#include "ECPrintWalkSteps.h"

#include "ECBluetoothManager.h"
#include "ECDeviceManagerViewController.h"
#include "ECPrintReceiptPreviewPopController.h"
#include "ECPrintSettingController.h"
#include "QNBaseViewController.h"
#include "QNWalk.h"
#include "SandboxBluetoothCentral.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {
// Compared with a label's whole text, so this has to match the wording on screen exactly,
// punctuation included.
const QString kPrintWalkBluetoothOff = QStringLiteral("手机蓝牙未开启，请手动开启!");
const QString kPrintWalkNoPrinter = QStringLiteral("蓝牙设备未连接，是否跳转设置页面？");

// The alert a print shows when it cannot reach a printer (its text `text`), by its buttons.
QWidget *printWalkNotice(const QNWalk &walk, const QString &text)
{
    for (QLabel *label : walk.window()->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text() != text)
            continue;
        // Climbs from the label to the nearest ancestor that also contains one of the buttons, so
        // the result holds both the text and the buttons to tap.
        for (QWidget *w = label->parentWidget(); w; w = w->parentWidget()) {
            if (QNWalk::buttonTitled(w, QStringLiteral("确定")) || QNWalk::buttonTitled(w, QStringLiteral("取消")))
                return w;
        }
    }
    return nullptr;
}

// Taken from the sandbox's own constant, so the device list and the connection check look for the
// name that the sandbox announces.
QString printWalkPrinterName()
{
    return QString::fromUtf8(platform::SandboxBluetoothCentral::kPrinterName);
}

// Null until the page has settled and lies on top, so the steps use it both as their condition and
// to reach the page.
ECPrintSettingController *printWalkSettings(const QNWalk &walk)
{
    ECPrintSettingController *page = walk.visible<ECPrintSettingController>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}
} // namespace

namespace ECPrintWalkSteps {

// The steps run after this function has returned, so they hold their own copies of printEntry. The
// walk is held by reference and has to outlive them.
void addPrinting(QNWalk &walk, std::function<QWidget *()> printEntry)
{
    walk.add(QStringLiteral("print entry"), [printEntry] { return printEntry() != nullptr; },
             [&walk, printEntry] { walk.tap(printEntry()); });
    // The workbench woke the radio before this first print: it is on and no printer is held, so
    // the question leads to the print settings. The radio never said "off".
    walk.add(QStringLiteral("print question"),
             [&walk] {
                 // Checked first, so that the wrong notice ends the walk with a clear reason
                 // instead of a wait for a question that does not come.
                 if (printWalkNotice(walk, kPrintWalkBluetoothOff)) {
                     walk.fail(QStringLiteral("the first print says Bluetooth is off"));
                     return false;
                 }
                 return printWalkNotice(walk, kPrintWalkNoPrinter) != nullptr;
             },
             [&walk] {
                 walk.save(QStringLiteral("print-question"));
                 walk.tap(QNWalk::buttonTitled(printWalkNotice(walk, kPrintWalkNoPrinter), QStringLiteral("确认")));
             });
    walk.add(QStringLiteral("print settings"), [&walk] { return printWalkSettings(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("print-settings"));
                 // The receipt previews are offered outside the "VAVIrezorir" business line only.
                 QWidget *shopping = printWalkSettings(walk)->shoppingView();
                 // When the entry is hidden nothing is tapped, and the next step accepts the
                 // unchanged settings page.
                 if (shopping->isVisible())
                     walk.tap(shopping);
             });
    // Ready in two cases: the pop-up shows a loaded picture, or there is no pop-up and the
    // settings hide the entry. If the entry is visible, the step keeps waiting for the pop-up.
    walk.add(QStringLiteral("receipt preview"),
             [&walk] {
                 auto *pop = walk.visible<ECPrintReceiptPreviewPopController>();
                 if (!pop) {
                     ECPrintSettingController *settings = printWalkSettings(walk);
                     return settings && !settings->shoppingView()->isVisible();
                 }
                 return pop->imageView() && !pop->imageView()->pixmap().isNull();
             },
             [&walk] {
                 if (!walk.visible<ECPrintReceiptPreviewPopController>())
                     return;
                 // Saved once the pop-up has faded in; a tap beside the receipt closes it.
                 QTimer::singleShot(500, &walk, [&walk] {
                     walk.save(QStringLiteral("print-receipt-preview"));
                     // Looked up again because the pop-up may have gone during the 500 ms wait;
                     // everything below allows for null.
                     auto *pop = walk.visible<ECPrintReceiptPreviewPopController>();
                     // The blank area is the button under the panel that covers the whole pop-up.
                     QWidget *blank = pop;
                     for (QPushButton *button : pop ? pop->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)
                                                    : QList<QPushButton *>()) {
                         // Matched by its size, the full area of the pop-up. If no button fits,
                         // the pop-up itself is tapped.
                         if (button->geometry() == pop->rect())
                             blank = button;
                     }
                     // Taps 8 pixels from the left edge at half height, beside the receipt; in a
                     // pop-up 812 high that is (8, 406).
                     walk.tap(blank, blank ? QPoint(8, blank->height() / 2) : QPoint());
                 });
             });
    // Waits for both: the pop-up gone and the settings page settled on top again, as its device
    // button is tapped next.
    walk.add(QStringLiteral("print settings after the preview"),
             [&walk] { return !walk.visible<ECPrintReceiptPreviewPopController>() && printWalkSettings(walk); },
             [&walk] { walk.tap(printWalkSettings(walk)->deviceButton()); });
    walk.add(QStringLiteral("printer devices with the sandbox's printer found"),
             [&walk] {
                 auto *devices = walk.visible<ECDeviceManagerViewController>();
                 return QNWalk::settled(devices)
                        && QNWalk::itemLabelled(devices, "ECDeviceManageCell", printWalkPrinterName());
             },
             [&walk] {
                 walk.save(QStringLiteral("print-devices"));
                 auto *devices = walk.visible<ECDeviceManagerViewController>();
                 walk.tap(QNWalk::itemLabelled(devices, "ECDeviceManageCell", printWalkPrinterName()));
             });
    // The manager holding the printer is not enough. The page must also have stopped loading and
    // show the heading for connected devices, so that the saved picture shows the finished state.
    walk.add(QStringLiteral("printer connected"),
             [&walk] {
                 auto *devices = walk.visible<ECDeviceManagerViewController>();
                 return QNWalk::settled(devices) && !devices->isLoadingShown()
                        && ECBluetoothManager::sharedshareInstance()->printer().name == printWalkPrinterName()
                        && QNWalk::showsText(devices, QStringLiteral("已连接设备"));
             },
             [&walk] {
                 // The connection's toast goes first.
                 QTimer::singleShot(2500, &walk, [&walk] {
                     walk.save(QStringLiteral("print-device-connected"));
                     walk.tap(QNWalk::backButtonOf(walk.visible<ECDeviceManagerViewController>()));
                 });
             });
    walk.add(QStringLiteral("print settings with the printer connected"),
             [&walk] { return !walk.visible<ECDeviceManagerViewController>() && printWalkSettings(walk); },
             [&walk] { walk.tap(QNWalk::backButtonOf(printWalkSettings(walk))); });
    // Has nothing left to do; its condition confirms that the settings page was really left.
    walk.add(QStringLiteral("back from printing"), [&walk] { return !walk.visible<ECPrintSettingController>(); }, [] {});
}

} // namespace ECPrintWalkSteps

/*
 * Carries a sheet through its life: present() wraps it in a navigation and records that in the
 * caller's weak pointer, and close() fades the navigation out. No state is kept here; the caller's
 * pointer alone tells whether the sheet is up.
 */
#include "ECCouponsSheetSupport.h"

#include "ECSendCouponsStyle.h"
#include "PZViewAnimation.h"
#include "QNButton.h"
#include "QNCommonTool.h"
#include "QNPresenPushPopManage.h"
#include "QNScreen.h"
#include "QNTableView.h"

#include <QLabel>

void ECCouponsSheetSupport::present(QWidget *sheet, QPointer<QNNavigationViewController> &navigation,
                                    const std::function<void()> &beforePresent)
{
    QWidget *root = QNCommonTool::rootViewController();
    // The pointer still holds during the fade-out, so a call made in that time does nothing
    // either; it empties itself once the navigation is deleted.
    if (!root || navigation)
        return;
    if (beforePresent)
        beforePresent();
    auto *created = new QNNavigationViewController(sheet);
    // Recorded before presenting, so a nested call already finds the sheet up.
    navigation = created;
    auto *manage = new QNPresenPushPopManage(created);
    // Presented animated with the cross-dissolve: the mask and the table fade in together.
    manage->presentViewController(root, created, false, {}, false);
    PZViewAnimation::fade(created, 0.0, 1.0);
}

void ECCouponsSheetSupport::close(QWidget *sheet, QNNavigationViewController *navigation)
{
    if (navigation) {
        // Dismissed animated: the sheet fades out whole, then goes.
        QPointer<QNNavigationViewController> leaving(navigation);
        // Starts from the present opacity: a sheet closed halfway through its fade-in goes from
        // there to 0 without first jumping to full.
        PZViewAnimation::fade(navigation, PZViewAnimation::opacityOf(navigation), 0.0,
                              PZViewAnimation::kCrossDissolveSeconds, [leaving] {
                                  // The navigation can be destroyed by someone else before the
                                  // fade ends.
                                  if (!leaving)
                                      return;
                                  leaving->hide();
                                  leaving->deleteLater();
                              });
    } else {
        sheet->hide();
        // Deletion waits for the event loop, since the click that leads here may come from a
        // button inside this sheet.
        sheet->deleteLater();
    }
}

QWidget *ECCouponsSheetSupport::header(QWidget *sheet, QNTableView *table, const QString &title,
                                       const QString &titleName, const QString &closeName,
                                       std::function<void()> onClose, QNButton **closeButton)
{
    namespace style = ECSendCouponsStyle;
    const int width = table ? table->viewport()->width() : int(QNScreen::mainScreenWidth());
    auto *header = new QWidget;
    header->setAutoFillBackground(true);
    style::setBackground(header, style::hex(style::kWhiteHex));
    header->resize(width, style::kHeaderHeight);
    auto *label = new QLabel(title, header);
    if (!titleName.isEmpty())
        label->setObjectName(titleName);
    // Keeps a title that contains markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::couponFont(15, true));
    style::setTextColor(label, style::hex(style::kTitleHex));
    // With a width of 375 the title spans 15 to 310, leaving the right end to the close button.
    label->setGeometry(15, (style::kHeaderHeight - 20) / 2, width - 80, 20);
    auto *close = new QNButton(header);
    close->setObjectName(closeName);
    close->setImage(QNImageAsset::imageNamed(style::kPictureClose, QSize(style::kCloseSize, style::kCloseSize)));
    close->setGeometry(width - 15 - style::kCloseSize, (style::kHeaderHeight - style::kCloseSize) / 2,
                       style::kCloseSize, style::kCloseSize);
    QObject::connect(close, &QNButton::clicked, sheet, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    if (closeButton)
        *closeButton = close;
    return header;
}

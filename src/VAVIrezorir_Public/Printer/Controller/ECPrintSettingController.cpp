/*
 * Lets the merchant set automatic printing, the number of copies and the paper width, and look at
 * sample receipts. One settings record, held by the printer manager, is the source of truth: the
 * click handlers change it and call updateUI, which sets the controls from it, and hideEvent
 * stores it. A tap on a sample goes through eventFilter to onClickOtherViews, which gets the
 * picture from an in-memory cache or the image loader and opens the preview pop-up.
 */
#include "ECPrintSettingController.h"
#include "ECDeviceManagerViewController.h"
#include "QNPageOpen.h"

#include "ECBluetoothManager.h"
#include "ECGlobalVariable.h"
#include "ECPrintReceiptPreviewPopController.h"
#include "ECPrinterManager.h"
#include "ECPrinterStyle.h"
#include "ECService.h"
#include "PZIphoneAdaptation.h"
#include "PZNetworkDomainManager.h"
#include "PZThemeManager.h"
#include "QNImageLoader.h"
#include "QNSVP.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The kinds of the preview in order of their views, as the preview files name them.
const char *const kECPreviewKindNames[] = {"bill", "consume", "recharge", "vip"};
// Indexed by the same kind as the names above, so the two arrays must keep the same order and
// length; otherwise a caption would open the picture of another receipt.
const char *const kECPreviewKindTitles[] = {"购物小票", "消费小票", "充值小票", "开卡小票"};

QColor ecPrintSettingColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

void ecPrintSettingFill(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

QLabel *ecPrintSettingLabel(const QString &text, int pixels, const char *colorId, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    // Plain text keeps QLabel from guessing at rich text, so a caption containing markup
    // characters would be shown as written.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ecPrintSettingColor(colorId));
    label->setPalette(palette);
    return label;
}

// Puts both pictures into one icon under the Off and On states. A checkable button then picks the
// picture by its checked state, and updateUI has no icons to swap.
QIcon ecPrintSettingIcon(const QString &off, const QString &on)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(off)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(on)), QIcon::Normal, QIcon::On);
    return icon;
}

// A checkable button whose checked state is the "selected" state of its row; it does not toggle
// itself: the page sets it from the record after each action.
QPushButton *ecPrintSettingToggle(const QIcon &icon, const QSize &iconSize, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFlat(true);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    button->setCursor(Qt::PointingHandCursor);
    // Only the picture tells the state, not a pressed-in frame.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

// Builds a fixed-height row with its title at the left and hands the layout back through
// rowLayout. The stretch comes last here, so widgets the caller adds afterwards end up at the
// right edge. rowLayout is written without a check and must not be null.
QWidget *ecPrintSettingRow(const QString &title, QWidget *parent, QHBoxLayout **rowLayout)
{
    using namespace ECPrinterStyle;
    auto *row = new QWidget(parent);
    row->setFixedHeight(kRowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kSideInset, 0, kSideInset, 0);
    layout->addWidget(ecPrintSettingLabel(title, kTextPixels, kTextColorId, row));
    layout->addStretch(1);
    *rowLayout = layout;
    return row;
}
} // namespace

ECPrintSettingController *ECPrintSettingController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPrintSettingController>(from, args, animated);
}

ECPrintSettingController::ECPrintSettingController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECPrintSettingController::~ECPrintSettingController() = default;

// Creates the manager on first use and keeps it, so the settings record inside it stays the same
// object for the life of the page.
ECPrinterManager *ECPrintSettingController::printerMgr()
{
    if (!m_printerMgr)
        m_printerMgr = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(this);
    return m_printerMgr.get();
}

// Points into the manager instead of copying, so a handler that writes through it changes the very
// record that updateUI reads and hideEvent stores. The page must not free it.
ECPrintSettingModel *ECPrintSettingController::settingModel()
{
    return &printerMgr()->printSetting;
}

void ECPrintSettingController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("打印设置"));
    // The order matters: the record is loaded before updateUI shows it, and the views are built
    // before baseConfig and updateUI, which use their pointers without checks.
    queryLocalPrintSetting();
    buildViews();
    baseConfig();
    updateUI();
}

void ECPrintSettingController::buildViews()
{
    using namespace ECPrinterStyle;
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 10, 0, 0);
    page->setSpacing(0);

    auto *card = new QWidget(this);
    ecPrintSettingFill(card, Qt::white);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);

    // Reused for the rows below: each call to ecPrintSettingRow that is given it repoints it, so
    // controls must be added before the next row is made.
    QHBoxLayout *row = nullptr;
    cardLayout->addWidget(ecPrintSettingRow(QStringLiteral("支付成功后自动打印小票"), card, &row));
    m_switchButton = ecPrintSettingToggle(ecPrintSettingIcon(switchOff(), switchOn()), QSize(40, 40), QString(), card);
    m_switchButton->setAccessibleName(QStringLiteral("自动打印"));
    row->addWidget(m_switchButton);
    connect(m_switchButton, &QPushButton::clicked, this, &ECPrintSettingController::onClickSwitchButton);

    // Kept as a member, unlike the other rows, because updateUI folds it away while automatic
    // printing is off.
    m_printNumView = ecPrintSettingRow(QStringLiteral("自动打印份数"), card, &row);
    m_minusButton = new QPushButton(m_printNumView);
    m_minusButton->setFlat(true);
    m_minusButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(minusIcon()))));
    m_minusButton->setIconSize(QSize(26, 26));
    m_minusButton->setAccessibleName(QStringLiteral("减少份数"));
    m_valueLabel = ecPrintSettingLabel(QString(), kTextPixels, kTextColorId, m_printNumView);
    m_valueLabel->setMinimumWidth(36);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_plusButton = new QPushButton(m_printNumView);
    m_plusButton->setFlat(true);
    m_plusButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(plusIcon()))));
    m_plusButton->setIconSize(QSize(26, 26));
    m_plusButton->setAccessibleName(QStringLiteral("增加份数"));
    row->addWidget(m_minusButton);
    row->addWidget(m_valueLabel);
    row->addWidget(m_plusButton);
    cardLayout->addWidget(m_printNumView);
    connect(m_minusButton, &QPushButton::clicked, this, &ECPrintSettingController::onClickMinusButton);
    connect(m_plusButton, &QPushButton::clicked, this, &ECPrintSettingController::onClickPlusButton);

    cardLayout->addWidget(ecPrintSettingRow(QStringLiteral("打印纸规格"), card, &row));
    const QIcon format = ecPrintSettingIcon(formatOff(), formatOn());
    m_smallFormatButton = ecPrintSettingToggle(format, QSize(20, 20), QStringLiteral("58mm"), card);
    // The tag ties a button to a paper format: updateUI compares it with the record to choose the
    // checked button, and onClickFormatButton writes it into the record.
    m_smallFormatButton->setProperty("tag", ECPrintSettingModel::kSmallFormat);
    m_bigFormatButton = ecPrintSettingToggle(format, QSize(20, 20), QStringLiteral("80mm"), card);
    m_bigFormatButton->setProperty("tag", ECPrintSettingModel::kBigFormat);
    row->addWidget(m_smallFormatButton);
    row->addSpacing(12);
    row->addWidget(m_bigFormatButton);
    // Each lambda captures its own button by value, so one handler serves both and reads the
    // format from the tag.
    for (QPushButton *button : {m_smallFormatButton, m_bigFormatButton})
        connect(button, &QPushButton::clicked, this, [this, button] { onClickFormatButton(button); });
    page->addWidget(card);

    page->addSpacing(10);
    m_previewTipLabel = ecPrintSettingLabel(QStringLiteral("小票样式预览（点击查看）"), kSmallTextPixels, kSecondaryColorId, this);
    m_previewTipLabel->setContentsMargins(kSideInset, 8, kSideInset, 8);
    page->addWidget(m_previewTipLabel);

    m_kindRow = new QWidget(this);
    auto *kinds = new QHBoxLayout(m_kindRow);
    kinds->setContentsMargins(kSideInset, 0, kSideInset, 0);
    kinds->setSpacing(10);
    for (int kind = 0; kind < 4; ++kind) {
        auto *view = new QWidget(m_kindRow);
        ecPrintSettingFill(view, Qt::white);
        view->setFixedHeight(kKindViewHeight);
        // onClickOtherViews reads this number back to choose the picture; it is also the index
        // into the name and title arrays.
        view->setProperty("previewKind", kind);
        auto *box = new QVBoxLayout(view);
        auto *icon = new QLabel(view);
        icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(receiptIcon())));
        icon->setAlignment(Qt::AlignCenter);
        // The picture and the caption let mouse events through, so a tap on either lands on the
        // kind view itself, the widget that eventFilter watches.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *caption = ecPrintSettingLabel(QString::fromUtf8(kECPreviewKindTitles[kind]), kSmallTextPixels,
                                            kTextColorId, view);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->addWidget(icon);
        box->addWidget(caption);
        kinds->addWidget(view);
        m_kindViews[kind] = view;
    }
    page->addWidget(m_kindRow);
    page->addStretch(1);

    m_bottomView = new QWidget(this);
    ecPrintSettingFill(m_bottomView, Qt::white);
    auto *bottom = new QHBoxLayout(m_bottomView);
    bottom->setContentsMargins(kSideInset, 10, kSideInset, 10);
    m_deviceButton = new QPushButton(QStringLiteral("打印机设备管理"), m_bottomView);
    m_deviceButton->setCursor(Qt::PointingHandCursor);
    // Style sheets take colours as text, so the theme colour is put in by its name, in the form
    // #rrggbb.
    m_deviceButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 20px; font-size: 15px; }")
            .arg(ecPrintSettingColor(kMainColorId).name()));
    m_deviceButton->setMinimumHeight(40);
    bottom->addWidget(m_deviceButton, 0, Qt::AlignTop);
    page->addWidget(m_bottomView);
    connect(m_deviceButton, &QPushButton::clicked, this, &ECPrintSettingController::didClickDeviceButtonAction);

    // Loading runs as the page is first shown: shown now, the rows take their places in the
    // first layout pass (updateUI) instead of one event-loop turn later.
    if (isVisible()) {
        for (QWidget *child : {card, static_cast<QWidget *>(m_previewTipLabel), m_kindRow, m_bottomView})
            child->show();
    }
}

void ECPrintSettingController::baseConfig()
{
    using namespace ECPrinterStyle;
    // On phones with a home indicator the bar grows by that height. The button is aligned to the
    // top of the bar, so the extra space stays below it.
    m_bottomView->setFixedHeight(kBottomHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0));
    // The shared connection starts watching the Bluetooth state from here on.
    ECBluetoothManager::sharedshareInstance();
    // A sign type of 0 turns the previews off: the tip and the kind views are hidden, and no event
    // filter is installed on them.
    m_previewEnabled = ECGlobalVariable::sharedECGlobalVariable().bisSignType() != 0;
    m_previewTipLabel->setVisible(m_previewEnabled);
    m_kindRow->setVisible(m_previewEnabled);
    for (QWidget *view : m_kindViews) {
        view->setVisible(m_previewEnabled);
        if (m_previewEnabled) {
            // The kind views are plain widgets without a clicked signal, so their taps are picked
            // up in eventFilter.
            view->installEventFilter(this);
            view->setCursor(Qt::PointingHandCursor);
        }
    }
}

void ECPrintSettingController::queryLocalPrintSetting()
{
    printerMgr()->queryLocalPrintSettingInfo();
}

// setFixedHeight sets the minimum and maximum alike, so the maximum gives the height last set by
// updateUI: kRowHeight when unfolded, 0 when folded. Before the views are built the answer is 0 as
// well.
int ECPrintSettingController::printNumViewHeight() const
{
    return m_printNumView ? m_printNumView->maximumHeight() : 0;
}

void ECPrintSettingController::updateUI()
{
    const ECPrintSettingModel &record = *settingModel();
    // Just the small format is compared and the big button takes the opposite, so exactly one of
    // the two is checked whatever value the record holds.
    const bool small = m_smallFormatButton->property("tag").toLongLong() == record.format();
    m_smallFormatButton->setChecked(small);
    m_bigFormatButton->setChecked(!small);
    m_switchButton->setChecked(record.isAutomaticPrint);
    // Height and visibility change together, so that a folded row leaves no gap in the card and
    // printNumViewHeight reports 0.
    m_printNumView->setFixedHeight(record.isAutomaticPrint ? ECPrinterStyle::kRowHeight : 0);
    m_printNumView->setVisible(record.isAutomaticPrint);
    m_valueLabel->setText(QString::number(record.printNum));
    // Clamped so the stepper can lead back into range. A stored -2 gives n = 0, with minus
    // disabled and plus enabled; a value above kMaxPrintNum gives the reverse. At a normal 1,
    // minus is enabled and leads to 0.
    const qint64 n = qBound<qint64>(0, record.printNum, qint64(kMaxPrintNum));
    m_minusButton->setEnabled(n > 0);
    m_plusButton->setEnabled(n < kMaxPrintNum);
    // The rows move at once, not on the next pass of the event loop: a tap right after a
    // change lands where the merchant sees the control.
    if (layout())
        layout()->activate();
}

void ECPrintSettingController::onClickSwitchButton()
{
    // The button has toggled itself by now; the record takes the opposite of what it showed.
    settingModel()->isAutomaticPrint = m_switchButton->isChecked();
    updateUI();
}

void ECPrintSettingController::onClickFormatButton(QPushButton *button)
{
    // The click has already changed this button's own checked state; updateUI then sets both from
    // the record, so tapping the chosen format again leaves it chosen.
    settingModel()->setFormat(button->property("tag").toLongLong());
    updateUI();
}

void ECPrintSettingController::onClickMinusButton()
{
    // There is no range check here. The lower limit holds because updateUI disables the minus
    // button once the number reaches 0, so every change has to be followed by updateUI.
    settingModel()->printNum -= 1;
    updateUI();
}

void ECPrintSettingController::onClickPlusButton()
{
    // The upper limit is likewise kept by the disabled plus button and not by this line.
    settingModel()->printNum += 1;
    updateUI();
}

void ECPrintSettingController::didClickDeviceButtonAction()
{
    // The Bluetooth answer comes through a callback, and the page may have been closed by then.
    // When the answer is not open, this page does nothing further.
    QPointer<ECPrintSettingController> self(this);
    ECBluetoothManager::bluetoothIsOpen([self](bool open) {
        if (self && open)
            ECDeviceManagerViewController::open(self);
    });
}

QString ECPrintSettingController::previewUrl(int kind)
{
    QString base;
    if (const auto domain = PZNetworkDomainManager::sharedManager().currentDomainForBusiness(
            QString::fromLatin1(ECService::StaticBusiness)))
        base = domain->networkDomain;
    // The slash is added just when the configured domain lacks one, so the path joins with a
    // single separator either way.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // The file name is the kind name, an underscore and the format value: kind 1 gives "consume_"
    // followed by the format and ".png". An out-of-range kind is clamped, so 7 is read as 3 and
    // gives "vip". Since the format is part of the address, a change of paper width leads to a
    // different picture.
    return base + QString::fromLatin1(kPreviewPath) + QString::fromLatin1(kECPreviewKindNames[qBound<int>(0, kind, 3)])
           + QLatin1Char('_') + QString::number(settingModel()->format()) + QStringLiteral(".png");
}

void ECPrintSettingController::onClickOtherViews(QWidget *kindView)
{
    const int kind = kindView->property("previewKind").toInt();
    QPointer<ECPrintSettingController> self(this);
    downloadImageWithType(kind, [self](const QImage &image) {
        if (!self)
            return;
        // A null image is how a failed download is reported; the merchant then gets a message
        // instead of an empty panel.
        if (image.isNull()) {
            QNSVP::showSVPWithType(2, QStringLiteral("预览图片下载失败"), 2, true, nullptr);
            return;
        }
        // Created without a parent and not kept here, since the pop-up is deleted after it closes.
        auto *pop = new ECPrintReceiptPreviewPopController(image);
        pop->show();
    });
}

void ECPrintSettingController::downloadImageWithType(int kind, std::function<void(const QImage &)> completionBlock)
{
    const QString url = previewUrl(kind);
    QPointer<ECPrintSettingController> self(this);
    // The key is the whole address, so each combination of kind and format has its own entry, and
    // changing the paper width does not bring back the picture of the other width.
    const auto cached = m_cachePrintImages.constFind(url);
    if (cached != m_cachePrintImages.cend()) {
        const QImage image = *cached;
        // Queued so that a cached picture also arrives after this method has returned, as a caller
        // would expect of a download. The lambda holds its own QImage, independent of the cache
        // entry, and the call is dropped if the page is destroyed first.
        QMetaObject::invokeMethod(
            this, [completionBlock, image] { if (completionBlock) completionBlock(image); }, Qt::QueuedConnection);
        return;
    }
    // Shown for a real download only; the cached path above returns before it.
    showLoading();
    QNImageLoader::shared()->load(QUrl(url), this, [self, url, completionBlock](const QImage &image, const QString &) {
        if (!self)
            return;
        self->hideLoading();
        // A failed download is not cached, so the next tap on that sample tries again.
        if (!image.isNull())
            self->m_cachePrintImages.insert(url, image);
        // Called for failures too, with a null image, so the caller can report them.
        if (completionBlock)
            completionBlock(image);
    });
}

bool ECPrintSettingController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_previewEnabled) {
        for (QWidget *view : m_kindViews) {
            // After a press Qt keeps sending mouse events to the pressed view, even once the
            // pointer has left it. Testing the release position lets the merchant cancel a tap by
            // sliding off the view.
            if (watched == view && view->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                onClickOtherViews(view);
                // The release is consumed here; other events, and releases outside the view, go on
                // to the base class.
                return true;
            }
        }
    }
    return QNBaseViewController::eventFilter(watched, event);
}

// The test of m_printerMgr keeps hiding from creating a manager: printerMgr() would build one on
// demand, and its record, never loaded from storage, would then be saved over the stored settings.
void ECPrintSettingController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    // Stored each time the page goes, also under the device page: there is no save button.
    if (m_printerMgr)
        printerMgr()->saveLocalPrintSettingInfoWithModel(*settingModel());
}

#include "moc_ECPrintSettingController.cpp"

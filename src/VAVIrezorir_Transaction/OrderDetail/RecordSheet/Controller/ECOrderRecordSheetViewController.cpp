/*
 * Builds a bottom sheet with a title bar and a table, and names itself the table's data source and
 * delegate, whose answers about rows are left to the subclass. Loading the view makes the
 * subviews, places them and then starts the subclass's load; after that, resizes only place the
 * views again. The sheet's height is fixed by constants and does not follow the number of records.
 */
#include "ECOrderRecordSheetViewController.h"

#include "ECTSPublicStyle.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "QNStyleKit.h"
#include "PZIphoneAdaptation.h"

#include <QLabel>
#include <QPushButton>

namespace {
using ECTSPublicStyle::kORSTitleHex;
constexpr int kORSCloseSize = 30;
constexpr int kORSInset = 15;
} // namespace

// Only keeps the title and its alignment; the label that shows them is made when the view loads,
// so the view accessors return null until then.
ECOrderRecordSheetViewController::ECOrderRecordSheetViewController(const QString &title, bool centredTitle,
                                                                   QWidget *parent)
    : ECModalPresentationViewController(parent), m_title(title), m_centredTitle(centredTitle)
{
}

void ECOrderRecordSheetViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    setupUI();
    setupLayoutSubViews();
    // Comes last because the subclass's load may reach for tableView(), which is null before
    // setupUI.
    setupLoadData();
}

void ECOrderRecordSheetViewController::setupUI()
{
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAutoFillBackground(true);
    QPalette pal = m_bgView->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    // Base is set as well because the same palette is given to the table's viewport further down.
    pal.setColor(QPalette::Base, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    m_bgView->setPalette(pal);

    m_sheetTitle = new QLabel(m_title, m_bgView);
    m_sheetTitle->setObjectName(QStringLiteral("sheetTitle"));
    m_sheetTitle->setFont(QNStyleKit::named(QStringLiteral("PingFangSC-Semibold"), 15, QFont::DemiBold));
    m_sheetTitle->setAlignment(m_centredTitle ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    ECTSPublicStyle::setTextColor(m_sheetTitle, ECTSPublicStyle::hex(kORSTitleHex));

    m_closeBtn = new QPushButton(m_bgView);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFlat(true);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECFaceSend_close")))));
    m_closeBtn->setIconSize(QSize(20, 20));
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeAction(); });

    m_tableView = new QNTableView(QNTableView::Style::Plain, m_bgView);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSeparatorColor(Qt::transparent);
    // The table calls back into this object, so the subclass must be ready to answer for an empty
    // list before its records arrive.
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->viewport()->setPalette(pal);
    m_tableView->viewport()->setAutoFillBackground(true);
}

void ECOrderRecordSheetViewController::setupLayoutSubViews()
{
    const double bottom = PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0;
    // 50 and 325 make 375, or 409 with the home indicator; in a page 667 high the sheet starts at
    // 292 or 258.
    const int sheetHeight = int(kTitleHeight + kTableHeight + bottom);
    m_bgView->setGeometry(0, height() - sheetHeight, width(), sheetHeight);
    // A centred title takes the full width so that its middle is the sheet's middle; a
    // left-aligned one starts at 15 and is 15 narrower, so it still ends at the right edge.
    const int titleLeft = m_centredTitle ? 0 : kORSInset;
    m_sheetTitle->setGeometry(titleLeft, 0, width() - titleLeft, int(kTitleHeight));
    // At a width of 375 this is 330 across and 10 down, which centres the button in the title
    // bar's height.
    m_closeBtn->setGeometry(width() - kORSInset - kORSCloseSize, int((kTitleHeight - kORSCloseSize) / 2), kORSCloseSize,
                            kORSCloseSize);
    // The title label reaches under the button, which has to stay on top to get the clicks.
    m_closeBtn->raise();
    m_tableView->setGeometry(0, int(kTitleHeight), width(), int(kTableHeight));
}

void ECOrderRecordSheetViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // A resize before viewDidLoad finds no views to place.
    if (m_bgView)
        setupLayoutSubViews();
}

void ECOrderRecordSheetViewController::closeAction()
{
    dismiss();
}

// Gives the subclasses' messages one common duration, kToastSeconds.
void ECOrderRecordSheetViewController::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, kToastSeconds, true, {});
}

#include "moc_ECOrderRecordSheetViewController.cpp"

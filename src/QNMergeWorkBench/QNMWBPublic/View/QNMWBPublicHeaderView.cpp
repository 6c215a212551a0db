/*
 * Builds a section header once with all its possible parts, then shows or hides them by type and
 * places them by hand. A header comes from the table's reuse pool or is newly made. The owner
 * picks the type with setUpWithType, then fills in the texts with setUpTitle, which reads that
 * type to decide on the subtitle. Taps go out through addBlock and switchBlock, either of which
 * may be left empty.
 */
#include "QNMWBPublicHeaderView.h"

#include "PZSwitch.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNTableView.h"

#include <QLabel>
#include <QPushButton>

QNMWBPublicHeaderView *QNMWBPublicHeaderView::headerView(QNTableView *tableView)
{
    return headerView(tableView, 20);
}

QNMWBPublicHeaderView *QNMWBPublicHeaderView::headerView(QNTableView *tableView, double topDis)
{
    return headerView(tableView, topDis, false);
}

QNMWBPublicHeaderView *QNMWBPublicHeaderView::headerView(QNTableView *tableView, double topDis, bool isCornerRadius)
{
    QNMWBPublicHeaderView *header = nullptr;
    // Without a table there is no pool to ask, and a pooled cell of another class casts to null;
    // both cases build a new header.
    if (tableView)
        header = qobject_cast<QNMWBPublicHeaderView *>(
            tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier)));
    if (!header) {
        header = new QNMWBPublicHeaderView;
        header->m_topDis = topDis;
        // The constructor has already placed the parts with the default distance of 20, so they
        // are placed again with the requested one.
        header->placeSubviews();
    }
    header->isCornerRadius = isCornerRadius;
    return header;
}

QNMWBPublicHeaderView::QNMWBPublicHeaderView(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    setShowsSeparator(false);
    setUp();
}

void QNMWBPublicHeaderView::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    // A palette, not a style sheet: a sheet's background would reach every child and paint the
    // switch's track and thumb white on white. The window role too: inside a list's viewport the
    // children would take its base role and fill the switch's parts with white as well.
    contentView()->setBackgroundRole(QPalette::Window);
    contentView()->setAutoFillBackground(true);
    QPalette background = contentView()->palette();
    background.setColor(QPalette::Window, hex(kWhite));
    contentView()->setPalette(background);

    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(QNMergeWorkBenchStyle::font(15, QFont::Medium));
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(css(kMainText)));

    m_subTitleLabel = new QLabel(contentView());
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_subTitleLabel->setFont(QNMergeWorkBenchStyle::font(12));
    m_subTitleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(css(kSubtitleText)));

    m_addButton = new QPushButton(QStringLiteral("添加"), contentView());
    m_addButton->setFlat(true);
    m_addButton->setFont(QNMergeWorkBenchStyle::font(14));
    m_addButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}").arg(css(kBrandBlue)));
    connect(m_addButton, &QPushButton::clicked, this, &QNMWBPublicHeaderView::addAction);

    m_buttonSwitch = PZSwitch::pzSwitch();
    m_buttonSwitch->setParent(contentView());
    m_buttonSwitch->addTarget(this, [this] { switchAction(); });

    m_selSwitchLabel = new QLabel(contentView());
    m_selSwitchLabel->setTextFormat(Qt::PlainText);
    m_selSwitchLabel->setFont(QNMergeWorkBenchStyle::font(12));
    m_selSwitchLabel->setStyleSheet(QStringLiteral("color:%1;").arg(css(kSubtitleText)));
    m_selSwitchLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Comes after the widgets are made, because both calls use every one of them without a null
    // check.
    setUpWithType(TypeTitle);
    placeSubviews();
}

// Hides the subtitle for every type; only a later setUpTitle or setUpHiddenSubTitle brings it
// back. A value outside the enum leaves just the title.
void QNMWBPublicHeaderView::setUpWithType(unsigned type)
{
    m_type = type;
    m_titleLabel->setVisible(true);
    m_subTitleLabel->setVisible(false);
    m_addButton->setVisible(type == TypeAdd);
    m_buttonSwitch->setVisible(type == TypeSwitch);
    m_selSwitchLabel->setVisible(type == TypeSwitch);
}

void QNMWBPublicHeaderView::setUpTitle(const QString &title, const QString &subTitle)
{
    // The shorter overloads fill in false, so calling this one also sets the switch to off.
    setUpTitle(title, subTitle, false);
}

void QNMWBPublicHeaderView::setUpTitle(const QString &title, const QString &subTitle, bool state)
{
    setUpTitle(title, subTitle, state, false);
}

void QNMWBPublicHeaderView::setUpTitle(const QString &title, const QString &subTitle, bool state, bool isHiddenSubTitle)
{
    m_titleLabel->setText(title);
    // Shown only if there is text, the type is not the switch and the caller does not hide it.
    // With the switch, the same text appears in the label beside it instead.
    m_subTitleLabel->setVisible(!(subTitle.isEmpty() || m_type == TypeSwitch || isHiddenSubTitle));
    m_subTitleLabel->setText(subTitle);
    m_selSwitchLabel->setText(subTitle);
    m_buttonSwitch->setIsOn(state);
    // The subtitle starts where the title's measured width ends, so new texts need a new layout.
    placeSubviews();
}

void QNMWBPublicHeaderView::setUpHiddenSubTitle(bool hidden)
{
    // Holds until the next setUpTitle or setUpWithType, which both set the visibility again.
    m_subTitleLabel->setVisible(!hidden);
}

void QNMWBPublicHeaderView::addAction()
{
    if (addBlock)
        addBlock();
}

void QNMWBPublicHeaderView::switchAction()
{
    // The switch leaves deciding to its owner: the tap turns it over, then the block hears it.
    m_buttonSwitch->setIsOn(!m_buttonSwitch->isOn);
    if (switchBlock)
        switchBlock(m_buttonSwitch->isOn);
}

void QNMWBPublicHeaderView::placeSubviews()
{
    // The content view may have no width yet, in which case the header's own width stands in.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int top = int(m_topDis);
    const int titleWidth = m_titleLabel->sizeHint().width();
    m_titleLabel->setGeometry(14, top, titleWidth, 18);
    // Everything is centred on the title's middle. With top 20 the title spans 20 to 38 and midY
    // is 29, so the subtitle spans 22 to 36, the button 14 to 44 and the switch 19 to 39.
    const int midY = top + 9;
    m_subTitleLabel->setGeometry(14 + titleWidth + 8, midY - 7, m_subTitleLabel->sizeHint().width(), 14);
    m_addButton->setGeometry(w - 56, midY - 15, 56, 30);
    m_buttonSwitch->setFrame(QRectF(w - 14 - 35, midY - 10, 35, 20));
    const int labelWidth = m_selSwitchLabel->sizeHint().width();
    // Placed from the right: at width 375 the switch starts at 326 and the label ends at 318,
    // leaving a gap of 8.
    m_selSwitchLabel->setGeometry(w - 14 - 35 - 8 - labelWidth, midY - 7, labelWidth, 14);
}

void QNMWBPublicHeaderView::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    // The button, the switch and its label hang on the right edge, so they must move with the
    // width.
    placeSubviews();
}

#include "moc_QNMWBPublicHeaderView.cpp"

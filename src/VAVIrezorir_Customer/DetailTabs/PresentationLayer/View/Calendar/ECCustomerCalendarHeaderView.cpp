/*
 * Places a back button and a centred title under a strip reserved for the status bar. The strip's
 * height is worked out once in the constructor and then used for the bar's own height and for both
 * children in resizeEvent. A click on the button goes through backAction to the page's handler.
 */
#include "ECCustomerCalendarHeaderView.h"

#include "ECCustomerDetailTabsStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

ECCustomerCalendarHeaderView::ECCustomerCalendarHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_backButton(new QPushButton(this))
{
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECTabsStyle::systemFont(17, true));
    m_backButton->setFlat(true);
    m_backButton->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backBlack"))));
    m_backButton->setIconSize(QSize(20, 20));
    // The button has an icon and no text, so this name is what assistive tools can read out.
    m_backButton->setAccessibleName(QStringLiteral("返回"));
    connect(m_backButton, &QPushButton::clicked, this, [this] { backAction(); });
    // The app draws no status bar of its own: the room a hidden one leaves.
    m_headerConstraint = statusBarRoom(false, 0, PZIphoneAdaptation::isIPhoneX());
    // The bar is 44 high below the strip: 88 in total on a notched device and 64 on others.
    resize(int(QWidget::width()), int(m_headerConstraint + 44));
}

// The frame height counts solely while the bar is shown: (true, 54, true) gives 54, (false, 54,
// true) gives 44 and (false, 54, false) gives 20.
double ECCustomerCalendarHeaderView::statusBarRoom(bool statusBarShown, double statusBarFrameHeight, bool notched)
{
    if (statusBarShown)
        return statusBarFrameHeight;
    return notched ? 44 : 20;
}

void ECCustomerCalendarHeaderView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

// Looks up backBlock at the time of the click, so the page may set it after construction; with
// none set, nothing happens.
void ECCustomerCalendarHeaderView::backAction()
{
    if (backBlock)
        backBlock();
}

void ECCustomerCalendarHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = int(m_headerConstraint);
    m_backButton->setGeometry(5, top + 7, 40, 30);
    // Equal margins of 50 centre the title on the whole bar and keep it clear of the button, which
    // ends at 45. A width of 375 leaves 275; below 100 the clamp gives 0 instead of a negative
    // width.
    m_titleLabel->setGeometry(50, top + 7, std::max(0, width() - 100), 30);
}

#include "moc_ECCustomerCalendarHeaderView.cpp"

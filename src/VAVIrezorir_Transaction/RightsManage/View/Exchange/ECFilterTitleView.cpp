/*
 * Shows the current filter as a title button with an arrow and opens a slide-down list of titles
 * when clicked. Opening turns the arrow up; the list's disappear handler turns it down again. A
 * choice comes back through clickFiliterViewWithSelectedIndex, which stores the index, updates the
 * title and then tells the delegate. The index is kept for the next opening.
 */
#include "ECFilterTitleView.h"

#include "ECExchangeRightsStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNImageAsset.h"
#include "UIButton_Layout.h"
#include "UIScreen_PZ.h"

#include <QVariantList>

namespace {
constexpr int kFilterTitleImageStyle = 2; // image right of the title
constexpr double kFilterTitleGap = 4;
constexpr double kFilterTitleFontSize = 18;
constexpr double kFilterTitleNavigationBar = 44;
const QString kFilterTitleFirst = QStringLiteral("售后订单");
} // namespace

ECFilterTitleView::ECFilterTitleView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    // Creates the button now, after the frame is set, because its size is taken from the frame.
    // setArrow and addTitleListArray use m_titleButton without a null check and depend on this.
    titleButton();
    m_selectedIndex = 0;
}

ECFilterTitleView::~ECFilterTitleView() = default;

QNButton *ECFilterTitleView::titleButton()
{
    if (!m_titleButton) {
        m_titleButton = new QNButton(this);
        m_titleButton->setObjectName(QStringLiteral("titleButton"));
        m_titleButton->setGeometry(QRect(QPoint(0, 0), geometry().size()));
        m_titleButton->setTitle(QString());
        m_titleButton->setTitleColor(ECExchangeRightsStyle::theme(ECExchangeRightsStyle::kMainBlackId));
        m_titleButton->setTitleFont(ECExchangeRightsStyle::systemFont(kFilterTitleFontSize, true));
        // Works here because m_titleButton is already assigned; setArrow uses the member directly.
        setArrow(kDownImage);
        connect(m_titleButton, &QNButton::clicked, this, [this] { titleButtonClickAction(m_titleButton); });
    }
    return m_titleButton;
}

void ECFilterTitleView::setArrow(const char *imageName)
{
    m_arrowImageName = QString::fromLatin1(imageName);
    m_titleButton->setImage(QNImageAsset::imageNamed(m_arrowImageName));
    // The image and title arrangement is applied again after each change of either, here and
    // wherever the title is set.
    UIButton_Layout::setButtonImageTitleStyle(m_titleButton, kFilterTitleImageStyle, kFilterTitleGap);
}

ECFilterTitleViewProtocol *ECFilterTitleView::delegate() const
{
    // A delegate that is a QObject is held weakly; one that is not stays as given.
    if (m_delegateIsObject && m_delegateGuard.isNull())
        return nullptr;
    return m_delegate;
}

void ECFilterTitleView::setDelegate(ECFilterTitleViewProtocol *delegate)
{
    m_delegate = delegate;
    // The cast finds the QObject side of a delegate that also derives from QObject, and gives null
    // for a null delegate or any other class.
    m_delegateGuard = dynamic_cast<QObject *>(delegate);
    // Remembers that the guard once held an object. A null guard later then means the delegate was
    // destroyed, which delegate() reports as null, and not that it never was a QObject.
    m_delegateIsObject = !m_delegateGuard.isNull();
}

void ECFilterTitleView::addTitleListArray(const QStringList &titles)
{
    // The button shows the fixed first title, whatever the list's own first entry says.
    m_titleButton->setTitle(kFilterTitleFirst);
    UIButton_Layout::setButtonImageTitleStyle(m_titleButton, kFilterTitleImageStyle, kFilterTitleGap);
    m_titleArray = titles;
}

double ECFilterTitleView::filterTopInset()
{
    const double statusBar = UIScreen_PZ::statusBarFrameHeight();
    double top = statusBar;
    // When no status bar height is reported, 44 or 20 stands in for it. With the navigation bar's
    // 44 the inset is then 88 or 64.
    if (statusBar <= 0)
        top = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
    return top + kFilterTitleNavigationBar;
}

void ECFilterTitleView::titleButtonClickAction(QObject *)
{
    QVariantList titles;
    for (const QString &title : m_titleArray)
        titles.append(title);
    // The list calls back later, when this view may be gone, so both handlers hold it weakly and
    // do nothing once it is destroyed.
    QPointer<ECFilterTitleView> self(this);
    QNFilterViewController *list = QNFilterViewController::filterViewControllerWithSlideDirection(
        0, QNEdgeInsets{filterTopInset(), 0, 0, 0}, titles, m_selectedIndex,
        [self](qint64 index, const QString &title) {
            if (self)
                self->clickFiliterViewWithSelectedIndex(index, title);
        });
    // Set before show, so the handler is in place by the time the list can close.
    list->setFilterWillDisappear([self] {
        if (self)
            self->setArrow(kDownImage);
    });
    m_filterView = list;
    list->show();
    setArrow(kUpImage);
}

void ECFilterTitleView::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    // Stored before the delegate is told, so a delegate that opens the list again from its
    // callback starts from the new choice.
    m_selectedIndex = index;
    // Index 0 shows the fixed title on the button, while the delegate below still receives the
    // title as the list gave it.
    m_titleButton->setTitle(index == 0 ? kFilterTitleFirst : selectedTitle);
    UIButton_Layout::setButtonImageTitleStyle(m_titleButton, kFilterTitleImageStyle, kFilterTitleGap);
    if (ECFilterTitleViewProtocol *receiver = delegate())
        receiver->didSelectedWithIndex(index, selectedTitle);
}

#include "moc_ECFilterTitleView.cpp"

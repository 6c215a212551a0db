/*
 * Shows the stored phone in a top row, with two buttons below it that lead to other pages.
 * Changing the phone pushes its page at once, while deleting first asks the server through the
 * view model and picks the next page from the answer. viewDidLoad creates the view model and the
 * widgets, so requestCheckDropAccount must not be called before it has run. Placement is kept
 * apart in layoutViews, which runs once after building and again on each later resize.
 */
#include "AMPhoneNumberManageVC.h"

#include "AMAccountCentreStyle.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMCheckUserPhoneNumberVC.h"
#include "AMUserInfoModel.h"
#include "AMUserInfoViewModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

AMPhoneNumberManageVC::AMPhoneNumberManageVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("手机号管理"));
}

// Defined here and not in the header, because the unique_ptr needs the full AMUserInfoViewModel
// type to delete it and the header only declares that class.
AMPhoneNumberManageVC::~AMPhoneNumberManageVC() = default;

void AMPhoneNumberManageVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_viewModel = QNBaseViewModel::viewModelWithVC<AMUserInfoViewModel>(this);
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));
    m_topView = new QWidget(this);
    UIView_PZ::setBackgroundColor(m_topView, QBrush(Qt::white));
    m_phoneL = PZLabel::label(QStringLiteral("旧手机号"), AMAccountCentreStyle::textColor(),
                              UIFont_PZ::barndFontWithFontType(14));
    m_phoneL->setParent(m_topView);
    m_phoneL->setBackgroundColor(std::nullopt);
    // Without a stored user a default-built model stands in, so the page still opens.
    AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    m_phoneLabel = PZLabel::label(user.countryCodePhone(), AMAccountCentreStyle::greyTextColor(),
                                  UIFont_PZ::barndFontWithFontType(14));
    m_phoneLabel->setParent(m_topView);
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_phoneLabel->setBackgroundColor(std::nullopt);
    m_phoneLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_deletePhone = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("删除手机号"), PZButtonShowType::light);
    m_deletePhone->setParent(this);
    m_changePhone = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("修改手机号"), PZButtonShowType::normal);
    m_changePhone->setParent(this);
    // The two labels are children of the top row and appear with it.
    for (QWidget *view : {m_topView, static_cast<QWidget *>(m_deletePhone), static_cast<QWidget *>(m_changePhone)})
        view->show();
    layoutViews();

    QPointer<AMPhoneNumberManageVC> self(this);
    m_deletePhone->setActionBlock([self](PZButton *, int) {
        if (self)
            self->requestCheckDropAccount();
    });
    m_changePhone->setActionBlock([self](PZButton *, int) {
        // A page that is gone and a missing navigation stack both end in a null nav, and then no
        // new page is created.
        if (QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
            nav->pushViewController(new AMCheckUserPhoneNumberVC(), true);
    });
}

// Exactly one of two pages follows a successful answer, while a failure keeps this page and shows
// the message. Both callbacks end the loading display before they do anything else visible.
void AMPhoneNumberManageVC::requestCheckDropAccount()
{
    showLoading();
    QPointer<AMPhoneNumberManageVC> self(this);
    // answer unjudged: the view model reads the one switch "result" and tells any other kind itself
    m_viewModel->requestCheckDropAccountSuccessBlock(
        [self](const QVariant &result) {
            if (!self)
                return;
            self->hideLoading();
            // An application already made shows its result; otherwise the cancellation starts.
            QWidget *next = result.toBool() ? static_cast<QWidget *>(new AMCancelAccountResultVC())
                                            : static_cast<QWidget *>(new AMCancelAccountVC());
            // The next page was created without a parent before the stack was looked up. The stack
            // takes it over when pushed; with no stack it has to be deleted here or it would leak.
            if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
                navigation->pushViewController(next, true);
            else
                delete next;
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->makeToastWithMessage(message);
        });
}

// A resize can arrive before viewDidLoad has built the widgets. m_changePhone is created last, so
// once it is set all the others used by layoutViews exist.
void AMPhoneNumberManageVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_changePhone)
        layoutViews();
}

// With a width of 375 and no scaling, the side margin is 14 and the gap 8, so each button gets
// (375 - 28 - 8) / 2 = 169. They start at 14 and 191. The qMax calls keep widths from going
// negative on a very narrow page.
void AMPhoneNumberManageVC::layoutViews()
{
    const int w = width();
    const int rowHeight = int(UIScreen_PZ::rateHeight(54));
    m_topView->setGeometry(0, int(UIScreen_PZ::rateHeight(10)), w, rowHeight);
    const int side = int(UIScreen_PZ::rateWidth(14));
    m_phoneL->setGeometry(side, 0, 90, rowHeight);
    m_phoneLabel->setGeometry(side + 90, 0, qMax(0, w - side - 90 - side), rowHeight);
    const int gap = int(UIScreen_PZ::rateWidth(8));
    const int buttonWidth = qMax(0, (w - 2 * side - gap) / 2);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge: a top
    // row at 10 with height 54 has bottom 63, the edge is 64 and the buttons start at 114.
    const int top = m_topView->geometry().bottom() + 1 + int(UIScreen_PZ::rateHeight(50));
    const int height = int(UIScreen_PZ::rateHeight(48));
    m_deletePhone->setFrame(QRectF(side, top, buttonWidth, height));
    m_changePhone->setFrame(QRectF(side + buttonWidth + gap, top, buttonWidth, height));
}

#include "moc_AMPhoneNumberManageVC.cpp"

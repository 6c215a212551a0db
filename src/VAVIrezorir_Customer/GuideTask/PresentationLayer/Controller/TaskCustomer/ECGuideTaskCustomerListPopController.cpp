/*
 * Builds the pop-up's panel, fills it with a list of tasks and lays it out by hand. The factory
 * stores the customer id, the button flag and the block in public fields, which viewDidLoad() and
 * listVC() read later, so they must be set before the view loads. The list reports its total
 * through a callback that writes the count label. Both buttons close through dismiss(), and
 * placePanel() does the geometry after loading and after each resize.
 */
#include "ECGuideTaskCustomerListPopController.h"

#include "ECGuideTaskGustomerListController.h"
#include "ECGuideTaskCustomerStyle.h"
#include "PZIphoneAdaptation.h"

#include <QLabel>
#include <QPushButton>

// Returns a pop-up without a parent. The block may be empty: it is tested before it is run.
ECGuideTaskCustomerListPopController *ECGuideTaskCustomerListPopController::guideTaskCustomerListPopWithCustomerWid(
    qint64 customerWid, bool hasButton, std::function<void()> clickButtonBlock)
{
    auto *pop = new ECGuideTaskCustomerListPopController;
    pop->customerWid = customerWid;
    pop->hasButton = hasButton;
    pop->clickButtonBlock = std::move(clickButtonBlock);
    return pop;
}

ECGuideTaskCustomerListPopController::ECGuideTaskCustomerListPopController(QWidget *parent)
    : ECBasePresentViewController(parent)
{
}

ECGuideTaskGustomerListController *ECGuideTaskCustomerListPopController::listVC()
{
    if (!m_listVC) {
        // The callback outlives this call and can fire after the pop-up has gone; the guarded
        // pointer then reads null and the label is not touched.
        QPointer<ECGuideTaskCustomerListPopController> self(this);
        m_listVC = ECGuideTaskGustomerListController::initWithCustomerWid(customerWid, [self](qint64 total) {
            // A total of 0 (nothing yet, or a failure before the first answer) leaves the label.
            if (self && total > 0)
                self->m_countLabel->setText(QStringLiteral("%1条").arg(total));
        });
    }
    return m_listVC;
}

void ECGuideTaskCustomerListPopController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    setMaskColor(ECGuideTaskCustomerStyle::kListPopMask);
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("guideTaskRelatedPanel"));
    ECGuideTaskCustomerStyle::paint(m_popView, Qt::white);
    m_titleLabel = new QLabel(QStringLiteral("关联任务"), m_popView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECGuideTaskCustomerStyle::systemFont(16, true));
    m_countLabel = new QLabel(m_popView);
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setFont(ECGuideTaskCustomerStyle::systemFont(13));
    ECGuideTaskCustomerStyle::setTextColor(m_countLabel, ECGuideTaskCustomerStyle::hex(ECGuideTaskCustomerStyle::kSubtitleColor));
    m_closeButton = new QPushButton(QStringLiteral("×"), m_popView);
    m_closeButton->setObjectName(QStringLiteral("guideTaskRelatedClose"));
    m_closeButton->setFlat(true);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { dismiss({}); });
    m_buttonViewHCon = hasButton ? kButtonAreaHeight : 0;
    m_buttonView = new QWidget(m_popView);
    m_buttonView->setVisible(hasButton);
    m_bottomButton = new QPushButton(QStringLiteral("去回访"), m_buttonView);
    m_bottomButton->setObjectName(QStringLiteral("guideTaskRelatedRevisit"));
    ECGuideTaskCustomerStyle::setBackground(m_bottomButton, ECGuideTaskCustomerStyle::theme(ECGuideTaskCustomerStyle::kMainOneId));
    ECGuideTaskCustomerStyle::setTextColor(m_bottomButton, Qt::white);
    connect(m_bottomButton, &QPushButton::clicked, this, [this] {
        // The block runs once the pop-up has gone, so the revisit's sheet comes over the page.
        std::function<void()> block = clickButtonBlock;
        // The lambda holds its own copy of the block, so running it does not depend on the
        // pop-up's member still being there.
        dismiss([block] {
            if (block)
                block();
        });
    });
    // QWidget::setParent() hides the widget, hence the show() below. The list is created here at
    // the latest, since placePanel() places it only if it exists.
    listVC()->setParent(m_popView);
    placePanel();
    listVC()->show();
}

void ECGuideTaskCustomerListPopController::dismiss(Completion completion)
{
    dismissWithCompletion(std::move(completion));
}

void ECGuideTaskCustomerListPopController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    placePanel();
}

void ECGuideTaskCustomerListPopController::placePanel()
{
    // A resize may come before viewDidLoad() has made the panel, when there is nothing to place.
    if (!m_popView)
        return;
    // At most 70 % of the page: a height of 500 gives 350, while 800 would give 560 and is capped
    // at 420.
    const int h = int(qMin<double>(kPanelHeight, height() * 0.7));
    m_popView->setGeometry(0, height() - h, width(), h);
    const int w = m_popView->width();
    m_titleLabel->setGeometry(20, 0, 120, int(kListTop));
    m_countLabel->setGeometry(140, 0, 100, int(kListTop));
    m_closeButton->setGeometry(w - 50, 0, 50, int(kListTop));
    // With a button and a home indicator the inset is 60 + 34 = 94. In a panel 420 high the list
    // then gets 420 - 50 - 94 = 276, and the button area starts at 326 and ends 34 above the
    // bottom edge. Without a button the list takes all 370 below the title.
    const double bottomInset = hasButton ? kButtonAreaHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0) : 0;
    if (m_listVC)
        m_listVC->setGeometry(0, int(kListTop), w, qMax(0, h - int(kListTop) - int(bottomInset)));
    m_buttonView->setGeometry(0, h - int(bottomInset), w, int(m_buttonViewHCon));
    m_bottomButton->setGeometry(20, 10, qMax(0, w - 40), 40);
}

#include "moc_ECGuideTaskCustomerListPopController.cpp"

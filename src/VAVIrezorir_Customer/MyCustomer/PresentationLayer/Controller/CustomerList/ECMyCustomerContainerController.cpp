/*
 * Builds a page with search, sort and filter buttons over an embedded customer list. Clicks go
 * down to the list through searchAction, sequenceAction and filterAction, while the selected state
 * of the sort and filter buttons comes back up through the two blocks that setUp installs on the
 * list. The list type and the store are handed over when listVC first makes the list, so both
 * setters have to be called before that.
 */
#include "ECMyCustomerContainerController.h"

#include "ECMyCustomerStyle.h"
#include "ECMyCustomerViewController.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes a checkable button whose icon holds one image for Off and one for On, so setChecked alone
// switches the picture.
QPushButton *customerContainerButton(const QString &title, const QString &image, const QString &selectedImage,
                                     const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFlat(true);
    button->setCheckable(true);
    button->setFont(ECMyCustomerStyle::systemFont(14));
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(image)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(selectedImage)), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    // Right-to-left direction puts the icon to the right of the title.
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}
} // namespace

ECMyCustomerContainerController::ECMyCustomerContainerController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECMyCustomerContainerController::~ECMyCustomerContainerController() = default;

void ECMyCustomerContainerController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
}

ECMyCustomerViewController *ECMyCustomerContainerController::listVC()
{
    // Later calls return the same list, so a type or store set after the first call does not reach
    // it.
    if (!m_listVC) {
        auto *list = new ECMyCustomerViewController;
        list->setCustomerListType(m_customerListType);
        list->setStore(m_store);
        m_listVC = list;
    }
    return m_listVC;
}

void ECMyCustomerContainerController::setUp()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(ECMyCustomerStyle::kContainerBarHeight);
    ECMyCustomerStyle::setBackground(bar, ECMyCustomerStyle::theme(ECMyCustomerStyle::kWhiteId));
    m_searchButton = customerContainerButton(QStringLiteral("搜索"), QN_PICTURE("ECSearch_Big"), QN_PICTURE("ECSearch_Big"),
                                             "customerContainerSearch", bar);
    // Search has no selected state, which is why it also gets the same image twice.
    m_searchButton->setCheckable(false);
    m_sortButton = customerContainerButton(QStringLiteral("排序"), QN_PICTURE("ECNav_arrow_down"), QN_PICTURE("ECNav_arrow_up"),
                                           "customerContainerSort", bar);
    m_filterButton = customerContainerButton(QStringLiteral("筛选"), QN_PICTURE("ECOrderMagageFilter"),
                                             QN_PICTURE("ECOrderMagageFilter_height"), "customerContainerFilter", bar);
    // The selected look follows the list's reports only, never the tap itself.
    for (QPushButton *button : {m_sortButton, m_filterButton})
        connect(button, &QPushButton::clicked, button, [button](bool) { button->setChecked(!button->isChecked()); });
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(15, 0, 15, 0);
    barLayout->addWidget(m_searchButton);
    barLayout->addStretch();
    barLayout->addWidget(m_sortButton);
    barLayout->addSpacing(20);
    barLayout->addWidget(m_filterButton);
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("customerContainerList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_listView, 1);

    ECMyCustomerViewController *list = listVC();
    // The list keeps the blocks below, so they hold guarded pointers and do nothing once a button
    // is gone.
    QPointer<QPushButton> filter = m_filterButton;
    QPointer<QPushButton> sort = m_sortButton;
    // Installed before the list is shown, so a report made while it first appears still reaches
    // the button.
    list->filterFinishedBlock = [filter](bool hasConditions) {
        if (filter)
            filter->setChecked(hasConditions);
    };
    list->sortFinishedBlock = [sort](bool sorted) {
        if (sort)
            sort->setChecked(sorted);
    };
    list->setParent(m_listView);
    auto *listLayout = new QVBoxLayout(m_listView);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(list);
    // Being given a parent does not make the list visible; it has to be shown.
    list->show();

    connect(m_searchButton, &QPushButton::clicked, this, [this] { searchAction(m_searchButton); });
    // Connected after the slot that undoes the click's own toggle, and Qt calls slots in the order
    // they were connected. The button therefore has its old state back before the list acts; the
    // other way round, a state the list reports during the call would be flipped again.
    connect(m_sortButton, &QPushButton::clicked, this, [this] { sequenceAction(m_sortButton); });
    connect(m_filterButton, &QPushButton::clicked, this, [this] { filterAction(m_filterButton); });
}

void ECMyCustomerContainerController::searchAction(QPushButton *)
{
    listVC()->searchAction();
}

void ECMyCustomerContainerController::sequenceAction(QPushButton *)
{
    // The list area's top edge in window coordinates plus the gap: an area starting 132 below the
    // window's top gives 142 with a gap of 10. m_listView exists only after setUp, so this must
    // not be called earlier.
    const double top = m_listView->mapTo(window(), QPoint(0, 0)).y() + ECMyCustomerStyle::kSortMenuGap;
    listVC()->sortActionWithTopDis(top);
}

void ECMyCustomerContainerController::filterAction(QPushButton *)
{
    // The button's look is left alone here; it changes when the list calls filterFinishedBlock.
    listVC()->filterAction();
}

#include "moc_ECMyCustomerContainerController.cpp"

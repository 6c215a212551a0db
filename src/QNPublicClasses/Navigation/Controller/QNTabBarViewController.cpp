#include "QNTabBarViewController.h"

#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNConfig.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNUserDefaults.h"
#include "UIBarButtonItem_Extension.h"
#include "UIButton_Block.h"
#include "UIButton_Layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The tab row: white, with a one-pixel line of the theme's separator colour along its top.
class TabBarView : public QWidget
{
public:
    explicit TabBarView(QNTabBarViewController *owner, QWidget *parent)
        : QWidget(parent)
        , m_owner(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRect(0, 0, width(), 1), m_owner->shadowColor());
    }

private:
    QNTabBarViewController *m_owner;
};
} // namespace

QNTabBarViewController::QNTabBarViewController(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pages = new QStackedWidget(this);
    m_tabBar = new TabBarView(this, this);
    m_tabBar->setFixedHeight(kTabBarHeight);
    auto *row = new QHBoxLayout(m_tabBar);
    row->setContentsMargins(0, 1, 0, 0);
    row->setSpacing(0);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_tabBar);
}

QNTabBarViewController::~QNTabBarViewController()
{
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

void QNTabBarViewController::loadViewIfNeeded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    registerMiniApp();
    addAllChildVcs();
    defaultSetting();
}

void QNTabBarViewController::showEvent(QShowEvent *event)
{
    loadViewIfNeeded();
    QWidget::showEvent(event);
}

void QNTabBarViewController::registerMiniApp()
{
    const QVariantMap account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    QNMiniAppService *service = QNMiniAppService::shared();
    service->startAppkey(account.value(QStringLiteral("bizSign")).toString(),
                         int(QNConfig::sharedQNConfig().serverType()));
    // Missing or unreadable: no extension interface, the tab bar loads all the same.
    const QVariant apis = QNPlistUtil::decryptPlistJsonWithPath(
        QNPlistUtil::bundlePathForResource(QStringLiteral("PZMiniExtensionAPIs_plist.pz")));
    service->registerExtensionAPIs(apis.toList());
}

void QNTabBarViewController::addAllChildVcs()
{
}

void QNTabBarViewController::defaultSetting()
{
    const QColor normal = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
    const QColor selected = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
    QFont font;
    font.setPixelSize(kTabTitlePixelSize);
    for (QNButton *b : std::as_const(m_buttons)) {
        b->setTitleFont(font);
        b->setTitleColor(normal, QNControlState::Normal);
        b->setTitleColor(selected, QNControlState::Selected);
    }
    m_shadowColor = PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven"));
    m_tabBar->update();
}

void QNTabBarViewController::addOneChildVc(QWidget *page, const QString &title, const QString &imageName,
                                           const QString &selectedImageName)
{
    if (!page)
        return;
    page->setWindowTitle(title);
    auto *nav = new QNNavigationViewController(page);
    m_pages->addWidget(nav);
    m_stacks.append(nav);

    auto *button = new QNButton(m_tabBar);
    button->setTitle(title);
    button->setImage(UIBarButtonItem_Extension::imageNamed(imageName), QNControlState::Normal);
    button->setImage(UIBarButtonItem_Extension::imageNamed(selectedImageName), QNControlState::Selected);
    button->setProperty("tag", kFirstTabTag + int(m_buttons.size()));
    QFont font;
    font.setPixelSize(kTabTitlePixelSize);
    button->setTitleFont(font);
    button->setTitleColor(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")), QNControlState::Normal);
    button->setTitleColor(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")), QNControlState::Selected);
    // A tab is as tall as the bar: its image and title sit above each other inside it.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    static_cast<QHBoxLayout *>(m_tabBar->layout())->addWidget(button, 1);
    button->installEventFilter(this);
    m_buttons.append(button);
    const int index = int(m_stacks.size()) - 1;
    UIButton_Block::setActionBlock(button, [this, index](QAbstractButton *) { setSelectedIndex(index); });
    connect(nav, &QNNavigationViewController::topViewControllerChanged, this, [this] { updateTabBarVisibility(); });
    if (m_selected < 0)
        setSelectedIndex(0);
}

bool QNTabBarViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A tab shows its image above its title; the insets follow the button's size.
    if (event->type() == QEvent::Resize)
        if (auto *button = qobject_cast<QNButton *>(watched); button && m_buttons.contains(button))
            UIButton_Layout::setButtonImageTitleStyle(button, 3, kTabImageTitleSpacing);
    return QWidget::eventFilter(watched, event);
}

QWidget *QNTabBarViewController::selectedViewController() const
{
    return m_stacks.value(m_selected);
}

void QNTabBarViewController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_stacks.size())
        return;
    const bool changed = index != m_selected;
    m_selected = index;
    m_pages->setCurrentWidget(m_stacks.at(index));
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setSelected(i == index);
    updateTabBarVisibility();
    if (changed)
        emit selectedIndexChanged(index);
}

void QNTabBarViewController::updateTabBarVisibility()
{
    auto *nav = m_stacks.value(m_selected);
    const bool hide = nav && QNNavigationViewController::hidesBottomBarWhenPushed(nav->topViewController());
    m_tabBar->setVisible(!hide);
}

#include "moc_QNTabBarViewController.cpp"

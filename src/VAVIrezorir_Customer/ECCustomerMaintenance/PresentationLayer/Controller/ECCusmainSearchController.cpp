/*
 * Places a search bar above a page handed in by the caller and passes each search on to that page.
 * The page can arrive through setArgs before or after the view has loaded, so both setArgs and
 * viewDidLoad try to embed it, and the attempt that finds bar and page present succeeds. Searches
 * reach the page by method name through Qt's meta-object system, so the container needs no
 * knowledge of its class.
 */
#include "ECCusmainSearchController.h"

#include "ECSearchBar.h"
#include "QNHandOffMap.h"
#include "QNCommonSearchBar.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

namespace {
// Written in Qt's normalized form, where a const reference parameter appears as the plain type.
// indexOfMethod finds nothing for "const QString &".
constexpr const char kCusmainSearchSlot[] = "loadDataWithSearchKey(QString)";
} // namespace

ECCusmainSearchController::ECCusmainSearchController(QWidget *parent) : QNBaseViewController(parent) {}

ECCusmainSearchController::~ECCusmainSearchController() = default;

ECCusmainSearchController *ECCusmainSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCusmainSearchController>(from, args, animated);
}

ECCusmainSearchController::Args ECCusmainSearchController::fromVariantMap(const QVariantMap &params,
                                                                          QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    map.take("searchPlaceholder", args.searchPlaceholder);
    // Only a page object an in-app caller put into the map embeds; text and numbers from a
    // route table never become one.
    QVariant page;
    // The type flag is tested before the value is read as an object pointer. An object that is no
    // widget still ends as null through qobject_cast.
    if (map.take("subViewController", page) && page.metaType().flags().testFlag(QMetaType::PointerToQObject))
        args.subViewController = qobject_cast<QWidget *>(page.value<QObject *>());
    if (taken)
        *taken = map.taken();
    return args;
}

void ECCusmainSearchController::setArgs(const Args &args)
{
    setWindowTitle(args.title);
    m_searchPlaceholder = args.searchPlaceholder;
    // Before the view has loaded there is no bar; the member keeps the text until viewDidLoad sets
    // it.
    if (m_searchView)
        m_searchView->searchBar()->setPlaceholder(m_searchPlaceholder);
    // Being given the same page again must change nothing, since the branch below would delete it.
    // A null page leaves the present one in place.
    if (args.subViewController && args.subViewController != m_subViewController) {
        if (m_subViewController)
            m_subViewController->deleteLater();
        m_subViewController = args.subViewController;
        embedSubViewController();
    }
}

void ECCusmainSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The bar must exist before embedSubViewController is called, which does nothing without it.
    m_searchView = new ECSearchBar(this);
    m_searchView->searchBar()->setPlaceholder(m_searchPlaceholder);
    QPointer<ECCusmainSearchController> self(this);
    m_searchView->searchActionCallback = [self](const QString &text) {
        if (self)
            self->searchAction(text);
    };
    m_searchView->show();
    embedSubViewController();
    layoutParts();
}

void ECCusmainSearchController::embedSubViewController()
{
    if (!m_subViewController || !m_searchView)
        return;
    // This hands over ownership as well as position. Qt hides a widget when its parent changes, so
    // show() has to follow.
    m_subViewController->setParent(this);
    m_subViewController->show();
    // A newly added child lies above its siblings, so the bar is lifted over it again.
    m_searchView->raise();
    layoutParts();
}

void ECCusmainSearchController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Focus is taken on the first showing only; coming back to the page does not bring the
    // keyboard up again.
    if (m_keyboardRaised || !m_searchView)
        return;
    m_keyboardRaised = true;
    // The field takes the focus once the page is really on screen (after a push has placed it).
    QPointer<QWidget> field(m_searchView->searchBar()->searchBarField());
    QTimer::singleShot(0, this, [field] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

void ECCusmainSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECCusmainSearchController::layoutParts()
{
    if (!m_searchView)
        return;
    m_searchView->setGeometry(0, 0, width(), kSearchViewHeight);
    // A page 400 wide and 640 high gives the embedded page 400 by 590, starting at 50. Below a
    // height of 50 the result is held at 0 instead of going negative.
    if (m_subViewController)
        m_subViewController->setGeometry(0, kSearchViewHeight, width(), qMax(0, height() - kSearchViewHeight));
}

void ECCusmainSearchController::searchAction(const QString &text)
{
    QWidget *page = m_subViewController;
    if (!page)
        return;
    const QMetaObject *meta = page->metaObject();
    const int index = meta->indexOfMethod(kCusmainSearchSlot);
    // A page without the method is left alone, and the search has no effect.
    if (index < 0)
        return;
    // The direct connection runs the page's method before this returns.
    meta->method(index).invoke(page, Qt::DirectConnection, Q_ARG(QString, text));
}

#include "moc_ECCusmainSearchController.cpp"

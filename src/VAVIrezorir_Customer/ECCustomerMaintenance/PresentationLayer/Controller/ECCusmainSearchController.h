#pragma once
// The shared search container of the customer maintenance pages: a search bar 50 high at the
// top (its placeholder set, the keyboard up as soon as the page shows) over a page of the
// caller's, embedded as a child page filling the rest. Each search made in the bar (its button
// or the keyboard's search key) hands the typed text to the embedded page's
//     Q_INVOKABLE void loadDataWithSearchKey(const QString &searchKey)
// when that page has one. Opened by class name with {"title", "subViewController",
// "searchPlaceholder"}; the embedded page is a page object only an in-app caller can hand over.
// GUI thread; owns the embedded page once it is given.

#include "QNBaseViewController.h"
#include "QNPageOpen.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ECSearchBar;

class ECCusmainSearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kSearchViewHeight = 50;

    struct Args
    {
        QString title;
        QPointer<QWidget> subViewController;
        QString searchPlaceholder;
    };

    Q_INVOKABLE explicit ECCusmainSearchController(QWidget *parent = nullptr);
    ~ECCusmainSearchController() override;

    static ECCusmainSearchController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
    {
        return qnHandOffParameters(this, params);
    }
    void setArgs(const Args &args);

    ECSearchBar *searchView() const { return m_searchView; }
    QWidget *subViewController() const { return m_subViewController; }
    QString searchPlaceholder() const { return m_searchPlaceholder; }

    // A search for `text` as typed: handed to the embedded page.
    void searchAction(const QString &text);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void embedSubViewController();
    void layoutParts();

    QString m_searchPlaceholder;
    QPointer<QWidget> m_subViewController;
    ECSearchBar *m_searchView = nullptr;
    bool m_keyboardRaised = false;
};

#pragma once
// The counter's search page frame: a search row (an optional search-type picker, the input and
// the search button) over a result page that the opener supplies, which receives every search.
// Opened with its Args: the result page (this page takes it as a child), which receives every
// search through ECOpenBillSearchResultHandler. By class name it takes "resultViewController" and
// "handleSearchAction" (the receiving method's name: only "handleSearchResult:" is known, never
// looked up by name).
// GUI thread; owned by the navigation stack; owns the result page and the type list.

#include "ECOpenBillBaseSearchViewModel.h"
#include "ECOpenBillSearchQuery.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;
class QNFilterViewController;

class ECOpenBillBaseSearchViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *resultViewController READ resultViewControllerObject WRITE setResultViewControllerObject)
    Q_PROPERTY(QString handleSearchAction READ handleSearchAction WRITE setHandleSearchAction)

public:
    struct Args
    {
        // The page showing the results; it gets every search as an ECOpenBillSearchResultHandler.
        QWidget *resultViewController = nullptr;
    };
    static ECOpenBillBaseSearchViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("resultViewController", "handleSearchAction"): only those given
    // are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECOpenBillBaseSearchViewController(QWidget *parent = nullptr);
    ~ECOpenBillBaseSearchViewController() override;

    QWidget *resultViewController() const { return m_resultViewController; }
    // Before the page loads; a page given later is not shown.
    void setResultViewController(QWidget *page);
    QObject *resultViewControllerObject() const { return m_resultViewController; }
    void setResultViewControllerObject(QObject *page);

    QString handleSearchAction() const { return m_handleSearchAction; }
    // A name other than "handleSearchResult:" is kept but delivers nothing.
    void setHandleSearchAction(const QString &action) { m_handleSearchAction = action; }

    virtual bool showSearchType() const { return false; }

    ECOpenBillBaseSearchViewModel *baseViewModel();
    QLineEdit *inputView() const { return m_inputView; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *searchArea() const { return m_searchArea; }
    QPushButton *searchButton() const { return m_searchButton; }
    QWidget *searchTypeView() const { return m_searchTypeView; }
    QLabel *searchTypeLabel() const { return m_searchTypeLabel; }
    QLabel *rightArrowsImageView() const { return m_rightArrowsImageView; }
    // The name of the arrow's picture now.
    QString rightArrowsImageName() const { return m_arrowImageName; }
    QNFilterViewController *filterViewController();
    bool hasFilterViewController() const;

    // Hands the search to the result page.
    virtual void handleClickSearchButtonAction();
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);
    // Placeholder of the chosen type, input focused.
    void changeTextFieldInfo();

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // What a search hands over: the base sends the text alone.
    virtual ECOpenBillSearchQuery currentSearchQuery() const;
    // Delivers `query` to the callback, else to the result page by the named action.
    void deliverSearch(const ECOpenBillSearchQuery &query);

private:
    void buildViews();
    void placeViews();
    void configureBaseUI();
    void addResultView();
    void typeAction();
    void setArrowImage(const char *name);

    std::unique_ptr<ECOpenBillBaseSearchViewModel> m_baseViewModel;
    QPointer<QWidget> m_resultViewController;
    QString m_handleSearchAction;

    QWidget *m_searchArea = nullptr;
    QWidget *m_searchTypeView = nullptr;
    QLabel *m_searchTypeLabel = nullptr;
    QLabel *m_rightArrowsImageView = nullptr;
    QLineEdit *m_inputView = nullptr;
    QPushButton *m_searchButton = nullptr;
    QWidget *m_contentView = nullptr;
    QPointer<QNFilterViewController> m_filterViewController;
    QString m_arrowImageName;
};

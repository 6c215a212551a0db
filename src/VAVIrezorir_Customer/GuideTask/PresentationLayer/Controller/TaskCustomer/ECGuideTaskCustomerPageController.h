#pragma once
// The customers of one revisit guide task: the tabs "待访客户" and "已访客户", the task's progress
// badge over them, and the search button. Opened by class name with "title" (the task's title)
// and "viewModel.cyclicQuestId" (the task id). After a recorded revisit the badge asks for the
// progress again, so its figure follows the visit. GUI thread.

#include "ECStoreContext.h"
#include "ECGuideTaskCustomerPageViewModel.h"
#include "QNBasePageController.h"

#include <QPointer>

#include <memory>

class ECGuideTaskCustomerListController;
#include "ECTaskProgressView.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>
class QAbstractButton;

class ECGuideTaskCustomerPageController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> title;
        std::optional<QString> cyclicQuestId; // "viewModel.cyclicQuestId"
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECGuideTaskCustomerPageController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideTaskCustomerPageController(QWidget *parent = nullptr);
    ~ECGuideTaskCustomerPageController() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    ECGuideTaskCustomerPageViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    ECTaskProgressView *progressView();
    QAbstractButton *searchButton() const { return m_searchButton; }
    ECGuideTaskCustomerListController *listAt(int index) const;

    void searchAction();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpSearchButton();
    void attachProgressView();
    void refreshProgress();

    QString m_title;
    std::unique_ptr<ECGuideTaskCustomerPageViewModel> m_viewModel;
    QPointer<ECTaskProgressView> m_progressView;
    QPointer<QAbstractButton> m_searchButton;
    bool m_tabsLoaded = false;
    ECStoreContext m_store; // handed in the Args
};

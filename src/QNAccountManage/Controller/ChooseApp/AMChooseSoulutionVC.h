#pragma once
// The solution-and-app choice for one industry: solution categories with their solutions on
// the left (one category unfolded), the chosen solution's apps on the right (fixed apps always
// chosen, default apps chosen at first, optional apps toggled), and "立即创建", which starts the
// free trial behind a loading overlay and opens the store-created page. GUI thread.

#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class AMChooseSoulutionViewModel;

class AMChooseSoulutionVC : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
    // Settable by name, so a route to the page can name the industry.
    Q_PROPERTY(QString industryId READ industryId WRITE setIndustryId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> industryId;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    explicit AMChooseSoulutionVC(const QString &industryId, QWidget *parent = nullptr);
    // For creation by class name; the industry id follows as a property.
    Q_INVOKABLE explicit AMChooseSoulutionVC(QWidget *parent = nullptr);
    ~AMChooseSoulutionVC() override;

    QString industryId();
    void setIndustryId(const QString &industryId);
    AMChooseSoulutionViewModel *viewModel();
    QNTableView *leftTableView();
    QNTableView *rightTableView();
    QWidget *createLoadingImageView() const { return m_createLoadingImageView; }
    QWidget *bottomBar() const { return m_bottomBar; }
    // Starts the free trial of the chosen solution with the chosen apps.
    void freetry();

    // Table answers (both tables).
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutViews();
    void loadApps();
    void showCreateLoading(bool shown);

    std::unique_ptr<AMChooseSoulutionViewModel> m_viewModel;
    QNTableView *m_leftTableView = nullptr;
    QNTableView *m_rightTableView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QPointer<QWidget> m_createLoadingImageView;
};

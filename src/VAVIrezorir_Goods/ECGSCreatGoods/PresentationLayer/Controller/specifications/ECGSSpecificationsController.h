#pragma once
// "规格设置": the merchant chooses which sale attributes a goods uses and which of their values,
// and adds (or deletes) attributes and values of their own for the category. Each time the page
// goes off screen it hands the choice back through `specificationsblock`: the attributes with a
// chosen value, in display order, each holding only its chosen values. It never changes the
// goods itself. Made anew for every opening (open()); GUI thread; owned by the navigation stack.

#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsViewModel.h"
#include "QNBaseTableViewController.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class ECGSSpecificationsAddCell;
class ECGSSpecificationsAddInputCell;
class ECGSSpecificationsCell;

class ECGSSpecificationsController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    using SpecificationsBlock = std::function<void(const QList<ECGSSpecificationsModel> &specifications)>;

    struct Args
    {
        QString categoryId;
        // The goods' chosen attributes (each with its chosen values) and their ids in stored
        // order, when it already has several SKUs; else empty.
        QList<ECGSSpecificationsModel> curSpecifications;
        QVariantList selectedSaleAttrIdList;
        SpecificationsBlock specificationsblock;
    };
    static ECGSSpecificationsController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGSSpecificationsController(QWidget *parent = nullptr);
    ~ECGSSpecificationsController() override;

    QList<ECGSSpecificationsModel> curSpecifications;
    QVariantList selectedSaleAttrIdList;
    QString categoryId;
    SpecificationsBlock specificationsblock;

    ECGSSpecificationsViewModel *viewModel();
    ECGSSpecificationsAddCell *addCell();
    ECGSSpecificationsAddInputCell *addInputCell();
    // The row showing attribute `row` of the first section, when it is on screen.
    ECGSSpecificationsCell *specificationsCellAt(int row) const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadAttributes();
    void reloadTable();
    void showError(const QString &message);
    using Query = std::function<void(ECGSSpecificationsViewModel::SuccessBlock, ECGSSpecificationsViewModel::ErrorBlock)>;
    void runAction(const Query &query, bool clearsInput = false);
    void addSpecifications(const QString &name);
    void deleteSpecifications(const ECGSSpecificationsModelPtr &attribute);
    void addSpecificationsValue(const ECGSSpecificationsModelPtr &attribute, const QString &text);
    void deleteSpecificationsValue(const ECGSSpecificationsModelPtr &attribute, const ECGSSpecificationsValueModel &value);
    void handBack();

    std::unique_ptr<ECGSSpecificationsViewModel> m_viewModel;
    QPointer<ECGSSpecificationsAddCell> m_addCell;
    QPointer<ECGSSpecificationsAddInputCell> m_addInputCell;
};

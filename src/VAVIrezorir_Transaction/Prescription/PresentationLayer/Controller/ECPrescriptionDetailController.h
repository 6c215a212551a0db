#pragma once
// The detail of one prescription form: the server's key/value rows in sections, each row shown
// by the cell its style names (key/value, compact, picture, the form's goods block, the disease
// pictures; any other style takes no room), and, unless opened from an order, the medication
// rows and a bottom bar with one button per operation the form offers. Every button opens the
// review page; when the review calls back the bar is emptied and the form read again, so the
// bar returns only while the form still offers operations. Opened from an order
// ("isFromOrder") the page is a plain viewer: no medication rows, never a bar. Pictures load
// without the disk cache. Loads once when it loads; no pull-to-refresh.
// Opened with open() or by class name with "ID", "isFromOrder", "filterType" and "indexPath" (declared
// properties only). Owns its view model; GUI thread.

#include "ECPrescriptionDetailViewModel.h"
#include "ECPrescriptionsGoodsDetailCell.h"
#include "ECPrescriptionsImagesCell.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class QNNormalMinCell;

class ECPrescriptionDetailController : public QNBaseGeneralTableController,
                                       public ECPrescriptionsGoodsDetailCellDelegate,
                                       public ECPrescriptionsImagesCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)
    Q_PROPERTY(bool isFromOrder MEMBER isFromOrder)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> filterType;
        std::optional<QString> ID;
        std::optional<QNIndexPath> indexPath;
        std::optional<bool> isFromOrder;
    };
    static ECPrescriptionDetailController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // Grouped whatever style is asked for.
    Q_INVOKABLE explicit ECPrescriptionDetailController(QWidget *parent = nullptr);
    ~ECPrescriptionDetailController() override;

    QVariant filterType;
    QString ID;
    bool isFromOrder = false;
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    ECPrescriptionDetailViewModel *viewModel() override;
    // Made on first use, hidden until the page adds its bar (never when opened from an order).
    QWidget *bottomBGView();
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // The bar's height as it stands (0 while no bar shows).
    int bottomHeight() const { return m_bottomHeight; }

    void loadDataDetail();
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void addBottomView();
    void upDataBottomView();
    void restBottomUI();
    void addGeneralButtons();
    void viewkeyValueImage(QWidget *source, const QStringList &images, int index);

    // Picture grid.
    void imagesCellAction(ECPrescriptionsImagesCell *cell, int index, const QStringList &images) override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableHeaderBeginRefreshing() override {}
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    void layoutBottom();
    void openReview();

    std::optional<QNIndexPath> m_indexPath;
    std::unique_ptr<ECPrescriptionDetailViewModel> m_viewModel;
    std::unique_ptr<QNNormalMinCell> m_minCellMeasure; // never shown
    QPointer<QWidget> m_bottomBGView;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_bottomHeight = 0;
};

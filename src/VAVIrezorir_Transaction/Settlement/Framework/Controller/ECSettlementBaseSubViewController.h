#pragma once
// Base of a settlement module: a non-scrolling table whose rows come from the module's view
// model and whose cells are created by the rows' cellClassName, plus the upward edit report.
// A module never changes the order: it reports the operator's choice as an edit record
// {"type", "obj", "className"} to the settlement page on its navigation stack, which decides
// what to request and redraw. Created by the page by class name, a child of the page; GUI
// thread.

#include "ECSettlementBaseSubViewModel.h"
#include "QNBaseTableViewCell.h"
#include "QNBaseTableViewController.h"
#include "QNClassRegistry.h"

#include <QString>
#include <QVariant>

#include <memory>

class ECSettlementBaseSubViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    // The settlement pages an edit record goes to.
    static QStringList settlementPageClassNames();

    Q_INVOKABLE explicit ECSettlementBaseSubViewController(QWidget *parent = nullptr);
    ~ECSettlementBaseSubViewController() override;

    // Every concrete module overrides this to create its own view-model class on first use,
    // with ensureViewModel<Its>().
    virtual ECSettlementBaseSubViewModel *viewModel();

    // Builds the edit record (type and obj only when given, className always) and hands it
    // synchronously to the settlement page on this module's navigation stack.
    void handleBackActionWithType(const QString &type, const QVariant &obj = QVariant());

    // A cell class the modules' rows may name: registered so that its cells carry the class
    // name as their reuse identifier.
    template<class Cell>
    static void registerCellClass()
    {
        static_assert(std::is_base_of_v<QNBaseTableViewCell, Cell>);
        const QString name = QString::fromLatin1(Cell::staticMetaObject.className());
        QNClassRegistry::instance().registerClass(name, &Cell::staticMetaObject, [name] {
            return static_cast<QObject *>(new Cell(QNTableViewCell::CellStyle::Default, name));
        });
    }

    // Table answers: one section, one row per row model, its stored height.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

signals:
    // Every edit a module reports as it goes up to the page (type null: none; obj invalid: none).
    void editReported(const QString &type, const QVariant &obj);

protected:
    // The edit announced through editReported, then handed up with handleBackActionWithType.
    void reportEdit(const QString &type, const QVariant &obj = QVariant());
    // The module is a child page of its settlement page; sheets open over that page (or over
    // the module when it stands alone).
    QWidget *settlementPage();

    template<class VM>
    VM *ensureViewModel()
    {
        if (!m_viewModel) {
            auto created = QNBaseViewModel::viewModelWithVC<VM>(this);
            m_viewModel = std::move(created);
        }
        return static_cast<VM *>(m_viewModel.get());
    }

    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    virtual void configureTableView();
    // A fresh cell for a row class nobody registered: a blank base cell, so a bad name shows an
    // empty row instead of taking the page down.
    QNTableViewCell *createCellNamed(const QString &className);

private:
    std::unique_ptr<ECSettlementBaseSubViewModel> m_viewModel;
};

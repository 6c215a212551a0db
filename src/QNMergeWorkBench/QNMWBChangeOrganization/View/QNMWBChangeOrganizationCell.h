/*
 * Declares two table cells, which take their model through the base class's dataFill, and a
 * section header, a plain widget that is given a model or a bare title through setUpModel or
 * setUpWithTitle. Each class holds its model by shared pointer, so the model stays alive when the
 * view model replaces its list during a reload. The labels are exposed as raw pointers for reading
 * and stay with their widget. A header tells its owner about a click through clickBlock, which
 * takes a section index.
 */
#pragma once
// The rows and section header of the organisation pages: a node row (name, parent in brackets,
// the current node's check mark), a search row (the found node's styled text) and a node type's
// foldable header. GUI thread; owned by their table.

#include "QNBaseTableViewCell.h"
#include "QNMWBChangeOrganizationModel.h"

#include <QWidget>
#include <functional>

class QLabel;

class QNMWBChangeOrganizationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The three classes use different identifiers, so a pool keyed by identifier does not mix
    // their instances.
    static constexpr const char *kReuseIdentifier = "QNMWBChangeOrganizationCell";
    static QNMWBChangeOrganizationCell *changeOrganizationCellWithTableView(QNTableView *tableView);
    explicit QNMWBChangeOrganizationCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = {},
                                         QWidget *parent = nullptr);

    // Null until a model has been stored, because the pointer starts empty.
    QNMWBChangeOrganizationItemPtr itemModel() const { return m_itemModel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QLabel *selImageView() const { return m_selImageView; }
    QWidget *bottomLine() const { return m_bottomLine; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QNMWBChangeOrganizationItemPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QLabel *m_selImageView = nullptr;
    QWidget *m_bottomLine = nullptr;
};

// The nodes from the search view model already carry the keyword they were found with: its
// loadDatas writes searchKey into each node before appending it.
class QNMWBChangeOrganizationSearchCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBChangeOrganizationSearchCell";
    static QNMWBChangeOrganizationSearchCell *changeOrganizationSearchCellWithTableView(QNTableView *tableView);
    explicit QNMWBChangeOrganizationSearchCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = {},
                                               QWidget *parent = nullptr);

    QNMWBChangeOrganizationItemPtr itemModel() const { return m_itemModel; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QNMWBChangeOrganizationItemPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
};

class QNMWBChangeOrganizationHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBChangeOrganizationHeaderView";
    static QNMWBChangeOrganizationHeaderView *headerView(QNTableView *tableView);
    explicit QNMWBChangeOrganizationHeaderView(QWidget *parent = nullptr);

    int section = 0;
    // Calling an empty std::function throws, so test it before use as long as no owner has set it.
    std::function<void(int section)> clickBlock;
    QNMWBChangeOrganizationSectionPtr sectionModel() const { return m_sectionModel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconImageView() const { return m_iconImageView; }
    bool showsOpen() const { return m_open; }

    void setUpModel(const QNMWBChangeOrganizationSectionPtr &model);
    void setUpWithTitle(const QString &title, bool isFlow);
    void clickAction();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QNMWBChangeOrganizationSectionPtr m_sectionModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconImageView = nullptr;
    // The header's own flag, returned by showsOpen; it starts as true, before any model is set.
    bool m_open = true;
};

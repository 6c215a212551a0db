#pragma once
// Base of the workbench's module cards. Picks the card class by the name in the module's
// layout record, builds the white container and the grid of entries from the record's numbers,
// paints the brand-blue band that makes the header's blue run down behind the first cards, and
// reports entry taps. Card classes derive from it and register a factory under their class
// name. A module whose record names no known class gets a plain empty card, so every row has
// a cell. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNMWBModel.h"

#include <QPointer>
#include <QSizeF>

#include <functional>

class QNMWBGridView;

class QNMWBCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using ClickItemBlock = std::function<void(uint moduleType, int section, int item, const QNMWBItemBaseModel &entry)>;
    using QueryPrevModulesCountBlock = std::function<qint64(int section)>;
    using Factory = std::function<QNMWBCell *(const QString &reuseIdentifier, const QNMWBModelPtr &model)>;

    // Reuse identifier of the card shown for modules without a card class.
    static constexpr const char *kEmptyCellIdentifier = "QNMWBCell";

    // The page's only way to get a card for a row: a reused card of the module's class, else a
    // new one made for this module; then fills it with the module.
    static QNMWBCell *MWBCellWithTableView(QNTableView *tableView, const QNMWBModelPtr &model, int section,
                                           QueryPrevModulesCountBlock queryPrevModulesCountBlock);
    static void registerCardClass(const QString &className, Factory factory);

    // Makes a plain empty card; card classes call setUp() from their own constructor.
    QNMWBCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~QNMWBCell() override;

    const QNMWBModelPtr &mwbModel() const { return m_mwbModel; }
    QWidget *containerView() const { return m_containerView; }
    QWidget *collectionView() const;
    int section() const { return m_section; }
    void setSection(int section) { m_section = section; }
    double containerHeight() const { return m_containerHeight; }
    double collectionViewHeight() const { return m_collectionViewHeight; }
    QWidget *fullPlaceholderView();
    QWidget *halfPlaceholderView();
    bool isFullPlaceholderShown() const;
    bool isHalfPlaceholderShown() const;

    ClickItemBlock clickItemBlock;
    QueryPrevModulesCountBlock queryPrevModulesCountBlock;

    // Stores the module and fills the card from it.
    void setModel(const QNMWBModelPtr &model);

    // The grid's widget for an entry (tests and subclasses); null when out of range.
    QWidget *itemWidget(int item) const;
    int itemCount() const;

    virtual void setUp(const QNMWBModelPtr &model);
    virtual QWidget *cellForItemWithIndexPath(int item, QWidget *collectionView);
    virtual QSizeF sizeForItemAtIndexPath(int item) const;
    virtual void didSelectItemAtIndexPath(int item);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    virtual void dataFill(const QNMWBModelPtr &model);
    void resizeEvent(QResizeEvent *event) override;
    // Places container, grid and bands from the current numbers.
    virtual void layoutCard();
    void reloadGrid();

private:
    QNMWBModelPtr m_mwbModel;
    QNMWBCustomModel m_layout; // the record of the module the card was made for
    QWidget *m_containerView = nullptr;
    QNMWBGridView *m_grid = nullptr;
    QWidget *m_fullPlaceholder = nullptr;
    QWidget *m_halfPlaceholder = nullptr;
    int m_section = 0;
    double m_containerHeight = 0;
    double m_collectionViewHeight = 0;
    bool m_setUp = false;

    friend class QNMWBGridView;
};

#pragma once
// One row of the add-address page, drawn from its row model: the title, an input (the shared
// search-bar box used as a plain field) and the row's own control: the area-code button on the
// phone row, "定位" on the region row, the open/close arrow on the recognise row, the check mark
// on the default row. Reports edits and taps through its blocks with the row it shows.
// GUI thread; owned by its table.

#include "PZSearchLayout.h"
#include "QNBaseTableViewCell.h"
#include "QNShippingAddressAddTVCellModel.h"

#include <functional>

class PZButton;
class PZSearchBar;
class QLabel;

class QNShippingAddressAddTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using ContentChangeBlock = std::function<void(const QNShippingAddressAddTVCellModelPtr &row, const QString &text,
                                                  PZSearchBarOption option)>;
    using RowButtonBlock = std::function<void(const QNShippingAddressAddTVCellModelPtr &row, PZButton *button)>;

    explicit QNShippingAddressAddTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    // Draws `row` and keeps it as cellModel.
    // Takes the row by value: filling the cell can end an edit, whose handler rebuilds the
    // page's rows, the list a reference would point into.
    void updateShippingAddressAddTVCell(QNShippingAddressAddTVCellModelPtr row);
    const QNShippingAddressAddTVCellModelPtr &cellModel() const { return m_cellModel; }
    // The recognise row's arrow: up while the box is open.
    void setArrowSelected(bool selected);

    void setContentChangeBlock(ContentChangeBlock block) { m_contentChangeBlock = std::move(block); }
    void setAreaCodeBlock(RowButtonBlock block) { m_areaCodeBlock = std::move(block); }
    void setArrowBlock(RowButtonBlock block) { m_arrowBlock = std::move(block); }
    void setLocationBlock(RowButtonBlock block) { m_locationBlock = std::move(block); }

    QLabel *titleL() const { return m_titleL; }
    PZSearchBar *contentTextField() const { return m_contentTextField; }
    PZButton *areaCodenBtn() const { return m_areaCodenBtn; }
    PZButton *locationBtn() const { return m_locationBtn; }
    PZButton *arrowBtn() const { return m_arrowBtn; }
    QLabel *selectedIcon() const { return m_selectedIcon; }
    QWidget *bottomLine() const { return m_bottomLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QNShippingAddressAddTVCellModelPtr m_cellModel;
    ContentChangeBlock m_contentChangeBlock;
    RowButtonBlock m_areaCodeBlock;
    RowButtonBlock m_arrowBlock;
    RowButtonBlock m_locationBlock;
    QLabel *m_titleL = nullptr;
    PZSearchBar *m_contentTextField = nullptr;
    PZButton *m_areaCodenBtn = nullptr;
    PZButton *m_locationBtn = nullptr;
    PZButton *m_arrowBtn = nullptr;
    QLabel *m_selectedIcon = nullptr;
    QWidget *m_bottomLine = nullptr;
};

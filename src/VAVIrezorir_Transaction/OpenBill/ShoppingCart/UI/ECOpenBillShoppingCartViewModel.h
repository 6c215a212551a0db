#pragma once
// The rows of the cart page, built whole from the cart the cart service holds: the bound
// customer, one section per activity group (its header when the group has a discount state and
// a rule text, then its lines), the invalid lines under their header and the clear row. Never
// patched: every change of the cart rebuilds all rows; the heights of self-sizing rows are kept
// by content across rebuilds (rowHeights()). Owned by the cart page; main thread.

#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECOpenBillShoppingCartRowLayout.h"
#include "QNBaseViewModel.h"

#include <QList>

#include <memory>
#include <optional>

class ECOpenBillShoppingCartViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Row = std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel>;

    Q_INVOKABLE explicit ECOpenBillShoppingCartViewModel(QObject *parent = nullptr);

    // Lines of the activity groups, counted anew on every rebuild.
    qint64 totalGoodsCount() const { return m_totalGoodsCount; }
    // The cart the rows were last built from.
    const std::optional<ECOpenBillShoppingCartResponseModel> &responseModel() const { return m_responseModel; }
    // Sections in display order, each a list of rows (a section may hold none).
    const QList<QList<Row>> &sections() const { return m_sections; }

    // Re-reads the cart under this view model's request name, then rebuilds the rows whatever
    // the outcome; completes once without more pages, never through the error block.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void readyForShoppingCartData();
    // Heights of the goods rows by what decides them, kept across rebuilds.
    ECOpenBillShoppingCartRowHeights &rowHeights() { return m_rowHeights; }

private:
    qint64 m_totalGoodsCount = 0;
    std::optional<ECOpenBillShoppingCartResponseModel> m_responseModel;
    QList<QList<Row>> m_sections;
    ECOpenBillShoppingCartRowHeights m_rowHeights;
};

#pragma once
// The goods cell at the top of the after-sale detail: the case number and status, the goods
// panel (picture, title, SKU or custom-made text, quantity, substitute-price note, the
// combination buttons) and the strip that leads to the order (or a plain separator strip when
// the page offers no operations). Its model is the case (setDetailModel). Taps go to the
// delegate (an object implementing ECRightsDetailCommonTableViewCellDelegate, held weakly) and,
// for the order strip, to the page up the parent chain ("turnIntoOrders"). Owned by its table;
// GUI thread.

#include "ECRightsDetailModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

class PZImageView;
class QLabel;
class QPushButton;
class ECRightsDetailCommonTableViewCell;

class ECRightsDetailCommonTableViewCellDelegate
{
public:
    virtual ~ECRightsDetailCommonTableViewCellDelegate() = default;
    virtual void rightsCombinationCell(ECRightsDetailCommonTableViewCell *cell, const ECRightsDetailModel &data) = 0;
    virtual void customMadeCell(ECRightsDetailCommonTableViewCell *cell, const ECRightsDetailModel &data) = 0;
};

class ECRightsDetailCommonTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsDetailCommonTableViewCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    static ECRightsDetailCommonTableViewCell *cellFromTableView(QNTableView *tableView);

    // The height the page gives the cell.
    static double cellHeightShowingOrder(bool showOrderOp);

    // An object implementing ECRightsDetailCommonTableViewCellDelegate (any other is ignored).
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    bool showOrderOp() const { return m_showOrderOp; }
    void setShowOrderOp(bool show);
    // `bisSignType` is the business line of the page's store.
    void setDetailModel(const ECRightsDetailModel &detail, qint64 bisSignType);
    const ECRightsDetailModel &detailModel() const { return m_detail; }

    void tapViewAction();
    void combinationBtnAction();
    void customMadeAction();

    QLabel *rightsNumLabel() const { return m_rightsNumLabel; }
    QLabel *rightsStatusLabel() const { return m_rightsStatusLabel; }
    QWidget *rightsGoodsView() const { return m_rightsGoodsView; }
    PZImageView *rightsImageView() const { return m_rightsImageView; }
    QLabel *rightsGoodsNameLabel() const { return m_rightsGoodsNameLabel; }
    QLabel *rightsGoodsStyleLabel() const { return m_rightsGoodsStyleLabel; }
    QLabel *rightsGoodsNumLabel() const { return m_rightsGoodsNumLabel; }
    QLabel *giviLabel() const { return m_giviLabel; }
    QWidget *rightsOrderDetailView() const { return m_rightsOrderDetailView; }
    QWidget *sepBGView() const { return m_sepBGView; }
    QPushButton *skuCombinationBtn() const { return m_skuCombinationBtn; }
    QPushButton *skuCombinationActionBtn() const { return m_skuCombinationActionBtn; }
    QLabel *customMadeMore() const { return m_customMadeMore; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dataFillDetail();
    void layoutParts();

    QPointer<QObject> m_delegate;
    bool m_showOrderOp = false;
    bool m_combinationShown = false;
    ECRightsDetailModel m_detail;
    qint64 m_bisSignType = -1;
    QLabel *m_rightsNumLabel = nullptr;
    QLabel *m_rightsStatusLabel = nullptr;
    QWidget *m_rightsGoodsView = nullptr;
    PZImageView *m_rightsImageView = nullptr;
    QLabel *m_rightsGoodsNameLabel = nullptr;
    QLabel *m_rightsGoodsStyleLabel = nullptr;
    QLabel *m_rightsGoodsNumLabel = nullptr;
    QLabel *m_giviLabel = nullptr;
    QWidget *m_rightsOrderDetailView = nullptr;
    QWidget *m_sepBGView = nullptr;
    QPushButton *m_skuCombinationBtn = nullptr;
    QPushButton *m_skuCombinationActionBtn = nullptr;
    QLabel *m_customMadeMore = nullptr;
};

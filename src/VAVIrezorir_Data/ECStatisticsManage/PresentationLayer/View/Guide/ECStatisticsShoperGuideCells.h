/*
 * Declares three reusable table rows that take typed models through their own fill() methods
 * instead of overriding dataFill(). The first two derive straight from QNBaseTableViewCell and
 * hold a child widget as their card. The completion row derives from ECGuideRoundCornersCell, so
 * its ground and rounded ends come from the isFirst and isLast flags set on it. Display options
 * such as the currency name and the sales-target flag are kept on the cell beside the filled data,
 * and a reused cell still carries them until they are set again.
 */
#pragma once
// The own performance page's rows: the own-performance card (amount, rank, target block and the
// reward behind an eye button), the customer card (how many customers, who contributed most),
// and the completion ranking's rows (column head, then rank badge, name and completion rate or
// amount). Server texts are plain. GUI thread; owned and reused by the page's table.

#include "ECGuideRoundCornersCell.h"
#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShoppGuideResultsListModel.h"
#include "ECStatisticsShopperModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QPushButton;

class ECStatisticsShoperMyPerformanceCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperMyPerformanceCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // A plain public field: assigning it runs no code, so labels that are already filled keep
    // their text until something writes them again.
    QString currencyName = QStringLiteral("元");
    void setShopType(quint64 type);
    void setHasUnit(bool hasUnit);
    void setHasSalesTarget(bool hasSalesTarget);
    void fill(const ECStatisticsShoppGuideModelPtr &figures);
    void cellRewardEyeAction();

    int cellBGContentHeightCon() const { return m_contentHeight; }
    int cellSalesTargetLeftCon() const { return m_targetLeft; }
    // These accessors hand out the row's own widgets, not copies, so a text set through one shows
    // in the row and stays until the next write.
    QLabel *cellSalesPerformanceLabel() const { return m_amount; }
    QLabel *unitLabel() const { return m_unit; }
    // The bare currency name after the performance figure.
    QLabel *singleUnit() const { return m_singleUnit; }
    QLabel *cellRankingLabel() const { return m_rank; }
    QLabel *cellSalesTargetTitleLabel() const { return m_targetTitle; }
    QLabel *cellSalesTargetUnitLabel() const { return m_targetUnit; }
    QLabel *cellSalesTargetLabel() const { return m_target; }
    QWidget *cellRewardBGView() const { return m_rewardGround; }
    QLabel *cellRewardLabel() const { return m_reward; }
    QPushButton *eyeButton() const { return m_eye; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showReward();
    void layoutParts();

    // A child widget, unlike the completion row's card, which ECGuideRoundCornersCell::paintEvent
    // draws; isFirst and isLast do not exist on this row.
    QWidget *m_card = nullptr;
    QLabel *m_amount = nullptr;
    QLabel *m_unit = nullptr;
    QLabel *m_singleUnit = nullptr;
    QLabel *m_rankCaption = nullptr;
    QLabel *m_rank = nullptr;
    QLabel *m_targetTitle = nullptr;
    QLabel *m_targetUnit = nullptr;
    QLabel *m_target = nullptr;
    QWidget *m_rewardGround = nullptr;
    QLabel *m_rewardCaption = nullptr;
    QLabel *m_reward = nullptr;
    QPushButton *m_eye = nullptr;
    QString m_sellingProgramAmount;
    QString m_deductAmount;
    bool m_hasSalesTarget = true;
    // Holds 115 until code in the class changes it; cellBGContentHeightCon() reads it back, as
    // cellSalesTargetLeftCon() does the 15 below.
    int m_contentHeight = 115;
    int m_targetLeft = 15;
};

class ECStatisticsShoperMyMyClientCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperMyMyClientCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    void fill(const ECStatisticsShopperModelPtr &model);

    QLabel *cellUserNameLabel() const { return m_name; }
    QLabel *cellTotalCountLabel() const { return m_total; }
    QLabel *cellDesTitleLabel() const { return m_des; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card = nullptr;
    PZImageView *m_image = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_totalCaption = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_des = nullptr;
};

class ECStatisticsShoperCompletionListCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperCompletionListCell(CellStyle style = CellStyle::Default,
                                                  const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // "ECStatisticsShoperCompletionListCellHeader" for type 0, else "ECStatisticsShoperCompletionListCell".
    static QString getRid(quint64 cellType);
    // Type 0 has a reuse identifier of its own, so a dequeue by getRid(0) does not draw from the
    // rank rows' identifier, and the other way round.
    static ECStatisticsShoperCompletionListCell *cellFromTableView(QNTableView *tableView, quint64 cellType);

    QString currencyName = QStringLiteral("元");
    bool isHeaderRow() const { return m_header; }
    void setHasSalesTarget(bool hasSalesTarget);
    void fill(const ECStatisticsShoppGuideResultsListModelPtr &row);

    // The rank's badge: medals for 1–3 (the picture's name), "0N" for 4–9, the number otherwise.
    static QString medalOf(qint64 rank);
    // The switch of form lies between 9 and 10: rank 9 gives "09" and rank 10 gives "10".
    static QString badgeTitle(qint64 rank);
    // "/" for −100, else the rate rounded half away from zero, with "%".
    static QString rateText(double rate);

    QLabel *cellHeaderDetailLabel() const { return m_headerDetail; }
    QPushButton *cellImageBtn() const { return m_badge; }
    QLabel *cellNameLabel() const { return m_name; }
    QLabel *cellDetailLabel() const { return m_detail; }
    QWidget *cellSepLineView() const { return m_sepLine; }

protected:
    // Runs from setIsFirst() and setIsLast() after the flag is stored, so isFirst() and isLast()
    // already give the new value here. It also runs when the same value is set again, so repeated
    // calls must do no harm.
    void cardEndsChanged() override;
    // The base paintEvent stops before drawing the card when this is false, so a header row shows
    // neither ground nor rounded corners even if isFirst is set on it.
    bool hasCard() const override { return !m_header; }
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_header = false;
    bool m_hasSalesTarget = true;
    ECStatisticsShoppGuideResultsListModelPtr m_row;
    QLabel *m_headerRank = nullptr;
    QLabel *m_headerName = nullptr;
    QLabel *m_headerDetail = nullptr;
    QPushButton *m_badge = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_detail = nullptr;
    QWidget *m_sepLine = nullptr;
};

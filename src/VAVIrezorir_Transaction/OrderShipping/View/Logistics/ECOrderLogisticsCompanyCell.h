#pragma once
// The logistics form's company row: "快递公司" with the chosen company's display name (or the
// page's own detail text), an arrow while the form can be edited, a bottom line and, for a
// company whose electronic waybill numbers come from a quota, a quota line under the name. A
// passive view: the form fills it and handles its taps. Reused by its table; GUI thread.

#include "ECExpressesModel.h"
#include "QNBaseTableViewCell.h"

#include <QColor>
#include <optional>

class QLabel;
class QWidget;

class ECOrderLogisticsCompanyCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderLogisticsCompanyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);
    static ECOrderLogisticsCompanyCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECOrderLogisticsCompanyCell>(tableView);
    }

    // The row's height at `width` for a detail text and whether the quota line shows.
    static double heightForWidth(double width, const QString &detail, bool showsQuota, bool showArrows);

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    QString cellDetail() const { return m_cellDetail; }
    void setCellDetail(const QString &detail);
    QColor cellDetailColor() const { return m_cellDetailColor; }
    void setCellDetailColor(const QColor &color);
    bool showArrows() const { return m_showArrows; }
    void setShowArrows(bool show);
    bool showBottomLine() const { return m_showBottomLine; }
    void setShowBottomLine(bool show);
    qint64 orderNOCount() const { return m_orderNOCount; }
    // The quota line reads "单号剩余量：%ld".
    void setOrderNOCount(qint64 count);
    // The company: its display name as the detail; the quota line opens for bill type 2 and
    // collapses otherwise (and without a company).
    void setCompany(const std::optional<ECExpressesModel> &company);
    bool isQuotaShown() const { return m_quotaShown; }

    QLabel *cellTitleLabel() const { return m_titleLabel; }
    QLabel *cellDetailLabel() const { return m_detailLabel; }
    QLabel *quotaLabel() const { return m_quotaLabel; }
    QLabel *arrowsImageView() const { return m_arrow; }
    QWidget *bottomLine() const { return m_bottomLine; }
    // The distance of the detail's right edge from the row's right edge.
    int detailRightMargin() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_quotaLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_bottomLine = nullptr;
    QString m_cellTitle;
    QString m_cellDetail;
    QColor m_cellDetailColor;
    bool m_showArrows = false;
    bool m_showBottomLine = false;
    bool m_quotaShown = false;
    qint64 m_orderNOCount = 0;
};

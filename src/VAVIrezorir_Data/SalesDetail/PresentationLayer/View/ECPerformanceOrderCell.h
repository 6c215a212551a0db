#pragma once
// One goods row of the performance order list: picture, title, specification, and the quantity
// or commission and the performance, as the mode and the trade's order type decide; a 5-point
// gap under every line of a trade but its last. Every fill sets every label, so nothing of an
// earlier record survives reuse. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
struct ECPerformanceGoodModel;
struct ECPerformanceOrderModel;

class ECPerformanceOrderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    // Set by the list before each fill: the section record's order type and trade type, and the
    // currency sign of the store the list works for.
    quint64 performanceOrderType = 0;
    qint64 tradeType = 0;
    QString currencySign = QStringLiteral("￥");

    // Mode 0 fills with a trade's line, mode 1 with a commissioned goods record.
    void fillLine(const ECPerformanceOrderModel &line);
    void fillGood(const ECPerformanceGoodModel &good);
    void setIsShowSpace(bool show);
    void setTitleStr(const QString &title);

    // Height of a row with or without its gap.
    static int rowHeight(bool withSpace);

    QLabel *cellTitleLable() const { return m_title; }
    QLabel *cellSubTitleLabel() const { return m_subTitle; }
    QLabel *cellPriceLabel() const { return m_price; }
    QLabel *cellCountLabel() const { return m_count; }
    PZImageView *cellImageView() const { return m_image; }
    int cellSpaceHeightCon() const { return m_space; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillCommon(const QString &title, const QString &imageUrl);
    bool showsNoDetails() const { return performanceOrderType == 2 || performanceOrderType == 3; }
    void layoutParts();

    QWidget *m_card = nullptr;
    PZImageView *m_image = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_price = nullptr;
    QLabel *m_count = nullptr;
    int m_space = 0;
};

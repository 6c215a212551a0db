#pragma once
// A row of the payment-method sheet: the method's icon, then its name and description on two
// lines, or its name alone centred on one line when it has no description; a bottom line
// unless it is the last row. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QWidget;

class ECSettlementPayMethodCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementPayMethodCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    bool hideSeparatedLine() const { return m_hideSeparatedLine; }
    void setHideSeparatedLine(bool hide);

    PZImageView *iconView() const { return m_iconView; }
    QWidget *bgView1() const { return m_bgView1; }
    QLabel *topTitleLabel() const { return m_topTitleLabel; }
    QLabel *bottomTitleLabel() const { return m_bottomTitleLabel; }
    QWidget *bgView2() const { return m_bgView2; }
    QLabel *centerTitleLabel() const { return m_centerTitleLabel; }
    QWidget *separatedLine() const { return m_separatedLine; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_iconView = nullptr;
    QWidget *m_bgView1 = nullptr;
    QLabel *m_topTitleLabel = nullptr;
    QLabel *m_bottomTitleLabel = nullptr;
    QWidget *m_bgView2 = nullptr;
    QLabel *m_centerTitleLabel = nullptr;
    QWidget *m_separatedLine = nullptr;
    bool m_hideSeparatedLine = false;
};

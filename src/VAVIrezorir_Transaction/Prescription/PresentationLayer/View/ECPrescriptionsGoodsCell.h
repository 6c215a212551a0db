#pragma once
// One prescribed goods line in a prescription list or in the detail's goods block: the
// picture as a thumbnail, the name (up to two lines), its pack size text and "x<quantity>",
// over a light ground, with a spacer below on every line but the group's last. Filled from an
// ECPrescriptionsMedicalGoodsInfosModel. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class ECTagView;
class PZImageView;
class QLabel;

class ECPrescriptionsGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECPrescriptionsGoodsCell";

    explicit ECPrescriptionsGoodsCell(CellStyle style = CellStyle::Default,
                                      const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                      QWidget *parent = nullptr);
    // A reused cell of the table, else a new one (separator inset 15 left and right).
    static ECPrescriptionsGoodsCell *cellFromTableView(QNTableView *tableView);

    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagView *goodsTitleView() const { return m_goodsTitleView; }
    double goodsTitleViewConHeight() const { return m_goodsTitleViewConHeight; }
    QLabel *goodsSKULabel() const { return m_goodsSKULabel; }
    QLabel *goodsCountLabel() const { return m_goodsCountLabel; }
    QWidget *spaceView() const { return m_spaceView; }
    QWidget *cellGoodsSepLine() const { return m_cellGoodsSepLine; }
    double goodSpaceHeightCon() const { return m_goodSpaceHeightCon; }

    bool showSpace() const { return m_showSpace; }
    // The spacer: 10 points high when on, none when off.
    void setShowSpace(bool show);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    PZImageView *m_goodsImageView = nullptr;
    ECTagView *m_goodsTitleView = nullptr;
    double m_goodsTitleViewConHeight = 0;
    QLabel *m_goodsSKULabel = nullptr;
    QLabel *m_goodsCountLabel = nullptr;
    QWidget *m_spaceView = nullptr;
    QWidget *m_cellGoodsSepLine = nullptr;
    double m_goodSpaceHeightCon = 0;
    bool m_showSpace = false;
};

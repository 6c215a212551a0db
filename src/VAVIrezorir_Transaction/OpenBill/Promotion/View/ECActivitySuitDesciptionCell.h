#pragma once
// The description card of a suit page: name, rule, offer and end time on a white card over the
// grey page; wraps every text, and its height follows them. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECActivitySuitDesciptionCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECActivitySuitDesciptionCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    QWidget *bgView() const { return m_bgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *ruleLabel() const { return m_ruleLabel; }
    QLabel *discountLabel() const { return m_discountLabel; }
    QLabel *endTimeLabel() const { return m_endTimeLabel; }

    // The height the texts need at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    // `model` must be an ECPromotionSuitDetailModel.
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews(int width);

    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_ruleLabel = nullptr;
    QLabel *m_discountLabel = nullptr;
    QLabel *m_endTimeLabel = nullptr;
};

#pragma once
// The bound messaging-wallet row of the settlement account, 80 high: avatar, nickname, channel,
// app name and "更换账号"; the online account shows where both are bound. GUI thread.

#include "ECGuideSettlementAccountModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECGuideRewardWaitCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeight = 80;

    Q_INVOKABLE explicit ECGuideRewardWaitCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void setCellData(const ECGuideSettlementAccountInfoModel &row);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *tagLabel() const { return m_tagLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_avatar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tagLabel = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_changeLabel = nullptr;
    QWidget *m_line = nullptr;
};

#pragma once
// The customer row at the top of the detail page: round avatar, nickname and the phone number as a
// button that calls the customer. Without a phone number the nickname sits in the middle of the
// row instead. Texts are shown as plain text. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECCustomerDetailInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    PZImageView *avatarImgView() const { return m_avatarImgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *phoneBtn() const { return m_phoneBtn; }
    QLabel *titleMiddleLabel() const { return m_titleMiddleLabel; }

    std::function<void()> onClickPhoneBtnActionBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onClickPhoneBtnAction();

    PZImageView *m_avatarImgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_phoneBtn = nullptr;
    QLabel *m_titleMiddleLabel = nullptr;
};

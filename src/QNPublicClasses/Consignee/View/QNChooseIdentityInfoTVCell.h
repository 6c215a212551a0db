#pragma once
// One row of the identity list: the "默认" tag, the holder's name, the "已认证" tag, the card
// number as the server sent it and the choice mark. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNChooseIdentityInfoModel.h"

class PZButton;
class QLabel;

class QNChooseIdentityInfoTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNChooseIdentityInfoTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    void updateWithIdentityInfoModel(const QNChooseIdentityInfoModel &model, bool isSeldcted);

    QLabel *defoutTag() const { return m_defoutTag; }
    QLabel *idCardName() const { return m_idCardName; }
    PZButton *verifiedTag() const { return m_verifiedTag; }
    QLabel *idCardNumber() const { return m_idCardNumber; }
    QLabel *selectedIcon() const { return m_selectedIcon; }
    QWidget *bottomLine() const { return m_bottomLine; }
    bool isSeldcted() const { return m_selected; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_defoutTag = nullptr;
    QLabel *m_idCardName = nullptr;
    PZButton *m_verifiedTag = nullptr;
    QLabel *m_idCardNumber = nullptr;
    QLabel *m_selectedIcon = nullptr;
    QWidget *m_bottomLine = nullptr;
    bool m_isDefault = false;
    bool m_selected = false;
};

#pragma once
// The settings row of an activity's detail: "需用户填写" with the number of buyer items asked
// for (a tap opens the buyer information settings) and the switch "接龙新增商品默认上架" of the
// community's automatic goods. The switch asks for the opposite of what it shows; the row
// shows the server's state when the page fills it again. Plain texts. Owned by its table; GUI
// thread.

#include "ECGroupBuyActivityDetailModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECGroupBuyActivityDetailSettingCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 96;

    explicit ECGroupBuyActivityDetailSettingCell(CellStyle style = CellStyle::Default, const QString &reuse = QString(),
                                                 QWidget *parent = nullptr);

    // The switch's tap with the state asked for; the settings line's tap.
    std::function<void(bool)> tapCallback;
    std::function<void()> tapSettingCallBack;

    QPushButton *settingButton() const { return m_settingButton; }
    QPushButton *switchButton() const { return m_switchButton; }
    QLabel *settingLabel() const { return m_settingLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QPushButton *m_settingButton = nullptr;
    QLabel *m_settingTitle = nullptr;
    QLabel *m_settingLabel = nullptr;
    QLabel *m_settingArrow = nullptr; // the disclosure mark right of the count
    QLabel *m_switchTitle = nullptr;
    QPushButton *m_switchButton = nullptr;
    QWidget *m_line = nullptr;
};

#pragma once
// The filter sheet's bottom bar: one "确定" button. Each button reports its tag to the block;
// the sheet closes and delivers whatever the tag. GUI thread; owned by the sheet.

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECStatisticsFiltrateTypeBottomOpView : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsFiltrateTypeBottomOpView(QWidget *parent = nullptr);

    std::function<void(qint64 tag)> bottomOpViewActionBlock;

    QPushButton *confirmButton() const { return m_confirmButton; }
    // The buttons' action: the block with the button's tag.
    void actions(QPushButton *sender);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_confirmButton = nullptr;
};

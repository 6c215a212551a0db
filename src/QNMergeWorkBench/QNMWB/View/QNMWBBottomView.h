#pragma once
// A bar at the bottom of the workbench: type 0 asks the merchant to turn notifications on,
// type 1 to turn the ringer and volume up (and can be closed for good). Only draws and
// reports taps. GUI thread.

#include <QWidget>

#include <functional>

class QLabel;

class QNMWBBottomView : public QWidget
{
    Q_OBJECT
public:
    enum Type : uint { TypeNotification = 0, TypeVolume = 1 };
    // Stored under its own name once the volume bar was closed; never removed.
    static constexpr const char *kHasClickCloseKey = "kUserDefaultForNoticeViewHasClickClose";
    // Shown when that closing could not be saved (the bar closes for this run only).
    static constexpr const char *kCloseNotStoredMessage = "关闭设置未能保存，下次启动仍会显示，请检查存储空间或数据目录权限";

    explicit QNMWBBottomView(QWidget *parent = nullptr);
    static QNMWBBottomView *bottomViewWithType(uint type, QWidget *parent = nullptr);

    uint type() const { return m_type; }
    void setType(uint type);
    bool showFlag() const { return m_showFlag; }
    void setShowFlag(bool showFlag);
    // Keeps the bar on its parent's left, right and bottom edges, 32 high.
    void makeConstraints();

    QLabel *leftImageView() const { return m_leftImage; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *settingLabel() const { return m_settingLabel; }
    QLabel *arrowImageView() const { return m_arrow; }
    std::function<void(uint type)> bottomClickBlock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    void pinToParent();

    uint m_type = TypeNotification;
    bool m_showFlag = false;
    bool m_pinned = false;
    bool m_pressed = false;
    QLabel *m_leftImage = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_settingLabel = nullptr;
    QLabel *m_arrow = nullptr;
};

#pragma once
// The pop-ups of the WeChat split-account binding, each white with rounded corners in the middle
// of the flow's dim layer: the phone search, the nothing-found notice, the list of accounts found
// (the first chosen at once, one choice at a time) and an account's row. GUI thread; owned by the
// flow's layer.

#include "ECGroupWechatInfoModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class ECGroupBuySearchWechatInfoView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuySearchWechatInfoView(QWidget *parent = nullptr);
    // Size for a screen `screenWidth` wide: (W − 20) × (W − 20) · 3 / 5, at least 230 high so
    // the field stays clear of the buttons.
    static QSize sizeFor(double screenWidth);

    std::function<void(const QString &text)> callBackBlock; // "下一步" with the typed text
    std::function<void()> cancleBlock;                      // "取消"

    QLabel *messageLabel() const { return m_message; }
    QLineEdit *phoneNumField() const { return m_phone; }
    QPushButton *cancelBtn() const { return m_cancel; }
    QPushButton *submitBtn() const { return m_submit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_message = nullptr;
    QLineEdit *m_phone = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_submit = nullptr;
};

class ECGroupBuyNoneWechatInfoView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyNoneWechatInfoView(QWidget *parent = nullptr);
    // (W − 20) × (W − 20) · 4 / 7.
    static QSize sizeFor(double screenWidth);

    std::function<void()> cancleBlock; // "确定"

    QLabel *contentLabel() const { return m_content; }
    QPushButton *submitBtn() const { return m_submit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_content = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_submit = nullptr;
};

class ECGroupWechatInfoCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupWechatInfoCell(QWidget *parent = nullptr);
    // Texts and avatar only for an account with both openid and appid; else the row stays blank.
    void setCellData(const ECGroupWechatInfoModel &account);
    void selected(bool on);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subTitle() const { return m_subTitle; }
    QLabel *rightIcon() const { return m_rightIcon; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_avatar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_rightIcon = nullptr;
};

class ECGroupBuyWechatInfoListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFirstTag = 544;

    explicit ECGroupBuyWechatInfoListView(QWidget *parent = nullptr);
    // (W − 20) × (120 + L), L = 100 per account for one to three, 320 from four on.
    static QSize sizeFor(double screenWidth, qsizetype accounts);

    void setWechatInfoList(const QList<ECGroupWechatInfoModel> &accounts);
    // A tap on the row of that tag: it becomes the one chosen.
    void maskBtnEvent(int tag);

    std::function<void(int position)> callBackBlock; // "确定" with the chosen row's position
    std::function<void()> cancleBlock;               // "取消"

    QList<ECGroupWechatInfoCell *> cellList() const { return m_cells; }
    QList<QPushButton *> maskButtons() const { return m_masks; }
    int selectedIndex() const { return m_selectedIndex; }
    QScrollArea *listBgView() const { return m_list; }
    QPushButton *cancelBtn() const { return m_cancel; }
    QPushButton *submitBtn() const { return m_submit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QScrollArea *m_list = nullptr;
    QWidget *m_content = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_submit = nullptr;
    QList<ECGroupWechatInfoCell *> m_cells;
    QList<QPushButton *> m_masks;
    int m_selectedIndex = 0;
};

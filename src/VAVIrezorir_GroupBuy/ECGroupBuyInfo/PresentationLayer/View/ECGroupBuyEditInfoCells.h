#pragma once
// The community editor's rows and its pay-type sheet: a text or switch row, a value row with an
// arrow, the detailed-address row typed in place, the bound WeChat account row and the sheet that
// slides up from the bottom of the window to choose bank card or Alipay. The cells show one row
// model each and report what the leader does through their blocks; they keep nothing else.
// Owned by their table (the sheet by the window); GUI thread.

#include "ECGroupBuyEditInfoListCellData.h"
#include "QNBaseTableViewCell.h"

#include <QString>
#include <QWidget>

#include <functional>

class QNLineView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ECGroupBuyEditInfoListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyEditInfoListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *keyLabel() const { return m_keyLabel; }
    QLineEdit *valueTF() const { return m_valueTF; }
    QPushButton *statusBtn() const { return m_statusBtn; }

    // Called once the field stops editing, with its whole text.
    std::function<void(const QString &text)> inputBlock;
    // Called with the switch's new state.
    std::function<void(bool on)> clickBlock;

    void loadData(const ECGroupBuyEditInfoListCellDataPtr &row);
    void setPlaceholder(const QString &placeholder);
    void setIsShowBtn(bool show);
    void showLine(bool show);
    bool isOn() const;

    // The card number as the row shows it: `text` without its spaces, grouped 5, 4, 4, 4 and 3
    // (what follows the 20th character after one more space); `caret` (a position in `text`)
    // moves to the same character of the result.
    static QString groupedCard(const QString &text, int *caret = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void cardEdited(const QString &text);
    void place();

    ECGroupBuyEditInfoListCellDataPtr m_row;
    QLabel *m_keyLabel = nullptr;
    QLineEdit *m_valueTF = nullptr;
    QPushButton *m_statusBtn = nullptr;
    QWidget *m_line = nullptr;
    bool m_showBtn = false;
    QString m_cardText; // the field's text before the edit being judged
};

class ECGroupBuyEditInfoListJumpCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyEditInfoListJumpCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    int iconImageWidth() const { return m_iconWidth; }

    void hiddenRightImage(bool hide);
    void showLine(bool show);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_keyLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_line = nullptr;
    int m_iconWidth = 22;
};

class ECGroupBuyEditInfoListAddressCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyEditInfoListAddressCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *valueLabel() const { return m_valueLabel; }
    QPlainTextEdit *inputTV() const { return m_inputTV; }
    QPushButton *selectImageBtn() const { return m_selectImageBtn; }

    std::function<void(const QString &text)> inputBlock;
    std::function<void()> selectAddressBlock;

    void startInput();
    void endInput(bool report);
    void showLine(bool show);
    bool isTyping() const;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    ECGroupBuyEditInfoListCellDataPtr m_row;
    QLabel *m_valueLabel = nullptr;
    QPlainTextEdit *m_inputTV = nullptr;
    QPushButton *m_selectImageBtn = nullptr;
    QWidget *m_line = nullptr;
    bool m_ending = false;
};

class ECGroupBuyweChatColleCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyweChatColleCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    QLabel *cellTitle() const { return m_cellTitle; }
    QLabel *wechatUserNameLabel() const { return m_userName; }
    QLabel *wechatsubNameLabel() const { return m_subName; }
    QLabel *updateWechatInfo() const { return m_update; }
    QLabel *wechatIconImgView() const { return m_icon; }
    QNLineView *lineView() const { return m_lineView; }

    void setWechatColleCellData(const ECGroupBuyEditInfoListCellDataPtr &row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_icon = nullptr;
    QLabel *m_cellTitle = nullptr;
    QLabel *m_userName = nullptr;
    QLabel *m_subName = nullptr;
    QLabel *m_update = nullptr;
    QNLineView *m_lineView = nullptr; // half a point
};

class ECGroupBuyPayTypePopView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyPayTypePopView(QWidget *parent = nullptr);

    // Called once with the chosen pay method (0 bank card, 1 Alipay).
    std::function<void(qint32 payMethod)> selectBlock;

    QWidget *panel() const { return m_panel; }
    QPushButton *buttonFor(qint32 payMethod) const;
    QPushButton *closeButton() const { return m_close; }
    static int panelHeight();

    // Covers the key window and slides the panel up.
    void show();
    void showAnimate(bool show);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanel(int shift);

    QWidget *m_panel = nullptr;
    QPushButton *m_bank = nullptr;
    QPushButton *m_alipay = nullptr;
    QPushButton *m_close = nullptr;
    int m_shift = 0;
    bool m_hiding = false;
};

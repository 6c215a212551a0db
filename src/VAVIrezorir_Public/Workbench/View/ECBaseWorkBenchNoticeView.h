#pragma once
// The thin notice bar above the workbench's tab bar: a grey text, "去设置" right after it and a
// close button at the right end, both reported to one callback (0 "去设置", 1 close). The bar
// never hides itself: the page decides what each tap does. Lives as long as its page; GUI
// thread.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECBaseWorkBenchNoticeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 30;

    explicit ECBaseWorkBenchNoticeView(QWidget *parent = nullptr);

    QString noticeTitle() const { return m_noticeTitle; }
    void setNoticeTitle(const QString &title);
    bool setBtnHidden() const { return m_setBtnHidden; }
    void setSetBtnHidden(bool hidden);
    std::function<void(qint64)> noticeBtnActionBlock() const { return m_noticeBtnActionBlock; }
    void setNoticeBtnActionBlock(std::function<void(qint64)> block) { m_noticeBtnActionBlock = std::move(block); }

    QLabel *noticeLabel();
    QPushButton *settingBtn();
    QPushButton *closeBtn();

    void settingBtnAction();
    void closeBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QString m_noticeTitle;
    bool m_setBtnHidden = false;
    std::function<void(qint64)> m_noticeBtnActionBlock;
    QLabel *m_noticeLabel = nullptr;
    QPushButton *m_settingBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};

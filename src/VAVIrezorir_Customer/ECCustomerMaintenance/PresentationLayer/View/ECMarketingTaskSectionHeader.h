#pragma once
// The header of the completed marketing tasks: "已完成任务 N 项" with an arrow, a tap folding or
// unfolding the section; when every task is completed, "当前 N 项任务均已完成" centred, no arrow,
// and taps are ignored. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECMarketingTaskSectionHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit ECMarketingTaskSectionHeader(QWidget *parent = nullptr);

    qint64 completeTaskCount = 0;
    std::function<void(bool isFolder)> didClickSectionHeaderBlock;

    bool isFolder() const { return m_isFolder; }
    void setIsFolder(bool folder);
    bool isAllCompleted() const { return m_isAllCompleted; }
    void setIsAllCompleted(bool allCompleted);

    QWidget *containerView() const { return m_containerView; }
    QPushButton *taskStatusButton() const { return m_taskStatusButton; }
    QPushButton *arrowButton() const { return m_arrowButton; }
    QWidget *separatedLine() const { return m_separatedLine; }
    // The status button's text as it shows now.
    QString statusText() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCorners();

    QWidget *m_containerView = nullptr;
    QPushButton *m_taskStatusButton = nullptr;
    QPushButton *m_arrowButton = nullptr;
    QWidget *m_separatedLine = nullptr;
    QString m_normalTitle;
    QString m_selectedTitle;
    bool m_isFolder = false;
    bool m_isAllCompleted = false;
};

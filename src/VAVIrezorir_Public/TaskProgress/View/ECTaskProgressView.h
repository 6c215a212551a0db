#pragma once
// The floating pill of a guide's recurring task, near the bottom left of a page: "任务" and the
// server's progress text. Hidden until its one request succeeds (a failure shows the server's
// message and leaves it hidden for the page's life); a tap opens the task pop-up with the kept
// answer. Placed by makeConstraints / makeConstraintsWithBottomDis, which follow the parent's
// size. GUI thread; owned by the page it is added to.

#include "ECTaskProgressViewModel.h"

#include <QWidget>
#include <memory>

class QLabel;

class ECTaskProgressView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 35;
    static constexpr double kDefaultBottom = 49;

    // A hidden pill that has already asked for the task's data.
    static ECTaskProgressView *taskProgressViewWithCyclicQuestId(const QString &cyclicQuestId);
    explicit ECTaskProgressView(QWidget *parent = nullptr);
    ~ECTaskProgressView() override;

    ECTaskProgressViewModel *viewModel();
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *progressLabel() const { return m_progressLabel; }
    double titleLabelRCon() const { return m_titleLabelRCon; }
    double progressLabelRCon() const { return m_progressLabelRCon; }

    void reqeustData(const QString &cyclicQuestId);
    void setUpWithProgressTitle(const QString &title);
    void makeConstraints() { makeConstraintsWithBottomDis(kDefaultBottom); }
    void makeConstraintsWithBottomDis(double distance);
    void tapAction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    std::unique_ptr<ECTaskProgressViewModel> m_viewModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    double m_titleLabelRCon = 2;
    double m_progressLabelRCon = 0;
    double m_bottomDis = -1; // not placed yet
};

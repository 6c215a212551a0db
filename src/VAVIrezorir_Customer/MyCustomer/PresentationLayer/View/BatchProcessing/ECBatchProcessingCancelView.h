#pragma once
// The batch face of the batch bar: the chosen count, select-all, the button that opens the
// chosen list, cancel, and the owner's action buttons, rebuilt whenever their titles are set
// and placed from the right edge. It only reports taps; the bar switches faces. GUI thread;
// owned by its bar.

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECBatchProcessingCancelView : public QWidget
{
    Q_OBJECT
public:
    explicit ECBatchProcessingCancelView(QWidget *parent = nullptr);
    static ECBatchProcessingCancelView *xibView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *selectAllBtn() const { return m_selectAllBtn; }
    QNButton *cancelBtn() const { return m_cancelBtn; }
    QNButton *showSelectedListBtn() const { return m_showSelectedListBtn; }
    QWidget *bgView() const { return m_bgView; }
    QWidget *customBtnBgView() const { return m_customBtnBgView; }
    // The action buttons, in the order of their titles (the first stands right-most).
    QList<QNButton *> customButtons() const { return m_customButtons; }

    QStringList customBtnTitleArr() const { return m_customBtnTitleArr; }
    // Keeps the titles and rebuilds the action buttons at once.
    void setCustomBtnTitleArr(const QStringList &titles);

    std::function<void(QNButton *)> onClickCancelBtnActionBlock;
    std::function<void(bool selected, QNButton *)> onClickSelectAllBtnActionBlock;
    std::function<void(quint64 index, QNButton *)> onClickCustomBtnActionBlock;
    std::function<void()> onClickshowSelectedListBtnActionBlock;

    void onClickSelectAllBtnAction(QNButton *button);
    void onClickShowSelectedListAction(QNButton *button);
    void onClickCancelBtnAction(QNButton *button);
    void onClickCustomBtnAction(QNButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCustomButtons();

    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNButton *m_selectAllBtn = nullptr;
    QNButton *m_cancelBtn = nullptr;
    QNButton *m_showSelectedListBtn = nullptr;
    QWidget *m_customBtnBgView = nullptr;
    QStringList m_customBtnTitleArr;
    QList<QNButton *> m_customButtons;
};

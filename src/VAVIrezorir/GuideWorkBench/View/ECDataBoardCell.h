#pragma once
// One figure of the guide's data board: the value in large digits with a smaller decimal part
// or percent sign, and its caption below; a tap anywhere on it reports its item. GUI thread;
// owned by the board.

#include "QNMarkupLabel.h"
#include "ECGuideWorkBenchDataPerformanceModel.h"
#include "QNString.h"

#include <QWidget>
#include <functional>

class QLabel;

class ECDataBoardCell : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(const ECGuideWorkBenchDataPerformanceInfoModel &item)>;

    explicit ECDataBoardCell(const QRect &frame, QWidget *parent = nullptr);

    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }

    double contentFont() const { return m_contentFont; }
    void setContentFont(double size);
    const ECGuideWorkBenchDataPerformanceInfoModel &infoModel() const { return m_infoModel; }
    void setInfoModel(const ECGuideWorkBenchDataPerformanceInfoModel &item);
    void setDataBoardActionBlock(ActionBlock block) { m_dataBoardActionBlock = std::move(block); }

    // The whole text in the figure's size, the first occurrence of the suffix at 17.
    QNString::AttributedString setAttributedString(const QString &text, const QString &rangeString) const;
    // What contentLabel shows.
    const QNString::AttributedString &contentText() const { return m_contentText; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QNMarkupLabel *m_contentLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    double m_contentFont = 0;
    ECGuideWorkBenchDataPerformanceInfoModel m_infoModel;
    bool m_hasInfoModel = false;
    ActionBlock m_dataBoardActionBlock;
    QNString::AttributedString m_contentText;
};

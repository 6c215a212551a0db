#pragma once
// One row of the wave chart's pop-over: a line's value at the selected position (a ring in
// the line's colour, "title:value unit" with the value picked out in black) or the time row
// (the position's x label). GUI thread; a child of the card's content view.

#include "QNWaveLineModel.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace QNWavePoperRowViewInternal {
class RingView;

// The row's text: one colour for the whole text and another for a part of it.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);
    // The first occurrence of `part` in the text shows in `colour`; an empty part picks nothing.
    void setPickedPart(const QString &part, const QColor &colour);
    QString pickedPart() const { return m_part; }
    QColor pickedColour() const { return m_partColour; }
    QColor textColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_part;
    QColor m_partColour;
};

} // namespace QNWavePoperRowViewInternal

class QNWavePoperRowView : public QWidget
{
    Q_OBJECT
public:
    // A row at y = 5 + index x (rowHeight + 2) of the given width (a row height of 0 means 17);
    // rows of the money layout (timeType 1) are inset 11 instead of 5.
    static QNWavePoperRowView *rowViewIndex(int index, double maxWidth, bool isTime, double rowHeight, uint timeType,
                                            QWidget *parent = nullptr);

    // Shows the line's selected value: ring in pathColor, "title:" (when titled), the value
    // (display text, else the value) and the unit; money layout formats the amount.
    void loadDataLineModel(const QNWaveLineModelPtr &line);
    // Shows the time text in black.
    void loadTimedateTimeStr(const QString &text);
    // "title:amount" with the amount (after the last ":") as a money text; a text without a
    // title is the amount alone.
    static QString dealWithAmount(const QString &text);

    uint timeType() const { return m_timeType; }
    QNWavePoperRowViewInternal::TextLabel *titleLabel() const { return m_titleLabel; }
    bool isTime() const { return m_isTime; }
    // Null in the time row.
    QWidget *cirleView() const;
    // The ring's border colour (invalid before a line was shown or without a colour).
    QColor cirleColour() const;

private:
    QNWavePoperRowView(QWidget *parent, uint timeType, bool isTime);

    uint m_timeType = 0;
    bool m_isTime = false;
    QNWavePoperRowViewInternal::TextLabel *m_titleLabel = nullptr;
    QNWavePoperRowViewInternal::RingView *m_cirleView = nullptr;
};

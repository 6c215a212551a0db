#pragma once
// The bar pinned to the bottom of the group leaderboard page with the signed-in guide's own
// standing on the chosen board: a rank tile and two figure tiles (what the guide achieved; the
// reward or the distance to one), or a single prompt when the guide stands on another board.
// Setting the personal record renders it; the board's type, status and style are set before.
// GUI thread; owned by the page.

#include "ECGroupActivityPersonalModel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

class ECGroupActivityFootView : public QWidget
{
    Q_OBJECT
public:
    // A whole text in one colour and font, with its first occurrence of a part in another.
    struct AttributedText
    {
        QString string;
        QColor color;
        QFont font;
        qsizetype rangeLocation = -1; // -1: nothing highlighted
        qsizetype rangeLength = 0;
        QColor rangeColor;
        QFont rangeFont;
    };

    // A tile: a label that draws its attributed text (as plain text, never markup).
    class Tile : public QLabel
    {
    public:
        explicit Tile(QWidget *parent = nullptr) : QLabel(parent) {}
        const AttributedText &attributedText() const { return m_attributed; }
        void setAttributedText(const AttributedText &text);

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        AttributedText m_attributed;
    };

    explicit ECGroupActivityFootView(QWidget *parent = nullptr);

    const ECGroupActivityPersonalModel &personalModel() const { return m_personalModel; }
    void setPersonalModel(const ECGroupActivityPersonalModel &model);
    qint64 type = 0;           // 1 by paid amount, 2 by orders
    qint32 activityStatus = 0; // the chosen board's status; 3 (ended) changes the wording
    qint32 activityStyle = 0;  // 1 every day, 2 top five, 3 sprint

    Tile *rankLabel() const { return m_rankLabel; }
    Tile *leftLabel() const { return m_leftLabel; }
    Tile *rightLabel() const { return m_rightLabel; }
    Tile *promptLabel() const { return m_promptLabel; }

    static AttributedText setAttributedString(const QString &string, const QColor &color, const QFont &font,
                                              const QString &rangeString, const QColor &rangeColor,
                                              const QFont &rangeFont);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGroupActivityPersonalModel m_personalModel;
    Tile *m_rankLabel = nullptr;
    Tile *m_leftLabel = nullptr;
    Tile *m_rightLabel = nullptr;
    Tile *m_promptLabel = nullptr;
};

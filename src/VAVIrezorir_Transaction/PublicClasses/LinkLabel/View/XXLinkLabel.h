#pragma once
// A label that draws its text itself and makes parts of it tappable: matches of patterns (the
// built-in mention, topic, web address and phone number kinds chosen by a bit mask, plus
// patterns added one by one) and, for text built from message pieces, each piece's inline
// image and the web addresses it replaced by display texts. The range under the finger is
// highlighted; taps, long presses on replaced addresses and taps beside the links go to the
// optional delegate (first) and to the blocks (second).
//
// Text from outside is shown as plain text, never interpreted as markup, and the label opens
// nothing by itself: every tap only reports. GUI thread; the delegate is not owned.

#include "XXLinkLabelModel.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRectF>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

class XXLinkLabel : public QLabel
{
    Q_OBJECT
public:
    enum RegularType : unsigned { Mention = 1u << 0, Topic = 1u << 1, WebAddress = 1u << 2, PhoneNumber = 1u << 3 };
    // The platform's line-break modes used here.
    enum LineBreakMode : qint64 { ByWordWrapping = 0, ByCharWrapping = 1 };
    static constexpr double kLongPressSeconds = 0.8;
    static constexpr int kLongPressTickMs = 100;
    static constexpr int kTouchPauseMs = 50;

    explicit XXLinkLabel(QWidget *parent = nullptr);
    ~XXLinkLabel() override;

    // The label's text as plain text (never markup); drops the message pieces.
    void setText(const QString &text);
    // A copy of `document` becomes the label's text; drops the message pieces.
    void setAttributedText(const QTextDocument &document);
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    const QList<XXLinkLabelModelPtr> &messageModels() const { return m_messageModels; }
    // Builds the label's text from the pieces, in order.
    void setMessageModels(const QList<XXLinkLabelModelPtr> &messageModels);

    quint64 regularType() const { return m_regularType; }
    // Replaces every pattern (added ones too) by the built-in kinds of `mask`, in bit order.
    void setRegularType(quint64 mask);
    // Appends a pattern; an empty one is ignored.
    void addRegularString(const QString &pattern);
    const QStringList &regularPatterns() const { return m_regularPatterns; }

    // The widest the text is laid out when it wraps (0: the label's width); a layout asks the
    // label's height at a width through heightForWidth, which honours it.
    double preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }
    void setPreferredMaxLayoutWidth(double width);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    qint64 labelLineBreakMode() const { return m_labelLineBreakMode; }
    // Takes effect at the next rebuild of the text.
    void setLabelLineBreakMode(qint64 mode);

    QColor linkTextColor() const { return m_linkTextColor; }
    void setLinkTextColor(const QColor &color) { m_linkTextColor = color; }
    QColor selectedBackgroudColor() const { return m_selectedBackgroudColor; }
    void setSelectedBackgroudColor(const QColor &color) { m_selectedBackgroudColor = color; }

    // Not owned. It may offer, as invokable methods:
    //   labelImageClickLinkInfo(XXLinkLabelModel*)
    //   labelLinkClickLinkInfo(XXLinkLabelModel*,QString)
    //   labelLinkLongPressLinkInfo(XXLinkLabelModel*,QString)
    //   labelRegularLinkClickWithclickedString(QString)
    //   labelClickedWithExtend(QVariant)
    // and whatever it lacks is skipped.
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QVariant extend;

    std::function<void(XXLinkLabelModel *piece)> imageClickBlock;
    std::function<void(XXLinkLabelModel *piece, const QString &linkUrl)> linkClickBlock;
    std::function<void(XXLinkLabelModel *piece, const QString &linkUrl)> linkLongPressBlock;
    std::function<void(const QString &clickedString)> regularLinkClickBlock;
    std::function<void(const QVariant &extend)> labelClickedBlock;

    // What is drawn.
    QTextDocument *textStorage() const { return m_textStorage.get(); }
    // The pieces' pictures as drawn: in the label's text coordinates (before the vertical
    // centring), each 0.15 of its height below where the line puts it.
    struct LoweredImage
    {
        QRectF rect;
        QImage image;
    };
    QList<LoweredImage> loweredImages() const;
    const QStringList &linkRangeStrings() const { return m_linkRangeStrings; }
    XXLinkRange selectedRange() const { return m_selectedRange; }
    double count() const { return m_count; }
    // The link under `point` (label coordinates), or none.
    XXLinkRange linkRangeAtLocation(const QPointF &point) const;
    // The centre of the character at `index` as drawn, in label coordinates (null when the
    // text has no such character).
    QPointF pointForCharacterAt(qint64 index) const;
    // The vertical offset the text is drawn at.
    double drawingOffsetY() const;

    void touchesCancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuildText();
    void modifySelectedAttribute(bool isSelected);
    void startLongPressClock();
    void stopLongPressClock();
    void longPressTick();
    void handleTouchEnded();
    qint64 glyphIndexAt(const QPointF &textPoint) const;
    std::unique_ptr<QTextDocument> plainDocument(const QString &text) const;
    double layoutWidth(double width) const;

    std::unique_ptr<QTextDocument> m_attributedText; // the text the label was given
    std::unique_ptr<QTextDocument> m_textStorage;    // what is drawn
    // The height last measured for the drawn text and the layout width it was measured at:
    // measuring a row asks several times at one width, and each answer lays out a copy of the
    // text. Forgotten whenever the drawn text or its formats change.
    void watchTextStorage();
    mutable double m_measuredWidth = -1;
    mutable int m_measuredHeight = 0;
    // What the drawn text was last built from, so that the same plain text given again (a row
    // filled again with the step it shows) keeps it instead of building it anew: the plain text
    // (none when built from a document or pieces), the line-break mode then, and whether the
    // drawn text was changed since (an edit, a highlighted link).
    std::optional<QString> m_builtPlainText;
    qint64 m_builtLineBreakMode = ByWordWrapping;
    bool m_textStorageChanged = false;
    QList<XXLinkLabelModelPtr> m_messageModels;
    quint64 m_regularType = 0;
    QStringList m_regularPatterns;
    qint64 m_labelLineBreakMode = ByWordWrapping;
    double m_preferredMaxLayoutWidth = 0;
    QColor m_textColor;
    QColor m_linkTextColor;
    QColor m_selectedBackgroudColor;
    QPointer<QObject> m_delegate;
    QStringList m_linkRangeStrings;
    XXLinkRange m_selectedRange;
    double m_count = 0;
    QTimer *m_timer = nullptr;
    bool m_pressed = false;
};

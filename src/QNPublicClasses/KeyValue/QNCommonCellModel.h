#pragma once
// One key/value row of the detail pages: a label, a value, how a tap on the value behaves
// ("tel", "copy", "click" codes in `type`), which cell shows it (`style`), whether it opens a
// section (`upSpacing`) and the measurements its cells make, cached so a row is measured once
// however often it is drawn. Mapped from the server's "keyValues" lists through QNModelMapper
// (the writes measure and split as they do in code). Rows are shared between the page's
// sections and the cells showing them; GUI thread.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct QNCommonCellModel;
using QNCommonCellModelPtr = std::shared_ptr<QNCommonCellModel>;
using QNCommonCellSection = QList<QNCommonCellModelPtr>;

struct QNCommonCellModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(bool showUnderLine MEMBER showUnderLine)
    Q_PROPERTY(bool isFold MEMBER isFold)
    Q_PROPERTY(bool isTop MEMBER isTop)
    Q_PROPERTY(bool isBottom MEMBER isBottom)
    Q_PROPERTY(bool contentAlignmentLeft MEMBER contentAlignmentLeft)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString key READ key WRITE setKey)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(double cellHeight MEMBER m_cellHeight)
    Q_PROPERTY(QString type READ type WRITE setType)
    Q_PROPERTY(QVariantList content READ contentVariant WRITE setContentVariant)
    Q_PROPERTY(double upSpacing MEMBER upSpacing)
    Q_PROPERTY(qint64 style MEMBER style)
    Q_PROPERTY(QStringList types MEMBER types)
    Q_PROPERTY(double keyWidth MEMBER keyWidth)
    Q_PROPERTY(double textHeight MEMBER textHeight)
    Q_PROPERTY(qint64 lineCount MEMBER lineCount)
    Q_PROPERTY(double margin_top MEMBER margin_top)
    Q_PROPERTY(double margin_left MEMBER margin_left)
    Q_PROPERTY(double moreHeight MEMBER moreHeight)
    Q_PROPERTY(double moreMarginWidth MEMBER moreMarginWidth)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(QString keyFontStr MEMBER keyFontStr)

public:
    bool showUnderLine = false;
    bool isFold = false;  // expanded while true
    bool isTop = false;   // written by the cell showing the row
    bool isBottom = false;
    bool contentAlignmentLeft = false;
    QString ID;
    QString value; // markup of the value label
    QList<QNCommonCellModelPtr> content; // sub-rows of a fold row
    double upSpacing = 0; // > 0: the row opens a new section
    qint64 style = 0;
    QStringList types;
    double keyWidth = 0;
    double textHeight = 0; // 0: not measured yet
    qint64 lineCount = -1; // negative: not measured yet
    double margin_top = 0;
    double margin_left = 0;
    double moreHeight = 0;
    double moreMarginWidth = 0;
    QColor textColor;  // invalid: absent
    QColor keyColor;   // invalid: absent; wins over textColor for the key
    QString keyFontStr;

    QString key() const { return m_key; }
    // Stores the key and measures keyWidth (setting fontSize to 15 first when it is unset).
    void setKey(const QString &key);
    double fontSize() const { return m_fontSize; }
    // Stores the size and measures keyWidth again from the stored key.
    void setFontSize(double size);
    QString type() const { return m_type; }
    // Stores the codes and splits them at ";" into types.
    void setType(const QString &type);
    bool hasType(const QString &code) const { return m_type.contains(code); }

    // Computes the row height from textHeight, margin_top and moreHeight, stores it and
    // returns it (24 for a row no cell has measured).
    double cellHeight();
    double storedCellHeight() const { return m_cellHeight; }

    QVariantList contentVariant() const;
    // Maps every element that is a JSON object to a sub-row; other elements are skipped.
    void setContentVariant(const QVariantList &list);

    static QNCommonCellModelPtr fromVariant(const QVariantMap &values);
    // Sections: the first row and every later row with upSpacing > 0 open one; the last row
    // of each section loses its underline. Same row objects as the input.
    static QList<QNCommonCellSection> formatArrayWithKeyValues(const QList<QNCommonCellModelPtr> &keyValues);
    // From a response's data: the dictionary elements of its "keyValues" list; anything else
    // gives no sections.
    static QList<QNCommonCellSection> formatArrayWithData(const QVariant &data);

    bool operator==(const QNCommonCellModel &) const = default;

private:
    void measureKeyWidth();

    QString m_key;
    double m_cellHeight = 0;
    QString m_type;
    double m_fontSize = 0;
};
Q_DECLARE_METATYPE(QNCommonCellModel)

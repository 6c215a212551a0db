#pragma once
// The evidence-picture row of the after-sale detail: five picture buttons side by side (40
// points on the small screens of 480 and 568 points height, else 60), each showing one of the
// case's pictures; entries past the fifth are not shown but stay in imageUrls, so the photo
// browser the delegate opens still offers all of them. A tap hands the delegate (an object
// implementing ECRighsDesImagesCellDelegate, held weakly) the urls and the button's index.
// Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class PZImageView;
class QPushButton;
class ECECRighsDesImagesCell;

class ECRighsDesImagesCellDelegate
{
public:
    virtual ~ECRighsDesImagesCellDelegate() = default;
    virtual void desImagesCell(ECECRighsDesImagesCell *cell, const QStringList &imageUrls, qint32 index) = 0;
};

class ECECRighsDesImagesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECECRighsDesImagesCell(CellStyle style = CellStyle::Default,
                                    const QString &reuseIdentifier = QStringLiteral("ECECRighsDesImagesCell"),
                                    QWidget *parent = nullptr);

    double itemWidth() const { return m_itemWidth; }
    int useCount() const { return m_useCount; }
    const QList<QPushButton *> &imageBtns() const { return m_imageBtns; }
    QWidget *sepView() const { return m_sepView; }
    const QStringList &imageUrls() const { return m_imageUrls; }
    void setImageUrls(const QStringList &urls);
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    // The row it stands for: its underline shows the bottom line.
    void setRowModel(const QNCommonCellModelPtr &row);
    void btnAction(QPushButton *button);
    // The picture view inside a button.
    static PZImageView *pictureOf(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addImagesView();
    void addSepLineView();
    void layoutParts();

    double m_itemWidth = 60;
    int m_useCount = 5;
    QList<QPushButton *> m_imageBtns;
    QWidget *m_sepView = nullptr;
    QStringList m_imageUrls;
    QPointer<QObject> m_delegate;
};

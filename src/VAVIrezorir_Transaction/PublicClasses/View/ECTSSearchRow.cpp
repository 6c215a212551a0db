/*
 * Creates the widgets of a search row as one bundle of raw pointers, places them by arithmetic and
 * opens a drop-down list under the row. A page calls build once, then layout whenever its size or
 * the space for the clear button changes. No state is kept here, so the page has to hold the
 * returned bundle and pass it back.
 */
#include "ECTSSearchRow.h"

#include "ECTSPublicStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVariantList>

namespace ECTSSearchRowInternal {

// The row and the results area are siblings under the page, while the buttons and the field are
// children of the row. Texts of the key button and the field's placeholder are left to the caller,
// and no signal is connected here.
Widgets build(QWidget *page, const QString &rowName, const QColor &titleColor, const QFont &font,
              QObject *fieldFilter)
{
    using namespace ECTSPublicStyle;
    Widgets w;
    w.row = new QWidget(page);
    w.row->setObjectName(rowName);
    w.row->setAutoFillBackground(true);
    QPalette rowPalette = w.row->palette();
    rowPalette.setColor(QPalette::Window, theme(kMainWhiteId));
    w.row->setPalette(rowPalette);

    w.typeBtn = new QNButton(w.row);
    w.typeBtn->setObjectName(QStringLiteral("typeBtn"));
    w.typeBtn->setTitleColor(titleColor);
    w.typeBtn->setTitleFont(font);
    w.typeArrowBtn = new QNButton(w.row);
    w.typeArrowBtn->setObjectName(QStringLiteral("typeArrowBtn"));
    w.typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_down")));
    // The up arrow is used only in the Selected state, so the page flips the arrow by changing the
    // button's state, not its image.
    w.typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_up")),
                             QNControlState::Selected);

    w.textField = new QLineEdit(w.row);
    w.textField->setObjectName(QStringLiteral("textField"));
    w.textField->setFont(font);
    w.textField->setFrame(false);
    // The filter object sees the field's events before the field does.
    w.textField->installEventFilter(fieldFilter);

    w.celarBtn = new QNButton(w.row);
    w.celarBtn->setObjectName(QStringLiteral("celarBtn"));
    w.celarBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_clear")));

    w.searchButton = new QPushButton(QStringLiteral("搜索"), w.row);
    w.searchButton->setObjectName(QStringLiteral("searchButton"));
    w.searchButton->setFlat(true);
    w.searchButton->setFont(font);
    QPalette searchPalette = w.searchButton->palette();
    searchPalette.setColor(QPalette::ButtonText, theme(kMainOneId));
    w.searchButton->setPalette(searchPalette);

    w.listBGView = new QWidget(page);
    w.listBGView->setObjectName(QStringLiteral("listBGView"));
    auto *stack = new QGridLayout(w.listBGView);
    stack->setContentsMargins(0, 0, 0, 0);
    return w;
}

// With the default metrics, width 375 and no right space, the key button starts at 10, the arrow
// at 82, the field at 108 and the search button at 321, which leaves the field 203 wide. A right
// space of 25 cuts it to 178, and the clear button fills 286 to 311.
void layout(const Widgets &w, int width, int height, const Metrics &m, double rightSpace)
{
    const int rowHeight = int(m.rowHeight);
    w.row->setGeometry(0, 0, width, rowHeight);
    w.listBGView->setGeometry(0, rowHeight, width, qMax(0, height - rowHeight));
    const int fieldHeight = int(m.fieldHeight);
    const int top = (rowHeight - fieldHeight) / 2;
    const int inset = int(m.inset);
    w.typeBtn->setGeometry(inset, top, int(m.typeButtonWidth), fieldHeight);
    // QRect::right() is x plus width minus 1, so 1 is added to get the first free pixel.
    w.typeArrowBtn->setGeometry(w.typeBtn->geometry().right() + 1, top, int(m.typeArrowWidth), fieldHeight);
    const int searchWidth = int(m.searchButtonWidth);
    w.searchButton->setGeometry(width - searchWidth - inset, top, searchWidth, fieldHeight);
    const int fieldLeft = w.typeArrowBtn->geometry().right() + 1 + inset;
    const int fieldRight = w.searchButton->x() - inset;
    // A very narrow page gives a field of width 0, not a negative one.
    const int fieldWidth = qMax(0, fieldRight - fieldLeft - int(rightSpace));
    w.textField->setGeometry(fieldLeft, top, fieldWidth, fieldHeight);
    w.celarBtn->setGeometry(fieldLeft + fieldWidth, top, int(m.clearButtonWidth), fieldHeight);
}

QNFilterViewController *dropKeyList(QWidget *row, const QStringList &titles, qint64 selectedIndex,
                                    QNFilterViewController::SelectedBlock picked,
                                    QNFilterViewController::WillDisappearBlock dismissed)
{
    // The point at the row's full height is its lower edge; in window coordinates it becomes the
    // list's top inset.
    const double top = row->mapTo(row->window(), QPoint(0, row->height())).y();
    QVariantList list;
    for (const QString &title : titles)
        list << title;
    return QNFilterViewController::filterViewControllerWithSlideDirection(
        0, 0, true, QNEdgeInsets{top, 0, 0, 0}, list, selectedIndex, std::move(picked), std::move(dismissed));
}

} // namespace ECTSSearchRowInternal

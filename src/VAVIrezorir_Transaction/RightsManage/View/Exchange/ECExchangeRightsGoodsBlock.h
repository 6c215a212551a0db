#pragma once
// The goods block an exchange row and the exchange detail's header card both show: picture,
// title, SKU, warehouse and quantity on a grey panel. The views belong to the panel, which the
// owning cell parents; the block only keeps pointers to them. GUI thread.

#include "ECExchangeRightsStyle.h"
#include "ECRightsGoodsModel.h"

class PZImageView;
class QLabel;
class QWidget;

struct ECExchangeRightsGoodsBlock
{
    // Builds the panel and its children inside `parent`.
    void build(QWidget *parent);
    // Shows one goods line; the title gets two lines when there is no SKU.
    void fill(const ECRightsGoodsModel &goods);
    // Places the panel at `top` across `width` (the cell's width) and its children inside it.
    void layout(int width, int top) const;

    QWidget *view = nullptr;
    PZImageView *imageView = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *skuLabel = nullptr;
    QLabel *addressLabel = nullptr;
    QLabel *numLabel = nullptr;
    int titleHeight = 17;
};

// A plain-text label in the exchange cells' font and the given colour.
QLabel *ECExchangeRightsCellLabel(QWidget *parent, const char *hexColor,
                                  double size = ECExchangeRightsStyle::kFontSize);

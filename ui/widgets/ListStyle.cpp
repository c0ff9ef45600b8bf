/*
 * Draws the focus mark of item views as a dotted, unfilled rectangle and leaves other primitives
 * to the base style.
 */
#include "ui/widgets/ListStyle.h"

#include <QAbstractItemView>
#include <QPainter>

void ListStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // A tree view passes no widget for the mark around a whole row.
    if (element != PE_FrameFocusRect
        || !qobject_cast<const QAbstractItemView*>(widget ? widget : option->styleObject)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setPen(QPen(option->palette.text(), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one-pixel pen on whole pixels inside the row: edges at 0 and
    // 20 are drawn at 0.5 and 19.5.
    painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

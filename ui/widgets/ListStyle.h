// The desktop's style, but for the mark of a list's focused row. Some styles fill that row, and it then
// passes for selected, while with nothing selected a command takes the whole folder.
#pragma once

#include <QProxyStyle>

class ListStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

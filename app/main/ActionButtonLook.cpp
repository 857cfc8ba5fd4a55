#include "ActionButtonLook.h"

#include "AppGlobals.h"
#include "StyleTemplates.h"

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace
{

QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void CActionButtonLook::FitStack(QStackedWidget* stack)
{
    if (QWidget* shown = stack->currentWidget())
        stack->setFixedWidth(shown->minimumWidth());
}

QPushButton* CActionButtonLook::MakeButton(QStackedWidget* stack, const QString& text,
                                           const QString& objectName, const QString& picture,
                                           const QString& colour, double width)
{
    auto* button = new QPushButton(text, stack);
    button->setObjectName(objectName);
    // Tab reaches it, and Return or Space presses it: the window's road goes from the keyboard.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(true);
    button->setProperty("actionPicture", picture);
    button->setProperty("actionColour", colour);
    button->setProperty("actionWidth", width);
    FitText(button);
    return button;
}

void CActionButtonLook::FitText(QPushButton* button)
{
    // Every action button's text in the same font: a longer text widens its button (the
    // picture stretches between its icon and its round end) rather than shrinking.
    const double width = button->property("actionWidth").toDouble();
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(ScaledInt(kFontPx));
    const int text = QFontMetrics(font).horizontalAdvance(button->text());
    const double needed = kIconRoom + kEndRoom + (text + 1) / g_dScale;
    // The back arrow points the reading way: to the right in a right-to-left window.
    QString picture = button->property("actionPicture").toString();
    if (picture == QLatin1String("return") && button->window()->isRightToLeft())
        picture += QLatin1String("_rtl");
    const QString style = Style(button->objectName(), picture, button->property("actionColour").toString(),
                                std::max(width, std::ceil(needed))) +
                          FocusOutlineStyle(button->objectName());
    if (button->styleSheet() == style)
        return;
    button->setStyleSheet(style);
    if (auto* stack = qobject_cast<QStackedWidget*>(button->parentWidget()))
        FitStack(stack);
}

QString CActionButtonLook::Style(const QString& objectName, const QString& picture, const QString& colour,
                                 double width)
{
    // The picture's icon (at its left) and its round right end are borders of the image: they
    // keep their size and the middle stretches. The text is centred between them, clear of both.
    static const char* const pattern =
        "QPushButton#%1{border:0; color:%3; font: bold %4px; min-width:%5; max-width:%5; min-height:%6;"
        " max-height:%6; padding:0; border-width:0 %8px 0 %7px;"
        " border-image: url(:/res/res/win/button/%2.png) 0 %10 0 %9 stretch stretch;}"
        "QPushButton#%1:hover{border-image: url(:/res/res/win/button/%2_on.png) 0 %10 0 %9 stretch stretch;}"
        "QPushButton#%1:pressed{border-image: url(:/res/res/win/button/%2_down.png) 0 %10 0 %9 stretch "
        "stretch;}"
        "QPushButton#%1:disabled{border-image: url(:/res/res/win/button/%2_disable.png) 0 %10 0 %9 stretch "
        "stretch;}";
    return QString::fromLatin1(pattern)
        .arg(objectName, picture, colour, Number(ScaledValue(kFontPx)),
             Number(ScaledValue(width - kIconRoom - kEndRoom)), Number(ScaledValue(43)),
             Number(ScaledValue(kIconRoom)), Number(ScaledValue(kEndRoom)))
        .arg(kIconRoom)
        .arg(kEndRoom);
}

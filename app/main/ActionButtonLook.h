#pragma once

#include <QString>

class QPushButton;
class QStackedWidget;

// The look of the main window's action buttons and Home: an image button whose picture carries
// its icon at the left and a round end at the right, the text in one bold font between them.
// Plain functions of the button's properties "actionPicture", "actionColour" and "actionWidth".
//
// Threading: GUI thread.
class CActionButtonLook
{
public:
    // A button of the action stack with that text, name, picture and colour, its designed width
    // unscaled.
    static QPushButton* MakeButton(QStackedWidget* stack, const QString& text, const QString& objectName,
                                   const QString& picture, const QString& colour, double width);
    // The button as wide as its designed width, or wider when its text needs it, so the text
    // keeps the common font and its margins to the icon and the picture's end.
    static void FitText(QPushButton* button);
    // The image-button look (width unscaled; scaled here).
    static QString Style(const QString& objectName, const QString& picture, const QString& colour,
                         double width);
    // The action stack is as wide as the button it shows: a wide text in another page must not
    // take the header's room from the score and its sentences.
    static void FitStack(QStackedWidget* stack);

private:
    // An action picture's parts, in its own pixels: the icon's room at the left (the icon and
    // 6 px beyond it) and the round end at the right; and the action texts' font size.
    static constexpr int kIconRoom = 44;
    static constexpr int kEndRoom = 12;
    static constexpr int kFontPx = 14;
};

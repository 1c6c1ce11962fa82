/*
 * Assembles the board from the outside in: the picture gives the control its size, and the digits
 * are centred inside the picture as its child.
 */
#include "GUI/Controls/ScoreBoard.h"

#include "GUI/Controls/BaseControl.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"

engine::Label* addScoreBoard(BaseControl& control, const std::string& text)
{
    auto* board = engine::ImageView::create("ui_score_bg.png");
    if (!board)
        board = engine::ImageView::create();
    control.setContentSize(board->getContentSize());
    board->setPosition(control.getContentSize().width / 2, control.getContentSize().height / 2);
    control.addChild(board);

    // The character map starts at '.', which ASCII follows with '/' and then '0' to '9', so a text
    // such as 12/300 needs no other glyphs.
    auto* label = engine::Label::createWithCharMap("ui_shuzi.png", 34, 34, '.');
    label->setString(text);
    label->setPosition(board->getContentSize().width / 2, board->getContentSize().height / 2);
    board->addChild(label);
    return label;
}

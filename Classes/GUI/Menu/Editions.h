#pragma once

// What the distribution editions change on the menu screens, by platform code. Each question is one feature
// of the screens; features that happen to share codes are asked apart, since the editions decide them one by
// one.
namespace menu {

// The market picture of the opening pictures, the daily sign-in and the revive dialog.
inline bool hidesMarketPicture(int code)
{
    return code == 4 || code == 35 || code == 36;
}

// The rewarded video of the home screen and the shop.
inline bool offersHomeVideos(int code)
{
    return code == 0 || code == 33 || code == 35;
}

// The share button of the story, the diary and a level's closing picture.
inline bool sharesPictures(int code)
{
    return code == 0 || code == 33;
}

} // namespace menu

#include "GUI/MenuScenes.h"

#include "Entity/EntityMgr.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LogoForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/UIFactory.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

namespace {
constexpr const char* kOpeningSeenKey = "Screen";
} // namespace

bool LogoScene::init()
{
    if (!SceneBase::init())
        return false;
    addForm(UIFactory::instance()->showLogoForm(), 0);
    return true;
}

HomeScene::Entry HomeScene::chooseEntry()
{
    if (!engine::UserDefault::instance().getBoolForKey(kOpeningSeenKey, false))
        return Entry::OpeningPictures;
    SDKMgr* sdk = SDKMgr::instance();
    if (sdk->getPlatfrom() == EPlatfrom_AccountLogin && !sdk->getIsLogin())
        return Entry::PlatformLogin;
    return Entry::Home;
}

bool HomeScene::init()
{
    if (!SceneBase::init())
        return false;
    // The opening pictures and the login form are the menus' forms; they take their places here as the
    // factory learns to show them. The player exists from the home entry on.
    if (chooseEntry() == Entry::Home) {
        EntityMgr::instance()->createPlayer();
        addForm(UIFactory::instance()->showHomeForm(), 0);
    }
    return true;
}

bool SelectScene::init()
{
    if (!SceneBase::init())
        return false;
    addForm(UIFactory::instance()->showSelectForm(), 0);
    return true;
}

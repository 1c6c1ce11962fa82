/*
 * Opens the first form of the logo, home and selection scenes. The logo and selection scenes have
 * one fixed form; the home scene chooses among three and tries again on entering if init got none.
 */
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
    // The opening pictures come before the login: a first run on the account platform shows them
    // even when nobody is logged in. A key not yet stored reads as false.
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
    showEntry();
    return true;
}

void HomeScene::onEnter()
{
    SceneBase::onEnter();
    // A home scene that follows another home scene is made while the old one's first form still holds
    // its window; that form has gone by the time the new scene enters.
    if (!entryShown)
        showEntry();
}

void HomeScene::showEntry()
{
    UIFactory* factory = UIFactory::instance();
    Form* first = nullptr;
    int zOrder = 0;
    switch (chooseEntry()) {
    case Entry::OpeningPictures:
        first = factory->showScreenForm();
        break;
    case Entry::PlatformLogin:
        first = factory->showLoginForm();
        zOrder = kLoginZOrder;
        break;
    case Entry::Home:
        // The player is made before the home form, so that it exists while the form is built.
        EntityMgr::instance()->createPlayer();
        first = factory->showHomeForm();
        break;
    }
    // Stays false when the factory gives no form, which makes onEnter choose and try once more.
    entryShown = first != nullptr;
    addForm(first, zOrder);
}

bool SelectScene::init()
{
    if (!SceneBase::init())
        return false;
    addForm(UIFactory::instance()->showSelectForm(), 0);
    return true;
}

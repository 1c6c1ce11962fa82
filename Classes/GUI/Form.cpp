/*
 * Ties a screen to its window id and its layout. The constructor enters the form in the UIManager
 * and the destructor takes it out, while init loads the layout that the widget lookups then
 * search. A lookup that fails is reported with the layout file's name, found by climbing the
 * node's parents.
 */
#include "GUI/Form.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/UIManager.h"
#include "Ui/LayoutLoader.h"
#include "Ui/NodeLookup.h"

namespace {
constexpr const char* kLayoutColumn = "File";

std::string layoutFileOf(engine::Node* node)
{
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* root = dynamic_cast<engine::LayoutRoot*>(n))
            return root->getLayoutFile();
    return "a form without a layout";
}
} // namespace

engine::Node* findWidgetNode(engine::Node* parent, const std::string& name)
{
    if (!parent)
        return nullptr;
    if (name.find('/') != std::string::npos)
        return engine::findNodeByPath(parent, name);
    return engine::seekNodeByName(parent, name);
}

void reportMissingWidget(engine::Node* parent, const std::string& name)
{
    engine::logResourceError(layoutFileOf(parent), "has no widget \"" + name + "\" of the kind the game needs");
}

Form::Form(WINDOW_ID id)
    : windowId(id)
{
    // Derived parts of the form are not yet constructed here, so the registry receives only a base
    // Form.
    UIManager::instance()->createForm(id, this);
}

Form::~Form()
{
    // At shut-down the registry may already be gone while the last scene lets its forms go.
    if (UIManager::exists())
        UIManager::instance()->releaseForm(windowId);
}

bool Form::init()
{
    windowSize = engine::Director::instance().getWinSize();
    // Guards the index into WindowNames below. Success does not promise a rootNode, so derived
    // forms have to check it.
    if (!isWindowId(windowId))
        return true;
    ConfigTable layouts = ConfigDataCenter::instance()->UI();
    const char* window = WindowNames[windowId];
    if (!layouts.hasRow(window))
        return true;
    std::string file = layouts.text(window, kLayoutColumn);
    if (file.empty())
        return true;
    engine::LayoutRoot* root = engine::loadLayout(file);
    if (!root)
        return false;
    rootNode = root;
    addChild(root);
    return true;
}

#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/WindowId.h"
#include "Scene/Scene.h"

#include <string>

namespace engine {
class RenderTexture;
}

// The node of that name below `parent` (anywhere below it, depth first, or by a path "a/b"), when it is a T.
// A missing or mistyped widget is logged once with the layout that lacks it, and reads as null.
engine::Node* findWidgetNode(engine::Node* parent, const std::string& name);
void reportMissingWidget(engine::Node* parent, const std::string& name);
template <class T> T* findWidget(engine::Node* parent, const std::string& name)
{
    T* widget = dynamic_cast<T*>(findWidgetNode(parent, name));
    if (!widget)
        reportMissingWidget(parent, name);
    return widget;
}

// The base of every screen and dialog: a layer with a fixed window id, registered under that id for as
// long as it exists, and built from the layout file that the layout table names for its window.
class Form : public engine::Layer {
public:
    explicit Form(WINDOW_ID id);
    ~Form() override;

    // Loads the layout of the window. A window the layout table does not list has no layout; a layout the
    // table names but that cannot be loaded fails the form.
    virtual bool init();
    // The picture of the form that the share form shares; most forms have none.
    virtual engine::RenderTexture* getPictureRender() { return nullptr; }

    WINDOW_ID getWindowID() const { return windowId; }
    engine::Node* getRootNode() const { return rootNode; }
    const engine::Size& getWindowSize() const { return windowSize; }

    // A widget of the form's layout by name; see findWidget.
    template <class T> T* widget(const std::string& name) const { return findWidget<T>(rootNode, name); }

protected:
    WINDOW_ID windowId = WINDOW_ID_NONE;
    // The tree of the layout file, a child of the form; null without a layout.
    engine::Node* rootNode = nullptr;
    engine::Size windowSize;
};

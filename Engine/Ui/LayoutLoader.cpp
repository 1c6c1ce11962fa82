/*
 * Turns layout files into node trees and timeline actions, and swaps the picture of a node already
 * built. Each file is parsed once into a shared, read-only spec that both loadLayout and
 * loadTimeline draw on. A builder then walks the spec depth first: it creates each node with its
 * type's own attributes, applies the common ones, builds the children and only then attaches the
 * node to its parent. An include starts the same walk on another file within the same builder, so
 * the node count and the chain of open files span the whole tree. Any failure travels up as null
 * or false and refuses the whole layout.
 */
#include "Ui/LayoutLoader.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/Sprite.h"
#include "Render/SpriteFrameCache.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutParser.h"
#include "Ui/ListView.h"
#include "Ui/LoadingBar.h"
#include "Ui/PageView.h"
#include "Ui/Text.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// A static inside the function is built on first use, so the cache does not depend on the order in
// which other files' globals are initialised.
std::unordered_map<std::string, std::shared_ptr<const LayoutSpec>>& cache()
{
    static std::unordered_map<std::string, std::shared_ptr<const LayoutSpec>> files;
    return files;
}

// Returns the cached spec, or reads and parses the file. Failures are logged but not cached, so a
// file that was missing or faulty is tried again on the next call. The caller's shared_ptr keeps
// the spec alive even if the cache is purged meanwhile.
std::shared_ptr<const LayoutSpec> readSpec(const std::string& file)
{
    auto& files = cache();
    if (auto it = files.find(file); it != files.end())
        return it->second;
    auto data = FileUtils::instance().getData(file);
    if (!data) {
        logResourceError(file, "layout file not found or unreadable");
        return nullptr;
    }
    LayoutParseError error;
    auto plan = parseLayout(file, std::string(data->begin(), data->end()), error);
    if (!plan) {
        logResourceError(file, (error.line > 0 ? "line " + std::to_string(error.line) + ": " : "") + error.message);
        return nullptr;
    }
    auto shared = std::make_shared<const LayoutSpec>(std::move(*plan));
    files[file] = shared;
    return shared;
}

CapInsets insetsOf(const LayoutValue& v)
{
    return {v.x, v.y, v.z, v.w};
}

// Builds one file's tree; `including` holds the files being built above it, to refuse a file that
// includes itself. The cap on nodes holds for the whole tree, the included files' nodes counted every time
// they are included: a few small files that include each other many times over would build millions.
class Builder {
public:
    // Builds the tree of one file and returns its root, or null after a failure. Every early
    // return comes before the file is entered in `including`, and the single exit after that takes
    // it out again, so the set stays balanced.
    LayoutRoot* build(const std::string& file)
    {
        // Past the cap nothing more is read or logged while the calls unwind.
        if (tooBig)
            return nullptr;
        // The set holds the chain of files from the outermost down to the one that includes this
        // file, so its size is the current include depth.
        if (including.count(file) || including.size() >= LayoutLimits::kMaxIncludeDepth) {
            logResourceError(file, "includes itself, directly or through other layouts");
            return nullptr;
        }
        auto plan = readSpec(file);
        if (!plan)
            return nullptr;
        // Only the outermost file finds this empty; the cap's message names that file, whichever
        // include went over.
        if (top.empty())
            top = file;
        if (!count())
            return nullptr;
        including.insert(file);
        auto* root = make<LayoutRoot>(file);
        bool ok = true;
        // For an included file this is the first of two passes: addChildTo then applies the
        // include's own attributes over these.
        applyCommon(root, plan->root);
        // The first fault refuses the file, so nothing after it is built: a broken file builds no node to count
        // against the cap, and a fan-out of includes that reach it would otherwise read it once on every path.
        for (auto child = plan->root.children.begin(); ok && child != plan->root.children.end(); ++child)
            ok = addChildTo(root, plan->root.type, *child);
        // Taken out so that a sibling may include the same file again; only a file still being
        // built is refused.
        including.erase(file);
        return ok ? root : nullptr;
    }

private:
    // One more node of the tree; false, logged once, past the cap.
    bool count()
    {
        // Counts first and compares after: exactly kMaxNodes nodes pass, and the next one fails.
        if (++built <= LayoutLimits::kMaxNodes)
            return true;
        if (!tooBig)
            logResourceError(top,
                "builds more than " + std::to_string(LayoutLimits::kMaxNodes) + " nodes with the layouts it includes");
        tooBig = true;
        return false;
    }

    // Builds one node with its subtree and attaches it to the parent; false refuses the whole
    // file. Attaching comes last, so a list or page view receives an item whose size and children
    // are already set, and a failed subtree is never attached.
    bool addChildTo(Node* parent, LayoutNodeType parentType, const LayoutNodeSpec& plan)
    {
        // An include's node is its file's root, counted when that file is built.
        if (plan.type != LayoutNodeType::Include && !count())
            return false;
        Node* node = create(plan);
        if (!node)
            return false;
        // On an include, the attributes given there override those of the included root, and the
        // ones left out keep the included file's values. The name is replaced in every case.
        applyCommon(node, plan);
        if (plan.type != LayoutNodeType::Include) {
            for (const auto& child : plan.children)
                if (!addChildTo(node, plan.type, child))
                    return false;
        }
        // Lists and page views take widgets as items or pages; other nodes in them become plain
        // children. The static casts rely on parentType matching the class that create made. As a
        // file's root is always a LayoutRoot, its type must be neither List nor Page.
        auto* widget = dynamic_cast<Widget*>(node);
        int z = node->getLocalZOrder();
        if (parentType == LayoutNodeType::List && widget)
            static_cast<ListView*>(parent)->pushBackCustomItem(widget);
        else if (parentType == LayoutNodeType::Page && widget)
            static_cast<PageView*>(parent)->addPage(widget);
        else
            parent->addChild(node, z);
        return true;
    }

    // Applies the attributes that any node type may carry. It runs after create, so a size given
    // here replaces the one a widget took from its picture. Apart from the name and the two
    // cascades, an absent key leaves the node's value alone.
    static void applyCommon(Node* node, const LayoutNodeSpec& plan)
    {
        node->setName(plan.name);
        // Nodes do not pass opacity and colour on by default; in a layout, fading or tinting a
        // parent reaches its descendants.
        node->setCascadeOpacityEnabled(true);
        node->setCascadeColorEnabled(true);
        if (auto* v = plan.find("anchor"))
            node->setAnchorPoint(v->pair());
        if (auto* v = plan.find("size"))
            node->setContentSize({v->x, v->y});
        if (auto* v = plan.find("pos"))
            node->setPosition(v->pair());
        if (auto* v = plan.find("scale"))
            node->setScale(v->x, v->y);
        if (auto* v = plan.find("rotation"))
            node->setRotation(v->x);
        if (auto* v = plan.find("visible"))
            node->setVisible(v->flag);
        // Read after "visible", so it wins when both are given: visible true with hidden true ends
        // up invisible.
        if (auto* v = plan.find("hidden"))
            node->setVisible(!v->flag);
        // The value must lie within 0 to 255, as the cast keeps only the low eight bits: 256 would
        // become 0.
        if (auto* v = plan.find("opacity"))
            node->setOpacity(static_cast<uint8_t>(v->integer));
        // Type Text is left out because createText has already used the colour for the letters;
        // bitmap and atlas texts are tinted here through the node.
        if (auto* v = plan.find("color"); v && plan.type != LayoutNodeType::Text)
            node->setColor(v->color());
        // The node has no parent yet; addChildTo reads this value back and passes it to addChild.
        if (auto* v = plan.find("z"))
            node->setLocalZOrder(v->integer);
        if (auto* v = plan.find("tag"))
            node->setTag(v->integer);
        // Sprites get their flips in create instead.
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            if (auto* v = plan.find("touch"))
                widget->setTouchEnabled(v->flag);
            if (auto* v = plan.find("enabled"))
                widget->setEnabled(v->flag);
            if (auto* v = plan.find("flipx"))
                widget->setFlippedX(v->flag);
            if (auto* v = plan.find("flipy"))
                widget->setFlippedY(v->flag);
        }
    }

    // Sets the background and clipping shared by panels, scroll views, lists and page views. The
    // mere presence of "slice" turns nine-slicing on.
    static void applyContainer(Panel* panel, const LayoutNodeSpec& plan)
    {
        if (auto* v = plan.find("bg"))
            panel->setBackGroundColor(v->color());
        if (auto* v = plan.find("bgopacity"))
            panel->setBackGroundColorOpacity(static_cast<uint8_t>(v->integer));
        if (auto* v = plan.find("picture"))
            panel->setBackGroundImage(v->text);
        if (auto* v = plan.find("slice")) {
            panel->setBackGroundImageScale9Enabled(true);
            panel->setBackGroundImageCapInsets(insetsOf(*v));
        }
        if (auto* v = plan.find("clip"))
            panel->setClippingEnabled(v->flag);
    }

    static void applyScrolling(ScrollView* view, const LayoutNodeSpec& plan)
    {
        applyContainer(view, plan);
        // Any word other than "horizontal" and "both" means vertical.
        if (auto* v = plan.find("dir"))
            view->setDirection(v->text == "horizontal" ? ScrollView::Direction::Horizontal
                    : v->text == "both"                ? ScrollView::Direction::Both
                                                       : ScrollView::Direction::Vertical);
        if (auto* v = plan.find("inertia"))
            view->setInertiaScrollEnabled(v->flag);
        if (auto* v = plan.find("bar"))
            view->setScrollBarEnabled(v->flag);
        // The view's size first: the inner container is never smaller.
        if (auto* v = plan.find("size"))
            view->setContentSize({v->x, v->y});
        if (auto* v = plan.find("inner"))
            view->setInnerContainerSize({v->x, v->y});
    }

    // Makes the node for a spec and sets what only its type understands; null refuses the file.
    // Keys dereferenced without a test, such as an include's "file" or a sprite's "picture", must
    // be present in the spec by the time it gets here.
    Node* create(const LayoutNodeSpec& plan)
    {
        switch (plan.type) {
        case LayoutNodeType::Layout:
        case LayoutNodeType::Node:
            return Node::create();
        case LayoutNodeType::Include:
            // Re-enters build on the same builder, so the cap and the check for circular includes
            // carry over.
            return build(plan.find("file")->text);
        case LayoutNodeType::Sprite: {
            auto* sprite = Sprite::create();
            // An unknown picture does not refuse the layout: the sprite is still built, without a
            // frame.
            if (auto* frame = SpriteFrameCache::instance().getFrameOrPicture(plan.find("picture")->text))
                sprite->setSpriteFrame(frame);
            if (auto* v = plan.find("flipx"))
                sprite->setFlippedX(v->flag);
            if (auto* v = plan.find("flipy"))
                sprite->setFlippedY(v->flag);
            return sprite;
        }
        case LayoutNodeType::Image: {
            auto* image = ImageView::create();
            if (auto* v = plan.find("picture"))
                image->loadTexture(v->text);
            if (auto* v = plan.find("slice")) {
                image->setScale9Enabled(true);
                image->setCapInsets(insetsOf(*v));
            }
            return image;
        }
        case LayoutNodeType::Panel: {
            auto* panel = Panel::create();
            applyContainer(panel, plan);
            return panel;
        }
        case LayoutNodeType::Button:
            return createButton(plan);
        case LayoutNodeType::Text:
        case LayoutNodeType::BitmapText:
        case LayoutNodeType::AtlasText:
            return createText(plan);
        case LayoutNodeType::LoadingBar: {
            auto* bar = LoadingBar::create(plan.find("picture")->text);
            if (auto* v = plan.find("percent"))
                bar->setPercent(v->x);
            if (auto* v = plan.find("direction"))
                bar->setDirection(v->text == "right" ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
            if (auto* v = plan.find("slice")) {
                bar->setScale9Enabled(true);
                bar->setCapInsets(insetsOf(*v));
            }
            return bar;
        }
        case LayoutNodeType::Scroll: {
            auto* view = ScrollView::create();
            applyScrolling(view, plan);
            return view;
        }
        case LayoutNodeType::List: {
            auto* list = ListView::create();
            if (auto* v = plan.find("dir"))
                list->setDirection(
                    v->text == "horizontal" ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
            applyScrolling(list, plan);
            if (auto* v = plan.find("gap"))
                list->setItemsMargin(v->x);
            if (auto* v = plan.find("gravity"))
                list->setGravity(v->text == "start" ? ListView::Gravity::Start
                        : v->text == "end"          ? ListView::Gravity::End
                                                    : ListView::Gravity::Center);
            return list;
        }
        case LayoutNodeType::Page: {
            auto* pages = PageView::create();
            applyContainer(pages, plan);
            return pages;
        }
        }
        return nullptr;
    }

    // Makes a button from its picture names, an absent one becoming an empty string. The title
    // setters run only for keys that are there, because each of them would create the title label.
    static Node* createButton(const LayoutNodeSpec& plan)
    {
        auto text = [&](const char* key) {
            auto* v = plan.find(key);
            return v ? v->text : std::string();
        };
        auto* button = Button::create(text("normal"), text("pressed"), text("disabled"));
        if (auto* v = plan.find("slice")) {
            button->setScale9Enabled(true);
            button->setCapInsets(insetsOf(*v));
        }
        if (auto* v = plan.find("titlefont"))
            button->setTitleFontName(v->text);
        if (auto* v = plan.find("titlesize"))
            button->setTitleFontSize(v->x);
        if (auto* v = plan.find("titlecolor"))
            button->setTitleColor(v->color());
        if (auto* v = plan.find("title"))
            button->setTitleText(v->text);
        if (auto* v = plan.find("zoom"))
            button->setPressedActionEnabled(v->flag);
        if (auto* v = plan.find("zoomscale"))
            button->setZoomScale(v->x);
        return button;
    }

    // Makes one of three text widgets. The bitmap and atlas kinds return early with their font
    // data; everything below them concerns type Text alone.
    static Node* createText(const LayoutNodeSpec& plan)
    {
        const LayoutValue* words = plan.find("text");
        std::string string = words ? words->text : std::string();
        if (plan.type == LayoutNodeType::BitmapText)
            return TextBMFont::create(string, plan.find("font")->text);
        if (plan.type == LayoutNodeType::AtlasText) {
            const LayoutValue* start = plan.find("start");
            // Only the first character counts: "A5" gives 'A', while an absent or empty value
            // gives '0'.
            char first = start && !start->text.empty() ? start->text[0] : '0';
            const LayoutValue* glyph = plan.find("glyph");
            return TextAtlas::create(string, plan.find("charmap")->text, glyph->x, glyph->y, first);
        }
        auto* label = Text::create();
        if (auto* v = plan.find("font"))
            label->setFontName(v->text);
        if (auto* v = plan.find("fontsize"))
            label->setFontSize(v->x);
        if (auto* v = plan.find("align"))
            label->setTextHorizontalAlignment(v->text == "left" ? TextHAlignment::Left
                    : v->text == "right"                        ? TextHAlignment::Right
                                                                : TextHAlignment::Center);
        if (auto* v = plan.find("valign"))
            label->setTextVerticalAlignment(v->text == "top" ? TextVAlignment::Top
                    : v->text == "bottom"                    ? TextVAlignment::Bottom
                                                             : TextVAlignment::Center);
        if (auto* v = plan.find("area"))
            label->setTextAreaSize({v->x, v->y});
        if (auto* v = plan.find("shadow")) {
            Color3B c = v->color();
            // The layout gives only a colour; the shadow's alpha is fixed at 128 of 255, about
            // half.
            label->enableShadow({c.r, c.g, c.b, 128});
        }
        if (auto* v = plan.find("color")) {
            // A text's colour is its letters' colour; the node stays white so that children keep theirs.
            Color3B c = v->color();
            label->setTextColor({c.r, c.g, c.b, 255});
        }
        label->setString(string);
        return label;
    }

    // Files open on the current include path, not all files seen so far.
    std::unordered_set<std::string> including;
    std::string top;
    int built = 0;
    bool tooBig = false;
};

} // namespace

// A new builder for each call starts the node count and include chain afresh; only the parsed
// specs are shared between loads.
LayoutRoot* loadLayout(const std::string& file)
{
    Builder builder;
    return builder.build(file);
}

// Makes a new action at each call from the file's own timeline. No nodes are built and included
// files are not opened.
TimelineAction* loadTimeline(const std::string& file)
{
    auto plan = readSpec(file);
    if (!plan)
        return nullptr;
    return TimelineAction::create(plan->timeline);
}

// The next load of each file reads it again. Trees already built stay as they are.
void purgeLayoutCache()
{
    cache().clear();
}

// Changes the main picture of a node, which for a panel is its background, and tells whether the
// node now shows the one asked for. Null and types without a picture give false.
bool setNodePicture(Node* node, const std::string& picture)
{
    if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->loadTexture(picture);
        // Success is read from the name, since a failed load keeps the old picture. Asking for the
        // picture already shown therefore gives true.
        return image->getPictureName() == picture;
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(picture);
        return button->getNormalPicture().getName() == picture;
    }
    if (auto* bar = dynamic_cast<LoadingBar*>(node)) {
        bar->loadTexture(picture);
        return bar->getPicture().getName() == picture;
    }
    if (auto* panel = dynamic_cast<Panel*>(node)) {
        panel->setBackGroundImage(picture);
        return panel->getBackGroundImageName() == picture;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        SpriteFrame* frame = SpriteFrameCache::instance().getFrameOrPicture(picture);
        // An unknown picture leaves the sprite's present frame in place.
        if (frame)
            sprite->setSpriteFrame(frame);
        return frame != nullptr;
    }
    return false;
}

} // namespace engine

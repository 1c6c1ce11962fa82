/*
 * Turns the text of a table row into a queue of spoken lines and walks it with one cursor,
 * `currentLine`. startSection() fills the queue and, after a delay, calls showDialogue(), which
 * takes a line and hands it to showNodeDialogue(). The bubble made there calls showDialogue()
 * again when it ends, so the chain runs from bubble to bubble. Once the queue is used up,
 * clearDialogue() resets the state and sends the end callback. setRole() and, for a girl on the
 * right, setDirector() have to come before startSection().
 */
#include "GUI/Puzzle/PuzzleDialogueManager.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Puzzle/PuzzleDialogue.h"
#include "GUI/Puzzle/PuzzleDreamRole.h"

namespace {

constexpr const char* kRoleSpeaker = "role";
constexpr const char* kDreamSpeaker = "dream";
constexpr const char* kSorceressSpeaker = "sorceress";

// Where a speaker's bubble stands, from the node that speaks.
struct SpeakerPlace {
    EDialogueBubble bubble;
    engine::Vec2 offset;
};

// A director value other than GIRL_RIGHT counts as girl left. The offset is in the speaking node's
// own space: a role line with the girl on the left gets the left bubble at (10, 100) from that
// node.
SpeakerPlace placeOf(const std::string& speaker, int director)
{
    bool girlLeft = director != DIALOGUE_DIRECTOR_GIRL_RIGHT;
    if (ES_PubFunc::isSameStr(speaker, kRoleSpeaker))
        return girlLeft ? SpeakerPlace{DIALOGUE_BUBBLE_LEFT, {10, 100}}
                        : SpeakerPlace{DIALOGUE_BUBBLE_RIGHT, {-20, 100}};
    if (ES_PubFunc::isSameStr(speaker, kDreamSpeaker))
        return girlLeft ? SpeakerPlace{DIALOGUE_BUBBLE_RIGHT, {-20, 90}}
                        : SpeakerPlace{DIALOGUE_BUBBLE_LEFT, {10, 100}};
    return girlLeft ? SpeakerPlace{DIALOGUE_BUBBLE_RIGHT, {10, 100}} : SpeakerPlace{DIALOGUE_BUBBLE_LEFT, {-10, 100}};
}

} // namespace

PuzzleDialogueManager::PuzzleDialogueManager(int gameLevel, int levelType)
    : gameLevel(gameLevel)
    , levelType(levelType)
{ }

void PuzzleDialogueManager::setEndDialogueCall(std::function<void()> call)
{
    endDialogueCall = std::move(call);
}

void PuzzleDialogueManager::clearEndDialogueCall()
{
    endDialogueCall = nullptr;
}

void PuzzleDialogueManager::setRole(engine::Node* speaker)
{
    role = speaker;
}

bool PuzzleDialogueManager::isKnownSpeaker(const std::string& speaker)
{
    return ES_PubFunc::isSameStr(speaker, kRoleSpeaker) || ES_PubFunc::isSameStr(speaker, kDreamSpeaker)
        || ES_PubFunc::isSameStr(speaker, kSorceressSpeaker);
}

std::vector<DialogueStruct> PuzzleDialogueManager::parseSection(const std::string& info)
{
    std::vector<DialogueStruct> parsed;
    for (const std::string& line : ES_PubFunc::split(info, kLineSeparator, "")) {
        size_t colon = line.find(kSpeakerSeparator);
        if (colon == std::string::npos)
            continue;
        std::string speaker = line.substr(0, colon);
        if (!isKnownSpeaker(speaker))
            continue;
        size_t next = line.find(kSpeakerSeparator, colon + 1);
        // The text ends at a second colon if there is one: in "role:Hi:x" the colons stand at 4
        // and 7, so two characters are taken and the "x" is dropped.
        std::string text = line.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        parsed.push_back({static_cast<int>(parsed.size()) + 1, speaker, text});
    }
    return parsed;
}

void PuzzleDialogueManager::startSection(const char* name, const engine::Vec2& girlPosition, bool showGirl)
{
    ConfigTable table = ConfigDataCenter::instance()->puzzleDialogue();
    std::string section = name ? name : "";
    std::string info;
    if (table.hasRow(section))
        info = table.text(section, "info");
    else
        engine::log("the dialogue section %s is missing; it has no lines", section.c_str());
    for (DialogueStruct& line : parseSection(info)) {
        // parseSection() numbers from 1 for its own text; the number is set again so that it
        // carries on after lines already queued. With two lines waiting, the first new one becomes
        // 3.
        line.index = static_cast<int>(lines.size()) + 1;
        lines.push_back(std::move(line));
    }

    engine::Node* speaker = role.get();
    PuzzleDreamRole* girl = PuzzleDreamRole::createInst();
    if (girl && speaker && speaker->getParent()) {
        dreamRole = girl;
        girl->SetDirection(director == DIALOGUE_DIRECTOR_GIRL_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
        if (!showGirl)
            girl->setVisible(false);
        girl->setPosition(girlPosition);
        speaker->getParent()->addChild(girl);
        girl->showIn();
    }
    runAction(engine::sequence(engine::delayTime(kStartDelay), engine::call([this] { showDialogue(); })));
}

void PuzzleDialogueManager::showDialogue()
{
    // A line whose speaker has left the stage is passed over, so the section still reaches its end.
    while (currentLine < static_cast<int>(lines.size())) {
        // The cursor moves on before the bubble is shown, so the bubble's end callback, or a
        // bubble that could not be made, leads to the next line and not to this one again.
        const DialogueStruct& line = lines[currentLine++];
        SpeakerPlace place = placeOf(line.speaker, director);
        // Dream and sorceress lines both hang on the girl's node.
        engine::Node* anchor = ES_PubFunc::isSameStr(line.speaker, kRoleSpeaker)
            ? role.get()
            : static_cast<engine::Node*>(dreamRole.get());
        if (anchor && anchor->getParent()) {
            showNodeDialogue(anchor, place.bubble, place.offset, line.text);
            return;
        }
    }
    clearDialogue();
}

void PuzzleDialogueManager::clearDialogue()
{
    // The queue is emptied before the end callback runs, so a section started from that callback
    // begins at its own first line. The director falls back too: girl right has to be set again
    // for each section.
    currentLine = 0;
    director = DIALOGUE_DIRECTOR_GIRL_LEFT;
    lines.clear();
    if (!endDialogueCall)
        return;
    if (PuzzleDreamRole* girl = dreamRole.get())
        girl->removeOut();
    dreamRole = nullptr;
    runAction(engine::sequence(engine::delayTime(kEndDelay), engine::call([this] {
        // The callback may set the next section's callback: the copy is what runs.
        std::function<void()> call = endDialogueCall;
        if (call)
            call();
    })));
}

void PuzzleDialogueManager::showNodeDialogue(
    engine::Node* anchor, int bubbleType, const engine::Vec2& offset, const std::string& text)
{
    PuzzleDialogue* bubble = PuzzleDialogue::createInst(bubbleType);
    if (!bubble || !anchor || !anchor->getParent()) {
        showDialogue();
        return;
    }
    engine::Node* parent = anchor->getParent();
    bubble->setPosition(parent->convertToNodeSpace(anchor->convertToWorldSpace(offset)));
    // The bubble is a child of the anchor's parent, not of this node, and may outlive it; the weak
    // pointer then makes its end callback do nothing.
    engine::WeakPtr<PuzzleDialogueManager> self(this);
    bubble->setEndShowDialogueCall([self] {
        if (PuzzleDialogueManager* player = self.get())
            player->showDialogue();
    });
    // The bubble joins the tree before it gets its text, because its keepOnScreen() does nothing
    // without a parent.
    parent->addChild(bubble, kBubbleZ);
    bubble->showDialogue(text);
}

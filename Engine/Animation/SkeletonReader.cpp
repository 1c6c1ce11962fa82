// Reads the skeleton file format of docs/resource-formats.md. Nothing in a file is trusted: every number is
// checked for range, every name for existence, and a fault is logged with the file's name.
#include "Animation/SkeletonReader.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Io/JsonText.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace skeleton_json {

// Leaves by exception, so code after a check can use the value without an else branch. The catch
// in read() refuses the file, the one in readSlot() drops a single slot.
void fault(const std::string& what)
{
    throw SkeletonFault{what};
}

// Null means only that the key is absent: a JSON null comes back as a value, which number() and
// text() then fault on. The pointer leads into the parsed document and lives no longer than it
// does.
const Json* member(const Json& object, const char* key)
{
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

double checkedNumber(const Json& value, const std::string& what, double lowest, double highest)
{
    if (!value.IsNumber())
        fault(what + " is not a number");
    double v = value.GetDouble();
    // Both bounds are allowed values. NaN would pass the two comparisons, so it needs the isfinite
    // test.
    if (!std::isfinite(v) || v < lowest || v > highest)
        fault(what + " is out of range");
    return v;
}

float number(const Json& object, const char* key, float fallback, const std::string& owner, double lowest)
{
    const Json* value = member(object, key);
    // The fallback is returned as given, without the range check.
    if (!value)
        return fallback;
    return static_cast<float>(checkedNumber(*value, owner + ": \"" + key + "\"", lowest, SkeletonData::kLargestValue));
}

std::optional<std::string> text(const Json& object, const char* key, const std::string& owner)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->IsString())
        fault(owner + ": \"" + key + "\" is not text");
    // Passing the length keeps text that contains a zero character whole.
    return std::string(value->GetString(), value->GetStringLength());
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Turns pairs of hex digits into channels; alpha stays 255 when only six digits are given. For
// example "ff8000" gives 255, 128, 0, 255.
Color4B colour(const std::string& hex, const std::string& owner)
{
    // An even length also guarantees that hex[i + 1] below exists.
    if (hex.size() != 6 && hex.size() != 8)
        fault(owner + ": a colour is rrggbb or rrggbbaa");
    uint8_t channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            fault(owner + ": a colour is rrggbb or rrggbbaa");
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// "scale" is the fallback for both axes: scale 2 with scaleY 3 gives sx 2 and sy 3, and no key at
// all gives 1 and 1.
void readScale(const Json& object, const std::string& owner, float& sx, float& sy)
{
    float both = number(object, "scale", 1, owner);
    sx = number(object, "scaleX", both, owner);
    sy = number(object, "scaleY", both, owner);
}

} // namespace skeleton_json

using namespace skeleton_json;

void SkeletonReader::log(const std::string& what) const
{
    logResourceError(data.name, what);
}

// Returns false so that read() can log, keep the reason for getFault() and leave in one statement.
bool SkeletonReader::refuse(const std::string& what)
{
    log(what);
    fatal = what;
    return false;
}

// Bones are read before slots because a slot stores the index of its bone. A false result can
// leave data partly filled, since bones are added to it as they are read.
bool SkeletonReader::read(const std::string& source)
{
    rapidjson::Document doc;
    if (std::string wrong = parseJson(doc, source); !wrong.empty())
        return refuse(wrong);
    if (!doc.IsObject())
        return refuse("a skeleton file is one object");
    try {
        data.width = number(doc, "width", 0, "the skeleton", 0);
        data.height = number(doc, "height", 0, "the skeleton", 0);
        const Json* bones = member(doc, "bones");
        if (!bones || !bones->IsArray() || bones->Empty())
            fault("\"bones\" must list at least one bone");
        readBones(*bones);
        if (const Json* slots = member(doc, "slots")) {
            if (!slots->IsArray())
                fault("\"slots\" is not a list");
            // The count is taken from the list before the first slot is read, so slots that would
            // be left out count too.
            if (slots->Size() > SkeletonData::kMaxSlots)
                fault("too many slots");
            for (const Json& slot : slots->GetArray())
                readSlot(slot);
        }
    } catch (const SkeletonFault& f) {
        // Faults in the size, the bones or the slot list itself end here; those inside one slot
        // are caught in readSlot().
        return refuse(f.what);
    }
    const Json* clips = member(doc, "animations");
    if (clips && !clips->IsObject())
        return refuse("\"animations\" is not an object");
    // Runs outside the try above, so a SkeletonFault leaving readAnimation() would not become a
    // refusal.
    if (clips)
        for (const auto& clip : clips->GetObject())
            readAnimation(std::string(clip.name.GetString(), clip.name.GetStringLength()), clip.value);
    return true;
}

// Has no catch of its own: one bad bone refuses the whole file, whereas a bad slot is only left
// out.
void SkeletonReader::readBones(const Json& list)
{
    if (list.Size() > SkeletonData::kMaxBones)
        fault("too many bones");
    for (const Json& bone : list.GetArray()) {
        if (!bone.IsObject())
            fault("a bone is not an object");
        BoneData b;
        b.name = text(bone, "name", "a bone").value_or("");
        if (b.name.empty())
            fault("a bone has no name");
        std::string owner = "bone " + b.name;
        if (data.findBoneIndex(b.name) >= 0)
            fault(owner + " appears twice");
        // The bone being read is not in data yet, so naming itself as parent faults as well.
        if (auto parent = text(bone, "parent", owner)) {
            // Parents come first, which also rules out cycles.
            b.parent = data.findBoneIndex(*parent);
            if (b.parent < 0)
                fault(owner + ": parent " + *parent + " is not a bone listed before it");
        }
        b.x = number(bone, "x", 0, owner);
        b.y = number(bone, "y", 0, owner);
        b.rotation = number(bone, "rotation", 0, owner);
        readScale(bone, owner, b.scaleX, b.scaleY);
        b.length = number(bone, "length", 0, owner, 0);
        data.bones.push_back(std::move(b));
    }
}

// Builds the slot in a local and adds it to data as the last step, so a fault anywhere before that
// leaves no half-read slot behind.
void SkeletonReader::readSlot(const Json& slot)
{
    try {
        if (!slot.IsObject())
            fault("a slot is not an object");
        SlotData s;
        s.name = text(slot, "name", "a slot").value_or("");
        if (s.name.empty())
            fault("a slot has no name");
        std::string owner = "slot " + s.name;
        if (data.findSlotIndex(s.name) >= 0)
            fault(owner + " appears twice");
        // A slot without "bone" hangs on the bone of its own name, and faults if there is none.
        std::string boneName = text(slot, "bone", owner).value_or(s.name);
        s.bone = data.findBoneIndex(boneName);
        if (s.bone < 0)
            fault(owner + ": no bone named " + boneName);
        if (auto c = text(slot, "color", owner))
            s.color = colour(*c, owner);
        if (auto blend = text(slot, "blend", owner)) {
            if (*blend != "normal" && *blend != "additive")
                fault(owner + ": blend is \"normal\" or \"additive\"");
            s.blend = *blend == "additive" ? BlendMode::Additive : BlendMode::Alpha;
        }
        if (const Json* list = member(slot, "attachments")) {
            if (!list->IsObject())
                fault(owner + ": \"attachments\" is not an object");
            for (const auto& a : list->GetObject()) {
                std::string attachmentName(a.name.GetString(), a.name.GetStringLength());
                if (!a.value.IsObject())
                    fault(owner + ": attachment " + attachmentName + " is not an object");
                s.attachments.push_back(readAttachment(attachmentName, a.value, s.name));
            }
        } else {
            // The usual slot shows one region, named like the slot unless it says otherwise.
            std::string region = text(slot, "region", owner).value_or(s.name);
            // The slot object doubles as the attachment's fields, so x, y, rotation, scale and
            // size are read from the slot itself.
            s.attachments.push_back(readAttachment(region, slot, s.name));
        }
        // An index into attachments, or -1 for showing nothing. Without an "attachment" key the
        // first one listed is shown.
        s.setupAttachment = s.attachments.empty() ? -1 : 0;
        // Null and absent differ here: null shows nothing, absent keeps the default just set.
        if (const Json* shown = member(slot, "attachment")) {
            if (shown->IsNull()) {
                s.setupAttachment = -1;
            } else if (shown->IsString()) {
                auto it = std::find_if(s.attachments.begin(), s.attachments.end(),
                    [&](const AttachmentData& a) { return a.name == shown->GetString(); });
                if (it == s.attachments.end())
                    fault(owner + ": no attachment named " + shown->GetString());
                s.setupAttachment = static_cast<int>(it - s.attachments.begin());
            } else {
                fault(owner + ": \"attachment\" is not a name or null");
            }
        }
        data.slots.push_back(std::move(s));
    } catch (const SkeletonFault& f) {
        log(f.what + "; the slot is left out");
    }
}

// A region the atlas lacks, or having no atlas at all, is only logged and the attachment stays in
// the list, so the slot's "attachment" key can still name it. A malformed field faults and takes
// the whole slot with it.
AttachmentData SkeletonReader::readAttachment(
    const std::string& attachmentName, const Json& fields, const std::string& slotName)
{
    std::string owner = "slot " + slotName + ", attachment " + attachmentName;
    AttachmentData a;
    a.name = attachmentName;
    std::string regionName = text(fields, "region", owner).value_or(attachmentName);
    if (const AtlasRegion* region = data.atlas ? data.atlas->findRegion(regionName) : nullptr) {
        a.region = *region;
        a.hasRegion = true;
    } else {
        log(owner + ": the atlas has no region " + regionName);
    }
    a.x = number(fields, "x", 0, owner);
    a.y = number(fields, "y", 0, owner);
    a.rotation = number(fields, "rotation", 0, owner);
    readScale(fields, owner, a.scaleX, a.scaleY);
    // Sizes default to the region's original size; with no region found they come from the
    // default-constructed a.region.
    a.width = number(fields, "width", static_cast<float>(a.region.originalWidth), owner, 0);
    a.height = number(fields, "height", static_cast<float>(a.region.originalHeight), owner, 0);
    return a;
}

} // namespace engine

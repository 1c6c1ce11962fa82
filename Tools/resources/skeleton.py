"""Skeletons and their atlases, checked as the game's reader checks them and copied.

A skeleton ("SpineAni/*.json") lists bones, slots with region pictures and animations; an atlas
("*.atlas") lists the regions of its pictures, a line each. docs/resource-formats.md describes both.
The game leaves out a faulty slot or animation and goes on; the build refuses the whole file, and
also unknown keys, which are usually typing slips. Region names are matched to the atlas when the
game loads the pair.
"""

import json
import math
import re

# A SpineAni folder at the top or below another folder, as the game keeps them in res/.
PATTERNS = ("SpineAni/*.json", "*/SpineAni/*.json", "*.atlas")

MOST_BONES = 1024
MOST_SLOTS = 1024
MOST_REGIONS = 4096
LARGEST_VALUE = 1e6
LONGEST_ANIMATION = 3600.0  # seconds
LARGEST_COORDINATE = 8192  # pixels, the largest picture side

_SUBJECT = re.compile(r"^(?:animation|bone|slot) ([^\s:,]+)")
_COLOUR = re.compile(r"^[0-9a-fA-F]{6}([0-9a-fA-F]{2})?$")
_WHOLE = re.compile(r"^\d+$")

BONE_KEYS = {"name", "parent", "x", "y", "rotation", "scale", "scaleX", "scaleY", "length"}
PICTURE_KEYS = {"region", "x", "y", "rotation", "scale", "scaleX", "scaleY", "width", "height"}
SLOT_KEYS = {"name", "bone", "color", "blend", "attachment", "attachments"}
ANIMATION_KEYS = {"duration", "bones", "slots", "events"}
TOP_KEYS = {"width", "height", "bones", "slots", "animations"}


class _Fault(Exception):
    pass


def validate(path, text):
    if path.endswith(".atlas"):
        return validate_atlas(text)
    return validate_skeleton(text)


# Skeletons ---------------------------------------------------------------------------------------


def _refuse_constant(name):
    raise _Fault(f"{name} is not JSON")


def _unique_keys(pairs):
    seen = set()
    for key, _ in pairs:
        if key in seen:
            raise _Fault(f'key "{key}" appears twice in one object')
        seen.add(key)
    return dict(pairs)


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _number(value, what, lowest=-LARGEST_VALUE, highest=LARGEST_VALUE):
    if not _is_number(value):
        raise _Fault(f"{what} is not a number")
    if not math.isfinite(value) or value < lowest or value > highest:
        raise _Fault(f"{what} is out of range")
    return float(value)


def _fields(obj, keys, owner):
    if not isinstance(obj, dict):
        raise _Fault(f"{owner} is not an object")
    unknown = sorted(set(obj) - keys)
    if unknown:
        raise _Fault(f'{owner}: unknown key "{unknown[0]}"')
    return obj


def _text(obj, key, owner):
    value = obj.get(key)
    if value is not None and not isinstance(value, str):
        raise _Fault(f'{owner}: "{key}" is not text')
    return value


def _numbers(obj, keys, owner, lowest=-LARGEST_VALUE):
    for key in keys:
        if key in obj:
            _number(obj[key], f'{owner}: "{key}"', lowest)


def _colour(value, owner):
    if not isinstance(value, str) or not _COLOUR.match(value):
        raise _Fault(f"{owner}: a colour is rrggbb or rrggbbaa")


def validate_skeleton(text):
    if not text.strip():
        return [(1, "empty file")]
    try:
        doc = json.loads(text, object_pairs_hook=_unique_keys, parse_constant=_refuse_constant)
    except json.JSONDecodeError as error:
        return [(error.lineno, f"{error.msg} (column {error.colno})")]
    except RecursionError:
        return [(None, "nested too deeply")]
    except _Fault as fault:
        return [(None, str(fault))]
    try:
        _check_skeleton(doc)
    except _Fault as fault:
        return [(_line_of(text, str(fault)), str(fault))]
    return []


def _line_of(text, message):
    """The line where the bone, slot or animation a message is about first appears, if it names one."""
    subject = _SUBJECT.match(message)
    at = text.find(f'"{subject.group(1)}"') if subject else -1
    return text.count("\n", 0, at) + 1 if at >= 0 else None


def _check_skeleton(doc):
    _fields(doc, TOP_KEYS, "the skeleton")
    _numbers(doc, ("width", "height"), "the skeleton", lowest=0)
    bones = doc.get("bones")
    if not isinstance(bones, list) or not bones:
        raise _Fault('"bones" must list at least one bone')
    if len(bones) > MOST_BONES:
        raise _Fault("too many bones")
    names = []
    for bone in bones:
        if not isinstance(bone, dict):
            raise _Fault("a bone is not an object")
        name = _text(bone, "name", "a bone")
        if not name:
            raise _Fault("a bone has no name")
        owner = f"bone {name}"
        _fields(bone, BONE_KEYS, owner)
        if name in names:
            raise _Fault(f"{owner} appears twice")
        parent = _text(bone, "parent", owner)
        if parent is not None and parent not in names:
            raise _Fault(f"{owner}: parent {parent} is not a bone listed before it")
        _numbers(bone, ("x", "y", "rotation", "scale", "scaleX", "scaleY"), owner)
        _numbers(bone, ("length",), owner, lowest=0)
        names.append(name)
    slots = doc.get("slots", [])
    if not isinstance(slots, list):
        raise _Fault('"slots" is not a list')
    if len(slots) > MOST_SLOTS:
        raise _Fault("too many slots")
    pictures = {}
    for slot in slots:
        name, shown = _check_slot(slot, names, pictures)
        pictures[name] = shown
    animations = doc.get("animations", {})
    if not isinstance(animations, dict):
        raise _Fault('"animations" is not an object')
    for name, animation in animations.items():
        try:
            _check_animation(animation, names, pictures)
        except _Fault as fault:
            raise _Fault(f"animation {name}: {fault}") from None


def _check_slot(slot, bones, known):
    if not isinstance(slot, dict):
        raise _Fault("a slot is not an object")
    name = _text(slot, "name", "a slot")
    if not name:
        raise _Fault("a slot has no name")
    owner = f"slot {name}"
    many = "attachments" in slot
    _fields(slot, SLOT_KEYS if many else SLOT_KEYS | PICTURE_KEYS, owner)
    if name in known:
        raise _Fault(f"{owner} appears twice")
    bone = _text(slot, "bone", owner) or name
    if bone not in bones:
        raise _Fault(f"{owner}: no bone named {bone}")
    if "color" in slot:
        _colour(slot["color"], owner)
    if slot.get("blend", "normal") not in ("normal", "additive"):
        raise _Fault(f'{owner}: blend is "normal" or "additive"')
    if many:
        attachments = slot["attachments"]
        if not isinstance(attachments, dict):
            raise _Fault(f'{owner}: "attachments" is not an object')
        for attachment_name, fields in attachments.items():
            _check_picture(fields, f"{owner}, attachment {attachment_name}")
        names = list(attachments)
    else:
        _check_picture(slot, owner)
        names = [_text(slot, "region", owner) or name]
    if "attachment" in slot:
        shown = slot["attachment"]
        if shown is not None and not isinstance(shown, str):
            raise _Fault(f'{owner}: "attachment" is not a name or null')
        if shown is not None and shown not in names:
            raise _Fault(f"{owner}: no attachment named {shown}")
    return name, names


def _check_picture(fields, owner):
    if not isinstance(fields, dict):
        raise _Fault(f"{owner} is not an object")
    _text(fields, "region", owner)
    _numbers(fields, ("x", "y", "rotation", "scale", "scaleX", "scaleY"), owner)
    _numbers(fields, ("width", "height"), owner, lowest=0)


def _check_animation(animation, bones, slots):
    _fields(animation, ANIMATION_KEYS, "it")
    last = 0.0
    timelines = animation.get("bones", {})
    if not isinstance(timelines, dict):
        raise _Fault('"bones" is not an object')
    for bone, lines in timelines.items():
        if bone not in bones:
            raise _Fault(f"no bone named {bone}")
        if not isinstance(lines, dict):
            raise _Fault(f"bone {bone} is not an object")
        for kind, keys in lines.items():
            if kind not in ("rotate", "translate", "scale"):
                raise _Fault(f"bone {bone}: a bone keys rotate, translate or scale, not {kind}")
            last = max(last, _check_keys(keys, kind, None, f"bone {bone}"))
    timelines = animation.get("slots", {})
    if not isinstance(timelines, dict):
        raise _Fault('"slots" is not an object')
    for slot, lines in timelines.items():
        if slot not in slots:
            raise _Fault(f"no slot named {slot}")
        if not isinstance(lines, dict):
            raise _Fault(f"slot {slot} is not an object")
        for kind, keys in lines.items():
            if kind not in ("attachment", "color"):
                raise _Fault(f"slot {slot}: a slot keys attachment or color, not {kind}")
            last = max(last, _check_keys(keys, kind, slots[slot], f"slot {slot}"))
    events = animation.get("events", [])
    if not isinstance(events, list):
        raise _Fault('"events" is a list of [time, name] and [time, name, value]')
    for event in events:
        if not isinstance(event, list) or not 2 <= len(event) <= 3 or not isinstance(event[1], str) or not event[1]:
            raise _Fault("an event is [time, name] or [time, name, value]")
        last = max(last, _number(event[0], "an event time", 0, LONGEST_ANIMATION))
        if len(event) == 3 and not isinstance(event[2], str):
            _number(event[2], f"event {event[1]}: its value")
    if "duration" in animation:
        duration = _number(animation["duration"], '"duration"', 0, LONGEST_ANIMATION)
        if last > duration:
            raise _Fault("a key or event lies after its duration")


def _check_keys(keys, kind, attachments, owner):
    """Checks one timeline and returns the time of its last key."""
    if not isinstance(keys, list) or not keys:
        raise _Fault(f"{owner}: a timeline is a list of keys")
    previous = 0.0
    for key in keys:
        if not isinstance(key, list) or not key:
            raise _Fault(f"{owner}: a key is a list that starts with its time")
        time = _number(key[0], f"{owner}: a key time", 0, LONGEST_ANIMATION)
        if time < previous:
            raise _Fault(f"{owner}: keys are not in time order")
        previous = time
        values = key[1:]
        if kind != "attachment" and len(values) > 1 and isinstance(values[-1], str):
            if values[-1] != "step":
                raise _Fault(f'{owner}: a key ends with "step" or nothing')
            values = values[:-1]
        _check_values(values, kind, attachments, owner)
    return previous


def _check_values(values, kind, attachments, owner):
    if kind == "rotate" and len(values) != 1:
        raise _Fault(f"{owner}: a rotate key is [time, degrees]")
    if kind == "translate" and len(values) != 2:
        raise _Fault(f"{owner}: a translate key is [time, x, y]")
    if kind == "scale" and len(values) not in (1, 2):
        raise _Fault(f"{owner}: a scale key is [time, scale] or [time, x scale, y scale]")
    if kind in ("rotate", "translate", "scale"):
        for value in values:
            _number(value, f"{owner}: a key value")
    elif kind == "color":
        if len(values) != 1 or not isinstance(values[0], str):
            raise _Fault(f'{owner}: a color key is [time, "rrggbbaa"]')
        _colour(values[0], owner)
    else:
        if len(values) != 1 or not (values[0] is None or isinstance(values[0], str)):
            raise _Fault(f"{owner}: an attachment key is [time, name] or [time, null]")
        if values[0] is not None and values[0] not in attachments:
            raise _Fault(f"{owner}: no attachment named {values[0]}")


# Atlases -----------------------------------------------------------------------------------------


def _coordinate(token):
    if not _WHOLE.match(token):
        return None
    value = int(token)
    return value if value <= LARGEST_COORDINATE else None


def validate_atlas(text):
    problems = []
    page_size = None
    have_page = False
    names = set()
    for number, line in enumerate(text.splitlines(), start=1):
        tokens = line.split("#", 1)[0].split()
        if not tokens:
            continue
        fault = None
        if tokens[0] == "page":
            have_page = True
            page_size = None
            if len(tokens) not in (2, 4):
                fault = 'a page is "page FILE" or "page FILE WIDTH HEIGHT"'
            elif len(tokens) == 4:
                size = [_coordinate(t) for t in tokens[2:]]
                if None in size:
                    fault = "page size out of range"
                else:
                    page_size = size
        elif not have_page:
            fault = "a region before the first page"
        else:
            fault = _check_region(tokens, page_size, names)
        if fault:
            problems.append((number, fault))
    if not names and not problems:
        problems.append((None, "no regions"))
    if len(names) > MOST_REGIONS:
        problems.append((None, "too many regions"))
    return problems


def _check_region(tokens, page_size, names):
    name = tokens[0]
    if len(tokens) < 5:
        return 'a region is "NAME X Y WIDTH HEIGHT"'
    box = [_coordinate(t) for t in tokens[1:5]]
    if None in box:
        return f"region {name}: position or size out of range"
    x, y, width, height = box
    if width == 0 or height == 0:
        return f"region {name}: empty"
    rotated = False
    rest = tokens[5:]
    while rest:
        if rest[0] == "rotate":
            rotated = True
            rest = rest[1:]
        elif rest[0] == "offset" and len(rest) >= 5:
            offset = [_coordinate(t) for t in rest[1:5]]
            if None in offset:
                return f"region {name}: offset out of range"
            if offset[0] + width > offset[2] or offset[1] + height > offset[3]:
                return f"region {name}: the trimmed picture does not fit its original size"
            rest = rest[5:]
        else:
            return f"region {name}: unknown option {rest[0]}"
    if name in names:
        return f"region {name} appears twice"
    names.add(name)
    wide, high = (height, width) if rotated else (width, height)
    if page_size and (x + wide > page_size[0] or y + high > page_size[1]):
        return f"region {name} lies outside its page"
    return None

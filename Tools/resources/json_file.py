"""JSON: tables, skeletons and the rest, copied once they parse.

Beyond well-formedness it refuses what the game's reader would take differently from a text
editor's view of the file: NaN and Infinity, and a key given twice in one object (the later one
would silently win)."""

import json
import json.decoder
import json.scanner

PATTERNS = ("*.json",)


class _Refused(ValueError):
    def __init__(self, message, at):
        super().__init__(message)
        self.at = at


def _no_constants(name):
    raise _Refused(f"{name} is not JSON", None)


def _checked_object(s_and_end, *rest):
    strict, scan_once, _, _, memo = rest
    pairs, end = json.decoder.JSONObject(s_and_end, strict, scan_once, None, list, memo)
    seen = set()
    for key, _ in pairs:
        if key in seen:
            raise _Refused(f'key "{key}" appears twice in the object that starts here', s_and_end[1])
        seen.add(key)
    return dict(pairs), end


def _decoder():
    decoder = json.JSONDecoder(parse_constant=_no_constants)
    decoder.parse_object = _checked_object
    # The C scanner ignores parse_object; the Python one asks for it.
    decoder.scan_once = json.scanner.py_make_scanner(decoder)
    return decoder


def validate(path, text):
    if not text.strip():
        return [(1, "empty file")]
    if text.startswith("\ufeff"):
        return [(1, "starts with a byte-order mark; save it as UTF-8 without one")]
    try:
        _decoder().decode(text)
    except json.JSONDecodeError as error:
        return [(error.lineno, f"{error.msg} (column {error.colno})")]
    except _Refused as refusal:
        line = text.count("\n", 0, refusal.at) + 1 if refusal.at is not None else None
        return [(line, str(refusal))]
    except RecursionError:
        return [(None, "nested too deeply")]
    return []

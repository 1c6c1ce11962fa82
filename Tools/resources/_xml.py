"""Well-formedness of XML sources, with the line of the first fault."""

import xml.parsers.expat


class Element:
    def __init__(self, name, attributes, line):
        self.name = name
        self.attributes = attributes
        self.line = line


def parse(text):
    """Returns (elements in document order, problems). Elements carry their start line."""
    elements = []
    parser = xml.parsers.expat.ParserCreate()

    def start(name, attributes):
        elements.append(Element(name, attributes, parser.CurrentLineNumber))

    parser.StartElementHandler = start
    try:
        parser.Parse(text, True)
    except xml.parsers.expat.ExpatError as error:
        return elements, [(error.lineno, xml.parsers.expat.ErrorString(error.code))]
    return elements, []

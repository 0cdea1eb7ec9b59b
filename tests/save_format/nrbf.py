"""A strict reader of the public [MS-NRBF] format that shares nothing with the game's own.

`read(data)` gives the root object: an `Instance`, a list, bytes, a string or None. Whatever the
format forbids raises `FormatError`, also a value that is not of its member's declared type.
"""

import struct
from collections import namedtuple
from dataclasses import dataclass
from enum import IntEnum

Record = IntEnum("Record", """Header ClassWithId SystemClassWithMembers ClassWithMembers
    SystemClassWithMembersAndTypes ClassWithMembersAndTypes String BinaryArray PrimitiveTyped
    Reference Null End Library NullMultiple256 NullMultiple PrimitiveArray ObjectArray
    StringArray""", start=0)
Kind = IntEnum("Kind", """Primitive String Object SystemClass Class ObjectArray StringArray
    PrimitiveArray""", start=0)
PRIMITIVES = {1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 14: "H", 15: "I",
              16: "Q"}
BYTE = 2

Type = namedtuple("Type", "kind detail library", defaults=(None, None))
Layout = namedtuple("Layout", "name library members")
Reference = namedtuple("Reference", "id")


class FormatError(Exception):
    pass


def require(condition, message):
    if not condition:
        raise FormatError(message)


@dataclass
class Instance:
    name: str
    library: str  # None for a class of the system library
    members: dict


class Array(list):
    element = None


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0
        self.objects, self.layouts, self.libraries = {}, {}, {}
        self.slots = []  # (container, key, declared type), resolved once every object is known

    def take(self, count):
        require(0 <= count <= len(self.data) - self.at, "the stream ends early")
        self.at += count
        return self.data[self.at - count:self.at]

    def number(self, code="i"):
        return struct.unpack("<" + code, self.take(struct.calcsize("<" + code)))[0]

    def count(self):
        count = self.number()
        require(count >= 0, "negative count")
        return count

    def choice(self, enumeration):
        value = self.number("B")
        require(value < len(enumeration), f"unknown {enumeration.__name__} {value}")
        return enumeration(value)

    def primitive_type(self):
        value = self.number("B")
        require(value in PRIMITIVES, f"unknown primitive type {value}")
        return value

    def text(self):
        length = 0
        for shift in range(0, 35, 7):
            byte = self.number("B")
            length |= (byte & 0x7F) << shift
            if byte < 0x80:
                return self.take(length).decode("utf-8")
        raise FormatError("a length prefix of more than five bytes")

    def library(self):
        library_id = self.number()
        require(library_id in self.libraries, "a library is used before its record")
        return self.libraries[library_id]

    def declared_type(self, kind):
        if kind in (Kind.Primitive, Kind.PrimitiveArray):
            return Type(kind, self.primitive_type())
        if kind == Kind.SystemClass:
            return Type(kind, self.text())
        if kind == Kind.Class:
            return Type(kind, self.text(), self.library())
        return Type(kind)

    def define(self, object_id, value):
        require(object_id != 0 and object_id not in self.objects, f"object id {object_id} reused")
        self.objects[object_id] = value
        return value

    def next_record(self):
        while (record := self.choice(Record)) == Record.Library:
            library_id = self.number()
            require(library_id > 0 and library_id not in self.libraries, "bad library id")
            self.libraries[library_id] = self.text()
        return record

    def instance(self, record):
        object_id = self.number()
        if record == Record.ClassWithId:
            layout = self.layouts.get(self.number())
            require(layout, "a class refers to metadata that has not appeared")
        else:
            name = self.text()
            names = [self.text() for _ in range(self.count())]
            require(len(set(names)) == len(names), f"{name} repeats a member")
            kinds = [self.choice(Kind) for _ in names]
            types = [self.declared_type(kind) for kind in kinds]
            library = self.library() if record == Record.ClassWithMembersAndTypes else None
            layout = self.layouts[object_id] = Layout(name, library, list(zip(names, types)))
        made = self.define(object_id, Instance(layout.name, layout.library, {}))
        for name, declared in layout.members:
            (made.members[name],) = self.values(declared, room=1)
            self.slots.append((made.members, name, declared))
        return made

    def array(self, record):
        object_id = self.number()
        if record == Record.BinaryArray:
            require(self.number("B") in (0, 1) and self.number() == 1, "not a one-rank array")
        length = self.count()
        if record == Record.PrimitiveArray:
            element = Type(Kind.Primitive, self.primitive_type())
        elif record == Record.BinaryArray:
            element = self.declared_type(self.choice(Kind))
        else:
            element = Type(Kind.String if record == Record.StringArray else Kind.Object)
        if element == Type(Kind.Primitive, BYTE):
            return self.define(object_id, self.take(length))
        made = self.define(object_id, Array())
        made.element = element
        while len(made) < length:
            made += self.values(element, room=length - len(made))
        self.slots += [(made, index, element) for index in range(length)]
        return made

    def values(self, declared, room):
        """The next member or element; several only for a run of nulls."""
        if declared.kind == Kind.Primitive:
            return [self.number(PRIMITIVES[declared.detail])]
        record = self.next_record()
        if record in (Record.NullMultiple256, Record.NullMultiple):
            count = self.number("B" if record == Record.NullMultiple256 else "i")
            require(0 < count <= room, "a run of nulls overflows its place")
            return [None] * count
        if record == Record.Null:
            return [None]
        if record == Record.Reference:
            return [Reference(self.number())]
        if record == Record.PrimitiveTyped:
            return [self.number(PRIMITIVES[self.primitive_type()])]
        # The grammar lets strings and classes stand inline, but never arrays.
        return [self.string_or_instance(record)]

    def string_or_instance(self, record):
        if record == Record.String:
            return self.define(self.number(), self.text())
        require(record in (Record.ClassWithId, Record.SystemClassWithMembersAndTypes,
                           Record.ClassWithMembersAndTypes), f"unexpected {record.name} record")
        return self.instance(record)

    def stream(self):
        require(self.choice(Record) == Record.Header, "no header")
        root, _, major, minor = (self.number() for _ in range(4))
        require((major, minor) == (1, 0), "not version 1.0")
        while (record := self.next_record()) != Record.End:
            if record == Record.BinaryArray or record >= Record.PrimitiveArray:
                self.array(record)
            else:
                self.string_or_instance(record)
        require(self.at == len(self.data), "bytes after the end record")
        for container, key, declared in self.slots:
            if isinstance(container[key], Reference):
                container[key] = self.resolve(container[key].id)
            require(fits(container[key], declared), f"{key} is not a {declared}")
        return self.resolve(root)

    def resolve(self, object_id):
        require(object_id > 0 and object_id in self.objects, f"no object {object_id}")
        return self.objects[object_id]


def fits(value, declared):
    if value is None or declared.kind in (Kind.Primitive, Kind.Object):
        return True
    if isinstance(value, Instance):
        return (value.name, value.library) == (declared.detail, declared.library)
    if isinstance(value, bytes):
        return declared == Type(Kind.PrimitiveArray, BYTE)
    if not isinstance(value, Array):
        return isinstance(value, str) and declared.kind == Kind.String
    kind, detail, library = value.element
    if kind in (Kind.SystemClass, Kind.Class):
        return declared == Type(kind, detail + "[]", library)
    arrays = {Kind.Primitive: Kind.PrimitiveArray, Kind.String: Kind.StringArray,
              Kind.Object: Kind.ObjectArray}
    return declared == Type(arrays.get(kind), detail)


def read(data):
    return Reader(data).stream()

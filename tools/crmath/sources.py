"""Reading the committed definitions of src/crmath/, each from its own file."""
import os
import re

NUMBER = re.compile(r"-?0x[0-9a-fA-F]+(?:\.[0-9a-fA-F]*)?p[+-]?\d+|0x[0-9a-fA-F]+u|-?\d+\.\d+")


def _value(token):
    if token.endswith("u"):
        return int(token[:-1], 16)
    if token.lstrip("-").startswith("0x"):
        return float.fromhex(token)
    return float(token)


class Sources:
    def __init__(self, root):
        self.directory = os.path.join(root, "src", "crmath")
        self.texts = {}

    def text(self, name):
        if name not in self.texts:
            with open(os.path.join(self.directory, name)) as f:
                self.texts[name] = f.read()
        return self.texts[name]

    def definition(self, path, name, within=None):
        """The numbers of the definition of `name` in src/crmath/<path> (floats, or ints for
        bit words), in source order; with `within`, the first definition after the body of
        that function begins (for constants local to a function). None if there is none."""
        text = self.text(path)
        start = 0
        if within:
            m = re.search(r"\b" + within + r"\s*\([^;{]*\)\s*\{", text)
            if not m:
                return None
            start = m.end()
        pattern = r"constexpr\s+[\w:]+\s+" + name + r"\b[^=;{]*(?:=\s*)?(\{.*?\}\s*;|[^;]*;)"
        m = re.compile(pattern, re.S).search(text, start)
        if not m:
            return None
        body = re.sub(r"//[^\n]*", "", m.group(1))
        return [_value(t) for t in NUMBER.findall(body)]

#!/usr/bin/env python3
"""Turns each template file into a C++ raw string, for the Meson build.

    embed_templates.py OUT_DIR TEMPLATE.tmpl...

Writes OUT_DIR/embedded_skels.h and OUT_DIR/embedded_skels.cpp with the
same bytes as cmake/embed_templates.cmake writes for the CMake build, and
leaves a file alone when its text is unchanged.
"""
import os
import sys

DELIMITER = b')AWSKEL"'


def header(names):
    lines = [b"// Generated from src/skels/*.tmpl; do not edit.\n",
             b"#ifndef ARGWRIGHT_EMBEDDED_SKELS_H\n",
             b"#define ARGWRIGHT_EMBEDDED_SKELS_H\n",
             b"namespace skels {\n"]
    lines += [b"extern const char *const skel_%s;\n" % n for n in names]
    lines += [b"// The embedded template of that name (file name without"
              b" .tmpl), or null.\n",
              b"const char *find_skel(const char *name);\n", b"}\n",
              b"#endif\n"]
    return b"".join(lines)


def source(names, texts):
    parts = [b"// Generated from src/skels/*.tmpl; do not edit.\n",
             b'#include "embedded_skels.h"\n', b"namespace skels {\n"]
    parts += [b'const char *const skel_%s = R"AWSKEL(%s)AWSKEL";\n' % (n, t)
              for n, t in zip(names, texts)]
    parts += [b"}\n#include <cstring>\nnamespace {\n",
              b"struct SkelEntry { const char *name; const char *const *text; };\n",
              b"const SkelEntry skel_table[] = {\n"]
    parts += [b'  {"%s", &skels::skel_%s},\n' % (n, n) for n in names]
    parts += [b"  {nullptr, nullptr}\n};\n}\n",
              b"const char *skels::find_skel(const char *name) {\n",
              b"  for (const SkelEntry *e = skel_table; e->name; ++e)\n",
              b"    if (std::strcmp(e->name, name) == 0) return *e->text;\n",
              b"  return nullptr;\n}\n"]
    return b"".join(parts)


def update(path, data):
    try:
        with open(path, "rb") as old:
            if old.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as out:
        out.write(data)


def main(out_dir, templates):
    names, texts = [], []
    for path in templates:
        with open(path, "rb") as f:
            text = f.read()
        if DELIMITER in text:
            sys.exit("%s contains the raw-string delimiter" % path)
        names.append(os.path.splitext(os.path.basename(path))[0].encode())
        texts.append(text)
    update(os.path.join(out_dir, "embedded_skels.h"), header(names))
    update(os.path.join(out_dir, "embedded_skels.cpp"), source(names, texts))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: embed_templates.py OUT_DIR TEMPLATE.tmpl...")
    main(sys.argv[1], sys.argv[2:])

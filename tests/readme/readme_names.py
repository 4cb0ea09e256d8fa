#!/usr/bin/env python3
"""Every file and every function that a README names in a code span exists in the tree.

    readme_names.py <source dir>

A span that reads as a path (it has a '/' or a file's extension) must match a file or
folder, from the README's folder or from the top, with '*' as a wildcard; a bare file name
may lie anywhere. A span that reads as code must have each of its names (a CamelCase or
snake_case word, a qualified a::b, a name called as f()) in some source file as a whole
word. Lists, one line each, what README names what that is missing, and ends with status 1.
"""

import fnmatch
import glob
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".txt", ".cmake", ".sh", ".py", ".awk", ".json", ".in", ".html", ".css", ".svg")
FILE_SUFFIXES = SOURCE_SUFFIXES + (".md", ".png", ".desktop", ".xml", ".ttf", ".*")
# Places outside the tree, or made by the build, by the installation or at run time.
ELSEWHERE = ("~", "$", "/", ":/", ".", "build/", "build-", "lib/", "share/", "bin/", "man/", "http", "C:", "%")
SKIPPED_FOLDERS = {".git", "build", "build-sanitize"}

IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"


def tree_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS and not s.startswith("build")]
        for name in files:
            yield os.path.join(folder, name)


def code_spans(text):
    # Fenced blocks are examples of commands, not names.
    text = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
    for number, line in enumerate(text.split("\n"), start=1):
        for span in re.findall(r"`([^`]+)`", line):
            span = span.strip()
            # An include's spelling names its file.
            if re.fullmatch(r'"[^"]+"|<[^<>]+>', span):
                span = span[1:-1]
            yield number, span


def reads_as_path(span):
    return " " not in span and ("/" in span or span.endswith(FILE_SUFFIXES)) and not span.startswith("-")


def path_exists(span, readme_folder, root, basenames):
    if span.startswith(ELSEWHERE) or "=" in span or "<" in span:
        return True
    for base in (readme_folder, root):
        if glob.glob(os.path.join(base, span.rstrip("/"))):
            return True
    # A bare name, or a folder's name such as resources/, may stand for one in every lab.
    name = span.rstrip("/")
    return "/" not in name and (name in basenames or any(fnmatch.fnmatch(b, name) for b in basenames))


def code_names(span):
    names = set(re.findall(rf"({IDENTIFIER})\s*\(", span))
    for qualified in re.findall(rf"{IDENTIFIER}(?:::{IDENTIFIER})+", span):
        names.update(part for part in qualified.split("::") if part)
    if re.fullmatch(IDENTIFIER, span):
        # A lone word is a name when it is written as one: CamelCase, k/m_ prefixed or with '_'.
        if re.search(r"[a-z][A-Z]|^[A-Z][a-z]+[A-Z]|_|^k[A-Z]", span):
            names.add(span)
    return {n for n in names if len(n) > 1 and not n.isupper()}


def main():
    root = os.path.abspath(sys.argv[1])
    files = list(tree_files(root))
    basenames = {os.path.basename(f) for f in files}
    basenames.update(os.path.basename(os.path.dirname(f)) for f in files)
    sources = ""
    for path in files:
        if path.endswith(SOURCE_SUFFIXES) and not path.endswith("README.md"):
            with open(path, encoding="utf-8", errors="replace") as source:
                sources += source.read() + "\n"
    words = set(re.findall(IDENTIFIER, sources))

    missing = []
    for readme in sorted(f for f in files if os.path.basename(f) == "README.md"):
        folder = os.path.dirname(readme)
        where = os.path.relpath(readme, root)
        with open(readme, encoding="utf-8") as text:
            for line, span in code_spans(text.read()):
                if reads_as_path(span):
                    if not path_exists(span, folder, root, basenames):
                        missing.append(f"{where}:{line}: names the file `{span}`, which is not in the tree")
                    continue
                for name in sorted(code_names(span)):
                    if name not in words:
                        missing.append(f"{where}:{line}: names `{name}` (in `{span}`), which no source holds")
    for entry in missing:
        print(entry)
    print(f"{len(missing)} names in the READMEs are missing from the tree")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Counts what the classroom measure left: the blocks the computers said they saved, against
the journals' bytes and what the teacher saw.

    classroom_count.py FOLDER SAVES TEACHER

FOLDER holds the journals (Dravin/results.txt, Mirtel/results.txt); SAVES the writers' lines
("C07 12 saved END-MS TOOK-MS ..."); TEACHER the teacher's polls ("START-MS END-MS BLOCKS").
Prints the saves that were busy or failed and the longest save, then the last line
    blocks N torn T lost L doubled D slowest S s
"""

import collections
import re
import sys
from pathlib import Path

HEADER = re.compile(r"^(?P<tag>[A-Z]\d+-\d{4}), группа .*$")
DATE = re.compile(r"^\d{4}/\d{1,2}/\d{1,2}  \d{1,2}:\d{1,2}:\d{1,2}$")
RECORDS = [
    re.compile(r"^N(?P<n>\d) \| m=\d+\.\d\d L=\d+\.\d\d r=\d+\.\d\d t1=\d+\.\d\d t2=\d+\.\d\d n1=10 n2=20 "
               r"T10=\S* T20=\S* Tsr=\S* J=\S*$"),
    re.compile(r"^N(?P<n>\d) \|  r=\d+\.\d{6} t=\d+\.\d{6}  N1=\d+\.\d{6} N2=\d+\.\d{6} J=\S* J_s=\S*$"),
]


def blocks_of(journal):
    """The tags of the whole blocks of a journal, and how many of its blocks are torn."""
    data = journal.read_bytes()
    if not data:
        return [], 0
    lines = data.decode("cp1251", errors="replace").split("\r\n")
    torn = 0 if lines[-1] == "" else 1  # the file must end on a line end
    lines = lines[:-1]
    whole = []
    at = 0
    while at < len(lines):
        end = at + 1
        while end < len(lines) and lines[end] != "":
            end += 1
        block = lines[at:end]
        at = end
        header = HEADER.match(block[1]) if len(block) > 1 else None
        records = block[3:]
        if (block[0] == "" and header and len(block) > 2 and DATE.match(block[2]) and len(records) == 5 and
                all(any(r.match(line) and r.match(line)["n"] == str(n) for r in RECORDS)
                    for n, line in enumerate(records, 1))):
            whole.append(header["tag"])
        else:
            torn += 1
    return whole, torn


def main():
    folder, saves_file, teacher_file = map(Path, sys.argv[1:4])
    found = collections.Counter()
    torn = 0
    for journal in sorted(folder.glob("*/results.txt")):
        whole, broken = blocks_of(journal)
        found.update(whole)
        torn += broken

    saved = {}
    unsaved = collections.Counter()
    slowest_save = 0
    again = 0
    for line in saves_file.read_text().splitlines():
        again += "saved again" in line
        computer, k, what, ended, took = line.split(" ", 5)[:5]
        tag = "%s-%04d" % (computer, int(k))
        slowest_save = max(slowest_save, int(took))
        if what == "saved":
            saved[tag] = int(ended)
        else:
            unsaved[what + ": " + line.split(" ", 5)[5] if what == "failed" else what] += 1
    for what, count in sorted(unsaved.items()):
        print(f"not saved ({what}): {count}")
    print(f"longest save, wait included: {slowest_save / 1000:.2f} s")
    if again:
        print(f"saved again after the share went away: {again}")

    lost = sum(1 for tag in saved if found[tag] == 0)
    doubled = sum(count - 1 for count in found.values() if count > 1)
    ghosts = sum(1 for tag in found if tag not in saved)
    if ghosts:
        print(f"in the journals though not reported saved: {ghosts}")

    # Each save is seen by the first poll of the teacher that began after it ended and
    # counted at least as many blocks as had been saved by then.
    polls = [tuple(map(int, line.split())) for line in teacher_file.read_text().splitlines() if line.strip()]
    slowest = 0.0
    unseen = 0
    for count, ended in enumerate(sorted(saved.values()), 1):
        seen = next((end for start, end, blocks in polls if start >= ended and blocks >= count), None)
        if seen is None:
            unseen += 1
        else:
            slowest = max(slowest, (seen - ended) / 1000)
    if unseen:
        print(f"saves the teacher never saw: {unseen}")
    print(f"blocks {len(saved)} torn {torn} lost {lost} doubled {doubled} slowest {slowest:.2f} s")


main()

"""Whether Orca's speech of an announcement was heard whole: reads Orca's debug log, takes
each utterance Orca handed to speech-dispatcher since the last time it stopped speech before
the announcement, and speaks each again through the same speech-dispatcher, in the voice,
rate and punctuation the log names, to learn how long it takes. Speech-dispatcher queues
Orca's utterances, so each starts when it is handed over or when the one before ends; the
announcement is heard whole when it ends before Orca next stops speech (at a key, a click or
a window left), which it must do before its log ends.

    heard_whole.py ORCA_LOG PATTERN

PATTERN is a regular expression the announcement's text (after Orca's role word) matches
whole. Prints what it found; exits 1 when the announcement is missing or cut."""

import re
import sys
import threading
import time
from datetime import datetime

import speechd

STAMP = r"(\d\d:\d\d:\d\d\.\d+) - "


def seconds(stamp):
    moment = datetime.strptime(stamp, "%H:%M:%S.%f")
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def read_log(path):
    """The utterances as (time, text, markup, voice) and the times Orca stopped speech."""
    utterances, stops = [], []
    text = None
    with open(path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    for number, line in enumerate(lines):
        found = re.match(STAMP + r"SPEECH OUTPUT: '(.*)'\s?\{", line)
        if found:
            text = found.group(2)
            continue
        found = re.match(STAMP + r"SPEECH DISPATCHER: Speaking '(.*)' $", line)
        if found and text is not None:
            voice = re.search(r"SD rate (-?\d+), pitch (-?\d+), volume (-?\d+), language (\S+)",
                              " ".join(lines[number + 1:number + 3]))
            punctuation = re.search(r"punctuation: (\w+)", " ".join(lines[number + 1:number + 3]))
            utterances.append((seconds(found.group(1)), text, found.group(2), voice.groups(),
                               punctuation.group(1) if punctuation else "SOME"))
            text = None
            continue
        found = re.match(STAMP + r"DEFAULT: Interrupting presentation", line)
        if found:
            stops.append(seconds(found.group(1)))
    return utterances, stops


def speaking_time(client, markup, voice, punctuation):
    """Seconds speech-dispatcher takes to speak the markup, from its start to its end."""
    rate, pitch, volume, language = voice
    client.set_rate(int(rate))
    client.set_pitch(int(pitch))
    client.set_volume(int(volume))
    client.set_language(language)
    client.set_punctuation(getattr(speechd.PunctuationMode, punctuation, speechd.PunctuationMode.SOME))
    marks = {}
    done = threading.Event()

    def event(kind, index_mark=None):
        marks[kind] = time.monotonic()
        if kind in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
            done.set()

    client.speak(markup, callback=event, event_types=[speechd.CallbackType.BEGIN, speechd.CallbackType.END,
                                                      speechd.CallbackType.CANCEL])
    if not done.wait(120) or speechd.CallbackType.END not in marks:
        raise RuntimeError("speech-dispatcher did not finish %r" % markup)
    return marks[speechd.CallbackType.END] - marks.get(speechd.CallbackType.BEGIN, marks[speechd.CallbackType.END])


def main():
    log, pattern = sys.argv[1], re.compile(sys.argv[2])
    utterances, stops = read_log(log)
    target = next((u for u in utterances if pattern.fullmatch(u[1].split(" ", 1)[-1])), None)
    if target is None:
        print("FAILED: Orca said nothing that reads %s" % pattern.pattern, file=sys.stderr)
        return 1
    since = max((s for s in stops if s <= target[0]), default=0)
    queued = [u for u in utterances if since <= u[0] <= target[0]]
    client = speechd.SSIPClient("heard-whole")
    client.set_priority(speechd.Priority.MESSAGE)
    client.set_data_mode(speechd.DataMode.SSML)
    end = since
    try:
        for handed, text, markup, voice, punctuation in queued:
            took = speaking_time(client, markup, voice, punctuation)
            start, end = max(handed, end), max(handed, end) + took
            print("  %.2f-%.2f s (handed over at %.2f): %s" % (start - since, end - since, handed - since, text))
    finally:
        client.close()
    cut = next((s for s in stops if s > target[0]), None)
    if cut is None:
        print("FAILED: Orca's log ends before speech was stopped again", file=sys.stderr)
        return 1
    if end > cut:
        print("FAILED: the announcement was cut %.1f s before its end" % (end - cut), file=sys.stderr)
        return 1
    print("  heard whole, %.1f s before speech was next stopped" % (cut - end))
    return 0


if __name__ == "__main__":
    sys.exit(main())

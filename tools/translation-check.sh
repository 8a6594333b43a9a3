#!/usr/bin/env bash
# Checks Qt translation files: every message translated, none vanished or
# obsolete, every translation with the same placeholders as its source, and
# plural messages with as many forms as the file's language has.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/translation-check.sh [FILE.ts...]"
  echo "Checks resources/translations/quorvane_*.ts (or the files given) and fails, listing"
  echo "file, context and source, for every message that is:"
  echo "  unfinished    type=\"unfinished\" or an empty translation or plural form"
  echo "  invisible     a translation or plural form of invisible characters only (spaces,"
  echo "                zero-width and other format characters) for a source that shows text"
  echo "  vanished      type=\"vanished\" (no longer in the sources)"
  echo "  obsolete      type=\"obsolete\" (no longer in the sources, older lupdate)"
  echo "  placeholder   a translation or plural form that drops or adds %1..%99, %L1.. or %n"
  echo "  forms         a plural (%n) message with the wrong number of forms for the language"
  echo "                (ja 1; de, fr, es, it 2)"
  exit 0
fi
if [ $# -eq 0 ]; then
  cd "$(dirname "$0")/.."
  set -- resources/translations/quorvane_*.ts
fi
exec python3 - "$@" <<'PYTHON'
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

# Plural forms per language as Qt's lrelease counts them.
FORMS = {"ja": 1, "zh": 1, "ko": 1, "de": 2, "en": 2, "fr": 2, "es": 2, "it": 2}
PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def placeholders(text):
    return set(PLACEHOLDER.findall(text or ""))


def language_of(path, root):
    language = (root.get("language") or "").split("_")[0].lower()
    if language:
        return language
    match = re.search(r"_([a-z]{2})(?:_[A-Za-z]{2})?\.ts$", os.path.basename(path))
    return match.group(1) if match else ""


def describe(missing, extra):
    parts = []
    if missing:
        parts.append("drops " + " ".join(sorted(missing)))
    if extra:
        parts.append("adds " + " ".join(sorted(extra)))
    return ", ".join(parts)


def invisible(text):
    """Nothing a reader would see: white space and format characters only."""
    return all(ch.isspace() or unicodedata.category(ch) in ("Cf", "Zs", "Zl", "Zp", "Cc") for ch in text)


def check(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        return [f"{path}: unreadable: {error}"], 0
    language = language_of(path, root)
    expected_forms = FORMS.get(language)
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: \"{source}\""

            def fault(kind, detail=""):
                faults.append(f"{where}: {kind}" + (f" ({detail})" if detail else ""))

            if translation is None:
                fault("unfinished", "no translation element")
                continue
            kind = translation.get("type") or ""
            if kind in ("vanished", "obsolete"):
                fault(kind, "no longer in the sources")
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [form.text or "" for form in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""]
            if kind == "unfinished":
                fault("unfinished", "type=\"unfinished\"")
                continue
            if not forms or any(not form for form in forms):
                fault("unfinished", "empty translation")
                continue
            if not invisible(source) and any(invisible(form) for form in forms):
                fault("invisible", "a translation that shows nothing")
                continue
            wanted = placeholders(source)
            for index, form in enumerate(forms):
                have = placeholders(form)
                if have != wanted:
                    label = f"form {index + 1}: " if numerus else ""
                    fault("placeholder", label + describe(wanted - have, have - wanted))
            if numerus and expected_forms is not None and len(forms) != expected_forms:
                fault("forms", f"{len(forms)} plural forms, {language} has {expected_forms}")
    return faults, count


all_faults = []
for path in sys.argv[1:]:
    faults, count = check(path)
    all_faults.extend(faults)
    print(f"{path}: {count} messages, {len(faults)} faults", file=sys.stderr)
for line in all_faults:
    print(line)
if all_faults:
    print(f"translation-check: {len(all_faults)} faults", file=sys.stderr)
    sys.exit(1)
PYTHON

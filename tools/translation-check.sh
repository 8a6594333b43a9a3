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
  echo "  english       a translation that keeps an English word of its source: a word of three"
  echo "                letters or more, not an acronym (two capitals or more), not a name kept"
  echo "                in English (products, FileMaker names, log file fields, file and host"
  echo "                names, commands), and not also a word of the translation's language"
  echo "  either/or     a count written as a word with its plural ending in brackets"
  echo "                (\"Trennung(en)\", \"error(es)\", \"intervalle(s)\"): counts use plural forms"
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


# --- English left in a translation ------------------------------------------
# Names every language keeps in English: products and FileMaker's own names,
# removed before the words are compared.
KEPT_NAMES = [
    "Perform Script on Server with Callback", "Perform Script on Server", "Set Error Logging",
    "Set Error Capture", "Get(LastError)", "Database Design Report", "Custom Web Publishing",
    "Web Publishing Engine", "Web Publishing", "WebDirect", "Data API", "OData", "Admin API",
    "Admin Console", "FileMaker Server", "FileMaker Pro", "FileMaker Go", "FileMaker",
    "Claris International Inc.", "Claris", "LM Studio", "Start Server", "Ollama", "OpenAI", "Gemini",
    "Gemma", "Quorvane", "Program Files", "Microsoft Excel", "Excel", "Apple Numbers",
    "Google Sheets", "Numbers", "Sheets", "Secret Service", "macOS", "Windows", "Linux", "Mac",
    "Pro/Go", "Database not open",
]
# Single words kept in English in any sentence: client types, the tabs and
# keys of other programs, commands, log levels, folder names.
KEPT_WORDS = {
    "Pro", "Developer", "Return", "admin", "pull", "qwen", "llama", "Logs", "Library", "Severe",
    "Callback", "Gantt", "http", "https", "ollama", "fmscwpc", "fmodata", "old",
}
# The field names of the logs themselves (Stats.log's "Remote Calls", Top Call
# Stats' "Elapsed Time"), kept where a sentence quotes them; a label of its
# own (three words or fewer) is translated all the same.
LOG_FIELDS = {
    "Timestamp", "Start", "End", "Time", "Total", "Elapsed", "Operation", "Target", "Network",
    "Bytes", "Out", "Wait", "Client", "Name", "Remote", "Calls", "Progress", "Cache", "Hit",
    "Unsaved", "Disk", "Read", "Written", "sec", "Net",
    "Script", "Events", "Event", "Access", "Stats", "max", "log",
}
# Words spelled as in English that are words of the language too (loanwords
# and cognates the glossaries use), compared in lower case.
SHARED_WORDS = {
    "de": """client clients script scripts server cache max min info remote import export status schema
        disk name version filter start heatmap bytes details detail host information cloud beta
        timeout timeouts code text system stack thread threads browser terminal sigma median maximum
        parameter link app auto prompt prompts top orange cyan normal plus option design report
        generator optional tooltips parser streaming relevant all admin was frames""",
    "fr": """script scripts client clients type types code codes session sessions cache cloud description
        descriptions anomalies local assistant incident incidents port ports page pages minutes minute
        cause causes message messages badge section sections configuration config mail impact action
        actions budget tables table version versions six possible compatible prompt prompts format date
        dates volume volumes notification notifications support module modules brute force machine
        machines diagnostics diagnostic modes mode suggestions question export exports import imports
        licence application applications chevron place thread threads antivirus information guide site
        via interactions test errors position connect instructions zone modification convention
        parameter documentation plug ins global active pagination classification points moment source
        accept style base segment auto option options long image document proportions stable services
        dominance cascade info max min total orange cyan normal sigma plus second""",
    "es": """error errores script scripts panel use endpoint endpoints bytes byte local tokens hardware
        compatible prompt prompts web real host selector antivirus manual server fatal config horizontal
        megabytes general bot act parameter banner plug ins cursor global series base auto cont info
        min max total normal sigma beta capture""",
    "it": """server file script client database per cache date cloud account record computer backup
        endpoint provider remote password badge stack volume mail byte budget set browser storage
        standard zero background prompt schema timeout web brute force payload output hardware data
        throughput thread antivirus host test config slot token future dashboard bot banner plug mouse
        batch separate patch offline build accurate base auto link dev std info min max total log
        sigma beta normal parser""",
    "ja": "",
}
WORD = re.compile(r"[A-Za-z]+(?:['’][A-Za-z]+)?")
EITHER_OR = re.compile(r"\w+\((?:s|es|en|n|e|i|a|x|nen|er)\)", re.IGNORECASE)


def plain_words(text):
    """The words of `text` a reader sees, without markup, code, placeholders,
    file, host and path names, and the names kept in English."""
    text = re.sub(r"<[^>]+>", " ", text)
    text = re.sub(r"`[^`]*`", " ", text)
    text = re.sub(r"\b\w+://\S*", " ", text)
    text = re.sub(r"\b[\w-]+(?:\.[\w-]+)+\b", " ", text)  # file and host names
    text = re.sub(r"\*?\.(?:log|fmp12|txt|csv|tsv|json|pdf|png|plist|md|app|exe|sh|xml|XML)\b", " ", text)
    text = re.sub(r"(?:[A-Za-z]:)?(?:[/\\][\w .{}-]+){2,}", " ", text)  # paths
    text = re.sub(r"%L?[1-9][0-9]?|%n", " ", text)
    for name in KEPT_NAMES:
        text = text.replace(name, " ")
    return [word for word in WORD.findall(text) if len(word) >= 3]


def english_left(source, form, language):
    """English words of `source` that `form`, a translation into `language`, keeps."""
    if language not in SHARED_WORDS:
        return []
    shared = set(SHARED_WORDS[language].split())
    source_words = set(plain_words(source))
    words = plain_words(form)
    # A label: a few words, not a sentence (Japanese writes no spaces).
    label = len(form) <= 40 and len(form.split()) <= 3
    left = []
    for word in dict.fromkeys(words):
        if word not in source_words or sum(ch.isupper() for ch in word) >= 2:
            continue
        if word in KEPT_WORDS or word.lower() in shared:
            continue
        if word in LOG_FIELDS and not label:
            continue
        left.append(word)
    return left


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
            english = sorted({word for form in forms for word in english_left(source, form, language)})
            if english:
                fault("english", " ".join(english))
            either_or = sorted({m.group(0) for form in forms for m in EITHER_OR.finditer(form)})
            if either_or and language != "en":
                fault("either/or", " ".join(either_or))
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message>
        <source>Marked unfinished</source>
        <translation type="unfinished">Unfertig</translation>
    </message>
    <message>
        <source>Left empty</source>
        <translation></translation>
    </message>
    <message>
        <source>s</source>
        <translation>​</translation>
    </message>
    <message>
        <source>Only spaces</source>
        <translation>  </translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Verschwunden</translation>
    </message>
    <message>
        <source>Gone long ago</source>
        <translation type="obsolete">Veraltet</translation>
    </message>
    <message>
        <source>Parsed %1 — %2 entries</source>
        <translation>%1 gelesen</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB von %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %L1</translation>
    </message>
</context>
<context>
    <name>Plurals</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>eine Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n log type(s)</source>
        <translation>
            <numerusform>%n Protokolltyp</numerusform>
            <numerusform>%n Protokolltypen</numerusform>
            <numerusform>%n Protokolltypen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Load Schedules</source>
        <translation>Load Schedules</translation>
    </message>
    <message>
        <source>%1 disconnect(s) found</source>
        <translation>%1 Trennung(en) gefunden</translation>
    </message>
</context>
</TS>

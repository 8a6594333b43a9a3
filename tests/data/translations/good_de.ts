<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Parsed %1 — %2 entries</source>
        <translation>%2 Einträge aus %1 gelesen</translation>
    </message>
    <message>
        <source>%L1 MB of %L2 MB</source>
        <translation>%L1 MB von %L2 MB</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <translation>
            <numerusform>%n Datei in %1</numerusform>
            <numerusform>%n Dateien in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Server Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <source>Elapsed Time and Wait Time are columns of the Top Call Stats log in FileMaker Server.</source>
        <translation>Elapsed Time und Wait Time sind Spalten des Top-Aufrufstatistik-Protokolls von FileMaker Server.</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
</context>
</TS>

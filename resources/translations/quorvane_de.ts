<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AIAnalysisPrintPages</name>
    <message>
        <location filename="../../src/views/shared/AIAnalysisPrintPages.cpp" line="+41"/>
        <source>【 Automated analysis of the current view 】</source>
        <translation>【 Automatische Analyse der aktuellen Ansicht 】</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q: </source>
        <translation>F: </translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AI Analysis</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AI Analysis (cont.)</source>
        <translation>KI-Analyse (Forts.)</translation>
    </message>
</context>
<context>
    <name>AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+39"/>
        <source>customized</source>
        <translation>angepasst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Default</source>
        <translation>Standard bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AccessAction</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="+38"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DB</source>
        <translation>DB öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close DB</source>
        <translation>DB schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>AnomalyRules</name>
    <message>
        <location filename="../../src/analysis/anomaly/CallAnomalyRules.cpp" line="+105"/>
        <source>%1 slow calls (%2% of window, peak %3)</source>
        <translation>%1 langsame Aufrufe (%2% des Zeitfensters, Spitze %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operations: %1</source>
        <translation>Vorgänge: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 record locking events (%2% of window)</source>
        <translation>%1 Datensatzsperren (%2% des Zeitfensters)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait time dominates elapsed time — likely record lock contention</source>
        <translation>Wartezeit dominiert die verstrichene Zeit — wahrscheinlich Konflikte durch Datensatzsperren</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Client outlier: %1</source>
        <translation>Client-Ausreißer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total elapsed %1 — exceeds mean + %2σ threshold</source>
        <translation>Gesamte verstrichene Zeit %1 — über dem Schwellenwert Mittelwert + %2σ</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/EventAnomalyRules.cpp" line="+53"/>
        <source>Process crash (Event 701)</source>
        <translation>Prozessabsturz (Ereignis 701)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule aborted</source>
        <translation>Zeitplan abgebrochen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule blocked from running</source>
        <translation>Zeitplan an der Ausführung gehindert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 errors in 5 minutes</source>
        <translation>%1 Fehler in 5 Minuten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 disconnects in %2s</source>
        <translation>%1 Trennungen in %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cluster of %1 client disconnects — may indicate server instability</source>
        <translation>Häufung von %1 Client-Trennungen — kann auf Serverinstabilität hinweisen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 access denied in 5 minutes</source>
        <translation>%1 Zugriffsverweigerungen in 5 Minuten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Possible brute force or misconfigured client</source>
        <translation>Möglicher Brute-Force-Angriff oder falsch konfigurierter Client</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 disconnects in under 1 minute</source>
        <translation>%1 Trennungen in unter 1 Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass disconnection event — possible server crash or network failure</source>
        <translation>Massentrennung — möglicher Serverabsturz oder Netzwerkausfall</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/RequestAnomalyRules.cpp" line="+95"/>
        <source>Error codes: %1</source>
        <translation>Fehlercodes: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Data API errors (%2% error rate)</source>
        <translation>%1 Data-API-Fehler (%2% Fehlerquote)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 OData errors (%2% error rate)</source>
        <translation>%1 OData-Fehler (%2% Fehlerquote)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 WPE errors (%2% error rate)</source>
        <translation>%1 WPE-Fehler (%2% Fehlerquote)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Error codes: %1</source>
        <translation>FM-Fehlercodes: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 script errors in 5 minutes</source>
        <translation>%1 Script-Fehler in 5 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/StatsAnomalyRule.cpp" line="+89"/>
        <source>Elapsed spike: %1</source>
        <translation>Spitze der verstrichenen Zeit: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-min avg %1 exceeds baseline %2 by &gt;%3σ</source>
        <translation>5-Min-Mittel %1 übersteigt die Basislinie %2 um &gt;%3σ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cache hit dropped to %1%</source>
        <translation>Cache-Treffer auf %1% gesunken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5-min avg cache hit %1%</source>
        <translation>5-Min-Mittel Cache-Treffer %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote calls in progress avg %1, peak %2</source>
        <translation>Laufende Remote-Aufrufe Mittel %1, Spitze %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sustained high remote call backlog over 5-minute window</source>
        <translation>Anhaltend hoher Rückstau an Remote-Aufrufen im 5-Minuten-Fenster</translation>
    </message>
</context>
<context>
    <name>AnomalySeverity</name>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+42"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
</context>
<context>
    <name>AnomalyType</name>
    <message>
        <location line="-22"/>
        <source>Elapsed Spike</source>
        <translation>Zeitspitze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache Hit Drop</source>
        <translation>Cache-Einbruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Remote Calls</source>
        <translation>Viele Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Event</source>
        <translation>Fehlerereignis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Crash</source>
        <translation>Prozessabsturz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect Cluster</source>
        <translation>Trennungshäufung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Zeitplan abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Blocked</source>
        <translation>Zeitplan blockiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass Disconnect</source>
        <translation>Massentrennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow Call</source>
        <translation>Langsamer Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Locking</source>
        <translation>Datensatzsperre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Outlier</source>
        <translation>Client-Ausreißer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Error</source>
        <translation>Script-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API Error</source>
        <translation>Data-API-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData Error</source>
        <translation>OData-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Alert</source>
        <translation>Admin-Warnung</translation>
    </message>
</context>
<context>
    <name>AssistantPrompts</name>
    <message>
        <location filename="../../src/ai/AssistantPrompts.cpp" line="+65"/>
        <source>Analyze this TopCallStats.log.
Each row records a single remote client request operation — specifically, the client requests (up to 25) that had the longest elapsed time during each statistics collection interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client Name.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses TopCallStats.log.
Jede Zeile erfasst einen einzelnen Remote-Client-Anfragevorgang — genauer die Client-Anfragen (bis zu 25) mit der längsten verstrichenen Zeit in jedem Statistik-Erfassungsintervall. Die Felder je Zeile sind u. a. Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time und Client Name.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Analyze this Event.log.
By default, events that occur while the Database Server is running are logged and timestamped. Typical events that are logged include:
- Database Server starting or stopping
- database files opened and closed by the Database Server
- consistency checks performed on files that were not closed properly
- new, completed, upcoming, and currently running schedules
- the reason an enabled schedule was not successful
- scripting errors from FileMaker script schedules

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Event.log.
Standardmäßig werden Ereignisse, die während der Ausführung des Datenbank-Servers auftreten, mit Zeitstempel protokolliert. Typische protokollierte Ereignisse sind:
- Starten oder Beenden des Datenbank-Servers
- vom Datenbank-Server geöffnete und geschlossene Datenbankdateien
- Konsistenzprüfungen von Dateien, die nicht ordnungsgemäß geschlossen wurden
- neue, abgeschlossene, anstehende und laufende Zeitpläne
- der Grund, warum ein aktivierter Zeitplan nicht erfolgreich war
- Script-Fehler aus FileMaker-Script-Zeitplänen

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Analyze this Access.log.
The Access.log records information-level events about clients accessing the Database Server. Typical events include:
- clients that connect to and disconnect from the Database Server
- database access by specific user accounts or the Guest account
- clients that were denied access due to connection limits (FileMaker Pro, Go, WebDirect, and Data API clients)

Warnings and errors are not in this log — those go to Event.log.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Access.log.
Das Access.log erfasst Ereignisse der Stufe Information über Clients, die auf den Datenbank-Server zugreifen. Typische Ereignisse sind:
- Clients, die sich mit dem Datenbank-Server verbinden und die Verbindung trennen
- Datenbankzugriffe durch bestimmte Benutzerkonten oder das Gastkonto
- Clients, denen wegen Verbindungsgrenzen der Zugriff verweigert wurde (FileMaker Pro-, Go-, WebDirect- und Data-API-Clients)

Warnungen und Fehler stehen nicht in diesem Protokoll — sie gehen in das Event.log.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Analyze this ClientStats.log.
Each row records one client&apos;s aggregated activity during a statistics collection interval. Per-row fields:
- Client: user login name (Pro/Go), machine ID with IP (ODBC/JDBC/Web Publishing), session ID (WebDirect), or user login plus IP/hostname (Data API)
- Remote Calls: count of completed remote calls
- In Progress: count of pending remote calls
- Elapsed Time: microseconds for completed or pending calls
- I/O Time: microseconds waiting for I/O operations
- Wait Time: microseconds waiting for threads or resources
- Net Bytes In: bytes received from client
- Net Bytes Out: bytes sent to client

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses ClientStats.log.
Jede Zeile erfasst die zusammengefasste Aktivität eines Clients in einem Statistik-Erfassungsintervall. Felder je Zeile:
- Client: Anmeldename des Benutzers (Pro/Go), Rechner-ID mit IP (ODBC/JDBC/Web Publishing), Sitzungs-ID (WebDirect) oder Benutzeranmeldung plus IP/Hostname (Data API)
- Remote Calls: Anzahl abgeschlossener Remote-Aufrufe
- In Progress: Anzahl laufender Remote-Aufrufe
- Elapsed Time: Mikrosekunden für abgeschlossene oder laufende Aufrufe
- I/O Time: Mikrosekunden Wartezeit auf E/A-Vorgänge
- Wait Time: Mikrosekunden Wartezeit auf Threads oder Ressourcen
- Net Bytes In: vom Client empfangene Bytes
- Net Bytes Out: an den Client gesendete Bytes

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Analyze this Stats.log.
The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time per call (in microseconds).

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Stats.log.
Das Stats.log erfasst Leistungskennzahlen von FileMaker Server in einem regelmäßigen Abtastintervall. Für jedes Intervall enthält es Cache Hit %, Cache Unsaved %, Disk KB/sec (Read und Written), Network KB/sec (In und Out), Remote Calls/sec, Remote Calls In Progress sowie Elapsed/Wait/I-O Time je Aufruf (in Mikrosekunden).

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Script Events log.
This log captures script error events from server scripts — specifically those called by the Perform Script on Server and Perform Script on Server with Callback script steps with Full Access privileges. When the Set Error Logging script step is used, its calculation result appears on the same line as the error details.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Script-Ereignisprotokoll.
Dieses Protokoll erfasst Script-Fehlerereignisse aus Server-Scripts — genauer aus denen, die von den Scriptschritten &quot;Script auf Server ausführen&quot; und &quot;Script auf Server mit Callback ausführen&quot; mit Vollzugriffsrechten aufgerufen werden. Wird der Scriptschritt &quot;Fehlerprotokollierung setzen&quot; verwendet, erscheint sein Formelergebnis in derselben Zeile wie die Fehlerdetails.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this FMSEScriptErrors.log (FileMaker Server script error log).
Each entry records a server-side script error: the timestamp, session, database file, account, the script (with its internal ID), the script step (with its step number), the FileMaker error code, and an optional custom parameter passed via Set Error Logging (which may be JSON or plain text).

Note recurring errors, scripts or steps that fail repeatedly, and notable error codes. If nothing stands out, say so.</source>
        <translation>Analysiere dieses FMSEScriptErrors.log (Script-Fehlerprotokoll von FileMaker Server).
Jeder Eintrag erfasst einen serverseitigen Script-Fehler: Zeitstempel, Sitzung, Datenbankdatei, Konto, das Script (mit seiner internen ID), den Scriptschritt (mit seiner Schrittnummer), den FileMaker-Fehlercode und einen optionalen eigenen Parameter, der über &quot;Fehlerprotokollierung setzen&quot; übergeben wurde (JSON oder reiner Text).

Beachte wiederkehrende Fehler, Scripts oder Schritte, die wiederholt scheitern, und auffällige Fehlercodes. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Data API log.
The Data API log captures activity from FileMaker Data API calls. It records:
- all FileMaker Data API errors that have occurred
- the output payload size for each FileMaker Data API call (bytes)
- information about FileMaker Data API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Data-API-Protokoll.
Das Data-API-Protokoll erfasst die Aktivität von FileMaker-Data-API-Aufrufen. Es enthält:
- alle aufgetretenen FileMaker-Data-API-Fehler
- die Größe der ausgegebenen Nutzdaten je FileMaker-Data-API-Aufruf (Bytes)
- Informationen über FileMaker-Data-API-Aufrufe, die auf bereitgestellte Datenbanken zugreifen

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this OData API log.
The OData API log captures activity from OData API calls. It records:
- all OData API errors that have occurred
- the output payload size for each OData API call
- information about OData API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses OData-API-Protokoll.
Das OData-API-Protokoll erfasst die Aktivität von OData-API-Aufrufen. Es enthält:
- alle aufgetretenen OData-API-Fehler
- die Größe der ausgegebenen Nutzdaten je OData-API-Aufruf
- Informationen über OData-API-Aufrufe, die auf bereitgestellte Datenbanken zugreifen

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Admin Console log.
The Admin Console log captures Admin Console and FileMaker Admin API activity. Logged events include:
- all FileMaker Admin API errors
- user interactions with the Admin Console
- starting and stopping the Admin Console
- email notification test errors

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Admin Console-Protokoll.
Das Admin Console-Protokoll erfasst die Aktivität der Admin Console und der FileMaker Admin API. Protokollierte Ereignisse sind u. a.:
- alle FileMaker Admin API-Fehler
- Benutzeraktionen in der Admin Console
- Starten und Beenden der Admin Console
- Fehler beim Test von E-Mail-Benachrichtigungen

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Analyze this Web Publishing crash log.
This log captures Web Publishing Engine crash diagnostics — stack traces and module-level information when the WPE process encounters a fatal error. Each entry corresponds to a crash event.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses Web Publishing-Absturzprotokoll.
Dieses Protokoll erfasst Absturzdiagnosen der Web Publishing Engine — Stacktraces und Informationen auf Modulebene, wenn der WPE-Prozess auf einen schweren Fehler stößt. Jeder Eintrag entspricht einem Absturz.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this LoadSchedules log.
The LoadSchedules log records the results of importing schedules — including backup schedules, script schedules, message schedules, and verify database schedules. It captures the count and types of schedules created during each import, plus any errors encountered.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses LoadSchedules-Protokoll.
Das LoadSchedules-Protokoll erfasst die Ergebnisse beim Importieren von Zeitplänen — darunter Sicherungs-, Script-, Nachrichten- und Datenbanküberprüfungs-Zeitpläne. Es enthält Anzahl und Art der bei jedem Import erstellten Zeitpläne sowie aufgetretene Fehler.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this WPE log.
The WPE log captures Web Publishing Engine activity. Logged events include:
- Web Publishing Engine errors (application errors, usage errors, system errors)
- FileMaker WebDirect end-user requests
- configuration changes to WebDirect settings
- script execution errors and unsupported steps from WebDirect
- optionally, Custom Web Publishing XML request details

Routine errors (like &quot;Database not open&quot;) are excluded — only uncommon errors are logged.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysiere dieses WPE-Protokoll.
Das WPE-Protokoll erfasst die Aktivität der Web Publishing Engine. Protokollierte Ereignisse sind u. a.:
- Fehler der Web Publishing Engine (Anwendungs-, Verwendungs- und Systemfehler)
- Anfragen von FileMaker WebDirect-Endbenutzern
- Konfigurationsänderungen an den WebDirect-Einstellungen
- Scriptausführungsfehler und nicht unterstützte Schritte aus WebDirect
- optional Details zu Custom Web Publishing-XML-Anfragen

Routinefehler (wie &quot;Database not open&quot;) sind ausgenommen — nur ungewöhnliche Fehler werden protokolliert.

Beachte alle Ereignisse oder Muster, die die Aufmerksamkeit eines Admins verdienen. Wenn nichts auffällt, sag das.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?</source>
        <translation>Kurze Zusammenfassung des Serverzustands anhand dieser Daten. Höchstens 3–5 Stichpunkte. Was braucht zuerst Aufmerksamkeit?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explain what these findings mean for a FileMaker Server admin. What is the root cause of this client&apos;s performance issues? What should they do?</source>
        <translation>Erkläre, was diese Ergebnisse für einen FileMaker Server-Admin bedeuten. Was ist die Ursache der Leistungsprobleme dieses Clients? Was sollte er tun?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyze this incident. What is the likely root cause? How do the anomalies across different log types relate to each other? What sequence of events likely occurred? What should a FileMaker Server admin do to prevent this?</source>
        <translation>Analysiere diesen Vorfall. Was ist die wahrscheinliche Ursache? Wie hängen die Anomalien aus den verschiedenen Protokolltypen zusammen? Welche Abfolge von Ereignissen ist wahrscheinlich eingetreten? Was sollte ein FileMaker Server-Admin tun, um dies zu verhindern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Analyze this 24-hour window of server script activity.

PRIORITIZE (report these FIRST if any exist):
1. Sessions that timed out, aborted, or had scripting errors — state the script name, schedule name, time, error code, and abort reason for each one.
2. Sessions still running with no end time — may indicate a hung script.
3. Unusually long sessions — compare each script&apos;s duration to others of the same name.

THEN if relevant:
4. Scheduling conflicts — scripts running at the same time that could compete for resources.
5. Patterns — same script failing repeatedly, schedules bunched too close together.
6. Optimization — which schedules could be rescheduled to reduce overlap.

Cite specific times, durations, and names from the data. Skip anything that looks normal.</source>
        <translation>Analysiere dieses 24-Stunden-Fenster der Script-Aktivität auf dem Server.

PRIORITÄT (diese ZUERST melden, falls vorhanden):
1. Sitzungen mit Zeitüberschreitung, Abbruch oder Script-Fehlern — nenne für jede den Scriptnamen, den Zeitplannamen, die Uhrzeit, den Fehlercode und den Abbruchgrund.
2. Sitzungen, die noch laufen und keine Endzeit haben — können auf ein hängendes Script hinweisen.
3. Ungewöhnlich lange Sitzungen — vergleiche die Dauer jedes Scripts mit anderen Läufen gleichen Namens.

DANACH, falls relevant:
4. Zeitplankonflikte — gleichzeitig laufende Scripts, die um Ressourcen konkurrieren könnten.
5. Muster — dasselbe Script scheitert wiederholt, Zeitpläne liegen zu dicht beieinander.
6. Optimierung — welche Zeitpläne verlegt werden könnten, um Überschneidungen zu verringern.

Nenne konkrete Zeiten, Dauern und Namen aus den Daten. Lass alles weg, was normal aussieht.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Summarize what&apos;s in front of me.</source>
        <translation>Fasse zusammen, was ich vor mir habe.</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <location filename="../../src/components/cards/Badge.cpp" line="+43"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DB</source>
        <translation>DB öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close DB</source>
        <translation>DB schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denied</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CSVExport</name>
    <message>
        <location filename="../../src/components/table/rows/CSVExport.cpp" line="+192"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+123"/>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The CSV file could not be saved.</source>
        <translation>Die CSV-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Exporting %1 rows...</source>
        <translation>%1 Zeilen werden exportiert...</translation>
    </message>
    <message>
        <location filename="../../src/components/table/rows/RowWorkProgress.cpp" line="+22"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <location filename="../../src/ai/ChatMessage.cpp" line="+47"/>
        <source>The model read only %1 of the %2 tokens sent: this answer rests on part of the data.</source>
        <translation>Das Modell hat nur %1 der %2 gesendeten Token gelesen: Diese Antwort beruht auf einem Teil der Daten.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The model read only %1 tokens, as many as its context window holds: this answer rests on part of the data.</source>
        <translation>Das Modell hat nur %1 Token gelesen, so viele, wie sein Kontextfenster fasst: Diese Antwort beruht auf einem Teil der Daten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The model has not yet said how much of the question it read.</source>
        <translation>Das Modell hat noch nicht gemeldet, wie viel der Frage es gelesen hat.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The answer stopped where the model&apos;s context window was full: it is cut off, not complete.</source>
        <translation>Die Antwort endete dort, wo das Kontextfenster des Modells voll war: Sie ist abgeschnitten, nicht vollständig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server stopped the answer at its length limit: it is cut off, not complete.</source>
        <translation>Der Server hat die Antwort an seiner Längengrenze beendet: Sie ist abgeschnitten, nicht vollständig.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The question and the answer together passed the model&apos;s context window of %1 tokens: the model dropped part of the question while it wrote, and this answer rests on part of the data.</source>
        <translation>Frage und Antwort zusammen haben das Kontextfenster des Modells von %1 Token überschritten: Das Modell hat beim Schreiben einen Teil der Frage verworfen, und diese Antwort beruht auf einem Teil der Daten.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The model did not say how much of the question it read.</source>
        <translation>Das Modell hat nicht gemeldet, wie viel der Frage es gelesen hat.</translation>
    </message>
</context>
<context>
    <name>ChatMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+370"/>
        <source>You</source>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>ChatStream</name>
    <message>
        <location filename="../../src/ai/providers/ChatStream.cpp" line="+23"/>
        <source>Model context window exceeded. Try a narrower date filter or a model with a larger context window.</source>
        <translation>Kontextfenster des Modells überschritten. Versuchen Sie einen engeren Datumsfilter oder ein Modell mit größerem Kontextfenster.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The model returned no answer.</source>
        <translation>Das Modell hat keine Antwort geliefert.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The server sent a line longer than 1 MiB.</source>
        <translation>Der Server hat eine Zeile über 1 MiB gesendet.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The server sent an answer longer than 4 million characters.</source>
        <translation>Der Server hat eine Antwort mit mehr als 4 Millionen Zeichen gesendet.</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>The connection closed before the answer was finished.</source>
        <translation>Die Verbindung wurde geschlossen, bevor die Antwort vollständig war.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <location filename="../../src/app/sidebar/StatusSummaries.cpp" line="+13"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+43"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="-6"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>DDRParseError</name>
    <message>
        <location filename="../../src/ddr/DDRXMLReader.cpp" line="+155"/>
        <source>XML parse error: %1</source>
        <translation>XML-Lesefehler: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a valid DDR XML file (expected &lt;FMPReport&gt; root element)</source>
        <translation>Keine gültige DDR-XML-Datei (Wurzelelement &lt;FMPReport&gt; erwartet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR XML missing &lt;File&gt; element</source>
        <translation>In der DDR-XML fehlt das Element &lt;File&gt;</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Could not decode XML at %1</source>
        <translation>XML an Position %1 konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unknown parse error</source>
        <translation>Unbekannter Lesefehler</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticEntryDelegate.cpp" line="+46"/>
        <location filename="../../src/app/diagnostics/DiagnosticsListModel.cpp" line="+37"/>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsReport.cpp" line="+69"/>
        <source>Quorvane: Parser diagnostics report</source>
        <translation>Quorvane: Diagnosebericht zum Einlesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic report copied to your clipboard. Paste it below this line.</source>
        <translation>Der Diagnosebericht wurde in Ihre Zwischenablage kopiert. Fügen Sie ihn unterhalb dieser Zeile ein.</translation>
    </message>
</context>
<context>
    <name>EndpointURL</name>
    <message>
        <location filename="../../src/ai/providers/EndpointURL.cpp" line="+44"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Das sieht nicht nach einer gültigen URL aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only http and https addresses can be used.</source>
        <translation>Nur http- und https-Adressen können verwendet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the user name and password from the address; put an API key in its own field.</source>
        <translation>Entfernen Sie Benutzername und Passwort aus der Adresse; tragen Sie einen API-Schlüssel in sein eigenes Feld ein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An API key is only sent over https, or over http to this computer.</source>
        <translation>Ein API-Schlüssel wird nur über https gesendet oder über http an diesen Computer.</translation>
    </message>
</context>
<context>
    <name>EventCategory</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-26"/>
        <source>Process Crash</source>
        <translation>Prozessabsturz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Disconnect</source>
        <translation>Client-Trennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Started</source>
        <translation>Zeitplan gestartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Completed</source>
        <translation>Zeitplan abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Error</source>
        <translation>Zeitplanfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Zeitplan abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Timeout</source>
        <translation>Zeitplan-Timeout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Running</source>
        <translation>Zeitplan läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Queued</source>
        <translation>Zeitplan eingereiht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Skipped</source>
        <translation>Zeitplan übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Config</source>
        <translation>Zeitplan-Konfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Opened</source>
        <translation>Datenbank geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Closed</source>
        <translation>Datenbank geschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Started</source>
        <translation>Server gestartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stopped</source>
        <translation>Server beendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIClient</name>
    <message>
        <location filename="../../src/server/FMAdminAPIClient.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s reply is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIError</name>
    <message>
        <location filename="../../src/server/FMAdminAPIError.cpp" line="+63"/>
        <source>Server error (%1): %2</source>
        <translation>Serverfehler (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to parse server response: %1</source>
        <translation>Die Serverantwort konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server &quot;%1&quot; uses a certificate that is not trusted.</source>
        <translation>Der Server &quot;%1&quot; verwendet ein Zertifikat, dem nicht vertraut wird.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Authentication failed. Check your username and password.</source>
        <translation>Authentifizierung fehlgeschlagen. Prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid response from server.</source>
        <translation>Ungültige Antwort vom Server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session expired. Reconnecting...</source>
        <translation>Sitzung abgelaufen. Verbindung wird neu aufgebaut...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The server &quot;%1&quot; presents a different certificate from the one you trusted.</source>
        <translation>Der Server &quot;%1&quot; legt ein anderes Zertifikat vor als das, dem Sie vertraut haben.</translation>
    </message>
</context>
<context>
    <name>FileImportView</name>
    <message>
        <location filename="../../src/app/import/ImportScreenSections.cpp" line="+117"/>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server Log Analysis Tool</source>
        <translation>Analysewerkzeug für FileMaker Server-Protokolle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Supported Log Types</source>
        <translation>Unterstützte Protokolltypen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Resources &amp; Log Locations</source>
        <translation>Ressourcen &amp; Speicherorte der Protokolle</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default FMS Log Locations:</source>
        <translation>Standard-Speicherorte der FMS-Protokolle:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>macOS: /Library/FileMaker Server/Logs/</source>
        <translation>macOS: /Library/FileMaker Server/Logs/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows: C:\Program Files\FileMaker\FileMaker Server\Logs\</source>
        <translation>Windows: C:\Program Files\FileMaker\FileMaker Server\Logs\</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux: /opt/FileMaker/FileMaker Server/Logs/</source>
        <translation>Linux: /opt/FileMaker/FileMaker Server/Logs/</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The app runs 100% on this computer by default — your logs are parsed locally and not uploaded to any server. Data only leaves your machine if you set up a cloud or remote LLM endpoint.</source>
        <translation>Die App läuft standardmäßig zu 100% auf diesem Computer — Ihre Protokolle werden lokal eingelesen und auf keinen Server hochgeladen. Daten verlassen Ihren Rechner nur, wenn Sie einen Cloud- oder Remote-LLM-Endpunkt einrichten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This tool is not affiliated with Claris International Inc. or FileMaker. It is provided as-is for educational and diagnostic purposes.</source>
        <translation>Dieses Werkzeug steht in keiner Verbindung zu Claris International Inc. oder FileMaker. Es wird ohne Gewähr für Lern- und Diagnosezwecke bereitgestellt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Quorvane is developed in English. This translation was produced with technology assistance — if you spot wording or grammar that could be better, please let us know at </source>
        <translation>Quorvane wird auf Englisch entwickelt. Diese Übersetzung entstand mit technischer Unterstützung — wenn Ihnen Formulierungen oder Grammatik auffallen, die besser sein könnten, schreiben Sie uns bitte an </translation>
    </message>
</context>
<context>
    <name>FileStaging</name>
    <message>
        <location filename="../../src/app/import/FileStaging.cpp" line="+72"/>
        <source>Only .log and .txt files can be loaded.</source>
        <translation>Nur .log- und .txt-Dateien können geladen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be found or read.</source>
        <translation>Die Datei wurde nicht gefunden oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file.</source>
        <translation>Dies ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is 200 MB or larger.</source>
        <translation>Die Datei ist 200 MB groß oder größer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file of this name is already staged.</source>
        <translation>Eine Datei dieses Namens ist bereits bereitgestellt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is already loaded and has not changed since.</source>
        <translation>Diese Datei ist bereits geladen und hat sich seither nicht geändert.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../../src/help/AnalysisToolPages.cpp" line="+12"/>
        <source>The troubleshooter needs three log types loaded together:</source>
        <translation>Die Leistungsdiagnose braucht drei zusammen geladene Protokolltypen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stats.log — performance metrics at the level of the server.</source>
        <translation>Stats.log — Leistungskennzahlen auf Serverebene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClientStats.log — resource usage per client.</source>
        <translation>ClientStats.log — Ressourcennutzung je Client.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TopCallStats.log — the timing of individual operations.</source>
        <translation>TopCallStats.log — die Dauer einzelner Vorgänge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once all three are loaded, the sidebar shows a &quot;Troubleshooter&quot; link under Tools.</source>
        <translation>Sind alle drei geladen, zeigt die Seitenleiste unter Werkzeuge einen Link &quot;Leistungsdiagnose&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This step shows a timeline of the server&apos;s performance with automatic detection of spikes. It names the main type of bottleneck and highlights the periods with the highest elapsed times. Click a detected spike to see its details.</source>
        <translation>Dieser Schritt zeigt eine Zeitachse der Serverleistung mit automatischer Erkennung von Spitzen. Er benennt die Hauptart des Engpasses und hebt die Zeiträume mit den höchsten verstrichenen Zeiten hervor. Klicken Sie auf eine erkannte Spitze, um ihre Details zu sehen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by client to show which users or applications consumed the most resources: per client the elapsed time, the number of calls, and how the time divides into Wait, I/O and Processing.</source>
        <translation>Dieser Schritt schlüsselt nach Client auf, welche Benutzer oder Anwendungen die meisten Ressourcen verbraucht haben: je Client die verstrichene Zeit, die Zahl der Aufrufe und die Aufteilung der Zeit in Warten, E/A und Verarbeitung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by database and operation to find which operations caused the most elapsed time, and helps to tell whether the problem lies in a particular file, layout or script.</source>
        <translation>Dieser Schritt schlüsselt nach Datenbank und Vorgang auf, welche Vorgänge die meiste verstrichene Zeit verursacht haben, und hilft zu erkennen, ob das Problem in einer bestimmten Datei, einem Layout oder einem Script liegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+149"/>
        <location line="+118"/>
        <source>Requirements</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Step 1: When</source>
        <translation>Schritt 1: Wann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Who</source>
        <translation>Schritt 2: Wer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: What</source>
        <translation>Schritt 3: Was</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+50"/>
        <source>Performance Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool detects anomalies across all loaded log types by itself, groups them into incidents that belong together in time, and helps you find their root causes by matching them against known failure patterns of FileMaker Server.</source>
        <translation>Das Werkzeug erkennt selbstständig Anomalien in allen geladenen Protokolltypen, fasst zeitlich zusammengehörige zu Vorfällen zusammen und hilft, deren Ursachen zu finden, indem es sie mit bekannten Fehlermustern von FileMaker Server abgleicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats logs, Log Correlation looks across all log types for events that happened at the same time, for example connecting crashes with disconnects and script errors with spikes of elapsed time.</source>
        <translation>Während die Leistungsdiagnose in die Protokolle Stats, ClientStats und TopCallStats hineinschaut, sucht die Protokollkorrelation in allen Protokolltypen nach gleichzeitigen Ereignissen und verbindet zum Beispiel Abstürze mit Trennungen und Script-Fehler mit Spitzen der verstrichenen Zeit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least 2 different log types must be loaded; the more log types are loaded, the more correlations across logs can be found. When the tool is available, the sidebar shows a &quot;Log Correlation&quot; link under Tools.</source>
        <translation>Mindestens 2 verschiedene Protokolltypen müssen geladen sein; je mehr Protokolltypen geladen sind, desto mehr protokollübergreifende Zusammenhänge lassen sich finden. Ist das Werkzeug verfügbar, zeigt die Seitenleiste unter Werkzeuge einen Link &quot;Protokollkorrelation&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step shows every detected incident, sorted by severity. Each incident card shows:</source>
        <translation>Dieser Schritt zeigt alle erkannten Vorfälle, nach Schweregrad sortiert. Jede Vorfallskarte zeigt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time window and the duration.</source>
        <translation>Das Zeitfenster und die Dauer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log types that contributed, each with its number of anomalies.</source>
        <translation>Die beteiligten Protokolltypen, jeweils mit ihrer Zahl an Anomalien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A severity badge (Critical or Warning).</source>
        <translation>Ein Schweregrad-Abzeichen (Kritisch oder Warnung).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A summary of the kinds of anomaly found.</source>
        <translation>Eine Zusammenfassung der gefundenen Anomaliearten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click an incident card to drill into the incident&apos;s details.</source>
        <translation>Klicken Sie auf eine Vorfallskarte, um die Details des Vorfalls aufzurufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This step shows one timeline of all anomalies within the incident, arranged by log type. The section of each log type has stat cards and a clickable data table of the anomalies found in the incident&apos;s time window. The &quot;Jump to Root Cause Analysis&quot; button scrolls to the analysis section.</source>
        <translation>Dieser Schritt zeigt eine Zeitachse aller Anomalien des Vorfalls, nach Protokolltyp geordnet. Der Abschnitt jedes Protokolltyps hat Kennzahlkarten und eine anklickbare Datentabelle der im Zeitfenster des Vorfalls gefundenen Anomalien. Die Schaltfläche &quot;Zur Ursachenanalyse&quot; springt zum Analyseabschnitt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Root Cause Analysis section matches the incident&apos;s pattern of anomalies against known failure modes of FileMaker Server. The Key Details section picks out of the incident&apos;s data the particular error codes, the failing scripts, the slow operations and the outlying clients.</source>
        <translation>Der Abschnitt Ursachenanalyse gleicht das Anomaliemuster des Vorfalls mit bekannten Fehlerarten von FileMaker Server ab. Der Abschnitt Wichtige Details greift aus den Daten des Vorfalls die einzelnen Fehlercodes, die scheiternden Scripts, die langsamen Vorgänge und die auffälligen Clients heraus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cross-log patterns need anomalies from more than one log type:</source>
        <translation>Protokollübergreifende Muster brauchen Anomalien aus mehr als einem Protokolltyp:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Performance Impact — cache drops together with spikes of elapsed time during a backup.</source>
        <translation>Auswirkung einer Sicherung — Cache-Einbrüche zusammen mit Spitzen der verstrichenen Zeit während einer Sicherung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Resource Exhaustion — CPU or memory alerts together with degraded performance.</source>
        <translation>Erschöpfte Serverressourcen — CPU- oder Speicherwarnungen zusammen mit verminderter Leistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking Contention — wait time that dominates, together with slow calls.</source>
        <translation>Konflikte durch Datensatzsperren — vorherrschende Wartezeit zusammen mit langsamen Aufrufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Error Cascade — script failures together with an impact on performance.</source>
        <translation>Kaskade von Script-Fehlern — Script-Fehler zusammen mit Auswirkungen auf die Leistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Crash / Instability — process crashes together with mass disconnects.</source>
        <translation>Serverabsturz / Instabilität — Prozessabstürze zusammen mit Massentrennungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Load Impact — Data API errors together with degraded performance.</source>
        <translation>Auswirkung von API-Last — Data-API-Fehler zusammen mit verminderter Leistung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standalone patterns fire on a single log type:</source>
        <translation>Eigenständige Muster greifen bei einem einzelnen Protokolltyp:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persistent Script Errors — recurring bursts of script errors without an impact on the server&apos;s performance.</source>
        <translation>Anhaltende Script-Fehler — wiederkehrende Häufungen von Script-Fehlern ohne Auswirkung auf die Serverleistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Error Spike — spikes of the API error rate without an impact on the server&apos;s performance.</source>
        <translation>Spitze der API-Fehler — Spitzen der API-Fehlerquote ohne Auswirkung auf die Serverleistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Log Error Burst — server errors concentrated in the Event Log.</source>
        <translation>Fehlerhäufung im Ereignisprotokoll — im Ereignisprotokoll gehäufte Serverfehler.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation — spikes of elapsed time with no anomalies in the other log types.</source>
        <translation>Leistungsabfall — Spitzen der verstrichenen Zeit ohne Anomalien in den anderen Protokolltypen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every matched pattern comes with a confidence level and recommendations to act on.</source>
        <translation>Jedes erkannte Muster kommt mit einer Konfidenzstufe und Handlungsempfehlungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An incident&apos;s severity is the highest severity among the anomalies it contains. Anomalies are flagged critical when they lie far from the baseline:</source>
        <translation>Der Schweregrad eines Vorfalls ist der höchste Schweregrad seiner Anomalien. Anomalien gelten als kritisch, wenn sie weit von der Basislinie entfernt liegen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process crashes (Event 701) and mass disconnects are always critical.</source>
        <translation>Prozessabstürze (Ereignis 701) und Massentrennungen sind immer kritisch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAC resource alerts, for CPU, memory and disk, are always critical.</source>
        <translation>FAC-Ressourcenwarnungen für CPU, Speicher und Festplatte sind immer kritisch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spikes of elapsed time more than 4 sigma above the mean, and drops of the cache hit rate below 90%.</source>
        <translation>Spitzen der verstrichenen Zeit mehr als 4 Sigma über dem Mittelwert und Einbrüche der Cache-Trefferquote unter 90%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error bursts, disconnect clusters or slow calls at 2 to 3 times the configured threshold.</source>
        <translation>Fehlerhäufungen, Trennungshäufungen oder langsame Aufrufe beim 2- bis 3-Fachen des eingestellten Schwellenwerts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API error rates above 50%.</source>
        <translation>API-Fehlerquoten über 50%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &quot;Threshold Adjustment&quot; button in the step bar opens the Detection Thresholds panel, where you can adjust the sensitivity per log type:</source>
        <translation>Die Schaltfläche &quot;Schwellenwerte anpassen&quot; in der Schrittleiste öffnet das Feld &quot;Erkennungsschwellen&quot;, in dem Sie die Empfindlichkeit je Protokolltyp einstellen können:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Events — the minimum number of errors per 5-minute window.</source>
        <translation>Script-Ereignisse — die Mindestzahl an Fehlern je 5-Minuten-Fenster.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log — the minimum counts of an error burst and of a disconnect cluster.</source>
        <translation>Ereignisprotokoll — die Mindestzahlen für eine Fehlerhäufung und eine Trennungshäufung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Log — the minimum counts of denied access and of a mass disconnect.</source>
        <translation>Zugriffsprotokoll — die Mindestzahlen für verweigerte Zugriffe und für eine Massentrennung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stats — the sigma multiplier and the warning level of the cache hit rate.</source>
        <translation>Stats — der Sigma-Faktor und die Warnstufe der Cache-Trefferquote.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats — the slow-call threshold and the minimum percentage.</source>
        <translation>Top-Aufrufstatistik — der Schwellenwert für langsame Aufrufe und der Mindestprozentsatz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats — the sigma multiplier for outliers.</source>
        <translation>Client-Statistik — der Sigma-Faktor für Ausreißer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Errors — the minimum error rate in percent.</source>
        <translation>Data-API- / OData- / WPE-Fehler — die Mindestfehlerquote in Prozent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After adjusting, click &quot;Re-analyze&quot; to run the detection again with the new thresholds.</source>
        <translation>Klicken Sie nach dem Anpassen auf &quot;Erneut analysieren&quot;, um die Erkennung mit den neuen Schwellenwerten erneut auszuführen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every threshold section it applies to has an &quot;Omit errors&quot; disclosure that lists the most frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them from anomaly detection, which helps to filter out harmless errors such as PSoS with a found set of 0 or layout problems of the Data API. Omitted errors still appear in the individual log views; they are excluded from the correlation analysis only.</source>
        <translation>Jeder betroffene Schwellenwert-Abschnitt hat einen aufklappbaren Bereich &quot;Fehler auslassen&quot;, der die häufigsten Fehlercodes der geladenen Daten nach Häufigkeit sortiert auflistet. Angehakte Codes werden von der Anomalieerkennung ausgenommen; so lassen sich harmlose Fehler herausfiltern, etwa PSoS mit einer Ergebnismenge von 0 oder Layoutprobleme der Data API. Ausgelassene Fehler erscheinen weiterhin in den einzelnen Protokollansichten; sie werden nur von der Korrelationsanalyse ausgenommen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) rather than by fixed thresholds, so the detection adapts to your server&apos;s normal baseline. Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts at most 1 hour.</source>
        <translation>Anomalien werden statistisch gefunden (Mittelwert plus N Sigma über Zeitabschnitte von 5 Minuten) statt über feste Schwellenwerte, sodass sich die Erkennung an die normale Basislinie Ihres Servers anpasst. Anomalien, die höchstens 5 Minuten auseinanderliegen, werden zu einem Vorfall zusammengefasst, und ein Vorfall dauert höchstens 1 Stunde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+118"/>
        <location filename="../../src/help/AssistantPage.cpp" line="+119"/>
        <location filename="../../src/help/DDRImportPage.cpp" line="+71"/>
        <location filename="../../src/help/GettingStartedPages.cpp" line="+128"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+69"/>
        <source>What It Does</source>
        <translation>Was es tut</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Step 1: Detected Incidents</source>
        <translation>Schritt 1: Erkannte Vorfälle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Incident Analysis</source>
        <translation>Schritt 2: Vorfallsanalyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root Cause Patterns</source>
        <translation>Ursachenmuster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incident Severity</source>
        <translation>Schweregrad von Vorfällen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurable Thresholds</source>
        <translation>Einstellbare Schwellenwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit Noise Errors</source>
        <translation>Störende Fehler auslassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection Method</source>
        <translation>Erkennungsmethode</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts and Perform Script on Server (PSoS) sessions ran, how long they took and whether they completed successfully. It helps to find scheduling conflicts, long-running scripts and recurring failures.</source>
        <translation>Das Werkzeug zeigt die Script-Ausführung von FileMaker Server als Gantt-Diagramm: wann geplante Scripts und Sitzungen von &quot;Script auf Server ausführen&quot; (PSoS) liefen, wie lange sie dauerten und ob sie erfolgreich abgeschlossen wurden. Es hilft, Zeitplankonflikte, lang laufende Scripts und wiederkehrende Fehler zu finden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS sessions), or both; the more data is loaded, the more complete the timeline. It is listed in the sidebar under Tools when it is available.</source>
        <translation>Das Werkzeug braucht das Ereignisprotokoll (für geplante Scripts) oder das Zugriffsprotokoll (für PSoS-Sitzungen) oder beide; je mehr Daten geladen sind, desto vollständiger die Zeitachse. Es steht in der Seitenleiste unter Werkzeuge, wenn es verfügbar ist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schedule — scripts started by FileMaker Server schedules. These sessions are built from the Event Log&apos;s start, complete and abort events and cross-referenced with the Access Log for additional timing data.</source>
        <translation>Zeitplan — von Zeitplänen in FileMaker Server gestartete Scripts. Diese Sitzungen werden aus den Start-, Abschluss- und Abbruchereignissen des Ereignisprotokolls gebildet und für weitere Zeitangaben mit dem Zugriffsprotokoll abgeglichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PSoS (Perform Script on Server) — scripts started by client requests through the Perform Script on Server script step. These sessions are built from the Access Log&apos;s connect and disconnect events of FileMaker Script clients.</source>
        <translation>PSoS (Script auf Server ausführen) — von Client-Anfragen über den Scriptschritt &quot;Script auf Server ausführen&quot; gestartete Scripts. Diese Sitzungen werden aus den Verbindungs- und Trennungsereignissen von FileMaker Script-Clients im Zugriffsprotokoll gebildet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed (green) — the script finished normally.</source>
        <translation>Abgeschlossen (grün) — das Script wurde normal beendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripting Error (red) — the script completed with an error code.</source>
        <translation>Script-Fehler (rot) — das Script wurde mit einem Fehlercode beendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeout (orange) — the schedule exceeded its configured time limit.</source>
        <translation>Zeitüberschreitung (orange) — der Zeitplan hat sein eingestelltes Zeitlimit überschritten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aborted (gray) — the schedule was stopped (server shutdown, unsupported script step, an administrator&apos;s action, or the FMSE process stopped).</source>
        <translation>Abgebrochen (grau) — der Zeitplan wurde angehalten (Herunterfahren des Servers, nicht unterstützter Scriptschritt, Eingriff eines Administrators oder der FMSE-Prozess wurde beendet).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running (blue, dashed) — the script started, but no end event was found in the loaded log data.</source>
        <translation>Läuft (blau, gestrichelt) — das Script wurde gestartet, aber in den geladenen Protokolldaten wurde kein Endereignis gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each bar is one script session; its horizontal position and its width show when it ran and how long it took. The day navigator (&lt; &gt;) steps through the days that have data.</source>
        <translation>Jeder Balken ist eine Script-Sitzung; seine waagrechte Lage und seine Breite zeigen, wann sie lief und wie lange sie dauerte. Die Tagesnavigation (&lt; &gt;) blättert durch die Tage mit Daten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click any bar to see the session&apos;s details: script name, schedule name, start and end times, duration, status, the databases opened, and error codes with their descriptions.</source>
        <translation>Klicken Sie auf einen Balken, um die Details der Sitzung zu sehen: Scriptname, Zeitplanname, Start- und Endzeit, Dauer, Status, die geöffneten Datenbanken und Fehlercodes mit ihren Beschreibungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The filter (All / Schedules / PSoS) narrows the chart to one session type.</source>
        <translation>Der Filter (Alle / Zeitpläne / PSoS) beschränkt das Diagramm auf einen Sitzungstyp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The concurrency chart below the Gantt chart shows how many scripts were running at the same time at each point of the day.</source>
        <translation>Das Gleichzeitigkeitsdiagramm unter dem Gantt-Diagramm zeigt, wie viele Scripts zu jedem Zeitpunkt des Tages gleichzeitig liefen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When both the Event Log and the Access Log are loaded, the timeline cross-references them for a more complete picture:</source>
        <translation>Sind sowohl das Ereignisprotokoll als auch das Zugriffsprotokoll geladen, gleicht die Zeitachse beide für ein vollständigeres Bild ab:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule sessions that have a start event but no completion event in the Event Log are matched against Access Log disconnect times, which supply the missing end time.</source>
        <translation>Zeitplan-Sitzungen mit Startereignis, aber ohne Abschlussereignis im Ereignisprotokoll werden mit den Trennungszeiten im Zugriffsprotokoll abgeglichen, die die fehlende Endzeit liefern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The databases opened during a session are identified from the Access Log&apos;s open and close events.</source>
        <translation>Die während einer Sitzung geöffneten Datenbanken werden aus den Öffnen- und Schließen-Ereignissen des Zugriffsprotokolls ermittelt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When a session has a scripting error, the detail panel shows the FileMaker error code with its description from the built-in FileMaker error dictionary. Abort reasons are taken directly from the description text of the Event Log.</source>
        <translation>Hat eine Sitzung einen Script-Fehler, zeigt das Detailfeld den FileMaker-Fehlercode mit seiner Beschreibung aus dem eingebauten FileMaker-Fehlerverzeichnis. Abbruchgründe werden direkt aus dem Beschreibungstext des Ereignisprotokolls übernommen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click &quot;Explain These Findings&quot; for an AI analysis of the current day&apos;s script activity. The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and suggestions for optimisation.</source>
        <translation>Klicken Sie auf &quot;Ergebnisse erklären&quot; für eine KI-Analyse der Script-Aktivität des aktuellen Tages. Die KI meldet zuerst Probleme (Zeitüberschreitungen, Abbrüche und Fehler), dann Zeitplankonflikte und Vorschläge zur Optimierung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scripts that consistently time out — their schedule&apos;s time limit may need raising, or the script optimising.</source>
        <translation>Scripts, die regelmäßig das Zeitlimit überschreiten — das Zeitlimit ihres Zeitplans muss vielleicht erhöht oder das Script optimiert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlapping schedules — several scripts running at the same time can compete for the server&apos;s resources.</source>
        <translation>Überlappende Zeitpläne — mehrere gleichzeitig laufende Scripts können um die Ressourcen des Servers konkurrieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring scripting errors — the error code tells what is failing.</source>
        <translation>Wiederkehrende Script-Fehler — der Fehlercode sagt, was scheitert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aborted schedules — the abort reason (server stopped, unsupported script step, administrator&apos;s action) tells why.</source>
        <translation>Abgebrochene Zeitpläne — der Abbruchgrund (Server beendet, nicht unterstützter Scriptschritt, Eingriff eines Administrators) sagt, warum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running sessions with no end — the log file may have been cut off, or the script may really hang.</source>
        <translation>Laufende Sitzungen ohne Ende — die Protokolldatei wurde vielleicht abgeschnitten, oder das Script hängt wirklich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very long PSoS sessions — they may come from a client-triggered script that takes too long and occupies a slot of the server&apos;s scripting engine.</source>
        <translation>Sehr lange PSoS-Sitzungen — sie können von einem vom Client ausgelösten Script stammen, das zu lange dauert und einen Platz der Script-Engine des Servers belegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Types</source>
        <translation>Sitzungstypen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session Statuses</source>
        <translation>Sitzungsstatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Chart</source>
        <translation>Das Diagramm lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-Log Enrichment</source>
        <translation>Protokollübergreifende Ergänzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code Lookup</source>
        <translation>Fehlercodes nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Analysis</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/RequestLogPages.cpp" line="+103"/>
        <location line="+107"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+86"/>
        <location line="+90"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+100"/>
        <location line="+105"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+165"/>
        <location line="+74"/>
        <location line="+82"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+36"/>
        <location line="+66"/>
        <location line="+45"/>
        <source>What to Look For</source>
        <translation>Worauf zu achten ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Zeitachse der Serveraktivität</translation>
    </message>
    <message>
        <location filename="../../src/help/AssistantPage.cpp" line="-108"/>
        <source>An AI model analyses your log data and reports the key findings. By default this runs 100% locally through Ollama or LM Studio, and nothing leaves your computer. You may also connect a custom or cloud endpoint of your own (such as OpenAI); the data being analysed is then sent to that endpoint. Quorvane marks the selected model as Local or Remote, so this is always clear.</source>
        <translation>Ein KI-Modell analysiert Ihre Protokolldaten und meldet die wichtigsten Ergebnisse. Standardmäßig läuft das zu 100% lokal über Ollama oder LM Studio, und nichts verlässt Ihren Computer. Sie können auch einen eigenen benutzerdefinierten oder Cloud-Endpunkt verbinden (etwa OpenAI); die analysierten Daten werden dann an diesen Endpunkt gesendet. Quorvane kennzeichnet das gewählte Modell als Lokal oder Remote, sodass dies immer klar ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Once a provider is connected, a purple &quot;Explain These Findings&quot; button appears in the toolbar of every view whose currently filtered data fits within the model&apos;s context window. Click it for a one-time AI analysis of the data you are looking at.</source>
        <translation>Sobald ein Anbieter verbunden ist, erscheint in der Werkzeugleiste jeder Ansicht, deren aktuell gefilterte Daten in das Kontextfenster des Modells passen, eine violette Schaltfläche &quot;Ergebnisse erklären&quot;. Klicken Sie darauf für eine einmalige KI-Analyse der Daten, die Sie gerade sehen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also connect any OpenAI-compatible endpoint. The models of all connected providers appear in one single picker.</source>
        <translation>Quorvane erkennt ein lokales Ollama und LM Studio beim Start automatisch, und Sie können außerdem jeden OpenAI-kompatiblen Endpunkt verbinden. Die Modelle aller verbundenen Anbieter erscheinen in einer einzigen Auswahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ollama — download it from ollama.com and pull a model (for example &quot;ollama pull qwen2:7b&quot;); it then runs in the background by itself.</source>
        <translation>Ollama — laden Sie es von ollama.com herunter und holen Sie ein Modell (zum Beispiel &quot;ollama pull qwen2:7b&quot;); danach läuft es selbstständig im Hintergrund.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LM Studio — download it from lmstudio.ai, load a model, then start the local server from LM Studio&apos;s Developer tab.</source>
        <translation>LM Studio — laden Sie es von lmstudio.ai herunter, laden Sie ein Modell und starten Sie dann den lokalen Server auf dem Tab Developer von LM Studio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom or cloud — click Manage Connections to add any OpenAI-compatible endpoint: a local tool on a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used with your own API key. The keys are stored in the system keychain (through the Secret Service).</source>
        <translation>Benutzerdefiniert oder Cloud — klicken Sie auf Verbindungen verwalten, um einen beliebigen OpenAI-kompatiblen Endpunkt hinzuzufügen: ein lokales Werkzeug an einem eigenen Port, einen Server in Ihrem Netzwerk oder einen Cloud-Anbieter (OpenAI, Gemini und weitere) mit Ihrem eigenen API-Schlüssel. Die Schlüssel werden im Schlüsselbund des Systems gespeichert (über den Secret Service).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you start a local provider after Quorvane was opened, click the refresh button on the AI Assistant screen. Custom and cloud endpoints appear as soon as they are added.</source>
        <translation>Wenn Sie einen lokalen Anbieter erst nach dem Öffnen von Quorvane starten, klicken Sie im Bildschirm KI-Assistent auf die Schaltfläche Aktualisieren. Benutzerdefinierte und Cloud-Endpunkte erscheinen, sobald sie hinzugefügt sind.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the model from the drop-down on the AI Assistant screen. The model details show the family, the quantization level and the context window size. Every model is tagged with its provider (Ollama, LM Studio, or a custom/cloud connection).</source>
        <translation>Wählen Sie das Modell im Aufklappmenü des Bildschirms KI-Assistent. Die Modelldetails zeigen die Familie, die Quantisierungsstufe und die Größe des Kontextfensters. Jedes Modell ist mit seinem Anbieter gekennzeichnet (Ollama, LM Studio oder eine benutzerdefinierte/Cloud-Verbindung).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models tend to invent details that are not in the log at all, such as made-up user names, schedule names, error patterns or events. Always check AI output against the raw data.</source>
        <translation>Empfohlen: 7B Parameter oder mehr (typisch etwa 4 GB oder mehr auf der Festplatte). Kleinere Modelle erfinden gern Details, die gar nicht im Protokoll stehen, etwa ausgedachte Benutzernamen, Zeitplannamen, Fehlermuster oder Ereignisse. Prüfen Sie KI-Ausgaben immer an den Rohdaten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sweet spot for most users: a 7B model, such as &quot;qwen2:7b&quot; or &quot;llama3:8b&quot;.</source>
        <translation>Die beste Wahl für die meisten: ein 7B-Modell, etwa &quot;qwen2:7b&quot; oder &quot;llama3:8b&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger models (14B+) — the best analysis quality, but they need more RAM and may cause noticeable lag. A model of 20B or more can exceed the available memory of a computer with 16 GB and make the whole system unresponsive.</source>
        <translation>Größere Modelle (14B+) — die beste Analysequalität, aber sie brauchen mehr RAM und können spürbar verzögern. Ein Modell mit 20B oder mehr kann den verfügbaren Speicher eines Computers mit 16 GB übersteigen und das ganze System lahmlegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The context window decides how much log data the AI can analyse at once. Half of it is reserved for the AI&apos;s response, which sets the &quot;prompt budget&quot; for the data. When the filtered data exceeds the prompt budget, clicking the button opens a panel with token-usage details and suggestions for making the data set smaller; the panel updates live while you adjust the date range.</source>
        <translation>Das Kontextfenster bestimmt, wie viele Protokolldaten die KI auf einmal analysieren kann. Die Hälfte davon ist für die Antwort der KI reserviert; daraus ergibt sich das &quot;Prompt-Budget&quot; für die Daten. Übersteigen die gefilterten Daten das Prompt-Budget, öffnet ein Klick auf die Schaltfläche ein Feld mit Angaben zur Token-Nutzung und Vorschlägen, wie sich die Datenmenge verkleinern lässt; das Feld aktualisiert sich laufend, während Sie den Datumsbereich anpassen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>For known models the context window is filled in automatically, but you can override it by clicking the value and setting a custom size. This helps with models Quorvane does not recognise, because some providers do not report their context size. The override is remembered per model.</source>
        <translation>Für bekannte Modelle wird das Kontextfenster automatisch eingetragen, Sie können es aber überschreiben, indem Sie auf den Wert klicken und eine eigene Größe festlegen. Das hilft bei Modellen, die Quorvane nicht erkennt, weil manche Anbieter ihre Kontextgröße nicht melden. Die Überschreibung wird je Modell gespeichert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every view has its own default question, which is sent to the AI when you click &quot;Explain These Findings&quot;. To change what is asked, open Settings (%1) → AI Prompts and edit the prompt of any of the 17 supported views. A &quot;customized&quot; badge appears next to views with an override, and Reset on a customized view restores the default. Customizations persist across launches of Quorvane.</source>
        <translation>Jede Ansicht hat eine eigene Standardfrage, die an die KI gesendet wird, wenn Sie auf &quot;Ergebnisse erklären&quot; klicken. Um die Frage zu ändern, öffnen Sie Einstellungen (%1) → KI-Prompts und bearbeiten den Prompt einer der 17 unterstützten Ansichten. Ansichten mit einer Überschreibung erhalten ein Abzeichen &quot;angepasst&quot;, und Zurücksetzen stellt bei einer angepassten Ansicht den Standard wieder her. Anpassungen bleiben über Neustarts von Quorvane hinweg erhalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Selected rows — in any data table, select one or more rows, right-click and choose Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being their number) to have just those entries analysed.</source>
        <translation>Ausgewählte Zeilen — wählen Sie in einer beliebigen Datentabelle eine oder mehrere Zeilen aus, klicken Sie mit der rechten Maustaste und wählen Sie Zeile mit KI analysieren (oder N Zeilen mit KI analysieren, wenn mehrere Zeilen ausgewählt sind, N ist ihre Anzahl), um nur diese Einträge analysieren zu lassen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Views — analyses the full filtered data set of the current log type.</source>
        <translation>Protokollansichten — analysiert die gesamte gefilterte Datenmenge des aktuellen Protokolltyps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Troubleshooter (Step 3) — analyses the bottlenecks, top operations and client data of your drill-down.</source>
        <translation>Leistungsdiagnose (Schritt 3) — analysiert die Engpässe, wichtigsten Vorgänge und Client-Daten Ihrer Aufschlüsselung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation (Step 2) — analyses the full incident timeline with all its anomalies, for root-cause analysis.</source>
        <translation>Protokollkorrelation (Schritt 2) — analysiert die gesamte Zeitachse des Vorfalls mit all seinen Anomalien für die Ursachenanalyse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quorvane works fully without any LLM provider installed. The AI button is then hidden and no AI-related element appears on any analysis view. The AI Assistant sidebar item shows setup instructions if you want to enable the assistant.</source>
        <translation>Quorvane funktioniert vollständig ohne installierten LLM-Anbieter. Die KI-Schaltfläche ist dann ausgeblendet, und in keiner Analyseansicht erscheint ein KI-Element. Der Eintrag KI-Assistent in der Seitenleiste zeigt eine Einrichtungsanleitung, falls Sie den Assistenten aktivieren möchten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supported Providers</source>
        <translation>Unterstützte Anbieter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a Model</source>
        <translation>Ein Modell wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customizing AI Prompts</source>
        <translation>KI-Prompts anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where AI Appears</source>
        <translation>Wo die KI erscheint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Provider</source>
        <translation>Ohne Anbieter</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <location filename="../../src/help/DDRImportPage.cpp" line="-59"/>
        <source>A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: tables, fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs in your logs into meaningful names and bring up schema context that explains performance problems.</source>
        <translation>Ein Datenbank-Design-Report (DDR) ist ein XML-Export des vollständigen Schemas Ihrer FileMaker-Datei: Tabellen, Felder, Scripts, Konten und Beziehungen. Mit einem importierten DDR kann Quorvane die undurchsichtigen IDs in Ihren Protokollen in aussagekräftige Namen umwandeln und Schema-Kontext anzeigen, der Leistungsprobleme erklärt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open the database in FileMaker Pro with full access privileges.</source>
        <translation>Öffnen Sie die Datenbank in FileMaker Pro mit vollen Zugriffsrechten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools → Database Design Report</source>
        <translation>Werkzeuge → Datenbank-Design-Report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the file or files, choose the XML format, and save.</source>
        <translation>Wählen Sie die Datei oder Dateien, wählen Sie das XML-Format und speichern Sie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The result is a file named `&lt;dbname&gt;_fmp12.xml`. Larger schemas produce larger files; DDRs of several hundred megabytes are normal and supported.</source>
        <translation>Das Ergebnis ist eine Datei namens `&lt;dbname&gt;_fmp12.xml`. Größere Schemata ergeben größere Dateien; DDRs von mehreren hundert Megabyte sind normal und werden unterstützt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open DDR Import in the sidebar, in its Schema section.</source>
        <translation>Öffnen Sie DDR-Import in der Seitenleiste im Abschnitt Schema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a DDR XML file onto the drop zone, or click Choose Files…</source>
        <translation>Ziehen Sie eine DDR-XML-Datei auf die Ablagefläche oder klicken Sie auf Dateien auswählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can load several DDRs, one per database.</source>
        <translation>Sie können mehrere DDRs laden, einen je Datenbank.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database names are matched without regard to case, with `.fmp12` stripped.</source>
        <translation>Datenbanknamen werden ohne Rücksicht auf Groß- und Kleinschreibung und ohne `.fmp12` verglichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats — the Target column resolves targets to real names: `table(204)` → the table name; `field definitions(7)` → the field name.</source>
        <translation>Top-Aufrufstatistik — die Spalte &quot;Ziel&quot; löst Ziele in echte Namen auf: `table(204)` → der Tabellenname; `field definitions(7)` → der Feldname.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats top targets panel — gains the columns Records, Unstored Calcs and Unindexed. Expanding a row shows field-level details with the type, indexing and validation flags.</source>
        <translation>Top-Aufrufstatistik, Feld der häufigsten Ziele — erhält die Spalten Datensätze, Ungespeicherte Formeln und Nicht indiziert. Das Aufklappen einer Zeile zeigt Details auf Feldebene mit Typ, Indizierung und Prüfungsmerkmalen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Performance Troubleshooter Step 3 — the same resolution of table and field names, and the same health columns.</source>
        <translation>Leistungsdiagnose Schritt 3 — dieselbe Auflösung von Tabellen- und Feldnamen und dieselben Zustandsspalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed tables, new fields, modified validations) are not reflected until you export and import it again.</source>
        <translation>Ein DDR ist eine Momentaufnahme zum Zeitpunkt des Exports. Spätere Schemaänderungen (umbenannte Tabellen, neue Felder, geänderte Prüfungen) werden erst berücksichtigt, wenn Sie ihn erneut exportieren und importieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR data is not kept between launches of Quorvane; import it again after a restart.</source>
        <translation>DDR-Daten werden nicht zwischen Starts von Quorvane aufbewahrt; importieren Sie sie nach einem Neustart erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logs from databases without an imported DDR go on showing raw IDs, as a graceful fallback.</source>
        <translation>Protokolle von Datenbanken ohne importierten DDR zeigen weiterhin die rohen IDs, als schonender Rückfall.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beta: this feature is new in version 1.3 and will grow in future releases (a script step viewer, account privilege sets, a full schema browser).</source>
        <translation>Beta: Diese Funktion ist neu in Version 1.3 und wird in künftigen Versionen wachsen (eine Anzeige der Scriptschritte, Berechtigungen der Konten, ein vollständiger Schema-Browser).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting a DDR from FileMaker Pro</source>
        <translation>Einen DDR aus FileMaker Pro exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing into Quorvane</source>
        <translation>In Quorvane importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Gets Enriched</source>
        <translation>Was angereichert wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limitations</source>
        <translation>Einschränkungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import (Beta)</source>
        <translation>DDR-Import (Beta)</translation>
    </message>
    <message>
        <location filename="../../src/help/GettingStartedPages.cpp" line="-117"/>
        <source>Quorvane parses and visualizes FileMaker Server log files to help you diagnose performance problems, follow client activity and understand how your server behaves.</source>
        <translation>Quorvane liest und visualisiert die Protokolldateien von FileMaker Server, damit Sie Leistungsprobleme diagnostizieren, die Aktivität der Clients verfolgen und das Verhalten Ihres Servers verstehen können.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvane is developed in English, and this translation was produced with the help of technology. If you notice wording or grammar that could be better, please tell us at %1.</source>
        <translation>Quorvane wird auf Englisch entwickelt, und diese Übersetzung entstand mit technischer Unterstützung. Wenn Ihnen Formulierungen oder Grammatik auffallen, die besser sein könnten, schreiben Sie uns bitte an %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download the log files from the FileMaker Server Admin Console, in its &quot;Logging&quot; section.</source>
        <translation>Laden Sie die Protokolldateien in der Admin Console von FileMaker Server im Bereich &quot;Protokollierung&quot; herunter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the log files onto the import area, or click Choose Files.</source>
        <translation>Ziehen Sie die Protokolldateien auf den Importbereich oder klicken Sie auf Dateien auswählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review the staged files. Quorvane detects the log type of each file by itself.</source>
        <translation>Prüfen Sie die bereitgestellten Dateien. Quorvane erkennt den Protokolltyp jeder Datei selbst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click Begin Parsing to load and analyze the staged log files.</source>
        <translation>Klicken Sie auf Einlesen starten, um die bereitgestellten Protokolldateien zu laden und zu analysieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the sidebar to move between the views of the loaded logs.</source>
        <translation>Wechseln Sie über die Seitenleiste zwischen den Ansichten der geladenen Protokolle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After parsing, the Overview dashboard shows one card for each loaded log type, with its entry count and date range. Click a card, or use the sidebar, to open that log&apos;s detailed analysis view with charts, filters and a searchable data table.</source>
        <translation>Nach dem Einlesen zeigt die Übersicht je geladenem Protokolltyp eine Karte mit Anzahl der Einträge und Datumsbereich. Klicken Sie auf eine Karte oder nutzen Sie die Seitenleiste, um die ausführliche Analyseansicht dieses Protokolls mit Diagrammen, Filtern und einer durchsuchbaren Datentabelle zu öffnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What You&apos;ll See</source>
        <translation>Was Sie sehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="-39"/>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag .log or .txt files onto the import area, or click Choose Files to pick them in the file browser. You can import several files at once.</source>
        <translation>Ziehen Sie .log- oder .txt-Dateien auf den Importbereich oder klicken Sie auf Dateien auswählen, um sie im Dateibrowser auszuwählen. Sie können mehrere Dateien auf einmal importieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before parsing, the chosen log files wait in a staging area that shows each file&apos;s detected log type, file size and modification date. You can remove single files there before parsing.</source>
        <translation>Vor dem Einlesen warten die ausgewählten Protokolldateien in einem Bereitstellungsbereich, der für jede Datei den erkannten Protokolltyp, die Dateigröße und das Änderungsdatum zeigt. Dort können Sie vor dem Einlesen einzelne Dateien entfernen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane detects the log type from the file name or from the file&apos;s content.</source>
        <translation>Quorvane erkennt den Protokolltyp am Dateinamen oder am Inhalt der Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate files (files with the same file name) are prevented automatically.</source>
        <translation>Doppelte Dateien (Dateien mit demselben Dateinamen) werden automatisch verhindert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of up to 200 MB are supported.</source>
        <translation>Dateien bis 200 MB werden unterstützt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log files whose names were changed by hand or by log rolling are still detected automatically, for example Event_old.log, Event_1.log or fmodata.log.1.</source>
        <translation>Protokolldateien, deren Namen von Hand oder durch Protokollrotation geändert wurden, werden trotzdem automatisch erkannt, zum Beispiel Event_old.log, Event_1.log oder fmodata.log.1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file that is not recognized shows an Unknown type indicator.</source>
        <translation>Eine nicht erkannte Datei zeigt die Typangabe Unbekannt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After the first import, Add More Files in the sidebar imports further logs without clearing the data already loaded. The new entries are merged with the data loaded before.</source>
        <translation>Nach dem ersten Import importiert Weitere Dateien hinzufügen in der Seitenleiste zusätzliche Protokolle, ohne die bereits geladenen Daten zu verwerfen. Die neuen Einträge werden mit den zuvor geladenen Daten zusammengeführt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to Import</source>
        <translation>So importieren Sie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Staging</source>
        <translation>Dateien bereitstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding More Files</source>
        <translation>Weitere Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Importing Log Files</source>
        <translation>Protokolldateien importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The generator produces realistic but fake log data for all 13 log types, so you can explore Quorvane&apos;s features without real FileMaker Server log files. The generated data includes correlated performance spikes that work with the Troubleshooter&apos;s drill-down.</source>
        <translation>Der Generator erzeugt realistische, aber erfundene Protokolldaten für alle 13 Protokolltypen, sodass Sie die Funktionen von Quorvane ohne echte Protokolldateien von FileMaker Server erkunden können. Die erzeugten Daten enthalten zusammenhängende Leistungsspitzen, die mit der Aufschlüsselung der Leistungsdiagnose funktionieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click Generate Sample Logs on the home screen.</source>
        <translation>Klicken Sie auf dem Startbildschirm auf Beispielprotokolle erzeugen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how many entries to generate per log type, from 100 up to 100,000.</source>
        <translation>Wählen Sie, wie viele Einträge je Protokolltyp erzeugt werden sollen, von 100 bis 100.000.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Generate and wait a moment until parsing has finished.</source>
        <translation>Klicken Sie auf Erzeugen und warten Sie einen Moment, bis das Einlesen abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane generates 14 days of data and then moves to the Overview, just as after importing real files.</source>
        <translation>Quorvane erzeugt Daten für 14 Tage und wechselt dann zur Übersicht, genau wie nach dem Import echter Dateien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The generator creates one shared set of clients, databases and performance spike windows, so that:</source>
        <translation>Der Generator erstellt einen gemeinsamen Satz von Clients, Datenbanken und Zeitfenstern mit Leistungsspitzen, sodass:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The same client names appear in Client Stats and in Top Call Stats.</source>
        <translation>Dieselben Client-Namen in der Client-Statistik und in der Top-Aufrufstatistik erscheinen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance spikes in Server Stats have matching activity in Client Stats and in Top Call Stats.</source>
        <translation>Leistungsspitzen in der Serverstatistik passende Aktivität in der Client-Statistik und in der Top-Aufrufstatistik haben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Performance Troubleshooter can drill down from the spikes to the clients and on to single operations.</source>
        <translation>Die Leistungsdiagnose von den Spitzen zu den Clients und weiter zu einzelnen Vorgängen aufschlüsseln kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Event log and the Access log refer to the same databases and clients.</source>
        <translation>Das Ereignisprotokoll und das Zugriffsprotokoll sich auf dieselben Datenbanken und Clients beziehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How To Use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correlated Data</source>
        <translation>Zusammenhängende Daten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Sample Log Generator</source>
        <translation>Beispielprotokoll-Generator</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPage.cpp" line="+31"/>
        <source>File → Settings…</source>
        <translation>Datei → Einstellungen…</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPageWidgets.cpp" line="+129"/>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select a topic</source>
        <translation>Wählen Sie ein Thema</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+56"/>
        <source>Date Filtering</source>
        <translation>Datumsfilter</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+60"/>
        <source>Data Tables &amp; Export</source>
        <translation>Datentabellen &amp; Export</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+105"/>
        <source>Access Log</source>
        <translation>Zugriffsprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-154"/>
        <source>Top Call Stats</source>
        <translation>Top-Aufrufstatistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+74"/>
        <source>Client Stats</source>
        <translation>Client-Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+82"/>
        <source>Server Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/RequestLogPages.cpp" line="-105"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/RequestLogPages.cpp" line="+45"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/RequestLogPages.cpp" line="+62"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-88"/>
        <source>Script Events</source>
        <translation>Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+91"/>
        <source>Script Errors</source>
        <translation>Script-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-109"/>
        <source>WPE Crashes</source>
        <translation>WPE-Abstürze</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+66"/>
        <source>WPE Log</source>
        <translation>WPE-Protokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+45"/>
        <source>Load Schedules</source>
        <translation>Zeitplan-Importe</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+7"/>
        <source>Server Connection</source>
        <translation>Serververbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>DDR-Import</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/TipsPage.cpp" line="+112"/>
        <source>Tips &amp; Shortcuts</source>
        <translation>Tipps &amp; Tastenkürzel</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Types</source>
        <translation>Protokolltypen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location filename="../../src/help/RequestLogPages.cpp" line="-199"/>
        <source>A line chart of request volume and errors over time, whose bucket size adapts to the time span of the log. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and the Clear button above the chart resets it.</source>
        <translation>Ein Liniendiagramm des Anfragevolumens und der Fehler über die Zeit, dessen Abschnittsgröße sich an die Zeitspanne des Protokolls anpasst. Ziehen Sie über das Diagramm, um die Datentabelle auf diesen Zeitraum zu filtern; beim Loslassen wird er übernommen, und die Schaltfläche Aufheben über dem Diagramm setzt ihn zurück.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error Codes — a clickable table of error code, description and count. Click a row to filter the data table to that error code.</source>
        <translation>Fehlercodes — eine anklickbare Tabelle mit Fehlercode, Beschreibung und Anzahl. Klicken Sie auf eine Zeile, um die Datentabelle auf diesen Fehlercode zu filtern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors Only — a checkbox that shows only the error entries.</source>
        <translation>Nur Fehler — ein Kontrollkästchen, das nur die Fehlereinträge zeigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row filters from the breakdown panels, the timeline and the error table — a filter indicator bar shows the active filters, with a button that clears them.</source>
        <translation>Zeilenfilter aus den Aufschlüsselungsfeldern, der Zeitachse und der Fehlertabelle — eine Filterleiste zeigt die aktiven Filter mit einer Schaltfläche, die sie aufhebt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Data API log records all HTTP requests to the FileMaker Data API and their responses, with method, endpoint, error codes, client IP, account and the database accessed.</source>
        <translation>Das Data-API-Protokoll erfasst alle HTTP-Anfragen an die FileMaker Data API und ihre Antworten mit Methode, Endpunkt, Fehlercodes, Client-IP, Konto und der verwendeten Datenbank.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown panel.</source>
        <translation>Fünf anklickbare Karten: Anfragen gesamt, Fehler, Eindeutige IPs, Konten und Datenbanken. Klicken Sie auf Eindeutige IPs, Konten oder Datenbanken, um ein ausführliches Aufschlüsselungsfeld zu öffnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, the view shows the PSOS session limit, the FMSE queuing threshold, the unique IPs observed and the Data API usage that the server reports (number of calls and bandwidth).</source>
        <translation>Bei Verbindung mit einem laufenden Server zeigt die Ansicht das PSOS-Sitzungslimit, den FMSE-Warteschlangen-Schwellenwert, die beobachteten eindeutigen IPs und die vom Server gemeldete Data-API-Nutzung (Zahl der Aufrufe und Datenvolumen).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HTTP Methods — a pie chart of how the requests divide among GET, POST, PATCH, DELETE and PUT.</source>
        <translation>HTTP-Methoden — ein Kreisdiagramm der Verteilung der Anfragen auf GET, POST, PATCH, DELETE und PUT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>While a breakdown panel is open the charts are hidden.</source>
        <translation>Solange ein Aufschlüsselungsfeld geöffnet ist, sind die Diagramme ausgeblendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a stat card (IPs, Accounts or Databases) to open a breakdown panel with details per entity:</source>
        <translation>Klicken Sie auf eine Kennzahlkarte (IPs, Konten oder Datenbanken), um ein Aufschlüsselungsfeld mit Details je Eintrag zu öffnen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Address Breakdown — Requests, Errors, Accounts, Databases and HTTP Methods per IP. Click a row to filter the main table to that IP.</source>
        <translation>Aufschlüsselung nach IP-Adresse — Anfragen, Fehler, Konten, Datenbanken und Methoden (HTTP-Methoden) je IP-Adresse. Klicken Sie auf eine Zeile, um die Haupttabelle auf diese IP zu filtern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account Breakdown — Requests, Errors, IPs, Databases and Methods per account. Click a row to filter.</source>
        <translation>Aufschlüsselung nach Konto — Anfragen, Fehler, IP-Adressen, Datenbanken und Methoden je Konto. Klicken Sie auf eine Zeile, um zu filtern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database Breakdown — Requests, Errors, IPs, Accounts and Methods per database. Click a row to filter.</source>
        <translation>Aufschlüsselung nach Datenbank — Anfragen, Fehler, IP-Adressen, Konten und Methoden je Datenbank. Klicken Sie auf eine Zeile, um zu filtern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address, Account Name and Database. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind Zeitstempel, Stufe, Fehler (Code und Beschreibung), Methode (HTTP-Methode), Endpunkt, IP, Konto und Datenbank. Die Spalte &quot;Fehler&quot; zeigt den Code mit seiner Beschreibung in derselben Zelle und füllt den verfügbaren Platz. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High error rates — a large share of errors may point to misconfigured API clients or to problems with authentication.</source>
        <translation>Hohe Fehlerquoten — ein großer Fehleranteil kann auf falsch konfigurierte API-Clients oder Probleme bei der Authentifizierung hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One IP producing most of the errors — may be a malfunctioning integration or a bot.</source>
        <translation>Eine IP verursacht die meisten Fehler — möglicherweise eine fehlerhafte Integration oder ein Bot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clusters of error code 401 (unauthorized) — may point to expired tokens or problems with credentials.</source>
        <translation>Häufungen von Fehlercode 401 (nicht autorisiert) — können auf abgelaufene Token oder Probleme mit Anmeldedaten hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code 952 or errors about layouts — often API clients that ask for layouts that do not exist.</source>
        <translation>Fehlercode 952 oder Fehler zu Layouts — oft API-Clients, die nicht vorhandene Layouts anfordern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+47"/>
        <location line="+63"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-97"/>
        <location line="+88"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-111"/>
        <location line="+102"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-165"/>
        <location line="+76"/>
        <location line="+83"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-52"/>
        <location line="+48"/>
        <source>Summary Cards</source>
        <translation>Übersichtskarten</translation>
    </message>
    <message>
        <location line="-109"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-47"/>
        <source>Server Context</source>
        <translation>Serverkontext</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Request Timeline</source>
        <translation>Anfragen-Zeitachse</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location line="+62"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-86"/>
        <location line="+88"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-156"/>
        <location line="+75"/>
        <location line="+83"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+46"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Breakdown Panels</source>
        <translation>Aufschlüsselungsfelder</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <location line="+105"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location line="+61"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-87"/>
        <location line="+88"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-104"/>
        <location line="+105"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-156"/>
        <location line="+157"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-65"/>
        <location line="+66"/>
        <source>Data Table</source>
        <translation>Datentabelle</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>The OData log records all OData API requests to FileMaker Server. It is analysed the same way as in the Data API view, with breakdown panels and drill-down by clicking to filter.</source>
        <translation>Das OData-Protokoll erfasst alle OData-API-Anfragen an FileMaker Server. Es wird genauso analysiert wie in der Data-API-Ansicht, mit Aufschlüsselungsfeldern und Filtern per Klick.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click IPs, Accounts or Databases to open a breakdown panel.</source>
        <translation>Fünf anklickbare Karten: Anfragen gesamt, Fehler, Eindeutige IPs, Konten und Datenbanken. Klicken Sie auf IPs, Konten oder Datenbanken, um ein Aufschlüsselungsfeld zu öffnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Methods — a pie chart of how the requests divide among the request methods.</source>
        <translation>HTTP-Methoden — ein Kreisdiagramm der Verteilung der Anfragen auf die Anfragemethoden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As in the Data API view, there are breakdowns by IP address, account and database, and clicking any of their rows filters the main table. The database names are taken from the OData endpoint URL (/fmi/odata/v4/{database}).</source>
        <translation>Wie in der Data-API-Ansicht gibt es Aufschlüsselungen nach IP-Adresse, Konto und Datenbank, und ein Klick auf eine ihrer Zeilen filtert die Haupttabelle. Die Datenbanknamen stammen aus der URL des OData-Endpunkts (/fmi/odata/v4/{database}).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address and Account Name; there is no Database column. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind Zeitstempel, Stufe, Fehler (Code und Beschreibung), Methode (HTTP-Methode), Endpunkt, IP und Konto; eine Spalte &quot;Datenbank&quot; gibt es nicht. Die Spalte &quot;Fehler&quot; zeigt den Code mit seiner Beschreibung in derselben Zelle und füllt den verfügbaren Platz. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The Admin Console log records the alerts and notifications of the FileMaker Admin Console, among them alerts about CPU and memory thresholds, errors of components and informational messages.</source>
        <translation>Das Admin Console-Protokoll erfasst die Warnungen und Benachrichtigungen der FileMaker Admin Console, darunter Warnungen zu CPU- und Speicherschwellen, Fehler von Komponenten und Informationsmeldungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six clickable cards that also act as filters:</source>
        <translation>Sechs anklickbare Karten, die zugleich als Filter dienen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Entries — click it to clear all filters.</source>
        <translation>Einträge gesamt — ein Klick hebt alle Filter auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors, Warnings, Info — click one to filter by severity.</source>
        <translation>Fehler, Warnungen, Info — ein Klick filtert nach Schweregrad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts, Memory Alerts — click one to filter by notification type.</source>
        <translation>CPU-Warnungen, Speicherwarnungen — ein Klick filtert nach Benachrichtigungstyp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The severity filter and the notification-type filter exclude each other: choosing one clears the other.</source>
        <translation>Der Schweregrad-Filter und der Benachrichtigungstyp-Filter schließen einander aus: Die Wahl des einen hebt den anderen auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By Component — a pie chart of the 8 components that generate the most alerts.</source>
        <translation>Nach Komponente — ein Kreisdiagramm der 8 Komponenten, die die meisten Warnungen erzeugen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notification Types — a bar chart of the 10 most frequent notification types.</source>
        <translation>Benachrichtigungstypen — ein Balkendiagramm der 10 häufigsten Benachrichtigungstypen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A panel lists the 8 messages that repeat most often. Before messages are compared, every number in them is replaced by &quot;#&quot; (normalizing), so that, for example, &quot;CPU at 85%&quot; and &quot;CPU at 92%&quot; fall into one pattern.</source>
        <translation>Ein Feld listet die 8 sich am häufigsten wiederholenden Meldungen. Vor dem Vergleich wird jede Zahl in den Meldungen durch &quot;#&quot; ersetzt (Normalisierung), sodass zum Beispiel &quot;CPU at 85%&quot; und &quot;CPU at 92%&quot; in ein Muster fallen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Severity, Component, Category, Error Code, IP Address and Message. Hover over an error code to see its description. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind Zeitstempel, Schweregrad, Komponente, Kategorie, Fehlercode, IP und Meldung. Halten Sie den Mauszeiger über einen Fehlercode, um seine Beschreibung zu sehen. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU alerts — sustained high CPU may point to runaway scripts, complex calculations or undersized hardware.</source>
        <translation>CPU-Warnungen — anhaltend hohe CPU-Last kann auf außer Kontrolle geratene Scripts, komplexe Berechnungen oder zu schwache Hardware hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Memory alerts — the server may need more RAM, or its cache may be too small.</source>
        <translation>Speicherwarnungen — der Server braucht vielleicht mehr RAM, oder sein Cache ist zu klein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated messages — one message that occurs many times often points to a persistent configuration problem.</source>
        <translation>Wiederholte Meldungen — eine Meldung, die sehr oft auftritt, weist häufig auf ein anhaltendes Konfigurationsproblem hin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Top Repeated Messages</source>
        <translation>Häufigste wiederholte Meldungen</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-149"/>
        <source>The Script Events log records errors of FileMaker scripts run by server-side schedules and by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the schedule or PSoS trigger, the database, and the script and step that failed.</source>
        <translation>Das Script-Ereignisprotokoll erfasst Fehler von FileMaker-Scripts, die von serverseitigen Zeitplänen und von Aufrufen von &quot;Script auf Server ausführen&quot; (PSoS) ausgeführt werden. Jeder Eintrag enthält den FileMaker-Fehlercode, den Zeitplan oder PSoS-Auslöser, die Datenbank sowie das Script und den Schritt, der gescheitert ist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct FileMaker error codes) and Schedules (the number of distinct triggers).</source>
        <translation>Vier Karten: Ereignisse gesamt, Eindeutige Scripts, Fehlercodes (die Zahl verschiedener FileMaker-Fehlercodes) und Zeitpläne (die Zahl verschiedener Auslöser).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows script errors over time. Drag across the chart to filter the data table to that time range; releasing the drag commits the range, and Clear above the chart resets it.</source>
        <translation>Ein Liniendiagramm zeigt Script-Fehler über die Zeit. Ziehen Sie über das Diagramm, um die Datentabelle auf diesen Zeitraum zu filtern; beim Loslassen wird der Bereich übernommen, und Aufheben über dem Diagramm setzt ihn zurück.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All three charts are interactive: click a bar to filter the data table to that bar&apos;s value. Filters from different charts can be combined.</source>
        <translation>Alle drei Diagramme sind interaktiv: Klicken Sie auf einen Balken, um die Datentabelle auf dessen Wert zu filtern. Filter aus verschiedenen Diagrammen lassen sich kombinieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Errors — a horizontal bar chart of the top 10 error codes, with their descriptions.</source>
        <translation>Häufigste Fehler — ein waagrechtes Balkendiagramm der 10 häufigsten Fehlercodes mit ihren Beschreibungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — a horizontal bar chart of the top 10 scripts that produce errors.</source>
        <translation>Scripts mit den meisten Fehlern — ein waagrechtes Balkendiagramm der 10 Scripts, die die meisten Fehler erzeugen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Triggers with Errors — a horizontal bar chart of the top 10 schedules or PSoS triggers that produce errors.</source>
        <translation>Auslöser mit den meisten Fehlern — ein waagrechtes Balkendiagramm der 10 Zeitpläne oder PSoS-Auslöser, die die meisten Fehler erzeugen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a bar is selected, a pill-shaped badge next to the chart&apos;s title shows the active filter, with a button that clears it.</source>
        <translation>Solange ein Balken ausgewählt ist, zeigt ein abgerundetes Abzeichen neben dem Diagrammtitel den aktiven Filter mit einer Schaltfläche, die ihn aufhebt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, Database, Script, Step # and the step text. Error Description explains the code in plain words from the built-in dictionary of FileMaker error codes. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind Zeitstempel, FM-Fehler, Fehlerbeschreibung, Anzahl, Zeitplan / Auslöser, Datenbank, Script, Schritt-Nr. und Schritt mit dem Text des Schritts. &quot;Fehlerbeschreibung&quot; erklärt den Code in einfachen Worten aus dem eingebauten Verzeichnis der FileMaker-Fehlercodes. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error 401 (no records found) — very common in PSoS calls and often harmless, but high volumes can point to inefficient scripting.</source>
        <translation>Fehler 401 (keine Datensätze gefunden) — bei PSoS-Aufrufen sehr häufig und oft harmlos, aber große Mengen können auf ineffiziente Scripts hinweisen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error 301 (record locked) — points to contention for record locks in server-side scripts.</source>
        <translation>Fehler 301 (Datensatz gesperrt) — weist auf Konflikte um Datensatzsperren in serverseitigen Scripts hin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One script producing most of the errors — a sign that it needs debugging or error handling.</source>
        <translation>Ein Script verursacht die meisten Fehler — ein Zeichen, dass es Fehlersuche oder Fehlerbehandlung braucht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors coming from one particular schedule — the schedule may run against stale data or at a bad time.</source>
        <translation>Fehler aus einem bestimmten Zeitplan — der Zeitplan läuft vielleicht auf veralteten Daten oder zu einem ungünstigen Zeitpunkt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script Event Timeline</source>
        <translation>Zeitachse der Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Script Errors log records errors of server-side scripts when the &quot;Set Error Logging&quot; script step is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, the script and the step where the error happened, the FileMaker error code, and an optional custom parameter that the script passes to &quot;Set Error Logging&quot;. The log complements Script Events: Script Events is about running schedules and PSoS calls, while this log is the dedicated record of errors inside scripts.</source>
        <translation>Das Script-Fehlerprotokoll erfasst Fehler serverseitiger Scripts, wenn der Scriptschritt &quot;Fehlerprotokollierung setzen&quot; aktiviert ist (FileMaker Server 2023 und neuer). Jeder Eintrag enthält die Datenbankdatei, das Konto, das Script und den Schritt, in dem der Fehler auftrat, den FileMaker-Fehlercode und einen optionalen eigenen Parameter, den das Script an &quot;Fehlerprotokollierung setzen&quot; übergibt. Das Protokoll ergänzt die Script-Ereignisse: Script-Ereignisse betreffen laufende Zeitpläne und PSoS-Aufrufe, dieses Protokoll dagegen ist die eigene Aufzeichnung der Fehler innerhalb von Scripts.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Four cards: Total Errors, Scripts Affected, Steps Affected and Error Codes (the number of distinct FileMaker error codes).</source>
        <translation>Vier Karten: Fehler gesamt, Betroffene Scripts, Betroffene Schritte und Fehlercodes (die Zahl verschiedener FileMaker-Fehlercodes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows the errors over time. Drag across the chart to filter the data table to that range; releasing the drag commits it, and Clear resets it.</source>
        <translation>Ein Liniendiagramm zeigt die Fehler über die Zeit. Ziehen Sie über das Diagramm, um die Datentabelle auf diesen Bereich zu filtern; beim Loslassen wird er übernommen, und Aufheben setzt ihn zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All three charts are interactive: click a bar to filter the data table. The filters combine.</source>
        <translation>Alle drei Diagramme sind interaktiv: Klicken Sie auf einen Balken, um die Datentabelle zu filtern. Die Filter werden kombiniert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — the top 10 FileMaker error codes, with their descriptions.</source>
        <translation>Häufigste Fehlercodes — die 10 häufigsten FileMaker-Fehlercodes mit ihren Beschreibungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — the top 10 scripts that produce errors.</source>
        <translation>Scripts mit den meisten Fehlern — die 10 Scripts, die die meisten Fehler erzeugen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Steps with Errors — the top 10 script steps that produce errors.</source>
        <translation>Schritte mit den meisten Fehlern — die 10 Scriptschritte, die die meisten Fehler erzeugen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The custom parameter passed to &quot;Set Error Logging&quot; may be plain text or JSON. When it is JSON, the Parameter cell shows a &quot;{ }&quot; badge; click the badge to see the JSON formatted and selectable in a popover. (Logging structured JSON in this parameter is a common, recommended convention.)</source>
        <translation>Der an &quot;Fehlerprotokollierung setzen&quot; übergebene eigene Parameter kann reiner Text oder JSON sein. Ist er JSON, zeigt die Zelle Parameter ein Abzeichen &quot;{ }&quot;; klicken Sie darauf, um das JSON formatiert und auswählbar in einem Popover zu sehen. (Strukturiertes JSON in diesem Parameter zu protokollieren ist eine verbreitete, empfohlene Konvention.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add the &quot;Set Error Logging&quot; script step to your scripts and enable it on the server. The output goes to FMSEScriptErrors.log in the server&apos;s Logs folder. FileMaker&apos;s documentation has the details.</source>
        <translation>Fügen Sie Ihren Scripts den Scriptschritt &quot;Fehlerprotokollierung setzen&quot; hinzu und aktivieren Sie ihn auf dem Server. Die Ausgabe geht in FMSEScriptErrors.log im Ordner Logs des Servers. Einzelheiten stehen in der Dokumentation von FileMaker.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One script or step producing most of the errors — the first place to add error handling.</source>
        <translation>Ein Script oder Schritt verursacht die meisten Fehler — die erste Stelle für eine Fehlerbehandlung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identical errors repeated within a short time window — often a loop that runs into the same failure again and again.</source>
        <translation>Gleiche Fehler, die sich in kurzer Zeit wiederholen — oft eine Schleife, die immer wieder auf denselben Fehler läuft.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error 101 (record is missing) or 401 (no records match) — common in find and loop logic. May be harmless, but a high volume can point to a logic problem.</source>
        <translation>Fehler 101 (Datensatz fehlt) oder 401 (keine Datensätze entsprechen den Suchkriterien) — häufig in Such- und Schleifenlogik. Kann harmlos sein, eine große Menge kann aber auf ein Logikproblem hinweisen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This log type is new and is marked BETA in the sidebar. Reports of parse problems and other feedback help decide how it develops next.</source>
        <translation>Dieser Protokolltyp ist neu und in der Seitenleiste als BETA gekennzeichnet. Meldungen zu Problemen beim Einlesen und andere Rückmeldungen helfen bei der Entscheidung, wie er sich weiterentwickelt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Timeline</source>
        <translation>Fehler-Zeitachse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JSON Parameters</source>
        <translation>JSON-Parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabling This Log</source>
        <translation>Dieses Protokoll aktivieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="-65"/>
        <source>Connecting to a live FileMaker Server is optional and enriches your log analysis with real-time context from the server. The connection is read-only: no server setting is modified.</source>
        <translation>Die Verbindung mit einem laufenden FileMaker Server ist optional und ergänzt Ihre Protokollanalyse um aktuellen Kontext vom Server. Die Verbindung ist schreibgeschützt: Keine Servereinstellung wird geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter your server&apos;s host name (e.g., fms.example.com).</source>
        <translation>Geben Sie den Hostnamen Ihres Servers ein (z. B. fms.example.com).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the Admin Console credentials (user name and password).</source>
        <translation>Geben Sie die Anmeldedaten der Admin Console ein (Benutzername und Passwort).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick Save to Keychain to have the credentials remembered for the next time; they are kept in the system keychain (through the Secret Service).</source>
        <translation>Haken Sie Im Schlüsselbund speichern an, damit die Anmeldedaten für das nächste Mal gespeichert werden; sie liegen im Schlüsselbund des Systems (über den Secret Service).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Connect.</source>
        <translation>Klicken Sie auf Verbinden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it saves the trust decision, so you are not asked again for that host.</source>
        <translation>Verwendet Ihr Server ein selbstsigniertes Zertifikat, werden Sie gefragt, ob Sie ihm vertrauen. Wenn Sie es annehmen, wird die Entscheidung gespeichert, und Sie werden für diesen Host nicht erneut gefragt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log files are imported by hand: download them from the FileMaker Server Admin Console, under Configuration → Logging, then drag them onto the import area or use Choose Files. The live server connection serves enrichment only: it adds real-time context to the analysis but transfers no log files.</source>
        <translation>Protokolldateien werden von Hand importiert: Laden Sie sie in der Admin Console von FileMaker Server unter Konfiguration → Protokollierung herunter und ziehen Sie sie dann auf den Importbereich oder verwenden Sie Dateien auswählen. Die Verbindung zum laufenden Server dient nur der Anreicherung: Sie ergänzt die Analyse um aktuellen Kontext, überträgt aber keine Protokolldateien.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While connected, additional context is shown in the relevant log views:</source>
        <translation>Bei bestehender Verbindung erscheint in den passenden Protokollansichten zusätzlicher Kontext:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server info banner, with the server&apos;s name, version, counts of files and clients, and its licence information.</source>
        <translation>Das Server-Infobanner mit Name, Version, Anzahl der Dateien und Clients sowie den Lizenzangaben des Servers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats: the database file sizes and their encryption status.</source>
        <translation>Top-Aufrufstatistik: die Größen der Datenbankdateien und ihr Verschlüsselungsstatus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log: the schedule definitions, the backup configuration and the installed plug-ins.</source>
        <translation>Ereignisprotokoll: die Zeitplandefinitionen, die Sicherungskonfiguration und die installierten Plug-Ins.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Stats: the cache size and the maximum number of connections, as reference lines.</source>
        <translation>Serverstatistik: die Cachegröße und die Höchstzahl an Verbindungen als Bezugslinien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data API: the PSOS limit, the FMSE queuing threshold and the API usage statistics.</source>
        <translation>Data API: das PSOS-Limit, der FMSE-Warteschlangen-Schwellenwert und die API-Nutzungsstatistik.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log: the session timeout values and the ODBC/JDBC status.</source>
        <translation>Zugriffsprotokoll: die Werte für das Sitzungs-Timeout und der ODBC/JDBC-Status.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane works fully without a server connection. All enrichment sections are hidden while it is disconnected; no feature is lost, only the additional context.</source>
        <translation>Quorvane funktioniert vollständig ohne Serververbindung. Alle Anreicherungsabschnitte sind ausgeblendet, solange keine Verbindung besteht; keine Funktion geht verloren, nur der zusätzliche Kontext.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL Certificates</source>
        <translation>SSL-Zertifikate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Your Logs Into the App</source>
        <translation>Protokolle in die App bringen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enrichment</source>
        <translation>Anreicherung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Connection</source>
        <translation>Ohne Verbindung</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-173"/>
        <source>The Event log records server-level events: errors, warnings, restarts, schedule runs, client disconnects and database operations. It is often the first place to look when something goes wrong.</source>
        <translation>Das Ereignisprotokoll erfasst Ereignisse auf Serverebene: Fehler, Warnungen, Neustarts, Zeitplanläufe, Client-Trennungen und Datenbankvorgänge. Es ist oft die erste Anlaufstelle, wenn etwas schiefgeht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four cards at the top show Total Entries, Errors, Warnings and Server Restarts for the current date range.</source>
        <translation>Vier Karten oben zeigen Einträge gesamt, Fehler, Warnungen und Neustarts für den aktuellen Datumsbereich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collapsible panels appear when notable events are found. Click a panel&apos;s header to expand or collapse it.</source>
        <translation>Einklappbare Felder erscheinen, wenn auffällige Ereignisse gefunden werden. Klicken Sie auf die Kopfzeile eines Felds, um es auf- oder zuzuklappen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process Crashes Detected — lists the crashes reported as event 701, with their timestamps and descriptions. Always worth investigating.</source>
        <translation>Erkannte Prozessabstürze — listet die als Ereignis 701 gemeldeten Abstürze mit Zeitstempeln und Beschreibungen. Immer eine Untersuchung wert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Aborts — lists the aborted schedule runs with their timestamps and reasons.</source>
        <translation>Zeitplanabbrüche — listet die abgebrochenen Zeitplanläufe mit Zeitstempeln und Gründen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Disconnects — shows how many disconnects there were and whether clustering was detected. 3 or more disconnects within a 2-minute window point to a network problem on the server&apos;s side rather than to problems of single clients.</source>
        <translation>Client-Trennungen — zeigt, wie viele Trennungen es gab und ob eine Häufung erkannt wurde. 3 oder mehr Trennungen in einem 2-Minuten-Fenster weisen eher auf ein Netzwerkproblem auf der Serverseite als auf Probleme einzelner Clients hin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Error Event IDs — the 10 most frequent error event IDs, each with its number of occurrences and one sample description.</source>
        <translation>Häufigste Fehlerereignis-IDs — die 10 häufigsten Fehlerereignis-IDs, jeweils mit Anzahl der Vorkommen und einer Beispielbeschreibung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Schedules — a summary table with each schedule&apos;s Runs, Script Errors, Timeouts and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the server&apos;s own events that report a schedule running, so schedules that run no script, such as backups, are included. While connected to the server, an Enabled column shows each schedule&apos;s live state.</source>
        <translation>Serverzeitpläne — eine Übersichtstabelle, die je Zeitplan die Zahlen &quot;Läufe&quot;, &quot;Script-Fehler&quot;, &quot;Timeouts&quot; und &quot;Abgebrochen&quot; sowie &quot;Letzter Lauf&quot; zeigt, wie in den geladenen Protokollen zu sehen. Läufe werden aus den eigenen Ereignissen des Servers gezählt, die einen laufenden Zeitplan melden, daher sind auch Zeitpläne ohne Script, etwa Sicherungen, enthalten. Bei Verbindung mit dem Server zeigt eine Spalte &quot;Aktiviert&quot; den aktuellen Zustand jedes Zeitplans.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Severity — a segmented picker that shows all entries, errors only or warnings only.</source>
        <translation>Schweregrad — eine Segmentauswahl, die alle Einträge, nur Fehler oder nur Warnungen zeigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category — a dropdown that filters by event category. It offers only the categories present in the current log.</source>
        <translation>Kategorie — ein Aufklappmenü, das nach Ereigniskategorie filtert. Es bietet nur die im aktuellen Protokoll vorhandenen Kategorien an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Process crashes (event 701) — components of FileMaker Server crashed and restarted.</source>
        <translation>Prozessabstürze (Ereignis 701) — Komponenten von FileMaker Server sind abgestürzt und wurden neu gestartet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule aborts — schedules that did not complete, often because of a timeout or script errors.</source>
        <translation>Zeitplanabbrüche — Zeitpläne, die nicht abgeschlossen wurden, oft wegen einer Zeitüberschreitung oder Script-Fehlern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clustered client disconnects — many disconnects within a short window point to a problem of the server or the network.</source>
        <translation>Gehäufte Client-Trennungen — viele Trennungen in kurzer Zeit weisen auf ein Problem des Servers oder des Netzwerks hin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated error event IDs — one event ID that occurs hundreds of times suggests a systemic problem.</source>
        <translation>Wiederholte Fehlerereignis-IDs — eine Ereignis-ID, die hunderte Male auftritt, deutet auf ein systematisches Problem hin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alert Panels</source>
        <translation>Warnfelder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Access log records every client connection and disconnection, every opening and closing of a database and every denied access attempt. It shows who connects, when, and from which application.</source>
        <translation>Das Zugriffsprotokoll erfasst jede Client-Verbindung und -Trennung, jedes Öffnen und Schließen einer Datenbank und jeden verweigerten Zugriffsversuch. Es zeigt, wer sich wann und mit welcher Anwendung verbindet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five cards show Total Entries, Unique Users, Connections, Databases and the denied access attempts. The denied count is highlighted in red when it is not zero.</source>
        <translation>Fünf Karten zeigen Einträge gesamt, Eindeutige Benutzer, Verbindungen, Datenbanken und die verweigerten Zugriffsversuche. Die Zahl der verweigerten Zugriffe ist rot hervorgehoben, wenn sie nicht null ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, an information panel shows the session timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is enabled, which helps to understand patterns of disconnects.</source>
        <translation>Bei Verbindung mit einem laufenden Server zeigt ein Infofeld das Sitzungs-Timeout von Pro- und Go-Clients, das WebDirect-Timeout und ob ODBC/JDBC aktiviert ist; das hilft, Muster bei Trennungen zu verstehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A breakdown per database with Opens, Unique Users and Last Accessed, shown side by side with the Client Types pie chart.</source>
        <translation>Eine Aufschlüsselung je Datenbank mit den Spalten Öffnungen, Eindeutige Benutzer und Letzter Zugriff, neben dem Kreisdiagramm &quot;Client-Typen&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a database name to filter the main data table to that database&apos;s entries; click it again to remove the selection.</source>
        <translation>Klicken Sie auf einen Datenbanknamen, um die Haupttabelle auf die Einträge dieser Datenbank zu filtern; ein erneuter Klick hebt die Auswahl auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While connected to a live server, further columns appear: Status (a colour-coded dot), the current number of clients and the file size.</source>
        <translation>Bei Verbindung mit einem laufenden Server erscheinen weitere Spalten: Status (ein farbiger Punkt), Clients (die aktuelle Zahl der Clients) und Größe (die Dateigröße).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a server, a lock icon stands next to each encrypted database (Encryption at Rest).</source>
        <translation>Bei Verbindung mit einem Server steht neben jeder verschlüsselten Datenbank ein Schloss-Symbol (Verschlüsselung ruhender Daten).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the chevron of a row that has connected clients to expand it and see who is connected now, with account name, privilege set and duration of the connection.</source>
        <translation>Klicken Sie auf den Pfeil einer Zeile mit verbundenen Clients, um sie aufzuklappen und zu sehen, wer gerade verbunden ist, mit Kontoname, Berechtigungen und Dauer der Verbindung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Types — a pie chart of the connections by client type (Pro, Go, WebDirect, Data API, ODBC).</source>
        <translation>Client-Typen — ein Kreisdiagramm der Verbindungen nach Client-Typ (Pro, Go, WebDirect, Data API, ODBC).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a filter is active the charts are hidden, so that the filtered results get more room.</source>
        <translation>Solange ein Filter aktiv ist, sind die Diagramme ausgeblendet, damit die gefilterten Ergebnisse mehr Platz haben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A table with one row per user (client) showing Connections, DB Opens, Unique DBs, the denied count (red when not zero), Last Version, First Seen and Last Seen.</source>
        <translation>Eine Tabelle mit einer Zeile je Benutzer (Client) und den Spalten Verbindungen, DB-Öffnungen, Eindeutige DBs, Verweigert (rot, wenn nicht null), Letzte Version, Zuerst gesehen und Zuletzt gesehen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A segmented picker above the table filters by client type (Pro, Go, WebDirect and others).</source>
        <translation>Eine Segmentauswahl über der Tabelle filtert nach Client-Typ (Pro, Go, WebDirect und weitere).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a row to filter the main data table to that user&apos;s entries; click it again to remove the selection.</source>
        <translation>Klicken Sie auf eine Zeile, um die Haupttabelle auf die Einträge dieses Benutzers zu filtern; ein erneuter Klick hebt die Auswahl auf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Last Version column shows the most recent FileMaker Pro version each user connected with, which helps to find clients on outdated versions.</source>
        <translation>Die Spalte &quot;Letzte Version&quot; zeigt die neueste FileMaker Pro-Version, mit der sich jeder Benutzer verbunden hat; das hilft, Clients mit veralteten Versionen zu finden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a live server, a green dot marks the users who are connected now, and the columns Duration and Open DBs appear.</source>
        <translation>Bei Verbindung mit einem laufenden Server markiert ein grüner Punkt die gerade verbundenen Benutzer, und die Spalten &quot;Dauer&quot; und &quot;Offene DBs&quot; erscheinen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the chevron of a row to expand it and see which databases that user has open, with account name and privilege set.</source>
        <translation>Klicken Sie auf den Pfeil einer Zeile, um sie aufzuklappen und zu sehen, welche Datenbanken dieser Benutzer geöffnet hat, mit Kontoname und Berechtigungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action — a dropdown that filters by type of action (connect, disconnect, open, close, denied and others).</source>
        <translation>Aktion — ein Aufklappmenü, das nach Art der Aktion filtert (Verbinden, Trennen, Öffnen, Schließen, Verweigert und weitere).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client — click a user row in the summary table to filter by that client.</source>
        <translation>Client — klicken Sie auf eine Benutzerzeile in der Übersichtstabelle, um nach diesem Client zu filtern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Clear button resets all filters.</source>
        <translation>Die Schaltfläche Aufheben setzt alle Filter zurück.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Denied access attempts — may mean wrong credentials, revoked privileges or brute-force attempts.</source>
        <translation>Verweigerte Zugriffsversuche — können falsche Anmeldedaten, entzogene Berechtigungen oder Brute-Force-Versuche bedeuten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users on old FileMaker versions — can cause compatibility problems.</source>
        <translation>Benutzer mit alten FileMaker-Versionen — können Kompatibilitätsprobleme verursachen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected database opens — databases opened by unfamiliar clients or at unusual times.</source>
        <translation>Unerwartetes Öffnen von Datenbanken — Datenbanken, die von unbekannten Clients oder zu ungewöhnlichen Zeiten geöffnet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High disconnect counts of particular users — may point to an unstable network for that client.</source>
        <translation>Viele Trennungen bei bestimmten Benutzern — können auf ein instabiles Netzwerk bei diesem Client hinweisen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database Activity Summary</source>
        <translation>Übersicht der Datenbankaktivität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Activity Summary</source>
        <translation>Übersicht der Benutzeraktivität</translation>
    </message>
    <message>
        <location filename="../../src/help/SharedControlsPages.cpp" line="-105"/>
        <source>Use the preset buttons in the toolbar to filter quickly to a time range:</source>
        <translation>Mit den Voreinstellungen in der Werkzeugleiste filtern Sie schnell auf einen Zeitraum:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last 24 Hours</source>
        <translation>Letzte 24 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 Days (the default on import)</source>
        <translation>Letzte 7 Tage (Standard beim Import)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 Days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Data — shows everything</source>
        <translation>Alle Daten — zeigt alles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the From and To date pickers to set a custom time range. The filter applies globally to all loaded log views, so switching from one log to another keeps the same time window.</source>
        <translation>Mit den Datumsauswahlen &quot;Von&quot; und &quot;bis&quot; legen Sie einen eigenen Zeitraum fest. Der Filter gilt global für alle geladenen Protokollansichten; beim Wechsel von einem Protokoll zum anderen bleibt das Zeitfenster also gleich.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On import, the date filter defaults to the last 7 days, counted back from the most recent log entry. If your logs are older, switch to &quot;All&quot; to see all data.</source>
        <translation>Beim Import ist der Datumsfilter auf die letzten 7 Tage eingestellt, gezählt ab dem neuesten Protokolleintrag. Sind Ihre Protokolle älter, wechseln Sie zu &quot;Alle&quot;, um alle Daten zu sehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most timeline charts support a drag-to-filter range selection. Click and drag across any line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue band shows under the cursor. Release the mouse to commit the range, and the data table below is filtered to the entries within that window.</source>
        <translation>Die meisten Zeitachsen-Diagramme unterstützen eine Bereichsauswahl durch Ziehen. Klicken und ziehen Sie über ein beliebiges Liniendiagramm in den Ansichten Ereignisprotokoll, Zugriffsprotokoll, Data API, OData, Script-Ereignisse, Top-Aufrufstatistik, Client-Statistik, Serverstatistik, Admin Console oder WPE, um einen Zeitraum hervorzuheben; unter dem Mauszeiger erscheint ein blaues Band. Lassen Sie die Maustaste los, um den Bereich zu übernehmen; die Datentabelle darunter wird auf die Einträge in diesem Zeitfenster gefiltert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The range filter belongs to one view and works on top of the global date filter.</source>
        <translation>Der Bereichsfilter gehört zu einer Ansicht und wirkt zusätzlich zum globalen Datumsfilter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click &quot;Clear&quot; above the chart to reset the range.</source>
        <translation>Klicken Sie über dem Diagramm auf &quot;Aufheben&quot;, um den Bereich zurückzusetzen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragging a new range while one is active replaces it.</source>
        <translation>Ziehen Sie einen neuen Bereich, während einer aktiv ist, ersetzt er den alten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats has three charts (Clients, Performance, Disk I/O) — dragging on any one of them highlights the range on all three together.</source>
        <translation>Die Serverstatistik hat drei Diagramme (Clients, Leistung, Festplatten-E/A) — Ziehen in einem davon hebt den Bereich in allen dreien zugleich hervor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Presets</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Behavior</source>
        <translation>Standardverhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range Filter on Timeline Charts</source>
        <translation>Bereichsfilter in Zeitachsen-Diagrammen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type in the search field to filter the rows across all columns. A row matches when any of its column values contains the typed text. The filtering runs in the background, so Quorvane stays responsive even with large data sets.</source>
        <translation>Tippen Sie in das Suchfeld, um die Zeilen über alle Spalten zu filtern. Eine Zeile passt, wenn einer ihrer Spaltenwerte den eingegebenen Text enthält. Das Filtern läuft im Hintergrund, daher bleibt Quorvane auch bei großen Datenmengen reaktionsschnell.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click a column header to cycle through the sort states:</source>
        <translation>Klicken Sie auf eine Spaltenüberschrift, um die Sortierzustände zu durchlaufen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First click: sort ascending.</source>
        <translation>Erster Klick: aufsteigend sortieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second click: sort descending.</source>
        <translation>Zweiter Klick: absteigend sortieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third click: clear the sort, which returns the rows to the order they had before sorting.</source>
        <translation>Dritter Klick: Sortierung aufheben; die Zeilen kehren in ihre Reihenfolge vor dem Sortieren zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tables show 50 rows per page. Use the page controls at the bottom to move between pages; the current range is shown, for example &quot;1-50 of 1,234&quot;.</source>
        <translation>Tabellen zeigen 50 Zeilen je Seite. Mit den Seitensteuerelementen unten wechseln Sie zwischen den Seiten; der aktuelle Bereich wird angezeigt, zum Beispiel &quot;1-50 von 1.234&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The export button saves the current view as a CSV file. The export contains all rows, not only the current page, and escapes the fields for spreadsheet compatibility, including protection against formula injection.</source>
        <translation>Die Exportschaltfläche speichert die aktuelle Ansicht als CSV-Datei. Der Export enthält alle Zeilen, nicht nur die aktuelle Seite, und maskiert die Felder für die Kompatibilität mit Tabellenkalkulationen, einschließlich Schutz vor Formel-Injektion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hover over any cell to see its full content in a tooltip, which helps with long descriptions or messages that the table truncates. Error codes show their description from the built-in FileMaker error code dictionary when you hover over them.</source>
        <translation>Halten Sie den Mauszeiger über eine Zelle, um ihren vollständigen Inhalt in einem Tooltip zu sehen; das hilft bei langen Beschreibungen oder Meldungen, die die Tabelle abschneidet. Fehlercodes zeigen beim Darüberfahren ihre Beschreibung aus dem eingebauten Verzeichnis der FileMaker-Fehlercodes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane offers two ways to print:</source>
        <translation>Quorvane bietet zwei Arten zu drucken:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole view — press %1 (or choose File → Print) to print everything you are looking at: the current charts, the filtered data table and the active filters. An AI analysis you have run is appended. Tool views such as the Server Activity Timeline print in landscape automatically.</source>
        <translation>Die ganze Ansicht — drücken Sie %1 (oder wählen Sie Datei → Drucken), um alles zu drucken, was Sie gerade sehen: die aktuellen Diagramme, die gefilterte Datentabelle und die aktiven Filter. Eine durchgeführte KI-Analyse wird angehängt. Werkzeugansichten wie die Zeitachse der Serveraktivität werden automatisch im Querformat gedruckt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table only — the Print button in the table&apos;s toolbar prints just the rows currently shown, without charts. To print more rows, raise the rows-per-page selector first. Table printouts are always landscape.</source>
        <translation>Nur die Tabelle — die Schaltfläche Drucken in der Werkzeugleiste der Tabelle druckt nur die aktuell angezeigten Zeilen, ohne Diagramme. Um mehr Zeilen zu drucken, erhöhen Sie zuerst die Auswahl Zeilen je Seite. Tabellenausdrucke sind immer im Querformat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorting</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagination</source>
        <translation>Seitenweise Anzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Export</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-257"/>
        <source>Top Call Stats logs the most expensive database operations on the server, with their elapsed time, wait time (record locking), I/O time and network bytes. It is the main log for diagnosing slow performance.</source>
        <translation>Die Top-Aufrufstatistik protokolliert die aufwendigsten Datenbankvorgänge auf dem Server mit verstrichener Zeit, Wartezeit (Datensatzsperren), E/A-Zeit und Netzwerk-Bytes. Sie ist das wichtigste Protokoll zur Diagnose langsamer Leistung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total I/O and Unique Clients.</source>
        <translation>Sechs Karten: Aufrufe gesamt, Mittl. Zeit, Max. Zeit, Wartezeit gesamt, E/A gesamt und Eindeutige Clients.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The view classifies the primary bottleneck automatically from the breakdown of the time:</source>
        <translation>Die Ansicht bestimmt den Hauptengpass automatisch aus der Aufteilung der Zeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking — wait time dominates. Review the scripts that modify records and keep them open too long.</source>
        <translation>Datensatzsperren — die Wartezeit überwiegt. Prüfen Sie die Scripts, die Datensätze ändern und zu lange geöffnet halten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — I/O time dominates. May point to storage performance problems or large unstored calculations.</source>
        <translation>Festplatten-E/A — die E/A-Zeit überwiegt. Kann auf Probleme mit der Speicherleistung oder große nicht gespeicherte Formeln hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network — processing time dominates, often caused by complex finds or summary fields.</source>
        <translation>Verarbeitung/Netzwerk — die Verarbeitungszeit überwiegt, oft verursacht durch komplexe Suchen oder Statistikfelder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Breakdown — a pie chart of the shares of Wait (orange), I/O (red) and Processing (blue) time.</source>
        <translation>Zeitaufteilung — ein Kreisdiagramm der Anteile von Warten (orange), E/A (rot) und Verarbeitung (blau).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations — a horizontal bar chart of the top 10 operations, with a segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; the bar colour changes with the chosen metric.</source>
        <translation>Häufigste Vorgänge — ein waagrechtes Balkendiagramm der 10 häufigsten Vorgänge mit einer Segmentauswahl, die zwischen Aufrufe (Anzahl), Verstrichene Zeit, Warten und E/A wechselt; die Balkenfarbe ändert sich mit der gewählten Kennzahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time Trends — a line chart of the Max and Avg elapsed time over time. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Verlauf der verstrichenen Zeit — ein Liniendiagramm der maximalen und mittleren verstrichenen Zeit über die Zeit. Ziehen Sie über das Diagramm, um die Datentabelle auf diesen Zeitraum zu filtern; beim Loslassen wird er übernommen, und Aufheben über dem Diagramm setzt ihn zurück.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Hotspots — a horizontal bar chart of the top 10 clients by number of calls.</source>
        <translation>Client-Brennpunkte — ein waagrechtes Balkendiagramm der 10 Clients mit den meisten Aufrufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Heatmap — a grid of dates by hours showing how intense the elapsed time is. Each cell stands for one hour of one day; click a cell to filter the data table to that hour.</source>
        <translation>Aktivitäts-Heatmap — ein Raster aus Tagen und Stunden, das zeigt, wie hoch die verstrichene Zeit ist. Jede Zelle steht für eine Stunde eines Tages; klicken Sie auf eine Zelle, um die Datentabelle auf diese Stunde zu filtern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operation filter — a dropdown that shows only one type of operation.</source>
        <translation>Vorgangsfilter — ein Aufklappmenü, das nur eine Art von Vorgang zeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heatmap click — filters the table to the chosen date and hour.</source>
        <translation>Klick in die Heatmap — filtert die Tabelle auf das gewählte Datum und die gewählte Stunde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend chart click — filters the table to the chosen timestamp.</source>
        <translation>Klick ins Verlaufsdiagramm — filtert die Tabelle auf den gewählten Zeitstempel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined chart filters — both chart filters can be active at the same time and stack on each other.</source>
        <translation>Kombinierte Diagrammfilter — beide Diagrammfilter können gleichzeitig aktiv sein und wirken zusammen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter pills — active filters show as blue pills with a Clear All button.</source>
        <translation>Filterabzeichen — aktive Filter erscheinen als blaue Abzeichen mit einer Schaltfläche Alle aufheben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A second table below the main data table gives aggregate figures per database target: the target&apos;s name, Calls and Total Elapsed. While a live server is connected, a File Size column and a column with the encryption status also appear.</source>
        <translation>Eine zweite Tabelle unter der Haupttabelle gibt zusammengefasste Werte je Datenbankziel an: den Namen des Ziels, Aufrufe und Zeit gesamt. Bei Verbindung mit einem laufenden Server erscheinen außerdem eine Spalte &quot;Dateigröße&quot; und eine Spalte &quot;Verschlüsselt&quot; mit dem Verschlüsselungsstatus.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Slow calls (250 ms or more) — shown with their count and their percentage of all calls.</source>
        <translation>Langsame Aufrufe (ab 250 ms) — mit Anzahl und Anteil an allen Aufrufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow calls (1 s or more) — shown separately when there are any.</source>
        <translation>Sehr langsame Aufrufe (ab 1 s) — gesondert angezeigt, wenn es welche gibt.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times are coloured red from 1 s and orange from 250 ms. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten sind %1, %2, %3, %4, %5, %6, %7, %8 und %9. Verstrichene Zeiten sind ab 1 s rot und ab 250 ms orange. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Red elapsed times — operations that take 1 second or more are almost always worth investigating.</source>
        <translation>Rote verstrichene Zeiten — Vorgänge, die 1 Sekunde oder länger dauern, sind fast immer eine Untersuchung wert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hot spots in the heatmap — concentrated cells of high elapsed time point to performance problems that recur at certain times.</source>
        <translation>Brennpunkte in der Heatmap — gehäufte Zellen mit hoher verstrichener Zeit weisen auf Leistungsprobleme hin, die zu bestimmten Zeiten wiederkehren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client dominating the hotspots chart — it may be running an inefficient script or process.</source>
        <translation>Ein Client beherrscht das Brennpunkt-Diagramm — er führt vielleicht ein ineffizientes Script oder einen Prozess aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait time dominating — points to record-locking contention between users.</source>
        <translation>Die Wartezeit überwiegt — weist auf Konflikte um Datensatzsperren zwischen Benutzern hin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slow Call Detection</source>
        <translation>Erkennung langsamer Aufrufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottleneck Classification</source>
        <translation>Einordnung des Engpasses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filters &amp; Interactions</source>
        <translation>Filter &amp; Interaktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Targets</source>
        <translation>Häufigste Ziele</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats records each client&apos;s use of resources at regular intervals: remote calls, elapsed time, wait time, I/O time and network bytes. Use it to find the clients that use the most server resources.</source>
        <translation>Die Client-Statistik erfasst in regelmäßigen Abständen die Ressourcennutzung jedes Clients: Remote-Aufrufe, verstrichene Zeit, Wartezeit, E/A-Zeit und Netzwerk-Bytes. Damit finden Sie die Clients, die die meisten Serverressourcen beanspruchen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max Elapsed (the worst single interval of one client) and Total Network (bytes).</source>
        <translation>Sechs Karten: Intervalle gesamt, Eindeutige Clients, Aufrufe gesamt, Zeit gesamt, Max. Zeit (das schlechteste einzelne Intervall eines Clients) und Netzwerk gesamt (Bytes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view flags clients whose elapsed time lies more than 2 standard deviations above the mean. When it finds any, a warning panel lists up to 10 of them by name.</source>
        <translation>Die Ansicht markiert Clients, deren verstrichene Zeit mehr als 2 Standardabweichungen über dem Mittelwert liegt. Findet sie welche, listet ein Warnfeld bis zu 10 davon mit Namen auf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Resource Consumers — a horizontal bar chart of the top 10 clients by total elapsed time.</source>
        <translation>Größte Ressourcenverbraucher — ein waagrechtes Balkendiagramm der 10 Clients mit der höchsten verstrichenen Zeit gesamt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Breakdown — a stacked horizontal bar chart of Wait (orange), I/O (cyan) and Processing (purple) for the top 8 clients. It shows at a glance whether a client&apos;s time goes into waiting for locks, into disk I/O or into processing.</source>
        <translation>Zeitaufteilung — ein gestapeltes waagrechtes Balkendiagramm von Warten (orange), E/A (cyan) und Verarbeitung (violett) für die 8 größten Clients. Es zeigt auf einen Blick, ob die Zeit eines Clients ins Warten auf Sperren, in Festplatten-E/A oder in die Verarbeitung geht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Calls Over Time — a line chart of the call volume over time. Drag across the chart to filter the raw data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Remote-Aufrufe über die Zeit — ein Liniendiagramm des Aufrufvolumens über die Zeit. Ziehen Sie über das Diagramm, um die Rohdatentabelle auf diesen Zeitraum zu filtern; beim Loslassen wird er übernommen, und Aufheben über dem Diagramm setzt ihn zurück.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Anomalous clients — flagged clients may be running inefficient scripts or processing unusually large sets of data.</source>
        <translation>Auffällige Clients — markierte Clients führen vielleicht ineffiziente Scripts aus oder verarbeiten ungewöhnlich große Datenmengen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High ratio of wait time to elapsed time — a client that spends most of its time waiting suffers from record locking by other users.</source>
        <translation>Hoher Anteil der Wartezeit an der verstrichenen Zeit — ein Client, der die meiste Zeit wartet, leidet unter Datensatzsperren anderer Benutzer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sudden spikes in the Remote Calls chart — they may coincide with scheduled scripts or batch operations.</source>
        <translation>Plötzliche Spitzen im Diagramm Remote-Aufrufe — sie können mit geplanten Scripts oder Stapelverarbeitungen zusammenfallen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client with far higher elapsed time than the others — this often points to a particular script or workflow worth optimising.</source>
        <translation>Ein Client mit weit höherer verstrichener Zeit als die anderen — das weist oft auf ein bestimmtes Script oder einen Ablauf hin, dessen Optimierung sich lohnt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anomaly Detection</source>
        <translation>Anomalieerkennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Summary Table</source>
        <translation>Client-Übersichtstabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Client Statistics</source>
        <translation>Rohdaten der Client-Statistik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Stats records aggregate health figures of the server at regular intervals: connected clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per call, and disk throughput. It is the big-picture view of the server&apos;s performance over time.</source>
        <translation>Die Serverstatistik erfasst in regelmäßigen Abständen zusammengefasste Zustandswerte des Servers: verbundene Clients nach Typ, Cache-Trefferquote, Remote-Aufrufe pro Sekunde, verstrichene Zeit, Warte- und E/A-Zeit je Aufruf sowie den Festplattendurchsatz. Sie ist die Gesamtsicht auf die Serverleistung über die Zeit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).</source>
        <translation>Sechs Karten: Max. offene DBs (der Spitzenwert), Max. Clients (der Spitzenwert), Max. Aufrufe/s, Mittl. Cache-Treffer, Min. Cache-Treffer (der tiefste Einbruch) und Intervalle (die Zahl der Datenpunkte).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A set of automatic health checks, each with a coloured severity indicator: blue for healthy, orange for warning, red for critical:</source>
        <translation>Eine Reihe automatischer Zustandsprüfungen, jede mit einer farbigen Schweregrad-Anzeige: blau für gesund, orange für Warnung, rot für kritisch:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cache Hit Ratio — warning below 99 percent, critical below 95 percent. Shows the cache size configured on the server while a live server is connected.</source>
        <translation>Cache-Trefferquote — Warnung unter 99 Prozent, kritisch unter 95 Prozent. Zeigt bei Verbindung mit einem laufenden Server die auf dem Server eingestellte Cachegröße.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Calls in Progress — warning at 3 or more, critical at 5 or more concurrent calls.</source>
        <translation>Laufende Remote-Aufrufe — Warnung ab 3, kritisch ab 5 gleichzeitigen Aufrufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed Time Stability — flags when the peak elapsed time exceeds 5 times the average and is above 50 ms.</source>
        <translation>Stabilität der verstrichenen Zeit — schlägt an, wenn die höchste verstrichene Zeit das 5-Fache des Mittelwerts übersteigt und über 50 ms liegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval — reports the average frequency of data collection and warns when gaps exceed 5 minutes (a possible downtime).</source>
        <translation>Erfassungsintervall — meldet die mittlere Häufigkeit der Datenerfassung und warnt, wenn Lücken 5 Minuten überschreiten (eine mögliche Ausfallzeit).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Coverage — recommends at least 14 days of data for a meaningful baseline analysis.</source>
        <translation>Datenabdeckung — empfiehlt mindestens 14 Tage Daten für eine aussagekräftige Analyse der Basislinie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected Clients Over Time — a line chart with separate series for Pro, Go, WebDirect and ODBC, each shown only when it is not zero. While a live server is connected and the client count approaches its maximum number of connections, a red dashed reference line marks that ceiling.</source>
        <translation>Verbundene Clients über die Zeit — ein Liniendiagramm mit eigenen Reihen für Pro, Go, WebDirect und ODBC, jeweils nur angezeigt, wenn nicht null. Bei Verbindung mit einem laufenden Server markiert eine rot gestrichelte Bezugslinie die Obergrenze, wenn sich die Client-Zahl der Höchstzahl an Verbindungen nähert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performance per Call — a line chart of elapsed, wait and I/O time per call over time. It shows how performance changes during the day.</source>
        <translation>Leistung je Aufruf — ein Liniendiagramm der verstrichenen, Warte- und E/A-Zeit je Aufruf über die Zeit. Es zeigt, wie sich die Leistung im Tagesverlauf ändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — a line chart of read and write throughput in KB/sec over time.</source>
        <translation>Festplatten-E/A — ein Liniendiagramm des Lese- und Schreibdurchsatzes in KB/s über die Zeit.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drops of the cache hit ratio — even a few percent below 100 can harm performance badly. Consider giving the server a larger cache.</source>
        <translation>Einbrüche der Cache-Trefferquote — schon wenige Prozent unter 100 können die Leistung stark beeinträchtigen. Erwägen Sie einen größeren Cache für den Server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spikes of the elapsed time — relate them to the time of day to find the scheduled scripts or busy periods behind the slowdowns.</source>
        <translation>Spitzen der verstrichenen Zeit — setzen Sie sie in Bezug zur Tageszeit, um die geplanten Scripts oder Stoßzeiten hinter den Verlangsamungen zu finden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client count approaching the limit of the server&apos;s licence — the connections may need to be used more sparingly, or the licence upgraded.</source>
        <translation>Client-Zahl nähert sich der Grenze der Serverlizenz — die Verbindungen müssen vielleicht sparsamer genutzt oder die Lizenz erweitert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bursts of disk I/O — they often coincide with backup windows or large imports and exports.</source>
        <translation>Schübe von Festplatten-E/A — sie fallen oft mit Sicherungsfenstern oder großen Importen und Exporten zusammen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Health Assessment</source>
        <translation>Bewertung des Serverzustands</translation>
    </message>
    <message>
        <location filename="../../src/help/TipsPage.cpp" line="-101"/>
        <source>%1 — opens a new window, an independent workspace over the same logs.</source>
        <translation>%1 — öffnet ein neues Fenster, einen unabhängigen Arbeitsbereich über denselben Protokollen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 — prints the whole view.</source>
        <translation>%1 — druckt die ganze Ansicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — opens Settings.</source>
        <translation>%1 — öffnet die Einstellungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open further windows with %1 to look at several logs at once. Every window shares the same loaded logs, DDR and server connection, but each keeps its own view, date filter and AI session, so you can, for example, study Client Stats in one window and Event Log in another, each filtered to a different time range.</source>
        <translation>Öffnen Sie mit %1 weitere Fenster, um mehrere Protokolle gleichzeitig anzusehen. Alle Fenster teilen dieselben geladenen Protokolle, denselben DDR und dieselbe Serververbindung, aber jedes behält seine eigene Ansicht, seinen Datumsfilter und seine KI-Sitzung; so können Sie etwa in einem Fenster die Client-Statistik und in einem anderen das Ereignisprotokoll untersuchen, jeweils auf einen anderen Zeitraum gefiltert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A common way of working: spot a spike at a certain time in one log, then open a second window to see what the other logs were doing at that moment, without losing your place. Clear All closes the extra windows and returns to the import screen.</source>
        <translation>Eine übliche Arbeitsweise: Entdecken Sie in einem Protokoll eine Spitze zu einer bestimmten Zeit und öffnen Sie dann ein zweites Fenster, um zu sehen, was die anderen Protokolle in diesem Moment taten, ohne Ihre Stelle zu verlieren. Alles entfernen schließt die zusätzlichen Fenster und kehrt zum Importbildschirm zurück.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load all five core logs together (Event, Access, Stats, ClientStats, TopCallStats) for the most complete analysis.</source>
        <translation>Laden Sie alle fünf Kernprotokolle zusammen (Event, Access, Stats, ClientStats, TopCallStats) für die vollständigste Analyse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Troubleshooter when investigating performance; it guides you from the symptoms to the root cause.</source>
        <translation>Nutzen Sie bei Leistungsproblemen die Leistungsdiagnose; sie führt Sie von den Symptomen zur Ursache.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use Log Correlation when several log types are loaded and you want incidents across logs (for example: did script errors coincide with elapsed spikes?).</source>
        <translation>Nutzen Sie die Protokollkorrelation, wenn mehrere Protokolltypen geladen sind und Sie protokollübergreifende Vorfälle suchen (zum Beispiel: Fielen Script-Fehler mit Zeitspitzen zusammen?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the date filter to the period under investigation, then switch between the log views; the filter stays the same in all of them.</source>
        <translation>Stellen Sie den Datumsfilter auf den untersuchten Zeitraum und wechseln Sie dann zwischen den Protokollansichten; der Filter bleibt in allen gleich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connect to the server to see file sizes next to Top Call Stats. A large file with a high call volume tells a different story than a small one.</source>
        <translation>Verbinden Sie sich mit dem Server, um Dateigrößen neben der Top-Aufrufstatistik zu sehen. Eine große Datei mit vielen Aufrufen erzählt eine andere Geschichte als eine kleine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With Ollama or LM Studio running, use Explain These Findings to get an AI analysis. If the data is too large for the model, the button opens the AI Analysis panel with the size of the data and the model&apos;s budget instead; narrow the date filter.</source>
        <translation>Läuft Ollama oder LM Studio, erhalten Sie mit Ergebnisse erklären eine KI-Analyse. Sind die Daten zu groß für das Modell, öffnet die Schaltfläche stattdessen die KI-Analyse mit der Datenmenge und dem Budget des Modells; grenzen Sie den Datumsfilter ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export to CSV for further analysis in Excel or to share the data with Claris support.</source>
        <translation>Exportieren Sie als CSV für weitere Analysen in Excel oder um die Daten mit dem Claris-Support zu teilen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the Server Stats view, the checks of the health assessment are colour-coded:</source>
        <translation>In der Ansicht Serverstatistik sind die Prüfungen der Zustandsbewertung farbig gekennzeichnet:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green — healthy, no action needed.</source>
        <translation>Grün — gesund, nichts zu tun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange — a warning, worth investigating.</source>
        <translation>Orange — eine Warnung, eine Untersuchung wert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red — critical, likely to be impacting performance.</source>
        <translation>Rot — kritisch, beeinträchtigt wahrscheinlich die Leistung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A cache hit ratio below 99% often means that the server needs more RAM allocated to its cache.</source>
        <translation>Eine Cache-Trefferquote unter 99% bedeutet oft, dass der Server mehr RAM für seinen Cache braucht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats and the Troubleshooter sort performance bottlenecks into three categories:</source>
        <translation>Die Top-Aufrufstatistik und die Leistungsdiagnose ordnen Leistungsengpässe in drei Kategorien ein:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking (Wait Time) — clients waiting for record locks that other users hold. Optimise scripts so that they release records sooner.</source>
        <translation>Datensatzsperre (Wartezeit) — Clients warten auf Datensatzsperren, die andere Benutzer halten. Optimieren Sie die Scripts, damit sie Datensätze früher freigeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — slow disk reads and writes. May point to undersized storage or to very large unstored calculations.</source>
        <translation>Festplatten-E/A — langsames Lesen und Schreiben auf der Festplatte. Kann auf zu kleinen Speicher oder sehr große nicht gespeicherte Formeln hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing — CPU time on the server, often caused by complex finds, unstored calculations or summary fields.</source>
        <translation>Verarbeitung — CPU-Zeit auf dem Server, oft verursacht durch komplexe Suchen, nicht gespeicherte Formeln oder Statistikfelder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you suspect that Quorvane does not fully parse your log files, or you want to help improve parser coverage, open Settings (%1) → Diagnostics and turn on Capture parser unknowns. A new Parser Unknowns item then appears in the sidebar and shows the log lines that the parsers could not fully interpret, grouped by parser, with anonymised sample text.</source>
        <translation>Wenn Sie vermuten, dass Quorvane Ihre Protokolldateien nicht vollständig einliest, oder helfen möchten, die Abdeckung der Parser zu verbessern, öffnen Sie Einstellungen (%1) → Diagnose und schalten Sie Unbekanntes beim Einlesen erfassen ein. In der Seitenleiste erscheint dann ein neuer Eintrag Unbekannte Zeilen, der die Protokollzeilen zeigt, die die Parser nicht vollständig deuten konnten, nach Parser gruppiert und mit anonymisiertem Beispieltext.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default OFF — turn it on only when troubleshooting or contributing.</source>
        <translation>Standardmäßig AUS — schalten Sie es nur zur Fehlersuche oder für einen Beitrag ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoted strings and IP addresses are anonymised, but other text that may identify someone can remain, so review the report before you send it.</source>
        <translation>Zeichenketten in Anführungszeichen und IP-Adressen werden anonymisiert, aber anderer Text, der jemanden erkennbar macht, kann verbleiben; prüfen Sie den Bericht also, bevor Sie ihn senden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Copy All&quot; copies the full anonymised report to the clipboard.</source>
        <translation>&quot;Alles kopieren&quot; kopiert den vollständigen anonymisierten Bericht in die Zwischenablage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Email to Developer&quot; opens a new e-mail already addressed to %1, with the report on the clipboard.</source>
        <translation>&quot;E-Mail an Entwickler&quot; öffnet eine neue, bereits an %1 adressierte E-Mail, mit dem Bericht in der Zwischenablage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning the toggle off clears all captured entries.</source>
        <translation>Das Ausschalten löscht alle erfassten Einträge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple Windows</source>
        <translation>Mehrere Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Practices</source>
        <translation>Bewährte Vorgehensweisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Health Assessment</source>
        <translation>Die Zustandsbewertung lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Understanding Bottleneck Types</source>
        <translation>Arten von Engpässen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Mode (Parser Unknowns)</source>
        <translation>Diagnosemodus (Unbekannte Zeilen)</translation>
    </message>
    <message>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-90"/>
        <source>The WPE crash log holds the crash diagnostics of the Web Publishing Engine, including the identification of the thread and stack traces. Such entries usually mean a serious problem of the Web Publishing Engine process.</source>
        <translation>Das WPE-Absturzprotokoll enthält die Absturzdiagnosen der Web Publishing Engine, einschließlich der Thread-Kennung und Stacktraces. Solche Einträge bedeuten meist ein ernstes Problem des Web Publishing Engine-Prozesses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table lists the crash diagnostic entries with their thread identification and shows the depth of each stack graphically. You can sort it and export it as CSV.</source>
        <translation>Die Tabelle listet die Absturzdiagnosen mit ihrer Thread-Kennung und zeigt die Tiefe jedes Stacks grafisch. Sie können sie sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any entries at all — crashes of the Web Publishing Engine are not normal, so every one deserves investigation.</source>
        <translation>Überhaupt Einträge — Abstürze der Web Publishing Engine sind nicht normal, daher verdient jeder eine Untersuchung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crashes that repeat at similar times — they may point to a particular WebDirect user action or to a scheduled process that sets the crash off.</source>
        <translation>Abstürze, die zu ähnlichen Zeiten wiederkehren — sie können auf eine bestimmte Aktion eines WebDirect-Benutzers oder einen geplanten Prozess hinweisen, der den Absturz auslöst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stack traces — these are what to pass to Claris support for diagnosis.</source>
        <translation>Stacktraces — diese geben Sie zur Diagnose an den Claris-Support weiter.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The WPE log records the request activity of the Web Publishing Engine: requests to its XML and JSON modules, errors, and details of the clients.</source>
        <translation>Das WPE-Protokoll erfasst die Anfrageaktivität der Web Publishing Engine: Anfragen an ihre XML- und JSON-Module, Fehler und Details zu den Clients.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click Unique IPs or Accounts to open a breakdown panel.</source>
        <translation>Die Ansicht hat vier Karten: Anfragen gesamt, Fehler, Eindeutige IPs und Konten. Klicken Sie auf Eindeutige IPs oder Konten, um ein Aufschlüsselungsfeld zu öffnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While a live server is connected, the view shows whether WPE autostart is on. When autostart is off and severe errors are present, the view shows a warning.</source>
        <translation>Bei Verbindung mit einem laufenden Server zeigt die Ansicht, ob der WPE-Autostart eingeschaltet ist. Ist der Autostart aus und es gibt schwere Fehler, zeigt die Ansicht eine Warnung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Module Types — a pie chart of how the requests divide between XML and JSON.</source>
        <translation>Modultypen — ein Kreisdiagramm der Verteilung der Anfragen auf XML und JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — a bar chart of the 10 most frequent error codes.</source>
        <translation>Häufigste Fehlercodes — ein Balkendiagramm der 10 häufigsten Fehlercodes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charts are hidden while a filter or a breakdown panel is active.</source>
        <translation>Die Diagramme sind ausgeblendet, solange ein Filter oder ein Aufschlüsselungsfeld aktiv ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP Address Breakdown — per IP address the Requests, the Severe count, the Accounts and the Modules. Click a row to filter.</source>
        <translation>Aufschlüsselung nach IP-Adresse — je IP-Adresse Anfragen, Fehler (die Zahl schwerer Fehler), Konten und Module. Klicken Sie auf eine Zeile, um zu filtern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Breakdown — per account the Requests, the Severe count, the IPs and the Modules. Click a row to filter.</source>
        <translation>Aufschlüsselung nach Konto — je Konto Anfragen, Fehler (die Zahl schwerer Fehler), IP-Adressen und Module. Klicken Sie auf eine Zeile, um zu filtern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes and Message. Hover over an error code to see its description; byte counts are shown in human-readable units. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten sind Zeitstempel, Schweregrad, Client-IP, Konto, Modul (XML/JSON), FM-Fehler, Bytes und Meldung. Halten Sie den Mauszeiger über einen Fehlercode, um seine Beschreibung zu sehen; Bytezahlen werden in gut lesbaren Einheiten angezeigt. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Severe errors — every entry of severe level stands for a request that failed completely.</source>
        <translation>Schwere Fehler — jeder Eintrag der Stufe Severe steht für eine Anfrage, die vollständig gescheitert ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A high error rate from one IP address — it may point to a misconfigured web application.</source>
        <translation>Eine hohe Fehlerquote von einer IP-Adresse — kann auf eine falsch konfigurierte Webanwendung hinweisen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML module activity where only JSON is expected — legacy Custom Web Publishing may still be in use.</source>
        <translation>Aktivität des XML-Moduls, wo nur JSON erwartet wird — vielleicht wird noch altes Custom Web Publishing verwendet.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The Load Schedules log records the outcome of schedule import operations: which schedules were loaded successfully and which had missing files or other errors.</source>
        <translation>Das Protokoll Zeitplan-Importe erfasst das Ergebnis von Zeitplan-Importen: welche Zeitpläne erfolgreich geladen wurden und bei welchen Dateien fehlten oder andere Fehler auftraten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing Files (the schedules whose file references are missing); Schedule Types (the number of distinct schedule types).</source>
        <translation>Die Ansicht hat vier Karten: Zeilen gesamt; Geladen (die erfolgreich importierten Zeitpläne); Fehlende Dateien (die Zeitpläne, deren Dateiverweise fehlen); Zeitplantypen (die Zahl verschiedener Zeitplantypen).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instead of a conventional data table, the view shows every schedule entry as a card coloured by its kind:</source>
        <translation>Statt einer üblichen Datentabelle zeigt die Ansicht jeden Zeitplaneintrag als Karte, farbig nach seiner Art:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green (Loaded) — the schedule was imported successfully; the card shows the schedule&apos;s name and type.</source>
        <translation>Grün (Geladen) — der Zeitplan wurde erfolgreich importiert; die Karte zeigt Name und Typ des Zeitplans.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red (Missing File) — the schedule refers to a file that was not found; the card shows the path of the missing file in red.</source>
        <translation>Rot (Datei fehlt) — der Zeitplan verweist auf eine nicht gefundene Datei; die Karte zeigt den Pfad der fehlenden Datei in Rot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue (Summary) — the summary lines of the import log.</source>
        <translation>Blau (Zusammenfassung) — die Zusammenfassungszeilen des Importprotokolls.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray (Info) — informational lines.</source>
        <translation>Grau (Info) — Informationszeilen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries with a missing file — the schedule is configured, but the database file is not where the server expects it. Restore the file or update the schedule&apos;s path.</source>
        <translation>Einträge mit fehlender Datei — der Zeitplan ist eingerichtet, aber die Datenbankdatei liegt nicht dort, wo der Server sie erwartet. Stellen Sie die Datei wieder her oder passen Sie den Pfad des Zeitplans an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected schedule types — confirm that every listed schedule matches the server configuration you intend.</source>
        <translation>Unerwartete Zeitplantypen — prüfen Sie, ob jeder aufgeführte Zeitplan der beabsichtigten Serverkonfiguration entspricht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card-Based Display</source>
        <translation>Anzeige als Karten</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-45"/>
        <source>The table&apos;s columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a readable description from the built-in FileMaker error dictionary), %8 and %9. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind %1, %2, %3, %4, %5, %6, %7 (aufgelöst zu einer lesbaren Beschreibung aus dem eingebauten FileMaker-Fehlerverzeichnis), %8 und %9. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-126"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5 and %6. You can sort it and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind %1, %2 (ein farbiges Abzeichen), %3, %4, %5 und %6. Sie können sie sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5, %6, %7 and %8. You can sort it and export it as CSV.</source>
        <translation>Die Spalten der Tabelle sind %1, %2 (ein farbiges Abzeichen), %3, %4, %5, %6, %7 und %8. Sie können sie sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-114"/>
        <source>An aggregated table of totals per client with the columns %1, %2, %3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A to Z; you can sort it by any column and export it as CSV.</source>
        <translation>Eine zusammengefasste Tabelle der Summen je Client mit den Spalten %1, %2, %3, %4, %5, %6, %7, %8 und %9. Sie öffnet sich nach Client-Namen sortiert, von A bis Z; Sie können sie nach jeder Spalte sortieren und als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A collapsible detail table of the individual log entries. It is normally collapsed and expands by itself when you click the Remote Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and you can export it as CSV.</source>
        <translation>Eine einklappbare Detailtabelle der einzelnen Protokolleinträge. Sie ist normalerweise eingeklappt und klappt von selbst auf, wenn Sie auf das Diagramm &quot;Remote-Aufrufe&quot; klicken. Ihre Spalten sind %1, %2, %3, %4, %5, %6, %7 und %8, und Sie können sie als CSV exportieren.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 and %16. %7 is coloured red below 95 percent and orange from 95 to 99 percent; %9 is coloured red at 5 or more and orange at 3 or more. You can sort the table and export it as CSV.</source>
        <translation>Die Spalten sind %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 und %16. %7 ist unter 95 Prozent rot und von 95 bis 99 Prozent orange; %9 ist ab 5 rot und ab 3 orange. Sie können die Tabelle sortieren und als CSV exportieren.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../../src/ai/providers/HttpSession.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
</context>
<context>
    <name>KeychainHelper</name>
    <message>
        <location filename="../../src/app/keychain/KeychainHelper.cpp" line="+219"/>
        <source>Failed to save credentials (error %1).</source>
        <translation>Anmeldedaten konnten nicht gespeichert werden (Fehler %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete credentials (error %1).</source>
        <translation>Anmeldedaten konnten nicht gelöscht werden (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>LLMProviderError</name>
    <message>
        <location filename="../../src/ai/providers/LLMProvider.cpp" line="+78"/>
        <source>Model &apos;%1&apos; not found</source>
        <translation>Modell &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streaming error: %1</source>
        <translation>Fehler beim Streaming: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to the LLM provider</source>
        <translation>Keine Verbindung zum LLM-Anbieter möglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received an invalid response</source>
        <translation>Ungültige Antwort erhalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>Die Daten konnten nicht gelesen werden, weil sie nicht das richtige Format haben.</translation>
    </message>
</context>
<context>
    <name>LogCorrelation</name>
    <message>
        <location filename="../../src/analysis/anomaly/LogCorrelation.cpp" line="+208"/>
        <source>1 incident</source>
        <translation>1 Vorfall</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n incidents</source>
        <translation>
            <numerusform>%n Vorfall</numerusform>
            <numerusform>%n Vorfälle</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 anomaly</source>
        <translation>1 Anomalie</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n anomalies</source>
        <translation>
            <numerusform>%n Anomalie</numerusform>
            <numerusform>%n Anomalien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Backup Performance Impact</source>
        <translation>Auswirkung einer Sicherung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A backup schedule appears to have caused cache flushing, leading to elevated elapsed times and potential client impact.</source>
        <translation>Ein Sicherungszeitplan hat offenbar den Cache geleert; das führte zu erhöhten verstrichenen Zeiten und möglichen Auswirkungen auf Clients.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule backups during off-peak hours</source>
        <translation>Sicherungen außerhalb der Stoßzeiten planen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider progressive backups to reduce cache impact</source>
        <translation>Progressive Sicherungen erwägen, um die Auswirkung auf den Cache zu verringern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monitor cache hit ratio recovery time after backups</source>
        <translation>Erholungszeit der Cache-Trefferquote nach Sicherungen beobachten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify backup storage I/O is not saturating the disk</source>
        <translation>Prüfen, dass die E/A des Sicherungsspeichers die Festplatte nicht auslastet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server Resource Exhaustion</source>
        <translation>Erschöpfte Serverressourcen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console reported CPU or memory alerts coinciding with performance degradation. The server may be under-provisioned or experiencing runaway processes.</source>
        <translation>Die Admin Console meldete CPU- oder Speicherwarnungen zeitgleich mit einem Leistungsabfall. Der Server ist vielleicht zu knapp ausgestattet, oder Prozesse laufen außer Kontrolle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for runaway scripts or PSOS sessions consuming CPU</source>
        <translation>Nach außer Kontrolle geratenen Scripts oder PSOS-Sitzungen suchen, die CPU verbrauchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server RAM allocation vs. cache size settings</source>
        <translation>RAM-Zuteilung des Servers mit den Einstellungen der Cachegröße vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider increasing server resources or reducing concurrent user load</source>
        <translation>Mehr Serverressourcen oder weniger gleichzeitige Benutzerlast erwägen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for antivirus scans or OS updates running during this window</source>
        <translation>Nach Virenscans oder Betriebssystem-Updates in diesem Zeitfenster suchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Record Locking Contention</source>
        <translation>Konflikte durch Datensatzsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait time dominated operations detected alongside performance spikes. Multiple clients or scripts are likely competing for the same records.</source>
        <translation>Vorgänge mit überwiegender Wartezeit zusammen mit Leistungsspitzen erkannt. Wahrscheinlich konkurrieren mehrere Clients oder Scripts um dieselben Datensätze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identify the locked table/records from TopCallStats targets</source>
        <translation>Gesperrte Tabelle/Datensätze anhand der TopCallStats-Ziele ermitteln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script steps that hold locks for extended periods</source>
        <translation>Scriptschritte prüfen, die Sperren lange halten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider Commit Records steps in long-running scripts</source>
        <translation>Schritte &quot;Datensatz/Abfrage übertragen&quot; in lang laufenden Scripts erwägen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for users leaving records open in connected layouts</source>
        <translation>Prüfen, ob Benutzer Datensätze in verbundenen Layouts offen lassen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script Error Cascade</source>
        <translation>Kaskade von Script-Fehlern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors coincided with performance issues. Failing scripts may be retrying, creating load, or leaving records in inconsistent states.</source>
        <translation>Script-Ausführungsfehler fielen mit Leistungsproblemen zusammen. Scheiternde Scripts wiederholen sich vielleicht, erzeugen Last oder hinterlassen Datensätze in inkonsistentem Zustand.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check which scripts are failing and their error codes</source>
        <translation>Prüfen, welche Scripts scheitern und mit welchen Fehlercodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script error handling — are failed scripts retrying aggressively?</source>
        <translation>Fehlerbehandlung der Scripts prüfen — wiederholen gescheiterte Scripts zu aggressiv?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify scripts are not leaving records locked on error</source>
        <translation>Prüfen, dass Scripts bei einem Fehler keine Datensätze gesperrt lassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check if scheduled scripts are running during peak usage</source>
        <translation>Prüfen, ob geplante Scripts in Stoßzeiten laufen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server Crash / Instability</source>
        <translation>Serverabsturz / Instabilität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process crashes and/or mass disconnections detected. The FileMaker Server process may have crashed and restarted.</source>
        <translation>Prozessabstürze und/oder Massentrennungen erkannt. Der FileMaker Server-Prozess ist möglicherweise abgestürzt und wurde neu gestartet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Event Log for Event 701 crash details</source>
        <translation>Ereignisprotokoll auf Details zum Absturz (Ereignis 701) prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review crash logs (fmscwpc) for stack traces</source>
        <translation>Absturzprotokolle (fmscwpc) auf Stacktraces prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if the crash correlates with specific client operations</source>
        <translation>Prüfen, ob der Absturz mit bestimmten Client-Vorgängen zusammenhängt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify server is running the latest FMS patch</source>
        <translation>Prüfen, dass auf dem Server der neueste FMS-Patch läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor for recurring crashes at similar times</source>
        <translation>Auf wiederkehrende Abstürze zu ähnlichen Zeiten achten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>API Load Impact</source>
        <translation>Auswirkung von API-Last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors coincide with performance degradation. Heavy API traffic may be contributing to server load, or the performance issues are causing API timeouts.</source>
        <translation>Data-API-Fehler fallen mit einem Leistungsabfall zusammen. Starker API-Verkehr trägt vielleicht zur Serverlast bei, oder die Leistungsprobleme verursachen Zeitüberschreitungen der API.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review Data API request volume and error codes</source>
        <translation>Anfragevolumen und Fehlercodes der Data API prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if API clients are retrying failed requests (amplifying load)</source>
        <translation>Prüfen, ob API-Clients gescheiterte Anfragen wiederholen (und so die Last verstärken)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider API rate limiting if not already configured</source>
        <translation>API-Ratenbegrenzung erwägen, falls noch nicht eingerichtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify API session management — leaked sessions consume resources</source>
        <translation>Sitzungsverwaltung der API prüfen — nicht geschlossene Sitzungen verbrauchen Ressourcen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Persistent Script Errors</source>
        <translation>Anhaltende Script-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 script errors detected across 1 burst. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>%1 Script-Fehler in 1 Häufung erkannt. Sie können auf nicht behandelte Fehler in geplanten oder ausgelösten Scripts hinweisen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 script errors detected across %n bursts. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>
            <numerusform>%1 Script-Fehler in %n Häufung erkannt. Sie können auf nicht behandelte Fehler in geplanten oder ausgelösten Scripts hinweisen.</numerusform>
            <numerusform>%1 Script-Fehler in %n Häufungen erkannt. Sie können auf nicht behandelte Fehler in geplanten oder ausgelösten Scripts hinweisen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review the error codes in the anomaly details above to identify the root cause</source>
        <translation>Fehlercodes in den Anomaliedetails oben prüfen, um die Ursache zu finden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if scripts have proper error handling (Set Error Capture + If Get(LastError))</source>
        <translation>Prüfen, ob Scripts eine richtige Fehlerbehandlung haben (Fehleraufzeichnung setzen + Wenn Hole(LetzteFehlerNr))</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for PSoS calls where found set may be empty — a common source of benign 401 errors</source>
        <translation>Nach PSoS-Aufrufen mit möglicherweise leerer Ergebnismenge suchen — eine häufige Quelle harmloser Fehler 401</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter in Detection Thresholds to exclude known noise error codes</source>
        <translation>Mit dem Filter Fehler auslassen unter Erkennungsschwellen bekannte störende Fehlercodes ausnehmen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>API Error Spike</source>
        <translation>Spitze der API-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 API errors from %2 without corresponding server performance degradation. The errors may be client-side issues or expected application behavior.</source>
        <translation>%1 API-Fehler von %2 ohne entsprechenden Leistungsabfall des Servers. Die Fehler können clientseitige Probleme oder erwartetes Anwendungsverhalten sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Review the specific error codes — some (like 401) may indicate expected application logic</source>
        <translation>Die einzelnen Fehlercodes prüfen — manche (wie 401) können erwartete Anwendungslogik bedeuten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check if API clients are sending malformed requests or hitting missing layouts</source>
        <translation>Prüfen, ob API-Clients fehlerhafte Anfragen senden oder fehlende Layouts ansprechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify related table configurations if errors reference empty relationships</source>
        <translation>Konfiguration der Bezugstabellen prüfen, wenn Fehler auf leere Beziehungen verweisen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter to exclude known benign error codes from detection</source>
        <translation>Mit dem Filter Fehler auslassen bekannte harmlose Fehlercodes von der Erkennung ausnehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event Log Error Burst</source>
        <translation>Fehlerhäufung im Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 server errors detected in the Event Log. Review the event IDs and descriptions to determine severity.</source>
        <translation>%1 Serverfehler im Ereignisprotokoll erkannt. Prüfen Sie die Ereignis-IDs und Beschreibungen, um den Schweregrad zu bestimmen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the specific event IDs in the anomaly details above</source>
        <translation>Die einzelnen Ereignis-IDs in den Anomaliedetails oben prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for recurring event IDs that may indicate a persistent issue</source>
        <translation>Nach wiederkehrenden Ereignis-IDs suchen, die auf ein anhaltendes Problem hinweisen können</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cross-reference with Event Log view for full context around each error</source>
        <translation>Mit der Ansicht Ereignisprotokoll abgleichen, um den vollen Kontext jedes Fehlers zu sehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Omit Errors filter to exclude known benign event IDs from detection</source>
        <translation>Mit dem Filter Fehler auslassen bekannte harmlose Ereignis-IDs von der Erkennung ausnehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for external factors: OS updates, antivirus scans, backup storage I/O</source>
        <translation>Nach äußeren Faktoren suchen: Betriebssystem-Updates, Virenscans, E/A des Sicherungsspeichers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Performance Troubleshooter for detailed elapsed time drill-down</source>
        <translation>Die Leistungsdiagnose für eine genaue Aufschlüsselung der verstrichenen Zeit nutzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server hardware utilization during this window</source>
        <translation>Auslastung der Serverhardware in diesem Zeitfenster prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Narrow the date range around this spike and check individual log views for context</source>
        <translation>Den Datumsbereich um diese Spitze eingrenzen und die einzelnen Protokollansichten auf Kontext prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation</source>
        <translation>Leistungsabfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time spikes detected in server stats, but no anomalies were found in other loaded log types during this window. The cause may be external to FileMaker Server.</source>
        <translation>In der Serverstatistik wurden Spitzen der verstrichenen Zeit erkannt, aber in den anderen geladenen Protokolltypen gab es in diesem Zeitfenster keine Anomalien. Die Ursache liegt möglicherweise außerhalb von FileMaker Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed time spikes detected in server stats. Load additional log types (Event, TopCallStats, ClientStats) for deeper analysis.</source>
        <translation>In der Serverstatistik wurden Spitzen der verstrichenen Zeit erkannt. Laden Sie weitere Protokolltypen (Event, TopCallStats, ClientStats) für eine tiefere Analyse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 (1 burst)</source>
        <translation>%1 (1 Häufung)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n bursts)</source>
        <translation>
            <numerusform>%1 (%n Häufung)</numerusform>
            <numerusform>%1 (%n Häufungen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Failing Scripts</source>
        <translation>Am häufigsten scheiternde Scripts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Error Codes</source>
        <translation>Script-Fehlercodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Error Codes</source>
        <translation>API-Fehlercodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow Operations</source>
        <translation>Langsame Vorgänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier Clients</source>
        <translation>Auffällige Clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak Elapsed Time</source>
        <translation>Höchste verstrichene Zeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN → WHO → WHAT)</source>
        <translation>Die Leistungsdiagnose für eine tiefere Analyse der verstrichenen Zeit nutzen (WANN → WER → WAS)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check Event Log view for full server event history around this time window</source>
        <translation>In der Ansicht Ereignisprotokoll den vollständigen Verlauf der Serverereignisse um dieses Zeitfenster prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Top Call Stats to identify specific expensive operations and target tables</source>
        <translation>In der Top-Aufrufstatistik bestimmte aufwendige Vorgänge und Zieltabellen ermitteln</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verify network infrastructure stability during this period</source>
        <translation>Stabilität der Netzwerkinfrastruktur in diesem Zeitraum prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This incident spans %1 — consider whether multiple root causes may be involved</source>
        <translation>Dieser Vorfall umfasst %1 — erwägen Sie, ob mehrere Ursachen beteiligt sein können</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export log data to CSV for offline analysis or sharing with Claris support</source>
        <translation>Protokolldaten als CSV exportieren, für die Offline-Analyse oder zum Teilen mit dem Claris-Support</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+90"/>
        <source>1 log type: %1</source>
        <translation>1 Protokolltyp: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n log types: %1</source>
        <translation>
            <numerusform>%n Protokolltyp: %1</numerusform>
            <numerusform>%n Protokolltypen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFilePicker</name>
    <message>
        <location filename="../../src/app/import/LogFilePicker.cpp" line="+197"/>
        <source>Log Files (*.log *.txt)</source>
        <translation>Protokolldateien (*.log *.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogType</name>
    <message>
        <location filename="../../src/model/LogType.cpp" line="+18"/>
        <source>Top Call Stats</source>
        <translation>Top-Aufrufstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most expensive database operations with detailed timing breakdown</source>
        <translation>Aufwendigste Datenbankvorgänge mit genauer Aufteilung der Zeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server events, errors, schedule execution, and process management</source>
        <translation>Serverereignisse, Fehler, Zeitpläne und Prozessverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Zugriffsprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client connections, disconnections, and database access patterns</source>
        <translation>Client-Verbindungen, Trennungen und Muster der Datenbankzugriffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Stats</source>
        <translation>Client-Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-client resource consumption and performance metrics</source>
        <translation>Ressourcenverbrauch und Leistungskennzahlen je Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregate server health: cache hit %, clients, disk I/O, calls/sec</source>
        <translation>Gesamtzustand des Servers: Cache-Treffer %, Clients, Festplatten-E/A, Aufrufe/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Events</source>
        <translation>Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors from scheduled tasks</source>
        <translation>Script-Ausführungsfehler aus geplanten Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Errors</source>
        <translation>Script-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server-side script errors: which script, step, and error code (Set Error Logging)</source>
        <translation>Serverseitige Script-Fehler: Script, Schritt, Fehlercode (Fehlerprotokollierung setzen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FileMaker Data API request/response activity</source>
        <translation>Anfrage-/Antwortaktivität der FileMaker Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData API request/response activity</source>
        <translation>Anfrage-/Antwortaktivität der OData API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console alerts, CPU/memory notifications</source>
        <translation>Warnungen der Admin Console, CPU-/Speicherbenachrichtigungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing</source>
        <translation>Web Publishing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine crash diagnostics and stack traces</source>
        <translation>Absturzdiagnosen und Stacktraces der Web Publishing Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Schedules</source>
        <translation>Zeitplan-Importe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule import results and missing file warnings</source>
        <translation>Ergebnisse von Zeitplan-Importen und Warnungen zu fehlenden Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE Log</source>
        <translation>WPE-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine request logs (XML/JSON)</source>
        <translation>Anfrageprotokolle der Web Publishing Engine (XML/JSON)</translation>
    </message>
</context>
<context>
    <name>MarkdownTextView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="-90"/>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open this address in your browser?</source>
        <translation>Diese Adresse im Browser öffnen?</translation>
    </message>
</context>
<context>
    <name>OpenAICompatibleClient</name>
    <message>
        <location filename="../../src/ai/providers/OpenAICompatibleClient.cpp" line="+262"/>
        <source>Authentication failed — check the API key for this connection.</source>
        <translation>Authentifizierung fehlgeschlagen — prüfen Sie den API-Schlüssel dieser Verbindung.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewCards.cpp" line="+19"/>
        <location line="+28"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="-27"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — your selected model is remote, so analysis leaves this computer</source>
        <translation> — Ihr gewähltes Modell ist remote, die Analyse verlässt also diesen Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> locally</source>
        <translation> lokal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI Assistant — %1</source>
        <translation>KI-Assistent — %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 connected%2. Use &quot;Explain These Findings&quot; on any view where your filtered data fits in the model&apos;s context window for AI-powered analysis.</source>
        <translation>%1 verbunden%2. Nutzen Sie &quot;Ergebnisse erklären&quot; in jeder Ansicht, deren gefilterte Daten in das Kontextfenster des Modells passen, für eine KI-gestützte Analyse.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Server — %1</source>
        <translation>Server — %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected to FMS %1. Server metadata is enriching your log analysis.</source>
        <translation>Verbunden mit FMS %1. Server-Metadaten ergänzen Ihre Protokollanalyse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live metadata — database sizes, client sessions, and configuration details.</source>
        <translation>Verbinden Sie sich mit Ihrem FileMaker Server, um die Protokollanalyse um aktuelle Metadaten zu ergänzen — Datenbankgrößen, Client-Sitzungen und Konfigurationsdetails.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Performance Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guided 3-step drill-down to identify performance bottlenecks</source>
        <translation>Geführte Aufschlüsselung in 3 Schritten, um Leistungsengpässe zu finden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-log anomaly detection — find incidents that span multiple log types with configurable thresholds</source>
        <translation>Protokollübergreifende Anomalieerkennung — Vorfälle über mehrere Protokolltypen finden, mit einstellbaren Schwellenwerten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Activity Timeline</source>
        <translation>Zeitachse der Serveraktivität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeline of all server activity — scheduled scripts, PSoS sessions, and client connections across all types</source>
        <translation>Zeitachse aller Serveraktivität — geplante Scripts, PSoS-Sitzungen und Client-Verbindungen aller Typen</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n log type(s) loaded</source>
        <translation>
            <numerusform>%n Protokolltyp geladen</numerusform>
            <numerusform>%n Protokolltypen geladen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="+119"/>
        <source>NUL bytes stood over the rest of this line where text may have been: it begins as an entry&apos;s timestamp but opens no entry, and the entry before it does not go on in it. It was left out.</source>
        <translation>Über dem Rest dieser Zeile standen NUL-Bytes, wo Text gewesen sein kann: Sie beginnt wie der Zeitstempel eines Eintrags, beginnt aber keinen Eintrag, und der Eintrag vor ihr setzt sich in ihr nicht fort. Sie wurde ausgelassen.</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last byte); each was replaced by �</source>
        <translation>Die Datei ist UTF-16, und Bytes in dieser Zeile sind kein UTF-16-Text (ein Surrogat ohne Partner oder ein einzelnes letztes Byte); jedes wurde durch � ersetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no character or a cut last one); each was replaced by �</source>
        <translation>Die Datei ist UTF-32, und Bytes in dieser Zeile sind kein UTF-32-Text (ein Wert, der kein Zeichen ist, oder ein abgeschnittener letzter); jedes wurde durch � ersetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes in this line are no UTF-8 text; each was replaced by �</source>
        <translation>Bytes in dieser Zeile sind kein UTF-8-Text; jedes wurde durch � ersetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A carriage return inside this line does not end it (the next line opens no entry); it was kept as part of the text</source>
        <translation>Ein Wagenrücklauf in dieser Zeile beendet sie nicht (die nächste Zeile beginnt keinen Eintrag); er wurde als Teil des Textes behalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes between two parts of the file at this line were no text (NUL bytes or a byte-order mark); they were left out</source>
        <translation>Bytes zwischen zwei Teilen der Datei in dieser Zeile waren kein Text (NUL-Bytes oder eine Byte-Order-Markierung); sie wurden ausgelassen</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Error reading file: </source>
        <translation>Fehler beim Lesen der Datei: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not determine log file type</source>
        <translation>Der Typ der Protokolldatei konnte nicht bestimmt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvane doesn&apos;t analyze this log type — skipped</source>
        <translation>Quorvane analysiert diesen Protokolltyp nicht — übersprungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File holds only NUL bytes and no text</source>
        <translation>Die Datei enthält nur NUL-Bytes und keinen Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is 200 MB or larger</source>
        <translation>Die Datei ist 200 MB groß oder größer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.</source>
        <translation>Als Protokolltyp %1 gelesen, aber keine Zeile darin ist ein Eintrag dieses Typs; nichts wurde daraus geladen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 character. It was read as Windows-1252 (Western European).</source>
        <translation>Die Datei ist kein UTF-8: Sie enthält Bytes, die kein UTF-8-Text sind, und kein UTF-8-Zeichen. Sie wurde als Windows-1252 (westeuropäisch) gelesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line of the file is no UTF-8 text; it was read as Windows-1252 (Western European).</source>
        <translation>Eine Zeile der Datei ist kein UTF-8-Text; sie wurde als Windows-1252 (westeuropäisch) gelesen.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines of the file are no UTF-8 text; they were read as Windows-1252 (Western European).</source>
        <translation>
            <numerusform>%n Zeile der Datei ist kein UTF-8-Text; sie wurde als Windows-1252 (westeuropäisch) gelesen.</numerusform>
            <numerusform>%n Zeilen der Datei sind kein UTF-8-Text; sie wurden als Windows-1252 (westeuropäisch) gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bytes in line %1 of the file are no text that could be decoded; they were replaced by �.</source>
        <translation>Bytes in Zeile %1 der Datei ließen sich nicht als Text dekodieren; sie wurden durch � ersetzt.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines of the file hold bytes that are no text that could be decoded, the first line %1; those bytes were replaced by �.</source>
        <translation>
            <numerusform>%n Zeile der Datei enthält Bytes, die sich nicht als Text dekodieren ließen (zuerst Zeile %1); sie wurden durch � ersetzt.</numerusform>
            <numerusform>%n Zeilen der Datei enthalten Bytes, die sich nicht als Text dekodieren ließen (zuerst Zeile %1); sie wurden durch � ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after it was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>Eine Folge von NUL-Bytes (%1 Bytes) steht in Zeile %2 der Datei, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Der Text danach wurde getrennt vom Text davor gelesen und, wo er keinen Eintrag beginnt, ausgelassen und gemeldet; nur NUL-Bytes zwischen den Bytes eines Zeichens lassen es ganz.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after each was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>
            <numerusform>%n Folge von NUL-Bytes (%1 Bytes insgesamt) steht in Zeile %2 der Datei, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Der Text danach wurde getrennt vom Text davor gelesen und, wo er keinen Eintrag beginnt, ausgelassen und gemeldet; nur NUL-Bytes zwischen den Bytes eines Zeichens lassen es ganz.</numerusform>
            <numerusform>%n Folgen von NUL-Bytes (%1 Bytes insgesamt) stehen in den Zeilen %2 der Datei, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Der Text nach jeder Folge wurde getrennt vom Text davor gelesen und, wo er keinen Eintrag beginnt, ausgelassen und gemeldet; nur NUL-Bytes zwischen den Bytes eines Zeichens lassen es ganz.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file changed while it was read; only what it held when reading began was loaded. Load it again for the rest.</source>
        <translation>Die Datei hat sich beim Lesen geändert; geladen wurde nur, was sie zu Beginn des Lesens enthielt. Laden Sie sie erneut für den Rest.</translation>
    </message>
    <message>
        <location filename="../../src/model/store/RegularFile.cpp" line="+34"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="-27"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. The last whole line before them is line %2.</source>
        <translation>Die Datei endet mit %1 NUL-Bytes, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Die letzte vollständige Zeile davor ist Zeile %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut line %2 short; the last whole line is line %3.</source>
        <translation>Die Datei endet mit %1 NUL-Bytes, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Sie schneiden Zeile %2 ab; die letzte vollständige Zeile ist Zeile %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut its first line short.</source>
        <translation>Die Datei endet mit %1 NUL-Bytes, wo Text fehlen kann, wie ein Absturz oder ein Stromausfall ein Protokoll hinterlässt. Sie schneiden ihre erste Zeile ab.</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>NUL bytes stood before this line where text may have been: it opens no entry, and the entry before them does not go on in it. It was left out.</source>
        <translation>Vor dieser Zeile standen NUL-Bytes, wo Text gewesen sein kann: Sie beginnt keinen Eintrag, und der Eintrag vor den NUL-Bytes setzt sich in ihr nicht fort. Sie wurde ausgelassen.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+186"/>
        <location filename="../../src/views/shared/PrintAfterRun.cpp" line="+63"/>
        <source>Preparing the pages for printing…</source>
        <translation>Die Seiten werden für den Druck vorbereitet…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sending the pages to the printer…</source>
        <translation>Die Seiten werden an den Drucker gesendet…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
</context>
<context>
    <name>PrintPageHeader</name>
    <message>
        <location filename="../../src/components/print/PrintPageHeader.cpp" line="+45"/>
        <location line="+22"/>
        <source> (cont.)</source>
        <translation> (Forts.)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>—</source>
        <translation>—</translation>
    </message>
</context>
<context>
    <name>PrintRenderer</name>
    <message>
        <location filename="../../src/components/print/PrintRenderer.cpp" line="+166"/>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be created: %2</source>
        <translation>%1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The pages could not be drawn.</source>
        <translation>Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+41"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF was not saved.</source>
        <translation>Das PDF wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintSequence.cpp" line="+16"/>
        <source>Quorvane — </source>
        <translation>Quorvane — </translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+128"/>
        <source>There are no pages to print.</source>
        <translation>Es gibt keine Seiten zum Drucken.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The printer did not accept the pages.</source>
        <translation>Der Drucker hat die Seiten nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="+120"/>
        <source>This screen is not available in this build of Quorvane.</source>
        <translation>Dieser Bildschirm ist in diesem Build von Quorvane nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Logs</source>
        <translation>Protokolle importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Zeitachse der Serveraktivität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>DDR-Import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parser Unknowns</source>
        <translation>Unbekannte Zeilen</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+23"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServerConnectionState</name>
    <message>
        <location filename="../../src/server/ServerConnectionState.cpp" line="+49"/>
        <source>Invalid server URL.</source>
        <translation>Ungültige Server-URL.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the user name and password from the address; enter them in their own fields.</source>
        <translation>Entfernen Sie Benutzername und Passwort aus der Adresse; tragen Sie sie in ihre eigenen Felder ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credentials are only sent over HTTPS. Use an https:// address for this server.</source>
        <translation>Anmeldedaten werden nur über HTTPS gesendet. Verwenden Sie für diesen Server eine https://-Adresse.</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Connection cancelled — certificate not trusted.</source>
        <translation>Verbindung abgebrochen — Zertifikat nicht vertrauenswürdig.</translation>
    </message>
</context>
<context>
    <name>Severity</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-24"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>StreamingMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+136"/>
        <source>Thinking...</source>
        <translation>Denkt nach...</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantState</name>
    <message>
        <location filename="../../src/ai/AIAssistantState.cpp" line="+14"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The model %1 is chosen until you quit, but this could not be saved.</source>
        <translation>Das Modell %1 ist bis zum Beenden gewählt, konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/ai/AIAssistantAsking.cpp" line="+49"/>
        <source>No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.</source>
        <translation>Kein KI-Modell verfügbar. Stellen Sie sicher, dass Ollama oder LM Studio läuft und ein Modell ausgewählt ist.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>The model returned no answer. The question may not fit the model&apos;s context window of %1 tokens.</source>
        <translation>Das Modell hat keine Antwort geliefert. Die Frage passt möglicherweise nicht in das Kontextfenster des Modells von %1 Token.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantView</name>
    <message>
        <location filename="../../src/views/assistant/AIAssistantView.cpp" line="+117"/>
        <location line="+7"/>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% local by default — Ollama or LM Studio, or connect your own custom or cloud model</source>
        <translation>Standardmäßig 100% lokal — Ollama oder LM Studio, oder verbinden Sie Ihr eigenes benutzerdefiniertes oder Cloud-Modell</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Refresh providers and models</source>
        <translation>Anbieter und Modelle aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Verbindungen verwalten…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add or edit custom and cloud (API-key) endpoints</source>
        <translation>Benutzerdefinierte und Cloud-Endpunkte (mit API-Schlüssel) hinzufügen oder bearbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Select Model</source>
        <translation>Modell auswählen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Local model — nothing leaves this computer.</source>
        <translation>Lokales Modell — nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote model — your data leaves this computer</source>
        <translation>Remote-Modell — Ihre Daten verlassen diesen Computer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Model size affects reliability: larger local models generally produce more accurate analysis, while very small ones are more likely to miss or invent details — so verify findings against the log. Larger models also need more memory and can lag on older machines. Pick what runs well on your hardware.</source>
        <translation>Die Modellgröße beeinflusst die Zuverlässigkeit: Größere lokale Modelle liefern meist genauere Analysen, sehr kleine übersehen oder erfinden eher Details — prüfen Sie die Ergebnisse daher am Protokoll. Größere Modelle brauchen auch mehr Speicher und können auf älteren Rechnern langsam sein. Wählen Sie, was auf Ihrer Hardware gut läuft.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model size, log content, and hardware. Verify any finding against the actual log entries before acting on it.</source>
        <translation>Sprachmodelle können halluzinieren, Details übersehen oder Ihre Daten falsch deuten — und die Qualität hängt von Modellgröße, Protokollinhalt und Hardware ab. Prüfen Sie jedes Ergebnis an den tatsächlichen Protokolleinträgen, bevor Sie handeln.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AI Enhancements</source>
        <translation>KI-Funktionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The AI analyzes your log data and reports key findings using the selected model. It is available on any view where the currently loaded and filtered data fits within the model&apos;s context window.</source>
        <translation>Die KI analysiert Ihre Protokolldaten und meldet die wichtigsten Ergebnisse mit dem gewählten Modell. Sie steht in jeder Ansicht zur Verfügung, deren geladene und gefilterte Daten in das Kontextfenster des Modells passen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Explain These Findings</source>
        <translation>Ergebnisse erklären</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it to get a one-time AI analysis of your current data. If the filtered data does not fit in the model&apos;s context window, it opens the AI Analysis panel with the size of the data and the model&apos;s budget instead — try a narrower date filter or a model with a larger context window.</source>
        <translation>Eine violette Symbolleistentaste erscheint in Protokollansichten, der Leistungsdiagnose und weiteren Bildschirmen. Klicken Sie darauf, um eine einmalige KI-Analyse Ihrer aktuellen Daten zu erhalten. Passen die gefilterten Daten nicht in das Kontextfenster des Modells, öffnet sie stattdessen die KI-Analyse mit der Datenmenge und dem Budget des Modells — versuchen Sie einen engeren Datumsfilter oder ein Modell mit größerem Kontextfenster.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly with timestamps, severities, metrics, and affected log types — to provide deeper root cause analysis.</source>
        <translation>In Schritt 2 (Analyse) erhält die KI die vollständige Zeitachse des Vorfalls — jede Anomalie mit Zeitstempel, Schweregrad, Messwerten und betroffenen Protokolltypen — für eine tiefere Ursachenanalyse.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 (%2) — %3</source>
        <translation>%1 (%2) — %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Performance Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top operations, and provide targeted recommendations.</source>
        <translation>Nach dem Aufschlüsseln bis zu einem bestimmten Client in Schritt 3 kann die KI Engpässe und die wichtigsten Vorgänge analysieren und gezielte Empfehlungen geben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load logs to enable</source>
        <translation>Protokolle laden zum Aktivieren</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+9"/>
        <source>AI Connections</source>
        <translation>KI-Verbindungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantization</source>
        <translation>Quantisierung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Running analysis sends your filtered log data to “%1”. Only use endpoints you trust.</source>
        <translation>Eine Analyse sendet Ihre gefilterten Protokolldaten an „%1“. Verwenden Sie nur Endpunkte, denen Sie vertrauen.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionCard</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionCard.cpp" line="+40"/>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote</source>
        <translation>Remote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An API key is saved for this connection</source>
        <translation>Für diese Verbindung ist ein API-Schlüssel gespeichert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not saved: in use until you quit.</source>
        <translation>Nicht gespeichert: gilt bis zum Beenden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing…</source>
        <translation>Wird getestet…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected — 1 model</source>
        <translation>Verbunden — 1 Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected — %1 models</source>
        <translation>Verbunden — %1 Modelle</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionsView</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionsView.cpp" line="+56"/>
        <source>Connect to any AI server that speaks the OpenAI-compatible API — a local tool on a custom port, a model server on your network, or a cloud provider with your own API key. Ollama and LM Studio on their default ports are detected automatically and don&apos;t need an entry here.</source>
        <translation>Verbinden Sie sich mit jedem KI-Server, der die OpenAI-kompatible API spricht — ein lokales Werkzeug an einem eigenen Port, ein Modellserver in Ihrem Netzwerk oder ein Cloud-Anbieter mit Ihrem eigenen API-Schlüssel. Ollama und LM Studio an ihren Standardports werden automatisch erkannt und brauchen hier keinen Eintrag.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No custom connections yet</source>
        <translation>Noch keine eigenen Verbindungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add one to use a custom port, a server on your network, or a cloud model.</source>
        <translation>Fügen Sie eine hinzu, um einen eigenen Port, einen Server in Ihrem Netzwerk oder ein Cloud-Modell zu nutzen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Connection</source>
        <translation>Verbindung hinzufügen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>100% local by default. Connections you add here may send your log data off this computer — only the ones you choose to use.</source>
        <translation>Standardmäßig 100% lokal. Hier hinzugefügte Verbindungen können Ihre Protokolldaten von diesem Computer senden — nur die, die Sie zur Nutzung auswählen.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The API key of “%1” could not be removed from the system keychain: %2 Remove it there by hand; its name is the connection&apos;s keychain account.</source>
        <translation>Der API-Schlüssel von „%1“ konnte nicht aus dem Schlüsselbund des Systems entfernt werden: %2 Entfernen Sie ihn dort von Hand; sein Name ist das Schlüsselbund-Konto der Verbindung.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>API key not removed</source>
        <translation>API-Schlüssel nicht entfernt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No response — check the URL, port, and that the server is running.</source>
        <translation>Keine Antwort — prüfen Sie URL und Port und ob der Server läuft.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+66"/>
        <source>Customize the question the AI is asked when you click &quot;Explain These Findings&quot; on each view. Leave a field empty to use the built-in default. Click Reset to clear an override.</source>
        <translation>Passen Sie die Frage an, die der KI gestellt wird, wenn Sie in einer Ansicht auf „Ergebnisse erklären“ klicken. Lassen Sie ein Feld leer, um den eingebauten Standard zu verwenden. Klicken Sie auf Zurücksetzen, um eine Überschreibung zu entfernen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Analysis Views</source>
        <translation>Analyseansichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Views</source>
        <translation>Protokollansichten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gantt Chart</source>
        <translation>Gantt-Diagramm</translation>
    </message>
</context>
<context>
    <name>quorvane::AccessLogView</name>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+121"/>
        <source>Analyzing…</source>
        <translation>Wird analysiert…</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+211"/>
        <source>The figures on this page cover every entry in the date range (%1); only the table follows the filter.</source>
        <translation>Die Zahlen dieser Seite umfassen jeden Eintrag im Datumsbereich (%1); nur die Tabelle folgt dem Filter.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-63"/>
        <location line="+6"/>
        <location line="+52"/>
        <location line="+149"/>
        <source>Access Log</source>
        <translation>Zugriffsprotokoll</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-193"/>
        <source>Total Entries</source>
        <translation>Einträge gesamt</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-160"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-141"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+13"/>
        <location line="+66"/>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+66"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+32"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-31"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+1"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+30"/>
        <source>Opens</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Closes</source>
        <translation>Schließungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Unique Users</source>
        <translation>Eindeutige Benutzer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Accessed</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DB Opens</source>
        <translation>DB-Öffnungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unique DBs</source>
        <translation>Eindeutige DBs</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 entry shown</source>
        <translation>1 Eintrag angezeigt</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Access Log — Database Activity</source>
        <translation>Zugriffsprotokoll — Datenbankaktivität</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Log — User Activity (%1)</source>
        <translation>Zugriffsprotokoll — Benutzeraktivität (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>first %1 of %2 entries</source>
        <translation>erste %1 von %2 Einträgen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log — Table</source>
        <translation>Zugriffsprotokoll — Tabelle</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-104"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Denied</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 Eintrag angezeigt</numerusform>
            <numerusform>%1 Einträge angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action: %1</source>
        <translation>Aktion: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client: %1</source>
        <translation>Client: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Total entries: %1</source>
        <translation>Einträge gesamt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique users: %1</source>
        <translation>Eindeutige Benutzer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections: %1</source>
        <translation>Verbindungen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Databases: %1</source>
        <translation>Datenbanken: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied: %1</source>
        <translation>Verweigert: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+24"/>
        <source>Client Types</source>
        <translation>Client-Typen</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-6"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-165"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+56"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+11"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>All Actions</source>
        <translation>Alle Aktionen</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogServerFacts.cpp" line="+78"/>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>enabled</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro/Go timeout: %1 (%2)</source>
        <translation>Pro/Go-Timeout: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect timeout: %1 min</source>
        <translation>WebDirect-Timeout: %1 Min.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ODBC/JDBC: %1</source>
        <translation>ODBC/JDBC: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>quorvane::AnalysisPanelView</name>
    <message>
        <location filename="../../src/views/assistant/AnalysisPanelView.cpp" line="+230"/>
        <source>AI Analysis</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remote model — data leaves this Mac</source>
        <translation>Remote-Modell — Daten verlassen diesen Mac</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dataset Fits!</source>
        <translation>Datenmenge passt!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dataset Too Large for AI</source>
        <translation>Datenmenge zu groß für KI</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current dataset</source>
        <translation>Aktuelle Datenmenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt budget</source>
        <translation>Prompt-Budget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over by</source>
        <translation>Überschreitung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Run AI Analysis</source>
        <translation>KI-Analyse starten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>To reduce the dataset size:</source>
        <translation>So verkleinern Sie die Datenmenge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use a shorter date range (7d, 24h)</source>
        <translation>Kürzeren Datumsbereich wählen (7d, 24h)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a model with a larger context window</source>
        <translation>Modell mit größerem Kontextfenster wählen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Measuring the size of the data…</source>
        <translation>Größe der Daten wird gemessen…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analysis starts as soon as the size is known.</source>
        <translation>Die Analyse beginnt, sobald die Größe bekannt ist.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Context window: %1 tokens, said by the server</source>
        <translation>Kontextfenster: %1 Tokens, vom Server genannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context window: %1 tokens, set by you</source>
        <translation>Kontextfenster: %1 Tokens, von Ihnen festgelegt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked against what the server says it read</source>
        <translation>Kontextfenster: %1 Tokens, geschätzt: Deswegen wird nichts abgelehnt, und die Antwort wird daran geprüft, wie viel der Server nach eigener Angabe gelesen hat</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> tokens</source>
        <translation> Token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> tokens (half the context, at least 500)</source>
        <translation> Token (halber Kontext, mindestens 500)</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unfinished answer</source>
        <translation>Unvollständige Antwort</translation>
    </message>
</context>
<context>
    <name>quorvane::Application</name>
    <message>
        <location filename="../../src/app/shell/Application.cpp" line="+113"/>
        <source>AI Prompts</source>
        <translation>KI-Prompts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Connections</source>
        <translation>KI-Verbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Servers</source>
        <translation>Vertrauenswürdige Server</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose Files...</source>
        <translation>Dateien auswählen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane Help</source>
        <translation>Quorvane-Hilfe</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some Files Were Not Loaded</source>
        <translation>Einige Dateien wurden nicht geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the chosen files were loaded.</source>
        <translation>Keine der gewählten Dateien wurde geladen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files were not loaded:</source>
        <translation>Diese Dateien wurden nicht geladen:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+2"/>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>quorvane::BackupBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+275"/>
        <source>Backup Configuration</source>
        <translation>Sicherungskonfiguration</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Backup path: %1</source>
        <translation>Sicherungspfad: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parallel backup: %1</source>
        <translation>Parallele Sicherung: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>quorvane::CertificateBox</name>
    <message>
        <location line="-101"/>
        <source>SSL Certificate</source>
        <translation>SSL-Zertifikat</translation>
    </message>
</context>
<context>
    <name>quorvane::ChartView</name>
    <message>
        <location filename="../../src/components/charts/ChartView.cpp" line="+66"/>
        <source>Drag to save the chart as a PNG file</source>
        <translation>Ziehen, um das Diagramm als PNG-Datei zu speichern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export or drag out the chart</source>
        <translation>Diagramm exportieren oder herausziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
</context>
<context>
    <name>quorvane::ClearableChip</name>
    <message>
        <location filename="../../src/views/stats/StatsScreenParts.cpp" line="+213"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
</context>
<context>
    <name>quorvane::ClientStatsView</name>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+374"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+73"/>
        <location line="+202"/>
        <source>Client Stats</source>
        <translation>Client-Statistik</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-201"/>
        <source>Total Intervals</source>
        <translation>Intervalle gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Eindeutige Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Calls</source>
        <translation>Aufrufe gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Elapsed</source>
        <translation>Zeit gesamt</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>1 Client mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>
            <numerusform>%1 Client mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert</numerusform>
            <numerusform>%1 Clients mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Raw Client Statistics (1 entry)</source>
        <translation>Rohdaten der Client-Statistik (1 Eintrag)</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-251"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-90"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-153"/>
        <source>Max Elapsed</source>
        <translation>Max. Zeit</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Total Network</source>
        <translation>Netzwerk gesamt</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-198"/>
        <source>1 client</source>
        <translation>1 Client</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 Client</numerusform>
            <numerusform>%1 Clients</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-4"/>
        <location line="+12"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+179"/>
        <location line="+42"/>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-28"/>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <location line="+34"/>
        <source>Elapsed</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-26"/>
        <source>Bytes In</source>
        <translation>Bytes ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Bytes Out</source>
        <translation>Bytes aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+13"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+17"/>
        <source>Net In</source>
        <translation>Netz ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Netz aus</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-229"/>
        <source>The figures on this page cover every call in the date range (%1); only the raw statistics follow the selected time range.</source>
        <translation>Die Zahlen dieser Seite umfassen jeden Aufruf im Datumsbereich (%1); nur die Rohdaten folgen dem gewählten Zeitraum.</translation>
    </message>
    <message>
        <location line="+239"/>
        <source>Unique clients: %1</source>
        <translation>Eindeutige Clients: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total calls: %1</source>
        <translation>Aufrufe gesamt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total elapsed: %1</source>
        <translation>Zeit gesamt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max.: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+16"/>
        <source>Top Resource Consumers</source>
        <translation>Größte Ressourcenverbraucher</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Client Stats — Charts</source>
        <translation>Client-Statistik — Diagramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Top Clients Time Breakdown</source>
        <translation>Zeitaufteilung der größten Clients</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Client Stats — Client Summary</source>
        <translation>Client-Statistik — Client-Übersicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 clients</source>
        <translation>erste %1 von %2 Clients</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Stats — Raw Statistics</source>
        <translation>Client-Statistik — Rohdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>erste %1 von %2 Einträgen</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Client Summary</source>
        <translation>Client-Übersicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Stats — Summary</source>
        <translation>Client-Statistik — Übersicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats — Raw</source>
        <translation>Client-Statistik — Rohdaten</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-19"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+35"/>
        <source>Remote Calls Over Time</source>
        <translation>Remote-Aufrufe über die Zeit</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Ziehen, um die Tabelle zu filtern</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-16"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-133"/>
        <location line="+34"/>
        <location line="+102"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+8"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-69"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean: %1</source>
        <translation>1 Client mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean: %2</source>
        <translation>
            <numerusform>%1 Client mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert: %2</numerusform>
            <numerusform>%1 Clients mit verstrichener Zeit &gt; 2 Standardabweichungen über dem Mittelwert: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+29"/>
        <source>Anomalous Clients Detected</source>
        <translation>Auffällige Clients erkannt</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+28"/>
        <source>Raw Client Statistics (%1 entries)</source>
        <translation>
            <numerusform>Rohdaten der Client-Statistik (%1 Eintrag)</numerusform>
            <numerusform>Rohdaten der Client-Statistik (%1 Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/analysis/ClientStatsAnalysis.cpp" line="+311"/>
        <source>Remote Calls</source>
        <translation>Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-8"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-98"/>
        <location line="+32"/>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-9"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-29"/>
        <location line="+31"/>
        <source>I/O</source>
        <translation>E/A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>quorvane::ConnectionEditor</name>
    <message>
        <location filename="../../src/app/settings/ConnectionEditor.cpp" line="+73"/>
        <source>Add Connection</source>
        <translation>Verbindung hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Connection</source>
        <translation>Verbindung bearbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>e.g. OpenAI, Office GPU box</source>
        <translation>z. B. OpenAI, GPU-Rechner im Büro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill in a common endpoint, then add your key if needed.</source>
        <translation>Einen gängigen Endpunkt eintragen, dann bei Bedarf Ihren Schlüssel hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Base URL</source>
        <translation>Basis-URL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The OpenAI-style base URL, including the version segment (usually ends in /v1).</source>
        <translation>Die Basis-URL im OpenAI-Stil, einschließlich Versionsteil (endet meist auf /v1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved — type to replace</source>
        <translation>Gespeichert — zum Ersetzen tippen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste your API key</source>
        <translation>API-Schlüssel einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the saved key</source>
        <translation>Gespeicherten Schlüssel entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave blank for local servers. Stored securely in the system keychain — never written to disk in the clear.</source>
        <translation>Für lokale Server leer lassen. Sicher im Schlüsselbund des Systems gespeichert — nie im Klartext auf die Festplatte geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address now names another server: the saved key is not sent there. Type the key again to use it with this server; otherwise saving removes it.</source>
        <translation>Die Adresse nennt jetzt einen anderen Server: Der gespeicherte Schlüssel wird nicht dorthin gesendet. Geben Sie den Schlüssel erneut ein, um ihn mit diesem Server zu nutzen; sonst entfernt ihn das Speichern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This endpoint is not on this computer. Log data you analyze with it will be sent to that server.</source>
        <translation>Dieser Endpunkt liegt nicht auf diesem Computer. Protokolldaten, die Sie damit analysieren, werden an diesen Server gesendet.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Without Testing</source>
        <translation>Ohne Test speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Testing…</source>
        <translation>Wird getestet…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Das sieht nicht nach einer gültigen URL aus.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Couldn&apos;t connect — check the URL, port, and that the server is running.</source>
        <translation>Keine Verbindung — prüfen Sie URL und Port und ob der Server läuft.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The saved key could not be removed from the system keychain.</source>
        <translation>Der gespeicherte Schlüssel konnte nicht aus dem Schlüsselbund des Systems entfernt werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key could not be stored in the system keychain.</source>
        <translation>Der Schlüssel konnte nicht im Schlüsselbund des Systems gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::ContextWindowEditor</name>
    <message>
        <location filename="../../src/views/assistant/ContextWindowEditor.cpp" line="+93"/>
        <source>Context Window</source>
        <translation>Kontextfenster</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to the auto-detected value</source>
        <translation>Auf den automatisch erkannten Wert zurücksetzen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Custom</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>Schätzwert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Guessed from the model&apos;s name: the server does not say the context window it runs the model with.</source>
        <translation>Aus dem Namen des Modells geschätzt: Der Server gibt nicht an, mit welchem Kontextfenster er das Modell ausführt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model is not loaded: this is only what the server would load it with. It is asked again after each answer.</source>
        <translation>Das Modell ist nicht geladen: Das ist nur, womit der Server es laden würde. Nach jeder Antwort wird erneut gefragt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neither the server nor its model list says the context window: %1 tokens is assumed.</source>
        <translation>Weder der Server noch seine Modellliste nennt das Kontextfenster: %1 Tokens werden angenommen.</translation>
    </message>
</context>
<context>
    <name>quorvane::DDRImportView</name>
    <message>
        <location filename="../../src/views/schemaimport/DDRImportView.cpp" line="+148"/>
        <location line="+16"/>
        <source>Schema Import</source>
        <translation>Schema-Import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import DDR XML files to enrich log analysis with table names, field info, and account details</source>
        <translation>DDR-XML-Dateien importieren, um die Protokollanalyse um Tabellennamen, Feldangaben und Kontodetails zu ergänzen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Databases in Logs</source>
        <translation>Datenbanken in Protokollen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Drop DDR XML files here</source>
        <translation>DDR-XML-Dateien hier ablegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files...</source>
        <translation>Dateien auswählen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Parsing DDR...</source>
        <translation>DDR wird eingelesen...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How to Export a DDR</source>
        <translation>So exportieren Sie einen DDR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In FileMaker Pro:</source>
        <translation>In FileMaker Pro:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Open the database in FileMaker Pro</source>
        <translation>1. Öffnen Sie die Datenbank in FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Go to **Tools &gt; Database Design Report**</source>
        <translation>2. Wählen Sie **Werkzeuge &gt; Datenbank-Design-Report**</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Select the file and check all options</source>
        <translation>3. Wählen Sie die Datei und markieren Sie alle Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Choose **XML** format and save</source>
        <translation>4. Wählen Sie das Format **XML** und speichern Sie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Import the resulting `_fmp12.xml` file here</source>
        <translation>5. Importieren Sie die entstandene Datei `_fmp12.xml` hier</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loaded Schemas (%1)</source>
        <translation>Geladene Schemata (%1)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Remove this schema</source>
        <translation>Dieses Schema entfernen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>1 table</source>
        <translation>1 Tabelle</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 tables</source>
        <translation>
            <numerusform>%1 Tabelle</numerusform>
            <numerusform>%1 Tabellen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DDR</source>
        <translation>Kein DDR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select DDR XML files exported from FileMaker Pro</source>
        <translation>Aus FileMaker Pro exportierte DDR-XML-Dateien auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML files (*.xml *.XML)</source>
        <translation>XML-Dateien (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>quorvane::DataStore</name>
    <message numerus="yes">
        <location filename="../../src/model/store/DataStore.cpp" line="+148"/>
        <source>Reading %n file(s)...</source>
        <translation>
            <numerusform>%n Datei wird gelesen...</numerusform>
            <numerusform>%n Dateien werden gelesen...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>File %1 of %2 failed</source>
        <translation>Datei %1 von %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parsed %1 — %2 entries (%3 of %4)</source>
        <translation>%1 eingelesen — %2 Einträge (%3 von %4)</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Done — %1 entries from %n log type(s)</source>
        <translation>
            <numerusform>Fertig — %1 Einträge aus %n Protokolltyp</numerusform>
            <numerusform>Fertig — %1 Einträge aus %n Protokolltypen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Schema import is not available</source>
        <translation>Schema-Import ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableFooter</name>
    <message>
        <location filename="../../src/components/table/DataTableFooter.cpp" line="+64"/>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 / page</source>
        <translation>%1 / Seite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type a page number and press Return to jump</source>
        <translation>Seitenzahl eingeben und Eingabetaste drücken, um zu springen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Showing %1-%2 of %3</source>
        <translation>%1–%2 von %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableToolbar</name>
    <message>
        <location filename="../../src/components/table/DataTableToolbar.cpp" line="+156"/>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+41"/>
        <location line="+13"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Copy selected rows as TSV (paste into Excel, Numbers, Sheets)</source>
        <translation>Ausgewählte Zeilen als TSV kopieren (in Excel, Numbers, Sheets einfügen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the table rows currently shown (use the row count selector below to show more; %1 prints the whole view)</source>
        <translation>Die aktuell angezeigten Tabellenzeilen drucken (mit der Zeilenauswahl unten mehr anzeigen; %1 druckt die ganze Ansicht)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Copy 1 row</source>
        <translation>1 Zeile kopieren</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+17"/>
        <source>Copy %1 rows</source>
        <translation>
            <numerusform>%1 Zeile kopieren</numerusform>
            <numerusform>%1 Zeilen kopieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableViewBase</name>
    <message>
        <location filename="../../src/components/table/DataTableViewBase.cpp" line="+131"/>
        <source>1 row shown</source>
        <translation>1 Zeile angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows shown</source>
        <translation>
            <numerusform>%1 Zeile angezeigt</numerusform>
            <numerusform>%1 Zeilen angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy %1 Rows as TSV</source>
        <translation>%1 Zeilen als TSV kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Row as TSV</source>
        <translation>Zeile als TSV kopieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Analyze %1 Rows with AI</source>
        <translation>%1 Zeilen mit KI analysieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze Row with AI</source>
        <translation>Zeile mit KI analysieren</translation>
    </message>
    <message>
        <location filename="../../src/components/table/TablePrinting.cpp" line="+55"/>
        <source>0 rows</source>
        <translation>0 Zeilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rows to print.</source>
        <translation>Keine Zeilen zum Drucken.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 row • %1</source>
        <translation>1 Zeile • %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows • %2</source>
        <translation>
            <numerusform>%1 Zeile • %2</numerusform>
            <numerusform>%1 Zeilen • %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DatabaseActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+334"/>
        <source>Database Activity Summary</source>
        <translation>Übersicht der Datenbankaktivität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No database activity data available</source>
        <translation>Keine Daten zur Datenbankaktivität verfügbar</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+183"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Privilege Set</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+185"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Users</source>
        <translation>Eindeutige Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Accessed</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Encrypted at Rest</source>
        <translation>Ruhend verschlüsselt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No clients currently connected</source>
        <translation>Derzeit keine Clients verbunden</translation>
    </message>
</context>
<context>
    <name>quorvane::DatabasesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-144"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database Definitions</source>
        <translation>Datenbankdefinitionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database Definitions (%1)</source>
        <translation>Datenbankdefinitionen (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not encrypted</source>
        <translation>Nicht verschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>quorvane::DateRangeFilter</name>
    <message>
        <location filename="../../src/components/filters/DateRangeFilter.cpp" line="+253"/>
        <source>Not a date and time. Type it in this form: %1</source>
        <translation>Kein Datum mit Uhrzeit. Geben Sie es so ein: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsSettingsView</name>
    <message>
        <location filename="../../src/app/settings/DiagnosticsSettingsView.cpp" line="+30"/>
        <source>Capture parser unknowns</source>
        <translation>Unbekanntes beim Einlesen erfassen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>When enabled, parsers record log lines they could not fully interpret — unrecognized severities, malformed timestamps, message patterns that did not match expected shapes. Captures appear in a new &apos;Diagnostics&apos; sidebar item.</source>
        <translation>Wenn aktiviert, erfassen die Parser Protokollzeilen, die sie nicht vollständig deuten konnten — unbekannte Schweregrade, fehlerhafte Zeitstempel, Meldungsmuster, die nicht der erwarteten Form entsprachen. Die Erfassungen erscheinen in einem neuen Eintrag &apos;Diagnose&apos; in der Seitenleiste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so they can be reported back and the parser improved. Turning it off clears any captured entries.</source>
        <translation>Dies ist eine Hilfe für Entwickler: Sie zeigt Zeilen, die der Parser stillschweigend verworfen oder nur teilweise eingelesen hat, damit sie gemeldet und der Parser verbessert werden kann. Das Ausschalten löscht alle erfassten Einträge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules.</source>
        <translation>Erfasst in: Ereignisprotokoll, Zugriffsprotokoll, Script-Ereignisse, Script-Fehler, FAC, Data API, OData, Web Publishing, Serverstatistik, Top-Aufrufstatistik, Client-Statistik, WPE, Zeitplan-Importe.</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsView.cpp" line="+97"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy Line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Parser Unknowns</source>
        <translation>Unbekannte Zeilen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log lines parsers could not fully interpret. Useful for reporting back so the parser can be improved.</source>
        <translation>Protokollzeilen, die die Parser nicht vollständig deuten konnten. Nützlich für Rückmeldungen, damit der Parser verbessert werden kann.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anonymization is best-effort — review before sending.</source>
        <translation>Die Anonymisierung erfolgt nach bestem Bemühen — vor dem Senden prüfen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email to Developer</source>
        <translation>E-Mail an Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No captures yet</source>
        <translation>Noch keine Erfassungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load a log file. Anything the instrumented parsers could not interpret will appear here.</source>
        <translation>Laden Sie eine Protokolldatei. Alles, was die erfassenden Parser nicht deuten konnten, erscheint hier.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 distinct • %2 total</source>
        <translation>%1 verschiedene • %2 gesamt</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Report copied to the clipboard.</source>
        <translation>Bericht in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be copied to the clipboard. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Der Bericht konnte nicht in die Zwischenablage kopiert werden. Versuchen Sie es erneut, oder wählen Sie die Beispielzeilen aus und kopieren Sie sie selbst.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The report could not be copied to the clipboard, so no e-mail was opened. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Der Bericht konnte nicht in die Zwischenablage kopiert werden, daher wurde keine E-Mail geöffnet. Versuchen Sie es erneut, oder wählen Sie die Beispielzeilen aus und kopieren Sie sie selbst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The e-mail is too long for a mail link. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Die E-Mail ist zu lang für einen Mail-Link. Der Bericht liegt in der Zwischenablage: Fügen Sie ihn in eine Nachricht an %1 ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail could not be prepared. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Die E-Mail konnte nicht vorbereitet werden. Der Bericht liegt in der Zwischenablage: Fügen Sie ihn in eine Nachricht an %1 ein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No mail program could be opened. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden. Der Bericht liegt in der Zwischenablage: Fügen Sie ihn in eine Nachricht an %1 ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report copied to the clipboard. Paste it into the new e-mail to %1.</source>
        <translation>Bericht in die Zwischenablage kopiert. Fügen Sie ihn in die neue E-Mail an %1 ein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample line copied to the clipboard.</source>
        <translation>Beispielzeile in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample line could not be copied to the clipboard.</source>
        <translation>Die Beispielzeile konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::DismissibleAlert</name>
    <message>
        <location filename="../../src/components/DismissibleAlert.cpp" line="+24"/>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quorvane::EntryTablePages</name>
    <message>
        <location filename="../../src/views/shared/EntryTablePages.cpp" line="+13"/>
        <source>first %1 of %2 entries</source>
        <translation>erste %1 von %2 Einträgen</translation>
    </message>
</context>
<context>
    <name>quorvane::EventLogView</name>
    <message>
        <location filename="../../src/analysis/EventLogAnalysis.cpp" line="+526"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+95"/>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-1"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+38"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+45"/>
        <source>Severity: </source>
        <translation>Schweregrad: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category: </source>
        <translation>Kategorie: </translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-9"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+10"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Event ID</source>
        <translation>Ereignis-ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+16"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-49"/>
        <source>1 entry shown</source>
        <translation>1 Eintrag angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 Eintrag angezeigt</numerusform>
            <numerusform>%1 Einträge angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+108"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+3"/>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+1"/>
        <location line="+22"/>
        <source>Script Errors</source>
        <translation>Script-Fehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-21"/>
        <location line="+23"/>
        <source>Timeouts</source>
        <translation>Timeouts</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-22"/>
        <location line="+24"/>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-59"/>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+213"/>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Errors: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Warnings: </source>
        <translation> • Warnungen: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server restarts: </source>
        <translation>Serverneustarts: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Crashes: </source>
        <translation> • Abstürze: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Aborts: </source>
        <translation> • Abbrüche: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique databases: </source>
        <translation>Eindeutige Datenbanken: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Unique schedules: </source>
        <translation> • Eindeutige Zeitpläne: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Event Timeline</source>
        <translation>Ereignis-Zeitachse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Log — Server Schedules</source>
        <translation>Ereignisprotokoll — Serverzeitpläne</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>first %1 of %2 entries</source>
        <translation>erste %1 von %2 Einträgen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Log — Table</source>
        <translation>Ereignisprotokoll — Tabelle</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="-246"/>
        <source>Total Entries</source>
        <translation>Einträge gesamt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restarts</source>
        <translation>Neustarts</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogSections.cpp" line="+255"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+3"/>
        <source>Process Crashes Detected</source>
        <translation>Erkannte Prozessabstürze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 process crash found</source>
        <translation>1 Prozessabsturz gefunden</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 process crashes found</source>
        <translation>
            <numerusform>%1 Prozessabsturz gefunden</numerusform>
            <numerusform>%1 Prozessabstürze gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Schedule Aborts</source>
        <translation>Zeitplanabbrüche</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n schedule abort(s) detected</source>
        <translation>
            <numerusform>%n Zeitplanabbruch erkannt</numerusform>
            <numerusform>%n Zeitplanabbrüche erkannt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Disconnect Clustering Detected</source>
        <translation>Häufung von Client-Trennungen erkannt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 disconnect(s) found with 3+ occurring within a 2-minute window, suggesting a server-side network issue.</source>
        <translation>
            <numerusform>%1 Trennung gefunden, davon 3+ innerhalb von 2 Minuten — deutet auf ein serverseitiges Netzwerkproblem hin.</numerusform>
            <numerusform>%1 Trennungen gefunden, davon 3+ innerhalb von 2 Minuten — deutet auf ein serverseitiges Netzwerkproblem hin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 disconnect(s) found with no clustering pattern. These appear to be individual client issues.</source>
        <translation>
            <numerusform>%1 Trennung ohne Häufungsmuster gefunden. Es handelt sich wohl um Probleme einzelner Clients.</numerusform>
            <numerusform>%1 Trennungen ohne Häufungsmuster gefunden. Es handelt sich wohl um Probleme einzelner Clients.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Client Disconnects</source>
        <translation>Client-Trennungen</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+4"/>
        <source>Event </source>
        <translation>Ereignis </translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Top Error Event IDs</source>
        <translation>Häufigste Fehlerereignis-IDs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Schedules</source>
        <translation>Serverzeitpläne</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-140"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-28"/>
        <location line="+54"/>
        <location line="+83"/>
        <location line="+271"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="-402"/>
        <source>Last Run</source>
        <translation>Letzter Lauf</translation>
    </message>
</context>
<context>
    <name>quorvane::EventTimelineSection</name>
    <message>
        <location filename="../../src/views/event/EventTimelineSection.cpp" line="+23"/>
        <source>Event Timeline</source>
        <translation>Ereignis-Zeitachse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
</context>
<context>
    <name>quorvane::ExplainButton</name>
    <message>
        <location filename="../../src/app/shell/ExplainButton.cpp" line="+31"/>
        <location line="+5"/>
        <source>Explain These Findings</source>
        <translation>Ergebnisse erklären</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Measuring the size of the data…</source>
        <translation>Größe der Daten wird gemessen…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close the AI Analysis panel (an answer in progress keeps arriving)</source>
        <translation>Bereich KI-Analyse schließen (eine laufende Antwort kommt weiter an)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get AI analysis of findings (~%1 tokens)</source>
        <translation>KI-Analyse der Ergebnisse (~%1 Token)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dataset too large (~%1 tokens, prompt budget %2). Click for details.</source>
        <translation>Datenmenge zu groß (~%1 Token, Prompt-Budget %2). Für Details klicken.</translation>
    </message>
</context>
<context>
    <name>quorvane::ExportableModifier</name>
    <message>
        <location filename="../../src/components/charts/ChartExport.cpp" line="+154"/>
        <source>Save as PNG…</source>
        <translation>Als PNG speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Chart Not Saved</source>
        <translation>Diagramm nicht gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart could not be saved to “%1”: %2</source>
        <translation>Das Diagramm konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacController</name>
    <message>
        <location filename="../../src/views/requestlogs/FacController.cpp" line="+26"/>
        <source>Message: %1</source>
        <translation>Meldung: %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Severity: %1</source>
        <translation>Schweregrad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification: %1</source>
        <translation>Benachrichtigung: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time: %1 – %2</source>
        <translation>Zeit: %1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacView</name>
    <message>
        <location filename="../../src/analysis/FacLogAnalysis.cpp" line="+68"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+60"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+113"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="-13"/>
        <location line="+5"/>
        <location line="+40"/>
        <location line="+135"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="-169"/>
        <source>Total Entries</source>
        <translation>Einträge gesamt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts</source>
        <translation>CPU-Warnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Alerts</source>
        <translation>Speicherwarnungen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Event Timeline</source>
        <translation>Ereignis-Zeitachse</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+15"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+0"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+9"/>
        <source>Clear All Filters</source>
        <translation>Alle Filter aufheben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>By Component</source>
        <translation>Nach Komponente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Repeated Messages</source>
        <translation>Häufigste wiederholte Meldungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Zeile anklicken, um die Tabelle zu filtern</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="-89"/>
        <source>1 entry shown</source>
        <translation>1 Eintrag angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 Eintrag angezeigt</numerusform>
            <numerusform>%1 Einträge angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity: %1</source>
        <translation>Schweregrad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+2"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Message Pattern</source>
        <translation>Meldungsmuster</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total entries: %1 • Errors: %2 • Warnings: %3</source>
        <translation>Einträge gesamt: %1 • Fehler: %2 • Warnungen: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info: %1 • CPU alerts: %2 • Memory alerts: %3</source>
        <translation>Info: %1 • CPU-Warnungen: %2 • Speicherwarnungen: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Errors &amp; Warnings Timeline</source>
        <translation>Zeitachse Fehler &amp; Warnungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Admin Console — Top Repeated Messages</source>
        <translation>Admin Console — Häufigste wiederholte Meldungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Admin Console — Table</source>
        <translation>Admin Console — Tabelle</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+32"/>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Preparing %1 repeated messages for printing…</source>
        <translation>%1 wiederholte Meldungen werden für den Druck vorbereitet…</translation>
    </message>
</context>
<context>
    <name>quorvane::FileImportView</name>
    <message>
        <location filename="../../src/app/import/FileImportView.cpp" line="+76"/>
        <source>Generate Sample Logs</source>
        <translation>Beispielprotokolle erzeugen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>.log files, up to 200 MB per file</source>
        <translation>.log-Dateien, bis 200 MB je Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Files...</source>
        <translation>Dateien auswählen...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Files to Parse</source>
        <translation>Einzulesende Dateien</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Some files could not be identified. They will be skipped during parsing.</source>
        <translation>Einige Dateien konnten nicht erkannt werden. Sie werden beim Einlesen übersprungen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Alles entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begin Parsing</source>
        <translation>Einlesen starten</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Parse Errors:</source>
        <translation>Lesefehler:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connect to FileMaker Server (Optional)</source>
        <translation>Mit FileMaker Server verbinden (optional)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop log files here or click to browse</source>
        <translation>Protokolldateien hier ablegen oder zum Durchsuchen klicken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop more files or click to add</source>
        <translation>Weitere Dateien ablegen oder zum Hinzufügen klicken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 file (%2)</source>
        <translation>%1 Datei (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (%2)</source>
        <translation>%1 Dateien (%2)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not loaded again, already loaded and unchanged: %1</source>
        <translation>Nicht erneut geladen, bereits geladen und unverändert: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not added: %1</source>
        <translation>Nicht hinzugefügt: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::FilterIndicatorBar</name>
    <message>
        <location filename="../../src/components/filters/FilterIndicatorBar.cpp" line="+186"/>
        <source>1 matching row</source>
        <translation>1 passende Zeile</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 passende Zeile</numerusform>
            <numerusform>%1 passende Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::FingerprintLabel</name>
    <message>
        <location filename="../../src/app/shell/FingerprintLabel.h" line="+24"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>quorvane::FmdapiView</name>
    <message>
        <location filename="../../src/views/requestlogs/FmdapiView.cpp" line="+15"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Server PSOS limit: 1 session.</source>
        <translation>PSOS-Limit des Servers: 1 Sitzung.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Server PSOS limit: %1 sessions.</source>
        <translation>
            <numerusform>PSOS-Limit des Servers: %1 Sitzung.</numerusform>
            <numerusform>PSOS-Limit des Servers: %1 Sitzungen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observed 1 unique client IP in this log period.</source>
        <translation>1 eindeutige Client-IP in diesem Protokollzeitraum beobachtet.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Observed %1 unique client IPs in this log period.</source>
        <translation>
            <numerusform>%1 eindeutige Client-IP in diesem Protokollzeitraum beobachtet.</numerusform>
            <numerusform>%1 eindeutige Client-IPs in diesem Protokollzeitraum beobachtet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FMSE sessions before queuing: %1</source>
        <translation>FMSE-Sitzungen vor der Warteschlange: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>API calls: %1</source>
        <translation>API-Aufrufe: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In: %1</source>
        <translation>Ein: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out: %1</source>
        <translation>Aus: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(since last server restart)</source>
        <translation>(seit dem letzten Serverneustart)</translation>
    </message>
</context>
<context>
    <name>quorvane::FmodataView</name>
    <message>
        <location filename="../../src/views/requestlogs/FmodataView.cpp" line="+9"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
</context>
<context>
    <name>quorvane::FmscwpcView</name>
    <message>
        <location filename="../../src/views/webpublishing/FmscwpcView.cpp" line="+76"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thread</source>
        <translation>Thread</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Frames</source>
        <translation>Stack-Frames</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+53"/>
        <source>Web Publishing</source>
        <translation>Web Publishing</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>No events.</source>
        <translation>Keine Ereignisse.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Events</source>
        <translation>Ereignisse gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Threads</source>
        <translation>Eindeutige Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stack Traces</source>
        <translation>Stacktraces</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttChartView</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+102"/>
        <location line="+118"/>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSoS</source>
        <translation>PSoS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Sessions</source>
        <translation>Client-Sitzungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartView.cpp" line="+50"/>
        <location line="+9"/>
        <source>Server Activity Timeline — 24-Hour View</source>
        <translation>Zeitachse der Serveraktivität — 24-Stunden-Ansicht</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No sessions on this day</source>
        <translation>Keine Sitzungen an diesem Tag</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Show or hide %1 sessions</source>
        <translation>%1-Sitzungen ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)</source>
        <translation>Laden Sie ein Ereignisprotokoll (für Zeitpläne) oder ein Zugriffsprotokoll (für Client- und PSoS-Sitzungen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range. The Event log&apos;s schedule messages are not in English, and schedule runs are read from English messages only.</source>
        <translation>Im aktuellen Datumsbereich wurden keine Sitzungen gefunden. Die Zeitplanmeldungen des Ereignisprotokolls sind nicht auf Englisch, und Zeitplanläufe werden nur aus englischen Meldungen gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range</source>
        <translation>Im aktuellen Datumsbereich wurden keine Sitzungen gefunden</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Sessions (%1)</source>
        <translation>Sitzungen (%1)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Preparing the day&apos;s sessions for printing…</source>
        <translation>Sitzungen des Tages werden für den Druck vorbereitet…</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Server Activity Timeline</source>
        <translation>Zeitachse der Serveraktivität</translation>
    </message>
    <message>
        <location filename="../../src/analysis/timeline/GanttTimeline.cpp" line="+205"/>
        <source>Day %1 of %2</source>
        <translation>Tag %1 von %2</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartPrint.cpp" line="+37"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script / Schedule</source>
        <translation>Script / Zeitplan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server Activity Timeline — %1</source>
        <translation>Zeitachse der Serveraktivität — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problems: %1 scripting error(s), %2 aborted, %3 still running</source>
        <translation>Probleme: %1 Script-Fehler, %2 abgebrochen, %3 laufen noch</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No sessions on this day.</source>
        <translation>Keine Sitzungen an diesem Tag.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server Activity — Concurrent Sessions</source>
        <translation>Serveraktivität — Gleichzeitige Sitzungen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Server Activity — Sessions</source>
        <translation>Serveraktivität — Sitzungen</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttConcurrencySection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+39"/>
        <source>Concurrent Sessions</source>
        <translation>Gleichzeitige Sitzungen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No concurrent sessions this day</source>
        <translation>Keine gleichzeitigen Sitzungen an diesem Tag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Peak: %1</source>
        <translation>Spitze: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttDayNavigator</name>
    <message>
        <location line="-123"/>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 session this day</source>
        <translation>1 Sitzung an diesem Tag</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 sessions this day</source>
        <translation>
            <numerusform>%1 Sitzung an diesem Tag</numerusform>
            <numerusform>%1 Sitzungen an diesem Tag</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::GanttEmptyState</name>
    <message>
        <location line="+33"/>
        <source>No Sessions Found</source>
        <translation>Keine Sitzungen gefunden</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDelegate</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionList.cpp" line="+48"/>
        <source>1 db</source>
        <translation>1 DB</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 dbs</source>
        <translation>
            <numerusform>%1 DB</numerusform>
            <numerusform>%1 DBs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDetail</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionDetail.cpp" line="+76"/>
        <source>%1 — open</source>
        <translation>%1 — offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Details</source>
        <translation>Sitzungsdetails</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Session Details</source>
        <translation>Sitzungsdetails schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Databases (%1):</source>
        <translation>Datenbanken (%1):</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttTimelineSection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+156"/>
        <source>Timeline</source>
        <translation>Zeitachse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No sessions on this day</source>
        <translation>Keine Sitzungen an diesem Tag</translation>
    </message>
</context>
<context>
    <name>quorvane::IncidentRow</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+180"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>quorvane::LanguagePicker</name>
    <message>
        <location filename="../../src/app/shell/AppLanguage.cpp" line="+60"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../../src/app/import/LanguagePicker.cpp" line="+106"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restart to change language</source>
        <translation>Neu starten, um die Sprache zu ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane needs to restart for the language change to take effect.</source>
        <translation>Quorvane muss neu gestartet werden, damit die neue Sprache wirksam wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The language could not be saved</source>
        <translation>Die Sprache konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A restart would start Quorvane in the language it had before, so none is offered.</source>
        <translation>Ein Neustart würde Quorvane in der bisherigen Sprache starten, daher wird keiner angeboten.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Discard the loaded logs?</source>
        <translation>Geladene Protokolle verwerfen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting closes every Quorvane window. The loaded logs are kept in memory only and will have to be loaded again.</source>
        <translation>Beim Neustart werden alle Quorvane-Fenster geschlossen. Geladene Protokolle liegen nur im Arbeitsspeicher und müssen erneut geladen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quorvane could not restart.</source>
        <translation>Quorvane konnte nicht neu gestartet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language takes effect the next time you start Quorvane.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Quorvane.</translation>
    </message>
</context>
<context>
    <name>quorvane::LoadSchedulesView</name>
    <message>
        <location filename="../../src/views/loadschedules/LoadSchedulesView.cpp" line="+132"/>
        <location line="+176"/>
        <location line="+9"/>
        <location line="+78"/>
        <source>Load Schedules</source>
        <translation>Zeitplan-Importe</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Total Lines</source>
        <translation>Zeilen gesamt</translation>
    </message>
    <message>
        <location line="-275"/>
        <location line="+276"/>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Missing File</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No schedule lines.</source>
        <translation>Keine Zeitplanzeilen.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Schedule:</source>
        <translation>Zeitplan:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing:</source>
        <translation>Fehlt:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Missing Files</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Types</source>
        <translation>Zeitplantypen</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationController</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationController.cpp" line="+22"/>
        <source>By Severity</source>
        <translation>Nach Schweregrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Log</source>
        <translation>Nach Protokoll</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>The incident you were analyzing is not among the incidents of the new analysis.</source>
        <translation>Der zuvor analysierte Vorfall ist nicht unter den Vorfällen der neuen Analyse.</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationView</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+72"/>
        <location line="+80"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+141"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+55"/>
        <location line="+160"/>
        <source>Incidents</source>
        <translation>Vorfälle</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Threshold Adjustment</source>
        <translation>Schwellenwerte anpassen</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Detected Incidents</source>
        <translation>Erkannte Vorfälle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeline view</source>
        <translation>Zeitachsenansicht</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anomalies across all loaded log types, grouped by time proximity (5-minute merge window).</source>
        <translation>Anomalien aller geladenen Protokolltypen, nach zeitlicher Nähe gruppiert (5-Minuten-Fenster).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incident No Longer Detected</source>
        <translation>Vorfall nicht mehr erkannt</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Analyzing logs...</source>
        <translation>Protokolle werden analysiert...</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Incidents Detected</source>
        <translation>Keine Vorfälle erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No anomalies were found in the loaded log data within the current date range. This could mean the server was operating normally, or try expanding the date range.</source>
        <translation>In den geladenen Protokolldaten wurden im aktuellen Datumsbereich keine Anomalien gefunden. Der Server lief vielleicht normal, oder erweitern Sie den Datumsbereich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Anomalies</source>
        <translation>Anomalien gesamt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Severity</source>
        <translation>Höchste Stufe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Types Analyzed</source>
        <translation>Protokolltypen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All (%1)</source>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Critical (%1)</source>
        <translation>Kritisch (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning (%1)</source>
        <translation>Warnung (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info (%1)</source>
        <translation>Info (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back to Incidents</source>
        <translation>Zurück zu den Vorfällen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump to Root Cause Analysis</source>
        <translation>Zur Ursachenanalyse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Incident Selected</source>
        <translation>Kein Vorfall ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to Step 1 and select an incident to view its details.</source>
        <translation>Gehen Sie zurück zu Schritt 1 und wählen Sie einen Vorfall, um seine Details zu sehen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Incident Detail</source>
        <translation>Vorfallsdetails</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-58"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+25"/>
        <source>Anomalies</source>
        <translation>Anomalien</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Log Types</source>
        <translation>Protokolltypen</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-23"/>
        <source>Log Correlation (Incident)</source>
        <translation>Protokollkorrelation (Vorfall)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+204"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <location line="+28"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-16"/>
        <source>Contributing Logs</source>
        <translation>Beteiligte Protokolle</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="-2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+11"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+10"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Summary</source>
        <translation>Kurzfassung</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+22"/>
        <source>No incidents detected in the current date range.</source>
        <translation>Im aktuellen Datumsbereich wurden keine Vorfälle erkannt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log Correlation — Incidents</source>
        <translation>Protokollkorrelation — Vorfälle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Log Correlation — Incident</source>
        <translation>Protokollkorrelation — Vorfall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Severity: %1 • Duration: %2</source>
        <translation>Schweregrad: %1 • Dauer: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anomalies: %1 • Contributing logs: %2</source>
        <translation>Anomalien: %1 • Beteiligte Protokolle: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+128"/>
        <source>Event Sequence</source>
        <translation>Ereignisfolge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No known FMS failure pattern matched. Review the anomaly sequence below for manual analysis.</source>
        <translation>Kein bekanntes FMS-Fehlermuster passt. Prüfen Sie die Anomaliefolge unten für eine manuelle Analyse.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 confidence]</source>
        <translation>Konfidenz %1]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+109"/>
        <source>General Troubleshooting</source>
        <translation>Allgemeine Fehlersuche</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log Correlation — Anomaly Sequence</source>
        <translation>Protokollkorrelation — Anomaliefolge</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+8"/>
        <source>Anomaly Timeline</source>
        <translation>Anomalie-Zeitachse</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-34"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+27"/>
        <source>Root Cause Analysis</source>
        <translation>Ursachenanalyse</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+1"/>
        <source>Pattern matching against known FileMaker Server failure modes.</source>
        <translation>Abgleich mit bekannten Fehlerarten von FileMaker Server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Known Pattern Matched</source>
        <translation>Kein bekanntes Muster gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The anomaly combination in this incident doesn&apos;t match a recognized FMS failure pattern. Review the anomaly details above for manual analysis.</source>
        <translation>Die Kombination von Anomalien in diesem Vorfall passt zu keinem bekannten FMS-Fehlermuster. Prüfen Sie die Anomaliedetails oben für eine manuelle Analyse.</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-58"/>
        <source>Confidence: %1</source>
        <translation>Konfidenz: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key Details</source>
        <translation>Wichtige Details</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+53"/>
        <source>Preparing %1 anomalies for printing…</source>
        <translation>%1 Anomalien werden für den Druck vorbereitet…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing %1 incidents for printing…</source>
        <translation>%1 Vorfälle werden für den Druck vorbereitet…</translation>
    </message>
</context>
<context>
    <name>quorvane::LogTypeCard</name>
    <message>
        <location filename="../../src/app/import/LogTypeCard.cpp" line="+63"/>
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <location filename="../../src/app/shell/MainWindow.cpp" line="+93"/>
        <source>AI Analysis</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The settings file %1 was empty, so defaults are in use.</source>
        <translation>Die Einstellungsdatei %1 war leer, daher gelten die Standardwerte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a settings file (a folder or another kind of file is in its place), so defaults are in use. Nothing there was changed; settings changed now are not kept.</source>
        <translation>%1 ist keine Einstellungsdatei (an ihrer Stelle liegt ein Ordner oder eine andere Art von Datei), daher gelten die Standardwerte. Dort wurde nichts geändert; jetzt geänderte Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dropped: %1.</source>
        <translation>Verworfen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings could not be read</source>
        <translation>Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The settings file could not be read in full, so defaults are in use for what it held. A copy of the file is kept at %1.</source>
        <translation>Die Einstellungsdatei konnte nicht vollständig gelesen werden, daher gelten für ihren Inhalt die Standardwerte. Eine Kopie der Datei liegt unter %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::NoProviderStatusBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+84"/>
        <source>Searching for AI providers...</source>
        <translation>Suche nach KI-Anbietern...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No AI Provider Found</source>
        <translation>Kein KI-Anbieter gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves this computer. You can also connect your own custom or cloud endpoint (Option C below).</source>
        <translation>Quorvane führt KI-Modelle standardmäßig zu 100% lokal mit Ollama oder LM Studio aus — nichts verlässt diesen Computer. Sie können auch Ihren eigenen benutzerdefinierten oder Cloud-Endpunkt verbinden (Option C unten).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Retry Connection</source>
        <translation>Verbindung erneut versuchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get Ollama</source>
        <translation>Ollama herunterladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get LM Studio</source>
        <translation>LM Studio herunterladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connect a Custom or Cloud Model…</source>
        <translation>Benutzerdefiniertes oder Cloud-Modell verbinden…</translation>
    </message>
</context>
<context>
    <name>quorvane::OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewView.cpp" line="+43"/>
        <source>Log Analysis Overview</source>
        <translation>Überblick der Protokollanalyse</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>1 file could not be loaded</source>
        <translation>1 Datei konnte nicht geladen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files could not be loaded</source>
        <translation>%1 Dateien konnten nicht geladen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file is named below with the reason it was not loaded.</source>
        <translation>Jede Datei ist unten mit dem Grund genannt, aus dem sie nicht geladen wurde.</translation>
    </message>
</context>
<context>
    <name>quorvane::PluginsBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+52"/>
        <source>Installed Plugins</source>
        <translation>Installierte Plug-Ins</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>quorvane::PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="-73"/>
        <source>The print folder %1 is used until you quit, but could not be saved.</source>
        <translation>Der Druckordner %1 gilt bis zum Beenden, konnte aber nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogController</name>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogController.cpp" line="+156"/>
        <source>Time: %1 – %2</source>
        <translation>Zeit: %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogView</name>
    <message>
        <location filename="../../src/analysis/RequestLogAnalysis.cpp" line="+99"/>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="+72"/>
        <location line="+7"/>
        <location line="+6"/>
        <location line="+16"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+102"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+74"/>
        <source>Requests</source>
        <translation>Anfragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="-33"/>
        <location line="+7"/>
        <location line="+6"/>
        <location line="+16"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-12"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-53"/>
        <source>1 entry shown</source>
        <translation>1 Eintrag angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 Eintrag angezeigt</numerusform>
            <numerusform>%1 Einträge angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Errors: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique IPs: %1 • Accounts: %2 • Databases: %3</source>
        <translation>Eindeutige IPs: %1 • Konten: %2 • Datenbanken: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-13"/>
        <source>HTTP Methods</source>
        <translation>HTTP-Methoden</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+62"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Client IP</source>
        <translation>Client-IP</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FM Error</source>
        <translation>FM-Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Total requests: %1 • Errors: %2</source>
        <translation>Anfragen gesamt: %1 • Fehler: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unique IPs: %1 • Accounts: %2</source>
        <translation>Eindeutige IPs: %1 • Konten: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+12"/>
        <source>Total Requests</source>
        <translation>Anfragen gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique IPs</source>
        <translation>Eindeutige IPs</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="-79"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-157"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-4"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+6"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Account Breakdown</source>
        <translation>Aufschlüsselung nach Konto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Database Breakdown</source>
        <translation>Aufschlüsselung nach Datenbank</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address Breakdown</source>
        <translation>Aufschlüsselung nach IP-Adresse</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+15"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+7"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <location line="+6"/>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+27"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+108"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+29"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>IP Addresses</source>
        <translation>IP-Adressen</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-41"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+85"/>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a row to filter the main table</source>
        <translation>Klicken Sie auf eine Zeile, um die Haupttabelle zu filtern</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-127"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+9"/>
        <source>Request Timeline</source>
        <translation>Anfragen-Zeitachse</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source> Request Timeline</source>
        <translation> Anfragen-Zeitachse</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear All Filters</source>
        <translation>Alle Filter aufheben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+19"/>
        <location line="+6"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+45"/>
        <source>Error Codes</source>
        <translation>Fehlercodes</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Zeile anklicken, um die Tabelle zu filtern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Errors Only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>1 matching row</source>
        <translation>1 passende Zeile</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 passende Zeile</numerusform>
            <numerusform>%1 passende Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="-26"/>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>quorvane::SSLTrustPrompt</name>
    <message>
        <location filename="../../src/app/shell/SSLTrustPrompt.cpp" line="+33"/>
        <source>Untrusted Certificate</source>
        <translation>Nicht vertrauenswürdiges Zertifikat</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The server &quot;%1&quot; is using a certificate that is not trusted by your system. This is common with self-signed certificates on FileMaker Servers.</source>
        <translation>Der Server &quot;%1&quot; verwendet ein Zertifikat, dem Ihr System nicht vertraut. Das ist bei selbstsignierten Zertifikaten auf FileMaker Servern üblich.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject:</source>
        <translation>Inhaber:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:</source>
        <translation>Aussteller:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from:</source>
        <translation>Gültig ab:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expires:</source>
        <translation>Läuft ab:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-Fingerabdruck:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust &amp; Connect</source>
        <translation>Vertrauen &amp; verbinden</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Certificate Changed</source>
        <translation>Zertifikat geändert</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The server &quot;%1&quot; was trusted with a different certificate. The certificate it presents now is not the one you trusted. Replace the trusted certificate only if you know that the server&apos;s certificate was changed; otherwise someone may be intercepting the connection.</source>
        <translation>Dem Server &quot;%1&quot; wurde mit einem anderen Zertifikat vertraut. Das Zertifikat, das er jetzt vorlegt, ist nicht das, dem Sie vertraut haben. Ersetzen Sie das vertrauenswürdige Zertifikat nur, wenn Sie wissen, dass das Zertifikat des Servers geändert wurde; andernfalls könnte jemand die Verbindung abfangen.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Trusted SHA-256:</source>
        <translation>SHA-256 (vertraut):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New SHA-256:</source>
        <translation>SHA-256 (neu):</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Replace Trusted Certificate</source>
        <translation>Vertrauenswürdiges Zertifikat ersetzen</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleLogConfigSheet</name>
    <message>
        <location filename="../../src/app/import/SampleLogConfigSheet.cpp" line="+42"/>
        <location line="+12"/>
        <source>Generate Sample Logs</source>
        <translation>Beispielprotokolle erzeugen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generates all 13 log types with 14 days of correlated sample data, including performance spikes, schedule sessions, and script activity for demos.</source>
        <translation>Erzeugt alle 13 Protokolltypen mit 14 Tagen zusammenhängender Beispieldaten, einschließlich Leistungsspitzen, Zeitplan-Sitzungen und Script-Aktivität für Vorführungen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Base volume</source>
        <translation>Grundmenge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry counts scale per log type to match real-world proportions</source>
        <translation>Die Zahl der Einträge wird je Protokolltyp an realistische Verhältnisse angepasst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Generating sample logs…</source>
        <translation>Beispielprotokolle werden erzeugt…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adding sample logs…</source>
        <translation>Beispielprotokolle werden hinzugefügt…</translation>
    </message>
</context>
<context>
    <name>quorvane::SchedulesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-46"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Error</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Schedule Definitions</source>
        <translation>Zeitplandefinitionen des Servers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Schedule Definitions (%1)</source>
        <translation>Zeitplandefinitionen des Servers (%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvane::ScreenFrame</name>
    <message>
        <location filename="../../src/views/shared/ScreenFrame.cpp" line="+33"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptBarPanel</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="+218"/>
        <source>Click bar to filter table</source>
        <translation>Balken anklicken, um die Tabelle zu filtern</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptErrorView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptErrorView.cpp" line="+39"/>
        <source>Script Errors</source>
        <translation>Script-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Errors</source>
        <translation>Fehler gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts Affected</source>
        <translation>Betroffene Scripts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps Affected</source>
        <translation>Betroffene Schritte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Codes</source>
        <translation>Fehlercodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+105"/>
        <source>Error Timeline</source>
        <translation>Fehler-Zeitachse</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Error Codes</source>
        <translation>Häufigste Fehlercodes</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts mit den meisten Fehlern</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Steps with Errors</source>
        <translation>Schritte mit den meisten Fehlern</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Click to view formatted JSON</source>
        <translation>Klicken, um formatiertes JSON anzuzeigen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Total errors: %1 • Scripts affected: %2</source>
        <translation>Fehler gesamt: %1 • Betroffene Scripts: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Steps affected: %1 • Distinct error codes: %2</source>
        <translation>Betroffene Schritte: %1 • Verschiedene Fehlercodes: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Steps</source>
        <translation>Häufigste Schritte</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptEventView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptEventView.cpp" line="+12"/>
        <source>Script Events</source>
        <translation>Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Events</source>
        <translation>Ereignisse gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Scripts</source>
        <translation>Eindeutige Scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Codes</source>
        <translation>Fehlercodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Event Timeline</source>
        <translation>Zeitachse der Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Top Errors</source>
        <translation>Häufigste Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts mit den meisten Fehlern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Triggers with Errors</source>
        <translation>Auslöser mit den meisten Fehlern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Total events: %1 • Unique scripts: %2</source>
        <translation>Ereignisse gesamt: %1 • Eindeutige Scripts: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distinct error codes: %1 • Schedules: %2</source>
        <translation>Verschiedene Fehlercodes: %1 • Zeitpläne: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Activity Timeline</source>
        <translation>Zeitachse der Script-Aktivität</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes</source>
        <translation>Häufigste Fehlercodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts</source>
        <translation>Häufigste Scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers</source>
        <translation>Häufigste Auslöser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers / Schedules with Errors</source>
        <translation>Auslöser / Zeitpläne mit den meisten Fehlern</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptLogView</name>
    <message>
        <location filename="../../src/analysis/ScriptLogAnalysis.cpp" line="+13"/>
        <source>Script Events</source>
        <translation>Script-Ereignisse</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogView.cpp" line="+71"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+84"/>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 error shown</source>
        <translation>1 Fehler angezeigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 event shown</source>
        <translation>1 Ereignis angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 errors shown</source>
        <translation>
            <numerusform>%1 Fehler angezeigt</numerusform>
            <numerusform>%1 Fehler angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 events shown</source>
        <translation>
            <numerusform>%1 Ereignis angezeigt</numerusform>
            <numerusform>%1 Ereignisse angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script: %1</source>
        <translation>Script: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step: %1</source>
        <translation>Schritt: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schedule: %1</source>
        <translation>Zeitplan: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-121"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+19"/>
        <location line="+54"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-50"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+2"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <location line="+80"/>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-74"/>
        <location line="+81"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-80"/>
        <location line="+74"/>
        <source>Step #</source>
        <translation>Schritt-Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-69"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+8"/>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+29"/>
        <source>FM Error</source>
        <translation>FM-Fehler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule / Trigger</source>
        <translation>Zeitplan / Auslöser</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptTimelineSection</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="-13"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::SelectionChip</name>
    <message>
        <location line="-48"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerConnectionPanel</name>
    <message>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+75"/>
        <source>Server Host</source>
        <translation>Server-Host</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fms.example.com</source>
        <translation>fms.example.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to Keychain</source>
        <translation>Im Schlüsselbund speichern</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>The password was not saved to the keychain.</source>
        <translation>Das Passwort wurde nicht im Schlüsselbund gespeichert.</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerInfoBanner</name>
    <message>
        <location filename="../../src/views/liveserver/ServerInfoBanner.cpp" line="+66"/>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Admin Console in your default browser</source>
        <translation>Admin Console im Standardbrowser öffnen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh server data</source>
        <translation>Serverdaten aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect from server</source>
        <translation>Verbindung zum Server trennen</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>FMS %1</source>
        <translation>FMS %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 client</source>
        <translation>1 Client</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 Client</numerusform>
            <numerusform>%1 Clients</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: 1 user</source>
        <translation>%1: 1 Benutzer</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: %2 users</source>
        <translation>
            <numerusform>%1: %2 Benutzer</numerusform>
            <numerusform>%1: %2 Benutzer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updated %1</source>
        <translation>Aktualisiert %1</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerStatsView</name>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+173"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+136"/>
        <location line="+25"/>
        <location line="+172"/>
        <source>Server Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="-196"/>
        <source>Max Open Databases</source>
        <translation>Max. offene DBs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Clients</source>
        <translation>Max. Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Max. Aufrufe/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Mittl. Cache-Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Cache Hit</source>
        <translation>Min. Cache-Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-106"/>
        <source>%1 intervals shown</source>
        <translation>
            <numerusform>%1 Intervall angezeigt</numerusform>
            <numerusform>%1 Intervalle angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-34"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+21"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <source>WD</source>
        <translation>WD</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>DBs</source>
        <translation>DBs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Cache %</source>
        <translation>Cache %</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+10"/>
        <source>Calls/s</source>
        <translation>Aufrufe/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>RCIP</source>
        <translation>RCIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <source>Elapsed/call</source>
        <translation>Zeit/Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>Wait/call</source>
        <translation>Warten/Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>I/O/call</source>
        <translation>E/A/Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Net In</source>
        <translation>Netz ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Netz aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Read</source>
        <translation>Disk Lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Write</source>
        <translation>Disk Schreiben</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-61"/>
        <source>1 interval shown</source>
        <translation>1 Intervall angezeigt</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Disk R</source>
        <translation>Disk L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk W</source>
        <translation>Disk S</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intervals: %1</source>
        <translation>Intervalle: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max open databases: %1</source>
        <translation>Max. offene Datenbanken: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max clients: %1</source>
        <translation>Max. Clients: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max calls/sec: %1</source>
        <translation>Max. Aufrufe/s: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: %1</source>
        <translation>Mittl. Cache-Treffer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min cache hit: %1</source>
        <translation>Min. Cache-Treffer: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache Hit Ratio: %1 (target 100%)</source>
        <translation>Cache-Trefferquote: %1 (Ziel 100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak concurrent remote calls: %1</source>
        <translation>Höchstzahl gleichzeitiger Remote-Aufrufe: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+34"/>
        <source>Server Health Assessment</source>
        <translation>Bewertung des Serverzustands</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Stats — Charts</source>
        <translation>Serverstatistik — Diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+19"/>
        <source>Connected Clients Over Time</source>
        <translation>Verbundene Clients über die Zeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server Stats — Disk I/O</source>
        <translation>Serverstatistik — Disk-E/A</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Stats — Table</source>
        <translation>Serverstatistik — Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 intervals</source>
        <translation>erste %1 von %2 Intervallen</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-11"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+5"/>
        <source>Performance per Call</source>
        <translation>Leistung je Aufruf</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>Microseconds</source>
        <translation>Mikrosekunden</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Disk I/O</source>
        <translation>Festplatten-E/A</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>KB/sec</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+27"/>
        <source>Cache Hit Ratio</source>
        <translation>Cache-Trefferquote</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Remote Calls in Progress</source>
        <translation>Laufende Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed Time Spikes</source>
        <translation>Spitzen der verstrichenen Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed Time Stability</source>
        <translation>Stabilität der verstrichenen Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval</source>
        <translation>Erfassungsintervall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Coverage</source>
        <translation>Datenabdeckung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(%1 Maximum)</source>
        <translation>(%1 Maximum)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Max (%1)</source>
        <translation>Max. (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Filtered: %1</source>
        <translation>Gefiltert: %1</translation>
    </message>
    <message>
        <location filename="../../src/analysis/ServerStatsAnalysis.cpp" line="+458"/>
        <source>Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.</source>
        <translation>Die höchste verstrichene Zeit (%1) beträgt das %2-Fache des Mittelwerts. Prüfen Sie TopCallStats für die Zeiträume der Spitzen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elapsed time per call is stable (avg: %1)</source>
        <translation>Verstrichene Zeit je Aufruf ist stabil (Mittel: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Collection interval: ~%1s. Good for detailed troubleshooting.</source>
        <translation>Erfassungsintervall: ~%1 s. Gut für eine genaue Fehlersuche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection interval: ~%1m. Adequate for general monitoring.</source>
        <translation>Erfassungsintervall: ~%1 Min. Ausreichend für allgemeine Überwachung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.</source>
        <translation>Erfassungsintervall: ~%1 Min. Für eine bessere Fehlersuche auf 1–5 Minuten verkürzen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Warning: Gap of %1 detected (possible server downtime).</source>
        <translation> Warnung: Lücke von %1 erkannt (möglicher Serverausfall).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 hours of data. Capture at least 14 days including peak-load periods for meaningful analysis.</source>
        <translation>Nur %1 Stunden an Daten. Erfassen Sie mindestens 14 Tage einschließlich Spitzenlastzeiten für eine aussagekräftige Analyse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data. Recommend capturing at least 14 days including peak-load periods.</source>
        <translation>%1 Tage an Daten. Empfohlen sind mindestens 14 Tage einschließlich Spitzenlastzeiten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data coverage. Good baseline for analysis.</source>
        <translation>%1 Tage Datenabdeckung. Gute Basislinie für die Analyse.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average cache hit ratio is %1. Target is 100%.</source>
        <translation>Die mittlere Cache-Trefferquote beträgt %1. Ziel ist 100%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Server cache is configured at %1 MB.</source>
        <translation> Der Server-Cache ist auf %1 MB eingestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Consider increasing cache size.</source>
        <translation> Erwägen Sie, die Cachegröße zu erhöhen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Peak concurrent remote calls: %1.</source>
        <translation>Höchstzahl gleichzeitiger Remote-Aufrufe: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-14"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-99"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect</source>
        <translation>WebDirect</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+2"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>ODBC</source>
        <translation>ODBC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O</source>
        <translation>E/A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerView</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="-59"/>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+70"/>
        <location line="+37"/>
        <source>Server Connection</source>
        <translation>Serververbindung</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="-73"/>
        <source>Server Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache size &amp; max connections as reference lines on charts</source>
        <translation>Cachegröße &amp; max. Verbindungen als Bezugslinien in den Diagrammen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Zugriffsprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live database status, client counts, file sizes, connected user details with privilege sets, session timeouts, ODBC/JDBC status</source>
        <translation>Aktueller Datenbankstatus, Client-Zahlen, Dateigrößen, Details zu verbundenen Benutzern mit Berechtigungen, Sitzungs-Timeouts, ODBC/JDBC-Status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats</source>
        <translation>Top-Aufrufstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database file sizes and encryption status alongside call volumes</source>
        <translation>Größen der Datenbankdateien und Verschlüsselungsstatus neben den Aufrufzahlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule definitions, backup config, installed plugins</source>
        <translation>Zeitplandefinitionen, Sicherungskonfiguration, installierte Plug-Ins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSOS limit, FMSE queuing threshold, API usage stats</source>
        <translation>PSOS-Limit, FMSE-Warteschlangen-Schwellenwert, API-Nutzungsstatistik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Connect to FileMaker Server for enriched log analysis</source>
        <translation>Mit FileMaker Server verbinden für eine angereicherte Protokollanalyse</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+288"/>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+284"/>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live server metadata — database sizes, client sessions, configuration details, and more.</source>
        <translation>Verbinden Sie sich mit Ihrem FileMaker Server, um die Protokollanalyse um aktuelle Server-Metadaten zu ergänzen — Datenbankgrößen, Client-Sitzungen, Konfigurationsdetails und mehr.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+265"/>
        <source>Waiting for Your Answer</source>
        <translation>Warten auf Ihre Antwort</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Answer the question about the server&apos;s certificate to read its facts again. Until then, the facts read last stay below.</source>
        <translation>Beantworten Sie die Frage zum Zertifikat des Servers, um seine Angaben erneut zu lesen. Bis dahin bleiben unten die zuletzt gelesenen Angaben stehen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How Server Connection Enhances Your Data</source>
        <translation>So bereichert die Serververbindung Ihre Daten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When connected, Quorvane pulls live metadata from your server and overlays it on your log analysis — giving you context that logs alone can&apos;t provide.</source>
        <translation>Bei bestehender Verbindung holt Quorvane aktuelle Metadaten von Ihrem Server und legt sie über Ihre Protokollanalyse — Kontext, den Protokolle allein nicht liefern können.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server presented a different certificate. These facts were read from it at %1.</source>
        <translation>Der Server hat ein anderes Zertifikat vorgelegt. Stand dieser Angaben: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s replies could not be read. These facts were read from it at %1.</source>
        <translation>Die Antworten des Servers konnten nicht gelesen werden. Stand dieser Angaben: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server reported an error. These facts were read from it at %1.</source>
        <translation>Der Server hat einen Fehler gemeldet. Stand dieser Angaben: %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-129"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+4"/>
        <source>The server did not answer. These facts were read from it at %1.</source>
        <translation>Der Server hat nicht geantwortet. Stand dieser Angaben: %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewParts.cpp" line="+49"/>
        <source>Could not be read from the server: %1</source>
        <translation>Konnte nicht vom Server gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsFile</name>
    <message>
        <location filename="../../src/model/settings/SettingsFile.cpp" line="+135"/>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger mit %1 ist voll.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file: a folder or another kind of file is in its place.</source>
        <translation>%1 ist keine Datei: An ihrer Stelle steht ein Ordner oder eine andere Art von Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be made: %2 is a file, not a folder.</source>
        <translation>%1 kann nicht angelegt werden: %2 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsState</name>
    <message>
        <location filename="../../src/state/SettingsState.cpp" line="+171"/>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trusted servers: %1</source>
        <translation>vertrauenswürdige Server: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI connections: %1</source>
        <translation>KI-Verbindungen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI prompts: %1</source>
        <translation>KI-Prompts: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>context window sizes: %1</source>
        <translation>Kontextfenstergrößen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>some detection thresholds</source>
        <translation>einige Erkennungsschwellen</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Your AI prompts are in use until you quit, but could not be saved.</source>
        <translation>Ihre KI-Prompts gelten bis zum Beenden, konnten aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>“Capture parser unknowns” is on until you quit, but could not be saved.</source>
        <translation>„Unbekanntes beim Einlesen erfassen“ ist bis zum Beenden eingeschaltet, konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“Capture parser unknowns” is off until you quit, but could not be saved.</source>
        <translation>„Unbekanntes beim Einlesen erfassen“ ist bis zum Beenden ausgeschaltet, konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your AI connections are in use until you quit, but could not be saved.</source>
        <translation>Ihre KI-Verbindungen gelten bis zum Beenden, konnten aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AI connection “%1” is in use until you quit, but could not be saved.</source>
        <translation>Die KI-Verbindung „%1“ gilt bis zum Beenden, konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI connection “%1” is removed until you quit, but its removal could not be saved.</source>
        <translation>Die KI-Verbindung „%1“ ist bis zum Beenden entfernt, das Entfernen konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The context window sizes you set are in use until you quit, but could not be saved.</source>
        <translation>Die von Ihnen eingestellten Kontextfenstergrößen gelten bis zum Beenden, konnten aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The interface language you chose could not be saved, so Quorvane starts in the language it had before.</source>
        <translation>Die gewählte Sprache der Oberfläche konnte nicht gespeichert werden, daher startet Quorvane in der bisherigen Sprache.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The detection thresholds are in use until you quit, but could not be saved.</source>
        <translation>Die Erkennungsschwellen gelten bis zum Beenden, konnten aber nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::SetupGuideBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+36"/>
        <source>Setup Guide</source>
        <translation>Einrichtungsanleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option A: Ollama</source>
        <translation>Option A: Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download and install Ollama from its web site, ollama.com</source>
        <translation>Laden Sie Ollama von seiner Website ollama.com herunter und installieren Sie es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Terminal and run: ollama pull qwen2:7b</source>
        <translation>Öffnen Sie das Terminal und führen Sie aus: ollama pull qwen2:7b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ollama runs in the background — Quorvane connects automatically</source>
        <translation>Ollama läuft im Hintergrund — Quorvane verbindet sich automatisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option B: LM Studio</source>
        <translation>Option B: LM Studio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download and install LM Studio from its web site, lmstudio.ai</source>
        <translation>Laden Sie LM Studio von seiner Website lmstudio.ai herunter und installieren Sie es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download a model (e.g., Gemma 3 4B) and load it</source>
        <translation>Laden Sie ein Modell herunter (z. B. Gemma 3 4B) und laden Sie es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the Developer tab and click &quot;Start Server&quot;</source>
        <translation>Öffnen Sie den Tab &quot;Developer&quot; und klicken Sie auf &quot;Start Server&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option C: Custom or Cloud Endpoint</source>
        <translation>Option C: Benutzerdefinierter oder Cloud-Endpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run a local tool on a custom port, point at a server on your network, or bring your own cloud API key (OpenAI, Gemini, and more)</source>
        <translation>Führen Sie ein lokales Werkzeug auf einem eigenen Port aus, verweisen Sie auf einen Server in Ihrem Netzwerk oder nutzen Sie Ihren eigenen Cloud-API-Schlüssel (OpenAI, Gemini und weitere)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Manage Connections&quot; to add the endpoint</source>
        <translation>Klicken Sie auf &quot;Verbindungen verwalten&quot;, um den Endpunkt hinzuzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Verbindungen verwalten…</translation>
    </message>
</context>
<context>
    <name>quorvane::SidebarModel</name>
    <message>
        <location filename="../../src/app/sidebar/SidebarDelegate.cpp" line="+117"/>
        <location line="+148"/>
        <source>(Beta)</source>
        <translation>(Beta)</translation>
    </message>
    <message>
        <location filename="../../src/app/sidebar/SidebarModel.cpp" line="+69"/>
        <source>No schemas loaded</source>
        <translation>Keine Schemata geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 database loaded</source>
        <translation>%1 Datenbank geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 databases loaded</source>
        <translation>%1 Datenbanken geladen</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+62"/>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded Logs</source>
        <translation>Geladene Protokolle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Protokollkorrelation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Activity Timeline</source>
        <translation>Serveraktivität</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schema</source>
        <translation>Schema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR Import</source>
        <translation>DDR-Import</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parser Unknowns</source>
        <translation>Unbekannte Zeilen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add More Files</source>
        <translation>Weitere Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear All</source>
        <translation>Alles entfernen</translation>
    </message>
</context>
<context>
    <name>quorvane::SidebarView</name>
    <message>
        <location filename="../../src/app/sidebar/SidebarView.cpp" line="+33"/>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
</context>
<context>
    <name>quorvane::StagedFileModel</name>
    <message>
        <location filename="../../src/app/import/StagedFileList.cpp" line="+80"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>text lost to NUL bytes</source>
        <translation>Text durch NUL-Bytes verloren</translation>
    </message>
</context>
<context>
    <name>quorvane::StatCard</name>
    <message>
        <location filename="../../src/components/cards/StatCard.cpp" line="+344"/>
        <source>Filter on</source>
        <translation>Filter aktiv</translation>
    </message>
</context>
<context>
    <name>quorvane::StepButton</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+43"/>
        <source>Step %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+40"/>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>quorvane::StepLabelButton</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-276"/>
        <location line="+14"/>
        <location line="+29"/>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TableCopy</name>
    <message>
        <location filename="../../src/components/table/rows/TableCopy.cpp" line="+16"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copying %1 rows...</source>
        <translation>%1 Zeilen werden kopiert...</translation>
    </message>
</context>
<context>
    <name>quorvane::TableRowsPerPage</name>
    <message>
        <location filename="../../src/components/table/TableRowsPerPage.cpp" line="+37"/>
        <source>Tables show %1 rows per page until you quit, but this could not be saved.</source>
        <translation>Tabellen zeigen bis zum Beenden %1 Zeilen pro Seite, dies konnte aber nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::ThresholdPanel</name>
    <message>
        <location filename="../../src/views/correlation/ThresholdPanel.cpp" line="+119"/>
        <source>Detection Thresholds</source>
        <translation>Erkennungsschwellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adjust sensitivity per log type, then re-analyze.</source>
        <translation>Empfindlichkeit je Protokolltyp anpassen, dann erneut analysieren.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script Events</source>
        <translation>Script-Ereignisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min errors per 5 min</source>
        <translation>Min. Fehler je 5 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error burst min count</source>
        <translation>Min. Anzahl für Fehlerhäufung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect cluster min</source>
        <translation>Min. Trennungshäufung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log</source>
        <translation>Zugriffsprotokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access denied min count</source>
        <translation>Min. Anzahl Zugriffsverweigerungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass disconnect min</source>
        <translation>Min. Anzahl Massentrennungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stats</source>
        <translation>Serverstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigma multiplier</source>
        <translation>Sigma-Faktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache hit warning %</source>
        <translation>Cache-Treffer-Warnung %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote calls min avg</source>
        <translation>Min. Mittel Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Call Stats</source>
        <translation>Top-Aufrufstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow call threshold</source>
        <translation>Schwelle langsamer Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min slow call %</source>
        <translation>Min. langsame Aufrufe %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats</source>
        <translation>Client-Statistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier sigma</source>
        <translation>Ausreißer-Sigma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API / OData / WPE Errors</source>
        <translation>Data-API- / OData- / WPE-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min error rate %</source>
        <translation>Min. Fehlerquote %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors</source>
        <translation>Data-API-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData errors</source>
        <translation>OData-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE errors</source>
        <translation>WPE-Fehler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Re-analyze</source>
        <translation>Erneut analysieren</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Event %1</source>
        <translation>Ereignis %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Omit %1 (%2 in data)</source>
        <translation>%1 auslassen (%2 in den Daten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit %1 (%2 omitted)</source>
        <translation>%1 auslassen (%2 ausgelassen)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Omit %1</source>
        <translation>%1 auslassen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stored values outside their range are used at the nearest bound: %1.</source>
        <translation>Gespeicherte Werte außerhalb ihres Bereichs gelten als nächste Grenze: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The thresholds are in use until you quit, but could not be saved: %1</source>
        <translation>Die Schwellenwerte gelten bis zum Beenden, konnten aber nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TimelineSection</name>
    <message>
        <location filename="../../src/views/shared/TimelineSection.cpp" line="+22"/>
        <source>1 entry lies far outside %1 – %2 and is left out of the timeline.</source>
        <translation>1 Eintrag liegt weit außerhalb von %1 – %2 und wird in der Zeitachse weggelassen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 entries lie far outside %2 – %3 and are left out of the timeline.</source>
        <translation>
            <numerusform>%1 Eintrag liegt weit außerhalb von %2 – %3 und wird in der Zeitachse weggelassen.</numerusform>
            <numerusform>%1 Einträge liegen weit außerhalb von %2 – %3 und werden in der Zeitachse weggelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TopCallStatsView</name>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+66"/>
        <source>1 entry shown</source>
        <translation>1 Eintrag angezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 Eintrag angezeigt</numerusform>
            <numerusform>%1 Einträge angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation: %1</source>
        <translation>Vorgang: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Primary bottleneck: %1</source>
        <translation>Hauptengpass: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg elapsed: %1</source>
        <translation>Mittl. Zeit: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow calls (≥250ms): %1 (%2%)</source>
        <translation>Langsame Aufrufe (≥250&#xa0;ms): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow (≥1s): %1 (%2%)</source>
        <translation>Sehr langsam (≥1&#xa0;s): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique clients: %1</source>
        <translation>Eindeutige Clients: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The figures on this page cover every call in the date range (%1), of all operations; only the call table follows the filter.</source>
        <translation>Die Zahlen dieser Seite umfassen jeden Aufruf im Datumsbereich (%1), aller Vorgänge; nur die Aufruftabelle folgt dem Filter.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+95"/>
        <location line="+361"/>
        <location line="+60"/>
        <source>Top Call Stats</source>
        <translation>Top-Aufrufstatistik</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top Call Stats — Charts</source>
        <translation>Top-Aufrufstatistik — Diagramme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations (%1)</source>
        <translation>Häufigste Vorgänge (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Top Call Stats — Top Targets</source>
        <translation>Top-Aufrufstatistik — Häufigste Ziele</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Call Stats — Table</source>
        <translation>Top-Aufrufstatistik — Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>erste %1 von %2 Einträgen</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="-420"/>
        <source>Total Calls</source>
        <translation>Aufrufe gesamt</translation>
    </message>
    <message>
        <location filename="../../src/analysis/TopCallStatsAnalysis.cpp" line="+347"/>
        <source>Time Elapsed</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-11"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+121"/>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>I/O</source>
        <translation>E/A</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+83"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Record Locking</source>
        <translation>Datensatzsperre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High wait times indicate record locking contention. Review scripts that modify records.</source>
        <translation>Hohe Wartezeiten deuten auf Konflikte durch Datensatzsperren hin. Prüfen Sie Scripts, die Datensätze ändern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network</source>
        <translation>Verarbeitung/Netzwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing time dominance may indicate complex calculations or network latency.</source>
        <translation>Überwiegende Verarbeitungszeit kann auf komplexe Berechnungen oder Netzwerklatenz hinweisen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O</source>
        <translation>Festplatten-E/A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.</source>
        <translation>Hohe E/A-Zeiten deuten auf Probleme mit der Festplattenleistung hin. Erwägen Sie SSDs oder mehr RAM für den Cache.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Avg Elapsed</source>
        <translation>Mittl. Zeit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Max Elapsed</source>
        <translation>Max. Zeit</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Total Wait</source>
        <translation>Wartezeit gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total I/O</source>
        <translation>E/A gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Eindeutige Clients</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-16"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+14"/>
        <source>Client Hotspots (by call count)</source>
        <translation>Client-Brennpunkte (nach Aufrufen)</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>Top Targets</source>
        <translation>Häufigste Ziele</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importieren Sie einen DDR, um Tabellen-IDs in Namen aufzulösen.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-21"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+66"/>
        <source>Time Breakdown</source>
        <translation>Zeitaufteilung</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+11"/>
        <source>Top Operations</source>
        <translation>Häufigste Vorgänge</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metric</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+21"/>
        <source>Elapsed Time Trends</source>
        <translation>Verlauf der verstrichenen Zeit</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Ziehen, um die Tabelle zu filtern</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+13"/>
        <source>Activity Heatmap (Date x Hour)</source>
        <translation>Aktivitäts-Heatmap (Datum x Stunde)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click cell to filter table</source>
        <translation>Zelle anklicken, um die Tabelle zu filtern</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Operation Filter:</source>
        <translation>Vorgangsfilter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Filter</source>
        <translation>Vorgangsfilter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear All</source>
        <translation>Alle aufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtered by:</source>
        <translation>Gefiltert nach:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 slow call (≥250ms) — %1% of all calls</source>
        <translation>1 langsamer Aufruf (≥250&#xa0;ms) — %1% aller Aufrufe</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 slow calls (≥250ms) — %2% of all calls</source>
        <translation>
            <numerusform>%1 langsamer Aufruf (≥250&#xa0;ms) — %2% aller Aufrufe</numerusform>
            <numerusform>%1 langsame Aufrufe (≥250&#xa0;ms) — %2% aller Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 very slow call (≥1s)</source>
        <translation>1 sehr langsamer Aufruf (≥1&#xa0;s)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 very slow calls (≥1s)</source>
        <translation>
            <numerusform>%1 sehr langsamer Aufruf (≥1&#xa0;s)</numerusform>
            <numerusform>%1 sehr langsame Aufrufe (≥1&#xa0;s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Primary Bottleneck: </source>
        <translation>Hauptengpass: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+5"/>
        <source>All Operations</source>
        <translation>Alle Vorgänge</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%1 calls</source>
        <translation>
            <numerusform>%1 Aufruf</numerusform>
            <numerusform>%1 Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 call</source>
        <translation>1 Aufruf</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-138"/>
        <location line="+124"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-5"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-97"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+5"/>
        <location line="+97"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-85"/>
        <source>Elapsed</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+11"/>
        <source>Net In</source>
        <translation>Netz ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Net Out</source>
        <translation>Netz aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+2"/>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+25"/>
        <source>(no target)</source>
        <translation>(kein Ziel)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Total Elapsed</source>
        <translation>Zeit gesamt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
</context>
<context>
    <name>quorvane::TroubleshooterView</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+18"/>
        <location line="+9"/>
        <source>Performance Troubleshooter</source>
        <translation>Leistungsdiagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When was the server slow, who was busy then, and what did they do?</source>
        <translation>Wann war der Server langsam, wer war da beschäftigt, und was hat er getan?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <location filename="../../src/analysis/Troubleshooter.cpp" line="+87"/>
        <source>By Peak</source>
        <translation>Nach Spitze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Time</source>
        <translation>Nach Zeit</translation>
    </message>
    <message>
        <location line="+736"/>
        <source>No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual operations.</source>
        <translation>Kein TopCallStats-Protokoll geladen. Importieren Sie eine TopCallStats.log-Datei, um einzelne Vorgänge aufzuschlüsseln.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The loaded TopCallStats log has no entries in the selected date range. Widen the date range to drill into individual operations.</source>
        <translation>Das geladene TopCallStats-Protokoll hat keine Einträge im gewählten Datumsbereich. Erweitern Sie den Datumsbereich, um einzelne Vorgänge aufzuschlüsseln.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TopCallStats log covers %1 – %2, which doesn&apos;t overlap with this spike.</source>
        <translation>Das TopCallStats-Protokoll umfasst %1 – %2 und überschneidet sich nicht mit dieser Spitze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries match this client in the spike window. The client may not have made any individually expensive calls during this period.</source>
        <translation>Keine TopCallStats-Einträge für diesen Client im Zeitfenster der Spitze. Der Client hat in diesem Zeitraum vielleicht keine einzeln aufwendigen Aufrufe ausgeführt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries found in this time window.</source>
        <translation>Keine TopCallStats-Einträge in diesem Zeitfenster gefunden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+121"/>
        <location line="+145"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+208"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+116"/>
        <location line="+33"/>
        <location line="+125"/>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-142"/>
        <location line="+144"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-152"/>
        <location line="+33"/>
        <location line="+121"/>
        <source>I/O</source>
        <translation>E/A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+2"/>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait (Record Locking)</source>
        <translation>Warten (Datensatzsperre)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O (Disk)</source>
        <translation>E/A (Festplatte)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>High Wait Times (Record Locking)</source>
        <translation>Hohe Wartezeiten (Datensatzsperren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review commit frequency in scripts</source>
        <translation>Häufigkeit der Übertragungen in Scripts prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduce transaction scope</source>
        <translation>Umfang der Transaktionen verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for long-running finds that hold locks</source>
        <translation>Auf lang laufende Suchen prüfen, die Sperren halten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review record access patterns across clients</source>
        <translation>Zugriffsmuster auf Datensätze über die Clients hinweg prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High I/O Times (Disk)</source>
        <translation>Hohe E/A-Zeiten (Festplatte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check disk health and throughput</source>
        <translation>Zustand und Durchsatz der Festplatte prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review cache hit ratio in Stats.log</source>
        <translation>Cache-Trefferquote in Stats.log prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add RAM to increase cache size</source>
        <translation>RAM hinzufügen, um den Cache zu vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move database files to faster storage (SSD/NVMe)</source>
        <translation>Datenbankdateien auf schnelleren Speicher verschieben (SSD/NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for complex unstored calculations</source>
        <translation>Nach komplexen ungespeicherten Formeln suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for large summary fields</source>
        <translation>Auf große Statistikfelder prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize complex find operations</source>
        <translation>Komplexe Suchvorgänge optimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider stored calculations or restructured queries</source>
        <translation>Gespeicherte Formeln oder umgebaute Abfragen erwägen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processing Time Dominant</source>
        <translation>Verarbeitungszeit überwiegt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High Processing Times</source>
        <translation>Hohe Verarbeitungszeiten</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCharts.cpp" line="+96"/>
        <source>Elapsed per Call (log)</source>
        <translation>Zeit je Aufruf (log.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Median: </source>
        <translation>Median: </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-212"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Peak Elapsed</source>
        <translation>Höchste Zeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Avg Elapsed</source>
        <translation>Mittl. Zeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bottleneck</source>
        <translation>Engpass</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-138"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="-8"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+10"/>
        <location line="+62"/>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-57"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-20"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+6"/>
        <location line="+33"/>
        <source>Elapsed</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-10"/>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+5"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+54"/>
        <source>Step 1: When</source>
        <translation>Schritt 1: Wann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter — Performance Spikes</source>
        <translation>Leistungsdiagnose — Leistungsspitzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avg elapsed/call: </source>
        <translation>Mittl. Zeit/Aufruf: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max: </source>
        <translation> • Max.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: </source>
        <translation>Mittl. Cache-Treffer: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Min: </source>
        <translation> • Min.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max calls/sec: </source>
        <translation> • Max. Aufrufe/s: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time per Call</source>
        <translation>Verstrichene Zeit je Aufruf</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="+222"/>
        <source>Cache Hit %</source>
        <translation>Cache-Treffer %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshooter — Detected Spikes</source>
        <translation>Leistungsdiagnose — Erkannte Spitzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Detected Spikes (cont.)</source>
        <translation>Leistungsdiagnose — Erkannte Spitzen (Forts.)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Window: </source>
        <translation>Zeitfenster: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Who</source>
        <translation>Schritt 2: Wer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients</source>
        <translation>Leistungsdiagnose — Problematische Clients</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Time Breakdown</source>
        <translation>Zeitaufteilung je Client</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Troubleshooter — Problem Clients (Table)</source>
        <translation>Leistungsdiagnose — Problematische Clients (Tabelle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients (cont.)</source>
        <translation>Leistungsdiagnose — Problematische Clients (Forts.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client: </source>
        <translation>Client: </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+151"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+1"/>
        <source>All clients in selected time window</source>
        <translation>Alle Clients im gewählten Zeitfenster</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+11"/>
        <source>Troubleshooter — Analysis</source>
        <translation>Leistungsdiagnose — Analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total calls: </source>
        <translation>Aufrufe gesamt: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max elapsed: </source>
        <translation> • Max. Zeit: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant bottleneck: </source>
        <translation>Überwiegender Engpass: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — Wait </source>
        <translation> — Warten </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | I/O </source>
        <translation>% | E/A </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | Processing </source>
        <translation>% | Verarbeitung </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-81"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+4"/>
        <source>Time Breakdown</source>
        <translation>Zeitaufteilung</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+20"/>
        <source>Troubleshooter — Operations</source>
        <translation>Leistungsdiagnose — Vorgänge</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+22"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+3"/>
        <source>Operations by Total Elapsed Time</source>
        <translation>Vorgänge nach verstrichener Zeit gesamt</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+16"/>
        <source>Troubleshooter — Top Targets</source>
        <translation>Leistungsdiagnose — Häufigste Ziele</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Troubleshooter — Top Expensive Calls</source>
        <translation>Leistungsdiagnose — Teuerste Aufrufe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Troubleshooter (Clients)</source>
        <translation>Leistungsdiagnose (Clients)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Analysis)</source>
        <translation>Leistungsdiagnose (Analyse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Spikes)</source>
        <translation>Leistungsdiagnose (Spitzen)</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-147"/>
        <location line="+11"/>
        <source>Spike @ %1</source>
        <translation>Spitze @ %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Peak: </source>
        <translation>Spitze: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: </source>
        <translation>Mittel: </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 intervals</source>
        <translation>
            <numerusform>%1 Intervall</numerusform>
            <numerusform>%1 Intervalle</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> calls/s</source>
        <translation> Aufrufe/s</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Identify Performance Spikes</source>
        <translation>Leistungsspitzen finden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg Elapsed/Call</source>
        <translation>Mittl. Zeit/Aufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Mittl. Cache-Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Max. Aufrufe/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Elapsed/Call</source>
        <translation>Max. Zeit/Aufruf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Cache Hit</source>
        <translation>Min. Cache-Treffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Remote Calls</source>
        <translation>Max. Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Server Stats entries in the selected date range.</source>
        <translation>Keine Serverstatistik-Einträge im gewählten Datumsbereich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows elapsed time per call over time. Spikes above the threshold indicate periods of degraded performance.</source>
        <translation>Das Diagramm zeigt die verstrichene Zeit je Aufruf im Zeitverlauf. Spitzen über dem Schwellenwert zeigen Zeiträume mit verminderter Leistung.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Drops below 90% detected</source>
        <translation>Einbrüche unter 90% erkannt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote Calls In Progress</source>
        <translation>Laufende Remote-Aufrufe</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Min peak</source>
        <translation>Min. Spitze</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <source>Min peak: </source>
        <translation>Min. Spitze: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 spike detected</source>
        <translation>1 Spitze erkannt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 spikes detected</source>
        <translation>
            <numerusform>%1 Spitze erkannt</numerusform>
            <numerusform>%1 Spitzen erkannt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+6"/>
        <source>Bytes In/Out</source>
        <translation>Bytes ein/aus</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+137"/>
        <source>Drill</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Anomalous: &gt; mean + 2 std dev</source>
        <translation>Auffällig: &gt; Mittelwert + 2 Std.-Abw.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drill into this client&apos;s calls</source>
        <translation>Die Aufrufe dieses Clients aufschlüsseln</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Time Spikes</source>
        <translation>Zurück zu den Zeitspitzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Problem Clients</source>
        <translation>Problematische Clients finden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active Clients</source>
        <translation>Aktive Clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Remote Calls</source>
        <translation>Remote-Aufrufe gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Elapsed</source>
        <translation>Zeit gesamt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Clients by Elapsed Time</source>
        <translation>Clients mit der höchsten verstrichenen Zeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client Breakdown</source>
        <translation>Aufschlüsselung nach Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Clients</source>
        <translation>Alle Clients auswählen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Time window: %1 - %2</source>
        <translation>Zeitfenster: %1 - %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-70"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back to Clients</source>
        <translation>Zurück zu den Clients</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Expensive Operations</source>
        <translation>Aufwendige Vorgänge finden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Calls</source>
        <translation>Aufrufe gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Elapsed</source>
        <translation>Max. Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dominant Bottleneck</source>
        <translation>Überwiegender Engpass</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Top Targets</source>
        <translation>Häufigste Ziele</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importieren Sie einen DDR, um Tabellen-IDs in Namen aufzulösen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top Expensive Calls</source>
        <translation>Teuerste Aufrufe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Client: %1</source>
        <translation>Client: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No TopCallStats Data</source>
        <translation>Keine TopCallStats-Daten</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-45"/>
        <source>p95: %1  •  max: %2</source>
        <translation>p95: %1  •  max: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedHostStore</name>
    <message>
        <location filename="../../src/server/TrustedHostStore.cpp" line="+101"/>
        <source>Trusted server %1 is trusted until you quit, but could not be saved.</source>
        <translation>Dem Server %1 wird bis zum Beenden vertraut, dies konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trusted server %1 is removed until you quit, but its removal could not be saved.</source>
        <translation>Der vertrauenswürdige Server %1 ist bis zum Beenden entfernt, das Entfernen konnte aber nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedServersSettingsView</name>
    <message>
        <location filename="../../src/app/settings/TrustedServersSettingsView.cpp" line="+31"/>
        <source>Certificates you trusted when connecting to a FileMaker Server whose certificate your system does not trust. Each is trusted for its server and port only; a server that presents another certificate is asked about again. Remove one to be asked again on the next connection.</source>
        <translation>Zertifikate, denen Sie beim Verbinden mit einem FileMaker Server vertraut haben, dessen Zertifikat Ihr System nicht vertraut. Jedes gilt nur für seinen Server und Port; bei einem Server, der ein anderes Zertifikat vorlegt, wird erneut gefragt. Entfernen Sie eines, um bei der nächsten Verbindung erneut gefragt zu werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificate SHA-256</source>
        <translation>Zertifikat SHA-256</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (not saved)</source>
        <translation>%1 (nicht gespeichert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted until you quit: this could not be saved in the settings file.</source>
        <translation>Vertraut bis zum Beenden: Dies konnte nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::UserActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+225"/>
        <source>User Activity Summary</source>
        <translation>Übersicht der Benutzeraktivität</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No user activity data available</source>
        <translation>Keine Daten zur Benutzeraktivität verfügbar</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+182"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Privilege Set</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Client Name</source>
        <translation>Client-Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DBs</source>
        <translation>Offene DBs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB Opens</source>
        <translation>DB-Öffnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique DBs</source>
        <translation>Eindeutige DBs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Version</source>
        <translation>Letzte Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last IP</source>
        <translation>Letzte IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Seen</source>
        <translation>Zuerst gesehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Not currently connected</source>
        <translation>Derzeit nicht verbunden</translation>
    </message>
</context>
<context>
    <name>quorvane::WpeView</name>
    <message>
        <location filename="../../src/views/requestlogs/WpeView.cpp" line="+21"/>
        <source>WPE Log</source>
        <translation>WPE-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module Types</source>
        <translation>Modultypen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>WPE autostart is %1 on this server.</source>
        <translation>Der WPE-Autostart ist auf diesem Server %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WPE errors with autostart disabled may indicate manual restart is needed.</source>
        <translation>WPE-Fehler bei deaktiviertem Autostart können bedeuten, dass ein manueller Neustart nötig ist.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AIAnalysisPrintPages</name>
    <message>
        <location filename="../../src/views/shared/AIAnalysisPrintPages.cpp" line="+41"/>
        <source>【 Automated analysis of the current view 】</source>
        <translation>【 Analisi automatica della vista corrente 】</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q: </source>
        <translation>D: </translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Model: </source>
        <translation>Modello: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AI Analysis</source>
        <translation>Analisi IA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AI Analysis (cont.)</source>
        <translation>Analisi IA (segue)</translation>
    </message>
</context>
<context>
    <name>AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+39"/>
        <source>customized</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Default</source>
        <translation>Modifica predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>AccessAction</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="+38"/>
        <source>Connect</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnect</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DB</source>
        <translation>Apri DB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close DB</source>
        <translation>Chiudi DB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Negato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>AnomalyRules</name>
    <message>
        <location filename="../../src/analysis/anomaly/CallAnomalyRules.cpp" line="+105"/>
        <source>%1 slow calls (%2% of window, peak %3)</source>
        <translation>%1 chiamate lente (%2% della finestra, picco %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operations: %1</source>
        <translation>Operazioni: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 record locking events (%2% of window)</source>
        <translation>%1 eventi di blocco record (%2% della finestra)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait time dominates elapsed time — likely record lock contention</source>
        <translation>Il tempo di attesa domina il tempo trascorso — probabile contesa di blocchi sui record</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Client outlier: %1</source>
        <translation>Client anomalo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total elapsed %1 — exceeds mean + %2σ threshold</source>
        <translation>Tempo trascorso totale %1 — supera la soglia media + %2σ</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/EventAnomalyRules.cpp" line="+53"/>
        <source>Process crash (Event 701)</source>
        <translation>Arresto anomalo del processo (evento 701)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule aborted</source>
        <translation>Programma interrotto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule blocked from running</source>
        <translation>Esecuzione del programma bloccata</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 errors in 5 minutes</source>
        <translation>%1 errori in 5 minuti</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 disconnects in %2s</source>
        <translation>%1 disconnessioni in %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cluster of %1 client disconnects — may indicate server instability</source>
        <translation>Gruppo di %1 disconnessioni di client — possibile instabilità del server</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 access denied in 5 minutes</source>
        <translation>%1 accessi negati in 5 minuti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Possible brute force or misconfigured client</source>
        <translation>Possibile attacco brute force o client configurato male</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 disconnects in under 1 minute</source>
        <translation>%1 disconnessioni in meno di 1 minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass disconnection event — possible server crash or network failure</source>
        <translation>Disconnessione di massa — possibile arresto anomalo del server o guasto di rete</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/RequestAnomalyRules.cpp" line="+95"/>
        <source>Error codes: %1</source>
        <translation>Codici di errore: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Data API errors (%2% error rate)</source>
        <translation>%1 errori Data API (tasso di errore %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 OData errors (%2% error rate)</source>
        <translation>%1 errori OData (tasso di errore %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 WPE errors (%2% error rate)</source>
        <translation>%1 errori WPE (tasso di errore %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Error codes: %1</source>
        <translation>Codici di errore FM: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 script errors in 5 minutes</source>
        <translation>%1 errori di script in 5 minuti</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/StatsAnomalyRule.cpp" line="+89"/>
        <source>Elapsed spike: %1</source>
        <translation>Picco di tempo trascorso: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-min avg %1 exceeds baseline %2 by &gt;%3σ</source>
        <translation>Media su 5 min %1 supera la base %2 di oltre %3σ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cache hit dropped to %1%</source>
        <translation>Riscontri cache scesi al %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5-min avg cache hit %1%</source>
        <translation>Media su 5 min riscontri cache %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote calls in progress avg %1, peak %2</source>
        <translation>Chiamate remote in corso: media %1, picco %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sustained high remote call backlog over 5-minute window</source>
        <translation>Arretrato di chiamate remote elevato e persistente nella finestra di 5 minuti</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
</context>
<context>
    <name>AnomalyType</name>
    <message>
        <location line="-22"/>
        <source>Elapsed Spike</source>
        <translation>Picco tempo trascorso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache Hit Drop</source>
        <translation>Calo riscontri cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Remote Calls</source>
        <translation>Molte chiamate remote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Event</source>
        <translation>Evento di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Crash</source>
        <translation>Arresto anomalo processo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect Cluster</source>
        <translation>Gruppo di disconnessioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programma interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Blocked</source>
        <translation>Programma bloccato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass Disconnect</source>
        <translation>Disconnessione di massa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow Call</source>
        <translation>Chiamata lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Locking</source>
        <translation>Blocco record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Outlier</source>
        <translation>Client anomalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Error</source>
        <translation>Errore di script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API Error</source>
        <translation>Errore Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData Error</source>
        <translation>Errore OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Alert</source>
        <translation>Avviso amministratore</translation>
    </message>
</context>
<context>
    <name>AssistantPrompts</name>
    <message>
        <location filename="../../src/ai/AssistantPrompts.cpp" line="+65"/>
        <source>Analyze this TopCallStats.log.
Each row records a single remote client request operation — specifically, the client requests (up to 25) that had the longest elapsed time during each statistics collection interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client Name.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo TopCallStats.log.
Ogni riga registra una singola operazione di richiesta di un client remoto — in particolare le richieste dei client (fino a 25) con il tempo trascorso più lungo in ogni intervallo di raccolta delle statistiche. I campi di ogni riga sono Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time e Client Name.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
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
        <translation>Analizza questo Event.log.
Per impostazione predefinita, gli eventi che si verificano durante l&apos;esecuzione del server database vengono registrati con data e ora. Tra gli eventi registrati di solito vi sono:
- avvio o arresto del server database
- file di database aperti e chiusi dal server database
- controlli di coerenza eseguiti sui file non chiusi correttamente
- programmi nuovi, completati, futuri e in esecuzione
- il motivo per cui un programma attivato non è riuscito
- errori di script dai programmi di script FileMaker

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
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
        <translation>Analizza questo Access.log.
L&apos;Access.log registra eventi di livello informativo sui client che accedono al server database. Tra gli eventi tipici:
- client che si connettono al server database e se ne disconnettono
- accesso ai database da parte di account utente specifici o dell&apos;account Ospite
- client a cui è stato negato l&apos;accesso per i limiti di connessione (client FileMaker Pro, Go, WebDirect e Data API)

Avvisi ed errori non sono in questo log — finiscono in Event.log.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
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
        <translation>Analizza questo ClientStats.log.
Ogni riga registra l&apos;attività aggregata di un client durante un intervallo di raccolta delle statistiche. Campi di ogni riga:
- Client: nome di accesso dell&apos;utente (Pro/Go), ID macchina con IP (ODBC/JDBC/Pubblicazione Web), ID sessione (WebDirect) o nome di accesso più IP/nome host (Data API)
- Remote Calls: numero di chiamate remote completate
- In Progress: numero di chiamate remote in sospeso
- Elapsed Time: microsecondi per le chiamate completate o in sospeso
- I/O Time: microsecondi di attesa per le operazioni di I/O
- Wait Time: microsecondi di attesa per thread o risorse
- Net Bytes In: byte ricevuti dal client
- Net Bytes Out: byte inviati al client

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Analyze this Stats.log.
The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time per call (in microseconds).

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo Stats.log.
Lo Stats.log registra le metriche di prestazione di FileMaker Server a un intervallo di campionamento regolare. Per ogni intervallo rileva Cache Hit %, Cache Unsaved %, Disk KB/sec (lettura e scrittura), Network KB/sec (in entrata e in uscita), Remote Calls/sec, Remote Calls In Progress e il tempo Elapsed/Wait/I-O per chiamata (in microsecondi).

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Script Events log.
This log captures script error events from server scripts — specifically those called by the Perform Script on Server and Perform Script on Server with Callback script steps with Full Access privileges. When the Set Error Logging script step is used, its calculation result appears on the same line as the error details.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo log Eventi script.
Questo log raccoglie gli eventi di errore degli script sul server — in particolare quelli chiamati dalle istruzioni di script Esegui script sul server ed Esegui script sul server con callback con privilegi di Accesso completo. Quando si usa l&apos;istruzione di script Imposta registrazione errori, il risultato del suo calcolo compare sulla stessa riga dei dettagli dell&apos;errore.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this FMSEScriptErrors.log (FileMaker Server script error log).
Each entry records a server-side script error: the timestamp, session, database file, account, the script (with its internal ID), the script step (with its step number), the FileMaker error code, and an optional custom parameter passed via Set Error Logging (which may be JSON or plain text).

Note recurring errors, scripts or steps that fail repeatedly, and notable error codes. If nothing stands out, say so.</source>
        <translation>Analizza questo FMSEScriptErrors.log (log degli errori di script di FileMaker Server).
Ogni voce registra un errore di script sul server: data e ora, sessione, file di database, account, lo script (con il suo ID interno), l&apos;istruzione di script (con il suo numero), il codice di errore FileMaker e un parametro personalizzato facoltativo passato tramite Imposta registrazione errori (che può essere JSON o testo semplice).

Segnala gli errori ricorrenti, gli script o le istruzioni che falliscono ripetutamente e i codici di errore notevoli. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Data API log.
The Data API log captures activity from FileMaker Data API calls. It records:
- all FileMaker Data API errors that have occurred
- the output payload size for each FileMaker Data API call (bytes)
- information about FileMaker Data API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo log Data API.
Il log Data API raccoglie l&apos;attività delle chiamate FileMaker Data API. Registra:
- tutti gli errori FileMaker Data API che si sono verificati
- la dimensione del payload di output per ogni chiamata FileMaker Data API (byte)
- informazioni sulle chiamate FileMaker Data API che accedono ai database ospitati

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this OData API log.
The OData API log captures activity from OData API calls. It records:
- all OData API errors that have occurred
- the output payload size for each OData API call
- information about OData API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo log OData API.
Il log OData API raccoglie l&apos;attività delle chiamate OData API. Registra:
- tutti gli errori OData API che si sono verificati
- la dimensione del payload di output per ogni chiamata OData API
- informazioni sulle chiamate OData API che accedono ai database ospitati

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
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
        <translation>Analizza questo log dell&apos;Admin Console.
Il log dell&apos;Admin Console raccoglie l&apos;attività dell&apos;Admin Console e di FileMaker Admin API. Tra gli eventi registrati:
- tutti gli errori di FileMaker Admin API
- interazioni degli utenti con l&apos;Admin Console
- avvio e arresto dell&apos;Admin Console
- errori del test di notifica e-mail

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Analyze this Web Publishing crash log.
This log captures Web Publishing Engine crash diagnostics — stack traces and module-level information when the WPE process encounters a fatal error. Each entry corresponds to a crash event.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo log degli arresti anomali di Web Publishing.
Questo log raccoglie la diagnostica degli arresti anomali del Web Publishing Engine — stack trace e informazioni a livello di modulo quando il processo WPE incontra un errore irreversibile. Ogni voce corrisponde a un arresto anomalo.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this LoadSchedules log.
The LoadSchedules log records the results of importing schedules — including backup schedules, script schedules, message schedules, and verify database schedules. It captures the count and types of schedules created during each import, plus any errors encountered.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analizza questo log LoadSchedules.
Il log LoadSchedules registra i risultati dell&apos;importazione dei programmi — inclusi programmi di backup, programmi di script, programmi di messaggi e programmi di verifica dei database. Rileva il numero e i tipi di programmi creati in ogni importazione, più gli eventuali errori incontrati.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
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
        <translation>Analizza questo log WPE.
Il log WPE raccoglie l&apos;attività del Web Publishing Engine. Tra gli eventi registrati:
- errori del Web Publishing Engine (errori dell&apos;applicazione, di utilizzo, di sistema)
- richieste degli utenti finali di FileMaker WebDirect
- modifiche alla configurazione delle impostazioni di WebDirect
- errori di esecuzione degli script e istruzioni non supportate da WebDirect
- facoltativamente, i dettagli delle richieste XML di Custom Web Publishing

Gli errori di routine (come &quot;Database not open&quot;) sono esclusi — vengono registrati solo gli errori non comuni.

Segnala gli eventi o gli schemi che meritano l&apos;attenzione di un amministratore. Se non emerge nulla, dillo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?</source>
        <translation>Breve riepilogo dello stato del server basato su questi dati. Al massimo 3-5 punti elenco. Cosa richiede attenzione per primo?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explain what these findings mean for a FileMaker Server admin. What is the root cause of this client&apos;s performance issues? What should they do?</source>
        <translation>Spiega cosa significano questi risultati per un amministratore di FileMaker Server. Qual è la causa principale dei problemi di prestazioni di questo client? Cosa dovrebbe fare?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyze this incident. What is the likely root cause? How do the anomalies across different log types relate to each other? What sequence of events likely occurred? What should a FileMaker Server admin do to prevent this?</source>
        <translation>Analizza questo incidente. Qual è la causa principale probabile? Come sono collegate tra loro le anomalie nei diversi tipi di log? Quale sequenza di eventi si è probabilmente verificata? Cosa dovrebbe fare un amministratore di FileMaker Server per evitarlo?</translation>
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
        <translation>Analizza questa finestra di 24 ore di attività degli script sul server.

PRIORITÀ (riportali PER PRIMI se presenti):
1. Sessioni scadute, interrotte o con errori di script — indica per ciascuna il nome dello script, il nome del programma, l&apos;ora, il codice di errore e il motivo dell&apos;interruzione.
2. Sessioni ancora in esecuzione senza ora di fine — possono indicare uno script bloccato.
3. Sessioni insolitamente lunghe — confronta la durata di ogni script con quella di altri con lo stesso nome.

POI, se rilevante:
4. Conflitti di programmazione — script eseguiti contemporaneamente che potrebbero contendersi le risorse.
5. Schemi — lo stesso script che fallisce ripetutamente, programmi troppo ravvicinati.
6. Ottimizzazione — quali programmi si potrebbero spostare per ridurre le sovrapposizioni.

Cita orari, durate e nomi specifici dai dati. Tralascia tutto ciò che sembra normale.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Summarize what&apos;s in front of me.</source>
        <translation>Riassumi ciò che ho davanti.</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <location filename="../../src/components/cards/Badge.cpp" line="+43"/>
        <source>Connect</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DB</source>
        <translation>Apri DB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close DB</source>
        <translation>Chiudi DB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denied</source>
        <translation>Negato</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>CSVExport</name>
    <message>
        <location filename="../../src/components/table/rows/CSVExport.cpp" line="+192"/>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+123"/>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The CSV file could not be saved.</source>
        <translation>Impossibile salvare il file CSV.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Exporting %1 rows...</source>
        <translation>Esportazione di %1 righe...</translation>
    </message>
    <message>
        <location filename="../../src/components/table/rows/RowWorkProgress.cpp" line="+22"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <location filename="../../src/ai/ChatMessage.cpp" line="+47"/>
        <source>The model read only %1 of the %2 tokens sent: this answer rests on part of the data.</source>
        <translation>Il modello ha letto solo %1 dei %2 token inviati: questa risposta si basa su una parte dei dati.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The model read only %1 tokens, as many as its context window holds: this answer rests on part of the data.</source>
        <translation>Il modello ha letto solo %1 token, quanti ne contiene la sua finestra di contesto: questa risposta si basa su una parte dei dati.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The model has not yet said how much of the question it read.</source>
        <translation>Il modello non ha ancora indicato quanta parte della domanda ha letto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The answer stopped where the model&apos;s context window was full: it is cut off, not complete.</source>
        <translation>La risposta si è interrotta dove la finestra di contesto del modello era piena: è troncata, non completa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server stopped the answer at its length limit: it is cut off, not complete.</source>
        <translation>Il server ha interrotto la risposta al suo limite di lunghezza: è troncata, non completa.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The question and the answer together passed the model&apos;s context window of %1 tokens: the model dropped part of the question while it wrote, and this answer rests on part of the data.</source>
        <translation>Domanda e risposta insieme hanno superato la finestra di contesto del modello di %1 token: il modello ha scartato parte della domanda mentre scriveva, e questa risposta si basa su una parte dei dati.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The model did not say how much of the question it read.</source>
        <translation>Il modello non ha indicato quanta parte della domanda ha letto.</translation>
    </message>
</context>
<context>
    <name>ChatMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+370"/>
        <source>You</source>
        <translation>Tu</translation>
    </message>
</context>
<context>
    <name>ChatStream</name>
    <message>
        <location filename="../../src/ai/providers/ChatStream.cpp" line="+23"/>
        <source>Model context window exceeded. Try a narrower date filter or a model with a larger context window.</source>
        <translation>Finestra di contesto del modello superata. Prova un filtro di date più ristretto o un modello con una finestra di contesto più ampia.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The model returned no answer.</source>
        <translation>Il modello non ha restituito alcuna risposta.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The server sent a line longer than 1 MiB.</source>
        <translation>Il server ha inviato una riga più lunga di 1 MiB.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The server sent an answer longer than 4 million characters.</source>
        <translation>Il server ha inviato una risposta più lunga di 4 milioni di caratteri.</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>The connection closed before the answer was finished.</source>
        <translation>La connessione è stata chiusa prima che la risposta fosse completa.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <location filename="../../src/app/sidebar/StatusSummaries.cpp" line="+13"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+43"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="-6"/>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>DDRParseError</name>
    <message>
        <location filename="../../src/ddr/DDRXMLReader.cpp" line="+155"/>
        <source>XML parse error: %1</source>
        <translation>Errore di analisi XML: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a valid DDR XML file (expected &lt;FMPReport&gt; root element)</source>
        <translation>Non è un file XML DDR valido (atteso l&apos;elemento radice &lt;FMPReport&gt;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR XML missing &lt;File&gt; element</source>
        <translation>Elemento &lt;File&gt; mancante nel DDR XML</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Could not decode XML at %1</source>
        <translation>Impossibile decodificare l&apos;XML in %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unknown parse error</source>
        <translation>Errore di analisi sconosciuto</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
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
        <translation>Quorvane: rapporto di diagnostica del parser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic report copied to your clipboard. Paste it below this line.</source>
        <translation>Rapporto di diagnostica copiato negli appunti. Incollalo sotto questa riga.</translation>
    </message>
</context>
<context>
    <name>EndpointURL</name>
    <message>
        <location filename="../../src/ai/providers/EndpointURL.cpp" line="+44"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Non sembra un URL valido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only http and https addresses can be used.</source>
        <translation>Si possono usare solo indirizzi http e https.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the user name and password from the address; put an API key in its own field.</source>
        <translation>Rimuovi nome utente e password dall&apos;indirizzo; inserisci una chiave API nel suo campo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An API key is only sent over https, or over http to this computer.</source>
        <translation>Una chiave API viene inviata solo tramite https, o tramite http a questo computer.</translation>
    </message>
</context>
<context>
    <name>EventCategory</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-26"/>
        <source>Process Crash</source>
        <translation>Arresto anomalo processo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Disconnect</source>
        <translation>Disconnessione client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Started</source>
        <translation>Programma avviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Completed</source>
        <translation>Programma completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Error</source>
        <translation>Errore programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programma interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Timeout</source>
        <translation>Timeout programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Running</source>
        <translation>Programma in esecuzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Queued</source>
        <translation>Programma in coda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Skipped</source>
        <translation>Programma saltato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Config</source>
        <translation>Config. programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Opened</source>
        <translation>Database aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Closed</source>
        <translation>Database chiuso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Error</source>
        <translation>Errore database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Started</source>
        <translation>Server avviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stopped</source>
        <translation>Server arrestato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Error</source>
        <translation>Errore server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIClient</name>
    <message>
        <location filename="../../src/server/FMAdminAPIClient.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Timeout della richiesta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s reply is too large.</source>
        <translation>La risposta del server è troppo grande.</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIError</name>
    <message>
        <location filename="../../src/server/FMAdminAPIError.cpp" line="+63"/>
        <source>Server error (%1): %2</source>
        <translation>Errore del server (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to parse server response: %1</source>
        <translation>Impossibile analizzare la risposta del server: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server &quot;%1&quot; uses a certificate that is not trusted.</source>
        <translation>Il server &quot;%1&quot; usa un certificato non attendibile.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Authentication failed. Check your username and password.</source>
        <translation>Autenticazione non riuscita. Controlla nome utente e password.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid response from server.</source>
        <translation>Risposta del server non valida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session expired. Reconnecting...</source>
        <translation>Sessione scaduta. Riconnessione...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The server &quot;%1&quot; presents a different certificate from the one you trusted.</source>
        <translation>Il server &quot;%1&quot; presenta un certificato diverso da quello che hai accettato come attendibile.</translation>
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
        <translation>Strumento di analisi dei log di FileMaker Server</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Supported Log Types</source>
        <translation>Tipi di log supportati</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Resources &amp; Log Locations</source>
        <translation>Risorse e posizioni dei log</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default FMS Log Locations:</source>
        <translation>Posizioni predefinite dei log di FMS:</translation>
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
        <translation>Per impostazione predefinita l&apos;app viene eseguita al 100% su questo computer — i tuoi log sono analizzati in locale e non vengono caricati su alcun server. I dati lasciano il tuo computer solo se configuri un endpoint LLM cloud o remoto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This tool is not affiliated with Claris International Inc. or FileMaker. It is provided as-is for educational and diagnostic purposes.</source>
        <translation>Questo strumento non è affiliato a Claris International Inc. o a FileMaker. È fornito così com&apos;è per scopi didattici e diagnostici.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Quorvane is developed in English. This translation was produced with technology assistance — if you spot wording or grammar that could be better, please let us know at </source>
        <translation>Quorvane è sviluppato in inglese. Questa traduzione è stata prodotta con l&apos;aiuto della tecnologia — se noti formulazioni o grammatica migliorabili, faccelo sapere a </translation>
    </message>
</context>
<context>
    <name>FileStaging</name>
    <message>
        <location filename="../../src/app/import/FileStaging.cpp" line="+72"/>
        <source>Only .log and .txt files can be loaded.</source>
        <translation>Si possono caricare solo file .log e .txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be found or read.</source>
        <translation>Impossibile trovare o leggere il file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file.</source>
        <translation>Questo non è un file normale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is 200 MB or larger.</source>
        <translation>Il file è di 200 MB o più.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file of this name is already staged.</source>
        <translation>Un file con questo nome è già in attesa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is already loaded and has not changed since.</source>
        <translation>Questo file è già caricato e da allora non è cambiato.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>La risoluzione problemi richiede tre tipi di log caricati insieme:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stats.log — performance metrics at the level of the server.</source>
        <translation>Stats.log — metriche di prestazione a livello del server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClientStats.log — resource usage per client.</source>
        <translation>ClientStats.log — uso delle risorse per client.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TopCallStats.log — the timing of individual operations.</source>
        <translation>TopCallStats.log — i tempi delle singole operazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once all three are loaded, the sidebar shows a &quot;Troubleshooter&quot; link under Tools.</source>
        <translation>Una volta caricati tutti e tre, la barra laterale mostra un collegamento &quot;Risoluzione problemi&quot; sotto Strumenti.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This step shows a timeline of the server&apos;s performance with automatic detection of spikes. It names the main type of bottleneck and highlights the periods with the highest elapsed times. Click a detected spike to see its details.</source>
        <translation>Questo passaggio mostra una cronologia delle prestazioni del server con rilevamento automatico dei picchi. Indica il tipo principale di collo di bottiglia ed evidenzia i periodi con i tempi trascorsi più alti. Fai clic su un picco rilevato per vederne i dettagli.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by client to show which users or applications consumed the most resources: per client the elapsed time, the number of calls, and how the time divides into Wait, I/O and Processing.</source>
        <translation>Questo passaggio approfondisce per client per mostrare quali utenti o applicazioni hanno consumato più risorse: per ogni client il tempo trascorso, il numero di chiamate e come il tempo si divide tra attesa, I/O ed elaborazione.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by database and operation to find which operations caused the most elapsed time, and helps to tell whether the problem lies in a particular file, layout or script.</source>
        <translation>Questo passaggio approfondisce per database e operazione per trovare quali operazioni hanno causato più tempo trascorso, e aiuta a capire se il problema sta in un file, un formato o uno script particolare.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+149"/>
        <location line="+118"/>
        <source>Requirements</source>
        <translation>Requisiti</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Step 1: When</source>
        <translation>Passaggio 1: Quando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Who</source>
        <translation>Passaggio 2: Chi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: What</source>
        <translation>Passaggio 3: Cosa</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+50"/>
        <source>Performance Troubleshooter</source>
        <translation>Risoluzione problemi di prestazioni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool detects anomalies across all loaded log types by itself, groups them into incidents that belong together in time, and helps you find their root causes by matching them against known failure patterns of FileMaker Server.</source>
        <translation>Lo strumento rileva da solo le anomalie in tutti i tipi di log caricati, le raggruppa in incidenti vicini nel tempo e ti aiuta a trovarne le cause principali confrontandole con schemi di guasto noti di FileMaker Server.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats logs, Log Correlation looks across all log types for events that happened at the same time, for example connecting crashes with disconnects and script errors with spikes of elapsed time.</source>
        <translation>Mentre la risoluzione problemi di prestazioni approfondisce i log Stats, ClientStats e TopCallStats, la correlazione log esamina tutti i tipi di log alla ricerca di eventi avvenuti nello stesso momento, ad esempio collegando arresti anomali a disconnessioni ed errori di script a picchi di tempo trascorso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least 2 different log types must be loaded; the more log types are loaded, the more correlations across logs can be found. When the tool is available, the sidebar shows a &quot;Log Correlation&quot; link under Tools.</source>
        <translation>Devono essere caricati almeno 2 tipi di log diversi; più tipi di log sono caricati, più correlazioni tra log si possono trovare. Quando lo strumento è disponibile, la barra laterale mostra un collegamento &quot;Correlazione log&quot; sotto Strumenti.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step shows every detected incident, sorted by severity. Each incident card shows:</source>
        <translation>Questo passaggio mostra ogni incidente rilevato, ordinato per gravità. Ogni scheda di incidente mostra:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time window and the duration.</source>
        <translation>La finestra temporale e la durata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log types that contributed, each with its number of anomalies.</source>
        <translation>I tipi di log che hanno contribuito, ciascuno con il numero di anomalie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A severity badge (Critical or Warning).</source>
        <translation>Un badge di gravità (Critico o Avviso).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A summary of the kinds of anomaly found.</source>
        <translation>Un riepilogo dei tipi di anomalia trovati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click an incident card to drill into the incident&apos;s details.</source>
        <translation>Fai clic su una scheda di incidente per approfondirne i dettagli.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This step shows one timeline of all anomalies within the incident, arranged by log type. The section of each log type has stat cards and a clickable data table of the anomalies found in the incident&apos;s time window. The &quot;Jump to Root Cause Analysis&quot; button scrolls to the analysis section.</source>
        <translation>Questo passaggio mostra un&apos;unica cronologia di tutte le anomalie dell&apos;incidente, disposte per tipo di log. La sezione di ogni tipo di log ha schede statistiche e una tabella dati cliccabile delle anomalie trovate nella finestra temporale dell&apos;incidente. Il pulsante &quot;Vai all&apos;analisi della causa&quot; scorre fino alla sezione di analisi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Root Cause Analysis section matches the incident&apos;s pattern of anomalies against known failure modes of FileMaker Server. The Key Details section picks out of the incident&apos;s data the particular error codes, the failing scripts, the slow operations and the outlying clients.</source>
        <translation>La sezione Analisi della causa principale confronta lo schema di anomalie dell&apos;incidente con modalità di guasto note di FileMaker Server. La sezione Dettagli chiave estrae dai dati dell&apos;incidente i codici di errore specifici, gli script che falliscono, le operazioni lente e i client anomali.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cross-log patterns need anomalies from more than one log type:</source>
        <translation>Gli schemi tra log richiedono anomalie da più di un tipo di log:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Performance Impact — cache drops together with spikes of elapsed time during a backup.</source>
        <translation>Impatto del backup sulle prestazioni — cali della cache insieme a picchi di tempo trascorso durante un backup.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Resource Exhaustion — CPU or memory alerts together with degraded performance.</source>
        <translation>Esaurimento risorse del server — avvisi su CPU o memoria insieme a prestazioni ridotte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking Contention — wait time that dominates, together with slow calls.</source>
        <translation>Contesa di blocchi sui record — tempo di attesa dominante insieme a chiamate lente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Error Cascade — script failures together with an impact on performance.</source>
        <translation>Cascata di errori di script — errori di script insieme a un impatto sulle prestazioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Crash / Instability — process crashes together with mass disconnects.</source>
        <translation>Arresto anomalo / instabilità del server — arresti anomali dei processi insieme a disconnessioni di massa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Load Impact — Data API errors together with degraded performance.</source>
        <translation>Impatto del carico API — errori Data API insieme a prestazioni ridotte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standalone patterns fire on a single log type:</source>
        <translation>Gli schemi autonomi scattano su un solo tipo di log:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persistent Script Errors — recurring bursts of script errors without an impact on the server&apos;s performance.</source>
        <translation>Errori di script persistenti — raffiche ricorrenti di errori di script senza impatto sulle prestazioni del server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Error Spike — spikes of the API error rate without an impact on the server&apos;s performance.</source>
        <translation>Picco di errori API — picchi del tasso di errori API senza impatto sulle prestazioni del server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Log Error Burst — server errors concentrated in the Event Log.</source>
        <translation>Raffica di errori nel registro eventi — errori del server concentrati nel registro eventi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation — spikes of elapsed time with no anomalies in the other log types.</source>
        <translation>Calo delle prestazioni — picchi di tempo trascorso senza anomalie negli altri tipi di log.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every matched pattern comes with a confidence level and recommendations to act on.</source>
        <translation>Ogni schema riconosciuto ha un livello di confidenza e raccomandazioni su cui agire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An incident&apos;s severity is the highest severity among the anomalies it contains. Anomalies are flagged critical when they lie far from the baseline:</source>
        <translation>La gravità di un incidente è la più alta tra quelle delle anomalie che contiene. Le anomalie sono segnalate come critiche quando sono lontane dalla base:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process crashes (Event 701) and mass disconnects are always critical.</source>
        <translation>Gli arresti anomali dei processi (evento 701) e le disconnessioni di massa sono sempre critici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAC resource alerts, for CPU, memory and disk, are always critical.</source>
        <translation>Gli avvisi FAC sulle risorse, per CPU, memoria e disco, sono sempre critici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spikes of elapsed time more than 4 sigma above the mean, and drops of the cache hit rate below 90%.</source>
        <translation>Picchi di tempo trascorso oltre 4 sigma sopra la media, e cali del tasso di riscontri cache sotto il 90%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error bursts, disconnect clusters or slow calls at 2 to 3 times the configured threshold.</source>
        <translation>Raffiche di errori, gruppi di disconnessioni o chiamate lente a 2-3 volte la soglia configurata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API error rates above 50%.</source>
        <translation>Tassi di errore API oltre il 50%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &quot;Threshold Adjustment&quot; button in the step bar opens the Detection Thresholds panel, where you can adjust the sensitivity per log type:</source>
        <translation>Il pulsante &quot;Regola soglie&quot; nella barra dei passaggi apre il pannello &quot;Soglie di rilevamento&quot;, dove puoi regolare la sensibilità per tipo di log:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Events — the minimum number of errors per 5-minute window.</source>
        <translation>Eventi script — il numero minimo di errori per finestra di 5 minuti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log — the minimum counts of an error burst and of a disconnect cluster.</source>
        <translation>Registro eventi — i conteggi minimi di una raffica di errori e di un gruppo di disconnessioni.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Log — the minimum counts of denied access and of a mass disconnect.</source>
        <translation>Registro accessi — i conteggi minimi di accessi negati e di una disconnessione di massa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stats — the sigma multiplier and the warning level of the cache hit rate.</source>
        <translation>Statistiche — il moltiplicatore sigma e il livello di avviso del tasso di riscontri cache.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats — the slow-call threshold and the minimum percentage.</source>
        <translation>Chiamate principali — la soglia delle chiamate lente e la percentuale minima.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats — the sigma multiplier for outliers.</source>
        <translation>Statistiche client — il moltiplicatore sigma per i valori anomali.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Errors — the minimum error rate in percent.</source>
        <translation>Errori Data API / OData / WPE — il tasso di errore minimo in percentuale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After adjusting, click &quot;Re-analyze&quot; to run the detection again with the new thresholds.</source>
        <translation>Dopo la regolazione, fai clic su &quot;Rianalizza&quot; per eseguire di nuovo il rilevamento con le nuove soglie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every threshold section it applies to has an &quot;Omit errors&quot; disclosure that lists the most frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them from anomaly detection, which helps to filter out harmless errors such as PSoS with a found set of 0 or layout problems of the Data API. Omitted errors still appear in the individual log views; they are excluded from the correlation analysis only.</source>
        <translation>Ogni sezione di soglia a cui si applica ha un riquadro espandibile &quot;Ometti errori&quot; che elenca i codici di errore più frequenti dei dati caricati, ordinati per frequenza. Selezionare dei codici li esclude dal rilevamento delle anomalie, il che aiuta a filtrare errori innocui come PSoS con un gruppo trovato di 0 o problemi di formato della Data API. Gli errori omessi compaiono comunque nelle singole viste dei log; sono esclusi solo dall&apos;analisi di correlazione.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) rather than by fixed thresholds, so the detection adapts to your server&apos;s normal baseline. Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts at most 1 hour.</source>
        <translation>Le anomalie vengono trovate con la statistica (la media più N sigma su intervalli di 5 minuti) anziché con soglie fisse, così il rilevamento si adatta alla base normale del tuo server. Le anomalie a non più di 5 minuti l&apos;una dall&apos;altra sono raggruppate in un incidente, e un incidente dura al massimo 1 ora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+118"/>
        <location filename="../../src/help/AssistantPage.cpp" line="+119"/>
        <location filename="../../src/help/DDRImportPage.cpp" line="+71"/>
        <location filename="../../src/help/GettingStartedPages.cpp" line="+128"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+69"/>
        <source>What It Does</source>
        <translation>Cosa fa</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Step 1: Detected Incidents</source>
        <translation>Passaggio 1: Incidenti rilevati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Incident Analysis</source>
        <translation>Passaggio 2: analisi dell&apos;incidente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root Cause Patterns</source>
        <translation>Schemi di causa principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incident Severity</source>
        <translation>Gravità degli incidenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurable Thresholds</source>
        <translation>Soglie configurabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit Noise Errors</source>
        <translation>Omettere gli errori di disturbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection Method</source>
        <translation>Metodo di rilevamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts and Perform Script on Server (PSoS) sessions ran, how long they took and whether they completed successfully. It helps to find scheduling conflicts, long-running scripts and recurring failures.</source>
        <translation>Lo strumento mostra l&apos;esecuzione degli script di FileMaker Server come diagramma di Gantt: quando sono stati eseguiti gli script programmati e le sessioni Esegui script sul server (PSoS), quanto sono durati e se sono stati completati correttamente. Aiuta a trovare conflitti di programmazione, script di lunga durata ed errori ricorrenti.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS sessions), or both; the more data is loaded, the more complete the timeline. It is listed in the sidebar under Tools when it is available.</source>
        <translation>Lo strumento richiede il registro eventi (per gli script programmati) o il registro accessi (per le sessioni PSoS), o entrambi; più dati sono caricati, più completa è la cronologia. È elencato nella barra laterale sotto Strumenti quando è disponibile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schedule — scripts started by FileMaker Server schedules. These sessions are built from the Event Log&apos;s start, complete and abort events and cross-referenced with the Access Log for additional timing data.</source>
        <translation>Programma — script avviati dai programmi di FileMaker Server. Queste sessioni sono costruite dagli eventi di avvio, completamento e interruzione del registro eventi e incrociate con il registro accessi per ulteriori dati sui tempi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PSoS (Perform Script on Server) — scripts started by client requests through the Perform Script on Server script step. These sessions are built from the Access Log&apos;s connect and disconnect events of FileMaker Script clients.</source>
        <translation>PSoS (Esegui script sul server) — script avviati da richieste dei client tramite l&apos;istruzione di script Esegui script sul server. Queste sessioni sono costruite dagli eventi di connessione e disconnessione dei client FileMaker Script nel registro accessi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed (green) — the script finished normally.</source>
        <translation>Completato (verde) — lo script è terminato normalmente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripting Error (red) — the script completed with an error code.</source>
        <translation>Errore di script (rosso) — lo script è terminato con un codice di errore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeout (orange) — the schedule exceeded its configured time limit.</source>
        <translation>Timeout (arancione) — il programma ha superato il limite di tempo configurato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aborted (gray) — the schedule was stopped (server shutdown, unsupported script step, an administrator&apos;s action, or the FMSE process stopped).</source>
        <translation>Interrotto (grigio) — il programma è stato fermato (arresto del server, istruzione di script non supportata, azione di un amministratore o arresto del processo FMSE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running (blue, dashed) — the script started, but no end event was found in the loaded log data.</source>
        <translation>In esecuzione (blu, tratteggiato) — lo script è partito, ma nei dati di log caricati non è stato trovato alcun evento di fine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each bar is one script session; its horizontal position and its width show when it ran and how long it took. The day navigator (&lt; &gt;) steps through the days that have data.</source>
        <translation>Ogni barra è una sessione di script; la sua posizione orizzontale e la sua larghezza mostrano quando è stata eseguita e quanto è durata. Il navigatore dei giorni (&lt; &gt;) scorre i giorni con dati.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click any bar to see the session&apos;s details: script name, schedule name, start and end times, duration, status, the databases opened, and error codes with their descriptions.</source>
        <translation>Fai clic su una barra per vedere i dettagli della sessione: nome dello script, nome del programma, ora di inizio e di fine, durata, stato, database aperti e codici di errore con la loro descrizione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The filter (All / Schedules / PSoS) narrows the chart to one session type.</source>
        <translation>Il filtro (Tutti / Programmi / PSoS) limita il diagramma a un tipo di sessione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The concurrency chart below the Gantt chart shows how many scripts were running at the same time at each point of the day.</source>
        <translation>Il grafico di concorrenza sotto il diagramma di Gantt mostra quanti script erano in esecuzione contemporaneamente in ogni momento della giornata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When both the Event Log and the Access Log are loaded, the timeline cross-references them for a more complete picture:</source>
        <translation>Quando sono caricati sia il registro eventi sia il registro accessi, la cronologia li incrocia per un quadro più completo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule sessions that have a start event but no completion event in the Event Log are matched against Access Log disconnect times, which supply the missing end time.</source>
        <translation>Le sessioni di programma che hanno un evento di avvio ma nessun evento di completamento nel registro eventi vengono abbinate agli orari di disconnessione del registro accessi, che forniscono l&apos;ora di fine mancante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The databases opened during a session are identified from the Access Log&apos;s open and close events.</source>
        <translation>I database aperti durante una sessione vengono identificati dagli eventi di apertura e chiusura del registro accessi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When a session has a scripting error, the detail panel shows the FileMaker error code with its description from the built-in FileMaker error dictionary. Abort reasons are taken directly from the description text of the Event Log.</source>
        <translation>Quando una sessione ha un errore di script, il pannello dei dettagli mostra il codice di errore FileMaker con la sua descrizione dal dizionario integrato degli errori FileMaker. I motivi di interruzione sono presi direttamente dal testo descrittivo del registro eventi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click &quot;Explain These Findings&quot; for an AI analysis of the current day&apos;s script activity. The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and suggestions for optimisation.</source>
        <translation>Fai clic su &quot;Spiega questi risultati&quot; per un&apos;analisi IA dell&apos;attività degli script del giorno corrente. L&apos;IA riporta prima i problemi (timeout, interruzioni ed errori), poi i conflitti di programmazione e i suggerimenti di ottimizzazione.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scripts that consistently time out — their schedule&apos;s time limit may need raising, or the script optimising.</source>
        <translation>Script che vanno sempre in timeout — potrebbe essere necessario aumentare il limite di tempo del programma, oppure ottimizzare lo script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlapping schedules — several scripts running at the same time can compete for the server&apos;s resources.</source>
        <translation>Programmi sovrapposti — più script eseguiti contemporaneamente possono contendersi le risorse del server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring scripting errors — the error code tells what is failing.</source>
        <translation>Errori di script ricorrenti — il codice di errore dice cosa non funziona.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aborted schedules — the abort reason (server stopped, unsupported script step, administrator&apos;s action) tells why.</source>
        <translation>Programmi interrotti — il motivo dell&apos;interruzione (server arrestato, istruzione di script non supportata, azione dell&apos;amministratore) dice perché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running sessions with no end — the log file may have been cut off, or the script may really hang.</source>
        <translation>Sessioni in esecuzione senza fine — il file di log potrebbe essere stato troncato, o lo script potrebbe essere davvero bloccato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very long PSoS sessions — they may come from a client-triggered script that takes too long and occupies a slot of the server&apos;s scripting engine.</source>
        <translation>Sessioni PSoS molto lunghe — possono derivare da uno script attivato da un client che dura troppo e occupa uno slot del motore di script del server.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Types</source>
        <translation>Tipi di sessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session Statuses</source>
        <translation>Stati delle sessioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Chart</source>
        <translation>Leggere il diagramma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-Log Enrichment</source>
        <translation>Arricchimento tra log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code Lookup</source>
        <translation>Ricerca codici di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Analysis</source>
        <translation>Analisi IA</translation>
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
        <translation>Cosa cercare</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Cronologia attività</translation>
    </message>
    <message>
        <location filename="../../src/help/AssistantPage.cpp" line="-108"/>
        <source>An AI model analyses your log data and reports the key findings. By default this runs 100% locally through Ollama or LM Studio, and nothing leaves your computer. You may also connect a custom or cloud endpoint of your own (such as OpenAI); the data being analysed is then sent to that endpoint. Quorvane marks the selected model as Local or Remote, so this is always clear.</source>
        <translation>Un modello IA analizza i tuoi dati di log e riporta i risultati principali. Per impostazione predefinita viene eseguito al 100% in locale tramite Ollama o LM Studio, e nulla lascia il tuo computer. Puoi anche collegare un tuo endpoint personalizzato o cloud (come OpenAI); i dati analizzati vengono allora inviati a quell&apos;endpoint. Quorvane contrassegna il modello selezionato come Locale o Remoto, così è sempre chiaro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Once a provider is connected, a purple &quot;Explain These Findings&quot; button appears in the toolbar of every view whose currently filtered data fits within the model&apos;s context window. Click it for a one-time AI analysis of the data you are looking at.</source>
        <translation>Una volta collegato un provider, un pulsante viola &quot;Spiega questi risultati&quot; compare nella barra degli strumenti di ogni vista i cui dati filtrati rientrano nella finestra di contesto del modello. Fai clic per un&apos;analisi IA una tantum dei dati che stai guardando.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also connect any OpenAI-compatible endpoint. The models of all connected providers appear in one single picker.</source>
        <translation>Quorvane rileva automaticamente all&apos;avvio Ollama e LM Studio locali, e puoi anche collegare qualsiasi endpoint compatibile con OpenAI. I modelli di tutti i provider collegati compaiono in un unico selettore.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ollama — download it from ollama.com and pull a model (for example &quot;ollama pull qwen2:7b&quot;); it then runs in the background by itself.</source>
        <translation>Ollama — scaricalo da ollama.com e scarica un modello (ad esempio &quot;ollama pull qwen2:7b&quot;); poi viene eseguito da solo in background.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LM Studio — download it from lmstudio.ai, load a model, then start the local server from LM Studio&apos;s Developer tab.</source>
        <translation>LM Studio — scaricalo da lmstudio.ai, carica un modello, poi avvia il server locale dalla scheda Developer di LM Studio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom or cloud — click Manage Connections to add any OpenAI-compatible endpoint: a local tool on a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used with your own API key. The keys are stored in the system keychain (through the Secret Service).</source>
        <translation>Personalizzato o cloud — fai clic su Gestisci connessioni per aggiungere qualsiasi endpoint compatibile con OpenAI: uno strumento locale su una porta personalizzata, un server nella tua rete o un provider cloud (OpenAI, Gemini e altri) usato con la tua chiave API. Le chiavi sono conservate nel portachiavi di sistema (tramite il Secret Service).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you start a local provider after Quorvane was opened, click the refresh button on the AI Assistant screen. Custom and cloud endpoints appear as soon as they are added.</source>
        <translation>Se avvii un provider locale dopo aver aperto Quorvane, fai clic sul pulsante di aggiornamento nella schermata Assistente IA. Gli endpoint personalizzati e cloud compaiono appena vengono aggiunti.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the model from the drop-down on the AI Assistant screen. The model details show the family, the quantization level and the context window size. Every model is tagged with its provider (Ollama, LM Studio, or a custom/cloud connection).</source>
        <translation>Seleziona il modello dal menu a discesa nella schermata Assistente IA. I dettagli del modello mostrano la famiglia, il livello di quantizzazione e la dimensione della finestra di contesto. Ogni modello è contrassegnato con il suo provider (Ollama, LM Studio o una connessione personalizzata/cloud).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models tend to invent details that are not in the log at all, such as made-up user names, schedule names, error patterns or events. Always check AI output against the raw data.</source>
        <translation>Consigliato: 7B parametri o più (di solito circa 4 GB o più su disco). I modelli più piccoli tendono a inventare dettagli che nel log non ci sono affatto, come nomi utente, nomi di programmi, schemi di errore o eventi inventati. Verifica sempre l&apos;output dell&apos;IA rispetto ai dati grezzi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sweet spot for most users: a 7B model, such as &quot;qwen2:7b&quot; or &quot;llama3:8b&quot;.</source>
        <translation>Il punto ideale per la maggior parte degli utenti: un modello 7B, come &quot;qwen2:7b&quot; o &quot;llama3:8b&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger models (14B+) — the best analysis quality, but they need more RAM and may cause noticeable lag. A model of 20B or more can exceed the available memory of a computer with 16 GB and make the whole system unresponsive.</source>
        <translation>Modelli più grandi (14B+) — la migliore qualità di analisi, ma richiedono più RAM e possono causare rallentamenti evidenti. Un modello da 20B o più può superare la memoria disponibile di un computer da 16 GB e bloccare l&apos;intero sistema.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The context window decides how much log data the AI can analyse at once. Half of it is reserved for the AI&apos;s response, which sets the &quot;prompt budget&quot; for the data. When the filtered data exceeds the prompt budget, clicking the button opens a panel with token-usage details and suggestions for making the data set smaller; the panel updates live while you adjust the date range.</source>
        <translation>La finestra di contesto decide quanti dati di log l&apos;IA può analizzare in una volta. Metà è riservata alla risposta dell&apos;IA, il che determina il &quot;budget del prompt&quot; per i dati. Quando i dati filtrati superano il budget del prompt, il clic sul pulsante apre un pannello con i dettagli sull&apos;uso dei token e suggerimenti per ridurre il set di dati; il pannello si aggiorna in tempo reale mentre regoli l&apos;intervallo di date.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>For known models the context window is filled in automatically, but you can override it by clicking the value and setting a custom size. This helps with models Quorvane does not recognise, because some providers do not report their context size. The override is remembered per model.</source>
        <translation>Per i modelli noti la finestra di contesto viene compilata automaticamente, ma puoi sovrascriverla facendo clic sul valore e impostando una dimensione personalizzata. Questo aiuta con i modelli che Quorvane non riconosce, perché alcuni provider non indicano la dimensione del contesto. La sovrascrittura viene ricordata per ogni modello.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every view has its own default question, which is sent to the AI when you click &quot;Explain These Findings&quot;. To change what is asked, open Settings (%1) → AI Prompts and edit the prompt of any of the 17 supported views. A &quot;customized&quot; badge appears next to views with an override, and Reset on a customized view restores the default. Customizations persist across launches of Quorvane.</source>
        <translation>Ogni vista ha la sua domanda predefinita, che viene inviata all&apos;IA quando fai clic su &quot;Spiega questi risultati&quot;. Per cambiare la domanda, apri Impostazioni (%1) → Prompt IA e modifica il prompt di una qualsiasi delle 17 viste supportate. Un badge &quot;personalizzato&quot; compare accanto alle viste modificate, e Ripristina su una vista personalizzata ripristina il predefinito. Le personalizzazioni restano valide tra un avvio e l&apos;altro di Quorvane.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Selected rows — in any data table, select one or more rows, right-click and choose Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being their number) to have just those entries analysed.</source>
        <translation>Righe selezionate — in qualsiasi tabella dati, seleziona una o più righe, fai clic con il pulsante destro e scegli Analizza riga con IA (o Analizza N righe con IA quando sono selezionate più righe, dove N è il loro numero) per far analizzare solo quelle voci.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Views — analyses the full filtered data set of the current log type.</source>
        <translation>Viste dei log — analizza l&apos;intero set di dati filtrato del tipo di log corrente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Troubleshooter (Step 3) — analyses the bottlenecks, top operations and client data of your drill-down.</source>
        <translation>Risoluzione problemi di prestazioni (passaggio 3) — analizza i colli di bottiglia, le operazioni principali e i dati dei client del tuo approfondimento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation (Step 2) — analyses the full incident timeline with all its anomalies, for root-cause analysis.</source>
        <translation>Correlazione log (passaggio 2) — analizza l&apos;intera cronologia dell&apos;incidente con tutte le sue anomalie, per l&apos;analisi della causa principale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quorvane works fully without any LLM provider installed. The AI button is then hidden and no AI-related element appears on any analysis view. The AI Assistant sidebar item shows setup instructions if you want to enable the assistant.</source>
        <translation>Quorvane funziona pienamente senza alcun provider LLM installato. Il pulsante IA è allora nascosto e nessun elemento legato all&apos;IA compare nelle viste di analisi. La voce Assistente IA della barra laterale mostra le istruzioni di configurazione se vuoi attivare l&apos;assistente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supported Providers</source>
        <translation>Provider supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a Model</source>
        <translation>Scegliere un modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customizing AI Prompts</source>
        <translation>Personalizzare i prompt IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where AI Appears</source>
        <translation>Dove compare l&apos;IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Provider</source>
        <translation>Senza provider</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <location filename="../../src/help/DDRImportPage.cpp" line="-59"/>
        <source>A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: tables, fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs in your logs into meaningful names and bring up schema context that explains performance problems.</source>
        <translation>Un Database Design Report (DDR) è un&apos;esportazione XML dello schema completo del tuo file FileMaker: tabelle, campi, script, account e relazioni. Importare un DDR permette a Quorvane di trasformare gli ID opachi dei tuoi log in nomi significativi e di mostrare il contesto dello schema che spiega i problemi di prestazioni.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open the database in FileMaker Pro with full access privileges.</source>
        <translation>Apri il database in FileMaker Pro con privilegi di accesso completo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools → Database Design Report</source>
        <translation>Strumenti → Database Design Report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the file or files, choose the XML format, and save.</source>
        <translation>Seleziona il file o i file, scegli il formato XML e salva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The result is a file named `&lt;dbname&gt;_fmp12.xml`. Larger schemas produce larger files; DDRs of several hundred megabytes are normal and supported.</source>
        <translation>Il risultato è un file chiamato `&lt;dbname&gt;_fmp12.xml`. Schemi più grandi producono file più grandi; DDR di diverse centinaia di megabyte sono normali e supportati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open DDR Import in the sidebar, in its Schema section.</source>
        <translation>Apri Importa DDR nella barra laterale, nella sezione Schema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a DDR XML file onto the drop zone, or click Choose Files…</source>
        <translation>Trascina un file XML DDR sulla zona di rilascio, o fai clic su Scegli file…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can load several DDRs, one per database.</source>
        <translation>Puoi caricare più DDR, uno per database.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database names are matched without regard to case, with `.fmp12` stripped.</source>
        <translation>I nomi dei database vengono abbinati senza distinguere maiuscole e minuscole, togliendo `.fmp12`.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats — the Target column resolves targets to real names: `table(204)` → the table name; `field definitions(7)` → the field name.</source>
        <translation>Chiamate principali — la colonna &quot;Destinazione&quot; risolve le destinazioni in nomi reali: `table(204)` → il nome della tabella; `field definitions(7)` → il nome del campo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats top targets panel — gains the columns Records, Unstored Calcs and Unindexed. Expanding a row shows field-level details with the type, indexing and validation flags.</source>
        <translation>Pannello Destinazioni principali della vista Chiamate principali — acquisisce le colonne Record, Calcoli non memorizzati e Non indicizzati. Espandere una riga mostra i dettagli a livello di campo con tipo, indicizzazione e indicatori di convalida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Performance Troubleshooter Step 3 — the same resolution of table and field names, and the same health columns.</source>
        <translation>Risoluzione problemi di prestazioni passaggio 3 — la stessa risoluzione dei nomi di tabelle e campi, e le stesse colonne di stato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed tables, new fields, modified validations) are not reflected until you export and import it again.</source>
        <translation>Un DDR è un&apos;istantanea presa al momento dell&apos;esportazione. Le modifiche allo schema successive (tabelle rinominate, nuovi campi, convalide modificate) non sono visibili finché non lo esporti e importi di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR data is not kept between launches of Quorvane; import it again after a restart.</source>
        <translation>I dati DDR non vengono conservati tra un avvio e l&apos;altro di Quorvane; importali di nuovo dopo un riavvio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logs from databases without an imported DDR go on showing raw IDs, as a graceful fallback.</source>
        <translation>I log di database senza un DDR importato continuano a mostrare gli ID grezzi, come ripiego.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beta: this feature is new in version 1.3 and will grow in future releases (a script step viewer, account privilege sets, a full schema browser).</source>
        <translation>Beta: questa funzione è nuova nella versione 1.3 e crescerà nelle versioni future (un visualizzatore delle istruzioni di script, i set di privilegi degli account, un browser completo dello schema).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting a DDR from FileMaker Pro</source>
        <translation>Esportare un DDR da FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing into Quorvane</source>
        <translation>Importare in Quorvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Gets Enriched</source>
        <translation>Cosa viene arricchito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limitations</source>
        <translation>Limitazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import (Beta)</source>
        <translation>Importa DDR (Beta)</translation>
    </message>
    <message>
        <location filename="../../src/help/GettingStartedPages.cpp" line="-117"/>
        <source>Quorvane parses and visualizes FileMaker Server log files to help you diagnose performance problems, follow client activity and understand how your server behaves.</source>
        <translation>Quorvane analizza e visualizza i file di log di FileMaker Server per aiutarti a diagnosticare problemi di prestazioni, seguire l&apos;attività dei client e capire come si comporta il tuo server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvane is developed in English, and this translation was produced with the help of technology. If you notice wording or grammar that could be better, please tell us at %1.</source>
        <translation>Quorvane è sviluppato in inglese, e questa traduzione è stata prodotta con l&apos;aiuto della tecnologia. Se noti formulazioni o grammatica migliorabili, scrivici a %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download the log files from the FileMaker Server Admin Console, in its &quot;Logging&quot; section.</source>
        <translation>Scarica i file di log dall&apos;Admin Console di FileMaker Server, nella sezione &quot;Registrazione&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the log files onto the import area, or click Choose Files.</source>
        <translation>Trascina i file di log nell&apos;area di importazione, o fai clic su Scegli file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review the staged files. Quorvane detects the log type of each file by itself.</source>
        <translation>Controlla i file in attesa. Quorvane rileva da solo il tipo di log di ogni file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click Begin Parsing to load and analyze the staged log files.</source>
        <translation>Fai clic su Avvia analisi per caricare e analizzare i file di log in attesa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the sidebar to move between the views of the loaded logs.</source>
        <translation>Usa la barra laterale per spostarti tra le viste dei log caricati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After parsing, the Overview dashboard shows one card for each loaded log type, with its entry count and date range. Click a card, or use the sidebar, to open that log&apos;s detailed analysis view with charts, filters and a searchable data table.</source>
        <translation>Dopo l&apos;analisi, il dashboard Panoramica mostra una scheda per ogni tipo di log caricato, con il numero di voci e l&apos;intervallo di date. Fai clic su una scheda, o usa la barra laterale, per aprire la vista di analisi dettagliata di quel log con grafici, filtri e una tabella dati ricercabile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What You&apos;ll See</source>
        <translation>Cosa vedrai</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="-39"/>
        <source>Getting Started</source>
        <translation>Primi passi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag .log or .txt files onto the import area, or click Choose Files to pick them in the file browser. You can import several files at once.</source>
        <translation>Trascina file .log o .txt nell&apos;area di importazione, o fai clic su Scegli file per selezionarli nel browser dei file. Puoi importare più file alla volta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before parsing, the chosen log files wait in a staging area that shows each file&apos;s detected log type, file size and modification date. You can remove single files there before parsing.</source>
        <translation>Prima dell&apos;analisi, i file di log scelti attendono in un&apos;area di preparazione che mostra per ogni file il tipo di log rilevato, la dimensione e la data di modifica. Lì puoi rimuovere singoli file prima dell&apos;analisi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane detects the log type from the file name or from the file&apos;s content.</source>
        <translation>Quorvane rileva il tipo di log dal nome del file o dal suo contenuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate files (files with the same file name) are prevented automatically.</source>
        <translation>I file duplicati (file con lo stesso nome) vengono esclusi automaticamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of up to 200 MB are supported.</source>
        <translation>Sono supportati file fino a 200 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log files whose names were changed by hand or by log rolling are still detected automatically, for example Event_old.log, Event_1.log or fmodata.log.1.</source>
        <translation>I file di log i cui nomi sono stati cambiati a mano o dalla rotazione dei log vengono comunque rilevati automaticamente, ad esempio Event_old.log, Event_1.log o fmodata.log.1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file that is not recognized shows an Unknown type indicator.</source>
        <translation>Un file non riconosciuto mostra un indicatore di tipo Sconosciuto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After the first import, Add More Files in the sidebar imports further logs without clearing the data already loaded. The new entries are merged with the data loaded before.</source>
        <translation>Dopo la prima importazione, Aggiungi altri file nella barra laterale importa altri log senza cancellare i dati già caricati. Le nuove voci vengono unite ai dati caricati prima.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to Import</source>
        <translation>Come importare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Staging</source>
        <translation>Preparazione dei file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding More Files</source>
        <translation>Aggiungere altri file</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Importing Log Files</source>
        <translation>Importare i file di log</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The generator produces realistic but fake log data for all 13 log types, so you can explore Quorvane&apos;s features without real FileMaker Server log files. The generated data includes correlated performance spikes that work with the Troubleshooter&apos;s drill-down.</source>
        <translation>Il generatore produce dati di log realistici ma fittizi per tutti i 13 tipi di log, così puoi esplorare le funzioni di Quorvane senza file di log reali di FileMaker Server. I dati generati includono picchi di prestazioni correlati che funzionano con l&apos;approfondimento della risoluzione problemi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click Generate Sample Logs on the home screen.</source>
        <translation>Fai clic su Genera log di esempio nella schermata iniziale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how many entries to generate per log type, from 100 up to 100,000.</source>
        <translation>Scegli quante voci generare per tipo di log, da 100 fino a 100.000.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Generate and wait a moment until parsing has finished.</source>
        <translation>Fai clic su Genera e attendi un momento che l&apos;analisi sia terminata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane generates 14 days of data and then moves to the Overview, just as after importing real files.</source>
        <translation>Quorvane genera 14 giorni di dati e poi passa alla Panoramica, proprio come dopo l&apos;importazione di file reali.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The generator creates one shared set of clients, databases and performance spike windows, so that:</source>
        <translation>Il generatore crea un unico insieme condiviso di client, database e finestre di picco delle prestazioni, così che:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The same client names appear in Client Stats and in Top Call Stats.</source>
        <translation>Gli stessi nomi di client compaiono nelle viste Statistiche client e Chiamate principali.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance spikes in Server Stats have matching activity in Client Stats and in Top Call Stats.</source>
        <translation>I picchi di prestazioni in Statistiche server hanno un&apos;attività corrispondente nelle viste Statistiche client e Chiamate principali.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Performance Troubleshooter can drill down from the spikes to the clients and on to single operations.</source>
        <translation>La risoluzione problemi di prestazioni può approfondire dai picchi ai client e fino alle singole operazioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Event log and the Access log refer to the same databases and clients.</source>
        <translation>Il registro eventi e il registro accessi fanno riferimento agli stessi database e client.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How To Use</source>
        <translation>Come si usa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correlated Data</source>
        <translation>Dati correlati</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Sample Log Generator</source>
        <translation>Generatore di log di esempio</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPage.cpp" line="+31"/>
        <source>File → Settings…</source>
        <translation>File → Impostazioni…</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPageWidgets.cpp" line="+129"/>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select a topic</source>
        <translation>Seleziona un argomento</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+56"/>
        <source>Date Filtering</source>
        <translation>Filtro per data</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+60"/>
        <source>Data Tables &amp; Export</source>
        <translation>Tabelle dati ed esportazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+105"/>
        <source>Access Log</source>
        <translation>Registro accessi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-154"/>
        <source>Top Call Stats</source>
        <translation>Chiamate principali</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+74"/>
        <source>Client Stats</source>
        <translation>Statistiche client</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+82"/>
        <source>Server Stats</source>
        <translation>Statistiche server</translation>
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
        <translation>Eventi script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+91"/>
        <source>Script Errors</source>
        <translation>Errori script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-109"/>
        <source>WPE Crashes</source>
        <translation>Crash WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+66"/>
        <source>WPE Log</source>
        <translation>Log WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+45"/>
        <source>Load Schedules</source>
        <translation>Caricamento programmi</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+7"/>
        <source>Server Connection</source>
        <translation>Connessione al server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Importa DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/TipsPage.cpp" line="+112"/>
        <source>Tips &amp; Shortcuts</source>
        <translation>Suggerimenti e scorciatoie</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Types</source>
        <translation>Tipi di log</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location filename="../../src/help/RequestLogPages.cpp" line="-199"/>
        <source>A line chart of request volume and errors over time, whose bucket size adapts to the time span of the log. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and the Clear button above the chart resets it.</source>
        <translation>Un grafico a linee del volume delle richieste e degli errori nel tempo, con intervalli che si adattano all&apos;arco temporale del log. Trascina sul grafico per filtrare la tabella dati su quell&apos;intervallo di tempo; rilasciando il trascinamento lo applichi, e il pulsante Cancella sopra il grafico lo reimposta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error Codes — a clickable table of error code, description and count. Click a row to filter the data table to that error code.</source>
        <translation>Codici errore — una tabella cliccabile con codice di errore, descrizione e conteggio. Fai clic su una riga per filtrare la tabella dati su quel codice di errore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors Only — a checkbox that shows only the error entries.</source>
        <translation>Solo errori — una casella di controllo che mostra solo le voci di errore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row filters from the breakdown panels, the timeline and the error table — a filter indicator bar shows the active filters, with a button that clears them.</source>
        <translation>Filtri di riga dai pannelli di dettaglio, dalla cronologia e dalla tabella degli errori — una barra indicatrice dei filtri mostra i filtri attivi, con un pulsante che li cancella.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Data API log records all HTTP requests to the FileMaker Data API and their responses, with method, endpoint, error codes, client IP, account and the database accessed.</source>
        <translation>Il log Data API registra tutte le richieste HTTP a FileMaker Data API e le loro risposte, con metodo, endpoint, codici di errore, IP del client, account e database a cui si è acceduto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown panel.</source>
        <translation>Cinque schede cliccabili: Richieste totali, Errori, IP univoci, Account e Database. Fai clic su IP univoci, Account o Database per aprire un pannello di dettaglio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, the view shows the PSOS session limit, the FMSE queuing threshold, the unique IPs observed and the Data API usage that the server reports (number of calls and bandwidth).</source>
        <translation>Quando è connessa a un server attivo, la vista mostra il limite di sessioni PSOS, la soglia di accodamento FMSE, gli IP univoci osservati e l&apos;uso della Data API riportato dal server (numero di chiamate e larghezza di banda).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HTTP Methods — a pie chart of how the requests divide among GET, POST, PATCH, DELETE and PUT.</source>
        <translation>Metodi HTTP — un grafico a torta di come le richieste si dividono tra GET, POST, PATCH, DELETE e PUT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>While a breakdown panel is open the charts are hidden.</source>
        <translation>Mentre un pannello di dettaglio è aperto, i grafici sono nascosti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a stat card (IPs, Accounts or Databases) to open a breakdown panel with details per entity:</source>
        <translation>Fai clic su una scheda statistica (IP, Account o Database) per aprire un pannello di dettaglio per ogni entità:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Address Breakdown — Requests, Errors, Accounts, Databases and HTTP Methods per IP. Click a row to filter the main table to that IP.</source>
        <translation>Dettaglio per indirizzo IP — Richieste, Errori, Account, Database e Metodi (metodi HTTP) per indirizzo IP. Fai clic su una riga per filtrare la tabella principale su quell&apos;IP.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account Breakdown — Requests, Errors, IPs, Databases and Methods per account. Click a row to filter.</source>
        <translation>Dettaglio per account — Richieste, Errori, Indirizzi IP, Database e Metodi per account. Fai clic su una riga per filtrare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database Breakdown — Requests, Errors, IPs, Accounts and Methods per database. Click a row to filter.</source>
        <translation>Dettaglio per database — Richieste, Errori, Indirizzi IP, Account e Metodi per database. Fai clic su una riga per filtrare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address, Account Name and Database. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Le colonne della tabella sono Data e ora, Livello, Errore (codice e descrizione), Metodo (metodo HTTP), Endpoint, IP, Account e Database. La colonna &quot;Errore&quot; mostra il codice con la sua descrizione nella stessa cella e si allarga per riempire lo spazio disponibile. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High error rates — a large share of errors may point to misconfigured API clients or to problems with authentication.</source>
        <translation>Tassi di errore elevati — un&apos;ampia quota di errori può indicare client API configurati male o problemi di autenticazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One IP producing most of the errors — may be a malfunctioning integration or a bot.</source>
        <translation>Un solo IP che produce la maggior parte degli errori — può trattarsi di un&apos;integrazione malfunzionante o di un bot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clusters of error code 401 (unauthorized) — may point to expired tokens or problems with credentials.</source>
        <translation>Gruppi di codici di errore 401 (non autorizzato) — possono indicare token scaduti o problemi con le credenziali.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code 952 or errors about layouts — often API clients that ask for layouts that do not exist.</source>
        <translation>Codice di errore 952 o errori sui formati — spesso client API che chiedono formati inesistenti.</translation>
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
        <translation>Schede di riepilogo</translation>
    </message>
    <message>
        <location line="-109"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-47"/>
        <source>Server Context</source>
        <translation>Contesto del server</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Request Timeline</source>
        <translation>Cronologia delle richieste</translation>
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
        <translation>Grafici</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+46"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Breakdown Panels</source>
        <translation>Pannelli di dettaglio</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <location line="+105"/>
        <source>Filters</source>
        <translation>Filtri</translation>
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
        <translation>Tabella dati</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>The OData log records all OData API requests to FileMaker Server. It is analysed the same way as in the Data API view, with breakdown panels and drill-down by clicking to filter.</source>
        <translation>Il log OData registra tutte le richieste OData API a FileMaker Server. Viene analizzato come nella vista Data API, con pannelli di dettaglio e approfondimento con clic per filtrare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click IPs, Accounts or Databases to open a breakdown panel.</source>
        <translation>Cinque schede cliccabili: Richieste totali, Errori, IP univoci, Account e Database. Fai clic su IP, Account o Database per aprire un pannello di dettaglio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Methods — a pie chart of how the requests divide among the request methods.</source>
        <translation>Metodi HTTP — un grafico a torta di come le richieste si dividono tra i metodi di richiesta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As in the Data API view, there are breakdowns by IP address, account and database, and clicking any of their rows filters the main table. The database names are taken from the OData endpoint URL (/fmi/odata/v4/{database}).</source>
        <translation>Come nella vista Data API, ci sono dettagli per indirizzo IP, account e database, e il clic su una loro riga filtra la tabella principale. I nomi dei database sono presi dall&apos;URL dell&apos;endpoint OData (/fmi/odata/v4/{database}).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address and Account Name; there is no Database column. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Le colonne della tabella sono Data e ora, Livello, Errore (codice e descrizione), Metodo (metodo HTTP), Endpoint, IP e Account; non c&apos;è una colonna &quot;Database&quot;. La colonna &quot;Errore&quot; mostra il codice con la sua descrizione nella stessa cella e si allarga per riempire lo spazio disponibile. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The Admin Console log records the alerts and notifications of the FileMaker Admin Console, among them alerts about CPU and memory thresholds, errors of components and informational messages.</source>
        <translation>Il log dell&apos;Admin Console registra gli avvisi e le notifiche della FileMaker Admin Console, tra cui avvisi sulle soglie di CPU e memoria, errori dei componenti e messaggi informativi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six clickable cards that also act as filters:</source>
        <translation>Sei schede cliccabili che fungono anche da filtri:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Entries — click it to clear all filters.</source>
        <translation>Voci totali — fai clic per cancellare tutti i filtri.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors, Warnings, Info — click one to filter by severity.</source>
        <translation>Errori, Avvisi, Info — fai clic su una per filtrare per gravità.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts, Memory Alerts — click one to filter by notification type.</source>
        <translation>Avvisi CPU, Avvisi memoria — fai clic su una per filtrare per tipo di notifica.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The severity filter and the notification-type filter exclude each other: choosing one clears the other.</source>
        <translation>Il filtro per gravità e quello per tipo di notifica si escludono a vicenda: sceglierne uno cancella l&apos;altro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By Component — a pie chart of the 8 components that generate the most alerts.</source>
        <translation>Per componente — un grafico a torta degli 8 componenti che generano più avvisi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notification Types — a bar chart of the 10 most frequent notification types.</source>
        <translation>Tipi di notifica — un grafico a barre dei 10 tipi di notifica più frequenti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A panel lists the 8 messages that repeat most often. Before messages are compared, every number in them is replaced by &quot;#&quot; (normalizing), so that, for example, &quot;CPU at 85%&quot; and &quot;CPU at 92%&quot; fall into one pattern.</source>
        <translation>Un pannello elenca gli 8 messaggi che si ripetono più spesso. Prima di confrontare i messaggi, ogni numero al loro interno è sostituito da &quot;#&quot; (normalizzazione), così che, ad esempio, &quot;CPU at 85%&quot; e &quot;CPU at 92%&quot; ricadano in un unico schema.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Severity, Component, Category, Error Code, IP Address and Message. Hover over an error code to see its description. You can sort the table and export it as CSV.</source>
        <translation>Le colonne della tabella sono Data e ora, Gravità, Componente, Categoria, Codice errore, IP e Messaggio. Passa il mouse su un codice di errore per vederne la descrizione. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU alerts — sustained high CPU may point to runaway scripts, complex calculations or undersized hardware.</source>
        <translation>Avvisi CPU — una CPU costantemente alta può indicare script fuori controllo, calcoli complessi o hardware sottodimensionato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Memory alerts — the server may need more RAM, or its cache may be too small.</source>
        <translation>Avvisi memoria — il server potrebbe aver bisogno di più RAM, o la sua cache potrebbe essere troppo piccola.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated messages — one message that occurs many times often points to a persistent configuration problem.</source>
        <translation>Messaggi ripetuti — un messaggio che ricorre molte volte indica spesso un problema di configurazione persistente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Top Repeated Messages</source>
        <translation>Messaggi più ripetuti</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-149"/>
        <source>The Script Events log records errors of FileMaker scripts run by server-side schedules and by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the schedule or PSoS trigger, the database, and the script and step that failed.</source>
        <translation>Il log Eventi script registra gli errori degli script FileMaker eseguiti dai programmi sul server e dalle chiamate Esegui script sul server (PSoS). Ogni voce contiene il codice di errore FileMaker, il programma o l&apos;attivazione PSoS, il database, e lo script e l&apos;istruzione non riusciti.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct FileMaker error codes) and Schedules (the number of distinct triggers).</source>
        <translation>Quattro schede: Eventi totali, Script univoci, Codici errore (il numero di codici di errore FileMaker distinti) e Programmi (il numero di attivazioni distinte).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows script errors over time. Drag across the chart to filter the data table to that time range; releasing the drag commits the range, and Clear above the chart resets it.</source>
        <translation>Un grafico a linee mostra gli errori di script nel tempo. Trascina sul grafico per filtrare la tabella dati su quell&apos;intervallo di tempo; rilasciando il trascinamento applichi l&apos;intervallo, e Cancella sopra il grafico lo reimposta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All three charts are interactive: click a bar to filter the data table to that bar&apos;s value. Filters from different charts can be combined.</source>
        <translation>Tutti e tre i grafici sono interattivi: fai clic su una barra per filtrare la tabella dati sul valore di quella barra. I filtri di grafici diversi si possono combinare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Errors — a horizontal bar chart of the top 10 error codes, with their descriptions.</source>
        <translation>Errori principali — un grafico a barre orizzontali dei 10 codici di errore principali, con le loro descrizioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — a horizontal bar chart of the top 10 scripts that produce errors.</source>
        <translation>Script con più errori — un grafico a barre orizzontali dei 10 script che producono più errori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Triggers with Errors — a horizontal bar chart of the top 10 schedules or PSoS triggers that produce errors.</source>
        <translation>Attivazioni con più errori — un grafico a barre orizzontali dei 10 programmi o attivazioni PSoS che producono più errori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a bar is selected, a pill-shaped badge next to the chart&apos;s title shows the active filter, with a button that clears it.</source>
        <translation>Mentre una barra è selezionata, un badge a pillola accanto al titolo del grafico mostra il filtro attivo, con un pulsante che lo cancella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, Database, Script, Step # and the step text. Error Description explains the code in plain words from the built-in dictionary of FileMaker error codes. You can sort the table and export it as CSV.</source>
        <translation>Le colonne della tabella sono Data e ora, Errore FM, Descrizione errore, Conteggio, Programma / attivazione, Database, Script, N. istruzione e Istruzione con il testo dell&apos;istruzione. &quot;Descrizione errore&quot; spiega il codice in parole semplici dal dizionario integrato dei codici di errore FileMaker. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error 401 (no records found) — very common in PSoS calls and often harmless, but high volumes can point to inefficient scripting.</source>
        <translation>Errore 401 (nessun record trovato) — molto comune nelle chiamate PSoS e spesso innocuo, ma volumi elevati possono indicare script inefficienti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error 301 (record locked) — points to contention for record locks in server-side scripts.</source>
        <translation>Errore 301 (record bloccato) — indica una contesa per i blocchi dei record negli script sul server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One script producing most of the errors — a sign that it needs debugging or error handling.</source>
        <translation>Un solo script che produce la maggior parte degli errori — segno che va corretto o che gli serve una gestione degli errori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors coming from one particular schedule — the schedule may run against stale data or at a bad time.</source>
        <translation>Errori provenienti da un programma particolare — il programma potrebbe operare su dati obsoleti o essere eseguito in un momento sbagliato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script Event Timeline</source>
        <translation>Cronologia eventi script</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Script Errors log records errors of server-side scripts when the &quot;Set Error Logging&quot; script step is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, the script and the step where the error happened, the FileMaker error code, and an optional custom parameter that the script passes to &quot;Set Error Logging&quot;. The log complements Script Events: Script Events is about running schedules and PSoS calls, while this log is the dedicated record of errors inside scripts.</source>
        <translation>Il log Errori script registra gli errori degli script sul server quando l&apos;istruzione di script &quot;Imposta registrazione errori&quot; è attiva (FileMaker Server 2023 e successivi). Ogni voce contiene il file di database, l&apos;account, lo script e l&apos;istruzione in cui si è verificato l&apos;errore, il codice di errore FileMaker e un parametro personalizzato facoltativo che lo script passa a &quot;Imposta registrazione errori&quot;. Il log completa Eventi script: Eventi script riguarda l&apos;esecuzione dei programmi e delle chiamate PSoS, mentre questo log è il registro dedicato degli errori all&apos;interno degli script.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Four cards: Total Errors, Scripts Affected, Steps Affected and Error Codes (the number of distinct FileMaker error codes).</source>
        <translation>Quattro schede: Errori totali, Script coinvolti, Istruzioni coinvolte e Codici errore (il numero di codici di errore FileMaker distinti).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows the errors over time. Drag across the chart to filter the data table to that range; releasing the drag commits it, and Clear resets it.</source>
        <translation>Un grafico a linee mostra gli errori nel tempo. Trascina sul grafico per filtrare la tabella dati su quell&apos;intervallo; rilasciando il trascinamento lo applichi, e Cancella lo reimposta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All three charts are interactive: click a bar to filter the data table. The filters combine.</source>
        <translation>Tutti e tre i grafici sono interattivi: fai clic su una barra per filtrare la tabella dati. I filtri si combinano.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — the top 10 FileMaker error codes, with their descriptions.</source>
        <translation>Codici errore principali — i 10 codici di errore FileMaker principali, con le loro descrizioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — the top 10 scripts that produce errors.</source>
        <translation>Script con più errori — i 10 script che producono più errori.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Steps with Errors — the top 10 script steps that produce errors.</source>
        <translation>Istruzioni con più errori — le 10 istruzioni di script che producono più errori.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The custom parameter passed to &quot;Set Error Logging&quot; may be plain text or JSON. When it is JSON, the Parameter cell shows a &quot;{ }&quot; badge; click the badge to see the JSON formatted and selectable in a popover. (Logging structured JSON in this parameter is a common, recommended convention.)</source>
        <translation>Il parametro personalizzato passato a &quot;Imposta registrazione errori&quot; può essere testo semplice o JSON. Quando è JSON, la cella Parametro mostra un badge &quot;{ }&quot;; fai clic sul badge per vedere il JSON formattato e selezionabile in un riquadro. (Registrare JSON strutturato in questo parametro è una convenzione comune e consigliata.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add the &quot;Set Error Logging&quot; script step to your scripts and enable it on the server. The output goes to FMSEScriptErrors.log in the server&apos;s Logs folder. FileMaker&apos;s documentation has the details.</source>
        <translation>Aggiungi l&apos;istruzione di script &quot;Imposta registrazione errori&quot; ai tuoi script e attivala sul server. L&apos;output va in FMSEScriptErrors.log nella cartella Logs del server. La documentazione di FileMaker contiene i dettagli.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One script or step producing most of the errors — the first place to add error handling.</source>
        <translation>Un solo script o istruzione che produce la maggior parte degli errori — il primo punto in cui aggiungere la gestione degli errori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identical errors repeated within a short time window — often a loop that runs into the same failure again and again.</source>
        <translation>Errori identici ripetuti in una breve finestra di tempo — spesso un ciclo che incorre sempre nello stesso errore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error 101 (record is missing) or 401 (no records match) — common in find and loop logic. May be harmless, but a high volume can point to a logic problem.</source>
        <translation>Errore 101 (record mancante) o 401 (nessun record corrispondente) — comuni nella logica di ricerca e nei cicli. Possono essere innocui, ma un volume elevato può indicare un problema di logica.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This log type is new and is marked BETA in the sidebar. Reports of parse problems and other feedback help decide how it develops next.</source>
        <translation>Questo tipo di log è nuovo ed è contrassegnato come BETA nella barra laterale. Le segnalazioni di problemi di analisi e gli altri commenti aiutano a decidere come svilupparlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Timeline</source>
        <translation>Cronologia errori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JSON Parameters</source>
        <translation>Parametri JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabling This Log</source>
        <translation>Attivare questo log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="-65"/>
        <source>Connecting to a live FileMaker Server is optional and enriches your log analysis with real-time context from the server. The connection is read-only: no server setting is modified.</source>
        <translation>La connessione a un FileMaker Server attivo è facoltativa e arricchisce l&apos;analisi dei log con il contesto in tempo reale del server. La connessione è in sola lettura: nessuna impostazione del server viene modificata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter your server&apos;s host name (e.g., fms.example.com).</source>
        <translation>Inserisci il nome host del server (ad es. fms.example.com).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the Admin Console credentials (user name and password).</source>
        <translation>Inserisci le credenziali dell&apos;Admin Console (nome utente e password).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick Save to Keychain to have the credentials remembered for the next time; they are kept in the system keychain (through the Secret Service).</source>
        <translation>Seleziona Salva nel portachiavi per ricordare le credenziali la volta successiva; vengono conservate nel portachiavi di sistema (tramite il Secret Service).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Connect.</source>
        <translation>Fai clic su Connetti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it saves the trust decision, so you are not asked again for that host.</source>
        <translation>Se il server usa un certificato autofirmato, ti viene chiesto se considerarlo attendibile. Accettandolo la decisione viene salvata, così non ti viene più chiesto per quell&apos;host.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log files are imported by hand: download them from the FileMaker Server Admin Console, under Configuration → Logging, then drag them onto the import area or use Choose Files. The live server connection serves enrichment only: it adds real-time context to the analysis but transfers no log files.</source>
        <translation>I file di log si importano a mano: scaricali dall&apos;Admin Console di FileMaker Server, in Configurazione → Registrazione, poi trascinali nell&apos;area di importazione o usa Scegli file. La connessione al server attivo serve solo ad arricchire l&apos;analisi: aggiunge contesto in tempo reale ma non trasferisce file di log.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While connected, additional context is shown in the relevant log views:</source>
        <translation>Durante la connessione, nelle viste dei log pertinenti compare un contesto aggiuntivo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server info banner, with the server&apos;s name, version, counts of files and clients, and its licence information.</source>
        <translation>Il banner informativo del server, con nome e versione del server, numero di file e client e informazioni sulla licenza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats: the database file sizes and their encryption status.</source>
        <translation>Chiamate principali: le dimensioni dei file di database e il loro stato di crittografia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log: the schedule definitions, the backup configuration and the installed plug-ins.</source>
        <translation>Registro eventi: le definizioni dei programmi, la configurazione dei backup e i plug-in installati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Stats: the cache size and the maximum number of connections, as reference lines.</source>
        <translation>Statistiche server: la dimensione della cache e il numero massimo di connessioni, come linee di riferimento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data API: the PSOS limit, the FMSE queuing threshold and the API usage statistics.</source>
        <translation>Data API: il limite PSOS, la soglia di accodamento FMSE e le statistiche di uso delle API.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log: the session timeout values and the ODBC/JDBC status.</source>
        <translation>Registro accessi: i valori di timeout delle sessioni e lo stato di ODBC/JDBC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane works fully without a server connection. All enrichment sections are hidden while it is disconnected; no feature is lost, only the additional context.</source>
        <translation>Quorvane funziona pienamente senza connessione al server. Tutte le sezioni di arricchimento sono nascoste finché non è connesso; non si perde alcuna funzione, solo il contesto aggiuntivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL Certificates</source>
        <translation>Certificati SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Your Logs Into the App</source>
        <translation>Portare i log nell&apos;app</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enrichment</source>
        <translation>Arricchimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Connection</source>
        <translation>Senza connessione</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-173"/>
        <source>The Event log records server-level events: errors, warnings, restarts, schedule runs, client disconnects and database operations. It is often the first place to look when something goes wrong.</source>
        <translation>Il registro eventi registra gli eventi a livello di server: errori, avvisi, riavvii, esecuzioni di programmi, disconnessioni di client e operazioni sui database. Spesso è il primo posto in cui guardare quando qualcosa va storto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four cards at the top show Total Entries, Errors, Warnings and Server Restarts for the current date range.</source>
        <translation>Quattro schede in alto mostrano Voci totali, Errori, Avvisi e Riavvii per l&apos;intervallo di date corrente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collapsible panels appear when notable events are found. Click a panel&apos;s header to expand or collapse it.</source>
        <translation>Quando vengono trovati eventi rilevanti compaiono pannelli comprimibili. Fai clic sull&apos;intestazione di un pannello per espanderlo o comprimerlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process Crashes Detected — lists the crashes reported as event 701, with their timestamps and descriptions. Always worth investigating.</source>
        <translation>Arresti anomali dei processi rilevati — elenca gli arresti anomali segnalati come evento 701, con data, ora e descrizione. Vale sempre la pena indagare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Aborts — lists the aborted schedule runs with their timestamps and reasons.</source>
        <translation>Interruzioni dei programmi — elenca le esecuzioni di programmi interrotte con data, ora e motivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Disconnects — shows how many disconnects there were and whether clustering was detected. 3 or more disconnects within a 2-minute window point to a network problem on the server&apos;s side rather than to problems of single clients.</source>
        <translation>Disconnessioni dei client — mostra quante disconnessioni ci sono state e se è stato rilevato un raggruppamento. 3 o più disconnessioni in una finestra di 2 minuti indicano un problema di rete lato server piuttosto che problemi di singoli client.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Error Event IDs — the 10 most frequent error event IDs, each with its number of occurrences and one sample description.</source>
        <translation>ID evento di errore principali — i 10 ID evento di errore più frequenti, ciascuno con il numero di occorrenze e una descrizione di esempio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Schedules — a summary table with each schedule&apos;s Runs, Script Errors, Timeouts and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the server&apos;s own events that report a schedule running, so schedules that run no script, such as backups, are included. While connected to the server, an Enabled column shows each schedule&apos;s live state.</source>
        <translation>Programmi del server — una tabella di riepilogo con, per ogni programma, i conteggi &quot;Esecuzioni&quot;, &quot;Errori script&quot;, &quot;Timeout&quot; e &quot;Interrotti&quot; e l&apos;&quot;Ultima esecuzione&quot;, come risulta dai log caricati. Le esecuzioni sono contate dagli eventi del server stesso che segnalano l&apos;esecuzione di un programma, quindi sono inclusi anche i programmi che non eseguono script, come i backup. Durante la connessione al server, una colonna &quot;Attivato&quot; mostra lo stato attuale di ogni programma.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Severity — a segmented picker that shows all entries, errors only or warnings only.</source>
        <translation>Gravità — un selettore segmentato che mostra tutte le voci, solo gli errori o solo gli avvisi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category — a dropdown that filters by event category. It offers only the categories present in the current log.</source>
        <translation>Categoria — un menu a discesa che filtra per categoria di evento. Offre solo le categorie presenti nel log corrente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Process crashes (event 701) — components of FileMaker Server crashed and restarted.</source>
        <translation>Arresti anomali dei processi (evento 701) — componenti di FileMaker Server si sono arrestati in modo anomalo e sono stati riavviati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule aborts — schedules that did not complete, often because of a timeout or script errors.</source>
        <translation>Interruzioni dei programmi — programmi non completati, spesso a causa di un timeout o di errori di script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clustered client disconnects — many disconnects within a short window point to a problem of the server or the network.</source>
        <translation>Disconnessioni dei client raggruppate — molte disconnessioni in una breve finestra indicano un problema del server o della rete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated error event IDs — one event ID that occurs hundreds of times suggests a systemic problem.</source>
        <translation>ID evento di errore ripetuti — un ID evento che ricorre centinaia di volte suggerisce un problema sistemico.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alert Panels</source>
        <translation>Pannelli di avviso</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Access log records every client connection and disconnection, every opening and closing of a database and every denied access attempt. It shows who connects, when, and from which application.</source>
        <translation>Il registro accessi registra ogni connessione e disconnessione dei client, ogni apertura e chiusura di un database e ogni tentativo di accesso negato. Mostra chi si connette, quando e da quale applicazione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five cards show Total Entries, Unique Users, Connections, Databases and the denied access attempts. The denied count is highlighted in red when it is not zero.</source>
        <translation>Cinque schede mostrano Voci totali, Utenti univoci, Connessioni, Database e i tentativi di accesso negati. Il numero di accessi negati è evidenziato in rosso quando non è zero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, an information panel shows the session timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is enabled, which helps to understand patterns of disconnects.</source>
        <translation>Durante la connessione a un server attivo, un pannello informativo mostra il timeout di sessione dei client Pro e Go, il timeout di WebDirect e se ODBC/JDBC è attivato, il che aiuta a capire gli schemi di disconnessione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A breakdown per database with Opens, Unique Users and Last Accessed, shown side by side with the Client Types pie chart.</source>
        <translation>Un dettaglio per database con le colonne Aperture, Utenti univoci e Ultimo accesso, mostrato accanto al grafico a torta &quot;Tipi di client&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a database name to filter the main data table to that database&apos;s entries; click it again to remove the selection.</source>
        <translation>Fai clic sul nome di un database per filtrare la tabella dati principale sulle voci di quel database; fai clic di nuovo per rimuovere la selezione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While connected to a live server, further columns appear: Status (a colour-coded dot), the current number of clients and the file size.</source>
        <translation>Durante la connessione a un server attivo compaiono altre colonne: Stato (un punto colorato), Client (il numero attuale di client) e Dimensione (la dimensione del file).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a server, a lock icon stands next to each encrypted database (Encryption at Rest).</source>
        <translation>Durante la connessione a un server, un&apos;icona a lucchetto compare accanto a ogni database crittografato (crittografia dei dati inattivi).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the chevron of a row that has connected clients to expand it and see who is connected now, with account name, privilege set and duration of the connection.</source>
        <translation>Fai clic sulla freccia di una riga con client connessi per espanderla e vedere chi è connesso ora, con nome account, set di privilegi e durata della connessione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Types — a pie chart of the connections by client type (Pro, Go, WebDirect, Data API, ODBC).</source>
        <translation>Tipi di client — un grafico a torta delle connessioni per tipo di client (Pro, Go, WebDirect, Data API, ODBC).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a filter is active the charts are hidden, so that the filtered results get more room.</source>
        <translation>Mentre un filtro è attivo i grafici sono nascosti, così i risultati filtrati hanno più spazio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A table with one row per user (client) showing Connections, DB Opens, Unique DBs, the denied count (red when not zero), Last Version, First Seen and Last Seen.</source>
        <translation>Una tabella con una riga per utente (client) e le colonne Connessioni, Aperture DB, DB univoci, Negati (in rosso quando non è zero), Ultima versione, Prima visita e Ultima visita.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A segmented picker above the table filters by client type (Pro, Go, WebDirect and others).</source>
        <translation>Un selettore segmentato sopra la tabella filtra per tipo di client (Pro, Go, WebDirect e altri).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a row to filter the main data table to that user&apos;s entries; click it again to remove the selection.</source>
        <translation>Fai clic su una riga per filtrare la tabella dati principale sulle voci di quell&apos;utente; fai clic di nuovo per rimuovere la selezione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Last Version column shows the most recent FileMaker Pro version each user connected with, which helps to find clients on outdated versions.</source>
        <translation>La colonna &quot;Ultima versione&quot; mostra la versione di FileMaker Pro più recente con cui ogni utente si è connesso, il che aiuta a trovare client con versioni obsolete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a live server, a green dot marks the users who are connected now, and the columns Duration and Open DBs appear.</source>
        <translation>Durante la connessione a un server attivo, un punto verde segna gli utenti connessi ora, e compaiono le colonne &quot;Durata&quot; e &quot;DB aperti&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the chevron of a row to expand it and see which databases that user has open, with account name and privilege set.</source>
        <translation>Fai clic sulla freccia di una riga per espanderla e vedere quali database ha aperto quell&apos;utente, con nome account e set di privilegi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action — a dropdown that filters by type of action (connect, disconnect, open, close, denied and others).</source>
        <translation>Azione — un menu a discesa che filtra per tipo di azione (connessione, disconnessione, apertura, chiusura, negato e altre).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client — click a user row in the summary table to filter by that client.</source>
        <translation>Client — fai clic su una riga utente nella tabella di riepilogo per filtrare per quel client.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Clear button resets all filters.</source>
        <translation>Il pulsante Cancella reimposta tutti i filtri.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Denied access attempts — may mean wrong credentials, revoked privileges or brute-force attempts.</source>
        <translation>Tentativi di accesso negati — possono indicare credenziali errate, privilegi revocati o tentativi di brute force.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users on old FileMaker versions — can cause compatibility problems.</source>
        <translation>Utenti con versioni vecchie di FileMaker — possono causare problemi di compatibilità.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected database opens — databases opened by unfamiliar clients or at unusual times.</source>
        <translation>Aperture di database inattese — database aperti da client sconosciuti o in orari insoliti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High disconnect counts of particular users — may point to an unstable network for that client.</source>
        <translation>Molte disconnessioni di utenti particolari — possono indicare una rete instabile per quel client.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database Activity Summary</source>
        <translation>Riepilogo attività database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Activity Summary</source>
        <translation>Riepilogo attività utenti</translation>
    </message>
    <message>
        <location filename="../../src/help/SharedControlsPages.cpp" line="-105"/>
        <source>Use the preset buttons in the toolbar to filter quickly to a time range:</source>
        <translation>Usa i pulsanti predefiniti nella barra degli strumenti per filtrare rapidamente un intervallo di tempo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last 24 Hours</source>
        <translation>Ultime 24 ore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 Days (the default on import)</source>
        <translation>Ultimi 7 giorni (il predefinito all&apos;importazione)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 Days</source>
        <translation>Ultimi 14 giorni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 30 Days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Data — shows everything</source>
        <translation>Tutti i dati — mostra tutto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the From and To date pickers to set a custom time range. The filter applies globally to all loaded log views, so switching from one log to another keeps the same time window.</source>
        <translation>Usa i selettori di data &quot;Da&quot; e &quot;a&quot; per impostare un intervallo di tempo personalizzato. Il filtro si applica globalmente a tutte le viste dei log caricati, quindi passando da un log all&apos;altro la finestra temporale resta la stessa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On import, the date filter defaults to the last 7 days, counted back from the most recent log entry. If your logs are older, switch to &quot;All&quot; to see all data.</source>
        <translation>All&apos;importazione, il filtro per data è impostato sugli ultimi 7 giorni, contati a ritroso dalla voce di log più recente. Se i tuoi log sono più vecchi, passa a &quot;Tutto&quot; per vedere tutti i dati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most timeline charts support a drag-to-filter range selection. Click and drag across any line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue band shows under the cursor. Release the mouse to commit the range, and the data table below is filtered to the entries within that window.</source>
        <translation>La maggior parte dei grafici temporali supporta la selezione di un intervallo trascinando per filtrare. Fai clic e trascina su un grafico a linee nelle viste Registro eventi, Registro accessi, Data API, OData, Eventi script, Chiamate principali, Statistiche client, Statistiche server, Admin Console o WPE per evidenziare un intervallo di tempo; sotto il cursore compare una banda blu. Rilascia il mouse per applicare l&apos;intervallo, e la tabella dati sottostante viene filtrata sulle voci di quella finestra.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The range filter belongs to one view and works on top of the global date filter.</source>
        <translation>Il filtro per intervallo appartiene a una sola vista e si aggiunge al filtro per data globale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click &quot;Clear&quot; above the chart to reset the range.</source>
        <translation>Fai clic su &quot;Cancella&quot; sopra il grafico per reimpostare l&apos;intervallo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragging a new range while one is active replaces it.</source>
        <translation>Trascinare un nuovo intervallo mentre ne è attivo uno lo sostituisce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats has three charts (Clients, Performance, Disk I/O) — dragging on any one of them highlights the range on all three together.</source>
        <translation>Statistiche server ha tre grafici (Client, Prestazioni, I/O disco) — trascinare su uno qualsiasi di essi evidenzia l&apos;intervallo su tutti e tre insieme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Presets</source>
        <translation>Preimpostazioni rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Intervallo personalizzato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Behavior</source>
        <translation>Comportamento predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range Filter on Timeline Charts</source>
        <translation>Filtro per intervallo sui grafici temporali</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type in the search field to filter the rows across all columns. A row matches when any of its column values contains the typed text. The filtering runs in the background, so Quorvane stays responsive even with large data sets.</source>
        <translation>Scrivi nel campo di ricerca per filtrare le righe su tutte le colonne. Una riga corrisponde quando uno qualsiasi dei valori delle sue colonne contiene il testo scritto. Il filtro viene eseguito in background, così Quorvane resta reattivo anche con grandi set di dati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click a column header to cycle through the sort states:</source>
        <translation>Fai clic sull&apos;intestazione di una colonna per passare da uno stato di ordinamento all&apos;altro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First click: sort ascending.</source>
        <translation>Primo clic: ordine crescente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second click: sort descending.</source>
        <translation>Secondo clic: ordine decrescente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third click: clear the sort, which returns the rows to the order they had before sorting.</source>
        <translation>Terzo clic: rimuove l&apos;ordinamento e riporta le righe all&apos;ordine che avevano prima.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tables show 50 rows per page. Use the page controls at the bottom to move between pages; the current range is shown, for example &quot;1-50 of 1,234&quot;.</source>
        <translation>Le tabelle mostrano 50 righe per pagina. Usa i controlli di pagina in basso per spostarti tra le pagine; viene mostrato l&apos;intervallo corrente, ad esempio &quot;1-50 di 1.234&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The export button saves the current view as a CSV file. The export contains all rows, not only the current page, and escapes the fields for spreadsheet compatibility, including protection against formula injection.</source>
        <translation>Il pulsante di esportazione salva la vista corrente come file CSV. L&apos;esportazione contiene tutte le righe, non solo la pagina corrente, ed esegue l&apos;escape dei campi per la compatibilità con i fogli di calcolo, inclusa la protezione contro l&apos;iniezione di formule.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hover over any cell to see its full content in a tooltip, which helps with long descriptions or messages that the table truncates. Error codes show their description from the built-in FileMaker error code dictionary when you hover over them.</source>
        <translation>Passa il mouse su una cella per vederne il contenuto completo in un suggerimento, utile per descrizioni o messaggi lunghi che la tabella tronca. Passando il mouse sui codici di errore compare la loro descrizione dal dizionario integrato dei codici di errore FileMaker.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane offers two ways to print:</source>
        <translation>Quorvane offre due modi di stampare:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole view — press %1 (or choose File → Print) to print everything you are looking at: the current charts, the filtered data table and the active filters. An AI analysis you have run is appended. Tool views such as the Server Activity Timeline print in landscape automatically.</source>
        <translation>L&apos;intera vista — premi %1 (o scegli File → Stampa) per stampare tutto ciò che stai guardando: i grafici correnti, la tabella dati filtrata e i filtri attivi. Un&apos;analisi IA che hai eseguito viene aggiunta in fondo. Le viste degli strumenti come la Cronologia attività vengono stampate automaticamente in orizzontale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table only — the Print button in the table&apos;s toolbar prints just the rows currently shown, without charts. To print more rows, raise the rows-per-page selector first. Table printouts are always landscape.</source>
        <translation>Solo la tabella — il pulsante Stampa nella barra degli strumenti della tabella stampa solo le righe mostrate, senza grafici. Per stampare più righe, aumenta prima il selettore delle righe per pagina. Le stampe delle tabelle sono sempre in orizzontale.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagination</source>
        <translation>Paginazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Export</source>
        <translation>Esportazione CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-257"/>
        <source>Top Call Stats logs the most expensive database operations on the server, with their elapsed time, wait time (record locking), I/O time and network bytes. It is the main log for diagnosing slow performance.</source>
        <translation>Il log Chiamate principali (TopCallStats) registra le operazioni di database più costose sul server, con tempo trascorso, tempo di attesa (blocco record), tempo I/O e byte di rete. È il log principale per diagnosticare le prestazioni lente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total I/O and Unique Clients.</source>
        <translation>Sei schede: Chiamate totali, Tempo medio, Tempo max, Attesa totale, I/O totale e Client univoci.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The view classifies the primary bottleneck automatically from the breakdown of the time:</source>
        <translation>La vista classifica automaticamente il collo di bottiglia principale dalla ripartizione del tempo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking — wait time dominates. Review the scripts that modify records and keep them open too long.</source>
        <translation>Blocco record — domina il tempo di attesa. Rivedi gli script che modificano i record e li tengono aperti troppo a lungo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — I/O time dominates. May point to storage performance problems or large unstored calculations.</source>
        <translation>I/O disco — domina il tempo I/O. Può indicare problemi di prestazioni dello storage o grandi calcoli non memorizzati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network — processing time dominates, often caused by complex finds or summary fields.</source>
        <translation>Elaborazione/rete — domina il tempo di elaborazione, spesso per ricerche complesse o campi riassunto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Breakdown — a pie chart of the shares of Wait (orange), I/O (red) and Processing (blue) time.</source>
        <translation>Ripartizione del tempo — un grafico a torta delle quote di tempo di attesa (arancione), I/O (rosso) ed elaborazione (blu).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations — a horizontal bar chart of the top 10 operations, with a segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; the bar colour changes with the chosen metric.</source>
        <translation>Operazioni principali — un grafico a barre orizzontali delle 10 operazioni principali, con un selettore segmentato che passa tra Chiamate (conteggio), Tempo trascorso, Attesa e I/O; il colore delle barre cambia con la metrica scelta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time Trends — a line chart of the Max and Avg elapsed time over time. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Andamento tempo trascorso — un grafico a linee del tempo trascorso massimo e medio nel tempo. Trascina sul grafico per filtrare la tabella dati su quell&apos;intervallo di tempo; rilasciando il trascinamento lo applichi, e Cancella sopra il grafico lo reimposta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Hotspots — a horizontal bar chart of the top 10 clients by number of calls.</source>
        <translation>Client più attivi — un grafico a barre orizzontali dei 10 client principali per numero di chiamate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Heatmap — a grid of dates by hours showing how intense the elapsed time is. Each cell stands for one hour of one day; click a cell to filter the data table to that hour.</source>
        <translation>Mappa di calore attività — una griglia di date per ore che mostra l&apos;intensità del tempo trascorso. Ogni cella rappresenta un&apos;ora di un giorno; fai clic su una cella per filtrare la tabella dati su quell&apos;ora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operation filter — a dropdown that shows only one type of operation.</source>
        <translation>Filtro operazione — un menu a discesa che mostra un solo tipo di operazione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heatmap click — filters the table to the chosen date and hour.</source>
        <translation>Clic sulla mappa di calore — filtra la tabella sulla data e l&apos;ora scelte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend chart click — filters the table to the chosen timestamp.</source>
        <translation>Clic sul grafico di andamento — filtra la tabella sulla data e ora scelte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined chart filters — both chart filters can be active at the same time and stack on each other.</source>
        <translation>Filtri di grafico combinati — entrambi i filtri dei grafici possono essere attivi contemporaneamente e si sommano.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter pills — active filters show as blue pills with a Clear All button.</source>
        <translation>Pillole dei filtri — i filtri attivi compaiono come pillole blu con un pulsante Cancella tutto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A second table below the main data table gives aggregate figures per database target: the target&apos;s name, Calls and Total Elapsed. While a live server is connected, a File Size column and a column with the encryption status also appear.</source>
        <translation>Una seconda tabella sotto la tabella dati principale fornisce i dati aggregati per destinazione del database: il nome della destinazione, Chiamate e Trascorso totale. Mentre è connesso un server attivo, compaiono anche una colonna &quot;Dimensione file&quot; e una colonna &quot;Crittografato&quot; con lo stato di crittografia.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Slow calls (250 ms or more) — shown with their count and their percentage of all calls.</source>
        <translation>Chiamate lente (250 ms o più) — mostrate con il loro numero e la loro percentuale su tutte le chiamate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow calls (1 s or more) — shown separately when there are any.</source>
        <translation>Chiamate molto lente (1 s o più) — mostrate separatamente quando ce ne sono.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times are coloured red from 1 s and orange from 250 ms. You can sort the table and export it as CSV.</source>
        <translation>Le colonne sono %1, %2, %3, %4, %5, %6, %7, %8 e %9. I tempi trascorsi sono colorati in rosso da 1 s in su e in arancione da 250 ms in su. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Red elapsed times — operations that take 1 second or more are almost always worth investigating.</source>
        <translation>Tempi trascorsi in rosso — le operazioni che durano 1 secondo o più valgono quasi sempre un’indagine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hot spots in the heatmap — concentrated cells of high elapsed time point to performance problems that recur at certain times.</source>
        <translation>Punti caldi nella mappa di calore — celle concentrate con tempo trascorso elevato indicano problemi di prestazioni che si ripetono in certi orari.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client dominating the hotspots chart — it may be running an inefficient script or process.</source>
        <translation>Un solo client che domina il grafico dei client più attivi — potrebbe eseguire uno script o un processo inefficiente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait time dominating — points to record-locking contention between users.</source>
        <translation>Tempo di attesa dominante — indica una contesa sui blocchi dei record tra utenti.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slow Call Detection</source>
        <translation>Rilevamento delle chiamate lente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottleneck Classification</source>
        <translation>Classificazione del collo di bottiglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filters &amp; Interactions</source>
        <translation>Filtri e interazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Targets</source>
        <translation>Destinazioni principali</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats records each client&apos;s use of resources at regular intervals: remote calls, elapsed time, wait time, I/O time and network bytes. Use it to find the clients that use the most server resources.</source>
        <translation>Statistiche client registra a intervalli regolari l&apos;uso delle risorse di ogni client: chiamate remote, tempo trascorso, tempo di attesa, tempo I/O e byte di rete. Usalo per trovare i client che usano più risorse del server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max Elapsed (the worst single interval of one client) and Total Network (bytes).</source>
        <translation>Sei schede: Intervalli totali, Client univoci, Chiamate totali, Trascorso totale, Tempo max (il peggior singolo intervallo di un client) e Rete totale (byte).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view flags clients whose elapsed time lies more than 2 standard deviations above the mean. When it finds any, a warning panel lists up to 10 of them by name.</source>
        <translation>La vista segnala i client il cui tempo trascorso supera la media di oltre 2 deviazioni standard. Quando ne trova, un pannello di avviso ne elenca fino a 10 per nome.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Resource Consumers — a horizontal bar chart of the top 10 clients by total elapsed time.</source>
        <translation>Maggiori consumatori di risorse — un grafico a barre orizzontali dei 10 client principali per tempo trascorso totale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Breakdown — a stacked horizontal bar chart of Wait (orange), I/O (cyan) and Processing (purple) for the top 8 clients. It shows at a glance whether a client&apos;s time goes into waiting for locks, into disk I/O or into processing.</source>
        <translation>Ripartizione del tempo — un grafico a barre orizzontali impilate di attesa (arancione), I/O (ciano) ed elaborazione (viola) per gli 8 client principali. Mostra a colpo d&apos;occhio se il tempo di un client va nell&apos;attesa dei blocchi, nell&apos;I/O disco o nell&apos;elaborazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Calls Over Time — a line chart of the call volume over time. Drag across the chart to filter the raw data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Chiamate remote nel tempo — un grafico a linee del volume di chiamate nel tempo. Trascina sul grafico per filtrare la tabella dei dati grezzi su quell&apos;intervallo di tempo; rilasciando il trascinamento lo applichi, e Cancella sopra il grafico lo reimposta.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Anomalous clients — flagged clients may be running inefficient scripts or processing unusually large sets of data.</source>
        <translation>Client anomali — i client segnalati potrebbero eseguire script inefficienti o elaborare set di dati insolitamente grandi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High ratio of wait time to elapsed time — a client that spends most of its time waiting suffers from record locking by other users.</source>
        <translation>Rapporto elevato tra tempo di attesa e tempo trascorso — un client che passa la maggior parte del tempo in attesa subisce i blocchi dei record da parte di altri utenti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sudden spikes in the Remote Calls chart — they may coincide with scheduled scripts or batch operations.</source>
        <translation>Picchi improvvisi nel grafico Chiamate remote — possono coincidere con script programmati o operazioni batch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client with far higher elapsed time than the others — this often points to a particular script or workflow worth optimising.</source>
        <translation>Un client con tempo trascorso molto più alto degli altri — spesso indica uno script o un flusso di lavoro particolare che vale la pena ottimizzare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anomaly Detection</source>
        <translation>Rilevamento anomalie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Summary Table</source>
        <translation>Tabella di riepilogo client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Client Statistics</source>
        <translation>Statistiche client grezze</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Stats records aggregate health figures of the server at regular intervals: connected clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per call, and disk throughput. It is the big-picture view of the server&apos;s performance over time.</source>
        <translation>Statistiche server registra a intervalli regolari i dati aggregati sullo stato del server: client connessi per tipo, rapporto di riscontri cache, chiamate remote al secondo, tempo trascorso, di attesa e I/O per chiamata, e throughput del disco. È la vista d&apos;insieme delle prestazioni del server nel tempo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).</source>
        <translation>Sei schede: Max database aperti (il picco), Max client (il picco), Max chiamate/s, Media riscontri cache, Min riscontri cache (il calo peggiore) e Intervalli (il numero di punti dati).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A set of automatic health checks, each with a coloured severity indicator: blue for healthy, orange for warning, red for critical:</source>
        <translation>Una serie di controlli automatici dello stato, ciascuno con un indicatore di gravità colorato: blu per sano, arancione per avviso, rosso per critico:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cache Hit Ratio — warning below 99 percent, critical below 95 percent. Shows the cache size configured on the server while a live server is connected.</source>
        <translation>Rapporto riscontri cache — avviso sotto il 99 percento, critico sotto il 95 percento. Mostra la dimensione della cache configurata sul server mentre è connesso un server attivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Calls in Progress — warning at 3 or more, critical at 5 or more concurrent calls.</source>
        <translation>Chiamate remote in corso — avviso da 3 chiamate simultanee, critico da 5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed Time Stability — flags when the peak elapsed time exceeds 5 times the average and is above 50 ms.</source>
        <translation>Stabilità del tempo trascorso — segnala quando il tempo trascorso di picco supera 5 volte la media ed è sopra i 50 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval — reports the average frequency of data collection and warns when gaps exceed 5 minutes (a possible downtime).</source>
        <translation>Intervallo di raccolta — riporta la frequenza media di raccolta dei dati e avvisa quando le lacune superano 5 minuti (un possibile fermo).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Coverage — recommends at least 14 days of data for a meaningful baseline analysis.</source>
        <translation>Copertura dei dati — consiglia almeno 14 giorni di dati per un&apos;analisi significativa della base.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected Clients Over Time — a line chart with separate series for Pro, Go, WebDirect and ODBC, each shown only when it is not zero. While a live server is connected and the client count approaches its maximum number of connections, a red dashed reference line marks that ceiling.</source>
        <translation>Client connessi nel tempo — un grafico a linee con serie separate per Pro, Go, WebDirect e ODBC, ciascuna mostrata solo se non è zero. Mentre è connesso un server attivo e il numero di client si avvicina al numero massimo di connessioni, una linea di riferimento rossa tratteggiata segna quel limite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performance per Call — a line chart of elapsed, wait and I/O time per call over time. It shows how performance changes during the day.</source>
        <translation>Prestazioni per chiamata — un grafico a linee del tempo trascorso, di attesa e I/O per chiamata nel tempo. Mostra come cambiano le prestazioni durante la giornata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — a line chart of read and write throughput in KB/sec over time.</source>
        <translation>I/O disco — un grafico a linee del throughput di lettura e scrittura in KB/s nel tempo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drops of the cache hit ratio — even a few percent below 100 can harm performance badly. Consider giving the server a larger cache.</source>
        <translation>Cali del rapporto di riscontri cache — anche pochi punti percentuali sotto 100 possono peggiorare molto le prestazioni. Valuta di dare al server una cache più grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spikes of the elapsed time — relate them to the time of day to find the scheduled scripts or busy periods behind the slowdowns.</source>
        <translation>Picchi del tempo trascorso — mettili in relazione con l&apos;ora del giorno per trovare gli script programmati o i periodi di carico dietro i rallentamenti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client count approaching the limit of the server&apos;s licence — the connections may need to be used more sparingly, or the licence upgraded.</source>
        <translation>Numero di client vicino al limite della licenza del server — potrebbe essere necessario usare le connessioni con più parsimonia, o aggiornare la licenza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bursts of disk I/O — they often coincide with backup windows or large imports and exports.</source>
        <translation>Raffiche di I/O disco — spesso coincidono con le finestre di backup o con grandi importazioni ed esportazioni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Health Assessment</source>
        <translation>Valutazione dello stato del server</translation>
    </message>
    <message>
        <location filename="../../src/help/TipsPage.cpp" line="-101"/>
        <source>%1 — opens a new window, an independent workspace over the same logs.</source>
        <translation>%1 — apre una nuova finestra, uno spazio di lavoro indipendente sugli stessi log.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 — prints the whole view.</source>
        <translation>%1 — stampa l&apos;intera vista.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — opens Settings.</source>
        <translation>%1 — apre le Impostazioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open further windows with %1 to look at several logs at once. Every window shares the same loaded logs, DDR and server connection, but each keeps its own view, date filter and AI session, so you can, for example, study Client Stats in one window and Event Log in another, each filtered to a different time range.</source>
        <translation>Apri altre finestre con %1 per guardare più log contemporaneamente. Tutte le finestre condividono gli stessi log caricati, il DDR e la connessione al server, ma ciascuna mantiene la propria vista, il proprio filtro per data e la propria sessione IA, così puoi ad esempio studiare Statistiche client in una finestra e Registro eventi in un&apos;altra, ciascuna filtrata su un intervallo di tempo diverso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A common way of working: spot a spike at a certain time in one log, then open a second window to see what the other logs were doing at that moment, without losing your place. Clear All closes the extra windows and returns to the import screen.</source>
        <translation>Un modo di lavorare comune: individua un picco a una certa ora in un log, poi apri una seconda finestra per vedere cosa facevano gli altri log in quel momento, senza perdere il punto. Cancella tutto chiude le finestre aggiuntive e torna alla schermata di importazione.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load all five core logs together (Event, Access, Stats, ClientStats, TopCallStats) for the most complete analysis.</source>
        <translation>Carica insieme tutti e cinque i log principali (Event, Access, Stats, ClientStats, TopCallStats) per l&apos;analisi più completa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Troubleshooter when investigating performance; it guides you from the symptoms to the root cause.</source>
        <translation>Usa la risoluzione problemi quando indaghi sulle prestazioni; ti guida dai sintomi alla causa principale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use Log Correlation when several log types are loaded and you want incidents across logs (for example: did script errors coincide with elapsed spikes?).</source>
        <translation>Usa la correlazione log quando sono caricati più tipi di log e vuoi incidenti trasversali ai log (ad esempio: gli errori di script coincidevano con i picchi di tempo trascorso?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the date filter to the period under investigation, then switch between the log views; the filter stays the same in all of them.</source>
        <translation>Imposta il filtro per data sul periodo in esame, poi passa da una vista di log all&apos;altra; il filtro resta lo stesso in tutte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connect to the server to see file sizes next to Top Call Stats. A large file with a high call volume tells a different story than a small one.</source>
        <translation>Connettiti al server per vedere le dimensioni dei file nella vista Chiamate principali. Un file grande con un alto volume di chiamate racconta una storia diversa da uno piccolo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With Ollama or LM Studio running, use Explain These Findings to get an AI analysis. If the data is too large for the model, the button opens the AI Analysis panel with the size of the data and the model&apos;s budget instead; narrow the date filter.</source>
        <translation>Con Ollama o LM Studio in esecuzione, usa Spiega questi risultati per ottenere un&apos;analisi IA. Se i dati sono troppo grandi per il modello, il pulsante apre invece il pannello Analisi IA con la dimensione dei dati e il budget del modello; restringi il filtro per data.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export to CSV for further analysis in Excel or to share the data with Claris support.</source>
        <translation>Esporta in CSV per ulteriori analisi in Excel o per condividere i dati con l&apos;assistenza Claris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the Server Stats view, the checks of the health assessment are colour-coded:</source>
        <translation>Nella vista Statistiche server, i controlli della valutazione dello stato sono colorati:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green — healthy, no action needed.</source>
        <translation>Verde — sano, nessuna azione necessaria.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange — a warning, worth investigating.</source>
        <translation>Arancione — un avviso, merita un&apos;indagine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red — critical, likely to be impacting performance.</source>
        <translation>Rosso — critico, probabilmente incide sulle prestazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A cache hit ratio below 99% often means that the server needs more RAM allocated to its cache.</source>
        <translation>Un rapporto di riscontri cache sotto il 99% spesso significa che il server ha bisogno di più RAM assegnata alla cache.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats and the Troubleshooter sort performance bottlenecks into three categories:</source>
        <translation>La vista Chiamate principali e la risoluzione problemi suddividono i colli di bottiglia delle prestazioni in tre categorie:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking (Wait Time) — clients waiting for record locks that other users hold. Optimise scripts so that they release records sooner.</source>
        <translation>Blocco record (tempo di attesa) — client in attesa di blocchi sui record detenuti da altri utenti. Ottimizza gli script in modo che rilascino prima i record.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — slow disk reads and writes. May point to undersized storage or to very large unstored calculations.</source>
        <translation>I/O disco — letture e scritture su disco lente. Può indicare uno storage sottodimensionato o calcoli non memorizzati molto grandi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing — CPU time on the server, often caused by complex finds, unstored calculations or summary fields.</source>
        <translation>Elaborazione — tempo di CPU sul server, spesso causato da ricerche complesse, calcoli non memorizzati o campi riassunto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you suspect that Quorvane does not fully parse your log files, or you want to help improve parser coverage, open Settings (%1) → Diagnostics and turn on Capture parser unknowns. A new Parser Unknowns item then appears in the sidebar and shows the log lines that the parsers could not fully interpret, grouped by parser, with anonymised sample text.</source>
        <translation>Se sospetti che Quorvane non analizzi completamente i tuoi file di log, o vuoi aiutare a migliorare la copertura del parser, apri Impostazioni (%1) → Diagnostica e attiva Registra righe sconosciute. Nella barra laterale compare allora una nuova voce Righe sconosciute che mostra le righe di log che i parser non hanno potuto interpretare completamente, raggruppate per parser, con testo di esempio anonimizzato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default OFF — turn it on only when troubleshooting or contributing.</source>
        <translation>Predefinito DISATTIVATO — attivalo solo per la risoluzione di problemi o per contribuire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoted strings and IP addresses are anonymised, but other text that may identify someone can remain, so review the report before you send it.</source>
        <translation>Le stringhe tra virgolette e gli indirizzi IP sono anonimizzati, ma altro testo che può identificare qualcuno può restare, quindi controlla il rapporto prima di inviarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Copy All&quot; copies the full anonymised report to the clipboard.</source>
        <translation>&quot;Copia tutto&quot; copia negli appunti l&apos;intero rapporto anonimizzato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Email to Developer&quot; opens a new e-mail already addressed to %1, with the report on the clipboard.</source>
        <translation>&quot;Invia allo sviluppatore&quot; apre una nuova e-mail già indirizzata a %1, con il rapporto negli appunti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning the toggle off clears all captured entries.</source>
        <translation>Disattivando l&apos;interruttore si cancellano tutte le voci registrate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple Windows</source>
        <translation>Più finestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Practices</source>
        <translation>Buone pratiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Health Assessment</source>
        <translation>Leggere la valutazione dello stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Understanding Bottleneck Types</source>
        <translation>Capire i tipi di collo di bottiglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Mode (Parser Unknowns)</source>
        <translation>Modalità diagnostica (Righe sconosciute)</translation>
    </message>
    <message>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-90"/>
        <source>The WPE crash log holds the crash diagnostics of the Web Publishing Engine, including the identification of the thread and stack traces. Such entries usually mean a serious problem of the Web Publishing Engine process.</source>
        <translation>Il log degli arresti anomali WPE contiene la diagnostica degli arresti anomali del Web Publishing Engine, inclusa l&apos;identificazione del thread e gli stack trace. Queste voci indicano di solito un problema serio del processo Web Publishing Engine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table lists the crash diagnostic entries with their thread identification and shows the depth of each stack graphically. You can sort it and export it as CSV.</source>
        <translation>La tabella elenca le voci di diagnostica degli arresti anomali con l&apos;identificazione del thread e mostra graficamente la profondità di ogni stack. Puoi ordinarla ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any entries at all — crashes of the Web Publishing Engine are not normal, so every one deserves investigation.</source>
        <translation>Qualsiasi voce — gli arresti anomali del Web Publishing Engine non sono normali, quindi ognuno merita un&apos;indagine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crashes that repeat at similar times — they may point to a particular WebDirect user action or to a scheduled process that sets the crash off.</source>
        <translation>Arresti anomali che si ripetono in orari simili — possono indicare una particolare azione di un utente WebDirect o un processo programmato che provoca l&apos;arresto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stack traces — these are what to pass to Claris support for diagnosis.</source>
        <translation>Stack trace — sono ciò che va passato all&apos;assistenza Claris per la diagnosi.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The WPE log records the request activity of the Web Publishing Engine: requests to its XML and JSON modules, errors, and details of the clients.</source>
        <translation>Il log WPE registra l&apos;attività di richiesta del Web Publishing Engine: richieste ai suoi moduli XML e JSON, errori e dettagli dei client.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click Unique IPs or Accounts to open a breakdown panel.</source>
        <translation>La vista ha quattro schede: Richieste totali, Errori, IP univoci e Account. Fai clic su IP univoci o Account per aprire un pannello di dettaglio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While a live server is connected, the view shows whether WPE autostart is on. When autostart is off and severe errors are present, the view shows a warning.</source>
        <translation>Mentre è connesso un server attivo, la vista mostra se l&apos;avvio automatico del WPE è attivo. Quando l&apos;avvio automatico è disattivato e sono presenti errori gravi, la vista mostra un avviso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Module Types — a pie chart of how the requests divide between XML and JSON.</source>
        <translation>Tipi di modulo — un grafico a torta di come le richieste si dividono tra XML e JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — a bar chart of the 10 most frequent error codes.</source>
        <translation>Codici errore principali — un grafico a barre dei 10 codici di errore più frequenti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charts are hidden while a filter or a breakdown panel is active.</source>
        <translation>I grafici sono nascosti mentre è attivo un filtro o un pannello di dettaglio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP Address Breakdown — per IP address the Requests, the Severe count, the Accounts and the Modules. Click a row to filter.</source>
        <translation>Dettaglio per indirizzo IP — per ogni indirizzo IP le colonne Richieste, Errori (il numero di errori gravi), Account e Moduli. Fai clic su una riga per filtrare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Breakdown — per account the Requests, the Severe count, the IPs and the Modules. Click a row to filter.</source>
        <translation>Dettaglio per account — per ogni account le colonne Richieste, Errori (il numero di errori gravi), Indirizzi IP e Moduli. Fai clic su una riga per filtrare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes and Message. Hover over an error code to see its description; byte counts are shown in human-readable units. You can sort the table and export it as CSV.</source>
        <translation>Le colonne sono Data e ora, Gravità, IP client, Account, Modulo (XML/JSON), Errore FM, Byte e Messaggio. Passa il mouse su un codice di errore per vederne la descrizione; i byte sono mostrati in unità leggibili. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Severe errors — every entry of severe level stands for a request that failed completely.</source>
        <translation>Errori gravi — ogni voce di livello grave rappresenta una richiesta fallita completamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A high error rate from one IP address — it may point to a misconfigured web application.</source>
        <translation>Un alto tasso di errori da un solo indirizzo IP — può indicare un&apos;applicazione web configurata male.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML module activity where only JSON is expected — legacy Custom Web Publishing may still be in use.</source>
        <translation>Attività del modulo XML dove ci si aspetta solo JSON — potrebbe essere ancora in uso il vecchio Custom Web Publishing.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The Load Schedules log records the outcome of schedule import operations: which schedules were loaded successfully and which had missing files or other errors.</source>
        <translation>Il log Caricamento programmi registra l&apos;esito delle operazioni di importazione dei programmi: quali programmi sono stati caricati correttamente e quali avevano file mancanti o altri errori.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing Files (the schedules whose file references are missing); Schedule Types (the number of distinct schedule types).</source>
        <translation>La vista ha quattro schede: Righe totali; Caricati (i programmi importati correttamente); File mancanti (i programmi i cui riferimenti a file mancano); Tipi di programma (il numero di tipi di programma distinti).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instead of a conventional data table, the view shows every schedule entry as a card coloured by its kind:</source>
        <translation>Invece di una tabella dati convenzionale, la vista mostra ogni voce di programma come una scheda colorata secondo il tipo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green (Loaded) — the schedule was imported successfully; the card shows the schedule&apos;s name and type.</source>
        <translation>Verde (&quot;Caricati&quot;) — il programma è stato importato correttamente; la scheda mostra nome e tipo del programma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red (Missing File) — the schedule refers to a file that was not found; the card shows the path of the missing file in red.</source>
        <translation>Rosso (File mancante) — il programma fa riferimento a un file non trovato; la scheda mostra in rosso il percorso del file mancante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue (Summary) — the summary lines of the import log.</source>
        <translation>Blu (Riepilogo) — le righe di riepilogo del log di importazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray (Info) — informational lines.</source>
        <translation>Grigio (Info) — righe informative.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries with a missing file — the schedule is configured, but the database file is not where the server expects it. Restore the file or update the schedule&apos;s path.</source>
        <translation>Voci con un file mancante — il programma è configurato, ma il file di database non è dove il server lo aspetta. Ripristina il file o aggiorna il percorso del programma.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected schedule types — confirm that every listed schedule matches the server configuration you intend.</source>
        <translation>Tipi di programma inattesi — verifica che ogni programma elencato corrisponda alla configurazione del server che intendi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card-Based Display</source>
        <translation>Visualizzazione a schede</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-45"/>
        <source>The table&apos;s columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a readable description from the built-in FileMaker error dictionary), %8 and %9. You can sort the table and export it as CSV.</source>
        <translation>Le colonne della tabella sono %1, %2, %3, %4, %5, %6, %7 (tradotto in una descrizione leggibile dal dizionario integrato degli errori FileMaker), %8 e %9. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-126"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5 and %6. You can sort it and export it as CSV.</source>
        <translation>Le colonne della tabella sono %1, %2 (un badge colorato), %3, %4, %5 e %6. Puoi ordinarla ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5, %6, %7 and %8. You can sort it and export it as CSV.</source>
        <translation>Le colonne della tabella sono %1, %2 (un badge colorato), %3, %4, %5, %6, %7 e %8. Puoi ordinarla ed esportarla in CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-114"/>
        <source>An aggregated table of totals per client with the columns %1, %2, %3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A to Z; you can sort it by any column and export it as CSV.</source>
        <translation>Una tabella aggregata dei totali per client con le colonne %1, %2, %3, %4, %5, %6, %7, %8 e %9. Si apre ordinata per nome del client, dalla A alla Z; puoi ordinarla per qualsiasi colonna ed esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A collapsible detail table of the individual log entries. It is normally collapsed and expands by itself when you click the Remote Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and you can export it as CSV.</source>
        <translation>Una tabella di dettaglio comprimibile delle singole voci di log. Di norma è compressa e si espande da sola quando fai clic sul grafico &quot;Chiamate remote&quot;. Le sue colonne sono %1, %2, %3, %4, %5, %6, %7 e %8, e puoi esportarla in CSV.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 and %16. %7 is coloured red below 95 percent and orange from 95 to 99 percent; %9 is coloured red at 5 or more and orange at 3 or more. You can sort the table and export it as CSV.</source>
        <translation>Le colonne sono %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 e %16. %7 è colorata in rosso sotto il 95 percento e in arancione dal 95 al 99 percento; %9 è colorata in rosso da 5 in su e in arancione da 3 in su. Puoi ordinare la tabella ed esportarla in CSV.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../../src/ai/providers/HttpSession.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Timeout della richiesta.</translation>
    </message>
</context>
<context>
    <name>KeychainHelper</name>
    <message>
        <location filename="../../src/app/keychain/KeychainHelper.cpp" line="+219"/>
        <source>Failed to save credentials (error %1).</source>
        <translation>Impossibile salvare le credenziali (errore %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete credentials (error %1).</source>
        <translation>Impossibile eliminare le credenziali (errore %1).</translation>
    </message>
</context>
<context>
    <name>LLMProviderError</name>
    <message>
        <location filename="../../src/ai/providers/LLMProvider.cpp" line="+78"/>
        <source>Model &apos;%1&apos; not found</source>
        <translation>Modello &apos;%1&apos; non trovato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streaming error: %1</source>
        <translation>Errore di streaming: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to the LLM provider</source>
        <translation>Impossibile connettersi al provider LLM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received an invalid response</source>
        <translation>Ricevuta una risposta non valida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>Impossibile leggere i dati perché non sono nel formato corretto.</translation>
    </message>
</context>
<context>
    <name>LogCorrelation</name>
    <message>
        <location filename="../../src/analysis/anomaly/LogCorrelation.cpp" line="+208"/>
        <source>1 incident</source>
        <translation>1 incidente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n incidents</source>
        <translation>
            <numerusform>%n incidente</numerusform>
            <numerusform>%n incidenti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 anomaly</source>
        <translation>1 anomalia</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n anomalies</source>
        <translation>
            <numerusform>%n anomalia</numerusform>
            <numerusform>%n anomalie</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Backup Performance Impact</source>
        <translation>Impatto del backup sulle prestazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A backup schedule appears to have caused cache flushing, leading to elevated elapsed times and potential client impact.</source>
        <translation>Sembra che un programma di backup abbia causato lo svuotamento della cache, con tempi trascorsi elevati e un possibile impatto sui client.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule backups during off-peak hours</source>
        <translation>Programma i backup nelle ore di minor carico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider progressive backups to reduce cache impact</source>
        <translation>Valuta i backup progressivi per ridurre l&apos;impatto sulla cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monitor cache hit ratio recovery time after backups</source>
        <translation>Monitora il tempo di recupero del rapporto di riscontri cache dopo i backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify backup storage I/O is not saturating the disk</source>
        <translation>Verifica che l&apos;I/O dello storage di backup non saturi il disco</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server Resource Exhaustion</source>
        <translation>Esaurimento risorse del server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console reported CPU or memory alerts coinciding with performance degradation. The server may be under-provisioned or experiencing runaway processes.</source>
        <translation>L&apos;Admin Console ha segnalato avvisi su CPU o memoria in concomitanza con un calo delle prestazioni. Il server potrebbe essere sottodimensionato o avere processi fuori controllo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for runaway scripts or PSOS sessions consuming CPU</source>
        <translation>Cerca script o sessioni PSOS fuori controllo che consumano CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server RAM allocation vs. cache size settings</source>
        <translation>Confronta l&apos;assegnazione di RAM del server con le impostazioni della dimensione della cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider increasing server resources or reducing concurrent user load</source>
        <translation>Valuta di aumentare le risorse del server o di ridurre il carico di utenti simultanei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for antivirus scans or OS updates running during this window</source>
        <translation>Verifica se in questa finestra erano in corso scansioni antivirus o aggiornamenti del sistema operativo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Record Locking Contention</source>
        <translation>Contesa di blocchi sui record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait time dominated operations detected alongside performance spikes. Multiple clients or scripts are likely competing for the same records.</source>
        <translation>Rilevate operazioni dominate dal tempo di attesa insieme a picchi di prestazioni. Probabilmente più client o script si contendono gli stessi record.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identify the locked table/records from TopCallStats targets</source>
        <translation>Identifica la tabella/i record bloccati dalle destinazioni di TopCallStats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script steps that hold locks for extended periods</source>
        <translation>Rivedi le istruzioni di script che mantengono i blocchi a lungo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider Commit Records steps in long-running scripts</source>
        <translation>Valuta istruzioni Salva record/richieste negli script di lunga durata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for users leaving records open in connected layouts</source>
        <translation>Verifica se gli utenti lasciano record aperti nei formati collegati</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script Error Cascade</source>
        <translation>Cascata di errori di script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors coincided with performance issues. Failing scripts may be retrying, creating load, or leaving records in inconsistent states.</source>
        <translation>Errori di esecuzione degli script in concomitanza con problemi di prestazioni. Gli script che falliscono potrebbero ritentare, generare carico o lasciare record in stati incoerenti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check which scripts are failing and their error codes</source>
        <translation>Verifica quali script falliscono e i loro codici di errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script error handling — are failed scripts retrying aggressively?</source>
        <translation>Rivedi la gestione degli errori degli script — gli script falliti ritentano in modo aggressivo?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify scripts are not leaving records locked on error</source>
        <translation>Verifica che gli script non lascino record bloccati in caso di errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check if scheduled scripts are running during peak usage</source>
        <translation>Verifica se gli script programmati vengono eseguiti nei momenti di massimo utilizzo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server Crash / Instability</source>
        <translation>Arresto anomalo / instabilità del server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process crashes and/or mass disconnections detected. The FileMaker Server process may have crashed and restarted.</source>
        <translation>Rilevati arresti anomali dei processi e/o disconnessioni di massa. Il processo di FileMaker Server potrebbe essersi arrestato in modo anomalo e riavviato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Event Log for Event 701 crash details</source>
        <translation>Cerca nel registro eventi i dettagli dell&apos;arresto anomalo (evento 701)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review crash logs (fmscwpc) for stack traces</source>
        <translation>Esamina i log degli arresti anomali (fmscwpc) per gli stack trace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if the crash correlates with specific client operations</source>
        <translation>Verifica se l&apos;arresto anomalo è correlato a operazioni specifiche dei client</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify server is running the latest FMS patch</source>
        <translation>Verifica che sul server sia installata l&apos;ultima patch di FMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor for recurring crashes at similar times</source>
        <translation>Monitora arresti anomali ricorrenti in orari simili</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>API Load Impact</source>
        <translation>Impatto del carico API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors coincide with performance degradation. Heavy API traffic may be contributing to server load, or the performance issues are causing API timeouts.</source>
        <translation>Gli errori Data API coincidono con un calo delle prestazioni. Un traffico API intenso potrebbe contribuire al carico del server, oppure i problemi di prestazioni causano timeout delle API.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review Data API request volume and error codes</source>
        <translation>Rivedi il volume di richieste Data API e i codici di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if API clients are retrying failed requests (amplifying load)</source>
        <translation>Verifica se i client API ritentano le richieste fallite (amplificando il carico)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider API rate limiting if not already configured</source>
        <translation>Valuta una limitazione della frequenza delle API, se non è già configurata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify API session management — leaked sessions consume resources</source>
        <translation>Verifica la gestione delle sessioni API — le sessioni non chiuse consumano risorse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Persistent Script Errors</source>
        <translation>Errori di script persistenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 script errors detected across 1 burst. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>%1 errori di script rilevati in 1 raffica. Possono indicare errori non gestiti in script programmati o attivati.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 script errors detected across %n bursts. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>
            <numerusform>%1 errori di script rilevati in %n raffica. Possono indicare errori non gestiti in script programmati o attivati.</numerusform>
            <numerusform>%1 errori di script rilevati in %n raffiche. Possono indicare errori non gestiti in script programmati o attivati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review the error codes in the anomaly details above to identify the root cause</source>
        <translation>Esamina i codici di errore nei dettagli dell&apos;anomalia qui sopra per identificare la causa principale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if scripts have proper error handling (Set Error Capture + If Get(LastError))</source>
        <translation>Verifica che gli script abbiano una corretta gestione degli errori (Imposta cattura errori + Se Get(LastError))</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for PSoS calls where found set may be empty — a common source of benign 401 errors</source>
        <translation>Cerca chiamate PSoS in cui il gruppo trovato può essere vuoto — una fonte comune di errori 401 innocui</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter in Detection Thresholds to exclude known noise error codes</source>
        <translation>Usa il filtro Ometti errori in Soglie di rilevamento per escludere i codici di errore di disturbo noti</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>API Error Spike</source>
        <translation>Picco di errori API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 API errors from %2 without corresponding server performance degradation. The errors may be client-side issues or expected application behavior.</source>
        <translation>%1 errori API da %2 senza un corrispondente calo delle prestazioni del server. Gli errori potrebbero essere problemi lato client o un comportamento previsto dell&apos;applicazione.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Review the specific error codes — some (like 401) may indicate expected application logic</source>
        <translation>Esamina i codici di errore specifici — alcuni (come 401) possono indicare una logica applicativa prevista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check if API clients are sending malformed requests or hitting missing layouts</source>
        <translation>Verifica se i client API inviano richieste malformate o chiedono formati mancanti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify related table configurations if errors reference empty relationships</source>
        <translation>Verifica le configurazioni delle tabelle correlate se gli errori riguardano relazioni vuote</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter to exclude known benign error codes from detection</source>
        <translation>Usa il filtro Ometti errori per escludere dal rilevamento i codici di errore innocui noti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event Log Error Burst</source>
        <translation>Raffica di errori nel registro eventi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 server errors detected in the Event Log. Review the event IDs and descriptions to determine severity.</source>
        <translation>%1 errori del server rilevati nel registro eventi. Esamina gli ID evento e le descrizioni per determinarne la gravità.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the specific event IDs in the anomaly details above</source>
        <translation>Esamina gli ID evento specifici nei dettagli dell&apos;anomalia qui sopra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for recurring event IDs that may indicate a persistent issue</source>
        <translation>Cerca ID evento ricorrenti che possono indicare un problema persistente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cross-reference with Event Log view for full context around each error</source>
        <translation>Confronta con la vista Registro eventi per il contesto completo di ogni errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Omit Errors filter to exclude known benign event IDs from detection</source>
        <translation>Usa il filtro Ometti errori per escludere dal rilevamento gli ID evento innocui noti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for external factors: OS updates, antivirus scans, backup storage I/O</source>
        <translation>Verifica i fattori esterni: aggiornamenti del sistema operativo, scansioni antivirus, I/O dello storage di backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Performance Troubleshooter for detailed elapsed time drill-down</source>
        <translation>Usa la risoluzione problemi di prestazioni per un approfondimento dettagliato del tempo trascorso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server hardware utilization during this window</source>
        <translation>Esamina l&apos;utilizzo dell&apos;hardware del server in questa finestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Narrow the date range around this spike and check individual log views for context</source>
        <translation>Restringi l&apos;intervallo di date attorno a questo picco e consulta le singole viste dei log per il contesto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation</source>
        <translation>Calo delle prestazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time spikes detected in server stats, but no anomalies were found in other loaded log types during this window. The cause may be external to FileMaker Server.</source>
        <translation>Rilevati picchi di tempo trascorso nelle statistiche server, ma nessuna anomalia negli altri tipi di log caricati in questa finestra. La causa potrebbe essere esterna a FileMaker Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed time spikes detected in server stats. Load additional log types (Event, TopCallStats, ClientStats) for deeper analysis.</source>
        <translation>Rilevati picchi di tempo trascorso nelle statistiche server. Carica altri tipi di log (Event, TopCallStats, ClientStats) per un&apos;analisi più approfondita.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 (1 burst)</source>
        <translation>%1 (1 raffica)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n bursts)</source>
        <translation>
            <numerusform>%1 (%n raffica)</numerusform>
            <numerusform>%1 (%n raffiche)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Failing Scripts</source>
        <translation>Script con più errori</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Error Codes</source>
        <translation>Codici errore script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Error Codes</source>
        <translation>Codici errore API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow Operations</source>
        <translation>Operazioni lente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier Clients</source>
        <translation>Client anomali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak Elapsed Time</source>
        <translation>Picco di tempo trascorso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN → WHO → WHAT)</source>
        <translation>Usa la risoluzione problemi di prestazioni per un&apos;analisi più approfondita del tempo trascorso (QUANDO → CHI → COSA)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check Event Log view for full server event history around this time window</source>
        <translation>Consulta la vista Registro eventi per la cronologia completa degli eventi del server attorno a questa finestra temporale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Top Call Stats to identify specific expensive operations and target tables</source>
        <translation>Esamina la vista Chiamate principali per identificare le operazioni costose specifiche e le tabelle di destinazione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verify network infrastructure stability during this period</source>
        <translation>Verifica la stabilità dell&apos;infrastruttura di rete in questo periodo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This incident spans %1 — consider whether multiple root causes may be involved</source>
        <translation>Questo incidente copre %1 — valuta se possano essere coinvolte più cause principali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export log data to CSV for offline analysis or sharing with Claris support</source>
        <translation>Esporta i dati di log in CSV per l&apos;analisi offline o per condividerli con l&apos;assistenza Claris</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+90"/>
        <source>1 log type: %1</source>
        <translation>1 tipo di log: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n log types: %1</source>
        <translation>
            <numerusform>%n tipo di log: %1</numerusform>
            <numerusform>%n tipi di log: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFilePicker</name>
    <message>
        <location filename="../../src/app/import/LogFilePicker.cpp" line="+197"/>
        <source>Log Files (*.log *.txt)</source>
        <translation>File di log (*.log *.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text (*.txt)</source>
        <translation>Testo semplice (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogType</name>
    <message>
        <location filename="../../src/model/LogType.cpp" line="+18"/>
        <source>Top Call Stats</source>
        <translation>Chiamate principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most expensive database operations with detailed timing breakdown</source>
        <translation>Operazioni di database più costose con ripartizione dettagliata dei tempi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server events, errors, schedule execution, and process management</source>
        <translation>Eventi del server, errori, esecuzione dei programmi e gestione dei processi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Registro accessi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client connections, disconnections, and database access patterns</source>
        <translation>Connessioni e disconnessioni dei client e schemi di accesso ai database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Stats</source>
        <translation>Statistiche client</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-client resource consumption and performance metrics</source>
        <translation>Consumo di risorse e metriche di prestazione per client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats</source>
        <translation>Statistiche server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregate server health: cache hit %, clients, disk I/O, calls/sec</source>
        <translation>Stato aggregato del server: riscontri cache %, client, I/O disco, chiamate/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Events</source>
        <translation>Eventi script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors from scheduled tasks</source>
        <translation>Errori di esecuzione degli script dalle attività programmate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Errors</source>
        <translation>Errori script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server-side script errors: which script, step, and error code (Set Error Logging)</source>
        <translation>Errori degli script sul server: quale script, istruzione e codice di errore (Imposta registrazione errori)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FileMaker Data API request/response activity</source>
        <translation>Attività di richiesta/risposta di FileMaker Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData API request/response activity</source>
        <translation>Attività di richiesta/risposta di OData API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console alerts, CPU/memory notifications</source>
        <translation>Avvisi dell&apos;Admin Console, notifiche su CPU/memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing</source>
        <translation>Web Publishing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine crash diagnostics and stack traces</source>
        <translation>Diagnostica degli arresti anomali e stack trace del Web Publishing Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Schedules</source>
        <translation>Caricamento programmi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule import results and missing file warnings</source>
        <translation>Risultati dell&apos;importazione dei programmi e avvisi di file mancanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE Log</source>
        <translation>Log WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine request logs (XML/JSON)</source>
        <translation>Log delle richieste del Web Publishing Engine (XML/JSON)</translation>
    </message>
</context>
<context>
    <name>MarkdownTextView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="-90"/>
        <source>Open Link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open this address in your browser?</source>
        <translation>Aprire questo indirizzo nel browser?</translation>
    </message>
</context>
<context>
    <name>OpenAICompatibleClient</name>
    <message>
        <location filename="../../src/ai/providers/OpenAICompatibleClient.cpp" line="+262"/>
        <source>Authentication failed — check the API key for this connection.</source>
        <translation>Autenticazione non riuscita — controlla la chiave API di questa connessione.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewCards.cpp" line="+19"/>
        <location line="+28"/>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="-27"/>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — your selected model is remote, so analysis leaves this computer</source>
        <translation> — il modello selezionato è remoto, quindi l&apos;analisi lascia questo computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> locally</source>
        <translation> in locale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI Assistant — %1</source>
        <translation>Assistente IA — %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 connected%2. Use &quot;Explain These Findings&quot; on any view where your filtered data fits in the model&apos;s context window for AI-powered analysis.</source>
        <translation>%1 connesso%2. Usa &quot;Spiega questi risultati&quot; in qualsiasi vista i cui dati filtrati rientrano nella finestra di contesto del modello per un&apos;analisi basata sull&apos;IA.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Server — %1</source>
        <translation>Server — %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected to FMS %1. Server metadata is enriching your log analysis.</source>
        <translation>Connesso a FMS %1. I metadati del server arricchiscono l&apos;analisi dei log.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live metadata — database sizes, client sessions, and configuration details.</source>
        <translation>Connettiti al tuo FileMaker Server per arricchire l&apos;analisi dei log con metadati in tempo reale — dimensioni dei database, sessioni dei client e dettagli di configurazione.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Performance Troubleshooter</source>
        <translation>Risoluzione problemi di prestazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guided 3-step drill-down to identify performance bottlenecks</source>
        <translation>Approfondimento guidato in 3 passaggi per identificare i colli di bottiglia delle prestazioni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-log anomaly detection — find incidents that span multiple log types with configurable thresholds</source>
        <translation>Rilevamento di anomalie tra log — trova incidenti che coinvolgono più tipi di log, con soglie configurabili</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Activity Timeline</source>
        <translation>Cronologia attività</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeline of all server activity — scheduled scripts, PSoS sessions, and client connections across all types</source>
        <translation>Cronologia di tutta l&apos;attività del server — script programmati, sessioni PSoS e connessioni dei client di ogni tipo</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n log type(s) loaded</source>
        <translation>
            <numerusform>%n tipo di log caricato</numerusform>
            <numerusform>%n tipi di log caricati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="+119"/>
        <source>NUL bytes stood over the rest of this line where text may have been: it begins as an entry&apos;s timestamp but opens no entry, and the entry before it does not go on in it. It was left out.</source>
        <translation>Sul resto di questa riga c&apos;erano byte NUL, dove poteva esserci del testo: inizia come l&apos;indicazione temporale di una voce ma non apre alcuna voce, e la voce precedente non prosegue in essa. È stata tralasciata.</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last byte); each was replaced by �</source>
        <translation>Il file è in UTF-16 e alcuni byte di questa riga non sono testo UTF-16 (un surrogato spaiato o un ultimo byte isolato); ciascuno è stato sostituito da �</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no character or a cut last one); each was replaced by �</source>
        <translation>Il file è in UTF-32 e alcuni byte di questa riga non sono testo UTF-32 (un valore che non è un carattere o un ultimo valore troncato); ciascuno è stato sostituito da �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes in this line are no UTF-8 text; each was replaced by �</source>
        <translation>Alcuni byte di questa riga non sono testo UTF-8; ciascuno è stato sostituito da �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A carriage return inside this line does not end it (the next line opens no entry); it was kept as part of the text</source>
        <translation>Un ritorno a capo in questa riga non la termina (la riga successiva non apre alcuna voce); è stato mantenuto come parte del testo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes between two parts of the file at this line were no text (NUL bytes or a byte-order mark); they were left out</source>
        <translation>I byte tra due parti del file in questa riga non erano testo (byte NUL o un contrassegno dell’ordine dei byte); sono stati omessi</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Error reading file: </source>
        <translation>Errore di lettura del file: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not determine log file type</source>
        <translation>Impossibile determinare il tipo di file di log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvane doesn&apos;t analyze this log type — skipped</source>
        <translation>Quorvane non analizza questo tipo di log — saltato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File holds only NUL bytes and no text</source>
        <translation>Il file contiene solo byte NUL e nessun testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is 200 MB or larger</source>
        <translation>Il file è di 200 MB o più</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.</source>
        <translation>Letto come tipo di log %1, ma nessuna riga è una voce di quel tipo; non è stato caricato nulla.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 character. It was read as Windows-1252 (Western European).</source>
        <translation>Il file non è in UTF-8: contiene byte che non sono testo UTF-8 e nessun carattere UTF-8. È stato letto come Windows-1252 (Europa occidentale).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line of the file is no UTF-8 text; it was read as Windows-1252 (Western European).</source>
        <translation>Una riga del file non è testo UTF-8; è stata letta come Windows-1252 (Europa occidentale).</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines of the file are no UTF-8 text; they were read as Windows-1252 (Western European).</source>
        <translation>
            <numerusform>%n riga del file non è testo UTF-8; è stata letta come Windows-1252 (Europa occidentale).</numerusform>
            <numerusform>%n righe del file non sono testo UTF-8; sono state lette come Windows-1252 (Europa occidentale).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bytes in line %1 of the file are no text that could be decoded; they were replaced by �.</source>
        <translation>Alcuni byte della riga %1 del file non sono testo decodificabile; sono stati sostituiti da �.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines of the file hold bytes that are no text that could be decoded, the first line %1; those bytes were replaced by �.</source>
        <translation>
            <numerusform>%n riga del file contiene byte che non sono testo decodificabile (la prima: riga %1); quei byte sono stati sostituiti da �.</numerusform>
            <numerusform>%n righe del file contengono byte che non sono testo decodificabile (la prima: riga %1); quei byte sono stati sostituiti da �.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after it was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>Una sequenza di byte NUL (%1 byte) si trova alla riga %2 del file, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. Il testo successivo è stato letto separatamente da quello precedente e, dove non apre alcuna voce, tralasciato e segnalato; solo i byte NUL tra i byte di uno stesso carattere lo lasciano intero.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after each was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>
            <numerusform>%n sequenza di byte NUL (%1 byte in tutto) si trova alle righe %2 del file, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. Il testo successivo è stato letto separatamente da quello precedente e, dove non apre alcuna voce, tralasciato e segnalato; solo i byte NUL tra i byte di uno stesso carattere lo lasciano intero.</numerusform>
            <numerusform>%n sequenze di byte NUL (%1 byte in tutto) si trovano alle righe %2 del file, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. Il testo dopo ciascuna è stato letto separatamente da quello precedente e, dove non apre alcuna voce, tralasciato e segnalato; solo i byte NUL tra i byte di uno stesso carattere lo lasciano intero.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file changed while it was read; only what it held when reading began was loaded. Load it again for the rest.</source>
        <translation>Il file è cambiato durante la lettura; è stato caricato solo ciò che conteneva all’inizio della lettura. Caricalo di nuovo per il resto.</translation>
    </message>
    <message>
        <location filename="../../src/model/store/RegularFile.cpp" line="+34"/>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="-27"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. The last whole line before them is line %2.</source>
        <translation>Il file termina con %1 byte NUL, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. L’ultima riga intera prima di essi è la riga %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut line %2 short; the last whole line is line %3.</source>
        <translation>Il file termina con %1 byte NUL, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. Troncano la riga %2; l’ultima riga intera è la riga %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut its first line short.</source>
        <translation>Il file termina con %1 byte NUL, dove può mancare del testo, come lo lascia in un log un arresto anomalo o un’interruzione di corrente. Troncano la sua prima riga.</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>NUL bytes stood before this line where text may have been: it opens no entry, and the entry before them does not go on in it. It was left out.</source>
        <translation>Prima di questa riga c’erano byte NUL dove poteva esserci del testo: non apre alcuna voce, e la voce che li precede non prosegue in essa. È stata tralasciata.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+186"/>
        <location filename="../../src/views/shared/PrintAfterRun.cpp" line="+63"/>
        <source>Preparing the pages for printing…</source>
        <translation>Preparazione delle pagine per la stampa…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sending the pages to the printer…</source>
        <translation>Invio delle pagine alla stampante…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1…</source>
        <translation>Scrittura di %1…</translation>
    </message>
</context>
<context>
    <name>PrintPageHeader</name>
    <message>
        <location filename="../../src/components/print/PrintPageHeader.cpp" line="+45"/>
        <location line="+22"/>
        <source> (cont.)</source>
        <translation> (segue)</translation>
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
        <translation>Non c&apos;è nulla da stampare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be created: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The pages could not be drawn.</source>
        <translation>Impossibile disegnare le pagine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be saved: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+41"/>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF was not saved.</source>
        <translation>Il PDF non è stato salvato.</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Nothing was printed.</source>
        <translation>Non è stato stampato nulla.</translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintSequence.cpp" line="+16"/>
        <source>Quorvane — </source>
        <translation>Quorvane — </translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+128"/>
        <source>There are no pages to print.</source>
        <translation>Non ci sono pagine da stampare.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The printer did not accept the pages.</source>
        <translation>La stampante non ha accettato le pagine.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="+120"/>
        <source>This screen is not available in this build of Quorvane.</source>
        <translation>Questa schermata non è disponibile in questa build di Quorvane.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Logs</source>
        <translation>Importa log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Risoluzione problemi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Cronologia attività</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Importa DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parser Unknowns</source>
        <translation>Righe sconosciute</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+23"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ServerConnectionState</name>
    <message>
        <location filename="../../src/server/ServerConnectionState.cpp" line="+49"/>
        <source>Invalid server URL.</source>
        <translation>URL del server non valido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the user name and password from the address; enter them in their own fields.</source>
        <translation>Rimuovi nome utente e password dall&apos;indirizzo; inseriscili nei rispettivi campi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credentials are only sent over HTTPS. Use an https:// address for this server.</source>
        <translation>Le credenziali vengono inviate solo tramite HTTPS. Usa un indirizzo https:// per questo server.</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Connection cancelled — certificate not trusted.</source>
        <translation>Connessione annullata — certificato non attendibile.</translation>
    </message>
</context>
<context>
    <name>Severity</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-24"/>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>StreamingMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+136"/>
        <source>Thinking...</source>
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantState</name>
    <message>
        <location filename="../../src/ai/AIAssistantState.cpp" line="+14"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The model %1 is chosen until you quit, but this could not be saved.</source>
        <translation>Il modello %1 resta scelto fino all’uscita, ma non è stato possibile salvarlo.</translation>
    </message>
    <message>
        <location filename="../../src/ai/AIAssistantAsking.cpp" line="+49"/>
        <source>No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.</source>
        <translation>Nessun modello IA disponibile. Assicurati che Ollama o LM Studio sia in esecuzione e che sia selezionato un modello.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>The model returned no answer. The question may not fit the model&apos;s context window of %1 tokens.</source>
        <translation>Il modello non ha restituito alcuna risposta. La domanda potrebbe non entrare nella finestra di contesto del modello di %1 token.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantView</name>
    <message>
        <location filename="../../src/views/assistant/AIAssistantView.cpp" line="+117"/>
        <location line="+7"/>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% local by default — Ollama or LM Studio, or connect your own custom or cloud model</source>
        <translation>100% locale per impostazione predefinita — Ollama o LM Studio, oppure connetti un tuo modello personalizzato o cloud</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Refresh providers and models</source>
        <translation>Aggiorna provider e modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gestisci connessioni…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add or edit custom and cloud (API-key) endpoints</source>
        <translation>Aggiungi o modifica endpoint personalizzati e cloud (con chiave API)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Select Model</source>
        <translation>Seleziona modello</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Local model — nothing leaves this computer.</source>
        <translation>Modello locale — nulla lascia questo computer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote model — your data leaves this computer</source>
        <translation>Modello remoto — i tuoi dati lasciano questo computer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Model size affects reliability: larger local models generally produce more accurate analysis, while very small ones are more likely to miss or invent details — so verify findings against the log. Larger models also need more memory and can lag on older machines. Pick what runs well on your hardware.</source>
        <translation>La dimensione del modello influisce sull&apos;affidabilità: i modelli locali più grandi producono in genere analisi più accurate, mentre quelli molto piccoli tendono di più a tralasciare o inventare dettagli — quindi verifica i risultati sul log. I modelli più grandi richiedono anche più memoria e possono essere lenti sui computer meno recenti. Scegli quello che funziona bene sul tuo hardware.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model size, log content, and hardware. Verify any finding against the actual log entries before acting on it.</source>
        <translation>Gli LLM possono avere allucinazioni, tralasciare dettagli o interpretare male i dati — e la qualità varia con la dimensione del modello, il contenuto del log e l&apos;hardware. Verifica ogni risultato sulle voci effettive del log prima di agire.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AI Enhancements</source>
        <translation>Funzioni IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The AI analyzes your log data and reports key findings using the selected model. It is available on any view where the currently loaded and filtered data fits within the model&apos;s context window.</source>
        <translation>L&apos;IA analizza i dati dei log e riporta i risultati principali con il modello selezionato. È disponibile in ogni vista in cui i dati caricati e filtrati rientrano nella finestra di contesto del modello.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Explain These Findings</source>
        <translation>Spiega questi risultati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it to get a one-time AI analysis of your current data. If the filtered data does not fit in the model&apos;s context window, it opens the AI Analysis panel with the size of the data and the model&apos;s budget instead — try a narrower date filter or a model with a larger context window.</source>
        <translation>Un pulsante viola nella barra degli strumenti compare nelle viste dei log, nella risoluzione problemi e in altre schermate. Fai clic per ottenere un&apos;analisi IA una tantum dei dati correnti. Se i dati filtrati non rientrano nella finestra di contesto del modello, apre invece il pannello Analisi IA con la dimensione dei dati e il budget del modello — prova un filtro di date più stretto o un modello con una finestra di contesto più ampia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly with timestamps, severities, metrics, and affected log types — to provide deeper root cause analysis.</source>
        <translation>Nel passaggio 2 (Analisi) l&apos;IA riceve l&apos;intera cronologia dell&apos;incidente — ogni anomalia con data e ora, gravità, metriche e tipi di log coinvolti — per un&apos;analisi più approfondita della causa principale.</translation>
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
        <translation>Risoluzione problemi di prestazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top operations, and provide targeted recommendations.</source>
        <translation>Dopo l&apos;approfondimento su un client specifico nel passaggio 3, l&apos;IA può analizzare i colli di bottiglia e le operazioni principali e fornire raccomandazioni mirate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load logs to enable</source>
        <translation>Carica i log per attivare</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+9"/>
        <source>AI Connections</source>
        <translation>Connessioni IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantization</source>
        <translation>Quantizzazione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Running analysis sends your filtered log data to “%1”. Only use endpoints you trust.</source>
        <translation>L&apos;analisi invia i dati filtrati dei log a “%1”. Usa solo endpoint di cui ti fidi.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionCard</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionCard.cpp" line="+40"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An API key is saved for this connection</source>
        <translation>Per questa connessione è salvata una chiave API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not saved: in use until you quit.</source>
        <translation>Non salvata: in uso fino all’uscita.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing…</source>
        <translation>Prova in corso…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected — 1 model</source>
        <translation>Connesso — 1 modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected — %1 models</source>
        <translation>Connesso — %1 modelli</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionsView</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionsView.cpp" line="+56"/>
        <source>Connect to any AI server that speaks the OpenAI-compatible API — a local tool on a custom port, a model server on your network, or a cloud provider with your own API key. Ollama and LM Studio on their default ports are detected automatically and don&apos;t need an entry here.</source>
        <translation>Connettiti a qualsiasi server IA che usa l&apos;API compatibile con OpenAI — uno strumento locale su una porta personalizzata, un server di modelli nella tua rete o un provider cloud con la tua chiave API. Ollama e LM Studio sulle porte predefinite vengono rilevati automaticamente e non servono voci qui.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No custom connections yet</source>
        <translation>Ancora nessuna connessione personalizzata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add one to use a custom port, a server on your network, or a cloud model.</source>
        <translation>Aggiungine una per usare una porta personalizzata, un server nella tua rete o un modello cloud.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Connection</source>
        <translation>Aggiungi connessione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>100% local by default. Connections you add here may send your log data off this computer — only the ones you choose to use.</source>
        <translation>100% locale per impostazione predefinita. Le connessioni che aggiungi qui possono inviare i tuoi dati di log fuori da questo computer — solo quelle che scegli di usare.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The API key of “%1” could not be removed from the system keychain: %2 Remove it there by hand; its name is the connection&apos;s keychain account.</source>
        <translation>Impossibile rimuovere dal portachiavi di sistema la chiave API di “%1”: %2 Rimuovila lì a mano; il suo nome è l&apos;account del portachiavi della connessione.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>API key not removed</source>
        <translation>Chiave API non rimossa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No response — check the URL, port, and that the server is running.</source>
        <translation>Nessuna risposta — controlla l&apos;URL, la porta e che il server sia in esecuzione.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+66"/>
        <source>Customize the question the AI is asked when you click &quot;Explain These Findings&quot; on each view. Leave a field empty to use the built-in default. Click Reset to clear an override.</source>
        <translation>Personalizza la domanda posta all&apos;IA quando fai clic su «Spiega questi risultati» in ogni vista. Lascia un campo vuoto per usare il predefinito integrato. Fai clic su Ripristina per rimuovere una personalizzazione.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Analysis Views</source>
        <translation>Viste di analisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Views</source>
        <translation>Viste dei log</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Risoluzione problemi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gantt Chart</source>
        <translation>Diagramma di Gantt</translation>
    </message>
</context>
<context>
    <name>quorvane::AccessLogView</name>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+121"/>
        <source>Analyzing…</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+211"/>
        <source>The figures on this page cover every entry in the date range (%1); only the table follows the filter.</source>
        <translation>I valori di questa pagina comprendono tutte le voci dell’intervallo di date (%1); solo la tabella segue il filtro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-63"/>
        <location line="+6"/>
        <location line="+52"/>
        <location line="+149"/>
        <source>Access Log</source>
        <translation>Registro accessi</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-193"/>
        <source>Total Entries</source>
        <translation>Voci totali</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-160"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-141"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+32"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-31"/>
        <source>Account</source>
        <translation>Account</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+30"/>
        <source>Opens</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Closes</source>
        <translation>Chiusure</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Unique Users</source>
        <translation>Utenti univoci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Accessed</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DB Opens</source>
        <translation>Aperture DB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unique DBs</source>
        <translation>DB univoci</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 entry shown</source>
        <translation>1 voce mostrata</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Access Log — Database Activity</source>
        <translation>Registro accessi — Attività database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Log — User Activity (%1)</source>
        <translation>Registro accessi — Attività utenti (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>first %1 of %2 entries</source>
        <translation>prime %1 di %2 voci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log — Table</source>
        <translation>Registro accessi — Tabella</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-104"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Denied</source>
        <translation>Negati</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Seen</source>
        <translation>Ultima visita</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 voce mostrata</numerusform>
            <numerusform>%1 voci mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action: %1</source>
        <translation>Azione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client: %1</source>
        <translation>Client: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Total entries: %1</source>
        <translation>Voci totali: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique users: %1</source>
        <translation>Utenti univoci: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections: %1</source>
        <translation>Connessioni: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Databases: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied: %1</source>
        <translation>Negati: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+24"/>
        <source>Client Types</source>
        <translation>Tipi di client</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-6"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-165"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+56"/>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+11"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>All Actions</source>
        <translation>Tutte le azioni</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogServerFacts.cpp" line="+78"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>enabled</source>
        <translation>attivato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro/Go timeout: %1 (%2)</source>
        <translation>Timeout Pro/Go: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect timeout: %1 min</source>
        <translation>Timeout WebDirect: %1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ODBC/JDBC: %1</source>
        <translation>ODBC/JDBC: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>quorvane::AnalysisPanelView</name>
    <message>
        <location filename="../../src/views/assistant/AnalysisPanelView.cpp" line="+230"/>
        <source>AI Analysis</source>
        <translation>Analisi IA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remote model — data leaves this Mac</source>
        <translation>Modello remoto — i dati lasciano questo Mac</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dataset Fits!</source>
        <translation>Il set di dati rientra!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dataset Too Large for AI</source>
        <translation>Set di dati troppo grande per l&apos;IA</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current dataset</source>
        <translation>Set di dati corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt budget</source>
        <translation>Budget del prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over by</source>
        <translation>In eccesso di</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Run AI Analysis</source>
        <translation>Esegui analisi IA</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>To reduce the dataset size:</source>
        <translation>Per ridurre il set di dati:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use a shorter date range (7d, 24h)</source>
        <translation>Usa un intervallo di date più breve (7g, 24h)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a model with a larger context window</source>
        <translation>Seleziona un modello con una finestra di contesto più ampia</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Measuring the size of the data…</source>
        <translation>Misurazione della dimensione dei dati…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analysis starts as soon as the size is known.</source>
        <translation>L&apos;analisi inizia non appena la dimensione è nota.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Context window: %1 tokens, said by the server</source>
        <translation>Finestra di contesto: %1 token, indicata dal server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context window: %1 tokens, set by you</source>
        <translation>Finestra di contesto: %1 token, impostata da te</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked against what the server says it read</source>
        <translation>Finestra di contesto: %1 token, stimata: non fa rifiutare nulla, e la risposta viene verificata in base a quanto il server dice di aver letto</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> tokens</source>
        <translation> token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> tokens (half the context, at least 500)</source>
        <translation> token (metà del contesto, almeno 500)</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unfinished answer</source>
        <translation>Risposta incompleta</translation>
    </message>
</context>
<context>
    <name>quorvane::Application</name>
    <message>
        <location filename="../../src/app/shell/Application.cpp" line="+113"/>
        <source>AI Prompts</source>
        <translation>Prompt IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Connections</source>
        <translation>Connessioni IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Servers</source>
        <translation>Server attendibili</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose Files...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane Help</source>
        <translation>Aiuto di Quorvane</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some Files Were Not Loaded</source>
        <translation>Alcuni file non sono stati caricati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the chosen files were loaded.</source>
        <translation>Nessuno dei file scelti è stato caricato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files were not loaded:</source>
        <translation>Questi file non sono stati caricati:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+2"/>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Settings not saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
</context>
<context>
    <name>quorvane::BackupBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+275"/>
        <source>Backup Configuration</source>
        <translation>Configurazione backup</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Backup path: %1</source>
        <translation>Percorso backup: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parallel backup: %1</source>
        <translation>Backup parallelo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>quorvane::CertificateBox</name>
    <message>
        <location line="-101"/>
        <source>SSL Certificate</source>
        <translation>Certificato SSL</translation>
    </message>
</context>
<context>
    <name>quorvane::ChartView</name>
    <message>
        <location filename="../../src/components/charts/ChartView.cpp" line="+66"/>
        <source>Drag to save the chart as a PNG file</source>
        <translation>Trascina per salvare il grafico come file PNG</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export or drag out the chart</source>
        <translation>Esporta o trascina fuori il grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Chart</source>
        <translation>Esporta grafico</translation>
    </message>
</context>
<context>
    <name>quorvane::ClearableChip</name>
    <message>
        <location filename="../../src/views/stats/StatsScreenParts.cpp" line="+213"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>quorvane::ClientStatsView</name>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+374"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+73"/>
        <location line="+202"/>
        <source>Client Stats</source>
        <translation>Statistiche client</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-201"/>
        <source>Total Intervals</source>
        <translation>Intervalli totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Client univoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Calls</source>
        <translation>Chiamate totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Elapsed</source>
        <translation>Trascorso totale</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>
            <numerusform>%1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media</numerusform>
            <numerusform>%1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Raw Client Statistics (1 entry)</source>
        <translation>Statistiche client grezze (1 voce)</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-251"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-90"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-153"/>
        <source>Max Elapsed</source>
        <translation>Tempo max</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Total Network</source>
        <translation>Rete totale</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-198"/>
        <source>1 client</source>
        <translation>1 client</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 client</numerusform>
            <numerusform>%1 client</numerusform>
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
        <translation>Intervalli</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <location line="+34"/>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-26"/>
        <source>Bytes In</source>
        <translation>Byte in entrata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Bytes Out</source>
        <translation>Byte in uscita</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+13"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+17"/>
        <source>Net In</source>
        <translation>Rete in entrata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Rete in uscita</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-229"/>
        <source>The figures on this page cover every call in the date range (%1); only the raw statistics follow the selected time range.</source>
        <translation>I valori di questa pagina comprendono tutte le chiamate dell’intervallo di date (%1); solo le statistiche grezze seguono l’intervallo di tempo selezionato.</translation>
    </message>
    <message>
        <location line="+239"/>
        <source>Unique clients: %1</source>
        <translation>Client univoci: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total calls: %1</source>
        <translation>Chiamate totali: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total elapsed: %1</source>
        <translation>Trascorso totale: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+16"/>
        <source>Top Resource Consumers</source>
        <translation>Maggiori consumatori di risorse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Client Stats — Charts</source>
        <translation>Statistiche client — Grafici</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Top Clients Time Breakdown</source>
        <translation>Ripartizione tempo client principali</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Client Stats — Client Summary</source>
        <translation>Statistiche client — Riepilogo client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 clients</source>
        <translation>primi %1 di %2 client</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Stats — Raw Statistics</source>
        <translation>Statistiche client — Statistiche grezze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>prime %1 di %2 voci</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Client Summary</source>
        <translation>Riepilogo client</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Stats — Summary</source>
        <translation>Statistiche client — Riepilogo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats — Raw</source>
        <translation>Statistiche client — Dati grezzi</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-19"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+35"/>
        <source>Remote Calls Over Time</source>
        <translation>Chiamate remote nel tempo</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Trascina per filtrare la tabella</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-16"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-133"/>
        <location line="+34"/>
        <location line="+102"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+8"/>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-69"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean: %1</source>
        <translation>1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean: %2</source>
        <translation>
            <numerusform>%1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media: %2</numerusform>
            <numerusform>%1 client con tempo trascorso &gt; 2 deviazioni standard sopra la media: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+29"/>
        <source>Anomalous Clients Detected</source>
        <translation>Rilevati client anomali</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+28"/>
        <source>Raw Client Statistics (%1 entries)</source>
        <translation>
            <numerusform>Statistiche client grezze (%1 voce)</numerusform>
            <numerusform>Statistiche client grezze (%1 voci)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/analysis/ClientStatsAnalysis.cpp" line="+311"/>
        <source>Remote Calls</source>
        <translation>Chiamate remote</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-8"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-98"/>
        <location line="+32"/>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-9"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-29"/>
        <location line="+31"/>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
</context>
<context>
    <name>quorvane::ConnectionEditor</name>
    <message>
        <location filename="../../src/app/settings/ConnectionEditor.cpp" line="+73"/>
        <source>Add Connection</source>
        <translation>Aggiungi connessione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Connection</source>
        <translation>Modifica connessione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>e.g. OpenAI, Office GPU box</source>
        <translation>ad es. OpenAI, GPU dell&apos;ufficio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill in a common endpoint, then add your key if needed.</source>
        <translation>Compila un endpoint comune, poi aggiungi la chiave se serve.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Base URL</source>
        <translation>URL di base</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The OpenAI-style base URL, including the version segment (usually ends in /v1).</source>
        <translation>L&apos;URL di base in stile OpenAI, incluso il segmento della versione (di solito termina con /v1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved — type to replace</source>
        <translation>Salvata — scrivi per sostituirla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste your API key</source>
        <translation>Incolla la tua chiave API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the saved key</source>
        <translation>Rimuovi la chiave salvata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave blank for local servers. Stored securely in the system keychain — never written to disk in the clear.</source>
        <translation>Lascia vuoto per i server locali. Conservata in modo sicuro nel portachiavi di sistema — mai scritta su disco in chiaro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address now names another server: the saved key is not sent there. Type the key again to use it with this server; otherwise saving removes it.</source>
        <translation>L&apos;indirizzo ora indica un altro server: la chiave salvata non viene inviata lì. Scrivi di nuovo la chiave per usarla con questo server; altrimenti salvando la rimuovi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This endpoint is not on this computer. Log data you analyze with it will be sent to that server.</source>
        <translation>Questo endpoint non è su questo computer. I dati di log che analizzi con esso saranno inviati a quel server.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Without Testing</source>
        <translation>Salva senza provare</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Testing…</source>
        <translation>Prova in corso…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Non sembra un URL valido.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Couldn&apos;t connect — check the URL, port, and that the server is running.</source>
        <translation>Impossibile connettersi — controlla l&apos;URL, la porta e che il server sia in esecuzione.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The saved key could not be removed from the system keychain.</source>
        <translation>Impossibile rimuovere la chiave salvata dal portachiavi di sistema.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key could not be stored in the system keychain.</source>
        <translation>Impossibile conservare la chiave nel portachiavi di sistema.</translation>
    </message>
</context>
<context>
    <name>quorvane::ContextWindowEditor</name>
    <message>
        <location filename="../../src/views/assistant/ContextWindowEditor.cpp" line="+93"/>
        <source>Context Window</source>
        <translation>Finestra di contesto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>tokens</source>
        <translation>token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to the auto-detected value</source>
        <translation>Ripristina il valore rilevato automaticamente</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>Stimata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Guessed from the model&apos;s name: the server does not say the context window it runs the model with.</source>
        <translation>Stimata dal nome del modello: il server non indica con quale finestra di contesto esegue il modello.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model is not loaded: this is only what the server would load it with. It is asked again after each answer.</source>
        <translation>Il modello non è caricato: è solo ciò con cui il server lo caricherebbe. Viene richiesto di nuovo dopo ogni risposta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neither the server nor its model list says the context window: %1 tokens is assumed.</source>
        <translation>Né il server né il suo elenco di modelli indicano la finestra di contesto: si assumono %1 token.</translation>
    </message>
</context>
<context>
    <name>quorvane::DDRImportView</name>
    <message>
        <location filename="../../src/views/schemaimport/DDRImportView.cpp" line="+148"/>
        <location line="+16"/>
        <source>Schema Import</source>
        <translation>Importazione schema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import DDR XML files to enrich log analysis with table names, field info, and account details</source>
        <translation>Importa file XML DDR per arricchire l&apos;analisi dei log con nomi di tabelle, informazioni sui campi e dettagli degli account</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Databases in Logs</source>
        <translation>Database nei log</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Drop DDR XML files here</source>
        <translation>Rilascia qui i file XML DDR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Parsing DDR...</source>
        <translation>Analisi DDR...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How to Export a DDR</source>
        <translation>Come esportare un DDR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In FileMaker Pro:</source>
        <translation>In FileMaker Pro:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Open the database in FileMaker Pro</source>
        <translation>1. Apri il database in FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Go to **Tools &gt; Database Design Report**</source>
        <translation>2. Vai a **Strumenti &gt; Database Design Report**</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Select the file and check all options</source>
        <translation>3. Seleziona il file e spunta tutte le opzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Choose **XML** format and save</source>
        <translation>4. Scegli il formato **XML** e salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Import the resulting `_fmp12.xml` file here</source>
        <translation>5. Importa qui il file `_fmp12.xml` risultante</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loaded Schemas (%1)</source>
        <translation>Schemi caricati (%1)</translation>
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
        <translation>Rimuovi questo schema</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>1 table</source>
        <translation>1 tabella</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 tables</source>
        <translation>
            <numerusform>%1 tabella</numerusform>
            <numerusform>%1 tabelle</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DDR</source>
        <translation>Nessun DDR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select DDR XML files exported from FileMaker Pro</source>
        <translation>Seleziona i file XML DDR esportati da FileMaker Pro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML files (*.xml *.XML)</source>
        <translation>File XML (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>quorvane::DataStore</name>
    <message numerus="yes">
        <location filename="../../src/model/store/DataStore.cpp" line="+148"/>
        <source>Reading %n file(s)...</source>
        <translation>
            <numerusform>Lettura di %n file...</numerusform>
            <numerusform>Lettura di %n file...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>File %1 of %2 failed</source>
        <translation>File %1 di %2 non riuscito</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parsed %1 — %2 entries (%3 of %4)</source>
        <translation>Analizzato %1 — %2 voci (%3 di %4)</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Done — %1 entries from %n log type(s)</source>
        <translation>
            <numerusform>Fatto — %1 voci da %n tipo di log</numerusform>
            <numerusform>Fatto — %1 voci da %n tipi di log</numerusform>
        </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Schema import is not available</source>
        <translation>L&apos;importazione dello schema non è disponibile</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableFooter</name>
    <message>
        <location filename="../../src/components/table/DataTableFooter.cpp" line="+64"/>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 / page</source>
        <translation>%1 / pagina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type a page number and press Return to jump</source>
        <translation>Scrivi un numero di pagina e premi Invio per andarci</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Showing %1-%2 of %3</source>
        <translation>%1-%2 di %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>of %1</source>
        <translation>di %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableToolbar</name>
    <message>
        <location filename="../../src/components/table/DataTableToolbar.cpp" line="+156"/>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+41"/>
        <location line="+13"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Copy selected rows as TSV (paste into Excel, Numbers, Sheets)</source>
        <translation>Copia le righe selezionate come TSV (da incollare in Excel, Numbers, Fogli)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the table rows currently shown (use the row count selector below to show more; %1 prints the whole view)</source>
        <translation>Stampa le righe della tabella mostrate ora (usa il selettore del numero di righe qui sotto per mostrarne di più; %1 stampa l&apos;intera vista)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 riga</numerusform>
            <numerusform>%1 righe</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 row</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Copy 1 row</source>
        <translation>Copia 1 riga</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+17"/>
        <source>Copy %1 rows</source>
        <translation>
            <numerusform>Copia %1 riga</numerusform>
            <numerusform>Copia %1 righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableViewBase</name>
    <message>
        <location filename="../../src/components/table/DataTableViewBase.cpp" line="+131"/>
        <source>1 row shown</source>
        <translation>1 riga mostrata</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows shown</source>
        <translation>
            <numerusform>%1 riga mostrata</numerusform>
            <numerusform>%1 righe mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy %1 Rows as TSV</source>
        <translation>Copia %1 righe come TSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Row as TSV</source>
        <translation>Copia riga come TSV</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Analyze %1 Rows with AI</source>
        <translation>Analizza %1 righe con IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze Row with AI</source>
        <translation>Analizza riga con IA</translation>
    </message>
    <message>
        <location filename="../../src/components/table/TablePrinting.cpp" line="+55"/>
        <source>0 rows</source>
        <translation>0 righe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rows to print.</source>
        <translation>Nessuna riga da stampare.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 row • %1</source>
        <translation>1 riga • %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows • %2</source>
        <translation>
            <numerusform>%1 riga • %2</numerusform>
            <numerusform>%1 righe • %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DatabaseActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+334"/>
        <source>Database Activity Summary</source>
        <translation>Riepilogo attività database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No database activity data available</source>
        <translation>Nessun dato di attività dei database disponibile</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+183"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Privilege Set</source>
        <translation>Set di privilegi</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+185"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Users</source>
        <translation>Utenti univoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Accessed</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Encrypted at Rest</source>
        <translation>Crittografato a riposo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No clients currently connected</source>
        <translation>Nessun client connesso al momento</translation>
    </message>
</context>
<context>
    <name>quorvane::DatabasesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-144"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Encrypted</source>
        <translation>Crittografato</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Clients</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database Definitions</source>
        <translation>Definizioni dei database</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database Definitions (%1)</source>
        <translation>Definizioni dei database (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not encrypted</source>
        <translation>Non crittografato</translation>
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
        <translation>Data e ora non valide. Inseriscile in questa forma: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsSettingsView</name>
    <message>
        <location filename="../../src/app/settings/DiagnosticsSettingsView.cpp" line="+30"/>
        <source>Capture parser unknowns</source>
        <translation>Registra righe sconosciute</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>When enabled, parsers record log lines they could not fully interpret — unrecognized severities, malformed timestamps, message patterns that did not match expected shapes. Captures appear in a new &apos;Diagnostics&apos; sidebar item.</source>
        <translation>Se attivato, i parser registrano le righe di log che non hanno potuto interpretare completamente — gravità non riconosciute, timestamp malformati, messaggi che non corrispondono alle forme attese. Le righe registrate compaiono in una nuova voce &apos;Diagnostica&apos; della barra laterale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so they can be reported back and the parser improved. Turning it off clears any captured entries.</source>
        <translation>È un aiuto per gli sviluppatori: mostra le righe che il parser ha scartato senza avvisare o analizzato solo in parte, così possono essere segnalate e il parser migliorato. Disattivandolo si cancellano le voci registrate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules.</source>
        <translation>Strumentati: Registro eventi, Registro accessi, Eventi script, Errori script, FAC, Data API, OData, Web Publishing, Statistiche server, Chiamate principali, Statistiche client, WPE, Caricamento programmi.</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsView.cpp" line="+97"/>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy Line</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Parser Unknowns</source>
        <translation>Righe sconosciute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log lines parsers could not fully interpret. Useful for reporting back so the parser can be improved.</source>
        <translation>Righe di log che i parser non hanno potuto interpretare completamente. Utili da segnalare per migliorare il parser.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anonymization is best-effort — review before sending.</source>
        <translation>L&apos;anonimizzazione è fatta al meglio — controlla prima di inviare.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy All</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email to Developer</source>
        <translation>Invia allo sviluppatore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No captures yet</source>
        <translation>Ancora nessuna riga registrata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load a log file. Anything the instrumented parsers could not interpret will appear here.</source>
        <translation>Carica un file di log. Tutto ciò che i parser strumentati non hanno potuto interpretare comparirà qui.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 distinct • %2 total</source>
        <translation>%1 distinte • %2 totali</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Report copied to the clipboard.</source>
        <translation>Rapporto copiato negli appunti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be copied to the clipboard. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Impossibile copiare il rapporto negli appunti. Riprova, oppure seleziona le righe di esempio e copiale tu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The report could not be copied to the clipboard, so no e-mail was opened. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Impossibile copiare il rapporto negli appunti, quindi non è stata aperta alcuna e-mail. Riprova, oppure seleziona le righe di esempio e copiale tu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The e-mail is too long for a mail link. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>L&apos;e-mail è troppo lunga per un link di posta. Il rapporto è negli appunti: incollalo in un messaggio a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail could not be prepared. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Impossibile preparare l&apos;e-mail. Il rapporto è negli appunti: incollalo in un messaggio a %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No mail program could be opened. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Impossibile aprire un programma di posta. Il rapporto è negli appunti: incollalo in un messaggio a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report copied to the clipboard. Paste it into the new e-mail to %1.</source>
        <translation>Rapporto copiato negli appunti. Incollalo nella nuova e-mail a %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample line copied to the clipboard.</source>
        <translation>Riga di esempio copiata negli appunti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample line could not be copied to the clipboard.</source>
        <translation>Impossibile copiare la riga di esempio negli appunti.</translation>
    </message>
</context>
<context>
    <name>quorvane::DismissibleAlert</name>
    <message>
        <location filename="../../src/components/DismissibleAlert.cpp" line="+24"/>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>quorvane::EntryTablePages</name>
    <message>
        <location filename="../../src/views/shared/EntryTablePages.cpp" line="+13"/>
        <source>first %1 of %2 entries</source>
        <translation>prime %1 di %2 voci</translation>
    </message>
</context>
<context>
    <name>quorvane::EventLogView</name>
    <message>
        <location filename="../../src/analysis/EventLogAnalysis.cpp" line="+526"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+95"/>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-1"/>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+38"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+45"/>
        <source>Severity: </source>
        <translation>Gravità: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category: </source>
        <translation>Categoria: </translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-9"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+10"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Event ID</source>
        <translation>ID evento</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-49"/>
        <source>1 entry shown</source>
        <translation>1 voce mostrata</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 voce mostrata</numerusform>
            <numerusform>%1 voci mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+108"/>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+3"/>
        <source>Runs</source>
        <translation>Esecuzioni</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+1"/>
        <location line="+22"/>
        <source>Script Errors</source>
        <translation>Errori script</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-21"/>
        <location line="+23"/>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-22"/>
        <location line="+24"/>
        <source>Aborted</source>
        <translation>Interrotti</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-59"/>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+213"/>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Errors: </source>
        <translation>Errori: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Warnings: </source>
        <translation> • Avvisi: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server restarts: </source>
        <translation>Riavvii del server: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Crashes: </source>
        <translation> • Arresti anomali: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Aborts: </source>
        <translation> • Interruzioni: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique databases: </source>
        <translation>Database univoci: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Unique schedules: </source>
        <translation> • Programmi univoci: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Event Timeline</source>
        <translation>Cronologia eventi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Log — Server Schedules</source>
        <translation>Registro eventi — Programmi del server</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>first %1 of %2 entries</source>
        <translation>prime %1 di %2 voci</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Log — Table</source>
        <translation>Registro eventi — Tabella</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="-246"/>
        <source>Total Entries</source>
        <translation>Voci totali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restarts</source>
        <translation>Riavvii</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogSections.cpp" line="+255"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+3"/>
        <source>Process Crashes Detected</source>
        <translation>Arresti anomali dei processi rilevati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 process crash found</source>
        <translation>1 arresto anomalo del processo rilevato</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 process crashes found</source>
        <translation>
            <numerusform>%1 arresto anomalo del processo rilevato</numerusform>
            <numerusform>%1 arresti anomali dei processi rilevati</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Schedule Aborts</source>
        <translation>Interruzioni dei programmi</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n schedule abort(s) detected</source>
        <translation>
            <numerusform>%n interruzione di programma rilevata</numerusform>
            <numerusform>%n interruzioni di programma rilevate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Disconnect Clustering Detected</source>
        <translation>Rilevato raggruppamento di disconnessioni dei client</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 disconnect(s) found with 3+ occurring within a 2-minute window, suggesting a server-side network issue.</source>
        <translation>
            <numerusform>%1 disconnessione trovata, di cui 3 o più entro 2 minuti: possibile problema di rete lato server.</numerusform>
            <numerusform>%1 disconnessioni trovate, di cui 3 o più entro 2 minuti: possibile problema di rete lato server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 disconnect(s) found with no clustering pattern. These appear to be individual client issues.</source>
        <translation>
            <numerusform>%1 disconnessione trovata senza raggruppamenti. Sembrano problemi di singoli client.</numerusform>
            <numerusform>%1 disconnessioni trovate senza raggruppamenti. Sembrano problemi di singoli client.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Client Disconnects</source>
        <translation>Disconnessioni dei client</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+4"/>
        <source>Event </source>
        <translation>Evento </translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Top Error Event IDs</source>
        <translation>ID evento di errore principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Schedules</source>
        <translation>Programmi del server</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-140"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>All Categories</source>
        <translation>Tutte le categorie</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-28"/>
        <location line="+54"/>
        <location line="+83"/>
        <location line="+271"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="-402"/>
        <source>Last Run</source>
        <translation>Ultima esecuzione</translation>
    </message>
</context>
<context>
    <name>quorvane::EventTimelineSection</name>
    <message>
        <location filename="../../src/views/event/EventTimelineSection.cpp" line="+23"/>
        <source>Event Timeline</source>
        <translation>Cronologia eventi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
</context>
<context>
    <name>quorvane::ExplainButton</name>
    <message>
        <location filename="../../src/app/shell/ExplainButton.cpp" line="+31"/>
        <location line="+5"/>
        <source>Explain These Findings</source>
        <translation>Spiega questi risultati</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Measuring the size of the data…</source>
        <translation>Misurazione della dimensione dei dati…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close the AI Analysis panel (an answer in progress keeps arriving)</source>
        <translation>Chiudi il pannello Analisi IA (una risposta in corso continua ad arrivare)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get AI analysis of findings (~%1 tokens)</source>
        <translation>Ottieni un&apos;analisi IA dei risultati (~%1 token)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dataset too large (~%1 tokens, prompt budget %2). Click for details.</source>
        <translation>Set di dati troppo grande (~%1 token, budget del prompt %2). Fai clic per i dettagli.</translation>
    </message>
</context>
<context>
    <name>quorvane::ExportableModifier</name>
    <message>
        <location filename="../../src/components/charts/ChartExport.cpp" line="+154"/>
        <source>Save as PNG…</source>
        <translation>Salva come PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PNG Image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Chart Not Saved</source>
        <translation>Grafico non salvato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart could not be saved to “%1”: %2</source>
        <translation>Impossibile salvare il grafico in “%1”: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacController</name>
    <message>
        <location filename="../../src/views/requestlogs/FacController.cpp" line="+26"/>
        <source>Message: %1</source>
        <translation>Messaggio: %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Severity: %1</source>
        <translation>Gravità: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification: %1</source>
        <translation>Notifica: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time: %1 – %2</source>
        <translation>Ora: %1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacView</name>
    <message>
        <location filename="../../src/analysis/FacLogAnalysis.cpp" line="+68"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+60"/>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Warnings</source>
        <translation>Avvisi</translation>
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
        <translation>Voci totali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts</source>
        <translation>Avvisi CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Alerts</source>
        <translation>Avvisi memoria</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Event Timeline</source>
        <translation>Cronologia eventi</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+15"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+0"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+9"/>
        <source>Clear All Filters</source>
        <translation>Cancella tutti i filtri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>By Component</source>
        <translation>Per componente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Repeated Messages</source>
        <translation>Messaggi più ripetuti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Fai clic su una riga per filtrare la tabella</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="-89"/>
        <source>1 entry shown</source>
        <translation>1 voce mostrata</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 voce mostrata</numerusform>
            <numerusform>%1 voci mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity: %1</source>
        <translation>Gravità: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Code</source>
        <translation>Codice errore</translation>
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
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Message Pattern</source>
        <translation>Schema del messaggio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total entries: %1 • Errors: %2 • Warnings: %3</source>
        <translation>Voci totali: %1 • Errori: %2 • Avvisi: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info: %1 • CPU alerts: %2 • Memory alerts: %3</source>
        <translation>Info: %1 • Avvisi CPU: %2 • Avvisi memoria: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Errors &amp; Warnings Timeline</source>
        <translation>Cronologia errori e avvisi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Admin Console — Top Repeated Messages</source>
        <translation>Admin Console — Messaggi più ripetuti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Admin Console — Table</source>
        <translation>Admin Console — Tabella</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+32"/>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Preparing %1 repeated messages for printing…</source>
        <translation>Preparazione di %1 messaggi ripetuti per la stampa…</translation>
    </message>
</context>
<context>
    <name>quorvane::FileImportView</name>
    <message>
        <location filename="../../src/app/import/FileImportView.cpp" line="+76"/>
        <source>Generate Sample Logs</source>
        <translation>Genera log di esempio</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>.log files, up to 200 MB per file</source>
        <translation>File .log, fino a 200 MB per file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Files...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Files to Parse</source>
        <translation>File da analizzare</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Some files could not be identified. They will be skipped during parsing.</source>
        <translation>Alcuni file non sono stati identificati. Verranno saltati durante l&apos;analisi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begin Parsing</source>
        <translation>Avvia analisi</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Parse Errors:</source>
        <translation>Errori di analisi:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connect to FileMaker Server (Optional)</source>
        <translation>Connetti a FileMaker Server (facoltativo)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop log files here or click to browse</source>
        <translation>Rilascia qui i file di log o fai clic per sfogliare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop more files or click to add</source>
        <translation>Rilascia altri file o fai clic per aggiungerli</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 file (%2)</source>
        <translation>%1 file (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (%2)</source>
        <translation>%1 file (%2)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not loaded again, already loaded and unchanged: %1</source>
        <translation>Non ricaricati, già caricati e invariati: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not added: %1</source>
        <translation>Non aggiunti: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::FilterIndicatorBar</name>
    <message>
        <location filename="../../src/components/filters/FilterIndicatorBar.cpp" line="+186"/>
        <source>1 matching row</source>
        <translation>1 riga corrispondente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 riga corrispondente</numerusform>
            <numerusform>%1 righe corrispondenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::FingerprintLabel</name>
    <message>
        <location filename="../../src/app/shell/FingerprintLabel.h" line="+24"/>
        <source>Copy</source>
        <translation>Copia</translation>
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
        <translation>Limite PSOS del server: 1 sessione.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Server PSOS limit: %1 sessions.</source>
        <translation>
            <numerusform>Limite PSOS del server: %1 sessione.</numerusform>
            <numerusform>Limite PSOS del server: %1 sessioni.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observed 1 unique client IP in this log period.</source>
        <translation>Osservato 1 IP client univoco in questo periodo del log.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Observed %1 unique client IPs in this log period.</source>
        <translation>
            <numerusform>Osservato %1 IP client univoco in questo periodo del log.</numerusform>
            <numerusform>Osservati %1 IP client univoci in questo periodo del log.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FMSE sessions before queuing: %1</source>
        <translation>Sessioni FMSE prima dell&apos;accodamento: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>API calls: %1</source>
        <translation>Chiamate API: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In: %1</source>
        <translation>In entrata: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out: %1</source>
        <translation>In uscita: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(since last server restart)</source>
        <translation>(dall&apos;ultimo riavvio del server)</translation>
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
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thread</source>
        <translation>Thread</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Frames</source>
        <translation>Frame dello stack</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Message</source>
        <translation>Messaggio</translation>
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
        <translation>Nessun evento.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Events</source>
        <translation>Eventi totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Threads</source>
        <translation>Thread univoci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stack Traces</source>
        <translation>Stack trace</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttChartView</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+102"/>
        <location line="+118"/>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSoS</source>
        <translation>PSoS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Sessions</source>
        <translation>Sessioni client</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartView.cpp" line="+50"/>
        <location line="+9"/>
        <source>Server Activity Timeline — 24-Hour View</source>
        <translation>Cronologia attività — Vista 24 ore</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No sessions on this day</source>
        <translation>Nessuna sessione in questo giorno</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Show or hide %1 sessions</source>
        <translation>Mostra o nascondi le sessioni %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)</source>
        <translation>Carica un registro eventi (per i programmi) o un registro accessi (per le sessioni client e PSoS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range. The Event log&apos;s schedule messages are not in English, and schedule runs are read from English messages only.</source>
        <translation>Nessuna sessione trovata nell&apos;intervallo di date corrente. I messaggi dei programmi nel registro eventi non sono in inglese, e le esecuzioni dei programmi vengono lette solo dai messaggi in inglese.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range</source>
        <translation>Nessuna sessione trovata nell&apos;intervallo di date corrente</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Sessions (%1)</source>
        <translation>Sessioni (%1)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Preparing the day&apos;s sessions for printing…</source>
        <translation>Preparazione delle sessioni del giorno per la stampa…</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Server Activity Timeline</source>
        <translation>Cronologia attività</translation>
    </message>
    <message>
        <location filename="../../src/analysis/timeline/GanttTimeline.cpp" line="+205"/>
        <source>Day %1 of %2</source>
        <translation>Giorno %1 di %2</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartPrint.cpp" line="+37"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script / Schedule</source>
        <translation>Script / programma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server Activity Timeline — %1</source>
        <translation>Cronologia attività — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problems: %1 scripting error(s), %2 aborted, %3 still running</source>
        <translation>Problemi: %1 errori di script, %2 interrotti, %3 ancora in esecuzione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No sessions on this day.</source>
        <translation>Nessuna sessione in questo giorno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server Activity — Concurrent Sessions</source>
        <translation>Attività del server — Sessioni simultanee</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Server Activity — Sessions</source>
        <translation>Attività del server — Sessioni</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttConcurrencySection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+39"/>
        <source>Concurrent Sessions</source>
        <translation>Sessioni simultanee</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No concurrent sessions this day</source>
        <translation>Nessuna sessione simultanea in questo giorno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Peak: %1</source>
        <translation>Picco: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttDayNavigator</name>
    <message>
        <location line="-123"/>
        <source>Previous Day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 session this day</source>
        <translation>1 sessione in questo giorno</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 sessions this day</source>
        <translation>
            <numerusform>%1 sessione in questo giorno</numerusform>
            <numerusform>%1 sessioni in questo giorno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::GanttEmptyState</name>
    <message>
        <location line="+33"/>
        <source>No Sessions Found</source>
        <translation>Nessuna sessione trovata</translation>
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
            <numerusform>%1 DB</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <translation>aperto</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDetail</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionDetail.cpp" line="+76"/>
        <source>%1 — open</source>
        <translation>%1 — aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Details</source>
        <translation>Dettagli sessione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Session Details</source>
        <translation>Chiudi dettagli sessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Databases (%1):</source>
        <translation>Database (%1):</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttTimelineSection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+156"/>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No sessions on this day</source>
        <translation>Nessuna sessione in questo giorno</translation>
    </message>
</context>
<context>
    <name>quorvane::IncidentRow</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+180"/>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>quorvane::LanguagePicker</name>
    <message>
        <location filename="../../src/app/shell/AppLanguage.cpp" line="+60"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../../src/app/import/LanguagePicker.cpp" line="+106"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restart to change language</source>
        <translation>Riavvia per cambiare lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane needs to restart for the language change to take effect.</source>
        <translation>Quorvane deve essere riavviato perché la modifica della lingua abbia effetto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The language could not be saved</source>
        <translation>Impossibile salvare la lingua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A restart would start Quorvane in the language it had before, so none is offered.</source>
        <translation>Un riavvio avvierebbe Quorvane nella lingua precedente, quindi non viene proposto.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Discard the loaded logs?</source>
        <translation>Scartare i log caricati?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting closes every Quorvane window. The loaded logs are kept in memory only and will have to be loaded again.</source>
        <translation>Il riavvio chiude tutte le finestre di Quorvane. I log caricati sono solo in memoria e dovranno essere caricati di nuovo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quorvane could not restart.</source>
        <translation>Impossibile riavviare Quorvane.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language takes effect the next time you start Quorvane.</source>
        <translation>La nuova lingua avrà effetto al prossimo avvio di Quorvane.</translation>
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
        <translation>Caricamento programmi</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Total Lines</source>
        <translation>Righe totali</translation>
    </message>
    <message>
        <location line="-275"/>
        <location line="+276"/>
        <source>Loaded</source>
        <translation>Caricati</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Missing File</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No schedule lines.</source>
        <translation>Nessuna riga di programma.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Schedule:</source>
        <translation>Programma:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing:</source>
        <translation>Mancanti:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Missing Files</source>
        <translation>File mancanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Types</source>
        <translation>Tipi di programma</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationController</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationController.cpp" line="+22"/>
        <source>By Severity</source>
        <translation>Per gravità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Log</source>
        <translation>Per log</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>The incident you were analyzing is not among the incidents of the new analysis.</source>
        <translation>L&apos;incidente che stavi analizzando non è tra gli incidenti della nuova analisi.</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationView</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+72"/>
        <location line="+80"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+141"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+55"/>
        <location line="+160"/>
        <source>Incidents</source>
        <translation>Incidenti</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Threshold Adjustment</source>
        <translation>Regola soglie</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Detected Incidents</source>
        <translation>Incidenti rilevati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeline view</source>
        <translation>Vista cronologia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anomalies across all loaded log types, grouped by time proximity (5-minute merge window).</source>
        <translation>Anomalie in tutti i tipi di log caricati, raggruppate per vicinanza temporale (finestra di unione di 5 minuti).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incident No Longer Detected</source>
        <translation>Incidente non più rilevato</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Analyzing logs...</source>
        <translation>Analisi dei log in corso...</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Incidents Detected</source>
        <translation>Nessun incidente rilevato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No anomalies were found in the loaded log data within the current date range. This could mean the server was operating normally, or try expanding the date range.</source>
        <translation>Nei dati di log caricati non sono state trovate anomalie nell&apos;intervallo di date corrente. Il server potrebbe aver funzionato normalmente, oppure prova ad ampliare l&apos;intervallo di date.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Anomalies</source>
        <translation>Anomalie totali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Severity</source>
        <translation>Gravità massima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Types Analyzed</source>
        <translation>Tipi di log analizzati</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All (%1)</source>
        <translation>Tutti (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Critical (%1)</source>
        <translation>Critici (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning (%1)</source>
        <translation>Avvisi (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info (%1)</source>
        <translation>Info (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back to Incidents</source>
        <translation>Torna agli incidenti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump to Root Cause Analysis</source>
        <translation>Vai all&apos;analisi della causa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Incident Selected</source>
        <translation>Nessun incidente selezionato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to Step 1 and select an incident to view its details.</source>
        <translation>Torna al passaggio 1 e seleziona un incidente per vederne i dettagli.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Incident Detail</source>
        <translation>Dettaglio incidente</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-58"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+25"/>
        <source>Anomalies</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Log Types</source>
        <translation>Tipi di log</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-23"/>
        <source>Log Correlation (Incident)</source>
        <translation>Correlazione log (incidente)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+204"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <location line="+28"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-16"/>
        <source>Contributing Logs</source>
        <translation>Log coinvolti</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="-2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+11"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+10"/>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+22"/>
        <source>No incidents detected in the current date range.</source>
        <translation>Nessun incidente rilevato nell&apos;intervallo di date corrente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log Correlation — Incidents</source>
        <translation>Correlazione log — Incidenti</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Log Correlation — Incident</source>
        <translation>Correlazione log — Incidente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Severity: %1 • Duration: %2</source>
        <translation>Gravità: %1 • Durata: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anomalies: %1 • Contributing logs: %2</source>
        <translation>Anomalie: %1 • Log coinvolti: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+128"/>
        <source>Event Sequence</source>
        <translation>Sequenza di eventi</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No known FMS failure pattern matched. Review the anomaly sequence below for manual analysis.</source>
        <translation>Nessuno schema di guasto FMS noto corrisponde. Esamina la sequenza di anomalie qui sotto per un&apos;analisi manuale.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 confidence]</source>
        <translation>confidenza %1]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+109"/>
        <source>General Troubleshooting</source>
        <translation>Risoluzione problemi generale</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log Correlation — Anomaly Sequence</source>
        <translation>Correlazione log — Sequenza di anomalie</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+8"/>
        <source>Anomaly Timeline</source>
        <translation>Cronologia anomalie</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-34"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+27"/>
        <source>Root Cause Analysis</source>
        <translation>Analisi della causa principale</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+1"/>
        <source>Pattern matching against known FileMaker Server failure modes.</source>
        <translation>Confronto con le modalità di guasto note di FileMaker Server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Known Pattern Matched</source>
        <translation>Nessuno schema noto corrisponde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The anomaly combination in this incident doesn&apos;t match a recognized FMS failure pattern. Review the anomaly details above for manual analysis.</source>
        <translation>La combinazione di anomalie di questo incidente non corrisponde a uno schema di guasto FMS riconosciuto. Esamina i dettagli delle anomalie qui sopra per un&apos;analisi manuale.</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-58"/>
        <source>Confidence: %1</source>
        <translation>Confidenza: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recommendations</source>
        <translation>Raccomandazioni</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key Details</source>
        <translation>Dettagli chiave</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+53"/>
        <source>Preparing %1 anomalies for printing…</source>
        <translation>Preparazione di %1 anomalie per la stampa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing %1 incidents for printing…</source>
        <translation>Preparazione di %1 incidenti per la stampa…</translation>
    </message>
</context>
<context>
    <name>quorvane::LogTypeCard</name>
    <message>
        <location filename="../../src/app/import/LogTypeCard.cpp" line="+63"/>
        <source>Files: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <location filename="../../src/app/shell/MainWindow.cpp" line="+93"/>
        <source>AI Analysis</source>
        <translation>Analisi IA</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The settings file %1 was empty, so defaults are in use.</source>
        <translation>Il file delle impostazioni %1 era vuoto, quindi si usano i valori predefiniti.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a settings file (a folder or another kind of file is in its place), so defaults are in use. Nothing there was changed; settings changed now are not kept.</source>
        <translation>%1 non è un file di impostazioni (al suo posto c’è una cartella o un altro tipo di file), quindi sono in uso i valori predefiniti. Lì non è stato modificato nulla; le impostazioni modificate ora non vengono conservate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dropped: %1.</source>
        <translation>Scartati: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings could not be read</source>
        <translation>Impossibile leggere le impostazioni</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The settings file could not be read in full, so defaults are in use for what it held. A copy of the file is kept at %1.</source>
        <translation>Non è stato possibile leggere per intero il file delle impostazioni, quindi al posto del suo contenuto si usano i valori predefiniti. Una copia del file è conservata in %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::NoProviderStatusBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+84"/>
        <source>Searching for AI providers...</source>
        <translation>Ricerca dei provider IA...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No AI Provider Found</source>
        <translation>Nessun provider IA trovato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves this computer. You can also connect your own custom or cloud endpoint (Option C below).</source>
        <translation>Per impostazione predefinita Quorvane esegue i modelli IA al 100% in locale con Ollama o LM Studio — nulla lascia questo computer. Puoi anche connettere un tuo endpoint personalizzato o cloud (opzione C qui sotto).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Retry Connection</source>
        <translation>Riprova connessione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get Ollama</source>
        <translation>Scarica Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get LM Studio</source>
        <translation>Scarica LM Studio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connect a Custom or Cloud Model…</source>
        <translation>Connetti un modello personalizzato o cloud…</translation>
    </message>
</context>
<context>
    <name>quorvane::OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewView.cpp" line="+43"/>
        <source>Log Analysis Overview</source>
        <translation>Panoramica dell&apos;analisi dei log</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>1 file could not be loaded</source>
        <translation>Impossibile caricare 1 file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files could not be loaded</source>
        <translation>Impossibile caricare %1 file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file is named below with the reason it was not loaded.</source>
        <translation>Ogni file è indicato qui sotto con il motivo per cui non è stato caricato.</translation>
    </message>
</context>
<context>
    <name>quorvane::PluginsBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+52"/>
        <source>Installed Plugins</source>
        <translation>Plug-in installati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>quorvane::PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="-73"/>
        <source>The print folder %1 is used until you quit, but could not be saved.</source>
        <translation>La cartella di stampa %1 viene usata fino all’uscita, ma non è stato possibile salvarla.</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogController</name>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogController.cpp" line="+156"/>
        <source>Time: %1 – %2</source>
        <translation>Ora: %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Database: %1</translation>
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
        <translation>Richieste</translation>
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
        <translation>Errori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-53"/>
        <source>1 entry shown</source>
        <translation>1 voce mostrata</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 voce mostrata</numerusform>
            <numerusform>%1 voci mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Errors: %1</source>
        <translation>Errori: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique IPs: %1 • Accounts: %2 • Databases: %3</source>
        <translation>IP univoci: %1 • Account: %2 • Database: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-13"/>
        <source>HTTP Methods</source>
        <translation>Metodi HTTP</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+62"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Client IP</source>
        <translation>IP client</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FM Error</source>
        <translation>Errore FM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Total requests: %1 • Errors: %2</source>
        <translation>Richieste totali: %1 • Errori: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unique IPs: %1 • Accounts: %2</source>
        <translation>IP univoci: %1 • Account: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+12"/>
        <source>Total Requests</source>
        <translation>Richieste totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique IPs</source>
        <translation>IP univoci</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="-79"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-157"/>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-4"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+6"/>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Account Breakdown</source>
        <translation>Dettaglio per account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Database Breakdown</source>
        <translation>Dettaglio per database</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address Breakdown</source>
        <translation>Dettaglio per indirizzo IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+15"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+7"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <location line="+6"/>
        <source>Methods</source>
        <translation>Metodi</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+27"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+108"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+29"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>IP Addresses</source>
        <translation>Indirizzi IP</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-41"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+85"/>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a row to filter the main table</source>
        <translation>Fai clic su una riga per filtrare la tabella principale</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-127"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+9"/>
        <source>Request Timeline</source>
        <translation>Cronologia delle richieste</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source> Request Timeline</source>
        <translation> Cronologia delle richieste</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear All Filters</source>
        <translation>Cancella tutti i filtri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+19"/>
        <location line="+6"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+45"/>
        <source>Error Codes</source>
        <translation>Codici errore</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Fai clic su una riga per filtrare la tabella</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Errors Only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>1 matching row</source>
        <translation>1 riga corrispondente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 riga corrispondente</numerusform>
            <numerusform>%1 righe corrispondenti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="-26"/>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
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
        <translation>Certificato non attendibile</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The server &quot;%1&quot; is using a certificate that is not trusted by your system. This is common with self-signed certificates on FileMaker Servers.</source>
        <translation>Il server &quot;%1&quot; usa un certificato che il tuo sistema non considera attendibile. È comune con i certificati autofirmati sui FileMaker Server.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject:</source>
        <translation>Soggetto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:</source>
        <translation>Emittente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from:</source>
        <translation>Valido dal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expires:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SHA-256 fingerprint:</source>
        <translation>Impronta SHA-256:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust &amp; Connect</source>
        <translation>Accetta e connetti</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Certificate Changed</source>
        <translation>Certificato modificato</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The server &quot;%1&quot; was trusted with a different certificate. The certificate it presents now is not the one you trusted. Replace the trusted certificate only if you know that the server&apos;s certificate was changed; otherwise someone may be intercepting the connection.</source>
        <translation>Il server &quot;%1&quot; era stato accettato con un certificato diverso. Il certificato che presenta ora non è quello che hai accettato. Sostituisci il certificato attendibile solo se sai che il certificato del server è stato cambiato; altrimenti qualcuno potrebbe intercettare la connessione.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Trusted SHA-256:</source>
        <translation>SHA-256 attendibile:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New SHA-256:</source>
        <translation>Nuovo SHA-256:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Replace Trusted Certificate</source>
        <translation>Sostituisci il certificato attendibile</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleLogConfigSheet</name>
    <message>
        <location filename="../../src/app/import/SampleLogConfigSheet.cpp" line="+42"/>
        <location line="+12"/>
        <source>Generate Sample Logs</source>
        <translation>Genera log di esempio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generates all 13 log types with 14 days of correlated sample data, including performance spikes, schedule sessions, and script activity for demos.</source>
        <translation>Genera tutti i 13 tipi di log con 14 giorni di dati di esempio correlati, inclusi picchi di prestazioni, sessioni dei programmi e attività degli script per le dimostrazioni.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Base volume</source>
        <translation>Volume di base</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry counts scale per log type to match real-world proportions</source>
        <translation>Il numero di voci varia per tipo di log secondo le proporzioni reali</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Generating sample logs…</source>
        <translation>Generazione dei log di esempio…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adding sample logs…</source>
        <translation>Aggiunta dei log di esempio…</translation>
    </message>
</context>
<context>
    <name>quorvane::SchedulesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-46"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Error</source>
        <translation>Ultimo errore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Schedule Definitions</source>
        <translation>Definizioni dei programmi del server</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Schedule Definitions (%1)</source>
        <translation>Definizioni dei programmi del server (%1)</translation>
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
        <translation>Analisi in corso...</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptBarPanel</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="+218"/>
        <source>Click bar to filter table</source>
        <translation>Fai clic su una barra per filtrare la tabella</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptErrorView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptErrorView.cpp" line="+39"/>
        <source>Script Errors</source>
        <translation>Errori script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Errors</source>
        <translation>Errori totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts Affected</source>
        <translation>Script coinvolti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps Affected</source>
        <translation>Istruzioni coinvolte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Codes</source>
        <translation>Codici errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+105"/>
        <source>Error Timeline</source>
        <translation>Cronologia errori</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Error Codes</source>
        <translation>Codici errore principali</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Top Scripts with Errors</source>
        <translation>Script con più errori</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Steps with Errors</source>
        <translation>Istruzioni con più errori</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Click to view formatted JSON</source>
        <translation>Fai clic per vedere il JSON formattato</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Total errors: %1 • Scripts affected: %2</source>
        <translation>Errori totali: %1 • Script coinvolti: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Steps affected: %1 • Distinct error codes: %2</source>
        <translation>Istruzioni coinvolte: %1 • Codici errore distinti: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Steps</source>
        <translation>Istruzioni principali</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptEventView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptEventView.cpp" line="+12"/>
        <source>Script Events</source>
        <translation>Eventi script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Events</source>
        <translation>Eventi totali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Scripts</source>
        <translation>Script univoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Codes</source>
        <translation>Codici errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Event Timeline</source>
        <translation>Cronologia eventi script</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Top Errors</source>
        <translation>Errori principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts with Errors</source>
        <translation>Script con più errori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Triggers with Errors</source>
        <translation>Attivazioni con più errori</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Total events: %1 • Unique scripts: %2</source>
        <translation>Eventi totali: %1 • Script univoci: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distinct error codes: %1 • Schedules: %2</source>
        <translation>Codici errore distinti: %1 • Programmi: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Activity Timeline</source>
        <translation>Cronologia attività script</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes</source>
        <translation>Codici errore principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts</source>
        <translation>Script principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers</source>
        <translation>Attivazioni principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers / Schedules with Errors</source>
        <translation>Attivazioni / programmi con più errori</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptLogView</name>
    <message>
        <location filename="../../src/analysis/ScriptLogAnalysis.cpp" line="+13"/>
        <source>Script Events</source>
        <translation>Eventi script</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogView.cpp" line="+71"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+84"/>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 error shown</source>
        <translation>1 errore mostrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 event shown</source>
        <translation>1 evento mostrato</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 errors shown</source>
        <translation>
            <numerusform>%1 errore mostrato</numerusform>
            <numerusform>%1 errori mostrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 events shown</source>
        <translation>
            <numerusform>%1 evento mostrato</numerusform>
            <numerusform>%1 eventi mostrati</numerusform>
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
        <translation>Istruzione: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schedule: %1</source>
        <translation>Programma: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-121"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+19"/>
        <location line="+54"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-50"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+2"/>
        <source>Account</source>
        <translation>Account</translation>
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
        <translation>Istruzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-80"/>
        <location line="+74"/>
        <source>Step #</source>
        <translation>N. istruzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-69"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+8"/>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+29"/>
        <source>FM Error</source>
        <translation>Errore FM</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Description</source>
        <translation>Descrizione errore</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule / Trigger</source>
        <translation>Programma / attivazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database</source>
        <translation>Database</translation>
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
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerConnectionPanel</name>
    <message>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+75"/>
        <source>Server Host</source>
        <translation>Host del server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fms.example.com</source>
        <translation>fms.example.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to Keychain</source>
        <translation>Salva nel portachiavi</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>The password was not saved to the keychain.</source>
        <translation>La password non è stata salvata nel portachiavi.</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerInfoBanner</name>
    <message>
        <location filename="../../src/views/liveserver/ServerInfoBanner.cpp" line="+66"/>
        <source>Open in Browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Admin Console in your default browser</source>
        <translation>Apri l&apos;Admin Console nel browser predefinito</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh server data</source>
        <translation>Aggiorna i dati del server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect from server</source>
        <translation>Disconnetti dal server</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>FMS %1</source>
        <translation>FMS %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 client</source>
        <translation>1 client</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 client</numerusform>
            <numerusform>%1 client</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: 1 user</source>
        <translation>%1: 1 utente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: %2 users</source>
        <translation>
            <numerusform>%1: %2 utente</numerusform>
            <numerusform>%1: %2 utenti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updated %1</source>
        <translation>Aggiornato %1</translation>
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
        <translation>Statistiche server</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="-196"/>
        <source>Max Open Databases</source>
        <translation>Max database aperti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Clients</source>
        <translation>Max client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Max chiamate/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Media riscontri cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Cache Hit</source>
        <translation>Min riscontri cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-106"/>
        <source>%1 intervals shown</source>
        <translation>
            <numerusform>%1 intervallo mostrato</numerusform>
            <numerusform>%1 intervalli mostrati</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-34"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+21"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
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
        <translation>DB</translation>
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
        <translation>Chiamate/s</translation>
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
        <translation>Trascorso/chiamata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>Wait/call</source>
        <translation>Attesa/chiamata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>I/O/call</source>
        <translation>I/O/chiamata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Net In</source>
        <translation>Rete in entrata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Rete in uscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Read</source>
        <translation>Disco lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Write</source>
        <translation>Disco scrittura</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-61"/>
        <source>1 interval shown</source>
        <translation>1 intervallo mostrato</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Disk R</source>
        <translation>Lettura disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk W</source>
        <translation>Scrittura disco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intervals: %1</source>
        <translation>Intervalli: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max open databases: %1</source>
        <translation>Max database aperti: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max clients: %1</source>
        <translation>Max client: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max calls/sec: %1</source>
        <translation>Max chiamate/s: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: %1</source>
        <translation>Media riscontri cache: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min cache hit: %1</source>
        <translation>Min riscontri cache: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache Hit Ratio: %1 (target 100%)</source>
        <translation>Rapporto riscontri cache: %1 (obiettivo 100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak concurrent remote calls: %1</source>
        <translation>Picco di chiamate remote simultanee: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+34"/>
        <source>Server Health Assessment</source>
        <translation>Valutazione dello stato del server</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Stats — Charts</source>
        <translation>Statistiche server — Grafici</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+19"/>
        <source>Connected Clients Over Time</source>
        <translation>Client connessi nel tempo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server Stats — Disk I/O</source>
        <translation>Statistiche server — I/O disco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Stats — Table</source>
        <translation>Statistiche server — Tabella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 intervals</source>
        <translation>primi %1 di %2 intervalli</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Clients</source>
        <translation>Client</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-11"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+5"/>
        <source>Performance per Call</source>
        <translation>Prestazioni per chiamata</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>Microseconds</source>
        <translation>Microsecondi</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Disk I/O</source>
        <translation>I/O disco</translation>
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
        <translation>Rapporto riscontri cache</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Remote Calls in Progress</source>
        <translation>Chiamate remote in corso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed Time Spikes</source>
        <translation>Picchi di tempo trascorso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed Time Stability</source>
        <translation>Stabilità del tempo trascorso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval</source>
        <translation>Intervallo di raccolta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Coverage</source>
        <translation>Copertura dei dati</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(%1 Maximum)</source>
        <translation>(%1 massimo)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Max (%1)</source>
        <translation>Max (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Filtered: %1</source>
        <translation>Filtrati: %1</translation>
    </message>
    <message>
        <location filename="../../src/analysis/ServerStatsAnalysis.cpp" line="+458"/>
        <source>Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.</source>
        <translation>Il tempo trascorso di picco (%1) è %2 volte la media. Controlla TopCallStats nei periodi di picco.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elapsed time per call is stable (avg: %1)</source>
        <translation>Il tempo trascorso per chiamata è stabile (media: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Collection interval: ~%1s. Good for detailed troubleshooting.</source>
        <translation>Intervallo di raccolta: ~%1 s. Adatto alla risoluzione dei problemi dettagliata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection interval: ~%1m. Adequate for general monitoring.</source>
        <translation>Intervallo di raccolta: ~%1 min. Adeguato al monitoraggio generale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.</source>
        <translation>Intervallo di raccolta: ~%1 min. Valuta di ridurlo a 1-5 minuti per una migliore risoluzione dei problemi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Warning: Gap of %1 detected (possible server downtime).</source>
        <translation> Avviso: rilevata un&apos;interruzione di %1 (possibile fermo del server).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 hours of data. Capture at least 14 days including peak-load periods for meaningful analysis.</source>
        <translation>Solo %1 ore di dati. Raccogli almeno 14 giorni, compresi i periodi di carico massimo, per un&apos;analisi significativa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data. Recommend capturing at least 14 days including peak-load periods.</source>
        <translation>%1 giorni di dati. Si consiglia di raccogliere almeno 14 giorni, compresi i periodi di carico massimo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data coverage. Good baseline for analysis.</source>
        <translation>%1 giorni di dati coperti. Buona base per l&apos;analisi.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average cache hit ratio is %1. Target is 100%.</source>
        <translation>Il rapporto medio di riscontri cache è %1. L&apos;obiettivo è 100%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Server cache is configured at %1 MB.</source>
        <translation> La cache del server è configurata a %1 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Consider increasing cache size.</source>
        <translation> Valuta di aumentare la dimensione della cache.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Peak concurrent remote calls: %1.</source>
        <translation>Picco di chiamate remote simultanee: %1.</translation>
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
        <translation>Trascorso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read</source>
        <translation>Letti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written</source>
        <translation>Scritti</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerView</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="-59"/>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+70"/>
        <location line="+37"/>
        <source>Server Connection</source>
        <translation>Connessione al server</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="-73"/>
        <source>Server Stats</source>
        <translation>Statistiche server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache size &amp; max connections as reference lines on charts</source>
        <translation>Dimensione della cache e connessioni massime come linee di riferimento sui grafici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Registro accessi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live database status, client counts, file sizes, connected user details with privilege sets, session timeouts, ODBC/JDBC status</source>
        <translation>Stato dei database in tempo reale, numero di client, dimensioni dei file, dettagli degli utenti connessi con set di privilegi, timeout delle sessioni, stato ODBC/JDBC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats</source>
        <translation>Chiamate principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database file sizes and encryption status alongside call volumes</source>
        <translation>Dimensioni dei file di database e stato di crittografia accanto ai volumi di chiamate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule definitions, backup config, installed plugins</source>
        <translation>Definizioni dei programmi, configurazione dei backup, plug-in installati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSOS limit, FMSE queuing threshold, API usage stats</source>
        <translation>Limite PSOS, soglia di accodamento FMSE, statistiche di uso delle API</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Connect to FileMaker Server for enriched log analysis</source>
        <translation>Connettiti a FileMaker Server per un&apos;analisi dei log arricchita</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+288"/>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+284"/>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live server metadata — database sizes, client sessions, configuration details, and more.</source>
        <translation>Connettiti al tuo FileMaker Server per arricchire l&apos;analisi dei log con metadati del server in tempo reale — dimensioni dei database, sessioni dei client, dettagli di configurazione e altro.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+265"/>
        <source>Waiting for Your Answer</source>
        <translation>In attesa della tua risposta</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Answer the question about the server&apos;s certificate to read its facts again. Until then, the facts read last stay below.</source>
        <translation>Rispondi alla domanda sul certificato del server per leggerne di nuovo i dati. Fino ad allora, i dati letti per ultimi restano qui sotto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How Server Connection Enhances Your Data</source>
        <translation>Come la connessione al server arricchisce i tuoi dati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When connected, Quorvane pulls live metadata from your server and overlays it on your log analysis — giving you context that logs alone can&apos;t provide.</source>
        <translation>Quando è connesso, Quorvane legge i metadati in tempo reale dal server e li sovrappone all&apos;analisi dei log — dandoti un contesto che i soli log non possono fornire.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server presented a different certificate. These facts were read from it at %1.</source>
        <translation>Il server ha presentato un certificato diverso. Questi dati sono stati letti il %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s replies could not be read. These facts were read from it at %1.</source>
        <translation>Non è stato possibile leggere le risposte del server. Questi dati sono stati letti il %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server reported an error. These facts were read from it at %1.</source>
        <translation>Il server ha segnalato un errore. Questi dati sono stati letti il %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-129"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>Il server non ha risposto. Questi dati sono stati letti il %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewParts.cpp" line="+49"/>
        <source>Could not be read from the server: %1</source>
        <translation>Impossibile leggere dal server: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsFile</name>
    <message>
        <location filename="../../src/model/settings/SettingsFile.cpp" line="+135"/>
        <source>%1 is read-only.</source>
        <translation>%1 è di sola lettura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds %1 is full.</source>
        <translation>Il disco che contiene %1 è pieno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file: a folder or another kind of file is in its place.</source>
        <translation>%1 non è un file: al suo posto c’è una cartella o un altro tipo di file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be made: %2 is a file, not a folder.</source>
        <translation>Impossibile creare %1: %2 è un file, non una cartella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsState</name>
    <message>
        <location filename="../../src/state/SettingsState.cpp" line="+171"/>
        <source>all</source>
        <translation>tutti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trusted servers: %1</source>
        <translation>server attendibili: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI connections: %1</source>
        <translation>connessioni IA: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI prompts: %1</source>
        <translation>prompt IA: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>context window sizes: %1</source>
        <translation>dimensioni della finestra di contesto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>some detection thresholds</source>
        <translation>alcune soglie di rilevamento</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Your AI prompts are in use until you quit, but could not be saved.</source>
        <translation>I suoi prompt IA sono in uso fino all’uscita, ma non è stato possibile salvarli.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>“Capture parser unknowns” is on until you quit, but could not be saved.</source>
        <translation>«Registra righe sconosciute» è attivo fino all’uscita, ma non è stato possibile salvarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“Capture parser unknowns” is off until you quit, but could not be saved.</source>
        <translation>«Registra righe sconosciute» è disattivato fino all’uscita, ma non è stato possibile salvarlo.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your AI connections are in use until you quit, but could not be saved.</source>
        <translation>Le sue connessioni IA sono in uso fino all’uscita, ma non è stato possibile salvarle.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AI connection “%1” is in use until you quit, but could not be saved.</source>
        <translation>La connessione IA «%1» è in uso fino all’uscita, ma non è stato possibile salvarla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI connection “%1” is removed until you quit, but its removal could not be saved.</source>
        <translation>La connessione IA «%1» è rimossa fino all’uscita, ma non è stato possibile salvarne la rimozione.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The context window sizes you set are in use until you quit, but could not be saved.</source>
        <translation>Le dimensioni della finestra di contesto impostate sono in uso fino all’uscita, ma non è stato possibile salvarle.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The interface language you chose could not be saved, so Quorvane starts in the language it had before.</source>
        <translation>Non è stato possibile salvare la lingua dell’interfaccia scelta, quindi Quorvane si avvierà nella lingua precedente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The detection thresholds are in use until you quit, but could not be saved.</source>
        <translation>Le soglie di rilevamento sono in uso fino all’uscita, ma non è stato possibile salvarle.</translation>
    </message>
</context>
<context>
    <name>quorvane::SetupGuideBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+36"/>
        <source>Setup Guide</source>
        <translation>Guida alla configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option A: Ollama</source>
        <translation>Opzione A: Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download and install Ollama from its web site, ollama.com</source>
        <translation>Scarica e installa Ollama dal suo sito web, ollama.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Terminal and run: ollama pull qwen2:7b</source>
        <translation>Apri il Terminale ed esegui: ollama pull qwen2:7b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ollama runs in the background — Quorvane connects automatically</source>
        <translation>Ollama funziona in background — Quorvane si connette automaticamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option B: LM Studio</source>
        <translation>Opzione B: LM Studio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download and install LM Studio from its web site, lmstudio.ai</source>
        <translation>Scarica e installa LM Studio dal suo sito web, lmstudio.ai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download a model (e.g., Gemma 3 4B) and load it</source>
        <translation>Scarica un modello (ad es. Gemma 3 4B) e caricalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the Developer tab and click &quot;Start Server&quot;</source>
        <translation>Vai alla scheda Developer e fai clic su &quot;Start Server&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option C: Custom or Cloud Endpoint</source>
        <translation>Opzione C: endpoint personalizzato o cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run a local tool on a custom port, point at a server on your network, or bring your own cloud API key (OpenAI, Gemini, and more)</source>
        <translation>Esegui uno strumento locale su una porta personalizzata, punta a un server della tua rete o usa la tua chiave API cloud (OpenAI, Gemini e altri)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Manage Connections&quot; to add the endpoint</source>
        <translation>Fai clic su &quot;Gestisci connessioni&quot; per aggiungere l&apos;endpoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gestisci connessioni…</translation>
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
        <translation>Nessuno schema caricato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 database loaded</source>
        <translation>%1 database caricato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 databases loaded</source>
        <translation>%1 database caricati</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+62"/>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded Logs</source>
        <translation>Log caricati</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Risoluzione problemi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Correlazione log</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Activity Timeline</source>
        <translation>Cronologia attività</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schema</source>
        <translation>Schema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR Import</source>
        <translation>Importa DDR</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parser Unknowns</source>
        <translation>Righe sconosciute</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add More Files</source>
        <translation>Aggiungi altri file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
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
        <translation>Barra laterale</translation>
    </message>
</context>
<context>
    <name>quorvane::StagedFileModel</name>
    <message>
        <location filename="../../src/app/import/StagedFileList.cpp" line="+80"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>text lost to NUL bytes</source>
        <translation>testo perso sotto byte NUL</translation>
    </message>
</context>
<context>
    <name>quorvane::StatCard</name>
    <message>
        <location filename="../../src/components/cards/StatCard.cpp" line="+344"/>
        <source>Filter on</source>
        <translation>Filtro attivo</translation>
    </message>
</context>
<context>
    <name>quorvane::StepButton</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+43"/>
        <source>Step %1: %2</source>
        <translation>Passaggio %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+40"/>
        <source>Step %1</source>
        <translation>Passaggio %1</translation>
    </message>
</context>
<context>
    <name>quorvane::StepLabelButton</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-276"/>
        <location line="+14"/>
        <location line="+29"/>
        <source>Step %1</source>
        <translation>Passaggio %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TableCopy</name>
    <message>
        <location filename="../../src/components/table/rows/TableCopy.cpp" line="+16"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copying %1 rows...</source>
        <translation>Copia di %1 righe...</translation>
    </message>
</context>
<context>
    <name>quorvane::TableRowsPerPage</name>
    <message>
        <location filename="../../src/components/table/TableRowsPerPage.cpp" line="+37"/>
        <source>Tables show %1 rows per page until you quit, but this could not be saved.</source>
        <translation>Le tabelle mostrano %1 righe per pagina fino all’uscita, ma non è stato possibile salvarlo.</translation>
    </message>
</context>
<context>
    <name>quorvane::ThresholdPanel</name>
    <message>
        <location filename="../../src/views/correlation/ThresholdPanel.cpp" line="+119"/>
        <source>Detection Thresholds</source>
        <translation>Soglie di rilevamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adjust sensitivity per log type, then re-analyze.</source>
        <translation>Regola la sensibilità per tipo di log, poi rianalizza.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script Events</source>
        <translation>Eventi script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min errors per 5 min</source>
        <translation>Min errori per 5 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>errors</source>
        <translation>errori</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error burst min count</source>
        <translation>Min errori per raffica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect cluster min</source>
        <translation>Min gruppo disconnessioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log</source>
        <translation>Registro accessi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access denied min count</source>
        <translation>Min accessi negati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass disconnect min</source>
        <translation>Min disconnessioni di massa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stats</source>
        <translation>Statistiche server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigma multiplier</source>
        <translation>Moltiplicatore sigma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache hit warning %</source>
        <translation>Avviso riscontri cache %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote calls min avg</source>
        <translation>Media min chiamate remote</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Call Stats</source>
        <translation>Chiamate principali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow call threshold</source>
        <translation>Soglia chiamata lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min slow call %</source>
        <translation>Min % chiamate lente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats</source>
        <translation>Statistiche client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier sigma</source>
        <translation>Sigma anomalie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API / OData / WPE Errors</source>
        <translation>Errori Data API / OData / WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min error rate %</source>
        <translation>Min % tasso di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors</source>
        <translation>Errori Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData errors</source>
        <translation>Errori OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE errors</source>
        <translation>Errori WPE</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Re-analyze</source>
        <translation>Rianalizza</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Inserisci un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Event %1</source>
        <translation>Evento %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Omit %1 (%2 in data)</source>
        <translation>Ometti %1 (%2 nei dati)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit %1 (%2 omitted)</source>
        <translation>Ometti %1 (%2 omessi)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Omit %1</source>
        <translation>Ometti %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stored values outside their range are used at the nearest bound: %1.</source>
        <translation>I valori salvati fuori intervallo sono usati al limite più vicino: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The thresholds are in use until you quit, but could not be saved: %1</source>
        <translation>Le soglie sono in uso fino all’uscita, ma non è stato possibile salvarle: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TimelineSection</name>
    <message>
        <location filename="../../src/views/shared/TimelineSection.cpp" line="+22"/>
        <source>1 entry lies far outside %1 – %2 and is left out of the timeline.</source>
        <translation>1 voce cade molto al di fuori di %1 – %2 ed è esclusa dalla cronologia.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 entries lie far outside %2 – %3 and are left out of the timeline.</source>
        <translation>
            <numerusform>%1 voce cade molto al di fuori di %2 – %3 ed è esclusa dalla cronologia.</numerusform>
            <numerusform>%1 voci cadono molto al di fuori di %2 – %3 e sono escluse dalla cronologia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TopCallStatsView</name>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+66"/>
        <source>1 entry shown</source>
        <translation>1 voce mostrata</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 voce mostrata</numerusform>
            <numerusform>%1 voci mostrate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation: %1</source>
        <translation>Operazione: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Primary bottleneck: %1</source>
        <translation>Collo di bottiglia principale: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg elapsed: %1</source>
        <translation>Tempo medio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow calls (≥250ms): %1 (%2%)</source>
        <translation>Chiamate lente (≥250&#xa0;ms): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow (≥1s): %1 (%2%)</source>
        <translation>Molto lente (≥1&#xa0;s): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique clients: %1</source>
        <translation>Client univoci: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The figures on this page cover every call in the date range (%1), of all operations; only the call table follows the filter.</source>
        <translation>I valori di questa pagina comprendono tutte le chiamate dell’intervallo di date (%1), di tutte le operazioni; solo la tabella delle chiamate segue il filtro.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+95"/>
        <location line="+361"/>
        <location line="+60"/>
        <source>Top Call Stats</source>
        <translation>Chiamate principali</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top Call Stats — Charts</source>
        <translation>Chiamate principali — Grafici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations (%1)</source>
        <translation>Operazioni principali (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Top Call Stats — Top Targets</source>
        <translation>Chiamate principali — Destinazioni principali</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Call Stats — Table</source>
        <translation>Chiamate principali — Tabella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>prime %1 di %2 voci</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="-420"/>
        <source>Total Calls</source>
        <translation>Chiamate totali</translation>
    </message>
    <message>
        <location filename="../../src/analysis/TopCallStatsAnalysis.cpp" line="+347"/>
        <source>Time Elapsed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-11"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+121"/>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+83"/>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Record Locking</source>
        <translation>Blocco record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High wait times indicate record locking contention. Review scripts that modify records.</source>
        <translation>Tempi di attesa elevati indicano contesa di blocchi sui record. Controlla gli script che modificano record.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network</source>
        <translation>Elaborazione/rete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing time dominance may indicate complex calculations or network latency.</source>
        <translation>La prevalenza del tempo di elaborazione può indicare calcoli complessi o latenza di rete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O</source>
        <translation>I/O disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.</source>
        <translation>Tempi di I/O elevati suggeriscono problemi di prestazioni del disco. Valuta un SSD o più RAM per la cache.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Avg Elapsed</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Max Elapsed</source>
        <translation>Tempo max</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Total Wait</source>
        <translation>Attesa totale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total I/O</source>
        <translation>I/O totale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Client univoci</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-16"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+14"/>
        <source>Client Hotspots (by call count)</source>
        <translation>Client più attivi (per numero di chiamate)</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>Top Targets</source>
        <translation>Destinazioni principali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importa un DDR per tradurre gli ID delle tabelle in nomi.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-21"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+66"/>
        <source>Time Breakdown</source>
        <translation>Ripartizione del tempo</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+11"/>
        <source>Top Operations</source>
        <translation>Operazioni principali</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metric</source>
        <translation>Metrica</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+21"/>
        <source>Elapsed Time Trends</source>
        <translation>Andamento tempo trascorso</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Trascina per filtrare la tabella</translation>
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
        <translation>Mappa di calore attività (data x ora)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click cell to filter table</source>
        <translation>Fai clic su una cella per filtrare la tabella</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Operation Filter:</source>
        <translation>Filtro operazione:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Filter</source>
        <translation>Filtro operazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtered by:</source>
        <translation>Filtrato per:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 slow call (≥250ms) — %1% of all calls</source>
        <translation>1 chiamata lenta (≥250&#xa0;ms) — %1% di tutte le chiamate</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 slow calls (≥250ms) — %2% of all calls</source>
        <translation>
            <numerusform>%1 chiamata lenta (≥250&#xa0;ms) — %2% di tutte le chiamate</numerusform>
            <numerusform>%1 chiamate lente (≥250&#xa0;ms) — %2% di tutte le chiamate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 very slow call (≥1s)</source>
        <translation>1 chiamata molto lenta (≥1&#xa0;s)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 very slow calls (≥1s)</source>
        <translation>
            <numerusform>%1 chiamata molto lenta (≥1&#xa0;s)</numerusform>
            <numerusform>%1 chiamate molto lente (≥1&#xa0;s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Primary Bottleneck: </source>
        <translation>Collo di bottiglia principale: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+5"/>
        <source>All Operations</source>
        <translation>Tutte le operazioni</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%1 calls</source>
        <translation>
            <numerusform>%1 chiamata</numerusform>
            <numerusform>%1 chiamate</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 call</source>
        <translation>1 chiamata</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-138"/>
        <location line="+124"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-5"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-97"/>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+5"/>
        <location line="+97"/>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-85"/>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+11"/>
        <source>Net In</source>
        <translation>Rete in entrata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Net Out</source>
        <translation>Rete in uscita</translation>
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
        <translation>(nessuna destinazione)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Total Elapsed</source>
        <translation>Trascorso totale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encrypted</source>
        <translation>Crittografato</translation>
    </message>
</context>
<context>
    <name>quorvane::TroubleshooterView</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+18"/>
        <location line="+9"/>
        <source>Performance Troubleshooter</source>
        <translation>Risoluzione problemi di prestazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When was the server slow, who was busy then, and what did they do?</source>
        <translation>Quando il server era lento, chi era attivo in quel momento e cosa stava facendo?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Who</source>
        <translation>Chi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <location filename="../../src/analysis/Troubleshooter.cpp" line="+87"/>
        <source>By Peak</source>
        <translation>Per picco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <location line="+736"/>
        <source>No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual operations.</source>
        <translation>Nessun log TopCallStats caricato. Importa un file TopCallStats.log per approfondire le singole operazioni.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The loaded TopCallStats log has no entries in the selected date range. Widen the date range to drill into individual operations.</source>
        <translation>Il log TopCallStats caricato non ha voci nell&apos;intervallo di date selezionato. Allarga l&apos;intervallo di date per approfondire le singole operazioni.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TopCallStats log covers %1 – %2, which doesn&apos;t overlap with this spike.</source>
        <translation>Il log TopCallStats copre %1 – %2 e non si sovrappone a questo picco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries match this client in the spike window. The client may not have made any individually expensive calls during this period.</source>
        <translation>Nessuna voce TopCallStats corrisponde a questo client nella finestra del picco. Il client potrebbe non aver fatto chiamate singolarmente costose in questo periodo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries found in this time window.</source>
        <translation>Nessuna voce TopCallStats trovata in questa finestra temporale.</translation>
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
        <translation>Attesa</translation>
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
        <translation>I/O</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+2"/>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait (Record Locking)</source>
        <translation>Attesa (blocco record)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O (Disk)</source>
        <translation>I/O (disco)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>High Wait Times (Record Locking)</source>
        <translation>Tempi di attesa elevati (blocco record)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review commit frequency in scripts</source>
        <translation>Controlla la frequenza dei salvataggi negli script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduce transaction scope</source>
        <translation>Riduci l&apos;ambito delle transazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for long-running finds that hold locks</source>
        <translation>Cerca ricerche di lunga durata che tengono blocchi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review record access patterns across clients</source>
        <translation>Controlla come i client accedono ai record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High I/O Times (Disk)</source>
        <translation>Tempi di I/O elevati (disco)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check disk health and throughput</source>
        <translation>Controlla lo stato e la velocità del disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review cache hit ratio in Stats.log</source>
        <translation>Controlla il rapporto riscontri cache in Stats.log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add RAM to increase cache size</source>
        <translation>Aggiungi RAM per aumentare la cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move database files to faster storage (SSD/NVMe)</source>
        <translation>Sposta i file di database su un&apos;archiviazione più veloce (SSD/NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for complex unstored calculations</source>
        <translation>Cerca calcoli non memorizzati complessi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for large summary fields</source>
        <translation>Cerca campi riassunto di grandi dimensioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize complex find operations</source>
        <translation>Ottimizza le ricerche complesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider stored calculations or restructured queries</source>
        <translation>Valuta calcoli memorizzati o query ristrutturate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processing Time Dominant</source>
        <translation>Prevale il tempo di elaborazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High Processing Times</source>
        <translation>Tempi di elaborazione elevati</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCharts.cpp" line="+96"/>
        <source>Elapsed per Call (log)</source>
        <translation>Trascorso per chiamata (log)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Median: </source>
        <translation>Mediana: </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-212"/>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Peak Elapsed</source>
        <translation>Picco trascorso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Avg Elapsed</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bottleneck</source>
        <translation>Collo di bottiglia</translation>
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
        <translation>Chiamate</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-20"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+6"/>
        <location line="+33"/>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-10"/>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+5"/>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+54"/>
        <source>Step 1: When</source>
        <translation>Passaggio 1: Quando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter — Performance Spikes</source>
        <translation>Risoluzione problemi — Picchi di prestazioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avg elapsed/call: </source>
        <translation>Tempo medio/chiamata: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max: </source>
        <translation> • Max: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: </source>
        <translation>Media riscontri cache: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Min: </source>
        <translation> • Min: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max calls/sec: </source>
        <translation> • Max chiamate/s: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time per Call</source>
        <translation>Tempo trascorso per chiamata</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="+222"/>
        <source>Cache Hit %</source>
        <translation>Riscontri cache %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshooter — Detected Spikes</source>
        <translation>Risoluzione problemi — Picchi rilevati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Detected Spikes (cont.)</source>
        <translation>Risoluzione problemi — Picchi rilevati (segue)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Window: </source>
        <translation>Finestra: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Who</source>
        <translation>Passaggio 2: Chi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients</source>
        <translation>Risoluzione problemi — Client problematici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Time Breakdown</source>
        <translation>Ripartizione del tempo per client</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Troubleshooter — Problem Clients (Table)</source>
        <translation>Risoluzione problemi — Client problematici (tabella)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients (cont.)</source>
        <translation>Risoluzione problemi — Client problematici (segue)</translation>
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
        <translation>Tutti i client nella finestra temporale selezionata</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+11"/>
        <source>Troubleshooter — Analysis</source>
        <translation>Risoluzione problemi — Analisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total calls: </source>
        <translation>Chiamate totali: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max elapsed: </source>
        <translation> • Tempo max: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant bottleneck: </source>
        <translation>Collo di bottiglia dominante: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — Wait </source>
        <translation> — Attesa </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | I/O </source>
        <translation>% | I/O </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | Processing </source>
        <translation>% | Elaborazione </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-81"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+4"/>
        <source>Time Breakdown</source>
        <translation>Ripartizione del tempo</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+20"/>
        <source>Troubleshooter — Operations</source>
        <translation>Risoluzione problemi — Operazioni</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+22"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+3"/>
        <source>Operations by Total Elapsed Time</source>
        <translation>Operazioni per tempo trascorso totale</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+16"/>
        <source>Troubleshooter — Top Targets</source>
        <translation>Risoluzione problemi — Destinazioni principali</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Troubleshooter — Top Expensive Calls</source>
        <translation>Risoluzione problemi — Chiamate più costose</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Troubleshooter (Clients)</source>
        <translation>Risoluzione problemi (client)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Analysis)</source>
        <translation>Risoluzione problemi (analisi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Spikes)</source>
        <translation>Risoluzione problemi (picchi)</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-147"/>
        <location line="+11"/>
        <source>Spike @ %1</source>
        <translation>Picco alle %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Peak: </source>
        <translation>Picco: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: </source>
        <translation>Media: </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 intervals</source>
        <translation>
            <numerusform>%1 intervallo</numerusform>
            <numerusform>%1 intervalli</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> calls/s</source>
        <translation> chiamate/s</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Identify Performance Spikes</source>
        <translation>Individua i picchi di prestazioni</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg Elapsed/Call</source>
        <translation>Tempo medio/chiamata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Media riscontri cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Max chiamate/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Elapsed/Call</source>
        <translation>Tempo max/chiamata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Cache Hit</source>
        <translation>Min riscontri cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Remote Calls</source>
        <translation>Max chiamate remote</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Server Stats entries in the selected date range.</source>
        <translation>Nessuna voce di Statistiche server nell&apos;intervallo di date selezionato.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows elapsed time per call over time. Spikes above the threshold indicate periods of degraded performance.</source>
        <translation>Il grafico mostra il tempo trascorso per chiamata nel tempo. I picchi sopra la soglia indicano periodi di prestazioni ridotte.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Drops below 90% detected</source>
        <translation>Rilevati cali sotto il 90%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote Calls In Progress</source>
        <translation>Chiamate remote in corso</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Min peak</source>
        <translation>Picco min</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <source>Min peak: </source>
        <translation>Picco min: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 spike detected</source>
        <translation>1 picco rilevato</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 spikes detected</source>
        <translation>
            <numerusform>%1 picco rilevato</numerusform>
            <numerusform>%1 picchi rilevati</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+6"/>
        <source>Bytes In/Out</source>
        <translation>Byte in/out</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Anomalous: &gt; mean + 2 std dev</source>
        <translation>Anomalo: &gt; media + 2 dev. std.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drill into this client&apos;s calls</source>
        <translation>Approfondisci le chiamate di questo client</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Time Spikes</source>
        <translation>Torna ai picchi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Problem Clients</source>
        <translation>Individua i client problematici</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active Clients</source>
        <translation>Client attivi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Remote Calls</source>
        <translation>Chiamate remote totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Elapsed</source>
        <translation>Trascorso totale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Clients by Elapsed Time</source>
        <translation>Client principali per tempo trascorso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client Breakdown</source>
        <translation>Dettaglio client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Clients</source>
        <translation>Seleziona tutti i client</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Time window: %1 - %2</source>
        <translation>Finestra temporale: %1 - %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-70"/>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back to Clients</source>
        <translation>Torna ai client</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Expensive Operations</source>
        <translation>Individua le operazioni costose</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Calls</source>
        <translation>Chiamate totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Elapsed</source>
        <translation>Tempo max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dominant Bottleneck</source>
        <translation>Collo di bottiglia dominante</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Top Targets</source>
        <translation>Destinazioni principali</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importa un DDR per tradurre gli ID delle tabelle in nomi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top Expensive Calls</source>
        <translation>Chiamate più costose</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Client: %1</source>
        <translation>Client: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No TopCallStats Data</source>
        <translation>Nessun dato TopCallStats</translation>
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
        <translation>Il server %1 è attendibile fino all’uscita, ma non è stato possibile salvarlo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trusted server %1 is removed until you quit, but its removal could not be saved.</source>
        <translation>Il server attendibile %1 è rimosso fino all’uscita, ma non è stato possibile salvarne la rimozione.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedServersSettingsView</name>
    <message>
        <location filename="../../src/app/settings/TrustedServersSettingsView.cpp" line="+31"/>
        <source>Certificates you trusted when connecting to a FileMaker Server whose certificate your system does not trust. Each is trusted for its server and port only; a server that presents another certificate is asked about again. Remove one to be asked again on the next connection.</source>
        <translation>Certificati che hai considerato attendibili connettendoti a un FileMaker Server il cui certificato non è attendibile per il tuo sistema. Ognuno è attendibile solo per il suo server e la sua porta; a un server che presenta un altro certificato viene chiesto di nuovo. Rimuovine uno per ricevere di nuovo la richiesta alla prossima connessione.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificate SHA-256</source>
        <translation>Certificato SHA-256</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (not saved)</source>
        <translation>%1 (non salvato)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted until you quit: this could not be saved in the settings file.</source>
        <translation>Attendibile fino all’uscita: non è stato possibile salvarlo nel file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>quorvane::UserActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+225"/>
        <source>User Activity Summary</source>
        <translation>Riepilogo attività utenti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No user activity data available</source>
        <translation>Nessun dato di attività degli utenti disponibile</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+182"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Privilege Set</source>
        <translation>Set di privilegi</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Client Name</source>
        <translation>Nome client</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DBs</source>
        <translation>DB aperti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB Opens</source>
        <translation>Aperture DB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique DBs</source>
        <translation>DB univoci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Negati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Version</source>
        <translation>Ultima versione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last IP</source>
        <translation>Ultimo IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Seen</source>
        <translation>Prima visita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Seen</source>
        <translation>Ultima visita</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Not currently connected</source>
        <translation>Non connesso al momento</translation>
    </message>
</context>
<context>
    <name>quorvane::WpeView</name>
    <message>
        <location filename="../../src/views/requestlogs/WpeView.cpp" line="+21"/>
        <source>WPE Log</source>
        <translation>Log WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module Types</source>
        <translation>Tipi di modulo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>WPE autostart is %1 on this server.</source>
        <translation>L&apos;avvio automatico del WPE è %1 su questo server.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <translation>attivato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WPE errors with autostart disabled may indicate manual restart is needed.</source>
        <translation>Errori WPE con l&apos;avvio automatico disattivato possono indicare che serve un riavvio manuale.</translation>
    </message>
</context>
</TS>

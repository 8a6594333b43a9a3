<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AIAnalysisPrintPages</name>
    <message>
        <location filename="../../src/views/shared/AIAnalysisPrintPages.cpp" line="+41"/>
        <source>【 Automated analysis of the current view 】</source>
        <translation>【 Analyse automatique de la vue en cours 】</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q: </source>
        <translation>Q&#xa0;: </translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Model: </source>
        <translation>Modèle&#xa0;: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AI Analysis</source>
        <translation>Analyse IA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AI Analysis (cont.)</source>
        <translation>Analyse IA (suite)</translation>
    </message>
</context>
<context>
    <name>AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+39"/>
        <source>customized</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Default</source>
        <translation>Modifier l’original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>AccessAction</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="+38"/>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnect</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DB</source>
        <translation>Ouverture BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close DB</source>
        <translation>Fermeture BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>AnomalyRules</name>
    <message>
        <location filename="../../src/analysis/anomaly/CallAnomalyRules.cpp" line="+105"/>
        <source>%1 slow calls (%2% of window, peak %3)</source>
        <translation>%1 appels lents (%2% de la fenêtre, pic %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operations: %1</source>
        <translation>Opérations&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 record locking events (%2% of window)</source>
        <translation>%1 événements de verrouillage d’enregistrement (%2% de la fenêtre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait time dominates elapsed time — likely record lock contention</source>
        <translation>Le temps d’attente domine le temps écoulé — conflit probable de verrouillage d’enregistrements</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Client outlier: %1</source>
        <translation>Client atypique&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total elapsed %1 — exceeds mean + %2σ threshold</source>
        <translation>Temps écoulé total %1 — dépasse le seuil moyenne + %2σ</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/EventAnomalyRules.cpp" line="+53"/>
        <source>Process crash (Event 701)</source>
        <translation>Plantage de processus (événement 701)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule aborted</source>
        <translation>Programme interrompu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule blocked from running</source>
        <translation>Programme empêché de s’exécuter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 errors in 5 minutes</source>
        <translation>%1 erreurs en 5 minutes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 disconnects in %2s</source>
        <translation>%1 déconnexions en %2&#xa0;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cluster of %1 client disconnects — may indicate server instability</source>
        <translation>Série de %1 déconnexions de clients — possible instabilité du serveur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 access denied in 5 minutes</source>
        <translation>%1 accès refusés en 5 minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Possible brute force or misconfigured client</source>
        <translation>Attaque par force brute possible ou client mal configuré</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 disconnects in under 1 minute</source>
        <translation>%1 déconnexions en moins d’une minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass disconnection event — possible server crash or network failure</source>
        <translation>Déconnexion massive — plantage du serveur ou panne réseau possible</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/RequestAnomalyRules.cpp" line="+95"/>
        <source>Error codes: %1</source>
        <translation>Codes d’erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Data API errors (%2% error rate)</source>
        <translation>%1 erreurs Data API (taux d’erreur %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 OData errors (%2% error rate)</source>
        <translation>%1 erreurs OData (taux d’erreur %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 WPE errors (%2% error rate)</source>
        <translation>%1 erreurs WPE (taux d’erreur %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Error codes: %1</source>
        <translation>Codes d’erreur FM&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 script errors in 5 minutes</source>
        <translation>%1 erreurs de script en 5 minutes</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/StatsAnomalyRule.cpp" line="+89"/>
        <source>Elapsed spike: %1</source>
        <translation>Pic de temps écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-min avg %1 exceeds baseline %2 by &gt;%3σ</source>
        <translation>Moyenne sur 5 min %1 supérieure à la référence %2 de plus de %3σ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cache hit dropped to %1%</source>
        <translation>Accès au cache tombé à %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5-min avg cache hit %1%</source>
        <translation>Accès au cache moyen sur 5 min&#xa0;: %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote calls in progress avg %1, peak %2</source>
        <translation>Appels distants en cours&#xa0;: moy. %1, pic %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sustained high remote call backlog over 5-minute window</source>
        <translation>File d’appels distants élevée et persistante sur une fenêtre de 5 minutes</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
</context>
<context>
    <name>AnomalyType</name>
    <message>
        <location line="-22"/>
        <source>Elapsed Spike</source>
        <translation>Pic de temps écoulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache Hit Drop</source>
        <translation>Baisse d’accès au cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Remote Calls</source>
        <translation>Appels distants élevés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Event</source>
        <translation>Événement d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Crash</source>
        <translation>Plantage de processus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect Cluster</source>
        <translation>Série de déconnexions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programme interrompu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Blocked</source>
        <translation>Programme bloqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass Disconnect</source>
        <translation>Déconnexion massive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow Call</source>
        <translation>Appel lent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Locking</source>
        <translation>Verrouillage d’enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Outlier</source>
        <translation>Client atypique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Error</source>
        <translation>Erreur de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API Error</source>
        <translation>Erreur Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData Error</source>
        <translation>Erreur OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Alert</source>
        <translation>Alerte d’administration</translation>
    </message>
</context>
<context>
    <name>AssistantPrompts</name>
    <message>
        <location filename="../../src/ai/AssistantPrompts.cpp" line="+65"/>
        <source>Analyze this TopCallStats.log.
Each row records a single remote client request operation — specifically, the client requests (up to 25) that had the longest elapsed time during each statistics collection interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client Name.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce fichier TopCallStats.log.
Chaque ligne enregistre une seule opération de requête d’un client distant — plus précisément les requêtes client (25 au maximum) dont le temps écoulé a été le plus long pendant chaque intervalle de collecte des statistiques. Les champs de chaque ligne comprennent Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time et Client Name.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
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
        <translation>Analysez ce fichier Event.log.
Par défaut, les événements qui se produisent pendant l’exécution du Serveur de base de données sont consignés et horodatés. Les événements consignés sont généralement&#xa0;:
- le démarrage ou l’arrêt du Serveur de base de données
- les fichiers de base de données ouverts et fermés par le Serveur de base de données
- les vérifications de cohérence effectuées sur les fichiers qui n’ont pas été fermés correctement
- les programmes nouveaux, terminés, à venir et en cours d’exécution
- la raison pour laquelle un programme activé n’a pas abouti
- les erreurs de script des programmes de script FileMaker

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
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
        <translation>Analysez ce fichier Access.log.
Le fichier Access.log enregistre les événements de niveau information relatifs à l’accès des clients au Serveur de base de données. Les événements typiques sont&#xa0;:
- les clients qui se connectent au Serveur de base de données et s’en déconnectent
- l’accès aux bases de données par des comptes utilisateur précis ou par le compte Invité
- les clients dont l’accès a été refusé en raison des limites de connexion (clients FileMaker Pro, Go, WebDirect et Data API)

Les avertissements et les erreurs ne figurent pas dans ce journal — ils vont dans Event.log.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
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
        <translation>Analysez ce fichier ClientStats.log.
Chaque ligne enregistre l’activité cumulée d’un client pendant un intervalle de collecte des statistiques. Champs de chaque ligne&#xa0;:
- Client&#xa0;: nom de connexion de l’utilisateur (Pro/Go), ID de machine avec IP (ODBC/JDBC/Publication Web), ID de session (WebDirect) ou nom de connexion plus IP/nom d’hôte (Data API)
- Remote Calls&#xa0;: nombre d’appels distants terminés
- In Progress&#xa0;: nombre d’appels distants en attente
- Elapsed Time&#xa0;: microsecondes pour les appels terminés ou en attente
- I/O Time&#xa0;: microsecondes d’attente des opérations d’E/S
- Wait Time&#xa0;: microsecondes d’attente de threads ou de ressources
- Net Bytes In&#xa0;: octets reçus du client
- Net Bytes Out&#xa0;: octets envoyés au client

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Analyze this Stats.log.
The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time per call (in microseconds).

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce fichier Stats.log.
Le fichier Stats.log enregistre les mesures de performances de FileMaker Server à un intervalle d’échantillonnage régulier. Pour chaque intervalle, il relève Cache Hit %, Cache Unsaved %, Disk KB/sec (Read et Written), Network KB/sec (In et Out), Remote Calls/sec, Remote Calls In Progress et le temps Elapsed/Wait/I-O par appel (en microsecondes).

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Script Events log.
This log captures script error events from server scripts — specifically those called by the Perform Script on Server and Perform Script on Server with Callback script steps with Full Access privileges. When the Set Error Logging script step is used, its calculation result appears on the same line as the error details.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce journal des événements de script.
Ce journal consigne les erreurs de script des scripts serveur — plus précisément de ceux appelés par les pas de script Exécuter script sur serveur et Exécuter script sur serveur avec rappel avec des privilèges Accès intégral. Lorsque le pas de script Définir journalisation des erreurs est utilisé, le résultat de son calcul figure sur la même ligne que les détails de l’erreur.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this FMSEScriptErrors.log (FileMaker Server script error log).
Each entry records a server-side script error: the timestamp, session, database file, account, the script (with its internal ID), the script step (with its step number), the FileMaker error code, and an optional custom parameter passed via Set Error Logging (which may be JSON or plain text).

Note recurring errors, scripts or steps that fail repeatedly, and notable error codes. If nothing stands out, say so.</source>
        <translation>Analysez ce fichier FMSEScriptErrors.log (journal des erreurs de script de FileMaker Server).
Chaque entrée enregistre une erreur de script côté serveur&#xa0;: l’horodatage, la session, le fichier de base de données, le compte, le script (avec son ID interne), le pas de script (avec son numéro), le code d’erreur FileMaker et un paramètre personnalisé facultatif transmis via Définir journalisation des erreurs (JSON ou texte brut).

Signalez les erreurs récurrentes, les scripts ou pas qui échouent de façon répétée et les codes d’erreur notables. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Data API log.
The Data API log captures activity from FileMaker Data API calls. It records:
- all FileMaker Data API errors that have occurred
- the output payload size for each FileMaker Data API call (bytes)
- information about FileMaker Data API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce journal Data API.
Le journal Data API consigne l’activité des appels FileMaker Data API. Il enregistre&#xa0;:
- toutes les erreurs FileMaker Data API survenues
- la taille des données renvoyées par chaque appel FileMaker Data API (octets)
- des informations sur les appels FileMaker Data API qui accèdent aux bases de données hébergées

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this OData API log.
The OData API log captures activity from OData API calls. It records:
- all OData API errors that have occurred
- the output payload size for each OData API call
- information about OData API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce journal OData API.
Le journal OData API consigne l’activité des appels OData API. Il enregistre&#xa0;:
- toutes les erreurs OData API survenues
- la taille des données renvoyées par chaque appel OData API
- des informations sur les appels OData API qui accèdent aux bases de données hébergées

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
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
        <translation>Analysez ce journal Admin Console.
Le journal Admin Console consigne l’activité de l’Admin Console et de FileMaker Admin API. Les événements consignés comprennent&#xa0;:
- toutes les erreurs FileMaker Admin API
- les interactions des utilisateurs avec l’Admin Console
- le démarrage et l’arrêt de l’Admin Console
- les erreurs de test des notifications par e-mail

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Analyze this Web Publishing crash log.
This log captures Web Publishing Engine crash diagnostics — stack traces and module-level information when the WPE process encounters a fatal error. Each entry corresponds to a crash event.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce journal de plantage de la publication Web.
Ce journal consigne les diagnostics de plantage du Web Publishing Engine — piles d’appels et informations par module lorsque le processus WPE rencontre une erreur fatale. Chaque entrée correspond à un plantage.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this LoadSchedules log.
The LoadSchedules log records the results of importing schedules — including backup schedules, script schedules, message schedules, and verify database schedules. It captures the count and types of schedules created during each import, plus any errors encountered.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analysez ce journal LoadSchedules.
Le journal LoadSchedules enregistre les résultats de l’importation de programmes — notamment les programmes de sauvegarde, de script, de message et de vérification de base de données. Il relève le nombre et les types de programmes créés à chaque importation, ainsi que les erreurs rencontrées.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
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
        <translation>Analysez ce journal WPE.
Le journal WPE consigne l’activité du Web Publishing Engine. Les événements consignés comprennent&#xa0;:
- les erreurs du Web Publishing Engine (erreurs d’application, d’utilisation et système)
- les requêtes des utilisateurs finaux de FileMaker WebDirect
- les modifications des réglages de WebDirect
- les erreurs d’exécution de script et les pas non pris en charge dans WebDirect
- facultativement, le détail des requêtes XML de la Publication Web personnalisée

Les erreurs courantes (comme «&#xa0;Database not open&#xa0;») sont exclues — seules les erreurs inhabituelles sont consignées.

Signalez les événements ou tendances qui méritent l’attention d’un administrateur. Si rien ne ressort, dites-le.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?</source>
        <translation>Bref résumé de l’état du serveur d’après ces données. 3 à 5 puces au maximum. Qu’est-ce qui demande de l’attention en priorité&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explain what these findings mean for a FileMaker Server admin. What is the root cause of this client&apos;s performance issues? What should they do?</source>
        <translation>Expliquez ce que ces constats signifient pour un administrateur FileMaker Server. Quelle est la cause première des problèmes de performances de ce client&#xa0;? Que doit-il faire&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyze this incident. What is the likely root cause? How do the anomalies across different log types relate to each other? What sequence of events likely occurred? What should a FileMaker Server admin do to prevent this?</source>
        <translation>Analysez cet incident. Quelle est la cause première probable&#xa0;? Quel lien y a-t-il entre les anomalies des différents types de journaux&#xa0;? Quelle suite d’événements s’est probablement produite&#xa0;? Que doit faire un administrateur FileMaker Server pour l’éviter&#xa0;?</translation>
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
        <translation>Analysez cette fenêtre de 24 heures d’activité des scripts serveur.

PRIORITÉS (à signaler EN PREMIER s’il y en a)&#xa0;:
1. Sessions expirées, interrompues ou avec des erreurs de script — indiquez pour chacune le nom du script, le nom du programme, l’heure, le code d’erreur et la raison de l’interruption.
2. Sessions toujours en cours sans heure de fin — peut indiquer un script bloqué.
3. Sessions anormalement longues — comparez la durée de chaque script à celle des autres du même nom.

ENSUITE, si pertinent&#xa0;:
4. Conflits de programmation — scripts exécutés en même temps qui pourraient se disputer les ressources.
5. Tendances — même script qui échoue de façon répétée, programmes trop rapprochés.
6. Optimisation — quels programmes pourraient être décalés pour réduire les chevauchements.

Citez des heures, durées et noms précis tirés des données. Ignorez ce qui paraît normal.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Summarize what&apos;s in front of me.</source>
        <translation>Résumez ce que j’ai sous les yeux.</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <location filename="../../src/components/cards/Badge.cpp" line="+43"/>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DB</source>
        <translation>Ouverture BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close DB</source>
        <translation>Fermeture BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denied</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CSVExport</name>
    <message>
        <location filename="../../src/components/table/rows/CSVExport.cpp" line="+192"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+123"/>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The CSV file could not be saved.</source>
        <translation>Le fichier CSV n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Exporting %1 rows...</source>
        <translation>Exportation de %1 lignes...</translation>
    </message>
    <message>
        <location filename="../../src/components/table/rows/RowWorkProgress.cpp" line="+22"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <location filename="../../src/ai/ChatMessage.cpp" line="+47"/>
        <source>The model read only %1 of the %2 tokens sent: this answer rests on part of the data.</source>
        <translation>Le modèle n&apos;a lu que %1 des %2 jetons envoyés : cette réponse repose sur une partie des données.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The model read only %1 tokens, as many as its context window holds: this answer rests on part of the data.</source>
        <translation>Le modèle n&apos;a lu que %1 jetons, autant que sa fenêtre de contexte en contient : cette réponse repose sur une partie des données.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The model has not yet said how much of the question it read.</source>
        <translation>Le modèle n&apos;a pas encore indiqué quelle part de la question il a lue.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The answer stopped where the model&apos;s context window was full: it is cut off, not complete.</source>
        <translation>La réponse s&apos;est arrêtée là où la fenêtre de contexte du modèle était pleine : elle est tronquée, pas complète.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server stopped the answer at its length limit: it is cut off, not complete.</source>
        <translation>Le serveur a arrêté la réponse à sa limite de longueur : elle est tronquée, pas complète.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The question and the answer together passed the model&apos;s context window of %1 tokens: the model dropped part of the question while it wrote, and this answer rests on part of the data.</source>
        <translation>La question et la réponse ensemble ont dépassé la fenêtre de contexte du modèle de %1 jetons : le modèle a abandonné une partie de la question en rédigeant, et cette réponse repose sur une partie des données.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The model did not say how much of the question it read.</source>
        <translation>Le modèle n’a pas indiqué quelle part de la question il a lue.</translation>
    </message>
</context>
<context>
    <name>ChatMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+370"/>
        <source>You</source>
        <translation>Vous</translation>
    </message>
</context>
<context>
    <name>ChatStream</name>
    <message>
        <location filename="../../src/ai/providers/ChatStream.cpp" line="+23"/>
        <source>Model context window exceeded. Try a narrower date filter or a model with a larger context window.</source>
        <translation>Fenêtre de contexte du modèle dépassée. Essayez un filtre de dates plus étroit ou un modèle doté d’une fenêtre de contexte plus grande.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The model returned no answer.</source>
        <translation>Le modèle n’a renvoyé aucune réponse.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The server sent a line longer than 1 MiB.</source>
        <translation>Le serveur a envoyé une ligne de plus de 1 Mio.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The server sent an answer longer than 4 million characters.</source>
        <translation>Le serveur a envoyé une réponse de plus de 4 millions de caractères.</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>The connection closed before the answer was finished.</source>
        <translation>La connexion a été fermée avant la fin de la réponse.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <location filename="../../src/app/sidebar/StatusSummaries.cpp" line="+13"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+43"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="-6"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>DDRParseError</name>
    <message>
        <location filename="../../src/ddr/DDRXMLReader.cpp" line="+155"/>
        <source>XML parse error: %1</source>
        <translation>Erreur d’analyse XML&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a valid DDR XML file (expected &lt;FMPReport&gt; root element)</source>
        <translation>Fichier XML de DDR non valide (élément racine &lt;FMPReport&gt; attendu)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR XML missing &lt;File&gt; element</source>
        <translation>Élément &lt;File&gt; absent du XML de DDR</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Could not decode XML at %1</source>
        <translation>Impossible de décoder le XML à %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unknown parse error</source>
        <translation>Erreur d’analyse inconnue</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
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
        <translation>Quorvane&#xa0;: rapport de diagnostic de l’analyseur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic report copied to your clipboard. Paste it below this line.</source>
        <translation>Rapport de diagnostic copié dans le presse-papiers. Collez-le sous cette ligne.</translation>
    </message>
</context>
<context>
    <name>EndpointURL</name>
    <message>
        <location filename="../../src/ai/providers/EndpointURL.cpp" line="+44"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Cette URL ne semble pas valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only http and https addresses can be used.</source>
        <translation>Seules les adresses http et https sont acceptées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the user name and password from the address; put an API key in its own field.</source>
        <translation>Retirez le nom d’utilisateur et le mot de passe de l’adresse&#xa0;; placez la clé d’API dans son propre champ.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An API key is only sent over https, or over http to this computer.</source>
        <translation>Une clé d’API n’est envoyée que via https, ou via http vers cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>EventCategory</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-26"/>
        <source>Process Crash</source>
        <translation>Plantage de processus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Disconnect</source>
        <translation>Déconnexion client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Started</source>
        <translation>Programme démarré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Completed</source>
        <translation>Programme terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Error</source>
        <translation>Erreur de programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programme interrompu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Timeout</source>
        <translation>Délai du programme dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Running</source>
        <translation>Programme en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Queued</source>
        <translation>Programme en file d’attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Skipped</source>
        <translation>Programme ignoré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Config</source>
        <translation>Config. du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Opened</source>
        <translation>Base ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Closed</source>
        <translation>Base fermée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Error</source>
        <translation>Erreur de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Started</source>
        <translation>Serveur démarré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stopped</source>
        <translation>Serveur arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Error</source>
        <translation>Erreur serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIClient</name>
    <message>
        <location filename="../../src/server/FMAdminAPIClient.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s reply is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIError</name>
    <message>
        <location filename="../../src/server/FMAdminAPIError.cpp" line="+63"/>
        <source>Server error (%1): %2</source>
        <translation>Erreur du serveur (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network error: %1</source>
        <translation>Erreur réseau&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to parse server response: %1</source>
        <translation>Impossible d’analyser la réponse du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server &quot;%1&quot; uses a certificate that is not trusted.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» utilise un certificat non approuvé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Authentication failed. Check your username and password.</source>
        <translation>Échec de l’authentification. Vérifiez votre nom d’utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid response from server.</source>
        <translation>Réponse du serveur non valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session expired. Reconnecting...</source>
        <translation>Session expirée. Reconnexion...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The server &quot;%1&quot; presents a different certificate from the one you trusted.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» présente un certificat différent de celui que vous avez approuvé.</translation>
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
        <translation>Outil d’analyse des journaux de FileMaker Server</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Supported Log Types</source>
        <translation>Types de journaux pris en charge</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Resources &amp; Log Locations</source>
        <translation>Ressources et emplacement des journaux</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default FMS Log Locations:</source>
        <translation>Emplacements par défaut des journaux FMS&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>macOS: /Library/FileMaker Server/Logs/</source>
        <translation>macOS&#xa0;: /Library/FileMaker Server/Logs/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows: C:\Program Files\FileMaker\FileMaker Server\Logs\</source>
        <translation>Windows&#xa0;: C:\Program Files\FileMaker\FileMaker Server\Logs\</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux: /opt/FileMaker/FileMaker Server/Logs/</source>
        <translation>Linux&#xa0;: /opt/FileMaker/FileMaker Server/Logs/</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The app runs 100% on this computer by default — your logs are parsed locally and not uploaded to any server. Data only leaves your machine if you set up a cloud or remote LLM endpoint.</source>
        <translation>Par défaut, l’application s’exécute entièrement sur cet ordinateur — vos journaux sont analysés localement et ne sont envoyés à aucun serveur. Les données ne quittent votre machine que si vous configurez un point de terminaison LLM cloud ou distant.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This tool is not affiliated with Claris International Inc. or FileMaker. It is provided as-is for educational and diagnostic purposes.</source>
        <translation>Cet outil n’est affilié ni à Claris International Inc. ni à FileMaker. Il est fourni tel quel, à des fins pédagogiques et de diagnostic.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Quorvane is developed in English. This translation was produced with technology assistance — if you spot wording or grammar that could be better, please let us know at </source>
        <translation>Quorvane est développé en anglais. Cette traduction a été réalisée avec l’aide de la technologie — si vous remarquez une formulation ou une faute qui pourrait être améliorée, écrivez-nous à </translation>
    </message>
</context>
<context>
    <name>FileStaging</name>
    <message>
        <location filename="../../src/app/import/FileStaging.cpp" line="+72"/>
        <source>Only .log and .txt files can be loaded.</source>
        <translation>Seuls les fichiers .log et .txt peuvent être chargés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be found or read.</source>
        <translation>Le fichier est introuvable ou illisible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is 200 MB or larger.</source>
        <translation>Le fichier fait 200 Mo ou plus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file of this name is already staged.</source>
        <translation>Un fichier portant ce nom est déjà dans la liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is already loaded and has not changed since.</source>
        <translation>Ce fichier est déjà chargé et n’a pas changé depuis.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../../src/help/AnalysisToolPages.cpp" line="+12"/>
        <source>The troubleshooter needs three log types loaded together:</source>
        <translation>Le dépannage nécessite trois types de journaux chargés ensemble&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stats.log — performance metrics at the level of the server.</source>
        <translation>Stats.log — les mesures de performances au niveau du serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClientStats.log — resource usage per client.</source>
        <translation>ClientStats.log — l’utilisation des ressources par client.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TopCallStats.log — the timing of individual operations.</source>
        <translation>TopCallStats.log — la durée de chaque opération.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once all three are loaded, the sidebar shows a &quot;Troubleshooter&quot; link under Tools.</source>
        <translation>Une fois les trois chargés, la barre latérale affiche un lien «&#xa0;Dépannage&#xa0;» sous Outils.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This step shows a timeline of the server&apos;s performance with automatic detection of spikes. It names the main type of bottleneck and highlights the periods with the highest elapsed times. Click a detected spike to see its details.</source>
        <translation>Cette étape affiche une chronologie des performances du serveur avec détection automatique des pics. Elle nomme le principal type de goulot d’étranglement et met en évidence les périodes aux temps écoulés les plus élevés. Cliquez sur un pic détecté pour en voir le détail.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by client to show which users or applications consumed the most resources: per client the elapsed time, the number of calls, and how the time divides into Wait, I/O and Processing.</source>
        <translation>Cette étape détaille par client les utilisateurs ou applications qui ont consommé le plus de ressources&#xa0;: pour chaque client, le temps écoulé, le nombre d’appels et la répartition du temps entre attente, E/S et traitement.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by database and operation to find which operations caused the most elapsed time, and helps to tell whether the problem lies in a particular file, layout or script.</source>
        <translation>Cette étape détaille par base de données et par opération celles qui ont causé le plus de temps écoulé, et aide à déterminer si le problème vient d’un fichier, d’un modèle ou d’un script particulier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+149"/>
        <location line="+118"/>
        <source>Requirements</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Step 1: When</source>
        <translation>Étape 1 : Quand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Who</source>
        <translation>Étape 2 : Qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: What</source>
        <translation>Étape 3 : Quoi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+50"/>
        <source>Performance Troubleshooter</source>
        <translation>Dépannage des performances</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool detects anomalies across all loaded log types by itself, groups them into incidents that belong together in time, and helps you find their root causes by matching them against known failure patterns of FileMaker Server.</source>
        <translation>L’outil détecte seul les anomalies dans tous les types de journaux chargés, les regroupe en incidents proches dans le temps et vous aide à trouver leurs causes premières en les comparant aux schémas de panne connus de FileMaker Server.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats logs, Log Correlation looks across all log types for events that happened at the same time, for example connecting crashes with disconnects and script errors with spikes of elapsed time.</source>
        <translation>Alors que le Dépannage des performances examine en détail les journaux Stats, ClientStats et TopCallStats, la Corrélation des journaux recherche dans tous les types de journaux les événements survenus en même temps, par exemple pour relier des plantages à des déconnexions, ou des erreurs de script à des pics de temps écoulé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least 2 different log types must be loaded; the more log types are loaded, the more correlations across logs can be found. When the tool is available, the sidebar shows a &quot;Log Correlation&quot; link under Tools.</source>
        <translation>Au moins 2 types de journaux différents doivent être chargés&#xa0;; plus il y en a, plus l’outil trouve de corrélations entre journaux. Lorsque l’outil est disponible, la barre latérale affiche un lien «&#xa0;Corrélation des journaux&#xa0;» sous Outils.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step shows every detected incident, sorted by severity. Each incident card shows:</source>
        <translation>Cette étape affiche chaque incident détecté, trié par gravité. Chaque carte d’incident indique&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time window and the duration.</source>
        <translation>La fenêtre temporelle et la durée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log types that contributed, each with its number of anomalies.</source>
        <translation>Les types de journaux concernés, chacun avec son nombre d’anomalies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A severity badge (Critical or Warning).</source>
        <translation>Un badge de gravité (Critique ou Avertissement).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A summary of the kinds of anomaly found.</source>
        <translation>Un résumé des types d’anomalies trouvés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click an incident card to drill into the incident&apos;s details.</source>
        <translation>Cliquez sur une carte d’incident pour afficher le détail de l’incident.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This step shows one timeline of all anomalies within the incident, arranged by log type. The section of each log type has stat cards and a clickable data table of the anomalies found in the incident&apos;s time window. The &quot;Jump to Root Cause Analysis&quot; button scrolls to the analysis section.</source>
        <translation>Cette étape affiche une chronologie unique de toutes les anomalies de l’incident, classées par type de journal. La section de chaque type de journal comporte des cartes de statistiques et un tableau cliquable des anomalies trouvées dans la fenêtre temporelle de l’incident. Le bouton «&#xa0;Aller à l’analyse des causes&#xa0;» fait défiler jusqu’à la section d’analyse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Root Cause Analysis section matches the incident&apos;s pattern of anomalies against known failure modes of FileMaker Server. The Key Details section picks out of the incident&apos;s data the particular error codes, the failing scripts, the slow operations and the outlying clients.</source>
        <translation>La section Analyse des causes premières compare le schéma d’anomalies de l’incident aux modes de défaillance connus de FileMaker Server. La section Détails clés extrait des données de l’incident les codes d’erreur, les scripts en échec, les opérations lentes et les clients atypiques.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cross-log patterns need anomalies from more than one log type:</source>
        <translation>Les schémas inter-journaux nécessitent des anomalies de plusieurs types de journaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Performance Impact — cache drops together with spikes of elapsed time during a backup.</source>
        <translation>Impact des sauvegardes sur les performances — baisses du cache accompagnées de pics de temps écoulé pendant une sauvegarde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Resource Exhaustion — CPU or memory alerts together with degraded performance.</source>
        <translation>Épuisement des ressources du serveur — alertes processeur ou mémoire accompagnées d’une baisse des performances.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking Contention — wait time that dominates, together with slow calls.</source>
        <translation>Conflits de verrouillage d’enregistrements — temps d’attente prépondérant accompagné d’appels lents.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Error Cascade — script failures together with an impact on performance.</source>
        <translation>Cascade d’erreurs de script — échecs de scripts accompagnés d’un impact sur les performances.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Crash / Instability — process crashes together with mass disconnects.</source>
        <translation>Plantage / instabilité du serveur — plantages de processus accompagnés de déconnexions massives.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Load Impact — Data API errors together with degraded performance.</source>
        <translation>Impact de la charge API — erreurs Data API accompagnées d’une baisse des performances.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standalone patterns fire on a single log type:</source>
        <translation>Les schémas autonomes se déclenchent sur un seul type de journal&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persistent Script Errors — recurring bursts of script errors without an impact on the server&apos;s performance.</source>
        <translation>Erreurs de script persistantes — salves récurrentes d’erreurs de script sans impact sur les performances du serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Error Spike — spikes of the API error rate without an impact on the server&apos;s performance.</source>
        <translation>Pic d’erreurs API — pics du taux d’erreurs API sans impact sur les performances du serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Log Error Burst — server errors concentrated in the Event Log.</source>
        <translation>Salve d’erreurs du journal des événements — erreurs serveur concentrées dans le journal des événements.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation — spikes of elapsed time with no anomalies in the other log types.</source>
        <translation>Dégradation des performances — pics de temps écoulé sans anomalie dans les autres types de journaux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every matched pattern comes with a confidence level and recommendations to act on.</source>
        <translation>Chaque schéma reconnu est accompagné d’un niveau de confiance et de recommandations concrètes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An incident&apos;s severity is the highest severity among the anomalies it contains. Anomalies are flagged critical when they lie far from the baseline:</source>
        <translation>La gravité d’un incident est la plus élevée parmi celles des anomalies qu’il contient. Les anomalies sont marquées critiques lorsqu’elles s’écartent fortement de la référence&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process crashes (Event 701) and mass disconnects are always critical.</source>
        <translation>Les plantages de processus (événement 701) et les déconnexions massives sont toujours critiques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAC resource alerts, for CPU, memory and disk, are always critical.</source>
        <translation>Les alertes de ressources FAC (processeur, mémoire et disque) sont toujours critiques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spikes of elapsed time more than 4 sigma above the mean, and drops of the cache hit rate below 90%.</source>
        <translation>Les pics de temps écoulé de plus de 4 sigma au-dessus de la moyenne, et les baisses du taux d’accès au cache sous 90&#xa0;%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error bursts, disconnect clusters or slow calls at 2 to 3 times the configured threshold.</source>
        <translation>Les salves d’erreurs, séries de déconnexions ou appels lents atteignant 2 à 3 fois le seuil configuré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API error rates above 50%.</source>
        <translation>Les taux d’erreurs API supérieurs à 50&#xa0;%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &quot;Threshold Adjustment&quot; button in the step bar opens the Detection Thresholds panel, where you can adjust the sensitivity per log type:</source>
        <translation>Le bouton «&#xa0;Réglage des seuils&#xa0;» de la barre d’étapes ouvre le panneau «&#xa0;Seuils de détection&#xa0;», où vous pouvez régler la sensibilité par type de journal&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Events — the minimum number of errors per 5-minute window.</source>
        <translation>Événements de script — le nombre minimal d’erreurs par fenêtre de 5 minutes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log — the minimum counts of an error burst and of a disconnect cluster.</source>
        <translation>Journal des événements — les nombres minimaux d’une salve d’erreurs et d’une série de déconnexions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Log — the minimum counts of denied access and of a mass disconnect.</source>
        <translation>Journal d’accès — les nombres minimaux d’accès refusés et d’une déconnexion massive.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stats — the sigma multiplier and the warning level of the cache hit rate.</source>
        <translation>Statistiques serveur — le multiplicateur sigma et le niveau d’avertissement du taux d’accès au cache.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats — the slow-call threshold and the minimum percentage.</source>
        <translation>Appels principaux — le seuil d’appel lent et le pourcentage minimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats — the sigma multiplier for outliers.</source>
        <translation>Statistiques clients — le multiplicateur sigma des clients atypiques.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Errors — the minimum error rate in percent.</source>
        <translation>Data API / OData / WPE Errors — le taux d’erreurs minimal en pourcentage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After adjusting, click &quot;Re-analyze&quot; to run the detection again with the new thresholds.</source>
        <translation>Après le réglage, cliquez sur «&#xa0;Réanalyser&#xa0;» pour relancer la détection avec les nouveaux seuils.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every threshold section it applies to has an &quot;Omit errors&quot; disclosure that lists the most frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them from anomaly detection, which helps to filter out harmless errors such as PSoS with a found set of 0 or layout problems of the Data API. Omitted errors still appear in the individual log views; they are excluded from the correlation analysis only.</source>
        <translation>Chaque section de seuils concernée comporte une zone dépliable «&#xa0;Ignorer erreurs&#xa0;» qui liste les codes d’erreur les plus fréquents des données chargées, triés par fréquence. Cocher des codes les exclut de la détection d’anomalies, ce qui aide à écarter les erreurs bénignes, comme un PSoS avec un ensemble trouvé vide ou des problèmes de modèle de la Data API. Les erreurs ignorées restent visibles dans les vues de chaque journal&#xa0;; elles ne sont exclues que de l’analyse de corrélation.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) rather than by fixed thresholds, so the detection adapts to your server&apos;s normal baseline. Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts at most 1 hour.</source>
        <translation>Les anomalies sont détectées par des statistiques (la moyenne plus N sigma sur des tranches de 5 minutes) plutôt que par des seuils fixes&#xa0;: la détection s’adapte ainsi au niveau de référence normal de votre serveur. Les anomalies espacées de 5 minutes au plus sont regroupées en un incident, et un incident dure au plus 1 heure.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+118"/>
        <location filename="../../src/help/AssistantPage.cpp" line="+119"/>
        <location filename="../../src/help/DDRImportPage.cpp" line="+71"/>
        <location filename="../../src/help/GettingStartedPages.cpp" line="+128"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+69"/>
        <source>What It Does</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Step 1: Detected Incidents</source>
        <translation>Étape 1&#xa0;: Incidents détectés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Incident Analysis</source>
        <translation>Étape 2&#xa0;: analyse de l’incident</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root Cause Patterns</source>
        <translation>Schémas de causes premières</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incident Severity</source>
        <translation>Gravité des incidents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurable Thresholds</source>
        <translation>Seuils configurables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit Noise Errors</source>
        <translation>Ignorer les erreurs parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection Method</source>
        <translation>Méthode de détection</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts and Perform Script on Server (PSoS) sessions ran, how long they took and whether they completed successfully. It helps to find scheduling conflicts, long-running scripts and recurring failures.</source>
        <translation>L’outil présente l’exécution des scripts de FileMaker Server sous forme de diagramme de Gantt&#xa0;: quand les scripts programmés et les sessions Exécuter script sur serveur (PSoS) ont été exécutés, combien de temps ils ont duré et s’ils se sont terminés correctement. Il aide à repérer les conflits de programmation, les scripts trop longs et les échecs récurrents.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS sessions), or both; the more data is loaded, the more complete the timeline. It is listed in the sidebar under Tools when it is available.</source>
        <translation>L’outil nécessite le journal des événements (pour les scripts programmés) ou le journal d’accès (pour les sessions PSoS), ou les deux&#xa0;; plus il y a de données chargées, plus la chronologie est complète. Il figure dans la barre latérale sous Outils lorsqu’il est disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schedule — scripts started by FileMaker Server schedules. These sessions are built from the Event Log&apos;s start, complete and abort events and cross-referenced with the Access Log for additional timing data.</source>
        <translation>Programme — scripts lancés par les programmes de FileMaker Server. Ces sessions sont construites à partir des événements de démarrage, de fin et d’interruption du journal des événements, et recoupées avec le journal d’accès pour obtenir des données de durée supplémentaires.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PSoS (Perform Script on Server) — scripts started by client requests through the Perform Script on Server script step. These sessions are built from the Access Log&apos;s connect and disconnect events of FileMaker Script clients.</source>
        <translation>PSoS (Exécuter script sur serveur) — scripts lancés par des requêtes client via le pas de script Exécuter script sur serveur. Ces sessions sont construites à partir des événements de connexion et de déconnexion des clients FileMaker Script dans le journal d’accès.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed (green) — the script finished normally.</source>
        <translation>Terminé (vert) — le script s’est terminé normalement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripting Error (red) — the script completed with an error code.</source>
        <translation>Erreur de script (rouge) — le script s’est terminé avec un code d’erreur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeout (orange) — the schedule exceeded its configured time limit.</source>
        <translation>Délai dépassé (orange) — le programme a dépassé sa durée maximale configurée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aborted (gray) — the schedule was stopped (server shutdown, unsupported script step, an administrator&apos;s action, or the FMSE process stopped).</source>
        <translation>Interrompu (gris) — le programme a été arrêté (arrêt du serveur, pas de script non pris en charge, action d’un administrateur ou arrêt du processus FMSE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running (blue, dashed) — the script started, but no end event was found in the loaded log data.</source>
        <translation>En cours (bleu, pointillés) — le script a démarré, mais aucun événement de fin n’a été trouvé dans les journaux chargés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each bar is one script session; its horizontal position and its width show when it ran and how long it took. The day navigator (&lt; &gt;) steps through the days that have data.</source>
        <translation>Chaque barre est une session de script&#xa0;; sa position horizontale et sa largeur indiquent quand elle s’est exécutée et combien de temps elle a duré. Le navigateur de jours (&lt; &gt;) parcourt les jours qui ont des données.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click any bar to see the session&apos;s details: script name, schedule name, start and end times, duration, status, the databases opened, and error codes with their descriptions.</source>
        <translation>Cliquez sur une barre pour voir le détail de la session&#xa0;: nom du script, nom du programme, heures de début et de fin, durée, statut, bases de données ouvertes et codes d’erreur avec leur description.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The filter (All / Schedules / PSoS) narrows the chart to one session type.</source>
        <translation>Le filtre (Tous / Programmes / PSoS) limite le diagramme à un type de session.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The concurrency chart below the Gantt chart shows how many scripts were running at the same time at each point of the day.</source>
        <translation>Le graphique de simultanéité sous le diagramme de Gantt indique combien de scripts s’exécutaient en même temps à chaque moment de la journée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When both the Event Log and the Access Log are loaded, the timeline cross-references them for a more complete picture:</source>
        <translation>Lorsque le journal des événements et le journal d’accès sont tous deux chargés, la chronologie les recoupe pour une vue plus complète&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule sessions that have a start event but no completion event in the Event Log are matched against Access Log disconnect times, which supply the missing end time.</source>
        <translation>Les sessions de programme qui ont un événement de démarrage mais aucun événement de fin dans le journal des événements sont rapprochées des heures de déconnexion du journal d’accès, qui fournissent l’heure de fin manquante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The databases opened during a session are identified from the Access Log&apos;s open and close events.</source>
        <translation>Les bases de données ouvertes pendant une session sont identifiées à partir des événements d’ouverture et de fermeture du journal d’accès.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When a session has a scripting error, the detail panel shows the FileMaker error code with its description from the built-in FileMaker error dictionary. Abort reasons are taken directly from the description text of the Event Log.</source>
        <translation>Lorsqu’une session comporte une erreur de script, le panneau de détail affiche le code d’erreur FileMaker et sa description tirée du dictionnaire intégré des erreurs FileMaker. Les raisons d’interruption sont reprises directement du texte de description du journal des événements.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click &quot;Explain These Findings&quot; for an AI analysis of the current day&apos;s script activity. The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and suggestions for optimisation.</source>
        <translation>Cliquez sur «&#xa0;Expliquer ces résultats&#xa0;» pour une analyse par IA de l’activité des scripts du jour affiché. L’IA signale d’abord les problèmes (délais dépassés, interruptions et erreurs), puis les conflits de programmation et des suggestions d’optimisation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scripts that consistently time out — their schedule&apos;s time limit may need raising, or the script optimising.</source>
        <translation>Scripts qui dépassent régulièrement leur délai — il faut peut-être augmenter la durée maximale du programme, ou optimiser le script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlapping schedules — several scripts running at the same time can compete for the server&apos;s resources.</source>
        <translation>Programmes qui se chevauchent — plusieurs scripts exécutés en même temps peuvent se disputer les ressources du serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring scripting errors — the error code tells what is failing.</source>
        <translation>Erreurs de script récurrentes — le code d’erreur indique ce qui échoue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aborted schedules — the abort reason (server stopped, unsupported script step, administrator&apos;s action) tells why.</source>
        <translation>Programmes interrompus — la raison de l’interruption (serveur arrêté, pas de script non pris en charge, action d’un administrateur) en indique la cause.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running sessions with no end — the log file may have been cut off, or the script may really hang.</source>
        <translation>Sessions en cours sans fin — le fichier journal a peut-être été tronqué, ou le script est réellement bloqué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very long PSoS sessions — they may come from a client-triggered script that takes too long and occupies a slot of the server&apos;s scripting engine.</source>
        <translation>Sessions PSoS très longues — elles peuvent provenir d’un script déclenché par un client qui dure trop longtemps et occupe un emplacement du moteur de script du serveur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Types</source>
        <translation>Types de session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session Statuses</source>
        <translation>Statuts des sessions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Chart</source>
        <translation>Lecture du diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-Log Enrichment</source>
        <translation>Enrichissement inter-journaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code Lookup</source>
        <translation>Recherche des codes d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Analysis</source>
        <translation>Analyse IA</translation>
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
        <translation>Points à surveiller</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Chronologie serveur</translation>
    </message>
    <message>
        <location filename="../../src/help/AssistantPage.cpp" line="-108"/>
        <source>An AI model analyses your log data and reports the key findings. By default this runs 100% locally through Ollama or LM Studio, and nothing leaves your computer. You may also connect a custom or cloud endpoint of your own (such as OpenAI); the data being analysed is then sent to that endpoint. Quorvane marks the selected model as Local or Remote, so this is always clear.</source>
        <translation>Un modèle d’IA analyse vos données de journal et présente les constats essentiels. Par défaut, l’analyse s’exécute entièrement en local via Ollama ou LM Studio, et rien ne quitte votre ordinateur. Vous pouvez aussi connecter votre propre point de terminaison personnalisé ou cloud (comme OpenAI)&#xa0;; les données analysées sont alors envoyées à ce point de terminaison. Quorvane indique si le modèle choisi est Local ou Distant, pour que ce soit toujours clair.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Once a provider is connected, a purple &quot;Explain These Findings&quot; button appears in the toolbar of every view whose currently filtered data fits within the model&apos;s context window. Click it for a one-time AI analysis of the data you are looking at.</source>
        <translation>Une fois un fournisseur connecté, un bouton violet «&#xa0;Expliquer ces résultats&#xa0;» apparaît dans la barre d’outils de chaque vue dont les données filtrées tiennent dans la fenêtre de contexte du modèle. Cliquez dessus pour une analyse IA ponctuelle des données affichées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also connect any OpenAI-compatible endpoint. The models of all connected providers appear in one single picker.</source>
        <translation>Quorvane détecte automatiquement au démarrage un Ollama ou un LM Studio local, et vous pouvez aussi connecter tout point de terminaison compatible OpenAI. Les modèles de tous les fournisseurs connectés apparaissent dans un seul sélecteur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ollama — download it from ollama.com and pull a model (for example &quot;ollama pull qwen2:7b&quot;); it then runs in the background by itself.</source>
        <translation>Ollama — téléchargez-le sur ollama.com et récupérez un modèle (par exemple «&#xa0;ollama pull qwen2:7b&#xa0;»)&#xa0;; il s’exécute ensuite seul en arrière-plan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LM Studio — download it from lmstudio.ai, load a model, then start the local server from LM Studio&apos;s Developer tab.</source>
        <translation>LM Studio — téléchargez-le sur lmstudio.ai, chargez un modèle, puis démarrez le serveur local depuis l’onglet Developer de LM Studio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom or cloud — click Manage Connections to add any OpenAI-compatible endpoint: a local tool on a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used with your own API key. The keys are stored in the system keychain (through the Secret Service).</source>
        <translation>Personnalisé ou cloud — cliquez sur Gérer les connexions pour ajouter tout point de terminaison compatible OpenAI&#xa0;: un outil local sur un port personnalisé, un serveur de votre réseau ou un fournisseur cloud (OpenAI, Gemini, etc.) utilisé avec votre propre clé d’API. Les clés sont conservées dans le trousseau du système (via le Secret Service).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you start a local provider after Quorvane was opened, click the refresh button on the AI Assistant screen. Custom and cloud endpoints appear as soon as they are added.</source>
        <translation>Si vous démarrez un fournisseur local après l’ouverture de Quorvane, cliquez sur le bouton d’actualisation de l’écran Assistant IA. Les points de terminaison personnalisés et cloud apparaissent dès leur ajout.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the model from the drop-down on the AI Assistant screen. The model details show the family, the quantization level and the context window size. Every model is tagged with its provider (Ollama, LM Studio, or a custom/cloud connection).</source>
        <translation>Choisissez le modèle dans la liste déroulante de l’écran Assistant IA. Les détails du modèle indiquent la famille, le niveau de quantification et la taille de la fenêtre de contexte. Chaque modèle est marqué de son fournisseur (Ollama, LM Studio ou une connexion personnalisée/cloud).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models tend to invent details that are not in the log at all, such as made-up user names, schedule names, error patterns or events. Always check AI output against the raw data.</source>
        <translation>Recommandé&#xa0;: 7B paramètres ou plus (en général 4 Go ou plus sur disque). Les modèles plus petits ont tendance à inventer des détails absents du journal, comme des noms d’utilisateur, des noms de programmes, des schémas d’erreur ou des événements imaginaires. Vérifiez toujours les réponses de l’IA par rapport aux données brutes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sweet spot for most users: a 7B model, such as &quot;qwen2:7b&quot; or &quot;llama3:8b&quot;.</source>
        <translation>Le meilleur compromis pour la plupart des utilisateurs&#xa0;: un modèle 7B, comme «&#xa0;qwen2:7b&#xa0;» ou «&#xa0;llama3:8b&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger models (14B+) — the best analysis quality, but they need more RAM and may cause noticeable lag. A model of 20B or more can exceed the available memory of a computer with 16 GB and make the whole system unresponsive.</source>
        <translation>Modèles plus grands (14B+) — la meilleure qualité d’analyse, mais ils demandent plus de RAM et peuvent provoquer des ralentissements sensibles. Un modèle de 20B ou plus peut dépasser la mémoire disponible d’un ordinateur de 16 Go et bloquer tout le système.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The context window decides how much log data the AI can analyse at once. Half of it is reserved for the AI&apos;s response, which sets the &quot;prompt budget&quot; for the data. When the filtered data exceeds the prompt budget, clicking the button opens a panel with token-usage details and suggestions for making the data set smaller; the panel updates live while you adjust the date range.</source>
        <translation>La fenêtre de contexte détermine la quantité de données de journal que l’IA peut analyser en une fois. La moitié est réservée à la réponse de l’IA, ce qui fixe le «&#xa0;budget de prompt&#xa0;» pour les données. Lorsque les données filtrées dépassent ce budget, le bouton ouvre un panneau avec le détail de l’utilisation des jetons et des suggestions pour réduire le jeu de données&#xa0;; le panneau se met à jour en direct pendant que vous ajustez la plage de dates.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>For known models the context window is filled in automatically, but you can override it by clicking the value and setting a custom size. This helps with models Quorvane does not recognise, because some providers do not report their context size. The override is remembered per model.</source>
        <translation>Pour les modèles connus, la fenêtre de contexte est renseignée automatiquement, mais vous pouvez la remplacer en cliquant sur la valeur et en saisissant une taille personnalisée. C’est utile pour les modèles que Quorvane ne reconnaît pas, car certains fournisseurs n’indiquent pas la taille de leur contexte. La valeur est mémorisée par modèle.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every view has its own default question, which is sent to the AI when you click &quot;Explain These Findings&quot;. To change what is asked, open Settings (%1) → AI Prompts and edit the prompt of any of the 17 supported views. A &quot;customized&quot; badge appears next to views with an override, and Reset on a customized view restores the default. Customizations persist across launches of Quorvane.</source>
        <translation>Chaque vue a sa propre question par défaut, envoyée à l’IA lorsque vous cliquez sur «&#xa0;Expliquer ces résultats&#xa0;». Pour changer la question, ouvrez Paramètres (%1) → Prompts IA et modifiez le prompt de l’une des 17 vues prises en charge. Un badge «&#xa0;personnalisé&#xa0;» apparaît à côté des vues modifiées, et Réinitialiser sur une vue personnalisée rétablit le prompt par défaut. Les personnalisations sont conservées d’un lancement de Quorvane à l’autre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Selected rows — in any data table, select one or more rows, right-click and choose Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being their number) to have just those entries analysed.</source>
        <translation>Lignes sélectionnées — dans n’importe quel tableau de données, sélectionnez une ou plusieurs lignes, faites un clic droit et choisissez Analyser la ligne avec l’IA (ou Analyser N lignes avec l’IA si plusieurs lignes sont sélectionnées, N étant leur nombre) pour ne faire analyser que ces entrées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Views — analyses the full filtered data set of the current log type.</source>
        <translation>Vues des journaux — analyse l’ensemble des données filtrées du type de journal affiché.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Troubleshooter (Step 3) — analyses the bottlenecks, top operations and client data of your drill-down.</source>
        <translation>Dépannage des performances (étape 3) — analyse les goulots d’étranglement, les principales opérations et les données client de votre exploration.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation (Step 2) — analyses the full incident timeline with all its anomalies, for root-cause analysis.</source>
        <translation>Corrélation des journaux (étape 2) — analyse toute la chronologie de l’incident avec toutes ses anomalies, pour rechercher la cause première.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quorvane works fully without any LLM provider installed. The AI button is then hidden and no AI-related element appears on any analysis view. The AI Assistant sidebar item shows setup instructions if you want to enable the assistant.</source>
        <translation>Quorvane fonctionne entièrement sans fournisseur de LLM installé. Le bouton IA est alors masqué et aucun élément lié à l’IA n’apparaît dans les vues d’analyse. L’élément Assistant IA de la barre latérale affiche les instructions d’installation si vous voulez activer l’assistant.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supported Providers</source>
        <translation>Fournisseurs pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a Model</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customizing AI Prompts</source>
        <translation>Personnaliser les prompts IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where AI Appears</source>
        <translation>Où l’IA apparaît</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Provider</source>
        <translation>Sans fournisseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <location filename="../../src/help/DDRImportPage.cpp" line="-59"/>
        <source>A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: tables, fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs in your logs into meaningful names and bring up schema context that explains performance problems.</source>
        <translation>Un rapport de conception de base de données (DDR) est un export XML du schéma complet de votre fichier FileMaker&#xa0;: tables, rubriques, scripts, comptes et liens. L’import d’un DDR permet à Quorvane de remplacer les ID opaques de vos journaux par des noms parlants et de fournir le contexte du schéma qui explique les problèmes de performances.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open the database in FileMaker Pro with full access privileges.</source>
        <translation>Ouvrez la base de données dans FileMaker Pro avec les privilèges d’accès intégral.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools → Database Design Report</source>
        <translation>Outils → Rapport de conception de base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the file or files, choose the XML format, and save.</source>
        <translation>Sélectionnez le ou les fichiers, choisissez le format XML et enregistrez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The result is a file named `&lt;dbname&gt;_fmp12.xml`. Larger schemas produce larger files; DDRs of several hundred megabytes are normal and supported.</source>
        <translation>Le résultat est un fichier nommé `&lt;dbname&gt;_fmp12.xml`. Plus le schéma est grand, plus le fichier l’est&#xa0;; des DDR de plusieurs centaines de mégaoctets sont normaux et pris en charge.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open DDR Import in the sidebar, in its Schema section.</source>
        <translation>Ouvrez Import DDR dans la barre latérale, dans sa section Schéma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a DDR XML file onto the drop zone, or click Choose Files…</source>
        <translation>Faites glisser un fichier XML de DDR sur la zone de dépôt, ou cliquez sur Choisir des fichiers…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can load several DDRs, one per database.</source>
        <translation>Vous pouvez charger plusieurs DDR, un par base de données.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database names are matched without regard to case, with `.fmp12` stripped.</source>
        <translation>Les noms de bases de données sont comparés sans tenir compte de la casse, sans l’extension `.fmp12`.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats — the Target column resolves targets to real names: `table(204)` → the table name; `field definitions(7)` → the field name.</source>
        <translation>Appels principaux — la colonne «&#xa0;Cible&#xa0;» remplace les cibles par leurs vrais noms&#xa0;: `table(204)` → le nom de la table&#xa0;; `field definitions(7)` → le nom de la rubrique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats top targets panel — gains the columns Records, Unstored Calcs and Unindexed. Expanding a row shows field-level details with the type, indexing and validation flags.</source>
        <translation>Panneau Cibles principales des Appels principaux — reçoit les colonnes Enregistrements, Calculs non stockés et Non indexés. Développer une ligne affiche le détail par rubrique avec le type, l’indexation et les options de contrôle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Performance Troubleshooter Step 3 — the same resolution of table and field names, and the same health columns.</source>
        <translation>Dépannage des performances, étape 3 — la même résolution des noms de tables et de rubriques, et les mêmes colonnes d’état.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed tables, new fields, modified validations) are not reflected until you export and import it again.</source>
        <translation>Un DDR est un instantané pris au moment de l’export. Les modifications du schéma faites ensuite (tables renommées, nouvelles rubriques, contrôles modifiés) n’apparaissent qu’après un nouvel export et un nouvel import.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR data is not kept between launches of Quorvane; import it again after a restart.</source>
        <translation>Les données DDR ne sont pas conservées d’un lancement de Quorvane à l’autre&#xa0;; importez-les de nouveau après un redémarrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logs from databases without an imported DDR go on showing raw IDs, as a graceful fallback.</source>
        <translation>Les journaux de bases de données sans DDR importé continuent d’afficher les ID bruts, comme solution de repli.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beta: this feature is new in version 1.3 and will grow in future releases (a script step viewer, account privilege sets, a full schema browser).</source>
        <translation>Bêta&#xa0;: cette fonction est nouvelle dans la version 1.3 et s’étoffera dans les prochaines versions (visionneuse de pas de script, jeux de privilèges des comptes, navigateur de schéma complet).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting a DDR from FileMaker Pro</source>
        <translation>Exporter un DDR depuis FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing into Quorvane</source>
        <translation>Importer dans Quorvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Gets Enriched</source>
        <translation>Ce qui est enrichi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limitations</source>
        <translation>Limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import (Beta)</source>
        <translation>Import DDR (bêta)</translation>
    </message>
    <message>
        <location filename="../../src/help/GettingStartedPages.cpp" line="-117"/>
        <source>Quorvane parses and visualizes FileMaker Server log files to help you diagnose performance problems, follow client activity and understand how your server behaves.</source>
        <translation>Quorvane analyse et visualise les fichiers journaux de FileMaker Server pour vous aider à diagnostiquer les problèmes de performances, suivre l’activité des clients et comprendre le comportement de votre serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvane is developed in English, and this translation was produced with the help of technology. If you notice wording or grammar that could be better, please tell us at %1.</source>
        <translation>Quorvane est développé en anglais, et cette traduction a été réalisée avec l’aide de la technologie. Si vous remarquez une formulation ou une faute qui pourrait être améliorée, écrivez-nous à %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download the log files from the FileMaker Server Admin Console, in its &quot;Logging&quot; section.</source>
        <translation>Téléchargez les fichiers journaux depuis l’Admin Console de FileMaker Server, dans sa section «&#xa0;Journalisation&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the log files onto the import area, or click Choose Files.</source>
        <translation>Faites glisser les fichiers journaux sur la zone d’import, ou cliquez sur Choisir des fichiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review the staged files. Quorvane detects the log type of each file by itself.</source>
        <translation>Vérifiez les fichiers en attente. Quorvane détecte seul le type de journal de chaque fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click Begin Parsing to load and analyze the staged log files.</source>
        <translation>Cliquez sur Démarrer l’analyse pour charger et analyser les fichiers journaux en attente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the sidebar to move between the views of the loaded logs.</source>
        <translation>Utilisez la barre latérale pour passer d’une vue à l’autre des journaux chargés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After parsing, the Overview dashboard shows one card for each loaded log type, with its entry count and date range. Click a card, or use the sidebar, to open that log&apos;s detailed analysis view with charts, filters and a searchable data table.</source>
        <translation>Après l’analyse, le tableau de bord Vue d’ensemble affiche une carte par type de journal chargé, avec son nombre d’entrées et sa plage de dates. Cliquez sur une carte, ou utilisez la barre latérale, pour ouvrir la vue d’analyse détaillée de ce journal avec graphiques, filtres et tableau de données consultable.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What You&apos;ll See</source>
        <translation>Ce que vous verrez</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="-39"/>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag .log or .txt files onto the import area, or click Choose Files to pick them in the file browser. You can import several files at once.</source>
        <translation>Faites glisser des fichiers .log ou .txt sur la zone d’import, ou cliquez sur Choisir des fichiers pour les sélectionner dans le navigateur de fichiers. Vous pouvez importer plusieurs fichiers à la fois.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before parsing, the chosen log files wait in a staging area that shows each file&apos;s detected log type, file size and modification date. You can remove single files there before parsing.</source>
        <translation>Avant l’analyse, les fichiers journaux choisis attendent dans une zone d’attente qui indique pour chaque fichier le type de journal détecté, la taille et la date de modification. Vous pouvez y retirer des fichiers avant l’analyse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane detects the log type from the file name or from the file&apos;s content.</source>
        <translation>Quorvane détecte le type de journal d’après le nom du fichier ou son contenu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate files (files with the same file name) are prevented automatically.</source>
        <translation>Les doublons (fichiers de même nom) sont évités automatiquement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of up to 200 MB are supported.</source>
        <translation>Les fichiers jusqu’à 200 Mo sont pris en charge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log files whose names were changed by hand or by log rolling are still detected automatically, for example Event_old.log, Event_1.log or fmodata.log.1.</source>
        <translation>Les fichiers journaux renommés à la main ou par la rotation des journaux sont quand même détectés automatiquement, par exemple Event_old.log, Event_1.log ou fmodata.log.1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file that is not recognized shows an Unknown type indicator.</source>
        <translation>Un fichier non reconnu affiche un indicateur de type Inconnu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After the first import, Add More Files in the sidebar imports further logs without clearing the data already loaded. The new entries are merged with the data loaded before.</source>
        <translation>Après le premier import, Ajouter des fichiers dans la barre latérale importe d’autres journaux sans effacer les données déjà chargées. Les nouvelles entrées sont fusionnées avec les données chargées auparavant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to Import</source>
        <translation>Comment importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Staging</source>
        <translation>Fichiers en attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding More Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Importing Log Files</source>
        <translation>Importer des fichiers journaux</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The generator produces realistic but fake log data for all 13 log types, so you can explore Quorvane&apos;s features without real FileMaker Server log files. The generated data includes correlated performance spikes that work with the Troubleshooter&apos;s drill-down.</source>
        <translation>Le générateur produit des données de journal réalistes mais fictives pour les 13 types de journaux, pour que vous puissiez explorer les fonctions de Quorvane sans vrais fichiers journaux de FileMaker Server. Les données générées comprennent des pics de performances corrélés qui fonctionnent avec l’exploration du Dépannage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click Generate Sample Logs on the home screen.</source>
        <translation>Cliquez sur Générer des journaux d’exemple sur l’écran d’accueil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how many entries to generate per log type, from 100 up to 100,000.</source>
        <translation>Choisissez le nombre d’entrées à générer par type de journal, de 100 à 100 000.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Generate and wait a moment until parsing has finished.</source>
        <translation>Cliquez sur Générer et patientez jusqu’à la fin de l’analyse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane generates 14 days of data and then moves to the Overview, just as after importing real files.</source>
        <translation>Quorvane génère 14 jours de données puis passe à la Vue d’ensemble, comme après l’import de vrais fichiers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The generator creates one shared set of clients, databases and performance spike windows, so that:</source>
        <translation>Le générateur crée un même ensemble de clients, de bases de données et de fenêtres de pics de performances, de sorte que&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The same client names appear in Client Stats and in Top Call Stats.</source>
        <translation>Les mêmes noms de clients apparaissent dans Statistiques clients et dans Appels principaux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance spikes in Server Stats have matching activity in Client Stats and in Top Call Stats.</source>
        <translation>Les pics de performances des Statistiques serveur ont une activité correspondante dans Statistiques clients et dans Appels principaux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Performance Troubleshooter can drill down from the spikes to the clients and on to single operations.</source>
        <translation>Le Dépannage des performances peut descendre des pics aux clients puis jusqu’aux opérations individuelles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Event log and the Access log refer to the same databases and clients.</source>
        <translation>Le journal des événements et le journal d’accès font référence aux mêmes bases de données et aux mêmes clients.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How To Use</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correlated Data</source>
        <translation>Données corrélées</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Sample Log Generator</source>
        <translation>Journaux d’exemple</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPage.cpp" line="+31"/>
        <source>File → Settings…</source>
        <translation>Fichier → Paramètres…</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPageWidgets.cpp" line="+129"/>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select a topic</source>
        <translation>Choisissez un sujet</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+56"/>
        <source>Date Filtering</source>
        <translation>Filtrage par date</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+60"/>
        <source>Data Tables &amp; Export</source>
        <translation>Tableaux de données et export</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+105"/>
        <source>Access Log</source>
        <translation>Journal d’accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-154"/>
        <source>Top Call Stats</source>
        <translation>Appels principaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+74"/>
        <source>Client Stats</source>
        <translation>Statistiques clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+82"/>
        <source>Server Stats</source>
        <translation>Statistiques serveur</translation>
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
        <translation>Événements de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+91"/>
        <source>Script Errors</source>
        <translation>Erreurs de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-109"/>
        <source>WPE Crashes</source>
        <translation>Plantages WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+66"/>
        <source>WPE Log</source>
        <translation>Journal WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+45"/>
        <source>Load Schedules</source>
        <translation>Programmes chargés</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+7"/>
        <source>Server Connection</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Import DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/TipsPage.cpp" line="+112"/>
        <source>Tips &amp; Shortcuts</source>
        <translation>Astuces et raccourcis</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Types</source>
        <translation>Types de journaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../../src/help/RequestLogPages.cpp" line="-199"/>
        <source>A line chart of request volume and errors over time, whose bucket size adapts to the time span of the log. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and the Clear button above the chart resets it.</source>
        <translation>Un graphique linéaire du volume de requêtes et des erreurs dans le temps, dont la taille des intervalles s’adapte à la période couverte par le journal. Faites glisser sur le graphique pour filtrer le tableau de données sur cette plage&#xa0;; le filtre s’applique au relâchement, et le bouton Effacer au-dessus du graphique le réinitialise.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error Codes — a clickable table of error code, description and count. Click a row to filter the data table to that error code.</source>
        <translation>Codes d’erreur — un tableau cliquable avec code d’erreur, description et nombre. Cliquez sur une ligne pour filtrer le tableau de données sur ce code d’erreur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors Only — a checkbox that shows only the error entries.</source>
        <translation>Erreurs seulement — une case à cocher qui n’affiche que les entrées en erreur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row filters from the breakdown panels, the timeline and the error table — a filter indicator bar shows the active filters, with a button that clears them.</source>
        <translation>Filtres de lignes issus des panneaux de détail, de la chronologie et du tableau des erreurs — une barre d’indication des filtres affiche les filtres actifs, avec un bouton pour les effacer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Data API log records all HTTP requests to the FileMaker Data API and their responses, with method, endpoint, error codes, client IP, account and the database accessed.</source>
        <translation>Le journal Data API enregistre toutes les requêtes HTTP adressées à FileMaker Data API et leurs réponses, avec la méthode, le point de terminaison, les codes d’erreur, l’IP du client, le compte et la base de données consultée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown panel.</source>
        <translation>Cinq cartes cliquables&#xa0;: Total des requêtes, Erreurs, IP uniques, Comptes et Bases de données. Cliquez sur IP uniques, Comptes ou Bases de données pour ouvrir un panneau de détail.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, the view shows the PSOS session limit, the FMSE queuing threshold, the unique IPs observed and the Data API usage that the server reports (number of calls and bandwidth).</source>
        <translation>Tant que vous êtes connecté à un serveur, la vue affiche la limite de sessions PSOS, le seuil de mise en file d’attente FMSE, les IP uniques observées et l’utilisation de la Data API indiquée par le serveur (nombre d’appels et bande passante).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HTTP Methods — a pie chart of how the requests divide among GET, POST, PATCH, DELETE and PUT.</source>
        <translation>Méthodes HTTP — un graphique circulaire de la répartition des requêtes entre GET, POST, PATCH, DELETE et PUT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>While a breakdown panel is open the charts are hidden.</source>
        <translation>Les graphiques sont masqués tant qu’un panneau de détail est ouvert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a stat card (IPs, Accounts or Databases) to open a breakdown panel with details per entity:</source>
        <translation>Cliquez sur une carte de statistiques (IP, Comptes ou Bases de données) pour ouvrir un panneau de détail par entité&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Address Breakdown — Requests, Errors, Accounts, Databases and HTTP Methods per IP. Click a row to filter the main table to that IP.</source>
        <translation>Répartition par adresse IP — Requêtes, Erreurs, Comptes, Bases de données et Méthodes (méthodes HTTP) par adresse IP. Cliquez sur une ligne pour filtrer le tableau principal sur cette IP.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account Breakdown — Requests, Errors, IPs, Databases and Methods per account. Click a row to filter.</source>
        <translation>Répartition par compte — Requêtes, Erreurs, Adresses IP, Bases de données et Méthodes par compte. Cliquez sur une ligne pour filtrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database Breakdown — Requests, Errors, IPs, Accounts and Methods per database. Click a row to filter.</source>
        <translation>Répartition par base de données — Requêtes, Erreurs, Adresses IP, Comptes et Méthodes par base de données. Cliquez sur une ligne pour filtrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address, Account Name and Database. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes du tableau sont Horodatage, Niveau, Erreur (code et description), Méthode (méthode HTTP), Point de terminaison, IP, Compte et Base de données. La colonne «&#xa0;Erreur&#xa0;» affiche le code et sa description dans la même cellule et s’élargit pour occuper l’espace disponible. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High error rates — a large share of errors may point to misconfigured API clients or to problems with authentication.</source>
        <translation>Taux d’erreurs élevés — une forte part d’erreurs peut indiquer des clients API mal configurés ou des problèmes d’authentification.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One IP producing most of the errors — may be a malfunctioning integration or a bot.</source>
        <translation>Une IP produisant la plupart des erreurs — peut-être une intégration défaillante ou un robot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clusters of error code 401 (unauthorized) — may point to expired tokens or problems with credentials.</source>
        <translation>Séries d’erreurs 401 (non autorisé) — peuvent indiquer des jetons expirés ou des problèmes d’identifiants.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code 952 or errors about layouts — often API clients that ask for layouts that do not exist.</source>
        <translation>Erreur 952 ou erreurs liées aux modèles — souvent des clients API qui demandent des modèles inexistants.</translation>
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
        <translation>Cartes de synthèse</translation>
    </message>
    <message>
        <location line="-109"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-47"/>
        <source>Server Context</source>
        <translation>Contexte du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Request Timeline</source>
        <translation>Chronologie des requêtes</translation>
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
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+46"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Breakdown Panels</source>
        <translation>Panneaux de détail</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <location line="+105"/>
        <source>Filters</source>
        <translation>Filtres</translation>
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
        <translation>Tableau de données</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>The OData log records all OData API requests to FileMaker Server. It is analysed the same way as in the Data API view, with breakdown panels and drill-down by clicking to filter.</source>
        <translation>Le journal OData enregistre toutes les requêtes OData API adressées à FileMaker Server. Il est analysé comme dans la vue Data API, avec des panneaux de détail et un filtrage par clic.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click IPs, Accounts or Databases to open a breakdown panel.</source>
        <translation>Cinq cartes cliquables&#xa0;: Total des requêtes, Erreurs, IP uniques, Comptes et Bases de données. Cliquez sur IP, Comptes ou Bases de données pour ouvrir un panneau de détail.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Methods — a pie chart of how the requests divide among the request methods.</source>
        <translation>Méthodes HTTP — un graphique circulaire de la répartition des requêtes entre les méthodes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As in the Data API view, there are breakdowns by IP address, account and database, and clicking any of their rows filters the main table. The database names are taken from the OData endpoint URL (/fmi/odata/v4/{database}).</source>
        <translation>Comme dans la vue Data API, il existe des détails par adresse IP, par compte et par base de données, et un clic sur une de leurs lignes filtre le tableau principal. Les noms des bases de données sont tirés de l’URL du point de terminaison OData (/fmi/odata/v4/{database}).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address and Account Name; there is no Database column. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes du tableau sont Horodatage, Niveau, Erreur (code et description), Méthode (méthode HTTP), Point de terminaison, IP et Compte&#xa0;; il n’y a pas de colonne «&#xa0;Base de données&#xa0;». La colonne «&#xa0;Erreur&#xa0;» affiche le code et sa description dans la même cellule et s’élargit pour occuper l’espace disponible. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The Admin Console log records the alerts and notifications of the FileMaker Admin Console, among them alerts about CPU and memory thresholds, errors of components and informational messages.</source>
        <translation>Le journal Admin Console enregistre les alertes et notifications de l’Admin Console de FileMaker, notamment les alertes de seuils processeur et mémoire, les erreurs de composants et les messages d’information.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six clickable cards that also act as filters:</source>
        <translation>Six cartes cliquables qui servent aussi de filtres&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Entries — click it to clear all filters.</source>
        <translation>Total des entrées — cliquez dessus pour effacer tous les filtres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors, Warnings, Info — click one to filter by severity.</source>
        <translation>Erreurs, Avertissements, Info — cliquez sur l’une d’elles pour filtrer par gravité.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts, Memory Alerts — click one to filter by notification type.</source>
        <translation>Alertes processeur, Alertes mémoire — cliquez sur l’une d’elles pour filtrer par type de notification.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The severity filter and the notification-type filter exclude each other: choosing one clears the other.</source>
        <translation>Le filtre de gravité et le filtre de type de notification s’excluent&#xa0;: choisir l’un efface l’autre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By Component — a pie chart of the 8 components that generate the most alerts.</source>
        <translation>Par composant — un graphique circulaire des 8 composants qui génèrent le plus d’alertes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notification Types — a bar chart of the 10 most frequent notification types.</source>
        <translation>Types de notification — un graphique en barres des 10 types de notification les plus fréquents.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A panel lists the 8 messages that repeat most often. Before messages are compared, every number in them is replaced by &quot;#&quot; (normalizing), so that, for example, &quot;CPU at 85%&quot; and &quot;CPU at 92%&quot; fall into one pattern.</source>
        <translation>Un panneau liste les 8 messages les plus répétés. Avant la comparaison, chaque nombre des messages est remplacé par «&#xa0;#&#xa0;» (normalisation), de sorte que, par exemple, «&#xa0;CPU at 85%&#xa0;» et «&#xa0;CPU at 92%&#xa0;» relèvent d’un même schéma.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Severity, Component, Category, Error Code, IP Address and Message. Hover over an error code to see its description. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes du tableau sont Horodatage, Gravité, Composant, Catégorie, Code d’erreur, IP et Message. Survolez un code d’erreur pour voir sa description. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU alerts — sustained high CPU may point to runaway scripts, complex calculations or undersized hardware.</source>
        <translation>Alertes processeur — une charge processeur élevée et durable peut indiquer des scripts qui s’emballent, des calculs complexes ou un matériel sous-dimensionné.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Memory alerts — the server may need more RAM, or its cache may be too small.</source>
        <translation>Alertes mémoire — le serveur a peut-être besoin de plus de RAM, ou son cache est trop petit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated messages — one message that occurs many times often points to a persistent configuration problem.</source>
        <translation>Messages répétés — un même message qui revient souvent indique souvent un problème de configuration persistant.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Top Repeated Messages</source>
        <translation>Messages les plus répétés</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-149"/>
        <source>The Script Events log records errors of FileMaker scripts run by server-side schedules and by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the schedule or PSoS trigger, the database, and the script and step that failed.</source>
        <translation>Le journal des événements de script enregistre les erreurs des scripts FileMaker exécutés par les programmes côté serveur et par les appels Exécuter script sur serveur (PSoS). Chaque entrée contient le code d’erreur FileMaker, le programme ou le déclencheur PSoS, la base de données, ainsi que le script et le pas en échec.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct FileMaker error codes) and Schedules (the number of distinct triggers).</source>
        <translation>Quatre cartes&#xa0;: Total des événements, Scripts uniques, Codes d’erreur (le nombre de codes d’erreur FileMaker distincts) et Programmes (le nombre de déclencheurs distincts).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows script errors over time. Drag across the chart to filter the data table to that time range; releasing the drag commits the range, and Clear above the chart resets it.</source>
        <translation>Un graphique linéaire montre les erreurs de script dans le temps. Faites glisser sur le graphique pour filtrer le tableau de données sur cette plage&#xa0;; la plage s’applique au relâchement, et Effacer au-dessus du graphique la réinitialise.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All three charts are interactive: click a bar to filter the data table to that bar&apos;s value. Filters from different charts can be combined.</source>
        <translation>Les trois graphiques sont interactifs&#xa0;: cliquez sur une barre pour filtrer le tableau de données sur sa valeur. Les filtres de graphiques différents peuvent se combiner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Errors — a horizontal bar chart of the top 10 error codes, with their descriptions.</source>
        <translation>Principales erreurs — un graphique en barres horizontales des 10 codes d’erreur les plus fréquents, avec leur description.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — a horizontal bar chart of the top 10 scripts that produce errors.</source>
        <translation>Scripts les plus en erreur — un graphique en barres horizontales des 10 scripts qui produisent le plus d’erreurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Triggers with Errors — a horizontal bar chart of the top 10 schedules or PSoS triggers that produce errors.</source>
        <translation>Déclencheurs les plus en erreur — un graphique en barres horizontales des 10 programmes ou déclencheurs PSoS qui produisent le plus d’erreurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a bar is selected, a pill-shaped badge next to the chart&apos;s title shows the active filter, with a button that clears it.</source>
        <translation>Tant qu’une barre est sélectionnée, une pastille à côté du titre du graphique affiche le filtre actif, avec un bouton pour l’effacer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, Database, Script, Step # and the step text. Error Description explains the code in plain words from the built-in dictionary of FileMaker error codes. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes du tableau sont Horodatage, Erreur FM, Description de l’erreur, Nombre, Programme / déclencheur, Base de données, Script, Pas nº et Pas avec le texte du pas. «&#xa0;Description de l’erreur&#xa0;» explique le code en clair d’après le dictionnaire intégré des codes d’erreur FileMaker. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error 401 (no records found) — very common in PSoS calls and often harmless, but high volumes can point to inefficient scripting.</source>
        <translation>Erreur 401 (aucun enregistrement trouvé) — très fréquente dans les appels PSoS et souvent sans conséquence, mais un grand nombre peut indiquer des scripts peu efficaces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error 301 (record locked) — points to contention for record locks in server-side scripts.</source>
        <translation>Erreur 301 (enregistrement verrouillé) — indique des conflits de verrouillage d’enregistrements dans les scripts côté serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One script producing most of the errors — a sign that it needs debugging or error handling.</source>
        <translation>Un script produisant la plupart des erreurs — signe qu’il faut le déboguer ou y gérer les erreurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors coming from one particular schedule — the schedule may run against stale data or at a bad time.</source>
        <translation>Erreurs provenant d’un programme particulier — le programme s’exécute peut-être sur des données périmées ou à un mauvais moment.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script Event Timeline</source>
        <translation>Chronologie des événements de script</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Script Errors log records errors of server-side scripts when the &quot;Set Error Logging&quot; script step is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, the script and the step where the error happened, the FileMaker error code, and an optional custom parameter that the script passes to &quot;Set Error Logging&quot;. The log complements Script Events: Script Events is about running schedules and PSoS calls, while this log is the dedicated record of errors inside scripts.</source>
        <translation>Le journal des erreurs de script enregistre les erreurs des scripts côté serveur lorsque le pas de script «&#xa0;Définir journalisation des erreurs&#xa0;» est activé (FileMaker Server 2023 et versions ultérieures). Chaque entrée contient le fichier de base de données, le compte, le script et le pas où l’erreur s’est produite, le code d’erreur FileMaker et un paramètre personnalisé facultatif que le script transmet à «&#xa0;Définir journalisation des erreurs&#xa0;». Ce journal complète les Événements de script&#xa0;: ceux-ci concernent l’exécution des programmes et des appels PSoS, tandis que ce journal est dédié aux erreurs survenues dans les scripts.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Four cards: Total Errors, Scripts Affected, Steps Affected and Error Codes (the number of distinct FileMaker error codes).</source>
        <translation>Quatre cartes&#xa0;: Total des erreurs, Scripts concernés, Pas concernés et Codes d’erreur (le nombre de codes d’erreur FileMaker distincts).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows the errors over time. Drag across the chart to filter the data table to that range; releasing the drag commits it, and Clear resets it.</source>
        <translation>Un graphique linéaire montre les erreurs dans le temps. Faites glisser sur le graphique pour filtrer le tableau de données sur cette plage&#xa0;; le filtre s’applique au relâchement, et Effacer le réinitialise.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All three charts are interactive: click a bar to filter the data table. The filters combine.</source>
        <translation>Les trois graphiques sont interactifs&#xa0;: cliquez sur une barre pour filtrer le tableau de données. Les filtres se combinent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — the top 10 FileMaker error codes, with their descriptions.</source>
        <translation>Principaux codes d’erreur — les 10 codes d’erreur FileMaker les plus fréquents, avec leur description.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — the top 10 scripts that produce errors.</source>
        <translation>Scripts les plus en erreur — les 10 scripts qui produisent le plus d’erreurs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Steps with Errors — the top 10 script steps that produce errors.</source>
        <translation>Pas les plus en erreur — les 10 pas de script qui produisent le plus d’erreurs.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The custom parameter passed to &quot;Set Error Logging&quot; may be plain text or JSON. When it is JSON, the Parameter cell shows a &quot;{ }&quot; badge; click the badge to see the JSON formatted and selectable in a popover. (Logging structured JSON in this parameter is a common, recommended convention.)</source>
        <translation>Le paramètre personnalisé transmis à «&#xa0;Définir journalisation des erreurs&#xa0;» peut être du texte brut ou du JSON. S’il s’agit de JSON, la cellule Parameter affiche un badge «&#xa0;{ }&#xa0;»&#xa0;; cliquez sur le badge pour voir le JSON mis en forme et sélectionnable dans une bulle. (Consigner du JSON structuré dans ce paramètre est une convention courante et recommandée.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add the &quot;Set Error Logging&quot; script step to your scripts and enable it on the server. The output goes to FMSEScriptErrors.log in the server&apos;s Logs folder. FileMaker&apos;s documentation has the details.</source>
        <translation>Ajoutez le pas de script «&#xa0;Définir journalisation des erreurs&#xa0;» à vos scripts et activez-le sur le serveur. La sortie est écrite dans FMSEScriptErrors.log, dans le dossier Logs du serveur. La documentation de FileMaker donne les détails.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One script or step producing most of the errors — the first place to add error handling.</source>
        <translation>Un script ou un pas produisant la plupart des erreurs — le premier endroit où ajouter une gestion des erreurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identical errors repeated within a short time window — often a loop that runs into the same failure again and again.</source>
        <translation>Erreurs identiques répétées dans un court intervalle — souvent une boucle qui rencontre sans cesse le même échec.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error 101 (record is missing) or 401 (no records match) — common in find and loop logic. May be harmless, but a high volume can point to a logic problem.</source>
        <translation>Erreur 101 (enregistrement manquant) ou 401 (aucun enregistrement ne correspond) — fréquentes dans les recherches et les boucles. Souvent sans conséquence, mais un grand nombre peut indiquer un problème de logique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This log type is new and is marked BETA in the sidebar. Reports of parse problems and other feedback help decide how it develops next.</source>
        <translation>Ce type de journal est nouveau et marqué BETA dans la barre latérale. Vos signalements de problèmes d’analyse et autres retours aident à orienter son évolution.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Timeline</source>
        <translation>Chronologie des erreurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JSON Parameters</source>
        <translation>Paramètres JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabling This Log</source>
        <translation>Activer ce journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="-65"/>
        <source>Connecting to a live FileMaker Server is optional and enriches your log analysis with real-time context from the server. The connection is read-only: no server setting is modified.</source>
        <translation>La connexion à un FileMaker Server en service est facultative et enrichit l’analyse des journaux du contexte en temps réel du serveur. La connexion est en lecture seule&#xa0;: aucun réglage du serveur n’est modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter your server&apos;s host name (e.g., fms.example.com).</source>
        <translation>Saisissez le nom d’hôte de votre serveur (par ex. fms.example.com).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the Admin Console credentials (user name and password).</source>
        <translation>Saisissez les identifiants de l’Admin Console (nom d’utilisateur et mot de passe).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick Save to Keychain to have the credentials remembered for the next time; they are kept in the system keychain (through the Secret Service).</source>
        <translation>Cochez Enregistrer dans le trousseau pour que les identifiants soient mémorisés pour la prochaine fois&#xa0;; ils sont conservés dans le trousseau du système (via le Secret Service).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Connect.</source>
        <translation>Cliquez sur Connexion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it saves the trust decision, so you are not asked again for that host.</source>
        <translation>Si votre serveur utilise un certificat auto-signé, une demande de confiance s’affiche. L’accepter enregistre cette décision, et la question ne vous est plus posée pour cet hôte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log files are imported by hand: download them from the FileMaker Server Admin Console, under Configuration → Logging, then drag them onto the import area or use Choose Files. The live server connection serves enrichment only: it adds real-time context to the analysis but transfers no log files.</source>
        <translation>Les fichiers journaux s’importent à la main&#xa0;: téléchargez-les depuis l’Admin Console de FileMaker Server, sous Configuration → Journalisation, puis faites-les glisser sur la zone d’import ou utilisez Choisir des fichiers. La connexion au serveur sert uniquement à l’enrichissement&#xa0;: elle ajoute un contexte en temps réel à l’analyse mais ne transfère aucun fichier journal.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While connected, additional context is shown in the relevant log views:</source>
        <translation>Une fois connecté, un contexte supplémentaire s’affiche dans les vues de journaux concernées&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server info banner, with the server&apos;s name, version, counts of files and clients, and its licence information.</source>
        <translation>Le bandeau d’informations du serveur, avec son nom, sa version, le nombre de fichiers et de clients, et ses informations de licence.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats: the database file sizes and their encryption status.</source>
        <translation>Appels principaux&#xa0;: la taille des fichiers de base de données et leur état de chiffrement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log: the schedule definitions, the backup configuration and the installed plug-ins.</source>
        <translation>Journal des événements&#xa0;: la définition des programmes, la configuration des sauvegardes et les plug-ins installés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Stats: the cache size and the maximum number of connections, as reference lines.</source>
        <translation>Statistiques serveur&#xa0;: la taille du cache et le nombre maximal de connexions, sous forme de lignes de référence.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data API: the PSOS limit, the FMSE queuing threshold and the API usage statistics.</source>
        <translation>Data API&#xa0;: la limite PSOS, le seuil de mise en file d’attente FMSE et les statistiques d’utilisation de l’API.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log: the session timeout values and the ODBC/JDBC status.</source>
        <translation>Journal d’accès&#xa0;: les délais d’expiration des sessions et l’état d’ODBC/JDBC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane works fully without a server connection. All enrichment sections are hidden while it is disconnected; no feature is lost, only the additional context.</source>
        <translation>Quorvane fonctionne entièrement sans connexion au serveur. Toutes les sections d’enrichissement sont masquées tant qu’il n’est pas connecté&#xa0;; aucune fonction n’est perdue, seulement le contexte supplémentaire.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL Certificates</source>
        <translation>Certificats SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Your Logs Into the App</source>
        <translation>Importer vos journaux dans l’application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enrichment</source>
        <translation>Enrichissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Connection</source>
        <translation>Sans connexion</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-173"/>
        <source>The Event log records server-level events: errors, warnings, restarts, schedule runs, client disconnects and database operations. It is often the first place to look when something goes wrong.</source>
        <translation>Le journal des événements enregistre les événements au niveau du serveur&#xa0;: erreurs, avertissements, redémarrages, exécutions de programmes, déconnexions de clients et opérations sur les bases de données. C’est souvent le premier endroit à consulter en cas de problème.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four cards at the top show Total Entries, Errors, Warnings and Server Restarts for the current date range.</source>
        <translation>Quatre cartes en haut affichent Total des entrées, Erreurs, Avertissements et Redémarrages pour la plage de dates en cours.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collapsible panels appear when notable events are found. Click a panel&apos;s header to expand or collapse it.</source>
        <translation>Des panneaux repliables apparaissent lorsque des événements notables sont trouvés. Cliquez sur l’en-tête d’un panneau pour le déplier ou le replier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process Crashes Detected — lists the crashes reported as event 701, with their timestamps and descriptions. Always worth investigating.</source>
        <translation>Plantages de processus détectés — liste les plantages signalés par l’événement 701, avec leur horodatage et leur description. Toujours à examiner.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Aborts — lists the aborted schedule runs with their timestamps and reasons.</source>
        <translation>Programmes interrompus — liste les exécutions de programmes interrompues avec leur horodatage et leur raison.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Disconnects — shows how many disconnects there were and whether clustering was detected. 3 or more disconnects within a 2-minute window point to a network problem on the server&apos;s side rather than to problems of single clients.</source>
        <translation>Déconnexions de clients — indique le nombre de déconnexions et si des séries ont été détectées. 3 déconnexions ou plus dans une fenêtre de 2 minutes indiquent un problème réseau côté serveur plutôt que des problèmes de clients isolés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Error Event IDs — the 10 most frequent error event IDs, each with its number of occurrences and one sample description.</source>
        <translation>Principaux ID d’événements d’erreur — les 10 ID d’événements d’erreur les plus fréquents, chacun avec son nombre d’occurrences et un exemple de description.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Schedules — a summary table with each schedule&apos;s Runs, Script Errors, Timeouts and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the server&apos;s own events that report a schedule running, so schedules that run no script, such as backups, are included. While connected to the server, an Enabled column shows each schedule&apos;s live state.</source>
        <translation>Programmes du serveur — un tableau récapitulatif avec pour chaque programme les nombres «&#xa0;Exécutions&#xa0;», «&#xa0;Erreurs de script&#xa0;», «&#xa0;Expirations&#xa0;» et «&#xa0;Interrompus&#xa0;», et sa «&#xa0;Dernière exécution&#xa0;», d’après les journaux chargés. Les exécutions sont comptées à partir des événements du serveur qui signalent l’exécution d’un programme, si bien que les programmes qui n’exécutent pas de script, comme les sauvegardes, sont inclus. Lorsque vous êtes connecté au serveur, une colonne «&#xa0;Activée&#xa0;» indique l’état actuel de chaque programme.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Severity — a segmented picker that shows all entries, errors only or warnings only.</source>
        <translation>Gravité — un sélecteur segmenté qui affiche toutes les entrées, les erreurs seulement ou les avertissements seulement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category — a dropdown that filters by event category. It offers only the categories present in the current log.</source>
        <translation>Catégorie — une liste déroulante qui filtre par catégorie d’événement. Elle ne propose que les catégories présentes dans le journal en cours.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Process crashes (event 701) — components of FileMaker Server crashed and restarted.</source>
        <translation>Plantages de processus (événement 701) — des composants de FileMaker Server ont planté et redémarré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule aborts — schedules that did not complete, often because of a timeout or script errors.</source>
        <translation>Programmes interrompus — programmes qui ne se sont pas terminés, souvent à cause d’un délai dépassé ou d’erreurs de script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clustered client disconnects — many disconnects within a short window point to a problem of the server or the network.</source>
        <translation>Séries de déconnexions de clients — de nombreuses déconnexions dans une courte fenêtre indiquent un problème du serveur ou du réseau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated error event IDs — one event ID that occurs hundreds of times suggests a systemic problem.</source>
        <translation>ID d’événements d’erreur répétés — un même ID d’événement qui revient des centaines de fois suggère un problème systémique.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alert Panels</source>
        <translation>Panneaux d’alerte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Access log records every client connection and disconnection, every opening and closing of a database and every denied access attempt. It shows who connects, when, and from which application.</source>
        <translation>Le journal d’accès enregistre chaque connexion et déconnexion de client, chaque ouverture et fermeture de base de données et chaque tentative d’accès refusée. Il montre qui se connecte, quand et depuis quelle application.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five cards show Total Entries, Unique Users, Connections, Databases and the denied access attempts. The denied count is highlighted in red when it is not zero.</source>
        <translation>Cinq cartes affichent Total des entrées, Utilisateurs uniques, Connexions, Bases de données et les tentatives d’accès refusées. Le nombre de refus est mis en évidence en rouge lorsqu’il n’est pas nul.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, an information panel shows the session timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is enabled, which helps to understand patterns of disconnects.</source>
        <translation>Lorsque vous êtes connecté à un serveur, un panneau d’information affiche le délai d’expiration des sessions des clients Pro et Go, celui de WebDirect et l’activation ou non d’ODBC/JDBC, ce qui aide à comprendre les schémas de déconnexion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A breakdown per database with Opens, Unique Users and Last Accessed, shown side by side with the Client Types pie chart.</source>
        <translation>Un détail par base de données avec les colonnes Ouvertures, Utilisateurs uniques et Dernier accès, affiché à côté du graphique circulaire «&#xa0;Types de clients&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a database name to filter the main data table to that database&apos;s entries; click it again to remove the selection.</source>
        <translation>Cliquez sur le nom d’une base de données pour filtrer le tableau de données principal sur ses entrées&#xa0;; cliquez de nouveau pour annuler la sélection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While connected to a live server, further columns appear: Status (a colour-coded dot), the current number of clients and the file size.</source>
        <translation>Lorsque vous êtes connecté à un serveur, d’autres colonnes apparaissent&#xa0;: État (pastille colorée), Clients (nombre actuel de clients) et Taille (taille du fichier).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a server, a lock icon stands next to each encrypted database (Encryption at Rest).</source>
        <translation>Lorsque vous êtes connecté à un serveur, une icône de cadenas figure à côté de chaque base de données chiffrée (chiffrement au repos).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the chevron of a row that has connected clients to expand it and see who is connected now, with account name, privilege set and duration of the connection.</source>
        <translation>Cliquez sur le chevron d’une ligne qui a des clients connectés pour la développer et voir qui est connecté en ce moment, avec le nom du compte, le jeu de privilèges et la durée de la connexion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Types — a pie chart of the connections by client type (Pro, Go, WebDirect, Data API, ODBC).</source>
        <translation>Types de clients — un graphique circulaire des connexions par type de client (Pro, Go, WebDirect, Data API, ODBC).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a filter is active the charts are hidden, so that the filtered results get more room.</source>
        <translation>Les graphiques sont masqués tant qu’un filtre est actif, pour laisser plus de place aux résultats filtrés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A table with one row per user (client) showing Connections, DB Opens, Unique DBs, the denied count (red when not zero), Last Version, First Seen and Last Seen.</source>
        <translation>Un tableau avec une ligne par utilisateur (client) et les colonnes Connexions, Ouvertures BD, BD uniques, Refusés (en rouge s’il n’est pas nul), Dernière version, Première apparition et Dernière apparition.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A segmented picker above the table filters by client type (Pro, Go, WebDirect and others).</source>
        <translation>Un sélecteur segmenté au-dessus du tableau filtre par type de client (Pro, Go, WebDirect et autres).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a row to filter the main data table to that user&apos;s entries; click it again to remove the selection.</source>
        <translation>Cliquez sur une ligne pour filtrer le tableau de données principal sur les entrées de cet utilisateur&#xa0;; cliquez de nouveau pour annuler la sélection.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Last Version column shows the most recent FileMaker Pro version each user connected with, which helps to find clients on outdated versions.</source>
        <translation>La colonne «&#xa0;Dernière version&#xa0;» indique la version de FileMaker Pro la plus récente avec laquelle chaque utilisateur s’est connecté, ce qui aide à repérer les clients restés sur d’anciennes versions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a live server, a green dot marks the users who are connected now, and the columns Duration and Open DBs appear.</source>
        <translation>Lorsque vous êtes connecté à un serveur, une pastille verte marque les utilisateurs connectés en ce moment, et les colonnes «&#xa0;Durée&#xa0;» et «&#xa0;BD ouvertes&#xa0;» apparaissent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the chevron of a row to expand it and see which databases that user has open, with account name and privilege set.</source>
        <translation>Cliquez sur le chevron d’une ligne pour la développer et voir quelles bases de données cet utilisateur a ouvertes, avec le nom du compte et le jeu de privilèges.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action — a dropdown that filters by type of action (connect, disconnect, open, close, denied and others).</source>
        <translation>Action — une liste déroulante qui filtre par type d’action (connexion, déconnexion, ouverture, fermeture, refus, etc.).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client — click a user row in the summary table to filter by that client.</source>
        <translation>Client — cliquez sur une ligne d’utilisateur du tableau récapitulatif pour filtrer sur ce client.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Clear button resets all filters.</source>
        <translation>Le bouton Effacer réinitialise tous les filtres.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Denied access attempts — may mean wrong credentials, revoked privileges or brute-force attempts.</source>
        <translation>Tentatives d’accès refusées — peuvent signifier des identifiants erronés, des privilèges révoqués ou des tentatives de force brute.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users on old FileMaker versions — can cause compatibility problems.</source>
        <translation>Utilisateurs d’anciennes versions de FileMaker — peuvent causer des problèmes de compatibilité.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected database opens — databases opened by unfamiliar clients or at unusual times.</source>
        <translation>Ouvertures inattendues de bases de données — bases ouvertes par des clients inconnus ou à des heures inhabituelles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High disconnect counts of particular users — may point to an unstable network for that client.</source>
        <translation>Nombre élevé de déconnexions pour certains utilisateurs — peut indiquer un réseau instable pour ce client.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database Activity Summary</source>
        <translation>Activité par base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Activity Summary</source>
        <translation>Activité par utilisateur</translation>
    </message>
    <message>
        <location filename="../../src/help/SharedControlsPages.cpp" line="-105"/>
        <source>Use the preset buttons in the toolbar to filter quickly to a time range:</source>
        <translation>Utilisez les boutons prédéfinis de la barre d’outils pour filtrer rapidement sur une période&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last 24 Hours</source>
        <translation>Dernières 24 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 Days (the default on import)</source>
        <translation>7 derniers jours (par défaut à l’import)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 Days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Data — shows everything</source>
        <translation>Toutes les données — affiche tout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the From and To date pickers to set a custom time range. The filter applies globally to all loaded log views, so switching from one log to another keeps the same time window.</source>
        <translation>Utilisez les sélecteurs de date «&#xa0;Du&#xa0;» et «&#xa0;au&#xa0;» pour définir une période personnalisée. Le filtre s’applique globalement à toutes les vues de journaux chargés&#xa0;: en passant d’un journal à l’autre, vous gardez la même fenêtre temporelle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On import, the date filter defaults to the last 7 days, counted back from the most recent log entry. If your logs are older, switch to &quot;All&quot; to see all data.</source>
        <translation>À l’import, le filtre de dates porte par défaut sur les 7 derniers jours, comptés à partir de l’entrée de journal la plus récente. Si vos journaux sont plus anciens, passez sur «&#xa0;Tout&#xa0;» pour voir toutes les données.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most timeline charts support a drag-to-filter range selection. Click and drag across any line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue band shows under the cursor. Release the mouse to commit the range, and the data table below is filtered to the entries within that window.</source>
        <translation>La plupart des graphiques chronologiques permettent de sélectionner une plage par glissement. Cliquez et faites glisser sur un graphique linéaire des vues Journal des événements, Journal d’accès, Data API, OData, Événements de script, Appels principaux, Statistiques clients, Statistiques serveur, Admin Console ou WPE pour mettre en évidence une période&#xa0;; une bande bleue s’affiche sous le curseur. Relâchez la souris pour appliquer la plage&#xa0;: le tableau de données en dessous est filtré sur les entrées de cette fenêtre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The range filter belongs to one view and works on top of the global date filter.</source>
        <translation>Le filtre de plage appartient à une vue et s’ajoute au filtre de dates global.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click &quot;Clear&quot; above the chart to reset the range.</source>
        <translation>Cliquez sur «&#xa0;Effacer&#xa0;» au-dessus du graphique pour réinitialiser la plage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragging a new range while one is active replaces it.</source>
        <translation>Faire glisser une nouvelle plage alors qu’une autre est active la remplace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats has three charts (Clients, Performance, Disk I/O) — dragging on any one of them highlights the range on all three together.</source>
        <translation>Statistiques serveur comporte trois graphiques (Clients, Performances, E/S disque) — faire glisser sur l’un d’eux met la plage en évidence sur les trois à la fois.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Presets</source>
        <translation>Préréglages rapides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Behavior</source>
        <translation>Comportement par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range Filter on Timeline Charts</source>
        <translation>Filtre de plage sur les graphiques chronologiques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type in the search field to filter the rows across all columns. A row matches when any of its column values contains the typed text. The filtering runs in the background, so Quorvane stays responsive even with large data sets.</source>
        <translation>Tapez dans le champ de recherche pour filtrer les lignes sur toutes les colonnes. Une ligne correspond lorsqu’une de ses valeurs contient le texte saisi. Le filtrage s’exécute en arrière-plan, si bien que Quorvane reste réactif même avec de grands jeux de données.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click a column header to cycle through the sort states:</source>
        <translation>Cliquez sur un en-tête de colonne pour passer d’un état de tri à l’autre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First click: sort ascending.</source>
        <translation>Premier clic&#xa0;: tri croissant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second click: sort descending.</source>
        <translation>Deuxième clic&#xa0;: tri décroissant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third click: clear the sort, which returns the rows to the order they had before sorting.</source>
        <translation>Troisième clic&#xa0;: annulation du tri, qui rend aux lignes leur ordre d’avant le tri.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tables show 50 rows per page. Use the page controls at the bottom to move between pages; the current range is shown, for example &quot;1-50 of 1,234&quot;.</source>
        <translation>Les tableaux affichent 50 lignes par page. Utilisez les commandes de pagination en bas pour changer de page&#xa0;; la plage en cours est affichée, par exemple «&#xa0;1-50 sur 1 234&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The export button saves the current view as a CSV file. The export contains all rows, not only the current page, and escapes the fields for spreadsheet compatibility, including protection against formula injection.</source>
        <translation>Le bouton d’export enregistre la vue en cours dans un fichier CSV. L’export contient toutes les lignes, pas seulement la page affichée, et protège les champs pour la compatibilité avec les tableurs, y compris contre l’injection de formules.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hover over any cell to see its full content in a tooltip, which helps with long descriptions or messages that the table truncates. Error codes show their description from the built-in FileMaker error code dictionary when you hover over them.</source>
        <translation>Survolez une cellule pour voir son contenu complet dans une info-bulle, utile pour les longues descriptions ou messages tronqués par le tableau. Les codes d’erreur affichent au survol leur description tirée du dictionnaire intégré des codes d’erreur FileMaker.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane offers two ways to print:</source>
        <translation>Quorvane propose deux façons d’imprimer&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole view — press %1 (or choose File → Print) to print everything you are looking at: the current charts, the filtered data table and the active filters. An AI analysis you have run is appended. Tool views such as the Server Activity Timeline print in landscape automatically.</source>
        <translation>Toute la vue — appuyez sur %1 (ou choisissez Fichier → Imprimer) pour imprimer tout ce que vous voyez&#xa0;: les graphiques, le tableau de données filtré et les filtres actifs. Une analyse IA déjà effectuée est ajoutée à la fin. Les vues d’outils comme la Chronologie serveur s’impriment automatiquement en paysage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table only — the Print button in the table&apos;s toolbar prints just the rows currently shown, without charts. To print more rows, raise the rows-per-page selector first. Table printouts are always landscape.</source>
        <translation>Le tableau seul — le bouton Imprimer de la barre d’outils du tableau n’imprime que les lignes affichées, sans les graphiques. Pour imprimer plus de lignes, augmentez d’abord le nombre de lignes par page. Les impressions de tableaux sont toujours en paysage.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagination</source>
        <translation>Pagination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Export</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-257"/>
        <source>Top Call Stats logs the most expensive database operations on the server, with their elapsed time, wait time (record locking), I/O time and network bytes. It is the main log for diagnosing slow performance.</source>
        <translation>Appels principaux (TopCallStats.log) consigne les opérations de base de données les plus coûteuses du serveur, avec leur temps écoulé, temps d’attente (verrouillage d’enregistrements), temps d’E/S et octets réseau. C’est le principal journal pour diagnostiquer les lenteurs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total I/O and Unique Clients.</source>
        <translation>Six cartes&#xa0;: Total des appels, Écoulé moy., Écoulé max., Attente totale, E/S totales et Clients uniques.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The view classifies the primary bottleneck automatically from the breakdown of the time:</source>
        <translation>La vue classe automatiquement le principal goulot d’étranglement d’après la répartition du temps&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking — wait time dominates. Review the scripts that modify records and keep them open too long.</source>
        <translation>Verrouillage d’enregistrements — le temps d’attente domine. Examinez les scripts qui modifient des enregistrements et les gardent ouverts trop longtemps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — I/O time dominates. May point to storage performance problems or large unstored calculations.</source>
        <translation>E/S disque — le temps d’E/S domine. Peut indiquer des problèmes de performances du stockage ou de gros calculs non stockés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network — processing time dominates, often caused by complex finds or summary fields.</source>
        <translation>Traitement/réseau — le temps de traitement domine, souvent à cause de recherches complexes ou de rubriques de synthèse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Breakdown — a pie chart of the shares of Wait (orange), I/O (red) and Processing (blue) time.</source>
        <translation>Répartition du temps — un graphique circulaire des parts du temps d’attente (orange), d’E/S (rouge) et de traitement (bleu).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations — a horizontal bar chart of the top 10 operations, with a segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; the bar colour changes with the chosen metric.</source>
        <translation>Principales opérations — un graphique en barres horizontales des 10 opérations principales, avec un sélecteur segmenté qui bascule entre Appels (nombre), Temps écoulé, Attente et E/S&#xa0;; la couleur des barres change selon la mesure choisie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time Trends — a line chart of the Max and Avg elapsed time over time. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Évolution du temps écoulé — un graphique linéaire des temps écoulés max. et moyen dans le temps. Faites glisser sur le graphique pour filtrer le tableau de données sur cette période&#xa0;; le filtre s’applique au relâchement, et Effacer au-dessus du graphique le réinitialise.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Hotspots — a horizontal bar chart of the top 10 clients by number of calls.</source>
        <translation>Clients les plus actifs — un graphique en barres horizontales des 10 clients ayant le plus d’appels.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Heatmap — a grid of dates by hours showing how intense the elapsed time is. Each cell stands for one hour of one day; click a cell to filter the data table to that hour.</source>
        <translation>Carte thermique d’activité — une grille dates × heures montrant l’intensité du temps écoulé. Chaque cellule représente une heure d’un jour&#xa0;; cliquez sur une cellule pour filtrer le tableau de données sur cette heure.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operation filter — a dropdown that shows only one type of operation.</source>
        <translation>Filtre d’opération — une liste déroulante qui n’affiche qu’un type d’opération.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heatmap click — filters the table to the chosen date and hour.</source>
        <translation>Clic sur la carte thermique — filtre le tableau sur la date et l’heure choisies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend chart click — filters the table to the chosen timestamp.</source>
        <translation>Clic sur le graphique d’évolution — filtre le tableau sur l’horodatage choisi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined chart filters — both chart filters can be active at the same time and stack on each other.</source>
        <translation>Filtres combinés — les deux filtres de graphiques peuvent être actifs en même temps et se cumulent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter pills — active filters show as blue pills with a Clear All button.</source>
        <translation>Pastilles de filtre — les filtres actifs apparaissent sous forme de pastilles bleues, avec un bouton Tout effacer.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A second table below the main data table gives aggregate figures per database target: the target&apos;s name, Calls and Total Elapsed. While a live server is connected, a File Size column and a column with the encryption status also appear.</source>
        <translation>Un second tableau sous le tableau de données principal donne des chiffres cumulés par cible de base de données&#xa0;: le nom de la cible, Appels et Écoulé total. Lorsqu’un serveur est connecté, une colonne «&#xa0;Taille du fichier&#xa0;» et une colonne «&#xa0;Chiffrée&#xa0;» avec l’état du chiffrement apparaissent aussi.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Slow calls (250 ms or more) — shown with their count and their percentage of all calls.</source>
        <translation>Appels lents (250 ms ou plus) — affichés avec leur nombre et leur pourcentage sur l’ensemble des appels.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow calls (1 s or more) — shown separately when there are any.</source>
        <translation>Appels très lents (1 s ou plus) — affichés à part s’il y en a.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times are coloured red from 1 s and orange from 250 ms. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes sont %1, %2, %3, %4, %5, %6, %7, %8 et %9. Les temps écoulés sont en rouge à partir de 1 s et en orange à partir de 250 ms. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Red elapsed times — operations that take 1 second or more are almost always worth investigating.</source>
        <translation>Temps écoulés en rouge — les opérations d’une seconde ou plus méritent presque toujours un examen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hot spots in the heatmap — concentrated cells of high elapsed time point to performance problems that recur at certain times.</source>
        <translation>Points chauds de la carte thermique — des cellules concentrées à temps écoulé élevé indiquent des problèmes de performances qui reviennent à certaines heures.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client dominating the hotspots chart — it may be running an inefficient script or process.</source>
        <translation>Un client qui domine le graphique des clients les plus actifs — il exécute peut-être un script ou un processus inefficace.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait time dominating — points to record-locking contention between users.</source>
        <translation>Temps d’attente prépondérant — indique des conflits de verrouillage d’enregistrements entre utilisateurs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slow Call Detection</source>
        <translation>Détection des appels lents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottleneck Classification</source>
        <translation>Classification des goulots d’étranglement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filters &amp; Interactions</source>
        <translation>Filtres et interactions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Targets</source>
        <translation>Cibles principales</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats records each client&apos;s use of resources at regular intervals: remote calls, elapsed time, wait time, I/O time and network bytes. Use it to find the clients that use the most server resources.</source>
        <translation>Statistiques clients (Client Stats) enregistre à intervalles réguliers l’utilisation des ressources par chaque client&#xa0;: appels distants, temps écoulé, temps d’attente, temps d’E/S et octets réseau. Utilisez-le pour repérer les clients qui consomment le plus de ressources du serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max Elapsed (the worst single interval of one client) and Total Network (bytes).</source>
        <translation>Six cartes&#xa0;: Total des intervalles, Clients uniques, Total des appels, Écoulé total, Écoulé max. (le pire intervalle d’un client) et Réseau total (octets).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view flags clients whose elapsed time lies more than 2 standard deviations above the mean. When it finds any, a warning panel lists up to 10 of them by name.</source>
        <translation>La vue signale les clients dont le temps écoulé dépasse la moyenne de plus de 2 écarts-types. S’il y en a, un panneau d’avertissement en liste jusqu’à 10 par leur nom.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Resource Consumers — a horizontal bar chart of the top 10 clients by total elapsed time.</source>
        <translation>Plus gros consommateurs — un graphique en barres horizontales des 10 clients au temps écoulé total le plus élevé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Breakdown — a stacked horizontal bar chart of Wait (orange), I/O (cyan) and Processing (purple) for the top 8 clients. It shows at a glance whether a client&apos;s time goes into waiting for locks, into disk I/O or into processing.</source>
        <translation>Répartition du temps — un graphique en barres horizontales empilées de l’attente (orange), des E/S (cyan) et du traitement (violet) pour les 8 premiers clients. Il montre d’un coup d’œil si le temps d’un client part dans l’attente de verrous, dans les E/S disque ou dans le traitement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Calls Over Time — a line chart of the call volume over time. Drag across the chart to filter the raw data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Appels distants dans le temps — un graphique linéaire du volume d’appels dans le temps. Faites glisser sur le graphique pour filtrer le tableau des données brutes sur cette période&#xa0;; le filtre s’applique au relâchement, et Effacer au-dessus du graphique le réinitialise.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Anomalous clients — flagged clients may be running inefficient scripts or processing unusually large sets of data.</source>
        <translation>Clients anormaux — les clients signalés exécutent peut-être des scripts inefficaces ou traitent des jeux de données inhabituellement grands.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High ratio of wait time to elapsed time — a client that spends most of its time waiting suffers from record locking by other users.</source>
        <translation>Rapport élevé entre temps d’attente et temps écoulé — un client qui passe l’essentiel de son temps à attendre subit le verrouillage d’enregistrements par d’autres utilisateurs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sudden spikes in the Remote Calls chart — they may coincide with scheduled scripts or batch operations.</source>
        <translation>Pics soudains dans le graphique des appels distants — ils peuvent coïncider avec des scripts programmés ou des traitements par lots.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client with far higher elapsed time than the others — this often points to a particular script or workflow worth optimising.</source>
        <translation>Un client au temps écoulé bien plus élevé que les autres — cela désigne souvent un script ou un processus précis à optimiser.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anomaly Detection</source>
        <translation>Détection d’anomalies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Summary Table</source>
        <translation>Tableau récapitulatif des clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Client Statistics</source>
        <translation>Statistiques clients brutes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Stats records aggregate health figures of the server at regular intervals: connected clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per call, and disk throughput. It is the big-picture view of the server&apos;s performance over time.</source>
        <translation>Statistiques serveur (Stats) enregistre à intervalles réguliers des indicateurs globaux de santé du serveur&#xa0;: clients connectés par type, taux d’accès au cache, appels distants par seconde, temps écoulé, d’attente et d’E/S par appel, et débit disque. C’est la vue d’ensemble des performances du serveur dans le temps.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).</source>
        <translation>Six cartes&#xa0;: Bases ouvertes max. (le pic), Clients max. (le pic), Appels/s max., Accès cache moy., Accès cache min. (le pire creux) et Intervalles (le nombre de points de données).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A set of automatic health checks, each with a coloured severity indicator: blue for healthy, orange for warning, red for critical:</source>
        <translation>Un ensemble de contrôles de santé automatiques, chacun avec un indicateur de gravité coloré&#xa0;: bleu si tout va bien, orange pour un avertissement, rouge si c’est critique&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cache Hit Ratio — warning below 99 percent, critical below 95 percent. Shows the cache size configured on the server while a live server is connected.</source>
        <translation>Taux d’accès au cache — avertissement sous 99 %, critique sous 95 %. Affiche la taille du cache configurée sur le serveur lorsqu’un serveur est connecté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Calls in Progress — warning at 3 or more, critical at 5 or more concurrent calls.</source>
        <translation>Appels distants en cours — avertissement à partir de 3 appels simultanés, critique à partir de 5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed Time Stability — flags when the peak elapsed time exceeds 5 times the average and is above 50 ms.</source>
        <translation>Stabilité du temps écoulé — signale quand le temps écoulé maximal dépasse 5 fois la moyenne et 50 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval — reports the average frequency of data collection and warns when gaps exceed 5 minutes (a possible downtime).</source>
        <translation>Intervalle de collecte — indique la fréquence moyenne de collecte et avertit lorsque des trous dépassent 5 minutes (arrêt possible).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Coverage — recommends at least 14 days of data for a meaningful baseline analysis.</source>
        <translation>Couverture des données — recommande au moins 14 jours de données pour une analyse de référence significative.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected Clients Over Time — a line chart with separate series for Pro, Go, WebDirect and ODBC, each shown only when it is not zero. While a live server is connected and the client count approaches its maximum number of connections, a red dashed reference line marks that ceiling.</source>
        <translation>Clients connectés dans le temps — un graphique linéaire avec des séries distinctes pour Pro, Go, WebDirect et ODBC, chacune affichée seulement si elle n’est pas nulle. Lorsqu’un serveur est connecté et que le nombre de clients approche du nombre maximal de connexions, une ligne de référence rouge en pointillés marque ce plafond.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performance per Call — a line chart of elapsed, wait and I/O time per call over time. It shows how performance changes during the day.</source>
        <translation>Performances par appel — un graphique linéaire du temps écoulé, d’attente et d’E/S par appel dans le temps. Il montre l’évolution des performances au cours de la journée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — a line chart of read and write throughput in KB/sec over time.</source>
        <translation>E/S disque — un graphique linéaire du débit de lecture et d’écriture en Ko/s dans le temps.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drops of the cache hit ratio — even a few percent below 100 can harm performance badly. Consider giving the server a larger cache.</source>
        <translation>Baisses du taux d’accès au cache — même quelques points sous 100 peuvent nuire fortement aux performances. Envisagez d’allouer un cache plus grand au serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spikes of the elapsed time — relate them to the time of day to find the scheduled scripts or busy periods behind the slowdowns.</source>
        <translation>Pics du temps écoulé — rapprochez-les de l’heure de la journée pour trouver les scripts programmés ou les périodes chargées à l’origine des ralentissements.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client count approaching the limit of the server&apos;s licence — the connections may need to be used more sparingly, or the licence upgraded.</source>
        <translation>Nombre de clients proche de la limite de la licence du serveur — il faut peut-être économiser les connexions, ou étendre la licence.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bursts of disk I/O — they often coincide with backup windows or large imports and exports.</source>
        <translation>Salves d’E/S disque — elles coïncident souvent avec les sauvegardes ou de gros imports et exports.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Health Assessment</source>
        <translation>Évaluation de la santé du serveur</translation>
    </message>
    <message>
        <location filename="../../src/help/TipsPage.cpp" line="-101"/>
        <source>%1 — opens a new window, an independent workspace over the same logs.</source>
        <translation>%1 — ouvre une nouvelle fenêtre, un espace de travail indépendant sur les mêmes journaux.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 — prints the whole view.</source>
        <translation>%1 — imprime toute la vue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — opens Settings.</source>
        <translation>%1 — ouvre les Paramètres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open further windows with %1 to look at several logs at once. Every window shares the same loaded logs, DDR and server connection, but each keeps its own view, date filter and AI session, so you can, for example, study Client Stats in one window and Event Log in another, each filtered to a different time range.</source>
        <translation>Ouvrez d’autres fenêtres avec %1 pour consulter plusieurs journaux à la fois. Toutes les fenêtres partagent les mêmes journaux chargés, DDR et connexion au serveur, mais chacune garde sa propre vue, son filtre de dates et sa session d’IA&#xa0;: vous pouvez par exemple étudier Statistiques clients dans une fenêtre et le journal des événements dans une autre, chacun filtré sur une période différente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A common way of working: spot a spike at a certain time in one log, then open a second window to see what the other logs were doing at that moment, without losing your place. Clear All closes the extra windows and returns to the import screen.</source>
        <translation>Une façon de travailler courante&#xa0;: repérer un pic à un moment donné dans un journal, puis ouvrir une seconde fenêtre pour voir ce que faisaient les autres journaux à cet instant, sans perdre votre place. Tout effacer ferme les fenêtres supplémentaires et revient à l’écran d’import.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load all five core logs together (Event, Access, Stats, ClientStats, TopCallStats) for the most complete analysis.</source>
        <translation>Chargez ensemble les cinq journaux principaux (Event, Access, Stats, ClientStats, TopCallStats) pour l’analyse la plus complète.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Troubleshooter when investigating performance; it guides you from the symptoms to the root cause.</source>
        <translation>Utilisez le Dépannage pour étudier les performances&#xa0;; il vous guide des symptômes jusqu’à la cause première.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use Log Correlation when several log types are loaded and you want incidents across logs (for example: did script errors coincide with elapsed spikes?).</source>
        <translation>Utilisez la Corrélation des journaux lorsque plusieurs types de journaux sont chargés et que vous cherchez des incidents communs (par exemple&#xa0;: des erreurs de script ont-elles coïncidé avec des pics de temps écoulé&#xa0;?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the date filter to the period under investigation, then switch between the log views; the filter stays the same in all of them.</source>
        <translation>Réglez le filtre de dates sur la période étudiée, puis passez d’une vue de journal à l’autre&#xa0;; le filtre reste le même dans toutes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connect to the server to see file sizes next to Top Call Stats. A large file with a high call volume tells a different story than a small one.</source>
        <translation>Connectez-vous au serveur pour voir la taille des fichiers à côté d’Appels principaux. Un gros fichier très sollicité ne raconte pas la même histoire qu’un petit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With Ollama or LM Studio running, use Explain These Findings to get an AI analysis. If the data is too large for the model, the button opens the AI Analysis panel with the size of the data and the model&apos;s budget instead; narrow the date filter.</source>
        <translation>Avec Ollama ou LM Studio en marche, utilisez Expliquer ces résultats pour obtenir une analyse IA. Si les données sont trop volumineuses pour le modèle, le bouton ouvre à la place le panneau Analyse IA avec la taille des données et le budget du modèle ; resserrez le filtre de dates.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export to CSV for further analysis in Excel or to share the data with Claris support.</source>
        <translation>Exportez en CSV pour poursuivre l’analyse dans Excel ou partager les données avec le support Claris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the Server Stats view, the checks of the health assessment are colour-coded:</source>
        <translation>Dans la vue Statistiques serveur, les contrôles de l’évaluation de santé sont colorés&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green — healthy, no action needed.</source>
        <translation>Vert — tout va bien, aucune action nécessaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange — a warning, worth investigating.</source>
        <translation>Orange — avertissement, à examiner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red — critical, likely to be impacting performance.</source>
        <translation>Rouge — critique, probablement nuisible aux performances.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A cache hit ratio below 99% often means that the server needs more RAM allocated to its cache.</source>
        <translation>Un taux d’accès au cache inférieur à 99 % signifie souvent que le serveur a besoin de plus de RAM pour son cache.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats and the Troubleshooter sort performance bottlenecks into three categories:</source>
        <translation>Appels principaux et le Dépannage classent les goulots d’étranglement en trois catégories&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking (Wait Time) — clients waiting for record locks that other users hold. Optimise scripts so that they release records sooner.</source>
        <translation>Verrouillage d’enregistrement (temps d’attente) — des clients attendent des verrous détenus par d’autres utilisateurs. Optimisez les scripts pour qu’ils libèrent les enregistrements plus tôt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — slow disk reads and writes. May point to undersized storage or to very large unstored calculations.</source>
        <translation>E/S disque — lectures et écritures disque lentes. Peut indiquer un stockage sous-dimensionné ou de très gros calculs non stockés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing — CPU time on the server, often caused by complex finds, unstored calculations or summary fields.</source>
        <translation>Traitement — temps processeur sur le serveur, souvent causé par des recherches complexes, des calculs non stockés ou des rubriques de synthèse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you suspect that Quorvane does not fully parse your log files, or you want to help improve parser coverage, open Settings (%1) → Diagnostics and turn on Capture parser unknowns. A new Parser Unknowns item then appears in the sidebar and shows the log lines that the parsers could not fully interpret, grouped by parser, with anonymised sample text.</source>
        <translation>Si vous pensez que Quorvane n’analyse pas entièrement vos fichiers journaux, ou si vous voulez aider à améliorer la couverture des analyseurs, ouvrez Paramètres (%1) → Diagnostic et activez Capturer les lignes non reconnues. Un nouvel élément Lignes non reconnues apparaît alors dans la barre latérale et montre les lignes de journal que les analyseurs n’ont pas pu interpréter entièrement, regroupées par analyseur, avec des extraits anonymisés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default OFF — turn it on only when troubleshooting or contributing.</source>
        <translation>Désactivé par défaut — ne l’activez que pour un dépannage ou une contribution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoted strings and IP addresses are anonymised, but other text that may identify someone can remain, so review the report before you send it.</source>
        <translation>Les chaînes entre guillemets et les adresses IP sont anonymisées, mais d’autres textes permettant d’identifier quelqu’un peuvent subsister&#xa0;: relisez le rapport avant de l’envoyer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Copy All&quot; copies the full anonymised report to the clipboard.</source>
        <translation>«&#xa0;Tout copier&#xa0;» copie le rapport anonymisé complet dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Email to Developer&quot; opens a new e-mail already addressed to %1, with the report on the clipboard.</source>
        <translation>«&#xa0;Écrire au développeur&#xa0;» ouvre un nouvel e-mail déjà adressé à %1, avec le rapport dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning the toggle off clears all captured entries.</source>
        <translation>Désactiver l’option efface toutes les entrées capturées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple Windows</source>
        <translation>Fenêtres multiples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Practices</source>
        <translation>Bonnes pratiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Health Assessment</source>
        <translation>Lire l’évaluation de santé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Understanding Bottleneck Types</source>
        <translation>Comprendre les types de goulots d’étranglement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Mode (Parser Unknowns)</source>
        <translation>Mode diagnostic (Lignes non reconnues)</translation>
    </message>
    <message>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-90"/>
        <source>The WPE crash log holds the crash diagnostics of the Web Publishing Engine, including the identification of the thread and stack traces. Such entries usually mean a serious problem of the Web Publishing Engine process.</source>
        <translation>Le journal des plantages WPE contient les diagnostics de plantage du Web Publishing Engine, y compris l’identification du thread et les piles d’appels. Ces entrées signalent généralement un problème grave du processus Web Publishing Engine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table lists the crash diagnostic entries with their thread identification and shows the depth of each stack graphically. You can sort it and export it as CSV.</source>
        <translation>Le tableau liste les entrées de diagnostic de plantage avec l’identification de leur thread et représente graphiquement la profondeur de chaque pile. Vous pouvez le trier et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any entries at all — crashes of the Web Publishing Engine are not normal, so every one deserves investigation.</source>
        <translation>Toute entrée, quelle qu’elle soit — les plantages du Web Publishing Engine ne sont pas normaux&#xa0;: chacun mérite un examen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crashes that repeat at similar times — they may point to a particular WebDirect user action or to a scheduled process that sets the crash off.</source>
        <translation>Plantages qui se répètent à des heures similaires — ils peuvent indiquer une action précise d’un utilisateur WebDirect ou un processus programmé qui les déclenche.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stack traces — these are what to pass to Claris support for diagnosis.</source>
        <translation>Piles d’appels — c’est ce qu’il faut transmettre au support Claris pour le diagnostic.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The WPE log records the request activity of the Web Publishing Engine: requests to its XML and JSON modules, errors, and details of the clients.</source>
        <translation>Le journal WPE enregistre l’activité des requêtes du Web Publishing Engine&#xa0;: requêtes vers ses modules XML et JSON, erreurs et détails des clients.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click Unique IPs or Accounts to open a breakdown panel.</source>
        <translation>La vue comporte quatre cartes&#xa0;: Total des requêtes, Erreurs, IP uniques et Comptes. Cliquez sur IP uniques ou Comptes pour ouvrir un panneau de détail.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While a live server is connected, the view shows whether WPE autostart is on. When autostart is off and severe errors are present, the view shows a warning.</source>
        <translation>Lorsqu’un serveur est connecté, la vue indique si le démarrage automatique du WPE est activé. S’il est désactivé et que des erreurs graves sont présentes, la vue affiche un avertissement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Module Types — a pie chart of how the requests divide between XML and JSON.</source>
        <translation>Types de modules — un graphique circulaire de la répartition des requêtes entre XML et JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — a bar chart of the 10 most frequent error codes.</source>
        <translation>Principaux codes d’erreur — un graphique en barres des 10 codes d’erreur les plus fréquents.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charts are hidden while a filter or a breakdown panel is active.</source>
        <translation>Les graphiques sont masqués tant qu’un filtre ou un panneau de détail est actif.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP Address Breakdown — per IP address the Requests, the Severe count, the Accounts and the Modules. Click a row to filter.</source>
        <translation>Répartition par adresse IP — pour chaque adresse IP, les colonnes Requêtes, Erreurs (le nombre d’erreurs graves), Comptes et Modules. Cliquez sur une ligne pour filtrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Breakdown — per account the Requests, the Severe count, the IPs and the Modules. Click a row to filter.</source>
        <translation>Répartition par compte — pour chaque compte, les colonnes Requêtes, Erreurs (le nombre d’erreurs graves), Adresses IP et Modules. Cliquez sur une ligne pour filtrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes and Message. Hover over an error code to see its description; byte counts are shown in human-readable units. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes sont Horodatage, Gravité, IP client, Compte, Module (XML/JSON), Erreur FM, Octets et Message. Survolez un code d’erreur pour voir sa description&#xa0;; les nombres d’octets sont affichés en unités lisibles. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Severe errors — every entry of severe level stands for a request that failed completely.</source>
        <translation>Erreurs graves — chaque entrée de niveau grave correspond à une requête qui a totalement échoué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A high error rate from one IP address — it may point to a misconfigured web application.</source>
        <translation>Un taux d’erreurs élevé depuis une même adresse IP — peut indiquer une application Web mal configurée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML module activity where only JSON is expected — legacy Custom Web Publishing may still be in use.</source>
        <translation>Activité du module XML alors que seul JSON est attendu — une ancienne Publication Web personnalisée est peut-être encore utilisée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The Load Schedules log records the outcome of schedule import operations: which schedules were loaded successfully and which had missing files or other errors.</source>
        <translation>Le journal Programmes chargés enregistre le résultat des opérations d’importation de programmes&#xa0;: quels programmes ont été chargés correctement et lesquels avaient des fichiers manquants ou d’autres erreurs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing Files (the schedules whose file references are missing); Schedule Types (the number of distinct schedule types).</source>
        <translation>La vue comporte quatre cartes&#xa0;: Total des lignes&#xa0;; Chargés (les programmes importés correctement)&#xa0;; Fichiers manquants (les programmes dont les références de fichiers manquent)&#xa0;; Types (le nombre de types de programmes distincts).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instead of a conventional data table, the view shows every schedule entry as a card coloured by its kind:</source>
        <translation>Au lieu d’un tableau de données classique, la vue présente chaque entrée de programme sous forme de carte colorée selon sa nature&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green (Loaded) — the schedule was imported successfully; the card shows the schedule&apos;s name and type.</source>
        <translation>Vert («&#xa0;Chargés&#xa0;») — le programme a été importé correctement&#xa0;; la carte indique son nom et son type.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red (Missing File) — the schedule refers to a file that was not found; the card shows the path of the missing file in red.</source>
        <translation>Rouge (Fichier manquant) — le programme fait référence à un fichier introuvable&#xa0;; la carte indique en rouge le chemin du fichier manquant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue (Summary) — the summary lines of the import log.</source>
        <translation>Bleu (Synthèse) — les lignes de synthèse du journal d’importation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray (Info) — informational lines.</source>
        <translation>Gris (Info) — lignes d’information.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries with a missing file — the schedule is configured, but the database file is not where the server expects it. Restore the file or update the schedule&apos;s path.</source>
        <translation>Entrées avec fichier manquant — le programme est configuré, mais le fichier de base de données n’est pas là où le serveur l’attend. Restaurez le fichier ou mettez à jour le chemin du programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected schedule types — confirm that every listed schedule matches the server configuration you intend.</source>
        <translation>Types de programmes inattendus — vérifiez que chaque programme listé correspond bien à la configuration de serveur voulue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card-Based Display</source>
        <translation>Affichage par cartes</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-45"/>
        <source>The table&apos;s columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a readable description from the built-in FileMaker error dictionary), %8 and %9. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes du tableau sont %1, %2, %3, %4, %5, %6, %7 (traduit en description lisible d’après le dictionnaire intégré des erreurs FileMaker), %8 et %9. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-126"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5 and %6. You can sort it and export it as CSV.</source>
        <translation>Les colonnes du tableau sont %1, %2 (badge coloré), %3, %4, %5 et %6. Vous pouvez le trier et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5, %6, %7 and %8. You can sort it and export it as CSV.</source>
        <translation>Les colonnes du tableau sont %1, %2 (badge coloré), %3, %4, %5, %6, %7 et %8. Vous pouvez le trier et l’exporter en CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-114"/>
        <source>An aggregated table of totals per client with the columns %1, %2, %3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A to Z; you can sort it by any column and export it as CSV.</source>
        <translation>Un tableau des totaux par client avec les colonnes %1, %2, %3, %4, %5, %6, %7, %8 et %9. Il s’ouvre trié par nom de client, de A à Z ; vous pouvez le trier selon n’importe quelle colonne et l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A collapsible detail table of the individual log entries. It is normally collapsed and expands by itself when you click the Remote Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and you can export it as CSV.</source>
        <translation>Un tableau de détail repliable des entrées de journal individuelles. Il est normalement replié et se déplie de lui-même lorsque vous cliquez sur le graphique «&#xa0;Appels distants&#xa0;». Ses colonnes sont %1, %2, %3, %4, %5, %6, %7 et %8, et vous pouvez l’exporter en CSV.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 and %16. %7 is coloured red below 95 percent and orange from 95 to 99 percent; %9 is coloured red at 5 or more and orange at 3 or more. You can sort the table and export it as CSV.</source>
        <translation>Les colonnes sont %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 et %16. %7 est en rouge sous 95&#xa0;% et en orange de 95 à 99&#xa0;%&#xa0;; %9 est en rouge à partir de 5 et en orange à partir de 3. Vous pouvez trier le tableau et l’exporter en CSV.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../../src/ai/providers/HttpSession.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
</context>
<context>
    <name>KeychainHelper</name>
    <message>
        <location filename="../../src/app/keychain/KeychainHelper.cpp" line="+219"/>
        <source>Failed to save credentials (error %1).</source>
        <translation>Échec de l’enregistrement des identifiants (erreur %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete credentials (error %1).</source>
        <translation>Échec de la suppression des identifiants (erreur %1).</translation>
    </message>
</context>
<context>
    <name>LLMProviderError</name>
    <message>
        <location filename="../../src/ai/providers/LLMProvider.cpp" line="+78"/>
        <source>Model &apos;%1&apos; not found</source>
        <translation>Modèle «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streaming error: %1</source>
        <translation>Erreur de diffusion&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to the LLM provider</source>
        <translation>Impossible de se connecter au fournisseur de LLM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received an invalid response</source>
        <translation>Réponse non valide reçue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>Les données n’ont pas pu être lues, car leur format est incorrect.</translation>
    </message>
</context>
<context>
    <name>LogCorrelation</name>
    <message>
        <location filename="../../src/analysis/anomaly/LogCorrelation.cpp" line="+208"/>
        <source>1 incident</source>
        <translation>1 incident</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n incidents</source>
        <translation>
            <numerusform>%n incident</numerusform>
            <numerusform>%n incidents</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 anomaly</source>
        <translation>1 anomalie</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n anomalies</source>
        <translation>
            <numerusform>%n anomalie</numerusform>
            <numerusform>%n anomalies</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Backup Performance Impact</source>
        <translation>Impact des sauvegardes sur les performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A backup schedule appears to have caused cache flushing, leading to elevated elapsed times and potential client impact.</source>
        <translation>Un programme de sauvegarde semble avoir provoqué un vidage du cache, d’où des temps écoulés élevés et un impact possible sur les clients.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule backups during off-peak hours</source>
        <translation>Programmer les sauvegardes en heures creuses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider progressive backups to reduce cache impact</source>
        <translation>Envisager des sauvegardes progressives pour réduire l’impact sur le cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monitor cache hit ratio recovery time after backups</source>
        <translation>Surveiller le temps de récupération du taux d’accès au cache après les sauvegardes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify backup storage I/O is not saturating the disk</source>
        <translation>Vérifier que les E/S du stockage de sauvegarde ne saturent pas le disque</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server Resource Exhaustion</source>
        <translation>Épuisement des ressources du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console reported CPU or memory alerts coinciding with performance degradation. The server may be under-provisioned or experiencing runaway processes.</source>
        <translation>L’Admin Console a signalé des alertes processeur ou mémoire en même temps qu’une baisse des performances. Le serveur est peut-être sous-dimensionné ou des processus s’emballent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for runaway scripts or PSOS sessions consuming CPU</source>
        <translation>Rechercher des scripts ou sessions PSOS emballés qui consomment du processeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server RAM allocation vs. cache size settings</source>
        <translation>Comparer la RAM allouée au serveur et les réglages de taille du cache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider increasing server resources or reducing concurrent user load</source>
        <translation>Envisager d’augmenter les ressources du serveur ou de réduire la charge d’utilisateurs simultanés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for antivirus scans or OS updates running during this window</source>
        <translation>Rechercher des analyses antivirus ou des mises à jour système pendant cette fenêtre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Record Locking Contention</source>
        <translation>Conflits de verrouillage d’enregistrements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait time dominated operations detected alongside performance spikes. Multiple clients or scripts are likely competing for the same records.</source>
        <translation>Des opérations dominées par le temps d’attente ont été détectées en même temps que des pics de performances. Plusieurs clients ou scripts se disputent probablement les mêmes enregistrements.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identify the locked table/records from TopCallStats targets</source>
        <translation>Identifier la table/les enregistrements verrouillés d’après les cibles de TopCallStats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script steps that hold locks for extended periods</source>
        <translation>Examiner les pas de script qui gardent des verrous longtemps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider Commit Records steps in long-running scripts</source>
        <translation>Envisager des pas Valider enreg./requêtes dans les scripts longs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for users leaving records open in connected layouts</source>
        <translation>Vérifier si des utilisateurs laissent des enregistrements ouverts dans des modèles connectés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script Error Cascade</source>
        <translation>Cascade d’erreurs de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors coincided with performance issues. Failing scripts may be retrying, creating load, or leaving records in inconsistent states.</source>
        <translation>Des erreurs d’exécution de script ont coïncidé avec des problèmes de performances. Les scripts en échec réessaient peut-être, génèrent de la charge ou laissent des enregistrements dans un état incohérent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check which scripts are failing and their error codes</source>
        <translation>Identifier les scripts en échec et leurs codes d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script error handling — are failed scripts retrying aggressively?</source>
        <translation>Examiner la gestion des erreurs des scripts — les scripts en échec réessaient-ils de façon agressive&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify scripts are not leaving records locked on error</source>
        <translation>Vérifier que les scripts ne laissent pas d’enregistrements verrouillés en cas d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check if scheduled scripts are running during peak usage</source>
        <translation>Vérifier si des scripts programmés s’exécutent pendant les pics d’utilisation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server Crash / Instability</source>
        <translation>Plantage / instabilité du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process crashes and/or mass disconnections detected. The FileMaker Server process may have crashed and restarted.</source>
        <translation>Plantages de processus et/ou déconnexions massives détectés. Le processus FileMaker Server a peut-être planté et redémarré.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Event Log for Event 701 crash details</source>
        <translation>Consulter le journal des événements pour le détail des plantages (événement 701)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review crash logs (fmscwpc) for stack traces</source>
        <translation>Examiner les journaux de plantage (fmscwpc) pour les piles d’appels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if the crash correlates with specific client operations</source>
        <translation>Vérifier si le plantage coïncide avec certaines opérations des clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify server is running the latest FMS patch</source>
        <translation>Vérifier que le serveur dispose du dernier correctif de FMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor for recurring crashes at similar times</source>
        <translation>Surveiller les plantages récurrents à des heures similaires</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>API Load Impact</source>
        <translation>Impact de la charge API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors coincide with performance degradation. Heavy API traffic may be contributing to server load, or the performance issues are causing API timeouts.</source>
        <translation>Les erreurs Data API coïncident avec une baisse des performances. Un trafic API important contribue peut-être à la charge du serveur, ou les problèmes de performances provoquent des expirations de l’API.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review Data API request volume and error codes</source>
        <translation>Examiner le volume de requêtes Data API et les codes d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if API clients are retrying failed requests (amplifying load)</source>
        <translation>Vérifier si les clients API réessaient les requêtes en échec (ce qui amplifie la charge)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider API rate limiting if not already configured</source>
        <translation>Envisager une limitation du débit de l’API si ce n’est pas déjà fait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify API session management — leaked sessions consume resources</source>
        <translation>Vérifier la gestion des sessions API — les sessions non fermées consomment des ressources</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Persistent Script Errors</source>
        <translation>Erreurs de script persistantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 script errors detected across 1 burst. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>%1 erreurs de script détectées en 1 salve. Elles peuvent révéler des erreurs non gérées dans des scripts programmés ou déclenchés.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 script errors detected across %n bursts. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>
            <numerusform>%1 erreurs de script détectées en %n salve. Elles peuvent révéler des erreurs non gérées dans des scripts programmés ou déclenchés.</numerusform>
            <numerusform>%1 erreurs de script détectées en %n salves. Elles peuvent révéler des erreurs non gérées dans des scripts programmés ou déclenchés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review the error codes in the anomaly details above to identify the root cause</source>
        <translation>Examiner les codes d’erreur dans le détail des anomalies ci-dessus pour identifier la cause première</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if scripts have proper error handling (Set Error Capture + If Get(LastError))</source>
        <translation>Vérifier que les scripts gèrent correctement les erreurs (Gestion erreurs [Oui] + Si Obtenir(DernierNumErreur))</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for PSoS calls where found set may be empty — a common source of benign 401 errors</source>
        <translation>Rechercher les appels PSoS dont l’ensemble trouvé peut être vide — une source courante d’erreurs 401 bénignes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter in Detection Thresholds to exclude known noise error codes</source>
        <translation>Utiliser le filtre «&#xa0;Ignorer erreurs&#xa0;» des Seuils de détection pour exclure les codes d’erreur parasites connus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>API Error Spike</source>
        <translation>Pic d’erreurs API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 API errors from %2 without corresponding server performance degradation. The errors may be client-side issues or expected application behavior.</source>
        <translation>%1 erreurs API provenant de %2 sans baisse correspondante des performances du serveur. Il peut s’agir de problèmes côté client ou d’un comportement attendu de l’application.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Review the specific error codes — some (like 401) may indicate expected application logic</source>
        <translation>Examiner les codes d’erreur précis — certains (comme 401) peuvent relever de la logique normale de l’application</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check if API clients are sending malformed requests or hitting missing layouts</source>
        <translation>Vérifier si des clients API envoient des requêtes mal formées ou appellent des modèles inexistants</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify related table configurations if errors reference empty relationships</source>
        <translation>Vérifier la configuration des tables liées si les erreurs concernent des liens vides</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter to exclude known benign error codes from detection</source>
        <translation>Utiliser le filtre «&#xa0;Ignorer erreurs&#xa0;» pour exclure de la détection les codes d’erreur bénins connus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event Log Error Burst</source>
        <translation>Salve d’erreurs du journal des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 server errors detected in the Event Log. Review the event IDs and descriptions to determine severity.</source>
        <translation>%1 erreurs serveur détectées dans le journal des événements. Examinez les ID d’événements et les descriptions pour en évaluer la gravité.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the specific event IDs in the anomaly details above</source>
        <translation>Vérifier les ID d’événements précis dans le détail des anomalies ci-dessus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for recurring event IDs that may indicate a persistent issue</source>
        <translation>Rechercher les ID d’événements récurrents qui peuvent indiquer un problème persistant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cross-reference with Event Log view for full context around each error</source>
        <translation>Recouper avec la vue Journal des événements pour le contexte complet de chaque erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Omit Errors filter to exclude known benign event IDs from detection</source>
        <translation>Utiliser le filtre «&#xa0;Ignorer erreurs&#xa0;» pour exclure de la détection les ID d’événements bénins connus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for external factors: OS updates, antivirus scans, backup storage I/O</source>
        <translation>Rechercher des facteurs externes&#xa0;: mises à jour système, analyses antivirus, E/S du stockage de sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Performance Troubleshooter for detailed elapsed time drill-down</source>
        <translation>Utiliser le Dépannage des performances pour explorer le temps écoulé en détail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server hardware utilization during this window</source>
        <translation>Examiner l’utilisation du matériel du serveur pendant cette fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Narrow the date range around this spike and check individual log views for context</source>
        <translation>Resserrer la plage de dates autour de ce pic et consulter les vues de chaque journal pour le contexte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation</source>
        <translation>Dégradation des performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time spikes detected in server stats, but no anomalies were found in other loaded log types during this window. The cause may be external to FileMaker Server.</source>
        <translation>Des pics de temps écoulé ont été détectés dans les statistiques serveur, mais aucune anomalie n’a été trouvée dans les autres types de journaux chargés pendant cette fenêtre. La cause est peut-être extérieure à FileMaker Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed time spikes detected in server stats. Load additional log types (Event, TopCallStats, ClientStats) for deeper analysis.</source>
        <translation>Des pics de temps écoulé ont été détectés dans les statistiques serveur. Chargez d’autres types de journaux (Event, TopCallStats, ClientStats) pour une analyse plus poussée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 (1 burst)</source>
        <translation>%1 (1 salve)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n bursts)</source>
        <translation>
            <numerusform>%1 (%n salve)</numerusform>
            <numerusform>%1 (%n salves)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Failing Scripts</source>
        <translation>Scripts les plus en échec</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Error Codes</source>
        <translation>Codes d’erreur de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Error Codes</source>
        <translation>Codes d’erreur API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow Operations</source>
        <translation>Opérations lentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier Clients</source>
        <translation>Clients atypiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak Elapsed Time</source>
        <translation>Temps écoulé maximal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN → WHO → WHAT)</source>
        <translation>Utiliser le Dépannage des performances pour une analyse plus poussée du temps écoulé (QUAND → QUI → QUOI)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check Event Log view for full server event history around this time window</source>
        <translation>Consulter la vue Journal des événements pour l’historique complet des événements du serveur autour de cette fenêtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Top Call Stats to identify specific expensive operations and target tables</source>
        <translation>Examiner Appels principaux pour identifier les opérations coûteuses et les tables cibles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verify network infrastructure stability during this period</source>
        <translation>Vérifier la stabilité de l’infrastructure réseau pendant cette période</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This incident spans %1 — consider whether multiple root causes may be involved</source>
        <translation>Cet incident s’étend sur %1 — plusieurs causes premières sont peut-être en jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export log data to CSV for offline analysis or sharing with Claris support</source>
        <translation>Exporter les données de journal en CSV pour une analyse hors ligne ou un partage avec le support Claris</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+90"/>
        <source>1 log type: %1</source>
        <translation>1 type de journal&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n log types: %1</source>
        <translation>
            <numerusform>%n type de journal&#xa0;: %1</numerusform>
            <numerusform>%n types de journaux&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFilePicker</name>
    <message>
        <location filename="../../src/app/import/LogFilePicker.cpp" line="+197"/>
        <source>Log Files (*.log *.txt)</source>
        <translation>Fichiers journaux (*.log *.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogType</name>
    <message>
        <location filename="../../src/model/LogType.cpp" line="+18"/>
        <source>Top Call Stats</source>
        <translation>Appels principaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most expensive database operations with detailed timing breakdown</source>
        <translation>Opérations de base de données les plus coûteuses, détail des temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server events, errors, schedule execution, and process management</source>
        <translation>Événements du serveur, erreurs, exécution des programmes et gestion des processus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Journal d’accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client connections, disconnections, and database access patterns</source>
        <translation>Connexions et déconnexions des clients, accès aux bases de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Stats</source>
        <translation>Statistiques clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-client resource consumption and performance metrics</source>
        <translation>Consommation de ressources et mesures de performances par client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats</source>
        <translation>Statistiques serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregate server health: cache hit %, clients, disk I/O, calls/sec</source>
        <translation>Santé globale du serveur&#xa0;: accès au cache %, clients, E/S disque, appels/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Events</source>
        <translation>Événements de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors from scheduled tasks</source>
        <translation>Erreurs d’exécution des scripts des tâches programmées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Errors</source>
        <translation>Erreurs de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server-side script errors: which script, step, and error code (Set Error Logging)</source>
        <translation>Erreurs côté serveur&#xa0;: script, pas et code (Définir journalisation des erreurs)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FileMaker Data API request/response activity</source>
        <translation>Activité des requêtes/réponses FileMaker Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData API request/response activity</source>
        <translation>Activité des requêtes/réponses OData API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console alerts, CPU/memory notifications</source>
        <translation>Alertes de l’Admin Console, notifications processeur/mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing</source>
        <translation>Publication Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine crash diagnostics and stack traces</source>
        <translation>Diagnostics de plantage et piles d’appels du Web Publishing Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Schedules</source>
        <translation>Programmes chargés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule import results and missing file warnings</source>
        <translation>Résultats d’importation des programmes et avertissements de fichiers manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE Log</source>
        <translation>Journal WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine request logs (XML/JSON)</source>
        <translation>Journaux des requêtes du Web Publishing Engine (XML/JSON)</translation>
    </message>
</context>
<context>
    <name>MarkdownTextView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="-90"/>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open this address in your browser?</source>
        <translation>Ouvrir cette adresse dans votre navigateur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>OpenAICompatibleClient</name>
    <message>
        <location filename="../../src/ai/providers/OpenAICompatibleClient.cpp" line="+262"/>
        <source>Authentication failed — check the API key for this connection.</source>
        <translation>Échec de l’authentification — vérifiez la clé d’API de cette connexion.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewCards.cpp" line="+19"/>
        <location line="+28"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="-27"/>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — your selected model is remote, so analysis leaves this computer</source>
        <translation> — le modèle choisi est distant&#xa0;: l’analyse quitte cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> locally</source>
        <translation> en local</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI Assistant — %1</source>
        <translation>Assistant IA — %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 connected%2. Use &quot;Explain These Findings&quot; on any view where your filtered data fits in the model&apos;s context window for AI-powered analysis.</source>
        <translation>%1&#xa0;: connecté%2. Utilisez «&#xa0;Expliquer ces résultats&#xa0;» dans toute vue dont les données filtrées tiennent dans la fenêtre de contexte du modèle pour une analyse par IA.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Server — %1</source>
        <translation>Serveur — %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected to FMS %1. Server metadata is enriching your log analysis.</source>
        <translation>Connecté à FMS %1. Les métadonnées du serveur enrichissent votre analyse des journaux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live metadata — database sizes, client sessions, and configuration details.</source>
        <translation>Connectez-vous à votre FileMaker Server pour enrichir l’analyse des journaux de métadonnées en direct — taille des bases, sessions des clients et détails de configuration.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Performance Troubleshooter</source>
        <translation>Dépannage des performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guided 3-step drill-down to identify performance bottlenecks</source>
        <translation>Exploration guidée en 3 étapes pour identifier les goulots d’étranglement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-log anomaly detection — find incidents that span multiple log types with configurable thresholds</source>
        <translation>Détection d’anomalies inter-journaux — trouvez les incidents qui touchent plusieurs types de journaux, avec des seuils configurables</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Activity Timeline</source>
        <translation>Chronologie serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeline of all server activity — scheduled scripts, PSoS sessions, and client connections across all types</source>
        <translation>Chronologie de toute l’activité du serveur — scripts programmés, sessions PSoS et connexions de clients de tous types</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n log type(s) loaded</source>
        <translation>
            <numerusform>%n type de journal chargé</numerusform>
            <numerusform>%n types de journaux chargés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="+119"/>
        <source>NUL bytes stood over the rest of this line where text may have been: it begins as an entry&apos;s timestamp but opens no entry, and the entry before it does not go on in it. It was left out.</source>
        <translation>Des octets NUL occupaient le reste de cette ligne, là où du texte a pu se trouver : elle commence comme l&apos;horodatage d&apos;une entrée mais n&apos;ouvre aucune entrée, et l&apos;entrée qui la précède ne s&apos;y poursuit pas. Elle a été ignorée.</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last byte); each was replaced by �</source>
        <translation>Le fichier est en UTF-16, et des octets de cette ligne ne sont pas du texte UTF-16 (un substitut non apparié ou un dernier octet isolé) ; chacun a été remplacé par �</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no character or a cut last one); each was replaced by �</source>
        <translation>Le fichier est en UTF-32, et des octets de cette ligne ne sont pas du texte UTF-32 (une valeur qui n’est pas un caractère ou une dernière valeur tronquée)&#xa0;; chacun a été remplacé par �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes in this line are no UTF-8 text; each was replaced by �</source>
        <translation>Des octets de cette ligne ne sont pas du texte UTF-8 ; chacun a été remplacé par �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A carriage return inside this line does not end it (the next line opens no entry); it was kept as part of the text</source>
        <translation>Un retour chariot dans cette ligne ne la termine pas (la ligne suivante n’ouvre aucune entrée) ; il a été conservé dans le texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes between two parts of the file at this line were no text (NUL bytes or a byte-order mark); they were left out</source>
        <translation>Des octets entre deux parties du fichier à cette ligne n’étaient pas du texte (octets NUL ou marque d’ordre des octets) ; ils ont été ignorés</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Error reading file: </source>
        <translation>Erreur de lecture du fichier&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not determine log file type</source>
        <translation>Impossible de déterminer le type du fichier journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvane doesn&apos;t analyze this log type — skipped</source>
        <translation>Quorvane n’analyse pas ce type de journal — ignoré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File holds only NUL bytes and no text</source>
        <translation>Le fichier ne contient que des octets NUL et aucun texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is 200 MB or larger</source>
        <translation>Le fichier fait 200 Mo ou plus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.</source>
        <translation>Lu comme type de journal %1, mais aucune ligne n’y est une entrée de ce type ; rien n’en a été chargé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 character. It was read as Windows-1252 (Western European).</source>
        <translation>Le fichier n’est pas en UTF-8&#xa0;: il contient des octets qui ne sont pas du texte UTF-8 et aucun caractère UTF-8. Il a été lu comme Windows-1252 (Europe occidentale).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line of the file is no UTF-8 text; it was read as Windows-1252 (Western European).</source>
        <translation>Une ligne du fichier n’est pas du texte UTF-8&#xa0;; elle a été lue comme Windows-1252 (Europe occidentale).</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines of the file are no UTF-8 text; they were read as Windows-1252 (Western European).</source>
        <translation>
            <numerusform>%n ligne du fichier n’est pas du texte UTF-8&#xa0;; elle a été lue comme Windows-1252 (Europe occidentale).</numerusform>
            <numerusform>%n lignes du fichier ne sont pas du texte UTF-8&#xa0;; elles ont été lues comme Windows-1252 (Europe occidentale).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bytes in line %1 of the file are no text that could be decoded; they were replaced by �.</source>
        <translation>Des octets de la ligne %1 du fichier ne sont pas du texte décodable ; ils ont été remplacés par �.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines of the file hold bytes that are no text that could be decoded, the first line %1; those bytes were replaced by �.</source>
        <translation>
            <numerusform>%n ligne du fichier contient des octets qui ne sont pas du texte décodable (la première : ligne %1) ; ces octets ont été remplacés par �.</numerusform>
            <numerusform>%n lignes du fichier contiennent des octets qui ne sont pas du texte décodable (la première : ligne %1) ; ces octets ont été remplacés par �.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after it was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>Une suite d’octets NUL (%1 octets) se trouve à la ligne %2 du fichier, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. Le texte qui la suit a été lu séparément du texte qui la précède et, là où il n’ouvre aucune entrée, omis et signalé ; seuls des octets NUL entre les octets d’un même caractère le laissent entier.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after each was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>
            <numerusform>%n suite d’octets NUL (%1 octets en tout) se trouve aux lignes %2 du fichier, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. Le texte qui la suit a été lu séparément du texte qui la précède et, là où il n’ouvre aucune entrée, omis et signalé ; seuls des octets NUL entre les octets d’un même caractère le laissent entier.</numerusform>
            <numerusform>%n suites d’octets NUL (%1 octets en tout) se trouvent aux lignes %2 du fichier, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. Le texte qui suit chacune a été lu séparément du texte qui la précède et, là où il n’ouvre aucune entrée, omis et signalé ; seuls des octets NUL entre les octets d’un même caractère le laissent entier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file changed while it was read; only what it held when reading began was loaded. Load it again for the rest.</source>
        <translation>Le fichier a changé pendant sa lecture ; seul ce qu’il contenait au début de la lecture a été chargé. Chargez-le à nouveau pour le reste.</translation>
    </message>
    <message>
        <location filename="../../src/model/store/RegularFile.cpp" line="+34"/>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="-27"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. The last whole line before them is line %2.</source>
        <translation>Le fichier se termine par %1 octets NUL, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. La dernière ligne entière avant eux est la ligne %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut line %2 short; the last whole line is line %3.</source>
        <translation>Le fichier se termine par %1 octets NUL, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. Ils tronquent la ligne %2 ; la dernière ligne entière est la ligne %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut its first line short.</source>
        <translation>Le fichier se termine par %1 octets NUL, où du texte peut manquer, comme le laisse un plantage ou une coupure de courant dans un journal. Ils tronquent sa première ligne.</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>NUL bytes stood before this line where text may have been: it opens no entry, and the entry before them does not go on in it. It was left out.</source>
        <translation>Des octets NUL précédaient cette ligne, là où du texte a pu se trouver : elle n’ouvre aucune entrée, et l’entrée qui les précède ne s’y poursuit pas. Elle a été omise.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+186"/>
        <location filename="../../src/views/shared/PrintAfterRun.cpp" line="+63"/>
        <source>Preparing the pages for printing…</source>
        <translation>Préparation des pages pour l’impression…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sending the pages to the printer…</source>
        <translation>Envoi des pages à l’imprimante…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
</context>
<context>
    <name>PrintPageHeader</name>
    <message>
        <location filename="../../src/components/print/PrintPageHeader.cpp" line="+45"/>
        <location line="+22"/>
        <source> (cont.)</source>
        <translation> (suite)</translation>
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
        <translation>Il n’y a rien à imprimer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be created: %2</source>
        <translation>%1 n’a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The pages could not be drawn.</source>
        <translation>Les pages n’ont pas pu être dessinées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n’a pas pu être enregistré&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+41"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF was not saved.</source>
        <translation>Le PDF n’a pas été enregistré.</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Nothing was printed.</source>
        <translation>Rien n’a été imprimé.</translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintSequence.cpp" line="+16"/>
        <source>Quorvane — </source>
        <translation>Quorvane — </translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+128"/>
        <source>There are no pages to print.</source>
        <translation>Il n’y a aucune page à imprimer.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The printer did not accept the pages.</source>
        <translation>L’imprimante n’a pas accepté les pages.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="+120"/>
        <source>This screen is not available in this build of Quorvane.</source>
        <translation>Cet écran n’est pas disponible dans cette version de Quorvane.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Logs</source>
        <translation>Importer des journaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Chronologie serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Import DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parser Unknowns</source>
        <translation>Lignes non reconnues</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+23"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ServerConnectionState</name>
    <message>
        <location filename="../../src/server/ServerConnectionState.cpp" line="+49"/>
        <source>Invalid server URL.</source>
        <translation>URL du serveur non valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the user name and password from the address; enter them in their own fields.</source>
        <translation>Retirez le nom d’utilisateur et le mot de passe de l’adresse&#xa0;; saisissez-les dans leurs propres champs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credentials are only sent over HTTPS. Use an https:// address for this server.</source>
        <translation>Les identifiants ne sont envoyés qu’en HTTPS. Utilisez une adresse https:// pour ce serveur.</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Connection cancelled — certificate not trusted.</source>
        <translation>Connexion annulée — certificat non approuvé.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>StreamingMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+136"/>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantState</name>
    <message>
        <location filename="../../src/ai/AIAssistantState.cpp" line="+14"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The model %1 is chosen until you quit, but this could not be saved.</source>
        <translation>Le modèle %1 reste choisi jusqu’à ce que vous quittiez, mais ce choix n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/ai/AIAssistantAsking.cpp" line="+49"/>
        <source>No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.</source>
        <translation>Aucun modèle d’IA n’est disponible. Vérifiez qu’Ollama ou LM Studio est en marche et qu’un modèle est sélectionné.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>The model returned no answer. The question may not fit the model&apos;s context window of %1 tokens.</source>
        <translation>Le modèle n&apos;a renvoyé aucune réponse. La question ne tient peut-être pas dans la fenêtre de contexte du modèle de %1 jetons.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantView</name>
    <message>
        <location filename="../../src/views/assistant/AIAssistantView.cpp" line="+117"/>
        <location line="+7"/>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% local by default — Ollama or LM Studio, or connect your own custom or cloud model</source>
        <translation>100&#xa0;% local par défaut — Ollama ou LM Studio, ou connectez votre propre modèle personnalisé ou cloud</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Refresh providers and models</source>
        <translation>Actualiser les fournisseurs et les modèles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gérer les connexions…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add or edit custom and cloud (API-key) endpoints</source>
        <translation>Ajouter ou modifier des points de terminaison personnalisés et cloud (clé d’API)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Select Model</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Local model — nothing leaves this computer.</source>
        <translation>Modèle local — rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote model — your data leaves this computer</source>
        <translation>Modèle distant — vos données quittent cet ordinateur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Model size affects reliability: larger local models generally produce more accurate analysis, while very small ones are more likely to miss or invent details — so verify findings against the log. Larger models also need more memory and can lag on older machines. Pick what runs well on your hardware.</source>
        <translation>La taille du modèle influe sur la fiabilité&#xa0;: les grands modèles locaux produisent en général une analyse plus exacte, tandis que les très petits risquent davantage d’omettre ou d’inventer des détails — vérifiez donc les résultats dans le journal. Les grands modèles demandent aussi plus de mémoire et peuvent être lents sur les machines anciennes. Choisissez ce qui fonctionne bien sur votre matériel.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model size, log content, and hardware. Verify any finding against the actual log entries before acting on it.</source>
        <translation>Les LLM peuvent halluciner, omettre des détails ou mal interpréter vos données — et la qualité varie selon la taille du modèle, le contenu du journal et le matériel. Vérifiez chaque résultat dans les entrées réelles du journal avant d’agir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AI Enhancements</source>
        <translation>Fonctions IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The AI analyzes your log data and reports key findings using the selected model. It is available on any view where the currently loaded and filtered data fits within the model&apos;s context window.</source>
        <translation>L’IA analyse les données de vos journaux et présente les principaux résultats à l’aide du modèle choisi. Elle est disponible dans toute vue où les données chargées et filtrées tiennent dans la fenêtre de contexte du modèle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Explain These Findings</source>
        <translation>Expliquer ces résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it to get a one-time AI analysis of your current data. If the filtered data does not fit in the model&apos;s context window, it opens the AI Analysis panel with the size of the data and the model&apos;s budget instead — try a narrower date filter or a model with a larger context window.</source>
        <translation>Un bouton violet apparaît dans la barre d’outils des vues de journaux, du dépannage et d’autres écrans. Cliquez dessus pour obtenir une analyse IA ponctuelle de vos données actuelles. Si les données filtrées ne tiennent pas dans la fenêtre de contexte du modèle, il ouvre à la place le panneau Analyse IA avec la taille des données et le budget du modèle — essayez un filtre de dates plus étroit ou un modèle doté d’une fenêtre de contexte plus grande.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly with timestamps, severities, metrics, and affected log types — to provide deeper root cause analysis.</source>
        <translation>À l’étape 2 (Analyse), l’IA reçoit la chronologie complète de l’incident — chaque anomalie avec horodatages, gravités, mesures et types de journaux concernés — pour une analyse plus approfondie des causes premières.</translation>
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
        <translation>Dépannage des performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top operations, and provide targeted recommendations.</source>
        <translation>Après avoir ciblé un client précis à l’étape 3, l’IA peut analyser les goulots d’étranglement et les principales opérations, et fournir des recommandations ciblées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load logs to enable</source>
        <translation>Chargez des journaux pour activer</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+9"/>
        <source>AI Connections</source>
        <translation>Connexions IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantization</source>
        <translation>Quantification</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Running analysis sends your filtered log data to “%1”. Only use endpoints you trust.</source>
        <translation>L’analyse envoie vos données de journal filtrées à «&#xa0;%1&#xa0;». N’utilisez que des points de terminaison de confiance.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionCard</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionCard.cpp" line="+40"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote</source>
        <translation>Distant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An API key is saved for this connection</source>
        <translation>Une clé d’API est enregistrée pour cette connexion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not saved: in use until you quit.</source>
        <translation>Non enregistrée : utilisée jusqu’à ce que vous quittiez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected — 1 model</source>
        <translation>Connecté — 1 modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected — %1 models</source>
        <translation>Connecté — %1 modèles</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionsView</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionsView.cpp" line="+56"/>
        <source>Connect to any AI server that speaks the OpenAI-compatible API — a local tool on a custom port, a model server on your network, or a cloud provider with your own API key. Ollama and LM Studio on their default ports are detected automatically and don&apos;t need an entry here.</source>
        <translation>Connectez-vous à tout serveur d’IA compatible avec l’API OpenAI — un outil local sur un port personnalisé, un serveur de modèles sur votre réseau ou un fournisseur cloud avec votre propre clé d’API. Ollama et LM Studio sur leurs ports par défaut sont détectés automatiquement et n’ont pas besoin d’entrée ici.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No custom connections yet</source>
        <translation>Aucune connexion personnalisée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add one to use a custom port, a server on your network, or a cloud model.</source>
        <translation>Ajoutez-en une pour utiliser un port personnalisé, un serveur de votre réseau ou un modèle cloud.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Connection</source>
        <translation>Ajouter une connexion</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>100% local by default. Connections you add here may send your log data off this computer — only the ones you choose to use.</source>
        <translation>100 % local par défaut. Les connexions ajoutées ici peuvent envoyer vos données de journal hors de cet ordinateur — seulement celles que vous choisissez d’utiliser.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The API key of “%1” could not be removed from the system keychain: %2 Remove it there by hand; its name is the connection&apos;s keychain account.</source>
        <translation>La clé d’API de «&#xa0;%1&#xa0;» n’a pas pu être supprimée du trousseau du système&#xa0;: %2 Supprimez-la vous-même&#xa0;; son nom est le compte de trousseau de la connexion.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>API key not removed</source>
        <translation>Clé d’API non supprimée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No response — check the URL, port, and that the server is running.</source>
        <translation>Aucune réponse — vérifiez l’URL, le port et que le serveur est en marche.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+66"/>
        <source>Customize the question the AI is asked when you click &quot;Explain These Findings&quot; on each view. Leave a field empty to use the built-in default. Click Reset to clear an override.</source>
        <translation>Personnalisez la question posée à l’IA lorsque vous cliquez sur « Expliquer ces résultats » dans chaque vue. Laissez un champ vide pour utiliser la question intégrée par défaut. Cliquez sur Réinitialiser pour supprimer une personnalisation.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Analysis Views</source>
        <translation>Vues d’analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Views</source>
        <translation>Vues des journaux</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gantt Chart</source>
        <translation>Diagramme de Gantt</translation>
    </message>
</context>
<context>
    <name>quorvane::AccessLogView</name>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+121"/>
        <source>Analyzing…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+211"/>
        <source>The figures on this page cover every entry in the date range (%1); only the table follows the filter.</source>
        <translation>Les chiffres de cette page portent sur toutes les entrées de la plage de dates (%1)&#xa0;; seul le tableau suit le filtre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-63"/>
        <location line="+6"/>
        <location line="+52"/>
        <location line="+149"/>
        <source>Access Log</source>
        <translation>Journal d’accès</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-193"/>
        <source>Total Entries</source>
        <translation>Total des entrées</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-160"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-141"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+32"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-31"/>
        <source>Account</source>
        <translation>Compte</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+30"/>
        <source>Opens</source>
        <translation>Ouvertures</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Closes</source>
        <translation>Fermetures</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Unique Users</source>
        <translation>Utilisateurs uniques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Accessed</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DB Opens</source>
        <translation>Ouvertures BD</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unique DBs</source>
        <translation>BD uniques</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 entry shown</source>
        <translation>1 entrée affichée</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Access Log — Database Activity</source>
        <translation>Journal d’accès — Activité des bases de données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Log — User Activity (%1)</source>
        <translation>Journal d’accès — Activité des utilisateurs (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>first %1 of %2 entries</source>
        <translation>%1 premières entrées sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log — Table</source>
        <translation>Journal d’accès — Tableau</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-104"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Denied</source>
        <translation>Refusés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Seen</source>
        <translation>Dernière apparition</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrée affichée</numerusform>
            <numerusform>%1 entrées affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action: %1</source>
        <translation>Action&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client: %1</source>
        <translation>Client&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Total entries: %1</source>
        <translation>Total des entrées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique users: %1</source>
        <translation>Utilisateurs uniques&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections: %1</source>
        <translation>Connexions&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Databases: %1</source>
        <translation>Bases de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied: %1</source>
        <translation>Refusés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+24"/>
        <source>Client Types</source>
        <translation>Types de clients</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-6"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-165"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+56"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+11"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>All Actions</source>
        <translation>Toutes les actions</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogServerFacts.cpp" line="+78"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro/Go timeout: %1 (%2)</source>
        <translation>Délai Pro/Go&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect timeout: %1 min</source>
        <translation>Délai WebDirect&#xa0;: %1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ODBC/JDBC: %1</source>
        <translation>ODBC/JDBC&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
</context>
<context>
    <name>quorvane::AnalysisPanelView</name>
    <message>
        <location filename="../../src/views/assistant/AnalysisPanelView.cpp" line="+230"/>
        <source>AI Analysis</source>
        <translation>Analyse IA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remote model — data leaves this Mac</source>
        <translation>Modèle distant — les données quittent cet ordinateur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dataset Fits!</source>
        <translation>Les données tiennent&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dataset Too Large for AI</source>
        <translation>Données trop volumineuses pour l’IA</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current dataset</source>
        <translation>Données actuelles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt budget</source>
        <translation>Budget de prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over by</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Run AI Analysis</source>
        <translation>Lancer l’analyse IA</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>To reduce the dataset size:</source>
        <translation>Pour réduire la taille des données&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use a shorter date range (7d, 24h)</source>
        <translation>Utilisez une plage de dates plus courte (7d, 24h)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a model with a larger context window</source>
        <translation>Choisissez un modèle doté d’une fenêtre de contexte plus grande</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Measuring the size of the data…</source>
        <translation>Mesure de la taille des données…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analysis starts as soon as the size is known.</source>
        <translation>L&apos;analyse commence dès que la taille est connue.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Context window: %1 tokens, said by the server</source>
        <translation>Fenêtre de contexte : %1 jetons, indiquée par le serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context window: %1 tokens, set by you</source>
        <translation>Fenêtre de contexte : %1 jetons, définie par vous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked against what the server says it read</source>
        <translation>Fenêtre de contexte : %1 jetons, estimée : elle ne fait rien refuser, et la réponse est vérifiée d’après ce que le serveur dit avoir lu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> tokens</source>
        <translation> jetons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> tokens (half the context, at least 500)</source>
        <translation> jetons (moitié du contexte, 500 minimum)</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unfinished answer</source>
        <translation>Réponse inachevée</translation>
    </message>
</context>
<context>
    <name>quorvane::Application</name>
    <message>
        <location filename="../../src/app/shell/Application.cpp" line="+113"/>
        <source>AI Prompts</source>
        <translation>Prompts IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Connections</source>
        <translation>Connexions IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Servers</source>
        <translation>Serveurs approuvés</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose Files...</source>
        <translation>Choisir des fichiers...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane Help</source>
        <translation>Aide de Quorvane</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some Files Were Not Loaded</source>
        <translation>Certains fichiers n’ont pas été chargés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the chosen files were loaded.</source>
        <translation>Aucun des fichiers choisis n’a été chargé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files were not loaded:</source>
        <translation>Ces fichiers n’ont pas été chargés&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+2"/>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
</context>
<context>
    <name>quorvane::BackupBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+275"/>
        <source>Backup Configuration</source>
        <translation>Configuration des sauvegardes</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Backup path: %1</source>
        <translation>Chemin de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parallel backup: %1</source>
        <translation>Sauvegarde parallèle&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
</context>
<context>
    <name>quorvane::CertificateBox</name>
    <message>
        <location line="-101"/>
        <source>SSL Certificate</source>
        <translation>Certificat SSL</translation>
    </message>
</context>
<context>
    <name>quorvane::ChartView</name>
    <message>
        <location filename="../../src/components/charts/ChartView.cpp" line="+66"/>
        <source>Drag to save the chart as a PNG file</source>
        <translation>Faites glisser pour enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export or drag out the chart</source>
        <translation>Exporter ou faire glisser le graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
</context>
<context>
    <name>quorvane::ClearableChip</name>
    <message>
        <location filename="../../src/views/stats/StatsScreenParts.cpp" line="+213"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>quorvane::ClientStatsView</name>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+374"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+73"/>
        <location line="+202"/>
        <source>Client Stats</source>
        <translation>Statistiques clients</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-201"/>
        <source>Total Intervals</source>
        <translation>Total des intervalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Clients uniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Calls</source>
        <translation>Total des appels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Elapsed</source>
        <translation>Écoulé total</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>1 client au temps écoulé &gt; 2 écarts-types au-dessus de la moyenne</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>
            <numerusform>%1 client au temps écoulé &gt; 2 écarts-types au-dessus de la moyenne</numerusform>
            <numerusform>%1 clients au temps écoulé &gt; 2 écarts-types au-dessus de la moyenne</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Raw Client Statistics (1 entry)</source>
        <translation>Statistiques clients brutes (1 entrée)</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-251"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-90"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-153"/>
        <source>Max Elapsed</source>
        <translation>Écoulé max.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Total Network</source>
        <translation>Réseau total</translation>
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
            <numerusform>%1 clients</numerusform>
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
        <translation>Intervalles</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <location line="+34"/>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-26"/>
        <source>Bytes In</source>
        <translation>Octets entrants</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Bytes Out</source>
        <translation>Octets sortants</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+13"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+17"/>
        <source>Net In</source>
        <translation>Réseau entrant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Réseau sortant</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-229"/>
        <source>The figures on this page cover every call in the date range (%1); only the raw statistics follow the selected time range.</source>
        <translation>Les chiffres de cette page portent sur tous les appels de la plage de dates (%1)&#xa0;; seules les statistiques brutes suivent la période sélectionnée.</translation>
    </message>
    <message>
        <location line="+239"/>
        <source>Unique clients: %1</source>
        <translation>Clients uniques&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total calls: %1</source>
        <translation>Total des appels&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total elapsed: %1</source>
        <translation>Écoulé total&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+16"/>
        <source>Top Resource Consumers</source>
        <translation>Plus gros consommateurs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Client Stats — Charts</source>
        <translation>Statistiques clients — Graphiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Top Clients Time Breakdown</source>
        <translation>Répartition du temps des principaux clients</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Client Stats — Client Summary</source>
        <translation>Statistiques clients — Synthèse par client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 clients</source>
        <translation>%1 premiers clients sur %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Stats — Raw Statistics</source>
        <translation>Statistiques clients — Statistiques brutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>%1 premières entrées sur %2</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Client Summary</source>
        <translation>Synthèse des clients</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Stats — Summary</source>
        <translation>Statistiques clients — synthèse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats — Raw</source>
        <translation>Statistiques clients — brut</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-19"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+35"/>
        <source>Remote Calls Over Time</source>
        <translation>Appels distants dans le temps</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Faites glisser pour filtrer le tableau</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-16"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-133"/>
        <location line="+34"/>
        <location line="+102"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+8"/>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-69"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean: %1</source>
        <translation>1 client dont le temps écoulé dépasse la moyenne de plus de 2 écarts-types&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean: %2</source>
        <translation>
            <numerusform>%1 client dont le temps écoulé dépasse la moyenne de plus de 2 écarts-types&#xa0;: %2</numerusform>
            <numerusform>%1 clients dont le temps écoulé dépasse la moyenne de plus de 2 écarts-types&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+29"/>
        <source>Anomalous Clients Detected</source>
        <translation>Clients anormaux détectés</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+28"/>
        <source>Raw Client Statistics (%1 entries)</source>
        <translation>
            <numerusform>Statistiques clients brutes (%1 entrée)</numerusform>
            <numerusform>Statistiques clients brutes (%1 entrées)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/analysis/ClientStatsAnalysis.cpp" line="+311"/>
        <source>Remote Calls</source>
        <translation>Appels distants</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-8"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-98"/>
        <location line="+32"/>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-9"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-29"/>
        <location line="+31"/>
        <source>I/O</source>
        <translation>E/S</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>quorvane::ConnectionEditor</name>
    <message>
        <location filename="../../src/app/settings/ConnectionEditor.cpp" line="+73"/>
        <source>Add Connection</source>
        <translation>Ajouter une connexion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Connection</source>
        <translation>Modifier la connexion</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>e.g. OpenAI, Office GPU box</source>
        <translation>par ex. OpenAI, PC GPU du bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill in a common endpoint, then add your key if needed.</source>
        <translation>Remplissez un point de terminaison courant, puis ajoutez votre clé si besoin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Base URL</source>
        <translation>URL de base</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The OpenAI-style base URL, including the version segment (usually ends in /v1).</source>
        <translation>L’URL de base de style OpenAI, y compris le segment de version (se termine généralement par /v1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>API Key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved — type to replace</source>
        <translation>Enregistrée — saisissez pour remplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste your API key</source>
        <translation>Collez votre clé d’API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the saved key</source>
        <translation>Supprimer la clé enregistrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave blank for local servers. Stored securely in the system keychain — never written to disk in the clear.</source>
        <translation>Laissez vide pour les serveurs locaux. Conservée en sécurité dans le trousseau du système — jamais écrite en clair sur le disque.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address now names another server: the saved key is not sent there. Type the key again to use it with this server; otherwise saving removes it.</source>
        <translation>L’adresse désigne maintenant un autre serveur&#xa0;: la clé enregistrée n’y est pas envoyée. Saisissez à nouveau la clé pour l’utiliser avec ce serveur&#xa0;; sinon, l’enregistrement la supprime.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This endpoint is not on this computer. Log data you analyze with it will be sent to that server.</source>
        <translation>Ce point de terminaison n’est pas sur cet ordinateur. Les données de journal que vous analysez avec lui seront envoyées à ce serveur.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Without Testing</source>
        <translation>Enregistrer sans tester</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>Cette URL ne semble pas valide.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Couldn&apos;t connect — check the URL, port, and that the server is running.</source>
        <translation>Connexion impossible — vérifiez l’URL, le port et que le serveur est en marche.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The saved key could not be removed from the system keychain.</source>
        <translation>La clé enregistrée n’a pas pu être supprimée du trousseau du système.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key could not be stored in the system keychain.</source>
        <translation>La clé n’a pas pu être enregistrée dans le trousseau du système.</translation>
    </message>
</context>
<context>
    <name>quorvane::ContextWindowEditor</name>
    <message>
        <location filename="../../src/views/assistant/ContextWindowEditor.cpp" line="+93"/>
        <source>Context Window</source>
        <translation>Fenêtre de contexte</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>tokens</source>
        <translation>jetons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to the auto-detected value</source>
        <translation>Revenir à la valeur détectée automatiquement</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>Estimée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Guessed from the model&apos;s name: the server does not say the context window it runs the model with.</source>
        <translation>Estimée d&apos;après le nom du modèle : le serveur n&apos;indique pas la fenêtre de contexte avec laquelle il exécute le modèle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model is not loaded: this is only what the server would load it with. It is asked again after each answer.</source>
        <translation>Le modèle n’est pas chargé : c’est seulement ce avec quoi le serveur le chargerait. La question est reposée après chaque réponse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neither the server nor its model list says the context window: %1 tokens is assumed.</source>
        <translation>Ni le serveur ni sa liste de modèles n’indiquent la fenêtre de contexte : %1 jetons sont supposés.</translation>
    </message>
</context>
<context>
    <name>quorvane::DDRImportView</name>
    <message>
        <location filename="../../src/views/schemaimport/DDRImportView.cpp" line="+148"/>
        <location line="+16"/>
        <source>Schema Import</source>
        <translation>Import du schéma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import DDR XML files to enrich log analysis with table names, field info, and account details</source>
        <translation>Importez des fichiers XML de DDR pour enrichir l’analyse des journaux des noms de tables, des informations de rubriques et des détails des comptes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Databases in Logs</source>
        <translation>Bases de données des journaux</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Drop DDR XML files here</source>
        <translation>Déposez des fichiers XML de DDR ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files...</source>
        <translation>Choisir des fichiers...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Parsing DDR...</source>
        <translation>Analyse du DDR...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How to Export a DDR</source>
        <translation>Exporter un DDR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In FileMaker Pro:</source>
        <translation>Dans FileMaker Pro&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Open the database in FileMaker Pro</source>
        <translation>1. Ouvrez la base de données dans FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Go to **Tools &gt; Database Design Report**</source>
        <translation>2. Choisissez **Outils &gt; Rapport de conception de base de données**</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Select the file and check all options</source>
        <translation>3. Sélectionnez le fichier et cochez toutes les options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Choose **XML** format and save</source>
        <translation>4. Choisissez le format **XML** et enregistrez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Import the resulting `_fmp12.xml` file here</source>
        <translation>5. Importez ici le fichier `_fmp12.xml` obtenu</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loaded Schemas (%1)</source>
        <translation>Schémas chargés (%1)</translation>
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
        <translation>Retirer ce schéma</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>1 table</source>
        <translation>1 table</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 tables</source>
        <translation>
            <numerusform>%1 table</numerusform>
            <numerusform>%1 tables</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DDR</source>
        <translation>Pas de DDR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select DDR XML files exported from FileMaker Pro</source>
        <translation>Sélectionnez des fichiers XML de DDR exportés depuis FileMaker Pro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML files (*.xml *.XML)</source>
        <translation>Fichiers XML (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>quorvane::DataStore</name>
    <message numerus="yes">
        <location filename="../../src/model/store/DataStore.cpp" line="+148"/>
        <source>Reading %n file(s)...</source>
        <translation>
            <numerusform>Lecture de %n fichier...</numerusform>
            <numerusform>Lecture de %n fichiers...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>File %1 of %2 failed</source>
        <translation>Échec du fichier %1 sur %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parsed %1 — %2 entries (%3 of %4)</source>
        <translation>%1 analysé — %2 entrées (%3 sur %4)</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Done — %1 entries from %n log type(s)</source>
        <translation>
            <numerusform>Terminé — %1 entrées de %n type de journal</numerusform>
            <numerusform>Terminé — %1 entrées de %n types de journaux</numerusform>
        </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Schema import is not available</source>
        <translation>L’import de schéma n’est pas disponible</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableFooter</name>
    <message>
        <location filename="../../src/components/table/DataTableFooter.cpp" line="+64"/>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 / page</source>
        <translation>%1 / page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type a page number and press Return to jump</source>
        <translation>Saisissez un numéro de page et appuyez sur Entrée pour y aller</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Showing %1-%2 of %3</source>
        <translation>%1-%2 sur %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableToolbar</name>
    <message>
        <location filename="../../src/components/table/DataTableToolbar.cpp" line="+156"/>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+41"/>
        <location line="+13"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Copy selected rows as TSV (paste into Excel, Numbers, Sheets)</source>
        <translation>Copier les lignes sélectionnées en TSV (à coller dans Excel, Numbers, Sheets)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the table rows currently shown (use the row count selector below to show more; %1 prints the whole view)</source>
        <translation>Imprimer les lignes affichées du tableau (utilisez le sélecteur de lignes ci-dessous pour en afficher plus&#xa0;; %1 imprime toute la vue)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Copy 1 row</source>
        <translation>Copier 1 ligne</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+17"/>
        <source>Copy %1 rows</source>
        <translation>
            <numerusform>Copier %1 ligne</numerusform>
            <numerusform>Copier %1 lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableViewBase</name>
    <message>
        <location filename="../../src/components/table/DataTableViewBase.cpp" line="+131"/>
        <source>1 row shown</source>
        <translation>1 ligne affichée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows shown</source>
        <translation>
            <numerusform>%1 ligne affichée</numerusform>
            <numerusform>%1 lignes affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy %1 Rows as TSV</source>
        <translation>Copier %1 lignes en TSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Row as TSV</source>
        <translation>Copier la ligne en TSV</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Analyze %1 Rows with AI</source>
        <translation>Analyser %1 lignes avec l’IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze Row with AI</source>
        <translation>Analyser la ligne avec l’IA</translation>
    </message>
    <message>
        <location filename="../../src/components/table/TablePrinting.cpp" line="+55"/>
        <source>0 rows</source>
        <translation>0 ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rows to print.</source>
        <translation>Aucune ligne à imprimer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 row • %1</source>
        <translation>1 ligne • %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows • %2</source>
        <translation>
            <numerusform>%1 ligne • %2</numerusform>
            <numerusform>%1 lignes • %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DatabaseActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+334"/>
        <source>Database Activity Summary</source>
        <translation>Activité par base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No database activity data available</source>
        <translation>Aucune donnée d’activité des bases de données</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+183"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Privilege Set</source>
        <translation>Jeu de privilèges</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+185"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens</source>
        <translation>Ouvertures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Users</source>
        <translation>Utilisateurs uniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Accessed</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Encrypted at Rest</source>
        <translation>Chiffrée au repos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No clients currently connected</source>
        <translation>Aucun client connecté actuellement</translation>
    </message>
</context>
<context>
    <name>quorvane::DatabasesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-144"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Encrypted</source>
        <translation>Chiffrée</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database Definitions</source>
        <translation>Définitions des bases de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database Definitions (%1)</source>
        <translation>Définitions des bases de données (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not encrypted</source>
        <translation>Non chiffrée</translation>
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
        <translation>Date et heure non valides. Saisissez-les sous cette forme : %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsSettingsView</name>
    <message>
        <location filename="../../src/app/settings/DiagnosticsSettingsView.cpp" line="+30"/>
        <source>Capture parser unknowns</source>
        <translation>Capturer les lignes non reconnues</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>When enabled, parsers record log lines they could not fully interpret — unrecognized severities, malformed timestamps, message patterns that did not match expected shapes. Captures appear in a new &apos;Diagnostics&apos; sidebar item.</source>
        <translation>Une fois l’option activée, les analyseurs consignent les lignes de journal qu’ils n’ont pas pu interpréter entièrement — gravités inconnues, horodatages mal formés, messages qui ne correspondent pas aux formes attendues. Les captures apparaissent dans un nouvel élément «&#xa0;Diagnostic&#xa0;» de la barre latérale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so they can be reported back and the parser improved. Turning it off clears any captured entries.</source>
        <translation>C’est une aide au développement&#xa0;: elle fait apparaître les lignes que l’analyseur a ignorées sans le signaler ou analysées en partie, afin qu’elles puissent être signalées et l’analyseur amélioré. La désactiver efface les entrées capturées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules.</source>
        <translation>Instrumentés&#xa0;: Journal des événements, Journal d’accès, Événements de script, Erreurs de script, FAC, Data API, OData, Publication Web, Statistiques serveur, Appels principaux, Statistiques clients, WPE, Programmes chargés.</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsView.cpp" line="+97"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy Line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Parser Unknowns</source>
        <translation>Lignes non reconnues</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log lines parsers could not fully interpret. Useful for reporting back so the parser can be improved.</source>
        <translation>Lignes de journal que les analyseurs n’ont pas pu interpréter entièrement. Utile pour les signaler afin d’améliorer l’analyseur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anonymization is best-effort — review before sending.</source>
        <translation>L’anonymisation n’est pas garantie — relisez avant d’envoyer.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email to Developer</source>
        <translation>Écrire au développeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No captures yet</source>
        <translation>Aucune capture pour l’instant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load a log file. Anything the instrumented parsers could not interpret will appear here.</source>
        <translation>Chargez un fichier journal. Tout ce que les analyseurs instrumentés n’ont pas pu interpréter apparaîtra ici.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 distinct • %2 total</source>
        <translation>%1 distinctes • %2 au total</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Report copied to the clipboard.</source>
        <translation>Rapport copié dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be copied to the clipboard. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Le rapport n’a pas pu être copié dans le presse-papiers. Réessayez, ou sélectionnez les lignes d’exemple et copiez-les vous-même.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The report could not be copied to the clipboard, so no e-mail was opened. Try again, or select the sample lines and copy them yourself.</source>
        <translation>Le rapport n’a pas pu être copié dans le presse-papiers, donc aucun e-mail n’a été ouvert. Réessayez, ou sélectionnez les lignes d’exemple et copiez-les vous-même.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The e-mail is too long for a mail link. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>L’e-mail est trop long pour un lien mailto. Le rapport est dans le presse-papiers&#xa0;: collez-le dans un message à %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail could not be prepared. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>L’e-mail n’a pas pu être préparé. Le rapport est dans le presse-papiers&#xa0;: collez-le dans un message à %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No mail program could be opened. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>Aucun programme de messagerie n’a pu être ouvert. Le rapport est dans le presse-papiers&#xa0;: collez-le dans un message à %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report copied to the clipboard. Paste it into the new e-mail to %1.</source>
        <translation>Rapport copié dans le presse-papiers. Collez-le dans le nouvel e-mail à %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample line copied to the clipboard.</source>
        <translation>Ligne d’exemple copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample line could not be copied to the clipboard.</source>
        <translation>La ligne d’exemple n’a pas pu être copiée dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>quorvane::DismissibleAlert</name>
    <message>
        <location filename="../../src/components/DismissibleAlert.cpp" line="+24"/>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quorvane::EntryTablePages</name>
    <message>
        <location filename="../../src/views/shared/EntryTablePages.cpp" line="+13"/>
        <source>first %1 of %2 entries</source>
        <translation>%1 premières entrées sur %2</translation>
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
        <translation>Avertissements</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-1"/>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+38"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+45"/>
        <source>Severity: </source>
        <translation>Gravité&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category: </source>
        <translation>Catégorie&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-9"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+10"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Event ID</source>
        <translation>ID d’événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+16"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-49"/>
        <source>1 entry shown</source>
        <translation>1 entrée affichée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrée affichée</numerusform>
            <numerusform>%1 entrées affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+108"/>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+3"/>
        <source>Runs</source>
        <translation>Exécutions</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+1"/>
        <location line="+22"/>
        <source>Script Errors</source>
        <translation>Erreurs de script</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-21"/>
        <location line="+23"/>
        <source>Timeouts</source>
        <translation>Expirations</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-22"/>
        <location line="+24"/>
        <source>Aborted</source>
        <translation>Interrompus</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-59"/>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+213"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Errors: </source>
        <translation>Erreurs&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Warnings: </source>
        <translation> • Avertissements&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server restarts: </source>
        <translation>Redémarrages du serveur&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Crashes: </source>
        <translation> • Plantages&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Aborts: </source>
        <translation> • Interruptions&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique databases: </source>
        <translation>Bases uniques&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Unique schedules: </source>
        <translation> • Programmes uniques&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Event Timeline</source>
        <translation>Chronologie des événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Log — Server Schedules</source>
        <translation>Journal des événements — Programmes du serveur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>first %1 of %2 entries</source>
        <translation>%1 premières entrées sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Log — Table</source>
        <translation>Journal des événements — Tableau</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="-246"/>
        <source>Total Entries</source>
        <translation>Total des entrées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restarts</source>
        <translation>Redémarrages</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogSections.cpp" line="+255"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+3"/>
        <source>Process Crashes Detected</source>
        <translation>Plantages de processus détectés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 process crash found</source>
        <translation>1 plantage de processus trouvé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 process crashes found</source>
        <translation>
            <numerusform>%1 plantage de processus trouvé</numerusform>
            <numerusform>%1 plantages de processus trouvés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Schedule Aborts</source>
        <translation>Programmes interrompus</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n schedule abort(s) detected</source>
        <translation>
            <numerusform>%n programme interrompu détecté</numerusform>
            <numerusform>%n programmes interrompus détectés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Disconnect Clustering Detected</source>
        <translation>Séries de déconnexions de clients détectées</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 disconnect(s) found with 3+ occurring within a 2-minute window, suggesting a server-side network issue.</source>
        <translation>
            <numerusform>%1 déconnexion détectée, dont au moins 3 en moins de 2 minutes, ce qui suggère un problème réseau côté serveur.</numerusform>
            <numerusform>%1 déconnexions détectées, dont au moins 3 en moins de 2 minutes, ce qui suggère un problème réseau côté serveur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 disconnect(s) found with no clustering pattern. These appear to be individual client issues.</source>
        <translation>
            <numerusform>%1 déconnexion détectée sans regroupement. Il s’agit apparemment de problèmes propres à chaque client.</numerusform>
            <numerusform>%1 déconnexions détectées sans regroupement. Il s’agit apparemment de problèmes propres à chaque client.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Client Disconnects</source>
        <translation>Déconnexions de clients</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+4"/>
        <source>Event </source>
        <translation>Événement </translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Top Error Event IDs</source>
        <translation>Principaux ID d’événements d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Schedules</source>
        <translation>Programmes du serveur</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-140"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-28"/>
        <location line="+54"/>
        <location line="+83"/>
        <location line="+271"/>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="-402"/>
        <source>Last Run</source>
        <translation>Dernière exécution</translation>
    </message>
</context>
<context>
    <name>quorvane::EventTimelineSection</name>
    <message>
        <location filename="../../src/views/event/EventTimelineSection.cpp" line="+23"/>
        <source>Event Timeline</source>
        <translation>Chronologie des événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
</context>
<context>
    <name>quorvane::ExplainButton</name>
    <message>
        <location filename="../../src/app/shell/ExplainButton.cpp" line="+31"/>
        <location line="+5"/>
        <source>Explain These Findings</source>
        <translation>Expliquer ces résultats</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Measuring the size of the data…</source>
        <translation>Mesure de la taille des données…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close the AI Analysis panel (an answer in progress keeps arriving)</source>
        <translation>Fermer le panneau Analyse IA (une réponse en cours continue d’arriver)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get AI analysis of findings (~%1 tokens)</source>
        <translation>Obtenir une analyse IA des résultats (~%1 jetons)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dataset too large (~%1 tokens, prompt budget %2). Click for details.</source>
        <translation>Jeu de données trop grand (~%1 jetons, budget de prompt %2). Cliquez pour le détail.</translation>
    </message>
</context>
<context>
    <name>quorvane::ExportableModifier</name>
    <message>
        <location filename="../../src/components/charts/ChartExport.cpp" line="+154"/>
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Chart Not Saved</source>
        <translation>Graphique non enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart could not be saved to “%1”: %2</source>
        <translation>Le graphique n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacController</name>
    <message>
        <location filename="../../src/views/requestlogs/FacController.cpp" line="+26"/>
        <source>Message: %1</source>
        <translation>Message&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Severity: %1</source>
        <translation>Gravité&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification: %1</source>
        <translation>Notification&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time: %1 – %2</source>
        <translation>Heure&#xa0;: %1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacView</name>
    <message>
        <location filename="../../src/analysis/FacLogAnalysis.cpp" line="+68"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+60"/>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Warnings</source>
        <translation>Avertissements</translation>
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
        <translation>Total des entrées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts</source>
        <translation>Alertes processeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Alerts</source>
        <translation>Alertes mémoire</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Event Timeline</source>
        <translation>Chronologie des événements</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+15"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+0"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+9"/>
        <source>Clear All Filters</source>
        <translation>Effacer tous les filtres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>By Component</source>
        <translation>Par composant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Repeated Messages</source>
        <translation>Messages les plus répétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Cliquez sur une ligne pour filtrer le tableau</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="-89"/>
        <source>1 entry shown</source>
        <translation>1 entrée affichée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrée affichée</numerusform>
            <numerusform>%1 entrées affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity: %1</source>
        <translation>Gravité&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: %1</source>
        <translation>Type&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Code</source>
        <translation>Code d’erreur</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Message Pattern</source>
        <translation>Motif de message</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total entries: %1 • Errors: %2 • Warnings: %3</source>
        <translation>Total des entrées&#xa0;: %1 • Erreurs&#xa0;: %2 • Avertissements&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info: %1 • CPU alerts: %2 • Memory alerts: %3</source>
        <translation>Info&#xa0;: %1 • Alertes processeur&#xa0;: %2 • Alertes mémoire&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Errors &amp; Warnings Timeline</source>
        <translation>Chronologie des erreurs et avertissements</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Admin Console — Top Repeated Messages</source>
        <translation>Admin Console — Messages les plus répétés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Admin Console — Table</source>
        <translation>Admin Console — Tableau</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+32"/>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Preparing %1 repeated messages for printing…</source>
        <translation>Préparation de %1 messages répétés pour l’impression…</translation>
    </message>
</context>
<context>
    <name>quorvane::FileImportView</name>
    <message>
        <location filename="../../src/app/import/FileImportView.cpp" line="+76"/>
        <source>Generate Sample Logs</source>
        <translation>Générer des journaux d’exemple</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>.log files, up to 200 MB per file</source>
        <translation>Fichiers .log, 200 Mo max. par fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Files...</source>
        <translation>Choisir des fichiers...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Files to Parse</source>
        <translation>Fichiers à analyser</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Some files could not be identified. They will be skipped during parsing.</source>
        <translation>Certains fichiers n’ont pas pu être identifiés. Ils seront ignorés lors de l’analyse.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begin Parsing</source>
        <translation>Démarrer l’analyse</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Parse Errors:</source>
        <translation>Erreurs d’analyse&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connect to FileMaker Server (Optional)</source>
        <translation>Se connecter à FileMaker Server (facultatif)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop log files here or click to browse</source>
        <translation>Déposez des fichiers journaux ici ou cliquez pour parcourir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop more files or click to add</source>
        <translation>Déposez d’autres fichiers ou cliquez pour en ajouter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 file (%2)</source>
        <translation>%1 fichier (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (%2)</source>
        <translation>%1 fichiers (%2)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not loaded again, already loaded and unchanged: %1</source>
        <translation>Non rechargés, déjà chargés et inchangés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not added: %1</source>
        <translation>Non ajoutés : %1</translation>
    </message>
</context>
<context>
    <name>quorvane::FilterIndicatorBar</name>
    <message>
        <location filename="../../src/components/filters/FilterIndicatorBar.cpp" line="+186"/>
        <source>1 matching row</source>
        <translation>1 ligne correspondante</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 ligne correspondante</numerusform>
            <numerusform>%1 lignes correspondantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::FingerprintLabel</name>
    <message>
        <location filename="../../src/app/shell/FingerprintLabel.h" line="+24"/>
        <source>Copy</source>
        <translation>Copier</translation>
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
        <translation>Limite PSOS du serveur&#xa0;: 1 session.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Server PSOS limit: %1 sessions.</source>
        <translation>
            <numerusform>Limite PSOS du serveur&#xa0;: %1 session.</numerusform>
            <numerusform>Limite PSOS du serveur&#xa0;: %1 sessions.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observed 1 unique client IP in this log period.</source>
        <translation>1 adresse IP cliente distincte observée sur cette période du journal.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Observed %1 unique client IPs in this log period.</source>
        <translation>
            <numerusform>%1 adresse IP cliente distincte observée sur cette période du journal.</numerusform>
            <numerusform>%1 adresses IP clientes distinctes observées sur cette période du journal.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FMSE sessions before queuing: %1</source>
        <translation>Sessions FMSE avant mise en file d’attente&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>API calls: %1</source>
        <translation>Appels API&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In: %1</source>
        <translation>Entrant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out: %1</source>
        <translation>Sortant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(since last server restart)</source>
        <translation>(depuis le dernier redémarrage du serveur)</translation>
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
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thread</source>
        <translation>Thread</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Frames</source>
        <translation>Cadres de pile</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+53"/>
        <source>Web Publishing</source>
        <translation>Publication Web</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>No events.</source>
        <translation>Aucun événement.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Events</source>
        <translation>Total des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Threads</source>
        <translation>Threads uniques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stack Traces</source>
        <translation>Piles d’appels</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttChartView</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+102"/>
        <location line="+118"/>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSoS</source>
        <translation>PSoS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Sessions</source>
        <translation>Sessions client</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartView.cpp" line="+50"/>
        <location line="+9"/>
        <source>Server Activity Timeline — 24-Hour View</source>
        <translation>Chronologie serveur — vue sur 24 heures</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No sessions on this day</source>
        <translation>Aucune session ce jour-là</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Show or hide %1 sessions</source>
        <translation>Afficher ou masquer les sessions %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)</source>
        <translation>Chargez un journal des événements (pour les programmes) ou un journal d’accès (pour les sessions client et PSoS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range. The Event log&apos;s schedule messages are not in English, and schedule runs are read from English messages only.</source>
        <translation>Aucune session trouvée dans la plage de dates en cours. Les messages de programmes du journal des événements ne sont pas en anglais, et les exécutions de programmes ne sont lues qu’à partir des messages en anglais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range</source>
        <translation>Aucune session trouvée dans la plage de dates en cours</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Preparing the day&apos;s sessions for printing…</source>
        <translation>Préparation des sessions du jour pour l’impression…</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Server Activity Timeline</source>
        <translation>Chronologie serveur</translation>
    </message>
    <message>
        <location filename="../../src/analysis/timeline/GanttTimeline.cpp" line="+205"/>
        <source>Day %1 of %2</source>
        <translation>Jour %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartPrint.cpp" line="+37"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script / Schedule</source>
        <translation>Script / programme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server Activity Timeline — %1</source>
        <translation>Chronologie serveur — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problems: %1 scripting error(s), %2 aborted, %3 still running</source>
        <translation>Problèmes&#xa0;: erreurs de script&#xa0;: %1 · interrompus&#xa0;: %2 · encore en cours&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No sessions on this day.</source>
        <translation>Aucune session ce jour-là.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server Activity — Concurrent Sessions</source>
        <translation>Activité serveur — Sessions simultanées</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Server Activity — Sessions</source>
        <translation>Activité serveur — Sessions</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttConcurrencySection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+39"/>
        <source>Concurrent Sessions</source>
        <translation>Sessions simultanées</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No concurrent sessions this day</source>
        <translation>Aucune session simultanée ce jour-là</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Peak: %1</source>
        <translation>Pic&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttDayNavigator</name>
    <message>
        <location line="-123"/>
        <source>Previous Day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 session this day</source>
        <translation>1 session ce jour-là</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 sessions this day</source>
        <translation>
            <numerusform>%1 session ce jour-là</numerusform>
            <numerusform>%1 sessions ce jour-là</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::GanttEmptyState</name>
    <message>
        <location line="+33"/>
        <source>No Sessions Found</source>
        <translation>Aucune session trouvée</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDelegate</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionList.cpp" line="+48"/>
        <source>1 db</source>
        <translation>1 base</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 dbs</source>
        <translation>
            <numerusform>%1 base</numerusform>
            <numerusform>%1 bases</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <translation>en cours</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDetail</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionDetail.cpp" line="+76"/>
        <source>%1 — open</source>
        <translation>%1 — en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Details</source>
        <translation>Détails de la session</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Session Details</source>
        <translation>Fermer les détails de la session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Databases (%1):</source>
        <translation>Bases de données (%1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttTimelineSection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+156"/>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No sessions on this day</source>
        <translation>Aucune session ce jour-là</translation>
    </message>
</context>
<context>
    <name>quorvane::IncidentRow</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+180"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>quorvane::LanguagePicker</name>
    <message>
        <location filename="../../src/app/shell/AppLanguage.cpp" line="+60"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../../src/app/import/LanguagePicker.cpp" line="+106"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restart to change language</source>
        <translation>Redémarrer pour changer de langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane needs to restart for the language change to take effect.</source>
        <translation>Quorvane doit redémarrer pour que le changement de langue prenne effet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The language could not be saved</source>
        <translation>La langue n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A restart would start Quorvane in the language it had before, so none is offered.</source>
        <translation>Un redémarrage lancerait Quorvane dans la langue précédente ; il n’est donc pas proposé.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Discard the loaded logs?</source>
        <translation>Abandonner les journaux chargés ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting closes every Quorvane window. The loaded logs are kept in memory only and will have to be loaded again.</source>
        <translation>Le redémarrage ferme toutes les fenêtres de Quorvane. Les journaux chargés ne sont conservés qu’en mémoire et devront être rechargés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quorvane could not restart.</source>
        <translation>Quorvane n’a pas pu redémarrer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language takes effect the next time you start Quorvane.</source>
        <translation>La nouvelle langue s’appliquera au prochain démarrage de Quorvane.</translation>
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
        <translation>Programmes chargés</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Total Lines</source>
        <translation>Total des lignes</translation>
    </message>
    <message>
        <location line="-275"/>
        <location line="+276"/>
        <source>Loaded</source>
        <translation>Chargés</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Missing File</source>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No schedule lines.</source>
        <translation>Aucune ligne de programme.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Schedule:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing:</source>
        <translation>Manquant&#xa0;:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Missing Files</source>
        <translation>Fichiers manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Types</source>
        <translation>Types</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationController</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationController.cpp" line="+22"/>
        <source>By Severity</source>
        <translation>Par gravité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Log</source>
        <translation>Par journal</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>The incident you were analyzing is not among the incidents of the new analysis.</source>
        <translation>L’incident que vous analysiez ne figure pas parmi les incidents de la nouvelle analyse.</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationView</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+72"/>
        <location line="+80"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+141"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+55"/>
        <location line="+160"/>
        <source>Incidents</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Threshold Adjustment</source>
        <translation>Réglage des seuils</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Detected Incidents</source>
        <translation>Incidents détectés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeline view</source>
        <translation>Vue chronologique</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anomalies across all loaded log types, grouped by time proximity (5-minute merge window).</source>
        <translation>Anomalies de tous les types de journaux chargés, regroupées par proximité temporelle (fenêtre de fusion de 5 minutes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incident No Longer Detected</source>
        <translation>Incident plus détecté</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Analyzing logs...</source>
        <translation>Analyse des journaux...</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Incidents Detected</source>
        <translation>Aucun incident détecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No anomalies were found in the loaded log data within the current date range. This could mean the server was operating normally, or try expanding the date range.</source>
        <translation>Aucune anomalie n’a été trouvée dans les journaux chargés pour la plage de dates en cours. Le serveur a peut-être fonctionné normalement&#xa0;; vous pouvez aussi élargir la plage de dates.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Anomalies</source>
        <translation>Total des anomalies</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Severity</source>
        <translation>Gravité maximale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Types Analyzed</source>
        <translation>Journaux analysés</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Filter:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All (%1)</source>
        <translation>Tout (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Critical (%1)</source>
        <translation>Critique (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning (%1)</source>
        <translation>Avertissement (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info (%1)</source>
        <translation>Info (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back to Incidents</source>
        <translation>Retour aux incidents</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump to Root Cause Analysis</source>
        <translation>Aller à l’analyse des causes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Incident Selected</source>
        <translation>Aucun incident sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to Step 1 and select an incident to view its details.</source>
        <translation>Revenez à l’étape 1 et sélectionnez un incident pour en voir le détail.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Incident Detail</source>
        <translation>Détail de l’incident</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-58"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+25"/>
        <source>Anomalies</source>
        <translation>Anomalies</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Log Types</source>
        <translation>Types de journaux</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-23"/>
        <source>Log Correlation (Incident)</source>
        <translation>Corrélation des journaux (incident)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+204"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <location line="+28"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-16"/>
        <source>Contributing Logs</source>
        <translation>Journaux concernés</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="-2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+11"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+10"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+22"/>
        <source>No incidents detected in the current date range.</source>
        <translation>Aucun incident détecté dans la plage de dates en cours.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log Correlation — Incidents</source>
        <translation>Corrélation des journaux — incidents</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Log Correlation — Incident</source>
        <translation>Corrélation des journaux — incident</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Severity: %1 • Duration: %2</source>
        <translation>Gravité&#xa0;: %1 • Durée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anomalies: %1 • Contributing logs: %2</source>
        <translation>Anomalies&#xa0;: %1 • Journaux concernés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+128"/>
        <source>Event Sequence</source>
        <translation>Séquence des événements</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No known FMS failure pattern matched. Review the anomaly sequence below for manual analysis.</source>
        <translation>Aucun schéma de panne FMS connu ne correspond. Examinez la séquence d’anomalies ci-dessous pour une analyse manuelle.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 confidence]</source>
        <translation>confiance %1]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+109"/>
        <source>General Troubleshooting</source>
        <translation>Dépannage général</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log Correlation — Anomaly Sequence</source>
        <translation>Corrélation des journaux — séquence des anomalies</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+8"/>
        <source>Anomaly Timeline</source>
        <translation>Chronologie des anomalies</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-34"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+27"/>
        <source>Root Cause Analysis</source>
        <translation>Analyse des causes premières</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+1"/>
        <source>Pattern matching against known FileMaker Server failure modes.</source>
        <translation>Comparaison avec les modes de défaillance connus de FileMaker Server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Known Pattern Matched</source>
        <translation>Aucun schéma connu ne correspond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The anomaly combination in this incident doesn&apos;t match a recognized FMS failure pattern. Review the anomaly details above for manual analysis.</source>
        <translation>La combinaison d’anomalies de cet incident ne correspond à aucun schéma de panne FMS reconnu. Examinez le détail des anomalies ci-dessus pour une analyse manuelle.</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-58"/>
        <source>Confidence: %1</source>
        <translation>Confiance&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key Details</source>
        <translation>Détails clés</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+53"/>
        <source>Preparing %1 anomalies for printing…</source>
        <translation>Préparation de %1 anomalies pour l’impression…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing %1 incidents for printing…</source>
        <translation>Préparation de %1 incidents pour l’impression…</translation>
    </message>
</context>
<context>
    <name>quorvane::LogTypeCard</name>
    <message>
        <location filename="../../src/app/import/LogTypeCard.cpp" line="+63"/>
        <source>Files: %1</source>
        <translation>Fichiers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <location filename="../../src/app/shell/MainWindow.cpp" line="+93"/>
        <source>AI Analysis</source>
        <translation>Analyse IA</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The settings file %1 was empty, so defaults are in use.</source>
        <translation>Le fichier des paramètres %1 était vide ; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a settings file (a folder or another kind of file is in its place), so defaults are in use. Nothing there was changed; settings changed now are not kept.</source>
        <translation>%1 n’est pas un fichier de réglages (un dossier ou un autre type de fichier se trouve à sa place) ; les valeurs par défaut sont donc utilisées. Rien n’y a été modifié ; les réglages modifiés maintenant ne seront pas conservés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dropped: %1.</source>
        <translation>Perdus : %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings could not be read</source>
        <translation>Les paramètres n’ont pas pu être lus</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The settings file could not be read in full, so defaults are in use for what it held. A copy of the file is kept at %1.</source>
        <translation>Le fichier des paramètres n’a pas pu être lu entièrement ; les valeurs par défaut remplacent son contenu. Une copie du fichier est conservée à %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::NoProviderStatusBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+84"/>
        <source>Searching for AI providers...</source>
        <translation>Recherche de fournisseurs d’IA...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No AI Provider Found</source>
        <translation>Aucun fournisseur d’IA trouvé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves this computer. You can also connect your own custom or cloud endpoint (Option C below).</source>
        <translation>Quorvane exécute par défaut les modèles d’IA 100&#xa0;% en local avec Ollama ou LM Studio — rien ne quitte cet ordinateur. Vous pouvez aussi connecter votre propre point de terminaison personnalisé ou cloud (option C ci-dessous).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Retry Connection</source>
        <translation>Réessayer la connexion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get Ollama</source>
        <translation>Obtenir Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get LM Studio</source>
        <translation>Obtenir LM Studio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connect a Custom or Cloud Model…</source>
        <translation>Connecter un modèle personnalisé ou cloud…</translation>
    </message>
</context>
<context>
    <name>quorvane::OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewView.cpp" line="+43"/>
        <source>Log Analysis Overview</source>
        <translation>Vue d’ensemble de l’analyse des journaux</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>1 file could not be loaded</source>
        <translation>1 fichier n’a pas pu être chargé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files could not be loaded</source>
        <translation>%1 fichiers n’ont pas pu être chargés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file is named below with the reason it was not loaded.</source>
        <translation>Chaque fichier est indiqué ci-dessous avec la raison pour laquelle il n’a pas été chargé.</translation>
    </message>
</context>
<context>
    <name>quorvane::PluginsBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+52"/>
        <source>Installed Plugins</source>
        <translation>Plug-ins installés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>quorvane::PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="-73"/>
        <source>The print folder %1 is used until you quit, but could not be saved.</source>
        <translation>Le dossier d’impression %1 est utilisé jusqu’à ce que vous quittiez, mais n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogController</name>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogController.cpp" line="+156"/>
        <source>Time: %1 – %2</source>
        <translation>Heure&#xa0;: %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Compte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de données&#xa0;: %1</translation>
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
        <translation>Requêtes</translation>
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
        <translation>Erreurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-53"/>
        <source>1 entry shown</source>
        <translation>1 entrée affichée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrée affichée</numerusform>
            <numerusform>%1 entrées affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors only</source>
        <translation>Erreurs seulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Compte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Errors: %1</source>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique IPs: %1 • Accounts: %2 • Databases: %3</source>
        <translation>IP uniques&#xa0;: %1 • Comptes&#xa0;: %2 • Bases&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-13"/>
        <source>HTTP Methods</source>
        <translation>Méthodes HTTP</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+62"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Client IP</source>
        <translation>IP client</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FM Error</source>
        <translation>Erreur FM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Total requests: %1 • Errors: %2</source>
        <translation>Total des requêtes&#xa0;: %1 • Erreurs&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unique IPs: %1 • Accounts: %2</source>
        <translation>IP uniques&#xa0;: %1 • Comptes&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+12"/>
        <source>Total Requests</source>
        <translation>Total des requêtes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique IPs</source>
        <translation>IP uniques</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+6"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Account Breakdown</source>
        <translation>Répartition par compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Database Breakdown</source>
        <translation>Répartition par base de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address Breakdown</source>
        <translation>Répartition par adresse IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+15"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+7"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <location line="+6"/>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+27"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+108"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+29"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>IP Addresses</source>
        <translation>Adresses IP</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-41"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+85"/>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a row to filter the main table</source>
        <translation>Cliquez sur une ligne pour filtrer le tableau principal</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-127"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+9"/>
        <source>Request Timeline</source>
        <translation>Chronologie des requêtes</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source> Request Timeline</source>
        <translation> Chronologie des requêtes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear All Filters</source>
        <translation>Effacer tous les filtres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+19"/>
        <location line="+6"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+45"/>
        <source>Error Codes</source>
        <translation>Codes d’erreur</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Cliquez sur une ligne pour filtrer le tableau</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Errors Only</source>
        <translation>Erreurs seulement</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>1 matching row</source>
        <translation>1 ligne correspondante</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 ligne correspondante</numerusform>
            <numerusform>%1 lignes correspondantes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="-26"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Endpoint</source>
        <translation>Point de terminaison</translation>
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
        <translation>Certificat non approuvé</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The server &quot;%1&quot; is using a certificate that is not trusted by your system. This is common with self-signed certificates on FileMaker Servers.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» utilise un certificat que votre système n’approuve pas. C’est courant avec les certificats auto-signés des serveurs FileMaker Server.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:</source>
        <translation>Émetteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from:</source>
        <translation>Valide du&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expires:</source>
        <translation>Expiration&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SHA-256 fingerprint:</source>
        <translation>Empreinte SHA-256&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust &amp; Connect</source>
        <translation>Approuver et connecter</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Certificate Changed</source>
        <translation>Certificat modifié</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The server &quot;%1&quot; was trusted with a different certificate. The certificate it presents now is not the one you trusted. Replace the trusted certificate only if you know that the server&apos;s certificate was changed; otherwise someone may be intercepting the connection.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» a été approuvé avec un autre certificat. Le certificat qu’il présente maintenant n’est pas celui que vous avez approuvé. Ne remplacez le certificat approuvé que si vous savez que le certificat du serveur a été changé&#xa0;; sinon, quelqu’un intercepte peut-être la connexion.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Trusted SHA-256:</source>
        <translation>SHA-256 approuvé&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New SHA-256:</source>
        <translation>Nouveau SHA-256&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Replace Trusted Certificate</source>
        <translation>Remplacer le certificat approuvé</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleLogConfigSheet</name>
    <message>
        <location filename="../../src/app/import/SampleLogConfigSheet.cpp" line="+42"/>
        <location line="+12"/>
        <source>Generate Sample Logs</source>
        <translation>Générer des journaux d’exemple</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generates all 13 log types with 14 days of correlated sample data, including performance spikes, schedule sessions, and script activity for demos.</source>
        <translation>Génère les 13 types de journaux sur 14 jours de données corrélées, avec pics de performances, sessions de programmes et activité de scripts.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Base volume</source>
        <translation>Volume de base</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry counts scale per log type to match real-world proportions</source>
        <translation>Volume ajusté par type de journal, en proportions réalistes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Generating sample logs…</source>
        <translation>Génération des journaux d’exemple…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adding sample logs…</source>
        <translation>Ajout des journaux d’exemple…</translation>
    </message>
</context>
<context>
    <name>quorvane::SchedulesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-46"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Error</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Schedule Definitions</source>
        <translation>Définitions des programmes du serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Schedule Definitions (%1)</source>
        <translation>Définitions des programmes du serveur (%1)</translation>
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
        <translation>Analyse en cours...</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptBarPanel</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="+218"/>
        <source>Click bar to filter table</source>
        <translation>Cliquez sur une barre pour filtrer le tableau</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptErrorView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptErrorView.cpp" line="+39"/>
        <source>Script Errors</source>
        <translation>Erreurs de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Errors</source>
        <translation>Total des erreurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts Affected</source>
        <translation>Scripts concernés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps Affected</source>
        <translation>Pas concernés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Codes</source>
        <translation>Codes d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+105"/>
        <source>Error Timeline</source>
        <translation>Chronologie des erreurs</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Error Codes</source>
        <translation>Principaux codes d’erreur</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts les plus en erreur</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Steps with Errors</source>
        <translation>Pas les plus en erreur</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Click to view formatted JSON</source>
        <translation>Cliquez pour voir le JSON mis en forme</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Total errors: %1 • Scripts affected: %2</source>
        <translation>Total des erreurs&#xa0;: %1 • Scripts concernés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Steps affected: %1 • Distinct error codes: %2</source>
        <translation>Pas concernés&#xa0;: %1 • Codes d’erreur distincts&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Steps</source>
        <translation>Principaux pas</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptEventView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptEventView.cpp" line="+12"/>
        <source>Script Events</source>
        <translation>Événements de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Events</source>
        <translation>Total des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Scripts</source>
        <translation>Scripts uniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Codes</source>
        <translation>Codes d’erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Event Timeline</source>
        <translation>Chronologie des événements de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Top Errors</source>
        <translation>Principales erreurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts les plus en erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Triggers with Errors</source>
        <translation>Déclencheurs les plus en erreur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Total events: %1 • Unique scripts: %2</source>
        <translation>Total des événements&#xa0;: %1 • Scripts uniques&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distinct error codes: %1 • Schedules: %2</source>
        <translation>Codes d’erreur distincts&#xa0;: %1 • Programmes&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Activity Timeline</source>
        <translation>Chronologie de l’activité des scripts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes</source>
        <translation>Principaux codes d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts</source>
        <translation>Principaux scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers</source>
        <translation>Principaux déclencheurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers / Schedules with Errors</source>
        <translation>Déclencheurs / programmes les plus en erreur</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptLogView</name>
    <message>
        <location filename="../../src/analysis/ScriptLogAnalysis.cpp" line="+13"/>
        <source>Script Events</source>
        <translation>Événements de script</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogView.cpp" line="+71"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+84"/>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 error shown</source>
        <translation>1 erreur affichée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 event shown</source>
        <translation>1 événement affiché</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 errors shown</source>
        <translation>
            <numerusform>%1 erreur affichée</numerusform>
            <numerusform>%1 erreurs affichées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 events shown</source>
        <translation>
            <numerusform>%1 événement affiché</numerusform>
            <numerusform>%1 événements affichés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script: %1</source>
        <translation>Script&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step: %1</source>
        <translation>Pas&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schedule: %1</source>
        <translation>Programme&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-121"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+19"/>
        <location line="+54"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-50"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+2"/>
        <source>Account</source>
        <translation>Compte</translation>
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
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-80"/>
        <location line="+74"/>
        <source>Step #</source>
        <translation>Pas nº</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-69"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+8"/>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+29"/>
        <source>FM Error</source>
        <translation>Erreur FM</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Description</source>
        <translation>Description de l’erreur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule / Trigger</source>
        <translation>Programme / déclencheur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database</source>
        <translation>Base de données</translation>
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
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerConnectionPanel</name>
    <message>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+75"/>
        <source>Server Host</source>
        <translation>Hôte du serveur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fms.example.com</source>
        <translation>fms.example.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to Keychain</source>
        <translation>Enregistrer dans le trousseau</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>The password was not saved to the keychain.</source>
        <translation>Le mot de passe n’a pas été enregistré dans le trousseau.</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerInfoBanner</name>
    <message>
        <location filename="../../src/views/liveserver/ServerInfoBanner.cpp" line="+66"/>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Admin Console in your default browser</source>
        <translation>Ouvrir l’Admin Console dans votre navigateur par défaut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh server data</source>
        <translation>Actualiser les données du serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect from server</source>
        <translation>Se déconnecter du serveur</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>FMS %1</source>
        <translation>FMS %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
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
            <numerusform>%1 clients</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: 1 user</source>
        <translation>%1&#xa0;: 1 utilisateur</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: %2 users</source>
        <translation>
            <numerusform>%1&#xa0;: %2 utilisateur</numerusform>
            <numerusform>%1&#xa0;: %2 utilisateurs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updated %1</source>
        <translation>Mis à jour %1</translation>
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
        <translation>Statistiques serveur</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="-196"/>
        <source>Max Open Databases</source>
        <translation>Bases ouvertes max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Clients</source>
        <translation>Clients max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Appels/s max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Accès cache moy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Cache Hit</source>
        <translation>Accès cache min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-106"/>
        <source>%1 intervals shown</source>
        <translation>
            <numerusform>%1 intervalle affiché</numerusform>
            <numerusform>%1 intervalles affichés</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-34"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+21"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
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
        <translation>BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Cache %</source>
        <translation>Cache&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+10"/>
        <source>Calls/s</source>
        <translation>Appels/s</translation>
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
        <translation>Écoulé/appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>Wait/call</source>
        <translation>Attente/appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>I/O/call</source>
        <translation>E/S/appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Net In</source>
        <translation>Réseau entrant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Réseau sortant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Read</source>
        <translation>Disque lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Write</source>
        <translation>Disque écriture</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-61"/>
        <source>1 interval shown</source>
        <translation>1 intervalle affiché</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Disk R</source>
        <translation>Disque L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk W</source>
        <translation>Disque É</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intervals: %1</source>
        <translation>Intervalles&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max open databases: %1</source>
        <translation>Bases ouvertes max.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max clients: %1</source>
        <translation>Clients max.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max calls/sec: %1</source>
        <translation>Appels/s max.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: %1</source>
        <translation>Accès cache moy.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min cache hit: %1</source>
        <translation>Accès cache min.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache Hit Ratio: %1 (target 100%)</source>
        <translation>Taux d’accès au cache&#xa0;: %1 (cible 100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak concurrent remote calls: %1</source>
        <translation>Pic d’appels distants simultanés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+34"/>
        <source>Server Health Assessment</source>
        <translation>Évaluation de la santé du serveur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Stats — Charts</source>
        <translation>Statistiques serveur — Graphiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+19"/>
        <source>Connected Clients Over Time</source>
        <translation>Clients connectés dans le temps</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server Stats — Disk I/O</source>
        <translation>Statistiques serveur — E/S disque</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Stats — Table</source>
        <translation>Statistiques serveur — Tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 intervals</source>
        <translation>%1 premiers intervalles sur %2</translation>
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
        <translation>Performances par appel</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>Microseconds</source>
        <translation>Microsecondes</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Disk I/O</source>
        <translation>E/S disque</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>KB/sec</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+27"/>
        <source>Cache Hit Ratio</source>
        <translation>Taux d’accès au cache</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Remote Calls in Progress</source>
        <translation>Appels distants en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed Time Spikes</source>
        <translation>Pics de temps écoulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed Time Stability</source>
        <translation>Stabilité du temps écoulé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval</source>
        <translation>Intervalle de collecte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Coverage</source>
        <translation>Couverture des données</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(%1 Maximum)</source>
        <translation>(%1 maximum)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Max (%1)</source>
        <translation>Max. (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Filtered: %1</source>
        <translation>Filtré&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/analysis/ServerStatsAnalysis.cpp" line="+458"/>
        <source>Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.</source>
        <translation>Le pic de temps écoulé (%1) vaut %2 fois la moyenne. Consultez TopCallStats pendant les périodes de pic.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elapsed time per call is stable (avg: %1)</source>
        <translation>Le temps écoulé par appel est stable (moy.&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Collection interval: ~%1s. Good for detailed troubleshooting.</source>
        <translation>Intervalle de collecte&#xa0;: ~%1 s. Adapté à un dépannage détaillé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection interval: ~%1m. Adequate for general monitoring.</source>
        <translation>Intervalle de collecte&#xa0;: ~%1 min. Suffisant pour une surveillance générale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.</source>
        <translation>Intervalle de collecte&#xa0;: ~%1 min. Envisagez de le ramener à 1-5 minutes pour un meilleur dépannage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Warning: Gap of %1 detected (possible server downtime).</source>
        <translation> Avertissement&#xa0;: interruption de %1 détectée (arrêt possible du serveur).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 hours of data. Capture at least 14 days including peak-load periods for meaningful analysis.</source>
        <translation>Seulement %1 heures de données. Collectez au moins 14 jours, périodes de forte charge comprises, pour une analyse pertinente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data. Recommend capturing at least 14 days including peak-load periods.</source>
        <translation>%1 jours de données. Il est recommandé de collecter au moins 14 jours, périodes de forte charge comprises.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data coverage. Good baseline for analysis.</source>
        <translation>%1 jours de données couverts. Bonne référence pour l’analyse.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average cache hit ratio is %1. Target is 100%.</source>
        <translation>Le taux moyen d’accès au cache est de %1. La cible est 100%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Server cache is configured at %1 MB.</source>
        <translation> Le cache du serveur est configuré à %1 Mo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Consider increasing cache size.</source>
        <translation> Envisagez d’augmenter la taille du cache.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Peak concurrent remote calls: %1.</source>
        <translation>Pic d’appels distants simultanés&#xa0;: %1.</translation>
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
        <translation>Écoulé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O</source>
        <translation>E/S</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written</source>
        <translation>Écriture</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerView</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="-59"/>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+70"/>
        <location line="+37"/>
        <source>Server Connection</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="-73"/>
        <source>Server Stats</source>
        <translation>Statistiques serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache size &amp; max connections as reference lines on charts</source>
        <translation>Taille du cache et connexions max. en lignes de référence sur les graphiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Journal d’accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live database status, client counts, file sizes, connected user details with privilege sets, session timeouts, ODBC/JDBC status</source>
        <translation>État des bases en direct, nombre de clients, taille des fichiers, détail des utilisateurs connectés avec jeux de privilèges, délais d’expiration des sessions, état ODBC/JDBC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats</source>
        <translation>Appels principaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database file sizes and encryption status alongside call volumes</source>
        <translation>Taille des fichiers de base de données et état du chiffrement, à côté des volumes d’appels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule definitions, backup config, installed plugins</source>
        <translation>Définitions des programmes, configuration des sauvegardes, plug-ins installés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSOS limit, FMSE queuing threshold, API usage stats</source>
        <translation>Limite PSOS, seuil de file d’attente FMSE, statistiques d’utilisation de l’API</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Connect to FileMaker Server for enriched log analysis</source>
        <translation>Connectez-vous à FileMaker Server pour enrichir l’analyse des journaux</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+288"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+284"/>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live server metadata — database sizes, client sessions, configuration details, and more.</source>
        <translation>Connectez-vous à votre FileMaker Server pour enrichir l’analyse des journaux de métadonnées en direct — taille des bases, sessions des clients, détails de configuration, etc.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+265"/>
        <source>Waiting for Your Answer</source>
        <translation>En attente de votre réponse</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Answer the question about the server&apos;s certificate to read its facts again. Until then, the facts read last stay below.</source>
        <translation>Répondez à la question sur le certificat du serveur pour relire ses informations. D’ici là, les dernières informations lues restent affichées ci-dessous.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How Server Connection Enhances Your Data</source>
        <translation>Ce qu’apporte la connexion au serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When connected, Quorvane pulls live metadata from your server and overlays it on your log analysis — giving you context that logs alone can&apos;t provide.</source>
        <translation>Une fois connecté, Quorvane récupère les métadonnées en direct de votre serveur et les superpose à votre analyse des journaux — un contexte que les journaux seuls ne peuvent pas fournir.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server presented a different certificate. These facts were read from it at %1.</source>
        <translation>Le serveur a présenté un autre certificat. Ces informations ont été lues le %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s replies could not be read. These facts were read from it at %1.</source>
        <translation>Les réponses du serveur n’ont pas pu être lues. Ces informations ont été lues le %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server reported an error. These facts were read from it at %1.</source>
        <translation>Le serveur a signalé une erreur. Ces informations ont été lues le %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-129"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+4"/>
        <source>The server did not answer. These facts were read from it at %1.</source>
        <translation>Le serveur n’a pas répondu. Ces informations ont été lues le %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewParts.cpp" line="+49"/>
        <source>Could not be read from the server: %1</source>
        <translation>Lecture impossible depuis le serveur : %1</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsFile</name>
    <message>
        <location filename="../../src/model/settings/SettingsFile.cpp" line="+135"/>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds %1 is full.</source>
        <translation>Le disque qui contient %1 est plein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file: a folder or another kind of file is in its place.</source>
        <translation>%1 n’est pas un fichier : un dossier ou un autre type de fichier se trouve à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be made: %2 is a file, not a folder.</source>
        <translation>%1 ne peut pas être créé : %2 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsState</name>
    <message>
        <location filename="../../src/state/SettingsState.cpp" line="+171"/>
        <source>all</source>
        <translation>tous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trusted servers: %1</source>
        <translation>serveurs approuvés : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI connections: %1</source>
        <translation>connexions IA : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI prompts: %1</source>
        <translation>prompts IA : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>context window sizes: %1</source>
        <translation>tailles de fenêtre de contexte : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>some detection thresholds</source>
        <translation>certains seuils de détection</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Your AI prompts are in use until you quit, but could not be saved.</source>
        <translation>Vos prompts IA sont utilisés jusqu’à ce que vous quittiez, mais n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>“Capture parser unknowns” is on until you quit, but could not be saved.</source>
        <translation>« Capturer les lignes non reconnues » est activé jusqu’à ce que vous quittiez, mais n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“Capture parser unknowns” is off until you quit, but could not be saved.</source>
        <translation>« Capturer les lignes non reconnues » est désactivé jusqu’à ce que vous quittiez, mais n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your AI connections are in use until you quit, but could not be saved.</source>
        <translation>Vos connexions IA sont utilisées jusqu’à ce que vous quittiez, mais n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AI connection “%1” is in use until you quit, but could not be saved.</source>
        <translation>La connexion IA « %1 » est utilisée jusqu’à ce que vous quittiez, mais n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI connection “%1” is removed until you quit, but its removal could not be saved.</source>
        <translation>La connexion IA « %1 » est supprimée jusqu’à ce que vous quittiez, mais sa suppression n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The context window sizes you set are in use until you quit, but could not be saved.</source>
        <translation>Les tailles de fenêtre de contexte que vous avez définies sont utilisées jusqu’à ce que vous quittiez, mais n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The interface language you chose could not be saved, so Quorvane starts in the language it had before.</source>
        <translation>La langue de l’interface choisie n’a pas pu être enregistrée ; Quorvane démarrera dans la langue précédente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The detection thresholds are in use until you quit, but could not be saved.</source>
        <translation>Les seuils de détection sont utilisés jusqu’à ce que vous quittiez, mais n’ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>quorvane::SetupGuideBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+36"/>
        <source>Setup Guide</source>
        <translation>Guide d’installation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option A: Ollama</source>
        <translation>Option A&#xa0;: Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download and install Ollama from its web site, ollama.com</source>
        <translation>Téléchargez et installez Ollama depuis son site Web, ollama.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Terminal and run: ollama pull qwen2:7b</source>
        <translation>Ouvrez un terminal et exécutez&#xa0;: ollama pull qwen2:7b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ollama runs in the background — Quorvane connects automatically</source>
        <translation>Ollama s’exécute en arrière-plan — Quorvane s’y connecte automatiquement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option B: LM Studio</source>
        <translation>Option B&#xa0;: LM Studio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download and install LM Studio from its web site, lmstudio.ai</source>
        <translation>Téléchargez et installez LM Studio depuis son site Web, lmstudio.ai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download a model (e.g., Gemma 3 4B) and load it</source>
        <translation>Téléchargez un modèle (p. ex. Gemma 3 4B) et chargez-le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the Developer tab and click &quot;Start Server&quot;</source>
        <translation>Ouvrez l’onglet Developer et cliquez sur «&#xa0;Start Server&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option C: Custom or Cloud Endpoint</source>
        <translation>Option C&#xa0;: Point de terminaison personnalisé ou cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run a local tool on a custom port, point at a server on your network, or bring your own cloud API key (OpenAI, Gemini, and more)</source>
        <translation>Exécutez un outil local sur un port personnalisé, pointez vers un serveur de votre réseau ou utilisez votre propre clé d’API cloud (OpenAI, Gemini, etc.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Manage Connections&quot; to add the endpoint</source>
        <translation>Cliquez sur «&#xa0;Gérer les connexions&#xa0;» pour ajouter le point de terminaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gérer les connexions…</translation>
    </message>
</context>
<context>
    <name>quorvane::SidebarModel</name>
    <message>
        <location filename="../../src/app/sidebar/SidebarDelegate.cpp" line="+117"/>
        <location line="+148"/>
        <source>(Beta)</source>
        <translation>(bêta)</translation>
    </message>
    <message>
        <location filename="../../src/app/sidebar/SidebarModel.cpp" line="+69"/>
        <source>No schemas loaded</source>
        <translation>Aucun schéma chargé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 database loaded</source>
        <translation>%1 base de données chargée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 databases loaded</source>
        <translation>%1 bases de données chargées</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+62"/>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded Logs</source>
        <translation>Journaux chargés</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Corrélation des journaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Activity Timeline</source>
        <translation>Chronologie serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schema</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR Import</source>
        <translation>Import DDR</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parser Unknowns</source>
        <translation>Lignes non reconnues</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add More Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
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
        <translation>Barre latérale</translation>
    </message>
</context>
<context>
    <name>quorvane::StagedFileModel</name>
    <message>
        <location filename="../../src/app/import/StagedFileList.cpp" line="+80"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>text lost to NUL bytes</source>
        <translation>texte perdu sous des octets NUL</translation>
    </message>
</context>
<context>
    <name>quorvane::StatCard</name>
    <message>
        <location filename="../../src/components/cards/StatCard.cpp" line="+344"/>
        <source>Filter on</source>
        <translation>Filtrer sur</translation>
    </message>
</context>
<context>
    <name>quorvane::StepButton</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+43"/>
        <source>Step %1: %2</source>
        <translation>Étape %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+40"/>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
</context>
<context>
    <name>quorvane::StepLabelButton</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-276"/>
        <location line="+14"/>
        <location line="+29"/>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TableCopy</name>
    <message>
        <location filename="../../src/components/table/rows/TableCopy.cpp" line="+16"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copying %1 rows...</source>
        <translation>Copie de %1 lignes...</translation>
    </message>
</context>
<context>
    <name>quorvane::TableRowsPerPage</name>
    <message>
        <location filename="../../src/components/table/TableRowsPerPage.cpp" line="+37"/>
        <source>Tables show %1 rows per page until you quit, but this could not be saved.</source>
        <translation>Les tableaux affichent %1 lignes par page jusqu’à ce que vous quittiez, mais ce réglage n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>quorvane::ThresholdPanel</name>
    <message>
        <location filename="../../src/views/correlation/ThresholdPanel.cpp" line="+119"/>
        <source>Detection Thresholds</source>
        <translation>Seuils de détection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adjust sensitivity per log type, then re-analyze.</source>
        <translation>Réglez la sensibilité par type de journal, puis relancez l’analyse.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script Events</source>
        <translation>Événements de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min errors per 5 min</source>
        <translation>Erreurs min. par 5 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>errors</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error burst min count</source>
        <translation>Taille min. d’une salve d’erreurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect cluster min</source>
        <translation>Série de déconnexions min.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log</source>
        <translation>Journal d’accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access denied min count</source>
        <translation>Accès refusés min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass disconnect min</source>
        <translation>Déconnexions massives min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stats</source>
        <translation>Statistiques serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigma multiplier</source>
        <translation>Multiplicateur sigma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache hit warning %</source>
        <translation>Alerte accès cache&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote calls min avg</source>
        <translation>Appels distants moy. min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Call Stats</source>
        <translation>Appels principaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow call threshold</source>
        <translation>Seuil d’appel lent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min slow call %</source>
        <translation>Appels lents min.&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats</source>
        <translation>Statistiques clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier sigma</source>
        <translation>Sigma client atypique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API / OData / WPE Errors</source>
        <translation>Erreurs Data API / OData / WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min error rate %</source>
        <translation>Taux d’erreur min.&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors</source>
        <translation>erreurs Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData errors</source>
        <translation>erreurs OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE errors</source>
        <translation>erreurs WPE</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Re-analyze</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Saisissez un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Event %1</source>
        <translation>Événement %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Omit %1 (%2 in data)</source>
        <translation>Ignorer des %1 (%2 dans les données)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit %1 (%2 omitted)</source>
        <translation>Ignorer des %1 (%2 ignorées)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Omit %1</source>
        <translation>Ignorer %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stored values outside their range are used at the nearest bound: %1.</source>
        <translation>Les valeurs enregistrées hors plage sont utilisées à la borne la plus proche&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The thresholds are in use until you quit, but could not be saved: %1</source>
        <translation>Les seuils sont utilisés jusqu’à ce que vous quittiez, mais n’ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TimelineSection</name>
    <message>
        <location filename="../../src/views/shared/TimelineSection.cpp" line="+22"/>
        <source>1 entry lies far outside %1 – %2 and is left out of the timeline.</source>
        <translation>1 entrée se situe loin en dehors de %1 – %2 et est exclue de la chronologie.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 entries lie far outside %2 – %3 and are left out of the timeline.</source>
        <translation>
            <numerusform>%1 entrée se situe loin en dehors de %2 – %3 et est exclue de la chronologie.</numerusform>
            <numerusform>%1 entrées se situent loin en dehors de %2 – %3 et sont exclues de la chronologie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TopCallStatsView</name>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+66"/>
        <source>1 entry shown</source>
        <translation>1 entrée affichée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrée affichée</numerusform>
            <numerusform>%1 entrées affichées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation: %1</source>
        <translation>Opération&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Primary bottleneck: %1</source>
        <translation>Goulot principal&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg elapsed: %1</source>
        <translation>Écoulé moy.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Max.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow calls (≥250ms): %1 (%2%)</source>
        <translation>Appels lents (≥250 ms)&#xa0;: %1 (%2%)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow (≥1s): %1 (%2%)</source>
        <translation>Très lents (≥1 s)&#xa0;: %1 (%2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique clients: %1</source>
        <translation>Clients uniques&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The figures on this page cover every call in the date range (%1), of all operations; only the call table follows the filter.</source>
        <translation>Les chiffres de cette page portent sur tous les appels de la plage de dates (%1), toutes opérations confondues&#xa0;; seul le tableau des appels suit le filtre.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+95"/>
        <location line="+361"/>
        <location line="+60"/>
        <source>Top Call Stats</source>
        <translation>Appels principaux</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top Call Stats — Charts</source>
        <translation>Appels principaux — Graphiques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations (%1)</source>
        <translation>Principales opérations (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Top Call Stats — Top Targets</source>
        <translation>Appels principaux — Cibles principales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Call Stats — Table</source>
        <translation>Appels principaux — Tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>%1 premières entrées sur %2</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="-420"/>
        <source>Total Calls</source>
        <translation>Total des appels</translation>
    </message>
    <message>
        <location filename="../../src/analysis/TopCallStatsAnalysis.cpp" line="+347"/>
        <source>Time Elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-11"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+121"/>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>I/O</source>
        <translation>E/S</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+83"/>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Record Locking</source>
        <translation>Verrouillage d’enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High wait times indicate record locking contention. Review scripts that modify records.</source>
        <translation>Des temps d’attente élevés révèlent un conflit de verrouillage d’enregistrements. Examinez les scripts qui modifient des enregistrements.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network</source>
        <translation>Traitement/réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing time dominance may indicate complex calculations or network latency.</source>
        <translation>La prédominance du temps de traitement peut indiquer des calculs complexes ou une latence réseau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O</source>
        <translation>E/S disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.</source>
        <translation>Des temps d’E/S élevés suggèrent des problèmes de performances disque. Envisagez un SSD ou davantage de RAM pour le cache.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Avg Elapsed</source>
        <translation>Écoulé moy.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Max Elapsed</source>
        <translation>Écoulé max.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Total Wait</source>
        <translation>Attente totale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total I/O</source>
        <translation>E/S totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Clients uniques</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-16"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+14"/>
        <source>Client Hotspots (by call count)</source>
        <translation>Clients les plus actifs (par nombre d’appels)</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>Top Targets</source>
        <translation>Cibles principales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importez un DDR pour remplacer les ID de tables par leurs noms.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-21"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+66"/>
        <source>Time Breakdown</source>
        <translation>Répartition du temps</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+11"/>
        <source>Top Operations</source>
        <translation>Principales opérations</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metric</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+21"/>
        <source>Elapsed Time Trends</source>
        <translation>Évolution du temps écoulé</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Faites glisser pour filtrer le tableau</translation>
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
        <translation>Carte thermique d’activité (date × heure)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click cell to filter table</source>
        <translation>Cliquez sur une cellule pour filtrer le tableau</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Operation Filter:</source>
        <translation>Filtre d’opération&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Filter</source>
        <translation>Filtre d’opération</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtered by:</source>
        <translation>Filtré par&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 slow call (≥250ms) — %1% of all calls</source>
        <translation>1 appel lent (≥250&#xa0;ms) — %1&#xa0;% de tous les appels</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 slow calls (≥250ms) — %2% of all calls</source>
        <translation>
            <numerusform>%1 appel lent (≥250&#xa0;ms) — %2&#xa0;% de tous les appels</numerusform>
            <numerusform>%1 appels lents (≥250&#xa0;ms) — %2&#xa0;% de tous les appels</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 very slow call (≥1s)</source>
        <translation>1 appel très lent (≥1&#xa0;s)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 very slow calls (≥1s)</source>
        <translation>
            <numerusform>%1 appel très lent (≥1&#xa0;s)</numerusform>
            <numerusform>%1 appels très lents (≥1&#xa0;s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Primary Bottleneck: </source>
        <translation>Goulot principal&#xa0;: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+5"/>
        <source>All Operations</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%1 calls</source>
        <translation>
            <numerusform>%1 appel</numerusform>
            <numerusform>%1 appels</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 call</source>
        <translation>1 appel</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-138"/>
        <location line="+124"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-5"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-97"/>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+5"/>
        <location line="+97"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-85"/>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+11"/>
        <source>Net In</source>
        <translation>Réseau entrant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Net Out</source>
        <translation>Réseau sortant</translation>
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
        <translation>(aucune cible)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Total Elapsed</source>
        <translation>Écoulé total</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encrypted</source>
        <translation>Chiffrée</translation>
    </message>
</context>
<context>
    <name>quorvane::TroubleshooterView</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+18"/>
        <location line="+9"/>
        <source>Performance Troubleshooter</source>
        <translation>Dépannage des performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When was the server slow, who was busy then, and what did they do?</source>
        <translation>Quand le serveur a-t-il ralenti, qui était actif à ce moment-là et qu’a-t-il fait&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <location filename="../../src/analysis/Troubleshooter.cpp" line="+87"/>
        <source>By Peak</source>
        <translation>Par pic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Time</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <location line="+736"/>
        <source>No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual operations.</source>
        <translation>Aucun journal TopCallStats chargé. Importez un fichier TopCallStats.log pour examiner chaque opération.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The loaded TopCallStats log has no entries in the selected date range. Widen the date range to drill into individual operations.</source>
        <translation>Le journal TopCallStats chargé n’a aucune entrée dans la plage de dates choisie. Élargissez la plage de dates pour examiner chaque opération.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TopCallStats log covers %1 – %2, which doesn&apos;t overlap with this spike.</source>
        <translation>Le journal TopCallStats couvre %1 – %2, sans recouvrement avec ce pic.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries match this client in the spike window. The client may not have made any individually expensive calls during this period.</source>
        <translation>Aucune entrée TopCallStats ne correspond à ce client dans la fenêtre du pic. Le client n’a peut-être effectué aucun appel coûteux pendant cette période.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries found in this time window.</source>
        <translation>Aucune entrée TopCallStats dans cette fenêtre de temps.</translation>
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
        <translation>Attente</translation>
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
        <translation>E/S</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+1"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+2"/>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait (Record Locking)</source>
        <translation>Attente (verrouillage d’enregistrement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O (Disk)</source>
        <translation>E/S (disque)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>High Wait Times (Record Locking)</source>
        <translation>Temps d’attente élevés (verrouillage d’enregistrements)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review commit frequency in scripts</source>
        <translation>Revoyez la fréquence de validation dans les scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduce transaction scope</source>
        <translation>Réduisez la portée des transactions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for long-running finds that hold locks</source>
        <translation>Recherchez les requêtes longues qui conservent des verrous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review record access patterns across clients</source>
        <translation>Examinez les schémas d’accès aux enregistrements des clients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High I/O Times (Disk)</source>
        <translation>Temps d’E/S élevés (disque)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check disk health and throughput</source>
        <translation>Vérifiez l’état et le débit du disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review cache hit ratio in Stats.log</source>
        <translation>Examinez le taux d’accès au cache dans Stats.log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add RAM to increase cache size</source>
        <translation>Ajoutez de la RAM pour agrandir le cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move database files to faster storage (SSD/NVMe)</source>
        <translation>Placez les fichiers de base de données sur un stockage plus rapide (SSD/NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for complex unstored calculations</source>
        <translation>Recherchez les calculs non stockés complexes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for large summary fields</source>
        <translation>Vérifiez les rubriques statistiques volumineuses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize complex find operations</source>
        <translation>Optimisez les recherches complexes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider stored calculations or restructured queries</source>
        <translation>Envisagez des calculs stockés ou des requêtes restructurées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processing Time Dominant</source>
        <translation>Prédominance du temps de traitement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High Processing Times</source>
        <translation>Temps de traitement élevés</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCharts.cpp" line="+96"/>
        <source>Elapsed per Call (log)</source>
        <translation>Écoulé par appel (échelle log.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Median: </source>
        <translation>Médiane&#xa0;: </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-212"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Peak Elapsed</source>
        <translation>Écoulé (pic)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Avg Elapsed</source>
        <translation>Écoulé moy.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bottleneck</source>
        <translation>Goulot</translation>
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
        <translation>Appels</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-20"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+6"/>
        <location line="+33"/>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-10"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+5"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+54"/>
        <source>Step 1: When</source>
        <translation>Étape 1&#xa0;: Quand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter — Performance Spikes</source>
        <translation>Dépannage — Pics de performances</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avg elapsed/call: </source>
        <translation>Écoulé moy./appel&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max: </source>
        <translation> • Max.&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: </source>
        <translation>Accès cache moy.&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Min: </source>
        <translation> • Min.&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max calls/sec: </source>
        <translation> • Appels/s max.&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time per Call</source>
        <translation>Temps écoulé par appel</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="+222"/>
        <source>Cache Hit %</source>
        <translation>Accès cache&#xa0;%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshooter — Detected Spikes</source>
        <translation>Dépannage — Pics détectés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Detected Spikes (cont.)</source>
        <translation>Dépannage — Pics détectés (suite)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Window: </source>
        <translation>Fenêtre&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Who</source>
        <translation>Étape 2&#xa0;: Qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients</source>
        <translation>Dépannage — Clients à problème</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Time Breakdown</source>
        <translation>Répartition du temps par client</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Troubleshooter — Problem Clients (Table)</source>
        <translation>Dépannage — Clients à problème (tableau)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients (cont.)</source>
        <translation>Dépannage — Clients à problème (suite)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client: </source>
        <translation>Client&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+151"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+1"/>
        <source>All clients in selected time window</source>
        <translation>Tous les clients de la fenêtre de temps choisie</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+11"/>
        <source>Troubleshooter — Analysis</source>
        <translation>Dépannage — Analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total calls: </source>
        <translation>Total des appels&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max elapsed: </source>
        <translation> • Écoulé max.&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant bottleneck: </source>
        <translation>Goulot dominant&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — Wait </source>
        <translation> — Attente </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | I/O </source>
        <translation>&#xa0;% | E/S </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | Processing </source>
        <translation>&#xa0;% | Traitement </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-81"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+4"/>
        <source>Time Breakdown</source>
        <translation>Répartition du temps</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+20"/>
        <source>Troubleshooter — Operations</source>
        <translation>Dépannage — Opérations</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+22"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+3"/>
        <source>Operations by Total Elapsed Time</source>
        <translation>Opérations par temps écoulé total</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+16"/>
        <source>Troubleshooter — Top Targets</source>
        <translation>Dépannage — Cibles principales</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Troubleshooter — Top Expensive Calls</source>
        <translation>Dépannage — Appels les plus coûteux</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Troubleshooter (Clients)</source>
        <translation>Dépannage (clients)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Analysis)</source>
        <translation>Dépannage (analyse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Spikes)</source>
        <translation>Dépannage (pics)</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-147"/>
        <location line="+11"/>
        <source>Spike @ %1</source>
        <translation>Pic à %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Peak: </source>
        <translation>Pic&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: </source>
        <translation>Moy.&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 intervals</source>
        <translation>
            <numerusform>%1 intervalle</numerusform>
            <numerusform>%1 intervalles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> calls/s</source>
        <translation> appels/s</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Identify Performance Spikes</source>
        <translation>Identifier les pics de performances</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg Elapsed/Call</source>
        <translation>Écoulé moy./appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Accès cache moy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Appels/s max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Elapsed/Call</source>
        <translation>Écoulé max./appel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Cache Hit</source>
        <translation>Accès cache min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Remote Calls</source>
        <translation>Appels distants max.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Server Stats entries in the selected date range.</source>
        <translation>Aucune entrée de statistiques serveur dans la plage de dates choisie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows elapsed time per call over time. Spikes above the threshold indicate periods of degraded performance.</source>
        <translation>Le graphique montre le temps écoulé par appel dans le temps. Les pics au-dessus du seuil signalent des périodes de performances dégradées.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Drops below 90% detected</source>
        <translation>Baisses sous 90&#xa0;% détectées</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote Calls In Progress</source>
        <translation>Appels distants en cours</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Min peak</source>
        <translation>Pic min.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <source>Min peak: </source>
        <translation>Pic min.&#xa0;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 spike detected</source>
        <translation>1 pic détecté</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 spikes detected</source>
        <translation>
            <numerusform>%1 pic détecté</numerusform>
            <numerusform>%1 pics détectés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+6"/>
        <source>Bytes In/Out</source>
        <translation>Octets reçus/envoyés</translation>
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
        <translation>Détail</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Anomalous: &gt; mean + 2 std dev</source>
        <translation>Atypique&#xa0;: &gt; moyenne + 2 écarts-types</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drill into this client&apos;s calls</source>
        <translation>Examiner les appels de ce client</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Time Spikes</source>
        <translation>Retour aux pics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Problem Clients</source>
        <translation>Identifier les clients à problème</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active Clients</source>
        <translation>Clients actifs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Remote Calls</source>
        <translation>Appels distants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Elapsed</source>
        <translation>Écoulé total</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Clients by Elapsed Time</source>
        <translation>Principaux clients par temps écoulé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client Breakdown</source>
        <translation>Répartition par client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Clients</source>
        <translation>Sélectionner tous les clients</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Time window: %1 - %2</source>
        <translation>Fenêtre de temps&#xa0;: %1 - %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-70"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back to Clients</source>
        <translation>Retour aux clients</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Expensive Operations</source>
        <translation>Identifier les opérations coûteuses</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Calls</source>
        <translation>Total des appels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Elapsed</source>
        <translation>Écoulé max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dominant Bottleneck</source>
        <translation>Goulot dominant</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Top Targets</source>
        <translation>Cibles principales</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importez un DDR pour remplacer les ID de tables par leurs noms.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top Expensive Calls</source>
        <translation>Appels les plus coûteux</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Client: %1</source>
        <translation>Client&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No TopCallStats Data</source>
        <translation>Aucune donnée TopCallStats</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-45"/>
        <source>p95: %1  •  max: %2</source>
        <translation>p95 : %1  •  max : %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedHostStore</name>
    <message>
        <location filename="../../src/server/TrustedHostStore.cpp" line="+101"/>
        <source>Trusted server %1 is trusted until you quit, but could not be saved.</source>
        <translation>Le serveur %1 est approuvé jusqu’à ce que vous quittiez, mais cette approbation n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trusted server %1 is removed until you quit, but its removal could not be saved.</source>
        <translation>Le serveur approuvé %1 est supprimé jusqu’à ce que vous quittiez, mais sa suppression n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedServersSettingsView</name>
    <message>
        <location filename="../../src/app/settings/TrustedServersSettingsView.cpp" line="+31"/>
        <source>Certificates you trusted when connecting to a FileMaker Server whose certificate your system does not trust. Each is trusted for its server and port only; a server that presents another certificate is asked about again. Remove one to be asked again on the next connection.</source>
        <translation>Certificats que vous avez approuvés en vous connectant à un FileMaker Server dont votre système n’approuve pas le certificat. Chacun n’est approuvé que pour son serveur et son port&#xa0;; si un serveur présente un autre certificat, la question est posée à nouveau. Retirez-en un pour que la question soit reposée à la prochaine connexion.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificate SHA-256</source>
        <translation>Certificat SHA-256</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (not saved)</source>
        <translation>%1 (non enregistré)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted until you quit: this could not be saved in the settings file.</source>
        <translation>Approuvé jusqu’à ce que vous quittiez : cela n’a pas pu être enregistré dans le fichier des paramètres.</translation>
    </message>
</context>
<context>
    <name>quorvane::UserActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+225"/>
        <source>User Activity Summary</source>
        <translation>Activité par utilisateur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No user activity data available</source>
        <translation>Aucune donnée d’activité des utilisateurs</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+182"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Privilege Set</source>
        <translation>Jeu de privilèges</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Client Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DBs</source>
        <translation>BD ouvertes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB Opens</source>
        <translation>Ouvertures BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique DBs</source>
        <translation>BD uniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Refusés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Version</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last IP</source>
        <translation>Dernière IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Seen</source>
        <translation>Première apparition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Seen</source>
        <translation>Dernière apparition</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Not currently connected</source>
        <translation>Non connecté actuellement</translation>
    </message>
</context>
<context>
    <name>quorvane::WpeView</name>
    <message>
        <location filename="../../src/views/requestlogs/WpeView.cpp" line="+21"/>
        <source>WPE Log</source>
        <translation>Journal WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module Types</source>
        <translation>Types de modules</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>WPE autostart is %1 on this server.</source>
        <translation>Le démarrage automatique du WPE est %1 sur ce serveur.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WPE errors with autostart disabled may indicate manual restart is needed.</source>
        <translation>Des erreurs WPE avec démarrage automatique désactivé peuvent indiquer qu’un redémarrage manuel est nécessaire.</translation>
    </message>
</context>
</TS>

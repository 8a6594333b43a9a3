<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AIAnalysisPrintPages</name>
    <message>
        <location filename="../../src/views/shared/AIAnalysisPrintPages.cpp" line="+41"/>
        <source>【 Automated analysis of the current view 】</source>
        <translation>【 Análisis automático de la vista actual 】</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q: </source>
        <translation>P: </translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AI Analysis</source>
        <translation>Análisis con IA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AI Analysis (cont.)</source>
        <translation>Análisis con IA (cont.)</translation>
    </message>
</context>
<context>
    <name>AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+39"/>
        <source>customized</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Default</source>
        <translation>Editar predeterminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>AccessAction</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="+38"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DB</source>
        <translation>Abrir BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close DB</source>
        <translation>Cerrar BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>AnomalyRules</name>
    <message>
        <location filename="../../src/analysis/anomaly/CallAnomalyRules.cpp" line="+105"/>
        <source>%1 slow calls (%2% of window, peak %3)</source>
        <translation>%1 llamadas lentas (%2% de la ventana, pico %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operations: %1</source>
        <translation>Operaciones: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 record locking events (%2% of window)</source>
        <translation>%1 eventos de bloqueo de registros (%2% de la ventana)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait time dominates elapsed time — likely record lock contention</source>
        <translation>El tiempo de espera domina el tiempo transcurrido: probable contención por bloqueo de registros</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Client outlier: %1</source>
        <translation>Cliente atípico: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total elapsed %1 — exceeds mean + %2σ threshold</source>
        <translation>Tiempo total transcurrido %1: supera el umbral de media + %2σ</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/EventAnomalyRules.cpp" line="+53"/>
        <source>Process crash (Event 701)</source>
        <translation>Fallo de proceso (evento 701)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule aborted</source>
        <translation>Programación cancelada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule blocked from running</source>
        <translation>Programación bloqueada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 errors in 5 minutes</source>
        <translation>%1 errores en 5 minutos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 disconnects in %2s</source>
        <translation>%1 desconexiones en %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cluster of %1 client disconnects — may indicate server instability</source>
        <translation>Grupo de %1 desconexiones de clientes: puede indicar inestabilidad del servidor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 access denied in 5 minutes</source>
        <translation>%1 accesos denegados en 5 minutos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Possible brute force or misconfigured client</source>
        <translation>Posible ataque de fuerza bruta o cliente mal configurado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 disconnects in under 1 minute</source>
        <translation>%1 desconexiones en menos de 1 minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass disconnection event — possible server crash or network failure</source>
        <translation>Desconexión masiva: posible fallo del servidor o de la red</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/RequestAnomalyRules.cpp" line="+95"/>
        <source>Error codes: %1</source>
        <translation>Códigos de error: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Data API errors (%2% error rate)</source>
        <translation>%1 errores de Data API (tasa de error %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 OData errors (%2% error rate)</source>
        <translation>%1 errores de OData (tasa de error %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 WPE errors (%2% error rate)</source>
        <translation>%1 errores de WPE (tasa de error %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Error codes: %1</source>
        <translation>Códigos de error de FM: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 script errors in 5 minutes</source>
        <translation>%1 errores de script en 5 minutos</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/StatsAnomalyRule.cpp" line="+89"/>
        <source>Elapsed spike: %1</source>
        <translation>Pico de tiempo transcurrido: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-min avg %1 exceeds baseline %2 by &gt;%3σ</source>
        <translation>Media de 5 min %1 supera la referencia %2 en &gt;%3σ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cache hit dropped to %1%</source>
        <translation>Aciertos de caché bajaron a %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5-min avg cache hit %1%</source>
        <translation>Aciertos de caché (media 5 min) %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote calls in progress avg %1, peak %2</source>
        <translation>Llamadas remotas en curso: media %1, pico %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sustained high remote call backlog over 5-minute window</source>
        <translation>Acumulación alta y sostenida de llamadas remotas en una ventana de 5 minutos</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
</context>
<context>
    <name>AnomalyType</name>
    <message>
        <location line="-22"/>
        <source>Elapsed Spike</source>
        <translation>Pico de tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache Hit Drop</source>
        <translation>Caída de caché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Remote Calls</source>
        <translation>Llamadas remotas altas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Event</source>
        <translation>Evento de error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Crash</source>
        <translation>Fallo de proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect Cluster</source>
        <translation>Grupo de desconexiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programación cancelada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Blocked</source>
        <translation>Programación bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass Disconnect</source>
        <translation>Desconexión masiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow Call</source>
        <translation>Llamada lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Locking</source>
        <translation>Bloqueo de registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Outlier</source>
        <translation>Cliente atípico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Error</source>
        <translation>Error de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API Error</source>
        <translation>Error de Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData Error</source>
        <translation>Error de OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Alert</source>
        <translation>Alerta de Admin Console</translation>
    </message>
</context>
<context>
    <name>AssistantPrompts</name>
    <message>
        <location filename="../../src/ai/AssistantPrompts.cpp" line="+65"/>
        <source>Analyze this TopCallStats.log.
Each row records a single remote client request operation — specifically, the client requests (up to 25) that had the longest elapsed time during each statistics collection interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client Name.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este TopCallStats.log.
Cada fila registra una única operación de solicitud de un cliente remoto; en concreto, las solicitudes de clientes (hasta 25) con el mayor tiempo transcurrido en cada intervalo de recopilación de estadísticas. Los campos de cada fila son Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time y Client Name.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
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
        <translation>Analiza este Event.log.
De forma predeterminada, los eventos que se producen mientras el servidor de bases de datos está en ejecución se registran con fecha y hora. Entre los eventos registrados habitualmente están:
- el inicio o la detención del servidor de bases de datos
- los archivos de base de datos que el servidor de bases de datos abre y cierra
- las comprobaciones de coherencia de archivos que no se cerraron correctamente
- las programaciones nuevas, completadas, próximas y en ejecución
- el motivo por el que una programación activada no se completó correctamente
- los errores de script de las programaciones de scripts de FileMaker

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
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
        <translation>Analiza este Access.log.
El Access.log registra eventos de nivel informativo sobre los clientes que acceden al servidor de bases de datos. Entre los eventos habituales están:
- clientes que se conectan al servidor de bases de datos y se desconectan de él
- accesos a bases de datos por cuentas de usuario concretas o por la cuenta de invitado
- clientes a los que se denegó el acceso por los límites de conexión (clientes de FileMaker Pro, Go, WebDirect y Data API)

Las advertencias y los errores no están en este registro: van al Event.log.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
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
        <translation>Analiza este ClientStats.log.
Cada fila registra la actividad agregada de un cliente durante un intervalo de recopilación de estadísticas. Campos de cada fila:
- Client: nombre de inicio de sesión del usuario (Pro/Go), ID de equipo con IP (ODBC/JDBC/Publicación web), ID de sesión (WebDirect) o inicio de sesión del usuario más IP/nombre de host (Data API)
- Remote Calls: número de llamadas remotas completadas
- In Progress: número de llamadas remotas pendientes
- Elapsed Time: microsegundos de las llamadas completadas o pendientes
- I/O Time: microsegundos de espera de operaciones de E/S
- Wait Time: microsegundos de espera de subprocesos o recursos
- Net Bytes In: bytes recibidos del cliente
- Net Bytes Out: bytes enviados al cliente

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Analyze this Stats.log.
The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time per call (in microseconds).

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este Stats.log.
El Stats.log registra métricas de rendimiento de FileMaker Server a intervalos de muestreo regulares. En cada intervalo recoge Cache Hit %, Cache Unsaved %, Disk KB/sec (lectura y escritura), Network KB/sec (entrada y salida), Remote Calls/sec, Remote Calls In Progress y el tiempo Elapsed/Wait/I-O por llamada (en microsegundos).

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Script Events log.
This log captures script error events from server scripts — specifically those called by the Perform Script on Server and Perform Script on Server with Callback script steps with Full Access privileges. When the Set Error Logging script step is used, its calculation result appears on the same line as the error details.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este registro de eventos de script.
Este registro recoge los eventos de error de los scripts del servidor; en concreto, los llamados por los pasos de script Perform Script on Server y Perform Script on Server with Callback con privilegios de acceso total. Cuando se usa el paso de script Set Error Logging, su resultado de cálculo aparece en la misma línea que los detalles del error.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this FMSEScriptErrors.log (FileMaker Server script error log).
Each entry records a server-side script error: the timestamp, session, database file, account, the script (with its internal ID), the script step (with its step number), the FileMaker error code, and an optional custom parameter passed via Set Error Logging (which may be JSON or plain text).

Note recurring errors, scripts or steps that fail repeatedly, and notable error codes. If nothing stands out, say so.</source>
        <translation>Analiza este FMSEScriptErrors.log (registro de errores de script de FileMaker Server).
Cada entrada registra un error de script en el servidor: la fecha y hora, la sesión, el archivo de base de datos, la cuenta, el script (con su ID interno), el paso de script (con su número de paso), el código de error de FileMaker y un parámetro personalizado opcional pasado mediante Set Error Logging (que puede ser JSON o texto sin formato).

Señala los errores recurrentes, los scripts o pasos que fallan repetidamente y los códigos de error destacables. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Data API log.
The Data API log captures activity from FileMaker Data API calls. It records:
- all FileMaker Data API errors that have occurred
- the output payload size for each FileMaker Data API call (bytes)
- information about FileMaker Data API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este registro de Data API.
El registro de Data API recoge la actividad de las llamadas de FileMaker Data API. Registra:
- todos los errores de FileMaker Data API que se han producido
- el tamaño de la carga útil de salida de cada llamada de FileMaker Data API (bytes)
- información sobre las llamadas de FileMaker Data API que acceden a bases de datos alojadas

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this OData API log.
The OData API log captures activity from OData API calls. It records:
- all OData API errors that have occurred
- the output payload size for each OData API call
- information about OData API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este registro de OData API.
El registro de OData API recoge la actividad de las llamadas de OData API. Registra:
- todos los errores de OData API que se han producido
- el tamaño de la carga útil de salida de cada llamada de OData API
- información sobre las llamadas de OData API que acceden a bases de datos alojadas

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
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
        <translation>Analiza este registro de Admin Console.
El registro de Admin Console recoge la actividad de Admin Console y de FileMaker Admin API. Entre los eventos registrados están:
- todos los errores de FileMaker Admin API
- las interacciones de los usuarios con Admin Console
- el inicio y la detención de Admin Console
- los errores de prueba de notificación por correo electrónico

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Analyze this Web Publishing crash log.
This log captures Web Publishing Engine crash diagnostics — stack traces and module-level information when the WPE process encounters a fatal error. Each entry corresponds to a crash event.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este registro de fallos de Publicación web.
Este registro recoge los diagnósticos de fallos de Web Publishing Engine: trazas de pila e información de módulos cuando el proceso WPE sufre un error fatal. Cada entrada corresponde a un fallo.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this LoadSchedules log.
The LoadSchedules log records the results of importing schedules — including backup schedules, script schedules, message schedules, and verify database schedules. It captures the count and types of schedules created during each import, plus any errors encountered.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>Analiza este registro LoadSchedules.
El registro LoadSchedules recoge los resultados de la importación de programaciones, incluidas las programaciones de copia de seguridad, de script, de mensajes y de verificación de bases de datos. Registra el número y los tipos de programaciones creadas en cada importación, además de los errores encontrados.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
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
        <translation>Analiza este registro de WPE.
El registro de WPE recoge la actividad de Web Publishing Engine. Entre los eventos registrados están:
- errores de Web Publishing Engine (errores de aplicación, de uso y del sistema)
- solicitudes de usuarios finales de FileMaker WebDirect
- cambios en la configuración de WebDirect
- errores de ejecución de scripts y pasos no admitidos en WebDirect
- opcionalmente, los detalles de las solicitudes XML de Publicación web personalizada

Los errores rutinarios (como &quot;Database not open&quot;) se excluyen: solo se registran los errores poco comunes.

Señala los eventos o patrones que merezcan la atención de un administrador. Si nada destaca, dilo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?</source>
        <translation>Resumen breve del estado del servidor a partir de estos datos. Como máximo 3-5 viñetas. ¿Qué requiere atención primero?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explain what these findings mean for a FileMaker Server admin. What is the root cause of this client&apos;s performance issues? What should they do?</source>
        <translation>Explica qué significan estos hallazgos para un administrador de FileMaker Server. ¿Cuál es la causa raíz de los problemas de rendimiento de este cliente? ¿Qué debería hacer?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyze this incident. What is the likely root cause? How do the anomalies across different log types relate to each other? What sequence of events likely occurred? What should a FileMaker Server admin do to prevent this?</source>
        <translation>Analiza este incidente. ¿Cuál es la causa raíz probable? ¿Cómo se relacionan las anomalías de los distintos tipos de registro? ¿Qué secuencia de eventos se produjo probablemente? ¿Qué debería hacer un administrador de FileMaker Server para evitarlo?</translation>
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
        <translation>Analiza esta ventana de 24 horas de actividad de scripts del servidor.

PRIORIZA (indica esto PRIMERO si existe):
1. Sesiones que agotaron el tiempo, se cancelaron o tuvieron errores de script: indica para cada una el nombre del script, el nombre de la programación, la hora, el código de error y el motivo de la cancelación.
2. Sesiones aún en ejecución sin hora de fin: pueden indicar un script bloqueado.
3. Sesiones inusualmente largas: compara la duración de cada script con la de otros del mismo nombre.

DESPUÉS, si procede:
4. Conflictos de programación: scripts que se ejecutan a la vez y podrían competir por recursos.
5. Patrones: el mismo script fallando repetidamente, programaciones demasiado juntas.
6. Optimización: qué programaciones podrían reprogramarse para reducir solapamientos.

Cita horas, duraciones y nombres concretos de los datos. Omite todo lo que parezca normal.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Summarize what&apos;s in front of me.</source>
        <translation>Resume lo que tengo delante.</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <location filename="../../src/components/cards/Badge.cpp" line="+43"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DB</source>
        <translation>Abrir BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close DB</source>
        <translation>Cerrar BD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denied</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CSVExport</name>
    <message>
        <location filename="../../src/components/table/rows/CSVExport.cpp" line="+192"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+123"/>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The CSV file could not be saved.</source>
        <translation>No se pudo guardar el archivo CSV.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Exporting %1 rows...</source>
        <translation>Exportando %1 filas...</translation>
    </message>
    <message>
        <location filename="../../src/components/table/rows/RowWorkProgress.cpp" line="+22"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <location filename="../../src/ai/ChatMessage.cpp" line="+47"/>
        <source>The model read only %1 of the %2 tokens sent: this answer rests on part of the data.</source>
        <translation>El modelo solo leyó %1 de los %2 tokens enviados: esta respuesta se basa en una parte de los datos.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The model read only %1 tokens, as many as its context window holds: this answer rests on part of the data.</source>
        <translation>El modelo solo leyó %1 tokens, tantos como caben en su ventana de contexto: esta respuesta se basa en una parte de los datos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The model has not yet said how much of the question it read.</source>
        <translation>El modelo aún no ha indicado cuánto de la pregunta leyó.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The answer stopped where the model&apos;s context window was full: it is cut off, not complete.</source>
        <translation>La respuesta se detuvo donde la ventana de contexto del modelo estaba llena: está cortada, no completa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server stopped the answer at its length limit: it is cut off, not complete.</source>
        <translation>El servidor detuvo la respuesta en su límite de longitud: está cortada, no completa.</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The question and the answer together passed the model&apos;s context window of %1 tokens: the model dropped part of the question while it wrote, and this answer rests on part of the data.</source>
        <translation>La pregunta y la respuesta juntas superaron la ventana de contexto del modelo de %1 tokens: el modelo descartó parte de la pregunta mientras escribía, y esta respuesta se basa en una parte de los datos.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The model did not say how much of the question it read.</source>
        <translation>El modelo no indicó cuánto de la pregunta leyó.</translation>
    </message>
</context>
<context>
    <name>ChatMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+370"/>
        <source>You</source>
        <translation>Usted</translation>
    </message>
</context>
<context>
    <name>ChatStream</name>
    <message>
        <location filename="../../src/ai/providers/ChatStream.cpp" line="+23"/>
        <source>Model context window exceeded. Try a narrower date filter or a model with a larger context window.</source>
        <translation>Se superó la ventana de contexto del modelo. Pruebe un filtro de fechas más estrecho o un modelo con una ventana de contexto mayor.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The model returned no answer.</source>
        <translation>El modelo no ha devuelto ninguna respuesta.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The server sent a line longer than 1 MiB.</source>
        <translation>El servidor envió una línea de más de 1 MiB.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The server sent an answer longer than 4 million characters.</source>
        <translation>El servidor envió una respuesta de más de 4 millones de caracteres.</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>The connection closed before the answer was finished.</source>
        <translation>La conexión se cerró antes de que terminara la respuesta.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <location filename="../../src/app/sidebar/StatusSummaries.cpp" line="+13"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+43"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="-6"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>DDRParseError</name>
    <message>
        <location filename="../../src/ddr/DDRXMLReader.cpp" line="+155"/>
        <source>XML parse error: %1</source>
        <translation>Error al procesar el XML: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a valid DDR XML file (expected &lt;FMPReport&gt; root element)</source>
        <translation>No es un archivo XML de DDR válido (se esperaba el elemento raíz &lt;FMPReport&gt;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR XML missing &lt;File&gt; element</source>
        <translation>Falta el elemento &lt;File&gt; en el XML del DDR</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Could not decode XML at %1</source>
        <translation>No se pudo decodificar el XML en %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unknown parse error</source>
        <translation>Error de procesamiento desconocido</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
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
        <translation>Quorvane: informe de diagnóstico del analizador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic report copied to your clipboard. Paste it below this line.</source>
        <translation>Informe de diagnóstico copiado al portapapeles. Péguelo debajo de esta línea.</translation>
    </message>
</context>
<context>
    <name>EndpointURL</name>
    <message>
        <location filename="../../src/ai/providers/EndpointURL.cpp" line="+44"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>No parece una URL válida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only http and https addresses can be used.</source>
        <translation>Solo se pueden usar direcciones http y https.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the user name and password from the address; put an API key in its own field.</source>
        <translation>Quite el nombre de usuario y la contraseña de la dirección; ponga la clave de API en su propio campo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An API key is only sent over https, or over http to this computer.</source>
        <translation>Una clave de API solo se envía por https, o por http a este equipo.</translation>
    </message>
</context>
<context>
    <name>EventCategory</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-26"/>
        <source>Process Crash</source>
        <translation>Fallo de proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Disconnect</source>
        <translation>Desconexión de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Started</source>
        <translation>Programación iniciada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Completed</source>
        <translation>Programación completada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Error</source>
        <translation>Error de programación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>Programación cancelada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Timeout</source>
        <translation>Tiempo de programación agotado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Running</source>
        <translation>Programación en ejecución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Queued</source>
        <translation>Programación en cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Skipped</source>
        <translation>Programación omitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Config</source>
        <translation>Config. de programación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Opened</source>
        <translation>Base de datos abierta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Closed</source>
        <translation>Base de datos cerrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Started</source>
        <translation>Servidor iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stopped</source>
        <translation>Servidor detenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIClient</name>
    <message>
        <location filename="../../src/server/FMAdminAPIClient.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s reply is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIError</name>
    <message>
        <location filename="../../src/server/FMAdminAPIError.cpp" line="+63"/>
        <source>Server error (%1): %2</source>
        <translation>Error del servidor (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to parse server response: %1</source>
        <translation>No se pudo procesar la respuesta del servidor: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server &quot;%1&quot; uses a certificate that is not trusted.</source>
        <translation>El servidor &quot;%1&quot; usa un certificado que no es de confianza.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Authentication failed. Check your username and password.</source>
        <translation>Error de autenticación. Compruebe su nombre de usuario y contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid response from server.</source>
        <translation>Respuesta no válida del servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session expired. Reconnecting...</source>
        <translation>La sesión ha caducado. Reconectando...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The server &quot;%1&quot; presents a different certificate from the one you trusted.</source>
        <translation>El servidor &quot;%1&quot; presenta un certificado distinto del que usted aceptó como de confianza.</translation>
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
        <translation>Herramienta de análisis de registros de FileMaker Server</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Supported Log Types</source>
        <translation>Tipos de registro admitidos</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Resources &amp; Log Locations</source>
        <translation>Recursos y ubicación de los registros</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default FMS Log Locations:</source>
        <translation>Ubicación predeterminada de los registros de FMS:</translation>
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
        <translation>De forma predeterminada, la aplicación se ejecuta al 100% en este equipo: sus registros se procesan en local y no se suben a ningún servidor. Los datos solo salen de su equipo si configura un endpoint de LLM en la nube o remoto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This tool is not affiliated with Claris International Inc. or FileMaker. It is provided as-is for educational and diagnostic purposes.</source>
        <translation>Esta herramienta no está afiliada a Claris International Inc. ni a FileMaker. Se ofrece tal cual, con fines educativos y de diagnóstico.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Quorvane is developed in English. This translation was produced with technology assistance — if you spot wording or grammar that could be better, please let us know at </source>
        <translation>Quorvane se desarrolla en inglés. Esta traducción se ha hecho con ayuda de la tecnología; si ve una redacción o una gramática mejorables, díganoslo en </translation>
    </message>
</context>
<context>
    <name>FileStaging</name>
    <message>
        <location filename="../../src/app/import/FileStaging.cpp" line="+72"/>
        <source>Only .log and .txt files can be loaded.</source>
        <translation>Solo se pueden cargar archivos .log y .txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be found or read.</source>
        <translation>No se encontró el archivo o no se pudo leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is 200 MB or larger.</source>
        <translation>El archivo ocupa 200 MB o más.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file of this name is already staged.</source>
        <translation>Ya hay un archivo preparado con este nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is already loaded and has not changed since.</source>
        <translation>Este archivo ya está cargado y no ha cambiado desde entonces.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>El solucionador de problemas necesita tres tipos de registro cargados a la vez:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stats.log — performance metrics at the level of the server.</source>
        <translation>Stats.log: métricas de rendimiento a nivel del servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClientStats.log — resource usage per client.</source>
        <translation>ClientStats.log: uso de recursos por cliente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TopCallStats.log — the timing of individual operations.</source>
        <translation>TopCallStats.log: la duración de las operaciones individuales.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once all three are loaded, the sidebar shows a &quot;Troubleshooter&quot; link under Tools.</source>
        <translation>Cuando los tres están cargados, la barra lateral muestra un enlace &quot;Solucionador de problemas&quot; en Herramientas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This step shows a timeline of the server&apos;s performance with automatic detection of spikes. It names the main type of bottleneck and highlights the periods with the highest elapsed times. Click a detected spike to see its details.</source>
        <translation>Este paso muestra una línea de tiempo del rendimiento del servidor con detección automática de picos. Indica el tipo principal de cuello de botella y resalta los periodos con los tiempos transcurridos más altos. Haga clic en un pico detectado para ver sus detalles.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by client to show which users or applications consumed the most resources: per client the elapsed time, the number of calls, and how the time divides into Wait, I/O and Processing.</source>
        <translation>Este paso desglosa por cliente qué usuarios o aplicaciones consumieron más recursos: por cliente, el tiempo transcurrido, el número de llamadas y cómo se reparte el tiempo entre espera, E/S y procesamiento.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by database and operation to find which operations caused the most elapsed time, and helps to tell whether the problem lies in a particular file, layout or script.</source>
        <translation>Este paso desglosa por base de datos y operación qué operaciones causaron más tiempo transcurrido, y ayuda a saber si el problema está en un archivo, una presentación o un script concretos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+149"/>
        <location line="+118"/>
        <source>Requirements</source>
        <translation>Requisitos</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Step 1: When</source>
        <translation>Paso 1: Cuándo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Who</source>
        <translation>Paso 2: Quién</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: What</source>
        <translation>Paso 3: Qué</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+50"/>
        <source>Performance Troubleshooter</source>
        <translation>Solucionador de problemas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool detects anomalies across all loaded log types by itself, groups them into incidents that belong together in time, and helps you find their root causes by matching them against known failure patterns of FileMaker Server.</source>
        <translation>La herramienta detecta por sí sola anomalías en todos los tipos de registro cargados, las agrupa en incidentes que coinciden en el tiempo y le ayuda a encontrar sus causas raíz comparándolas con patrones de fallo conocidos de FileMaker Server.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats logs, Log Correlation looks across all log types for events that happened at the same time, for example connecting crashes with disconnects and script errors with spikes of elapsed time.</source>
        <translation>Mientras que el solucionador de problemas de rendimiento profundiza en los registros Stats, ClientStats y TopCallStats, la correlación de registros busca en todos los tipos de registro eventos ocurridos al mismo tiempo, por ejemplo, relacionando fallos con desconexiones y errores de script con picos de tiempo transcurrido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least 2 different log types must be loaded; the more log types are loaded, the more correlations across logs can be found. When the tool is available, the sidebar shows a &quot;Log Correlation&quot; link under Tools.</source>
        <translation>Deben estar cargados al menos 2 tipos de registro distintos; cuantos más tipos de registro se carguen, más correlaciones entre registros se pueden encontrar. Cuando la herramienta está disponible, la barra lateral muestra un enlace &quot;Correlación de registros&quot; en Herramientas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step shows every detected incident, sorted by severity. Each incident card shows:</source>
        <translation>Este paso muestra todos los incidentes detectados, ordenados por gravedad. Cada tarjeta de incidente muestra:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time window and the duration.</source>
        <translation>La ventana de tiempo y la duración.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log types that contributed, each with its number of anomalies.</source>
        <translation>Los tipos de registro que contribuyeron, cada uno con su número de anomalías.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A severity badge (Critical or Warning).</source>
        <translation>Una insignia de gravedad (Crítico o Advertencia).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A summary of the kinds of anomaly found.</source>
        <translation>Un resumen de los tipos de anomalía encontrados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click an incident card to drill into the incident&apos;s details.</source>
        <translation>Haga clic en una tarjeta de incidente para ver los detalles del incidente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This step shows one timeline of all anomalies within the incident, arranged by log type. The section of each log type has stat cards and a clickable data table of the anomalies found in the incident&apos;s time window. The &quot;Jump to Root Cause Analysis&quot; button scrolls to the analysis section.</source>
        <translation>Este paso muestra una única línea de tiempo de todas las anomalías del incidente, organizadas por tipo de registro. La sección de cada tipo de registro tiene tarjetas de estadísticas y una tabla de datos en la que se puede hacer clic con las anomalías encontradas en la ventana de tiempo del incidente. El botón &quot;Ir al análisis de causa raíz&quot; desplaza la vista hasta la sección de análisis.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Root Cause Analysis section matches the incident&apos;s pattern of anomalies against known failure modes of FileMaker Server. The Key Details section picks out of the incident&apos;s data the particular error codes, the failing scripts, the slow operations and the outlying clients.</source>
        <translation>La sección Análisis de causa raíz compara el patrón de anomalías del incidente con modos de fallo conocidos de FileMaker Server. La sección Detalles clave extrae de los datos del incidente los códigos de error concretos, los scripts que fallan, las operaciones lentas y los clientes atípicos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cross-log patterns need anomalies from more than one log type:</source>
        <translation>Los patrones entre registros necesitan anomalías de más de un tipo de registro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Performance Impact — cache drops together with spikes of elapsed time during a backup.</source>
        <translation>Impacto de la copia de seguridad en el rendimiento: caídas de caché junto con picos de tiempo transcurrido durante una copia de seguridad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Resource Exhaustion — CPU or memory alerts together with degraded performance.</source>
        <translation>Agotamiento de recursos del servidor: alertas de CPU o memoria junto con un rendimiento degradado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking Contention — wait time that dominates, together with slow calls.</source>
        <translation>Contención por bloqueo de registros: el tiempo de espera predomina, junto con llamadas lentas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Error Cascade — script failures together with an impact on performance.</source>
        <translation>Cascada de errores de script: fallos de script junto con un impacto en el rendimiento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Crash / Instability — process crashes together with mass disconnects.</source>
        <translation>Fallo o inestabilidad del servidor: fallos de proceso junto con desconexiones masivas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Load Impact — Data API errors together with degraded performance.</source>
        <translation>Impacto de la carga de API: errores de Data API junto con un rendimiento degradado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standalone patterns fire on a single log type:</source>
        <translation>Los patrones independientes se activan con un solo tipo de registro:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persistent Script Errors — recurring bursts of script errors without an impact on the server&apos;s performance.</source>
        <translation>Errores de script persistentes: ráfagas recurrentes de errores de script sin impacto en el rendimiento del servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Error Spike — spikes of the API error rate without an impact on the server&apos;s performance.</source>
        <translation>Pico de errores de API: picos en la tasa de errores de API sin impacto en el rendimiento del servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Log Error Burst — server errors concentrated in the Event Log.</source>
        <translation>Ráfaga de errores en el registro de eventos: errores del servidor concentrados en el registro de eventos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation — spikes of elapsed time with no anomalies in the other log types.</source>
        <translation>Degradación del rendimiento: picos de tiempo transcurrido sin anomalías en los demás tipos de registro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every matched pattern comes with a confidence level and recommendations to act on.</source>
        <translation>Cada patrón detectado incluye un nivel de confianza y recomendaciones para actuar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An incident&apos;s severity is the highest severity among the anomalies it contains. Anomalies are flagged critical when they lie far from the baseline:</source>
        <translation>La gravedad de un incidente es la gravedad más alta de las anomalías que contiene. Las anomalías se marcan como críticas cuando se alejan mucho de la referencia:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process crashes (Event 701) and mass disconnects are always critical.</source>
        <translation>Los fallos de proceso (evento 701) y las desconexiones masivas son siempre críticos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAC resource alerts, for CPU, memory and disk, are always critical.</source>
        <translation>Las alertas de recursos de FAC, de CPU, memoria y disco, son siempre críticas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spikes of elapsed time more than 4 sigma above the mean, and drops of the cache hit rate below 90%.</source>
        <translation>Picos de tiempo transcurrido más de 4 sigma por encima de la media y caídas de la tasa de aciertos de caché por debajo del 90%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error bursts, disconnect clusters or slow calls at 2 to 3 times the configured threshold.</source>
        <translation>Ráfagas de errores, grupos de desconexiones o llamadas lentas de 2 a 3 veces el umbral configurado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API error rates above 50%.</source>
        <translation>Tasas de error de API superiores al 50%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &quot;Threshold Adjustment&quot; button in the step bar opens the Detection Thresholds panel, where you can adjust the sensitivity per log type:</source>
        <translation>El botón &quot;Ajuste de umbrales&quot; de la barra de pasos abre el panel &quot;Umbrales de detección&quot;, donde puede ajustar la sensibilidad por tipo de registro:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Events — the minimum number of errors per 5-minute window.</source>
        <translation>Eventos de script: el número mínimo de errores por ventana de 5 minutos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log — the minimum counts of an error burst and of a disconnect cluster.</source>
        <translation>Registro de eventos: los recuentos mínimos de una ráfaga de errores y de un grupo de desconexiones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Log — the minimum counts of denied access and of a mass disconnect.</source>
        <translation>Registro de acceso: los recuentos mínimos de accesos denegados y de una desconexión masiva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stats — the sigma multiplier and the warning level of the cache hit rate.</source>
        <translation>Estadísticas: el multiplicador sigma y el nivel de advertencia de la tasa de aciertos de caché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats — the slow-call threshold and the minimum percentage.</source>
        <translation>Llamadas principales: el umbral de llamada lenta y el porcentaje mínimo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats — the sigma multiplier for outliers.</source>
        <translation>Estadísticas de clientes: el multiplicador sigma para valores atípicos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Errors — the minimum error rate in percent.</source>
        <translation>Errores de Data API / OData / WPE: la tasa de error mínima en porcentaje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After adjusting, click &quot;Re-analyze&quot; to run the detection again with the new thresholds.</source>
        <translation>Tras ajustarlos, haga clic en &quot;Volver a analizar&quot; para repetir la detección con los nuevos umbrales.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every threshold section it applies to has an &quot;Omit errors&quot; disclosure that lists the most frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them from anomaly detection, which helps to filter out harmless errors such as PSoS with a found set of 0 or layout problems of the Data API. Omitted errors still appear in the individual log views; they are excluded from the correlation analysis only.</source>
        <translation>Cada sección de umbrales a la que se aplica tiene un desplegable &quot;Omitir errores&quot; que enumera los códigos de error más frecuentes de los datos cargados, ordenados por frecuencia. Al marcar códigos, se excluyen de la detección de anomalías, lo que ayuda a filtrar errores inofensivos como PSoS con un conjunto encontrado de 0 o problemas de presentación de Data API. Los errores omitidos siguen apareciendo en las vistas de cada registro; solo se excluyen del análisis de correlación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) rather than by fixed thresholds, so the detection adapts to your server&apos;s normal baseline. Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts at most 1 hour.</source>
        <translation>Las anomalías se detectan mediante estadística (la media más N sigma en intervalos de 5 minutos) en lugar de umbrales fijos, de modo que la detección se adapta a la referencia normal de su servidor. Las anomalías separadas 5 minutos o menos se agrupan en un incidente, y un incidente dura como máximo 1 hora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+118"/>
        <location filename="../../src/help/AssistantPage.cpp" line="+119"/>
        <location filename="../../src/help/DDRImportPage.cpp" line="+71"/>
        <location filename="../../src/help/GettingStartedPages.cpp" line="+128"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+69"/>
        <source>What It Does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Step 1: Detected Incidents</source>
        <translation>Paso 1: Incidentes detectados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Incident Analysis</source>
        <translation>Paso 2: Análisis del incidente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root Cause Patterns</source>
        <translation>Patrones de causa raíz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incident Severity</source>
        <translation>Gravedad del incidente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurable Thresholds</source>
        <translation>Umbrales configurables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit Noise Errors</source>
        <translation>Omitir errores irrelevantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection Method</source>
        <translation>Método de detección</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts and Perform Script on Server (PSoS) sessions ran, how long they took and whether they completed successfully. It helps to find scheduling conflicts, long-running scripts and recurring failures.</source>
        <translation>La herramienta muestra la ejecución de scripts de FileMaker Server como un diagrama de Gantt: cuándo se ejecutaron los scripts programados y las sesiones de Realizar script en servidor (PSoS), cuánto tardaron y si terminaron correctamente. Ayuda a encontrar conflictos de programación, scripts de larga duración y fallos recurrentes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS sessions), or both; the more data is loaded, the more complete the timeline. It is listed in the sidebar under Tools when it is available.</source>
        <translation>La herramienta necesita el registro de eventos (para los scripts programados) o el registro de acceso (para las sesiones PSoS), o ambos; cuantos más datos se carguen, más completa será la línea de tiempo. Aparece en la barra lateral en Herramientas cuando está disponible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schedule — scripts started by FileMaker Server schedules. These sessions are built from the Event Log&apos;s start, complete and abort events and cross-referenced with the Access Log for additional timing data.</source>
        <translation>Programación: scripts iniciados por programaciones de FileMaker Server. Estas sesiones se construyen a partir de los eventos de inicio, finalización y cancelación del registro de eventos, y se cruzan con el registro de acceso para obtener más datos de tiempo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PSoS (Perform Script on Server) — scripts started by client requests through the Perform Script on Server script step. These sessions are built from the Access Log&apos;s connect and disconnect events of FileMaker Script clients.</source>
        <translation>PSoS (Realizar script en servidor): scripts iniciados por solicitudes de clientes mediante el paso de script Realizar script en servidor. Estas sesiones se construyen a partir de los eventos de conexión y desconexión de los clientes FileMaker Script en el registro de acceso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed (green) — the script finished normally.</source>
        <translation>Completado (verde): el script terminó con normalidad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripting Error (red) — the script completed with an error code.</source>
        <translation>Error de script (rojo): el script terminó con un código de error.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeout (orange) — the schedule exceeded its configured time limit.</source>
        <translation>Tiempo agotado (naranja): la programación superó su límite de tiempo configurado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aborted (gray) — the schedule was stopped (server shutdown, unsupported script step, an administrator&apos;s action, or the FMSE process stopped).</source>
        <translation>Cancelado (gris): la programación se detuvo (cierre del servidor, paso de script no admitido, acción de un administrador o detención del proceso FMSE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running (blue, dashed) — the script started, but no end event was found in the loaded log data.</source>
        <translation>En ejecución (azul, discontinuo): el script se inició, pero no se encontró ningún evento de fin en los datos de registro cargados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each bar is one script session; its horizontal position and its width show when it ran and how long it took. The day navigator (&lt; &gt;) steps through the days that have data.</source>
        <translation>Cada barra es una sesión de script; su posición horizontal y su anchura muestran cuándo se ejecutó y cuánto tardó. El navegador de días (&lt; &gt;) recorre los días que tienen datos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click any bar to see the session&apos;s details: script name, schedule name, start and end times, duration, status, the databases opened, and error codes with their descriptions.</source>
        <translation>Haga clic en cualquier barra para ver los detalles de la sesión: nombre del script, nombre de la programación, horas de inicio y fin, duración, estado, las bases de datos abiertas y los códigos de error con sus descripciones.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The filter (All / Schedules / PSoS) narrows the chart to one session type.</source>
        <translation>El filtro (Todos / Programaciones / PSoS) limita el diagrama a un tipo de sesión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The concurrency chart below the Gantt chart shows how many scripts were running at the same time at each point of the day.</source>
        <translation>El gráfico de simultaneidad bajo el diagrama de Gantt muestra cuántos scripts se estaban ejecutando a la vez en cada momento del día.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When both the Event Log and the Access Log are loaded, the timeline cross-references them for a more complete picture:</source>
        <translation>Cuando están cargados el registro de eventos y el registro de acceso, la línea de tiempo los cruza para dar una imagen más completa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule sessions that have a start event but no completion event in the Event Log are matched against Access Log disconnect times, which supply the missing end time.</source>
        <translation>Las sesiones de programación que tienen un evento de inicio pero ningún evento de finalización en el registro de eventos se comparan con las horas de desconexión del registro de acceso, que aportan la hora de fin que falta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The databases opened during a session are identified from the Access Log&apos;s open and close events.</source>
        <translation>Las bases de datos abiertas durante una sesión se identifican a partir de los eventos de apertura y cierre del registro de acceso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When a session has a scripting error, the detail panel shows the FileMaker error code with its description from the built-in FileMaker error dictionary. Abort reasons are taken directly from the description text of the Event Log.</source>
        <translation>Cuando una sesión tiene un error de script, el panel de detalles muestra el código de error de FileMaker con su descripción del diccionario de errores de FileMaker integrado. Los motivos de cancelación se toman directamente del texto de descripción del registro de eventos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click &quot;Explain These Findings&quot; for an AI analysis of the current day&apos;s script activity. The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and suggestions for optimisation.</source>
        <translation>Haga clic en &quot;Explicar estos hallazgos&quot; para obtener un análisis por IA de la actividad de scripts del día actual. La IA informa primero de los problemas (tiempos agotados, cancelaciones y errores), y después de los conflictos de programación y sugerencias de optimización.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scripts that consistently time out — their schedule&apos;s time limit may need raising, or the script optimising.</source>
        <translation>Scripts que agotan el tiempo sistemáticamente: puede que haya que aumentar el límite de tiempo de su programación u optimizar el script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlapping schedules — several scripts running at the same time can compete for the server&apos;s resources.</source>
        <translation>Programaciones solapadas: varios scripts ejecutándose a la vez pueden competir por los recursos del servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring scripting errors — the error code tells what is failing.</source>
        <translation>Errores de script recurrentes: el código de error indica qué está fallando.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aborted schedules — the abort reason (server stopped, unsupported script step, administrator&apos;s action) tells why.</source>
        <translation>Programaciones canceladas: el motivo de la cancelación (servidor detenido, paso de script no admitido, acción de un administrador) indica por qué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running sessions with no end — the log file may have been cut off, or the script may really hang.</source>
        <translation>Sesiones en ejecución sin fin: puede que el archivo de registro se haya cortado o que el script esté realmente bloqueado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very long PSoS sessions — they may come from a client-triggered script that takes too long and occupies a slot of the server&apos;s scripting engine.</source>
        <translation>Sesiones PSoS muy largas: pueden deberse a un script iniciado por un cliente que tarda demasiado y ocupa una plaza del motor de scripts del servidor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Types</source>
        <translation>Tipos de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session Statuses</source>
        <translation>Estados de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Chart</source>
        <translation>Cómo leer el diagrama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-Log Enrichment</source>
        <translation>Enriquecimiento entre registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code Lookup</source>
        <translation>Consulta de códigos de error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Analysis</source>
        <translation>Análisis con IA</translation>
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
        <translation>Qué buscar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Actividad del servidor</translation>
    </message>
    <message>
        <location filename="../../src/help/AssistantPage.cpp" line="-108"/>
        <source>An AI model analyses your log data and reports the key findings. By default this runs 100% locally through Ollama or LM Studio, and nothing leaves your computer. You may also connect a custom or cloud endpoint of your own (such as OpenAI); the data being analysed is then sent to that endpoint. Quorvane marks the selected model as Local or Remote, so this is always clear.</source>
        <translation>Un modelo de IA analiza sus datos de registro e informa de los hallazgos clave. De forma predeterminada se ejecuta al 100% en local mediante Ollama o LM Studio, y nada sale de su equipo. También puede conectar un endpoint propio personalizado o en la nube (como OpenAI); en ese caso, los datos analizados se envían a ese endpoint. Quorvane marca el modelo seleccionado como Local o Remoto, para que siempre quede claro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Once a provider is connected, a purple &quot;Explain These Findings&quot; button appears in the toolbar of every view whose currently filtered data fits within the model&apos;s context window. Click it for a one-time AI analysis of the data you are looking at.</source>
        <translation>Una vez conectado un proveedor, aparece un botón morado &quot;Explicar estos hallazgos&quot; en la barra de herramientas de cada vista cuyos datos filtrados quepan en la ventana de contexto del modelo. Haga clic en él para obtener un análisis puntual por IA de los datos que está viendo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also connect any OpenAI-compatible endpoint. The models of all connected providers appear in one single picker.</source>
        <translation>Quorvane detecta automáticamente Ollama y LM Studio locales al iniciarse, y también puede conectar cualquier endpoint compatible con OpenAI. Los modelos de todos los proveedores conectados aparecen en un único selector.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ollama — download it from ollama.com and pull a model (for example &quot;ollama pull qwen2:7b&quot;); it then runs in the background by itself.</source>
        <translation>Ollama: descárguelo de ollama.com y descargue un modelo (por ejemplo &quot;ollama pull qwen2:7b&quot;); después se ejecuta solo en segundo plano.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LM Studio — download it from lmstudio.ai, load a model, then start the local server from LM Studio&apos;s Developer tab.</source>
        <translation>LM Studio: descárguelo de lmstudio.ai, cargue un modelo e inicie el servidor local desde la pestaña Developer de LM Studio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom or cloud — click Manage Connections to add any OpenAI-compatible endpoint: a local tool on a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used with your own API key. The keys are stored in the system keychain (through the Secret Service).</source>
        <translation>Personalizado o en la nube: haga clic en Gestionar conexiones para añadir cualquier endpoint compatible con OpenAI: una herramienta local en un puerto personalizado, un servidor de su red o un proveedor en la nube (OpenAI, Gemini y otros) usado con su propia clave de API. Las claves se guardan en el llavero del sistema (mediante Secret Service).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you start a local provider after Quorvane was opened, click the refresh button on the AI Assistant screen. Custom and cloud endpoints appear as soon as they are added.</source>
        <translation>Si inicia un proveedor local después de abrir Quorvane, haga clic en el botón de actualizar de la pantalla Asistente de IA. Los endpoints personalizados y en la nube aparecen en cuanto se añaden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the model from the drop-down on the AI Assistant screen. The model details show the family, the quantization level and the context window size. Every model is tagged with its provider (Ollama, LM Studio, or a custom/cloud connection).</source>
        <translation>Seleccione el modelo en el menú desplegable de la pantalla Asistente de IA. Los detalles del modelo muestran la familia, el nivel de cuantización y el tamaño de la ventana de contexto. Cada modelo lleva la etiqueta de su proveedor (Ollama, LM Studio o una conexión personalizada o en la nube).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models tend to invent details that are not in the log at all, such as made-up user names, schedule names, error patterns or events. Always check AI output against the raw data.</source>
        <translation>Recomendado: 7B parámetros o más (normalmente unos 4 GB o más en disco). Los modelos más pequeños tienden a inventar detalles que no están en el registro, como nombres de usuario, nombres de programaciones, patrones de error o eventos inventados. Compare siempre la respuesta de la IA con los datos originales.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sweet spot for most users: a 7B model, such as &quot;qwen2:7b&quot; or &quot;llama3:8b&quot;.</source>
        <translation>Punto óptimo para la mayoría de usuarios: un modelo de 7B, como &quot;qwen2:7b&quot; o &quot;llama3:8b&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger models (14B+) — the best analysis quality, but they need more RAM and may cause noticeable lag. A model of 20B or more can exceed the available memory of a computer with 16 GB and make the whole system unresponsive.</source>
        <translation>Modelos más grandes (14B+): la mejor calidad de análisis, pero necesitan más RAM y pueden causar retrasos notables. Un modelo de 20B o más puede superar la memoria disponible de un equipo con 16 GB y dejar todo el sistema sin respuesta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The context window decides how much log data the AI can analyse at once. Half of it is reserved for the AI&apos;s response, which sets the &quot;prompt budget&quot; for the data. When the filtered data exceeds the prompt budget, clicking the button opens a panel with token-usage details and suggestions for making the data set smaller; the panel updates live while you adjust the date range.</source>
        <translation>La ventana de contexto determina cuántos datos de registro puede analizar la IA a la vez. La mitad se reserva para la respuesta de la IA, lo que fija el &quot;presupuesto del prompt&quot; para los datos. Cuando los datos filtrados superan el presupuesto del prompt, al hacer clic en el botón se abre un panel con detalles del uso de tokens y sugerencias para reducir el conjunto de datos; el panel se actualiza en directo mientras ajusta el intervalo de fechas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>For known models the context window is filled in automatically, but you can override it by clicking the value and setting a custom size. This helps with models Quorvane does not recognise, because some providers do not report their context size. The override is remembered per model.</source>
        <translation>Para los modelos conocidos, la ventana de contexto se rellena automáticamente, pero puede cambiarla haciendo clic en el valor y fijando un tamaño personalizado. Esto ayuda con los modelos que Quorvane no reconoce, porque algunos proveedores no indican su tamaño de contexto. El cambio se recuerda por modelo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every view has its own default question, which is sent to the AI when you click &quot;Explain These Findings&quot;. To change what is asked, open Settings (%1) → AI Prompts and edit the prompt of any of the 17 supported views. A &quot;customized&quot; badge appears next to views with an override, and Reset on a customized view restores the default. Customizations persist across launches of Quorvane.</source>
        <translation>Cada vista tiene su propia pregunta predeterminada, que se envía a la IA al hacer clic en &quot;Explicar estos hallazgos&quot;. Para cambiar lo que se pregunta, abra Ajustes (%1) → Prompts de IA y edite el prompt de cualquiera de las 17 vistas admitidas. Junto a las vistas modificadas aparece la insignia &quot;personalizado&quot;, y Restablecer en una vista personalizada recupera el valor predeterminado. Las personalizaciones se conservan entre ejecuciones de Quorvane.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Selected rows — in any data table, select one or more rows, right-click and choose Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being their number) to have just those entries analysed.</source>
        <translation>Filas seleccionadas: en cualquier tabla de datos, seleccione una o varias filas, haga clic con el botón derecho y elija Analizar fila con IA (o Analizar N filas con IA cuando hay varias filas seleccionadas, siendo N su número) para analizar solo esas entradas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Views — analyses the full filtered data set of the current log type.</source>
        <translation>Vistas de registro: analiza el conjunto completo de datos filtrados del tipo de registro actual.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Troubleshooter (Step 3) — analyses the bottlenecks, top operations and client data of your drill-down.</source>
        <translation>Solucionador de problemas de rendimiento (paso 3): analiza los cuellos de botella, las operaciones principales y los datos de clientes de su desglose.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation (Step 2) — analyses the full incident timeline with all its anomalies, for root-cause analysis.</source>
        <translation>Correlación de registros (paso 2): analiza la línea de tiempo completa del incidente con todas sus anomalías, para el análisis de causa raíz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quorvane works fully without any LLM provider installed. The AI button is then hidden and no AI-related element appears on any analysis view. The AI Assistant sidebar item shows setup instructions if you want to enable the assistant.</source>
        <translation>Quorvane funciona plenamente sin ningún proveedor de LLM instalado. En ese caso, el botón de IA se oculta y no aparece ningún elemento de IA en ninguna vista de análisis. El elemento Asistente de IA de la barra lateral muestra instrucciones de configuración si desea activar el asistente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supported Providers</source>
        <translation>Proveedores admitidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a Model</source>
        <translation>Elegir un modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customizing AI Prompts</source>
        <translation>Personalizar los prompts de IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where AI Appears</source>
        <translation>Dónde aparece la IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Provider</source>
        <translation>Sin proveedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <location filename="../../src/help/DDRImportPage.cpp" line="-59"/>
        <source>A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: tables, fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs in your logs into meaningful names and bring up schema context that explains performance problems.</source>
        <translation>Un informe de diseño de base de datos (DDR) es una exportación XML del esquema completo de su archivo de FileMaker: tablas, campos, scripts, cuentas y relaciones. Al importar un DDR, Quorvane puede convertir los ID opacos de sus registros en nombres con sentido y mostrar el contexto del esquema que explica los problemas de rendimiento.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open the database in FileMaker Pro with full access privileges.</source>
        <translation>Abra la base de datos en FileMaker Pro con privilegios de acceso total.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools → Database Design Report</source>
        <translation>Herramientas → Informe de diseño de base de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the file or files, choose the XML format, and save.</source>
        <translation>Seleccione el archivo o los archivos, elija el formato XML y guarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The result is a file named `&lt;dbname&gt;_fmp12.xml`. Larger schemas produce larger files; DDRs of several hundred megabytes are normal and supported.</source>
        <translation>El resultado es un archivo llamado `&lt;dbname&gt;_fmp12.xml`. Los esquemas más grandes producen archivos más grandes; los DDR de varios cientos de megabytes son normales y se admiten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open DDR Import in the sidebar, in its Schema section.</source>
        <translation>Abra Importar DDR en la barra lateral, en su sección Esquema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a DDR XML file onto the drop zone, or click Choose Files…</source>
        <translation>Arrastre un archivo XML de DDR a la zona de soltar, o haga clic en Elegir archivos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can load several DDRs, one per database.</source>
        <translation>Puede cargar varios DDR, uno por base de datos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database names are matched without regard to case, with `.fmp12` stripped.</source>
        <translation>Los nombres de las bases de datos se comparan sin distinguir mayúsculas y minúsculas, sin `.fmp12`.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats — the Target column resolves targets to real names: `table(204)` → the table name; `field definitions(7)` → the field name.</source>
        <translation>Llamadas principales: la columna &quot;Destino&quot; resuelve los destinos a nombres reales: `table(204)` → el nombre de la tabla; `field definitions(7)` → el nombre del campo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats top targets panel — gains the columns Records, Unstored Calcs and Unindexed. Expanding a row shows field-level details with the type, indexing and validation flags.</source>
        <translation>Panel de destinos principales de Llamadas principales: añade las columnas Registros, Cálculos no almacenados y Sin índice. Al expandir una fila se muestran detalles a nivel de campo con el tipo, la indexación y los indicadores de validación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Performance Troubleshooter Step 3 — the same resolution of table and field names, and the same health columns.</source>
        <translation>Paso 3 del solucionador de problemas de rendimiento: la misma resolución de nombres de tablas y campos, y las mismas columnas de estado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed tables, new fields, modified validations) are not reflected until you export and import it again.</source>
        <translation>Un DDR es una instantánea tomada en el momento de la exportación. Los cambios de esquema posteriores (tablas renombradas, campos nuevos, validaciones modificadas) no se reflejan hasta que lo exporte e importe de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR data is not kept between launches of Quorvane; import it again after a restart.</source>
        <translation>Los datos del DDR no se conservan entre ejecuciones de Quorvane; impórtelo de nuevo tras reiniciar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logs from databases without an imported DDR go on showing raw IDs, as a graceful fallback.</source>
        <translation>Los registros de bases de datos sin DDR importado siguen mostrando los ID sin resolver, como alternativa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beta: this feature is new in version 1.3 and will grow in future releases (a script step viewer, account privilege sets, a full schema browser).</source>
        <translation>Beta: esta función es nueva en la versión 1.3 y crecerá en futuras versiones (un visor de pasos de script, conjuntos de privilegios de cuentas, un explorador completo del esquema).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting a DDR from FileMaker Pro</source>
        <translation>Exportar un DDR desde FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing into Quorvane</source>
        <translation>Importar en Quorvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Gets Enriched</source>
        <translation>Qué se enriquece</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limitations</source>
        <translation>Limitaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import (Beta)</source>
        <translation>Importar DDR (beta)</translation>
    </message>
    <message>
        <location filename="../../src/help/GettingStartedPages.cpp" line="-117"/>
        <source>Quorvane parses and visualizes FileMaker Server log files to help you diagnose performance problems, follow client activity and understand how your server behaves.</source>
        <translation>Quorvane analiza y visualiza los archivos de registro de FileMaker Server para ayudarle a diagnosticar problemas de rendimiento, seguir la actividad de los clientes y entender cómo se comporta su servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvane is developed in English, and this translation was produced with the help of technology. If you notice wording or grammar that could be better, please tell us at %1.</source>
        <translation>Quorvane se desarrolla en inglés, y esta traducción se ha hecho con ayuda de la tecnología. Si ve una redacción o una gramática mejorables, díganoslo en %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download the log files from the FileMaker Server Admin Console, in its &quot;Logging&quot; section.</source>
        <translation>Descargue los archivos de registro desde Admin Console de FileMaker Server, en su sección &quot;Registros&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the log files onto the import area, or click Choose Files.</source>
        <translation>Arrastre los archivos de registro al área de importación o haga clic en Elegir archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review the staged files. Quorvane detects the log type of each file by itself.</source>
        <translation>Revise los archivos preparados. Quorvane detecta por sí solo el tipo de registro de cada archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click Begin Parsing to load and analyze the staged log files.</source>
        <translation>Haga clic en Empezar a procesar para cargar y analizar los archivos de registro preparados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the sidebar to move between the views of the loaded logs.</source>
        <translation>Use la barra lateral para moverse entre las vistas de los registros cargados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After parsing, the Overview dashboard shows one card for each loaded log type, with its entry count and date range. Click a card, or use the sidebar, to open that log&apos;s detailed analysis view with charts, filters and a searchable data table.</source>
        <translation>Tras el procesamiento, el panel Resumen muestra una tarjeta por cada tipo de registro cargado, con su número de entradas y su intervalo de fechas. Haga clic en una tarjeta, o use la barra lateral, para abrir la vista de análisis detallado de ese registro, con gráficos, filtros y una tabla de datos con búsqueda.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What You&apos;ll See</source>
        <translation>Qué verá</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="-39"/>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag .log or .txt files onto the import area, or click Choose Files to pick them in the file browser. You can import several files at once.</source>
        <translation>Arrastre archivos .log o .txt al área de importación, o haga clic en Elegir archivos para seleccionarlos en el explorador de archivos. Puede importar varios archivos a la vez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before parsing, the chosen log files wait in a staging area that shows each file&apos;s detected log type, file size and modification date. You can remove single files there before parsing.</source>
        <translation>Antes del procesamiento, los archivos de registro elegidos esperan en un área de preparación que muestra el tipo de registro detectado, el tamaño y la fecha de modificación de cada archivo. Ahí puede quitar archivos sueltos antes de procesar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane detects the log type from the file name or from the file&apos;s content.</source>
        <translation>Quorvane detecta el tipo de registro por el nombre del archivo o por su contenido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate files (files with the same file name) are prevented automatically.</source>
        <translation>Los archivos duplicados (con el mismo nombre de archivo) se evitan automáticamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of up to 200 MB are supported.</source>
        <translation>Se admiten archivos de hasta 200 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log files whose names were changed by hand or by log rolling are still detected automatically, for example Event_old.log, Event_1.log or fmodata.log.1.</source>
        <translation>Los archivos de registro cuyo nombre se cambió a mano o por la rotación de registros se siguen detectando automáticamente, por ejemplo Event_old.log, Event_1.log o fmodata.log.1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file that is not recognized shows an Unknown type indicator.</source>
        <translation>Un archivo no reconocido muestra el indicador de tipo Desconocido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After the first import, Add More Files in the sidebar imports further logs without clearing the data already loaded. The new entries are merged with the data loaded before.</source>
        <translation>Tras la primera importación, Añadir más archivos en la barra lateral importa más registros sin borrar los datos ya cargados. Las nuevas entradas se combinan con los datos cargados antes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to Import</source>
        <translation>Cómo importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Staging</source>
        <translation>Preparación de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding More Files</source>
        <translation>Añadir más archivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Importing Log Files</source>
        <translation>Importar archivos de registro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The generator produces realistic but fake log data for all 13 log types, so you can explore Quorvane&apos;s features without real FileMaker Server log files. The generated data includes correlated performance spikes that work with the Troubleshooter&apos;s drill-down.</source>
        <translation>El generador produce datos de registro realistas pero ficticios para los 13 tipos de registro, para que pueda explorar las funciones de Quorvane sin archivos de registro reales de FileMaker Server. Los datos generados incluyen picos de rendimiento correlacionados que funcionan con el desglose del solucionador de problemas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click Generate Sample Logs on the home screen.</source>
        <translation>Haga clic en Generar registros de ejemplo en la pantalla de inicio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how many entries to generate per log type, from 100 up to 100,000.</source>
        <translation>Elija cuántas entradas generar por tipo de registro, de 100 a 100.000.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Generate and wait a moment until parsing has finished.</source>
        <translation>Haga clic en Generar y espere un momento hasta que termine el procesamiento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane generates 14 days of data and then moves to the Overview, just as after importing real files.</source>
        <translation>Quorvane genera 14 días de datos y luego pasa al Resumen, igual que tras importar archivos reales.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The generator creates one shared set of clients, databases and performance spike windows, so that:</source>
        <translation>El generador crea un conjunto común de clientes, bases de datos y ventanas de picos de rendimiento, de modo que:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The same client names appear in Client Stats and in Top Call Stats.</source>
        <translation>Los mismos nombres de cliente aparecen en Estadísticas de clientes y en Llamadas principales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance spikes in Server Stats have matching activity in Client Stats and in Top Call Stats.</source>
        <translation>Los picos de rendimiento de Estadísticas del servidor tienen actividad correspondiente en Estadísticas de clientes y en Llamadas principales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Performance Troubleshooter can drill down from the spikes to the clients and on to single operations.</source>
        <translation>El solucionador de problemas de rendimiento puede desglosar desde los picos hasta los clientes y hasta operaciones individuales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Event log and the Access log refer to the same databases and clients.</source>
        <translation>El registro de eventos y el registro de acceso se refieren a las mismas bases de datos y clientes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How To Use</source>
        <translation>Cómo usarlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correlated Data</source>
        <translation>Datos correlacionados</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Sample Log Generator</source>
        <translation>Registros de ejemplo</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPage.cpp" line="+31"/>
        <source>File → Settings…</source>
        <translation>Archivo → Ajustes…</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPageWidgets.cpp" line="+129"/>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select a topic</source>
        <translation>Seleccione un tema</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+56"/>
        <source>Date Filtering</source>
        <translation>Filtrado por fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+60"/>
        <source>Data Tables &amp; Export</source>
        <translation>Tablas de datos y exportación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+105"/>
        <source>Access Log</source>
        <translation>Registro de acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-154"/>
        <source>Top Call Stats</source>
        <translation>Llamadas principales</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+74"/>
        <source>Client Stats</source>
        <translation>Estadísticas de clientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+82"/>
        <source>Server Stats</source>
        <translation>Estadísticas del servidor</translation>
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
        <translation>Eventos de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+91"/>
        <source>Script Errors</source>
        <translation>Errores de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-109"/>
        <source>WPE Crashes</source>
        <translation>Fallos de WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+66"/>
        <source>WPE Log</source>
        <translation>Registro de WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+45"/>
        <source>Load Schedules</source>
        <translation>Carga de programaciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+7"/>
        <source>Server Connection</source>
        <translation>Conexión al servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Importar DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/TipsPage.cpp" line="+112"/>
        <source>Tips &amp; Shortcuts</source>
        <translation>Consejos y atajos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Types</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location filename="../../src/help/RequestLogPages.cpp" line="-199"/>
        <source>A line chart of request volume and errors over time, whose bucket size adapts to the time span of the log. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and the Clear button above the chart resets it.</source>
        <translation>Un gráfico de líneas del volumen de solicitudes y de errores a lo largo del tiempo, cuyo tamaño de intervalo se adapta al periodo del registro. Arrastre sobre el gráfico para filtrar la tabla de datos a ese intervalo de tiempo; al soltar se aplica, y el botón Borrar sobre el gráfico lo restablece.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error Codes — a clickable table of error code, description and count. Click a row to filter the data table to that error code.</source>
        <translation>Códigos de error: una tabla en la que se puede hacer clic, con código de error, descripción y recuento. Haga clic en una fila para filtrar la tabla de datos por ese código de error.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors Only — a checkbox that shows only the error entries.</source>
        <translation>Solo errores: una casilla que muestra solo las entradas de error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row filters from the breakdown panels, the timeline and the error table — a filter indicator bar shows the active filters, with a button that clears them.</source>
        <translation>Filtros de fila de los paneles de desglose, la línea de tiempo y la tabla de errores: una barra de indicadores de filtro muestra los filtros activos, con un botón que los borra.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Data API log records all HTTP requests to the FileMaker Data API and their responses, with method, endpoint, error codes, client IP, account and the database accessed.</source>
        <translation>El registro de Data API recoge todas las solicitudes HTTP a FileMaker Data API y sus respuestas, con método, endpoint, códigos de error, IP del cliente, cuenta y base de datos consultada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown panel.</source>
        <translation>Cinco tarjetas en las que se puede hacer clic: Solicitudes totales, Errores, IP únicas, Cuentas y Bases de datos. Haga clic en IP únicas, Cuentas o Bases de datos para abrir un panel de desglose detallado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, the view shows the PSOS session limit, the FMSE queuing threshold, the unique IPs observed and the Data API usage that the server reports (number of calls and bandwidth).</source>
        <translation>Mientras está conectado a un servidor en vivo, la vista muestra el límite de sesiones PSoS, el umbral de cola de FMSE, las IP únicas observadas y el uso de Data API que indica el servidor (número de llamadas y ancho de banda).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HTTP Methods — a pie chart of how the requests divide among GET, POST, PATCH, DELETE and PUT.</source>
        <translation>Métodos HTTP: un gráfico circular del reparto de las solicitudes entre GET, POST, PATCH, DELETE y PUT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>While a breakdown panel is open the charts are hidden.</source>
        <translation>Mientras hay un panel de desglose abierto, los gráficos se ocultan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a stat card (IPs, Accounts or Databases) to open a breakdown panel with details per entity:</source>
        <translation>Haga clic en una tarjeta de estadísticas (IP, Cuentas o Bases de datos) para abrir un panel de desglose con detalles por entidad:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Address Breakdown — Requests, Errors, Accounts, Databases and HTTP Methods per IP. Click a row to filter the main table to that IP.</source>
        <translation>Desglose por dirección IP: Solicitudes, Errores, Cuentas, Bases de datos y Métodos (métodos HTTP) por dirección IP. Haga clic en una fila para filtrar la tabla principal por esa IP.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account Breakdown — Requests, Errors, IPs, Databases and Methods per account. Click a row to filter.</source>
        <translation>Desglose por cuenta: Solicitudes, Errores, Direcciones IP, Bases de datos y Métodos por cuenta. Haga clic en una fila para filtrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database Breakdown — Requests, Errors, IPs, Accounts and Methods per database. Click a row to filter.</source>
        <translation>Desglose por base de datos: Solicitudes, Errores, Direcciones IP, Cuentas y Métodos por base de datos. Haga clic en una fila para filtrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address, Account Name and Database. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Las columnas de la tabla son Fecha y hora, Nivel, Error (código y descripción), Método (método HTTP), Endpoint, IP, Cuenta y Base de datos. La columna &quot;Error&quot; muestra el código con su descripción en la misma celda y se ensancha hasta ocupar el espacio disponible. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High error rates — a large share of errors may point to misconfigured API clients or to problems with authentication.</source>
        <translation>Tasas de error altas: una gran proporción de errores puede indicar clientes de API mal configurados o problemas de autenticación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One IP producing most of the errors — may be a malfunctioning integration or a bot.</source>
        <translation>Una IP que produce la mayoría de los errores: puede ser una integración que funciona mal o un bot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clusters of error code 401 (unauthorized) — may point to expired tokens or problems with credentials.</source>
        <translation>Grupos del código de error 401 (no autorizado): pueden indicar tokens caducados o problemas con las credenciales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code 952 or errors about layouts — often API clients that ask for layouts that do not exist.</source>
        <translation>Código de error 952 o errores sobre presentaciones: a menudo clientes de API que piden presentaciones que no existen.</translation>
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
        <translation>Tarjetas de resumen</translation>
    </message>
    <message>
        <location line="-109"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-47"/>
        <source>Server Context</source>
        <translation>Contexto del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Request Timeline</source>
        <translation>Línea de tiempo de solicitudes</translation>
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
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+46"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Breakdown Panels</source>
        <translation>Paneles de desglose</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <location line="+105"/>
        <source>Filters</source>
        <translation>Filtros</translation>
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
        <translation>Tabla de datos</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>The OData log records all OData API requests to FileMaker Server. It is analysed the same way as in the Data API view, with breakdown panels and drill-down by clicking to filter.</source>
        <translation>El registro de OData recoge todas las solicitudes de OData API a FileMaker Server. Se analiza igual que en la vista de Data API, con paneles de desglose y filtrado al hacer clic.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click IPs, Accounts or Databases to open a breakdown panel.</source>
        <translation>Cinco tarjetas en las que se puede hacer clic: Solicitudes totales, Errores, IP únicas, Cuentas y Bases de datos. Haga clic en IP, Cuentas o Bases de datos para abrir un panel de desglose.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Methods — a pie chart of how the requests divide among the request methods.</source>
        <translation>Métodos HTTP: un gráfico circular del reparto de las solicitudes entre los métodos de solicitud.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As in the Data API view, there are breakdowns by IP address, account and database, and clicking any of their rows filters the main table. The database names are taken from the OData endpoint URL (/fmi/odata/v4/{database}).</source>
        <translation>Como en la vista de Data API, hay desgloses por dirección IP, cuenta y base de datos, y al hacer clic en cualquiera de sus filas se filtra la tabla principal. Los nombres de las bases de datos se toman de la URL del endpoint de OData (/fmi/odata/v4/{database}).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address and Account Name; there is no Database column. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>Las columnas de la tabla son Fecha y hora, Nivel, Error (código y descripción), Método (método HTTP), Endpoint, IP y Cuenta; no hay columna &quot;Base de datos&quot;. La columna &quot;Error&quot; muestra el código con su descripción en la misma celda y se ensancha hasta ocupar el espacio disponible. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The Admin Console log records the alerts and notifications of the FileMaker Admin Console, among them alerts about CPU and memory thresholds, errors of components and informational messages.</source>
        <translation>El registro de Admin Console recoge las alertas y notificaciones de FileMaker Admin Console, entre ellas alertas sobre umbrales de CPU y memoria, errores de componentes y mensajes informativos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six clickable cards that also act as filters:</source>
        <translation>Seis tarjetas en las que se puede hacer clic y que también actúan como filtros:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Entries — click it to clear all filters.</source>
        <translation>Entradas totales: haga clic para borrar todos los filtros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors, Warnings, Info — click one to filter by severity.</source>
        <translation>Errores, Advertencias, Info: haga clic en una para filtrar por gravedad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts, Memory Alerts — click one to filter by notification type.</source>
        <translation>Alertas de CPU, Alertas de memoria: haga clic en una para filtrar por tipo de notificación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The severity filter and the notification-type filter exclude each other: choosing one clears the other.</source>
        <translation>El filtro de gravedad y el de tipo de notificación se excluyen mutuamente: al elegir uno se borra el otro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By Component — a pie chart of the 8 components that generate the most alerts.</source>
        <translation>Por componente: un gráfico circular de los 8 componentes que generan más alertas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notification Types — a bar chart of the 10 most frequent notification types.</source>
        <translation>Tipos de notificación: un gráfico de barras de los 10 tipos de notificación más frecuentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A panel lists the 8 messages that repeat most often. Before messages are compared, every number in them is replaced by &quot;#&quot; (normalizing), so that, for example, &quot;CPU at 85%&quot; and &quot;CPU at 92%&quot; fall into one pattern.</source>
        <translation>Un panel enumera los 8 mensajes que más se repiten. Antes de comparar los mensajes, cada número se sustituye por &quot;#&quot; (normalización), de modo que, por ejemplo, &quot;CPU at 85%&quot; y &quot;CPU at 92%&quot; caen en un mismo patrón.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Severity, Component, Category, Error Code, IP Address and Message. Hover over an error code to see its description. You can sort the table and export it as CSV.</source>
        <translation>Las columnas de la tabla son Fecha y hora, Gravedad, Componente, Categoría, Código de error, IP y Mensaje. Pase el puntero sobre un código de error para ver su descripción. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU alerts — sustained high CPU may point to runaway scripts, complex calculations or undersized hardware.</source>
        <translation>Alertas de CPU: un uso de CPU alto y sostenido puede indicar scripts descontrolados, cálculos complejos o hardware insuficiente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Memory alerts — the server may need more RAM, or its cache may be too small.</source>
        <translation>Alertas de memoria: puede que el servidor necesite más RAM o que su caché sea demasiado pequeña.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated messages — one message that occurs many times often points to a persistent configuration problem.</source>
        <translation>Mensajes repetidos: un mensaje que aparece muchas veces suele indicar un problema de configuración persistente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Top Repeated Messages</source>
        <translation>Mensajes más repetidos</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-149"/>
        <source>The Script Events log records errors of FileMaker scripts run by server-side schedules and by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the schedule or PSoS trigger, the database, and the script and step that failed.</source>
        <translation>El registro de eventos de script recoge los errores de los scripts de FileMaker ejecutados por programaciones del servidor y por llamadas a Realizar script en servidor (PSoS). Cada entrada contiene el código de error de FileMaker, la programación o el desencadenante PSoS, la base de datos, y el script y el paso que fallaron.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct FileMaker error codes) and Schedules (the number of distinct triggers).</source>
        <translation>Cuatro tarjetas: Eventos totales, Scripts únicos, Códigos de error (el número de códigos de error de FileMaker distintos) y Programaciones (el número de desencadenantes distintos).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows script errors over time. Drag across the chart to filter the data table to that time range; releasing the drag commits the range, and Clear above the chart resets it.</source>
        <translation>Un gráfico de líneas muestra los errores de script a lo largo del tiempo. Arrastre sobre el gráfico para filtrar la tabla de datos a ese intervalo de tiempo; al soltar se aplica el intervalo, y Borrar sobre el gráfico lo restablece.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All three charts are interactive: click a bar to filter the data table to that bar&apos;s value. Filters from different charts can be combined.</source>
        <translation>Los tres gráficos son interactivos: haga clic en una barra para filtrar la tabla de datos por el valor de esa barra. Los filtros de distintos gráficos se pueden combinar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Errors — a horizontal bar chart of the top 10 error codes, with their descriptions.</source>
        <translation>Errores principales: un gráfico de barras horizontales de los 10 códigos de error principales, con sus descripciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — a horizontal bar chart of the top 10 scripts that produce errors.</source>
        <translation>Scripts con más errores: un gráfico de barras horizontales de los 10 scripts que más errores producen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Triggers with Errors — a horizontal bar chart of the top 10 schedules or PSoS triggers that produce errors.</source>
        <translation>Desencadenantes con más errores: un gráfico de barras horizontales de las 10 programaciones o desencadenantes PSoS que más errores producen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a bar is selected, a pill-shaped badge next to the chart&apos;s title shows the active filter, with a button that clears it.</source>
        <translation>Mientras hay una barra seleccionada, una insignia con forma de píldora junto al título del gráfico muestra el filtro activo, con un botón que lo borra.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, Database, Script, Step # and the step text. Error Description explains the code in plain words from the built-in dictionary of FileMaker error codes. You can sort the table and export it as CSV.</source>
        <translation>Las columnas de la tabla son Fecha y hora, Error FM, Descripción del error, Recuento, Programación / desencadenante, Base de datos, Script, N.º de paso y Paso con el texto del paso. &quot;Descripción del error&quot; explica el código con palabras sencillas a partir del diccionario integrado de códigos de error de FileMaker. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error 401 (no records found) — very common in PSoS calls and often harmless, but high volumes can point to inefficient scripting.</source>
        <translation>Error 401 (no se encontraron registros): muy habitual en llamadas PSoS y a menudo inofensivo, pero un volumen alto puede indicar scripts poco eficientes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error 301 (record locked) — points to contention for record locks in server-side scripts.</source>
        <translation>Error 301 (registro bloqueado): indica contención por bloqueos de registros en scripts del servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One script producing most of the errors — a sign that it needs debugging or error handling.</source>
        <translation>Un script que produce la mayoría de los errores: señal de que necesita depuración o gestión de errores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors coming from one particular schedule — the schedule may run against stale data or at a bad time.</source>
        <translation>Errores que vienen de una programación concreta: puede que la programación se ejecute con datos obsoletos o en un mal momento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script Event Timeline</source>
        <translation>Línea de tiempo de eventos de script</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Script Errors log records errors of server-side scripts when the &quot;Set Error Logging&quot; script step is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, the script and the step where the error happened, the FileMaker error code, and an optional custom parameter that the script passes to &quot;Set Error Logging&quot;. The log complements Script Events: Script Events is about running schedules and PSoS calls, while this log is the dedicated record of errors inside scripts.</source>
        <translation>El registro de errores de script recoge los errores de los scripts del servidor cuando el paso de script &quot;Establecer registro de errores&quot; está activado (FileMaker Server 2023 y posteriores). Cada entrada contiene el archivo de base de datos, la cuenta, el script y el paso donde se produjo el error, el código de error de FileMaker y un parámetro personalizado opcional que el script pasa a &quot;Establecer registro de errores&quot;. El registro complementa a Eventos de script: Eventos de script trata de la ejecución de programaciones y llamadas PSoS, mientras que este registro es el registro dedicado de los errores dentro de los scripts.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Four cards: Total Errors, Scripts Affected, Steps Affected and Error Codes (the number of distinct FileMaker error codes).</source>
        <translation>Cuatro tarjetas: Errores totales, Scripts afectados, Pasos afectados y Códigos de error (el número de códigos de error de FileMaker distintos).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows the errors over time. Drag across the chart to filter the data table to that range; releasing the drag commits it, and Clear resets it.</source>
        <translation>Un gráfico de líneas muestra los errores a lo largo del tiempo. Arrastre sobre el gráfico para filtrar la tabla de datos a ese intervalo; al soltar se aplica, y Borrar lo restablece.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All three charts are interactive: click a bar to filter the data table. The filters combine.</source>
        <translation>Los tres gráficos son interactivos: haga clic en una barra para filtrar la tabla de datos. Los filtros se combinan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — the top 10 FileMaker error codes, with their descriptions.</source>
        <translation>Códigos de error principales: los 10 códigos de error de FileMaker principales, con sus descripciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — the top 10 scripts that produce errors.</source>
        <translation>Scripts con más errores: los 10 scripts que más errores producen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Steps with Errors — the top 10 script steps that produce errors.</source>
        <translation>Pasos con más errores: los 10 pasos de script que más errores producen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The custom parameter passed to &quot;Set Error Logging&quot; may be plain text or JSON. When it is JSON, the Parameter cell shows a &quot;{ }&quot; badge; click the badge to see the JSON formatted and selectable in a popover. (Logging structured JSON in this parameter is a common, recommended convention.)</source>
        <translation>El parámetro personalizado pasado a &quot;Establecer registro de errores&quot; puede ser texto sin formato o JSON. Cuando es JSON, la celda Parameter muestra una insignia &quot;{ }&quot;; haga clic en ella para ver el JSON con formato y seleccionable en una ventana emergente. (Registrar JSON estructurado en este parámetro es una convención habitual y recomendada.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add the &quot;Set Error Logging&quot; script step to your scripts and enable it on the server. The output goes to FMSEScriptErrors.log in the server&apos;s Logs folder. FileMaker&apos;s documentation has the details.</source>
        <translation>Añada el paso de script &quot;Establecer registro de errores&quot; a sus scripts y actívelo en el servidor. La salida va a FMSEScriptErrors.log en la carpeta Logs del servidor. La documentación de FileMaker tiene los detalles.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One script or step producing most of the errors — the first place to add error handling.</source>
        <translation>Un script o paso que produce la mayoría de los errores: el primer sitio donde añadir gestión de errores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identical errors repeated within a short time window — often a loop that runs into the same failure again and again.</source>
        <translation>Errores idénticos repetidos en poco tiempo: a menudo un bucle que se topa una y otra vez con el mismo fallo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error 101 (record is missing) or 401 (no records match) — common in find and loop logic. May be harmless, but a high volume can point to a logic problem.</source>
        <translation>Error 101 (falta el registro) o 401 (ningún registro coincide): habituales en lógica de búsqueda y bucles. Pueden ser inofensivos, pero un volumen alto puede indicar un problema de lógica.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This log type is new and is marked BETA in the sidebar. Reports of parse problems and other feedback help decide how it develops next.</source>
        <translation>Este tipo de registro es nuevo y está marcado como BETA en la barra lateral. Los informes de problemas de procesamiento y otros comentarios ayudan a decidir cómo evolucionará.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Timeline</source>
        <translation>Línea de tiempo de errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JSON Parameters</source>
        <translation>Parámetros JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabling This Log</source>
        <translation>Activar este registro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="-65"/>
        <source>Connecting to a live FileMaker Server is optional and enriches your log analysis with real-time context from the server. The connection is read-only: no server setting is modified.</source>
        <translation>Conectarse a un FileMaker Server en vivo es opcional y enriquece el análisis de registros con contexto en tiempo real del servidor. La conexión es de solo lectura: no se modifica ningún ajuste del servidor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter your server&apos;s host name (e.g., fms.example.com).</source>
        <translation>Introduzca el nombre de host de su servidor (p. ej., fms.example.com).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the Admin Console credentials (user name and password).</source>
        <translation>Introduzca las credenciales de Admin Console (nombre de usuario y contraseña).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick Save to Keychain to have the credentials remembered for the next time; they are kept in the system keychain (through the Secret Service).</source>
        <translation>Marque Guardar en el llavero para recordar las credenciales la próxima vez; se guardan en el llavero del sistema (mediante Secret Service).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Connect.</source>
        <translation>Haga clic en Conectar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it saves the trust decision, so you are not asked again for that host.</source>
        <translation>Si su servidor usa un certificado autofirmado, se le muestra un aviso de confianza. Al aceptarlo se guarda la decisión, de modo que no se le vuelve a preguntar por ese host.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log files are imported by hand: download them from the FileMaker Server Admin Console, under Configuration → Logging, then drag them onto the import area or use Choose Files. The live server connection serves enrichment only: it adds real-time context to the analysis but transfers no log files.</source>
        <translation>Los archivos de registro se importan a mano: descárguelos desde Admin Console de FileMaker Server, en Configuración → Registro, y arrástrelos al área de importación o use Elegir archivos. La conexión al servidor en vivo solo sirve para enriquecer: añade contexto en tiempo real al análisis, pero no transfiere archivos de registro.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While connected, additional context is shown in the relevant log views:</source>
        <translation>Mientras está conectado, se muestra contexto adicional en las vistas de registro correspondientes:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server info banner, with the server&apos;s name, version, counts of files and clients, and its licence information.</source>
        <translation>El banner de información del servidor, con el nombre del servidor, la versión, el número de archivos y clientes, y su información de licencia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats: the database file sizes and their encryption status.</source>
        <translation>Llamadas principales: el tamaño de los archivos de base de datos y su estado de cifrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log: the schedule definitions, the backup configuration and the installed plug-ins.</source>
        <translation>Registro de eventos: las definiciones de programaciones, la configuración de copias de seguridad y los plug-ins instalados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Stats: the cache size and the maximum number of connections, as reference lines.</source>
        <translation>Estadísticas del servidor: el tamaño de la caché y el número máximo de conexiones, como líneas de referencia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data API: the PSOS limit, the FMSE queuing threshold and the API usage statistics.</source>
        <translation>Data API: el límite de PSoS, el umbral de cola de FMSE y las estadísticas de uso de la API.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log: the session timeout values and the ODBC/JDBC status.</source>
        <translation>Registro de acceso: los valores de tiempo de espera de sesión y el estado de ODBC/JDBC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane works fully without a server connection. All enrichment sections are hidden while it is disconnected; no feature is lost, only the additional context.</source>
        <translation>Quorvane funciona plenamente sin conexión al servidor. Mientras está desconectado, todas las secciones de enriquecimiento se ocultan; no se pierde ninguna función, solo el contexto adicional.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting</source>
        <translation>Conectarse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL Certificates</source>
        <translation>Certificados SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Your Logs Into the App</source>
        <translation>Cómo llevar los registros a la aplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enrichment</source>
        <translation>Enriquecimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-173"/>
        <source>The Event log records server-level events: errors, warnings, restarts, schedule runs, client disconnects and database operations. It is often the first place to look when something goes wrong.</source>
        <translation>El registro de eventos recoge los eventos a nivel del servidor: errores, advertencias, reinicios, ejecuciones de programaciones, desconexiones de clientes y operaciones de bases de datos. Suele ser el primer sitio donde mirar cuando algo va mal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four cards at the top show Total Entries, Errors, Warnings and Server Restarts for the current date range.</source>
        <translation>Cuatro tarjetas en la parte superior muestran Entradas totales, Errores, Advertencias y Reinicios para el intervalo de fechas actual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collapsible panels appear when notable events are found. Click a panel&apos;s header to expand or collapse it.</source>
        <translation>Cuando se encuentran eventos destacables aparecen paneles plegables. Haga clic en el encabezado de un panel para expandirlo o plegarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process Crashes Detected — lists the crashes reported as event 701, with their timestamps and descriptions. Always worth investigating.</source>
        <translation>Fallos de proceso detectados: enumera los fallos notificados como evento 701, con su fecha y hora y su descripción. Siempre merece la pena investigarlos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Aborts — lists the aborted schedule runs with their timestamps and reasons.</source>
        <translation>Cancelaciones de programaciones: enumera las ejecuciones de programaciones canceladas con su fecha y hora y sus motivos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Disconnects — shows how many disconnects there were and whether clustering was detected. 3 or more disconnects within a 2-minute window point to a network problem on the server&apos;s side rather than to problems of single clients.</source>
        <translation>Desconexiones de clientes: muestra cuántas desconexiones hubo y si se detectaron agrupaciones. 3 o más desconexiones en una ventana de 2 minutos apuntan a un problema de red del lado del servidor más que a problemas de clientes concretos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Error Event IDs — the 10 most frequent error event IDs, each with its number of occurrences and one sample description.</source>
        <translation>ID de eventos de error principales: los 10 ID de eventos de error más frecuentes, cada uno con su número de apariciones y una descripción de ejemplo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Schedules — a summary table with each schedule&apos;s Runs, Script Errors, Timeouts and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the server&apos;s own events that report a schedule running, so schedules that run no script, such as backups, are included. While connected to the server, an Enabled column shows each schedule&apos;s live state.</source>
        <translation>Programaciones del servidor: una tabla resumen con, para cada programación, los recuentos &quot;Ejecuciones&quot;, &quot;Errores de script&quot;, &quot;Tiempos agotados&quot; y &quot;Cancelados&quot;, y su &quot;Última ejecución&quot;, según los registros cargados. Las ejecuciones se cuentan a partir de los propios eventos del servidor que informan de que una programación se está ejecutando, por lo que se incluyen las programaciones que no ejecutan ningún script, como las copias de seguridad. Mientras hay conexión con el servidor, una columna &quot;Activado&quot; muestra el estado en vivo de cada programación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Severity — a segmented picker that shows all entries, errors only or warnings only.</source>
        <translation>Gravedad: un selector segmentado que muestra todas las entradas, solo los errores o solo las advertencias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category — a dropdown that filters by event category. It offers only the categories present in the current log.</source>
        <translation>Categoría: un menú desplegable que filtra por categoría de evento. Solo ofrece las categorías presentes en el registro actual.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Process crashes (event 701) — components of FileMaker Server crashed and restarted.</source>
        <translation>Fallos de proceso (evento 701): componentes de FileMaker Server fallaron y se reiniciaron.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule aborts — schedules that did not complete, often because of a timeout or script errors.</source>
        <translation>Cancelaciones de programaciones: programaciones que no terminaron, a menudo por un tiempo agotado o por errores de script.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clustered client disconnects — many disconnects within a short window point to a problem of the server or the network.</source>
        <translation>Desconexiones de clientes agrupadas: muchas desconexiones en poco tiempo apuntan a un problema del servidor o de la red.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated error event IDs — one event ID that occurs hundreds of times suggests a systemic problem.</source>
        <translation>ID de eventos de error repetidos: un mismo ID de evento que aparece cientos de veces sugiere un problema sistémico.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alert Panels</source>
        <translation>Paneles de alerta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Access log records every client connection and disconnection, every opening and closing of a database and every denied access attempt. It shows who connects, when, and from which application.</source>
        <translation>El registro de acceso recoge cada conexión y desconexión de clientes, cada apertura y cierre de una base de datos y cada intento de acceso denegado. Muestra quién se conecta, cuándo y desde qué aplicación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five cards show Total Entries, Unique Users, Connections, Databases and the denied access attempts. The denied count is highlighted in red when it is not zero.</source>
        <translation>Cinco tarjetas muestran Entradas totales, Usuarios únicos, Conexiones, Bases de datos y los intentos de acceso denegados. El número de denegados se resalta en rojo cuando no es cero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, an information panel shows the session timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is enabled, which helps to understand patterns of disconnects.</source>
        <translation>Mientras está conectado a un servidor en vivo, un panel de información muestra el tiempo de espera de sesión de los clientes Pro y Go, el tiempo de espera de WebDirect y si ODBC/JDBC está activado, lo que ayuda a entender los patrones de desconexión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A breakdown per database with Opens, Unique Users and Last Accessed, shown side by side with the Client Types pie chart.</source>
        <translation>Un desglose por base de datos con las columnas Aperturas, Usuarios únicos y Último acceso, junto al gráfico circular &quot;Tipos de cliente&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a database name to filter the main data table to that database&apos;s entries; click it again to remove the selection.</source>
        <translation>Haga clic en el nombre de una base de datos para filtrar la tabla de datos principal por las entradas de esa base de datos; vuelva a hacer clic para quitar la selección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While connected to a live server, further columns appear: Status (a colour-coded dot), the current number of clients and the file size.</source>
        <translation>Mientras está conectado a un servidor en vivo aparecen más columnas: Estado (un punto con código de color), Clientes (el número actual de clientes) y Tamaño (el tamaño del archivo).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a server, a lock icon stands next to each encrypted database (Encryption at Rest).</source>
        <translation>Mientras está conectado a un servidor, aparece un icono de candado junto a cada base de datos cifrada (cifrado en reposo).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the chevron of a row that has connected clients to expand it and see who is connected now, with account name, privilege set and duration of the connection.</source>
        <translation>Haga clic en el cheurón de una fila que tenga clientes conectados para expandirla y ver quién está conectado ahora, con el nombre de cuenta, el conjunto de privilegios y la duración de la conexión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Types — a pie chart of the connections by client type (Pro, Go, WebDirect, Data API, ODBC).</source>
        <translation>Tipos de cliente: un gráfico circular de las conexiones por tipo de cliente (Pro, Go, WebDirect, Data API, ODBC).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a filter is active the charts are hidden, so that the filtered results get more room.</source>
        <translation>Mientras hay un filtro activo, los gráficos se ocultan para que los resultados filtrados tengan más espacio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A table with one row per user (client) showing Connections, DB Opens, Unique DBs, the denied count (red when not zero), Last Version, First Seen and Last Seen.</source>
        <translation>Una tabla con una fila por usuario (cliente) y las columnas Conexiones, Aperturas de BD, BD únicas, Denegados (en rojo si no es cero), Última versión, Primera vez y Última vez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A segmented picker above the table filters by client type (Pro, Go, WebDirect and others).</source>
        <translation>Un selector segmentado sobre la tabla filtra por tipo de cliente (Pro, Go, WebDirect y otros).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a row to filter the main data table to that user&apos;s entries; click it again to remove the selection.</source>
        <translation>Haga clic en una fila para filtrar la tabla de datos principal por las entradas de ese usuario; vuelva a hacer clic para quitar la selección.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Last Version column shows the most recent FileMaker Pro version each user connected with, which helps to find clients on outdated versions.</source>
        <translation>La columna &quot;Última versión&quot; muestra la versión de FileMaker Pro más reciente con la que se conectó cada usuario, lo que ayuda a encontrar clientes con versiones antiguas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a live server, a green dot marks the users who are connected now, and the columns Duration and Open DBs appear.</source>
        <translation>Mientras está conectado a un servidor en vivo, un punto verde marca a los usuarios conectados ahora y aparecen las columnas &quot;Duración&quot; y &quot;BD abiertas&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the chevron of a row to expand it and see which databases that user has open, with account name and privilege set.</source>
        <translation>Haga clic en el cheurón de una fila para expandirla y ver qué bases de datos tiene abiertas ese usuario, con el nombre de cuenta y el conjunto de privilegios.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action — a dropdown that filters by type of action (connect, disconnect, open, close, denied and others).</source>
        <translation>Acción: un menú desplegable que filtra por tipo de acción (conexión, desconexión, apertura, cierre, denegado y otras).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client — click a user row in the summary table to filter by that client.</source>
        <translation>Cliente: haga clic en la fila de un usuario en la tabla resumen para filtrar por ese cliente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Clear button resets all filters.</source>
        <translation>El botón Borrar restablece todos los filtros.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Denied access attempts — may mean wrong credentials, revoked privileges or brute-force attempts.</source>
        <translation>Intentos de acceso denegados: pueden deberse a credenciales erróneas, privilegios revocados o intentos de fuerza bruta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users on old FileMaker versions — can cause compatibility problems.</source>
        <translation>Usuarios con versiones antiguas de FileMaker: pueden causar problemas de compatibilidad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected database opens — databases opened by unfamiliar clients or at unusual times.</source>
        <translation>Aperturas de bases de datos inesperadas: bases de datos abiertas por clientes desconocidos o a horas inusuales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High disconnect counts of particular users — may point to an unstable network for that client.</source>
        <translation>Muchas desconexiones de usuarios concretos: pueden indicar una red inestable para ese cliente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database Activity Summary</source>
        <translation>Resumen de actividad de bases de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Activity Summary</source>
        <translation>Resumen de actividad de usuarios</translation>
    </message>
    <message>
        <location filename="../../src/help/SharedControlsPages.cpp" line="-105"/>
        <source>Use the preset buttons in the toolbar to filter quickly to a time range:</source>
        <translation>Use los botones predefinidos de la barra de herramientas para filtrar rápidamente por un intervalo de tiempo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last 24 Hours</source>
        <translation>Últimas 24 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 Days (the default on import)</source>
        <translation>Últimos 7 días (el valor predeterminado al importar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 Days</source>
        <translation>Últimos 14 días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Data — shows everything</source>
        <translation>Todos los datos: lo muestra todo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the From and To date pickers to set a custom time range. The filter applies globally to all loaded log views, so switching from one log to another keeps the same time window.</source>
        <translation>Use los selectores de fecha &quot;Desde&quot; y &quot;hasta&quot; para fijar un intervalo de tiempo personalizado. El filtro se aplica globalmente a todas las vistas de registro cargadas, de modo que al pasar de un registro a otro se mantiene la misma ventana de tiempo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On import, the date filter defaults to the last 7 days, counted back from the most recent log entry. If your logs are older, switch to &quot;All&quot; to see all data.</source>
        <translation>Al importar, el filtro de fechas se fija de forma predeterminada en los últimos 7 días, contados hacia atrás desde la entrada de registro más reciente. Si sus registros son más antiguos, cambie a &quot;Todo&quot; para ver todos los datos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most timeline charts support a drag-to-filter range selection. Click and drag across any line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue band shows under the cursor. Release the mouse to commit the range, and the data table below is filtered to the entries within that window.</source>
        <translation>La mayoría de los gráficos de línea de tiempo admiten la selección de un intervalo arrastrando. Haga clic y arrastre sobre cualquier gráfico de líneas de las vistas Registro de eventos, Registro de acceso, Data API, OData, Eventos de script, Llamadas principales, Estadísticas de clientes, Estadísticas del servidor, Admin Console o WPE para resaltar un intervalo de tiempo; una banda azul aparece bajo el cursor. Suelte el ratón para aplicar el intervalo, y la tabla de datos inferior se filtra a las entradas de esa ventana.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The range filter belongs to one view and works on top of the global date filter.</source>
        <translation>El filtro de intervalo pertenece a una vista y actúa sobre el filtro global de fechas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click &quot;Clear&quot; above the chart to reset the range.</source>
        <translation>Haga clic en &quot;Borrar&quot; sobre el gráfico para restablecer el intervalo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragging a new range while one is active replaces it.</source>
        <translation>Arrastrar un nuevo intervalo mientras hay uno activo lo sustituye.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats has three charts (Clients, Performance, Disk I/O) — dragging on any one of them highlights the range on all three together.</source>
        <translation>Estadísticas del servidor tiene tres gráficos (Clientes, Rendimiento, E/S de disco): al arrastrar sobre cualquiera de ellos, el intervalo se resalta en los tres a la vez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Presets</source>
        <translation>Valores predefinidos rápidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Behavior</source>
        <translation>Comportamiento predeterminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range Filter on Timeline Charts</source>
        <translation>Filtro de intervalo en gráficos de línea de tiempo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type in the search field to filter the rows across all columns. A row matches when any of its column values contains the typed text. The filtering runs in the background, so Quorvane stays responsive even with large data sets.</source>
        <translation>Escriba en el campo de búsqueda para filtrar las filas en todas las columnas. Una fila coincide cuando alguno de sus valores de columna contiene el texto escrito. El filtrado se ejecuta en segundo plano, de modo que Quorvane sigue respondiendo incluso con conjuntos de datos grandes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click a column header to cycle through the sort states:</source>
        <translation>Haga clic en el encabezado de una columna para recorrer los estados de ordenación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First click: sort ascending.</source>
        <translation>Primer clic: orden ascendente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second click: sort descending.</source>
        <translation>Segundo clic: orden descendente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third click: clear the sort, which returns the rows to the order they had before sorting.</source>
        <translation>Tercer clic: quita la ordenación y devuelve las filas al orden que tenían antes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tables show 50 rows per page. Use the page controls at the bottom to move between pages; the current range is shown, for example &quot;1-50 of 1,234&quot;.</source>
        <translation>Las tablas muestran 50 filas por página. Use los controles de página de la parte inferior para moverse entre páginas; se muestra el intervalo actual, por ejemplo &quot;1-50 de 1.234&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The export button saves the current view as a CSV file. The export contains all rows, not only the current page, and escapes the fields for spreadsheet compatibility, including protection against formula injection.</source>
        <translation>El botón de exportación guarda la vista actual como archivo CSV. La exportación contiene todas las filas, no solo la página actual, y escapa los campos para que sean compatibles con hojas de cálculo, con protección contra la inyección de fórmulas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hover over any cell to see its full content in a tooltip, which helps with long descriptions or messages that the table truncates. Error codes show their description from the built-in FileMaker error code dictionary when you hover over them.</source>
        <translation>Pase el puntero sobre cualquier celda para ver su contenido completo en una información sobre herramientas, útil para descripciones o mensajes largos que la tabla recorta. Los códigos de error muestran su descripción del diccionario integrado de códigos de error de FileMaker al pasar el puntero sobre ellos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane offers two ways to print:</source>
        <translation>Quorvane ofrece dos formas de imprimir:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole view — press %1 (or choose File → Print) to print everything you are looking at: the current charts, the filtered data table and the active filters. An AI analysis you have run is appended. Tool views such as the Server Activity Timeline print in landscape automatically.</source>
        <translation>La vista completa: pulse %1 (o elija Archivo → Imprimir) para imprimir todo lo que está viendo: los gráficos actuales, la tabla de datos filtrada y los filtros activos. Se añade al final el análisis de IA que haya ejecutado. Las vistas de herramientas, como la Línea de tiempo de actividad del servidor, se imprimen automáticamente en horizontal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table only — the Print button in the table&apos;s toolbar prints just the rows currently shown, without charts. To print more rows, raise the rows-per-page selector first. Table printouts are always landscape.</source>
        <translation>Solo la tabla: el botón Imprimir de la barra de herramientas de la tabla imprime solo las filas mostradas, sin gráficos. Para imprimir más filas, aumente antes el selector de filas por página. Las tablas siempre se imprimen en horizontal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagination</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Export</source>
        <translation>Exportación CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltips</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-257"/>
        <source>Top Call Stats logs the most expensive database operations on the server, with their elapsed time, wait time (record locking), I/O time and network bytes. It is the main log for diagnosing slow performance.</source>
        <translation>Llamadas principales recoge las operaciones de base de datos más costosas del servidor, con su tiempo transcurrido, tiempo de espera (bloqueo de registros), tiempo de E/S y bytes de red. Es el registro principal para diagnosticar un rendimiento lento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total I/O and Unique Clients.</source>
        <translation>Seis tarjetas: Llamadas totales, Transcurrido medio, Transcurrido máx., Espera total, E/S total y Clientes únicos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The view classifies the primary bottleneck automatically from the breakdown of the time:</source>
        <translation>La vista clasifica automáticamente el cuello de botella principal a partir del reparto del tiempo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking — wait time dominates. Review the scripts that modify records and keep them open too long.</source>
        <translation>Bloqueo de registros: predomina el tiempo de espera. Revise los scripts que modifican registros y los mantienen abiertos demasiado tiempo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — I/O time dominates. May point to storage performance problems or large unstored calculations.</source>
        <translation>E/S de disco: predomina el tiempo de E/S. Puede indicar problemas de rendimiento del almacenamiento o cálculos no almacenados grandes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network — processing time dominates, often caused by complex finds or summary fields.</source>
        <translation>Procesamiento/Red: predomina el tiempo de procesamiento, a menudo por búsquedas complejas o campos de resumen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Breakdown — a pie chart of the shares of Wait (orange), I/O (red) and Processing (blue) time.</source>
        <translation>Reparto del tiempo: un gráfico circular de la proporción de tiempo de espera (naranja), E/S (rojo) y procesamiento (azul).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations — a horizontal bar chart of the top 10 operations, with a segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; the bar colour changes with the chosen metric.</source>
        <translation>Operaciones principales: un gráfico de barras horizontales de las 10 operaciones principales, con un selector segmentado que cambia entre Llamadas (recuento), Tiempo transcurrido, Espera y E/S; el color de las barras cambia con la métrica elegida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time Trends — a line chart of the Max and Avg elapsed time over time. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Tendencias del tiempo transcurrido: un gráfico de líneas del tiempo transcurrido máximo y medio a lo largo del tiempo. Arrastre sobre el gráfico para filtrar la tabla de datos a ese intervalo de tiempo; al soltar se aplica, y Borrar sobre el gráfico lo restablece.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Hotspots — a horizontal bar chart of the top 10 clients by number of calls.</source>
        <translation>Clientes más activos: un gráfico de barras horizontales de los 10 clientes con más llamadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Heatmap — a grid of dates by hours showing how intense the elapsed time is. Each cell stands for one hour of one day; click a cell to filter the data table to that hour.</source>
        <translation>Mapa de calor de actividad: una cuadrícula de fechas por horas que muestra la intensidad del tiempo transcurrido. Cada celda representa una hora de un día; haga clic en una celda para filtrar la tabla de datos por esa hora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operation filter — a dropdown that shows only one type of operation.</source>
        <translation>Filtro de operación: un menú desplegable que muestra solo un tipo de operación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heatmap click — filters the table to the chosen date and hour.</source>
        <translation>Clic en el mapa de calor: filtra la tabla por la fecha y la hora elegidas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend chart click — filters the table to the chosen timestamp.</source>
        <translation>Clic en el gráfico de tendencia: filtra la tabla por la fecha y hora elegidas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined chart filters — both chart filters can be active at the same time and stack on each other.</source>
        <translation>Filtros de gráfico combinados: ambos filtros de gráfico pueden estar activos a la vez y se suman.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter pills — active filters show as blue pills with a Clear All button.</source>
        <translation>Píldoras de filtro: los filtros activos aparecen como píldoras azules con un botón Borrar todo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A second table below the main data table gives aggregate figures per database target: the target&apos;s name, Calls and Total Elapsed. While a live server is connected, a File Size column and a column with the encryption status also appear.</source>
        <translation>Una segunda tabla bajo la tabla de datos principal da cifras agregadas por destino de base de datos: el nombre del destino, Llamadas y Transcurrido total. Mientras hay un servidor en vivo conectado, aparecen también una columna &quot;Tamaño de archivo&quot; y una columna &quot;Cifrado&quot; con el estado de cifrado.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Slow calls (250 ms or more) — shown with their count and their percentage of all calls.</source>
        <translation>Llamadas lentas (250 ms o más): se muestran con su número y su porcentaje sobre todas las llamadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow calls (1 s or more) — shown separately when there are any.</source>
        <translation>Llamadas muy lentas (1 s o más): se muestran aparte cuando las hay.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times are coloured red from 1 s and orange from 250 ms. You can sort the table and export it as CSV.</source>
        <translation>Las columnas son %1, %2, %3, %4, %5, %6, %7, %8 y %9. Los tiempos transcurridos se colorean en rojo a partir de 1 s y en naranja a partir de 250 ms. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Red elapsed times — operations that take 1 second or more are almost always worth investigating.</source>
        <translation>Tiempos transcurridos en rojo: casi siempre merece la pena investigar las operaciones que tardan 1 segundo o más.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hot spots in the heatmap — concentrated cells of high elapsed time point to performance problems that recur at certain times.</source>
        <translation>Puntos calientes en el mapa de calor: las celdas concentradas con tiempo transcurrido alto apuntan a problemas de rendimiento que se repiten a ciertas horas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client dominating the hotspots chart — it may be running an inefficient script or process.</source>
        <translation>Un cliente que domina el gráfico de clientes más activos: puede estar ejecutando un script o proceso poco eficiente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait time dominating — points to record-locking contention between users.</source>
        <translation>Predominio del tiempo de espera: apunta a contención por bloqueo de registros entre usuarios.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slow Call Detection</source>
        <translation>Detección de llamadas lentas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottleneck Classification</source>
        <translation>Clasificación de cuellos de botella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filters &amp; Interactions</source>
        <translation>Filtros e interacciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Targets</source>
        <translation>Destinos principales</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats records each client&apos;s use of resources at regular intervals: remote calls, elapsed time, wait time, I/O time and network bytes. Use it to find the clients that use the most server resources.</source>
        <translation>Estadísticas de clientes registra el uso de recursos de cada cliente a intervalos regulares: llamadas remotas, tiempo transcurrido, tiempo de espera, tiempo de E/S y bytes de red. Úselo para encontrar los clientes que más recursos del servidor consumen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max Elapsed (the worst single interval of one client) and Total Network (bytes).</source>
        <translation>Seis tarjetas: Intervalos totales, Clientes únicos, Llamadas totales, Transcurrido total, Transcurrido máx. (el peor intervalo individual de un cliente) y Red total (bytes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view flags clients whose elapsed time lies more than 2 standard deviations above the mean. When it finds any, a warning panel lists up to 10 of them by name.</source>
        <translation>La vista marca los clientes cuyo tiempo transcurrido supera la media en más de 2 desviaciones estándar. Si encuentra alguno, un panel de advertencia enumera hasta 10 por su nombre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Resource Consumers — a horizontal bar chart of the top 10 clients by total elapsed time.</source>
        <translation>Mayores consumidores de recursos: un gráfico de barras horizontales de los 10 clientes con más tiempo transcurrido total.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Breakdown — a stacked horizontal bar chart of Wait (orange), I/O (cyan) and Processing (purple) for the top 8 clients. It shows at a glance whether a client&apos;s time goes into waiting for locks, into disk I/O or into processing.</source>
        <translation>Reparto del tiempo: un gráfico de barras horizontales apiladas de espera (naranja), E/S (cian) y procesamiento (morado) para los 8 clientes principales. Muestra de un vistazo si el tiempo de un cliente se va en esperar bloqueos, en E/S de disco o en procesamiento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Calls Over Time — a line chart of the call volume over time. Drag across the chart to filter the raw data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>Llamadas remotas a lo largo del tiempo: un gráfico de líneas del volumen de llamadas en el tiempo. Arrastre sobre el gráfico para filtrar la tabla de datos sin procesar a ese intervalo de tiempo; al soltar se aplica, y Borrar sobre el gráfico lo restablece.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Anomalous clients — flagged clients may be running inefficient scripts or processing unusually large sets of data.</source>
        <translation>Clientes anómalos: los clientes marcados pueden estar ejecutando scripts poco eficientes o procesando conjuntos de datos inusualmente grandes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High ratio of wait time to elapsed time — a client that spends most of its time waiting suffers from record locking by other users.</source>
        <translation>Proporción alta de tiempo de espera respecto al tiempo transcurrido: un cliente que pasa la mayor parte del tiempo esperando sufre bloqueos de registros de otros usuarios.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sudden spikes in the Remote Calls chart — they may coincide with scheduled scripts or batch operations.</source>
        <translation>Picos repentinos en el gráfico de llamadas remotas: pueden coincidir con scripts programados u operaciones por lotes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client with far higher elapsed time than the others — this often points to a particular script or workflow worth optimising.</source>
        <translation>Un cliente con un tiempo transcurrido mucho mayor que los demás: suele apuntar a un script o flujo de trabajo concreto que conviene optimizar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anomaly Detection</source>
        <translation>Detección de anomalías</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Summary Table</source>
        <translation>Tabla resumen de clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Client Statistics</source>
        <translation>Estadísticas de clientes sin procesar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Stats records aggregate health figures of the server at regular intervals: connected clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per call, and disk throughput. It is the big-picture view of the server&apos;s performance over time.</source>
        <translation>Estadísticas del servidor registra cifras agregadas del estado del servidor a intervalos regulares: clientes conectados por tipo, tasa de aciertos de caché, llamadas remotas por segundo, tiempo transcurrido, de espera y de E/S por llamada, y rendimiento del disco. Es la vista de conjunto del rendimiento del servidor a lo largo del tiempo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).</source>
        <translation>Seis tarjetas: Máx. BD abiertas (el pico), Máx. clientes (el pico), Máx. llamadas/s, Aciertos caché med., Aciertos caché mín. (la peor caída) e Intervalos (el número de puntos de datos).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A set of automatic health checks, each with a coloured severity indicator: blue for healthy, orange for warning, red for critical:</source>
        <translation>Un conjunto de comprobaciones de estado automáticas, cada una con un indicador de gravedad en color: azul para correcto, naranja para advertencia, rojo para crítico:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cache Hit Ratio — warning below 99 percent, critical below 95 percent. Shows the cache size configured on the server while a live server is connected.</source>
        <translation>Tasa de aciertos de caché: advertencia por debajo del 99 por ciento, crítico por debajo del 95 por ciento. Muestra el tamaño de caché configurado en el servidor mientras hay un servidor en vivo conectado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Calls in Progress — warning at 3 or more, critical at 5 or more concurrent calls.</source>
        <translation>Llamadas remotas en curso: advertencia a partir de 3 llamadas simultáneas, crítico a partir de 5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed Time Stability — flags when the peak elapsed time exceeds 5 times the average and is above 50 ms.</source>
        <translation>Estabilidad del tiempo transcurrido: avisa cuando el tiempo transcurrido máximo supera 5 veces la media y está por encima de 50 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval — reports the average frequency of data collection and warns when gaps exceed 5 minutes (a possible downtime).</source>
        <translation>Intervalo de recopilación: indica la frecuencia media de recopilación de datos y avisa cuando los huecos superan los 5 minutos (una posible caída).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Coverage — recommends at least 14 days of data for a meaningful baseline analysis.</source>
        <translation>Cobertura de datos: recomienda al menos 14 días de datos para un análisis de referencia con sentido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected Clients Over Time — a line chart with separate series for Pro, Go, WebDirect and ODBC, each shown only when it is not zero. While a live server is connected and the client count approaches its maximum number of connections, a red dashed reference line marks that ceiling.</source>
        <translation>Clientes conectados a lo largo del tiempo: un gráfico de líneas con series separadas para Pro, Go, WebDirect y ODBC, cada una mostrada solo cuando no es cero. Mientras hay un servidor en vivo conectado y el número de clientes se acerca a su número máximo de conexiones, una línea de referencia roja discontinua marca ese límite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performance per Call — a line chart of elapsed, wait and I/O time per call over time. It shows how performance changes during the day.</source>
        <translation>Rendimiento por llamada: un gráfico de líneas del tiempo transcurrido, de espera y de E/S por llamada a lo largo del tiempo. Muestra cómo cambia el rendimiento durante el día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — a line chart of read and write throughput in KB/sec over time.</source>
        <translation>E/S de disco: un gráfico de líneas del rendimiento de lectura y escritura en KB/s a lo largo del tiempo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drops of the cache hit ratio — even a few percent below 100 can harm performance badly. Consider giving the server a larger cache.</source>
        <translation>Caídas de la tasa de aciertos de caché: incluso unos pocos puntos por debajo de 100 pueden perjudicar mucho el rendimiento. Considere dar al servidor una caché mayor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spikes of the elapsed time — relate them to the time of day to find the scheduled scripts or busy periods behind the slowdowns.</source>
        <translation>Picos del tiempo transcurrido: relaciónelos con la hora del día para encontrar los scripts programados o los periodos de carga que hay detrás de las ralentizaciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client count approaching the limit of the server&apos;s licence — the connections may need to be used more sparingly, or the licence upgraded.</source>
        <translation>Número de clientes cerca del límite de la licencia del servidor: puede que haya que usar las conexiones con más moderación o ampliar la licencia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bursts of disk I/O — they often coincide with backup windows or large imports and exports.</source>
        <translation>Ráfagas de E/S de disco: suelen coincidir con las ventanas de copia de seguridad o con importaciones y exportaciones grandes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Health Assessment</source>
        <translation>Evaluación del estado del servidor</translation>
    </message>
    <message>
        <location filename="../../src/help/TipsPage.cpp" line="-101"/>
        <source>%1 — opens a new window, an independent workspace over the same logs.</source>
        <translation>%1: abre una ventana nueva, un espacio de trabajo independiente sobre los mismos registros.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 — prints the whole view.</source>
        <translation>%1: imprime la vista completa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — opens Settings.</source>
        <translation>%1: abre los Ajustes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open further windows with %1 to look at several logs at once. Every window shares the same loaded logs, DDR and server connection, but each keeps its own view, date filter and AI session, so you can, for example, study Client Stats in one window and Event Log in another, each filtered to a different time range.</source>
        <translation>Abra más ventanas con %1 para ver varios registros a la vez. Todas las ventanas comparten los mismos registros cargados, el DDR y la conexión al servidor, pero cada una mantiene su propia vista, su filtro de fechas y su sesión de IA; así puede, por ejemplo, estudiar Estadísticas de clientes en una ventana y el registro de eventos en otra, cada una filtrada a un intervalo de tiempo distinto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A common way of working: spot a spike at a certain time in one log, then open a second window to see what the other logs were doing at that moment, without losing your place. Clear All closes the extra windows and returns to the import screen.</source>
        <translation>Una forma habitual de trabajar: detectar un pico a una hora concreta en un registro y abrir una segunda ventana para ver qué hacían los demás registros en ese momento, sin perder el sitio. Borrar todo cierra las ventanas adicionales y vuelve a la pantalla de importación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load all five core logs together (Event, Access, Stats, ClientStats, TopCallStats) for the most complete analysis.</source>
        <translation>Cargue juntos los cinco registros principales (Event, Access, Stats, ClientStats, TopCallStats) para el análisis más completo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Troubleshooter when investigating performance; it guides you from the symptoms to the root cause.</source>
        <translation>Use el solucionador de problemas al investigar el rendimiento; le guía desde los síntomas hasta la causa raíz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use Log Correlation when several log types are loaded and you want incidents across logs (for example: did script errors coincide with elapsed spikes?).</source>
        <translation>Use la correlación de registros cuando haya varios tipos de registro cargados y quiera incidentes entre registros (por ejemplo: ¿coincidieron los errores de script con picos de tiempo transcurrido?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the date filter to the period under investigation, then switch between the log views; the filter stays the same in all of them.</source>
        <translation>Fije el filtro de fechas en el periodo que investiga y cambie entre las vistas de registro; el filtro es el mismo en todas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connect to the server to see file sizes next to Top Call Stats. A large file with a high call volume tells a different story than a small one.</source>
        <translation>Conéctese al servidor para ver el tamaño de los archivos junto a Llamadas principales. Un archivo grande con un volumen de llamadas alto cuenta una historia distinta que uno pequeño.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With Ollama or LM Studio running, use Explain These Findings to get an AI analysis. If the data is too large for the model, the button opens the AI Analysis panel with the size of the data and the model&apos;s budget instead; narrow the date filter.</source>
        <translation>Con Ollama o LM Studio en ejecución, use Explicar estos hallazgos para obtener un análisis por IA. Si los datos son demasiado grandes para el modelo, el botón abre en su lugar el panel Análisis con IA con el tamaño de los datos y el presupuesto del modelo; acote el filtro de fechas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export to CSV for further analysis in Excel or to share the data with Claris support.</source>
        <translation>Exporte a CSV para seguir analizando en Excel o para compartir los datos con el soporte de Claris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the Server Stats view, the checks of the health assessment are colour-coded:</source>
        <translation>En la vista Estadísticas del servidor, las comprobaciones de la evaluación del estado tienen un código de color:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green — healthy, no action needed.</source>
        <translation>Verde: correcto, no hace falta hacer nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange — a warning, worth investigating.</source>
        <translation>Naranja: una advertencia que merece investigarse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red — critical, likely to be impacting performance.</source>
        <translation>Rojo: crítico, probablemente afecta al rendimiento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A cache hit ratio below 99% often means that the server needs more RAM allocated to its cache.</source>
        <translation>Una tasa de aciertos de caché por debajo del 99% suele significar que el servidor necesita asignar más RAM a su caché.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats and the Troubleshooter sort performance bottlenecks into three categories:</source>
        <translation>Llamadas principales y el solucionador de problemas clasifican los cuellos de botella de rendimiento en tres categorías:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking (Wait Time) — clients waiting for record locks that other users hold. Optimise scripts so that they release records sooner.</source>
        <translation>Bloqueo de registros (tiempo de espera): clientes que esperan bloqueos de registros que tienen otros usuarios. Optimice los scripts para que liberen antes los registros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — slow disk reads and writes. May point to undersized storage or to very large unstored calculations.</source>
        <translation>E/S de disco: lecturas y escrituras de disco lentas. Puede indicar un almacenamiento insuficiente o cálculos no almacenados muy grandes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing — CPU time on the server, often caused by complex finds, unstored calculations or summary fields.</source>
        <translation>Procesamiento: tiempo de CPU en el servidor, a menudo causado por búsquedas complejas, cálculos no almacenados o campos de resumen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you suspect that Quorvane does not fully parse your log files, or you want to help improve parser coverage, open Settings (%1) → Diagnostics and turn on Capture parser unknowns. A new Parser Unknowns item then appears in the sidebar and shows the log lines that the parsers could not fully interpret, grouped by parser, with anonymised sample text.</source>
        <translation>Si sospecha que Quorvane no procesa por completo sus archivos de registro, o quiere ayudar a mejorar la cobertura de los analizadores, abra Ajustes (%1) → Diagnóstico y active Capturar líneas no reconocidas. Aparece entonces un nuevo elemento Líneas no reconocidas en la barra lateral, que muestra las líneas de registro que los analizadores no pudieron interpretar por completo, agrupadas por analizador y con texto de ejemplo anonimizado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default OFF — turn it on only when troubleshooting or contributing.</source>
        <translation>Desactivado de forma predeterminada: actívelo solo para diagnosticar problemas o para contribuir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoted strings and IP addresses are anonymised, but other text that may identify someone can remain, so review the report before you send it.</source>
        <translation>Las cadenas entre comillas y las direcciones IP se anonimizan, pero puede quedar otro texto que identifique a alguien; revise el informe antes de enviarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Copy All&quot; copies the full anonymised report to the clipboard.</source>
        <translation>&quot;Copiar todo&quot; copia el informe anonimizado completo al portapapeles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Email to Developer&quot; opens a new e-mail already addressed to %1, with the report on the clipboard.</source>
        <translation>&quot;Enviar al desarrollador&quot; abre un correo nuevo ya dirigido a %1, con el informe en el portapapeles.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning the toggle off clears all captured entries.</source>
        <translation>Al desactivar el interruptor se borran todas las entradas capturadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple Windows</source>
        <translation>Varias ventanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Practices</source>
        <translation>Buenas prácticas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Health Assessment</source>
        <translation>Cómo leer la evaluación del estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Understanding Bottleneck Types</source>
        <translation>Tipos de cuello de botella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Mode (Parser Unknowns)</source>
        <translation>Modo de diagnóstico (Líneas no reconocidas)</translation>
    </message>
    <message>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-90"/>
        <source>The WPE crash log holds the crash diagnostics of the Web Publishing Engine, including the identification of the thread and stack traces. Such entries usually mean a serious problem of the Web Publishing Engine process.</source>
        <translation>El registro de fallos de WPE contiene los diagnósticos de fallos de Web Publishing Engine, con la identificación del subproceso y las trazas de pila. Estas entradas suelen indicar un problema grave del proceso de Web Publishing Engine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table lists the crash diagnostic entries with their thread identification and shows the depth of each stack graphically. You can sort it and export it as CSV.</source>
        <translation>La tabla enumera las entradas de diagnóstico de fallos con la identificación de su subproceso y muestra gráficamente la profundidad de cada pila. Puede ordenarla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any entries at all — crashes of the Web Publishing Engine are not normal, so every one deserves investigation.</source>
        <translation>Cualquier entrada: los fallos de Web Publishing Engine no son normales, así que cada uno merece investigarse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crashes that repeat at similar times — they may point to a particular WebDirect user action or to a scheduled process that sets the crash off.</source>
        <translation>Fallos que se repiten a horas parecidas: pueden apuntar a una acción concreta de un usuario de WebDirect o a un proceso programado que desencadena el fallo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stack traces — these are what to pass to Claris support for diagnosis.</source>
        <translation>Trazas de pila: son lo que hay que facilitar al soporte de Claris para el diagnóstico.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The WPE log records the request activity of the Web Publishing Engine: requests to its XML and JSON modules, errors, and details of the clients.</source>
        <translation>El registro de WPE recoge la actividad de solicitudes de Web Publishing Engine: solicitudes a sus módulos XML y JSON, errores y detalles de los clientes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click Unique IPs or Accounts to open a breakdown panel.</source>
        <translation>La vista tiene cuatro tarjetas: Solicitudes totales, Errores, IP únicas y Cuentas. Haga clic en IP únicas o Cuentas para abrir un panel de desglose.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While a live server is connected, the view shows whether WPE autostart is on. When autostart is off and severe errors are present, the view shows a warning.</source>
        <translation>Mientras hay un servidor en vivo conectado, la vista muestra si el inicio automático de WPE está activado. Si está desactivado y hay errores graves, la vista muestra una advertencia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Module Types — a pie chart of how the requests divide between XML and JSON.</source>
        <translation>Tipos de módulo: un gráfico circular del reparto de las solicitudes entre XML y JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — a bar chart of the 10 most frequent error codes.</source>
        <translation>Códigos de error principales: un gráfico de barras de los 10 códigos de error más frecuentes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charts are hidden while a filter or a breakdown panel is active.</source>
        <translation>Los gráficos se ocultan mientras hay un filtro o un panel de desglose activo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP Address Breakdown — per IP address the Requests, the Severe count, the Accounts and the Modules. Click a row to filter.</source>
        <translation>Desglose por dirección IP: por cada dirección IP, las columnas Solicitudes, Errores (el número de errores graves), Cuentas y Módulos. Haga clic en una fila para filtrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Breakdown — per account the Requests, the Severe count, the IPs and the Modules. Click a row to filter.</source>
        <translation>Desglose por cuenta: por cada cuenta, las columnas Solicitudes, Errores (el número de errores graves), Direcciones IP y Módulos. Haga clic en una fila para filtrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes and Message. Hover over an error code to see its description; byte counts are shown in human-readable units. You can sort the table and export it as CSV.</source>
        <translation>Las columnas son Fecha y hora, Gravedad, IP del cliente, Cuenta, Módulo (XML/JSON), Error FM, Bytes y Mensaje. Pase el puntero sobre un código de error para ver su descripción; los bytes se muestran en unidades legibles. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Severe errors — every entry of severe level stands for a request that failed completely.</source>
        <translation>Errores graves: cada entrada de nivel grave corresponde a una solicitud que falló por completo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A high error rate from one IP address — it may point to a misconfigured web application.</source>
        <translation>Una tasa de error alta desde una dirección IP: puede indicar una aplicación web mal configurada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML module activity where only JSON is expected — legacy Custom Web Publishing may still be in use.</source>
        <translation>Actividad del módulo XML donde solo se espera JSON: puede que aún se use la Publicación web personalizada heredada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The Load Schedules log records the outcome of schedule import operations: which schedules were loaded successfully and which had missing files or other errors.</source>
        <translation>El registro de carga de programaciones recoge el resultado de las operaciones de importación de programaciones: qué programaciones se cargaron correctamente y cuáles tenían archivos que faltan u otros errores.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing Files (the schedules whose file references are missing); Schedule Types (the number of distinct schedule types).</source>
        <translation>La vista tiene cuatro tarjetas: Líneas totales; Cargados (las programaciones importadas correctamente); Archivos que faltan (las programaciones cuyas referencias a archivos faltan); Tipos de programación (el número de tipos de programación distintos).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instead of a conventional data table, the view shows every schedule entry as a card coloured by its kind:</source>
        <translation>En lugar de una tabla de datos convencional, la vista muestra cada entrada de programación como una tarjeta coloreada según su tipo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green (Loaded) — the schedule was imported successfully; the card shows the schedule&apos;s name and type.</source>
        <translation>Verde (&quot;Cargados&quot;): la programación se importó correctamente; la tarjeta muestra el nombre y el tipo de la programación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red (Missing File) — the schedule refers to a file that was not found; the card shows the path of the missing file in red.</source>
        <translation>Rojo (&quot;Archivo ausente&quot;): la programación hace referencia a un archivo que no se encontró; la tarjeta muestra en rojo la ruta del archivo que falta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue (Summary) — the summary lines of the import log.</source>
        <translation>Azul (Resumen): las líneas de resumen del registro de importación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray (Info) — informational lines.</source>
        <translation>Gris (Info): líneas informativas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries with a missing file — the schedule is configured, but the database file is not where the server expects it. Restore the file or update the schedule&apos;s path.</source>
        <translation>Entradas con un archivo que falta: la programación está configurada, pero el archivo de base de datos no está donde el servidor lo espera. Restaure el archivo o actualice la ruta de la programación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected schedule types — confirm that every listed schedule matches the server configuration you intend.</source>
        <translation>Tipos de programación inesperados: confirme que cada programación de la lista coincide con la configuración del servidor que pretende.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card-Based Display</source>
        <translation>Presentación en tarjetas</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-45"/>
        <source>The table&apos;s columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a readable description from the built-in FileMaker error dictionary), %8 and %9. You can sort the table and export it as CSV.</source>
        <translation>Las columnas de la tabla son %1, %2, %3, %4, %5, %6, %7 (convertido en una descripción legible a partir del diccionario de errores de FileMaker integrado), %8 y %9. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-126"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5 and %6. You can sort it and export it as CSV.</source>
        <translation>Las columnas de la tabla son %1, %2 (una insignia con código de color), %3, %4, %5 y %6. Puede ordenarla y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5, %6, %7 and %8. You can sort it and export it as CSV.</source>
        <translation>Las columnas de la tabla son %1, %2 (una insignia con código de color), %3, %4, %5, %6, %7 y %8. Puede ordenarla y exportarla como CSV.</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-114"/>
        <source>An aggregated table of totals per client with the columns %1, %2, %3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A to Z; you can sort it by any column and export it as CSV.</source>
        <translation>Una tabla agregada de totales por cliente con las columnas %1, %2, %3, %4, %5, %6, %7, %8 y %9. Se abre ordenada por nombre de cliente, de la A a la Z; puede ordenarla por cualquier columna y exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A collapsible detail table of the individual log entries. It is normally collapsed and expands by itself when you click the Remote Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and you can export it as CSV.</source>
        <translation>Una tabla de detalle plegable con las entradas individuales del registro. Normalmente está plegada y se expande sola al hacer clic en el gráfico &quot;Llamadas remotas&quot;. Sus columnas son %1, %2, %3, %4, %5, %6, %7 y %8, y puede exportarla como CSV.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 and %16. %7 is coloured red below 95 percent and orange from 95 to 99 percent; %9 is coloured red at 5 or more and orange at 3 or more. You can sort the table and export it as CSV.</source>
        <translation>Las columnas son %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 y %16. %7 se colorea en rojo por debajo del 95 por ciento y en naranja entre el 95 y el 99 por ciento; %9 se colorea en rojo a partir de 5 y en naranja a partir de 3. Puede ordenar la tabla y exportarla como CSV.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../../src/ai/providers/HttpSession.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
</context>
<context>
    <name>KeychainHelper</name>
    <message>
        <location filename="../../src/app/keychain/KeychainHelper.cpp" line="+219"/>
        <source>Failed to save credentials (error %1).</source>
        <translation>No se pudieron guardar las credenciales (error %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete credentials (error %1).</source>
        <translation>No se pudieron eliminar las credenciales (error %1).</translation>
    </message>
</context>
<context>
    <name>LLMProviderError</name>
    <message>
        <location filename="../../src/ai/providers/LLMProvider.cpp" line="+78"/>
        <source>Model &apos;%1&apos; not found</source>
        <translation>No se encontró el modelo &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streaming error: %1</source>
        <translation>Error de transmisión: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to the LLM provider</source>
        <translation>No se pudo conectar con el proveedor de LLM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received an invalid response</source>
        <translation>Se recibió una respuesta no válida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>No se pudieron leer los datos porque no tienen el formato correcto.</translation>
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
            <numerusform>%n incidentes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 anomaly</source>
        <translation>1 anomalía</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n anomalies</source>
        <translation>
            <numerusform>%n anomalía</numerusform>
            <numerusform>%n anomalías</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Backup Performance Impact</source>
        <translation>Impacto de la copia de seguridad en el rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A backup schedule appears to have caused cache flushing, leading to elevated elapsed times and potential client impact.</source>
        <translation>Parece que una programación de copia de seguridad vació la caché, lo que elevó los tiempos transcurridos y pudo afectar a los clientes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule backups during off-peak hours</source>
        <translation>Programe las copias de seguridad fuera de las horas punta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider progressive backups to reduce cache impact</source>
        <translation>Considere copias de seguridad progresivas para reducir el impacto en la caché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monitor cache hit ratio recovery time after backups</source>
        <translation>Vigile el tiempo de recuperación de la tasa de aciertos de caché tras las copias de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify backup storage I/O is not saturating the disk</source>
        <translation>Compruebe que la E/S del almacenamiento de copias de seguridad no satura el disco</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server Resource Exhaustion</source>
        <translation>Agotamiento de recursos del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console reported CPU or memory alerts coinciding with performance degradation. The server may be under-provisioned or experiencing runaway processes.</source>
        <translation>Admin Console notificó alertas de CPU o memoria coincidentes con una degradación del rendimiento. Puede que el servidor tenga recursos insuficientes o procesos descontrolados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for runaway scripts or PSOS sessions consuming CPU</source>
        <translation>Busque scripts descontrolados o sesiones PSoS que consuman CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server RAM allocation vs. cache size settings</source>
        <translation>Revise la asignación de RAM del servidor frente a los ajustes de tamaño de caché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider increasing server resources or reducing concurrent user load</source>
        <translation>Considere aumentar los recursos del servidor o reducir la carga de usuarios simultáneos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for antivirus scans or OS updates running during this window</source>
        <translation>Compruebe si había análisis antivirus o actualizaciones del sistema operativo durante esta ventana</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Record Locking Contention</source>
        <translation>Contención por bloqueo de registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait time dominated operations detected alongside performance spikes. Multiple clients or scripts are likely competing for the same records.</source>
        <translation>Se detectaron operaciones dominadas por el tiempo de espera junto con picos de rendimiento. Es probable que varios clientes o scripts compitan por los mismos registros.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identify the locked table/records from TopCallStats targets</source>
        <translation>Identifique la tabla o los registros bloqueados a partir de los destinos de TopCallStats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script steps that hold locks for extended periods</source>
        <translation>Revise los pasos de script que mantienen bloqueos durante mucho tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider Commit Records steps in long-running scripts</source>
        <translation>Considere pasos Confirmar registros en los scripts de larga duración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for users leaving records open in connected layouts</source>
        <translation>Compruebe si hay usuarios que dejan registros abiertos en presentaciones conectadas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script Error Cascade</source>
        <translation>Cascada de errores de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors coincided with performance issues. Failing scripts may be retrying, creating load, or leaving records in inconsistent states.</source>
        <translation>Los errores de ejecución de scripts coincidieron con problemas de rendimiento. Puede que los scripts que fallan se reintenten, generen carga o dejen registros en estados incoherentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check which scripts are failing and their error codes</source>
        <translation>Compruebe qué scripts fallan y sus códigos de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script error handling — are failed scripts retrying aggressively?</source>
        <translation>Revise la gestión de errores de los scripts: ¿reintentan agresivamente los scripts que fallan?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify scripts are not leaving records locked on error</source>
        <translation>Compruebe que los scripts no dejan registros bloqueados cuando hay un error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check if scheduled scripts are running during peak usage</source>
        <translation>Compruebe si hay scripts programados ejecutándose en horas de uso intenso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server Crash / Instability</source>
        <translation>Fallo o inestabilidad del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process crashes and/or mass disconnections detected. The FileMaker Server process may have crashed and restarted.</source>
        <translation>Se detectaron fallos de proceso o desconexiones masivas. Puede que el proceso de FileMaker Server haya fallado y se haya reiniciado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Event Log for Event 701 crash details</source>
        <translation>Consulte en el registro de eventos los detalles del fallo del evento 701</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review crash logs (fmscwpc) for stack traces</source>
        <translation>Revise los registros de fallos (fmscwpc) en busca de trazas de pila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if the crash correlates with specific client operations</source>
        <translation>Compruebe si el fallo se relaciona con operaciones concretas de clientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify server is running the latest FMS patch</source>
        <translation>Compruebe que el servidor tiene el último parche de FMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor for recurring crashes at similar times</source>
        <translation>Vigile si hay fallos recurrentes a horas parecidas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>API Load Impact</source>
        <translation>Impacto de la carga de API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors coincide with performance degradation. Heavy API traffic may be contributing to server load, or the performance issues are causing API timeouts.</source>
        <translation>Los errores de Data API coinciden con una degradación del rendimiento. Puede que el tráfico intenso de API contribuya a la carga del servidor, o que los problemas de rendimiento provoquen tiempos de espera agotados en la API.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review Data API request volume and error codes</source>
        <translation>Revise el volumen de solicitudes y los códigos de error de Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if API clients are retrying failed requests (amplifying load)</source>
        <translation>Compruebe si los clientes de API reintentan las solicitudes fallidas (lo que amplifica la carga)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider API rate limiting if not already configured</source>
        <translation>Considere limitar la tasa de la API si aún no está configurado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify API session management — leaked sessions consume resources</source>
        <translation>Compruebe la gestión de sesiones de la API: las sesiones no cerradas consumen recursos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Persistent Script Errors</source>
        <translation>Errores de script persistentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 script errors detected across 1 burst. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>Se detectaron %1 errores de script en 1 ráfaga. Pueden indicar errores no gestionados en scripts programados o activados por desencadenantes.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 script errors detected across %n bursts. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>
            <numerusform>Se detectaron %1 errores de script en %n ráfaga. Pueden indicar errores no gestionados en scripts programados o activados por desencadenantes.</numerusform>
            <numerusform>Se detectaron %1 errores de script en %n ráfagas. Pueden indicar errores no gestionados en scripts programados o activados por desencadenantes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review the error codes in the anomaly details above to identify the root cause</source>
        <translation>Revise los códigos de error en los detalles de la anomalía de arriba para identificar la causa raíz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if scripts have proper error handling (Set Error Capture + If Get(LastError))</source>
        <translation>Compruebe si los scripts gestionan bien los errores (Establecer captura de errores + Si Get(LastError))</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for PSoS calls where found set may be empty — a common source of benign 401 errors</source>
        <translation>Busque llamadas PSoS en las que el conjunto encontrado pueda estar vacío: una fuente habitual de errores 401 inofensivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter in Detection Thresholds to exclude known noise error codes</source>
        <translation>Use el filtro Omitir errores en Umbrales de detección para excluir códigos de error irrelevantes conocidos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>API Error Spike</source>
        <translation>Pico de errores de API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 API errors from %2 without corresponding server performance degradation. The errors may be client-side issues or expected application behavior.</source>
        <translation>%1 errores de API de %2 sin una degradación correspondiente del rendimiento del servidor. Pueden ser problemas del lado del cliente o un comportamiento esperado de la aplicación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Review the specific error codes — some (like 401) may indicate expected application logic</source>
        <translation>Revise los códigos de error concretos: algunos (como 401) pueden indicar una lógica de aplicación esperada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check if API clients are sending malformed requests or hitting missing layouts</source>
        <translation>Compruebe si los clientes de API envían solicitudes mal formadas o piden presentaciones que no existen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify related table configurations if errors reference empty relationships</source>
        <translation>Compruebe la configuración de las tablas relacionadas si los errores hacen referencia a relaciones vacías</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter to exclude known benign error codes from detection</source>
        <translation>Use el filtro Omitir errores para excluir de la detección códigos de error inofensivos conocidos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event Log Error Burst</source>
        <translation>Ráfaga de errores en el registro de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 server errors detected in the Event Log. Review the event IDs and descriptions to determine severity.</source>
        <translation>Se detectaron %1 errores del servidor en el registro de eventos. Revise los ID de evento y las descripciones para determinar la gravedad.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the specific event IDs in the anomaly details above</source>
        <translation>Consulte los ID de evento concretos en los detalles de la anomalía de arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for recurring event IDs that may indicate a persistent issue</source>
        <translation>Busque ID de evento recurrentes que puedan indicar un problema persistente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cross-reference with Event Log view for full context around each error</source>
        <translation>Contraste con la vista Registro de eventos para ver el contexto completo de cada error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Omit Errors filter to exclude known benign event IDs from detection</source>
        <translation>Use el filtro Omitir errores para excluir de la detección ID de evento inofensivos conocidos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for external factors: OS updates, antivirus scans, backup storage I/O</source>
        <translation>Compruebe factores externos: actualizaciones del sistema operativo, análisis antivirus, E/S del almacenamiento de copias de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Performance Troubleshooter for detailed elapsed time drill-down</source>
        <translation>Use el solucionador de problemas de rendimiento para desglosar en detalle el tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server hardware utilization during this window</source>
        <translation>Revise el uso del hardware del servidor durante esta ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Narrow the date range around this spike and check individual log views for context</source>
        <translation>Acote el intervalo de fechas alrededor de este pico y consulte las vistas de cada registro para obtener contexto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation</source>
        <translation>Degradación del rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time spikes detected in server stats, but no anomalies were found in other loaded log types during this window. The cause may be external to FileMaker Server.</source>
        <translation>Se detectaron picos de tiempo transcurrido en las estadísticas del servidor, pero no se encontraron anomalías en los demás tipos de registro cargados durante esta ventana. La causa puede ser ajena a FileMaker Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed time spikes detected in server stats. Load additional log types (Event, TopCallStats, ClientStats) for deeper analysis.</source>
        <translation>Se detectaron picos de tiempo transcurrido en las estadísticas del servidor. Cargue más tipos de registro (Event, TopCallStats, ClientStats) para un análisis más profundo.</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 (1 burst)</source>
        <translation>%1 (1 ráfaga)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n bursts)</source>
        <translation>
            <numerusform>%1 (%n ráfaga)</numerusform>
            <numerusform>%1 (%n ráfagas)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Failing Scripts</source>
        <translation>Scripts que más fallan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Error Codes</source>
        <translation>Códigos de error de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Error Codes</source>
        <translation>Códigos de error de API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow Operations</source>
        <translation>Operaciones lentas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier Clients</source>
        <translation>Clientes atípicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak Elapsed Time</source>
        <translation>Tiempo transcurrido máximo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN → WHO → WHAT)</source>
        <translation>Use el solucionador de problemas de rendimiento para analizar más a fondo el tiempo transcurrido (CUÁNDO → QUIÉN → QUÉ)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check Event Log view for full server event history around this time window</source>
        <translation>Consulte la vista Registro de eventos para ver el historial completo de eventos del servidor en torno a esta ventana de tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Top Call Stats to identify specific expensive operations and target tables</source>
        <translation>Revise Llamadas principales para identificar las operaciones costosas concretas y las tablas de destino</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verify network infrastructure stability during this period</source>
        <translation>Compruebe la estabilidad de la infraestructura de red durante este periodo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This incident spans %1 — consider whether multiple root causes may be involved</source>
        <translation>Este incidente abarca %1: valore si puede haber varias causas raíz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export log data to CSV for offline analysis or sharing with Claris support</source>
        <translation>Exporte los datos de registro a CSV para analizarlos sin conexión o compartirlos con el soporte de Claris</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+90"/>
        <source>1 log type: %1</source>
        <translation>1 tipo de registro: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n log types: %1</source>
        <translation>
            <numerusform>%n tipo de registro: %1</numerusform>
            <numerusform>%n tipos de registro: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFilePicker</name>
    <message>
        <location filename="../../src/app/import/LogFilePicker.cpp" line="+197"/>
        <source>Log Files (*.log *.txt)</source>
        <translation>Archivos de registro (*.log *.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogType</name>
    <message>
        <location filename="../../src/model/LogType.cpp" line="+18"/>
        <source>Top Call Stats</source>
        <translation>Llamadas principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most expensive database operations with detailed timing breakdown</source>
        <translation>Operaciones de base de datos más costosas, con desglose de tiempos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server events, errors, schedule execution, and process management</source>
        <translation>Eventos del servidor, errores, ejecución de programaciones y gestión de procesos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Registro de acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client connections, disconnections, and database access patterns</source>
        <translation>Conexiones y desconexiones de clientes y patrones de acceso a bases de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Stats</source>
        <translation>Estadísticas de clientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-client resource consumption and performance metrics</source>
        <translation>Consumo de recursos y métricas de rendimiento por cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats</source>
        <translation>Estadísticas del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregate server health: cache hit %, clients, disk I/O, calls/sec</source>
        <translation>Estado global del servidor: aciertos de caché %, clientes, E/S de disco, llamadas/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Events</source>
        <translation>Eventos de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors from scheduled tasks</source>
        <translation>Errores de ejecución de scripts de tareas programadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Errors</source>
        <translation>Errores de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server-side script errors: which script, step, and error code (Set Error Logging)</source>
        <translation>Errores de script del servidor: script, paso y código de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FileMaker Data API request/response activity</source>
        <translation>Actividad de solicitudes y respuestas de FileMaker Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData API request/response activity</source>
        <translation>Actividad de solicitudes y respuestas de OData API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console alerts, CPU/memory notifications</source>
        <translation>Alertas de Admin Console, notificaciones de CPU y memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing</source>
        <translation>Publicación web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine crash diagnostics and stack traces</source>
        <translation>Diagnósticos de fallos y trazas de pila de Web Publishing Engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Schedules</source>
        <translation>Carga de programaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule import results and missing file warnings</source>
        <translation>Resultados de importación de programaciones y avisos de archivos que faltan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE Log</source>
        <translation>Registro de WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine request logs (XML/JSON)</source>
        <translation>Registros de solicitudes de Web Publishing Engine (XML/JSON)</translation>
    </message>
</context>
<context>
    <name>MarkdownTextView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="-90"/>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open this address in your browser?</source>
        <translation>¿Abrir esta dirección en el navegador?</translation>
    </message>
</context>
<context>
    <name>OpenAICompatibleClient</name>
    <message>
        <location filename="../../src/ai/providers/OpenAICompatibleClient.cpp" line="+262"/>
        <source>Authentication failed — check the API key for this connection.</source>
        <translation>Error de autenticación: compruebe la clave de API de esta conexión.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewCards.cpp" line="+19"/>
        <location line="+28"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="-27"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — your selected model is remote, so analysis leaves this computer</source>
        <translation> — el modelo seleccionado es remoto, así que el análisis sale de este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> locally</source>
        <translation> en local</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI Assistant — %1</source>
        <translation>Asistente de IA: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 connected%2. Use &quot;Explain These Findings&quot; on any view where your filtered data fits in the model&apos;s context window for AI-powered analysis.</source>
        <translation>Conectado a %1%2. Use &quot;Explicar estos hallazgos&quot; en cualquier vista cuyos datos filtrados quepan en la ventana de contexto del modelo para obtener un análisis con IA.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Server — %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected to FMS %1. Server metadata is enriching your log analysis.</source>
        <translation>Conectado a FMS %1. Los metadatos del servidor enriquecen el análisis de registros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live metadata — database sizes, client sessions, and configuration details.</source>
        <translation>Conéctese a su FileMaker Server para enriquecer el análisis de registros con metadatos en vivo: tamaños de bases de datos, sesiones de clientes y detalles de configuración.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Performance Troubleshooter</source>
        <translation>Solucionador de problemas de rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guided 3-step drill-down to identify performance bottlenecks</source>
        <translation>Desglose guiado en 3 pasos para identificar cuellos de botella de rendimiento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-log anomaly detection — find incidents that span multiple log types with configurable thresholds</source>
        <translation>Detección de anomalías entre registros: encuentre incidentes que abarcan varios tipos de registro, con umbrales configurables</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Activity Timeline</source>
        <translation>Línea de tiempo de actividad del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeline of all server activity — scheduled scripts, PSoS sessions, and client connections across all types</source>
        <translation>Línea de tiempo de toda la actividad del servidor: scripts programados, sesiones PSoS y conexiones de clientes de todos los tipos</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n log type(s) loaded</source>
        <translation>
            <numerusform>%n tipo de registro cargado</numerusform>
            <numerusform>%n tipos de registro cargados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="+119"/>
        <source>NUL bytes stood over the rest of this line where text may have been: it begins as an entry&apos;s timestamp but opens no entry, and the entry before it does not go on in it. It was left out.</source>
        <translation>Había bytes NUL sobre el resto de esta línea, donde pudo haber texto: empieza como la marca de tiempo de una entrada pero no abre ninguna, y la entrada anterior no continúa en ella. Se ha omitido.</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last byte); each was replaced by �</source>
        <translation>El archivo es UTF-16 y hay bytes en esta línea que no son texto UTF-16 (un sustituto sin pareja o un último byte suelto); cada uno se ha reemplazado por �</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no character or a cut last one); each was replaced by �</source>
        <translation>El archivo es UTF-32 y hay bytes en esta línea que no son texto UTF-32 (un valor que no es un carácter o un último valor cortado); cada uno se ha reemplazado por �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes in this line are no UTF-8 text; each was replaced by �</source>
        <translation>Hay bytes en esta línea que no son texto UTF-8; cada uno se ha reemplazado por �</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A carriage return inside this line does not end it (the next line opens no entry); it was kept as part of the text</source>
        <translation>Un retorno de carro dentro de esta línea no la termina (la línea siguiente no abre ninguna entrada); se ha conservado como parte del texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes between two parts of the file at this line were no text (NUL bytes or a byte-order mark); they were left out</source>
        <translation>Los bytes entre dos partes del archivo en esta línea no eran texto (bytes NUL o una marca de orden de bytes); se omitieron</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Error reading file: </source>
        <translation>Error al leer el archivo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not determine log file type</source>
        <translation>No se pudo determinar el tipo de archivo de registro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvane doesn&apos;t analyze this log type — skipped</source>
        <translation>Quorvane no analiza este tipo de registro: omitido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File holds only NUL bytes and no text</source>
        <translation>El archivo solo contiene bytes NUL y ningún texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is 200 MB or larger</source>
        <translation>El archivo ocupa 200 MB o más</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.</source>
        <translation>Leído como tipo de registro %1, pero ninguna línea es una entrada de ese tipo; no se ha cargado nada de él.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 character. It was read as Windows-1252 (Western European).</source>
        <translation>El archivo no es UTF-8: contiene bytes que no son texto UTF-8 y ningún carácter UTF-8. Se ha leído como Windows-1252 (Europa occidental).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line of the file is no UTF-8 text; it was read as Windows-1252 (Western European).</source>
        <translation>Una línea del archivo no es texto UTF-8; se ha leído como Windows-1252 (Europa occidental).</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines of the file are no UTF-8 text; they were read as Windows-1252 (Western European).</source>
        <translation>
            <numerusform>%n línea del archivo no es texto UTF-8; se ha leído como Windows-1252 (Europa occidental).</numerusform>
            <numerusform>%n líneas del archivo no son texto UTF-8; se han leído como Windows-1252 (Europa occidental).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bytes in line %1 of the file are no text that could be decoded; they were replaced by �.</source>
        <translation>Hay bytes en la línea %1 del archivo que no son texto decodificable; se sustituyeron por �.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines of the file hold bytes that are no text that could be decoded, the first line %1; those bytes were replaced by �.</source>
        <translation>
            <numerusform>%n línea del archivo contiene bytes que no son texto decodificable (la primera: línea %1); esos bytes se sustituyeron por �.</numerusform>
            <numerusform>%n líneas del archivo contienen bytes que no son texto decodificable (la primera: línea %1); esos bytes se sustituyeron por �.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after it was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>Una serie de bytes NUL (%1 bytes) está en la línea %2 del archivo, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. El texto posterior se leyó por separado del texto anterior y, donde no abre ninguna entrada, se omitió y se notificó; solo los bytes NUL entre los bytes de un mismo carácter lo dejan entero.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after each was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>
            <numerusform>%n serie de bytes NUL (%1 bytes en total) está en las líneas %2 del archivo, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. El texto posterior se leyó por separado del texto anterior y, donde no abre ninguna entrada, se omitió y se notificó; solo los bytes NUL entre los bytes de un mismo carácter lo dejan entero.</numerusform>
            <numerusform>%n series de bytes NUL (%1 bytes en total) están en las líneas %2 del archivo, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. El texto posterior a cada una se leyó por separado del texto anterior y, donde no abre ninguna entrada, se omitió y se notificó; solo los bytes NUL entre los bytes de un mismo carácter lo dejan entero.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file changed while it was read; only what it held when reading began was loaded. Load it again for the rest.</source>
        <translation>El archivo cambió mientras se leía; solo se cargó lo que contenía al empezar la lectura. Vuelva a cargarlo para el resto.</translation>
    </message>
    <message>
        <location filename="../../src/model/store/RegularFile.cpp" line="+34"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="-27"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. The last whole line before them is line %2.</source>
        <translation>El archivo termina en %1 bytes NUL, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. La última línea completa antes de ellos es la línea %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut line %2 short; the last whole line is line %3.</source>
        <translation>El archivo termina en %1 bytes NUL, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. Cortan la línea %2; la última línea completa es la línea %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut its first line short.</source>
        <translation>El archivo termina en %1 bytes NUL, donde puede faltar texto, como lo deja en un registro un fallo o un corte de corriente. Cortan su primera línea.</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>NUL bytes stood before this line where text may have been: it opens no entry, and the entry before them does not go on in it. It was left out.</source>
        <translation>Antes de esta línea había bytes NUL donde pudo haber texto: no abre ninguna entrada, y la entrada anterior a ellos no continúa en ella. Se omitió.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+186"/>
        <location filename="../../src/views/shared/PrintAfterRun.cpp" line="+63"/>
        <source>Preparing the pages for printing…</source>
        <translation>Preparando las páginas para imprimir…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sending the pages to the printer…</source>
        <translation>Enviando las páginas a la impresora…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
</context>
<context>
    <name>PrintPageHeader</name>
    <message>
        <location filename="../../src/components/print/PrintPageHeader.cpp" line="+45"/>
        <location line="+22"/>
        <source> (cont.)</source>
        <translation> (cont.)</translation>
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
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be created: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The pages could not be drawn.</source>
        <translation>No se pudieron dibujar las páginas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+41"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF was not saved.</source>
        <translation>No se guardó el PDF.</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintSequence.cpp" line="+16"/>
        <source>Quorvane — </source>
        <translation>Quorvane — </translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+128"/>
        <source>There are no pages to print.</source>
        <translation>No hay páginas que imprimir.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The printer did not accept the pages.</source>
        <translation>La impresora no aceptó las páginas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="+120"/>
        <source>This screen is not available in this build of Quorvane.</source>
        <translation>Esta pantalla no está disponible en esta compilación de Quorvane.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Logs</source>
        <translation>Importar registros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Solucionador de problemas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>Línea de tiempo de actividad del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>Importar DDR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parser Unknowns</source>
        <translation>Líneas no reconocidas</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+23"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ServerConnectionState</name>
    <message>
        <location filename="../../src/server/ServerConnectionState.cpp" line="+49"/>
        <source>Invalid server URL.</source>
        <translation>URL del servidor no válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the user name and password from the address; enter them in their own fields.</source>
        <translation>Quite el nombre de usuario y la contraseña de la dirección; introdúzcalos en sus propios campos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credentials are only sent over HTTPS. Use an https:// address for this server.</source>
        <translation>Las credenciales solo se envían por HTTPS. Use una dirección https:// para este servidor.</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Connection cancelled — certificate not trusted.</source>
        <translation>Conexión cancelada: certificado no fiable.</translation>
    </message>
</context>
<context>
    <name>Severity</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-24"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>StreamingMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+136"/>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantState</name>
    <message>
        <location filename="../../src/ai/AIAssistantState.cpp" line="+14"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The model %1 is chosen until you quit, but this could not be saved.</source>
        <translation>El modelo %1 queda elegido hasta que salga, pero no se pudo guardar.</translation>
    </message>
    <message>
        <location filename="../../src/ai/AIAssistantAsking.cpp" line="+49"/>
        <source>No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.</source>
        <translation>No hay ningún modelo de IA disponible. Compruebe que Ollama o LM Studio están en ejecución y que hay un modelo seleccionado.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>The model returned no answer. The question may not fit the model&apos;s context window of %1 tokens.</source>
        <translation>El modelo no devolvió ninguna respuesta. Puede que la pregunta no quepa en la ventana de contexto del modelo de %1 tokens.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantView</name>
    <message>
        <location filename="../../src/views/assistant/AIAssistantView.cpp" line="+117"/>
        <location line="+7"/>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% local by default — Ollama or LM Studio, or connect your own custom or cloud model</source>
        <translation>100% local de forma predeterminada: Ollama o LM Studio, o conecte su propio modelo personalizado o en la nube</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Refresh providers and models</source>
        <translation>Actualizar proveedores y modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gestionar conexiones…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add or edit custom and cloud (API-key) endpoints</source>
        <translation>Añadir o editar endpoints personalizados y en la nube (con clave de API)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Select Model</source>
        <translation>Seleccionar modelo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Local model — nothing leaves this computer.</source>
        <translation>Modelo local: nada sale de este equipo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote model — your data leaves this computer</source>
        <translation>Modelo remoto: sus datos salen de este equipo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Model size affects reliability: larger local models generally produce more accurate analysis, while very small ones are more likely to miss or invent details — so verify findings against the log. Larger models also need more memory and can lag on older machines. Pick what runs well on your hardware.</source>
        <translation>El tamaño del modelo influye en su fiabilidad: los modelos locales más grandes suelen dar análisis más precisos, mientras que los muy pequeños tienden más a pasar por alto o inventar detalles, así que compruebe los hallazgos en el registro. Los modelos más grandes también necesitan más memoria y pueden ir lentos en equipos antiguos. Elija el que funcione bien en su hardware.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model size, log content, and hardware. Verify any finding against the actual log entries before acting on it.</source>
        <translation>Los LLM pueden alucinar, pasar por alto detalles o malinterpretar sus datos, y la calidad varía según el tamaño del modelo, el contenido del registro y el hardware. Compruebe cualquier hallazgo en las entradas reales del registro antes de actuar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AI Enhancements</source>
        <translation>Funciones de IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The AI analyzes your log data and reports key findings using the selected model. It is available on any view where the currently loaded and filtered data fits within the model&apos;s context window.</source>
        <translation>La IA analiza sus datos de registro e informa de los hallazgos clave con el modelo seleccionado. Está disponible en cualquier vista cuyos datos cargados y filtrados quepan en la ventana de contexto del modelo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Explain These Findings</source>
        <translation>Explicar estos hallazgos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it to get a one-time AI analysis of your current data. If the filtered data does not fit in the model&apos;s context window, it opens the AI Analysis panel with the size of the data and the model&apos;s budget instead — try a narrower date filter or a model with a larger context window.</source>
        <translation>En las vistas de registro, el solucionador de problemas y otras pantallas aparece un botón morado en la barra de herramientas. Haga clic en él para obtener un análisis puntual con IA de los datos actuales. Si los datos filtrados no caben en la ventana de contexto del modelo, abre en su lugar el panel Análisis con IA con el tamaño de los datos y el presupuesto del modelo: pruebe un filtro de fechas más estrecho o un modelo con una ventana de contexto mayor.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly with timestamps, severities, metrics, and affected log types — to provide deeper root cause analysis.</source>
        <translation>En el paso 2 (Análisis), la IA recibe la línea de tiempo completa del incidente (cada anomalía con su fecha y hora, gravedad, métricas y tipos de registro afectados) para un análisis más profundo de la causa raíz.</translation>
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
        <translation>Solucionador de problemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top operations, and provide targeted recommendations.</source>
        <translation>Tras desglosar hasta un cliente concreto en el paso 3, la IA puede analizar los cuellos de botella y las operaciones principales y dar recomendaciones específicas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load logs to enable</source>
        <translation>Cargue registros para activarlo</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+9"/>
        <source>AI Connections</source>
        <translation>Conexiones de IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantization</source>
        <translation>Cuantización</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Running analysis sends your filtered log data to “%1”. Only use endpoints you trust.</source>
        <translation>Al ejecutar el análisis, sus datos de registro filtrados se envían a “%1”. Use solo endpoints de confianza.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionCard</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionCard.cpp" line="+40"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An API key is saved for this connection</source>
        <translation>Hay una clave de API guardada para esta conexión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not saved: in use until you quit.</source>
        <translation>Sin guardar: en uso hasta que salga.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected — 1 model</source>
        <translation>Conectado: 1 modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected — %1 models</source>
        <translation>Conectado: %1 modelos</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionsView</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionsView.cpp" line="+56"/>
        <source>Connect to any AI server that speaks the OpenAI-compatible API — a local tool on a custom port, a model server on your network, or a cloud provider with your own API key. Ollama and LM Studio on their default ports are detected automatically and don&apos;t need an entry here.</source>
        <translation>Conéctese a cualquier servidor de IA que use la API compatible con OpenAI: una herramienta local en un puerto personalizado, un servidor de modelos de su red o un proveedor en la nube con su propia clave de API. Ollama y LM Studio en sus puertos predeterminados se detectan automáticamente y no necesitan una entrada aquí.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No custom connections yet</source>
        <translation>Aún no hay conexiones personalizadas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add one to use a custom port, a server on your network, or a cloud model.</source>
        <translation>Añada una para usar un puerto personalizado, un servidor de su red o un modelo en la nube.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Connection</source>
        <translation>Añadir conexión</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>100% local by default. Connections you add here may send your log data off this computer — only the ones you choose to use.</source>
        <translation>100% local de forma predeterminada. Las conexiones que añada aquí pueden enviar sus datos de registro fuera de este equipo, pero solo las que decida usar.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The API key of “%1” could not be removed from the system keychain: %2 Remove it there by hand; its name is the connection&apos;s keychain account.</source>
        <translation>No se pudo quitar la clave de API de “%1” del llavero del sistema: %2 Quítela allí a mano; su nombre es la cuenta de llavero de la conexión.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>API key not removed</source>
        <translation>No se quitó la clave de API</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No response — check the URL, port, and that the server is running.</source>
        <translation>Sin respuesta: compruebe la URL, el puerto y que el servidor esté en ejecución.</translation>
    </message>
</context>
<context>
    <name>quorvane::AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+66"/>
        <source>Customize the question the AI is asked when you click &quot;Explain These Findings&quot; on each view. Leave a field empty to use the built-in default. Click Reset to clear an override.</source>
        <translation>Personalice la pregunta que se hace a la IA al hacer clic en «Explicar estos hallazgos» en cada vista. Deje un campo vacío para usar el valor integrado. Haga clic en Restablecer para quitar una personalización.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Analysis Views</source>
        <translation>Vistas de análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Views</source>
        <translation>Vistas de registro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Solucionador de problemas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gantt Chart</source>
        <translation>Diagrama de Gantt</translation>
    </message>
</context>
<context>
    <name>quorvane::AccessLogView</name>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+121"/>
        <source>Analyzing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+211"/>
        <source>The figures on this page cover every entry in the date range (%1); only the table follows the filter.</source>
        <translation>Las cifras de esta página abarcan todas las entradas del intervalo de fechas (%1); solo la tabla sigue el filtro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-63"/>
        <location line="+6"/>
        <location line="+52"/>
        <location line="+149"/>
        <source>Access Log</source>
        <translation>Registro de acceso</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-193"/>
        <source>Total Entries</source>
        <translation>Entradas totales</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-160"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-141"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+13"/>
        <location line="+66"/>
        <source>Client</source>
        <translation>Cliente</translation>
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
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-31"/>
        <source>Account</source>
        <translation>Cuenta</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+30"/>
        <source>Opens</source>
        <translation>Aperturas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Closes</source>
        <translation>Cierres</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Unique Users</source>
        <translation>Usuarios únicos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Accessed</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DB Opens</source>
        <translation>Aperturas de BD</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unique DBs</source>
        <translation>BD únicas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 entry shown</source>
        <translation>1 entrada mostrada</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Access Log — Database Activity</source>
        <translation>Registro de acceso: actividad de bases de datos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Log — User Activity (%1)</source>
        <translation>Registro de acceso: actividad de usuarios (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>first %1 of %2 entries</source>
        <translation>primeras %1 de %2 entradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log — Table</source>
        <translation>Registro de acceso: tabla</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-104"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Denied</source>
        <translation>Denegados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Seen</source>
        <translation>Última vez</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrada mostrada</numerusform>
            <numerusform>%1 entradas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action: %1</source>
        <translation>Acción: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client: %1</source>
        <translation>Cliente: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de datos: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Total entries: %1</source>
        <translation>Entradas totales: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique users: %1</source>
        <translation>Usuarios únicos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections: %1</source>
        <translation>Conexiones: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Databases: %1</source>
        <translation>Bases de datos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied: %1</source>
        <translation>Denegados: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+24"/>
        <source>Client Types</source>
        <translation>Tipos de cliente</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-6"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-165"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+56"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+11"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>All Actions</source>
        <translation>Todas las acciones</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogServerFacts.cpp" line="+78"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>enabled</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro/Go timeout: %1 (%2)</source>
        <translation>Tiempo de espera Pro/Go: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect timeout: %1 min</source>
        <translation>Tiempo de espera WebDirect: %1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ODBC/JDBC: %1</source>
        <translation>ODBC/JDBC: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>quorvane::AnalysisPanelView</name>
    <message>
        <location filename="../../src/views/assistant/AnalysisPanelView.cpp" line="+230"/>
        <source>AI Analysis</source>
        <translation>Análisis con IA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remote model — data leaves this Mac</source>
        <translation>Modelo remoto: los datos salen de este equipo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dataset Fits!</source>
        <translation>¡El conjunto de datos cabe!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dataset Too Large for AI</source>
        <translation>Conjunto de datos demasiado grande para la IA</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current dataset</source>
        <translation>Conjunto de datos actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt budget</source>
        <translation>Presupuesto del prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over by</source>
        <translation>Exceso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Run AI Analysis</source>
        <translation>Ejecutar análisis con IA</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>To reduce the dataset size:</source>
        <translation>Para reducir el tamaño del conjunto de datos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use a shorter date range (7d, 24h)</source>
        <translation>Use un intervalo de fechas más corto (7d, 24h)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a model with a larger context window</source>
        <translation>Seleccione un modelo con una ventana de contexto mayor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Measuring the size of the data…</source>
        <translation>Midiendo el tamaño de los datos…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analysis starts as soon as the size is known.</source>
        <translation>El análisis comienza en cuanto se conoce el tamaño.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Context window: %1 tokens, said by the server</source>
        <translation>Ventana de contexto: %1 tokens, indicada por el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context window: %1 tokens, set by you</source>
        <translation>Ventana de contexto: %1 tokens, fijada por usted</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked against what the server says it read</source>
        <translation>Ventana de contexto: %1 tokens, estimada: no hace rechazar nada, y la respuesta se comprueba con lo que el servidor dice haber leído</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> tokens</source>
        <translation> tokens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> tokens (half the context, at least 500)</source>
        <translation> tokens (la mitad del contexto, al menos 500)</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unfinished answer</source>
        <translation>Respuesta sin terminar</translation>
    </message>
</context>
<context>
    <name>quorvane::Application</name>
    <message>
        <location filename="../../src/app/shell/Application.cpp" line="+113"/>
        <source>AI Prompts</source>
        <translation>Prompts de IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Connections</source>
        <translation>Conexiones de IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Servers</source>
        <translation>Servidores de confianza</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose Files...</source>
        <translation>Elegir archivos...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane Help</source>
        <translation>Ayuda de Quorvane</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some Files Were Not Loaded</source>
        <translation>Algunos archivos no se cargaron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the chosen files were loaded.</source>
        <translation>No se cargó ninguno de los archivos elegidos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files were not loaded:</source>
        <translation>Estos archivos no se cargaron:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+2"/>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Settings not saved</source>
        <translation>Ajustes sin guardar</translation>
    </message>
</context>
<context>
    <name>quorvane::BackupBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+275"/>
        <source>Backup Configuration</source>
        <translation>Configuración de copias de seguridad</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Backup path: %1</source>
        <translation>Ruta de copia de seguridad: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parallel backup: %1</source>
        <translation>Copia de seguridad en paralelo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>quorvane::CertificateBox</name>
    <message>
        <location line="-101"/>
        <source>SSL Certificate</source>
        <translation>Certificado SSL</translation>
    </message>
</context>
<context>
    <name>quorvane::ChartView</name>
    <message>
        <location filename="../../src/components/charts/ChartView.cpp" line="+66"/>
        <source>Drag to save the chart as a PNG file</source>
        <translation>Arrastre para guardar el gráfico como archivo PNG</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export or drag out the chart</source>
        <translation>Exportar o arrastrar el gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
</context>
<context>
    <name>quorvane::ClearableChip</name>
    <message>
        <location filename="../../src/views/stats/StatsScreenParts.cpp" line="+213"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>quorvane::ClientStatsView</name>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+374"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+73"/>
        <location line="+202"/>
        <source>Client Stats</source>
        <translation>Estadísticas de clientes</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-201"/>
        <source>Total Intervals</source>
        <translation>Intervalos totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Clientes únicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Calls</source>
        <translation>Llamadas totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Elapsed</source>
        <translation>Transcurrido total</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>1 cliente con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>
            <numerusform>%1 cliente con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media</numerusform>
            <numerusform>%1 clientes con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Raw Client Statistics (1 entry)</source>
        <translation>Estadísticas de clientes sin procesar (1 entrada)</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-251"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-90"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-153"/>
        <source>Max Elapsed</source>
        <translation>Transcurrido máx.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Total Network</source>
        <translation>Red total</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-198"/>
        <source>1 client</source>
        <translation>1 cliente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 cliente</numerusform>
            <numerusform>%1 clientes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-4"/>
        <location line="+12"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+179"/>
        <location line="+42"/>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-28"/>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <location line="+34"/>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-26"/>
        <source>Bytes In</source>
        <translation>Bytes entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Bytes Out</source>
        <translation>Bytes salida</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+13"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+17"/>
        <source>Net In</source>
        <translation>Red entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Red salida</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-229"/>
        <source>The figures on this page cover every call in the date range (%1); only the raw statistics follow the selected time range.</source>
        <translation>Las cifras de esta página abarcan todas las llamadas del intervalo de fechas (%1); solo las estadísticas sin procesar siguen el intervalo de tiempo seleccionado.</translation>
    </message>
    <message>
        <location line="+239"/>
        <source>Unique clients: %1</source>
        <translation>Clientes únicos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total calls: %1</source>
        <translation>Llamadas totales: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total elapsed: %1</source>
        <translation>Transcurrido total: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Máx.: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+16"/>
        <source>Top Resource Consumers</source>
        <translation>Mayores consumidores de recursos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Client Stats — Charts</source>
        <translation>Estadísticas de clientes: gráficos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Top Clients Time Breakdown</source>
        <translation>Reparto del tiempo de los clientes principales</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Client Stats — Client Summary</source>
        <translation>Estadísticas de clientes: resumen por cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 clients</source>
        <translation>primeros %1 de %2 clientes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Stats — Raw Statistics</source>
        <translation>Estadísticas de clientes: estadísticas sin procesar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>primeras %1 de %2 entradas</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Client Summary</source>
        <translation>Resumen de clientes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Stats — Summary</source>
        <translation>Estadísticas de clientes: resumen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats — Raw</source>
        <translation>Estadísticas de clientes: sin procesar</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-19"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+35"/>
        <source>Remote Calls Over Time</source>
        <translation>Llamadas remotas a lo largo del tiempo</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Arrastre para filtrar la tabla</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-16"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-133"/>
        <location line="+34"/>
        <location line="+102"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+8"/>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-69"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean: %1</source>
        <translation>1 cliente con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean: %2</source>
        <translation>
            <numerusform>%1 cliente con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media: %2</numerusform>
            <numerusform>%1 clientes con tiempo transcurrido &gt; 2 desviaciones estándar sobre la media: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+29"/>
        <source>Anomalous Clients Detected</source>
        <translation>Clientes anómalos detectados</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+28"/>
        <source>Raw Client Statistics (%1 entries)</source>
        <translation>
            <numerusform>Estadísticas de clientes sin procesar (%1 entrada)</numerusform>
            <numerusform>Estadísticas de clientes sin procesar (%1 entradas)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/analysis/ClientStatsAnalysis.cpp" line="+311"/>
        <source>Remote Calls</source>
        <translation>Llamadas remotas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-8"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-98"/>
        <location line="+32"/>
        <source>Wait</source>
        <translation>Espera</translation>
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
        <translation>Procesamiento</translation>
    </message>
</context>
<context>
    <name>quorvane::ConnectionEditor</name>
    <message>
        <location filename="../../src/app/settings/ConnectionEditor.cpp" line="+73"/>
        <source>Add Connection</source>
        <translation>Añadir conexión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Connection</source>
        <translation>Editar conexión</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>e.g. OpenAI, Office GPU box</source>
        <translation>p. ej., OpenAI, GPU de la oficina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill in a common endpoint, then add your key if needed.</source>
        <translation>Rellene un endpoint habitual y añada su clave si hace falta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Base URL</source>
        <translation>URL base</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The OpenAI-style base URL, including the version segment (usually ends in /v1).</source>
        <translation>La URL base al estilo de OpenAI, incluido el segmento de versión (suele terminar en /v1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>API Key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved — type to replace</source>
        <translation>Guardada: escriba para sustituirla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste your API key</source>
        <translation>Pegue su clave de API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the saved key</source>
        <translation>Quitar la clave guardada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave blank for local servers. Stored securely in the system keychain — never written to disk in the clear.</source>
        <translation>Déjelo en blanco para servidores locales. Se guarda de forma segura en el llavero del sistema; nunca se escribe en el disco sin cifrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address now names another server: the saved key is not sent there. Type the key again to use it with this server; otherwise saving removes it.</source>
        <translation>La dirección ahora indica otro servidor: la clave guardada no se envía allí. Vuelva a escribir la clave para usarla con este servidor; si no, al guardar se quitará.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This endpoint is not on this computer. Log data you analyze with it will be sent to that server.</source>
        <translation>Este endpoint no está en este equipo. Los datos de registro que analice con él se enviarán a ese servidor.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Without Testing</source>
        <translation>Guardar sin probar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>No parece una URL válida.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Couldn&apos;t connect — check the URL, port, and that the server is running.</source>
        <translation>No se pudo conectar: compruebe la URL, el puerto y que el servidor esté en ejecución.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The saved key could not be removed from the system keychain.</source>
        <translation>No se pudo quitar la clave guardada del llavero del sistema.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key could not be stored in the system keychain.</source>
        <translation>No se pudo guardar la clave en el llavero del sistema.</translation>
    </message>
</context>
<context>
    <name>quorvane::ContextWindowEditor</name>
    <message>
        <location filename="../../src/views/assistant/ContextWindowEditor.cpp" line="+93"/>
        <source>Context Window</source>
        <translation>Ventana de contexto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>tokens</source>
        <translation>tokens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to the auto-detected value</source>
        <translation>Restablecer el valor detectado automáticamente</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>Estimado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Guessed from the model&apos;s name: the server does not say the context window it runs the model with.</source>
        <translation>Estimado a partir del nombre del modelo: el servidor no indica con qué ventana de contexto ejecuta el modelo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model is not loaded: this is only what the server would load it with. It is asked again after each answer.</source>
        <translation>El modelo no está cargado: es solo con lo que el servidor lo cargaría. Se vuelve a preguntar tras cada respuesta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neither the server nor its model list says the context window: %1 tokens is assumed.</source>
        <translation>Ni el servidor ni su lista de modelos indican la ventana de contexto: se suponen %1 tokens.</translation>
    </message>
</context>
<context>
    <name>quorvane::DDRImportView</name>
    <message>
        <location filename="../../src/views/schemaimport/DDRImportView.cpp" line="+148"/>
        <location line="+16"/>
        <source>Schema Import</source>
        <translation>Importación de esquemas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import DDR XML files to enrich log analysis with table names, field info, and account details</source>
        <translation>Importe archivos XML de DDR para enriquecer el análisis de registros con nombres de tablas, información de campos y detalles de cuentas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Databases in Logs</source>
        <translation>Bases de datos en los registros</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Drop DDR XML files here</source>
        <translation>Suelte aquí archivos XML de DDR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files...</source>
        <translation>Elegir archivos...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Parsing DDR...</source>
        <translation>Procesando DDR...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How to Export a DDR</source>
        <translation>Cómo exportar un DDR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In FileMaker Pro:</source>
        <translation>En FileMaker Pro:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Open the database in FileMaker Pro</source>
        <translation>1. Abra la base de datos en FileMaker Pro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Go to **Tools &gt; Database Design Report**</source>
        <translation>2. Vaya a **Herramientas &gt; Informe de diseño de base de datos**</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Select the file and check all options</source>
        <translation>3. Seleccione el archivo y marque todas las opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Choose **XML** format and save</source>
        <translation>4. Elija el formato **XML** y guarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Import the resulting `_fmp12.xml` file here</source>
        <translation>5. Importe aquí el archivo `_fmp12.xml` resultante</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loaded Schemas (%1)</source>
        <translation>Esquemas cargados (%1)</translation>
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
        <translation>Quitar este esquema</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>1 table</source>
        <translation>1 tabla</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 tables</source>
        <translation>
            <numerusform>%1 tabla</numerusform>
            <numerusform>%1 tablas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DDR</source>
        <translation>Sin DDR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select DDR XML files exported from FileMaker Pro</source>
        <translation>Seleccione archivos XML de DDR exportados desde FileMaker Pro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML files (*.xml *.XML)</source>
        <translation>Archivos XML (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>quorvane::DataStore</name>
    <message numerus="yes">
        <location filename="../../src/model/store/DataStore.cpp" line="+148"/>
        <source>Reading %n file(s)...</source>
        <translation>
            <numerusform>Leyendo %n archivo...</numerusform>
            <numerusform>Leyendo %n archivos...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>File %1 of %2 failed</source>
        <translation>Falló el archivo %1 de %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parsed %1 — %2 entries (%3 of %4)</source>
        <translation>Procesado %1: %2 entradas (%3 de %4)</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Done — %1 entries from %n log type(s)</source>
        <translation>
            <numerusform>Listo: %1 entradas de %n tipo de registro</numerusform>
            <numerusform>Listo: %1 entradas de %n tipos de registro</numerusform>
        </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Schema import is not available</source>
        <translation>La importación de esquemas no está disponible</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableFooter</name>
    <message>
        <location filename="../../src/components/table/DataTableFooter.cpp" line="+64"/>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 / page</source>
        <translation>%1 / página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type a page number and press Return to jump</source>
        <translation>Escriba un número de página y pulse Intro para ir a ella</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Showing %1-%2 of %3</source>
        <translation>Mostrando %1-%2 de %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableToolbar</name>
    <message>
        <location filename="../../src/components/table/DataTableToolbar.cpp" line="+156"/>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+41"/>
        <location line="+13"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Copy selected rows as TSV (paste into Excel, Numbers, Sheets)</source>
        <translation>Copiar las filas seleccionadas como TSV (para pegar en Excel, Numbers, Sheets)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the table rows currently shown (use the row count selector below to show more; %1 prints the whole view)</source>
        <translation>Imprimir las filas de la tabla que se muestran ahora (use el selector de número de filas de abajo para mostrar más; %1 imprime la vista completa)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 fila</numerusform>
            <numerusform>%1 filas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Copy 1 row</source>
        <translation>Copiar 1 fila</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+17"/>
        <source>Copy %1 rows</source>
        <translation>
            <numerusform>Copiar %1 fila</numerusform>
            <numerusform>Copiar %1 filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableViewBase</name>
    <message>
        <location filename="../../src/components/table/DataTableViewBase.cpp" line="+131"/>
        <source>1 row shown</source>
        <translation>1 fila mostrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows shown</source>
        <translation>
            <numerusform>%1 fila mostrada</numerusform>
            <numerusform>%1 filas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy %1 Rows as TSV</source>
        <translation>Copiar %1 filas como TSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Row as TSV</source>
        <translation>Copiar fila como TSV</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Analyze %1 Rows with AI</source>
        <translation>Analizar %1 filas con IA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze Row with AI</source>
        <translation>Analizar fila con IA</translation>
    </message>
    <message>
        <location filename="../../src/components/table/TablePrinting.cpp" line="+55"/>
        <source>0 rows</source>
        <translation>0 filas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rows to print.</source>
        <translation>No hay filas que imprimir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 row • %1</source>
        <translation>1 fila • %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows • %2</source>
        <translation>
            <numerusform>%1 fila • %2</numerusform>
            <numerusform>%1 filas • %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DatabaseActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+334"/>
        <source>Database Activity Summary</source>
        <translation>Resumen de actividad de bases de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No database activity data available</source>
        <translation>No hay datos de actividad de bases de datos</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+183"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Privilege Set</source>
        <translation>Conjunto de privilegios</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+185"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens</source>
        <translation>Aperturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Users</source>
        <translation>Usuarios únicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Accessed</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Encrypted at Rest</source>
        <translation>Cifrado en reposo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No clients currently connected</source>
        <translation>No hay clientes conectados ahora</translation>
    </message>
</context>
<context>
    <name>quorvane::DatabasesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-144"/>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Encrypted</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database Definitions</source>
        <translation>Definiciones de bases de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database Definitions (%1)</source>
        <translation>Definiciones de bases de datos (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not encrypted</source>
        <translation>Sin cifrar</translation>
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
        <translation>No es una fecha y hora. Escríbala de esta forma: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsSettingsView</name>
    <message>
        <location filename="../../src/app/settings/DiagnosticsSettingsView.cpp" line="+30"/>
        <source>Capture parser unknowns</source>
        <translation>Capturar líneas no reconocidas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>When enabled, parsers record log lines they could not fully interpret — unrecognized severities, malformed timestamps, message patterns that did not match expected shapes. Captures appear in a new &apos;Diagnostics&apos; sidebar item.</source>
        <translation>Si se activa, los analizadores guardan las líneas de registro que no pudieron interpretar por completo: gravedades no reconocidas, fechas mal formadas, patrones de mensaje que no coincidían con la forma esperada. Las capturas aparecen en un nuevo elemento &apos;Diagnóstico&apos; de la barra lateral.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so they can be reported back and the parser improved. Turning it off clears any captured entries.</source>
        <translation>Es una ayuda para desarrolladores: muestra las líneas que el analizador descartó en silencio o procesó a medias, para poder notificarlas y mejorar el analizador. Al desactivarlo se borran las entradas capturadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules.</source>
        <translation>Instrumentados: registro de eventos, registro de acceso, eventos de script, errores de script, FAC, Data API, OData, Publicación web, estadísticas del servidor, llamadas principales, estadísticas de clientes, WPE, carga de programaciones.</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsView.cpp" line="+97"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy Line</source>
        <translation>Copiar línea</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Parser Unknowns</source>
        <translation>Líneas no reconocidas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log lines parsers could not fully interpret. Useful for reporting back so the parser can be improved.</source>
        <translation>Líneas de registro que los analizadores no pudieron interpretar por completo. Útiles para notificarlas y mejorar el analizador.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anonymization is best-effort — review before sending.</source>
        <translation>La anonimización no es perfecta: revise antes de enviar.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email to Developer</source>
        <translation>Enviar al desarrollador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No captures yet</source>
        <translation>Aún no hay capturas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load a log file. Anything the instrumented parsers could not interpret will appear here.</source>
        <translation>Cargue un archivo de registro. Aquí aparecerá todo lo que los analizadores instrumentados no puedan interpretar.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 distinct • %2 total</source>
        <translation>%1 distintas • %2 en total</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Report copied to the clipboard.</source>
        <translation>Informe copiado al portapapeles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be copied to the clipboard. Try again, or select the sample lines and copy them yourself.</source>
        <translation>No se pudo copiar el informe al portapapeles. Inténtelo de nuevo o seleccione las líneas de ejemplo y cópielas usted mismo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The report could not be copied to the clipboard, so no e-mail was opened. Try again, or select the sample lines and copy them yourself.</source>
        <translation>No se pudo copiar el informe al portapapeles, así que no se abrió ningún correo. Inténtelo de nuevo o seleccione las líneas de ejemplo y cópielas usted mismo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The e-mail is too long for a mail link. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>El correo es demasiado largo para un enlace de correo. El informe está en el portapapeles: péguelo en un mensaje a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail could not be prepared. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>No se pudo preparar el correo. El informe está en el portapapeles: péguelo en un mensaje a %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No mail program could be opened. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>No se pudo abrir ningún programa de correo. El informe está en el portapapeles: péguelo en un mensaje a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report copied to the clipboard. Paste it into the new e-mail to %1.</source>
        <translation>Informe copiado al portapapeles. Péguelo en el nuevo correo a %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample line copied to the clipboard.</source>
        <translation>Línea de ejemplo copiada al portapapeles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample line could not be copied to the clipboard.</source>
        <translation>No se pudo copiar la línea de ejemplo al portapapeles.</translation>
    </message>
</context>
<context>
    <name>quorvane::DismissibleAlert</name>
    <message>
        <location filename="../../src/components/DismissibleAlert.cpp" line="+24"/>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quorvane::EntryTablePages</name>
    <message>
        <location filename="../../src/views/shared/EntryTablePages.cpp" line="+13"/>
        <source>first %1 of %2 entries</source>
        <translation>primeras %1 de %2 entradas</translation>
    </message>
</context>
<context>
    <name>quorvane::EventLogView</name>
    <message>
        <location filename="../../src/analysis/EventLogAnalysis.cpp" line="+526"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+95"/>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-1"/>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+38"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+45"/>
        <source>Severity: </source>
        <translation>Gravedad: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category: </source>
        <translation>Categoría: </translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-9"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+10"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Event ID</source>
        <translation>ID de evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+16"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-49"/>
        <source>1 entry shown</source>
        <translation>1 entrada mostrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrada mostrada</numerusform>
            <numerusform>%1 entradas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+108"/>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+3"/>
        <source>Runs</source>
        <translation>Ejecuciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+1"/>
        <location line="+22"/>
        <source>Script Errors</source>
        <translation>Errores de script</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-21"/>
        <location line="+23"/>
        <source>Timeouts</source>
        <translation>Tiempos agotados</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-22"/>
        <location line="+24"/>
        <source>Aborted</source>
        <translation>Cancelados</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-59"/>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+213"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Errors: </source>
        <translation>Errores: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Warnings: </source>
        <translation> • Advertencias: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server restarts: </source>
        <translation>Reinicios del servidor: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Crashes: </source>
        <translation> • Fallos: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Aborts: </source>
        <translation> • Cancelaciones: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique databases: </source>
        <translation>Bases de datos únicas: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Unique schedules: </source>
        <translation> • Programaciones únicas: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Event Timeline</source>
        <translation>Línea de tiempo de eventos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Log — Server Schedules</source>
        <translation>Registro de eventos: programaciones del servidor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>first %1 of %2 entries</source>
        <translation>primeras %1 de %2 entradas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Log — Table</source>
        <translation>Registro de eventos: tabla</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="-246"/>
        <source>Total Entries</source>
        <translation>Entradas totales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restarts</source>
        <translation>Reinicios</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogSections.cpp" line="+255"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+3"/>
        <source>Process Crashes Detected</source>
        <translation>Fallos de proceso detectados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 process crash found</source>
        <translation>1 fallo de proceso encontrado</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 process crashes found</source>
        <translation>
            <numerusform>%1 fallo de proceso encontrado</numerusform>
            <numerusform>%1 fallos de proceso encontrados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Schedule Aborts</source>
        <translation>Cancelaciones de programaciones</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n schedule abort(s) detected</source>
        <translation>
            <numerusform>%n cancelación de programación detectada</numerusform>
            <numerusform>%n cancelaciones de programaciones detectadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Disconnect Clustering Detected</source>
        <translation>Agrupación de desconexiones de clientes detectada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 disconnect(s) found with 3+ occurring within a 2-minute window, suggesting a server-side network issue.</source>
        <translation>
            <numerusform>%1 desconexión encontrada, 3 o más en una ventana de 2 minutos, lo que sugiere un problema de red en el lado del servidor.</numerusform>
            <numerusform>%1 desconexiones encontradas, 3 o más en una ventana de 2 minutos, lo que sugiere un problema de red en el lado del servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 disconnect(s) found with no clustering pattern. These appear to be individual client issues.</source>
        <translation>
            <numerusform>%1 desconexión encontrada sin patrón de agrupación. Parecen problemas individuales de los clientes.</numerusform>
            <numerusform>%1 desconexiones encontradas sin patrón de agrupación. Parecen problemas individuales de los clientes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Client Disconnects</source>
        <translation>Desconexiones de clientes</translation>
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
        <translation>ID de eventos de error principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Schedules</source>
        <translation>Programaciones del servidor</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-140"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-28"/>
        <location line="+54"/>
        <location line="+83"/>
        <location line="+271"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="-402"/>
        <source>Last Run</source>
        <translation>Última ejecución</translation>
    </message>
</context>
<context>
    <name>quorvane::EventTimelineSection</name>
    <message>
        <location filename="../../src/views/event/EventTimelineSection.cpp" line="+23"/>
        <source>Event Timeline</source>
        <translation>Línea de tiempo de eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
</context>
<context>
    <name>quorvane::ExplainButton</name>
    <message>
        <location filename="../../src/app/shell/ExplainButton.cpp" line="+31"/>
        <location line="+5"/>
        <source>Explain These Findings</source>
        <translation>Explicar estos hallazgos</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Measuring the size of the data…</source>
        <translation>Midiendo el tamaño de los datos…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close the AI Analysis panel (an answer in progress keeps arriving)</source>
        <translation>Cerrar el panel Análisis con IA (una respuesta en curso sigue llegando)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get AI analysis of findings (~%1 tokens)</source>
        <translation>Obtener un análisis por IA de los hallazgos (~%1 tokens)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dataset too large (~%1 tokens, prompt budget %2). Click for details.</source>
        <translation>Conjunto de datos demasiado grande (~%1 tokens, presupuesto del prompt %2). Haga clic para ver detalles.</translation>
    </message>
</context>
<context>
    <name>quorvane::ExportableModifier</name>
    <message>
        <location filename="../../src/components/charts/ChartExport.cpp" line="+154"/>
        <source>Save as PNG…</source>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PNG Image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Chart Not Saved</source>
        <translation>Gráfico no guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart could not be saved to “%1”: %2</source>
        <translation>No se pudo guardar el gráfico en “%1”: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacController</name>
    <message>
        <location filename="../../src/views/requestlogs/FacController.cpp" line="+26"/>
        <source>Message: %1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Severity: %1</source>
        <translation>Gravedad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification: %1</source>
        <translation>Notificación: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time: %1 – %2</source>
        <translation>Hora: %1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacView</name>
    <message>
        <location filename="../../src/analysis/FacLogAnalysis.cpp" line="+68"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+60"/>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Warnings</source>
        <translation>Advertencias</translation>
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
        <translation>Entradas totales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts</source>
        <translation>Alertas de CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Alerts</source>
        <translation>Alertas de memoria</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Event Timeline</source>
        <translation>Línea de tiempo de eventos</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+15"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+0"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+9"/>
        <source>Clear All Filters</source>
        <translation>Borrar todos los filtros</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>By Component</source>
        <translation>Por componente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Repeated Messages</source>
        <translation>Mensajes más repetidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Haga clic en una fila para filtrar la tabla</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="-89"/>
        <source>1 entry shown</source>
        <translation>1 entrada mostrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrada mostrada</numerusform>
            <numerusform>%1 entradas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity: %1</source>
        <translation>Gravedad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Code</source>
        <translation>Código de error</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Message Pattern</source>
        <translation>Patrón del mensaje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total entries: %1 • Errors: %2 • Warnings: %3</source>
        <translation>Entradas totales: %1 • Errores: %2 • Advertencias: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info: %1 • CPU alerts: %2 • Memory alerts: %3</source>
        <translation>Info: %1 • Alertas de CPU: %2 • Alertas de memoria: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Errors &amp; Warnings Timeline</source>
        <translation>Línea de tiempo de errores y advertencias</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Admin Console — Top Repeated Messages</source>
        <translation>Admin Console: mensajes más repetidos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Admin Console — Table</source>
        <translation>Admin Console: tabla</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+32"/>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Preparing %1 repeated messages for printing…</source>
        <translation>Preparando %1 mensajes repetidos para imprimir…</translation>
    </message>
</context>
<context>
    <name>quorvane::FileImportView</name>
    <message>
        <location filename="../../src/app/import/FileImportView.cpp" line="+76"/>
        <source>Generate Sample Logs</source>
        <translation>Generar registros de ejemplo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>.log files, up to 200 MB per file</source>
        <translation>Archivos .log, hasta 200 MB por archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Files...</source>
        <translation>Elegir archivos...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Files to Parse</source>
        <translation>Archivos para procesar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Some files could not be identified. They will be skipped during parsing.</source>
        <translation>No se pudieron identificar algunos archivos. Se omitirán durante el procesamiento.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begin Parsing</source>
        <translation>Empezar a procesar</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Parse Errors:</source>
        <translation>Errores de procesamiento:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connect to FileMaker Server (Optional)</source>
        <translation>Conectarse a FileMaker Server (opcional)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop log files here or click to browse</source>
        <translation>Suelte aquí los archivos de registro o haga clic para buscarlos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop more files or click to add</source>
        <translation>Suelte más archivos o haga clic para añadir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 file (%2)</source>
        <translation>%1 archivo (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (%2)</source>
        <translation>%1 archivos (%2)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not loaded again, already loaded and unchanged: %1</source>
        <translation>No se han vuelto a cargar porque ya estaban cargados y sin cambios: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not added: %1</source>
        <translation>No añadidos: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::FilterIndicatorBar</name>
    <message>
        <location filename="../../src/components/filters/FilterIndicatorBar.cpp" line="+186"/>
        <source>1 matching row</source>
        <translation>1 fila coincidente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 fila coincidente</numerusform>
            <numerusform>%1 filas coincidentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::FingerprintLabel</name>
    <message>
        <location filename="../../src/app/shell/FingerprintLabel.h" line="+24"/>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Límite de PSoS del servidor: 1 sesión.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Server PSOS limit: %1 sessions.</source>
        <translation>
            <numerusform>Límite de PSoS del servidor: %1 sesión.</numerusform>
            <numerusform>Límite de PSoS del servidor: %1 sesiones.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observed 1 unique client IP in this log period.</source>
        <translation>Se observó 1 IP de cliente única en este periodo del registro.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Observed %1 unique client IPs in this log period.</source>
        <translation>
            <numerusform>Se observó %1 IP de cliente única en este periodo del registro.</numerusform>
            <numerusform>Se observaron %1 IP de cliente únicas en este periodo del registro.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FMSE sessions before queuing: %1</source>
        <translation>Sesiones de FMSE antes de la cola: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>API calls: %1</source>
        <translation>Llamadas a la API: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In: %1</source>
        <translation>Entrada: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out: %1</source>
        <translation>Salida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(since last server restart)</source>
        <translation>(desde el último reinicio del servidor)</translation>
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
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thread</source>
        <translation>Hilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Frames</source>
        <translation>Marcos de pila</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+53"/>
        <source>Web Publishing</source>
        <translation>Publicación web</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>No events.</source>
        <translation>No hay eventos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Events</source>
        <translation>Eventos totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Threads</source>
        <translation>Subprocesos únicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stack Traces</source>
        <translation>Trazas de pila</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttChartView</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+102"/>
        <location line="+118"/>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSoS</source>
        <translation>PSoS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Sessions</source>
        <translation>Sesiones de cliente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartView.cpp" line="+50"/>
        <location line="+9"/>
        <source>Server Activity Timeline — 24-Hour View</source>
        <translation>Línea de tiempo de actividad del servidor: vista de 24 horas</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No sessions on this day</source>
        <translation>No hay sesiones este día</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Show or hide %1 sessions</source>
        <translation>Mostrar u ocultar las sesiones de %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)</source>
        <translation>Cargue un registro de eventos (para programaciones) o un registro de acceso (para sesiones de cliente y PSoS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range. The Event log&apos;s schedule messages are not in English, and schedule runs are read from English messages only.</source>
        <translation>No se encontraron sesiones en el intervalo de fechas actual. Los mensajes de programaciones del registro de eventos no están en inglés, y las ejecuciones de programaciones solo se leen de mensajes en inglés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range</source>
        <translation>No se encontraron sesiones en el intervalo de fechas actual</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Sessions (%1)</source>
        <translation>Sesiones (%1)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Preparing the day&apos;s sessions for printing…</source>
        <translation>Preparando las sesiones del día para imprimir…</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Server Activity Timeline</source>
        <translation>Línea de tiempo de actividad del servidor</translation>
    </message>
    <message>
        <location filename="../../src/analysis/timeline/GanttTimeline.cpp" line="+205"/>
        <source>Day %1 of %2</source>
        <translation>Día %1 de %2</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartPrint.cpp" line="+37"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script / Schedule</source>
        <translation>Script / programación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server Activity Timeline — %1</source>
        <translation>Línea de tiempo de actividad del servidor: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problems: %1 scripting error(s), %2 aborted, %3 still running</source>
        <translation>Problemas: errores de script: %1; cancelados: %2; aún en ejecución: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No sessions on this day.</source>
        <translation>No hay sesiones este día.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server Activity — Concurrent Sessions</source>
        <translation>Actividad del servidor: sesiones simultáneas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Server Activity — Sessions</source>
        <translation>Actividad del servidor: sesiones</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttConcurrencySection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+39"/>
        <source>Concurrent Sessions</source>
        <translation>Sesiones simultáneas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No concurrent sessions this day</source>
        <translation>No hay sesiones simultáneas este día</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Peak: %1</source>
        <translation>Pico: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttDayNavigator</name>
    <message>
        <location line="-123"/>
        <source>Previous Day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 session this day</source>
        <translation>1 sesión este día</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 sessions this day</source>
        <translation>
            <numerusform>%1 sesión este día</numerusform>
            <numerusform>%1 sesiones este día</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::GanttEmptyState</name>
    <message>
        <location line="+33"/>
        <source>No Sessions Found</source>
        <translation>No se encontraron sesiones</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDelegate</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionList.cpp" line="+48"/>
        <source>1 db</source>
        <translation>1 BD</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 dbs</source>
        <translation>
            <numerusform>%1 BD</numerusform>
            <numerusform>%1 BD</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <translation>abierta</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDetail</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionDetail.cpp" line="+76"/>
        <source>%1 — open</source>
        <translation>%1 — abierta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Details</source>
        <translation>Detalles de la sesión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Session Details</source>
        <translation>Cerrar detalles de la sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Databases (%1):</source>
        <translation>Bases de datos (%1):</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttTimelineSection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+156"/>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No sessions on this day</source>
        <translation>No hay sesiones este día</translation>
    </message>
</context>
<context>
    <name>quorvane::IncidentRow</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+180"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restart to change language</source>
        <translation>Reiniciar para cambiar el idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane needs to restart for the language change to take effect.</source>
        <translation>Quorvane debe reiniciarse para que el cambio de idioma surta efecto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The language could not be saved</source>
        <translation>No se pudo guardar el idioma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A restart would start Quorvane in the language it had before, so none is offered.</source>
        <translation>Un reinicio abriría Quorvane en el idioma anterior, así que no se ofrece.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Discard the loaded logs?</source>
        <translation>¿Descartar los registros cargados?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting closes every Quorvane window. The loaded logs are kept in memory only and will have to be loaded again.</source>
        <translation>Al reiniciar se cierran todas las ventanas de Quorvane. Los registros cargados solo están en memoria y habrá que volver a cargarlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quorvane could not restart.</source>
        <translation>Quorvane no pudo reiniciarse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language takes effect the next time you start Quorvane.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que inicie Quorvane.</translation>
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
        <translation>Carga de programaciones</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Total Lines</source>
        <translation>Líneas totales</translation>
    </message>
    <message>
        <location line="-275"/>
        <location line="+276"/>
        <source>Loaded</source>
        <translation>Cargados</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Missing File</source>
        <translation>Archivo ausente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No schedule lines.</source>
        <translation>No hay líneas de programación.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Schedule:</source>
        <translation>Programación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing:</source>
        <translation>Falta:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Missing Files</source>
        <translation>Archivos que faltan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Types</source>
        <translation>Tipos de programación</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationController</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationController.cpp" line="+22"/>
        <source>By Severity</source>
        <translation>Por gravedad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Log</source>
        <translation>Por registro</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>The incident you were analyzing is not among the incidents of the new analysis.</source>
        <translation>El incidente que estaba analizando no está entre los incidentes del nuevo análisis.</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationView</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+72"/>
        <location line="+80"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+141"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+55"/>
        <location line="+160"/>
        <source>Incidents</source>
        <translation>Incidentes</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Threshold Adjustment</source>
        <translation>Ajuste de umbrales</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Detected Incidents</source>
        <translation>Incidentes detectados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeline view</source>
        <translation>Vista de línea de tiempo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anomalies across all loaded log types, grouped by time proximity (5-minute merge window).</source>
        <translation>Anomalías de todos los tipos de registro cargados, agrupadas por proximidad en el tiempo (ventana de agrupación de 5 minutos).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incident No Longer Detected</source>
        <translation>El incidente ya no se detecta</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Analyzing logs...</source>
        <translation>Analizando registros...</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Incidents Detected</source>
        <translation>No se detectaron incidentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No anomalies were found in the loaded log data within the current date range. This could mean the server was operating normally, or try expanding the date range.</source>
        <translation>No se encontraron anomalías en los datos de registro cargados dentro del intervalo de fechas actual. Puede que el servidor funcionara con normalidad; también puede ampliar el intervalo de fechas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Anomalies</source>
        <translation>Anomalías totales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Severity</source>
        <translation>Gravedad máxima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Types Analyzed</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All (%1)</source>
        <translation>Todos (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Critical (%1)</source>
        <translation>Críticos (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning (%1)</source>
        <translation>Advertencias (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info (%1)</source>
        <translation>Info (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back to Incidents</source>
        <translation>Volver a los incidentes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump to Root Cause Analysis</source>
        <translation>Ir al análisis de causa raíz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Incident Selected</source>
        <translation>Ningún incidente seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to Step 1 and select an incident to view its details.</source>
        <translation>Vuelva al paso 1 y seleccione un incidente para ver sus detalles.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Incident Detail</source>
        <translation>Detalle del incidente</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-58"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+25"/>
        <source>Anomalies</source>
        <translation>Anomalías</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Log Types</source>
        <translation>Tipos de registro</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-23"/>
        <source>Log Correlation (Incident)</source>
        <translation>Correlación de registros (incidente)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+204"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <location line="+28"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-16"/>
        <source>Contributing Logs</source>
        <translation>Registros implicados</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="-2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+11"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+10"/>
        <source>Log</source>
        <translation>Registro</translation>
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
        <translation>Resumen</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+22"/>
        <source>No incidents detected in the current date range.</source>
        <translation>No se detectaron incidentes en el intervalo de fechas actual.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log Correlation — Incidents</source>
        <translation>Correlación de registros: incidentes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Log Correlation — Incident</source>
        <translation>Correlación de registros: incidente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Severity: %1 • Duration: %2</source>
        <translation>Gravedad: %1 • Duración: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anomalies: %1 • Contributing logs: %2</source>
        <translation>Anomalías: %1 • Registros implicados: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+128"/>
        <source>Event Sequence</source>
        <translation>Secuencia de eventos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No known FMS failure pattern matched. Review the anomaly sequence below for manual analysis.</source>
        <translation>No coincide ningún patrón de fallo conocido de FMS. Revise la secuencia de anomalías de abajo para un análisis manual.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 confidence]</source>
        <translation>confianza: %1]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+109"/>
        <source>General Troubleshooting</source>
        <translation>Diagnóstico general</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log Correlation — Anomaly Sequence</source>
        <translation>Correlación de registros: secuencia de anomalías</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+8"/>
        <source>Anomaly Timeline</source>
        <translation>Línea de tiempo de anomalías</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-34"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+27"/>
        <source>Root Cause Analysis</source>
        <translation>Análisis de causa raíz</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+1"/>
        <source>Pattern matching against known FileMaker Server failure modes.</source>
        <translation>Comparación con modos de fallo conocidos de FileMaker Server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Known Pattern Matched</source>
        <translation>No coincide ningún patrón conocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The anomaly combination in this incident doesn&apos;t match a recognized FMS failure pattern. Review the anomaly details above for manual analysis.</source>
        <translation>La combinación de anomalías de este incidente no coincide con ningún patrón de fallo reconocido de FMS. Revise los detalles de las anomalías de arriba para un análisis manual.</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-58"/>
        <source>Confidence: %1</source>
        <translation>Confianza: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key Details</source>
        <translation>Detalles clave</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+53"/>
        <source>Preparing %1 anomalies for printing…</source>
        <translation>Preparando %1 anomalías para imprimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing %1 incidents for printing…</source>
        <translation>Preparando %1 incidentes para imprimir…</translation>
    </message>
</context>
<context>
    <name>quorvane::LogTypeCard</name>
    <message>
        <location filename="../../src/app/import/LogTypeCard.cpp" line="+63"/>
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <location filename="../../src/app/shell/MainWindow.cpp" line="+93"/>
        <source>AI Analysis</source>
        <translation>Análisis con IA</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The settings file %1 was empty, so defaults are in use.</source>
        <translation>El archivo de ajustes %1 estaba vacío, así que se usan los valores predeterminados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a settings file (a folder or another kind of file is in its place), so defaults are in use. Nothing there was changed; settings changed now are not kept.</source>
        <translation>%1 no es un archivo de ajustes (en su lugar hay una carpeta u otro tipo de archivo), así que se usan los valores predeterminados. No se ha cambiado nada allí; los ajustes que cambie ahora no se conservarán.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dropped: %1.</source>
        <translation>Descartado: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings could not be read</source>
        <translation>No se pudieron leer los ajustes</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The settings file could not be read in full, so defaults are in use for what it held. A copy of the file is kept at %1.</source>
        <translation>No se pudo leer por completo el archivo de ajustes, así que en su lugar se usan los valores predeterminados. Se guarda una copia del archivo en %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::NoProviderStatusBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+84"/>
        <source>Searching for AI providers...</source>
        <translation>Buscando proveedores de IA...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No AI Provider Found</source>
        <translation>No se encontró ningún proveedor de IA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves this computer. You can also connect your own custom or cloud endpoint (Option C below).</source>
        <translation>Quorvane ejecuta los modelos de IA 100% en local de forma predeterminada con Ollama o LM Studio: nada sale de este equipo. También puede conectar su propio endpoint personalizado o en la nube (opción C, más abajo).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Retry Connection</source>
        <translation>Reintentar conexión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get Ollama</source>
        <translation>Obtener Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get LM Studio</source>
        <translation>Obtener LM Studio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connect a Custom or Cloud Model…</source>
        <translation>Conectar un modelo personalizado o en la nube…</translation>
    </message>
</context>
<context>
    <name>quorvane::OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewView.cpp" line="+43"/>
        <source>Log Analysis Overview</source>
        <translation>Resumen del análisis de registros</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>1 file could not be loaded</source>
        <translation>No se pudo cargar 1 archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files could not be loaded</source>
        <translation>No se pudieron cargar %1 archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file is named below with the reason it was not loaded.</source>
        <translation>Cada archivo se indica abajo con el motivo por el que no se cargó.</translation>
    </message>
</context>
<context>
    <name>quorvane::PluginsBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+52"/>
        <source>Installed Plugins</source>
        <translation>Plug-ins instalados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>quorvane::PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="-73"/>
        <source>The print folder %1 is used until you quit, but could not be saved.</source>
        <translation>La carpeta de impresión %1 se usa hasta que salga, pero no se pudo guardar.</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogController</name>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogController.cpp" line="+156"/>
        <source>Time: %1 – %2</source>
        <translation>Hora: %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de datos: %1</translation>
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
        <translation>Solicitudes</translation>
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
        <translation>Errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-53"/>
        <source>1 entry shown</source>
        <translation>1 entrada mostrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrada mostrada</numerusform>
            <numerusform>%1 entradas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>Base de datos: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Errors: %1</source>
        <translation>Errores: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique IPs: %1 • Accounts: %2 • Databases: %3</source>
        <translation>IP únicas: %1 • Cuentas: %2 • Bases de datos: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-13"/>
        <source>HTTP Methods</source>
        <translation>Métodos HTTP</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+62"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Client IP</source>
        <translation>IP del cliente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FM Error</source>
        <translation>Error FM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Total requests: %1 • Errors: %2</source>
        <translation>Solicitudes totales: %1 • Errores: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unique IPs: %1 • Accounts: %2</source>
        <translation>IP únicas: %1 • Cuentas: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+12"/>
        <source>Total Requests</source>
        <translation>Solicitudes totales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique IPs</source>
        <translation>IP únicas</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="-79"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-157"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-4"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+6"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Account Breakdown</source>
        <translation>Desglose por cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Database Breakdown</source>
        <translation>Desglose por base de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address Breakdown</source>
        <translation>Desglose por dirección IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+15"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+7"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <location line="+6"/>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+27"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+108"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+29"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>IP Addresses</source>
        <translation>Direcciones IP</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-41"/>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+85"/>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a row to filter the main table</source>
        <translation>Haga clic en una fila para filtrar la tabla principal</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-127"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+9"/>
        <source>Request Timeline</source>
        <translation>Línea de tiempo de solicitudes</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source> Request Timeline</source>
        <translation> Línea de tiempo de solicitudes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear All Filters</source>
        <translation>Borrar todos los filtros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+19"/>
        <location line="+6"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+45"/>
        <source>Error Codes</source>
        <translation>Códigos de error</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>Haga clic en una fila para filtrar la tabla</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Errors Only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>1 matching row</source>
        <translation>1 fila coincidente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>%1 fila coincidente</numerusform>
            <numerusform>%1 filas coincidentes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="-26"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Method</source>
        <translation>Método</translation>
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
        <translation>Certificado no fiable</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The server &quot;%1&quot; is using a certificate that is not trusted by your system. This is common with self-signed certificates on FileMaker Servers.</source>
        <translation>El servidor &quot;%1&quot; usa un certificado en el que su sistema no confía. Es habitual con los certificados autofirmados de FileMaker Server.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject:</source>
        <translation>Sujeto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:</source>
        <translation>Emisor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from:</source>
        <translation>Válido desde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expires:</source>
        <translation>Caduca:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SHA-256 fingerprint:</source>
        <translation>Huella SHA-256:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust &amp; Connect</source>
        <translation>Confiar y conectar</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Certificate Changed</source>
        <translation>Certificado cambiado</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The server &quot;%1&quot; was trusted with a different certificate. The certificate it presents now is not the one you trusted. Replace the trusted certificate only if you know that the server&apos;s certificate was changed; otherwise someone may be intercepting the connection.</source>
        <translation>El servidor &quot;%1&quot; se aceptó como de confianza con otro certificado. El certificado que presenta ahora no es el que usted aceptó. Sustituya el certificado de confianza solo si sabe que el certificado del servidor ha cambiado; de lo contrario, alguien podría estar interceptando la conexión.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Trusted SHA-256:</source>
        <translation>SHA-256 de confianza:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New SHA-256:</source>
        <translation>SHA-256 nuevo:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Replace Trusted Certificate</source>
        <translation>Sustituir el certificado de confianza</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleLogConfigSheet</name>
    <message>
        <location filename="../../src/app/import/SampleLogConfigSheet.cpp" line="+42"/>
        <location line="+12"/>
        <source>Generate Sample Logs</source>
        <translation>Generar registros de ejemplo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generates all 13 log types with 14 days of correlated sample data, including performance spikes, schedule sessions, and script activity for demos.</source>
        <translation>Genera los 13 tipos de registro con 14 días de datos de ejemplo correlacionados, incluidos picos de rendimiento, sesiones de programaciones y actividad de scripts para demostraciones.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Base volume</source>
        <translation>Volumen base</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry counts scale per log type to match real-world proportions</source>
        <translation>El número de entradas se escala por tipo de registro para imitar las proporciones reales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Generating sample logs…</source>
        <translation>Generando registros de ejemplo…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adding sample logs…</source>
        <translation>Añadiendo registros de ejemplo…</translation>
    </message>
</context>
<context>
    <name>quorvane::SchedulesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-46"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Error</source>
        <translation>Último error</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Schedule Definitions</source>
        <translation>Definiciones de programaciones del servidor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Schedule Definitions (%1)</source>
        <translation>Definiciones de programaciones del servidor (%1)</translation>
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
        <translation>Analizando...</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptBarPanel</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="+218"/>
        <source>Click bar to filter table</source>
        <translation>Haga clic en una barra para filtrar la tabla</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptErrorView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptErrorView.cpp" line="+39"/>
        <source>Script Errors</source>
        <translation>Errores de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Errors</source>
        <translation>Errores totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts Affected</source>
        <translation>Scripts afectados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps Affected</source>
        <translation>Pasos afectados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Codes</source>
        <translation>Códigos de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+105"/>
        <source>Error Timeline</source>
        <translation>Línea de tiempo de errores</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Error Codes</source>
        <translation>Códigos de error principales</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts con más errores</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Steps with Errors</source>
        <translation>Pasos con más errores</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Click to view formatted JSON</source>
        <translation>Haga clic para ver el JSON con formato</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Total errors: %1 • Scripts affected: %2</source>
        <translation>Errores totales: %1 • Scripts afectados: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Steps affected: %1 • Distinct error codes: %2</source>
        <translation>Pasos afectados: %1 • Códigos de error distintos: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Steps</source>
        <translation>Pasos principales</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptEventView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptEventView.cpp" line="+12"/>
        <source>Script Events</source>
        <translation>Eventos de script</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Events</source>
        <translation>Eventos totales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Scripts</source>
        <translation>Scripts únicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Codes</source>
        <translation>Códigos de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Programaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Event Timeline</source>
        <translation>Línea de tiempo de eventos de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Top Errors</source>
        <translation>Errores principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts with Errors</source>
        <translation>Scripts con más errores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Triggers with Errors</source>
        <translation>Desencadenantes con más errores</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Total events: %1 • Unique scripts: %2</source>
        <translation>Eventos totales: %1 • Scripts únicos: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distinct error codes: %1 • Schedules: %2</source>
        <translation>Códigos de error distintos: %1 • Programaciones: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Activity Timeline</source>
        <translation>Línea de tiempo de actividad de scripts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes</source>
        <translation>Códigos de error principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts</source>
        <translation>Scripts principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers</source>
        <translation>Desencadenantes principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers / Schedules with Errors</source>
        <translation>Desencadenantes / programaciones con más errores</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptLogView</name>
    <message>
        <location filename="../../src/analysis/ScriptLogAnalysis.cpp" line="+13"/>
        <source>Script Events</source>
        <translation>Eventos de script</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogView.cpp" line="+71"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+84"/>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 error shown</source>
        <translation>1 error mostrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 event shown</source>
        <translation>1 evento mostrado</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 errors shown</source>
        <translation>
            <numerusform>%1 error mostrado</numerusform>
            <numerusform>%1 errores mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 events shown</source>
        <translation>
            <numerusform>%1 evento mostrado</numerusform>
            <numerusform>%1 eventos mostrados</numerusform>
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
        <translation>Paso: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schedule: %1</source>
        <translation>Programación: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-121"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+19"/>
        <location line="+54"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-50"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+2"/>
        <source>Account</source>
        <translation>Cuenta</translation>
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
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-80"/>
        <location line="+74"/>
        <source>Step #</source>
        <translation>N.º de paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-69"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+8"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+29"/>
        <source>FM Error</source>
        <translation>Error FM</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Description</source>
        <translation>Descripción del error</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule / Trigger</source>
        <translation>Programación / desencadenante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database</source>
        <translation>Base de datos</translation>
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
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerConnectionPanel</name>
    <message>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+75"/>
        <source>Server Host</source>
        <translation>Host del servidor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fms.example.com</source>
        <translation>fms.example.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to Keychain</source>
        <translation>Guardar en el llavero</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>The password was not saved to the keychain.</source>
        <translation>La contraseña no se ha guardado en el llavero.</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerInfoBanner</name>
    <message>
        <location filename="../../src/views/liveserver/ServerInfoBanner.cpp" line="+66"/>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Admin Console in your default browser</source>
        <translation>Abrir Admin Console en el navegador predeterminado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh server data</source>
        <translation>Actualizar los datos del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect from server</source>
        <translation>Desconectarse del servidor</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>FMS %1</source>
        <translation>FMS %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 client</source>
        <translation>1 cliente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 cliente</numerusform>
            <numerusform>%1 clientes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: 1 user</source>
        <translation>%1: 1 usuario</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: %2 users</source>
        <translation>
            <numerusform>%1: %2 usuario</numerusform>
            <numerusform>%1: %2 usuarios</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updated %1</source>
        <translation>Actualizado %1</translation>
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
        <translation>Estadísticas del servidor</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="-196"/>
        <source>Max Open Databases</source>
        <translation>Máx. BD abiertas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Clients</source>
        <translation>Máx. clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Máx. llamadas/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Aciertos caché med.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Cache Hit</source>
        <translation>Aciertos caché mín.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-106"/>
        <source>%1 intervals shown</source>
        <translation>
            <numerusform>%1 intervalo mostrado</numerusform>
            <numerusform>%1 intervalos mostrados</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-34"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+21"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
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
        <translation>Caché %</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+10"/>
        <source>Calls/s</source>
        <translation>Llamadas/s</translation>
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
        <translation>Transcurrido/llamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>Wait/call</source>
        <translation>Espera/llamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>I/O/call</source>
        <translation>E/S/llamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Net In</source>
        <translation>Red entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>Red salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Read</source>
        <translation>Disco lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Write</source>
        <translation>Disco escritura</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-61"/>
        <source>1 interval shown</source>
        <translation>1 intervalo mostrado</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Disk R</source>
        <translation>Disco L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk W</source>
        <translation>Disco E</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intervals: %1</source>
        <translation>Intervalos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max open databases: %1</source>
        <translation>Máx. de bases de datos abiertas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max clients: %1</source>
        <translation>Máx. de clientes: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max calls/sec: %1</source>
        <translation>Máx. de llamadas/s: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: %1</source>
        <translation>Aciertos de caché medios: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min cache hit: %1</source>
        <translation>Aciertos de caché mínimos: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache Hit Ratio: %1 (target 100%)</source>
        <translation>Tasa de aciertos de caché: %1 (objetivo 100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak concurrent remote calls: %1</source>
        <translation>Máximo de llamadas remotas simultáneas: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+34"/>
        <source>Server Health Assessment</source>
        <translation>Evaluación del estado del servidor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Stats — Charts</source>
        <translation>Estadísticas del servidor: gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+19"/>
        <source>Connected Clients Over Time</source>
        <translation>Clientes conectados a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server Stats — Disk I/O</source>
        <translation>Estadísticas del servidor: E/S de disco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Stats — Table</source>
        <translation>Estadísticas del servidor: tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 intervals</source>
        <translation>primeros %1 de %2 intervalos</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-11"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+5"/>
        <source>Performance per Call</source>
        <translation>Rendimiento por llamada</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>Microseconds</source>
        <translation>Microsegundos</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Disk I/O</source>
        <translation>E/S de disco</translation>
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
        <translation>Tasa de aciertos de caché</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Remote Calls in Progress</source>
        <translation>Llamadas remotas en curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed Time Spikes</source>
        <translation>Picos de tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed Time Stability</source>
        <translation>Estabilidad del tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval</source>
        <translation>Intervalo de recopilación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Coverage</source>
        <translation>Cobertura de datos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(%1 Maximum)</source>
        <translation>(%1 máximo)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Max (%1)</source>
        <translation>Máx. (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Filtered: %1</source>
        <translation>Filtrado: %1</translation>
    </message>
    <message>
        <location filename="../../src/analysis/ServerStatsAnalysis.cpp" line="+458"/>
        <source>Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.</source>
        <translation>El tiempo transcurrido máximo (%1) es %2x la media. Revise TopCallStats durante los periodos de pico.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elapsed time per call is stable (avg: %1)</source>
        <translation>El tiempo transcurrido por llamada es estable (media: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Collection interval: ~%1s. Good for detailed troubleshooting.</source>
        <translation>Intervalo de recogida: ~%1 s. Adecuado para una resolución de problemas detallada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection interval: ~%1m. Adequate for general monitoring.</source>
        <translation>Intervalo de recogida: ~%1 min. Suficiente para la supervisión general.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.</source>
        <translation>Intervalo de recogida: ~%1 min. Considere reducirlo a 1-5 minutos para resolver mejor los problemas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Warning: Gap of %1 detected (possible server downtime).</source>
        <translation> Advertencia: se detectó un hueco de %1 (posible caída del servidor).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 hours of data. Capture at least 14 days including peak-load periods for meaningful analysis.</source>
        <translation>Solo hay %1 horas de datos. Capture al menos 14 días, incluidos periodos de carga máxima, para un análisis significativo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data. Recommend capturing at least 14 days including peak-load periods.</source>
        <translation>%1 días de datos. Se recomienda capturar al menos 14 días, incluidos periodos de carga máxima.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data coverage. Good baseline for analysis.</source>
        <translation>%1 días de datos. Buena base para el análisis.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average cache hit ratio is %1. Target is 100%.</source>
        <translation>La tasa media de aciertos de caché es %1. El objetivo es 100%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Server cache is configured at %1 MB.</source>
        <translation> La caché del servidor está configurada en %1 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Consider increasing cache size.</source>
        <translation> Considere aumentar el tamaño de la caché.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Peak concurrent remote calls: %1.</source>
        <translation>Máximo de llamadas remotas simultáneas: %1.</translation>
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
        <translation>Transcurrido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O</source>
        <translation>E/S</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerView</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="-59"/>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+70"/>
        <location line="+37"/>
        <source>Server Connection</source>
        <translation>Conexión al servidor</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="-73"/>
        <source>Server Stats</source>
        <translation>Estadísticas del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache size &amp; max connections as reference lines on charts</source>
        <translation>Tamaño de caché y máximo de conexiones como líneas de referencia en los gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>Registro de acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live database status, client counts, file sizes, connected user details with privilege sets, session timeouts, ODBC/JDBC status</source>
        <translation>Estado en vivo de las bases de datos, número de clientes, tamaños de archivo, detalles de usuarios conectados con conjuntos de privilegios, tiempos de espera de sesión, estado de ODBC/JDBC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats</source>
        <translation>Llamadas principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database file sizes and encryption status alongside call volumes</source>
        <translation>Tamaños y estado de cifrado de los archivos de base de datos junto a los volúmenes de llamadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule definitions, backup config, installed plugins</source>
        <translation>Definiciones de programaciones, configuración de copias de seguridad, plug-ins instalados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSOS limit, FMSE queuing threshold, API usage stats</source>
        <translation>Límite de PSoS, umbral de cola de FMSE, estadísticas de uso de la API</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Connect to FileMaker Server for enriched log analysis</source>
        <translation>Conéctese a FileMaker Server para un análisis de registros enriquecido</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+288"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+284"/>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live server metadata — database sizes, client sessions, configuration details, and more.</source>
        <translation>Conéctese a su FileMaker Server para enriquecer el análisis de registros con metadatos del servidor en vivo: tamaños de bases de datos, sesiones de clientes, detalles de configuración y más.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+265"/>
        <source>Waiting for Your Answer</source>
        <translation>Esperando su respuesta</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Answer the question about the server&apos;s certificate to read its facts again. Until then, the facts read last stay below.</source>
        <translation>Responda a la pregunta sobre el certificado del servidor para volver a leer sus datos. Hasta entonces, los últimos datos leídos se mantienen debajo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How Server Connection Enhances Your Data</source>
        <translation>Cómo la conexión al servidor enriquece sus datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When connected, Quorvane pulls live metadata from your server and overlays it on your log analysis — giving you context that logs alone can&apos;t provide.</source>
        <translation>Cuando está conectado, Quorvane obtiene metadatos en vivo de su servidor y los superpone al análisis de registros, lo que le da un contexto que los registros por sí solos no pueden ofrecer.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server presented a different certificate. These facts were read from it at %1.</source>
        <translation>El servidor presentó un certificado distinto. Estos datos se leyeron el %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s replies could not be read. These facts were read from it at %1.</source>
        <translation>No se pudieron leer las respuestas del servidor. Estos datos se leyeron el %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server reported an error. These facts were read from it at %1.</source>
        <translation>El servidor informó de un error. Estos datos se leyeron el %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-129"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>El servidor no respondió. Estos datos se leyeron el %1.</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewParts.cpp" line="+49"/>
        <source>Could not be read from the server: %1</source>
        <translation>No se pudo leer del servidor: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsFile</name>
    <message>
        <location filename="../../src/model/settings/SettingsFile.cpp" line="+135"/>
        <source>%1 is read-only.</source>
        <translation>%1 es de solo lectura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds %1 is full.</source>
        <translation>El disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file: a folder or another kind of file is in its place.</source>
        <translation>%1 no es un archivo: en su lugar hay una carpeta u otro tipo de archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be made: %2 is a file, not a folder.</source>
        <translation>No se puede crear %1: %2 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsState</name>
    <message>
        <location filename="../../src/state/SettingsState.cpp" line="+171"/>
        <source>all</source>
        <translation>todos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trusted servers: %1</source>
        <translation>servidores de confianza: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI connections: %1</source>
        <translation>conexiones de IA: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI prompts: %1</source>
        <translation>prompts de IA: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>context window sizes: %1</source>
        <translation>tamaños de ventana de contexto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>some detection thresholds</source>
        <translation>algunos umbrales de detección</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Your AI prompts are in use until you quit, but could not be saved.</source>
        <translation>Sus prompts de IA se usan hasta que salga, pero no se pudieron guardar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>“Capture parser unknowns” is on until you quit, but could not be saved.</source>
        <translation>«Capturar líneas no reconocidas» está activado hasta que salga, pero no se pudo guardar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“Capture parser unknowns” is off until you quit, but could not be saved.</source>
        <translation>«Capturar líneas no reconocidas» está desactivado hasta que salga, pero no se pudo guardar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your AI connections are in use until you quit, but could not be saved.</source>
        <translation>Sus conexiones de IA se usan hasta que salga, pero no se pudieron guardar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AI connection “%1” is in use until you quit, but could not be saved.</source>
        <translation>La conexión de IA «%1» se usa hasta que salga, pero no se pudo guardar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI connection “%1” is removed until you quit, but its removal could not be saved.</source>
        <translation>La conexión de IA «%1» queda eliminada hasta que salga, pero no se pudo guardar su eliminación.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The context window sizes you set are in use until you quit, but could not be saved.</source>
        <translation>Los tamaños de ventana de contexto que estableció se usan hasta que salga, pero no se pudieron guardar.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The interface language you chose could not be saved, so Quorvane starts in the language it had before.</source>
        <translation>No se pudo guardar el idioma de la interfaz elegido, así que Quorvane se iniciará en el idioma anterior.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The detection thresholds are in use until you quit, but could not be saved.</source>
        <translation>Los umbrales de detección se usan hasta que salga, pero no se pudieron guardar.</translation>
    </message>
</context>
<context>
    <name>quorvane::SetupGuideBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+36"/>
        <source>Setup Guide</source>
        <translation>Guía de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option A: Ollama</source>
        <translation>Opción A: Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download and install Ollama from its web site, ollama.com</source>
        <translation>Descargue e instale Ollama desde su sitio web, ollama.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Terminal and run: ollama pull qwen2:7b</source>
        <translation>Abra un terminal y ejecute: ollama pull qwen2:7b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ollama runs in the background — Quorvane connects automatically</source>
        <translation>Ollama se ejecuta en segundo plano: Quorvane se conecta automáticamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option B: LM Studio</source>
        <translation>Opción B: LM Studio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download and install LM Studio from its web site, lmstudio.ai</source>
        <translation>Descargue e instale LM Studio desde su sitio web, lmstudio.ai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download a model (e.g., Gemma 3 4B) and load it</source>
        <translation>Descargue un modelo (p. ej., Gemma 3 4B) y cárguelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the Developer tab and click &quot;Start Server&quot;</source>
        <translation>Vaya a la pestaña Developer y haga clic en &quot;Start Server&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option C: Custom or Cloud Endpoint</source>
        <translation>Opción C: endpoint personalizado o en la nube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run a local tool on a custom port, point at a server on your network, or bring your own cloud API key (OpenAI, Gemini, and more)</source>
        <translation>Ejecute una herramienta local en un puerto personalizado, apunte a un servidor de su red o use su propia clave de API en la nube (OpenAI, Gemini y otros)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Manage Connections&quot; to add the endpoint</source>
        <translation>Haga clic en &quot;Gestionar conexiones&quot; para añadir el endpoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>Gestionar conexiones…</translation>
    </message>
</context>
<context>
    <name>quorvane::SidebarModel</name>
    <message>
        <location filename="../../src/app/sidebar/SidebarDelegate.cpp" line="+117"/>
        <location line="+148"/>
        <source>(Beta)</source>
        <translation>(beta)</translation>
    </message>
    <message>
        <location filename="../../src/app/sidebar/SidebarModel.cpp" line="+69"/>
        <source>No schemas loaded</source>
        <translation>No hay esquemas cargados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 database loaded</source>
        <translation>%1 base de datos cargada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 databases loaded</source>
        <translation>%1 bases de datos cargadas</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+62"/>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded Logs</source>
        <translation>Registros cargados</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>Solucionador de problemas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>Correlación de registros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Activity Timeline</source>
        <translation>Actividad del servidor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schema</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR Import</source>
        <translation>Importar DDR</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parser Unknowns</source>
        <translation>Líneas no reconocidas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add More Files</source>
        <translation>Añadir más archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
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
        <translation>Barra lateral</translation>
    </message>
</context>
<context>
    <name>quorvane::StagedFileModel</name>
    <message>
        <location filename="../../src/app/import/StagedFileList.cpp" line="+80"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>text lost to NUL bytes</source>
        <translation>texto perdido bajo bytes NUL</translation>
    </message>
</context>
<context>
    <name>quorvane::StatCard</name>
    <message>
        <location filename="../../src/components/cards/StatCard.cpp" line="+344"/>
        <source>Filter on</source>
        <translation>Filtro activo</translation>
    </message>
</context>
<context>
    <name>quorvane::StepButton</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+43"/>
        <source>Step %1: %2</source>
        <translation>Paso %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+40"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
</context>
<context>
    <name>quorvane::StepLabelButton</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-276"/>
        <location line="+14"/>
        <location line="+29"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TableCopy</name>
    <message>
        <location filename="../../src/components/table/rows/TableCopy.cpp" line="+16"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copying %1 rows...</source>
        <translation>Copiando %1 filas...</translation>
    </message>
</context>
<context>
    <name>quorvane::TableRowsPerPage</name>
    <message>
        <location filename="../../src/components/table/TableRowsPerPage.cpp" line="+37"/>
        <source>Tables show %1 rows per page until you quit, but this could not be saved.</source>
        <translation>Las tablas muestran %1 filas por página hasta que salga, pero no se pudo guardar.</translation>
    </message>
</context>
<context>
    <name>quorvane::ThresholdPanel</name>
    <message>
        <location filename="../../src/views/correlation/ThresholdPanel.cpp" line="+119"/>
        <source>Detection Thresholds</source>
        <translation>Umbrales de detección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adjust sensitivity per log type, then re-analyze.</source>
        <translation>Ajuste la sensibilidad por tipo de registro y vuelva a analizar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script Events</source>
        <translation>Eventos de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min errors per 5 min</source>
        <translation>Mín. de errores por 5 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>errors</source>
        <translation>errores</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error burst min count</source>
        <translation>Mín. de errores por ráfaga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect cluster min</source>
        <translation>Mín. por grupo de desconexiones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log</source>
        <translation>Registro de acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access denied min count</source>
        <translation>Mín. de accesos denegados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass disconnect min</source>
        <translation>Mín. de desconexión masiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stats</source>
        <translation>Estadísticas del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigma multiplier</source>
        <translation>Multiplicador sigma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache hit warning %</source>
        <translation>Aviso de aciertos de caché %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote calls min avg</source>
        <translation>Media mín. de llamadas remotas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Call Stats</source>
        <translation>Llamadas principales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow call threshold</source>
        <translation>Umbral de llamada lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min slow call %</source>
        <translation>Mín. de llamadas lentas %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats</source>
        <translation>Estadísticas de clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier sigma</source>
        <translation>Sigma de atípicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API / OData / WPE Errors</source>
        <translation>Errores de Data API / OData / WPE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min error rate %</source>
        <translation>Tasa de errores mín. %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors</source>
        <translation>errores de Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData errors</source>
        <translation>errores de OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE errors</source>
        <translation>errores de WPE</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Re-analyze</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Introduzca un número entero de %1 a %2.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Event %1</source>
        <translation>Evento %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Omit %1 (%2 in data)</source>
        <translation>Omitir %1 (%2 en los datos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit %1 (%2 omitted)</source>
        <translation>Omitir %1 (%2 omitidos)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Omit %1</source>
        <translation>Omitir %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stored values outside their range are used at the nearest bound: %1.</source>
        <translation>Los valores guardados fuera de rango se usan en el límite más cercano: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The thresholds are in use until you quit, but could not be saved: %1</source>
        <translation>Los umbrales se usan hasta que salga, pero no se pudieron guardar: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TimelineSection</name>
    <message>
        <location filename="../../src/views/shared/TimelineSection.cpp" line="+22"/>
        <source>1 entry lies far outside %1 – %2 and is left out of the timeline.</source>
        <translation>1 entrada queda muy fuera de %1 – %2 y no se incluye en la línea de tiempo.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 entries lie far outside %2 – %3 and are left out of the timeline.</source>
        <translation>
            <numerusform>%1 entrada queda muy fuera de %2 – %3 y no se incluye en la línea de tiempo.</numerusform>
            <numerusform>%1 entradas quedan muy fuera de %2 – %3 y no se incluyen en la línea de tiempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TopCallStatsView</name>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+66"/>
        <source>1 entry shown</source>
        <translation>1 entrada mostrada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 entrada mostrada</numerusform>
            <numerusform>%1 entradas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation: %1</source>
        <translation>Operación: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Primary bottleneck: %1</source>
        <translation>Cuello de botella principal: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg elapsed: %1</source>
        <translation>Transcurrido medio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>Máx.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow calls (≥250ms): %1 (%2%)</source>
        <translation>Llamadas lentas (≥250&#xa0;ms): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow (≥1s): %1 (%2%)</source>
        <translation>Muy lentas (≥1&#xa0;s): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique clients: %1</source>
        <translation>Clientes únicos: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The figures on this page cover every call in the date range (%1), of all operations; only the call table follows the filter.</source>
        <translation>Las cifras de esta página abarcan todas las llamadas del intervalo de fechas (%1), de todas las operaciones; solo la tabla de llamadas sigue el filtro.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+95"/>
        <location line="+361"/>
        <location line="+60"/>
        <source>Top Call Stats</source>
        <translation>Llamadas principales</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top Call Stats — Charts</source>
        <translation>Llamadas principales: gráficos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations (%1)</source>
        <translation>Operaciones principales (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Top Call Stats — Top Targets</source>
        <translation>Llamadas principales: destinos principales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Call Stats — Table</source>
        <translation>Llamadas principales: tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>primeras %1 de %2 entradas</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="-420"/>
        <source>Total Calls</source>
        <translation>Llamadas totales</translation>
    </message>
    <message>
        <location filename="../../src/analysis/TopCallStatsAnalysis.cpp" line="+347"/>
        <source>Time Elapsed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-11"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+121"/>
        <source>Wait</source>
        <translation>Espera</translation>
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
        <translation>Llamadas</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Record Locking</source>
        <translation>Bloqueo de registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High wait times indicate record locking contention. Review scripts that modify records.</source>
        <translation>Los tiempos de espera altos indican contención por bloqueo de registros. Revise los scripts que modifican registros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network</source>
        <translation>Procesamiento/Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing time dominance may indicate complex calculations or network latency.</source>
        <translation>El predominio del tiempo de procesamiento puede indicar cálculos complejos o latencia de red.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O</source>
        <translation>E/S de disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.</source>
        <translation>Los tiempos de E/S altos sugieren problemas de rendimiento del disco. Considere un SSD o más RAM para la caché.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Avg Elapsed</source>
        <translation>Transcurrido medio</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Max Elapsed</source>
        <translation>Transcurrido máx.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Total Wait</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total I/O</source>
        <translation>E/S total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>Clientes únicos</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-16"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+14"/>
        <source>Client Hotspots (by call count)</source>
        <translation>Clientes más activos (por número de llamadas)</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>Top Targets</source>
        <translation>Destinos principales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importe un DDR para resolver los ID de tabla a nombres.</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-21"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+66"/>
        <source>Time Breakdown</source>
        <translation>Reparto del tiempo</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+11"/>
        <source>Top Operations</source>
        <translation>Operaciones principales</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+21"/>
        <source>Elapsed Time Trends</source>
        <translation>Tendencias del tiempo transcurrido</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>Arrastre para filtrar la tabla</translation>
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
        <translation>Mapa de calor de actividad (fecha x hora)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click cell to filter table</source>
        <translation>Haga clic en una celda para filtrar la tabla</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Operation Filter:</source>
        <translation>Filtro de operación:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Filter</source>
        <translation>Filtro de operación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtered by:</source>
        <translation>Filtrado por:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 slow call (≥250ms) — %1% of all calls</source>
        <translation>1 llamada lenta (≥250&#xa0;ms): %1% de todas las llamadas</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 slow calls (≥250ms) — %2% of all calls</source>
        <translation>
            <numerusform>%1 llamada lenta (≥250&#xa0;ms): %2% de todas las llamadas</numerusform>
            <numerusform>%1 llamadas lentas (≥250&#xa0;ms): %2% de todas las llamadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 very slow call (≥1s)</source>
        <translation>1 llamada muy lenta (≥1&#xa0;s)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 very slow calls (≥1s)</source>
        <translation>
            <numerusform>%1 llamada muy lenta (≥1&#xa0;s)</numerusform>
            <numerusform>%1 llamadas muy lentas (≥1&#xa0;s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Primary Bottleneck: </source>
        <translation>Cuello de botella principal: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+5"/>
        <source>All Operations</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%1 calls</source>
        <translation>
            <numerusform>%1 llamada</numerusform>
            <numerusform>%1 llamadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 call</source>
        <translation>1 llamada</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-138"/>
        <location line="+124"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-5"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-97"/>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+5"/>
        <location line="+97"/>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-85"/>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+11"/>
        <source>Net In</source>
        <translation>Red entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Net Out</source>
        <translation>Red salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+2"/>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+25"/>
        <source>(no target)</source>
        <translation>(sin destino)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>Transcurrido total</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encrypted</source>
        <translation>Cifrado</translation>
    </message>
</context>
<context>
    <name>quorvane::TroubleshooterView</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+18"/>
        <location line="+9"/>
        <source>Performance Troubleshooter</source>
        <translation>Solucionador de problemas de rendimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When was the server slow, who was busy then, and what did they do?</source>
        <translation>¿Cuándo estuvo lento el servidor, quién estaba activo entonces y qué hizo?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location filename="../../src/analysis/Troubleshooter.cpp" line="+87"/>
        <source>By Peak</source>
        <translation>Por pico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Time</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <location line="+736"/>
        <source>No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual operations.</source>
        <translation>No hay ningún registro TopCallStats cargado. Importe un archivo TopCallStats.log para desglosar las operaciones individuales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The loaded TopCallStats log has no entries in the selected date range. Widen the date range to drill into individual operations.</source>
        <translation>El registro TopCallStats cargado no tiene entradas en el intervalo de fechas seleccionado. Amplíe el intervalo de fechas para desglosar las operaciones individuales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TopCallStats log covers %1 – %2, which doesn&apos;t overlap with this spike.</source>
        <translation>El registro TopCallStats abarca %1 – %2 y no se solapa con este pico.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries match this client in the spike window. The client may not have made any individually expensive calls during this period.</source>
        <translation>Ninguna entrada de TopCallStats coincide con este cliente en la ventana del pico. Puede que el cliente no hiciera ninguna llamada costosa individual durante este periodo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries found in this time window.</source>
        <translation>No se encontraron entradas de TopCallStats en esta ventana de tiempo.</translation>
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
        <translation>Espera</translation>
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
        <translation>Procesamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait (Record Locking)</source>
        <translation>Espera (bloqueo de registros)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O (Disk)</source>
        <translation>E/S (disco)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>High Wait Times (Record Locking)</source>
        <translation>Tiempos de espera altos (bloqueo de registros)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review commit frequency in scripts</source>
        <translation>Revise la frecuencia de confirmación en los scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduce transaction scope</source>
        <translation>Reduzca el alcance de las transacciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for long-running finds that hold locks</source>
        <translation>Compruebe si hay búsquedas largas que mantienen bloqueos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review record access patterns across clients</source>
        <translation>Revise los patrones de acceso a registros entre clientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High I/O Times (Disk)</source>
        <translation>Tiempos de E/S altos (disco)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check disk health and throughput</source>
        <translation>Compruebe el estado y el rendimiento del disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review cache hit ratio in Stats.log</source>
        <translation>Revise la tasa de aciertos de caché en Stats.log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add RAM to increase cache size</source>
        <translation>Añada RAM para aumentar el tamaño de la caché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move database files to faster storage (SSD/NVMe)</source>
        <translation>Traslade los archivos de base de datos a un almacenamiento más rápido (SSD/NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for complex unstored calculations</source>
        <translation>Busque cálculos complejos no almacenados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for large summary fields</source>
        <translation>Compruebe si hay campos de resumen grandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize complex find operations</source>
        <translation>Optimice las operaciones de búsqueda complejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider stored calculations or restructured queries</source>
        <translation>Considere cálculos almacenados o consultas reestructuradas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processing Time Dominant</source>
        <translation>Predominio del tiempo de procesamiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High Processing Times</source>
        <translation>Tiempos de procesamiento altos</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCharts.cpp" line="+96"/>
        <source>Elapsed per Call (log)</source>
        <translation>Transcurrido por llamada (escala log.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Median: </source>
        <translation>Mediana: </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-212"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Peak Elapsed</source>
        <translation>Transcurrido máximo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Avg Elapsed</source>
        <translation>Transcurrido medio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bottleneck</source>
        <translation>Cuello de botella</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-138"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="-8"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+10"/>
        <location line="+62"/>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-57"/>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-20"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+6"/>
        <location line="+33"/>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-10"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+5"/>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+54"/>
        <source>Step 1: When</source>
        <translation>Paso 1: Cuándo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter — Performance Spikes</source>
        <translation>Solucionador de problemas: picos de rendimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avg elapsed/call: </source>
        <translation>Transcurrido medio/llamada: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max: </source>
        <translation> • Máx.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: </source>
        <translation>Aciertos de caché medios: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Min: </source>
        <translation> • Mín.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max calls/sec: </source>
        <translation> • Máx. de llamadas/s: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time per Call</source>
        <translation>Tiempo transcurrido por llamada</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="+222"/>
        <source>Cache Hit %</source>
        <translation>Aciertos de caché %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshooter — Detected Spikes</source>
        <translation>Solucionador de problemas: picos detectados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Detected Spikes (cont.)</source>
        <translation>Solucionador de problemas: picos detectados (cont.)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Window: </source>
        <translation>Ventana: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Who</source>
        <translation>Paso 2: Quién</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients</source>
        <translation>Solucionador de problemas: clientes problemáticos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Time Breakdown</source>
        <translation>Reparto del tiempo por cliente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Troubleshooter — Problem Clients (Table)</source>
        <translation>Solucionador de problemas: clientes problemáticos (tabla)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients (cont.)</source>
        <translation>Solucionador de problemas: clientes problemáticos (cont.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client: </source>
        <translation>Cliente: </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+151"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+1"/>
        <source>All clients in selected time window</source>
        <translation>Todos los clientes de la ventana de tiempo seleccionada</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+11"/>
        <source>Troubleshooter — Analysis</source>
        <translation>Solucionador de problemas: análisis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total calls: </source>
        <translation>Llamadas totales: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max elapsed: </source>
        <translation> • Transcurrido máx.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant bottleneck: </source>
        <translation>Cuello de botella dominante: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — Wait </source>
        <translation> — Espera </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | I/O </source>
        <translation>% | E/S </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | Processing </source>
        <translation>% | Procesamiento </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-81"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+4"/>
        <source>Time Breakdown</source>
        <translation>Reparto del tiempo</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+20"/>
        <source>Troubleshooter — Operations</source>
        <translation>Solucionador de problemas: operaciones</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+22"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+3"/>
        <source>Operations by Total Elapsed Time</source>
        <translation>Operaciones por tiempo transcurrido total</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+16"/>
        <source>Troubleshooter — Top Targets</source>
        <translation>Solucionador de problemas: destinos principales</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Troubleshooter — Top Expensive Calls</source>
        <translation>Solucionador de problemas: llamadas más costosas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Troubleshooter (Clients)</source>
        <translation>Solucionador de problemas (clientes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Analysis)</source>
        <translation>Solucionador de problemas (análisis)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Spikes)</source>
        <translation>Solucionador de problemas (picos)</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-147"/>
        <location line="+11"/>
        <source>Spike @ %1</source>
        <translation>Pico del %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Peak: </source>
        <translation>Pico: </translation>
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
            <numerusform>%1 intervalo</numerusform>
            <numerusform>%1 intervalos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> calls/s</source>
        <translation> llamadas/s</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Identify Performance Spikes</source>
        <translation>Identificar picos de rendimiento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg Elapsed/Call</source>
        <translation>Media por llamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>Aciertos caché med.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>Máx. llamadas/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Elapsed/Call</source>
        <translation>Máx. por llamada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Cache Hit</source>
        <translation>Aciertos caché mín.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Remote Calls</source>
        <translation>Máx. llamadas rem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Server Stats entries in the selected date range.</source>
        <translation>No hay entradas de Estadísticas del servidor en el intervalo de fechas seleccionado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows elapsed time per call over time. Spikes above the threshold indicate periods of degraded performance.</source>
        <translation>El gráfico muestra el tiempo transcurrido por llamada a lo largo del tiempo. Los picos por encima del umbral indican periodos de rendimiento degradado.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Drops below 90% detected</source>
        <translation>Caídas por debajo del 90% detectadas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote Calls In Progress</source>
        <translation>Llamadas remotas en curso</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Min peak</source>
        <translation>Pico mín.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <source>Min peak: </source>
        <translation>Pico mín.: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 spike detected</source>
        <translation>1 pico detectado</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 spikes detected</source>
        <translation>
            <numerusform>%1 pico detectado</numerusform>
            <numerusform>%1 picos detectados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+6"/>
        <source>Bytes In/Out</source>
        <translation>Bytes ent./sal.</translation>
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
        <translation>Ver</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Anomalous: &gt; mean + 2 std dev</source>
        <translation>Anómalo: &gt; media + 2 desv. est.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drill into this client&apos;s calls</source>
        <translation>Desglosar las llamadas de este cliente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Time Spikes</source>
        <translation>Volver a los picos de tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Problem Clients</source>
        <translation>Identificar clientes problemáticos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active Clients</source>
        <translation>Clientes activos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Remote Calls</source>
        <translation>Llamadas remotas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Elapsed</source>
        <translation>Transcurrido total</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Clients by Elapsed Time</source>
        <translation>Clientes principales por tiempo transcurrido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client Breakdown</source>
        <translation>Desglose por cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Clients</source>
        <translation>Seleccionar todos los clientes</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Time window: %1 - %2</source>
        <translation>Ventana de tiempo: %1 - %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-70"/>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back to Clients</source>
        <translation>Volver a los clientes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Expensive Operations</source>
        <translation>Identificar operaciones costosas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Calls</source>
        <translation>Llamadas totales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Elapsed</source>
        <translation>Transcurrido máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dominant Bottleneck</source>
        <translation>Cuello de botella</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Top Targets</source>
        <translation>Destinos principales</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>Importe un DDR para resolver los ID de tabla a nombres.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top Expensive Calls</source>
        <translation>Llamadas más costosas</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Client: %1</source>
        <translation>Cliente: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No TopCallStats Data</source>
        <translation>No hay datos de TopCallStats</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-45"/>
        <source>p95: %1  •  max: %2</source>
        <translation>p95: %1  •  máx.: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedHostStore</name>
    <message>
        <location filename="../../src/server/TrustedHostStore.cpp" line="+101"/>
        <source>Trusted server %1 is trusted until you quit, but could not be saved.</source>
        <translation>El servidor %1 es de confianza hasta que salga, pero no se pudo guardar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trusted server %1 is removed until you quit, but its removal could not be saved.</source>
        <translation>El servidor de confianza %1 queda eliminado hasta que salga, pero no se pudo guardar su eliminación.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedServersSettingsView</name>
    <message>
        <location filename="../../src/app/settings/TrustedServersSettingsView.cpp" line="+31"/>
        <source>Certificates you trusted when connecting to a FileMaker Server whose certificate your system does not trust. Each is trusted for its server and port only; a server that presents another certificate is asked about again. Remove one to be asked again on the next connection.</source>
        <translation>Certificados en los que confió al conectarse a un FileMaker Server cuyo certificado no es de confianza para su sistema. Cada uno es de confianza solo para su servidor y puerto; si un servidor presenta otro certificado, se vuelve a preguntar. Quite uno para que se le pregunte de nuevo en la próxima conexión.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificate SHA-256</source>
        <translation>Certificado SHA-256</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (not saved)</source>
        <translation>%1 (sin guardar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted until you quit: this could not be saved in the settings file.</source>
        <translation>De confianza hasta que salga: no se pudo guardar en el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>quorvane::UserActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+225"/>
        <source>User Activity Summary</source>
        <translation>Resumen de actividad de usuarios</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No user activity data available</source>
        <translation>No hay datos de actividad de usuarios</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+182"/>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Privilege Set</source>
        <translation>Conjunto de privilegios</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Client Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DBs</source>
        <translation>BD abiertas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB Opens</source>
        <translation>Aperturas de BD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique DBs</source>
        <translation>BD únicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>Denegados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Version</source>
        <translation>Última versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last IP</source>
        <translation>Última IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Seen</source>
        <translation>Primera vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Seen</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Not currently connected</source>
        <translation>No conectado ahora</translation>
    </message>
</context>
<context>
    <name>quorvane::WpeView</name>
    <message>
        <location filename="../../src/views/requestlogs/WpeView.cpp" line="+21"/>
        <source>WPE Log</source>
        <translation>Registro de WPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module Types</source>
        <translation>Tipos de módulo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>WPE autostart is %1 on this server.</source>
        <translation>El inicio automático de WPE está %1 en este servidor.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WPE errors with autostart disabled may indicate manual restart is needed.</source>
        <translation>Errores de WPE con el inicio automático desactivado: puede que haga falta reiniciar a mano.</translation>
    </message>
</context>
</TS>

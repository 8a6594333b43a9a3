<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AIAnalysisPrintPages</name>
    <message>
        <location filename="../../src/views/shared/AIAnalysisPrintPages.cpp" line="+41"/>
        <source>【 Automated analysis of the current view 】</source>
        <translation>【 現在の画面の自動分析 】</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q: </source>
        <translation>Q: </translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Model: </source>
        <translation>モデル: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AI Analysis</source>
        <translation>AI 分析</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AI Analysis (cont.)</source>
        <translation>AI 分析 (続き)</translation>
    </message>
</context>
<context>
    <name>AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+39"/>
        <source>customized</source>
        <translation>カスタマイズ済み</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Default</source>
        <translation>デフォルトを編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>AccessAction</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="+38"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DB</source>
        <translation>DB を開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close DB</source>
        <translation>DB を閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>AnomalyRules</name>
    <message>
        <location filename="../../src/analysis/anomaly/CallAnomalyRules.cpp" line="+105"/>
        <source>%1 slow calls (%2% of window, peak %3)</source>
        <translation>低速な呼び出し %1 件 (時間枠の %2%、ピーク %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operations: %1</source>
        <translation>処理: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 record locking events (%2% of window)</source>
        <translation>レコードロックのイベント %1 件 (時間枠の %2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait time dominates elapsed time — likely record lock contention</source>
        <translation>待ち時間が経過時間の大半を占めています — レコードロックの競合の可能性があります</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Client outlier: %1</source>
        <translation>外れ値のクライアント: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total elapsed %1 — exceeds mean + %2σ threshold</source>
        <translation>経過合計 %1 — 平均 + %2σ のしきい値を超えています</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/EventAnomalyRules.cpp" line="+53"/>
        <source>Process crash (Event 701)</source>
        <translation>プロセスのクラッシュ (イベント 701)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule aborted</source>
        <translation>スケジュールが中止されました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule blocked from running</source>
        <translation>スケジュールの実行がブロックされました</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 errors in 5 minutes</source>
        <translation>5 分間に %1 件のエラー</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 disconnects in %2s</source>
        <translation>%2 秒間に %1 件の切断</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cluster of %1 client disconnects — may indicate server instability</source>
        <translation>%1 件のクライアント切断が集中 — サーバーが不安定な可能性があります</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 access denied in 5 minutes</source>
        <translation>5 分間に %1 件のアクセス拒否</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Possible brute force or misconfigured client</source>
        <translation>ブルートフォース攻撃、またはクライアントの設定ミスの可能性があります</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 disconnects in under 1 minute</source>
        <translation>1 分未満に %1 件の切断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass disconnection event — possible server crash or network failure</source>
        <translation>一斉切断 — サーバーのクラッシュまたはネットワーク障害の可能性があります</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/RequestAnomalyRules.cpp" line="+95"/>
        <source>Error codes: %1</source>
        <translation>エラーコード: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Data API errors (%2% error rate)</source>
        <translation>Data API エラー %1 件 (エラー率 %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 OData errors (%2% error rate)</source>
        <translation>OData エラー %1 件 (エラー率 %2%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 WPE errors (%2% error rate)</source>
        <translation>WPE エラー %1 件 (エラー率 %2%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Error codes: %1</source>
        <translation>FM エラーコード: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 script errors in 5 minutes</source>
        <translation>5 分間に %1 件のスクリプトエラー</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/StatsAnomalyRule.cpp" line="+89"/>
        <source>Elapsed spike: %1</source>
        <translation>経過時間のスパイク: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-min avg %1 exceeds baseline %2 by &gt;%3σ</source>
        <translation>5 分平均 %1 がベースライン %2 を %3σ 超上回っています</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cache hit dropped to %1%</source>
        <translation>キャッシュヒット率が %1% に低下</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5-min avg cache hit %1%</source>
        <translation>5 分平均のキャッシュヒット率 %1%</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote calls in progress avg %1, peak %2</source>
        <translation>処理中のリモート呼び出し 平均 %1、ピーク %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sustained high remote call backlog over 5-minute window</source>
        <translation>5 分間の時間枠でリモート呼び出しの滞留が続いています</translation>
    </message>
</context>
<context>
    <name>AnomalySeverity</name>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+42"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
</context>
<context>
    <name>AnomalyType</name>
    <message>
        <location line="-22"/>
        <source>Elapsed Spike</source>
        <translation>経過時間のスパイク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache Hit Drop</source>
        <translation>キャッシュヒット低下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Remote Calls</source>
        <translation>リモート呼び出し過多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Event</source>
        <translation>エラーイベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Crash</source>
        <translation>プロセスのクラッシュ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect Cluster</source>
        <translation>切断の集中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>スケジュール中止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Blocked</source>
        <translation>スケジュールのブロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>アクセス拒否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass Disconnect</source>
        <translation>一斉切断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow Call</source>
        <translation>低速な呼び出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Locking</source>
        <translation>レコードロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Outlier</source>
        <translation>外れ値のクライアント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Error</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API Error</source>
        <translation>Data API エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData Error</source>
        <translation>OData エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Alert</source>
        <translation>管理者アラート</translation>
    </message>
</context>
<context>
    <name>AssistantPrompts</name>
    <message>
        <location filename="../../src/ai/AssistantPrompts.cpp" line="+65"/>
        <source>Analyze this TopCallStats.log.
Each row records a single remote client request operation — specifically, the client requests (up to 25) that had the longest elapsed time during each statistics collection interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client Name.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この TopCallStats.log を分析してください。
各行は 1 件のリモートクライアント要求の処理を記録しています — 具体的には、各使用状況収集間隔中に最も長い経過時間を要したクライアント要求 (最大 25 件) です。各行のフィールドは Timestamp、Start Time、End Time、Total Elapsed、Operation、Target、Network Bytes In、Network Bytes Out、Elapsed Time、Wait Time、I/O Time、Client Name です。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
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
        <translation>この Event.log を分析してください。
デフォルトでは、データベースサーバーの実行中に発生したイベントがタイムスタンプ付きで記録されます。記録される代表的なイベント:
- データベースサーバーの起動または停止
- データベースサーバーによるデータベースファイルのオープンとクローズ
- 正しく閉じられなかったファイルに対して行われた整合性チェック
- 新規、完了、予定、および実行中のスケジュール
- 有効なスケジュールが成功しなかった理由
- FileMaker スクリプトスケジュールのスクリプトエラー

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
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
        <translation>この Access.log を分析してください。
Access.log には、データベースサーバーへのクライアントのアクセスに関する情報レベルのイベントが記録されます。代表的なイベント:
- データベースサーバーに接続、および接続を解除したクライアント
- 特定のユーザアカウントまたはゲストアカウントによるデータベースへのアクセス
- 接続制限によってアクセスを拒否されたクライアント (FileMaker Pro、Go、WebDirect、Data API のクライアント)

警告とエラーはこのログにはありません — それらは Event.log に記録されます。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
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
        <translation>この ClientStats.log を分析してください。
各行は、使用状況収集間隔中の 1 つのクライアントの集計アクティビティを記録しています。各行のフィールド:
- Client: ユーザのログイン名 (Pro/Go)、IP を含むマシン ID (ODBC/JDBC/Web 公開)、セッション ID (WebDirect)、またはユーザのログイン名と IP/ホスト名 (Data API)
- Remote Calls: 完了したリモート呼び出しの数
- In Progress: 保留中のリモート呼び出しの数
- Elapsed Time: 完了または保留中の呼び出しのマイクロ秒数
- I/O Time: I/O 処理の待機に費やしたマイクロ秒数
- Wait Time: スレッドまたはリソースの待機に費やしたマイクロ秒数
- Net Bytes In: クライアントから受信したバイト数
- Net Bytes Out: クライアントへ送信したバイト数

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Analyze this Stats.log.
The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time per call (in microseconds).

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この Stats.log を分析してください。
Stats.log には、FileMaker Server のパフォーマンス指標が一定のサンプリング間隔で記録されます。各間隔について、Cache Hit %、Cache Unsaved %、Disk KB/sec (Read と Written)、Network KB/sec (In と Out)、Remote Calls/sec、Remote Calls In Progress、および呼び出しあたりの Elapsed/Wait/I-O Time (マイクロ秒単位) を記録します。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Script Events log.
This log captures script error events from server scripts — specifically those called by the Perform Script on Server and Perform Script on Server with Callback script steps with Full Access privileges. When the Set Error Logging script step is used, its calculation result appears on the same line as the error details.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>このスクリプトイベントログを分析してください。
このログは、サーバースクリプトのスクリプトエラーイベントを記録します — 具体的には、完全アクセス権で「サーバー上のスクリプト実行」および「コールバック付きサーバー上のスクリプト実行」スクリプトステップから呼び出されたものです。「エラーログ設定」スクリプトステップを使用した場合、その計算結果がエラーの詳細と同じ行に表示されます。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this FMSEScriptErrors.log (FileMaker Server script error log).
Each entry records a server-side script error: the timestamp, session, database file, account, the script (with its internal ID), the script step (with its step number), the FileMaker error code, and an optional custom parameter passed via Set Error Logging (which may be JSON or plain text).

Note recurring errors, scripts or steps that fail repeatedly, and notable error codes. If nothing stands out, say so.</source>
        <translation>この FMSEScriptErrors.log (FileMaker Server のスクリプトエラーログ) を分析してください。
各エントリはサーバーサイドのスクリプトエラーを記録しています: タイムスタンプ、セッション、データベースファイル、アカウント、スクリプト (内部 ID 付き)、スクリプトステップ (ステップ番号付き)、FileMaker のエラーコード、および「エラーログ設定」で渡された任意のカスタムパラメータ (JSON またはプレーンテキスト) です。

繰り返し発生するエラー、何度も失敗するスクリプトやステップ、注目すべきエラーコードを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this Data API log.
The Data API log captures activity from FileMaker Data API calls. It records:
- all FileMaker Data API errors that have occurred
- the output payload size for each FileMaker Data API call (bytes)
- information about FileMaker Data API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この Data API ログを分析してください。
Data API ログは FileMaker Data API の呼び出しのアクティビティを記録します。記録内容:
- 発生したすべての FileMaker Data API エラー
- 各 FileMaker Data API 呼び出しの出力ペイロードのサイズ (バイト)
- ホストされているデータベースにアクセスする FileMaker Data API 呼び出しの情報

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyze this OData API log.
The OData API log captures activity from OData API calls. It records:
- all OData API errors that have occurred
- the output payload size for each OData API call
- information about OData API calls that access hosted databases

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この OData API ログを分析してください。
OData API ログは OData API の呼び出しのアクティビティを記録します。記録内容:
- 発生したすべての OData API エラー
- 各 OData API 呼び出しの出力ペイロードのサイズ
- ホストされているデータベースにアクセスする OData API 呼び出しの情報

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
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
        <translation>この Admin Console ログを分析してください。
Admin Console ログは Admin Console と FileMaker Admin API のアクティビティを記録します。記録されるイベント:
- すべての FileMaker Admin API エラー
- Admin Console でのユーザの操作
- Admin Console の起動と停止
- メール通知のテストのエラー

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Analyze this Web Publishing crash log.
This log captures Web Publishing Engine crash diagnostics — stack traces and module-level information when the WPE process encounters a fatal error. Each entry corresponds to a crash event.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この Web 公開のクラッシュログを分析してください。
このログは Web 公開エンジンのクラッシュ診断を記録します — WPE プロセスが致命的なエラーに遭遇したときのスタックトレースとモジュールレベルの情報です。各エントリは 1 件のクラッシュイベントに対応します。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Analyze this LoadSchedules log.
The LoadSchedules log records the results of importing schedules — including backup schedules, script schedules, message schedules, and verify database schedules. It captures the count and types of schedules created during each import, plus any errors encountered.

Note any events or patterns worth an admin&apos;s attention. If nothing stands out, say so.</source>
        <translation>この LoadSchedules ログを分析してください。
LoadSchedules ログは、スケジュールの読み込みの結果を記録します — バックアップスケジュール、スクリプトスケジュール、メッセージスケジュール、データベース検証スケジュールを含みます。各読み込みで作成されたスケジュールの数と種類、および発生したエラーを記録します。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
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
        <translation>この WPE ログを分析してください。
WPE ログは Web 公開エンジンのアクティビティを記録します。記録されるイベント:
- Web 公開エンジンのエラー (アプリケーションエラー、使用エラー、システムエラー)
- FileMaker WebDirect のエンドユーザの要求
- WebDirect 設定の変更
- WebDirect でのスクリプト実行エラーと未サポートのステップ
- オプションで、カスタム Web 公開の XML 要求の詳細

日常的なエラー (&quot;Database not open&quot; など) は除外されます — 一般的でないエラーのみが記録されます。

管理者が注意すべきイベントやパターンを挙げてください。目立つものがなければ、そう述べてください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?</source>
        <translation>このデータに基づくサーバーの健全性の簡潔な要約。箇条書きで最大 3～5 項目。最初に対処すべきことは何ですか?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explain what these findings mean for a FileMaker Server admin. What is the root cause of this client&apos;s performance issues? What should they do?</source>
        <translation>これらの結果が FileMaker Server の管理者にとって何を意味するかを説明してください。このクライアントのパフォーマンス問題の根本原因は何ですか? 何をすべきですか?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyze this incident. What is the likely root cause? How do the anomalies across different log types relate to each other? What sequence of events likely occurred? What should a FileMaker Server admin do to prevent this?</source>
        <translation>このインシデントを分析してください。考えられる根本原因は何ですか? 異なるログタイプの異常は互いにどう関係していますか? どのような順序でイベントが発生した可能性がありますか? FileMaker Server の管理者はこれを防ぐために何をすべきですか?</translation>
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
        <translation>サーバースクリプトのアクティビティのこの 24 時間の時間枠を分析してください。

優先事項 (該当するものがあれば最初に報告):
1. タイムアウト、中止、またはスクリプトエラーが発生したセッション — それぞれについてスクリプト名、スケジュール名、時刻、エラーコード、中止の理由を述べてください。
2. 終了時刻がなくまだ実行中のセッション — スクリプトが停止している可能性があります。
3. 異常に長いセッション — 各スクリプトの所要時間を同じ名前の他のスクリプトと比較してください。

次に、該当する場合:
4. スケジュールの競合 — 同時に実行され、リソースを奪い合う可能性のあるスクリプト。
5. パターン — 同じスクリプトが繰り返し失敗している、スケジュールの間隔が近すぎる。
6. 最適化 — 重なりを減らすために時刻を変更できるスケジュール。

データにある具体的な時刻、所要時間、名前を挙げてください。正常に見えるものは省略してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Summarize what&apos;s in front of me.</source>
        <translation>目の前にあるものを要約してください。</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <location filename="../../src/components/cards/Badge.cpp" line="+43"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DB</source>
        <translation>DB を開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close DB</source>
        <translation>DB を閉じる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CSVExport</name>
    <message>
        <location filename="../../src/components/table/rows/CSVExport.cpp" line="+192"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+123"/>
        <source>Export CSV</source>
        <translation>CSV を書き出す</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The CSV file could not be saved.</source>
        <translation>CSV ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Exporting %1 rows...</source>
        <translation>%1 行をエクスポート中...</translation>
    </message>
    <message>
        <location filename="../../src/components/table/rows/RowWorkProgress.cpp" line="+22"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <location filename="../../src/ai/ChatMessage.cpp" line="+47"/>
        <source>The model read only %1 of the %2 tokens sent: this answer rests on part of the data.</source>
        <translation>モデルが読んだのは送信した %2 トークンのうち %1 だけです。この回答はデータの一部に基づいています。</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The model read only %1 tokens, as many as its context window holds: this answer rests on part of the data.</source>
        <translation>モデルが読んだのはコンテキストウィンドウに収まる %1 トークンだけです。この回答はデータの一部に基づいています。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The model has not yet said how much of the question it read.</source>
        <translation>モデルは質問のどれだけを読んだかをまだ報告していません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The answer stopped where the model&apos;s context window was full: it is cut off, not complete.</source>
        <translation>モデルのコンテキストウィンドウが満杯になった所で回答が止まりました。回答は途中で切れており、完全ではありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server stopped the answer at its length limit: it is cut off, not complete.</source>
        <translation>サーバーが応答の長さの上限で回答を止めました。回答は途中で切れており、完全ではありません。</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The question and the answer together passed the model&apos;s context window of %1 tokens: the model dropped part of the question while it wrote, and this answer rests on part of the data.</source>
        <translation>質問と回答を合わせるとモデルのコンテキストウィンドウ（%1 トークン）を超えました。モデルは書きながら質問の一部を捨てたため、この回答はデータの一部に基づいています。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The model did not say how much of the question it read.</source>
        <translation>モデルは質問のどれだけを読んだかを示しませんでした。</translation>
    </message>
</context>
<context>
    <name>ChatMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+370"/>
        <source>You</source>
        <translation>あなた</translation>
    </message>
</context>
<context>
    <name>ChatStream</name>
    <message>
        <location filename="../../src/ai/providers/ChatStream.cpp" line="+23"/>
        <source>Model context window exceeded. Try a narrower date filter or a model with a larger context window.</source>
        <translation>モデルのコンテキストウインドウを超えました。日付フィルタを絞り込むか、コンテキストウインドウの大きいモデルを使用してください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The model returned no answer.</source>
        <translation>モデルから回答が返されませんでした。</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The server sent a line longer than 1 MiB.</source>
        <translation>サーバーが 1 MiB を超える行を送信しました。</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The server sent an answer longer than 4 million characters.</source>
        <translation>サーバーが 400 万文字を超える回答を送信しました。</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>The connection closed before the answer was finished.</source>
        <translation>回答が完了する前に接続が閉じられました。</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <location filename="../../src/app/sidebar/StatusSummaries.cpp" line="+13"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+43"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="-6"/>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+2"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>DDRParseError</name>
    <message>
        <location filename="../../src/ddr/DDRXMLReader.cpp" line="+155"/>
        <source>XML parse error: %1</source>
        <translation>XML の解析エラー: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a valid DDR XML file (expected &lt;FMPReport&gt; root element)</source>
        <translation>有効な DDR の XML ファイルではありません (&lt;FMPReport&gt; ルート要素が必要です)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR XML missing &lt;File&gt; element</source>
        <translation>DDR の XML に &lt;File&gt; 要素がありません</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Could not decode XML at %1</source>
        <translation>%1 で XML をデコードできませんでした</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unknown parse error</source>
        <translation>不明な解析エラー</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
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
        <translation>Quorvane: パーサ診断レポート</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic report copied to your clipboard. Paste it below this line.</source>
        <translation>診断レポートをクリップボードにコピーしました。この行の下に貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>EndpointURL</name>
    <message>
        <location filename="../../src/ai/providers/EndpointURL.cpp" line="+44"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>有効な URL ではないようです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only http and https addresses can be used.</source>
        <translation>http と https のアドレスのみ使用できます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the user name and password from the address; put an API key in its own field.</source>
        <translation>アドレスからユーザ名とパスワードを削除してください。API キーは専用のフィールドに入力してください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An API key is only sent over https, or over http to this computer.</source>
        <translation>API キーは https、またはこのコンピュータへの http でのみ送信されます。</translation>
    </message>
</context>
<context>
    <name>EventCategory</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-26"/>
        <source>Process Crash</source>
        <translation>プロセスのクラッシュ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Disconnect</source>
        <translation>クライアントの切断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Started</source>
        <translation>スケジュール開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Completed</source>
        <translation>スケジュール完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Error</source>
        <translation>スケジュールエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Aborted</source>
        <translation>スケジュール中止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Timeout</source>
        <translation>スケジュールのタイムアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Running</source>
        <translation>スケジュール実行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Queued</source>
        <translation>スケジュール待機中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Skipped</source>
        <translation>スケジュールのスキップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Config</source>
        <translation>スケジュールの設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Opened</source>
        <translation>データベースを開いた</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Closed</source>
        <translation>データベースを閉じた</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Error</source>
        <translation>データベースエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Started</source>
        <translation>サーバー起動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stopped</source>
        <translation>サーバー停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Error</source>
        <translation>サーバーエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIClient</name>
    <message>
        <location filename="../../src/server/FMAdminAPIClient.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s reply is too large.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
</context>
<context>
    <name>FMAdminAPIError</name>
    <message>
        <location filename="../../src/server/FMAdminAPIError.cpp" line="+63"/>
        <source>Server error (%1): %2</source>
        <translation>サーバーエラー (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network error: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to parse server response: %1</source>
        <translation>サーバーの応答を解析できませんでした: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server &quot;%1&quot; uses a certificate that is not trusted.</source>
        <translation>サーバー「%1」は信頼されていない証明書を使用しています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Authentication failed. Check your username and password.</source>
        <translation>認証に失敗しました。ユーザ名とパスワードを確認してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid response from server.</source>
        <translation>サーバーからの応答が無効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session expired. Reconnecting...</source>
        <translation>セッションの有効期限が切れました。再接続しています...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The server &quot;%1&quot; presents a different certificate from the one you trusted.</source>
        <translation>サーバー「%1」は、信頼した証明書とは異なる証明書を提示しています。</translation>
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
        <translation>FileMaker Server ログ分析ツール</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Supported Log Types</source>
        <translation>対応するログタイプ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Resources &amp; Log Locations</source>
        <translation>リソースとログの場所</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default FMS Log Locations:</source>
        <translation>FMS のデフォルトのログの場所:</translation>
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
        <translation>このアプリはデフォルトで 100% このコンピュータ上で動作します — ログはローカルで解析され、どのサーバーにもアップロードされません。データがコンピュータの外に出るのは、クラウドまたはリモートの LLM エンドポイントを設定した場合だけです。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This tool is not affiliated with Claris International Inc. or FileMaker. It is provided as-is for educational and diagnostic purposes.</source>
        <translation>このツールは Claris International Inc. および FileMaker とは関係ありません。教育と診断の目的で現状のまま提供されます。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Quorvane is developed in English. This translation was produced with technology assistance — if you spot wording or grammar that could be better, please let us know at </source>
        <translation>Quorvane は英語で開発されています。この翻訳は技術の助けを借りて作成されました — 改善できる表現や文法に気付いた場合は、次の宛先までお知らせください: </translation>
    </message>
</context>
<context>
    <name>FileStaging</name>
    <message>
        <location filename="../../src/app/import/FileStaging.cpp" line="+72"/>
        <source>Only .log and .txt files can be loaded.</source>
        <translation>読み込めるのは .log と .txt ファイルだけです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be found or read.</source>
        <translation>ファイルが見つからないか、読み取れません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is 200 MB or larger.</source>
        <translation>ファイルのサイズが 200 MB 以上です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file of this name is already staged.</source>
        <translation>同じ名前のファイルがすでに準備されています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is already loaded and has not changed since.</source>
        <translation>このファイルはすでに読み込まれており、その後変更されていません。</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>トラブルシューターには、3 つのログタイプを一緒に読み込む必要があります:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stats.log — performance metrics at the level of the server.</source>
        <translation>Stats.log — サーバーレベルのパフォーマンス指標。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClientStats.log — resource usage per client.</source>
        <translation>ClientStats.log — クライアントごとのリソース使用量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TopCallStats.log — the timing of individual operations.</source>
        <translation>TopCallStats.log — 個々の処理のタイミング。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once all three are loaded, the sidebar shows a &quot;Troubleshooter&quot; link under Tools.</source>
        <translation>3 つすべてを読み込むと、サイドバーの「ツール」の下に「トラブルシューター」のリンクが表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This step shows a timeline of the server&apos;s performance with automatic detection of spikes. It names the main type of bottleneck and highlights the periods with the highest elapsed times. Click a detected spike to see its details.</source>
        <translation>このステップでは、スパイクを自動検出したサーバーのパフォーマンスのタイムラインを表示します。主なボトルネックの種類を示し、経過時間が最も長い期間を強調表示します。検出されたスパイクをクリックすると詳細が表示されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by client to show which users or applications consumed the most resources: per client the elapsed time, the number of calls, and how the time divides into Wait, I/O and Processing.</source>
        <translation>このステップでは、クライアントごとに掘り下げて、どのユーザやアプリケーションが最も多くのリソースを消費したかを示します: クライアントごとの経過時間、呼び出し数、およびその時間の待ち・I/O・処理への内訳です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step drills down by database and operation to find which operations caused the most elapsed time, and helps to tell whether the problem lies in a particular file, layout or script.</source>
        <translation>このステップでは、データベースと処理ごとに掘り下げて、どの処理が最も経過時間を要したかを調べ、問題が特定のファイル、レイアウト、スクリプトにあるかどうかの判断を助けます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+149"/>
        <location line="+118"/>
        <source>Requirements</source>
        <translation>要件</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Step 1: When</source>
        <translation>ステップ 1: いつ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Who</source>
        <translation>ステップ 2: 誰が</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: What</source>
        <translation>ステップ 3: 何を</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+50"/>
        <source>Performance Troubleshooter</source>
        <translation>トラブルシューター</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool detects anomalies across all loaded log types by itself, groups them into incidents that belong together in time, and helps you find their root causes by matching them against known failure patterns of FileMaker Server.</source>
        <translation>このツールは、読み込んだすべてのログタイプにわたって異常を自動的に検出し、時間的に関連するものをインシデントにまとめ、FileMaker Server の既知の障害パターンと照合して根本原因の特定を助けます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats logs, Log Correlation looks across all log types for events that happened at the same time, for example connecting crashes with disconnects and script errors with spikes of elapsed time.</source>
        <translation>パフォーマンストラブルシューターが Stats、ClientStats、TopCallStats の各ログを掘り下げるのに対し、ログ相関はすべてのログタイプにわたって同時に発生したイベントを探します。たとえば、クラッシュと切断、スクリプトエラーと経過時間のスパイクを結び付けます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At least 2 different log types must be loaded; the more log types are loaded, the more correlations across logs can be found. When the tool is available, the sidebar shows a &quot;Log Correlation&quot; link under Tools.</source>
        <translation>少なくとも 2 種類のログタイプを読み込む必要があります。読み込むログタイプが多いほど、ログ間の相関を多く見つけられます。ツールが使用可能になると、サイドバーの「ツール」の下に「ログ相関」のリンクが表示されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This step shows every detected incident, sorted by severity. Each incident card shows:</source>
        <translation>このステップでは、検出されたすべてのインシデントを重大度順に表示します。各インシデントカードには次の内容が表示されます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time window and the duration.</source>
        <translation>時間枠と継続時間。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log types that contributed, each with its number of anomalies.</source>
        <translation>関係したログタイプと、それぞれの異常の数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A severity badge (Critical or Warning).</source>
        <translation>重大度のバッジ (重大または警告)。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A summary of the kinds of anomaly found.</source>
        <translation>検出された異常の種類の要約。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click an incident card to drill into the incident&apos;s details.</source>
        <translation>インシデントカードをクリックすると、インシデントの詳細を掘り下げられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This step shows one timeline of all anomalies within the incident, arranged by log type. The section of each log type has stat cards and a clickable data table of the anomalies found in the incident&apos;s time window. The &quot;Jump to Root Cause Analysis&quot; button scrolls to the analysis section.</source>
        <translation>このステップでは、インシデント内のすべての異常を 1 つのタイムラインにログタイプ別に表示します。各ログタイプのセクションには、統計カードと、インシデントの時間枠内で検出された異常のクリック可能なデータテーブルがあります。「根本原因の分析へ移動」ボタンを押すと、分析セクションまでスクロールします。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Root Cause Analysis section matches the incident&apos;s pattern of anomalies against known failure modes of FileMaker Server. The Key Details section picks out of the incident&apos;s data the particular error codes, the failing scripts, the slow operations and the outlying clients.</source>
        <translation>「根本原因の分析」セクションでは、インシデントの異常のパターンを FileMaker Server の既知の障害モードと照合します。「主な詳細」セクションでは、インシデントのデータから特定のエラーコード、失敗したスクリプト、低速な処理、外れ値のクライアントを抽出します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cross-log patterns need anomalies from more than one log type:</source>
        <translation>ログ横断のパターンには、複数のログタイプの異常が必要です:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Performance Impact — cache drops together with spikes of elapsed time during a backup.</source>
        <translation>バックアップによるパフォーマンスへの影響 — バックアップ中のキャッシュ低下と経過時間のスパイク。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Resource Exhaustion — CPU or memory alerts together with degraded performance.</source>
        <translation>サーバーリソースの枯渇 — CPU またはメモリのアラートとパフォーマンスの低下。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking Contention — wait time that dominates, together with slow calls.</source>
        <translation>レコードロックの競合 — 待ち時間が大半を占め、低速な呼び出しを伴う。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Error Cascade — script failures together with an impact on performance.</source>
        <translation>スクリプトエラーの連鎖 — スクリプトの失敗とパフォーマンスへの影響。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Crash / Instability — process crashes together with mass disconnects.</source>
        <translation>サーバーのクラッシュ / 不安定 — プロセスのクラッシュと一斉切断。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Load Impact — Data API errors together with degraded performance.</source>
        <translation>API 負荷による影響 — Data API エラーとパフォーマンスの低下。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standalone patterns fire on a single log type:</source>
        <translation>単独のパターンは 1 つのログタイプで発生します:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persistent Script Errors — recurring bursts of script errors without an impact on the server&apos;s performance.</source>
        <translation>持続的なスクリプトエラー — サーバーのパフォーマンスに影響しない、繰り返し発生するスクリプトエラーの集中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API Error Spike — spikes of the API error rate without an impact on the server&apos;s performance.</source>
        <translation>API エラーのスパイク — サーバーのパフォーマンスに影響しない、API エラー率のスパイク。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Log Error Burst — server errors concentrated in the Event Log.</source>
        <translation>イベントログのエラー集中 — イベントログに集中したサーバーエラー。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation — spikes of elapsed time with no anomalies in the other log types.</source>
        <translation>パフォーマンスの低下 — 他のログタイプに異常のない経過時間のスパイク。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every matched pattern comes with a confidence level and recommendations to act on.</source>
        <translation>一致した各パターンには、信頼度と対処のための推奨事項が付きます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An incident&apos;s severity is the highest severity among the anomalies it contains. Anomalies are flagged critical when they lie far from the baseline:</source>
        <translation>インシデントの重大度は、含まれる異常のうち最も高い重大度です。ベースラインから大きく外れた異常は重大と判定されます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process crashes (Event 701) and mass disconnects are always critical.</source>
        <translation>プロセスのクラッシュ (イベント 701) と一斉切断は常に重大です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAC resource alerts, for CPU, memory and disk, are always critical.</source>
        <translation>CPU、メモリ、ディスクに関する FAC のリソースアラートは常に重大です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spikes of elapsed time more than 4 sigma above the mean, and drops of the cache hit rate below 90%.</source>
        <translation>平均より 4 シグマを超える経過時間のスパイク、および 90% 未満へのキャッシュヒット率の低下。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error bursts, disconnect clusters or slow calls at 2 to 3 times the configured threshold.</source>
        <translation>設定されたしきい値の 2～3 倍のエラー集中、切断の集中、低速な呼び出し。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>API error rates above 50%.</source>
        <translation>50% を超える API エラー率。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &quot;Threshold Adjustment&quot; button in the step bar opens the Detection Thresholds panel, where you can adjust the sensitivity per log type:</source>
        <translation>ステップバーの「しきい値の調整」ボタンを押すと「検出しきい値」パネルが開き、ログタイプごとに感度を調整できます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script Events — the minimum number of errors per 5-minute window.</source>
        <translation>スクリプトイベント — 5 分間の時間枠あたりの最小エラー数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log — the minimum counts of an error burst and of a disconnect cluster.</source>
        <translation>イベントログ — エラー集中と切断の集中の最小件数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Log — the minimum counts of denied access and of a mass disconnect.</source>
        <translation>アクセスログ — アクセス拒否と一斉切断の最小件数。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stats — the sigma multiplier and the warning level of the cache hit rate.</source>
        <translation>サーバーの使用状況 — シグマの倍率とキャッシュヒット率の警告レベル。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats — the slow-call threshold and the minimum percentage.</source>
        <translation>上位呼び出し統計 — 低速な呼び出しのしきい値と最小の割合。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats — the sigma multiplier for outliers.</source>
        <translation>クライアントの使用状況 — 外れ値のシグマの倍率。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Errors — the minimum error rate in percent.</source>
        <translation>Data API / OData / WPE エラー — 最小エラー率 (パーセント)。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After adjusting, click &quot;Re-analyze&quot; to run the detection again with the new thresholds.</source>
        <translation>調整後、「再分析」をクリックすると新しいしきい値で検出が再実行されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every threshold section it applies to has an &quot;Omit errors&quot; disclosure that lists the most frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them from anomaly detection, which helps to filter out harmless errors such as PSoS with a found set of 0 or layout problems of the Data API. Omitted errors still appear in the individual log views; they are excluded from the correlation analysis only.</source>
        <translation>該当する各しきい値セクションには「エラーを除外」の開閉項目があり、読み込んだデータで最も多いエラーコードが頻度順に表示されます。コードにチェックを付けると異常の検出から除外されます。これは、対象レコードが 0 件の PSoS や Data API のレイアウトの問題など、無害なエラーを除外するのに役立ちます。除外したエラーも個々のログ画面には表示されます。除外されるのは相関分析からのみです。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) rather than by fixed thresholds, so the detection adapts to your server&apos;s normal baseline. Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts at most 1 hour.</source>
        <translation>異常は固定のしきい値ではなく統計 (5 分ごとの時間区分に対する平均 + N シグマ) によって検出されるため、検出はサーバーの通常のベースラインに適応します。間隔が 5 分以内の異常は 1 つのインシデントにまとめられ、1 つのインシデントは最長 1 時間です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+118"/>
        <location filename="../../src/help/AssistantPage.cpp" line="+119"/>
        <location filename="../../src/help/DDRImportPage.cpp" line="+71"/>
        <location filename="../../src/help/GettingStartedPages.cpp" line="+128"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+69"/>
        <source>What It Does</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Step 1: Detected Incidents</source>
        <translation>ステップ 1: 検出されたインシデント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Incident Analysis</source>
        <translation>ステップ 2: インシデントの分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root Cause Patterns</source>
        <translation>根本原因のパターン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incident Severity</source>
        <translation>インシデントの重大度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurable Thresholds</source>
        <translation>設定可能なしきい値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit Noise Errors</source>
        <translation>ノイズとなるエラーの除外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection Method</source>
        <translation>検出方法</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts and Perform Script on Server (PSoS) sessions ran, how long they took and whether they completed successfully. It helps to find scheduling conflicts, long-running scripts and recurring failures.</source>
        <translation>このツールは、FileMaker Server でのスクリプトの実行をガントチャートで表示します: スケジュールされたスクリプトと「サーバー上のスクリプト実行」(PSoS) のセッションがいつ実行され、どれだけ時間がかかり、正常に完了したかどうかです。スケジュールの競合、長時間実行されるスクリプト、繰り返し発生する失敗を見つけるのに役立ちます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS sessions), or both; the more data is loaded, the more complete the timeline. It is listed in the sidebar under Tools when it is available.</source>
        <translation>このツールには、イベントログ (スケジュールされたスクリプト用) またはアクセスログ (PSoS セッション用)、あるいはその両方が必要です。読み込むデータが多いほど、タイムラインは完全になります。使用可能な場合は、サイドバーの「ツール」の下に表示されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schedule — scripts started by FileMaker Server schedules. These sessions are built from the Event Log&apos;s start, complete and abort events and cross-referenced with the Access Log for additional timing data.</source>
        <translation>スケジュール — FileMaker Server のスケジュールによって開始されたスクリプト。これらのセッションはイベントログの開始、完了、中止のイベントから組み立てられ、追加のタイミングデータのためにアクセスログと照合されます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PSoS (Perform Script on Server) — scripts started by client requests through the Perform Script on Server script step. These sessions are built from the Access Log&apos;s connect and disconnect events of FileMaker Script clients.</source>
        <translation>PSoS (サーバー上のスクリプト実行) — 「サーバー上のスクリプト実行」スクリプトステップによるクライアントの要求で開始されたスクリプト。これらのセッションは、FileMaker Script クライアントのアクセスログの接続・切断イベントから組み立てられます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Completed (green) — the script finished normally.</source>
        <translation>完了 (緑) — スクリプトは正常に終了しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripting Error (red) — the script completed with an error code.</source>
        <translation>スクリプトエラー (赤) — スクリプトはエラーコードで完了しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeout (orange) — the schedule exceeded its configured time limit.</source>
        <translation>タイムアウト (オレンジ) — スケジュールが設定された時間制限を超えました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aborted (gray) — the schedule was stopped (server shutdown, unsupported script step, an administrator&apos;s action, or the FMSE process stopped).</source>
        <translation>中止 (グレー) — スケジュールが停止されました (サーバーのシャットダウン、未サポートのスクリプトステップ、管理者による操作、または FMSE プロセスの停止)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running (blue, dashed) — the script started, but no end event was found in the loaded log data.</source>
        <translation>実行中 (青、破線) — スクリプトは開始しましたが、読み込んだログデータに終了イベントが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each bar is one script session; its horizontal position and its width show when it ran and how long it took. The day navigator (&lt; &gt;) steps through the days that have data.</source>
        <translation>各バーは 1 つのスクリプトセッションです。横の位置と幅は、いつ実行され、どれだけ時間がかかったかを示します。日付ナビゲータ (&lt; &gt;) でデータのある日を順に移動できます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click any bar to see the session&apos;s details: script name, schedule name, start and end times, duration, status, the databases opened, and error codes with their descriptions.</source>
        <translation>バーをクリックすると、セッションの詳細が表示されます: スクリプト名、スケジュール名、開始・終了時刻、所要時間、状態、開いたデータベース、エラーコードとその説明です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The filter (All / Schedules / PSoS) narrows the chart to one session type.</source>
        <translation>フィルタ (すべて / スケジュール / PSoS) で、チャートを 1 つのセッションタイプに絞り込めます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The concurrency chart below the Gantt chart shows how many scripts were running at the same time at each point of the day.</source>
        <translation>ガントチャートの下の同時実行チャートは、1 日の各時点で同時に実行されていたスクリプトの数を示します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When both the Event Log and the Access Log are loaded, the timeline cross-references them for a more complete picture:</source>
        <translation>イベントログとアクセスログの両方を読み込むと、タイムラインはそれらを照合してより完全な全体像を示します:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule sessions that have a start event but no completion event in the Event Log are matched against Access Log disconnect times, which supply the missing end time.</source>
        <translation>イベントログに開始イベントはあるが完了イベントがないスケジュールのセッションは、アクセスログの切断時刻と照合され、欠けている終了時刻が補われます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The databases opened during a session are identified from the Access Log&apos;s open and close events.</source>
        <translation>セッション中に開かれたデータベースは、アクセスログのオープン・クローズのイベントから特定されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When a session has a scripting error, the detail panel shows the FileMaker error code with its description from the built-in FileMaker error dictionary. Abort reasons are taken directly from the description text of the Event Log.</source>
        <translation>セッションにスクリプトエラーがある場合、詳細パネルには FileMaker のエラーコードと、組み込みの FileMaker エラー辞書による説明が表示されます。中止の理由はイベントログの説明テキストからそのまま取得されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click &quot;Explain These Findings&quot; for an AI analysis of the current day&apos;s script activity. The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and suggestions for optimisation.</source>
        <translation>「これらの結果を説明」をクリックすると、その日のスクリプトのアクティビティを AI が分析します。AI はまず問題 (タイムアウト、中止、エラー) を報告し、次にスケジュールの競合と最適化の提案を示します。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scripts that consistently time out — their schedule&apos;s time limit may need raising, or the script optimising.</source>
        <translation>常にタイムアウトするスクリプト — スケジュールの時間制限を引き上げるか、スクリプトを最適化する必要があるかもしれません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overlapping schedules — several scripts running at the same time can compete for the server&apos;s resources.</source>
        <translation>重なり合うスケジュール — 同時に実行される複数のスクリプトがサーバーのリソースを奪い合う可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recurring scripting errors — the error code tells what is failing.</source>
        <translation>繰り返し発生するスクリプトエラー — エラーコードから何が失敗しているかがわかります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aborted schedules — the abort reason (server stopped, unsupported script step, administrator&apos;s action) tells why.</source>
        <translation>中止されたスケジュール — 中止の理由 (サーバーの停止、未サポートのスクリプトステップ、管理者による操作) から原因がわかります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Running sessions with no end — the log file may have been cut off, or the script may really hang.</source>
        <translation>終了のない実行中セッション — ログファイルが途中で切れているか、スクリプトが本当に停止している可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very long PSoS sessions — they may come from a client-triggered script that takes too long and occupies a slot of the server&apos;s scripting engine.</source>
        <translation>非常に長い PSoS セッション — クライアントから起動されたスクリプトに時間がかかりすぎ、サーバーのスクリプトエンジンの枠を占有している可能性があります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session Types</source>
        <translation>セッションの種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session Statuses</source>
        <translation>セッションの状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Chart</source>
        <translation>チャートの見方</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-Log Enrichment</source>
        <translation>ログ横断での補完</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code Lookup</source>
        <translation>エラーコードの参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Analysis</source>
        <translation>AI 分析</translation>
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
        <translation>注目すべき点</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>サーバー活動タイムライン</translation>
    </message>
    <message>
        <location filename="../../src/help/AssistantPage.cpp" line="-108"/>
        <source>An AI model analyses your log data and reports the key findings. By default this runs 100% locally through Ollama or LM Studio, and nothing leaves your computer. You may also connect a custom or cloud endpoint of your own (such as OpenAI); the data being analysed is then sent to that endpoint. Quorvane marks the selected model as Local or Remote, so this is always clear.</source>
        <translation>AI モデルがログデータを分析し、主な結果を報告します。デフォルトでは Ollama または LM Studio を通じて 100% ローカルで実行され、データがコンピュータの外に出ることはありません。独自のカスタムエンドポイントやクラウドエンドポイント (OpenAI など) に接続することもでき、その場合は分析対象のデータがそのエンドポイントに送信されます。Quorvane は選択したモデルに「ローカル」または「リモート」の印を付けるので、常にどちらかがわかります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Once a provider is connected, a purple &quot;Explain These Findings&quot; button appears in the toolbar of every view whose currently filtered data fits within the model&apos;s context window. Click it for a one-time AI analysis of the data you are looking at.</source>
        <translation>プロバイダに接続すると、現在フィルタされているデータがモデルのコンテキストウインドウに収まるすべての画面のツールバーに、紫色の「これらの結果を説明」ボタンが表示されます。クリックすると、表示中のデータを AI が 1 回分析します。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also connect any OpenAI-compatible endpoint. The models of all connected providers appear in one single picker.</source>
        <translation>Quorvane は起動時にローカルの Ollama と LM Studio を自動的に検出します。また、OpenAI 互換の任意のエンドポイントにも接続できます。接続されたすべてのプロバイダのモデルが 1 つの選択リストに表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ollama — download it from ollama.com and pull a model (for example &quot;ollama pull qwen2:7b&quot;); it then runs in the background by itself.</source>
        <translation>Ollama — ollama.com からダウンロードしてモデルを取得すると (例: &quot;ollama pull qwen2:7b&quot;)、バックグラウンドで自動的に動作します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LM Studio — download it from lmstudio.ai, load a model, then start the local server from LM Studio&apos;s Developer tab.</source>
        <translation>LM Studio — lmstudio.ai からダウンロードしてモデルを読み込み、LM Studio の Developer タブからローカルサーバーを起動します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom or cloud — click Manage Connections to add any OpenAI-compatible endpoint: a local tool on a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used with your own API key. The keys are stored in the system keychain (through the Secret Service).</source>
        <translation>カスタムまたはクラウド — 「接続の管理」をクリックして、OpenAI 互換の任意のエンドポイントを追加します: カスタムポートのローカルツール、ネットワーク上のサーバー、または独自の API キーで使用するクラウドプロバイダ (OpenAI、Gemini など)。キーはシステムのキーチェーン (Secret Service 経由) に保存されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you start a local provider after Quorvane was opened, click the refresh button on the AI Assistant screen. Custom and cloud endpoints appear as soon as they are added.</source>
        <translation>Quorvane を開いた後にローカルプロバイダを起動した場合は、「AI アシスタント」画面の更新ボタンをクリックしてください。カスタムエンドポイントとクラウドエンドポイントは追加するとすぐに表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the model from the drop-down on the AI Assistant screen. The model details show the family, the quantization level and the context window size. Every model is tagged with its provider (Ollama, LM Studio, or a custom/cloud connection).</source>
        <translation>「AI アシスタント」画面のドロップダウンからモデルを選択します。モデルの詳細には、ファミリー、量子化レベル、コンテキストウインドウのサイズが表示されます。各モデルにはプロバイダ (Ollama、LM Studio、またはカスタム/クラウド接続) のタグが付きます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models tend to invent details that are not in the log at all, such as made-up user names, schedule names, error patterns or events. Always check AI output against the raw data.</source>
        <translation>推奨: 7B パラメータ以上 (通常ディスク上で約 4 GB 以上)。小さなモデルは、架空のユーザ名、スケジュール名、エラーパターン、イベントなど、ログにまったくない詳細を作り出す傾向があります。AI の出力は必ず元のデータと照らし合わせてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sweet spot for most users: a 7B model, such as &quot;qwen2:7b&quot; or &quot;llama3:8b&quot;.</source>
        <translation>多くのユーザに最適: &quot;qwen2:7b&quot; や &quot;llama3:8b&quot; などの 7B モデル。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger models (14B+) — the best analysis quality, but they need more RAM and may cause noticeable lag. A model of 20B or more can exceed the available memory of a computer with 16 GB and make the whole system unresponsive.</source>
        <translation>大きなモデル (14B 以上) — 分析の品質は最も高いですが、より多くの RAM が必要で、目立つ遅延が生じることがあります。20B 以上のモデルは 16 GB のコンピュータの使用可能メモリを超え、システム全体が応答しなくなることがあります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The context window decides how much log data the AI can analyse at once. Half of it is reserved for the AI&apos;s response, which sets the &quot;prompt budget&quot; for the data. When the filtered data exceeds the prompt budget, clicking the button opens a panel with token-usage details and suggestions for making the data set smaller; the panel updates live while you adjust the date range.</source>
        <translation>コンテキストウインドウによって、AI が一度に分析できるログデータの量が決まります。その半分は AI の応答用に予約され、残りがデータ用の「プロンプト予算」になります。フィルタされたデータがプロンプト予算を超えている場合、ボタンをクリックするとトークン使用量の詳細とデータを小さくするための提案を示すパネルが開きます。日付範囲を調整すると、パネルはその場で更新されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>For known models the context window is filled in automatically, but you can override it by clicking the value and setting a custom size. This helps with models Quorvane does not recognise, because some providers do not report their context size. The override is remembered per model.</source>
        <translation>既知のモデルではコンテキストウインドウが自動的に設定されますが、値をクリックしてカスタムサイズを設定すれば上書きできます。プロバイダによってはコンテキストサイズを報告しないため、これは Quorvane が認識しないモデルで役立ちます。上書きはモデルごとに記憶されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Every view has its own default question, which is sent to the AI when you click &quot;Explain These Findings&quot;. To change what is asked, open Settings (%1) → AI Prompts and edit the prompt of any of the 17 supported views. A &quot;customized&quot; badge appears next to views with an override, and Reset on a customized view restores the default. Customizations persist across launches of Quorvane.</source>
        <translation>各画面には独自のデフォルトの質問があり、「これらの結果を説明」をクリックすると AI に送信されます。質問を変更するには、設定 (%1) → AI プロンプトを開き、対応する 17 の画面のいずれかのプロンプトを編集します。上書きした画面の横には「カスタマイズ済み」のバッジが表示され、カスタマイズした画面で「リセット」を押すとデフォルトに戻ります。カスタマイズは Quorvane を再起動しても保持されます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Selected rows — in any data table, select one or more rows, right-click and choose Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being their number) to have just those entries analysed.</source>
        <translation>選択した行 — 任意のデータテーブルで 1 行以上を選択し、右クリックして「AI で行を分析」(複数行を選択した場合は「AI で N 行を分析」、N は行数) を選ぶと、それらのエントリだけが分析されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Views — analyses the full filtered data set of the current log type.</source>
        <translation>ログ画面 — 現在のログタイプのフィルタされたデータセット全体を分析します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Troubleshooter (Step 3) — analyses the bottlenecks, top operations and client data of your drill-down.</source>
        <translation>パフォーマンストラブルシューター (ステップ 3) — 掘り下げたボトルネック、上位の処理、クライアントのデータを分析します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation (Step 2) — analyses the full incident timeline with all its anomalies, for root-cause analysis.</source>
        <translation>ログ相関 (ステップ 2) — 根本原因の分析のために、すべての異常を含むインシデントのタイムライン全体を分析します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quorvane works fully without any LLM provider installed. The AI button is then hidden and no AI-related element appears on any analysis view. The AI Assistant sidebar item shows setup instructions if you want to enable the assistant.</source>
        <translation>Quorvane は LLM プロバイダがインストールされていなくても完全に動作します。その場合、AI ボタンは非表示になり、分析画面に AI 関連の要素は表示されません。アシスタントを有効にしたい場合は、サイドバーの「AI アシスタント」項目に設定手順が表示されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supported Providers</source>
        <translation>対応プロバイダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a Model</source>
        <translation>モデルの選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customizing AI Prompts</source>
        <translation>AI プロンプトのカスタマイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where AI Appears</source>
        <translation>AI が表示される場所</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Provider</source>
        <translation>プロバイダがない場合</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>AI Assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message>
        <location filename="../../src/help/DDRImportPage.cpp" line="-59"/>
        <source>A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: tables, fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs in your logs into meaningful names and bring up schema context that explains performance problems.</source>
        <translation>データベースデザインレポート (DDR) は、FileMaker ファイルのスキーマ全体 (テーブル、フィールド、スクリプト、アカウント、リレーションシップ) を XML で書き出したものです。DDR を読み込むと、Quorvane はログ内のわかりにくい ID を意味のある名前に変換し、パフォーマンスの問題を説明するスキーマの情報を示せるようになります。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open the database in FileMaker Pro with full access privileges.</source>
        <translation>FileMaker Pro で完全アクセス権を使ってデータベースを開きます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools → Database Design Report</source>
        <translation>ツール → データベースデザインレポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the file or files, choose the XML format, and save.</source>
        <translation>ファイルを選択し、XML 形式を選んで保存します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The result is a file named `&lt;dbname&gt;_fmp12.xml`. Larger schemas produce larger files; DDRs of several hundred megabytes are normal and supported.</source>
        <translation>結果は `&lt;dbname&gt;_fmp12.xml` という名前のファイルになります。スキーマが大きいほどファイルも大きくなります。数百 MB の DDR も普通であり、サポートされています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open DDR Import in the sidebar, in its Schema section.</source>
        <translation>サイドバーの「スキーマ」セクションにある「DDR の読み込み」を開きます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a DDR XML file onto the drop zone, or click Choose Files…</source>
        <translation>DDR の XML ファイルをドロップ領域にドラッグするか、「ファイルを選択…」をクリックします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can load several DDRs, one per database.</source>
        <translation>データベースごとに 1 つずつ、複数の DDR を読み込めます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database names are matched without regard to case, with `.fmp12` stripped.</source>
        <translation>データベース名は大文字と小文字を区別せず、`.fmp12` を除いて照合されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats — the Target column resolves targets to real names: `table(204)` → the table name; `field definitions(7)` → the field name.</source>
        <translation>上位呼び出し統計 — 「ターゲット」列のターゲットが実際の名前に解決されます: `table(204)` → テーブル名、`field definitions(7)` → フィールド名。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats top targets panel — gains the columns Records, Unstored Calcs and Unindexed. Expanding a row shows field-level details with the type, indexing and validation flags.</source>
        <translation>上位呼び出し統計の上位ターゲットパネル — 「レコード」「非保存計算」「索引なし」の列が加わります。行を展開すると、タイプ、索引、入力値の制限のフラグを含むフィールドレベルの詳細が表示されます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Performance Troubleshooter Step 3 — the same resolution of table and field names, and the same health columns.</source>
        <translation>パフォーマンストラブルシューターのステップ 3 — 同じテーブル名・フィールド名の解決と、同じ健全性の列。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed tables, new fields, modified validations) are not reflected until you export and import it again.</source>
        <translation>DDR は書き出し時点のスナップショットです。その後のスキーマの変更 (テーブル名の変更、新しいフィールド、入力値の制限の変更) は、書き出して読み込み直すまで反映されません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR data is not kept between launches of Quorvane; import it again after a restart.</source>
        <translation>DDR のデータは Quorvane を再起動すると保持されません。再起動後にもう一度読み込んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logs from databases without an imported DDR go on showing raw IDs, as a graceful fallback.</source>
        <translation>DDR を読み込んでいないデータベースのログは、代替として元の ID のまま表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beta: this feature is new in version 1.3 and will grow in future releases (a script step viewer, account privilege sets, a full schema browser).</source>
        <translation>ベータ版: この機能はバージョン 1.3 の新機能で、今後のリリースで拡張されます (スクリプトステップビューア、アカウントのアクセス権セット、完全なスキーマブラウザ)。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting a DDR from FileMaker Pro</source>
        <translation>FileMaker Pro から DDR を書き出す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing into Quorvane</source>
        <translation>Quorvane への読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Gets Enriched</source>
        <translation>補完される内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limitations</source>
        <translation>制限事項</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import (Beta)</source>
        <translation>DDR の読み込み (ベータ版)</translation>
    </message>
    <message>
        <location filename="../../src/help/GettingStartedPages.cpp" line="-117"/>
        <source>Quorvane parses and visualizes FileMaker Server log files to help you diagnose performance problems, follow client activity and understand how your server behaves.</source>
        <translation>Quorvane は FileMaker Server のログファイルを解析して可視化し、パフォーマンスの問題の診断、クライアントのアクティビティの追跡、サーバーの動作の理解を助けます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvane is developed in English, and this translation was produced with the help of technology. If you notice wording or grammar that could be better, please tell us at %1.</source>
        <translation>Quorvane は英語で開発されており、この翻訳は技術の助けを借りて作成されました。改善できる表現や文法に気付いた場合は、%1 までお知らせください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download the log files from the FileMaker Server Admin Console, in its &quot;Logging&quot; section.</source>
        <translation>FileMaker Server Admin Console の「ログ」セクションからログファイルをダウンロードします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the log files onto the import area, or click Choose Files.</source>
        <translation>ログファイルを読み込み領域にドラッグするか、「ファイルを選択」をクリックします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review the staged files. Quorvane detects the log type of each file by itself.</source>
        <translation>準備されたファイルを確認します。Quorvane は各ファイルのログタイプを自動的に検出します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click Begin Parsing to load and analyze the staged log files.</source>
        <translation>「解析を開始」をクリックすると、準備されたログファイルが読み込まれて分析されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the sidebar to move between the views of the loaded logs.</source>
        <translation>サイドバーを使って、読み込んだログの画面間を移動します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After parsing, the Overview dashboard shows one card for each loaded log type, with its entry count and date range. Click a card, or use the sidebar, to open that log&apos;s detailed analysis view with charts, filters and a searchable data table.</source>
        <translation>解析後、「概要」ダッシュボードには読み込んだログタイプごとにカードが 1 枚表示され、エントリ数と日付範囲が示されます。カードをクリックするかサイドバーを使うと、チャート、フィルタ、検索可能なデータテーブルを備えたそのログの詳細な分析画面が開きます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What You&apos;ll See</source>
        <translation>表示される内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/HelpTopic.cpp" line="-39"/>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag .log or .txt files onto the import area, or click Choose Files to pick them in the file browser. You can import several files at once.</source>
        <translation>.log または .txt ファイルを読み込み領域にドラッグするか、「ファイルを選択」をクリックしてファイルブラウザで選択します。複数のファイルを一度に読み込めます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before parsing, the chosen log files wait in a staging area that shows each file&apos;s detected log type, file size and modification date. You can remove single files there before parsing.</source>
        <translation>解析前に、選択したログファイルは準備領域で待機します。そこには各ファイルの検出されたログタイプ、ファイルサイズ、変更日が表示されます。解析前に個々のファイルを削除できます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane detects the log type from the file name or from the file&apos;s content.</source>
        <translation>Quorvane はファイル名またはファイルの内容からログタイプを検出します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate files (files with the same file name) are prevented automatically.</source>
        <translation>重複したファイル (同じファイル名のファイル) は自動的に防止されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of up to 200 MB are supported.</source>
        <translation>最大 200 MB のファイルがサポートされます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log files whose names were changed by hand or by log rolling are still detected automatically, for example Event_old.log, Event_1.log or fmodata.log.1.</source>
        <translation>手作業またはログのローテーションで名前が変わったログファイルも、自動的に検出されます。例: Event_old.log、Event_1.log、fmodata.log.1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file that is not recognized shows an Unknown type indicator.</source>
        <translation>認識されないファイルには「不明」のタイプ表示が付きます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After the first import, Add More Files in the sidebar imports further logs without clearing the data already loaded. The new entries are merged with the data loaded before.</source>
        <translation>最初の読み込み後は、サイドバーの「ファイルを追加」で、読み込み済みのデータを消去せずにさらにログを読み込めます。新しいエントリは以前に読み込んだデータに統合されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How to Import</source>
        <translation>読み込み方法</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Staging</source>
        <translation>ファイルの準備</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding More Files</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Importing Log Files</source>
        <translation>ログファイルの読み込み</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The generator produces realistic but fake log data for all 13 log types, so you can explore Quorvane&apos;s features without real FileMaker Server log files. The generated data includes correlated performance spikes that work with the Troubleshooter&apos;s drill-down.</source>
        <translation>ジェネレータは 13 種類すべてのログタイプについて、リアルで架空のログデータを生成するので、実際の FileMaker Server のログファイルがなくても Quorvane の機能を試せます。生成されるデータには、トラブルシューターの掘り下げで使える相関したパフォーマンスのスパイクが含まれます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click Generate Sample Logs on the home screen.</source>
        <translation>ホーム画面で「サンプルログを生成」をクリックします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose how many entries to generate per log type, from 100 up to 100,000.</source>
        <translation>ログタイプごとに生成するエントリ数を 100～100,000 の範囲で選びます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Generate and wait a moment until parsing has finished.</source>
        <translation>「生成」をクリックし、解析が終わるまで少し待ちます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane generates 14 days of data and then moves to the Overview, just as after importing real files.</source>
        <translation>Quorvane は 14 日分のデータを生成し、実際のファイルを読み込んだときと同様に「概要」に移動します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The generator creates one shared set of clients, databases and performance spike windows, so that:</source>
        <translation>ジェネレータはクライアント、データベース、パフォーマンスのスパイクの時間枠を 1 組共有して作成するので:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The same client names appear in Client Stats and in Top Call Stats.</source>
        <translation>クライアントの使用状況と上位呼び出し統計に同じクライアント名が現れます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance spikes in Server Stats have matching activity in Client Stats and in Top Call Stats.</source>
        <translation>サーバーの使用状況のパフォーマンスのスパイクには、クライアントの使用状況と上位呼び出し統計に対応するアクティビティがあります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Performance Troubleshooter can drill down from the spikes to the clients and on to single operations.</source>
        <translation>パフォーマンストラブルシューターで、スパイクからクライアント、さらに個々の処理へと掘り下げられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Event log and the Access log refer to the same databases and clients.</source>
        <translation>イベントログとアクセスログは同じデータベースとクライアントを参照します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How To Use</source>
        <translation>使い方</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correlated Data</source>
        <translation>相関したデータ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <source>Sample Log Generator</source>
        <translation>サンプルログジェネレータ</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPage.cpp" line="+31"/>
        <source>File → Settings…</source>
        <translation>ファイル → 設定…</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpPageWidgets.cpp" line="+129"/>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Select a topic</source>
        <translation>トピックを選択</translation>
    </message>
    <message>
        <location filename="../../src/help/HelpTopic.cpp" line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+56"/>
        <source>Date Filtering</source>
        <translation>日付フィルタ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/SharedControlsPages.cpp" line="+60"/>
        <source>Data Tables &amp; Export</source>
        <translation>データテーブルと書き出し</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+105"/>
        <source>Access Log</source>
        <translation>アクセスログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-154"/>
        <source>Top Call Stats</source>
        <translation>上位呼び出し統計</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+74"/>
        <source>Client Stats</source>
        <translation>クライアントの使用状況</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="+82"/>
        <source>Server Stats</source>
        <translation>サーバーの使用状況</translation>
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
        <translation>スクリプトイベント</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/ScriptLogPages.cpp" line="+91"/>
        <source>Script Errors</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-109"/>
        <source>WPE Crashes</source>
        <translation>WPE クラッシュ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+66"/>
        <source>WPE Log</source>
        <translation>WPE ログ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+45"/>
        <source>Load Schedules</source>
        <translation>スケジュールの読み込み</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="+7"/>
        <source>Server Connection</source>
        <translation>サーバー接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>DDR の読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/TipsPage.cpp" line="+112"/>
        <source>Tips &amp; Shortcuts</source>
        <translation>ヒントとショートカット</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Types</source>
        <translation>ログタイプ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location filename="../../src/help/RequestLogPages.cpp" line="-199"/>
        <source>A line chart of request volume and errors over time, whose bucket size adapts to the time span of the log. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and the Clear button above the chart resets it.</source>
        <translation>要求数とエラーの推移を示す折れ線グラフで、区分の幅はログの期間に合わせて変わります。チャート上をドラッグするとデータテーブルをその時間範囲で絞り込めます。ドラッグを離すと確定し、チャートの上の「クリア」ボタンでリセットされます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error Codes — a clickable table of error code, description and count. Click a row to filter the data table to that error code.</source>
        <translation>エラーコード — エラーコード、説明、件数のクリック可能な表。行をクリックすると、データテーブルをそのエラーコードで絞り込みます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors Only — a checkbox that shows only the error entries.</source>
        <translation>エラーのみ — エラーのエントリだけを表示するチェックボックス。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row filters from the breakdown panels, the timeline and the error table — a filter indicator bar shows the active filters, with a button that clears them.</source>
        <translation>内訳パネル、タイムライン、エラー表からの行フィルタ — フィルタ表示バーに有効なフィルタと、それらをクリアするボタンが表示されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Data API log records all HTTP requests to the FileMaker Data API and their responses, with method, endpoint, error codes, client IP, account and the database accessed.</source>
        <translation>Data API ログは、FileMaker Data API へのすべての HTTP 要求とその応答を、メソッド、エンドポイント、エラーコード、クライアントの IP、アカウント、アクセスしたデータベースとともに記録します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown panel.</source>
        <translation>クリック可能な 5 枚のカード: 総要求数、エラー、ユニーク IP、アカウント、データベース。ユニーク IP、アカウント、データベースをクリックすると、詳しい内訳パネルが開きます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, the view shows the PSOS session limit, the FMSE queuing threshold, the unique IPs observed and the Data API usage that the server reports (number of calls and bandwidth).</source>
        <translation>稼働中のサーバーに接続している間は、サーバーが報告する PSOS セッションの上限、FMSE の待機しきい値、観測されたユニーク IP、Data API の使用量 (呼び出し数と帯域幅) が表示されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HTTP Methods — a pie chart of how the requests divide among GET, POST, PATCH, DELETE and PUT.</source>
        <translation>HTTP メソッド — 要求が GET、POST、PATCH、DELETE、PUT にどう分かれるかを示す円グラフ。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>While a breakdown panel is open the charts are hidden.</source>
        <translation>内訳パネルを開いている間、チャートは非表示になります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a stat card (IPs, Accounts or Databases) to open a breakdown panel with details per entity:</source>
        <translation>統計カード (IP、アカウント、データベース) をクリックすると、項目ごとの詳細を示す内訳パネルが開きます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Address Breakdown — Requests, Errors, Accounts, Databases and HTTP Methods per IP. Click a row to filter the main table to that IP.</source>
        <translation>IP アドレス別の内訳 — IP アドレスごとの要求、エラー、アカウント、データベース、メソッド (HTTP メソッド)。行をクリックすると、メインの表をその IP で絞り込みます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account Breakdown — Requests, Errors, IPs, Databases and Methods per account. Click a row to filter.</source>
        <translation>アカウント別の内訳 — アカウントごとの要求、エラー、IP アドレス、データベース、メソッド。行をクリックすると絞り込みます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database Breakdown — Requests, Errors, IPs, Accounts and Methods per database. Click a row to filter.</source>
        <translation>データベース別の内訳 — データベースごとの要求、エラー、IP アドレス、アカウント、メソッド。行をクリックすると絞り込みます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address, Account Name and Database. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>表の列は、タイムスタンプ、レベル、エラー (コードと説明)、メソッド (HTTP メソッド)、エンドポイント、IP、アカウント、データベースです。「エラー」列はコードとその説明を同じセルに表示し、空いている幅いっぱいに広がります。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High error rates — a large share of errors may point to misconfigured API clients or to problems with authentication.</source>
        <translation>高いエラー率 — エラーの割合が大きい場合、API クライアントの設定ミスや認証の問題が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One IP producing most of the errors — may be a malfunctioning integration or a bot.</source>
        <translation>1 つの IP がエラーの大半を生じている — 誤動作している連携やボットの可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clusters of error code 401 (unauthorized) — may point to expired tokens or problems with credentials.</source>
        <translation>エラーコード 401 (認証されていない) の集中 — トークンの期限切れや資格情報の問題が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code 952 or errors about layouts — often API clients that ask for layouts that do not exist.</source>
        <translation>エラーコード 952 やレイアウトに関するエラー — 存在しないレイアウトを要求する API クライアントであることがよくあります。</translation>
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
        <translation>概要カード</translation>
    </message>
    <message>
        <location line="-109"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="+1"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-47"/>
        <source>Server Context</source>
        <translation>サーバーの状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Request Timeline</source>
        <translation>要求のタイムライン</translation>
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
        <translation>チャート</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+46"/>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="+1"/>
        <source>Breakdown Panels</source>
        <translation>内訳パネル</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location filename="../../src/help/ServerLogPages.cpp" line="-103"/>
        <location line="+105"/>
        <source>Filters</source>
        <translation>フィルタ</translation>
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
        <translation>データテーブル</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>The OData log records all OData API requests to FileMaker Server. It is analysed the same way as in the Data API view, with breakdown panels and drill-down by clicking to filter.</source>
        <translation>OData ログは、FileMaker Server へのすべての OData API 要求を記録します。Data API 画面と同じように、内訳パネルとクリックによる絞り込みで分析されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and Databases. Click IPs, Accounts or Databases to open a breakdown panel.</source>
        <translation>クリック可能な 5 枚のカード: 総要求数、エラー、ユニーク IP、アカウント、データベース。IP、アカウント、データベースをクリックすると内訳パネルが開きます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Methods — a pie chart of how the requests divide among the request methods.</source>
        <translation>HTTP メソッド — 要求が各メソッドにどう分かれるかを示す円グラフ。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As in the Data API view, there are breakdowns by IP address, account and database, and clicking any of their rows filters the main table. The database names are taken from the OData endpoint URL (/fmi/odata/v4/{database}).</source>
        <translation>Data API 画面と同様に、IP アドレス、アカウント、データベースごとの内訳があり、その行をクリックするとメインの表が絞り込まれます。データベース名は OData エンドポイントの URL (/fmi/odata/v4/{database}) から取得されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Level, Error (code and description), HTTP Method, Endpoint, IP Address and Account Name; there is no Database column. The Error column shows the code with its description in the same cell and widens to fill the space available. You can sort the table and export it as CSV.</source>
        <translation>表の列は、タイムスタンプ、レベル、エラー (コードと説明)、メソッド (HTTP メソッド)、エンドポイント、IP、アカウントです。「データベース」列はありません。「エラー」列はコードとその説明を同じセルに表示し、空いている幅いっぱいに広がります。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The Admin Console log records the alerts and notifications of the FileMaker Admin Console, among them alerts about CPU and memory thresholds, errors of components and informational messages.</source>
        <translation>Admin Console ログは、FileMaker Admin Console のアラートと通知を記録します。CPU とメモリのしきい値に関するアラート、コンポーネントのエラー、情報メッセージなどが含まれます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six clickable cards that also act as filters:</source>
        <translation>フィルタとしても機能するクリック可能な 6 枚のカード:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Entries — click it to clear all filters.</source>
        <translation>総エントリ数 — クリックするとすべてのフィルタをクリアします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors, Warnings, Info — click one to filter by severity.</source>
        <translation>エラー、警告、情報 — クリックすると重大度で絞り込みます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts, Memory Alerts — click one to filter by notification type.</source>
        <translation>CPU アラート、メモリアラート — クリックすると通知の種類で絞り込みます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The severity filter and the notification-type filter exclude each other: choosing one clears the other.</source>
        <translation>重大度のフィルタと通知の種類のフィルタは排他的で、一方を選ぶともう一方はクリアされます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By Component — a pie chart of the 8 components that generate the most alerts.</source>
        <translation>コンポーネント別 — アラートが最も多い 8 つのコンポーネントの円グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notification Types — a bar chart of the 10 most frequent notification types.</source>
        <translation>通知の種類 — 最も多い 10 種類の通知の棒グラフ。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A panel lists the 8 messages that repeat most often. Before messages are compared, every number in them is replaced by &quot;#&quot; (normalizing), so that, for example, &quot;CPU at 85%&quot; and &quot;CPU at 92%&quot; fall into one pattern.</source>
        <translation>パネルには最も頻繁に繰り返される 8 つのメッセージが表示されます。比較の前に、メッセージ中のすべての数値は &quot;#&quot; に置き換えられる (正規化) ため、たとえば &quot;CPU at 85%&quot; と &quot;CPU at 92%&quot; は 1 つのパターンにまとめられます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table&apos;s columns are Timestamp, Severity, Component, Category, Error Code, IP Address and Message. Hover over an error code to see its description. You can sort the table and export it as CSV.</source>
        <translation>表の列は、タイムスタンプ、重大度、コンポーネント、カテゴリ、エラーコード、IP、メッセージです。エラーコードにポインタを合わせると説明が表示されます。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CPU alerts — sustained high CPU may point to runaway scripts, complex calculations or undersized hardware.</source>
        <translation>CPU アラート — CPU の高負荷が続く場合、暴走しているスクリプト、複雑な計算、またはハードウェアの能力不足が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Memory alerts — the server may need more RAM, or its cache may be too small.</source>
        <translation>メモリアラート — サーバーの RAM が不足しているか、キャッシュが小さすぎる可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated messages — one message that occurs many times often points to a persistent configuration problem.</source>
        <translation>繰り返されるメッセージ — 同じメッセージが何度も出る場合、設定の問題が続いていることがよくあります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Top Repeated Messages</source>
        <translation>繰り返しの多いメッセージ</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-149"/>
        <source>The Script Events log records errors of FileMaker scripts run by server-side schedules and by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the schedule or PSoS trigger, the database, and the script and step that failed.</source>
        <translation>スクリプトイベントログは、サーバーサイドのスケジュールと「サーバー上のスクリプト実行」(PSoS) の呼び出しによって実行された FileMaker スクリプトのエラーを記録します。各エントリには、FileMaker のエラーコード、スケジュールまたは PSoS のトリガ、データベース、失敗したスクリプトとステップが含まれます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct FileMaker error codes) and Schedules (the number of distinct triggers).</source>
        <translation>4 枚のカード: 総イベント数、ユニークスクリプト、エラーコード (異なる FileMaker エラーコードの数)、スケジュール (異なるトリガの数)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows script errors over time. Drag across the chart to filter the data table to that time range; releasing the drag commits the range, and Clear above the chart resets it.</source>
        <translation>折れ線グラフにスクリプトエラーの推移が表示されます。チャート上をドラッグするとデータテーブルをその時間範囲で絞り込めます。ドラッグを離すと範囲が確定し、チャートの上の「クリア」でリセットされます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All three charts are interactive: click a bar to filter the data table to that bar&apos;s value. Filters from different charts can be combined.</source>
        <translation>3 つのチャートはすべてインタラクティブです: バーをクリックすると、データテーブルをそのバーの値で絞り込みます。異なるチャートのフィルタは組み合わせられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Errors — a horizontal bar chart of the top 10 error codes, with their descriptions.</source>
        <translation>上位のエラー — 上位 10 件のエラーコードとその説明の横棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — a horizontal bar chart of the top 10 scripts that produce errors.</source>
        <translation>エラーの多いスクリプト — エラーを生じている上位 10 件のスクリプトの横棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Triggers with Errors — a horizontal bar chart of the top 10 schedules or PSoS triggers that produce errors.</source>
        <translation>エラーの多いトリガ — エラーを生じている上位 10 件のスケジュールまたは PSoS トリガの横棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a bar is selected, a pill-shaped badge next to the chart&apos;s title shows the active filter, with a button that clears it.</source>
        <translation>バーが選択されている間、チャートのタイトルの横に有効なフィルタを示す丸いバッジと、それをクリアするボタンが表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table&apos;s columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, Database, Script, Step # and the step text. Error Description explains the code in plain words from the built-in dictionary of FileMaker error codes. You can sort the table and export it as CSV.</source>
        <translation>表の列は、タイムスタンプ、FM エラー、エラーの説明、件数、スケジュール / トリガ、データベース、スクリプト、ステップ番号、ステップ (ステップのテキスト) です。「エラーの説明」は、組み込みの FileMaker エラーコード辞書からコードをわかりやすい言葉で説明します。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error 401 (no records found) — very common in PSoS calls and often harmless, but high volumes can point to inefficient scripting.</source>
        <translation>エラー 401 (レコードが見つからない) — PSoS の呼び出しでは非常によくあり、多くは無害ですが、件数が多い場合は非効率なスクリプトが考えられます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error 301 (record locked) — points to contention for record locks in server-side scripts.</source>
        <translation>エラー 301 (レコードがロックされている) — サーバーサイドスクリプトでのレコードロックの競合が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One script producing most of the errors — a sign that it needs debugging or error handling.</source>
        <translation>1 つのスクリプトがエラーの大半を生じている — デバッグやエラー処理が必要な兆候です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors coming from one particular schedule — the schedule may run against stale data or at a bad time.</source>
        <translation>特定のスケジュールからのエラー — スケジュールが古いデータに対して、または不適切な時刻に実行されている可能性があります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script Event Timeline</source>
        <translation>スクリプトイベントのタイムライン</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Script Errors log records errors of server-side scripts when the &quot;Set Error Logging&quot; script step is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, the script and the step where the error happened, the FileMaker error code, and an optional custom parameter that the script passes to &quot;Set Error Logging&quot;. The log complements Script Events: Script Events is about running schedules and PSoS calls, while this log is the dedicated record of errors inside scripts.</source>
        <translation>スクリプトエラーログは、「エラーログ設定」スクリプトステップが有効な場合 (FileMaker Server 2023 以降) に、サーバーサイドスクリプトのエラーを記録します。各エントリには、データベースファイル、アカウント、エラーが発生したスクリプトとステップ、FileMaker のエラーコード、およびスクリプトが「エラーログ設定」に渡す任意のカスタムパラメータが含まれます。このログはスクリプトイベントを補完します: スクリプトイベントはスケジュールと PSoS の呼び出しの実行に関するもので、このログはスクリプト内のエラーの専用の記録です。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Four cards: Total Errors, Scripts Affected, Steps Affected and Error Codes (the number of distinct FileMaker error codes).</source>
        <translation>4 枚のカード: 総エラー数、該当スクリプト、該当ステップ、エラーコード (異なる FileMaker エラーコードの数)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line chart shows the errors over time. Drag across the chart to filter the data table to that range; releasing the drag commits it, and Clear resets it.</source>
        <translation>折れ線グラフにエラーの推移が表示されます。チャート上をドラッグするとデータテーブルをその範囲で絞り込めます。ドラッグを離すと確定し、「クリア」でリセットされます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All three charts are interactive: click a bar to filter the data table. The filters combine.</source>
        <translation>3 つのチャートはすべてインタラクティブです: バーをクリックするとデータテーブルを絞り込みます。フィルタは組み合わせられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — the top 10 FileMaker error codes, with their descriptions.</source>
        <translation>上位のエラーコード — 上位 10 件の FileMaker エラーコードとその説明。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Scripts with Errors — the top 10 scripts that produce errors.</source>
        <translation>エラーの多いスクリプト — エラーを生じている上位 10 件のスクリプト。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Steps with Errors — the top 10 script steps that produce errors.</source>
        <translation>エラーの多いステップ — エラーを生じている上位 10 件のスクリプトステップ。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The custom parameter passed to &quot;Set Error Logging&quot; may be plain text or JSON. When it is JSON, the Parameter cell shows a &quot;{ }&quot; badge; click the badge to see the JSON formatted and selectable in a popover. (Logging structured JSON in this parameter is a common, recommended convention.)</source>
        <translation>「エラーログ設定」に渡すカスタムパラメータは、プレーンテキストまたは JSON です。JSON の場合、パラメータのセルに &quot;{ }&quot; のバッジが表示されます。バッジをクリックすると、整形された選択可能な JSON がポップオーバーに表示されます。(このパラメータに構造化された JSON を記録するのは、一般的で推奨される方法です。)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add the &quot;Set Error Logging&quot; script step to your scripts and enable it on the server. The output goes to FMSEScriptErrors.log in the server&apos;s Logs folder. FileMaker&apos;s documentation has the details.</source>
        <translation>スクリプトに「エラーログ設定」スクリプトステップを追加し、サーバーで有効にします。出力はサーバーの Logs フォルダの FMSEScriptErrors.log に書き込まれます。詳しくは FileMaker のドキュメントを参照してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One script or step producing most of the errors — the first place to add error handling.</source>
        <translation>1 つのスクリプトやステップがエラーの大半を生じている — 最初にエラー処理を追加すべき場所です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identical errors repeated within a short time window — often a loop that runs into the same failure again and again.</source>
        <translation>短い時間枠内で繰り返される同一のエラー — 多くの場合、同じ失敗を何度も繰り返すループです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error 101 (record is missing) or 401 (no records match) — common in find and loop logic. May be harmless, but a high volume can point to a logic problem.</source>
        <translation>エラー 101 (レコードが見つからない) または 401 (一致するレコードがない) — 検索やループのロジックでよくあります。無害な場合もありますが、件数が多い場合はロジックの問題が考えられます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This log type is new and is marked BETA in the sidebar. Reports of parse problems and other feedback help decide how it develops next.</source>
        <translation>このログタイプは新しく、サイドバーでは BETA と表示されます。解析の問題の報告やその他のフィードバックは、今後の開発の参考になります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Timeline</source>
        <translation>エラーのタイムライン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>JSON Parameters</source>
        <translation>JSON パラメータ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabling This Log</source>
        <translation>このログを有効にする</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>ベータ版</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerConnectionPage.cpp" line="-65"/>
        <source>Connecting to a live FileMaker Server is optional and enriches your log analysis with real-time context from the server. The connection is read-only: no server setting is modified.</source>
        <translation>稼働中の FileMaker Server への接続は任意で、サーバーのリアルタイムの状況でログ分析を補完します。接続は読み取り専用で、サーバーの設定は一切変更されません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter your server&apos;s host name (e.g., fms.example.com).</source>
        <translation>サーバーのホスト名を入力します (例: fms.example.com)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the Admin Console credentials (user name and password).</source>
        <translation>Admin Console の資格情報 (ユーザ名とパスワード) を入力します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick Save to Keychain to have the credentials remembered for the next time; they are kept in the system keychain (through the Secret Service).</source>
        <translation>「キーチェーンに保存」にチェックを付けると、資格情報が次回のために記憶されます。資格情報はシステムのキーチェーン (Secret Service 経由) に保管されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Connect.</source>
        <translation>「接続」をクリックします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it saves the trust decision, so you are not asked again for that host.</source>
        <translation>サーバーが自己署名証明書を使用している場合は、信頼の確認が表示されます。承認すると信頼の判断が保存され、そのホストについて再び尋ねられることはありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log files are imported by hand: download them from the FileMaker Server Admin Console, under Configuration → Logging, then drag them onto the import area or use Choose Files. The live server connection serves enrichment only: it adds real-time context to the analysis but transfers no log files.</source>
        <translation>ログファイルは手作業で読み込みます: FileMaker Server Admin Console の「構成」→「ログ」からダウンロードし、読み込み領域にドラッグするか「ファイルを選択」を使います。稼働中のサーバーへの接続は補完のためだけのもので、分析にリアルタイムの状況を加えますが、ログファイルは転送しません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While connected, additional context is shown in the relevant log views:</source>
        <translation>接続中は、関連するログ画面に追加の情報が表示されます:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server info banner, with the server&apos;s name, version, counts of files and clients, and its licence information.</source>
        <translation>サーバー情報バナー: サーバーの名前、バージョン、ファイル数とクライアント数、ライセンス情報。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Call Stats: the database file sizes and their encryption status.</source>
        <translation>上位呼び出し統計: データベースファイルのサイズと暗号化の状態。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log: the schedule definitions, the backup configuration and the installed plug-ins.</source>
        <translation>イベントログ: スケジュールの定義、バックアップの構成、インストールされたプラグイン。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Stats: the cache size and the maximum number of connections, as reference lines.</source>
        <translation>サーバーの使用状況: キャッシュサイズと最大接続数を基準線として表示。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data API: the PSOS limit, the FMSE queuing threshold and the API usage statistics.</source>
        <translation>Data API: PSOS の上限、FMSE の待機しきい値、API の使用状況の統計。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log: the session timeout values and the ODBC/JDBC status.</source>
        <translation>アクセスログ: セッションのタイムアウト値と ODBC/JDBC の状態。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane works fully without a server connection. All enrichment sections are hidden while it is disconnected; no feature is lost, only the additional context.</source>
        <translation>Quorvane はサーバーに接続しなくても完全に動作します。切断中は補完のセクションがすべて非表示になります。失われる機能はなく、追加の情報がなくなるだけです。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL Certificates</source>
        <translation>SSL 証明書</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Your Logs Into the App</source>
        <translation>ログをアプリに取り込む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enrichment</source>
        <translation>補完</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a Connection</source>
        <translation>接続なしの場合</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-173"/>
        <source>The Event log records server-level events: errors, warnings, restarts, schedule runs, client disconnects and database operations. It is often the first place to look when something goes wrong.</source>
        <translation>イベントログは、サーバーレベルのイベントを記録します: エラー、警告、再起動、スケジュールの実行、クライアントの切断、データベースの操作。問題が起きたとき、最初に見るべき場所であることがよくあります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four cards at the top show Total Entries, Errors, Warnings and Server Restarts for the current date range.</source>
        <translation>上部の 4 枚のカードには、現在の日付範囲の総エントリ数、エラー、警告、再起動が表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collapsible panels appear when notable events are found. Click a panel&apos;s header to expand or collapse it.</source>
        <translation>注目すべきイベントが見つかると、折りたたみ可能なパネルが表示されます。パネルのヘッダをクリックすると展開または折りたたみます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Process Crashes Detected — lists the crashes reported as event 701, with their timestamps and descriptions. Always worth investigating.</source>
        <translation>検出されたプロセスのクラッシュ — イベント 701 として報告されたクラッシュを、タイムスタンプと説明とともに一覧表示します。常に調査する価値があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule Aborts — lists the aborted schedule runs with their timestamps and reasons.</source>
        <translation>スケジュールの中止 — 中止されたスケジュールの実行を、タイムスタンプと理由とともに一覧表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Disconnects — shows how many disconnects there were and whether clustering was detected. 3 or more disconnects within a 2-minute window point to a network problem on the server&apos;s side rather than to problems of single clients.</source>
        <translation>クライアントの切断 — 切断の数と、集中が検出されたかどうかを示します。2 分間に 3 件以上の切断がある場合、個々のクライアントの問題ではなく、サーバー側のネットワークの問題が考えられます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Error Event IDs — the 10 most frequent error event IDs, each with its number of occurrences and one sample description.</source>
        <translation>上位のエラーイベント ID — 最も多い 10 件のエラーイベント ID を、発生回数と説明の例 1 件とともに示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server Schedules — a summary table with each schedule&apos;s Runs, Script Errors, Timeouts and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the server&apos;s own events that report a schedule running, so schedules that run no script, such as backups, are included. While connected to the server, an Enabled column shows each schedule&apos;s live state.</source>
        <translation>サーバーのスケジュール — 読み込んだログに見られる各スケジュールの「実行回数」「スクリプトエラー」「タイムアウト」「中止」の件数と「最終実行」を示す要約表。実行回数はスケジュールの実行を報告するサーバー自身のイベントから数えるため、バックアップなどスクリプトを実行しないスケジュールも含まれます。サーバーに接続している間は、「有効」列に各スケジュールの現在の状態が表示されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Severity — a segmented picker that shows all entries, errors only or warnings only.</source>
        <translation>重大度 — すべてのエントリ、エラーのみ、警告のみを切り替えるセグメント選択。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category — a dropdown that filters by event category. It offers only the categories present in the current log.</source>
        <translation>カテゴリ — イベントのカテゴリで絞り込むドロップダウン。現在のログにあるカテゴリだけが表示されます。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Process crashes (event 701) — components of FileMaker Server crashed and restarted.</source>
        <translation>プロセスのクラッシュ (イベント 701) — FileMaker Server のコンポーネントがクラッシュして再起動しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule aborts — schedules that did not complete, often because of a timeout or script errors.</source>
        <translation>スケジュールの中止 — 完了しなかったスケジュール。多くはタイムアウトやスクリプトエラーが原因です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clustered client disconnects — many disconnects within a short window point to a problem of the server or the network.</source>
        <translation>集中したクライアントの切断 — 短い時間枠内の多数の切断は、サーバーまたはネットワークの問題を示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeated error event IDs — one event ID that occurs hundreds of times suggests a systemic problem.</source>
        <translation>繰り返されるエラーイベント ID — 同じイベント ID が何百回も発生する場合、システム全体の問題が考えられます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alert Panels</source>
        <translation>アラートパネル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Access log records every client connection and disconnection, every opening and closing of a database and every denied access attempt. It shows who connects, when, and from which application.</source>
        <translation>アクセスログは、すべてのクライアントの接続と切断、データベースのオープンとクローズ、拒否されたアクセスの試みを記録します。誰が、いつ、どのアプリケーションから接続したかがわかります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Five cards show Total Entries, Unique Users, Connections, Databases and the denied access attempts. The denied count is highlighted in red when it is not zero.</source>
        <translation>5 枚のカードに、総エントリ数、ユニークユーザ、接続、データベース、拒否されたアクセスの試みが表示されます。拒否の件数は 0 でない場合に赤で強調表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>While connected to a live server, an information panel shows the session timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is enabled, which helps to understand patterns of disconnects.</source>
        <translation>稼働中のサーバーに接続している間は、情報パネルに Pro と Go のクライアントのセッションタイムアウト、WebDirect のタイムアウト、ODBC/JDBC が有効かどうかが表示され、切断のパターンを理解するのに役立ちます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A breakdown per database with Opens, Unique Users and Last Accessed, shown side by side with the Client Types pie chart.</source>
        <translation>データベースごとのオープン、ユニークユーザ、最終アクセスの内訳で、「クライアントの種類」の円グラフと並べて表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a database name to filter the main data table to that database&apos;s entries; click it again to remove the selection.</source>
        <translation>データベース名をクリックすると、メインのデータテーブルをそのデータベースのエントリで絞り込みます。もう一度クリックすると選択が解除されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While connected to a live server, further columns appear: Status (a colour-coded dot), the current number of clients and the file size.</source>
        <translation>稼働中のサーバーに接続している間は、さらに列が表示されます: 状態 (色分けされた点)、クライアント (現在のクライアント数)、サイズ (ファイルサイズ)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a server, a lock icon stands next to each encrypted database (Encryption at Rest).</source>
        <translation>サーバーに接続している間は、暗号化されたデータベース (保存データの暗号化) の横に鍵のアイコンが表示されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the chevron of a row that has connected clients to expand it and see who is connected now, with account name, privilege set and duration of the connection.</source>
        <translation>接続中のクライアントがある行の山形記号をクリックすると展開され、現在接続しているユーザが、アカウント名、アクセス権セット、接続時間とともに表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Types — a pie chart of the connections by client type (Pro, Go, WebDirect, Data API, ODBC).</source>
        <translation>クライアントの種類 — クライアントの種類 (Pro、Go、WebDirect、Data API、ODBC) ごとの接続の円グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While a filter is active the charts are hidden, so that the filtered results get more room.</source>
        <translation>フィルタが有効な間は、絞り込んだ結果により多くのスペースを与えるためにチャートが非表示になります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A table with one row per user (client) showing Connections, DB Opens, Unique DBs, the denied count (red when not zero), Last Version, First Seen and Last Seen.</source>
        <translation>ユーザ (クライアント) ごとに 1 行の表で、接続、DB オープン、ユニーク DB、拒否 (0 でない場合は赤)、最終バージョン、初回確認、最終確認の列があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A segmented picker above the table filters by client type (Pro, Go, WebDirect and others).</source>
        <translation>表の上のセグメント選択で、クライアントの種類 (Pro、Go、WebDirect など) で絞り込めます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a row to filter the main data table to that user&apos;s entries; click it again to remove the selection.</source>
        <translation>行をクリックすると、メインのデータテーブルをそのユーザのエントリで絞り込みます。もう一度クリックすると選択が解除されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Last Version column shows the most recent FileMaker Pro version each user connected with, which helps to find clients on outdated versions.</source>
        <translation>「最終バージョン」列には、各ユーザが接続に使った最新の FileMaker Pro のバージョンが表示され、古いバージョンのクライアントを見つけるのに役立ちます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>While connected to a live server, a green dot marks the users who are connected now, and the columns Duration and Open DBs appear.</source>
        <translation>稼働中のサーバーに接続している間は、現在接続しているユーザに緑の点が付き、「接続時間」と「開いている DB」の列が表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the chevron of a row to expand it and see which databases that user has open, with account name and privilege set.</source>
        <translation>行の山形記号をクリックすると展開され、そのユーザが開いているデータベースが、アカウント名とアクセス権セットとともに表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action — a dropdown that filters by type of action (connect, disconnect, open, close, denied and others).</source>
        <translation>アクション — アクションの種類 (接続、切断、オープン、クローズ、拒否など) で絞り込むドロップダウン。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client — click a user row in the summary table to filter by that client.</source>
        <translation>クライアント — 要約表のユーザの行をクリックすると、そのクライアントで絞り込みます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Clear button resets all filters.</source>
        <translation>「クリア」ボタンですべてのフィルタがリセットされます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Denied access attempts — may mean wrong credentials, revoked privileges or brute-force attempts.</source>
        <translation>拒否されたアクセスの試み — 誤った資格情報、取り消されたアクセス権、またはブルートフォース攻撃の可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users on old FileMaker versions — can cause compatibility problems.</source>
        <translation>古い FileMaker バージョンのユーザ — 互換性の問題を引き起こすことがあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected database opens — databases opened by unfamiliar clients or at unusual times.</source>
        <translation>予期しないデータベースのオープン — 見慣れないクライアントによって、または通常と異なる時刻に開かれたデータベース。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High disconnect counts of particular users — may point to an unstable network for that client.</source>
        <translation>特定のユーザの多い切断数 — そのクライアントのネットワークが不安定な可能性があります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database Activity Summary</source>
        <translation>データベースアクティビティの要約</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Activity Summary</source>
        <translation>ユーザアクティビティの要約</translation>
    </message>
    <message>
        <location filename="../../src/help/SharedControlsPages.cpp" line="-105"/>
        <source>Use the preset buttons in the toolbar to filter quickly to a time range:</source>
        <translation>ツールバーのプリセットボタンを使うと、時間範囲ですばやく絞り込めます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last 24 Hours</source>
        <translation>過去 24 時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 Days (the default on import)</source>
        <translation>過去 7 日間 (読み込み時のデフォルト)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 Days</source>
        <translation>過去 14 日間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 30 Days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Data — shows everything</source>
        <translation>すべてのデータ — すべてを表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the From and To date pickers to set a custom time range. The filter applies globally to all loaded log views, so switching from one log to another keeps the same time window.</source>
        <translation>「期間」の 2 つの日付選択 (開始と終了) でカスタムの時間範囲を設定します。フィルタは読み込んだすべてのログ画面に共通に適用されるため、ログを切り替えても同じ時間枠が保たれます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On import, the date filter defaults to the last 7 days, counted back from the most recent log entry. If your logs are older, switch to &quot;All&quot; to see all data.</source>
        <translation>読み込み時、日付フィルタは最新のログエントリからさかのぼって過去 7 日間がデフォルトになります。ログがそれより古い場合は、「すべて」に切り替えるとすべてのデータが表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Most timeline charts support a drag-to-filter range selection. Click and drag across any line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue band shows under the cursor. Release the mouse to commit the range, and the data table below is filtered to the entries within that window.</source>
        <translation>ほとんどのタイムラインチャートでは、ドラッグによる範囲の絞り込みができます。イベントログ、アクセスログ、Data API、OData、スクリプトイベント、上位呼び出し統計、クライアントの使用状況、サーバーの使用状況、Admin Console、WPE の各画面の折れ線グラフ上をクリックしてドラッグすると、時間範囲が強調表示され、カーソルの下に青い帯が表示されます。マウスを離すと範囲が確定し、下のデータテーブルがその時間枠内のエントリで絞り込まれます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The range filter belongs to one view and works on top of the global date filter.</source>
        <translation>範囲フィルタは 1 つの画面に属し、全体の日付フィルタに重ねて機能します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click &quot;Clear&quot; above the chart to reset the range.</source>
        <translation>チャートの上の「クリア」をクリックすると範囲がリセットされます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragging a new range while one is active replaces it.</source>
        <translation>範囲が有効な間に新しい範囲をドラッグすると、置き換えられます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats has three charts (Clients, Performance, Disk I/O) — dragging on any one of them highlights the range on all three together.</source>
        <translation>サーバーの使用状況には 3 つのチャート (クライアント、パフォーマンス、ディスク I/O) があり、いずれかでドラッグすると 3 つすべてで範囲が強調表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Presets</source>
        <translation>クイックプリセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>カスタム範囲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Behavior</source>
        <translation>デフォルトの動作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range Filter on Timeline Charts</source>
        <translation>タイムラインチャートでの範囲フィルタ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type in the search field to filter the rows across all columns. A row matches when any of its column values contains the typed text. The filtering runs in the background, so Quorvane stays responsive even with large data sets.</source>
        <translation>検索フィールドに入力すると、すべての列にわたって行が絞り込まれます。いずれかの列の値に入力したテキストが含まれている行が一致します。絞り込みはバックグラウンドで実行されるため、大きなデータセットでも Quorvane は応答し続けます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click a column header to cycle through the sort states:</source>
        <translation>列のヘッダをクリックすると、並べ替えの状態が切り替わります:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First click: sort ascending.</source>
        <translation>1 回目のクリック: 昇順に並べ替え。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second click: sort descending.</source>
        <translation>2 回目のクリック: 降順に並べ替え。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third click: clear the sort, which returns the rows to the order they had before sorting.</source>
        <translation>3 回目のクリック: 並べ替えを解除し、行を並べ替え前の順序に戻します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tables show 50 rows per page. Use the page controls at the bottom to move between pages; the current range is shown, for example &quot;1-50 of 1,234&quot;.</source>
        <translation>表には 1 ページあたり 50 行が表示されます。下部のページ操作でページ間を移動します。現在の範囲が &quot;1-50 of 1,234&quot; のように表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The export button saves the current view as a CSV file. The export contains all rows, not only the current page, and escapes the fields for spreadsheet compatibility, including protection against formula injection.</source>
        <translation>書き出しボタンは、現在の表示を CSV ファイルとして保存します。書き出しには現在のページだけでなくすべての行が含まれ、表計算ソフトとの互換性のためにフィールドがエスケープされます (数式インジェクションへの対策を含む)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hover over any cell to see its full content in a tooltip, which helps with long descriptions or messages that the table truncates. Error codes show their description from the built-in FileMaker error code dictionary when you hover over them.</source>
        <translation>セルにポインタを合わせると、ツールチップに内容全体が表示されます。表で切り詰められる長い説明やメッセージに便利です。エラーコードにポインタを合わせると、組み込みの FileMaker エラーコード辞書による説明が表示されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quorvane offers two ways to print:</source>
        <translation>Quorvane には 2 つの印刷方法があります:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole view — press %1 (or choose File → Print) to print everything you are looking at: the current charts, the filtered data table and the active filters. An AI analysis you have run is appended. Tool views such as the Server Activity Timeline print in landscape automatically.</source>
        <translation>画面全体 — %1 を押す (または「ファイル」→「印刷」を選ぶ) と、表示中のすべてを印刷します: 現在のチャート、絞り込んだデータテーブル、有効なフィルタ。実行した AI 分析も付け加えられます。サーバー活動タイムラインなどのツール画面は自動的に横向きで印刷されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The table only — the Print button in the table&apos;s toolbar prints just the rows currently shown, without charts. To print more rows, raise the rows-per-page selector first. Table printouts are always landscape.</source>
        <translation>表のみ — 表のツールバーの「印刷」ボタンは、チャートなしで現在表示されている行だけを印刷します。より多くの行を印刷するには、先にページあたりの行数を増やしてください。表の印刷は常に横向きです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorting</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagination</source>
        <translation>ページ送り</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Export</source>
        <translation>CSV の書き出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltips</source>
        <translation>ツールチップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-257"/>
        <source>Top Call Stats logs the most expensive database operations on the server, with their elapsed time, wait time (record locking), I/O time and network bytes. It is the main log for diagnosing slow performance.</source>
        <translation>上位呼び出し統計 (Admin Console の「最長呼び出しの使用状況」ログ、TopCallStats.log) は、サーバーで最も負荷の高いデータベースの処理を、経過時間、待ち時間 (レコードロック)、I/O 時間、ネットワークのバイト数とともに記録します。パフォーマンスの低下を診断するための主要なログです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total I/O and Unique Clients.</source>
        <translation>6 枚のカード: 総呼び出し数、平均経過時間、最大経過時間、総待ち時間、総 I/O 時間、ユニーククライアント。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The view classifies the primary bottleneck automatically from the breakdown of the time:</source>
        <translation>画面は時間の内訳から主なボトルネックを自動的に分類します:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking — wait time dominates. Review the scripts that modify records and keep them open too long.</source>
        <translation>レコードロック — 待ち時間が大半を占めています。レコードを変更して長く開いたままにするスクリプトを見直してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — I/O time dominates. May point to storage performance problems or large unstored calculations.</source>
        <translation>ディスク I/O — I/O 時間が大半を占めています。ストレージのパフォーマンスの問題や、大きな非保存計算が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network — processing time dominates, often caused by complex finds or summary fields.</source>
        <translation>処理/ネットワーク — 処理時間が大半を占めています。多くは複雑な検索や集計フィールドが原因です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Breakdown — a pie chart of the shares of Wait (orange), I/O (red) and Processing (blue) time.</source>
        <translation>時間の内訳 — 待ち (オレンジ)、I/O (赤)、処理 (青) の時間の割合を示す円グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations — a horizontal bar chart of the top 10 operations, with a segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; the bar colour changes with the chosen metric.</source>
        <translation>上位の処理 — 上位 10 件の処理の横棒グラフ。セグメント選択で「呼び出し」(件数)、「経過時間」、「待ち時間」、「I/O」を切り替えられ、選んだ指標に応じてバーの色が変わります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time Trends — a line chart of the Max and Avg elapsed time over time. Drag across the chart to filter the data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>経過時間の傾向 — 最大と平均の経過時間の推移を示す折れ線グラフ。チャート上をドラッグするとデータテーブルをその時間範囲で絞り込めます。ドラッグを離すと確定し、チャートの上の「クリア」でリセットされます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Hotspots — a horizontal bar chart of the top 10 clients by number of calls.</source>
        <translation>クライアントのホットスポット — 呼び出し数で上位 10 件のクライアントの横棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Heatmap — a grid of dates by hours showing how intense the elapsed time is. Each cell stands for one hour of one day; click a cell to filter the data table to that hour.</source>
        <translation>アクティビティのヒートマップ — 日付 × 時間の格子で、経過時間の大きさを示します。各セルは 1 日のうちの 1 時間を表し、セルをクリックするとデータテーブルをその時間で絞り込みます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Operation filter — a dropdown that shows only one type of operation.</source>
        <translation>処理のフィルタ — 1 種類の処理だけを表示するドロップダウン。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heatmap click — filters the table to the chosen date and hour.</source>
        <translation>ヒートマップのクリック — 選んだ日付と時間で表を絞り込みます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend chart click — filters the table to the chosen timestamp.</source>
        <translation>傾向チャートのクリック — 選んだタイムスタンプで表を絞り込みます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined chart filters — both chart filters can be active at the same time and stack on each other.</source>
        <translation>チャートのフィルタの組み合わせ — 両方のチャートのフィルタを同時に有効にでき、重ねて適用されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter pills — active filters show as blue pills with a Clear All button.</source>
        <translation>フィルタのピル — 有効なフィルタは青いピルとして表示され、「すべてクリア」ボタンが付きます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A second table below the main data table gives aggregate figures per database target: the target&apos;s name, Calls and Total Elapsed. While a live server is connected, a File Size column and a column with the encryption status also appear.</source>
        <translation>メインのデータテーブルの下の 2 つ目の表には、データベースのターゲットごとの集計値 (ターゲット名、「呼び出し」、「経過合計」) が示されます。稼働中のサーバーに接続している間は、「ファイルサイズ」列と暗号化の状態を示す「暗号化」列も表示されます。</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Slow calls (250 ms or more) — shown with their count and their percentage of all calls.</source>
        <translation>低速な呼び出し (250 ms 以上) — 件数と全呼び出しに占める割合とともに表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow calls (1 s or more) — shown separately when there are any.</source>
        <translation>非常に低速な呼び出し (1 秒以上) — ある場合は別に表示されます。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times are coloured red from 1 s and orange from 250 ms. You can sort the table and export it as CSV.</source>
        <translation>列は、%1、%2、%3、%4、%5、%6、%7、%8、%9です。経過時間は 1 秒以上で赤、250 ms 以上でオレンジで表示されます。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Red elapsed times — operations that take 1 second or more are almost always worth investigating.</source>
        <translation>赤い経過時間 — 1 秒以上かかる処理は、ほぼ常に調査する価値があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hot spots in the heatmap — concentrated cells of high elapsed time point to performance problems that recur at certain times.</source>
        <translation>ヒートマップのホットスポット — 経過時間の大きいセルが集中している場合、特定の時刻に繰り返し起きるパフォーマンスの問題が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client dominating the hotspots chart — it may be running an inefficient script or process.</source>
        <translation>1 つのクライアントがホットスポットのチャートの大半を占める — 非効率なスクリプトや処理を実行している可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait time dominating — points to record-locking contention between users.</source>
        <translation>待ち時間が大半を占める — ユーザ間のレコードロックの競合が考えられます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slow Call Detection</source>
        <translation>低速な呼び出しの検出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottleneck Classification</source>
        <translation>ボトルネックの分類</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filters &amp; Interactions</source>
        <translation>フィルタと操作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Targets</source>
        <translation>上位のターゲット</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats records each client&apos;s use of resources at regular intervals: remote calls, elapsed time, wait time, I/O time and network bytes. Use it to find the clients that use the most server resources.</source>
        <translation>クライアントの使用状況は、各クライアントのリソースの使用量を一定間隔で記録します: リモート呼び出し、経過時間、待ち時間、I/O 時間、ネットワークのバイト数。サーバーのリソースを最も多く使うクライアントを見つけるのに使います。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max Elapsed (the worst single interval of one client) and Total Network (bytes).</source>
        <translation>6 枚のカード: 総間隔数、ユニーククライアント、総呼び出し数、経過合計、最大経過時間 (1 つのクライアントの最悪の 1 間隔)、ネットワーク合計 (バイト)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view flags clients whose elapsed time lies more than 2 standard deviations above the mean. When it finds any, a warning panel lists up to 10 of them by name.</source>
        <translation>画面は、経過時間が平均より 2 標準偏差を超えて高いクライアントを検出します。見つかった場合は、警告パネルに最大 10 件を名前で一覧表示します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Resource Consumers — a horizontal bar chart of the top 10 clients by total elapsed time.</source>
        <translation>リソース消費の多いクライアント — 経過合計で上位 10 件のクライアントの横棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Breakdown — a stacked horizontal bar chart of Wait (orange), I/O (cyan) and Processing (purple) for the top 8 clients. It shows at a glance whether a client&apos;s time goes into waiting for locks, into disk I/O or into processing.</source>
        <translation>時間の内訳 — 上位 8 件のクライアントの待ち (オレンジ)、I/O (シアン)、処理 (紫) の積み上げ横棒グラフ。クライアントの時間がロック待ち、ディスク I/O、処理のどれに費やされているかが一目でわかります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Calls Over Time — a line chart of the call volume over time. Drag across the chart to filter the raw data table to that time range; releasing the drag commits it, and Clear above the chart resets it.</source>
        <translation>リモート呼び出しの推移 — 呼び出し量の推移を示す折れ線グラフ。チャート上をドラッグすると元データの表をその時間範囲で絞り込めます。ドラッグを離すと確定し、チャートの上の「クリア」でリセットされます。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Anomalous clients — flagged clients may be running inefficient scripts or processing unusually large sets of data.</source>
        <translation>異常なクライアント — 検出されたクライアントは、非効率なスクリプトを実行しているか、異常に大きなデータを処理している可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High ratio of wait time to elapsed time — a client that spends most of its time waiting suffers from record locking by other users.</source>
        <translation>経過時間に対する待ち時間の比率が高い — 時間の大半を待機に費やしているクライアントは、他のユーザによるレコードロックの影響を受けています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sudden spikes in the Remote Calls chart — they may coincide with scheduled scripts or batch operations.</source>
        <translation>リモート呼び出しのチャートの急なスパイク — スケジュールされたスクリプトやバッチ処理と重なっている可能性があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One client with far higher elapsed time than the others — this often points to a particular script or workflow worth optimising.</source>
        <translation>1 つのクライアントの経過時間が他よりはるかに大きい — 多くの場合、最適化する価値のある特定のスクリプトやワークフローを示しています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anomaly Detection</source>
        <translation>異常の検出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Summary Table</source>
        <translation>クライアントの要約表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw Client Statistics</source>
        <translation>クライアントの使用状況の元データ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Stats records aggregate health figures of the server at regular intervals: connected clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per call, and disk throughput. It is the big-picture view of the server&apos;s performance over time.</source>
        <translation>サーバーの使用状況は、サーバーの健全性を示す集計値を一定間隔で記録します: 種類別の接続クライアント、キャッシュヒット率、1 秒あたりのリモート呼び出し、呼び出しあたりの経過・待ち・I/O 時間、ディスクのスループット。サーバーのパフォーマンスの推移を大局的に見る画面です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).</source>
        <translation>6 枚のカード: 最大オープン DB 数 (ピーク)、最大クライアント数 (ピーク)、最大呼び出し数/秒、平均キャッシュヒット、最小キャッシュヒット (最悪の落ち込み)、間隔 (データポイントの数)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A set of automatic health checks, each with a coloured severity indicator: blue for healthy, orange for warning, red for critical:</source>
        <translation>自動的な健全性チェックの一覧で、それぞれに色分けされた重大度の表示が付きます: 青は正常、オレンジは警告、赤は重大です:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cache Hit Ratio — warning below 99 percent, critical below 95 percent. Shows the cache size configured on the server while a live server is connected.</source>
        <translation>キャッシュヒット率 — 99% 未満で警告、95% 未満で重大。稼働中のサーバーに接続している間は、サーバーに設定されたキャッシュサイズを表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Calls in Progress — warning at 3 or more, critical at 5 or more concurrent calls.</source>
        <translation>処理中のリモート呼び出し — 同時呼び出しが 3 件以上で警告、5 件以上で重大。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elapsed Time Stability — flags when the peak elapsed time exceeds 5 times the average and is above 50 ms.</source>
        <translation>経過時間の安定性 — ピークの経過時間が平均の 5 倍を超え、かつ 50 ms を超える場合に検出します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval — reports the average frequency of data collection and warns when gaps exceed 5 minutes (a possible downtime).</source>
        <translation>収集間隔 — データ収集の平均頻度を報告し、間隔が 5 分を超える (停止時間の可能性) 場合に警告します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Coverage — recommends at least 14 days of data for a meaningful baseline analysis.</source>
        <translation>データの範囲 — 意味のあるベースライン分析のため、少なくとも 14 日分のデータを推奨します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected Clients Over Time — a line chart with separate series for Pro, Go, WebDirect and ODBC, each shown only when it is not zero. While a live server is connected and the client count approaches its maximum number of connections, a red dashed reference line marks that ceiling.</source>
        <translation>接続クライアントの推移 — Pro、Go、WebDirect、ODBC の系列を別々に示す折れ線グラフで、それぞれ 0 でない場合だけ表示されます。稼働中のサーバーに接続していて、クライアント数が最大接続数に近づくと、その上限を赤い破線の基準線で示します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performance per Call — a line chart of elapsed, wait and I/O time per call over time. It shows how performance changes during the day.</source>
        <translation>呼び出しあたりのパフォーマンス — 呼び出しあたりの経過・待ち・I/O 時間の推移を示す折れ線グラフ。1 日の中でパフォーマンスがどう変わるかがわかります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — a line chart of read and write throughput in KB/sec over time.</source>
        <translation>ディスク I/O — 読み取りと書き込みのスループット (KB/秒) の推移を示す折れ線グラフ。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drops of the cache hit ratio — even a few percent below 100 can harm performance badly. Consider giving the server a larger cache.</source>
        <translation>キャッシュヒット率の低下 — 100% からわずか数 % 下がるだけでもパフォーマンスが大きく損なわれることがあります。サーバーのキャッシュを大きくすることを検討してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spikes of the elapsed time — relate them to the time of day to find the scheduled scripts or busy periods behind the slowdowns.</source>
        <translation>経過時間のスパイク — 時刻と関連付けて、速度低下の背後にあるスケジュールされたスクリプトや混雑する時間帯を見つけてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client count approaching the limit of the server&apos;s licence — the connections may need to be used more sparingly, or the licence upgraded.</source>
        <translation>クライアント数がサーバーのライセンスの上限に近づいている — 接続をより節約して使うか、ライセンスのアップグレードが必要かもしれません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bursts of disk I/O — they often coincide with backup windows or large imports and exports.</source>
        <translation>ディスク I/O の集中 — 多くの場合、バックアップの時間帯や大量のインポート・エクスポートと重なっています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Health Assessment</source>
        <translation>サーバーの健全性の評価</translation>
    </message>
    <message>
        <location filename="../../src/help/TipsPage.cpp" line="-101"/>
        <source>%1 — opens a new window, an independent workspace over the same logs.</source>
        <translation>%1 — 新しいウインドウを開きます。同じログに対する独立した作業領域です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 — prints the whole view.</source>
        <translation>%1 — 画面全体を印刷します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — opens Settings.</source>
        <translation>%1 — 設定を開きます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open further windows with %1 to look at several logs at once. Every window shares the same loaded logs, DDR and server connection, but each keeps its own view, date filter and AI session, so you can, for example, study Client Stats in one window and Event Log in another, each filtered to a different time range.</source>
        <translation>%1 で別のウインドウを開くと、複数のログを同時に見られます。すべてのウインドウは読み込んだログ、DDR、サーバー接続を共有しますが、それぞれが独自の画面、日付フィルタ、AI セッションを持つため、たとえばクライアントの使用状況とイベントログを別々のウインドウで、異なる時間範囲に絞り込んで調べられます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A common way of working: spot a spike at a certain time in one log, then open a second window to see what the other logs were doing at that moment, without losing your place. Clear All closes the extra windows and returns to the import screen.</source>
        <translation>よくある使い方: あるログで特定の時刻のスパイクを見つけたら、2 つ目のウインドウを開いて、今の位置を失わずにその時点で他のログがどうだったかを確認します。「すべてクリア」で追加のウインドウが閉じ、読み込み画面に戻ります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load all five core logs together (Event, Access, Stats, ClientStats, TopCallStats) for the most complete analysis.</source>
        <translation>最も完全な分析のために、5 つの主要なログ (Event、Access、Stats、ClientStats、TopCallStats) をまとめて読み込んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Troubleshooter when investigating performance; it guides you from the symptoms to the root cause.</source>
        <translation>パフォーマンスを調査するときはトラブルシューターを使います。症状から根本原因へと導いてくれます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use Log Correlation when several log types are loaded and you want incidents across logs (for example: did script errors coincide with elapsed spikes?).</source>
        <translation>複数のログタイプを読み込んでいて、ログをまたがるインシデントを見たい場合 (例: スクリプトエラーと経過時間のスパイクが重なっていたか?) は、ログ相関を使います。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the date filter to the period under investigation, then switch between the log views; the filter stays the same in all of them.</source>
        <translation>日付フィルタを調査対象の期間に設定してから、ログ画面を切り替えます。フィルタはすべての画面で同じままです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connect to the server to see file sizes next to Top Call Stats. A large file with a high call volume tells a different story than a small one.</source>
        <translation>サーバーに接続すると、上位呼び出し統計の横にファイルサイズが表示されます。呼び出しの多い大きなファイルと小さなファイルでは、意味が異なります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With Ollama or LM Studio running, use Explain These Findings to get an AI analysis. If the data is too large for the model, the button opens the AI Analysis panel with the size of the data and the model&apos;s budget instead; narrow the date filter.</source>
        <translation>Ollama または LM Studio を実行中であれば、「これらの結果を説明」で AI による分析を得られます。データがモデルに対して大きすぎる場合、ボタンは代わりに AI 分析パネルを開き、データの大きさとモデルの予算を表示します。日付フィルタを絞り込んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export to CSV for further analysis in Excel or to share the data with Claris support.</source>
        <translation>Excel でさらに分析したり、Claris サポートとデータを共有したりするには、CSV に書き出します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the Server Stats view, the checks of the health assessment are colour-coded:</source>
        <translation>サーバーの使用状況の画面では、健全性の評価のチェックが色分けされます:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green — healthy, no action needed.</source>
        <translation>緑 — 正常。対処は不要です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange — a warning, worth investigating.</source>
        <translation>オレンジ — 警告。調査する価値があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red — critical, likely to be impacting performance.</source>
        <translation>赤 — 重大。パフォーマンスに影響している可能性が高い状態です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A cache hit ratio below 99% often means that the server needs more RAM allocated to its cache.</source>
        <translation>キャッシュヒット率が 99% 未満の場合、多くはサーバーのキャッシュにより多くの RAM を割り当てる必要があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Call Stats and the Troubleshooter sort performance bottlenecks into three categories:</source>
        <translation>上位呼び出し統計とトラブルシューターは、パフォーマンスのボトルネックを 3 つのカテゴリに分類します:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Locking (Wait Time) — clients waiting for record locks that other users hold. Optimise scripts so that they release records sooner.</source>
        <translation>レコードロック (待ち時間) — 他のユーザが保持するレコードロックをクライアントが待っています。レコードをより早く解放するようにスクリプトを最適化してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O — slow disk reads and writes. May point to undersized storage or to very large unstored calculations.</source>
        <translation>ディスク I/O — ディスクの読み書きが低速です。ストレージの能力不足や、非常に大きな非保存計算が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing — CPU time on the server, often caused by complex finds, unstored calculations or summary fields.</source>
        <translation>処理時間 — サーバーの CPU 時間です。多くは複雑な検索、非保存計算、集計フィールドが原因です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you suspect that Quorvane does not fully parse your log files, or you want to help improve parser coverage, open Settings (%1) → Diagnostics and turn on Capture parser unknowns. A new Parser Unknowns item then appears in the sidebar and shows the log lines that the parsers could not fully interpret, grouped by parser, with anonymised sample text.</source>
        <translation>Quorvane がログファイルを完全に解析していないと思われる場合や、パーサの対応範囲の改善に協力したい場合は、設定 (%1) → 診断を開き、「パーサの不明行を記録」をオンにします。サイドバーに新しく「パーサの不明行」項目が表示され、パーサが完全には解釈できなかったログ行が、パーサ別に匿名化されたサンプルテキストとともに表示されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default OFF — turn it on only when troubleshooting or contributing.</source>
        <translation>デフォルトはオフ — トラブルシューティングや協力するときだけオンにしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoted strings and IP addresses are anonymised, but other text that may identify someone can remain, so review the report before you send it.</source>
        <translation>引用符で囲まれた文字列と IP アドレスは匿名化されますが、個人を特定できる他のテキストが残る場合があるため、送信前にレポートを確認してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Copy All&quot; copies the full anonymised report to the clipboard.</source>
        <translation>「すべてコピー」で、匿名化されたレポート全体をクリップボードにコピーします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Email to Developer&quot; opens a new e-mail already addressed to %1, with the report on the clipboard.</source>
        <translation>「開発者にメール」で、%1 宛ての新しいメールが開き、レポートはクリップボードに入ります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning the toggle off clears all captured entries.</source>
        <translation>切り替えをオフにすると、記録されたエントリはすべて消去されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple Windows</source>
        <translation>複数のウインドウ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Practices</source>
        <translation>ベストプラクティス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the Health Assessment</source>
        <translation>健全性の評価の見方</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Understanding Bottleneck Types</source>
        <translation>ボトルネックの種類を理解する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Mode (Parser Unknowns)</source>
        <translation>診断モード (パーサの不明行)</translation>
    </message>
    <message>
        <location filename="../../src/help/WebAndScheduleLogPages.cpp" line="-90"/>
        <source>The WPE crash log holds the crash diagnostics of the Web Publishing Engine, including the identification of the thread and stack traces. Such entries usually mean a serious problem of the Web Publishing Engine process.</source>
        <translation>WPE クラッシュログには、スレッドの識別情報やスタックトレースを含む、Web 公開エンジンのクラッシュ診断が記録されます。このようなエントリは通常、Web 公開エンジンのプロセスに深刻な問題があることを意味します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table lists the crash diagnostic entries with their thread identification and shows the depth of each stack graphically. You can sort it and export it as CSV.</source>
        <translation>表はクラッシュ診断のエントリをスレッドの識別情報とともに一覧表示し、各スタックの深さをグラフで示します。並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any entries at all — crashes of the Web Publishing Engine are not normal, so every one deserves investigation.</source>
        <translation>エントリが 1 件でもある — Web 公開エンジンのクラッシュは正常ではないため、どれも調査に値します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crashes that repeat at similar times — they may point to a particular WebDirect user action or to a scheduled process that sets the crash off.</source>
        <translation>似た時刻に繰り返すクラッシュ — 特定の WebDirect ユーザの操作や、クラッシュを引き起こすスケジュールされた処理が考えられます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stack traces — these are what to pass to Claris support for diagnosis.</source>
        <translation>スタックトレース — 診断のために Claris サポートに渡すべきものです。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The WPE log records the request activity of the Web Publishing Engine: requests to its XML and JSON modules, errors, and details of the clients.</source>
        <translation>WPE ログは、Web 公開エンジンの要求のアクティビティを記録します: XML と JSON のモジュールへの要求、エラー、クライアントの詳細。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click Unique IPs or Accounts to open a breakdown panel.</source>
        <translation>画面には 4 枚のカードがあります: 総要求数、エラー、ユニーク IP、アカウント。ユニーク IP またはアカウントをクリックすると内訳パネルが開きます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While a live server is connected, the view shows whether WPE autostart is on. When autostart is off and severe errors are present, the view shows a warning.</source>
        <translation>稼働中のサーバーに接続している間は、WPE の自動起動がオンかどうかを表示します。自動起動がオフで重大なエラーがある場合は、警告を表示します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Module Types — a pie chart of how the requests divide between XML and JSON.</source>
        <translation>モジュールの種類 — 要求が XML と JSON にどう分かれるかを示す円グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes — a bar chart of the 10 most frequent error codes.</source>
        <translation>上位のエラーコード — 最も多い 10 件のエラーコードの棒グラフ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charts are hidden while a filter or a breakdown panel is active.</source>
        <translation>フィルタまたは内訳パネルが有効な間は、チャートが非表示になります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP Address Breakdown — per IP address the Requests, the Severe count, the Accounts and the Modules. Click a row to filter.</source>
        <translation>IP アドレス別の内訳 — IP アドレスごとの要求、エラー (重大なエントリの件数)、アカウント、モジュール。行をクリックすると絞り込みます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Breakdown — per account the Requests, the Severe count, the IPs and the Modules. Click a row to filter.</source>
        <translation>アカウント別の内訳 — アカウントごとの要求、エラー (重大なエントリの件数)、IP アドレス、モジュール。行をクリックすると絞り込みます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes and Message. Hover over an error code to see its description; byte counts are shown in human-readable units. You can sort the table and export it as CSV.</source>
        <translation>列は、タイムスタンプ、重大度、クライアント IP、アカウント、モジュール (XML/JSON)、FM エラー、バイト、メッセージです。エラーコードにポインタを合わせると説明が表示され、バイト数は読みやすい単位で表示されます。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Severe errors — every entry of severe level stands for a request that failed completely.</source>
        <translation>重大なエラー — 重大レベルのエントリは、それぞれ完全に失敗した要求を表します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A high error rate from one IP address — it may point to a misconfigured web application.</source>
        <translation>1 つの IP アドレスからの高いエラー率 — Web アプリケーションの設定ミスが考えられます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML module activity where only JSON is expected — legacy Custom Web Publishing may still be in use.</source>
        <translation>JSON だけが想定されるところでの XML モジュールのアクティビティ — 従来のカスタム Web 公開がまだ使われている可能性があります。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The Load Schedules log records the outcome of schedule import operations: which schedules were loaded successfully and which had missing files or other errors.</source>
        <translation>スケジュールの読み込みログは、スケジュールの読み込み処理の結果を記録します: どのスケジュールが正常に読み込まれ、どれにファイルの欠落やその他のエラーがあったか。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing Files (the schedules whose file references are missing); Schedule Types (the number of distinct schedule types).</source>
        <translation>画面には 4 枚のカードがあります: 総行数、読み込み済み (正常に読み込まれたスケジュール)、欠落ファイル (ファイル参照が欠けているスケジュール)、スケジュールの種類 (異なるスケジュールの種類の数)。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instead of a conventional data table, the view shows every schedule entry as a card coloured by its kind:</source>
        <translation>通常のデータテーブルの代わりに、画面はすべてのスケジュールのエントリを種類ごとに色分けしたカードで表示します:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Green (Loaded) — the schedule was imported successfully; the card shows the schedule&apos;s name and type.</source>
        <translation>緑 (読み込み済み) — スケジュールは正常に読み込まれました。カードにはスケジュールの名前と種類が表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Red (Missing File) — the schedule refers to a file that was not found; the card shows the path of the missing file in red.</source>
        <translation>赤 (「見つからないファイル」) — スケジュールが見つからないファイルを参照しています。カードには欠落したファイルのパスが赤で表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blue (Summary) — the summary lines of the import log.</source>
        <translation>青 (要約) — 読み込みログの要約行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray (Info) — informational lines.</source>
        <translation>グレー (情報) — 情報の行。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entries with a missing file — the schedule is configured, but the database file is not where the server expects it. Restore the file or update the schedule&apos;s path.</source>
        <translation>ファイルが欠落しているエントリ — スケジュールは構成されていますが、データベースファイルがサーバーの想定する場所にありません。ファイルを復元するか、スケジュールのパスを更新してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected schedule types — confirm that every listed schedule matches the server configuration you intend.</source>
        <translation>予期しないスケジュールの種類 — 一覧のすべてのスケジュールが意図したサーバー構成と一致していることを確認してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Card-Based Display</source>
        <translation>カード形式の表示</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-45"/>
        <source>The table&apos;s columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a readable description from the built-in FileMaker error dictionary), %8 and %9. You can sort the table and export it as CSV.</source>
        <translation>表の列は、%1、%2、%3、%4、%5、%6、%7 (組み込みの FileMaker エラー辞書による読みやすい説明に変換)、%8、%9です。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-126"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5 and %6. You can sort it and export it as CSV.</source>
        <translation>表の列は、%1、%2 (色分けされたバッジ)、%3、%4、%5、%6です。並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The table&apos;s columns are %1, %2 (a colour-coded badge), %3, %4, %5, %6, %7 and %8. You can sort it and export it as CSV.</source>
        <translation>表の列は、%1、%2 (色分けされたバッジ)、%3、%4、%5、%6、%7、%8です。並べ替えたり CSV として書き出したりできます。</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-114"/>
        <source>An aggregated table of totals per client with the columns %1, %2, %3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A to Z; you can sort it by any column and export it as CSV.</source>
        <translation>クライアントごとの合計の集計表で、列は%1、%2、%3、%4、%5、%6、%7、%8、%9です。開いたときはクライアント名の順 (A から Z) に並んでいます。どの列でも並べ替えられ、CSV として書き出せます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A collapsible detail table of the individual log entries. It is normally collapsed and expands by itself when you click the Remote Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and you can export it as CSV.</source>
        <translation>個々のログエントリの折りたたみ可能な詳細表。通常は折りたたまれており、「リモート呼び出し」のチャートをクリックすると自動的に展開されます。列は%1、%2、%3、%4、%5、%6、%7、%8で、CSV として書き出せます。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15 and %16. %7 is coloured red below 95 percent and orange from 95 to 99 percent; %9 is coloured red at 5 or more and orange at 3 or more. You can sort the table and export it as CSV.</source>
        <translation>列は、%1、%2、%3、%4、%5、%6、%7、%8、%9、%10、%11、%12、%13、%14、%15、%16です。%7 は 95% 未満で赤、95～99% でオレンジ、%9 は 5 以上で赤、3 以上でオレンジで表示されます。表は並べ替えたり CSV として書き出したりできます。</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../../src/ai/providers/HttpSession.cpp" line="+226"/>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>KeychainHelper</name>
    <message>
        <location filename="../../src/app/keychain/KeychainHelper.cpp" line="+219"/>
        <source>Failed to save credentials (error %1).</source>
        <translation>資格情報を保存できませんでした (エラー %1)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to delete credentials (error %1).</source>
        <translation>資格情報を削除できませんでした (エラー %1)。</translation>
    </message>
</context>
<context>
    <name>LLMProviderError</name>
    <message>
        <location filename="../../src/ai/providers/LLMProvider.cpp" line="+78"/>
        <source>Model &apos;%1&apos; not found</source>
        <translation>モデル &apos;%1&apos; が見つかりません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Streaming error: %1</source>
        <translation>ストリーミングエラー: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to the LLM provider</source>
        <translation>LLM プロバイダに接続できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received an invalid response</source>
        <translation>無効な応答を受信しました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>データの形式が正しくないため、読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>LogCorrelation</name>
    <message>
        <location filename="../../src/analysis/anomaly/LogCorrelation.cpp" line="+208"/>
        <source>1 incident</source>
        <translation>1 件のインシデント</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n incidents</source>
        <translation>
            <numerusform>%n 件のインシデント</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 anomaly</source>
        <translation>1 件の異常</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n anomalies</source>
        <translation>
            <numerusform>%n 件の異常</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Backup Performance Impact</source>
        <translation>バックアップによるパフォーマンスへの影響</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A backup schedule appears to have caused cache flushing, leading to elevated elapsed times and potential client impact.</source>
        <translation>バックアップスケジュールがキャッシュのフラッシュを引き起こし、経過時間の増加とクライアントへの影響につながったと見られます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule backups during off-peak hours</source>
        <translation>バックアップはピーク時間外にスケジュールする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider progressive backups to reduce cache impact</source>
        <translation>キャッシュへの影響を減らすため、プログレッシブバックアップを検討する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monitor cache hit ratio recovery time after backups</source>
        <translation>バックアップ後のキャッシュヒット率の回復時間を監視する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify backup storage I/O is not saturating the disk</source>
        <translation>バックアップ先ストレージの I/O がディスクを飽和させていないか確認する</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server Resource Exhaustion</source>
        <translation>サーバーリソースの枯渇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console reported CPU or memory alerts coinciding with performance degradation. The server may be under-provisioned or experiencing runaway processes.</source>
        <translation>Admin Console が、パフォーマンスの低下と同時に CPU またはメモリのアラートを報告しました。サーバーのリソースが不足しているか、暴走しているプロセスがある可能性があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for runaway scripts or PSOS sessions consuming CPU</source>
        <translation>CPU を消費している暴走スクリプトや PSOS セッションがないか確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server RAM allocation vs. cache size settings</source>
        <translation>サーバーの RAM 割り当てとキャッシュサイズの設定を見直す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider increasing server resources or reducing concurrent user load</source>
        <translation>サーバーのリソースを増やすか、同時ユーザの負荷を減らすことを検討する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for antivirus scans or OS updates running during this window</source>
        <translation>この時間枠にウイルス対策のスキャンや OS の更新が実行されていないか確認する</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Record Locking Contention</source>
        <translation>レコードロックの競合</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait time dominated operations detected alongside performance spikes. Multiple clients or scripts are likely competing for the same records.</source>
        <translation>パフォーマンスのスパイクとともに、待ち時間が大半を占める処理が検出されました。複数のクライアントやスクリプトが同じレコードを奪い合っている可能性があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identify the locked table/records from TopCallStats targets</source>
        <translation>TopCallStats のターゲットからロックされたテーブル/レコードを特定する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script steps that hold locks for extended periods</source>
        <translation>長時間ロックを保持するスクリプトステップを見直す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider Commit Records steps in long-running scripts</source>
        <translation>長時間実行されるスクリプトに「レコード/検索条件確定」ステップを入れることを検討する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for users leaving records open in connected layouts</source>
        <translation>接続したレイアウトでユーザがレコードを開いたままにしていないか確認する</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script Error Cascade</source>
        <translation>スクリプトエラーの連鎖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors coincided with performance issues. Failing scripts may be retrying, creating load, or leaving records in inconsistent states.</source>
        <translation>スクリプトの実行エラーがパフォーマンスの問題と同時に発生しました。失敗したスクリプトが再試行して負荷を生んでいるか、レコードを不整合な状態のままにしている可能性があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check which scripts are failing and their error codes</source>
        <translation>どのスクリプトが失敗しているか、そのエラーコードを確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review script error handling — are failed scripts retrying aggressively?</source>
        <translation>スクリプトのエラー処理を見直す — 失敗したスクリプトが過剰に再試行していないか?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify scripts are not leaving records locked on error</source>
        <translation>スクリプトがエラー時にレコードをロックしたままにしていないか確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check if scheduled scripts are running during peak usage</source>
        <translation>スケジュールされたスクリプトがピーク時に実行されていないか確認する</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server Crash / Instability</source>
        <translation>サーバーのクラッシュ / 不安定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process crashes and/or mass disconnections detected. The FileMaker Server process may have crashed and restarted.</source>
        <translation>プロセスのクラッシュまたは一斉切断 (あるいはその両方) が検出されました。FileMaker Server のプロセスがクラッシュして再起動した可能性があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Event Log for Event 701 crash details</source>
        <translation>イベントログでイベント 701 のクラッシュの詳細を確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review crash logs (fmscwpc) for stack traces</source>
        <translation>クラッシュログ (fmscwpc) のスタックトレースを確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if the crash correlates with specific client operations</source>
        <translation>クラッシュが特定のクライアントの操作と相関していないか確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify server is running the latest FMS patch</source>
        <translation>サーバーで最新の FMS パッチが実行されているか確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor for recurring crashes at similar times</source>
        <translation>似た時刻に繰り返すクラッシュを監視する</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>API Load Impact</source>
        <translation>API 負荷による影響</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors coincide with performance degradation. Heavy API traffic may be contributing to server load, or the performance issues are causing API timeouts.</source>
        <translation>Data API エラーがパフォーマンスの低下と同時に発生しています。大量の API トラフィックがサーバーの負荷の一因になっているか、パフォーマンスの問題が API のタイムアウトを引き起こしている可能性があります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review Data API request volume and error codes</source>
        <translation>Data API の要求量とエラーコードを確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check if API clients are retrying failed requests (amplifying load)</source>
        <translation>API クライアントが失敗した要求を再試行していないか (負荷の増幅) 確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consider API rate limiting if not already configured</source>
        <translation>まだ設定していなければ、API のレート制限を検討する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify API session management — leaked sessions consume resources</source>
        <translation>API のセッション管理を確認する — 解放されないセッションはリソースを消費する</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Persistent Script Errors</source>
        <translation>持続的なスクリプトエラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 script errors detected across 1 burst. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>1 回の集中で %1 件のスクリプトエラーを検出しました。スケジュールまたはトリガで実行されたスクリプトで処理されていないエラーの可能性があります。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 script errors detected across %n bursts. These may indicate unhandled errors in scheduled or triggered scripts.</source>
        <translation>
            <numerusform>%n 回の集中で %1 件のスクリプトエラーを検出しました。スケジュールまたはトリガで実行されたスクリプトで処理されていないエラーの可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Review the error codes in the anomaly details above to identify the root cause</source>
        <translation>上の異常の詳細にあるエラーコードを確認して根本原因を特定する</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if scripts have proper error handling (Set Error Capture + If Get(LastError))</source>
        <translation>スクリプトに適切なエラー処理 (エラー処理 [オン] + If Get(LastError)) があるか確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for PSoS calls where found set may be empty — a common source of benign 401 errors</source>
        <translation>対象レコードが空になりうる PSoS 呼び出しを探す — 無害な 401 エラーのよくある原因</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter in Detection Thresholds to exclude known noise error codes</source>
        <translation>「検出しきい値」の「エラーを除外」フィルタで、既知のノイズとなるエラーコードを除外する</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>API Error Spike</source>
        <translation>API エラーのスパイク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 API errors from %2 without corresponding server performance degradation. The errors may be client-side issues or expected application behavior.</source>
        <translation>%2 で %1 件の API エラーがありましたが、対応するサーバーのパフォーマンスの低下はありません。クライアント側の問題か、想定どおりのアプリケーションの動作の可能性があります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Review the specific error codes — some (like 401) may indicate expected application logic</source>
        <translation>個々のエラーコードを確認する — 401 などは想定どおりのアプリケーションロジックの場合がある</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check if API clients are sending malformed requests or hitting missing layouts</source>
        <translation>API クライアントが不正な要求を送っていないか、存在しないレイアウトにアクセスしていないか確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify related table configurations if errors reference empty relationships</source>
        <translation>エラーが空のリレーションシップを参照している場合は、関連テーブルの構成を確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the Omit Errors filter to exclude known benign error codes from detection</source>
        <translation>「エラーを除外」フィルタで、既知の無害なエラーコードを検出から除外する</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event Log Error Burst</source>
        <translation>イベントログのエラー集中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 server errors detected in the Event Log. Review the event IDs and descriptions to determine severity.</source>
        <translation>イベントログで %1 件のサーバーエラーが検出されました。イベント ID と説明を確認して重大度を判断してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the specific event IDs in the anomaly details above</source>
        <translation>上の異常の詳細にある個々のイベント ID を確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for recurring event IDs that may indicate a persistent issue</source>
        <translation>持続的な問題を示す可能性のある繰り返しのイベント ID を探す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cross-reference with Event Log view for full context around each error</source>
        <translation>各エラーの前後の状況全体を、イベントログの画面と照らし合わせる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Omit Errors filter to exclude known benign event IDs from detection</source>
        <translation>「エラーを除外」フィルタで、既知の無害なイベント ID を検出から除外する</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for external factors: OS updates, antivirus scans, backup storage I/O</source>
        <translation>外部要因を確認する: OS の更新、ウイルス対策のスキャン、バックアップ先ストレージの I/O</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Performance Troubleshooter for detailed elapsed time drill-down</source>
        <translation>経過時間を詳しく掘り下げるにはパフォーマンストラブルシューターを使う</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review server hardware utilization during this window</source>
        <translation>この時間枠のサーバーハードウェアの使用率を確認する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Narrow the date range around this spike and check individual log views for context</source>
        <translation>このスパイクの前後に日付範囲を絞り込み、個々のログ画面で状況を確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance Degradation</source>
        <translation>パフォーマンスの低下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time spikes detected in server stats, but no anomalies were found in other loaded log types during this window. The cause may be external to FileMaker Server.</source>
        <translation>サーバーの使用状況で経過時間のスパイクが検出されましたが、この時間枠に読み込んだ他のログタイプには異常が見つかりませんでした。原因は FileMaker Server の外部にある可能性があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed time spikes detected in server stats. Load additional log types (Event, TopCallStats, ClientStats) for deeper analysis.</source>
        <translation>サーバーの使用状況で経過時間のスパイクが検出されました。より詳しく分析するには、他のログタイプ (Event、TopCallStats、ClientStats) を読み込んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 (1 burst)</source>
        <translation>%1 (1 回の集中)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n bursts)</source>
        <translation>
            <numerusform>%1 (%n 回の集中)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Failing Scripts</source>
        <translation>失敗の多いスクリプト</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Error Codes</source>
        <translation>スクリプトのエラーコード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Error Codes</source>
        <translation>API のエラーコード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow Operations</source>
        <translation>低速な処理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier Clients</source>
        <translation>外れ値のクライアント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peak Elapsed Time</source>
        <translation>ピークの経過時間</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN → WHO → WHAT)</source>
        <translation>経過時間をさらに分析するにはパフォーマンストラブルシューターを使う (いつ → 誰が → 何を)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check Event Log view for full server event history around this time window</source>
        <translation>この時間枠の前後のサーバーイベントの履歴全体をイベントログの画面で確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Top Call Stats to identify specific expensive operations and target tables</source>
        <translation>上位呼び出し統計で、負荷の高い特定の処理と対象のテーブルを特定する</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verify network infrastructure stability during this period</source>
        <translation>この期間のネットワーク基盤の安定性を確認する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This incident spans %1 — consider whether multiple root causes may be involved</source>
        <translation>このインシデントは %1 にまたがっています — 複数の根本原因が関わっている可能性を検討する</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export log data to CSV for offline analysis or sharing with Claris support</source>
        <translation>オフラインでの分析や Claris サポートとの共有のため、ログデータを CSV に書き出す</translation>
    </message>
    <message>
        <location filename="../../src/analysis/anomaly/AnomalyModel.cpp" line="+90"/>
        <source>1 log type: %1</source>
        <translation>1 つのログタイプ: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n log types: %1</source>
        <translation>
            <numerusform>%n 個のログタイプ: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogFilePicker</name>
    <message>
        <location filename="../../src/app/import/LogFilePicker.cpp" line="+197"/>
        <source>Log Files (*.log *.txt)</source>
        <translation>ログファイル (*.log *.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text (*.txt)</source>
        <translation>プレーンテキスト (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogType</name>
    <message>
        <location filename="../../src/model/LogType.cpp" line="+18"/>
        <source>Top Call Stats</source>
        <translation>上位呼び出し統計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most expensive database operations with detailed timing breakdown</source>
        <translation>最も負荷の高いデータベース処理と詳しい時間の内訳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server events, errors, schedule execution, and process management</source>
        <translation>サーバーのイベント、エラー、スケジュールの実行、プロセス管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>アクセスログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client connections, disconnections, and database access patterns</source>
        <translation>クライアントの接続・切断とデータベースへのアクセスのパターン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client Stats</source>
        <translation>クライアントの使用状況</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-client resource consumption and performance metrics</source>
        <translation>クライアントごとのリソース消費とパフォーマンス指標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Stats</source>
        <translation>サーバーの使用状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregate server health: cache hit %, clients, disk I/O, calls/sec</source>
        <translation>サーバー全体の健全性: キャッシュヒット率、クライアント、ディスク I/O、呼び出し/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Events</source>
        <translation>スクリプトイベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script execution errors from scheduled tasks</source>
        <translation>スケジュールされたタスクのスクリプト実行エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Errors</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server-side script errors: which script, step, and error code (Set Error Logging)</source>
        <translation>サーバー側スクリプトのエラー: スクリプト、ステップ、コード (エラーログ設定)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FileMaker Data API request/response activity</source>
        <translation>FileMaker Data API の要求と応答のアクティビティ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData</source>
        <translation>OData</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData API request/response activity</source>
        <translation>OData API の要求と応答のアクティビティ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console</source>
        <translation>Admin Console</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Admin Console alerts, CPU/memory notifications</source>
        <translation>Admin Console のアラート、CPU/メモリの通知</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing</source>
        <translation>Web 公開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine crash diagnostics and stack traces</source>
        <translation>Web 公開エンジンのクラッシュ診断とスタックトレース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Schedules</source>
        <translation>スケジュールの読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule import results and missing file warnings</source>
        <translation>スケジュールの読み込み結果と欠落ファイルの警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE Log</source>
        <translation>WPE ログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Publishing Engine request logs (XML/JSON)</source>
        <translation>Web 公開エンジンの要求ログ (XML/JSON)</translation>
    </message>
</context>
<context>
    <name>MarkdownTextView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="-90"/>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open this address in your browser?</source>
        <translation>このアドレスをブラウザで開きますか?</translation>
    </message>
</context>
<context>
    <name>OpenAICompatibleClient</name>
    <message>
        <location filename="../../src/ai/providers/OpenAICompatibleClient.cpp" line="+262"/>
        <source>Authentication failed — check the API key for this connection.</source>
        <translation>認証に失敗しました — この接続の API キーを確認してください。</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewCards.cpp" line="+19"/>
        <location line="+28"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <location line="-27"/>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — your selected model is remote, so analysis leaves this computer</source>
        <translation> — 選択したモデルはリモートのため、分析データはこのコンピュータの外に送信されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> locally</source>
        <translation> (ローカル)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI Assistant — %1</source>
        <translation>AI アシスタント — %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 connected%2. Use &quot;Explain These Findings&quot; on any view where your filtered data fits in the model&apos;s context window for AI-powered analysis.</source>
        <translation>%1 に接続済み%2。フィルタしたデータがモデルのコンテキストウインドウに収まる画面では、「これらの結果を説明」で AI による分析を利用できます。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Server — %1</source>
        <translation>サーバー — %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected to FMS %1. Server metadata is enriching your log analysis.</source>
        <translation>FMS %1 に接続済みです。サーバーのメタデータでログ分析を補完しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live metadata — database sizes, client sessions, and configuration details.</source>
        <translation>FileMaker Server に接続すると、データベースのサイズ、クライアントのセッション、構成の詳細など、リアルタイムのメタデータでログ分析を補完できます。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Performance Troubleshooter</source>
        <translation>パフォーマンストラブルシューター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guided 3-step drill-down to identify performance bottlenecks</source>
        <translation>3 ステップの案内に沿って掘り下げ、パフォーマンスのボトルネックを特定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-log anomaly detection — find incidents that span multiple log types with configurable thresholds</source>
        <translation>ログ横断の異常検出 — 設定可能なしきい値で、複数のログタイプにまたがるインシデントを検出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Activity Timeline</source>
        <translation>サーバー活動タイムライン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeline of all server activity — scheduled scripts, PSoS sessions, and client connections across all types</source>
        <translation>すべてのサーバー活動のタイムライン — スケジュールされたスクリプト、PSoS セッション、あらゆる種類のクライアント接続</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n log type(s) loaded</source>
        <translation>
            <numerusform>%n 種類のログを読み込み済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParseError</name>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="+119"/>
        <source>NUL bytes stood over the rest of this line where text may have been: it begins as an entry&apos;s timestamp but opens no entry, and the entry before it does not go on in it. It was left out.</source>
        <translation>この行の残りの部分には、テキストがあった可能性のある場所に NUL バイトがありました。この行はエントリのタイムスタンプのように始まりますが、エントリを開始せず、その前のエントリもこの行に続きません。この行は除外されました。</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last byte); each was replaced by �</source>
        <translation>このファイルは UTF-16 ですが、この行に UTF-16 テキストではないバイト（対になっていないサロゲート、または末尾の半端なバイト）があります。それぞれ � に置き換えました</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no character or a cut last one); each was replaced by �</source>
        <translation>このファイルは UTF-32 ですが、この行に UTF-32 テキストではないバイト（文字ではない値、または途中で切れた末尾の値）があります。それぞれ � に置き換えました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes in this line are no UTF-8 text; each was replaced by �</source>
        <translation>この行に UTF-8 テキストではないバイトがあります。それぞれ � に置き換えました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A carriage return inside this line does not end it (the next line opens no entry); it was kept as part of the text</source>
        <translation>この行の中の復帰文字（CR）は行の終わりではありません（次の行は新しいエントリを始めていません）。テキストの一部として残しました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes between two parts of the file at this line were no text (NUL bytes or a byte-order mark); they were left out</source>
        <translation>この行でファイルの2つの部分の間にあったバイトはテキストではありませんでした（NUL バイトまたはバイト順マーク）。これらは除外されました</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Error reading file: </source>
        <translation>ファイルの読み取りエラー: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not determine log file type</source>
        <translation>ログファイルの種類を判別できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvane doesn&apos;t analyze this log type — skipped</source>
        <translation>Quorvane はこのログタイプを分析しません — スキップしました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File holds only NUL bytes and no text</source>
        <translation>ファイルには NUL バイトしかなく、テキストがありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is 200 MB or larger</source>
        <translation>ファイルのサイズが 200 MB 以上です</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.</source>
        <translation>ログタイプ %1 として読み込みましたが、この種類のエントリである行がないため、何も読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 character. It was read as Windows-1252 (Western European).</source>
        <translation>このファイルは UTF-8 ではありません。UTF-8 テキストではないバイトがあり、UTF-8 の文字がありません。Windows-1252（西ヨーロッパ）として読み込みました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line of the file is no UTF-8 text; it was read as Windows-1252 (Western European).</source>
        <translation>ファイルの 1 行は UTF-8 テキストではありません。Windows-1252（西ヨーロッパ）として読み込みました。</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines of the file are no UTF-8 text; they were read as Windows-1252 (Western European).</source>
        <translation>
            <numerusform>ファイルの %n 行は UTF-8 テキストではありません。Windows-1252（西ヨーロッパ）として読み込みました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bytes in line %1 of the file are no text that could be decoded; they were replaced by �.</source>
        <translation>ファイルの %1 行目に、テキストとしてデコードできないバイトがあります。� に置き換えました。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines of the file hold bytes that are no text that could be decoded, the first line %1; those bytes were replaced by �.</source>
        <translation>
            <numerusform>ファイルの %n 行に、テキストとしてデコードできないバイトがあります（最初は %1 行目）。それらのバイトは � に置き換えました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after it was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>ファイルの %2 行目に NUL バイトの並び（%1 バイト）があり、そこではテキストが欠けている可能性があります。クラッシュや停電のあとのログによくある状態です。その後のテキストは前のテキストとは別に読み込み、エントリを開始しない部分は読み飛ばして報告しました。ただし、1 文字のバイトの間にある NUL バイトは、その文字を切らずに読みました。</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text may be missing, as a crash or a power failure leaves a log. The text after each was read apart from the text before it and, where it opens no entry, left out and reported; only NUL bytes between the bytes of one character leave it whole.</source>
        <translation>
            <numerusform>ファイルの %2 行目に NUL バイトの並びが %n 個（合計 %1 バイト）あり、そこではテキストが欠けている可能性があります。クラッシュや停電のあとのログによくある状態です。それぞれの後のテキストは前のテキストとは別に読み込み、エントリを開始しない部分は読み飛ばして報告しました。ただし、1 文字のバイトの間にある NUL バイトは、その文字を切らずに読みました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file changed while it was read; only what it held when reading began was loaded. Load it again for the rest.</source>
        <translation>読み込み中にファイルが変更されました。読み込み開始時点の内容のみを読み込みました。残りを読み込むには、もう一度読み込んでください。</translation>
    </message>
    <message>
        <location filename="../../src/model/store/RegularFile.cpp" line="+34"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location filename="../../src/model/store/LogFile.cpp" line="-27"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. The last whole line before them is line %2.</source>
        <translation>ファイルの末尾に NUL バイトが %1 バイトあり、そこではテキストが欠けている可能性があります。クラッシュや停電のあとのログによくある状態です。その前の最後の完全な行は %2 行目です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut line %2 short; the last whole line is line %3.</source>
        <translation>ファイルの末尾に NUL バイトが %1 バイトあり、そこではテキストが欠けている可能性があります。クラッシュや停電のあとのログによくある状態です。%2 行目は途中で切れており、最後の完全な行は %3 行目です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file ends in %1 NUL bytes, where text may be missing, as a crash or a power failure leaves a log. They cut its first line short.</source>
        <translation>ファイルの末尾に NUL バイトが %1 バイトあり、そこではテキストが欠けている可能性があります。クラッシュや停電のあとのログによくある状態です。最初の行が途中で切れています。</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>NUL bytes stood before this line where text may have been: it opens no entry, and the entry before them does not go on in it. It was left out.</source>
        <translation>この行の前に、テキストがあった可能性のある位置に NUL バイトがありました。この行はエントリを開始せず、NUL バイトの前のエントリの続きでもありません。読み飛ばしました。</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+186"/>
        <location filename="../../src/views/shared/PrintAfterRun.cpp" line="+63"/>
        <source>Preparing the pages for printing…</source>
        <translation>印刷用のページを準備しています…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sending the pages to the printer…</source>
        <translation>ページをプリンタに送信しています…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1…</source>
        <translation>%1 を書き込んでいます…</translation>
    </message>
</context>
<context>
    <name>PrintPageHeader</name>
    <message>
        <location filename="../../src/components/print/PrintPageHeader.cpp" line="+45"/>
        <location line="+22"/>
        <source> (cont.)</source>
        <translation> (続き)</translation>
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
        <translation>印刷する内容がありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be created: %2</source>
        <translation>%1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The pages could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be saved: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+41"/>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF was not saved.</source>
        <translation>PDF は保存されませんでした。</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Nothing was printed.</source>
        <translation>何も印刷されませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintSequence.cpp" line="+16"/>
        <source>Quorvane — </source>
        <translation>Quorvane — </translation>
    </message>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+128"/>
        <source>There are no pages to print.</source>
        <translation>印刷するページがありません。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The printer did not accept the pages.</source>
        <translation>プリンタがページを受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="+120"/>
        <source>This screen is not available in this build of Quorvane.</source>
        <translation>この画面は、このビルドの Quorvane では使用できません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Logs</source>
        <translation>ログの読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>トラブルシューター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Activity Timeline</source>
        <translation>サーバー活動タイムライン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Import</source>
        <translation>DDR の読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parser Unknowns</source>
        <translation>パーサの不明行</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="+23"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ServerConnectionState</name>
    <message>
        <location filename="../../src/server/ServerConnectionState.cpp" line="+49"/>
        <source>Invalid server URL.</source>
        <translation>サーバー URL が無効です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the user name and password from the address; enter them in their own fields.</source>
        <translation>アドレスからユーザ名とパスワードを削除してください。それぞれ専用のフィールドに入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credentials are only sent over HTTPS. Use an https:// address for this server.</source>
        <translation>資格情報は HTTPS でのみ送信されます。このサーバーには https:// アドレスを使用してください。</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Connection cancelled — certificate not trusted.</source>
        <translation>接続をキャンセルしました — 証明書が信頼されていません。</translation>
    </message>
</context>
<context>
    <name>Severity</name>
    <message>
        <location filename="../../src/model/LogEnums.cpp" line="-24"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>StreamingMessageView</name>
    <message>
        <location filename="../../src/components/ChatMessageViews.cpp" line="+136"/>
        <source>Thinking...</source>
        <translation>考え中...</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantState</name>
    <message>
        <location filename="../../src/ai/AIAssistantState.cpp" line="+14"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The model %1 is chosen until you quit, but this could not be saved.</source>
        <translation>モデル %1 は終了するまで選択されていますが、保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/ai/AIAssistantAsking.cpp" line="+49"/>
        <source>No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.</source>
        <translation>使用できる AI モデルがありません。Ollama または LM Studio が実行中で、モデルが選択されていることを確認してください。</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>The model returned no answer. The question may not fit the model&apos;s context window of %1 tokens.</source>
        <translation>モデルから回答がありませんでした。質問がモデルのコンテキストウィンドウ（%1 トークン）に収まらない可能性があります。</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::AIAssistantView</name>
    <message>
        <location filename="../../src/views/assistant/AIAssistantView.cpp" line="+117"/>
        <location line="+7"/>
        <source>AI Assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100% local by default — Ollama or LM Studio, or connect your own custom or cloud model</source>
        <translation>デフォルトで 100% ローカル — Ollama または LM Studio、または独自のカスタムモデルやクラウドモデルに接続</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Refresh providers and models</source>
        <translation>プロバイダとモデルを更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>接続を管理…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add or edit custom and cloud (API-key) endpoints</source>
        <translation>カスタムおよびクラウド (API キー) のエンドポイントを追加・編集</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Select Model</source>
        <translation>モデルを選択</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Local model — nothing leaves this computer.</source>
        <translation>ローカルモデル — データはこのコンピュータから出ません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote model — your data leaves this computer</source>
        <translation>リモートモデル — データはこのコンピュータの外に送信されます</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Model size affects reliability: larger local models generally produce more accurate analysis, while very small ones are more likely to miss or invent details — so verify findings against the log. Larger models also need more memory and can lag on older machines. Pick what runs well on your hardware.</source>
        <translation>モデルのサイズは信頼性に影響します。大きなローカルモデルほど一般に正確な分析を行い、非常に小さなモデルは詳細を見落としたり作り出したりしやすいため、結果はログと照合してください。大きなモデルはより多くのメモリを必要とし、古いマシンでは動作が遅くなることがあります。お使いのハードウェアで快適に動作するものを選んでください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model size, log content, and hardware. Verify any finding against the actual log entries before acting on it.</source>
        <translation>LLM は幻覚を起こしたり、詳細を見落としたり、データを誤解したりすることがあります。品質はモデルのサイズ、ログの内容、ハードウェアによって異なります。対応する前に、結果を実際のログエントリと照合してください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AI Enhancements</source>
        <translation>AI 機能</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The AI analyzes your log data and reports key findings using the selected model. It is available on any view where the currently loaded and filtered data fits within the model&apos;s context window.</source>
        <translation>AI は選択したモデルを使ってログデータを分析し、主な結果を報告します。現在読み込まれ、フィルタされたデータがモデルのコンテキストウインドウに収まる画面であれば、どこでも利用できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Explain These Findings</source>
        <translation>これらの結果を説明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it to get a one-time AI analysis of your current data. If the filtered data does not fit in the model&apos;s context window, it opens the AI Analysis panel with the size of the data and the model&apos;s budget instead — try a narrower date filter or a model with a larger context window.</source>
        <translation>ログ画面、トラブルシューター、その他の画面のツールバーに紫色のボタンが表示されます。クリックすると、現在のデータを AI が一度だけ分析します。フィルタしたデータがモデルのコンテキストウインドウに収まらない場合は、代わりに AI 分析パネルが開き、データの大きさとモデルの予算を表示します。日付フィルタを狭めるか、コンテキストウインドウの大きいモデルを試してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly with timestamps, severities, metrics, and affected log types — to provide deeper root cause analysis.</source>
        <translation>ステップ 2 (分析) では、AI がインシデントの全タイムライン (タイムスタンプ、重大度、メトリクス、影響を受けたログタイプを含むすべての異常) を受け取り、より詳しい根本原因分析を行います。</translation>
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
        <translation>トラブルシューター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top operations, and provide targeted recommendations.</source>
        <translation>ステップ 3 で特定のクライアントまで掘り下げると、AI がボトルネックや上位の処理を分析し、的を絞った推奨事項を提示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load logs to enable</source>
        <translation>ログを読み込むと有効になります</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+9"/>
        <source>AI Connections</source>
        <translation>AI 接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Family</source>
        <translation>ファミリー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantization</source>
        <translation>量子化</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Running analysis sends your filtered log data to “%1”. Only use endpoints you trust.</source>
        <translation>分析を実行すると、フィルタしたログデータが「%1」に送信されます。信頼できるエンドポイントのみを使用してください。</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionCard</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionCard.cpp" line="+40"/>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote</source>
        <translation>リモート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An API key is saved for this connection</source>
        <translation>この接続の API キーは保存されています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not saved: in use until you quit.</source>
        <translation>未保存: 終了するまで使用されます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected — 1 model</source>
        <translation>接続済み — 1 モデル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected — %1 models</source>
        <translation>接続済み — %1 モデル</translation>
    </message>
</context>
<context>
    <name>quorvane::AIConnectionsView</name>
    <message>
        <location filename="../../src/app/settings/AIConnectionsView.cpp" line="+56"/>
        <source>Connect to any AI server that speaks the OpenAI-compatible API — a local tool on a custom port, a model server on your network, or a cloud provider with your own API key. Ollama and LM Studio on their default ports are detected automatically and don&apos;t need an entry here.</source>
        <translation>OpenAI 互換 API を話す任意の AI サーバーに接続できます — カスタムポートのローカルツール、ネットワーク上のモデルサーバー、または独自の API キーを使うクラウドプロバイダ。デフォルトポートの Ollama と LM Studio は自動的に検出されるため、ここに登録する必要はありません。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No custom connections yet</source>
        <translation>カスタム接続はまだありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add one to use a custom port, a server on your network, or a cloud model.</source>
        <translation>カスタムポート、ネットワーク上のサーバー、クラウドのモデルを使うには、接続を追加してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Connection</source>
        <translation>接続を追加</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>100% local by default. Connections you add here may send your log data off this computer — only the ones you choose to use.</source>
        <translation>デフォルトでは 100% ローカルです。ここで追加した接続は、使用を選んだものに限り、ログデータをこのコンピュータの外に送信する場合があります。</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The API key of “%1” could not be removed from the system keychain: %2 Remove it there by hand; its name is the connection&apos;s keychain account.</source>
        <translation>「%1」の API キーをシステムのキーチェーンから削除できませんでした: %2 キーチェーンで手動で削除してください。名前は接続のキーチェーンアカウントです。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>API key not removed</source>
        <translation>API キーは削除されませんでした</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No response — check the URL, port, and that the server is running.</source>
        <translation>応答がありません — URL とポート、およびサーバーが実行中であることを確認してください。</translation>
    </message>
</context>
<context>
    <name>quorvane::AIPromptsView</name>
    <message>
        <location filename="../../src/app/settings/AIPromptsView.cpp" line="+66"/>
        <source>Customize the question the AI is asked when you click &quot;Explain These Findings&quot; on each view. Leave a field empty to use the built-in default. Click Reset to clear an override.</source>
        <translation>各画面の「これらの結果を説明」をクリックしたときに AI に尋ねる質問をカスタマイズします。組み込みのデフォルトを使うには、フィールドを空のままにします。上書きを消去するには「リセット」をクリックします。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Analysis Views</source>
        <translation>分析画面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Views</source>
        <translation>ログ画面</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>トラブルシューター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gantt Chart</source>
        <translation>ガントチャート</translation>
    </message>
</context>
<context>
    <name>quorvane::AccessLogView</name>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+121"/>
        <source>Analyzing…</source>
        <translation>分析中…</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+211"/>
        <source>The figures on this page cover every entry in the date range (%1); only the table follows the filter.</source>
        <translation>このページの数値は、日付範囲内のすべてのエントリ (%1) を対象としています。フィルタが適用されるのはテーブルだけです。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-63"/>
        <location line="+6"/>
        <location line="+52"/>
        <location line="+149"/>
        <source>Access Log</source>
        <translation>アクセスログ</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="-193"/>
        <source>Total Entries</source>
        <translation>総エントリ数</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-160"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-141"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+13"/>
        <location line="+66"/>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+66"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-65"/>
        <location line="+32"/>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-31"/>
        <source>Account</source>
        <translation>アカウント</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="+30"/>
        <source>Opens</source>
        <translation>オープン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Closes</source>
        <translation>クローズ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Unique Users</source>
        <translation>ユニークユーザ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Accessed</source>
        <translation>最終アクセス</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DB Opens</source>
        <translation>DB オープン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unique DBs</source>
        <translation>ユニーク DB</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 entry shown</source>
        <translation>1 件のエントリを表示</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Access Log — Database Activity</source>
        <translation>アクセスログ — データベースの活動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Log — User Activity (%1)</source>
        <translation>アクセスログ — ユーザの活動 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>first %1 of %2 entries</source>
        <translation>%2 件中最初の %1 件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log — Table</source>
        <translation>アクセスログ — テーブル</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-104"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+1"/>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Last Seen</source>
        <translation>最終確認</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 件のエントリを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action: %1</source>
        <translation>アクション: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client: %1</source>
        <translation>クライアント: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>データベース: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Total entries: %1</source>
        <translation>エントリ合計: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique users: %1</source>
        <translation>ユニークユーザ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections: %1</source>
        <translation>接続: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Databases: %1</source>
        <translation>データベース: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+24"/>
        <source>Client Types</source>
        <translation>クライアントの種類</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-6"/>
        <location filename="../../src/views/access/AccessLogPrint.cpp" line="-165"/>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+56"/>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogView.cpp" line="+11"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>All Actions</source>
        <translation>すべてのアクション</translation>
    </message>
    <message>
        <location filename="../../src/views/access/AccessLogServerFacts.cpp" line="+78"/>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro/Go timeout: %1 (%2)</source>
        <translation>Pro/Go タイムアウト: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WebDirect timeout: %1 min</source>
        <translation>WebDirect タイムアウト: %1 分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ODBC/JDBC: %1</source>
        <translation>ODBC/JDBC: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>quorvane::AnalysisPanelView</name>
    <message>
        <location filename="../../src/views/assistant/AnalysisPanelView.cpp" line="+230"/>
        <source>AI Analysis</source>
        <translation>AI 分析</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remote model — data leaves this Mac</source>
        <translation>リモートモデル — データはこの Mac の外に送信されます</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dataset Fits!</source>
        <translation>データセットは収まります</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dataset Too Large for AI</source>
        <translation>データセットが大きすぎて AI で分析できません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current dataset</source>
        <translation>現在のデータセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt budget</source>
        <translation>プロンプト予算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over by</source>
        <translation>超過量</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Run AI Analysis</source>
        <translation>AI 分析を実行</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>To reduce the dataset size:</source>
        <translation>データセットを小さくするには:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use a shorter date range (7d, 24h)</source>
        <translation>より短い日付範囲を使用 (7 日、24 時間)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a model with a larger context window</source>
        <translation>コンテキストウインドウの大きいモデルを選択</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Measuring the size of the data…</source>
        <translation>データのサイズを測定しています…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analysis starts as soon as the size is known.</source>
        <translation>サイズがわかり次第、分析を開始します。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Context window: %1 tokens, said by the server</source>
        <translation>コンテキストウインドウ: %1 トークン（サーバーの申告）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context window: %1 tokens, set by you</source>
        <translation>コンテキストウインドウ: %1 トークン（ユーザー設定）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked against what the server says it read</source>
        <translation>コンテキストウインドウ: %1 トークン（推定）。推定値では質問を拒否せず、回答はサーバーが読んだと申告した量で確認されます</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> tokens</source>
        <translation> トークン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> tokens (half the context, at least 500)</source>
        <translation> トークン (コンテキストの半分、最小 500)</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unfinished answer</source>
        <translation>未完了の回答</translation>
    </message>
</context>
<context>
    <name>quorvane::Application</name>
    <message>
        <location filename="../../src/app/shell/Application.cpp" line="+113"/>
        <source>AI Prompts</source>
        <translation>AI プロンプト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Connections</source>
        <translation>AI 接続</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Servers</source>
        <translation>信頼するサーバー</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose Files...</source>
        <translation>ファイルを選択...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane Help</source>
        <translation>Quorvane ヘルプ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some Files Were Not Loaded</source>
        <translation>読み込まれなかったファイルがあります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the chosen files were loaded.</source>
        <translation>選択したファイルはどれも読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files were not loaded:</source>
        <translation>次のファイルは読み込まれませんでした:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+2"/>
        <source>User Guide</source>
        <translation>ユーザガイド</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Settings not saved</source>
        <translation>設定を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>quorvane::BackupBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+275"/>
        <source>Backup Configuration</source>
        <translation>バックアップの構成</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Backup path: %1</source>
        <translation>バックアップパス: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parallel backup: %1</source>
        <translation>並列バックアップ: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>quorvane::CertificateBox</name>
    <message>
        <location line="-101"/>
        <source>SSL Certificate</source>
        <translation>SSL 証明書</translation>
    </message>
</context>
<context>
    <name>quorvane::ChartView</name>
    <message>
        <location filename="../../src/components/charts/ChartView.cpp" line="+66"/>
        <source>Drag to save the chart as a PNG file</source>
        <translation>ドラッグしてチャートを PNG ファイルとして保存</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export or drag out the chart</source>
        <translation>チャートを書き出すか、ドラッグして取り出す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Chart</source>
        <translation>チャートを書き出す</translation>
    </message>
</context>
<context>
    <name>quorvane::ClearableChip</name>
    <message>
        <location filename="../../src/views/stats/StatsScreenParts.cpp" line="+213"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>quorvane::ClientStatsView</name>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+374"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+73"/>
        <location line="+202"/>
        <source>Client Stats</source>
        <translation>クライアントの使用状況</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-201"/>
        <source>Total Intervals</source>
        <translation>総間隔数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>ユニーククライアント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Calls</source>
        <translation>総呼び出し数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Elapsed</source>
        <translation>経過合計</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>経過時間が平均より 2 標準偏差を超えて高いクライアント: 1 件</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean</source>
        <translation>
            <numerusform>経過時間が平均より 2 標準偏差を超えて高いクライアント: %1 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Raw Client Statistics (1 entry)</source>
        <translation>クライアントの使用状況の元データ (1 件)</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-251"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-90"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="-153"/>
        <source>Max Elapsed</source>
        <translation>最大経過時間</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Total Network</source>
        <translation>ネットワーク合計</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-198"/>
        <source>1 client</source>
        <translation>1 クライアント</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 クライアント</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-4"/>
        <location line="+12"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+179"/>
        <location line="+42"/>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-28"/>
        <source>Intervals</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <location line="+34"/>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-26"/>
        <source>Bytes In</source>
        <translation>受信バイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Bytes Out</source>
        <translation>送信バイト</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+13"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+17"/>
        <source>Net In</source>
        <translation>ネット受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>ネット送信</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-229"/>
        <source>The figures on this page cover every call in the date range (%1); only the raw statistics follow the selected time range.</source>
        <translation>このページの数値は、日付範囲内のすべての呼び出し (%1) を対象としています。選択した時間範囲が適用されるのは元の統計だけです。</translation>
    </message>
    <message>
        <location line="+239"/>
        <source>Unique clients: %1</source>
        <translation>ユニーククライアント: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total calls: %1</source>
        <translation>呼び出し合計: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total elapsed: %1</source>
        <translation>経過合計: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+16"/>
        <source>Top Resource Consumers</source>
        <translation>リソース消費の多いクライアント</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Client Stats — Charts</source>
        <translation>クライアントの使用状況 — グラフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Top Clients Time Breakdown</source>
        <translation>上位クライアントの時間の内訳</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Client Stats — Client Summary</source>
        <translation>クライアントの使用状況 — クライアントの要約</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 clients</source>
        <translation>%2 クライアント中の最初の %1 件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Client Stats — Raw Statistics</source>
        <translation>クライアントの使用状況 — 元の統計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>%2 件中最初の %1 件</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+11"/>
        <source>Client Summary</source>
        <translation>クライアントの要約</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client Stats — Summary</source>
        <translation>クライアントの使用状況 — 要約</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Stats — Raw</source>
        <translation>クライアントの使用状況 — 元データ</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-19"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+35"/>
        <source>Remote Calls Over Time</source>
        <translation>リモート呼び出しの推移</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>ドラッグして表を絞り込む</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-16"/>
        <location line="+11"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-133"/>
        <location line="+34"/>
        <location line="+102"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+8"/>
        <source>Calls</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-69"/>
        <source>1 client with elapsed time &gt; 2 standard deviations above mean: %1</source>
        <translation>経過時間が平均より標準偏差の 2 倍以上大きいクライアント 1 件: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 clients with elapsed time &gt; 2 standard deviations above mean: %2</source>
        <translation>
            <numerusform>経過時間が平均より標準偏差の 2 倍以上大きいクライアント %1 件: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+29"/>
        <source>Anomalous Clients Detected</source>
        <translation>異常なクライアントを検出</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ClientStatsView.cpp" line="+28"/>
        <source>Raw Client Statistics (%1 entries)</source>
        <translation>
            <numerusform>クライアントの使用状況の元データ (%1 件)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/analysis/ClientStatsAnalysis.cpp" line="+311"/>
        <source>Remote Calls</source>
        <translation>リモート呼び出し</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-8"/>
        <location line="+10"/>
        <location filename="../../src/views/stats/ClientStatsPrint.cpp" line="-98"/>
        <location line="+32"/>
        <source>Wait</source>
        <translation>待ち時間</translation>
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
        <translation>処理時間</translation>
    </message>
</context>
<context>
    <name>quorvane::ConnectionEditor</name>
    <message>
        <location filename="../../src/app/settings/ConnectionEditor.cpp" line="+73"/>
        <source>Add Connection</source>
        <translation>接続を追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Connection</source>
        <translation>接続を編集</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>e.g. OpenAI, Office GPU box</source>
        <translation>例: OpenAI、オフィスの GPU マシン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill in a common endpoint, then add your key if needed.</source>
        <translation>よく使われるエンドポイントを入力し、必要ならキーを追加します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Base URL</source>
        <translation>ベース URL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The OpenAI-style base URL, including the version segment (usually ends in /v1).</source>
        <translation>OpenAI 形式のベース URL。バージョン部分を含みます (通常は /v1 で終わります)。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>API Key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved — type to replace</source>
        <translation>保存済み — 入力すると置き換えます</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste your API key</source>
        <translation>API キーを貼り付け</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the saved key</source>
        <translation>保存したキーを削除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave blank for local servers. Stored securely in the system keychain — never written to disk in the clear.</source>
        <translation>ローカルサーバーの場合は空欄のままにします。システムのキーチェーンに安全に保存され、平文でディスクに書き込まれることはありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address now names another server: the saved key is not sent there. Type the key again to use it with this server; otherwise saving removes it.</source>
        <translation>アドレスが別のサーバーを指しています: 保存したキーはそこには送信されません。このサーバーで使うにはキーをもう一度入力してください。そうしない場合、保存するとキーは削除されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This endpoint is not on this computer. Log data you analyze with it will be sent to that server.</source>
        <translation>このエンドポイントはこのコンピュータ上にありません。これを使って分析するログデータは、そのサーバーに送信されます。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Without Testing</source>
        <translation>テストせずに保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That doesn&apos;t look like a valid URL.</source>
        <translation>有効な URL ではないようです。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Couldn&apos;t connect — check the URL, port, and that the server is running.</source>
        <translation>接続できませんでした — URL とポート、およびサーバーが実行中であることを確認してください。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The saved key could not be removed from the system keychain.</source>
        <translation>保存したキーをシステムのキーチェーンから削除できませんでした。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key could not be stored in the system keychain.</source>
        <translation>キーをシステムのキーチェーンに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::ContextWindowEditor</name>
    <message>
        <location filename="../../src/views/assistant/ContextWindowEditor.cpp" line="+93"/>
        <source>Context Window</source>
        <translation>コンテキストウインドウ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>tokens</source>
        <translation>トークン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to the auto-detected value</source>
        <translation>自動検出された値にリセット</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>推定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Guessed from the model&apos;s name: the server does not say the context window it runs the model with.</source>
        <translation>モデル名からの推定です。サーバーは、モデルを実行しているコンテキストウィンドウを示していません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The model is not loaded: this is only what the server would load it with. It is asked again after each answer.</source>
        <translation>モデルは読み込まれていません。これはサーバーが読み込む場合の値にすぎません。回答のたびに改めて問い合わせます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neither the server nor its model list says the context window: %1 tokens is assumed.</source>
        <translation>サーバーもそのモデル一覧もコンテキストウインドウを示していません。%1 トークンと仮定します。</translation>
    </message>
</context>
<context>
    <name>quorvane::DDRImportView</name>
    <message>
        <location filename="../../src/views/schemaimport/DDRImportView.cpp" line="+148"/>
        <location line="+16"/>
        <source>Schema Import</source>
        <translation>スキーマの読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import DDR XML files to enrich log analysis with table names, field info, and account details</source>
        <translation>DDR の XML ファイルを読み込んで、テーブル名、フィールド情報、アカウントの詳細でログ分析を補完します</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Databases in Logs</source>
        <translation>ログ内のデータベース</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Drop DDR XML files here</source>
        <translation>DDR の XML ファイルをここにドロップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files...</source>
        <translation>ファイルを選択...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Parsing DDR...</source>
        <translation>DDR を解析中...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How to Export a DDR</source>
        <translation>DDR の書き出し方法</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In FileMaker Pro:</source>
        <translation>FileMaker Pro で:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Open the database in FileMaker Pro</source>
        <translation>1. FileMaker Pro でデータベースを開きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Go to **Tools &gt; Database Design Report**</source>
        <translation>2. **ツール &gt; データベースデザインレポート** を選びます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Select the file and check all options</source>
        <translation>3. ファイルを選択し、すべてのオプションにチェックを付けます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Choose **XML** format and save</source>
        <translation>4. **XML** 形式を選んで保存します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Import the resulting `_fmp12.xml` file here</source>
        <translation>5. 作成された `_fmp12.xml` ファイルをここで読み込みます</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loaded Schemas (%1)</source>
        <translation>読み込んだスキーマ (%1)</translation>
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
        <translation>このスキーマを削除</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>1 table</source>
        <translation>1 テーブル</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 tables</source>
        <translation>
            <numerusform>%1 テーブル</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No DDR</source>
        <translation>DDR なし</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select DDR XML files exported from FileMaker Pro</source>
        <translation>FileMaker Pro から書き出した DDR の XML ファイルを選択してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML files (*.xml *.XML)</source>
        <translation>XML ファイル (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>quorvane::DataStore</name>
    <message numerus="yes">
        <location filename="../../src/model/store/DataStore.cpp" line="+148"/>
        <source>Reading %n file(s)...</source>
        <translation>
            <numerusform>%n 個のファイルを読み取り中...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>File %1 of %2 failed</source>
        <translation>ファイル %1/%2 が失敗しました</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parsed %1 — %2 entries (%3 of %4)</source>
        <translation>%1 を解析しました — %2 件 (%3/%4)</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Done — %1 entries from %n log type(s)</source>
        <translation>
            <numerusform>完了 — %n 種類のログから %1 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Schema import is not available</source>
        <translation>スキーマの読み込みは使用できません</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableFooter</name>
    <message>
        <location filename="../../src/components/table/DataTableFooter.cpp" line="+64"/>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 / page</source>
        <translation>%1 / ページ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type a page number and press Return to jump</source>
        <translation>ページ番号を入力して Return キーを押すと移動します</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Showing %1-%2 of %3</source>
        <translation>%3 件中 %1-%2 件を表示</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableToolbar</name>
    <message>
        <location filename="../../src/components/table/DataTableToolbar.cpp" line="+156"/>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+41"/>
        <location line="+13"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Copy selected rows as TSV (paste into Excel, Numbers, Sheets)</source>
        <translation>選択した行を TSV としてコピー (Excel、Numbers、スプレッドシートに貼り付け)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export CSV</source>
        <translation>CSV を書き出す</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the table rows currently shown (use the row count selector below to show more; %1 prints the whole view)</source>
        <translation>現在表示されている表の行を印刷します (さらに表示するには下の行数の選択を使います。%1 で画面全体を印刷します)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 行</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Copy 1 row</source>
        <translation>1 行をコピー</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+17"/>
        <source>Copy %1 rows</source>
        <translation>
            <numerusform>%1 行をコピー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DataTableViewBase</name>
    <message>
        <location filename="../../src/components/table/DataTableViewBase.cpp" line="+131"/>
        <source>1 row shown</source>
        <translation>1 行を表示</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows shown</source>
        <translation>
            <numerusform>%1 行を表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy %1 Rows as TSV</source>
        <translation>%1 行を TSV としてコピー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Row as TSV</source>
        <translation>行を TSV としてコピー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Analyze %1 Rows with AI</source>
        <translation>AI で %1 行を分析</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analyze Row with AI</source>
        <translation>AI で行を分析</translation>
    </message>
    <message>
        <location filename="../../src/components/table/TablePrinting.cpp" line="+55"/>
        <source>0 rows</source>
        <translation>0 行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rows to print.</source>
        <translation>印刷する行がありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 row • %1</source>
        <translation>1 行 • %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 rows • %2</source>
        <translation>
            <numerusform>%1 行 • %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::DatabaseActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+334"/>
        <source>Database Activity Summary</source>
        <translation>データベースアクティビティの要約</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No database activity data available</source>
        <translation>データベースアクティビティのデータがありません</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+183"/>
        <source>User</source>
        <translation>ユーザ</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+184"/>
        <source>Privilege Set</source>
        <translation>アクセス権セット</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+185"/>
        <source>Duration</source>
        <translation>接続時間</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens</source>
        <translation>オープン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Users</source>
        <translation>ユニークユーザ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Accessed</source>
        <translation>最終アクセス</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Encrypted at Rest</source>
        <translation>保存データの暗号化</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No clients currently connected</source>
        <translation>現在接続しているクライアントはありません</translation>
    </message>
</context>
<context>
    <name>quorvane::DatabasesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-144"/>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database Definitions</source>
        <translation>データベースの定義</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database Definitions (%1)</source>
        <translation>データベースの定義 (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not encrypted</source>
        <translation>暗号化なし</translation>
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
        <translation>日時として読み取れません。次の形式で入力してください: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>From</source>
        <translation>期間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsSettingsView</name>
    <message>
        <location filename="../../src/app/settings/DiagnosticsSettingsView.cpp" line="+30"/>
        <source>Capture parser unknowns</source>
        <translation>パーサの不明行を記録</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>When enabled, parsers record log lines they could not fully interpret — unrecognized severities, malformed timestamps, message patterns that did not match expected shapes. Captures appear in a new &apos;Diagnostics&apos; sidebar item.</source>
        <translation>有効にすると、パーサは完全には解釈できなかったログ行を記録します — 認識できない重大度、不正なタイムスタンプ、想定した形に一致しなかったメッセージのパターンなど。記録はサイドバーの新しい「診断」項目に表示されます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so they can be reported back and the parser improved. Turning it off clears any captured entries.</source>
        <translation>これは開発者向けの補助機能です: パーサが黙って捨てたり一部だけ解析したりした行を表示し、報告してパーサを改善できるようにします。オフにすると記録されたエントリは消去されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules.</source>
        <translation>対象: イベントログ、アクセスログ、スクリプトイベント、スクリプトエラー、FAC、Data API、OData、Web 公開、サーバーの使用状況、上位呼び出し統計、クライアントの使用状況、WPE、スケジュールの読み込み。</translation>
    </message>
</context>
<context>
    <name>quorvane::DiagnosticsView</name>
    <message>
        <location filename="../../src/app/diagnostics/DiagnosticsView.cpp" line="+97"/>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copy Line</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Parser Unknowns</source>
        <translation>パーサの不明行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log lines parsers could not fully interpret. Useful for reporting back so the parser can be improved.</source>
        <translation>パーサが完全には解釈できなかったログ行です。報告してパーサの改善に役立てられます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anonymization is best-effort — review before sending.</source>
        <translation>匿名化は可能な範囲で行われます — 送信前に確認してください。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy All</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email to Developer</source>
        <translation>開発者にメール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No captures yet</source>
        <translation>まだ記録はありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load a log file. Anything the instrumented parsers could not interpret will appear here.</source>
        <translation>ログファイルを読み込んでください。対象のパーサが解釈できなかったものがここに表示されます。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 distinct • %2 total</source>
        <translation>%1 種類 • 合計 %2 件</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Report copied to the clipboard.</source>
        <translation>レポートをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be copied to the clipboard. Try again, or select the sample lines and copy them yourself.</source>
        <translation>レポートをクリップボードにコピーできませんでした。もう一度試すか、サンプル行を選択して自分でコピーしてください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The report could not be copied to the clipboard, so no e-mail was opened. Try again, or select the sample lines and copy them yourself.</source>
        <translation>レポートをクリップボードにコピーできなかったため、メールは開かれませんでした。もう一度試すか、サンプル行を選択して自分でコピーしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The e-mail is too long for a mail link. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>メールがメールリンクには長すぎます。レポートはクリップボードにあります: %1 宛てのメッセージに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail could not be prepared. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>メールを準備できませんでした。レポートはクリップボードにあります: %1 宛てのメッセージに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No mail program could be opened. The report is on the clipboard: paste it into a message to %1.</source>
        <translation>メールプログラムを開けませんでした。レポートはクリップボードにあります: %1 宛てのメッセージに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report copied to the clipboard. Paste it into the new e-mail to %1.</source>
        <translation>レポートをクリップボードにコピーしました。%1 宛ての新しいメールに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample line copied to the clipboard.</source>
        <translation>サンプル行をクリップボードにコピーしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sample line could not be copied to the clipboard.</source>
        <translation>サンプル行をクリップボードにコピーできませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::DismissibleAlert</name>
    <message>
        <location filename="../../src/components/DismissibleAlert.cpp" line="+24"/>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>quorvane::EntryTablePages</name>
    <message>
        <location filename="../../src/views/shared/EntryTablePages.cpp" line="+13"/>
        <source>first %1 of %2 entries</source>
        <translation>%2 件中最初の %1 件</translation>
    </message>
</context>
<context>
    <name>quorvane::EventLogView</name>
    <message>
        <location filename="../../src/analysis/EventLogAnalysis.cpp" line="+526"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+95"/>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-1"/>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+38"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+45"/>
        <source>Severity: </source>
        <translation>重大度: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category: </source>
        <translation>カテゴリ: </translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-9"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+10"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Event ID</source>
        <translation>イベント ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+16"/>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="+5"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-49"/>
        <source>1 entry shown</source>
        <translation>1 件のエントリを表示</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 件のエントリを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+108"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+3"/>
        <source>Runs</source>
        <translation>実行回数</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="+1"/>
        <location line="+22"/>
        <source>Script Errors</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-21"/>
        <location line="+23"/>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-22"/>
        <location line="+24"/>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="-59"/>
        <location line="+13"/>
        <location line="+40"/>
        <location line="+213"/>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Errors: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Warnings: </source>
        <translation> • 警告: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server restarts: </source>
        <translation>サーバーの再起動: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Crashes: </source>
        <translation> • クラッシュ: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Aborts: </source>
        <translation> • 中止: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique databases: </source>
        <translation>ユニークデータベース: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Unique schedules: </source>
        <translation> • ユニークスケジュール: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Event Timeline</source>
        <translation>イベントのタイムライン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Log — Server Schedules</source>
        <translation>イベントログ — サーバーのスケジュール</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>first %1 of %2 entries</source>
        <translation>%2 件中最初の %1 件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Log — Table</source>
        <translation>イベントログ — テーブル</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="-246"/>
        <source>Total Entries</source>
        <translation>総エントリ数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restarts</source>
        <translation>再起動</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogSections.cpp" line="+255"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+3"/>
        <source>Process Crashes Detected</source>
        <translation>検出されたプロセスのクラッシュ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 process crash found</source>
        <translation>1 件のプロセスのクラッシュが見つかりました</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 process crashes found</source>
        <translation>
            <numerusform>%1 件のプロセスのクラッシュが見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Schedule Aborts</source>
        <translation>スケジュールの中止</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n schedule abort(s) detected</source>
        <translation>
            <numerusform>%n 件のスケジュール中止を検出しました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client Disconnect Clustering Detected</source>
        <translation>クライアント切断の集中を検出しました</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 disconnect(s) found with 3+ occurring within a 2-minute window, suggesting a server-side network issue.</source>
        <translation>
            <numerusform>%1 件の切断が見つかり、そのうち 3 件以上が 2 分以内に発生しています。サーバー側のネットワークの問題が考えられます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 disconnect(s) found with no clustering pattern. These appear to be individual client issues.</source>
        <translation>
            <numerusform>%1 件の切断が見つかりましたが、集中のパターンはありません。個々のクライアントの問題と考えられます。</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Client Disconnects</source>
        <translation>クライアントの切断</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+4"/>
        <source>Event </source>
        <translation>イベント </translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+1"/>
        <source>Top Error Event IDs</source>
        <translation>上位のエラーイベント ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server Schedules</source>
        <translation>サーバーのスケジュール</translation>
    </message>
    <message>
        <location filename="../../src/help/ServerLogPages.cpp" line="-2"/>
        <location filename="../../src/views/event/EventLogPrint.cpp" line="-140"/>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventLogView.cpp" line="+80"/>
        <source>All Categories</source>
        <translation>すべてのカテゴリ</translation>
    </message>
    <message>
        <location filename="../../src/views/event/EventScheduleTable.cpp" line="-28"/>
        <location line="+54"/>
        <location line="+83"/>
        <location line="+271"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="-402"/>
        <source>Last Run</source>
        <translation>最終実行</translation>
    </message>
</context>
<context>
    <name>quorvane::EventTimelineSection</name>
    <message>
        <location filename="../../src/views/event/EventTimelineSection.cpp" line="+23"/>
        <source>Event Timeline</source>
        <translation>イベントのタイムライン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
</context>
<context>
    <name>quorvane::ExplainButton</name>
    <message>
        <location filename="../../src/app/shell/ExplainButton.cpp" line="+31"/>
        <location line="+5"/>
        <source>Explain These Findings</source>
        <translation>これらの結果を説明</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Measuring the size of the data…</source>
        <translation>データのサイズを測定しています…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Close the AI Analysis panel (an answer in progress keeps arriving)</source>
        <translation>AI 分析パネルを閉じる (生成中の回答は引き続き受信されます)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get AI analysis of findings (~%1 tokens)</source>
        <translation>結果を AI で分析 (約 %1 トークン)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dataset too large (~%1 tokens, prompt budget %2). Click for details.</source>
        <translation>データセットが大きすぎます (約 %1 トークン、プロンプト予算 %2)。クリックすると詳細を表示します。</translation>
    </message>
</context>
<context>
    <name>quorvane::ExportableModifier</name>
    <message>
        <location filename="../../src/components/charts/ChartExport.cpp" line="+154"/>
        <source>Save as PNG…</source>
        <translation>PNG として保存…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as PDF…</source>
        <translation>PDF として保存…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PNG Image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Chart</source>
        <translation>チャートを保存</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Chart Not Saved</source>
        <translation>チャートは保存されませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart could not be saved to “%1”: %2</source>
        <translation>チャートを「%1」に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacController</name>
    <message>
        <location filename="../../src/views/requestlogs/FacController.cpp" line="+26"/>
        <source>Message: %1</source>
        <translation>メッセージ: %1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Severity: %1</source>
        <translation>重大度: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification: %1</source>
        <translation>通知: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time: %1 – %2</source>
        <translation>時刻: %1 – %2</translation>
    </message>
</context>
<context>
    <name>quorvane::FacView</name>
    <message>
        <location filename="../../src/analysis/FacLogAnalysis.cpp" line="+68"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+60"/>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Warnings</source>
        <translation>警告</translation>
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
        <translation>総エントリ数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU Alerts</source>
        <translation>CPU アラート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Alerts</source>
        <translation>メモリアラート</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Event Timeline</source>
        <translation>イベントのタイムライン</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="+15"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+0"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+9"/>
        <source>Clear All Filters</source>
        <translation>すべてのフィルタをクリア</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>By Component</source>
        <translation>コンポーネント別</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Repeated Messages</source>
        <translation>繰り返しの多いメッセージ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>行をクリックすると表を絞り込みます</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacPrint.cpp" line="-89"/>
        <source>1 entry shown</source>
        <translation>1 件のエントリを表示</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 件のエントリを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity: %1</source>
        <translation>重大度: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: %1</source>
        <translation>タイプ: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Code</source>
        <translation>エラーコード</translation>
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
        <translation>メッセージ</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+1"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Message Pattern</source>
        <translation>メッセージのパターン</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total entries: %1 • Errors: %2 • Warnings: %3</source>
        <translation>エントリ合計: %1 • エラー: %2 • 警告: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info: %1 • CPU alerts: %2 • Memory alerts: %3</source>
        <translation>情報: %1 • CPU アラート: %2 • メモリアラート: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Errors &amp; Warnings Timeline</source>
        <translation>エラーと警告のタイムライン</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Components</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Admin Console — Top Repeated Messages</source>
        <translation>Admin Console — 繰り返しの多いメッセージ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Admin Console — Table</source>
        <translation>Admin Console — テーブル</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/FacView.cpp" line="+32"/>
        <source>Example: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Preparing %1 repeated messages for printing…</source>
        <translation>繰り返しの多いメッセージ %1 件を印刷用に準備中…</translation>
    </message>
</context>
<context>
    <name>quorvane::FileImportView</name>
    <message>
        <location filename="../../src/app/import/FileImportView.cpp" line="+76"/>
        <source>Generate Sample Logs</source>
        <translation>サンプルログを生成</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>.log files, up to 200 MB per file</source>
        <translation>.log ファイル、1 ファイルあたり最大 200 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Files...</source>
        <translation>ファイルを選択...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Files to Parse</source>
        <translation>解析するファイル</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Some files could not be identified. They will be skipped during parsing.</source>
        <translation>識別できなかったファイルがあります。解析時にスキップされます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begin Parsing</source>
        <translation>解析を開始</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Parse Errors:</source>
        <translation>解析エラー:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connect to FileMaker Server (Optional)</source>
        <translation>FileMaker Server に接続 (オプション)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop log files here or click to browse</source>
        <translation>ここにログファイルをドロップ、またはクリックして参照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop more files or click to add</source>
        <translation>さらにファイルをドロップ、またはクリックして追加</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 file (%2)</source>
        <translation>%1 個のファイル (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (%2)</source>
        <translation>%1 個のファイル (%2)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not loaded again, already loaded and unchanged: %1</source>
        <translation>読み込み済みで変更がないため、再読み込みしませんでした: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not added: %1</source>
        <translation>追加されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::FilterIndicatorBar</name>
    <message>
        <location filename="../../src/components/filters/FilterIndicatorBar.cpp" line="+186"/>
        <source>1 matching row</source>
        <translation>一致する行: 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>一致する行: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::FingerprintLabel</name>
    <message>
        <location filename="../../src/app/shell/FingerprintLabel.h" line="+24"/>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>サーバーの PSOS の上限: 1 セッション。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Server PSOS limit: %1 sessions.</source>
        <translation>
            <numerusform>サーバーの PSOS の上限: %1 セッション。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observed 1 unique client IP in this log period.</source>
        <translation>このログの期間に 1 件のユニークなクライアント IP を確認しました。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Observed %1 unique client IPs in this log period.</source>
        <translation>
            <numerusform>このログの期間に %1 件のユニークなクライアント IP を確認しました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FMSE sessions before queuing: %1</source>
        <translation>待機開始までの FMSE セッション数: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>API calls: %1</source>
        <translation>API 呼び出し: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In: %1</source>
        <translation>受信: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out: %1</source>
        <translation>送信: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(since last server restart)</source>
        <translation>(前回のサーバー再起動以降)</translation>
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
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Thread</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Frames</source>
        <translation>スタックフレーム</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+53"/>
        <source>Web Publishing</source>
        <translation>Web 公開</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>No events.</source>
        <translation>イベントはありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Events</source>
        <translation>総イベント数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Threads</source>
        <translation>ユニークスレッド</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stack Traces</source>
        <translation>スタックトレース</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttChartView</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+102"/>
        <location line="+118"/>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PSoS</source>
        <translation>PSoS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Sessions</source>
        <translation>クライアントセッション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartView.cpp" line="+50"/>
        <location line="+9"/>
        <source>Server Activity Timeline — 24-Hour View</source>
        <translation>サーバー活動タイムライン — 24 時間表示</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No sessions on this day</source>
        <translation>この日のセッションはありません</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Show or hide %1 sessions</source>
        <translation>%1 セッションの表示/非表示</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)</source>
        <translation>イベントログ (スケジュール用) またはアクセスログ (クライアントと PSoS のセッション用) を読み込んでください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range. The Event log&apos;s schedule messages are not in English, and schedule runs are read from English messages only.</source>
        <translation>現在の日付範囲にセッションが見つかりませんでした。イベントログのスケジュールのメッセージが英語ではありません。スケジュールの実行は英語のメッセージからのみ読み取られます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sessions found in the current date range</source>
        <translation>現在の日付範囲にセッションが見つかりませんでした</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Sessions (%1)</source>
        <translation>セッション (%1)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Preparing the day&apos;s sessions for printing…</source>
        <translation>その日のセッションを印刷用に準備しています…</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Server Activity Timeline</source>
        <translation>サーバー活動タイムライン</translation>
    </message>
    <message>
        <location filename="../../src/analysis/timeline/GanttTimeline.cpp" line="+205"/>
        <source>Day %1 of %2</source>
        <translation>%1 日目 (全 %2 日)</translation>
    </message>
    <message>
        <location filename="../../src/views/timeline/GanttChartPrint.cpp" line="+37"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script / Schedule</source>
        <translation>スクリプト / スケジュール</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server Activity Timeline — %1</source>
        <translation>サーバー活動タイムライン — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problems: %1 scripting error(s), %2 aborted, %3 still running</source>
        <translation>問題: スクリプトエラー %1 件、中止 %2 件、実行中 %3 件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No sessions on this day.</source>
        <translation>この日のセッションはありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server Activity — Concurrent Sessions</source>
        <translation>サーバー活動 — 同時セッション</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Server Activity — Sessions</source>
        <translation>サーバー活動 — セッション</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttConcurrencySection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+39"/>
        <source>Concurrent Sessions</source>
        <translation>同時セッション</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No concurrent sessions this day</source>
        <translation>この日の同時セッションはありません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Peak: %1</source>
        <translation>ピーク: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttDayNavigator</name>
    <message>
        <location line="-123"/>
        <source>Previous Day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 session this day</source>
        <translation>この日のセッション: 1 件</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 sessions this day</source>
        <translation>
            <numerusform>この日のセッション: %1 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::GanttEmptyState</name>
    <message>
        <location line="+33"/>
        <source>No Sessions Found</source>
        <translation>セッションが見つかりません</translation>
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
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <translation>継続中</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttSessionDetail</name>
    <message>
        <location filename="../../src/views/timeline/GanttSessionDetail.cpp" line="+76"/>
        <source>%1 — open</source>
        <translation>%1 — 継続中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session Details</source>
        <translation>セッションの詳細</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Session Details</source>
        <translation>セッションの詳細を閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Databases (%1):</source>
        <translation>データベース (%1):</translation>
    </message>
</context>
<context>
    <name>quorvane::GanttTimelineSection</name>
    <message>
        <location filename="../../src/views/timeline/GanttChartSections.cpp" line="+156"/>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No sessions on this day</source>
        <translation>この日のセッションはありません</translation>
    </message>
</context>
<context>
    <name>quorvane::IncidentRow</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+180"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>quorvane::LanguagePicker</name>
    <message>
        <location filename="../../src/app/shell/AppLanguage.cpp" line="+60"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../src/app/import/LanguagePicker.cpp" line="+106"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restart to change language</source>
        <translation>言語を変更するには再起動してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quorvane needs to restart for the language change to take effect.</source>
        <translation>言語の変更を反映するには、Quorvane を再起動する必要があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The language could not be saved</source>
        <translation>言語を保存できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A restart would start Quorvane in the language it had before, so none is offered.</source>
        <translation>再起動しても Quorvane は以前の言語で起動するため、再起動は行いません。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Discard the loaded logs?</source>
        <translation>読み込んだログを破棄しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting closes every Quorvane window. The loaded logs are kept in memory only and will have to be loaded again.</source>
        <translation>再起動すると Quorvane のすべてのウインドウが閉じます。読み込んだログはメモリ上にしかないため、もう一度読み込む必要があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quorvane could not restart.</source>
        <translation>Quorvane を再起動できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language takes effect the next time you start Quorvane.</source>
        <translation>新しい言語は次回 Quorvane を起動したときに反映されます。</translation>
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
        <translation>スケジュールの読み込み</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Total Lines</source>
        <translation>総行数</translation>
    </message>
    <message>
        <location line="-275"/>
        <location line="+276"/>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Missing File</source>
        <translation>見つからないファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No schedule lines.</source>
        <translation>スケジュールの行はありません。</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Schedule:</source>
        <translation>スケジュール:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing:</source>
        <translation>見つからないファイル:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Missing Files</source>
        <translation>欠落ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule Types</source>
        <translation>スケジュールの種類</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationController</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationController.cpp" line="+22"/>
        <source>By Severity</source>
        <translation>重大度別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Log</source>
        <translation>ログ別</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>The incident you were analyzing is not among the incidents of the new analysis.</source>
        <translation>分析していたインシデントは、新しい分析のインシデントに含まれていません。</translation>
    </message>
</context>
<context>
    <name>quorvane::LogCorrelationView</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+72"/>
        <location line="+80"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+141"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+55"/>
        <location line="+160"/>
        <source>Incidents</source>
        <translation>インシデント</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Threshold Adjustment</source>
        <translation>しきい値の調整</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Detected Incidents</source>
        <translation>検出されたインシデント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeline view</source>
        <translation>タイムライン表示</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anomalies across all loaded log types, grouped by time proximity (5-minute merge window).</source>
        <translation>読み込んだすべてのログタイプの異常を、時間的な近さでまとめたもの (5 分間の統合時間枠)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incident No Longer Detected</source>
        <translation>インシデントは検出されなくなりました</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Analyzing logs...</source>
        <translation>ログを分析中...</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Incidents Detected</source>
        <translation>インシデントは検出されませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No anomalies were found in the loaded log data within the current date range. This could mean the server was operating normally, or try expanding the date range.</source>
        <translation>現在の日付範囲では、読み込んだログデータに異常は見つかりませんでした。サーバーが正常に動作していた可能性があります。日付範囲を広げてみてください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Anomalies</source>
        <translation>総異常数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Severity</source>
        <translation>最大の重大度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Types Analyzed</source>
        <translation>分析したログタイプ</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Filter:</source>
        <translation>フィルタ:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All (%1)</source>
        <translation>すべて (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Critical (%1)</source>
        <translation>重大 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning (%1)</source>
        <translation>警告 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info (%1)</source>
        <translation>情報 (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1 of %2</source>
        <translation>%1/%2 ページ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back to Incidents</source>
        <translation>インシデント一覧に戻る</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump to Root Cause Analysis</source>
        <translation>根本原因の分析へ移動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Incident Selected</source>
        <translation>インシデントが選択されていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to Step 1 and select an incident to view its details.</source>
        <translation>ステップ 1 に戻り、インシデントを選択して詳細を表示してください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Incident Detail</source>
        <translation>インシデントの詳細</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-58"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+25"/>
        <source>Anomalies</source>
        <translation>異常</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Log Types</source>
        <translation>ログタイプ</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-23"/>
        <source>Log Correlation (Incident)</source>
        <translation>ログ相関 (インシデント)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+204"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <location line="+28"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+2"/>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-16"/>
        <source>Contributing Logs</source>
        <translation>関係したログ</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="-2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+11"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+10"/>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+5"/>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="+22"/>
        <source>No incidents detected in the current date range.</source>
        <translation>現在の日付範囲ではインシデントは検出されませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log Correlation — Incidents</source>
        <translation>ログ相関 — インシデント一覧</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Log Correlation — Incident</source>
        <translation>ログ相関 — インシデント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Severity: %1 • Duration: %2</source>
        <translation>重大度: %1 • 所要時間: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anomalies: %1 • Contributing logs: %2</source>
        <translation>異常: %1 • 関係したログ: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+128"/>
        <source>Event Sequence</source>
        <translation>イベントの順序</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No known FMS failure pattern matched. Review the anomaly sequence below for manual analysis.</source>
        <translation>FMS の既知の障害パターンに一致するものはありませんでした。下の異常の順序を確認して、手動で分析してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 confidence]</source>
        <translation>信頼度: %1]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="+109"/>
        <source>General Troubleshooting</source>
        <translation>一般的なトラブルシューティング</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Log Correlation — Anomaly Sequence</source>
        <translation>ログ相関 — 異常の順序</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+8"/>
        <source>Anomaly Timeline</source>
        <translation>異常のタイムライン</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationPrint.cpp" line="-34"/>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+27"/>
        <source>Root Cause Analysis</source>
        <translation>根本原因の分析</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+1"/>
        <source>Pattern matching against known FileMaker Server failure modes.</source>
        <translation>FileMaker Server の既知の障害モードとのパターン照合。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Known Pattern Matched</source>
        <translation>一致する既知のパターンはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The anomaly combination in this incident doesn&apos;t match a recognized FMS failure pattern. Review the anomaly details above for manual analysis.</source>
        <translation>このインシデントの異常の組み合わせは、既知の FMS の障害パターンに一致しません。上の異常の詳細を確認して、手動で分析してください。</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationAnomalyTable.cpp" line="+1"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-58"/>
        <source>Confidence: %1</source>
        <translation>信頼度: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recommendations</source>
        <translation>推奨事項</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key Details</source>
        <translation>主な詳細</translation>
    </message>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationView.cpp" line="+53"/>
        <source>Preparing %1 anomalies for printing…</source>
        <translation>異常 %1 件を印刷用に準備中…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing %1 incidents for printing…</source>
        <translation>インシデント %1 件を印刷用に準備中…</translation>
    </message>
</context>
<context>
    <name>quorvane::LogTypeCard</name>
    <message>
        <location filename="../../src/app/import/LogTypeCard.cpp" line="+63"/>
        <source>Files: %1</source>
        <translation>ファイル: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <location filename="../../src/app/shell/MainWindow.cpp" line="+93"/>
        <source>AI Analysis</source>
        <translation>AI 分析</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The settings file %1 was empty, so defaults are in use.</source>
        <translation>設定ファイル %1 が空だったため、既定値を使用しています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a settings file (a folder or another kind of file is in its place), so defaults are in use. Nothing there was changed; settings changed now are not kept.</source>
        <translation>%1 は設定ファイルではありません (その場所にフォルダまたは別の種類のファイルがあります)。そのためデフォルト値を使用しています。そこでは何も変更していません。今変更した設定は保存されません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dropped: %1.</source>
        <translation>破棄された項目: %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings could not be read</source>
        <translation>設定を読み込めませんでした</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The settings file could not be read in full, so defaults are in use for what it held. A copy of the file is kept at %1.</source>
        <translation>設定ファイルを完全には読み込めなかったため、その内容には既定値を使用しています。ファイルのコピーは %1 に保存されています。</translation>
    </message>
</context>
<context>
    <name>quorvane::NoProviderStatusBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+84"/>
        <source>Searching for AI providers...</source>
        <translation>AI プロバイダを検索しています...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No AI Provider Found</source>
        <translation>AI プロバイダが見つかりません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves this computer. You can also connect your own custom or cloud endpoint (Option C below).</source>
        <translation>Quorvane はデフォルトで Ollama または LM Studio を使い、AI モデルを 100% ローカルで実行します。データはこのコンピュータから出ません。独自のカスタムエンドポイントやクラウドエンドポイントに接続することもできます (下のオプション C)。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Retry Connection</source>
        <translation>接続を再試行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get Ollama</source>
        <translation>Ollama を入手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get LM Studio</source>
        <translation>LM Studio を入手</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connect a Custom or Cloud Model…</source>
        <translation>カスタムモデルまたはクラウドモデルに接続…</translation>
    </message>
</context>
<context>
    <name>quorvane::OverviewView</name>
    <message>
        <location filename="../../src/app/overview/OverviewView.cpp" line="+43"/>
        <source>Log Analysis Overview</source>
        <translation>ログ分析の概要</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>1 file could not be loaded</source>
        <translation>1 件のファイルを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files could not be loaded</source>
        <translation>%1 件のファイルを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file is named below with the reason it was not loaded.</source>
        <translation>読み込めなかったファイルを、その理由とともに以下に示します。</translation>
    </message>
</context>
<context>
    <name>quorvane::PluginsBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="+52"/>
        <source>Installed Plugins</source>
        <translation>インストールされたプラグイン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>quorvane::PrintJob</name>
    <message>
        <location filename="../../src/components/print/PrintJob.cpp" line="-73"/>
        <source>The print folder %1 is used until you quit, but could not be saved.</source>
        <translation>印刷フォルダ %1 は終了するまで使用されますが、保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::RequestLogController</name>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogController.cpp" line="+156"/>
        <source>Time: %1 – %2</source>
        <translation>時刻: %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>アカウント: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>データベース: %1</translation>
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
        <translation>要求</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-53"/>
        <source>1 entry shown</source>
        <translation>1 件のエントリを表示</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 件のエントリを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Errors only</source>
        <translation>エラーのみ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account: %1</source>
        <translation>アカウント: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>データベース: %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Errors: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique IPs: %1 • Accounts: %2 • Databases: %3</source>
        <translation>ユニーク IP: %1 • アカウント: %2 • データベース: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="-13"/>
        <source>HTTP Methods</source>
        <translation>HTTP メソッド</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+62"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Client IP</source>
        <translation>クライアント IP</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Module</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FM Error</source>
        <translation>FM エラー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Total requests: %1 • Errors: %2</source>
        <translation>リクエスト合計: %1 • エラー: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unique IPs: %1 • Accounts: %2</source>
        <translation>ユニーク IP: %1 • アカウント: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+12"/>
        <source>Total Requests</source>
        <translation>総要求数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique IPs</source>
        <translation>ユニーク IP</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPanels.cpp" line="-79"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-157"/>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-4"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+6"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Account Breakdown</source>
        <translation>アカウント別の内訳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Database Breakdown</source>
        <translation>データベース別の内訳</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address Breakdown</source>
        <translation>IP アドレス別の内訳</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+15"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+7"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <location line="+6"/>
        <source>Methods</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+27"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+108"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="+29"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>IP Addresses</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-41"/>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+5"/>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+85"/>
        <source>Modules</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a row to filter the main table</source>
        <translation>行をクリックするとメインのテーブルを絞り込みます</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="-127"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+9"/>
        <source>Request Timeline</source>
        <translation>要求のタイムライン</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source> Request Timeline</source>
        <translation> 要求のタイムライン</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear All Filters</source>
        <translation>すべてのフィルタをクリア</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.cpp" line="+19"/>
        <location line="+6"/>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+45"/>
        <source>Error Codes</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogView.cpp" line="+1"/>
        <source>Click a row to filter the table</source>
        <translation>行をクリックすると表を絞り込みます</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Errors Only</source>
        <translation>エラーのみ</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>1 matching row</source>
        <translation>一致する行: 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 matching rows</source>
        <translation>
            <numerusform>一致する行: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/requestlogs/RequestLogPrint.h" line="-26"/>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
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
        <translation>信頼されていない証明書</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The server &quot;%1&quot; is using a certificate that is not trusted by your system. This is common with self-signed certificates on FileMaker Servers.</source>
        <translation>サーバー「%1」は、システムで信頼されていない証明書を使用しています。これは FileMaker Server の自己署名証明書ではよくあることです。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject:</source>
        <translation>サブジェクト:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:</source>
        <translation>発行者:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from:</source>
        <translation>有効開始:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expires:</source>
        <translation>有効期限:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 フィンガープリント:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust &amp; Connect</source>
        <translation>信頼して接続</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Certificate Changed</source>
        <translation>証明書が変更されました</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The server &quot;%1&quot; was trusted with a different certificate. The certificate it presents now is not the one you trusted. Replace the trusted certificate only if you know that the server&apos;s certificate was changed; otherwise someone may be intercepting the connection.</source>
        <translation>サーバー「%1」は別の証明書で信頼されていました。現在提示されている証明書は、信頼した証明書ではありません。サーバーの証明書が変更されたことが分かっている場合にのみ、信頼済みの証明書を置き換えてください。そうでない場合、誰かが接続を傍受している可能性があります。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Trusted SHA-256:</source>
        <translation>信頼済みの SHA-256:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New SHA-256:</source>
        <translation>新しい SHA-256:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Replace Trusted Certificate</source>
        <translation>信頼済みの証明書を置き換える</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleLogConfigSheet</name>
    <message>
        <location filename="../../src/app/import/SampleLogConfigSheet.cpp" line="+42"/>
        <location line="+12"/>
        <source>Generate Sample Logs</source>
        <translation>サンプルログを生成</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generates all 13 log types with 14 days of correlated sample data, including performance spikes, schedule sessions, and script activity for demos.</source>
        <translation>デモ用に、パフォーマンスのスパイク、スケジュールのセッション、スクリプトのアクティビティを含む、相関した 14 日分のサンプルデータで 13 種類すべてのログタイプを生成します。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Base volume</source>
        <translation>基本の量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry counts scale per log type to match real-world proportions</source>
        <translation>エントリ数はログタイプごとに実際の比率に合わせて調整されます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entries</source>
        <translation>エントリ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Generating sample logs…</source>
        <translation>サンプルログを生成中…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adding sample logs…</source>
        <translation>サンプルログを追加中…</translation>
    </message>
</context>
<context>
    <name>quorvane::SchedulesBox</name>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-46"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Error</source>
        <translation>最後のエラー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Schedule Definitions</source>
        <translation>サーバーのスケジュールの定義</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Schedule Definitions (%1)</source>
        <translation>サーバーのスケジュールの定義 (%1)</translation>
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
        <translation>分析中...</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptBarPanel</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogSections.cpp" line="+218"/>
        <source>Click bar to filter table</source>
        <translation>バーをクリックすると表を絞り込みます</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptErrorView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptErrorView.cpp" line="+39"/>
        <source>Script Errors</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Errors</source>
        <translation>総エラー数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts Affected</source>
        <translation>該当スクリプト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steps Affected</source>
        <translation>該当ステップ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Codes</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+105"/>
        <source>Error Timeline</source>
        <translation>エラーのタイムライン</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Error Codes</source>
        <translation>上位のエラーコード</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+105"/>
        <source>Top Scripts with Errors</source>
        <translation>エラーの多いスクリプト</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+105"/>
        <source>Top Steps with Errors</source>
        <translation>エラーの多いステップ</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Click to view formatted JSON</source>
        <translation>クリックすると整形された JSON を表示します</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Total errors: %1 • Scripts affected: %2</source>
        <translation>総エラー数: %1 • 該当スクリプト: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Steps affected: %1 • Distinct error codes: %2</source>
        <translation>該当ステップ: %1 • 異なるエラーコード: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Top Steps</source>
        <translation>上位のステップ</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptEventView</name>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptEventView.cpp" line="+12"/>
        <source>Script Events</source>
        <translation>スクリプトイベント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Events</source>
        <translation>総イベント数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Scripts</source>
        <translation>ユニークスクリプト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Codes</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Event Timeline</source>
        <translation>スクリプトイベントのタイムライン</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Top Errors</source>
        <translation>上位のエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts with Errors</source>
        <translation>エラーの多いスクリプト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Triggers with Errors</source>
        <translation>エラーの多いトリガ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Total events: %1 • Unique scripts: %2</source>
        <translation>総イベント数: %1 • ユニークスクリプト: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distinct error codes: %1 • Schedules: %2</source>
        <translation>異なるエラーコード: %1 • スケジュール: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script Activity Timeline</source>
        <translation>スクリプトアクティビティのタイムライン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Error Codes</source>
        <translation>上位のエラーコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Scripts</source>
        <translation>上位のスクリプト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers</source>
        <translation>上位のトリガ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Triggers / Schedules with Errors</source>
        <translation>エラーの多いトリガ / スケジュール</translation>
    </message>
</context>
<context>
    <name>quorvane::ScriptLogView</name>
    <message>
        <location filename="../../src/analysis/ScriptLogAnalysis.cpp" line="+13"/>
        <source>Script Events</source>
        <translation>スクリプトイベント</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogView.cpp" line="+71"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+84"/>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 error shown</source>
        <translation>1 件のエラーを表示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 event shown</source>
        <translation>1 件のイベントを表示</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 errors shown</source>
        <translation>
            <numerusform>%1 件のエラーを表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 events shown</source>
        <translation>
            <numerusform>%1 件のイベントを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Script: %1</source>
        <translation>スクリプト: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step: %1</source>
        <translation>ステップ: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schedule: %1</source>
        <translation>スケジュール: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Charts</source>
        <translation>チャート</translation>
    </message>
    <message>
        <location filename="../../src/help/ScriptLogPages.cpp" line="-121"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+19"/>
        <location line="+54"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-50"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+2"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <location line="+80"/>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-74"/>
        <location line="+81"/>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-80"/>
        <location line="+74"/>
        <source>Step #</source>
        <translation>ステップ番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="-69"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+8"/>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+1"/>
        <source>Parameter</source>
        <translation>引数</translation>
    </message>
    <message>
        <location filename="../../src/views/scriptlogs/ScriptLogPrint.cpp" line="+29"/>
        <source>FM Error</source>
        <translation>FM エラー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Description</source>
        <translation>エラーの説明</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule / Trigger</source>
        <translation>スケジュール / トリガ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database</source>
        <translation>データベース</translation>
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
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerConnectionPanel</name>
    <message>
        <location filename="../../src/views/liveserver/ServerConnectionPanel.cpp" line="+75"/>
        <source>Server Host</source>
        <translation>サーバーのホスト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fms.example.com</source>
        <translation>fms.example.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to Keychain</source>
        <translation>キーチェーンに保存</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>The password was not saved to the keychain.</source>
        <translation>パスワードはキーチェーンに保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerInfoBanner</name>
    <message>
        <location filename="../../src/views/liveserver/ServerInfoBanner.cpp" line="+66"/>
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Admin Console in your default browser</source>
        <translation>デフォルトのブラウザで Admin Console を開く</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh server data</source>
        <translation>サーバーのデータを更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnect from server</source>
        <translation>サーバーから切断</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>FMS %1</source>
        <translation>FMS %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 file</source>
        <translation>1 ファイル</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 ファイル</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 client</source>
        <translation>1 クライアント</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>
            <numerusform>%1 クライアント</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: 1 user</source>
        <translation>%1: 1 ユーザ</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: %2 users</source>
        <translation>
            <numerusform>%1: %2 ユーザ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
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
        <translation>サーバーの使用状況</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="-196"/>
        <source>Max Open Databases</source>
        <translation>最大オープン DB 数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Clients</source>
        <translation>最大クライアント数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>最大呼び出し数/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>平均キャッシュヒット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Cache Hit</source>
        <translation>最小キャッシュヒット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-106"/>
        <source>%1 intervals shown</source>
        <translation>
            <numerusform>%1 件の間隔を表示</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-34"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+21"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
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
        <translation>キャッシュ %</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+10"/>
        <source>Calls/s</source>
        <translation>呼び出し/秒</translation>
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
        <translation>経過時間/呼び出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+3"/>
        <source>Wait/call</source>
        <translation>待ち時間/呼び出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>I/O/call</source>
        <translation>I/O/呼び出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+1"/>
        <source>Net In</source>
        <translation>ネット受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Net Out</source>
        <translation>ネット送信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Read</source>
        <translation>ディスク読み取り</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+2"/>
        <source>Disk Write</source>
        <translation>ディスク書き込み</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-61"/>
        <source>1 interval shown</source>
        <translation>1 件の間隔を表示</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Disk R</source>
        <translation>ディスク読取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk W</source>
        <translation>ディスク書込</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intervals: %1</source>
        <translation>間隔: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max open databases: %1</source>
        <translation>最大オープンデータベース数: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max clients: %1</source>
        <translation>最大クライアント数: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max calls/sec: %1</source>
        <translation>最大呼び出し数/秒: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: %1</source>
        <translation>平均キャッシュヒット: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min cache hit: %1</source>
        <translation>最小キャッシュヒット: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache Hit Ratio: %1 (target 100%)</source>
        <translation>キャッシュヒット率: %1 (目標 100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak concurrent remote calls: %1</source>
        <translation>同時リモート呼び出しのピーク: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+34"/>
        <source>Server Health Assessment</source>
        <translation>サーバーの健全性の評価</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server Stats — Charts</source>
        <translation>サーバーの使用状況 — グラフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+19"/>
        <source>Connected Clients Over Time</source>
        <translation>接続クライアントの推移</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server Stats — Disk I/O</source>
        <translation>サーバーの使用状況 — ディスク I/O</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server Stats — Table</source>
        <translation>サーバーの使用状況 — テーブル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 intervals</source>
        <translation>%2 間隔中の最初の %1 件</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="-11"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+5"/>
        <source>Performance per Call</source>
        <translation>呼び出しあたりのパフォーマンス</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>Microseconds</source>
        <translation>マイクロ秒</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsPrint.cpp" line="+6"/>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+6"/>
        <source>Disk I/O</source>
        <translation>ディスク I/O</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/ServerStatsView.cpp" line="+1"/>
        <source>KB/sec</source>
        <translation>KB/秒</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+27"/>
        <source>Cache Hit Ratio</source>
        <translation>キャッシュヒット率</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Remote Calls in Progress</source>
        <translation>処理中のリモート呼び出し</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed Time Spikes</source>
        <translation>経過時間のスパイク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed Time Stability</source>
        <translation>経過時間の安定性</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection Interval</source>
        <translation>収集間隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Coverage</source>
        <translation>データの範囲</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(%1 Maximum)</source>
        <translation>(最大 %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Max (%1)</source>
        <translation>最大 (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Filtered: %1</source>
        <translation>絞り込み: %1</translation>
    </message>
    <message>
        <location filename="../../src/analysis/ServerStatsAnalysis.cpp" line="+458"/>
        <source>Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.</source>
        <translation>経過時間のピーク (%1) は平均の %2 倍です。スパイクの期間の TopCallStats を確認してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elapsed time per call is stable (avg: %1)</source>
        <translation>呼び出しあたりの経過時間は安定しています (平均: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Collection interval: ~%1s. Good for detailed troubleshooting.</source>
        <translation>収集間隔: 約 %1 秒。詳細なトラブルシューティングに適しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection interval: ~%1m. Adequate for general monitoring.</source>
        <translation>収集間隔: 約 %1 分。一般的な監視には十分です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.</source>
        <translation>収集間隔: 約 %1 分。トラブルシューティングのために 1〜5 分に短くすることを検討してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Warning: Gap of %1 detected (possible server downtime).</source>
        <translation> 警告: %1 の空白期間を検出しました (サーバーが停止していた可能性があります)。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 hours of data. Capture at least 14 days including peak-load periods for meaningful analysis.</source>
        <translation>データは %1 時間分しかありません。意味のある分析には、負荷のピーク期間を含めて少なくとも 14 日間のデータを収集してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data. Recommend capturing at least 14 days including peak-load periods.</source>
        <translation>データは %1 日分です。負荷のピーク期間を含めて少なくとも 14 日間のデータを収集することをお勧めします。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 days of data coverage. Good baseline for analysis.</source>
        <translation>データは %1 日分あります。分析の基準として十分です。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average cache hit ratio is %1. Target is 100%.</source>
        <translation>平均キャッシュヒット率は %1 です。目標は 100% です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Server cache is configured at %1 MB.</source>
        <translation> サーバーのキャッシュは %1 MB に設定されています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Consider increasing cache size.</source>
        <translation> キャッシュサイズを増やすことを検討してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Peak concurrent remote calls: %1.</source>
        <translation>同時リモート呼び出しのピーク: %1。</translation>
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
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wait</source>
        <translation>待ち時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written</source>
        <translation>書き込み</translation>
    </message>
</context>
<context>
    <name>quorvane::ServerView</name>
    <message>
        <location filename="../../src/app/shell/ScreenRegistry.cpp" line="-59"/>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="+70"/>
        <location line="+37"/>
        <source>Server Connection</source>
        <translation>サーバー接続</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerView.cpp" line="-73"/>
        <source>Server Stats</source>
        <translation>サーバーの使用状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache size &amp; max connections as reference lines on charts</source>
        <translation>キャッシュサイズと最大接続数をチャートの基準線として表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Log</source>
        <translation>アクセスログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live database status, client counts, file sizes, connected user details with privilege sets, session timeouts, ODBC/JDBC status</source>
        <translation>データベースの現在の状態、クライアント数、ファイルサイズ、接続ユーザの詳細とアクセス権セット、セッションのタイムアウト、ODBC/JDBC の状態</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Call Stats</source>
        <translation>上位呼び出し統計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database file sizes and encryption status alongside call volumes</source>
        <translation>呼び出し量と並べてデータベースファイルのサイズと暗号化の状態を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule definitions, backup config, installed plugins</source>
        <translation>スケジュールの定義、バックアップの構成、インストールされたプラグイン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API</source>
        <translation>Data API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSOS limit, FMSE queuing threshold, API usage stats</source>
        <translation>PSOS の上限、FMSE の待機しきい値、API の使用状況の統計</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Connect to FileMaker Server for enriched log analysis</source>
        <translation>FileMaker Server に接続してログ分析を補完</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+288"/>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+284"/>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location line="-281"/>
        <source>Connect to your FileMaker Server to enrich log analysis with live server metadata — database sizes, client sessions, configuration details, and more.</source>
        <translation>FileMaker Server に接続すると、データベースのサイズ、クライアントのセッション、構成の詳細など、サーバーのリアルタイムのメタデータでログ分析を補完できます。</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+265"/>
        <source>Waiting for Your Answer</source>
        <translation>回答を待っています</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Answer the question about the server&apos;s certificate to read its facts again. Until then, the facts read last stay below.</source>
        <translation>サーバーの証明書に関する質問に回答すると、情報を再度取得します。それまでは、最後に取得した情報が下に表示されたままになります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How Server Connection Enhances Your Data</source>
        <translation>サーバー接続でデータがどう補完されるか</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When connected, Quorvane pulls live metadata from your server and overlays it on your log analysis — giving you context that logs alone can&apos;t provide.</source>
        <translation>接続すると、Quorvane はサーバーからリアルタイムのメタデータを取得し、ログ分析に重ねて表示します — ログだけでは得られない状況がわかります。</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server presented a different certificate. These facts were read from it at %1.</source>
        <translation>サーバーが別の証明書を提示しました。以下の情報は %1 に取得したものです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s replies could not be read. These facts were read from it at %1.</source>
        <translation>サーバーの応答を読み取れませんでした。以下の情報は %1 に取得したものです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server reported an error. These facts were read from it at %1.</source>
        <translation>サーバーがエラーを報告しました。以下の情報は %1 に取得したものです。</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewSections.cpp" line="-129"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>サーバーが応答しませんでした。以下の情報は %1 に取得したものです。</translation>
    </message>
    <message>
        <location filename="../../src/views/liveserver/ServerViewParts.cpp" line="+49"/>
        <source>Could not be read from the server: %1</source>
        <translation>サーバーから読み取れませんでした: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsFile</name>
    <message>
        <location filename="../../src/model/settings/SettingsFile.cpp" line="+135"/>
        <source>%1 is read-only.</source>
        <translation>%1 は読み取り専用です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds %1 is full.</source>
        <translation>%1 があるディスクがいっぱいです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file: a folder or another kind of file is in its place.</source>
        <translation>%1 はファイルではありません。その場所にフォルダまたは別の種類のファイルがあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be made: %2 is a file, not a folder.</source>
        <translation>%1 を作成できません。%2 はフォルダではなくファイルです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::SettingsState</name>
    <message>
        <location filename="../../src/state/SettingsState.cpp" line="+171"/>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trusted servers: %1</source>
        <translation>信頼するサーバー: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI connections: %1</source>
        <translation>AI 接続: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI prompts: %1</source>
        <translation>AI プロンプト: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>context window sizes: %1</source>
        <translation>コンテキストウインドウのサイズ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>some detection thresholds</source>
        <translation>一部の検出しきい値</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Your AI prompts are in use until you quit, but could not be saved.</source>
        <translation>AI プロンプトは終了するまで使用されますが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>“Capture parser unknowns” is on until you quit, but could not be saved.</source>
        <translation>「パーサの不明行を記録」は終了するまでオンですが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“Capture parser unknowns” is off until you quit, but could not be saved.</source>
        <translation>「パーサの不明行を記録」は終了するまでオフですが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your AI connections are in use until you quit, but could not be saved.</source>
        <translation>AI 接続は終了するまで使用されますが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AI connection “%1” is in use until you quit, but could not be saved.</source>
        <translation>AI 接続「%1」は終了するまで使用されますが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AI connection “%1” is removed until you quit, but its removal could not be saved.</source>
        <translation>AI 接続「%1」は終了するまで削除されていますが、削除を保存できませんでした。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The context window sizes you set are in use until you quit, but could not be saved.</source>
        <translation>設定したコンテキストウインドウのサイズは終了するまで使用されますが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The interface language you chose could not be saved, so Quorvane starts in the language it had before.</source>
        <translation>選択したインターフェイスの言語を保存できなかったため、Quorvane は以前の言語で起動します。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The detection thresholds are in use until you quit, but could not be saved.</source>
        <translation>検出しきい値は終了するまで使用されますが、保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::SetupGuideBox</name>
    <message>
        <location filename="../../src/views/assistant/ProviderSetupGuide.cpp" line="+36"/>
        <source>Setup Guide</source>
        <translation>セットアップガイド</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option A: Ollama</source>
        <translation>オプション A: Ollama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download and install Ollama from its web site, ollama.com</source>
        <translation>Ollama の Web サイト (ollama.com) から Ollama をダウンロードしてインストールします</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Terminal and run: ollama pull qwen2:7b</source>
        <translation>ターミナルを開いて次を実行します: ollama pull qwen2:7b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ollama runs in the background — Quorvane connects automatically</source>
        <translation>Ollama はバックグラウンドで動作し、Quorvane が自動的に接続します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option B: LM Studio</source>
        <translation>オプション B: LM Studio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download and install LM Studio from its web site, lmstudio.ai</source>
        <translation>LM Studio の Web サイト (lmstudio.ai) から LM Studio をダウンロードしてインストールします</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download a model (e.g., Gemma 3 4B) and load it</source>
        <translation>モデル (例: Gemma 3 4B) をダウンロードして読み込みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the Developer tab and click &quot;Start Server&quot;</source>
        <translation>「Developer」タブに移動し、「Start Server」をクリックします</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option C: Custom or Cloud Endpoint</source>
        <translation>オプション C: カスタムまたはクラウドのエンドポイント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run a local tool on a custom port, point at a server on your network, or bring your own cloud API key (OpenAI, Gemini, and more)</source>
        <translation>ローカルのツールをカスタムポートで実行する、ネットワーク上のサーバーを指定する、または独自のクラウド API キー (OpenAI、Gemini など) を使用します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Manage Connections&quot; to add the endpoint</source>
        <translation>「接続を管理」をクリックしてエンドポイントを追加します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Connections…</source>
        <translation>接続を管理…</translation>
    </message>
</context>
<context>
    <name>quorvane::SidebarModel</name>
    <message>
        <location filename="../../src/app/sidebar/SidebarDelegate.cpp" line="+117"/>
        <location line="+148"/>
        <source>(Beta)</source>
        <translation>(β)</translation>
    </message>
    <message>
        <location filename="../../src/app/sidebar/SidebarModel.cpp" line="+69"/>
        <source>No schemas loaded</source>
        <translation>スキーマ未読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 database loaded</source>
        <translation>%1 データベースを読み込み済み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 databases loaded</source>
        <translation>%1 データベースを読み込み済み</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+62"/>
        <source>AI Assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>FileMaker Server</source>
        <translation>FileMaker Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loaded Logs</source>
        <translation>読み込んだログ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter</source>
        <translation>トラブルシューター</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log Correlation</source>
        <translation>ログ相関</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server Activity Timeline</source>
        <translation>サーバー活動タイムライン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schema</source>
        <translation>スキーマ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DDR Import</source>
        <translation>DDR の読み込み</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parser Unknowns</source>
        <translation>パーサの不明行</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add More Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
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
        <translation>サイドバー</translation>
    </message>
</context>
<context>
    <name>quorvane::StagedFileModel</name>
    <message>
        <location filename="../../src/app/import/StagedFileList.cpp" line="+80"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>text lost to NUL bytes</source>
        <translation>NUL バイトでテキストが失われています</translation>
    </message>
</context>
<context>
    <name>quorvane::StatCard</name>
    <message>
        <location filename="../../src/components/cards/StatCard.cpp" line="+344"/>
        <source>Filter on</source>
        <translation>絞り込み中</translation>
    </message>
</context>
<context>
    <name>quorvane::StepButton</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+43"/>
        <source>Step %1: %2</source>
        <translation>ステップ %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+40"/>
        <source>Step %1</source>
        <translation>ステップ %1</translation>
    </message>
</context>
<context>
    <name>quorvane::StepLabelButton</name>
    <message>
        <location filename="../../src/views/correlation/LogCorrelationSections.cpp" line="-276"/>
        <location line="+14"/>
        <location line="+29"/>
        <source>Step %1</source>
        <translation>ステップ %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TableCopy</name>
    <message>
        <location filename="../../src/components/table/rows/TableCopy.cpp" line="+16"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copying %1 rows...</source>
        <translation>%1 行をコピー中...</translation>
    </message>
</context>
<context>
    <name>quorvane::TableRowsPerPage</name>
    <message>
        <location filename="../../src/components/table/TableRowsPerPage.cpp" line="+37"/>
        <source>Tables show %1 rows per page until you quit, but this could not be saved.</source>
        <translation>表は終了するまで 1 ページに %1 行を表示しますが、この設定を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::ThresholdPanel</name>
    <message>
        <location filename="../../src/views/correlation/ThresholdPanel.cpp" line="+119"/>
        <source>Detection Thresholds</source>
        <translation>検出しきい値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adjust sensitivity per log type, then re-analyze.</source>
        <translation>ログタイプごとに感度を調整してから、再分析してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script Events</source>
        <translation>スクリプトイベント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min errors per 5 min</source>
        <translation>5 分あたりの最小エラー数</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error burst min count</source>
        <translation>エラー集中の最小件数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect cluster min</source>
        <translation>切断の集中の最小件数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Log</source>
        <translation>アクセスログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access denied min count</source>
        <translation>アクセス拒否の最小件数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass disconnect min</source>
        <translation>一斉切断の最小件数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stats</source>
        <translation>サーバーの使用状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigma multiplier</source>
        <translation>シグマの倍率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache hit warning %</source>
        <translation>キャッシュヒットの警告 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote calls min avg</source>
        <translation>リモート呼び出しの最小平均</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top Call Stats</source>
        <translation>上位呼び出し統計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow call threshold</source>
        <translation>低速な呼び出しのしきい値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min slow call %</source>
        <translation>低速な呼び出しの最小 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client Stats</source>
        <translation>クライアントの使用状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlier sigma</source>
        <translation>外れ値のシグマ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data API / OData / WPE Errors</source>
        <translation>Data API / OData / WPE エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min error rate %</source>
        <translation>最小エラー率 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data API errors</source>
        <translation>Data API エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OData errors</source>
        <translation>OData エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WPE errors</source>
        <translation>WPE エラー</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Re-analyze</source>
        <translation>再分析</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1～%2 の整数を入力してください。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Event %1</source>
        <translation>イベント %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Omit %1 (%2 in data)</source>
        <translation>%1 を除外 (データ内に %2 件)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Omit %1 (%2 omitted)</source>
        <translation>%1 を除外 (%2 件を除外済み)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Omit %1</source>
        <translation>%1 を除外</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stored values outside their range are used at the nearest bound: %1.</source>
        <translation>範囲外の保存値は最も近い境界値で使用されます: %1。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The thresholds are in use until you quit, but could not be saved: %1</source>
        <translation>しきい値は終了するまで使用されますが、保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::TimelineSection</name>
    <message>
        <location filename="../../src/views/shared/TimelineSection.cpp" line="+22"/>
        <source>1 entry lies far outside %1 – %2 and is left out of the timeline.</source>
        <translation>1 件のエントリは %1 – %2 から大きく外れているため、タイムラインから除外されています。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 entries lie far outside %2 – %3 and are left out of the timeline.</source>
        <translation>
            <numerusform>%1 件のエントリは %2 – %3 から大きく外れているため、タイムラインから除外されています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TopCallStatsView</name>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+66"/>
        <source>1 entry shown</source>
        <translation>1 件のエントリを表示</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 entries shown</source>
        <translation>
            <numerusform>%1 件のエントリを表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation: %1</source>
        <translation>処理: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Primary bottleneck: %1</source>
        <translation>主なボトルネック: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg elapsed: %1</source>
        <translation>平均経過時間: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow calls (≥250ms): %1 (%2%)</source>
        <translation>低速な呼び出し (≥250&#xa0;ms): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very slow (≥1s): %1 (%2%)</source>
        <translation>非常に低速 (≥1&#xa0;s): %1 (%2%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unique clients: %1</source>
        <translation>ユニーククライアント: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The figures on this page cover every call in the date range (%1), of all operations; only the call table follows the filter.</source>
        <translation>このページの数値は、日付範囲内のすべての処理のすべての呼び出し (%1) を対象としています。フィルタが適用されるのは呼び出しのテーブルだけです。</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+95"/>
        <location line="+361"/>
        <location line="+60"/>
        <source>Top Call Stats</source>
        <translation>上位呼び出し統計</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top Call Stats — Charts</source>
        <translation>上位呼び出し統計 — グラフ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Operations (%1)</source>
        <translation>上位の処理 (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Top Call Stats — Top Targets</source>
        <translation>上位呼び出し統計 — 上位のターゲット</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top Call Stats — Table</source>
        <translation>上位呼び出し統計 — テーブル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first %1 of %2 entries</source>
        <translation>%2 件中最初の %1 件</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="-420"/>
        <source>Total Calls</source>
        <translation>総呼び出し数</translation>
    </message>
    <message>
        <location filename="../../src/analysis/TopCallStatsAnalysis.cpp" line="+347"/>
        <source>Time Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-11"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+121"/>
        <source>Wait</source>
        <translation>待ち時間</translation>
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
        <translation>呼び出し</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Record Locking</source>
        <translation>レコードロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High wait times indicate record locking contention. Review scripts that modify records.</source>
        <translation>待ち時間が長いのはレコードロックの競合を示しています。レコードを変更するスクリプトを見直してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processing/Network</source>
        <translation>処理/ネットワーク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing time dominance may indicate complex calculations or network latency.</source>
        <translation>処理時間が大半を占める場合、複雑な計算またはネットワークの遅延が考えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disk I/O</source>
        <translation>ディスク I/O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.</source>
        <translation>I/O 時間が長いのはディスク性能の問題を示しています。SSD の使用や、キャッシュ用の RAM の増設を検討してください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Avg Elapsed</source>
        <translation>平均経過時間</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Max Elapsed</source>
        <translation>最大経過時間</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Total Wait</source>
        <translation>総待ち時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total I/O</source>
        <translation>総 I/O 時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique Clients</source>
        <translation>ユニーククライアント</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-16"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+14"/>
        <source>Client Hotspots (by call count)</source>
        <translation>クライアントのホットスポット (呼び出し数順)</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+8"/>
        <source>Top Targets</source>
        <translation>上位のターゲット</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>DDR を読み込むと、テーブル ID を名前に解決できます。</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="-21"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+66"/>
        <source>Time Breakdown</source>
        <translation>時間の内訳</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+11"/>
        <source>Top Operations</source>
        <translation>上位の処理</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metric</source>
        <translation>指標</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsPrint.cpp" line="+4"/>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+21"/>
        <source>Elapsed Time Trends</source>
        <translation>経過時間の傾向</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsView.cpp" line="+1"/>
        <source>Drag to filter table</source>
        <translation>ドラッグして表を絞り込む</translation>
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
        <translation>アクティビティのヒートマップ (日付 × 時間)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click cell to filter table</source>
        <translation>セルをクリックすると表を絞り込みます</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Operation Filter:</source>
        <translation>処理のフィルタ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Filter</source>
        <translation>処理のフィルタ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtered by:</source>
        <translation>絞り込み:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 slow call (≥250ms) — %1% of all calls</source>
        <translation>低速な呼び出し 1 件 (≥250&#xa0;ms) — 全呼び出しの %1%</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 slow calls (≥250ms) — %2% of all calls</source>
        <translation>
            <numerusform>低速な呼び出し %1 件 (≥250&#xa0;ms) — 全呼び出しの %2%</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 very slow call (≥1s)</source>
        <translation>非常に低速な呼び出し 1 件 (≥1&#xa0;s)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 very slow calls (≥1s)</source>
        <translation>
            <numerusform>非常に低速な呼び出し %1 件 (≥1&#xa0;s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Primary Bottleneck: </source>
        <translation>主なボトルネック: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+5"/>
        <source>All Operations</source>
        <translation>すべての処理</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%1 calls</source>
        <translation>
            <numerusform>%1 呼び出し</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 call</source>
        <translation>1 呼び出し</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-138"/>
        <location line="+124"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../src/help/StatisticsLogPages.cpp" line="-5"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-97"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Operation</source>
        <translation>処理</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+5"/>
        <location line="+97"/>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="-85"/>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+11"/>
        <source>Net In</source>
        <translation>ネット受信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+3"/>
        <source>Net Out</source>
        <translation>ネット送信</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+2"/>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location filename="../../src/views/stats/TopCallStatsTables.cpp" line="+25"/>
        <source>(no target)</source>
        <translation>(ターゲットなし)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Total Elapsed</source>
        <translation>経過合計</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
</context>
<context>
    <name>quorvane::TroubleshooterView</name>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterView.cpp" line="+18"/>
        <location line="+9"/>
        <source>Performance Troubleshooter</source>
        <translation>パフォーマンストラブルシューター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When was the server slow, who was busy then, and what did they do?</source>
        <translation>サーバーはいつ遅かったのか、そのとき誰が忙しく、何をしていたのか?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When</source>
        <translation>いつ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Who</source>
        <translation>誰が</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What</source>
        <translation>何を</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <location filename="../../src/analysis/Troubleshooter.cpp" line="+87"/>
        <source>By Peak</source>
        <translation>ピーク順</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Time</source>
        <translation>時間順</translation>
    </message>
    <message>
        <location line="+736"/>
        <source>No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual operations.</source>
        <translation>TopCallStats ログが読み込まれていません。個々の処理を掘り下げるには TopCallStats.log ファイルを読み込んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The loaded TopCallStats log has no entries in the selected date range. Widen the date range to drill into individual operations.</source>
        <translation>読み込まれた TopCallStats ログには、選択した日付範囲のエントリがありません。個々の処理を掘り下げるには日付範囲を広げてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TopCallStats log covers %1 – %2, which doesn&apos;t overlap with this spike.</source>
        <translation>TopCallStats ログの範囲は %1 – %2 で、このスパイクと重なりません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries match this client in the spike window. The client may not have made any individually expensive calls during this period.</source>
        <translation>スパイクの時間枠に、このクライアントに一致する TopCallStats エントリはありません。この期間、このクライアントは個別に負荷の高い呼び出しを行っていない可能性があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No TopCallStats entries found in this time window.</source>
        <translation>この時間枠に TopCallStats エントリは見つかりません。</translation>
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
        <translation>待ち時間</translation>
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
        <translation>処理時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait (Record Locking)</source>
        <translation>待ち時間（レコードロック）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O (Disk)</source>
        <translation>I/O（ディスク）</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>High Wait Times (Record Locking)</source>
        <translation>待ち時間が長い (レコードロック)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review commit frequency in scripts</source>
        <translation>スクリプトでの確定の頻度を見直す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduce transaction scope</source>
        <translation>トランザクションの範囲を小さくする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for long-running finds that hold locks</source>
        <translation>ロックを保持する長時間の検索がないか確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review record access patterns across clients</source>
        <translation>クライアント間のレコードアクセスのパターンを見直す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High I/O Times (Disk)</source>
        <translation>I/O 時間が長い (ディスク)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check disk health and throughput</source>
        <translation>ディスクの状態とスループットを確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review cache hit ratio in Stats.log</source>
        <translation>Stats.log でキャッシュヒット率を確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add RAM to increase cache size</source>
        <translation>RAM を増設してキャッシュサイズを増やす</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move database files to faster storage (SSD/NVMe)</source>
        <translation>データベースファイルをより高速なストレージ (SSD/NVMe) に移動する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look for complex unstored calculations</source>
        <translation>複雑な非保存計算がないか調べる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for large summary fields</source>
        <translation>大きな集計フィールドがないか確認する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize complex find operations</source>
        <translation>複雑な検索処理を最適化する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consider stored calculations or restructured queries</source>
        <translation>保存計算の使用やクエリの再構成を検討する</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Processing Time Dominant</source>
        <translation>処理時間が大半を占める</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High Processing Times</source>
        <translation>処理時間が長い</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCharts.cpp" line="+96"/>
        <source>Elapsed per Call (log)</source>
        <translation>呼び出しあたりの経過時間 (対数)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Median: </source>
        <translation>中央値: </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-212"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Peak Elapsed</source>
        <translation>ピーク経過時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Avg Elapsed</source>
        <translation>平均経過時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries</source>
        <translation>エントリ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bottleneck</source>
        <translation>ボトルネック</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-138"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="-8"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+10"/>
        <location line="+62"/>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-57"/>
        <source>Calls</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-20"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+2"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+6"/>
        <location line="+33"/>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="-10"/>
        <source>Operation</source>
        <translation>処理</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+5"/>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+54"/>
        <source>Step 1: When</source>
        <translation>ステップ 1: いつ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter — Performance Spikes</source>
        <translation>トラブルシューター — パフォーマンスのスパイク</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avg elapsed/call: </source>
        <translation>呼び出しあたりの平均経過時間: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max: </source>
        <translation> • 最大: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg cache hit: </source>
        <translation>平均キャッシュヒット: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> • Min: </source>
        <translation> • 最小: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max calls/sec: </source>
        <translation> • 最大呼び出し数/秒: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elapsed Time per Call</source>
        <translation>呼び出しあたりの経過時間</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="+222"/>
        <source>Cache Hit %</source>
        <translation>キャッシュヒット %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshooter — Detected Spikes</source>
        <translation>トラブルシューター — 検出されたスパイク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Detected Spikes (cont.)</source>
        <translation>トラブルシューター — 検出されたスパイク (続き)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Window: </source>
        <translation>時間枠: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Who</source>
        <translation>ステップ 2: 誰が</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients</source>
        <translation>トラブルシューター — 問題のあるクライアント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client Time Breakdown</source>
        <translation>クライアントの時間の内訳</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Troubleshooter — Problem Clients (Table)</source>
        <translation>トラブルシューター — 問題のあるクライアント (テーブル)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Troubleshooter — Problem Clients (cont.)</source>
        <translation>トラブルシューター — 問題のあるクライアント (続き)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client: </source>
        <translation>クライアント: </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+151"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+1"/>
        <source>All clients in selected time window</source>
        <translation>選択した時間枠のすべてのクライアント</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+11"/>
        <source>Troubleshooter — Analysis</source>
        <translation>トラブルシューター — 分析</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total calls: </source>
        <translation>呼び出し合計: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> • Max elapsed: </source>
        <translation> • 最大経過時間: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant bottleneck: </source>
        <translation>主なボトルネック: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> — Wait </source>
        <translation> — 待ち時間 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | I/O </source>
        <translation>% | I/O </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% | Processing </source>
        <translation>% | 処理時間 </translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-81"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+4"/>
        <source>Time Breakdown</source>
        <translation>時間の内訳</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+20"/>
        <source>Troubleshooter — Operations</source>
        <translation>トラブルシューター — 処理</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="+22"/>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+3"/>
        <source>Operations by Total Elapsed Time</source>
        <translation>経過合計による処理</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterPrint.cpp" line="+16"/>
        <source>Troubleshooter — Top Targets</source>
        <translation>トラブルシューター — 上位のターゲット</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Troubleshooter — Top Expensive Calls</source>
        <translation>トラブルシューター — 負荷の高い呼び出しの上位</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Troubleshooter (Clients)</source>
        <translation>トラブルシューター (クライアント)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Analysis)</source>
        <translation>トラブルシューター (分析)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Troubleshooter (Spikes)</source>
        <translation>トラブルシューター (スパイク)</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-147"/>
        <location line="+11"/>
        <source>Spike @ %1</source>
        <translation>スパイク @ %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Peak: </source>
        <translation>ピーク: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: </source>
        <translation>平均: </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 intervals</source>
        <translation>
            <numerusform>%1 間隔</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> calls/s</source>
        <translation> 呼び出し/秒</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Identify Performance Spikes</source>
        <translation>パフォーマンスのスパイクを特定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Avg Elapsed/Call</source>
        <translation>平均経過時間/呼び出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg Cache Hit</source>
        <translation>平均キャッシュヒット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Calls/sec</source>
        <translation>最大呼び出し数/秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Elapsed/Call</source>
        <translation>最大経過時間/呼び出し</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Cache Hit</source>
        <translation>最小キャッシュヒット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Remote Calls</source>
        <translation>最大リモート呼び出し</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Server Stats entries in the selected date range.</source>
        <translation>選択した日付範囲にサーバーの使用状況のエントリはありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows elapsed time per call over time. Spikes above the threshold indicate periods of degraded performance.</source>
        <translation>グラフは呼び出しあたりの経過時間の推移を示します。しきい値を超えるスパイクは、パフォーマンスが低下した期間を示します。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Drops below 90% detected</source>
        <translation>90% を下回る低下を検出しました</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote Calls In Progress</source>
        <translation>処理中のリモート呼び出し</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Min peak</source>
        <translation>最小ピーク</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <source>Min peak: </source>
        <translation>最小ピーク: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 spike detected</source>
        <translation>1 件のスパイクを検出</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 spikes detected</source>
        <translation>
            <numerusform>%1 件のスパイクを検出</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Page %1 of %2</source>
        <translation>%1/%2 ページ</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterClientStep.cpp" line="+6"/>
        <source>Bytes In/Out</source>
        <translation>入力/出力バイト</translation>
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
        <translation>掘り下げ</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Anomalous: &gt; mean + 2 std dev</source>
        <translation>異常: &gt; 平均 + 標準偏差の 2 倍</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drill into this client&apos;s calls</source>
        <translation>このクライアントの呼び出しを掘り下げる</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Time Spikes</source>
        <translation>時間のスパイクに戻る</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Problem Clients</source>
        <translation>問題のあるクライアントを特定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active Clients</source>
        <translation>アクティブなクライアント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Remote Calls</source>
        <translation>リモート呼び出し合計</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Elapsed</source>
        <translation>経過合計</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top Clients by Elapsed Time</source>
        <translation>経過時間による上位のクライアント</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Client Breakdown</source>
        <translation>クライアント別の内訳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Clients</source>
        <translation>すべてのクライアントを選択</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Time window: %1 - %2</source>
        <translation>時間枠: %1 - %2</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterCallStep.cpp" line="-70"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back to Clients</source>
        <translation>クライアントに戻る</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify Expensive Operations</source>
        <translation>負荷の高い処理を特定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Calls</source>
        <translation>総呼び出し数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max Elapsed</source>
        <translation>最大経過時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dominant Bottleneck</source>
        <translation>主なボトルネック</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Top Targets</source>
        <translation>上位のターゲット</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import a DDR to resolve table IDs to names.</source>
        <translation>DDR を読み込むと、テーブル ID を名前に解決できます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top Expensive Calls</source>
        <translation>負荷の高い呼び出しの上位</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Client: %1</source>
        <translation>クライアント: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No TopCallStats Data</source>
        <translation>TopCallStats データがありません</translation>
    </message>
    <message>
        <location filename="../../src/views/troubleshooter/TroubleshooterSpikeStep.cpp" line="-45"/>
        <source>p95: %1  •  max: %2</source>
        <translation>p95: %1  •  最大: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedHostStore</name>
    <message>
        <location filename="../../src/server/TrustedHostStore.cpp" line="+101"/>
        <source>Trusted server %1 is trusted until you quit, but could not be saved.</source>
        <translation>サーバー %1 は終了するまで信頼されますが、保存できませんでした。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trusted server %1 is removed until you quit, but its removal could not be saved.</source>
        <translation>信頼するサーバー %1 は終了するまで削除されていますが、削除を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::TrustedServersSettingsView</name>
    <message>
        <location filename="../../src/app/settings/TrustedServersSettingsView.cpp" line="+31"/>
        <source>Certificates you trusted when connecting to a FileMaker Server whose certificate your system does not trust. Each is trusted for its server and port only; a server that presents another certificate is asked about again. Remove one to be asked again on the next connection.</source>
        <translation>システムが信頼しない証明書を持つ FileMaker Server に接続したときに信頼した証明書です。それぞれ、そのサーバーとポートに対してのみ信頼されます。別の証明書を提示したサーバーについては、もう一度確認されます。削除すると、次回の接続時に再び確認されます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificate SHA-256</source>
        <translation>証明書の SHA-256</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (not saved)</source>
        <translation>%1 (未保存)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted until you quit: this could not be saved in the settings file.</source>
        <translation>終了するまで信頼されます。設定ファイルに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>quorvane::UserActivitySection</name>
    <message>
        <location filename="../../src/views/access/AccessLogSections.cpp" line="+225"/>
        <source>User Activity Summary</source>
        <translation>ユーザアクティビティの要約</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No user activity data available</source>
        <translation>ユーザアクティビティのデータがありません</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+182"/>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+183"/>
        <source>Privilege Set</source>
        <translation>アクセス権セット</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Client Name</source>
        <translation>クライアント名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration</source>
        <translation>接続時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open DBs</source>
        <translation>開いている DB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB Opens</source>
        <translation>DB オープン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unique DBs</source>
        <translation>ユニーク DB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Version</source>
        <translation>最終バージョン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last IP</source>
        <translation>最終 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Seen</source>
        <translation>初回確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Seen</source>
        <translation>最終確認</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Not currently connected</source>
        <translation>現在は接続していません</translation>
    </message>
</context>
<context>
    <name>quorvane::WpeView</name>
    <message>
        <location filename="../../src/views/requestlogs/WpeView.cpp" line="+21"/>
        <source>WPE Log</source>
        <translation>WPE ログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Module Types</source>
        <translation>モジュールの種類</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>WPE autostart is %1 on this server.</source>
        <translation>このサーバーでは WPE の自動起動が%1です。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WPE errors with autostart disabled may indicate manual restart is needed.</source>
        <translation>自動起動が無効な状態での WPE エラーは、手動での再起動が必要なことを示している可能性があります。</translation>
    </message>
</context>
</TS>

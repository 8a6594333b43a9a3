# The sources compiled together, one batch per entry (paths under the project
# root). A batch reads the headers once for all its files, so a library
# compiles in a fraction of the time it takes file by file.
#
# Only the files listed here are batched: a new file compiles on its own until
# it is added to a batch, so a new screen can never clash with the helpers of
# another file. In a batch the unnamed namespaces of its files are one, so
# before adding a file give its file-local helpers names no other file of the
# batch uses, the build says at once when two clash. A file removed or renamed
# simply drops out of its batch.
set(QUORVANE_UNITY_GROUPS
  "src/ai/AIAssistantState.cpp,src/ai/AIConnection.cpp,src/ai/ChatMessage.cpp"
  "src/app/AppLanguage.cpp,src/app/Application.cpp,src/app/DetailRouter.cpp,src/app/DiagnosticEntryDelegate.cpp,src/app/DiagnosticsListModel.cpp,src/app/DiagnosticsReport.cpp,src/app/DiagnosticsSettingsView.cpp,src/app/DiagnosticsView.cpp"
  "src/app/DropZone.cpp,src/app/ExplainButton.cpp,src/app/FileImportView.cpp,src/app/FileStaging.cpp,src/app/ImportScreenSections.cpp,src/app/KeychainHelper.cpp,src/app/LanguagePicker.cpp,src/app/LogFilePicker.cpp"
  "src/app/LogTypeCard.cpp,src/app/MainWindow.cpp,src/app/OverviewCards.cpp,src/app/OverviewToolCard.cpp,src/app/OverviewView.cpp,src/app/ParserChip.cpp,src/app/SSLTrustPrompt.cpp,src/app/SampleLogConfigSheet.cpp"
  "src/app/ScreenRegistry.cpp,src/app/Screens.cpp,src/app/ShellLook.cpp,src/app/SidebarDelegate.cpp,src/app/SidebarModel.cpp,src/app/SidebarView.cpp,src/app/StagedFileList.cpp,src/app/StatusSummaries.cpp"
  "src/components/AdaptiveGridLayout.cpp,src/components/AlertBox.cpp,src/components/AnalyzingOverlay.cpp,src/components/Badge.cpp,src/components/CSVExport.cpp,src/components/CardPanel.cpp,src/components/ColumnFit.cpp,src/components/DataTableController.cpp"
  "src/components/DataTableFooter.cpp,src/components/DataTableGrid.cpp,src/components/DataTableHeader.cpp,src/components/DataTableModel.cpp,src/components/DataTableToolbar.cpp,src/components/DataTableViewBase.cpp,src/components/DateRangeFilter.cpp,src/components/FilterIndicatorBar.cpp"
  "src/components/Icons.cpp,src/components/Palette.cpp,src/components/SelectableText.cpp,src/components/StatCard.cpp,src/components/StatCardGrid.cpp,src/components/SymbolGlyphs.cpp,src/components/TablePrinting.cpp,src/components/TableRowsPerPage.cpp"
  "src/components/TableSearch.cpp,src/components/TableSort.cpp,src/components/TableStyle.cpp,src/components/TableText.cpp,src/components/TextStyles.cpp,src/components/WheelFocusGuard.cpp,src/components/WindowShortcuts.cpp,src/components/charts/BarChart.cpp"
  "src/components/charts/Chart.cpp,src/components/charts/ChartColors.cpp,src/components/charts/ChartData.cpp,src/components/charts/ChartExport.cpp,src/components/charts/ChartPaint.cpp,src/components/charts/ChartScales.cpp,src/components/charts/ChartView.cpp,src/components/charts/ChartViews.cpp"
  "src/components/charts/HeatmapView.cpp,src/components/charts/PieChart.cpp,src/components/charts/StackedBarChart.cpp,src/components/charts/TimePlot.cpp,src/components/charts/TimeSeriesChart.cpp,src/components/charts/TimeSeriesChartView.cpp,src/components/charts/TimelineRangeSelection.cpp,src/components/print/PrintPage.cpp"
  "src/components/print/PrintPageHeader.cpp,src/components/print/PrintRenderer.cpp,src/components/print/PrintSequence.cpp,src/components/print/PrintText.cpp,src/components/print/PrintableTable.cpp,src/components/print/TablePages.cpp"
  "src/model/DDRSchema.cpp,src/model/DataStore.cpp,src/model/Diagnostics.cpp,src/model/EntryView.cpp,src/model/ErrorCodes.cpp,src/model/Formatting.cpp,src/model/LargeMemory.cpp,src/model/LogEntries.cpp"
  "src/model/LogEntryList.cpp,src/model/LogEnums.cpp,src/model/LogFile.cpp,src/model/LogType.cpp,src/model/LogTypeDetection.cpp,src/model/Numeric.cpp,src/model/ParallelWork.cpp,src/model/TextStorage.cpp"
  "src/model/TextUtil.cpp,src/model/Timestamps.cpp,src/parsers/AccessLogParser.cpp,src/parsers/ClientStatsLogParser.cpp,src/parsers/EventAccessRecords.cpp,src/parsers/EventLogParser.cpp,src/parsers/FacLogParser.cpp,src/parsers/FmdapiLogParser.cpp"
  "src/parsers/FmodataLogParser.cpp,src/parsers/FmscwpcLogParser.cpp,src/parsers/LoadSchedulesLogParser.cpp,src/parsers/LogParsers.cpp,src/parsers/ScriptErrorLogParser.cpp,src/parsers/ScriptEventLogParser.cpp,src/parsers/StatsLogParser.cpp,src/parsers/StatsNumbers.cpp"
  "src/parsers/TopCallStatsLogParser.cpp,src/parsers/WpeLogParser.cpp,src/sample/EventSampleWriters.cpp,src/sample/RequestSampleWriters.cpp,src/sample/SampleGenerator.cpp,src/sample/SampleRandom.cpp,src/sample/SampleSession.cpp,src/sample/SampleTimestamps.cpp"
  "src/sample/ScriptSampleWriters.cpp,src/sample/StatsSampleWriters.cpp,src/sample/WebSampleWriters.cpp,src/analysis/AccessLogAnalysis.cpp,src/analysis/ChartSeries.cpp,src/analysis/DetectionThresholds.cpp,src/analysis/EventLogAnalysis.cpp"
  "src/server/AdminApiRecords.cpp,src/server/ServerConnectionState.cpp"
  "src/state/AppState.cpp,src/state/LoadedFileRecord.cpp,src/state/SettingsState.cpp"
  "src/views/AIAnalysisPrintPages.cpp,src/views/AccessActivityTable.cpp,src/views/AccessLogController.cpp,src/views/AccessLogPrint.cpp,src/views/AccessLogSections.cpp,src/views/AccessLogServerFacts.cpp,src/views/AccessLogView.cpp,src/views/EventLogController.cpp"
  "src/views/EventLogPrint.cpp,src/views/EventLogSections.cpp,src/views/EventLogView.cpp,src/views/EventScheduleTable.cpp,src/views/EventTimelineSection.cpp,src/views/LoadSchedulesView.cpp,src/views/ViewHeader.cpp"
  "tests/analysis/AccessLogAnalysisTest.cpp,tests/analysis/ChartDownsampleTest.cpp,tests/analysis/DetectionThresholdsTest.cpp,tests/analysis/EventLogAnalysisTest.cpp"
  "tests/app/DateFilterPlacementTest.cpp,tests/app/DiagnosticsViewTest.cpp,tests/app/FileStagingTest.cpp,tests/app/ImportScreenTest.cpp,tests/app/KeychainHelperTest.cpp,tests/app/LanguageTest.cpp,tests/app/LoadedFilesTest.cpp,tests/app/OverviewTest.cpp"
  "tests/app/SampleLogSheetTest.cpp,tests/app/ScreenRegistryTest.cpp,tests/app/SecondaryWindowsTest.cpp,tests/app/ShellTest.cpp,tests/app/SidebarTest.cpp,tests/app/StatusSummariesTest.cpp,tests/app/SymbolsInUseTest.cpp"
  "tests/components/ChartCardsTest.cpp,tests/components/ChartComputationsTest.cpp,tests/components/ChartRangeSelectionTest.cpp,tests/components/ChartRenderTest.cpp,tests/components/ColumnFitTest.cpp,tests/components/DataTableControllerTest.cpp,tests/components/DataTableModelTest.cpp,tests/components/DataTableSearchTest.cpp"
  "tests/components/DataTableSortTest.cpp,tests/components/DataTableTextTest.cpp,tests/components/DataTableViewTest.cpp,tests/components/DateRangeFilterTest.cpp,tests/components/FilterIndicatorBarTest.cpp,tests/components/IconsTest.cpp,tests/components/ParallelChunksTest.cpp,tests/components/PrintPipelineTest.cpp"
  "tests/components/ReadableTextTest.cpp,tests/components/WheelFocusGuardTest.cpp"
  "tests/model/DataStoreTest.cpp,tests/model/DetectionTest.cpp,tests/model/DiagnosticsTest.cpp,tests/model/EntriesTest.cpp,tests/model/ErrorCodesTest.cpp,tests/model/FormattingTest.cpp,tests/model/LogFileTest.cpp,tests/model/LogTypeTest.cpp"
  "tests/model/ParallelWorkTest.cpp,tests/model/SchemaLookupTest.cpp,tests/model/SortOrdersTest.cpp,tests/model/TextAndNumbersTest.cpp,tests/model/TimestampsTest.cpp"
  "tests/sample/SampleGeneratorTest.cpp,tests/sample/SampleSessionTest.cpp,tests/sample/SampleTimestampsTest.cpp,tests/sample/SampleWritersTest.cpp"
  "tests/state/AppStateTest.cpp,tests/state/SettingsStateTest.cpp"
  "tests/views/AIAnalysisPrintPagesTest.cpp,tests/views/AccessLogViewTest.cpp,tests/views/EventLogViewTest.cpp,tests/views/LoadSchedulesViewTest.cpp,tests/views/ViewRecomputeTest.cpp"
)

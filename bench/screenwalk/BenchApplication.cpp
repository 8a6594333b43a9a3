/*
 * Redirects the process's settings to a temporary folder and prints one line on which model
 * servers answered. The redirect has to come before anything opens a setting. The report needs the
 * window shown: it runs the event loop until the assistant has stopped connecting, then reads
 * provider and model names from it.
 */
#include "screenwalk/BenchApplication.h"

#include "ai/AIAssistantState.h"
#include "app/shell/MainWindow.h"
#include "state/AppState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <cstdio>

namespace quorvane::bench {

PrivateSettings::PrivateSettings() {
    // setPath acts only on QSettings objects created afterwards; one opened earlier keeps its old
    // place.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, dir_.path());
}

void reportModelServers(MainWindow& window) {
    AIAssistantState& ai = window.appState().aiAssistant();
    const AIAssistantState::LocalEndpoints endpoints = AIAssistantState::LocalEndpoints::defaults();
    bool details = false;
    // Connected before the first wait, since the details may arrive while that loop still runs.
    const QMetaObject::Connection heard =
        QObject::connect(&ai, &AIAssistantState::selectedModelDetailsChanged, [&] { details = true; });
    // Discovery starts when the window is first shown; the chosen model's
    // details (its context window) follow the merge.
    QElapsedTimer waited;
    waited.start();
    while (ai.status().kind == AIConnectionStatus::Kind::connecting && waited.elapsed() < 30'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // A fresh 3 s for the details alone; with no model chosen, or the details already heard, the
    // loop ends at once.
    waited.restart();
    while (ai.selectedModelName() && !details && waited.elapsed() < 3'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The lambda writes to a local by reference, so the connection must not outlive this call.
    QObject::disconnect(heard);
    QString line = QStringLiteral("model servers asked (Ollama %1, LM Studio %2): ")
                       .arg(endpoints.ollama.toString(), endpoints.lmStudio.toString());
    const QStringList answered = ai.connectedProviderNames();
    if (answered.isEmpty()) {
        line += QStringLiteral("none answered");
    } else {
        QStringList models;
        for (const LLMModel& model : ai.availableModels())
            models << model.id;
        line += QStringLiteral("%1 answered, %2 models (%3)")
                    .arg(answered.join(QStringLiteral(", ")))
                    .arg(models.size())
                    .arg(models.join(QStringLiteral(", ")));
        if (ai.selectedModelName())
            line += QStringLiteral("; chosen %1, context %2 tokens")
                        .arg(*ai.selectedModelName())
                        .arg(ai.selectedModelContextLength());
    }
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace quorvane::bench

/*
 * Turns what a recorder saw into one JSON object, adding the current state and the preferences as
 * they stand at the moment of the call.
 */
#include "app/flow/flow_report.h"

#include "app/flow/flow_recorder.h"

ReportJson FlowReport(const FlowRecorder& recorder) {
    ReportJson transitions = ReportJson::array();
    for (const FlowRecorder::Transition& t : recorder.transitions()) {
        // A transition without a code gets JSON null, so each entry has the same three keys.
        transitions.push_back({{"op", t.op},
                               {"state", t.state},
                               {"code", t.code ? ReportJson(*t.code) : ReportJson()}});
    }
    ReportJson report;
    report["transitions"] = std::move(transitions);
    report["state"] = CurrentStateName();
    report["events"] = recorder.events();
    report["prefs"] = PreferencesJson(true);
    report["runs"] = recorder.Runs();
    return report;
}

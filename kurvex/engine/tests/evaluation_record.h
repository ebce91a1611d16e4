// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine.h"
#include "recording_messages.h"

// All that one evaluation leaves behind, to compare two evaluators bit for bit.
struct EvaluationRecord {
    std::string fault;  // the type and text of the fault that escaped, or empty
    long double y = -12345;
    bool mathError = false, tanCut = false;
    long double prevTanArg = 0;
    std::vector<std::string> messages;

    bool operator==(const EvaluationRecord& other) const {
        return fault == other.fault && std::memcmp(&y, &other.y, 10) == 0 &&
               mathError == other.mathError && tanCut == other.tanCut &&
               std::memcmp(&prevTanArg, &other.prevTanArg, 10) == 0 && messages == other.messages;
    }

    std::string Describe() const {
        char numbers[128];
        std::snprintf(numbers, sizeof numbers, " y=%La prevTanArg=%La", y, prevTanArg);
        return fault + numbers + " mathError=" + std::to_string(mathError) +
               " tanCut=" + std::to_string(tanCut) + " messages=" + std::to_string(messages.size());
    }
};

// Runs evaluate(y, mathError, prevTanArg, tanCut, messages) from the given tan memory.
template <typename Evaluate>
EvaluationRecord Record(Evaluate evaluate, long double prevTanArg) {
    EvaluationRecord record;
    record.prevTanArg = prevTanArg;
    RecordingMessages messages;
    try {
        evaluate(record.y, record.mathError, record.prevTanArg, record.tanCut, messages);
    } catch (const std::exception& fault) {
        record.fault = std::string(typeid(fault).name()) + ": " + fault.what();
    }
    record.messages = messages.texts;
    return record;
}

// The fast evaluator and the text evaluator on one equation, X and tan memory.
inline EvaluationRecord RecordFast(const std::string& equation, long double x,
                                   long double prevTanArg) {
    return Record(
        [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
            kurvex::MessageSink& messages) {
            kurvex::EvaluateEquation(equation, y, mathError, x, prev, tanCut, messages);
        },
        prevTanArg);
}
inline EvaluationRecord RecordReference(const std::string& equation, long double x,
                                        long double prevTanArg) {
    return Record(
        [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
            kurvex::MessageSink& messages) {
            kurvex::reference::EvaluateEquation(equation, y, mathError, x, prev, tanCut, messages);
        },
        prevTanArg);
}

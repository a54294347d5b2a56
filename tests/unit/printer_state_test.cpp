#include <gtest/gtest.h>

#include "cups_printer.h"

namespace zel {
namespace {

TEST(PrinterState, WhatTheDestinationSaysStandsForTheStatusByte) {
    struct Case {
        const char* state;
        const char* accepting;
        const char* reasons;
        PrinterState expected;
    } cases[] = {
        {"3", "true", "none", PrinterState::ready},
        {"4", "true", "none", PrinterState::busy},
        {"5", "true", "paused", PrinterState::not_selected},
        {"3", "false", "none", PrinterState::not_selected},
        {"3", "true", "offline-report", PrinterState::not_selected},
        {"3", "true", "media-empty-warning,offline-report", PrinterState::not_selected},
        {"3", "true", "offline", PrinterState::not_selected},
        // Off line or closed while a job prints: a job sent now would not print.
        {"4", "true", "offline-report", PrinterState::not_selected},
        {"4", "false", "none", PrinterState::not_selected},
        // Other reasons (paper out, toner) were never looked at.
        {"3", "true", "media-empty-error", PrinterState::ready},
        {"3", "true", "offline-mode-foo", PrinterState::ready},
        // Attributes missing or odd: nothing says the printer is ready.
        {nullptr, "true", "none", PrinterState::not_selected},
        {"3", nullptr, nullptr, PrinterState::not_selected},
        {"3", "true", nullptr, PrinterState::ready},
        {"9", "true", "none", PrinterState::not_selected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state ? c.state : "-") + " " + (c.accepting ? c.accepting : "-") + " " +
                     (c.reasons ? c.reasons : "-"));
        EXPECT_EQ(printer_state_from_attributes(c.state, c.accepting, c.reasons), c.expected);
    }
}

}  // namespace
}  // namespace zel

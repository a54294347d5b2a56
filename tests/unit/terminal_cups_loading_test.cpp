#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "cups_printer.h"

namespace zel {
namespace {

bool libcups_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcups.so") != std::string::npos) return true;
    return false;
}

TEST(CupsLoading, LibcupsComesOnTheFirstPrintAndWithoutItThePrinterIsNotSelected) {
    // Nothing of CUPS is in the program until it prints.
    EXPECT_FALSE(libcups_mapped());

    const CupsApi* missing = load_cups_api("libzel-no-such-cups.so.2");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(cups_printer_state(missing), PrinterState::not_selected);
    EXPECT_FALSE(cups_print_text(missing, "report", "text\n"));

    // The build machine has libcups2 (its headers are a build dependency).
    setenv("CUPS_SERVER", "/nonexistent/zel-cups.sock", 1);
    const CupsApi* cups = system_cups_api();
    ASSERT_NE(cups, nullptr);
    EXPECT_TRUE(libcups_mapped());
    EXPECT_EQ(system_cups_api(), cups) << "loaded once";
    EXPECT_EQ(cups_printer_state(cups), PrinterState::not_selected) << "no scheduler";
    EXPECT_FALSE(cups_print_text(cups, "report", "text\n"));
}

}  // namespace
}  // namespace zel

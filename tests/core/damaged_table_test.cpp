/*
 * Alters a small sound table over and over and checks that the CSV reader either gives usable
 * values or refuses it with an error that names the table.
 */
#include <gtest/gtest.h>

#include "base/test_host.h"
#include "base/text.h"
#include "core/tables/csv_table.h"
#include "mutator.h"
#include "support/run_length.h"

namespace {

TEST(DamagedTable, IsReadWithDefaultsOrRefusedByName) {
    TestHost host;
    Mutator mutate(5);
    const std::string sound =
        "\xEF\xBB\xBF"
        "id,name,need,rate\r\n# note\na,\"炼气, \"\"初\"\"\",120,0.5\n\nb,筑基,-480,1e3\n";
    for (int i = RunLength(2'000, 100'000); i > 0; --i) {
        host.resources["Veyrhold/Configs/realms.csv"] = mutate(sound);
        try {
            const auto table = CsvTable::Load("Veyrhold/Configs/realms");
            for (const auto& row : table.Rows()) {
                ASSERT_TRUE(IsValidUtf8(row.Str("name")));
                ASSERT_TRUE(std::isfinite(row.Float("rate")));
                // A cell that ParseInt refuses must give the default asked for, here 7, and not 0.
                ASSERT_EQ(row.Int("need", 7), ParseInt(row.Str("need")).value_or(7));
            }
        } catch (const TableError& error) {
            ASSERT_TRUE(Contains(error.what(), "realms"));
        }
    }
}

}  // namespace

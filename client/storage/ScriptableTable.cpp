/*
 * Reads the cells of a row by position or by column name, the name being looked up in the head of
 * the table that the row points back to.
 */
#include "client/storage/ScriptableTable.h"

#include <algorithm>

#include "runtime/Numeric.h"
#include "runtime/text/Parse.h"

namespace qz {

using Item = ScriptableTable::ScriptableTableItem;

void Item::Describe(TypeBuilder<Item>& type) {
    type.Field("itemDescription", &Item::itemDescription);
    type.Field("param", &Item::param);
}

std::string Item::GetString(int index) const {
    return index >= 0 && index < CountOf(param) ? param[index] : "";
}

std::string Item::GetString(std::string_view name) const {
    if (!table) return {};
    const auto column = std::ranges::find(table->head, name);
    // With a head of "id" and "hp", the name "hp" gives index 1 and so param[1]. A row shorter
    // than the head gives "".
    return column == table->head.end() ? "" : GetString(static_cast<int>(column - table->head.begin()));
}

int Item::ToInt(std::string_view cell) {
    return TryParse<int>(cell).value_or(0);
}

float Item::ToFloat(std::string_view cell) {
    return TryParse<float>(cell).value_or(0);
}

void ScriptableTable::Describe(TypeBuilder<ScriptableTable>& type) {
    type.Field("tableDescription", &ScriptableTable::tableDescription);
    type.Field("head", &ScriptableTable::head);
    // Registered with SetData as its setter, so that rows set through the description are tied to
    // their table as well.
    type.Field("data", &ScriptableTable::data, &ScriptableTable::SetData);
}

void ScriptableTable::SetData(std::vector<Item> rows) {
    data_ = std::move(rows);
    for (Item& row : data_) row.table = this;
}

}  // namespace qz

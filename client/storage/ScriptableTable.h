#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// A settings asset of rows of text under named columns.
class ScriptableTable : public engine::Asset {
    QZ_TYPE(ScriptableTable, engine::Asset, "QZClient.ScriptableTable")

public:
    /// A row. A cell that is not there is empty, and one that is no number reads as 0.
    struct ScriptableTableItem {
        QZ_STRUCT(ScriptableTableItem, "QZClient.ScriptableTableItem")
        static void Describe(TypeBuilder<ScriptableTableItem>& type);

        std::string itemDescription;
        Ref<ScriptableTable> table;
        std::vector<std::string> param;

        std::string GetString(int index) const;
        std::string GetString(std::string_view name) const;
        /// By position or by the column's name.
        std::string operator[](const auto& column) const { return GetString(column); }
        int GetInt(const auto& column) const { return ToInt(GetString(column)); }
        float GetFloat(const auto& column) const { return ToFloat(GetString(column)); }

    private:
        static int ToInt(std::string_view cell);
        static float ToFloat(std::string_view cell);
    };

    static void Describe(TypeBuilder<ScriptableTable>& type);

    const std::vector<ScriptableTableItem>& data() const { return data_; }
    /// Makes this the table of each row.
    void SetData(std::vector<ScriptableTableItem> rows);

    std::string tableDescription;
    std::vector<std::string> head;

private:
    std::vector<ScriptableTableItem> data_;
};

}  // namespace qz

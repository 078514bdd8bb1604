#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// The id of a table row, given as text or as a number. For passing only: it does not own the text.
class RowId {
public:
    RowId(std::string_view text) : m_text(text) {}
    RowId(const std::string& text) : m_text(text) {}
    RowId(const char* text) : m_text(text) {}
    RowId(int number);
    RowId(float number) : RowId(static_cast<int>(number)) {}
    RowId(const RowId&) = delete;
    RowId& operator=(const RowId&) = delete;

    std::string_view Text() const { return m_text; }
    /// Whether a row that is not there is an answer the caller looks for, and so no fault to name.
    bool IsProbe() const { return m_isProbe; }

protected:
    bool m_isProbe = false;

private:
    char m_digits[12];
    std::string_view m_text;
};

/// The id of a row that may not be there, where the caller gives a missing row a meaning of its own (the level after
/// the last, a step of the tutorial that a wave may have): `hero_up::Instance().getIntById(MayBeAbsent(next), ...)`.
/// Any other lookup of a row that is not there is named in the log, once for each table and id. Like `RowId`, it does
/// not own the text.
class MayBeAbsent : public RowId {
public:
    template <class Id>
    explicit MayBeAbsent(const Id& id) : RowId(id) {
        m_isProbe = true;
    }
};

/// Raised by the strict getters; names the file, the row and the column. A cell that holds no number also stops
/// the game, since the table that shipped with it is broken.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One comma-separated table of assets/tables. Line 1 is a heading, line 2 names the columns, and each further line is
/// a row whose first cell is its id. Cells are kept exactly as written, quotes included.
///
/// Reading by id is forgiving and allocates nothing: what is missing reads as "-1" or -1. Reading by index is strict.
class CSVReader {
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

public:
    using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    /// Every position of each column name that the key line holds more than once, in order.
    using Repeats = std::unordered_map<std::string, std::vector<std::size_t>, TextHash, std::equal_to<>>;

    struct Row {
        /// The last position of each column name.
        std::shared_ptr<const Index> columns;
        std::vector<std::string> cells;
        /// None when no column name is repeated.
        std::shared_ptr<const Repeats> repeats;
        /// Where it is in its file, counting from 1; 0 for a row made in code.
        int line = 0;

        /// None when the table lacks the column or the line ended before it. A name that the key line repeats
        /// reads the last of its cells that the line reaches.
        const std::string* Find(std::string_view column) const;
    };

    CSVReader() = default;
    explicit CSVReader(std::string_view fileName) { Load(fileName); }

    void Load(std::string_view fileName);
    /// Appends the rows of a file, or of a text. They are found by id after `RefreshDataDic`.
    void Read(std::string_view file);
    void Parse(std::string_view text);
    void RefreshDataDic();

    /// "-1" for a missing row or an empty cell; the empty text only when the row has no such column. A missing row is
    /// logged as a warning with the table and the id, once, unless the id is "-1" (none) or `MayBeAbsent`.
    const std::string& getById(const RowId& id, std::string_view column) const;
    int getIntById(const RowId& id, std::string_view column) const;
    float getFloatById(const RowId& id, std::string_view column) const;
    /// The cell split at every "|"; empty for "-1".
    std::vector<std::string> getArrayById(const RowId& id, std::string_view column) const;
    /// "x|y|z"; zero unless the cell has three pieces.
    engine::Vec3 GetVect3ById(const RowId& id, std::string_view column) const;
    /// None for a missing row, without a word: a probe.
    const Row* FindRow(const RowId& id) const;
    bool Has(const RowId& id) const { return FindRow(id) != nullptr; }

    /// The number of rows, repeated ids included.
    int num() const { return static_cast<int>(m_dataList.size()); }
    /// The empty text when there is no such row or cell.
    const std::string& get(int dataIdx, std::string_view column) const;
    int getInt(int dataIdx, std::string_view column) const;
    float getFloat(int dataIdx, std::string_view column) const;

    const std::string& FileName() const { return m_fileName; }
    const std::vector<std::string>& Keys() const { return m_keys; }
    int keynum() const { return static_cast<int>(m_keys.size()); }
    /// The rows in file order. A working table may be refilled with another's rows; call `RefreshDataDic` afterwards.
    std::vector<Row>& DataList() { return m_dataList; }
    const std::vector<Row>& DataList() const { return m_dataList; }
    /// The position in `DataList` of the first row of each id.
    const Index& Datadic() const { return m_datadic; }

    /// What the cells of a column hold: as a read takes them, and as a table's rules declare them.
    enum class Cells { Text, Whole, Number, Wholes, Vector };
    /// One kind of read of a column. A read by index is strict, and takes no empty cell for a number.
    struct Reading {
        Cells cells = Cells::Text;
        bool byIndex = false;
    };

    /// Sees every read of every table while it lives; there is one at a time. Nothing watches in play: the tools hold
    /// each read against the declared rules.
    class ReadWatch {
    public:
        ReadWatch();
        virtual ~ReadWatch();
        ReadWatch(const ReadWatch&) = delete;
        ReadWatch& operator=(const ReadWatch&) = delete;

        virtual void OnRead(const CSVReader& table, std::string_view column, Reading read) = 0;
    };

    /// The table as shipped is broken and the game cannot go on with it: stops the game after this frame, naming the
    /// file, and throws `TableError` to whatever needed it.
    [[noreturn]] static void StopOnBrokenTable(const std::string& reason);

private:
    static inline ReadWatch* s_watch = nullptr;

    void Observe(std::string_view column, Cells cells, bool byIndex = false) const {
        if (s_watch) s_watch->OnRead(*this, column, {cells, byIndex});
    }

    /// A row that is there but holds no number stops the game; a row that is not there is the caller's fault.
    [[noreturn]] void FailToParse(int dataIdx, std::string_view column, std::string_view cell) const;
    [[noreturn]] void FailToParse(std::string_view row, std::string_view column, std::string_view cell) const;
    void NameMissingRow(const RowId& id) const;

    std::string m_fileName;
    std::vector<std::string> m_keys;
    std::vector<Row> m_dataList;
    Index m_datadic;
    /// The ids of missing rows that have been named in the log.
    mutable std::set<std::string, std::less<>> m_namedMisses;
};

}  // namespace game

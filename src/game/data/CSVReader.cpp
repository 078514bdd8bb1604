#include "game/data/CSVReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

namespace game {
namespace {

// Getters hand out references to these two, so they have to live as long as the program.
const std::string kNone = "-1";
const std::string kEmpty;

/// A break is CR LF, LF CR, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // "a", CR LF, CR LF, "b" gives "a", "" and "b": a mixed pair is one break, so the empty line
    // between counts once and later line numbers stay right.
    for (std::size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    // What follows the last break is a line too, so a text that ends in a break gives an empty
    // last line, which `Parse` drops for want of an id.
    lines.push_back(text);
    return lines;
}

/// A comma separates only where an even number of quotes follows it.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    // Counted ahead so that one pass is enough. In `1,"a,b",2` the commas see 2, 1 and 0 quotes to
    // come, so the middle one stays inside its cell.
    auto quotesLeft = std::ranges::count(line, '"');
    for (const char letter : line) {
        if (letter == '"') --quotesLeft;
        if (letter == ',' && quotesLeft % 2 == 0) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

}  // namespace

CSVReader::ReadWatch::ReadWatch() {
    // Thrown before the pointer is set: the destructor does not run for a failed constructor, so
    // the first watch stays in place.
    if (s_watch) throw std::logic_error("a second watch of table reads");
    s_watch = this;
}

CSVReader::ReadWatch::~ReadWatch() {
    s_watch = nullptr;
}

// The text is a view of the id's own buffer, which is why an id cannot be copied. The longest int,
// "-2147483648", takes 11 of the 12 characters.
RowId::RowId(int number) : m_text(m_digits, std::to_chars(m_digits, std::end(m_digits), number).ptr) {}

const std::string* CSVReader::Row::Find(std::string_view column) const {
    const auto found = columns->find(column);
    if (found == columns->end()) return nullptr;
    // The usual case ends here. With a name at positions 2 and 5 and a line of 4 cells, 5 is out
    // of reach and the walk below settles on 2.
    if (found->second < cells.size()) return &cells[found->second];
    if (!repeats) return nullptr;
    const auto positions = repeats->find(column);
    if (positions == repeats->end()) return nullptr;
    // The first position comes before the last, so a short line may still reach it.
    for (auto position = positions->second.rbegin(); position != positions->second.rend(); ++position) {
        if (*position < cells.size()) return &cells[*position];
    }
    return nullptr;
}

void CSVReader::Load(std::string_view fileName) {
    m_fileName = fileName;
    Read(fileName);
    RefreshDataDic();
}

void CSVReader::Read(std::string_view file) {
    if (const auto text = engine::Resources::Read(engine::Resources::kTable, file)) {
        Parse(*text);
    } else {
        engine::LogError(engine::Resources::Describe(engine::Resources::kTable, file) + " is missing");
    }
}

void CSVReader::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 2) return;

    // A further call replaces the key names but appends its rows. Rows hold the column index of
    // their own text, so rows of different layouts can stand together.
    m_keys = SplitCells(lines[1]);
    const auto columns = std::make_shared<Index>();
    Repeats positions;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        (*columns)[m_keys[i]] = i;
        positions[m_keys[i]].push_back(i);
    }
    // Only names that occur twice or more stay, so that most tables leave `repeats` null and
    // `Find` can give up early.
    std::erase_if(positions, [](const auto& entry) { return entry.second.size() < 2; });
    const auto repeats = positions.empty() ? nullptr : std::make_shared<const Repeats>(std::move(positions));

    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::vector<std::string> cells = SplitCells(lines[i]);
        if (!cells.front().empty()) m_dataList.push_back({columns, std::move(cells), repeats, static_cast<int>(i) + 1});
    }
}

void CSVReader::RefreshDataDic() {
    m_datadic.clear();
    if (m_keys.empty()) return;
    for (std::size_t i = 0; i < m_dataList.size(); ++i) {
        const std::string& id = get(static_cast<int>(i), m_keys.front());
        // `emplace` leaves an existing entry alone, so the first row of an id wins and `first`
        // points to it for the message.
        const auto [first, isNew] = m_datadic.emplace(id, i);
        if (isNew) continue;
        // See docs/decisions.md: the place of both rows, where the bare id left the reader to search every table.
        engine::LogError(
            fmt::format("tables/{}.csv, line {}, column {}: the id \"{}\" is taken by line {}, "
                        "which is kept",
                        m_fileName, m_dataList[i].line, m_keys.front(), id, m_dataList[first->second].line));
    }
}

const CSVReader::Row* CSVReader::FindRow(const RowId& id) const {
    const auto found = m_datadic.find(id.Text());
    // The position is checked again because `DataList` lets callers shorten the rows after the
    // index was built.
    return found != m_datadic.end() && found->second < m_dataList.size() ? &m_dataList[found->second] : nullptr;
}

const std::string& CSVReader::getById(const RowId& id, std::string_view column) const {
    Observe(column, Cells::Text);
    const Row* row = FindRow(id);
    if (!row) {
        NameMissingRow(id);
        return kNone;
    }
    const std::string* cell = row->Find(column);
    if (!cell) return kEmpty;
    return cell->empty() ? kNone : *cell;
}

int CSVReader::getIntById(const RowId& id, std::string_view column) const {
    Observe(column, Cells::Whole);
    return engine::ParseInt(getById(id, column)).value_or(-1);
}

float CSVReader::getFloatById(const RowId& id, std::string_view column) const {
    Observe(column, Cells::Number);
    if (const auto value = engine::ParseFloat(getById(id, column))) return *value;
    engine::Log(engine::LogLevel::Info, fmt::format("{} {} -1", id.Text(), column));
    return -1;
}

std::vector<std::string> CSVReader::getArrayById(const RowId& id, std::string_view column) const {
    Observe(column, Cells::Text);
    const std::string& cell = getById(id, column);
    if (cell == kNone || cell.empty()) return {};
    return engine::Split(cell, '|');
}

engine::Vec3 CSVReader::GetVect3ById(const RowId& id, std::string_view column) const {
    Observe(column, Cells::Vector);
    const std::vector<std::string> pieces = getArrayById(id, column);
    engine::Vec3 vector{0};
    if (pieces.size() != 3) return vector;
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = engine::ParseFloat(pieces[axis]);
        // This call throws, so `value` holds a number on the next line.
        if (!value) FailToParse(id.Text(), column, pieces[axis]);
        vector[axis] = *value;
    }
    return vector;
}

const std::string& CSVReader::get(int dataIdx, std::string_view column) const {
    Observe(column, Cells::Text);
    const std::string* cell = dataIdx >= 0 && dataIdx < num() ? m_dataList[dataIdx].Find(column) : nullptr;
    return cell ? *cell : kEmpty;
}

int CSVReader::getInt(int dataIdx, std::string_view column) const {
    Observe(column, Cells::Whole, true);
    const std::string& cell = get(dataIdx, column);
    if (const auto value = engine::ParseInt(cell)) return *value;
    FailToParse(dataIdx, column, cell);
}

float CSVReader::getFloat(int dataIdx, std::string_view column) const {
    Observe(column, Cells::Number, true);
    const std::string& cell = get(dataIdx, column);
    if (const auto value = engine::ParseFloat(cell)) return *value;
    FailToParse(dataIdx, column, cell);
}

void CSVReader::NameMissingRow(const RowId& id) const {
    // A table that is not there at all has said so as it loaded.
    if (id.IsProbe() || id.Text() == kNone || m_keys.empty()) return;
    // The set compares with a view directly, so a repeated miss builds no string.
    if (m_namedMisses.contains(id.Text())) return;
    m_namedMisses.emplace(id.Text());
    const std::string table = m_fileName.empty() ? "a table made in code" : fmt::format("tables/{}.csv", m_fileName);
    engine::LogWarning(fmt::format("{} has no row \"{}\"", table, id.Text()));
}

// Tells two failures apart: an index outside the rows only throws, while a cell that is no number
// stops the game as well.
void CSVReader::FailToParse(int dataIdx, std::string_view column, std::string_view cell) const {
    if (dataIdx < 0 || dataIdx >= num()) {
        throw TableError(fmt::format("tables/{}.csv has no row index {}", m_fileName, dataIdx));
    }
    FailToParse(fmt::format("index {}", dataIdx), column, cell);
}

void CSVReader::FailToParse(std::string_view row, std::string_view column, std::string_view cell) const {
    // The row is there, so the table itself is broken, and whatever needed the number cannot be built.
    StopOnBrokenTable(
        fmt::format("tables/{}.csv, row {}, column {}: \"{}\" is not a number", m_fileName, row, column, cell));
}

void CSVReader::StopOnBrokenTable(const std::string& reason) {
    engine::Platform::Fail(reason);
    throw TableError(reason);
}

}  // namespace game

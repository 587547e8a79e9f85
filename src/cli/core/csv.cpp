/*
 * Reads a table of cases out of UTF-8 text in one pass, and writes single fields back as CSV.
 * readCsv refuses UTF-16 by its byte order mark and drops a UTF-8 one. It takes the separator from
 * the first line through separatorOf, then walks the text, checking each character with
 * utf8Length. Fields split on the separator and records on line ends. The first fault stops the
 * read, leaving only an error with its line and field.
 */
#include "cli/core/csv.h"

namespace hanhai::cli {

std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte fixes the length. 0xC0, 0xC1 and 0xF5 and up are refused outright, as they
    // could only begin overlong or out-of-range sequences, and continuation bytes 0x80 to 0xBF
    // cannot lead.
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0u) != 0x80u) return 0;
    // The length check above keeps i + 1 in range for every multi-byte sequence; for a single byte
    // the guard reads the lead itself, and none of the checks below can fire on it.
    const auto second = static_cast<unsigned char>(s[i + 1 < s.size() ? i + 1 : i]);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // a surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // beyond U+10FFFF
    return n;
}

namespace {

// The first line's separator: a tab outside quotes makes it tab-separated.
char separatorOf(std::string_view text) {
    bool quoted = false;
    for (char c : text) {
        // A line end inside quotes belongs to the field, so only an unquoted one ends the first
        // line.
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r')) break;
        else if (!quoted && c == '\t') return '\t';
    }
    return ',';
}

}  // namespace

CsvRead readCsv(std::string_view text) {
    CsvRead read;
    if (text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'))) {
        read.error = {1, 1, CsvError::Utf16};
        return read;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    CsvTable table;
    table.separator = separatorOf(text);
    const char sep = table.separator;
    int line = 1;
    CsvRecord record{line, {}};
    std::string field;
    bool lineHasText = false;  // the line has something on it, a separator or an empty "" too
    bool fieldBegins = true;   // nothing of the field has been read
    std::size_t i = 0;
    // The column reported is the field being read: one past those already finished on the record,
    // which for an open quote is the field where it opened.
    auto fail = [&](int l, CsvError::What what) {
        read.error = {l, static_cast<int>(record.fields.size()) + 1, what};
        return read;
    };
    // A line with nothing on it makes no record. The next record is stamped with the current line
    // number, before the caller moves the number on.
    auto endRecord = [&] {
        if (lineHasText) {
            record.fields.push_back(std::move(field));
            table.records.push_back(std::move(record));
        }
        field.clear();
        lineHasText = false;
        fieldBegins = true;
        record = CsvRecord{line, {}};
    };
    // A line end at text[i]: CR LF, LF or CR. Moves past it.
    auto lineEnd = [&]() -> bool {
        if (text[i] == '\n') {
            ++i;
            return true;
        }
        if (text[i] == '\r') {
            ++i;
            if (i < text.size() && text[i] == '\n') ++i;
            return true;
        }
        return false;
    };

    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' && fieldBegins) {
            // A quoted field: up to the quote that is not doubled.
            const int opened = line;
            lineHasText = true;
            fieldBegins = false;
            ++i;
            for (;;) {
                if (i >= text.size()) return fail(opened, CsvError::OpenQuote);
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q == '\0') return fail(line, CsvError::Nul);
                if (q == '\n' || q == '\r') {
                    const std::size_t from = i;
                    lineEnd();
                    // A line end inside quotes is kept in the field as written, CR LF included,
                    // and counts as a single line.
                    field.append(text.substr(from, i - from));
                    ++line;
                    continue;
                }
                const std::size_t n = utf8Length(text, i);
                if (n == 0) return fail(line, CsvError::NotUtf8);
                field.append(text.substr(i, n));
                i += n;
            }
            // After the closing quote: a separator, a line end or the end.
            if (i < text.size() && text[i] != sep && text[i] != '\n' && text[i] != '\r')
                return fail(line, CsvError::AfterQuote);
            // An empty quoted field still counts as something on the line.
            continue;
        }
        if (c == sep) {
            record.fields.push_back(std::move(field));
            field.clear();
            lineHasText = true;
            fieldBegins = true;
            ++i;
            continue;
        }
        // Because endRecord stamped the new record with the old number, the stamp is redone after
        // line moves on.
        if (lineEnd()) {
            endRecord();
            ++line;
            record.line = line;
            continue;
        }
        if (c == '\0') return fail(line, CsvError::Nul);
        const std::size_t n = utf8Length(text, i);
        if (n == 0) return fail(line, CsvError::NotUtf8);
        field.append(text.substr(i, n));
        lineHasText = true;
        fieldBegins = false;
        i += n;
    }
    endRecord();
    read.table = std::move(table);
    return read;
}

void appendCsvField(std::string &out, std::string_view field) {
    // Example: a"b is written "a""b", and " x" is quoted for its leading blank. A tab inside a
    // field is left bare.
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' ||
                                            field.back() == '\t'));
    if (!quoted) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace hanhai::cli

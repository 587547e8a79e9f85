"""Reads a workbook back for the tests, independently of the writer.

Prints "sheets<TAB>count", then for each worksheet, in the order of its tabs:
    worksheet  name
    page  paper  orientation  fit-to-page(0/1)  pages-wide  pages-tall
          margin-left  margin-right  margin-top  margin-bottom  margin-footer  gridlines(0/1)
    footer  left  center  right
(paper is the workbook's paper number, 9 for A4; margins in inches; the footer's sections as
stored, codes such as &P included), a line per column given a width:
    column  letter  width
and one line per cell present in that worksheet (with a value or a style), by row then column:
    A1  type  value  font-name  bold(0/1)  font-size  number-format  shown-value
where type is openpyxl's data type ("s", "n", "f" for a formula, ...) or "blank" for a styled
cell without value; value is the formula itself for a formula; shown-value is the value the file
stores for a program that does not calculate (for other cells the value again).
What the file leaves out is given as the file format's default. Backslash, tab, line feed and
carriage return inside a field are written as \\ \t \n \r.
"""
import sys

import openpyxl


def field(value):
    if value is None:
        return ""
    if isinstance(value, float) and value.is_integer():
        value = int(value)
    text = str(value)
    for raw, escaped in (("\\", "\\\\"), ("\t", "\\t"), ("\n", "\\n"), ("\r", "\\r")):
        text = text.replace(raw, escaped)
    return text


def flag(value):
    return "1" if value else "0"


def page_lines(sheet):
    setup, margins, footer = sheet.page_setup, sheet.page_margins, sheet.oddFooter
    fit = sheet.sheet_properties.pageSetUpPr
    # An absent fitToWidth or fitToHeight means one page; absent gridlines are not printed.
    page = [setup.paperSize, setup.orientation, flag(fit is not None and fit.fitToPage),
            1 if setup.fitToWidth is None else setup.fitToWidth,
            1 if setup.fitToHeight is None else setup.fitToHeight,
            margins.left, margins.right, margins.top, margins.bottom, margins.footer,
            flag(sheet.print_options.gridLines)]
    sections = [footer.left.text, footer.center.text, footer.right.text]
    return ["\t".join(["page"] + [field(v) for v in page]),
            "\t".join(["footer"] + [field(v) for v in sections])]


def main(path):
    try:
        workbook = openpyxl.load_workbook(path)
        # The same file as a program that does not calculate sees it: formulas give their
        # stored values.
        stored = openpyxl.load_workbook(path, data_only=True)
    except Exception as error:  # any reason a file cannot be read is a failed read
        print(f"{path}: {type(error).__name__}: {error}", file=sys.stderr)
        return 1
    lines = [f"sheets\t{len(workbook.sheetnames)}"]
    for sheet, shown in zip(workbook.worksheets, stored.worksheets):
        lines.append("\t".join(["worksheet", field(sheet.title)]))
        lines += page_lines(sheet)
        for letter, dimension in sorted(sheet.column_dimensions.items()):
            if dimension.customWidth and dimension.width:
                lines.append("\t".join(["column", letter, field(dimension.width)]))
        # _cells holds exactly the cells the file has; iterating rows would invent empty ones.
        cells = sheet._cells
        for key in sorted(cells):
            cell = cells[key]
            kind = "blank" if cell.value is None else cell.data_type
            font = cell.font
            lines.append("\t".join([cell.coordinate, kind, field(cell.value), field(font.name),
                                    "1" if font.b else "0", field(font.sz), field(cell.number_format),
                                    field(shown._cells[key].value if key in shown._cells else None)]))
    # Bytes, so that the locale cannot change or refuse the encoding.
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("utf-8", "backslashreplace"))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: read_sheet.py FILE.xlsx", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))

"""Writes tables in the form that the game reads."""

import csv
import io


def cell_text(value):
    """None is an absent value, a dict a pair list, and a list or tuple its members in a row."""
    if value is None:
        return ""
    if isinstance(value, dict):
        return cell_text(list(value.items()))
    if isinstance(value, (list, tuple)):
        groups = (member if isinstance(member, (list, tuple)) else [member] for member in value)
        return " ".join(":".join(map(cell_text, group)) for group in groups) or "[]"
    if isinstance(value, (bool, float)):
        return f"{value:.14g}"
    return str(value)


def write_table(step, name, rows, columns=()):
    """Rows are dicts. A column that a row lacks is left blank."""
    text = io.StringIO()
    columns = list(dict.fromkeys([*columns, *(column for row in rows for column in row)]))
    writer = csv.writer(text, lineterminator="\n")
    writer.writerow(columns)
    writer.writerows([cell_text(row.get(column)) for column in columns] for row in rows)
    step.write(f"tables/{name}.csv", text.getvalue())

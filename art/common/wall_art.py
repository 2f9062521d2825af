"""Where each picture lies in its sheet: art/surfaces paints the sheets and art/furniture hangs the pictures."""

SIGNS = (
    "RECEPTION", "DAY ROOM", "PHARMACY", "ENGINE ROOM", "DINING ROOM", "KITCHEN", "WASHROOM", "THEATRE",
    "INFIRMARY", "LAUNDRY", "STAIRS", "SECLUSION", "FUEL STORE", "GENERATOR", "WORKSHOP", "MORGUE",
    "SWITCH ROOM", "BOILER", "WARD 2", "NURSES", "CHILDREN", "BATHS", "DIRECTOR", "SECRETARY",
    "ARCHIVE", "SERVER", "OFFICES", "EXIT",
)  # fmt: skip
PRINTS = ("eye_chart", "anatomy", "portrait", "landscape", "clock", "form", "letter", "drawing", "xray")
STAINS = ("pool", "smear", "hands", "mould", "tally", "scrawl", "warning", "cobweb", "leaves")

# Each sheet's pictures, and how many columns and rows it has.
SHEETS = {"signs": (SIGNS, 2, 16), "prints": (PRINTS, 3, 3), "stains": (STAINS, 3, 3)}


def region(sheet, name):
    """The picture's (left, bottom, right, top) in texture coordinates."""
    names, columns, rows = SHEETS[sheet]
    row, column = divmod(names.index(name), columns)
    return (column / columns, 1 - (row + 1) / rows, (column + 1) / columns, 1 - row / rows)

"""Finds places for rectangles on a sheet."""

MAX_SIDE = 2048
MARGIN = 1


def pack(sizes):
    """Returns the sheet's size and the top left of each rectangle, or None if they do not fit on one sheet."""
    cells = [(width + 2 * MARGIN, height + 2 * MARGIN) for width, height in sizes]
    widest = max(width for width, _ in cells)
    tries = [_shelves(cells, width) for width in range(widest, MAX_SIDE + 1, 32)]
    fitting = [(size, places) for size, places in tries if size[1] <= MAX_SIDE]
    return min(fitting, key=lambda found: found[0][0] * found[0][1], default=None)


def _shelves(cells, width):
    """Tallest first, each on the first shelf that has room."""
    places, shelves, bottom = [None] * len(cells), [], 0
    for index in sorted(range(len(cells)), key=lambda i: -cells[i][1]):
        cell_width, cell_height = cells[index]
        shelf = next((shelf for shelf in shelves if shelf[0] + cell_width <= width), None)
        if shelf is None:
            shelves.append(shelf := [0, bottom])
            bottom += cell_height
        places[index] = (shelf[0] + MARGIN, shelf[1] + MARGIN)
        shelf[0] += cell_width
    return (max(used for used, _ in shelves), bottom), places

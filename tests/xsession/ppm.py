"""Reads the pictures that ImageMagick's import writes as 8-bit binary PPM ("ppm:FILE" with
-depth 8), for the tests that look at the program's pixels: imported by their Python parts, with
this folder on PYTHONPATH."""


def read_ppm(path):
    """(width, height, pixels): the pixels row by row from the top, three bytes (red, green,
    blue) each."""
    with open(path, "rb") as picture:
        data = picture.read()
    fields, offset = [], 0
    while len(fields) < 4:  # P6, width, height, maximum value; import writes no comments
        while data[offset:offset + 1].isspace():
            offset += 1
        end = offset
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[offset:end])
        offset = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: expected an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[offset + 1:]
